#pragma once

// Shared helpers of the series tests: keys, bars and the fake core that records the commands the
// arrays send.

#include "api/datapointrecords.h"
#include "common/series/corechannel.h"
#include "testsupport/fakecore.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstring>
#include <vector>

namespace SeriesFixture {

typedef ZqTest::FakeCore::Message SentMessage;

inline ZqTest::FakeCore& core()
{
    static ZqTest::FakeCore fake;
    return fake;
}

// What the arrays sent to the core, in order.
inline std::vector<SentMessage> sent()
{
    std::vector<SentMessage> toCore;
    for (const SentMessage& m : core().messages())
        if (m.object == core().handle())
            toCore.push_back(m);
    return toCore;
}

inline void installFakeCore()
{
    Common::DataArray::CoreChannel::Set(core().send(), core().handle());
    core().clear();
}

// The commands as text, "3010:0 3015:2 3011:0", to compare whole sequences at once.
inline QString sentText()
{
    QStringList parts;
    for (const SentMessage& m : sent())
        parts << QStringLiteral("%1:%2").arg(m.message).arg(m.p2);
    return parts.join(QLatin1Char(' '));
}

inline coreNameInstrument key(char kind, int length)
{
    coreNameInstrument name;
    std::memset(&name, 0, sizeof(name));
    const char16_t symbol[] = u"EURUSD";
    std::memcpy(name.name, symbol, sizeof(symbol));
    name.period.kind = kind;
    name.period.lenPeriod = length;
    return name;
}

inline coreCalcDpa bar(long long time, double open, double high, double low, double close, double volume)
{
    coreCalcDpa p;
    p.time = time;
    p.open = open;
    p.high = high;
    p.low = low;
    p.close = close;
    p.volume = volume;
    return p;
}

inline coreCalcDpa flat(long long time, double value)
{
    return bar(time, value, value, value, value, 0);
}

} // namespace SeriesFixture
