// The quote server client over arbitrary server bytes: greeting, login, version line,
// instrument list, then acknowledgements, quote lines, extended data and tick history, with
// subscriptions and a tick history job in place. The same bursts read whole and read in small
// pieces must leave the same commands written, the same messages sent and the same registry.
#include "modules/transport/client/realtimeclient.h"
#include "modules/transport/fuzz/fuzzlink.h"

using namespace ZqFuzz;

namespace {

// Sums up what can be asked of the client at the end of a run. It needs a live client, so run
// calls it before the link goes away.
std::string registryDigest(RealTimeClient& client)
{
    std::string out = client.ShowSubscribeInfo().toStdString();
    std::vector<coreNameInstrument> names(64);
    zqtrListInstrument list { static_cast<int32_t>(names.size()), names.data() };
    client.getListInstrument(&list);
    out += "listed " + std::to_string(list.count) + '\n';
    // The count that comes back may exceed the 64 records offered, so the loop is bounded by both.
    // The count itself is already in the digest.
    for (int i = 0; i < list.count && i < static_cast<int>(names.size()); ++i) {
        appendBytes(out, &names[static_cast<size_t>(i)], sizeof(coreNameInstrument));
        int count = 0;
        client.getListCountInterval(&names[static_cast<size_t>(i)], &count);
        std::vector<namePeriod> periods(8);
        zqtrInterval intervals { static_cast<int32_t>(periods.size()), periods.data() };
        client.getListInterval(&names[static_cast<size_t>(i)], &intervals);
        out += ' ' + std::to_string(count) + ' ' + std::to_string(intervals.count) + '\n';
    }
    // Of the version only its side of "0.6" is kept, not its text.
    out += "state " + std::to_string(client.protocolState()) + ' ' + std::to_string(client.listReceived())
        + ' ' + std::to_string(client.expectedAnswers()) + ' '
        + std::to_string(client.protocolVersion() >= "0.6") + '\n';
    return out;
}

// One session over the bursts; answers everything the run left behind.
std::string run(const BurstInput& input, int chunk)
{
    LinkEnvironment& environment = LinkEnvironment::instance();
    // Both runs of an input have to start alike: messages or a cache file left by the first would
    // show up as a difference in the second.
    environment.reset();
    std::string result;
    {
        Link<RealTimeClient> link;
        RealTimeClient& client = link.client();
        const CORE_OBJECT_SYSTEM chart = owner(1), table = owner(2);
        const coreNameInstrument minute = key("EURUSD", 'M', 'I', 1);
        const coreNameInstrument day = key("EURUSD", 'M', 'D', 0);
        const coreNameInstrument five = key("GBPUSD", 'M', 'I', 5);
        const coreNameInstrument ticks = key("EURUSD", 'M', 'I', 0);
        // Subscriptions and the tick history job are placed before the first connect, so they are
        // already waiting when the server's greeting arrives.
        client.SubscribeSymbolData(&chart, &minute);
        client.SubscribeSymbolData(&chart, &day);
        client.SubscribeSymbolData(&table, &five);
        client.SubscribeSymbolList(&table);
        const coreDataRequest tickHistory = request(ticks, 1387274400, 1387281600, 0, 7);
        client.addJobForHist(chart, &tickHistory);

        int workingPasses = 0;
        // One pass more than there are bursts: three bursts make four passes, and the last one
        // pushes and delivers what the third burst caused.
        for (size_t i = 0; i <= input.bursts.size(); ++i) {
            // Brings the link back if the previous burst ended it. Connecting also empties the
            // output buffer, which loses nothing because receiveBurst has collected the writes by
            // then.
            link.connect();
            // Subscriptions that change while the quotes run, on fixed passes.
            if (client.protocolState() == RealTimeClient::Working) {
                // Counts only passes that begin in the working state, so the changes below depend
                // on how far the session got and not on the number of bursts.
                ++workingPasses;
                if (workingPasses == 1 && (input.options & 1)) {
                    const coreNameInstrument yen = key("USDJPY", 'M', 'I', 60);
                    client.SubscribeSymbolData(&chart, &yen);
                }
                if (workingPasses == 2)
                    client.UnSubscribeSymbolData(&table, &five);
                if (workingPasses == 3 && (input.options & 2)) {
                    // Begins where the first tick request ends, 1387281600, but for another owner
                    // and with another word.
                    const coreDataRequest more = request(ticks, 1387281600, 1387285200, 0, 8);
                    client.addJobForHist(table, &more);
                }
            }
            client.pushClients();
            link.collectWrites();
            environment.deliver();
            if (i < input.bursts.size())
                link.receiveBurst(input.bursts[i], chunk);
        }
        client.UnSubscribeSymbolData(&chart, &minute);
        client.UnSubscribeSymbolList(&table);
        // The commands written by unsubscribing have to be collected before written() is read.
        link.collectWrites();
        environment.deliver();
        result = link.written() + '\n' + registryDigest(client);
    }
    // Destroying the link may post events too; they are delivered here so that they count in this
    // run's trace and not in the next one's.
    environment.deliver();
    return result + runTrace();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // 65536 bytes still run; one more is skipped.
    if (size > 1 << 16)
        return 0;
    const BurstInput input = splitBursts(data, size);
    if (input.bursts.empty())
        return 0;
    const std::string whole = run(input, 0);
    // Chunk 0 means a burst is read whole, so a second run would only repeat the first. With chunk
    // 4, a burst of 10 bytes arrives as 4, 4 and 2.
    if (input.chunk > 0 && run(input, input.chunk) != whole)
        __builtin_trap();
    return 0;
}
