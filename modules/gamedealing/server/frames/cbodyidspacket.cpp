/*
 * Replaces or extends a body's bytes, reporting failed allocation as PacketException.
 */
#include "modules/gamedealing/server/frames/cbodyidspacket.h"

#include "modules/gamedealing/server/frames/packetexception.h"

#include <new>

namespace server_packet {

void CBodyIdsPacket::copyMemo(const unsigned char* source, int n)
{
    // Old bytes go first, so source must not point into this body.
    m_bytes.clear();
    if (!source || n <= 0)
        return;
    try {
        m_bytes.assign(source, source + n);
    } catch (const std::bad_alloc&) {
        m_bytes.clear();
        throw PacketException("Error memo in <CBodyIdsPacket::copyMemo>");
    }
}

void CBodyIdsPacket::CatData(const unsigned char* source, int n)
{
    if (!source || n <= 0)
        return;
    try {
        m_bytes.insert(m_bytes.end(), source, source + n);
    } catch (const std::bad_alloc&) {
        // Unlike in copyMemo, the bytes held before a failed append stay.
        throw PacketException("Error memo in <CBodyIdsPacket::copyMemo>");
    }
}

} // namespace server_packet
