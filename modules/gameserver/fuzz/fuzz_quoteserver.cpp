// The local quote and history server over arbitrary client lines: login, lists, subscription
// blocks, last and extended data, history requests and the live flow, with quotes posted
// between bursts. The same bursts read whole and read in small pieces must get the same
// replies.
#include "modules/gameserver/fuzz/linesession.h"
#include "modules/gameserver/server/rtserverconnection.h"
#include "modules/gameserver/store/rtcore.h"

using namespace ZqFuzz;

namespace {

// The instruments of a small generated game.
void fillStore(gms::RtCore& store)
{
    store.createCoreInstrument(QStringLiteral("EURUSD"), QStringLiteral("Forex"),
        QStringLiteral("Euro_Dollar"), 5, QStringLiteral("ABM"), { { 'M', 1.25 } });
    store.createCoreInstrument(QStringLiteral("USDJPY"), QStringLiteral("Forex"),
        QStringLiteral("Dollar_Yen"), 3, QStringLiteral("M"), { { 'M', 150.0 } });
    store.createCoreInstrument(QStringLiteral("GBPUSD"), QStringLiteral("Forex"),
        QStringLiteral("Pound_Dollar"), 5, QStringLiteral("ABLMP"),
        { { 'M', 1.5 }, { 'A', 1.49 }, { 'B', 1.51 } });
}

// The quotes of one pass, the odd pass with a letter the instrument does not offer.
void postQuotes(gms::RtCore& store, size_t pass)
{
    static const char* const names[] = { "EURUSD", "USDJPY", "GBPUSD" };
    const double step = static_cast<double>(pass) / 1000;
    std::vector<gms::QuotePair> pairs { { 'M', 1.0 + step }, { 'A', 0.9 + step } };
    if (pass % 2)
        pairs.push_back({ 'P', 2.0 + step });
    store.postQuotes(names[pass % 3], pairs);
}

// The lines of "LIST", "LAST" and "ELST" blocks come in the order of object addresses: two
// runs compare each block's lines sorted.
std::string sortBlocks(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t from = 0; from < text.size();) {
        const size_t end = text.find("\r\n", from);
        lines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end + 2 - from));
        from = end == std::string::npos ? text.size() : end + 2;
    }
    size_t ok = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "OK\r\n")
            ok = i;
        else if (lines[i] == ".\r\n" && ok < i) {
            std::sort(lines.begin() + static_cast<std::ptrdiff_t>(ok) + 1,
                lines.begin() + static_cast<std::ptrdiff_t>(i));
            ok = lines.size();
        }
    }
    std::string sorted;
    for (const std::string& line : lines)
        sorted += line;
    return sorted;
}

std::string run(const BurstInput& input, int chunk)
{
    gms::RtCore store;
    fillStore(store);
    std::string written;
    {
        Session<gms::RtServerConnection> session(store, GameServerModule::Credentials { "solvane", "586" });
        for (size_t i = 0; i < input.bursts.size(); ++i) {
            session.receiveBurst(input.bursts[i], chunk);
            if (input.options & 1)
                postQuotes(store, i);
            session.pass();
        }
        written = session.written();
    }
    return sortBlocks(maskDates(written));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 16)
        return 0;
    ensureApplication();
    const BurstInput input = splitBursts(data, size);
    if (input.bursts.empty())
        return 0;
    const std::string whole = run(input, 0);
    if (input.chunk > 0 && run(input, input.chunk) != whole)
        __builtin_trap();
    return 0;
}
