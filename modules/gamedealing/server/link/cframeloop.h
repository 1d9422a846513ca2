#pragma once

#include "modules/gamedealing/server/frames/cidsstreampacket.h"

#include <functional>
#include <vector>

namespace Communication {

// The frames of one connection's byte stream: bytes still to be taken wait for the next read, so
// a frame, even its length, may be split anywhere.
class CFrameLoop
{
public:
    typedef std::function<void(const server_packet::CIdsStreamPacket& frame)> FrameSink;

    CFrameLoop();
    // Hands every completed frame to the sink, in order. False when the stream is broken (a
    // wrong check byte): the connection must end; nothing more is read from it.
    bool Feed(const unsigned char* data, size_t n, const FrameSink& sink);
    void Clear();

private:
    server_packet::CIdsStreamPacket m_reader;
    std::vector<unsigned char> m_pending;
};

} // namespace Communication
