/*
 * Parses a frame step by step, keeping the state, head and partial body between calls so that
 * input may stop at nearly any point. After a complete frame the caller must call Reset before
 * offering more bytes.
 */
#include "modules/gamedealing/server/frames/cidsstreampacket.h"

#include "modules/gamedealing/server/frames/packetexception.h"

#include <algorithm>
#include <new>

namespace server_packet {

void CIdsStreamPacket::Reset()
{
    InicData();
    m_state = AwaitType;
}

int CIdsStreamPacket::addDataInPacket(const unsigned char* data, int n, int& used)
{
    used = 0;
    if (!data || n <= 0)
        return -1;
    while (used < n) {
        const unsigned char* at = data + used;
        const int left = n - used;
        int taken = 0;
        switch (m_state) {
        case AwaitType:
            m_head.type = at[0];
            taken = 1;
            break;
        case AwaitLength:
            // The length is taken only as a pair. A lone byte gives -1 with used at 0, which
            // CFrameLoop treats as a wait in this state.
            if (left < 2)
                return used > 0 ? 1 : -1;
            m_head.length = uint16_t(at[0] | (at[1] << 8));
            try {
                m_body = std::make_unique<CBodyIdsPacket>();
            } catch (const std::bad_alloc&) {
                m_body.reset();
                throw PacketException("Error memo in <CIdsPacket::ReadSizePacket>");
            }
            taken = 2;
            break;
        case ReadBody:
            if (m_head.length > 0) {
                if (!m_body)
                    return -1;
                const int missing = m_head.length - m_body->length();
                // Bytes past the body are left alone: with length 10, 4 held and 20 offered, 6 are
                // taken.
                taken = std::min(left, missing);
                m_body->CatData(at, taken);
                if (m_body->length() < m_head.length) {
                    used += taken;
                    return 1;
                }
            }
            break;
        case AwaitCheck:
            if (!m_body)
                return -1;
            if (at[0] != m_head.type)
                throw PacketException("Error check byte in <ReadCheckBytePacket()>");
            taken = 1;
            break;
        default:
            throw PacketException("Critical Error in <CIdsStreamPacket::addDataInPacket>");
        }
        used += taken;
        // Relies on the State values being consecutive. An empty body takes no bytes and still
        // moves on to AwaitCheck.
        ++m_state;
        if (m_state == Complete)
            return 0;
    }
    return 1;
}

} // namespace server_packet
