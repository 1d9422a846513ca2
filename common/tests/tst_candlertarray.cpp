/*
 * Drives CCandleRTArray with quotes and with bars of a shorter period, then compares the resulting
 * bars as text. fillMinutes loads a source array, the array under test consumes it, and barsOf
 * prints the outcome. The arrays may also send commands to a core, which is played by one shared
 * fake; init installs and empties it before each run, so sentText shows just the commands of the
 * current test or row. Methods that report a status return 0 for success and 1 for refusal.
 */
#include "common/series/bartime.h"
#include "common/series/candlefunctions.h"
#include "common/series/ccandlertarray.h"
#include "seriesfixture.h"

#include <QtTest>

using namespace Common::DataArray;
using namespace SeriesFixture;

namespace {

const long long kTuesday10 = 1363082400LL; // 2013-03-12 10:00:00 UTC

// Times are printed as seconds from 10:00, so the minute bar closing at 10:01 starts with 60 and a
// bar stamped at that day's midnight with -36000. Bars are joined by a vertical bar, and an empty
// array gives an empty text.
QString barsOf(CCandleDataPointArray& a)
{
    QStringList parts;
    for (int i = 0; i < a.getCount(); ++i) {
        const coreCalcDpa* p = a.at(i);
        // The volume is printed in fixed notation without decimals, so a large one is not turned
        // into an exponent.
        parts << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(p->time - kTuesday10)
                     .arg(p->open)
                     .arg(p->high)
                     .arg(p->low)
                     .arg(p->close)
                     .arg(p->volume, 0, 'f', 0);
    }
    return parts.join(QStringLiteral(" | "));
}

// State 1 admits times from the start on, state 0 a range with both ends included; the other
// states used in these tests admit nothing. With state 1 and the default start of 0 everything
// since 1970 passes.
coreLimitTimeForData limit(int state, long long from = 0, long long to = 0)
{
    coreLimitTimeForData l;
    l.state = state;
    l.start = from;
    l.stop = to;
    l.flag = 0;
    return l;
}

// One-minute bars from "offset open high low close volume" rows, offsets in minutes after 10:00.
void fillMinutes(CCandleDataPointArray& a, const QStringList& rows)
{
    for (const QString& row : rows) {
        const QStringList f = row.split(QLatin1Char(' '));
        // The offset is the bar's closing minute and is stored as it stands, without any cutting:
        // "5 1 2 0.5 1.5 1" becomes a bar stamped 10:05:00.
        coreCalcDpa p = bar(kTuesday10 + 60 * f[0].toLongLong(), f[1].toDouble(), f[2].toDouble(),
            f[3].toDouble(), f[4].toDouble(), f[5].toDouble());
        QCOMPARE(a.addInEndList(reinterpret_cast<unsigned char*>(&p), false), 0);
    }
}

} // namespace

class tst_CandleRTArray : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so commands
    // recorded by one row cannot leak into the next.
    void init() { installFakeCore(); }

    void quoteStream_data()
    {
        QTest::addColumn<QString>("quotes");
        QTest::addColumn<QString>("bars");
        // Each quote: seconds after 10:00, price, running volume of its bar.
        QTest::newRow("one bar, volumes 10 15 15") << "1 1.5 10, 20 1.7 15, 40 1.6 15"
                                                   << "60 1.5 1.7 1.5 1.6 15";
        QTest::newRow("two bars") << "5 2 3, 30 1 7, 61 4 2, 119 3 5"
                                  << "60 2 2 1 1 7 | 120 4 4 3 3 5";
        // Second 300 lies exactly on a cut and stays there. The minutes without quotes get no
        // filler bars, so 60 is followed directly by 300.
        QTest::newRow("a gap of minutes") << "5 2 3, 300 1 7"
                                          << "60 2 2 2 2 3 | 300 1 1 1 1 7";
        // Second 65 opens the bar of 120; second 30 then belongs to 60, which is older than the
        // last bar. It is refused, and its price of 9 must not show in the high.
        QTest::newRow("a late quote is refused") << "65 2 3, 30 9 9, 70 1 4"
                                                 << "120 2 2 1 1 4";
    }

    void quoteStream()
    {
        QFETCH(QString, quotes);
        QFETCH(QString, bars);
        CCandleRTArray rt(core().handle(), key('I', 1), sizeof(coreCalcDpa), 1000);
        time_period minute('I', 1, 0);
        for (const QString& q : quotes.split(QStringLiteral(", "))) {
            const QStringList f = q.split(QLatin1Char(' '));
            long long t = kTuesday10 + f[0].toLongLong();
            // updateCandle is given bar stamps here, so the quote's time is cut first. Quotes of
            // one minute then carry equal times, which is how they meet in one bar.
            cutOffTimeInStep(&t, minute, minute.getCountSecond(t));
            const double price = f[1].toDouble();
            coreCalcDpa p = bar(t, price, price, price, price, f[2].toDouble());
            const int r = rt.updateCandle(&p, false);
            // Price 9 marks the one quote that may be refused; a refusal of any other price fails
            // the test.
            QVERIFY(r == 0 || (r == 1 && price == 9));
        }
        QCOMPARE(barsOf(rt), bars);
        // The array was given the core's handle, and yet single updates must leave the command log
        // empty.
        QCOMPARE(sentText(), QString());
    }

    // With a count of 0 each point is a tick. A repeat of the same time and price adds nothing,
    // while another price at the same time becomes a point of its own.
    void ticks()
    {
        CCandleRTArray rt(nullptr, key('I', 0), sizeof(coreCalcDpa), 1000);
        coreCalcDpa a = flat(kTuesday10, 1.5);
        coreCalcDpa same = flat(kTuesday10, 1.5);
        coreCalcDpa other = flat(kTuesday10, 1.6);
        QCOMPARE(rt.updateCandle(&a, false), 0);
        QCOMPARE(rt.updateCandle(&same, false), 0);
        QCOMPARE(rt.getCount(), 1);
        QCOMPARE(rt.updateCandle(&other, false), 0);
        QCOMPARE(rt.getCount(), 2);
        // With true as its second argument addCandle replaces the last point: the count stays 2
        // and the close 1.6 becomes 1.7.
        coreCalcDpa replacing = flat(kTuesday10 + 1, 1.7);
        QCOMPARE(rt.addCandle(&replacing, true), 0);
        QCOMPARE(rt.getCount(), 2);
        QCOMPARE(rt.at(1)->close, 1.7);
        coreCalcDpa overwrite = flat(kTuesday10 + 2, 1.8);
        // Here true makes the new values replace the old ones whole, the time included.
        QCOMPARE(rt.updateCandleValue(rt.at(1), &overwrite, true), 0);
        QCOMPARE(rt.at(1)->time, kTuesday10 + 2);
        coreCalcDpa last;
        rt.GetLastRtCandle(last);
        QCOMPARE(last.close, 1.8);
        // Null points and a null target are answered with 1.
        QCOMPARE(rt.updateCandle(nullptr, false), 1);
        QCOMPARE(rt.addCandle(nullptr, false), 1);
        QCOMPARE(rt.updateCandleValue(nullptr, &overwrite, true), 1);
    }

    // An all-zero bar counts as not yet filled. Merging into it would leave 0 as the open and the
    // low, so the first real values must replace it completely.
    void zeroFirstBarIsReplacedWhole()
    {
        CCandleRTArray rt(nullptr, key('I', 1), sizeof(coreCalcDpa), 1000);
        coreCalcDpa empty = bar(kTuesday10 + 60, 0, 0, 0, 0, 0);
        rt.addInEndList(reinterpret_cast<unsigned char*>(&empty), false);
        coreCalcDpa p = bar(kTuesday10 + 60, 1.2, 1.4, 1.1, 1.3, 9);
        QCOMPARE(rt.updateCandle(&p, false), 0);
        QCOMPARE(barsOf(rt), QStringLiteral("60 1.2 1.4 1.1 1.3 9"));
    }

    void rebuildLongerPeriod_data()
    {
        QTest::addColumn<char>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("minutes");
        QTest::addColumn<QString>("bars");
        // Minutes 1 to 5 form one bar because the fifth lies on the closing cut. It takes the
        // first open 1, the highest high 3, the lowest low 0.2, the last close 1.1 and the volume
        // 10 + 20 + 5 + 1 + 4 = 40; minute 6 starts the bar of 600.
        QTest::newRow("5m from 1m") << 'I' << 5
                                    << QStringList { "1 1 2 0.5 1.5 10", "2 1.5 3 1 2 20",
                                           "3 2 2.5 1.5 1.8 5", "4 1.8 1.9 0.2 1 1", "5 1 1.2 0.9 1.1 4",
                                           "6 1.1 1.3 1 1.2 7" }
                                    << "300 1 3 0.2 1.1 40 | 600 1.1 1.3 1 1.2 7";
        // Minute 31 closes at minute 45, which is 2700 seconds. Nothing falls into the bar of
        // 1800, so none is made.
        QTest::newRow("15m from 1m with a gap")
            << 'I' << 15 << QStringList { "1 1 2 1 2 1", "14 2 2 2 2 1", "15 3 3 3 3 1", "31 4 4 4 4 1" }
            << "900 1 3 1 3 3 | 2700 4 4 4 4 1";
        // 700 minutes after 10:00 is 21:40, past the 21:30 close: it opens the next day.
        QTest::newRow("day from 1m") << 'D' << 0
                                     << QStringList { "1 1 2 1 2 1", "600 2 5 0.5 3 2", "700 3 4 3 3.5 6" }
                                     << "-36000 1 5 0.5 3 3 | 50400 3 4 3 3.5 6";
    }

    void rebuildLongerPeriod()
    {
        QFETCH(char, kind);
        QFETCH(int, count);
        QFETCH(QStringList, minutes);
        QFETCH(QString, bars);
        CCandleDataPointArray source(nullptr, key('I', 1), sizeof(coreCalcDpa), 1000);
        fillMinutes(source, minutes);
        CCandleRTArray longer(core().handle(), key(kind, count), sizeof(coreCalcDpa), 1000);
        time_period period(kind, count, 0);
        // Drops whatever was sent while the arrays were set up, so that the text below covers the
        // rebuild alone.
        core().clear();
        QCOMPARE(longer.createDataForTimeFrame(source.getDataPointArray(), period, limit(1, 0)), 0);
        // The whole rebuild is framed by one pair of commands, however many bars it makes; the
        // order of the pair is part of what is checked.
        QCOMPARE(sentText(), QStringLiteral("3010:0 3011:1"));
        QCOMPARE(barsOf(longer), bars);
    }

    void timeLimits_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("fromMinute");
        QTest::addColumn<int>("toMinute");
        QTest::addColumn<QString>("bars");
        // In state 1 the stop is ignored: it is 10:00 here, before all the points, and minutes 3
        // and 4 still pass.
        QTest::newRow("from on") << 1 << 3 << 0 << "180 3 3 3 3 1 | 240 4 4 4 4 1";
        QTest::newRow("a range") << 0 << 2 << 3 << "120 2 2 2 2 1 | 180 3 3 3 3 1";
        // A state that admits nothing is no error: the call still returns 0 and the array ends up
        // empty.
        QTest::newRow("no limit kind admits nothing") << 2 << 0 << 0 << "";
    }

    void timeLimits()
    {
        QFETCH(int, state);
        QFETCH(int, fromMinute);
        QFETCH(int, toMinute);
        QFETCH(QString, bars);
        CCandleDataPointArray source(nullptr, key('I', 1), sizeof(coreCalcDpa), 1000);
        fillMinutes(source, { "1 1 1 1 1 1", "2 2 2 2 2 1", "3 3 3 3 3 1", "4 4 4 4 4 1" });
        CCandleRTArray copy(nullptr, key('I', 1), sizeof(coreCalcDpa), 1000);
        time_period minute('I', 1, 0);
        const coreLimitTimeForData l = limit(state, kTuesday10 + 60 * fromMinute, kTuesday10 + 60 * toMinute);
        QCOMPARE(copy.createDataForTimeFrame(source.getDataPointArray(), minute, l), 0);
        QCOMPARE(barsOf(copy), bars);
    }

    // Keeps a 5-minute array in step with a growing minute array. The steps build on each other:
    // every update continues from the bars and volumes the previous one left, so their order must
    // not change.
    void followShorterPeriod()
    {
        CCandleDataPointArray source(nullptr, key('I', 1), sizeof(coreCalcDpa), 1000);
        fillMinutes(source, { "1 1 2 0.5 1.5 10", "2 1.5 3 1 2 20" });
        CCandleRTArray longer(core().handle(), key('I', 5), sizeof(coreCalcDpa), 1000);
        time_period five('I', 5, 0);
        const coreLimitTimeForData l = limit(1, 0);
        QCOMPARE(longer.createDataForTimeFrame(source.getDataPointArray(), five, l), 0);
        QCOMPARE(barsOf(longer), QStringLiteral("300 1 3 0.5 2 30"));
        core().clear();

        // The newest minute grows: only its growth is added.
        source.at(1)->volume = 26;
        // The old volume of 20 is overwritten in the source, so the growth can be found only if
        // the longer array has kept what it already counted of this minute.
        source.at(1)->close = 2.5;
        QCOMPARE(longer.updateForTimeFrame(source.getDataPointArray(), 1, five, l), 0);
        // The volume becomes 30 + (26 - 20) = 36. Adding the whole 26 would count the first 20
        // twice and give 56.
        QCOMPARE(barsOf(longer), QStringLiteral("300 1 3 0.5 2.5 36"));

        // A new minute in the same bar brings its whole volume.
        fillMinutes(source, { "3 2.5 2.6 0.1 2.2 4" });
        QCOMPARE(longer.updateForTimeFrame(source.getDataPointArray(), 2, five, l), 0);
        // 36 + 4 = 40; the low drops to 0.1, the close follows the new minute and the high stays
        // at 3.
        QCOMPARE(barsOf(longer), QStringLiteral("300 1 3 0.1 2.2 40"));

        // A new bar of the longer period.
        fillMinutes(source, { "6 2.2 2.3 2.1 2.15 3" });
        QCOMPARE(longer.updateForTimeFrame(source.getDataPointArray(), 3, five, l), 0);
        QCOMPARE(barsOf(longer), QStringLiteral("300 1 3 0.1 2.2 40 | 600 2.2 2.3 2.1 2.15 3"));

        // A point older than the last bar is merged into it, unlike updateCandle.
        CCandleDataPointArray late(nullptr, key('I', 1), sizeof(coreCalcDpa), 1000);
        // Minute 1 belongs to the bar of 300, but the last bar is 600 by now.
        fillMinutes(late, { "1 9 9 0.05 9 0" });
        QCOMPARE(longer.updateForTimeFrame(late.getDataPointArray(), 0, five, l), 0);
        // The open and time of the last bar stay, while high, low and close take the late point's
        // 9, 0.05 and 9. The point has no volume, so 3 remains.
        QCOMPARE(barsOf(longer), QStringLiteral("300 1 3 0.1 2.2 40 | 600 2.2 9 0.05 9 3"));
        coreCalcDpa old = bar(kTuesday10 + 300, 5, 5, 5, 5, 0);
        QCOMPARE(longer.updateCandle(&old, false), 1);

        // Index 99 lies beyond the four source points and gives 0, as if there were nothing to do;
        // a missing source gives 1.
        QCOMPARE(longer.updateForTimeFrame(source.getDataPointArray(), 99, five, l), 0);
        QCOMPARE(longer.updateForTimeFrame(nullptr, 0, five, l), 1);
        QCOMPARE(sentText(), QString());
    }

    // A null source and one without points are both turned down before any command goes out. The
    // point size is filled in so that the second case differs from a usable source by its lack of
    // points.
    void emptySources()
    {
        CCandleRTArray rt(core().handle(), key('I', 5), sizeof(coreCalcDpa), 1000);
        time_period five('I', 5, 0);
        zqDataPointArray none;
        std::memset(&none, 0, sizeof(none));
        none.pointSize = sizeof(coreCalcDpa);
        QCOMPARE(rt.createDataForTimeFrame(nullptr, five, limit(1)), 1);
        QCOMPARE(rt.createDataForTimeFrame(&none, five, limit(1)), 1);
        QCOMPARE(sentText(), QString());
    }

    void reconcileSharedBars()
    {
        CCandleRTArray mine(nullptr, key('I', 5), sizeof(coreCalcDpa), 1000);
        CCandleRTArray other(nullptr, key('I', 5), sizeof(coreCalcDpa), 1000);
        fillMinutes(mine, { "5 1 2 0.5 1.5 1", "10 1.5 1.6 1.4 1.45 1", "15 1 1 1 1 1" });
        fillMinutes(other, { "5 1.1 2.5 0.7 1.6 1", "10 1.4 1.5 1.3 1.44 1" });
        // Bars with equal times are reconciled in both arrays: the open comes from the other one,
        // the close from this one, and high and low are the extremes of the two. For 300 that
        // gives 1.1, 2.5, 0.5 and 1.5.
        mine.combineCandleData(&other);
        QCOMPARE(
            barsOf(mine), QStringLiteral("300 1.1 2.5 0.5 1.5 1 | 600 1.4 1.6 1.3 1.45 1 | 900 1 1 1 1 1"));
        // The bar of 900 exists in one array only; it stays untouched there and is not added to
        // the other.
        QCOMPARE(barsOf(other), QStringLiteral("300 1.1 2.5 0.5 1.5 1 | 600 1.4 1.6 1.3 1.45 1"));
        mine.combineCandleData(nullptr);
    }

    void viewOfAnotherSeries()
    {
        CCandleDataPointArray source(nullptr, key('I', 1), sizeof(coreCalcDpa), 1000);
        fillMinutes(source, { "1 1 1 1 1 1" });
        source.setPrecis(4);
        CCandleRTArray view(nullptr, key('I', 1), sizeof(coreCalcDpa), 1000);
        int item = 0;
        // Binds the view to the points of the source and returns the source's precision, set to 4
        // above.
        QCOMPARE(view.ReinicNewData(&item, key('I', 1), source.getDataPointArray()), 4);
        QVERIFY(view.isBound());
        QCOMPARE(view.getDataPointArray()->typeShowDataPoint, 1);
        void* viewItem = view.getDataPointArray()->item;
        QCOMPARE(viewItem, static_cast<void*>(&item));
        coreCalcDpa p = bar(kTuesday10 + 120, 2, 2, 2, 2, 1);
        // Updates through a bound view report success but must not change the series behind it,
        // neither by a new bar nor by new values in bar 0.
        QCOMPARE(view.updateCandle(&p, false), 0);
        QCOMPARE(view.updateCandleValue(view.at(0), &p, false), 0);
        QCOMPARE(source.getCount(), 1);
        QCOMPARE(source.at(0)->close, 1.0);
    }

    void enabledTimes_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<long long>("t");
        QTest::addColumn<bool>("admitted");
        QTest::newRow("range start") << 0 << 100LL << true;
        QTest::newRow("range end") << 0 << 200LL << true;
        QTest::newRow("after the range") << 0 << 201LL << false;
        // The limit is 100 to 200 for all rows. State 1 looks at the start only, so a time far
        // past 200 is admitted; this one also exceeds 32 bits.
        QTest::newRow("first date on") << 1 << 5000000000LL << true;
        QTest::newRow("before the first date") << 1 << 99LL << false;
        // 150 lies inside the range and is refused all the same, because state 3 is neither kind
        // of limit.
        QTest::newRow("other kinds") << 3 << 150LL << false;
    }

    void enabledTimes()
    {
        QFETCH(int, state);
        QFETCH(long long, t);
        QFETCH(bool, admitted);
        CCandleRTArray rt(nullptr, key('I', 1), sizeof(coreCalcDpa), 1000);
        QCOMPARE(rt.isEnableTimeCandle(t, limit(state, 100, 200)), admitted);
    }

    void barHelpers()
    {
        coreCalcDpa b = bar(60, 1.0, 1.5, 0.8, 1.2, 10);
        refreshCandle(&b, 1.7, 3e9 + 0.7);
        QCOMPARE(b.close, 1.7);
        QCOMPARE(b.high, 1.7);
        // The volume is added to the bar's and the fraction dropped: 10 and 3000000000.7 give
        // 3000000010, more than a signed 32-bit number holds.
        QCOMPARE(b.volume, 3000000010.0);
        refreshCandle(&b, 0.5, 0);
        QCOMPARE(b.low, 0.5);
        coreCalcDpa earlier = bar(0, 0.9, 2.0, 0.6, 1.0, 5);
        // The second bar is merged into the first as the earlier part: it supplies the open 0.9
        // and the higher high 2.0, while the low 0.5 and the time of the first bar remain.
        combineCandle(&b, &earlier);
        QCOMPARE(b.open, 0.9);
        QCOMPARE(b.high, 2.0);
        QCOMPARE(b.low, 0.5);
        QCOMPARE(b.time, 60LL);
        coreCalcDpa copy = flat(0, 0);
        // The source comes first and the target second.
        copyCandle(&b, &copy);
        QCOMPARE(std::memcmp(&copy, &b, sizeof(b)), 0);
        copyCandle(nullptr, &copy);
        QVERIFY(!refreshCandle(nullptr, 1, 1));
    }

    // 5e9 does not fit 32 bits even unsigned. The second update replaces the running volume, so
    // the result is 5e9 and not the sum of 8e9.
    void largeVolumesKeepTheirValue()
    {
        CCandleRTArray rt(nullptr, key('I', 1), sizeof(coreCalcDpa), 1000);
        coreCalcDpa p = bar(kTuesday10 + 60, 1, 1, 1, 1, 3e9);
        rt.updateCandle(&p, false);
        p.volume = 5e9;
        rt.updateCandle(&p, false);
        QCOMPARE(rt.at(0)->volume, 5e9);
    }
};

QTEST_GUILESS_MAIN(tst_CandleRTArray)
#include "tst_candlertarray.moc"
