// The dealing frame parser over arbitrary bytes: read whole, read in pieces whose sizes the
// input chooses, and split as one block, it must give the same frames and fail at the same place.
#include "modules/dealing/protocol/canswerpackets.h"
#include "modules/dealing/protocol/idsvantorexception.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"
#include "modules/dealing/protocol/tests/framereader.h"

#include <cstddef>
#include <cstdint>

namespace {
struct Outcome
{
    std::vector<DealingTest::Frame> frames;
    bool failed = false;
    int pending = 0;
    bool idle = true;
};

Outcome Read(const char* data, size_t size, const std::vector<size_t>& pieces)
{
    Outcome out;
    DealingTest::FrameReader reader;
    size_t at = 0, i = 0;
    try {
        while (at < size) {
            const size_t n = pieces.empty() ? size : std::min(size - at, pieces[i++ % pieces.size()]);
            if (!reader.read(data + at, int(n)))
                __builtin_trap();
            at += n;
        }
    } catch (const ProtocolException&) {
        out.failed = true;
    }
    out.frames = reader.frames();
    out.pending = reader.pending();
    out.idle = reader.idle();
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte chooses the piece sizes: 1 to 8 bytes, in a repeating pattern.
    std::vector<size_t> pieces;
    for (int bit = 0; bit < 8; ++bit)
        pieces.push_back(size_t(1 + ((data[0] >> bit) & 1) * (bit + 1)));
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const size_t n = size - 1;
    const Outcome whole = Read(bytes, n, {});
    const Outcome split = Read(bytes, n, pieces);
    if (!(whole.frames == split.frames) || whole.failed != split.failed)
        __builtin_trap();
    if (!whole.failed && whole.pending != split.pending)
        __builtin_trap();

    CAnswerPackets block;
    try {
        if (block.addDataInPacket(bytes, int(n)) != int(n))
            __builtin_trap();
        if (whole.failed || !whole.idle || block.Size() != int(whole.frames.size()))
            __builtin_trap();
        for (int i = 0; i < block.Size(); ++i) {
            const CIdsStreamPacket* frame = block[i];
            if (frame->GetType() != whole.frames[size_t(i)].type
                || QByteArray(frame->GetBody(), frame->GetLenBody()) != whole.frames[size_t(i)].body)
                __builtin_trap();
        }
    } catch (const ProtocolException&) {
        if (!whole.failed && whole.idle)
            __builtin_trap();
    }
    return 0;
}
