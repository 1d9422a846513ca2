#include "modules/transport/client/czlibpacket.h"

#include <bzlib.h>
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
    if (m_mode == Bzip2)
        return decompress(bytes, n);
    m_buffer.increaseBuffer(bytes, n);
    return true;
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
    return decompress(rest.data(), static_cast<int>(rest.size()));
}

bool CZLibPacket::decompress(const char* bytes, int n)
{
    if (!m_stream || !m_stream->open) {
        initData(Plain, false);
        return false;
    }
    bz_stream& bz = m_stream->bz;
    bz.next_in = const_cast<char*>(bytes);
    bz.avail_in = static_cast<unsigned>(n);
    char out[65536];
    for (;;) {
        bz.next_out = out;
        bz.avail_out = sizeof out;
        const int rc = BZ2_bzDecompress(&bz);
        const int produced = static_cast<int>(sizeof out - bz.avail_out);
        if (produced > 0)
            m_buffer.increaseBuffer(out, produced);
        if (rc == BZ_STREAM_END) {
            const std::string after(bz.next_in, bz.avail_in);
            initData(Plain, false);
            if (!after.empty())
                m_buffer.increaseBuffer(after.data(), static_cast<int>(after.size()));
            return true;
        }
        if (rc != BZ_OK) {
            initData(Plain, false);
            return false;
        }
        if (bz.avail_in == 0 && produced < static_cast<int>(sizeof out))
            return true;
    }
}
