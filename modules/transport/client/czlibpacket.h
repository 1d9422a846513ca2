#pragma once

#include "common/utf16/appendixdata.h"

#include <memory>
#include <string>

// The receive buffer of a server client: the bytes received and not yet taken as lines. In the
// bzip2 mode every byte given is first decompressed; at the end of the stream the buffer falls
// back to plain and takes the bytes after the stream as they are.
class CZLibPacket
{
public:
    enum directPacket { Plain = 0, Bzip2 = 1 };

    CZLibPacket();
    ~CZLibPacket();
    CZLibPacket(const CZLibPacket&) = delete;
    CZLibPacket& operator=(const CZLibPacket&) = delete;

    // False when a compressed stream is damaged; the buffer is then plain again and the bytes
    // of the damaged stream are gone. A compressed stream is unpacked a piece at a time: while
    // hasPending(), take the lines out and call decompressMore().
    bool insertData(const char* bytes, int n);
    bool hasPending() const { return m_mode == Bzip2 && m_pendingAt < m_pending.size(); }
    bool decompressMore() { return decompress(); }
    bool isPacketReady() const { return m_buffer.length() > 0; }
    void releaseData(int n);
    // Switches the mode; nothing when the mode is the one given.
    void initData(directPacket mode, bool clear);
    // Moves the bytes from offset on out of the buffer and decompresses them.
    bool startCompressed(int offset);
    directPacket mode() const { return m_mode; }

    const char* data() const { return m_buffer.data(); }
    int length() const { return m_buffer.length(); }

private:
    struct Stream;
    bool decompress();
    // Room for n more bytes behind the buffer's.
    void reserve(int n);
    void append(const char* bytes, int n);

    appendixData m_buffer;
    directPacket m_mode = Plain;
    std::unique_ptr<Stream> m_stream;
    std::string m_pending;
    size_t m_pendingAt = 0;
};
