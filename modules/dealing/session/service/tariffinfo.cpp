/*
 * Reads a tariff from a packet body and exchanges two tariffs field by field, so a new field has
 * to be added to both methods.
 */
#include "modules/dealing/session/service/tariffinfo.h"

#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/session/wire/wirereader.h"

#include <utility>

namespace service {

void TariffInfo::Swap(TariffInfo& other)
{
    std::swap(m_tariffId, other.m_tariffId);
    std::swap(m_color, other.m_color);
    std::swap(m_reserved, other.m_reserved);
    m_name.swap(other.m_name);
}

void TariffInfo::Read(const CIdsStreamPacket& packet)
{
    const Wire::Reader body(packet.GetBody(), packet.GetLenBody());
    // An empty body keeps the old tariff. Otherwise the name starts at byte 10, after 4 + 4 + 2
    // bytes.
    if (body.Length() <= 0)
        return;
    m_tariffId = body.I32(0);
    m_color = body.U32(4);
    m_reserved = body.U16(8);
    m_name = body.Utf16(10);
}

} // namespace service
