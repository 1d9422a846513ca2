#pragma once

#include "modules/dealing/session/service/tariffinfo.h"

#include <map>
#include <string>

class CIdsStreamPacket;

namespace service {

// The service numbers of the tariffs.
enum Tariffs : int {
    TariffNone = 0,
    Micro = 4,
    Silver = 5,
    Gold = 6,
    Platinum = 7,
    Diamond = 8,
    Exclusive = 9
};

// The account's tariff with its service number and logo.
class Levels
{
public:
    struct LevelInfo
    {
        Tariffs service;
        std::string picture;
    };

    Levels() { FillPictureMap(); }

    void Init();
    bool operator!=(const Levels& other) const { return m_tariff != other.m_tariff; }
    bool operator==(const Levels& other) const { return !(*this != other); }

    // Frame 212.
    void InitPacket(CIdsStreamPacket& packet) { m_tariff.Init<TariffInfo::TariffName>(packet); }
    // The service number and logo of the tariff id, when the map knows it.
    void CacheServiceInfo();

    int GetServiceTariff() const { return m_service; }
    QString GetServiceLogoName() const { return m_logo; }
    int GetTariffId() const { return m_tariff.GetTariffId(); }
    const TariffInfo& GetTariff() const { return m_tariff; }

private:
    void FillPictureMap();
    void addPicture(int tariffId, Tariffs service, std::string file);

    TariffInfo m_tariff;
    std::map<int, LevelInfo> m_pictures;
    int m_service = 0;
    QString m_logo;
};

} // namespace service
