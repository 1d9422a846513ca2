// A dealing link's frame loop over arbitrary bytes: read whole, and read in pieces whose sizes
// the input's first byte sets, the stream must give the same frames and break at the same
// point.
#include "modules/gamedealing/server/link/cframeloop.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Outcome
{
    std::vector<std::string> frames;
    bool intact = true;
};

Outcome Read(const uint8_t* data, size_t size, size_t piece)
{
    Communication::CFrameLoop loop;
    Outcome out;
    auto sink = [&out](const server_packet::CIdsStreamPacket& frame) {
        std::string text(1, char(frame.getTypePacket()));
        if (frame.getBodyPacket())
            text.append(
                reinterpret_cast<const char*>(frame.getBodyPacket()), size_t(frame.getLenBodyPacket()));
        out.frames.push_back(text);
    };
    for (size_t at = 0; at < size && out.intact; at += piece)
        out.intact = loop.Feed(data + at, std::min(piece, size - at), sink);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t piece = size_t(data[0] % 17) + 1;
    const Outcome whole = Read(data + 1, size - 1, size);
    const Outcome split = Read(data + 1, size - 1, piece);
    if (whole.intact != split.intact || whole.frames != split.frames)
        std::abort();
    return 0;
}
