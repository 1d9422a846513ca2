#include "modules/transport/client/czlibpacket.h"

#include <algorithm>
#include <bzlib.h>
#include <climits>
#include <cstring>
#include <string>

struct CZLibPacket::Stream
{
    bz_stream bz;
    bool open = false;

    Stream()
    {
        std::memset(&bz, 0, sizeof bz);
        open = BZ2_bzDecompressInit(&bz, 0, 0) == BZ_OK;
    }
    ~Stream()
    {
        if (open)
            BZ2_bzDecompressEnd(&bz);
    }
};

CZLibPacket::CZLibPacket()
    : m_buffer(512)
{
}

CZLibPacket::~CZLibPacket() = default;

bool CZLibPacket::insertData(const char* bytes, int n)
{
    if (!bytes || n <= 0)
        return true;
    if (m_mode == Bzip2) {
        m_pending.append(bytes, static_cast<size_t>(n));
        return decompress();
    }
    append(bytes, n);
    return true;
}

void CZLibPacket::reserve(int n)
{
    // Grow by doubling: a long answer arrives in many pieces.
    const long long wanted = static_cast<long long>(m_buffer.length()) + n;
    if (wanted > m_buffer.capacity())
        m_buffer.setNewLenBuf(static_cast<int>(
            std::min<long long>(INT_MAX / 2, std::max<long long>(wanted, 2LL * m_buffer.capacity()))));
}

void CZLibPacket::append(const char* bytes, int n)
{
    reserve(n);
    m_buffer.increaseBuffer(bytes, n);
}

void CZLibPacket::releaseData(int n)
{
    if (n <= 0)
        return;
    if (n >= m_buffer.length())
        m_buffer.releaseBuffer(false);
    else
        m_buffer.cutBuffer(n);
}

void CZLibPacket::initData(directPacket mode, bool clear)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    m_stream.reset(mode == Bzip2 ? new Stream : nullptr);
    if (mode == Plain) {
        m_pending.clear();
        m_pendingAt = 0;
    }
    if (clear)
        m_buffer.releaseBuffer(false);
}

bool CZLibPacket::startCompressed(int offset)
{
    if (offset < 0 || offset > m_buffer.length())
        return false;
    const std::string rest(m_buffer.data() + offset, static_cast<size_t>(m_buffer.length() - offset));
    m_buffer.setNewOffset(offset);
    initData(Bzip2, false);
    m_pending = rest;
    m_pendingAt = 0;
    return decompress();
}

bool CZLibPacket::decompress()
{
    if (!m_stream || !m_stream->open) {
        initData(Plain, false);
        return false;
    }
    // At most this much text per call, so that lines are taken out while the stream unpacks
    // and read while they are still in the cache.
    constexpr int kPiece = 1 << 16;
    // The text is unpacked straight behind the buffer's bytes, this much room at a time.
    constexpr int kRoom = 1 << 16;
    bz_stream& bz = m_stream->bz;
    int produced = 0;
    while (produced < kPiece && m_pendingAt < m_pending.size()) {
        reserve(kRoom + 1);
        const int length = m_buffer.length();
        if (m_buffer.capacity() - length <= kRoom) {
            initData(Plain, false);
            return false;
        }
        bz.next_in = &m_pending[m_pendingAt];
        bz.avail_in = static_cast<unsigned>(std::min<size_t>(m_pending.size() - m_pendingAt, 1u << 30));
        bz.next_out = m_buffer.data() + length;
        bz.avail_out = kRoom;
        const int rc = BZ2_bzDecompress(&bz);
        m_pendingAt = static_cast<size_t>(bz.next_in - m_pending.data());
        const int n = static_cast<int>(kRoom - bz.avail_out);
        m_buffer.setNewOffset(length + n);
        produced += n;
        if (rc == BZ_STREAM_END) {
            const std::string after = m_pending.substr(m_pendingAt);
            initData(Plain, false);
            if (!after.empty())
                append(after.data(), static_cast<int>(after.size()));
            return true;
        }
        if (rc != BZ_OK) {
            initData(Plain, false);
            return false;
        }
        if (n == 0 && bz.avail_in == 0)
            break;
    }
    if (m_pendingAt >= m_pending.size() || m_pendingAt > m_pending.size() / 2) {
        m_pending.erase(0, m_pendingAt);
        m_pendingAt = 0;
    }
    return true;
}
