/*
 * Checks the calculations that read a bar series: field getters, the search for a bar by time,
 * window extremes, averages, momentum and oscillator parts. Most tests fill an array by series or
 * by hand, call one calculation and compare it with a plain formula written out in the test.
 * Running calculations keep their progress in a workResultData, so the tests walk the bars in
 * rising order with one such state per calculation. The array methods return 0 for a result and 1
 * when the index or window does not fit; the free functions in getterFunctions use the opposite
 * signs.
 */
#include "common/series/ccandledatapointarray.h"
#include "common/series/cinddatapointarray.h"
#include "common/series/getterfunctions.h"
#include "common/series/nullgetter.h"
#include "common/series/workresultdata.h"
#include "seriesfixture.h"

#include <QtTest>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

using namespace Common::DataArray;
using namespace SeriesFixture;

namespace {

const long long kMonday = 1362960000LL; // 2013-03-11 00:00 UTC

// Closes that rise and fall unevenly, so windows see both directions.
double closeAt(int i)
{
    // The values depend on the index alone, so a test can recompute any close without reading the
    // array. They lie between 90 and 111.2, which keeps divisions by a close away from zero.
    return 100.0 + 10.0 * std::sin(i * 0.7) + (i % 5) * 0.3;
}

// Bars are stamped at their end, so bar 0 lies one step after kMonday. The distances of high and
// low from the close change with i % 3 and i % 2, which keeps the fields from being mere shifted
// copies of each other. The caller owns the array.
std::unique_ptr<CCandleDataPointArray> series(int n, char kind = 'I', int length = 5, long long step = 300)
{
    auto bars
        = std::make_unique<CCandleDataPointArray>(nullptr, key(kind, length), sizeof(coreCalcDpa), 100000);
    for (int i = 0; i < n; ++i) {
        const double c = closeAt(i);
        coreCalcDpa p
            = bar(kMonday + step * (i + 1), c - 0.5, c + 1.0 + (i % 3), c - 1.0 - (i % 2), c, 10 + i);
        bars->addInEndList(reinterpret_cast<unsigned char*>(&p), false);
    }
    return bars;
}

} // namespace

class tst_CandleSeries : public QObject
{
    Q_OBJECT

private slots:
    // The numbers are the raw values of the field enumeration, and 5 reads the close a second
    // time. For the bar 1, 4, 0.5, 2.5 the median is (4 + 0.5) / 2 = 2.25, the typical price (4 +
    // 0.5 + 2.5) / 3 and the average 8 / 4 = 2.
    void fieldValues_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<double>("expected");
        QTest::newRow("open") << 0 << 1.0;
        QTest::newRow("high") << 1 << 4.0;
        QTest::newRow("low") << 2 << 0.5;
        QTest::newRow("close") << 3 << 2.5;
        QTest::newRow("volume") << 4 << 7.0;
        QTest::newRow("close again") << 5 << 2.5;
        QTest::newRow("time") << 6 << 600.0;
        QTest::newRow("median") << 7 << 2.25;
        QTest::newRow("typical") << 10 << 7.0 / 3;
        QTest::newRow("average") << 11 << 2.0;
    }

    void fieldValues()
    {
        QFETCH(int, field);
        QFETCH(double, expected);
        CCandleDataPointArray bars(nullptr, key('I', 5), sizeof(coreCalcDpa), 1000);
        coreCalcDpa p = bar(600, 1.0, 4.0, 0.5, 2.5, 7.0);
        bars.addInEndList(reinterpret_cast<unsigned char*>(&p), false);
        const auto f = static_cast<eCandleField>(field);
        double out = -1;
        // The same field is read in three ways that must agree: directly, through a getter made
        // for the caller and through the array's getter for the field.
        QCOMPARE(bars.GetValueFromCandle(0, f, &out), 0);
        QCOMPARE(out, expected);
        // This getter is deleted by the test, hence the unique_ptr; the one from GetGetterForField
        // is used without being freed.
        std::unique_ptr<Getter> own(bars.GetGetterForDataPointValue(f));
        QCOMPARE(own->GetValue(0), expected);
        QCOMPARE(bars.GetGetterForField(f)->Get(0), expected);
        QCOMPARE(bars.GetValueFromCandle(1, f, &out), 1);
    }

    // Field 8 has no value of its own. The direct read reports success and leaves the output as it
    // was, so the preset -1 survives, whereas the getter falls back to the close.
    void fieldWithoutValue()
    {
        CCandleDataPointArray bars(nullptr, key('I', 5), sizeof(coreCalcDpa), 1000);
        coreCalcDpa p = bar(600, 1.0, 4.0, 0.5, 2.5, 7.0);
        bars.addInEndList(reinterpret_cast<unsigned char*>(&p), false);
        double out = -1;
        QCOMPARE(bars.GetValueFromCandle(0, static_cast<eCandleField>(8), &out), 0);
        QCOMPARE(out, -1.0);
        QCOMPARE(bars.GetGetterForField(static_cast<eCandleField>(8))->GetValue(0), 2.5);
        QVERIFY(bars.GetGetterForField(CandleOpen)->IsValidBorder(0));
        // With a single bar, position 0 is valid but the range given by 0 and 1 is not.
        QVERIFY(!bars.GetGetterForField(CandleOpen)->IsValidRange(0, 1));
        NullGetter none;
        QCOMPARE(none.GetValue(3), 0.0);
        QCOMPARE(none.GetSize(), 0);
    }

    // A line has one value per point, so its high and volume getters both give the close. After
    // dataKind is set to 1 the volume and time getters read their own fields, while the open still
    // gives the close.
    void gettersByKind()
    {
        CIndDataPointArray line(nullptr, key('D', 0));
        coreCalcDpa p = bar(86400, 1.0, 4.0, 0.5, 2.5, 7.0);
        line.addInEndList(reinterpret_cast<unsigned char*>(&p), false);
        line.InitGetters();
        QCOMPARE(line.GetGetterForField(CandleHigh)->GetValue(0), 2.5);
        QCOMPARE(line.GetGetterForField(CandleVolume)->GetValue(0), 2.5);
        line.getDataPointArray()->dataKind = 1;
        // InitGetters is called again after the kind changes, before any getter is asked for.
        line.InitGetters();
        QCOMPARE(line.GetGetterForField(CandleOpen)->GetValue(0), 2.5);
        QCOMPARE(line.GetGetterForField(CandleVolume)->GetValue(0), 7.0);
        QCOMPARE(line.GetGetterForField(CandleTime)->GetValue(0), 86400.0);
    }

    // The search returns an index and moves the time to that bar's stamp. Intraday bars are
    // stamped at their end, so a time between two bars belongs to the later one; daily bars are
    // stamped at their start, so it belongs to the earlier. Past the last bar the index goes on as
    // if bars followed without gaps.
    void indexForTime_data()
    {
        QTest::addColumn<char>("kind");
        QTest::addColumn<int>("length");
        QTest::addColumn<long long>("step");
        QTest::addColumn<long long>("offset");
        QTest::addColumn<int>("index");
        QTest::addColumn<long long>("stamped");
        // Five bars; offsets are from the first bar's time.
        QTest::newRow("daily between bars gives the earlier")
            << 'D' << 0 << 86400LL << 86400LL + 3600 << 1 << 86400LL;
        QTest::newRow("5 minutes between bars gives the later") << 'I' << 5 << 300LL << 301LL << 2 << 600LL;
        QTest::newRow("exact") << 'I' << 5 << 300LL << 900LL << 3 << 900LL;
        // A time before the series is moved to the first bar.
        QTest::newRow("before the first") << 'I' << 5 << 300LL << -5000LL << 0 << 0LL;
        // 720 seconds are 2.4 bars past index 4; rounded up to 3 that makes index 7 and the stamp
        // 1200 + 900.
        QTest::newRow("5 minutes, 12 minutes after the last")
            << 'I' << 5 << 300LL << 1200LL + 720 << 7 << 1200LL + 900;
        QTest::newRow("5 minutes, just after the last") << 'I' << 5 << 300LL << 1201LL << 5 << 1500LL;
        // The last day is index 4. Two full days and 10 seconds later is index 6, with the rest
        // cut off.
        QTest::newRow("daily two days after the last")
            << 'D' << 0 << 86400LL << 6 * 86400LL + 10 << 6 << 6 * 86400LL;
    }

    void indexForTime()
    {
        QFETCH(char, kind);
        QFETCH(int, length);
        QFETCH(long long, step);
        QFETCH(long long, offset);
        QFETCH(int, index);
        QFETCH(long long, stamped);
        CCandleDataPointArray bars(nullptr, key(kind, length), sizeof(coreCalcDpa), 1000);
        long long t = kMonday + offset;
        // An empty series has no index to give. The same variable serves the real search below, so
        // this call must leave it alone.
        QCOMPARE(bars.findIndexForTime(t), -1);
        for (int i = 0; i < 5; ++i) {
            coreCalcDpa p = flat(kMonday + step * i, 1);
            bars.addInEndList(reinterpret_cast<unsigned char*>(&p), false);
        }
        QCOMPARE(bars.findIndexForTime(t), index);
        QCOMPARE(t, kMonday + stamped);
    }

    // Months and years have no fixed length, so past the last bar the search must step by the
    // calendar. The last bar is index 1 in these rows; from January 2013, a time in the middle of
    // March is two months on and gives index 3 with the stamp of 1 March.
    void indexForTimeByCalendar_data()
    {
        QTest::addColumn<char>("kind");
        QTest::addColumn<long long>("last");
        QTest::addColumn<long long>("t");
        QTest::addColumn<int>("index");
        QTest::addColumn<long long>("stamped");
        // 2013-01-01, 2013-02-01, 2013-03-01, 2013-03-15, 2014-01-01, 2015-01-01, 2015-06-01
        QTest::newRow("month in the next month") << 'M' << 1356998400LL << 1360000000LL << 2 << 1359676800LL;
        QTest::newRow("month two months on") << 'M' << 1356998400LL << 1363305600LL << 3 << 1362096000LL;
        QTest::newRow("year two years on") << 'Y' << 1356998400LL << 1433116800LL << 3 << 1420070400LL;
    }

    void indexForTimeByCalendar()
    {
        QFETCH(char, kind);
        QFETCH(long long, last);
        QFETCH(long long, t);
        QFETCH(int, index);
        QFETCH(long long, stamped);
        CCandleDataPointArray bars(nullptr, key(kind, 0), sizeof(coreCalcDpa), 1000);
        // About 463 days earlier, so this bar lies in another month and year. The wide gap must
        // not matter, because the index is counted on from the last bar.
        coreCalcDpa first = flat(last - 40000000LL, 1);
        coreCalcDpa p = flat(last, 1);
        bars.addInEndList(reinterpret_cast<unsigned char*>(&first), false);
        bars.addInEndList(reinterpret_cast<unsigned char*>(&p), false);
        QCOMPARE(bars.findIndexForTime(t), index);
        QCOMPARE(t, stamped);
    }

    // Windows are given by their newest index and a length, and the position found is reported as
    // a distance back from that newest bar, not as an index.
    void windowExtremes()
    {
        CCandleDataPointArray bars(nullptr, key('I', 5), sizeof(coreCalcDpa), 1000);
        const double closes[] = { 3, 7, 5, 7, 2, 6 };
        for (int i = 0; i < 6; ++i) {
            coreCalcDpa p = bar(300 * (i + 1), closes[i], closes[i] + 1, closes[i] - 1, closes[i], 1);
            bars.addInEndList(reinterpret_cast<unsigned char*>(&p), false);
        }
        int k = -1;
        // The window of five ending at index 5 covers indices 1 to 5; a distance of 2 is index 3.
        QCOMPARE(bars.getMaxCandle(CandleClose, 5, 5, &k), 0);
        QCOMPARE(k, 2); // two equal maxima at indices 3 and 1: the newer wins
        // The lowest close, 2, is at index 4, one bar back.
        QCOMPARE(bars.getMinCandle(CandleClose, 5, 6, &k), 0);
        QCOMPARE(k, 1);
        int lowAt = -1;
        int highAt = -1;
        QCOMPARE(bars.getMaxMinCandle(CandleClose, 5, 6, &lowAt, &highAt), 0);
        QCOMPARE(lowAt, 1);
        QCOMPARE(highAt, 2);
        double low = 0;
        double high = 0;
        // Here the index comes first and the field later, unlike in getMaxCandle. Indices 3 to 5
        // have lows 6, 1, 5 and highs 8, 3, 7.
        QCOMPARE(bars.getLowHihgData(5, 3, CandleLow, &low, CandleHigh, &high), 0);
        QCOMPARE(low, 1.0);
        QCOMPARE(high, 8.0);
        // Four bars ending at index 2 would begin before the series, so the window is refused.
        QCOMPARE(bars.getLowHihgData(2, 4, CandleLow, &low, CandleHigh, &high), 1);
        double sum = 0;
        QCOMPARE(bars.getSumData(2, 3, CandleClose, &sum), 0);
        QCOMPARE(sum, 15.0);
        // Index 6 is one past the newest bar.
        QCOMPARE(bars.getSumData(6, 1, CandleClose, &sum), 1);
        double max = 0;
        QCOMPARE(bars.getMaxValue(CandleClose, 5, 2, &max), 0);
        QCOMPARE(max, 6.0);
        QCOMPARE(bars.getMaxCandle(CandleClose, 2, 4, &k), 1);
    }

    // The running calculations over any field give the bits they give over a close that holds
    // the field's getter values.
    void runningCalculationsReadEveryField_data()
    {
        QTest::addColumn<int>("field");
        QTest::newRow("open") << int(CandleOpen);
        QTest::newRow("high") << int(CandleHigh);
        QTest::newRow("low") << int(CandleLow);
        QTest::newRow("volume") << int(CandleVolume);
        QTest::newRow("time") << int(CandleTime);
        QTest::newRow("median") << int(CandleMedian);
        QTest::newRow("typical") << int(CandleTypical);
        QTest::newRow("average") << int(CandleAverage);
        // A field number without a value of its own must behave in the calculations as it does in
        // the getter, which falls back to the close.
        QTest::newRow("unknown field reads the close") << 8;
    }

    void runningCalculationsReadEveryField()
    {
        QFETCH(int, field);
        const auto f = static_cast<eCandleField>(field);
        auto bars = series(60);
        CCandleDataPointArray plain(nullptr, key('I', 5), sizeof(coreCalcDpa), 1000);
        for (int i = 0; i < bars->getCount(); ++i) {
            coreCalcDpa p = *bars->at(i);
            // The getter reads from the original series, and only the copy's close is replaced.
            // Asking plain for the close therefore yields the same inputs as asking bars for the
            // field.
            p.close = bars->GetGetterForField(f)->GetValue(i);
            plain.addInEndList(reinterpret_cast<unsigned char*>(&p), false);
        }
        // QCOMPARE lets doubles differ by a small relative amount, so the bits are compared
        // directly; this also tells 0 from -0.
        const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
        // Element 0 belongs to the series read by field and element 1 to the copy. They must not
        // be mixed, since the state carries results from one bar to the next.
        workResultData average[2], total[2], momentum[2], variable[2], exponential[2];
        for (int a = 0; a < bars->getCount(); ++a) {
            // Both start at 0, so where the two calls refuse a short window and write nothing the
            // comparison still holds.
            double x = 0;
            double y = 0;
            QCOMPARE(bars->averagedData(a, 7, f, average[0], &x),
                plain.averagedData(a, 7, CandleClose, average[1], &y));
            QVERIFY(same(x, y));
            QCOMPARE(bars->CumData(a, f, total[0], &x), plain.CumData(a, CandleClose, total[1], &y));
            QVERIFY(same(x, y));
            QCOMPARE(bars->averagedDataW(a, 5, f, average[0], &x),
                plain.averagedDataW(a, 5, CandleClose, average[1], &y));
            QVERIFY(same(x, y));
            QCOMPARE(bars->averagedDataE(a, 6, f, exponential[0], &x),
                plain.averagedDataE(a, 6, CandleClose, exponential[1], &y));
            QVERIFY(same(x, y));
            QCOMPARE(bars->boliData(a, 6, f, 100.0, &x), plain.boliData(a, 6, CandleClose, 100.0, &y));
            QVERIFY(same(x, y));
            QCOMPARE(bars->chandeMomentum(a, momentum[0], 5, f, &x),
                plain.chandeMomentum(a, momentum[1], 5, CandleClose, &y));
            QVERIFY(same(x, y));
            QCOMPARE(
                bars->vmaMov(a, 9, f, variable[0], &x), plain.vmaMov(a, 9, CandleClose, variable[1], &y));
            QVERIFY(same(x, y));
        }
    }

    // The lengths include the edges: a simple average over one bar is the close itself, and an
    // exponential one of length 2 has a single bar as its seed.
    void movingAveragesFollowTheirDefinitions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("n");
        QTest::newRow("simple 1") << int(AveragingSimple) << 1;
        QTest::newRow("simple 14") << int(AveragingSimple) << 14;
        QTest::newRow("weighted 9") << int(AveragingWeighted) << 9;
        QTest::newRow("exponential 2") << int(AveragingExponential) << 2;
        QTest::newRow("exponential 10") << int(AveragingExponential) << 10;
    }

    void movingAveragesFollowTheirDefinitions()
    {
        QFETCH(int, type);
        QFETCH(int, n);
        auto bars = series(80);
        workResultData state;
        double ema = 0;
        int ready = 0;
        for (int a = 0; a < bars->getCount(); ++a) {
            double out = 0;
            const int r
                = bars->typeAverageData(static_cast<AveragingTypes>(type), a, state, CandleClose, n, &out);
            double expected = 0;
            bool expectReady = false;
            if (type == AveragingSimple || type == AveragingWeighted) {
                // A window of n bars is first full at index n - 1; before that the call must
                // return 1.
                expectReady = a >= n - 1;
                double sum = 0;
                double weights = 0;
                for (int j = 0; expectReady && j < n; ++j) {
                    // The newest bar weighs n and the oldest 1. For n = 9 the weights add up to
                    // 45.
                    const double w = type == AveragingSimple ? 1 : n - j;
                    sum += w * closeAt(a - j);
                    weights += w;
                }
                expected = expectReady ? sum / weights : 0;
            } else {
                // The exponential average is seeded by the plain mean of the first n - 1 closes
                // and gives its first result at index n - 1. For n = 10 the seed is the mean of
                // closes 0 to 8, and bar 9 is the first one blended in, with the factor 2 / 11.
                const int m = n - 1;
                if (a == m - 1 || (m == 0 && a == 0)) {
                    double seed = 0;
                    for (int j = 0; j < m; ++j)
                        seed += closeAt(j);
                    // With a length of 1 there is nothing to average, so the seed is 0; the factor
                    // 2 / 2 then makes the result equal to the close.
                    ema = m > 0 ? seed / m : 0;
                }
                if (a >= m) {
                    ema = (closeAt(a) - ema) * 2 / (n + 1) + ema;
                    expected = ema;
                    expectReady = true;
                }
            }
            QCOMPARE(r, expectReady ? 0 : 1);
            if (expectReady) {
                // A sliding sum and a sum made afresh round differently, hence a tolerance instead
                // of equal bits.
                QVERIFY2(std::fabs(out - expected) < 1e-9, qPrintable(QStringLiteral("bar %1").arg(a)));
                ++ready;
            }
        }
        // Makes sure that results were really compared. The longest window, 14, still gives 67
        // results over 80 bars.
        QVERIFY(ready > 50);
    }

    // The lengths 255 and 256 sit next to each other so that both sides of that size are covered,
    // and the wider points put 16 more bytes between one bar and the next.
    void windowsKeepTheOrderOfTheirSums_data()
    {
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<int>("n");
        const int record = int(sizeof(coreCalcDpa));
        QTest::newRow("bar records, 14") << record << 14;
        QTest::newRow("bar records, 255") << record << 255;
        QTest::newRow("bar records, 256") << record << 256;
        QTest::newRow("wider points, 14") << record + 16 << 14;
        QTest::newRow("wider points, 256") << record + 16 << 256;
    }

    // The weighted average and the deviation add their window newest first, as their plain
    // formulas do, whatever the window's length and the points' size.
    void windowsKeepTheOrderOfTheirSums()
    {
        QFETCH(int, pointSize);
        QFETCH(int, n);
        const int count = 300;
        CCandleDataPointArray bars(nullptr, key('I', 5), pointSize, count);
        // The bytes beyond the bar record keep the pattern 0xAB, so a calculation that stepped by
        // the record's size instead of the point's would read them and miss the expected values.
        std::vector<unsigned char> point(size_t(pointSize), 0xAB);
        for (int i = 0; i < count; ++i) {
            const double c = closeAt(i);
            const coreCalcDpa p = bar(kMonday + 300 * (i + 1), c - 0.5, c + 1.0, c - 1.0, c, 10 + i);
            std::memcpy(point.data(), &p, sizeof(p));
            QCOMPARE(bars.addInEndList(point.data(), false), 0);
        }
        const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
        workResultData state;
        // Starts one bar too early on purpose: at index n - 2 the window lacks a bar, and both
        // calculations must return 1.
        for (int a = n - 2; a < count; ++a) {
            double weightedOut = 0;
            double deviationOut = 0;
            const int weighted = bars.averagedDataW(a, n, CandleClose, state, &weightedOut);
            const int deviation = bars.boliData(a, n, CandleClose, 100.0, &deviationOut);
            QCOMPARE(weighted, a < n - 1 ? 1 : 0);
            QCOMPARE(deviation, weighted);
            if (weighted != 0)
                continue;
            double sum = 0;
            double weights = 0;
            double squares = 0;
            // Adding doubles in another order can change the last bits, so this loop runs from the
            // newest bar to the oldest, the order the calculations must keep.
            for (int off = 0; off < n; ++off) {
                const double w = n - off;
                sum += w * closeAt(a - off);
                weights += w;
                const double d = closeAt(a - off) - 100.0;
                squares += d * d;
            }
            QVERIFY2(same(weightedOut, sum / weights), qPrintable(QStringLiteral("bar %1").arg(a)));
            // The deviation is taken around the given 100, not around the window's own mean, and
            // divides by n rather than n - 1.
            QVERIFY2(same(deviationOut, std::sqrt(squares / n)), qPrintable(QStringLiteral("bar %1").arg(a)));
        }
    }

    void lowHighWindowIsFminFmax_data()
    {
        QTest::addColumn<int>("lowField");
        QTest::addColumn<int>("highField");
        QTest::addColumn<double>("odd");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double snan = std::numeric_limits<double>::signaling_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // The three pairs are chosen so that the side-by-side low and high, two other stored bar
        // fields and two computed prices are all covered. With six odd values that makes 18 rows.
        const int fields[][2]
            = { { CandleLow, CandleHigh }, { CandleOpen, CandleClose }, { CandleMedian, CandleTypical } };
        const char* names[] = { "low and high", "open and close", "median and typical" };
        const double odds[] = { 0.0, -0.0, nan, snan, inf, -inf };
        const char* oddNames[]
            = { "zero", "negative zero", "not a number", "signalling", "infinity", "negative infinity" };
        for (int f = 0; f < 3; ++f)
            for (int o = 0; o < 6; ++o)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(names[f], oddNames[o])))
                    << fields[f][0] << fields[f][1] << odds[o];
    }

    // The window's low and high skip a value that is not a number and keep std::fmin's and
    // std::fmax's bits, on the packed loop of the side-by-side low and high, on the bar fields'
    // own loop and on the general one.
    void lowHighWindowIsFminFmax()
    {
        QFETCH(int, lowField);
        QFETCH(int, highField);
        QFETCH(double, odd);
        CCandleDataPointArray bars(nullptr, key('I', 5), sizeof(coreCalcDpa), 1000);
        for (int i = 0; i < 30; ++i) {
            // The odd value sits at bars 3, 10, 17 and 24 in all four prices, and at other bars in
            // just the high or just the low. The remaining values change sign from bar to bar and
            // stay near 0.1 in size, so the extremes move along with the window.
            const double c = i % 7 == 3 ? odd : closeAt(i) * (i % 2 ? -0.001 : 0.001);
            coreCalcDpa p = bar(300 * (i + 1), c, i % 5 == 1 ? odd : c, i % 4 == 2 ? odd : c, c, 1);
            bars.addInEndList(reinterpret_cast<unsigned char*>(&p), false);
        }
        const auto fLow = eCandleField(lowField);
        const auto fHigh = eCandleField(highField);
        // Two values that are not a number count as equal whatever their bits; anything else must
        // match bit for bit, so 0 and -0 differ.
        const auto same = [](double x, double y) {
            return (std::isnan(x) && std::isnan(y)) || std::memcmp(&x, &y, sizeof(double)) == 0;
        };
        for (int n : { 1, 5, 14 }) {
            for (int a = n - 1; a < 30; ++a) {
                // These starting values are part of the expected result. A window of one bar that
                // holds no number replaces neither, so the method has to return the same two
                // limits.
                double lo = 10000000;
                double hi = -100000000;
                for (int i = a; i > a - n; --i) {
                    lo = std::fmin(lo, bars.GetGetterForField(fLow)->value(i));
                    hi = std::fmax(hi, bars.GetGetterForField(fHigh)->value(i));
                }
                double low = 0;
                double high = 0;
                QCOMPARE(bars.getLowHihgData(a, n, fLow, &low, fHigh, &high), 0);
                const QString at = QStringLiteral("window %1 at %2").arg(n).arg(a);
                QVERIFY2(same(low, lo), qPrintable(at));
                QVERIFY2(same(high, hi), qPrintable(at));
            }
        }
    }

    // A value that is not a number must give way to the other operand, wherever it stands. For
    // zeros of opposite sign the C standard leaves the choice to the library, so the test takes
    // the library's own answer as the expected one.
    void quietMaxIsFmax_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("larger first") << 2.0 << 1.0;
        QTest::newRow("larger second") << 1.0 << 2.0;
        QTest::newRow("equal") << 1.5 << 1.5;
        QTest::newRow("negative zero first") << -0.0 << 0.0;
        QTest::newRow("zero first") << 0.0 << -0.0;
        QTest::newRow("not a number first") << nan << 0.0;
        QTest::newRow("not a number second") << -3.0 << nan;
        QTest::newRow("both not a number") << nan << nan;
        QTest::newRow("infinities") << -inf << inf;
        QTest::newRow("infinities reversed") << inf << -inf;
        QTest::newRow("negative not a number") << -nan << 4.0;
    }

    // The momentum and the true range take the larger of two differences in line; they must give
    // std::fmax's bits.
    void quietMaxIsFmax()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        const double inLine = Common::DataArray::Private::quietMax(x, y);
        const double library = std::fmax(x, y);
        // When both operands are not a number, the sign and payload of the result are not fixed,
        // so just the kind is checked here.
        if (std::isnan(library))
            QVERIFY(std::isnan(inLine));
        else
            QVERIFY(std::memcmp(&inLine, &library, sizeof(double)) == 0);
    }

    // The subnormal rows catch arithmetic that would round the smallest positive value to 0 or let
    // a negative one through.
    void positivePartIsQuietMaxOfZero_data()
    {
        QTest::addColumn<double>("x");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        const double tiny = std::numeric_limits<double>::denorm_min();
        QTest::newRow("positive") << 2.5;
        QTest::newRow("negative") << -2.5;
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative zero") << -0.0;
        QTest::newRow("not a number") << nan;
        QTest::newRow("negative not a number") << -nan;
        QTest::newRow("infinity") << inf;
        QTest::newRow("negative infinity") << -inf;
        QTest::newRow("smallest subnormal") << tiny;
        QTest::newRow("negative subnormal") << -tiny;
    }

    // The momentum's rises and falls take max(difference, 0) without a branch; its bits are
    // quietMax's: the difference when above 0, else +0.
    void positivePartIsQuietMaxOfZero()
    {
        QFETCH(double, x);
        const double part = Common::DataArray::Private::positivePart(x);
        const double max = Common::DataArray::Private::quietMax(x, 0.0);
        // The result is a number even for an input that is not one, because that input gives +0;
        // so the bits can be compared without a special case.
        QVERIFY(std::memcmp(&part, &max, sizeof(double)) == 0);
    }

    // The two values are the closes left in the window of 2 once it has slid. Twice the largest
    // double is infinite as a double though not in a wider format, so the expected 0 shows that
    // the sum is judged at double precision.
    void slidingAverageOfAnEmptyOrUnboundedSum_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<double>("expected");
        const double huge = std::numeric_limits<double>::max();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("ordinary") << 3.0 << 5.0 << 4.0;
        QTest::newRow("zero sum") << 2.0 << -2.0 << 0.0;
        QTest::newRow("negative zero sum") << -0.0 << -0.0 << 0.0;
        QTest::newRow("infinite sum") << huge << huge << 0.0;
        QTest::newRow("negative infinite sum") << -huge << -huge << 0.0;
        QTest::newRow("not a number") << nan << 1.0 << nan;
    }

    // Past its first window the simple average gives +0 for a sum of zero or an infinite one, as
    // a comparison of the sum with 0 at the double's precision decides; not a number stays.
    void slidingAverageOfAnEmptyOrUnboundedSum()
    {
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(double, expected);
        auto bars = series(3);
        // This close is in the first window only. The step to bar 2 takes it out again and brings
        // in the second value, which leads to the sliding path with the sum first + second.
        bars->at(0)->close = 1.0;
        bars->at(1)->close = first;
        bars->at(2)->close = second;
        workResultData state;
        double out = -1;
        QCOMPARE(bars->averagedData(0, 2, CandleClose, state, &out), 1);
        QCOMPARE(bars->averagedData(1, 2, CandleClose, state, &out), 0);
        // Reset so that an output the call did not write cannot pass for a result.
        out = -1;
        QCOMPARE(bars->averagedData(2, 2, CandleClose, state, &out), 0);
        if (std::isnan(expected)) {
            QVERIFY(std::isnan(out));
        } else {
            QCOMPARE(out, expected);
            // The comparison above treats -0 as equal to 0, so the sign needs a check of its own.
            QVERIFY(!std::signbit(out));
        }
    }

    void sameBarAgainReplacesTheNewestValue_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("simple") << int(AveragingSimple);
        QTest::newRow("exponential") << int(AveragingExponential);
    }

    // A live bar changes after it has been calculated, so asking again for the same index must
    // replace its part in the result. One series is calculated twice at bar 29, before and after
    // the change; the other sees just the final close, and both must agree.
    void sameBarAgainReplacesTheNewestValue()
    {
        QFETCH(int, type);
        const int n = 5;
        auto bars = series(30);
        auto fresh = series(30);
        workResultData state;
        workResultData freshState;
        double out = 0;
        double expected = 0;
        for (int a = 0; a < 30; ++a) {
            bars->typeAverageData(static_cast<AveragingTypes>(type), a, state, CandleClose, n, &out);
            // The newest bar is updated after its first calculation.
            if (a == 29) {
                // Raising the newest close by 3 lifts a simple average over 5 bars by 0.6;
                // counting the bar as a new one would also push an older bar out of the window.
                bars->at(a)->close += 3.0;
                fresh->at(a)->close += 3.0;
                QCOMPARE(
                    bars->typeAverageData(static_cast<AveragingTypes>(type), a, state, CandleClose, n, &out),
                    0);
            }
            // This state is moved on once per bar, and at bar 29 the close has already been
            // changed.
            fresh->typeAverageData(
                static_cast<AveragingTypes>(type), a, freshState, CandleClose, n, &expected);
        }
        QVERIFY(std::fabs(out - expected) < 1e-9);
    }

    // A type number without an average is refused with 1, even though index 9 has enough bars for
    // a length of 3.
    void unknownAverageType()
    {
        auto bars = series(10);
        workResultData state;
        double out = 0;
        QCOMPARE(bars->typeAverageData(static_cast<AveragingTypes>(5), 9, state, CandleClose, 3, &out), 1);
    }

    void chandeMomentumOverSlidingWindow()
    {
        const int n = 21;
        auto bars = series(90);
        workResultData state;
        // Starts at 1 because the momentum works on differences, and the first of them belongs to
        // bar 1.
        for (int a = 1; a < bars->getCount(); ++a) {
            double cmo = -1;
            const int r = bars->chandeMomentum(a, state, n, CandleClose, &cmo);
            // n differences need n + 1 closes, so the first result for 21 comes at index 21 and
            // not 20.
            if (a < n) {
                QCOMPARE(r, 1);
                continue;
            }
            QCOMPARE(r, 0);
            double up = 0;
            double down = 0;
            for (int i = a - n + 1; i <= a; ++i) {
                const double d = closeAt(i) - closeAt(i - 1);
                (d > 0 ? up : down) += std::fabs(d);
            }
            // The result is the absolute share |up - down| / (up + down), a value from 0 to 1
            // without a direction.
            QVERIFY(std::fabs(cmo - std::fabs((up - down) / (up + down))) < 1e-9);
        }
        double simple = -1;
        // A refused call still writes 0 over the preset -1.
        QCOMPARE(bars->chandeMomentumSimple(0, 3, CandleClose, &simple), 1);
        QCOMPARE(simple, 0.0);
        QCOMPARE(bars->chandeMomentumSimple(89, 3, CandleClose, &simple), 0);
        // Here a length of 3 means three closes, 87 to 89, and so two differences, whereas
        // chandeMomentum takes as many differences as its length.
        const double up = std::fmax(closeAt(88) - closeAt(87), 0) + std::fmax(closeAt(89) - closeAt(88), 0);
        const double down = std::fmax(closeAt(87) - closeAt(88), 0) + std::fmax(closeAt(88) - closeAt(89), 0);
        QVERIFY(std::fabs(simple - std::fabs((up - down) / (up + down))) < 1e-12);
    }

    void variableAverages()
    {
        auto bars = series(60);
        workResultData state;
        double out = 0;
        int r = 1;
        for (int a = 1; a < 60; ++a)
            r = bars->vmaMov(a, 9, CandleClose, state, &out);
        QCOMPARE(r, 0);
        // Just a plausible range: the closes lie between 90 and 111.2, and an average must not
        // leave them far behind.
        QVERIFY(out > 85 && out < 115);
        // work[3] holds the last average, which the next step builds on.
        QCOMPARE(state.work[3], out);
        workResultData early;
        QCOMPARE(bars->vmaMov(5, 9, CandleClose, early, &out), 1);
        // As long as there are too few bars the slot holds -1, which marks that no average exists
        // yet.
        QCOMPARE(early.work[3], -1.0);

        workResultData simple;
        QCOMPARE(bars->vmaMovSimple(10, 5, CandleClose, simple, &out), 0);
        // A fresh state has no earlier average, so the first call starts from the close of its
        // bar.
        QCOMPARE(out, closeAt(10));
        QCOMPARE(bars->vmaMovSimple(11, 5, CandleClose, simple, &out), 0);
        double cmo = 0;
        bars->chandeMomentumSimple(11, 5, CandleClose, &cmo);
        // The smoothing factor is 2 / (5 + 1) scaled by the momentum. As the momentum is at most
        // 1, the newest close gets at most a third of the weight.
        const double k = 2.0 / 6 * cmo;
        QVERIFY(std::fabs(out - ((1 - k) * closeAt(10) + k * closeAt(11))) < 1e-12);
    }

    // The volumes 10 to 14 add up to 60. When the last bar is changed to 20 and asked for again,
    // the total becomes 66; adding the bar a second time would give 80.
    void runningTotal()
    {
        auto bars = series(5);
        workResultData state;
        double out = 0;
        for (int a = 0; a < 5; ++a)
            QCOMPARE(bars->CumData(a, CandleVolume, state, &out), 0);
        QCOMPARE(out, 10.0 + 11 + 12 + 13 + 14);
        bars->at(4)->volume = 20;
        QCOMPARE(bars->CumData(4, CandleVolume, state, &out), 0);
        QCOMPARE(out, 10.0 + 11 + 12 + 13 + 20);
        QCOMPARE(bars->CumData(5, CandleVolume, state, &out), 1);
    }

    void oscillatorParts()
    {
        CCandleDataPointArray bars(nullptr, key('I', 5), sizeof(coreCalcDpa), 1000);
        // The bars are time, open, high, low, close and volume. The second has no volume and the
        // last has no range, which makes them edge cases.
        const coreCalcDpa points[] = { bar(300, 10, 12, 9, 11, 100), bar(600, 11, 15, 10, 14, 0),
            bar(900, 14, 14, 8, 9, 50), bar(1200, 9, 9, 9, 9, 10) };
        for (coreCalcDpa p : points)
            bars.addInEndList(reinterpret_cast<unsigned char*>(&p), false);

        double up = 0;
        double down = 0;
        // The changes are +3 and -5. Rises and falls are averaged apart over the length 2, which
        // gives 1.5 and 2.5; at index 1 just one change exists, so the call is refused.
        QCOMPARE(bars.SimpleRSI(2, 2, CandleClose, &up, &down), 0);
        QCOMPARE(up, 1.5);
        QCOMPARE(down, 2.5);
        QCOMPARE(bars.SimpleRSI(1, 2, CandleClose, &up, &down), 1);

        // The variable is input and output at once: it brings the current value and receives its
        // percentage of the close two bars back, 18 / 11 * 100.
        double io = 18;
        QCOMPARE(bars.momentum(2, 2, CandleClose, &io), 0);
        QCOMPARE(io, 18.0 / 11 * 100);
        QCOMPARE(bars.momentum(1, 2, CandleClose, &io), 1);

        double dev = -1;
        QCOMPARE(bars.boliData(3, 1, CandleClose, 9.0, &dev), 0);
        QCOMPARE(dev, 0.0);
        // Closes 11 and 14 both lie 1.5 away from 12.5, so the deviation is 1.5.
        QCOMPARE(bars.boliData(1, 2, CandleClose, 12.5, &dev), 0);
        QCOMPARE(dev, 1.5);
        QCOMPARE(bars.boliData(1, 3, CandleClose, 12.5, &dev), 1);

        double cci = 0;
        QCOMPARE(bars.dispCci(1, 12.0, 2, &cci), 0);
        // The typical prices are 32 / 3 and 39 / 3, and the result is their mean absolute distance
        // from the given 12. A length of 0 would leave nothing to divide by and is refused.
        QVERIFY(std::fabs(cci - (std::fabs(32.0 / 3 - 12) + std::fabs(39.0 / 3 - 12)) / 2) < 1e-12);
        QCOMPARE(bars.dispCci(1, 12.0, 0, &cci), 1);

        double plus = -1;
        double minus = -1;
        double tr = 0;
        // The high rises by 3 and the low does not fall, so only the plus part counts. The true
        // range is the largest of 15 - 10, 15 - 11 and 11 - 10. Bar 2 shows the mirrored case,
        // with the low falling by 2.
        QCOMPARE(bars.adxData(1, &plus, &minus, &tr), 0);
        QCOMPARE(plus, 3.0);
        QCOMPARE(minus, 0.0);
        QCOMPARE(tr, 5.0);
        QCOMPARE(bars.adxData(2, &plus, &minus, &tr), 0);
        QCOMPARE(plus, 0.0);
        QCOMPARE(minus, 2.0);
        QCOMPARE(tr, 6.0);
        QCOMPARE(bars.adxData(0, &plus, &minus, &tr), 1);

        double mfi = -1;
        QCOMPARE(bars.mfiData(0, 0, &mfi), 0);
        QCOMPARE(mfi, 30.0);
        // A bar without volume gives 0 and still counts as a success, since its range cannot be
        // divided by the volume.
        QCOMPARE(bars.mfiData(1, 0, &mfi), 0);
        QCOMPARE(mfi, 0.0);
        QCOMPARE(bars.mfiData(9, 0, &mfi), 1);

        double mid = -1;
        QCOMPARE(bars.ichimokuData(3, 3, &mid), 0);
        // The middle between the highest high 15 and the lowest low 8.
        QCOMPARE(mid, (15.0 + 8.0) * 0.5);
        // At index 3 a length of 3 is accepted and one of 4 is refused; the refusal clears the
        // earlier result to 0.
        QCOMPARE(bars.ichimokuData(3, 4, &mid), 1);
        QCOMPARE(mid, 0.0);
    }

    // These functions return 1 for a result and 0 for a refusal, the reverse of the array's
    // methods.
    void getterFunctions()
    {
        auto bars = series(10);
        const Getter& close = *bars->GetGetterForField(CandleClose);
        double out = 0;
        // The offset counts backwards and is subtracted from the index, so -3 at index 2 reads bar
        // 5, while 9 at index 1 would need bar -8.
        QCOMPARE(Ref(close, -3, 2, &out), 1);
        QCOMPARE(out, closeAt(5));
        QCOMPARE(Ref(close, 9, 1, &out), 0);
        // A length of -3 at index 6 covers four values, bars 3 to 6.
        QCOMPARE(HHV(close, 6, -3, &out), 1);
        QCOMPARE(out, std::fmax(std::fmax(closeAt(3), closeAt(4)), std::fmax(closeAt(5), closeAt(6))));
        QCOMPARE(HHV(close, 2, 3, &out), 0);
        // The change is relative to the older value and has no sign. At index 1 the bar two back
        // does not exist.
        QCOMPARE(ROC(close, 8, 2, &out), 1);
        QCOMPARE(out, std::fabs((closeAt(8) - closeAt(6)) / closeAt(6)));
        QCOMPARE(ROC(close, 1, 2, &out), 0);
    }

    // The accepted names are spelled in lower, mixed and upper case on purpose, so the match must
    // not depend on case. The volume is not one of the shown fields, and an empty name is refused.
    void showFields_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("shown");
        QTest::newRow("open") << QByteArray("open") << true;
        QTest::newRow("Close") << QByteArray("Close") << true;
        QTest::newRow("VALUE") << QByteArray("VALUE") << true;
        QTest::newRow("volume") << QByteArray("volume") << false;
        QTest::newRow("empty") << QByteArray("") << false;
    }

    void showFields()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, shown);
        QCOMPARE(Common::isShowField(name.constData()), shown);
    }
};

QTEST_GUILESS_MAIN(tst_CandleSeries)
#include "tst_candleseries.moc"
