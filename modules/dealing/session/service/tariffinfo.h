/*
 * Holds a tariff decoded from a packet and compares tariffs by id alone.
 */
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

class CIdsStreamPacket;

namespace service {

// The account's service tariff (frame 212): id, colour, name.
class TariffInfo
{
public:
    // An empty tag: Name cannot be deduced, so callers write Init<TariffName>(packet), which
    // reads, while plain Init() resets.
    struct TariffName
    {
    };

    void Init() { *this = TariffInfo(); }
    void Swap(TariffInfo& other);
    // A changed colour or name under the same id does not count as a difference.
    bool operator==(const TariffInfo& other) const { return m_tariffId == other.m_tariffId; }
    bool operator!=(const TariffInfo& other) const { return !(*this == other); }

    // Nothing without a body.
    template <class Name, class Frame> void Init(Frame& packet) { Read(packet); }

    int GetTariffId() const { return m_tariffId; }
    uint32_t GetTariffColorRGB() const { return m_color; }
    // fromRgb ignores the alpha byte, so the colour is opaque.
    QColor GetTariffColor() const { return QColor::fromRgb(m_color); }
    QString GetTafiffName() const { return m_name; }

private:
    void Read(const CIdsStreamPacket& packet);

    int32_t m_tariffId = 0;
    uint32_t m_color = 0;
    uint16_t m_reserved = 0;
    QString m_name;
};

} // namespace service
