#include "modules/transport/client/czlibpacket.h"

#include <algorithm>
#include <bzlib.h>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// At most this much text per call, so that lines are taken out while the stream unpacks and
// read while they are still in the cache.
constexpr int kPiece = 1 << 16;
// The text is unpacked straight behind the buffer's bytes, this much room at a time.
constexpr int kRoom = 1 << 16;
// How many pieces the unpacking thread may have ready before it waits for the reader.
constexpr size_t kAhead = 4;

} // namespace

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

// Unpacks a stream on its own thread into pieces of kPiece bytes, at most kAhead of them ready
// at a time. The input it is given and the pieces are shared under its mutex; the stream is the
// thread's alone until it is joined.
class CZLibPacket::Unpacker
{
public:
    enum Outcome { More, End, Damaged };
    struct Piece
    {
        std::unique_ptr<char[]> bytes;
        int length = 0;
        Outcome outcome = More;
    };

    Unpacker(bz_stream& bz, std::string input)
        : m_bz(bz)
        , m_incoming(std::move(input))
        , m_thread([this] { run(); })
    {
    }
    ~Unpacker()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void give(const char* bytes, size_t n)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_incoming.append(bytes, n);
            m_busy = true;
        }
        m_wake.notify_all();
    }
    // Waits for the next piece; false when the input given so far brings no more.
    bool take(Piece& out)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_readyChanged.wait(lock, [this] { return !m_ready.empty() || !m_busy; });
        if (m_ready.empty())
            return false;
        out = std::move(m_ready.front());
        m_ready.pop_front();
        lock.unlock();
        m_wake.notify_all();
        return true;
    }
    bool pending() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return !m_ready.empty() || m_busy;
    }
    void recycle(std::unique_ptr<char[]> bytes)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_spare.size() <= kAhead)
            m_spare.push_back(std::move(bytes));
    }
    // Once the stream has ended: the bytes after it.
    std::string rest()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::move(m_incoming);
    }

private:
    void run()
    {
        try {
            unpack();
        } catch (...) {
            // No room for a piece: reported as a damaged stream, as a full buffer is.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ready.push_back(Piece { nullptr, 0, Damaged });
            m_busy = false;
            m_readyChanged.notify_all();
        }
    }

    void unpack()
    {
        std::string input;
        size_t at = 0;
        for (;;) {
            Piece piece;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stop || m_ready.size() < kAhead; });
                if (m_stop)
                    return;
                if (!m_spare.empty()) {
                    piece.bytes = std::move(m_spare.back());
                    m_spare.pop_back();
                }
            }
            if (!piece.bytes)
                piece.bytes.reset(new char[kPiece]);
            for (;;) {
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    if (m_stop)
                        return;
                    if (!m_incoming.empty()) {
                        input.erase(0, at);
                        at = 0;
                        input += m_incoming;
                        m_incoming.clear();
                    }
                }
                m_bz.next_in = &input[0] + at;
                m_bz.avail_in = static_cast<unsigned>(std::min<size_t>(input.size() - at, 1u << 30));
                m_bz.next_out = piece.bytes.get() + piece.length;
                m_bz.avail_out = static_cast<unsigned>(kPiece - piece.length);
                const int rc = BZ2_bzDecompress(&m_bz);
                at = static_cast<size_t>(m_bz.next_in - input.data());
                const int n = static_cast<int>(kPiece - piece.length - static_cast<int>(m_bz.avail_out));
                piece.length += n;
                if (rc == BZ_STREAM_END) {
                    piece.outcome = End;
                    break;
                }
                if (rc != BZ_OK) {
                    piece.outcome = Damaged;
                    break;
                }
                if (piece.length == kPiece)
                    break;
                if (n == 0 && m_bz.avail_in == 0) {
                    // The input is used up: hand on what there is, or wait for more.
                    std::unique_lock<std::mutex> lock(m_mutex);
                    if (!m_incoming.empty())
                        continue;
                    if (piece.length > 0)
                        break;
                    m_busy = false;
                    m_readyChanged.notify_all();
                    m_wake.wait(lock, [this] { return m_stop || !m_incoming.empty(); });
                    if (m_stop)
                        return;
                }
            }
            std::lock_guard<std::mutex> lock(m_mutex);
            const Outcome outcome = piece.outcome;
            if (outcome == End)
                m_incoming.insert(0, input, at, std::string::npos);
            if (outcome != More)
                m_busy = false;
            m_ready.push_back(std::move(piece));
            m_readyChanged.notify_all();
            if (outcome != More)
                return;
        }
    }

    bz_stream& m_bz;
    mutable std::mutex m_mutex;
    // The thread waits on m_wake for input, room or the stop; the reader on m_readyChanged for
    // a piece or the input used up.
    std::condition_variable m_wake;
    std::condition_variable m_readyChanged;
    std::string m_incoming;
    std::deque<Piece> m_ready;
    std::vector<std::unique_ptr<char[]>> m_spare;
    // True while the input given may bring another piece.
    bool m_busy = true;
    bool m_stop = false;
    // Last, so that it starts once the rest is made.
    std::thread m_thread;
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
        if (m_unpacker) {
            m_unpacker->give(bytes, static_cast<size_t>(n));
            return takePiece();
        }
        m_pending.append(bytes, static_cast<size_t>(n));
        return decompress();
    }
    append(bytes, n);
    return true;
}

bool CZLibPacket::hasPending() const
{
    if (m_mode != Bzip2)
        return false;
    return m_unpacker ? m_unpacker->pending() : m_pendingAt < m_pending.size();
}

bool CZLibPacket::decompressMore()
{
    return m_unpacker ? takePiece() : decompress();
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

void CZLibPacket::freeStorage()
{
    m_buffer.releaseBuffer(m_buffer.capacity() > kRoom);
}

void CZLibPacket::initData(directPacket mode, bool clear)
{
    if (mode == m_mode)
        return;
    m_unpacker.reset();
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
    // A stream already being unpacked keeps its state; what its thread read ahead goes, as the
    // input it had not used does.
    m_unpacker.reset();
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
    // A full piece and the stream goes on: the rest is unpacked while the lines are read.
    if (produced >= kPiece)
        startUnpacker();
    return true;
}

void CZLibPacket::startUnpacker()
{
    try {
        m_unpacker.reset(new Unpacker(m_stream->bz, m_pending.substr(m_pendingAt)));
    } catch (...) {
        // No thread: the stream goes on unpacking here.
        return;
    }
    m_pending.clear();
    m_pendingAt = 0;
}

bool CZLibPacket::takePiece()
{
    Unpacker::Piece piece;
    if (!m_unpacker->take(piece))
        return true;
    reserve(piece.length + 1);
    if (m_buffer.capacity() - m_buffer.length() <= piece.length) {
        initData(Plain, false);
        return false;
    }
    if (piece.length > 0)
        m_buffer.increaseBuffer(piece.bytes.get(), piece.length);
    switch (piece.outcome) {
    case Unpacker::More:
        m_unpacker->recycle(std::move(piece.bytes));
        return true;
    case Unpacker::End: {
        const std::string after = m_unpacker->rest();
        initData(Plain, false);
        if (!after.empty())
            append(after.data(), static_cast<int>(after.size()));
        return true;
    }
    case Unpacker::Damaged:
        break;
    }
    initData(Plain, false);
    return false;
}
