/*
 * Drives the candle, indicator line and fractal arrays, the work-result states and the indicator
 * base class through Qt Test slots. Arrays given the fake core's handle report their changes to it
 * as commands, which sentText() renders as pairs of code and argument. Most slots fill an array
 * with flat points, run one operation, then compare the remaining times, the counts or the command
 * text. Slots with a _data partner run once for each row that the partner adds.
 */
#include "api/coremessages.h"
#include "common/series/cbaseindicator.h"
#include "common/series/ccandledatapointarray.h"
#include "common/series/cindfractal.h"
#include "common/series/workresultdataarray.h"
#include "seriesfixture.h"

#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace Common::DataArray;
using namespace SeriesFixture;

namespace {

// Reads the time from the leading eight bytes of each point, so it relies on time being the first
// member of the stored point. Points at 10 and 20 give "10 20", and an empty array gives an empty
// string.
QString timesOf(CDataPointArray& a)
{
    QStringList parts;
    for (int i = 0; i < a.getCount(); ++i) {
        long long t;
        std::memcpy(&t, a.getDataForIndex(i), sizeof(t));
        parts << QString::number(t);
    }
    return parts.join(QLatin1Char(' '));
}

// Skipping empty parts matters for an empty string: it yields no points at all, where a plain
// split would yield one part that converts to a point at time 0.
std::vector<coreCalcDpa> flats(const QString& times, double value)
{
    std::vector<coreCalcDpa> points;
    for (const QString& t : times.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        points.push_back(flat(t.toLongLong(), value));
    return points;
}

// Appends with the replace flag off, so repeated calls extend the series. A failing QCOMPARE
// returns only from this helper; the test is marked as failed, but the calling slot carries on.
void fill(CDataPointArray& a, const QString& times, double value = 1.0)
{
    // The vector returned by flats() lives until the loop ends, so the address of p is valid for
    // each append.
    for (coreCalcDpa& p : flats(times, value))
        QCOMPARE(a.addInEndList(reinterpret_cast<unsigned char*>(&p), false), 0);
}

// Records the order in which the base series hooks run.
class RecordingIndicator : public CBaseIndicator
{
public:
    // Notes the start index together with the size of the base series at that moment, which shows
    // whether the series was already bound and filled when the hook ran.
    int calculat(unsigned start) override
    {
        calls << QStringLiteral("calculat %1 %2").arg(start).arg(GetBaseDataPointArray()->getCount());
        return 0;
    }
    void CreateEmitData(int code) override { calls << QStringLiteral("emit %1").arg(code); }
    void SetPrecis() override { calls << QStringLiteral("precision"); }
    void OnAddBaseDataPointArray() override { calls << QStringLiteral("added"); }

    QStringList calls;
};

} // namespace

// Qt calls init() before each test slot and again before each data row, so rows do not see each
// other's arrays or commands.
class tst_DataPointArray : public QObject
{
    Q_OBJECT

private slots:
    // Several slots compare the whole command text without clearing it first, so they need a core
    // with nothing recorded. It also puts the core back after a slot that has removed it.
    void init() { installFakeCore(); }

    // A new array reserves 300 points even when its capacity is 1000, and holds none. The data
    // kind follows the class: 0 for candles, 2 for an indicator line, 4 for a fractal. Only the
    // key 'I' with length 0 is reported as ticks here; 'I' with length 5 is not.
    void freshArrayLayout()
    {
        CCandleDataPointArray bars(core().handle(), key('I', 5), sizeof(coreCalcDpa), 1000);
        QCOMPARE(bars.getCount(), 0);
        QCOMPARE(bars.getAllocatedPoints(), 300);
        QCOMPARE(bars.getDataPointArray()->dataKind, 0);
        QCOMPARE(bars.getDataPointArray()->weight, 1);
        // The local gives the member the plain pointer type that QCOMPARE needs, since both of its
        // sides must have one type.
        void* item = bars.getDataPointArray()->item;
        QCOMPARE(item, core().handle());
        QVERIFY(!bars.getTypeDpaFromName());
        CCandleDataPointArray ticks(nullptr, key('I', 0), sizeof(coreCalcDpa), 1000);
        QVERIFY(ticks.getTypeDpaFromName());
        CIndDataPointArray line(nullptr, key('D', 0));
        QCOMPARE(line.getDataPointArray()->dataKind, 2);
        QCOMPARE(line.GetCapacity(), 1000);
        CIndFractal fractal(nullptr, key('D', 0));
        QCOMPARE(fractal.getDataPointArray()->dataKind, 4);
    }

    // The first 300 appends fit the initial buffer and send nothing. Point 301 enlarges it by 300
    // to 600, and the change is announced by 3010 before, 3015 in between and 3011 at the end. The
    // closes at index 0 and 300 show that old and new points survive the enlargement.
    void growthIsFramedByCommands()
    {
        CCandleDataPointArray bars(core().handle(), key('I', 1), sizeof(coreCalcDpa), 100000);
        for (int i = 0; i < 300; ++i) {
            coreCalcDpa p = flat(60LL * (i + 1), i);
            bars.addInEndList(reinterpret_cast<unsigned char*>(&p), false);
        }
        QCOMPARE(sentText(), QString());
        coreCalcDpa p = flat(60LL * 301, 300);
        QCOMPARE(bars.addInEndList(reinterpret_cast<unsigned char*>(&p), false), 0);
        QCOMPARE(bars.getAllocatedPoints(), 600);
        QCOMPARE(bars.getCount(), 301);
        QCOMPARE(sentText(), QStringLiteral("3010:0 3015:2 3011:0"));
        // Each command names its array by the item handle that was given to the constructor.
        for (const SentMessage& m : sent())
            QCOMPARE(m.p1, reinterpret_cast<ZQ_WPARAM>(core().handle()));
        QCOMPARE(bars.at(300)->close, 300.0);
        QCOMPARE(bars.at(0)->close, 0.0);
    }

    // With the replace flag on, an empty array still gains a point, because there is no last one
    // to overwrite. The second call then replaces time 60 with 120 and the count stays at 1.
    void replaceLastOverwrites()
    {
        CCandleDataPointArray bars(nullptr, key('I', 1), sizeof(coreCalcDpa), 1000);
        coreCalcDpa p = flat(60, 1);
        bars.addInEndList(reinterpret_cast<unsigned char*>(&p), true);
        QCOMPARE(bars.getCount(), 1);
        p = flat(120, 2);
        bars.addInEndList(reinterpret_cast<unsigned char*>(&p), true);
        QCOMPARE(bars.getCount(), 1);
        QCOMPARE(bars.at(0)->time, 120LL);
    }

    // The argument counts back from the newest point: over 10 to 50, 1 reads 40 and 3 reads 20. A
    // negative value, or one from count - 1 upward, falls back to the newest point, so 4 gives 50
    // and not 10. The oldest time is read with GetFirstDateTime().
    void lastDateTime_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<long long>("expected");
        QTest::newRow("negative means last") << -1 << 50LL;
        QTest::newRow("beyond the count means last") << 10 << 50LL;
        QTest::newRow("count - 1 means last") << 4 << 50LL;
        QTest::newRow("one before the last") << 1 << 40LL;
        QTest::newRow("first") << 3 << 20LL;
    }

    void lastDateTime()
    {
        QFETCH(int, n);
        QFETCH(long long, expected);
        CCandleDataPointArray bars(nullptr, key('I', 1), sizeof(coreCalcDpa), 1000);
        // On an empty array both getters answer -1 whatever n is, so callers must treat -1 as "no
        // data".
        QCOMPARE(bars.GetLastDateTime(n), -1LL);
        QCOMPARE(bars.GetFirstDateTime(), -1LL);
        fill(bars, QStringLiteral("10 20 30 40 50"));
        QCOMPARE(bars.GetLastDateTime(n), expected);
        QCOMPARE(bars.GetFirstDateTime(), 10LL);
    }

    // Times and distances must stay 64 bits wide throughout. The search time here is 4102444800 -
    // 5000000000 = -897555200, a negative value, and the distance of 5000000000 does not fit even
    // an unsigned 32-bit integer.
    void timesBeyond2038()
    {
        CCandleDataPointArray bars(nullptr, key('D', 0), sizeof(coreCalcDpa), 1000);
        const long long late = 4102444800LL; // 2100-01-01
        fill(bars, QStringLiteral("%1 %2").arg(late).arg(late + 86400));
        QCOMPARE(bars.findCandleForTime(late + 86400, 1), 1);
        long long distance = 0;
        QCOMPARE(bars.findNearestCandle(late - 5000000000LL, 0, distance), 0);
        QCOMPARE(distance, 5000000000LL);
    }

    // The fromEnd flag chooses the end at which the scan begins, and so decides ties. Time 15 is 5
    // away from both 10 and 20: scanning from the start gives index 0, from the end index 1. Times
    // outside the series resolve to the nearest edge.
    void nearestCandle_data()
    {
        QTest::addColumn<QString>("times");
        QTest::addColumn<long long>("t");
        QTest::addColumn<int>("fromEnd");
        QTest::addColumn<int>("index");
        QTest::addColumn<long long>("distance");
        QTest::newRow("exact") << "10 20 30" << 20LL << 0 << 1 << 0LL;
        QTest::newRow("tie from start keeps the first met") << "10 20 30" << 15LL << 0 << 0 << 5LL;
        QTest::newRow("tie from end keeps the first met") << "10 20 30" << 15LL << 1 << 1 << 5LL;
        QTest::newRow("before all") << "10 20 30" << 0LL << 0 << 0 << 10LL;
        QTest::newRow("after all, from the end") << "10 20 30" << 99LL << 1 << 2 << 69LL;
    }

    void nearestCandle()
    {
        QFETCH(QString, times);
        QFETCH(long long, t);
        QFETCH(int, fromEnd);
        QFETCH(int, index);
        QFETCH(long long, distance);
        CCandleDataPointArray bars(nullptr, key('I', 1), sizeof(coreCalcDpa), 1000);
        long long got = -1;
        // With no points the index is -1, which callers must check before using it.
        QCOMPARE(bars.findNearestCandle(t, fromEnd, got), -1);
        fill(bars, times);
        QCOMPARE(bars.findNearestCandle(t, fromEnd, got), index);
        QCOMPARE(got, distance);
    }

    // Drops the n oldest points, but only while n is below the count. A value equal to or above
    // the count drops a single point, so 5 and 9 both leave four of five. Zero changes nothing and
    // sends no commands.
    void shiftLeft_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("commands");
        QTest::newRow("two") << 2 << "30 40 50"
                             << "3010:0 3011:0";
        QTest::newRow("the whole count drops one") << 5 << "20 30 40 50"
                                                   << "3010:0 3011:0";
        QTest::newRow("more than the count drops one") << 9 << "20 30 40 50"
                                                       << "3010:0 3011:0";
        QTest::newRow("none") << 0 << "10 20 30 40 50"
                              << "";
    }

    void shiftLeft()
    {
        QFETCH(int, n);
        QFETCH(QString, left);
        QFETCH(QString, commands);
        CCandleDataPointArray bars(core().handle(), key('I', 1), sizeof(coreCalcDpa), 1000);
        fill(bars, QStringLiteral("10 20 30 40 50"));
        // Leaves only the commands of the shift itself in the text compared below.
        core().clear();
        QCOMPARE(bars.shiftMemoLeft(n), 0);
        QCOMPARE(timesOf(bars), left);
        QCOMPARE(sentText(), commands);
    }

    // Runs the trimming calls one after another on the same array, so each expected result depends
    // on the step before it.
    void trimming()
    {
        CCandleDataPointArray bars(core().handle(), key('I', 1), sizeof(coreCalcDpa), 1000);
        fill(bars, QStringLiteral("10 20 30 40 50 60"));
        QCOMPARE(bars.chekLenMemo(4), 0);
        QCOMPARE(timesOf(bars), QStringLiteral("30 40 50 60"));
        // Of 30 40 50 60, the point nearest to 38 is 40 and it goes together with everything
        // before it. The point nearest to 52 is 50, which stays while 60 is cut.
        QCOMPARE(bars.chekForData(38, 52), 0);
        QCOMPARE(timesOf(bars), QStringLiteral("50"));
        bars.deleteOne(0);
        QCOMPARE(bars.getCount(), 0);
        fill(bars, QStringLiteral("10 20 30"));
        // Takes the address of a point inside the buffer, removes that point and closes the gap
        // behind it.
        bars.cutPos(bars.getDataForIndex(1));
        QCOMPARE(timesOf(bars), QStringLiteral("10 30"));
        // An address one byte into a point matches no point start, and index 7 lies past the end.
        // Both calls must leave the series as it is.
        bars.cutPos(bars.getDataForIndex(0) + 1);
        bars.deleteOne(7);
        QCOMPARE(timesOf(bars), QStringLiteral("10 30"));
    }

    // Zero means no limit on that side. The limits act on the nearest point, not on the exact
    // time, and they differ: the lower one removes its nearest point, the upper one keeps it. With
    // 19 and 41 the nearest points are 20 and 40, so 20 goes, 40 stays and "30 40" is left.
    void timeWindow_data()
    {
        QTest::addColumn<long long>("from");
        QTest::addColumn<long long>("to");
        QTest::addColumn<QString>("left");
        QTest::newRow("no limits") << 0LL << 0LL << "10 20 30 40 50";
        QTest::newRow("from drops up to the nearest point") << 21LL << 0LL << "30 40 50";
        QTest::newRow("to cuts after the nearest point") << 0LL << 33LL << "10 20 30";
        QTest::newRow("both") << 19LL << 41LL << "30 40";
    }

    void timeWindow()
    {
        QFETCH(long long, from);
        QFETCH(long long, to);
        QFETCH(QString, left);
        CCandleDataPointArray bars(core().handle(), key('I', 1), sizeof(coreCalcDpa), 1000);
        fill(bars, QStringLiteral("10 20 30 40 50"));
        QCOMPARE(bars.chekForData(from, to), 0);
        QCOMPARE(timesOf(bars), left);
    }

    // A block replaces everything in the series from its first to its last time, including points
    // that have no counterpart in the block. Block "10 30" over "20 30 40" therefore removes 20 as
    // well and gives "10 30 40". The last column lists which of the merged points must come from
    // the block.
    void merge_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("block");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QString>("merged");
        QTest::addColumn<QString>("blockTimes");
        QTest::newRow("into empty") << ""
                                    << "10 20" << 1000 << "10 20"
                                    << "10 20";
        QTest::newRow("block covers the series") << "20 30"
                                                 << "10 20 40" << 1000 << "10 20 40"
                                                 << "10 20 40";
        QTest::newRow("block before") << "30 40"
                                      << "10 20" << 1000 << "10 20 30 40"
                                      << "10 20";
        QTest::newRow("block overlapping the start") << "20 30 40"
                                                     << "10 30" << 1000 << "10 30 40"
                                                     << "10 30";
        QTest::newRow("block after") << "10 20"
                                     << "30 40" << 1000 << "10 20 30 40"
                                     << "30 40";
        QTest::newRow("block inside") << "10 20 30 40 50"
                                      << "25 30 35" << 1000 << "10 20 25 30 35 40 50"
                                      << "25 30 35";
        QTest::newRow("block replaces equal times") << "10 20 30"
                                                    << "20" << 1000 << "10 20 30"
                                                    << "20";
        // Two old and twelve new points make 14. With room for 10, the four oldest go, including
        // 30 and 40 from the block itself.
        QTest::newRow("capacity keeps the newest")
            << "10 20"
            << "30 40 50 60 70 80 90 100 110 120 130 140" << 10 << "50 60 70 80 90 100 110 120 130 140"
            << "50 60 70 80 90 100 110 120 130 140";
    }

    void merge()
    {
        QFETCH(QString, series);
        QFETCH(QString, block);
        QFETCH(int, capacity);
        QFETCH(QString, merged);
        QFETCH(QString, blockTimes);
        CCandleDataPointArray bars(core().handle(), key('I', 1), sizeof(coreCalcDpa), capacity);
        // Series points close at 1.0 and block points at 2.0, so the origin of each point can be
        // told after the merge, even where times are equal.
        fill(bars, series, 1.0);
        std::vector<coreCalcDpa> points = flats(block, 2.0);
        core().clear();
        QCOMPARE(bars.insertDataPoints(
                     reinterpret_cast<unsigned char*>(points.data()), static_cast<int>(points.size())),
            0);
        // The whole merge is framed by one pair of commands for every row, also when the series
        // was empty. The closing argument is 1 here, while a left shift closes with 0.
        QCOMPARE(sentText(), QStringLiteral("3010:0 3011:1"));
        QCOMPARE(timesOf(bars), merged);
        QStringList fromBlock;
        for (int i = 0; i < bars.getCount(); ++i) {
            if (bars.at(i)->close == 2.0)
                fromBlock << QString::number(bars.at(i)->time);
        }
        QCOMPARE(fromBlock.join(QLatin1Char(' ')), blockTimes);
    }

    // A null pointer or a zero count is refused with result 1 before the opening command goes out,
    // so the core never sees a change begin.
    void mergeRefusesEmptyBlocks()
    {
        CCandleDataPointArray bars(core().handle(), key('I', 1), sizeof(coreCalcDpa), 1000);
        coreCalcDpa p = flat(10, 1);
        QCOMPARE(bars.insertDataPoints(nullptr, 3), 1);
        QCOMPARE(bars.insertDataPoints(reinterpret_cast<unsigned char*>(&p), 0), 1);
        QCOMPARE(sentText(), QString());
    }

    // The new points are older than the existing ones, yet nothing is merged: the old series is
    // discarded whole. The allocation of 302 equals the 2 new points plus 300 more.
    void changeDataReplacesAll()
    {
        CCandleDataPointArray bars(core().handle(), key('I', 1), sizeof(coreCalcDpa), 1000);
        fill(bars, QStringLiteral("10 20 30"));
        std::vector<coreCalcDpa> points = flats(QStringLiteral("5 6"), 3.0);
        QCOMPARE(bars.changeData(reinterpret_cast<unsigned char*>(points.data()), 2), 0);
        QCOMPARE(timesOf(bars), QStringLiteral("5 6"));
        QCOMPARE(bars.getAllocatedPoints(), 302);
    }

    // Handing over 25 points to an array with capacity 10 keeps the newest ten, so times 1 to 25
    // become 16 to 25.
    void adoptedBufferBeyondCapacity()
    {
        CCandleDataPointArray bars(core().handle(), key('I', 1), sizeof(coreCalcDpa), 10);
        const int n = 25;
        // The buffer comes from the C allocator and is handed over to the array below; the test
        // does not free it.
        auto* buf = static_cast<unsigned char*>(std::calloc(n, sizeof(coreCalcDpa)));
        for (int i = 0; i < n; ++i) {
            coreCalcDpa p = flat(i + 1, i);
            std::memcpy(buf + i * sizeof(coreCalcDpa), &p, sizeof(p));
        }
        QCOMPARE(bars.replaceMemo(buf, n * static_cast<int>(sizeof(coreCalcDpa)), n), 0);
        QCOMPARE(bars.getCount(), 10);
        QCOMPARE(bars.at(0)->time, 16LL);
        QCOMPARE(bars.at(9)->time, 25LL);
        QCOMPARE(sentText(), QStringLiteral("3010:0 3011:1"));
        // A null buffer is ignored in spite of its non-zero size and count. The result is still 0,
        // so it does not tell whether a buffer was taken.
        QCOMPARE(bars.replaceMemo(nullptr, 48, 1), 0);
        QCOMPARE(bars.getCount(), 10);
    }

    // Starts from capacity 1000 with 300 points allocated. A request of 4 is raised to 10. Smaller
    // capacities shrink the buffer to fit, larger ones leave it at 300. The grow step in these
    // rows is half the capacity, up to 300: 100 gives 50, while 5000 gives 300.
    void capacityChange_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("expectedCapacity");
        QTest::addColumn<int>("allocated");
        QTest::addColumn<int>("growStep");
        QTest::newRow("below the minimum") << 4 << 10 << 10 << 5;
        QTest::newRow("smaller") << 100 << 100 << 100 << 50;
        QTest::newRow("larger keeps the buffer") << 5000 << 5000 << 300 << 300;
        QTest::newRow("the full history") << 300000 << 300000 << 300 << 300;
    }

    void capacityChange()
    {
        QFETCH(int, capacity);
        QFETCH(int, expectedCapacity);
        QFETCH(int, allocated);
        QFETCH(int, growStep);
        CCandleDataPointArray bars(nullptr, key('I', 1), sizeof(coreCalcDpa), 1000);
        bars.countIncMemoData(capacity);
        QCOMPARE(bars.GetCapacity(), expectedCapacity);
        QCOMPARE(bars.getAllocatedPoints(), allocated);
        QCOMPARE(bars.getGrowStep(), growStep);
    }

    void shrinkingCapacityStillGrows()
    {
        // With more points held than the new capacity, appends must still grow the buffer.
        CCandleDataPointArray bars(core().handle(), key('I', 1), sizeof(coreCalcDpa), 1000);
        for (int i = 0; i < 250; ++i) {
            coreCalcDpa p = flat(i + 1, i);
            bars.addInEndList(reinterpret_cast<unsigned char*>(&p), false);
        }
        // The capacity drops below the 250 points already held. The final count of 700 shows that
        // neither this call nor a plain append discards points to meet the capacity, unlike
        // insertDataPoints() and replaceMemo().
        bars.countIncMemoData(20);
        QVERIFY(bars.getAllocatedPoints() >= bars.getCount());
        for (int i = 250; i < 700; ++i) {
            coreCalcDpa p = flat(i + 1, i);
            QCOMPARE(bars.addInEndList(reinterpret_cast<unsigned char*>(&p), false), 0);
        }
        QCOMPARE(bars.getCount(), 700);
        QVERIFY(bars.getAllocatedPoints() >= 700);
        QCOMPARE(bars.at(699)->time, 700LL);
    }

    // Starting anew empties the series and sets both the allocation and the capacity to the
    // requested 50.
    void reinitialise()
    {
        CCandleDataPointArray bars(core().handle(), key('I', 1), sizeof(coreCalcDpa), 1000);
        fill(bars, QStringLiteral("1 2 3"));
        QCOMPARE(bars.ReInicMemoForData(50, true), 0);
        QCOMPARE(bars.getCount(), 0);
        QCOMPARE(bars.getAllocatedPoints(), 50);
        QCOMPARE(bars.GetCapacity(), 50);
        QCOMPARE(sentText(), QStringLiteral("3010:0 3011:0"));
        // The write position must return to the start of the buffer, or the next append would land
        // behind the discarded points.
        QVERIFY(bars.getFirstFree() == bars.getDataPointArray()->points);
        // Releases the buffer and leaves a null pointer, so code that reads points directly has to
        // check for it.
        QCOMPARE(bars.freeMemoForObject(), 0);
        QVERIFY(!bars.getDataPointArray()->points);
        // An append after the release has to allocate a buffer again by itself.
        fill(bars, QStringLiteral("7"));
        QCOMPARE(timesOf(bars), QStringLiteral("7"));
    }

    // A new start over a used buffer gives the zeroed room a fresh buffer would, of any size.
    void reinitialiseOverUsedRoom_data()
    {
        // The first buffer has room for filled + 3000 points, so 33000 asks for the same size
        // again after 30000 were filled. The last row goes from 3200 down to 300.
        QTest::addColumn<int>("filled");
        QTest::addColumn<int>("points");
        QTest::newRow("same size") << 30000 << 33000;
        QTest::newRow("smaller") << 30000 << 23000;
        QTest::newRow("far smaller") << 30000 << 10;
        QTest::newRow("larger") << 30000 << 90000;
        QTest::newRow("small series") << 200 << 300;
    }
    void reinitialiseOverUsedRoom()
    {
        QFETCH(int, filled);
        QFETCH(int, points);
        CIndDataPointArray line(nullptr, key('I', 1));
        QCOMPARE(line.ReInicMemoForData(filled + 3000, false), 0);
        // Index i equals the count on each pass, so each call appends. The points carry non-zero
        // times and prices, which would show up below if old bytes were left behind.
        for (int i = 0; i < filled; ++i)
            QVERIFY(line.Create(i, 60LL * (i + 1), 1.5 + i));
        QCOMPARE(line.ReInicMemoForData(points, false), 0);
        QCOMPARE(line.getCount(), 0);
        QCOMPARE(line.getAllocatedPoints(), points);
        const unsigned char* room = line.getDataPointArray()->points;
        QVERIFY(room);
        const size_t bytes = size_t(points) * sizeof(coreCalcDpa);
        // Counts the zero bytes over the whole new room; a single leftover byte makes the count
        // fall short.
        QCOMPARE(size_t(std::count(room, room + bytes, 0)), bytes);
        // Goes five points beyond the room, so the reused buffer must also be able to grow and
        // keep its first point.
        for (int i = 0; i < points + 5; ++i)
            QVERIFY(line.Create(i, 60LL * (i + 1), 2.5));
        QCOMPARE(line.getCount(), points + 5);
        QCOMPARE(line.at(points + 4)->close, 2.5);
        QCOMPARE(line.at(0)->time, 60LL);
    }

    // An array built on another's record shares its points and may not change them. The modifying
    // calls still return 0, so a caller cannot tell from the result that nothing was written.
    void boundArrayIsReadOnly()
    {
        CCandleDataPointArray owner(core().handle(), key('I', 1), sizeof(coreCalcDpa), 1000);
        fill(owner, QStringLiteral("10 20 30"));
        owner.setPrecis(5);
        CCandleDataPointArray view(owner.getDataPointArray());
        QVERIFY(view.isBound());
        // QByteArray copies the bytes here, so the comparison further down is against the state
        // before the calls.
        const QByteArray before(
            reinterpret_cast<const char*>(owner.getDataPointArray()->points), 3 * sizeof(coreCalcDpa));
        core().clear();
        coreCalcDpa p = flat(40, 9);
        QCOMPARE(view.addInEndList(reinterpret_cast<unsigned char*>(&p), false), 0);
        QCOMPARE(view.shiftMemoLeft(1), 0);
        QCOMPARE(view.chekLenMemo(1), 0);
        QCOMPARE(view.chekForData(15, 25), 0);
        QCOMPARE(view.shiftMemo(), 0);
        QCOMPARE(view.insertDataPoints(reinterpret_cast<unsigned char*>(&p), 1), 0);
        view.deleteOne(0);
        view.cutPos(view.getDataForIndex(0));
        view.setPrecis(1);
        QCOMPARE(view.getCount(), 3);
        QCOMPARE(sentText(), QString());
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(owner.getDataPointArray()->points),
                     3 * sizeof(coreCalcDpa)),
            before);

        // The view follows the owner once synchronised.
        fill(owner, QStringLiteral("40"));
        // The view keeps its own count, still 3 after the owner has grown. GetLastDateTime()
        // brings it up to date, which is why the same getter gives 4 two lines later; the order of
        // these checks matters.
        QCOMPARE(view.getCount(), 3);
        QCOMPARE(view.GetLastDateTime(-1), 40LL);
        QCOMPARE(view.getCount(), 4);
        // The value 5 was set on the owner; the view's own attempt to set 1 had no effect.
        QCOMPARE(view.getDataPointArray()->precision, 5);

        // Passing null ends the binding. The view becomes empty and the owner keeps its four
        // points.
        view.changeStateExData(nullptr);
        QVERIFY(!view.isBound());
        QCOMPARE(view.getCount(), 0);
        QCOMPARE(owner.getCount(), 4);
    }

    // Binding an array that already has points replaces its contents with those of the owner.
    // Afterwards the two names differ: getBaseName() gives the key of the bound series (length 1),
    // getName() the array's own key (length 5).
    void bindingAnOwningArray()
    {
        CCandleDataPointArray owner(nullptr, key('I', 1), sizeof(coreCalcDpa), 1000);
        fill(owner, QStringLiteral("10 20"));
        CCandleDataPointArray other(nullptr, key('I', 5), sizeof(coreCalcDpa), 1000);
        fill(other, QStringLiteral("1 2 3"));
        other.changeStateExData(owner.getDataPointArray());
        QVERIFY(other.isBound());
        QCOMPARE(timesOf(other), QStringLiteral("10 20"));
        coreNameInstrument base;
        other.getBaseName(base);
        QCOMPARE(base.period.lenPeriod, 1);
        other.getName(base);
        QCOMPARE(base.period.lenPeriod, 5);
    }

    // An index past the end appends exactly one point, whatever its size: 5 on an empty array
    // gives a count of 1. An existing index returns the point in place, and a negative one returns
    // null.
    void typedAddInicData()
    {
        CCandleDataPointArray bars(nullptr, key('I', 1), sizeof(coreCalcDpa), 1000);
        QVERIFY(!bars.AddInicData(-1));
        coreCalcDpa* p = bars.AddInicData(5);
        QVERIFY(p);
        QCOMPARE(bars.getCount(), 1);
        p->time = 60;
        QCOMPARE(bars.AddInicData(0), p);
        QVERIFY(bars.AddInicData(1) != p);
        QCOMPARE(bars.getCount(), 2);
        // This overload takes the buffer, the number of points and the index. A null buffer or an
        // index equal to the count gives null.
        QVERIFY(!bars.getDataForIndex(nullptr, 3, 1));
        QCOMPARE(bars.getDataForIndex(bars.getDataPointArray()->points, 2, 1), bars.getDataForIndex(1));
        coreCalcDpa copied[2];
        // The pattern marks untouched memory: the second time still reads as 0x11 bytes after the
        // copy, so only the first element was written.
        std::memset(copied, 0x11, sizeof(copied));
        QCOMPARE(bars.copyMemo(reinterpret_cast<unsigned char*>(copied), 1, 0, 2), 0);
        QCOMPARE(copied[0].time, 60LL);
        QCOMPARE(copied[1].time, 0x1111111111111111LL);
        QVERIFY(!bars.getDataForIndex(bars.getDataPointArray()->points, 2, 2));
    }

    void indicatorLine()
    {
        CIndDataPointArray line(nullptr, key('D', 0));
        // A negative index creates nothing and returns null, so the result must be checked when
        // the index is computed.
        QVERIFY(!line.Create(-1, 0, 1.0));
        coreCalcDpa* p = line.Create(0, 86400, 1.5);
        QCOMPARE(p->open, 1.5);
        QCOMPARE(p->low, 1.5);
        QCOMPARE(p->volume, 0.0);
        line.Assign(p, 2.5);
        QCOMPARE(line.at(0)->high, 2.5);
        // An index past the end appends one point and gives the new last.
        coreCalcDpa* appended = line.Create(5, 172800, 3.5);
        QCOMPARE(line.getCount(), 2);
        QVERIFY(appended == line.at(1));
        QCOMPARE(appended->time, 172800LL);
        QCOMPARE(appended->close, 3.5);
        QCOMPARE(appended->volume, 0.0);
        // Index 1 exists by now, so the point is rewritten in place with the new time and the
        // count stays at 2.
        QCOMPARE(line.Create(1, 172860, 4.5)->time, 172860LL);
        QCOMPARE(line.getCount(), 2);
        // A null point must be tolerated, as Create() can return one.
        line.Assign(nullptr, 1.0);
        // Unlike a candle array, an indicator line built from a record does not bind to it: it
        // starts empty, owns its data and has the default capacity.
        CIndDataPointArray copy(line.getDataPointArray());
        QVERIFY(!copy.isBound());
        QCOMPARE(copy.getCount(), 0);
        QCOMPARE(copy.GetCapacity(), 1000);
    }

    // Removes the points later than the given time, but the first point stays even when it is
    // later itself: time 5 leaves "10".
    void clearData_data()
    {
        QTest::addColumn<long long>("time");
        QTest::addColumn<QString>("left");
        QTest::newRow("last three later") << 20LL << "10 20";
        QTest::newRow("every point later keeps the first") << 5LL << "10";
        QTest::newRow("none later") << 50LL << "10 20 30 40 50";
    }

    void clearData()
    {
        QFETCH(long long, time);
        QFETCH(QString, left);
        CIndDataPointArray line(nullptr, key('D', 0));
        fill(line, QStringLiteral("10 20 30 40 50"));
        line.ClearData(time);
        QCOMPARE(timesOf(line), left);
    }

    // A request for zero or fewer states still gives one, so element 0 exists for every size.
    void workResults_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("size");
        QTest::newRow("zero") << 0 << 1;
        QTest::newRow("negative") << -5 << 1;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("three") << 3 << 3;
    }

    void workResults()
    {
        QFETCH(int, n);
        QFETCH(int, size);
        workResultDataArray states(n);
        QCOMPARE(states.Size(), size);
        for (int i = 0; i < states.Size(); ++i) {
            // Values other than the initial ones make the reset by inicData() visible.
            states[i].oldestIndex = 7;
            states[i].sum = 3;
        }
        // An index outside the range falls back to element 0 and does not fail, so a wrong index
        // silently shares the first state.
        QCOMPARE(&states[-1], &states[0]);
        QCOMPARE(&states[size], &states[0]);
        states.inicData();
        for (int i = 0; i < states.Size(); ++i) {
            QCOMPARE(states[i].oldestIndex, -1);
            QCOMPARE(states[i].sum, 0.0);
        }
    }

    // A null record, a record with no arrays and one whose first array is null are all passed over
    // without running a hook.
    void indicatorBaseSeries()
    {
        RecordingIndicator indicator;
        QVERIFY(!indicator.GetBaseDataPointArray());
        indicator.SetBaseDataPointArray(nullptr);
        coreAddOwnerDpa none = { 0, nullptr };
        indicator.SetBaseDataPointArray(&none);
        zqDataPointArray* noArray = nullptr;
        coreAddOwnerDpa nullFirst = { 1, &noArray };
        indicator.SetBaseDataPointArray(&nullFirst);
        QVERIFY(indicator.calls.isEmpty());

        CCandleDataPointArray input(core().handle(), key('I', 1), sizeof(coreCalcDpa), 1000);
        fill(input, QStringLiteral("60 120"));
        zqDataPointArray* arrays[] = { input.getDataPointArray() };
        coreAddOwnerDpa record = { 1, arrays };
        indicator.SetBaseDataPointArray(&record);
        // The hooks run in a fixed order: precision first, then the notice of the new series, then
        // the calculation from index 1 over both points, and the emit last.
        QCOMPARE(indicator.calls.join(QStringLiteral(", ")),
            QStringLiteral("precision, added, calculat 1 2, emit 3214"));
        QVERIFY(indicator.GetBaseDataPointArray()->isBound());
        void* item = indicator.GetBaseDataPointArray()->getDataPointArray()->item;
        QCOMPARE(item, core().handle());
        // Setting the same record again is not skipped: all four hooks run once more, making 4 + 4
        // = 8 calls.
        indicator.SetBaseDataPointArray(&record);
        QCOMPARE(indicator.calls.size(), 8);
    }

    // Without a core the arrays must keep working: the shift still removes time 10 and the calls
    // still return 0, only no command goes out.
    void noCoreNoCommands()
    {
        Common::DataArray::CoreChannel::Set(nullptr, nullptr);
        CCandleDataPointArray bars(core().handle(), key('I', 1), sizeof(coreCalcDpa), 1000);
        fill(bars, QStringLiteral("10 20 30"));
        QCOMPARE(bars.shiftMemoLeft(1), 0);
        QCOMPARE(bars.setStopCommand(0), 0);
        QCOMPARE(timesOf(bars), QStringLiteral("20 30"));
        QCOMPARE(sentText(), QString());
    }
};

// The test class is declared in a source file, so its moc output has to be included below for the
// slots to be found and the program to link.
QTEST_GUILESS_MAIN(tst_DataPointArray)
#include "tst_datapointarray.moc"
