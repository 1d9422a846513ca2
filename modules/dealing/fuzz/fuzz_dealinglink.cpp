// The dealing link's frame assembler over arbitrary bytes: read whole and read in pieces whose
// sizes the input chooses, it must give the same frames and fail alike.
#include "modules/dealing/link/forexdpacket.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace {
struct Outcome
{
    std::vector<std::pair<int, QByteArray>> frames;
    bool failed = false;
};

Outcome Read(const char* data, size_t size, const std::vector<size_t>& pieces)
{
    Outcome out;
    Ids::ForexdPacket assembler;
    size_t at = 0, i = 0;
    while (at < size && !out.failed) {
        const size_t n = pieces.empty() ? size : std::min(size - at, pieces[i++ % pieces.size()]);
        Communication::Buffer read(data + at, n);
        out.failed = assembler.Take(read, [&](const CIdsStreamPacket& frame) {
            out.frames.emplace_back(frame.GetType(), QByteArray(frame.GetBody(), frame.GetLenBody()));
        }) == Ids::ForexdPacket::Error;
        at += n;
    }
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte chooses the piece sizes: 1 to 8 bytes or a TCP segment, repeating.
    std::vector<size_t> pieces;
    for (int bit = 0; bit < 8; ++bit)
        pieces.push_back(((data[0] >> bit) & 1) ? size_t(bit + 1) : size_t(1460));
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const Outcome whole = Read(bytes, size - 1, {});
    const Outcome split = Read(bytes, size - 1, pieces);
    if (whole.failed != split.failed || whole.frames != split.frames)
        __builtin_trap();
    return 0;
}
