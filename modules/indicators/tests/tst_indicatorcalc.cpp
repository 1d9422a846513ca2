/*
 * Runs indicators over made-up price series and compares their lines with a second way to the same
 * numbers: a full calculation, the series' own steps taken bar by bar, or a plain search of each
 * window. A typical test builds a `BarSeries`, makes an indicator owned by one address of `Item`,
 * and binds it to the series, which already fills the lines. Later changes to the series reach the
 * lines through `Calc`. Some comparisons allow a small relative error, others want the same bits.
 * Indicators that a test leaves behind are dropped in `cleanup`, found by their owners.
 */
#include "modules/indicators/base/slidinglowhigh.h"
#include "modules/indicators/base/windowlowhigh.h"
#include "modules/indicators/module/cstudycalcmodule.h"
#include "modules/indicators/tests/barseries.h"
#include "modules/indicators/tests/indicatorfixture.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

using namespace IndicatorsTest;

namespace {

// Owners for the indicators, told apart by address. `cleanup` walks this array, so an indicator
// made with an owner from elsewhere would outlive its test.
int Item[16];

// The tests use mode 0 to update lines after the last bars changed and mode 1 to calculate them
// from the start; a result of 0 means success.
int Calc(CBaseIndicator* indicator, unsigned mode)
{
    return indicator->calculat(mode);
}

// The difference as a share of the larger magnitude: 2 against 1 gives 0.5. The floor of 1e-12
// avoids a division of zero by zero, so two zeros give 0.
double Relative(double a, double b)
{
    const double scale = std::max({ std::fabs(a), std::fabs(b), 1e-12 });
    return std::fabs(a - b) / scale;
}

// Every reported line of `update` agrees with the same line of `full` at every time `full`
// has from `from` on; with `exact` both hold the same points.
bool SameLines(
    CBaseIndicator* update, CBaseIndicator* full, long long from, bool exact, double tolerance, QString* why)
{
    // The lines are paired by their place in `full`, so `update` needs at least as many reported
    // lines.
    for (size_t k = 0; k < full->GetOutLines().size(); ++k) {
        auto* u = update->GetOutLines()[k];
        auto* f = full->GetOutLines()[k];
        if (exact && u->getCount() != f->getCount()) {
            *why = QStringLiteral("line %1: %2 points against %3")
                       .arg(k)
                       .arg(u->getCount())
                       .arg(f->getCount());
            return false;
        }
        // Checked apart because the walk below starts from the newest point of `full` and would
        // skip newer points that `update` alone has. When `u` is empty this asks for point -1 and
        // counts on a null answer.
        if (f->getCount() > 0
            && (!u->at(u->getCount() - 1)
                || u->at(u->getCount() - 1)->time != f->at(f->getCount() - 1)->time)) {
            *why = QStringLiteral("line %1: last times differ").arg(k);
            return false;
        }
        // Both lines are walked from the newest point back, with `j` following the times of `i`.
        // If `f` holds 120 and 180 and `u` holds 60, 120 and 180, then `j` goes from 2 to 1 and
        // the extra point at 60 is not looked at.
        int j = u->getCount() - 1;
        for (int i = f->getCount() - 1; i >= 0; --i) {
            const coreCalcDpa* fp = f->at(i);
            // Times fall on the way back, so the first one before `from` ends the comparison of
            // this line.
            if (fp->time < from)
                break;
            while (j >= 0 && u->at(j)->time > fp->time)
                --j;
            if (j < 0 || u->at(j)->time != fp->time) {
                *why = QStringLiteral("line %1: no point at %2").arg(k).arg(fp->time);
                return false;
            }
            // Values are compared by `close` alone, which is where a line keeps its result.
            if (Relative(u->at(j)->close, fp->close) > tolerance) {
                *why = QStringLiteral("line %1 at %2: %3 against %4")
                           .arg(k)
                           .arg(fp->time)
                           .arg(u->at(j)->close, 0, 'g', 17)
                           .arg(fp->close, 0, 'g', 17);
                return false;
            }
        }
    }
    return true;
}

// Every line of `a`, reported or not, holds the points of the same line of `b`, byte for byte.
bool SameBits(CBaseIndicator* a, CBaseIndicator* b, QString* why)
{
    // Goes by `GetLines`, so working lines that are not reported have to agree as well. A
    // difference there could spoil later updates while the reported lines still look equal.
    for (size_t k = 0; k < b->GetLines().size(); ++k) {
        const auto* x = a->GetLines()[k].get();
        const auto* y = b->GetLines()[k].get();
        if (x->getCount() != y->getCount()) {
            *why = QStringLiteral("line %1: %2 points against %3")
                       .arg(k)
                       .arg(x->getCount())
                       .arg(y->getCount());
            return false;
        }
        for (int i = 0; i < y->getCount(); ++i) {
            // Compares bytes and not values: 0.0 and -0.0 differ here, while two NaNs with the
            // same bits are equal.
            if (std::memcmp(x->at(i), y->at(i), sizeof(coreCalcDpa)) != 0) {
                *why = QStringLiteral("line %1: point %2 differs").arg(k).arg(i);
                return false;
            }
        }
    }
    return true;
}

} // namespace

class tst_IndicatorCalc : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void updateGivesTheFullCalculation_data();
    void updateGivesTheFullCalculation();
    void shrunkHistoryRecalculates();
    void warmUp_data();
    void warmUp();
    void depthWindow_data();
    void depthWindow();
    void signalMethodChangesOnlyTheSignal();
    void tickSeries();
    void slidingWindowsGiveTheWholeWindows_data();
    void slidingWindowsGiveTheWholeWindows();
    void fullCalculationAfterUpdates_data();
    void fullCalculationAfterUpdates();
    void twoBarsAtATimeGiveTheSeriesSteps_data();
    void twoBarsAtATimeGiveTheSeriesSteps();
    void runningAveragesGiveTheSeriesSteps_data();
    void runningAveragesGiveTheSeriesSteps();
    void aroonWindowsGiveTheSeriesSearch();
    void oscillatorsGiveTheSeriesSteps_data();
    void oscillatorsGiveTheSeriesSteps();

private:
    ZqTest::FakeCore m_core;
};

void tst_IndicatorCalc::initTestCase()
{
    StartModule(m_core);
}

// QtTest calls this after each test and after each data row, also when a check has failed and
// returned early. That is why the rows can use the same owners again.
void tst_IndicatorCalc::cleanup()
{
    auto& list = static_cast<CStudyCalcModule*>(GetModule())->GetIndicators();
    for (int& item : Item) {
        // One owner can have several indicators and the search gives the first of them, so it is
        // repeated until none is left. The loop ends because `Drop` takes the indicator off the
        // list.
        while (CBaseIndicator* o = list.isMyOwner(&item))
            Drop(o);
    }
}

void tst_IndicatorCalc::updateGivesTheFullCalculation_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("shortPeriod");
    QTest::addColumn<int>("longPeriod");
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("bars");
    // With a depth of 1000 and 1200 bars the window is already full, so each appended bar also
    // moves its start. With -1 the start stays at the first bar.
    for (int depth : { -1, 1000 }) {
        const QByteArray d = depth == -1 ? " whole history" : " depth 1000";
        QTest::newRow("MACD EMA" + d) << "MACD" << 12 << 26 << 9 << 3 << depth << 1200;
        QTest::newRow("MACD SMA" + d) << "MACD" << 5 << 35 << 5 << 1 << depth << 1200;
        QTest::newRow("MACD WMA" + d) << "MACD" << 8 << 17 << 9 << 2 << depth << 1200;
        QTest::newRow("MACD VMA" + d) << "MACD" << 12 << 26 << 9 << 4 << depth << 1200;
        QTest::newRow("histogram" + d) << "MACD histogram" << 5 << 7 << 3 << 1 << depth << 1200;
    }
    // Ticks that reach the lines while the averages still warm up.
    QTest::newRow("MACD from its first bars") << "MACD" << 12 << 26 << 9 << 3 << -1 << 20;
    QTest::newRow("histogram from its first bars") << "MACD histogram" << 5 << 7 << 3 << 1 << -1 << 3;
}

void tst_IndicatorCalc::updateGivesTheFullCalculation()
{
    QFETCH(QString, kind);
    QFETCH(int, shortPeriod);
    QFETCH(int, longPeriod);
    QFETCH(int, signal);
    QFETCH(int, method);
    QFETCH(int, depth);
    QFETCH(int, bars);
    const Params p { shortPeriod, longPeriod, signal, method, depth };
    BarSeries series(bars);
    // Two indicators with the same settings watch one series: the first is kept up by updates, the
    // second is calculated anew at each step.
    CBaseIndicator* update = Make(m_core, kind, p, &Item[0]);
    CBaseIndicator* full = Make(m_core, kind, p, &Item[1]);
    QVERIFY(update && full);
    Bind(update, series.array());
    Bind(full, series.array());
    // A window that moves with new bars starts its averages elsewhere: they agree once the
    // seeds of the recursive averages have faded.
    const long long fade = 20LL * (longPeriod + signal) * 60;
    // Two changes of the last bar are followed by a new bar. The odd steps raise the price and the
    // even ones lower it, so an update has to replace the last point as well as add one.
    for (int step = 0; step < 30; ++step) {
        if (step % 3 == 2)
            series.appendBar();
        else
            series.changeLast(step % 2 ? 0.0007 : -0.0011);
        QCOMPARE(Calc(update, 0), 0);
        QCOMPARE(Calc(full, 1), 0);
        // A window that does not move starts both calculations at the same bar, so the point
        // counts must match and the tolerance is tighter. A moving one is compared from `fade`
        // past its first point, and the count is tested first because an empty line has no point
        // 0.
        const bool moving = depth != -1 && series.count() > depth;
        const long long from
            = moving && full->GetOutLines()[0]->getCount() ? full->GetOutLines()[0]->at(0)->time + fade : 0;
        QString why;
        QVERIFY2(SameLines(update, full, from, !moving, moving ? 1e-9 : 1e-12, &why),
            qPrintable(QStringLiteral("step %1: %2").arg(step).arg(why)));
    }
}

void tst_IndicatorCalc::shrunkHistoryRecalculates()
{
    BarSeries series(400);
    const Params p { 12, 26, 9, 3, -1 };
    CBaseIndicator* update = Make(m_core, "MACD", p, &Item[0]);
    CBaseIndicator* full = Make(m_core, "MACD", p, &Item[1]);
    Bind(update, series.array());
    // The series loses 100 bars that the lines already cover, so an update cannot just carry on
    // from the last point.
    series.truncate(300);
    series.changeLast(0.002);
    QCOMPARE(Calc(update, 0), 0);
    // Bound after the cut, so this indicator has seen nothing but the 300 bars.
    Bind(full, series.array());
    QCOMPARE(update->GetProcessedCount(), 300);
    QString why;
    // A tolerance of 0 from time 0 on: an update over a shorter history has to end in the same
    // values as a fresh calculation.
    QVERIFY2(SameLines(update, full, 0, true, 0, &why), qPrintable(why));
}

void tst_IndicatorCalc::warmUp_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("macdPoints");
    QTest::addColumn<int>("secondPoints");
    // An average over n bars has its first value at the nth bar. For MACD, 34 bars give 34 - 25 =
    // 9 points, and a signal of 9 over these gives 9 - 8 = 1. For the histogram, 9 bars give 9 - 6
    // = 3 and then 3 - 2 = 1.
    QTest::newRow("MACD, fewer bars than the long period") << "MACD" << 25 << 0 << 0;
    QTest::newRow("MACD, exactly the long period") << "MACD" << 26 << 1 << 0;
    QTest::newRow("MACD, first signal") << "MACD" << 34 << 9 << 1;
    QTest::newRow("histogram, first bar") << "MACD histogram" << 9 << 3 << 1;
    QTest::newRow("no bars") << "MACD" << 0 << 0 << 0;
}

void tst_IndicatorCalc::warmUp()
{
    QFETCH(QString, kind);
    QFETCH(int, bars);
    QFETCH(int, macdPoints);
    QFETCH(int, secondPoints);
    // The row without bars builds one and then cuts it off, so the series is bound while empty.
    BarSeries series(std::max(bars, 1));
    series.truncate(bars);
    CBaseIndicator* indicator = Create(kind, &Item[2]);
    Bind(indicator, series.array());
    // Taken from `GetLines` because the histogram's first reported line starts with its signal,
    // later than the averages counted here.
    const auto& lines = indicator->GetLines();
    QCOMPARE(lines[0]->getCount(), macdPoints);
    QCOMPARE(lines[1]->getCount(), secondPoints);
    // The last point carries the time of the last bar. Rows without points are left out, as they
    // have no last point and one of them has no last bar.
    if (macdPoints)
        QCOMPARE(lines[0]->at(macdPoints - 1)->time, series.bar(bars - 1).time);
}

void tst_IndicatorCalc::depthWindow_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("firstBar");
    // The window starts at the number of bars less the depth, but not before bar 0: 1500 - 1000 =
    // 500, while 800 bars are fewer than the depth and are used whole.
    QTest::newRow("1000 of 1500") << 1000 << 1500 << 500;
    QTest::newRow("1000 of 800") << 1000 << 800 << 0;
    QTest::newRow("whole history") << -1 << 1500 << 0;
}

void tst_IndicatorCalc::depthWindow()
{
    QFETCH(int, depth);
    QFETCH(int, bars);
    QFETCH(int, firstBar);
    BarSeries series(bars);
    CBaseIndicator* macd = Make(m_core, "MACD", { 12, 26, 9, 3, depth }, &Item[3]);
    Bind(macd, series.array());
    QCOMPARE(macd->GetOffsetForDepth(), firstBar);
    QVERIFY(macd->isFirstIndex(unsigned(firstBar)));
    // The long period of 26 counts from the window's start and not from the series' start: with
    // the first bar at 500 the first point is at bar 525, and 1500 - 500 - 25 = 975 points follow.
    QCOMPARE(macd->GetOutLines()[0]->at(0)->time, series.bar(firstBar + 25).time);
    QCOMPARE(macd->GetOutLines()[0]->getCount(), bars - firstBar - 25);
    // Lines keep room beyond the bars for new ones.
    QVERIFY(macd->GetOutLines()[0]->getAllocatedPoints() >= bars + 300 || depth != -1);
    // Mode 2 has to leave the same number of points, neither adding to the lines nor emptying
    // them.
    QCOMPARE(Calc(macd, 2), 0);
    QCOMPARE(macd->GetOutLines()[0]->getCount(), bars - firstBar - 25);
}

void tst_IndicatorCalc::signalMethodChangesOnlyTheSignal()
{
    BarSeries series(300);
    CBaseIndicator* ema = Make(m_core, "MACD", { 12, 26, 9, 3, -1 }, &Item[4]);
    CBaseIndicator* vma = Make(m_core, "MACD", { 12, 26, 9, 4, -1 }, &Item[5]);
    CBaseIndicator* wma = Make(m_core, "MACD", { 12, 26, 9, 2, -1 }, &Item[6]);
    for (CBaseIndicator* i : { ema, vma, wma })
        Bind(i, series.array());
    // The first line comes from the two price averages, which the signal's method must not touch.
    // The last signal values must differ, or the setting would have had no effect at all.
    for (CBaseIndicator* other : { vma, wma }) {
        const auto* a = ema->GetOutLines()[0];
        const auto* b = other->GetOutLines()[0];
        QCOMPARE(a->getCount(), b->getCount());
        for (int i = 0; i < a->getCount(); ++i)
            QCOMPARE(a->at(i)->close, b->at(i)->close);
        const auto* sa = ema->GetOutLines()[1];
        const auto* sb = other->GetOutLines()[1];
        QVERIFY(sa->at(sa->getCount() - 1)->close != sb->at(sb->getCount() - 1)->close);
    }
}

void tst_IndicatorCalc::tickSeries()
{
    // The two indicators treat this series differently: MACD reports nothing, while the histogram
    // loses 6 points to its long period of 7 and 2 to its signal of 3, which leaves 92.
    BarSeries ticks(100, 7u, 0);
    CBaseIndicator* macd = Create("MACD", &Item[7]);
    CBaseIndicator* histogram = Create("MACD histogram", &Item[8]);
    Bind(macd, ticks.array());
    Bind(histogram, ticks.array());
    QCOMPARE(macd->GetOutLines()[0]->getCount(), 0);
    QCOMPARE(histogram->GetOutLines()[0]->getCount(), 100 - 6 - 2);
}

void tst_IndicatorCalc::slidingWindowsGiveTheWholeWindows_data()
{
    QTest::addColumn<QVector<double>>("lows");
    QTest::addColumn<QVector<double>>("highs");
    QTest::addColumn<int>("period");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const QVector<double> walk { 1.2, 1.1, 1.3, 0.9, 0.95, 1.4, 1.4, 1.0, 0.8, 1.6, 1.2, 1.25 };
    QVector<double> above(walk.size());
    for (int i = 0; i < walk.size(); ++i)
        above[i] = walk[i] + 0.5;
    QTest::newRow("a walk, window of 3") << walk << above << 3;
    QTest::newRow("window of 1") << walk << above << 1;
    QTest::newRow("window as long as the series") << walk << above << int(walk.size());
    // No window is ever full here, so both searches have to agree on finding nothing.
    QTest::newRow("window longer than the series") << walk << above << int(walk.size()) + 1;
    QTest::newRow("equal prices") << QVector<double>(12, 1.5) << QVector<double>(12, 1.5) << 4;
    QTest::newRow("lows not a number")
        << QVector<double> { 1.0, nan, 0.9, 1.1, nan, nan, nan, 1.2, 1.3, 0.7, 1.0, 1.1 } << above << 3;
    QTest::newRow("highs not a number")
        << walk << QVector<double> { nan, 1.5, 1.6, nan, 1.4, 1.8, 1.7, nan, nan, nan, 1.9, 2.0 } << 4;
    // Zeros of both signs: the windows go to fmin and fmax.
    QTest::newRow("signed zeros") << QVector<double> { 0.0, -0.0, 0.5, -0.0, 0.0, 0.0, -0.5, -0.0, 0.0, 1.0,
        -0.0, 0.0 } << QVector<double> { -0.0, 0.0, -0.5, 0.0, -0.0, -1.0, -0.0, 0.0, -0.0, -0.0, 0.0, -2.0 }
                                  << 3;
    QTest::newRow("infinities") << QVector<double> { 1.0, -inf, 2.0, 3.0, -inf, 1.0, 0.5, 2.0, inf, 1.0, 1.5,
        -1.0 } << QVector<double> { inf, 2.0, 3.0, inf, 4.0, 1.0, 2.0, -inf, 3.0, 5.0, inf, 1.0 }
                                << 2;
    // Longer than the windows the pass works out at once, with a price that is not a number in
    // the second lot.
    QVector<double> longLows, longHighs;
    for (int i = 0; i < 640; ++i) {
        // The steps of 37 modulo 101 pass through all 101 levels before they repeat, so the lows
        // jump about without being random. Bar 3 has 111 % 101 = 10, a low of 1.0 + 0.010 - 0.0012
        // = 1.0088 and a high of 1.0111.
        longLows << 1.0 + 0.001 * ((i * 37) % 101) - 0.0004 * (i % 13);
        longHighs << longLows.back() + 0.002 + 0.0001 * (i % 7);
    }
    longLows[600] = nan;
    QTest::newRow("a long walk, window of 7") << longLows << longHighs << 7;
}

void tst_IndicatorCalc::slidingWindowsGiveTheWholeWindows()
{
    QFETCH(QVector<double>, lows);
    QFETCH(QVector<double>, highs);
    QFETCH(int, period);
    std::vector<coreCalcDpa> table;
    for (int i = 0; i < lows.size(); ++i)
        table.push_back({ 1700000000 + i * 60, lows[i], highs[i], lows[i], highs[i], 1 });
    BarSeries series(table, { 'I', 1, 0 });
    Common::DataArray::CCandleDataPointArray bars(&Item[9], series.array());
    // The same bits; a tie of zeros of both signs may give either zero (fmin and fmax leave it to
    // the compiler, which answers differently from one call site to another).
    const auto same
        = [](double x, double y) { return std::memcmp(&x, &y, sizeof(x)) == 0 || (x == 0 && y == 0); };
    // Passes from every first bar, each also asking its first bar twice, as an update does.
    for (int start = 0; start < bars.getCount(); ++start) {
        // The window keeps its state between calls and is asked for rising bars, so each start
        // gets a new one. The reference below searches its window from scratch for each bar.
        Indicators::SlidingLowHigh window(bars, period);
        for (int a = start; a < bars.getCount(); ++a) {
            for (int again = 0; again < (a == start ? 2 : 1); ++again) {
                // None of the rows has a price of 7, so an output that one search fills and the
                // other leaves alone shows up as a difference.
                double low = 7, high = 7, wholeLow = 7, wholeHigh = 7;
                const bool found = window.at(a, &low, &high);
                QCOMPARE(found, Indicators::WindowLowHigh(bars, a, period, &wholeLow, &wholeHigh));
                QVERIFY2(same(low, wholeLow) && same(high, wholeHigh),
                    qPrintable(QStringLiteral("from %1, bar %2: %3/%4 against %5/%6")
                                   .arg(start)
                                   .arg(a)
                                   .arg(low)
                                   .arg(high)
                                   .arg(wholeLow)
                                   .arg(wholeHigh)));
            }
        }
    }
}

void tst_IndicatorCalc::fullCalculationAfterUpdates_data()
{
    QTest::addColumn<QString>("kind");
    // The names are looked up in the registry and the indicators run with their default settings,
    // so a kind joins the test by its name alone.
    for (const char* kind : { "SMA", "RSI", "Bollinger", "Price Channel", "Williams' %R", "Stochastic",
             "Ichimoku", "Accumulation/Distribution", "Momentum", "MACD", "Alpha-Beta Trend" })
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void tst_IndicatorCalc::fullCalculationAfterUpdates()
{
    QFETCH(QString, kind);
    BarSeries series(500);
    CBaseIndicator* updated = Create(kind, &Item[10]);
    QVERIFY(updated);
    Bind(updated, series.array());
    // More new bars than the lines keep room for, so that they grow on the way.
    for (int step = 0; step < 350; ++step) {
        series.appendBar();
        QCOMPARE(Calc(updated, 0), 0);
    }
    QString why;
    for (int round = 0; round < 3; ++round) {
        // The first two rounds run over 850 bars and the last over 620, where nothing of the
        // longer lines may remain.
        if (round == 2)
            series.truncate(620);
        // The full calculation on lines that took updates, then on lines a full one left.
        QCOMPARE(Calc(updated, 1), 0);
        // A new indicator has been through a single full calculation, by `Bind`, so its lines hold
        // nothing from updates. It is dropped at the end of the round, and the owner is free for
        // the next.
        CBaseIndicator* fresh = Create(kind, &Item[11]);
        Bind(fresh, series.array());
        QVERIFY2(
            SameBits(updated, fresh, &why), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(why)));
        Drop(fresh);
    }
}

void tst_IndicatorCalc::twoBarsAtATimeGiveTheSeriesSteps_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("again");
    // Every remainder by two, four and eight of the first full window and of the bars after it.
    for (const int period : { 1, 2, 14, 15 }) {
        for (const int bars : { 40, 41, 42, 43, 44, 45, 46, 47 }) {
            const QByteArray row = QByteArray::number(period) + " of " + QByteArray::number(bars);
            QTest::newRow("weighted " + row) << "WMA" << period << bars << -1;
            QTest::newRow("Bollinger " + row) << "Bollinger" << period << bars << -1;
            QTest::newRow("CCI " + row) << "CCI" << period << bars << -1;
        }
    }
    // A bar with the time of the one before, inside a block of bars and at a block's start.
    for (const int again : { 29, 32 }) {
        const QByteArray row = "14 of 44, bar " + QByteArray::number(again) + " seen again";
        QTest::newRow("Bollinger " + row) << "Bollinger" << 14 << 44 << again;
        QTest::newRow("CCI " + row) << "CCI" << 14 << 44 << again;
    }
}

void tst_IndicatorCalc::twoBarsAtATimeGiveTheSeriesSteps()
{
    QFETCH(QString, kind);
    QFETCH(int, period);
    QFETCH(int, bars);
    QFETCH(int, again);
    using namespace Common::DataArray;
    BarSeries random(bars);
    std::vector<coreCalcDpa> table;
    for (int i = 0; i < bars; ++i)
        table.push_back(random.bar(i));
    // Just the time is taken over and the prices stay the bar's own, so the two bars share a time
    // without being equal.
    if (again > 0)
        table[size_t(again)].time = table[size_t(again) - 1].time;
    BarSeries series(table, { 'I', 1, 0 });
    const bool weighted = kind == QLatin1String("WMA");
    const bool cci = kind == QLatin1String("CCI");
    const std::vector<std::pair<const char*, double>> keys { { "Should", period }, { "CalcDepth", -1 } };
    // The weighted average is no kind of its own here: it is the "SMA" indicator with calculation
    // type 2.
    CBaseIndicator* indicator = weighted
        ? MakeWith(
            m_core, "SMA", "SMA", { { "Should", period }, { "TypeCalc", 2 }, { "CalcDepth", -1 } }, &Item[12])
        : MakeWith(m_core, kind, cci ? "CCI" : "BOLLINGER", keys, &Item[12]);
    QVERIFY(indicator);
    Bind(indicator, series.array());
    // The series' own steps, one bar at a time; CCI averages the typical prices of its bars.
    CCandleDataPointArray steps(&Item[13], series.array());
    std::vector<coreCalcDpa> typical;
    for (int i = 0; i < bars; ++i) {
        const coreCalcDpa& b = series.bar(i);
        // The results are compared by bits, so the order of these additions matters: another order
        // may round differently.
        const double t = (b.high + b.low + b.close) / 3;
        typical.push_back({ b.time, t, t, t, t, t });
    }
    BarSeries typicals(typical, { 'I', 1, 0 });
    CCandleDataPointArray typicalSteps(&Item[14], typicals.array());
    // The averages keep their running values in here from one bar to the next, so the loop has to
    // pass each bar once and in order.
    workResultData state;
    const auto& lines = indicator->GetOutLines();
    // A bar that repeats a time still gets its own point: 44 bars and a period of 14 give 31
    // points with or without it.
    QCOMPARE(lines[0]->getCount(), bars - period + 1);
    // `QCOMPARE` takes nearly equal doubles as equal, so values that must match to the last bit
    // are compared as bytes.
    const auto same = [](double x, double y) { return std::memcmp(&x, &y, sizeof(x)) == 0; };
    for (int i = 0; i < bars; ++i) {
        double mean = 0;
        const int noMean = weighted ? steps.averagedDataW(i, period, CandleClose, state, &mean)
            : cci                   ? typicalSteps.averagedData(i, period, CandleClose, state, &mean)
                                    : steps.averagedData(i, period, CandleClose, state, &mean);
        if (noMean != 0)
            continue;
        // The first mean comes at bar `period - 1` and belongs to point 0.
        const int k = i - period + 1;
        QCOMPARE(lines[0]->at(k)->time, series.bar(i).time);
        if (weighted) {
            QVERIFY2(same(lines[0]->at(k)->close, mean), qPrintable(QString::number(i)));
        } else if (cci) {
            double deviation = 0;
            QCOMPARE(steps.dispCci(i, mean, period, &deviation), 0);
            const double t = typical[size_t(i)].close;
            // The distance from the mean in units of 0.015 deviations: with a mean of 10, a
            // deviation of 0.2 and a typical price of 10.3 it is 0.3 / 0.003 = 100. When the
            // prices are practically flat, as in a window of one bar, the value is 0 and not a
            // division by almost nothing.
            const double value
                = deviation <= 1e-12 * std::fabs(mean) ? 0.0 : (t - mean) / (0.015 * deviation);
            QVERIFY2(same(lines[0]->at(k)->close, value), qPrintable(QString::number(i)));
        } else {
            double dev = 0;
            QCOMPARE(steps.boliData(i, period, CandleClose, mean, &dev), 0);
            // The lines come in the order upper, middle, lower, with bands 2.5 deviations from the
            // mean: a mean of 1.2 and a deviation of 0.01 give 1.225, 1.2 and 1.175.
            QVERIFY2(same(lines[0]->at(k)->close, mean + 2.5 * dev) && same(lines[1]->at(k)->close, mean)
                    && same(lines[2]->at(k)->close, mean - 2.5 * dev),
                qPrintable(QString::number(i)));
        }
    }
}

void tst_IndicatorCalc::runningAveragesGiveTheSeriesSteps_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("period");
    QTest::addColumn<bool>("repeated");
    QTest::addColumn<int>("field");
    using Common::DataArray::CandleClose;
    using Common::DataArray::CandleMedian;
    // Two fields, two methods, three periods, with and without a repeated bar, make 24 rows. A
    // period of 1 has no warm-up at all.
    for (const int field : { int(CandleClose), int(CandleMedian) })
        for (const int method : { 1, 3 })
            for (const int period : { 1, 2, 14 })
                for (const bool repeated : { false, true })
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2%3%4")
                                                 .arg(method == 1 ? "simple" : "exponential")
                                                 .arg(period)
                                                 .arg(repeated ? ", a bar seen again" : "")
                                                 .arg(field == CandleMedian ? ", of the median" : "")))
                        << method << period << repeated << field;
}

// The simple and the exponential averages run bar after bar with their state held for the run;
// the line has the series' own steps, also where a bar comes again with the time of the one before.
void tst_IndicatorCalc::runningAveragesGiveTheSeriesSteps()
{
    QFETCH(int, method);
    QFETCH(int, period);
    QFETCH(bool, repeated);
    QFETCH(int, field);
    using namespace Common::DataArray;
    BarSeries random(60);
    std::vector<coreCalcDpa> table;
    for (int i = 0; i < random.count(); ++i)
        table.push_back(random.bar(i));
    // Bar 30 lies past the warm-up of the longest period, so the running state is already in use
    // when the time comes again.
    if (repeated)
        table[30].time = table[29].time;
    BarSeries series(table, { 'I', 1, 0 });
    CBaseIndicator* indicator = MakeWith(m_core, "SMA", "SMA",
        { { "Should", period }, { "TypeCalc", method }, { "Field", field }, { "CalcDepth", -1 } }, &Item[12]);
    QVERIFY(indicator);
    Bind(indicator, series.array());
    CCandleDataPointArray steps(&Item[13], series.array());
    workResultData state;
    const auto* line = indicator->GetOutLines()[0];
    const auto f = eCandleField(field);
    // Counts the bars for which the series' step gives a mean, so the expected number of points
    // comes from the steps themselves and not from a formula.
    int k = 0;
    for (int i = 0; i < int(table.size()); ++i) {
        double mean = 0;
        const int noMean = method == 1 ? steps.averagedData(i, period, f, state, &mean)
                                       : steps.averagedDataE(i, period, f, state, &mean);
        if (noMean != 0)
            continue;
        // Tested before the point is read, so a line that is too short fails here. The count after
        // the loop catches one that is too long.
        QVERIFY(k < line->getCount());
        QCOMPARE(line->at(k)->time, table[size_t(i)].time);
        const double got = line->at(k)->close;
        QVERIFY2(std::memcmp(&got, &mean, sizeof mean) == 0, qPrintable(QString::number(i)));
        ++k;
    }
    QCOMPARE(line->getCount(), k);
}

// Aroon's windows, four bars side by side: the offsets of the lowest low and the highest high the
// series' own searches give, the newer bar where two are equal, a value that is not a number
// never taking the place.
void tst_IndicatorCalc::aroonWindowsGiveTheSeriesSearch()
{
    using namespace Common::DataArray;
    std::vector<coreCalcDpa> table;
    // 53 bars hold 43 windows of 11, which is ten lots of four and three left over.
    for (int i = 0; i < 53; ++i) {
        // Few levels, so that windows hold equal lows and highs.
        const double low = 1.0 + 0.001 * ((i * 7) % 5);
        const double high = low + 0.002 + 0.001 * ((i * 3) % 4);
        table.push_back({ 1700000000 + i * 60, low, high, low, high, 1 });
    }
    // Bar 20 would have the lowest level. Without it the window of bars 10 to 20 has its lowest
    // low at bars 10 and 15; the newer one wins, 5 bars back, and its line reads 50.
    table[20].low = std::numeric_limits<double>::quiet_NaN();
    table[33].high = std::numeric_limits<double>::quiet_NaN();
    BarSeries series(table, { 'I', 1, 0 });
    CBaseIndicator* aroon = MakeWith(m_core, "Aroon", "Aroon", { { "CalcDepth", -1 } }, &Item[12]);
    QVERIFY(aroon);
    Bind(aroon, series.array());
    CCandleDataPointArray bars(&Item[13], series.array());
    const auto& lines = aroon->GetOutLines();
    // The defaults: periods of 10 (windows of 11 bars).
    const int period = 10;
    int k = 0;
    for (int i = 0; i < int(table.size()); ++i) {
        int lowAt = 0;
        int highAt = 0;
        if (bars.getMinCandle(CandleLow, i, period + 1, &lowAt) != 0
            || bars.getMaxCandle(CandleHigh, i, period + 1, &highAt) != 0)
            continue;
        QVERIFY(k < lines[0]->getCount());
        // An offset counts back from the current bar: an extreme on this bar gives 100, one 3 bars
        // back 70 and one 10 bars back 0. The first line follows the highs, the second the lows.
        QCOMPARE(lines[0]->at(k)->close, (1 - double(highAt) / period) * 100);
        QCOMPARE(lines[1]->at(k)->close, (1 - double(lowAt) / period) * 100);
        ++k;
    }
    QCOMPARE(lines[0]->getCount(), k);
}

void tst_IndicatorCalc::oscillatorsGiveTheSeriesSteps_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("again");
    for (const char* kind : { "Chaikin Oscillator", "Williams' %R", "RSI" }) {
        QTest::newRow(QByteArray(kind) + ", bars in a row") << kind << -1;
        QTest::newRow(QByteArray(kind) + ", a bar seen again past the warm-up") << kind << 30;
        // Bar 4 comes before the first full window of 14, so the repeated time falls among bars
        // that have not given a value yet.
        QTest::newRow(QByteArray(kind) + ", a bar seen again in the warm-up") << kind << 4;
    }
}

// The Chaikin oscillator runs its money flow's sum and both averages with their states held for
// the run, Williams' %R and RSI their smoothing; each line has the series' own steps (for Chaikin
// the sum of the flows and the exponential averages of 3 and 10 of that sum, for %R the window's
// low and high and a simple average of 3 of the values, for RSI a simple average of 3 of its
// unsmoothed line), also where a bar comes again with the time of the one before.
void tst_IndicatorCalc::oscillatorsGiveTheSeriesSteps()
{
    QFETCH(QString, kind);
    QFETCH(int, again);
    using namespace Common::DataArray;
    BarSeries random(60);
    std::vector<coreCalcDpa> table;
    for (int i = 0; i < random.count(); ++i)
        table.push_back(random.bar(i));
    if (again > 0)
        table[size_t(again)].time = table[size_t(again) - 1].time;
    BarSeries series(table, { 'I', 1, 0 });
    // Each kind reads its settings from a key and fields of its own. Chaikin is given just the
    // depth and keeps its default periods.
    const bool chaikin = kind.startsWith("Chaikin");
    const bool rsi = kind == "RSI";
    CBaseIndicator* indicator = chaikin ? MakeWith(m_core, kind, "MA", { { "CalcDepth", -1 } }, &Item[12])
        : rsi
        ? MakeWith(m_core, kind, "RSI", { { "ShouldAverage", 3 }, { "CalcDepth", -1 } }, &Item[12])
        : MakeWith(m_core, kind, "WillRange", { { "PeriodSmooth", 3 }, { "CalcDepth", -1 } }, &Item[12]);
    QVERIFY(indicator);
    Bind(indicator, series.array());
    // The first step's values, a line of points at the bars' times.
    std::vector<coreCalcDpa> values;
    std::vector<long long> times;
    // These values come from the indicator itself, so for RSI the test covers the smoothing and
    // not the line that is smoothed.
    if (rsi) {
        // The unsmoothed line, the third of its working lines.
        const auto* raw = indicator->GetLines()[2].get();
        for (int i = 0; i < raw->getCount(); ++i)
            values.push_back(*raw->at(i));
        // Without this an empty working line would leave nothing to compare, and the test would
        // pass on two empty results.
        QVERIFY(values.size() > 40);
    } else if (chaikin) {
        std::vector<coreCalcDpa> flows;
        for (const coreCalcDpa& bar : table) {
            // With a high of 12, a low of 10, a close of 11.5 and a volume of 100 the flow is (1.5
            // - 0.5) / 2 * 100 = 50. A bar without a range adds nothing, which also avoids a
            // division by zero.
            const double range = bar.high - bar.low;
            const double flow
                = range == 0 ? 0.0 : ((bar.close - bar.low) - (bar.high - bar.close)) / range * bar.volume;
            flows.push_back({ bar.time, flow, flow, flow, flow, 0 });
        }
        BarSeries flowSeries(flows, { 'I', 1, 0 });
        CCandleDataPointArray flowSteps(&Item[13], flowSeries.array());
        // Holds the running sum between the calls: flows of 50, -20 and 10 give 50, 30 and 40.
        workResultData total;
        for (int i = 0; i < int(flows.size()); ++i) {
            double sum = 0;
            QCOMPARE(flowSteps.CumData(i, CandleClose, total, &sum), 0);
            values.push_back({ flows[size_t(i)].time, sum, sum, sum, sum, 0 });
        }
    } else {
        CCandleDataPointArray bars(&Item[13], series.array());
        for (int i = 0; i < int(table.size()); ++i) {
            double low = 0;
            double high = 0;
            // Bars before the first full window of 14 give no value, so `values` starts later than
            // `table`, and from here on the times are taken from `values`.
            if (!Indicators::WindowLowHigh(bars, i, 14, &low, &high))
                continue;
            // How far the close lies below the window's high, from 0 down to -100: a high of 12, a
            // low of 10 and a close of 11.5 give 0.5 / 2 * -100 = -25. A window without a range
            // gives 0.
            const double value = high == low ? 0 : (high - table[size_t(i)].close) / (high - low) * -100;
            values.push_back({ table[size_t(i)].time, value, value, value, value, 0 });
        }
    }
    BarSeries valueSeries(values, { 'I', 1, 0 });
    CCandleDataPointArray valueSteps(&Item[14], valueSeries.array());
    // Two running averages need a state each. The simple average of the other two kinds uses the
    // first one alone.
    workResultData fastState;
    workResultData slowState;
    // For %R the smoothed line is the second one reported; for the other two kinds the line to
    // check comes first.
    const auto* line = indicator->GetOutLines()[chaikin || rsi ? 0 : 1];
    int k = 0;
    for (int i = 0; i < int(values.size()); ++i) {
        double want = 0;
        if (chaikin) {
            double fast = 0;
            double slow = 0;
            // Both averages are asked before either result is tested. Skipping the slow one while
            // the fast one is not ready would leave its state without those values, and its later
            // results would be off.
            const int noFast = valueSteps.averagedDataE(i, 3, CandleClose, fastState, &fast);
            const int noSlow = valueSteps.averagedDataE(i, 10, CandleClose, slowState, &slow);
            if (noFast || noSlow)
                continue;
            want = fast - slow;
        } else if (valueSteps.averagedData(i, 3, CandleClose, fastState, &want) != 0) {
            continue;
        }
        QVERIFY(k < line->getCount());
        QCOMPARE(line->at(k)->time, values[size_t(i)].time);
        const double got = line->at(k)->close;
        QVERIFY2(std::memcmp(&got, &want, sizeof want) == 0, qPrintable(QString::number(i)));
        ++k;
    }
    QCOMPARE(line->getCount(), k);
}

QTEST_MAIN(tst_IndicatorCalc)
#include "tst_indicatorcalc.moc"
