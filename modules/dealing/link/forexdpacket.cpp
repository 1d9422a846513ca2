/*
 * Collects one link's reads in a buffer and parses it through an offset, one frame per ProcessData
 * call, so a frame may span several reads or share one with others.
 */
#include "modules/dealing/link/forexdpacket.h"

#include "modules/dealing/protocol/idsvantorexception.h"

#include <climits>

namespace Ids {

void ForexdPacket::Clear()
{
    m_packet.InicData();
}

void ForexdPacket::Append(Communication::Buffer& input)
{
    m_buffer.Append(input);
}

int ForexdPacket::ProcessData()
{
    const unsigned long left = m_buffer.GetSize() - m_offset;
    if (left == 0)
        return NeedMore;
    const int n = left > static_cast<unsigned long>(INT_MAX) ? INT_MAX : int(left);
    int consumed = 0;
    int result = -1;
    try {
        result = m_packet.addDataInPacket(m_buffer.GetData() + m_offset, n, consumed);
    } catch (const ProtocolException&) {
        return Error;
    }
    m_offset += static_cast<unsigned long>(consumed);
    // Zero without a complete packet is as much an error as a negative result; a positive one asks
    // for more bytes.
    if (result < 0 || (result == 0 && !m_packet.IsComplete()))
        return Error;
    return result == 0 ? Ready : NeedMore;
}

void ForexdPacket::DropConsumed()
{
    // The offset counts from the buffer's front, so it returns to zero with the bytes it covered.
    m_buffer.PopFront(m_offset);
    m_offset = 0;
}

void ForexdPacket::Reset()
{
    m_packet.InicData();
    m_buffer.Clear();
    m_offset = 0;
}

} // namespace Ids
