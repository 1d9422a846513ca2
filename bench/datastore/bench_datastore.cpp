// Writes a million bars into a bar history file and reads them back, in one piece and in
// chunks, and prints bars per second beside a plain sequential read of the same file.

#include "modules/datastore/file/csymbol.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kBars = 1000000;
constexpr int kChunk = 1000;

std::vector<coreCalcDpa> makeBars()
{
    std::vector<coreCalcDpa> bars(kBars);
    for (int i = 0; i < kBars; ++i)
        bars[size_t(i)] = { int64_t(60) * i, 1.0 + i * 1e-6, 1.1, 0.9, 1.05, double(i % 100) };
    return bars;
}

std::unique_ptr<CSymbol> series(const QString& folder, int minutes)
{
    auto s = std::make_unique<CSymbol>(true, QStringLiteral("EURUSD"), SYMBOL_PERIOD { 'I', minutes, 0 },
        QStringLiteral("EURUSD"), QByteArray("EURUSD"), QStringLiteral("QUORVEL"));
    s->Create(folder);
    s->Open();
    return s;
}

void report(const char* what, qint64 nanoseconds, int64_t bars)
{
    const double seconds = double(nanoseconds) / 1e9;
    std::printf("%-44s %10.3f s %14.0f bars/s\n", what, seconds, seconds > 0 ? double(bars) / seconds : 0.0);
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const std::vector<coreCalcDpa> bars = makeBars();
    QElapsedTimer timer;

    auto whole = series(dir.path(), 1);
    timer.start();
    whole->InsertData(kBars, bars.data());
    report("write: one insert of 1,000,000 bars", timer.nsecsElapsed(), kBars);

    auto chunked = series(dir.path(), 5);
    timer.start();
    for (int i = 0; i < kBars; i += kChunk)
        chunked->InsertData(kChunk, bars.data() + i);
    report("write: appends of 1,000 bars", timer.nsecsElapsed(), kBars);

    std::vector<coreCalcDpa> back(kBars);
    timer.start();
    GET_SYMBOL_DATA_REQUEST all
        = { nullptr, DataStoreReadFirst, 0, 0, kBars, back.data(), nullptr, 0, kBars };
    whole->GetData(all);
    report("read: every bar in one request", timer.nsecsElapsed(), all.count);

    int64_t read = 0;
    timer.start();
    for (int i = 0; i < kBars; i += 10000) {
        GET_SYMBOL_DATA_REQUEST range = { nullptr, DataStoreReadRange, int64_t(60) * i,
            int64_t(60) * (i + 10000), 0, back.data(), nullptr, 0, 10001 };
        whole->GetData(range);
        read += range.count;
    }
    report("read: range requests of 10,000 bars", timer.nsecsElapsed(), read);

    const QString path = whole->GetFile()->GetPath();
    whole.reset();
    timer.start();
    FILE* plain = std::fopen(QFile::encodeName(path).constData(), "rb");
    std::vector<char> block(1 << 20);
    int64_t bytes = 0;
    size_t got = 0;
    while (plain && (got = std::fread(block.data(), 1, block.size(), plain)) > 0)
        bytes += int64_t(got);
    if (plain)
        std::fclose(plain);
    report("plain sequential read of the same file", timer.nsecsElapsed(), (bytes - 1302) / 48);

    const bool same
        = all.count == kBars && back.size() == bars.size() && back[kBars / 2].time == bars[kBars / 2].time;
    std::printf("bars read back: %d, %s\n", all.count, same ? "equal" : "DIFFERENT");
    return same ? 0 : 1;
}
