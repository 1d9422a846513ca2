#pragma once

// A series for the rate-of-change filter and the candles numpy says get news: flat candles,
// growing spikes after quiet ones, and news on the spikes and on every seventh candle.

#include "api/datapointrecords.h"

#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <random>
#include <vector>

namespace NewsTest {

struct RocCase
{
    std::vector<coreCalcDpa> bars;
    // High - low of each bar, as numpy reads them.
    QStringList ranges;
    // The candles that hold a news (at the candle's time + 5 s), oldest first; 90 at most, as
    // the store keeps 100; never the last candle, which only takes news of its own second.
    QList<int> withNews;

    RocCase(int64_t start, int minutes, int n)
    {
        const int count = n + 200;
        std::mt19937 random { uint32_t(minutes) };
        std::uniform_real_distribution<double> range(0.0005, 0.003);
        for (int i = 0; i < count; ++i) {
            double r = range(random);
            if (i % 37 == 5)
                r = 0;
            else if (i % 25 == 24)
                r = 0.0005;
            else if (i % 25 == 0)
                r = 0.004 + i * 1e-6;
            bars.push_back({ start + int64_t(i) * 60 * minutes, 1.08, 1.08 + r, 1.08, 1.08 + r, 1 });
            ranges << QString::number(bars.back().high - bars.back().low, 'g', 17);
        }
        for (int i = count - 2, id = 1; i >= 0 && id <= 90; --i) {
            if (i % 25 != 0 && i % 7 != 3)
                continue;
            withNews.prepend(i);
            ++id;
        }
    }

    // The candle indices the numpy script places news on; empty when it fails.
    QList<int> Expected(const QString& script, int n) const
    {
        QProcess python;
        python.start(QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                       : QStringLiteral("python3"),
            { script });
        if (!python.waitForStarted())
            return {};
        QStringList news;
        for (int i : withNews)
            news << QString::number(i);
        python.write(QString::number(n).toLatin1() + "\n" + ranges.join(' ').toLatin1() + "\n"
            + news.join(' ').toLatin1() + "\n");
        python.closeWriteChannel();
        if (!python.waitForFinished(60000) || python.exitCode() != 0)
            return {};
        QList<int> expected;
        for (const QByteArray& index : python.readAllStandardOutput().trimmed().split(' '))
            if (!index.isEmpty())
                expected << index.toInt();
        return expected;
    }
};

} // namespace NewsTest
