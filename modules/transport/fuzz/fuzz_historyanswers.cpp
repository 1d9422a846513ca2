// The history server client over arbitrary server bytes: greeting, login, instrument list,
// period answer, then the answers of its history queries, plain or as bzip2 streams (damaged
// ones included). When the bursts hold no stream of their own, each query answer is sent a
// second time compressed with libbz2, as a server may: both sessions must write the same
// commands, deliver the same bars and leave the same registry.
#include "modules/transport/client/historyclient.h"
#include "modules/transport/fuzz/fuzzlink.h"

#include <bzlib.h>

using namespace ZqFuzz;

namespace {

// Shows how much the receive buffer holds, so that a stream is only started at a line start.
class HistoryLink : public HistoryClient
{
public:
    using HistoryClient::HistoryClient;
    int pendingBytes() { return receiveBuffer().length(); }
};

std::string compress(const std::string& plain)
{
    unsigned size = static_cast<unsigned>(plain.size() + plain.size() / 100 + 1024);
    std::string out(size, '\0');
    if (BZ2_bzBuffToBuffCompress(
            &out[0], &size, const_cast<char*>(plain.data()), static_cast<unsigned>(plain.size()), 1, 0, 0)
        != BZ_OK)
        __builtin_trap();
    out.resize(size);
    return out;
}

const char kOk[] = "OK\r\n";

// A few hundred bytes of bzip2 may unpack to megabytes of lines, each costing the client its
// full handling: inputs whose streams unpack to more than this are skipped as too slow.
constexpr size_t kMaxUnpacked = 1 << 18;

bool unpacksSmall(const std::string& bytes)
{
    size_t total = 0;
    for (size_t at = bytes.find("BZh"); at != std::string::npos; at = bytes.find("BZh", at + 1)) {
        bz_stream bz;
        std::memset(&bz, 0, sizeof bz);
        if (BZ2_bzDecompressInit(&bz, 0, 0) != BZ_OK)
            return false;
        bz.next_in = const_cast<char*>(bytes.data() + at);
        bz.avail_in = static_cast<unsigned>(bytes.size() - at);
        char out[4096];
        int rc;
        do {
            bz.next_out = out;
            bz.avail_out = sizeof out;
            rc = BZ2_bzDecompress(&bz);
            total += sizeof out - bz.avail_out;
        } while (rc == BZ_OK && total <= kMaxUnpacked && (bz.avail_in > 0 || bz.avail_out == 0));
        BZ2_bzDecompressEnd(&bz);
        if (total > kMaxUnpacked)
            return false;
    }
    return true;
}

// An answer the server may send compressed: its acknowledgement, then the rest as a stream
// that starts at a line start of a running query.
bool compressible(HistoryLink& client, const std::string& burst)
{
    return client.protocolState() == HistoryClient::Working
        && client.serverState() == HistoryClient::QueryRunning && client.pendingBytes() == 0
        && burst.compare(0, 4, kOk) == 0;
}

std::string registryDigest(HistoryLink& client)
{
    std::string out;
    static const char* const names[] = { "EURUSD", "GBPUSD", "USDJPY" };
    static const char sides[] = { 'B', 'M', 'A' };
    for (const char* name : names)
        for (char side : sides)
            for (int minutes : { 0, 1, 5, 60 }) {
                const coreNameInstrument k = key(name, side, 'I', minutes);
                out += client.hasSubscribedSymbol(&k) ? '1' : '0';
            }
    out += " state " + std::to_string(client.protocolState()) + ' ' + std::to_string(client.serverState())
        + ' ' + std::to_string(client.IsEmptyJobList()) + '\n';
    return out;
}

std::string run(const BurstInput& input, bool compressAnswers)
{
    LinkEnvironment& environment = LinkEnvironment::instance();
    environment.reset();
    std::string result;
    {
        Link<HistoryLink> link;
        HistoryLink& client = link.client();
        const coreNameInstrument hour = key("EURUSD", 'M', 'I', 60);
        const coreDataRequest range = request(hour, 1387274400, 1387281600, 0, 41);
        client.addJobForHist(owner(1), &range);
        if (input.options & 1) {
            const coreNameInstrument five = key("GBPUSD", 'B', 'I', 5);
            const coreDataRequest count = request(five, 0, 0, 50, 42);
            client.addJobForHist(owner(2), &count);
        }
        bool added = false;
        for (size_t i = 0; i <= input.bursts.size(); ++i) {
            // A job queued after the queue ran dry opens the link again.
            if ((input.options & 2) && !added && client.IsEmptyJobList() && i > 0) {
                const coreDataRequest again = request(hour, 1387281600, 1387285200, 0, 43);
                client.addJobForHist(owner(3), &again);
                added = true;
            }
            link.connect();
            client.pushClients();
            link.collectWrites();
            environment.deliver();
            if (i == input.bursts.size())
                break;
            const std::string& burst = input.bursts[i];
            if (compressAnswers && compressible(client, burst))
                link.receiveBurst(kOk + compress(burst.substr(4)), input.chunk);
            else
                link.receiveBurst(burst, input.chunk);
        }
        link.collectWrites();
        environment.deliver();
        result = link.written() + '\n' + registryDigest(client);
    }
    environment.deliver();
    return result + runTrace();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 16)
        return 0;
    const BurstInput input = splitBursts(data, size);
    if (input.bursts.empty())
        return 0;
    std::string joined;
    for (const std::string& burst : input.bursts)
        joined += burst;
    if (!unpacksSmall(joined))
        return 0;
    const std::string plain = run(input, false);
    if (joined.find("BZh") == std::string::npos && run(input, true) != plain)
        __builtin_trap();
    return 0;
}
