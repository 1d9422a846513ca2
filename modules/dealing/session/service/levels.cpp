/*
 * Turns the account's tariff id into a service number and a logo path through a table filled at
 * construction. InitPacket only stores the tariff, so CacheServiceInfo has to follow it before the
 * service getters match.
 */
#include "modules/dealing/session/service/levels.h"

#include <QtGlobal>

// The pictures live in this static library's resources, which a linking program registers
// only when asked.
static void InitTariffPictures()
{
    // The static's initialiser runs once however many Levels are built; Q_INIT_RESOURCE may not be
    // used inside a namespace, hence the global function.
    static const bool registered = [] {
        Q_INIT_RESOURCE(tariffs);
        return true;
    }();
    (void)registered;
}

namespace service {

void Levels::Init()
{
    m_tariff.Init();
    m_service = 0;
    m_logo = QString();
}

void Levels::CacheServiceInfo()
{
    const auto found = m_pictures.find(m_tariff.GetTariffId());
    // An unknown id keeps the earlier service and logo; call Init first to drop them.
    if (found == m_pictures.end())
        return;
    m_service = found->second.service;
    m_logo = QString::fromStdString(found->second.picture);
}

void Levels::FillPictureMap()
{
    InitTariffPictures();
    m_pictures.clear();
    addPicture(201, Micro, "microLevel.png");
    addPicture(101, Micro, "baseLevel.png");
    addPicture(202, Silver, "silverLevel.png");
    addPicture(102, Silver, "silverLevel.png");
    // Tariff 203 gives service 6 and ":/goldLevel.png", as does 103.
    addPicture(203, Gold, "goldLevel.png");
    addPicture(103, Gold, "goldLevel.png");
    addPicture(204, Platinum, "platinumLevel.png");
    addPicture(104, Platinum, "platinumLevel.png");
    addPicture(205, Diamond, "diamondLevel.png");
    addPicture(105, Diamond, "diamondLevel.png");
    addPicture(206, Exclusive, "exclusiveLevel.png");
}

void Levels::addPicture(int tariffId, Tariffs service, std::string file)
{
    m_pictures[tariffId] = LevelInfo { service, ":/" + file };
}

} // namespace service
