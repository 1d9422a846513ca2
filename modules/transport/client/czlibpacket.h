#pragma once

#include "common/utf16/appendixdata.h"

#include <memory>
#include <string>

// The receive buffer of a server client: the bytes received and still to be taken as lines. In the
// bzip2 mode every byte given is first decompressed; at the end of the stream the buffer falls
// back to plain and takes the bytes after the stream as they are. A stream longer than one
// piece is unpacked on a thread of its own, a few pieces ahead of the lines taken out.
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
    // hasPending(), take the lines out and call decompressMore(). insertData and decompressMore
    // may wait for the unpacking thread to reach its next piece.
    bool insertData(const char* bytes, int n);
    bool hasPending() const;
    bool decompressMore();
    bool isPacketReady() const { return m_buffer.length() > 0; }
    void releaseData(int n);
    // Drops the bytes held; the storage of a long answer is given back.
    void freeStorage();
    // Switches the mode; nothing when the mode is the one given.
    void initData(directPacket mode, bool clear);
    // Moves the bytes from offset on out of the buffer and decompresses them.
    bool startCompressed(int offset);
    directPacket mode() const { return m_mode; }

    const char* data() const { return m_buffer.data(); }
    int length() const { return m_buffer.length(); }

private:
    struct Stream;
    class Unpacker;
    bool decompress();
    // Hands the rest of the stream to an unpacking thread when one can start.
    void startUnpacker();
    // Takes the unpacking thread's next piece into the buffer.
    bool takePiece();
    // Room for n more bytes behind the buffer's.
    void reserve(int n);
    void append(const char* bytes, int n);

    appendixData m_buffer;
    directPacket m_mode = Plain;
    std::unique_ptr<Stream> m_stream;
    std::string m_pending;
    size_t m_pendingAt = 0;
    // Set while a thread unpacks the stream; it works on m_stream, so it goes first.
    std::unique_ptr<Unpacker> m_unpacker;
};
