// The dealing frame parser under a link's read loop over 64 MB of mixed frames (pings, type 38
// without check byte, position-sized bodies, kilobyte bodies and the largest body), read in
// 64 KB pieces; each complete frame is copied out as the link does. The anchor copies the same
// pieces with memcpy. Then the link's frame assembler on the same stream in 1,460-byte reads,
// one TCP segment each, against memcpy of those reads. Medians of seven runs of each, the
// project's and memcpy's in turn; the ratios are project time / memcpy time.

#include "bench/benchmedian.h"
#include "modules/dealing/link/forexdpacket.h"
#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace {

const size_t StreamSize = 64u << 20;
const size_t ReadSize = 64u << 10;

std::vector<char> MakeStream(size_t& frames)
{
    std::vector<char> out;
    out.reserve(StreamSize + 70000);
    std::mt19937 random(34);
    frames = 0;
    while (out.size() < StreamSize) {
        const unsigned pick = random() % 100;
        int type = 150;
        size_t length = 61;
        if (pick < 30) {
            type = 28;
            length = 0;
        } else if (pick < 40) {
            type = 38;
            length = random() % 16;
        } else if (pick < 80) {
            length = 61 + random() % 38;
        } else if (pick < 99) {
            type = 209;
            length = 1024 + random() % 3072;
        } else {
            type = 1;
            length = 65535;
        }
        out.push_back(char(type));
        out.push_back(char(length & 0xff));
        out.push_back(char(length >> 8));
        for (size_t i = 0; i < length; ++i)
            out.push_back(char(random()));
        if (type != 38)
            out.push_back(char(type));
        ++frames;
    }
    return out;
}

// The link's loop: the unconsumed bytes of a read are presented again with the next one.
size_t Parse(const std::vector<char>& stream, size_t& bodyBytes)
{
    CIdsStreamPacket packet;
    std::vector<char> buffer;
    buffer.reserve(2 * ReadSize);
    size_t frames = 0;
    bodyBytes = 0;
    for (size_t at = 0; at < stream.size(); at += ReadSize) {
        const size_t n = std::min(ReadSize, stream.size() - at);
        buffer.insert(buffer.end(), stream.data() + at, stream.data() + at + n);
        size_t offset = 0;
        while (offset < buffer.size()) {
            int consumed = 0;
            const int result
                = packet.addDataInPacket(buffer.data() + offset, int(buffer.size() - offset), consumed);
            offset += size_t(consumed);
            if (result == 1)
                break;
            if (result != 0) {
                std::fprintf(stderr, "parse error at frame %zu\n", frames);
                std::exit(1);
            }
            const CIdsStreamPacket frame(packet);
            bodyBytes += size_t(frame.GetLenBody());
            ++frames;
            packet.InicData();
        }
        buffer.erase(buffer.begin(), buffer.begin() + long(offset));
    }
    return frames;
}

// The link's assembler, each read arriving as the socket hands it over.
size_t Assemble(const std::vector<char>& stream, size_t readSize, size_t& bodyBytes)
{
    Ids::ForexdPacket assembler;
    size_t frames = 0;
    bodyBytes = 0;
    for (size_t at = 0; at < stream.size(); at += readSize) {
        const size_t n = std::min(readSize, stream.size() - at);
        Communication::Buffer read(stream.data() + at, n);
        const int result = assembler.Take(read, [&](const CIdsStreamPacket& frame) {
            bodyBytes += size_t(frame.GetLenBody());
            ++frames;
        });
        if (result == Ids::ForexdPacket::Error) {
            std::fprintf(stderr, "assembler error at frame %zu\n", frames);
            std::exit(1);
        }
    }
    return frames;
}

size_t Copy(const std::vector<char>& stream, std::vector<char>& target, size_t readSize = ReadSize)
{
    size_t sum = 0;
    for (size_t at = 0; at < stream.size(); at += readSize) {
        const size_t n = std::min(readSize, stream.size() - at);
        std::memcpy(target.data() + at, stream.data() + at, n);
        sum += size_t(uint8_t(target[at]));
    }
    return sum;
}

} // namespace

int main()
{
    std::printf("# bench_dealing: ends with one line per figure: ratio <figure> <parser/memcpy time> goal "
                "<op><value>\n");
    size_t made = 0;
    const std::vector<char> stream = MakeStream(made);
    std::vector<char> target(stream.size());
    std::memset(target.data(), 0, target.size());

    size_t bodyBytes = 0;
    size_t parsed = 0;
    size_t check = 0;
    const auto [project, anchor] = BenchMedian::medians(
        [&] { parsed = Parse(stream, bodyBytes); }, [&] { check = Copy(stream, target); });
    if (parsed != made) {
        std::fprintf(stderr, "parsed %zu frames of %zu\n", parsed, made);
        return 1;
    }

    const double mb = double(stream.size()) / (1 << 20);
    std::printf("stream %.1f MB, %zu frames, %.1f MB of bodies (checksum %zu)\n", mb, parsed,
        double(bodyBytes) / (1 << 20), check);
    std::printf("project parser  %8.3f ms  %8.1f MB/s\n", project * 1e3, mb / project);
    std::printf("anchor  memcpy  %8.3f ms  %8.1f MB/s\n", anchor * 1e3, mb / anchor);

    const size_t segment = 1460;
    size_t assembled = 0;
    size_t segmentCheck = 0;
    const auto [link, segmentAnchor]
        = BenchMedian::medians([&] { assembled = Assemble(stream, segment, bodyBytes); },
            [&] { segmentCheck = Copy(stream, target, segment); });
    if (assembled != made) {
        std::fprintf(stderr, "assembled %zu frames of %zu\n", assembled, made);
        return 1;
    }
    std::printf("project assembler (1460-byte reads)  %8.3f ms  %8.1f MB/s\n", link * 1e3, mb / link);
    std::printf("anchor  memcpy    (1460-byte reads)  %8.3f ms  %8.1f MB/s (checksum %zu)\n",
        segmentAnchor * 1e3, mb / segmentAnchor, segmentCheck);
    BenchMedian::printRatios({ { "dealing-frames", anchor > 0 ? project / anchor : 0, "<=5" },
        { "dealing-assembler", segmentAnchor > 0 ? link / segmentAnchor : 0, "<=8" } });
    return 0;
}
