#pragma once

// The dealing link's frame reading loop, for the tests, the fuzz targets and the bench.

#include "modules/dealing/protocol/cidsstreampacket.h"

#include <QByteArray>

#include <vector>

namespace DealingTest {

// One complete frame as the link hands it on.
struct Frame
{
    int type = 0;
    QByteArray body;
    bool operator==(const Frame& other) const { return type == other.type && body == other.body; }
};

// The link's loop: every read is appended to a buffer, the parser takes what it can from the
// whole buffer, consumed bytes leave the front; a complete frame is copied out and the parser
// starts again. False on a link error (-1, or 0 without a complete frame).
class FrameReader
{
public:
    bool read(const char* data, int n)
    {
        m_buffer.append(data, n);
        while (!m_buffer.isEmpty()) {
            int consumed = 0;
            const int result = m_packet.addDataInPacket(m_buffer.constData(), int(m_buffer.size()), consumed);
            m_buffer.remove(0, consumed);
            if (result == 1)
                return true;
            if (result != 0 || !m_packet.IsComplete())
                return false;
            const CIdsStreamPacket copy(m_packet);
            m_frames.push_back({ copy.GetType(), QByteArray(copy.GetBody(), copy.GetLenBody()) });
            m_packet.InicData();
        }
        return true;
    }
    const std::vector<Frame>& frames() const { return m_frames; }
    int pending() const { return int(m_buffer.size()); }
    // Between frames, with nothing waiting.
    bool idle() const { return m_buffer.isEmpty() && m_packet.GetState() == CIdsStreamPacket::StateType; }

private:
    CIdsStreamPacket m_packet;
    QByteArray m_buffer;
    std::vector<Frame> m_frames;
};

} // namespace DealingTest
