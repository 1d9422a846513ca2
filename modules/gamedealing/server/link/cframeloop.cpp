#include "modules/gamedealing/server/link/cframeloop.h"

#include <exception>

namespace Communication {

namespace {
constexpr size_t kPendingCapacity = 512;
// Above one whole frame of the longest length the two length bytes can give.
constexpr size_t kPendingBound = 70 * 1024;
} // namespace

CFrameLoop::CFrameLoop()
{
    m_pending.reserve(kPendingCapacity);
}

void CFrameLoop::Clear()
{
    std::vector<unsigned char>().swap(m_pending);
    m_reader.Reset();
}

bool CFrameLoop::Feed(const unsigned char* data, size_t n, const FrameSink& sink)
{
    if (data && n > 0)
        m_pending.insert(m_pending.end(), data, data + n);
    size_t offset = 0;
    try {
        while (offset < m_pending.size()) {
            int used = 0;
            const int left = int(m_pending.size() - offset);
            const int answer = m_reader.addDataInPacket(m_pending.data() + offset, left, used);
            offset += size_t(used);
            // A length byte waits for its second byte.
            if (answer == 1
                || (answer < 0 && m_reader.State() == server_packet::CIdsStreamPacket::AwaitLength
                    && left < 2))
                break;
            if (answer < 0 || m_reader.State() != server_packet::CIdsStreamPacket::Complete) {
                Clear();
                return false;
            }
            sink(m_reader);
            m_reader.Reset();
        }
    } catch (const std::exception&) {
        Clear();
        return false;
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + long(offset));
    if (m_pending.size() > kPendingBound) {
        Clear();
        return false;
    }
    // After a large frame the storage goes back to its usual size.
    if (m_pending.capacity() > 4 * kPendingCapacity && m_pending.size() <= kPendingCapacity) {
        std::vector<unsigned char> smaller;
        smaller.reserve(kPendingCapacity);
        smaller.assign(m_pending.begin(), m_pending.end());
        m_pending.swap(smaller);
    }
    return true;
}

} // namespace Communication
