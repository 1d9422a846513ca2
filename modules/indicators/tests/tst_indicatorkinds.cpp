/*
 * Computes the catalogue's indicators from synthetic bars and compares the points with a second,
 * full calculation, with tables worked by hand or with figures from Python. A test usually creates
 * an indicator for the address of an Item slot, binds a BarSeries to it and reads the lines; when
 * the series changes it calls calculat(0) for an update or calculat(1) for a full calculation. The
 * two-symbol tests differ: there the indicator asks the fake core for its series, and the test
 * supplies the answers. The fake core lives through the whole run, so answers set by one test must
 * be taken back, and cleanup() drops the indicators left under the slots.
 */
#include "api/modulemessages.h"
#include "common/numbers/numbers.h"
#include "modules/indicators/module/cstudycalcmodule.h"
#include "modules/indicators/tests/barseries.h"
#include "modules/indicators/tests/indicatorfixture.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <tuple>

using namespace IndicatorsTest;

namespace {

// Owner keys: the addresses tell the indicators apart, the numbers are not used. Several
// indicators may share a slot.
int Item[8];

// The name selects the kind to create, and the node is where MakeWith() stores the settings for
// it. Neither can be derived from the other: Ichimoku goes with "ISHIMOKU" and the Chaikin
// Oscillator with "MA".
struct Kind
{
    const char* name;
    const char* node; // the defaults node
};

const Kind kKinds[] = {
    { "Alpha-Beta Trend", "ABTrend" },
    { "ZigZag", "ZigZag" },
    { "AC", "AC" },
    { "Accumulation/Distribution", "AccumDistrib" },
    { "ADX", "ADX" },
    { "Alligator", "ALLIGATOR" },
    { "Bollinger", "BOLLINGER" },
    { "CCI", "CCI" },
    { "Fractal", "Fractal" },
    { "Aroon", "Aroon" },
    { "ATR", "ATR" },
    { "Chaikin Oscillator", "MA" },
    { "Detrend Oscillator", "DETREND" },
    { "Awesome Oscillator", "AO" },
    { "Bears Power", "BearsPower" },
    { "Bulls Power", "BullsPower" },
    { "SMA", "SMA" },
    { "RSI", "RSI" },
    { "Stochastic", "STOCHASTIC" },
    { "Momentum", "MOMENTUM" },
    { "MFI", "MFI" },
    { "Price Channel", "PriceChanel" },
    { "Parabolic SAR", "ParabolicSAR" },
    { "Ichimoku", "ISHIMOKU" },
    { "Rate Of Change", "RateOfChange" },
    { "Price Oscillator", "PRICEOSCILLATOR" },
    { "RAVI", "RAVI" },
    { "Williams' %R", "WillRange" },
    { "Volume", "VOLUME" },
    { "Pivot Points", "Pivot" },
};

// Both objects hold the same points in every line, reported or not, all value slots compared.
bool SameLines(CBaseIndicator* update, CBaseIndicator* full, QString* why)
{
    // Takes the lines from GetLines(), not GetOutLines(), so working lines that a chart does not
    // get are compared as well. Both objects must be of the same kind, since the loop runs over
    // the lines of the second and indexes the first with the same number.
    const auto& u = update->GetLines();
    const auto& f = full->GetLines();
    for (size_t k = 0; k < f.size(); ++k) {
        // Checked before the points, so that the index below is valid in both lines.
        if (u[k]->getCount() != f[k]->getCount()) {
            *why = QStringLiteral("line %1: %2 points against %3")
                       .arg(k)
                       .arg(u[k]->getCount())
                       .arg(f[k]->getCount());
            return false;
        }
        for (int i = 0; i < f[k]->getCount(); ++i) {
            const coreCalcDpa* a = u[k]->at(i);
            const coreCalcDpa* b = f[k]->at(i);
            const double values[2][5] = { { a->open, a->high, a->low, a->close, a->volume },
                { b->open, b->high, b->low, b->close, b->volume } };
            for (int s = 0; s < 5; ++s) {
                // The tolerance is relative to the larger of the two values, with a floor of 1e-12
                // that keeps two zeros from giving 0 / 0. For example, 0 against 1e-25 gives 1e-13
                // and passes, while 0 against 1e-23 gives 1e-11 and fails. Times must match
                // exactly.
                const double scale = std::max({ std::fabs(values[0][s]), std::fabs(values[1][s]), 1e-12 });
                if (a->time != b->time || std::fabs(values[0][s] - values[1][s]) / scale > 1e-12) {
                    *why = QStringLiteral("line %1 point %2 slot %3: %4 at %5 against %6 at %7")
                               .arg(k)
                               .arg(i)
                               .arg(s)
                               .arg(values[0][s], 0, 'g', 17)
                               .arg(a->time)
                               .arg(values[1][s], 0, 'g', 17)
                               .arg(b->time);
                    return false;
                }
            }
        }
    }
    return true;
}

// Builds a one-minute bar, with NAN standing for "no close given": the close is then the middle of
// the range, and the open equals the close. Bar(2, 14, 13) has the time 1700000120, open and close
// 13.5 and volume 100.
coreCalcDpa Bar(int i, double high, double low, double close = NAN, double volume = 100)
{
    coreCalcDpa b;
    b.time = 1700000000 + i * 60;
    b.high = high;
    b.low = low;
    b.close = std::isnan(close) ? (high + low) / 2 : close;
    b.open = b.close;
    b.volume = volume;
    return b;
}

// Minute bars. The same kind 'I' with 60 is used for hourly bars in pivotTable(), and 'D' with 0
// for daily ones.
const namePeriod kMinute { 'I', 1, 0 };

// Rounds to five decimals, halves away from zero: 1.234567 becomes 1.23457.
double Round5(double v)
{
    return std::round(v * 1e5) / 1e5;
}

} // namespace

// The kinds of the catalogue computed from bars: updates against full calculations, where the
// lines start, the hand-worked ZigZag and Fractal tables and the values that must not reach a chart.
class tst_IndicatorKinds : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void updateGivesTheFullCalculation_data();
    void updateGivesTheFullCalculation();
    void warmUp_data();
    void warmUp();
    void zigZagTable_data();
    void zigZagTable();
    void fractalTable_data();
    void fractalTable();
    void fractalFoundOnceItsFifthBarExists();
    void noInfiniteValues();
    void firstHistogramValueCountsAsRising();
    void ticks_data();
    void ticks();
    void accumulationTable();
    void flatBars();
    void zigZagTextEdges_data();
    void zigZagTextEdges();
    void parabolicSarClimbsToMaximum();
    void parabolicSarReversesToTheExtreme();
    void parabolicSarLastBarMoved();
    void windowsTakeAnyPrice_data();
    void windowsTakeAnyPrice();
    void flatAndEmptyValues();
    void pivotTable_data();
    void pivotTable();
    void twoSymbolsPythonTable();
    void twoSymbols_data();
    void twoSymbols();

private:
    ZqTest::FakeCore m_core;
};

void tst_IndicatorKinds::initTestCase()
{
    StartModule(m_core);
}

void tst_IndicatorKinds::cleanup()
{
    auto& list = static_cast<CStudyCalcModule*>(GetModule())->GetIndicators();
    for (int& item : Item) {
        // A loop, because tests put more than one indicator under a slot: noInfiniteValues() has
        // both CCI and Aroon on Item[5].
        while (CBaseIndicator* o = list.isMyOwner(&item))
            Drop(o);
    }
}

void tst_IndicatorKinds::updateGivesTheFullCalculation_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("bars");
    // The row carries the index into kKinds, so a kind added to the table gets its rows here
    // without further work.
    for (int k = 0; k < int(std::size(kKinds)); ++k) {
        QTest::newRow(QByteArray(kKinds[k].name) + ", 300 bars") << k << 300;
        // Ticks that reach the lines while they still warm up; the pivots need a whole day first.
        if (QByteArray(kKinds[k].name) != "Pivot Points")
            QTest::newRow(QByteArray(kKinds[k].name) + ", from its first bar") << k << 1;
    }
}

// Two indicators of the same kind watch the same series. One gets just updates, the other is
// calculated afresh at each step, and after each step their lines must agree. An update that keeps
// stale state, such as a running sum still holding the last bar's former price, shows up as a
// difference.
void tst_IndicatorKinds::updateGivesTheFullCalculation()
{
    QFETCH(int, kind);
    QFETCH(int, bars);
    const Kind& k = kKinds[kind];
    BarSeries series(std::max(bars, 2));
    series.truncate(bars);
    // A CalcDepth of -1 takes the whole history, so the range begins at bar 0 and does not move
    // while bars are appended.
    CBaseIndicator* update = MakeWith(m_core, k.name, k.node, { { "CalcDepth", -1 } }, &Item[0]);
    CBaseIndicator* full = MakeWith(m_core, k.name, k.node, { { "CalcDepth", -1 } }, &Item[1]);
    QVERIFY(update && full);
    Bind(update, series.array());
    Bind(full, series.array());
    // From one bar, enough new bars for the longest warm-up (AC: 38).
    const int steps = bars > 1 ? 30 : 120;
    // Two changes of the last bar, then a new bar, and so on. With 30 steps this adds 10 bars;
    // with 120 steps it adds 40, so a series that began with one bar ends with 41, more than the
    // 38 the longest warm-up needs.
    for (int step = 0; step < steps; ++step) {
        // The changes vary in order as well: steps 0 and 1 move the bar by -0.0011 and 0.0007,
        // steps 3 and 4 by 0.0007 and -0.0011.
        if (step % 3 == 2)
            series.appendBar();
        else
            series.changeLast(step % 2 ? 0.0007 : -0.0011);
        QCOMPARE(update->calculat(0), 0);
        QCOMPARE(full->calculat(1), 0);
        QString why;
        QVERIFY2(SameLines(update, full, &why), qPrintable(QStringLiteral("step %1: %2").arg(step).arg(why)));
    }
    // Two empty lines would have compared equal all the way, so the test also asks for points at
    // the end.
    QVERIFY(update->GetOutLines()[0]->getCount() > 0);
}

void tst_IndicatorKinds::warmUp_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("node");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("first"); // the first bar with a point, from the start of the range
    QTest::addColumn<int>("shift"); // bars between a point's bar and the bar whose time it has
    // One entry makes two test rows: first applies when the range is the whole history,
    // firstWithDepth when it starts at bar 300 of 1300. They differ for kinds that read bars
    // before the range. ATR needs the bar before its first one, so it starts at 20 from bar 0 but
    // at 19 within the history.
    struct Row
    {
        const char* name;
        const char* kind;
        const char* node;
        int line;
        int first;
        int firstWithDepth;
        // Positive values draw a point later than the bar it was computed from, negative ones
        // earlier. The Alligator's jaw, first computed at bar 12 and shifted by 8, has the time of
        // bar 20; the lagging Ichimoku line, 26 with -26, has the time of bar 0.
        int shift;
    };
    // The first bar of a range within the history reads the bar before it (true ranges, moves).
    const Row rows[] = {
        { "Bollinger", "Bollinger", "BOLLINGER", 0, 19, 19, 0 },
        { "CCI", "CCI", "CCI", 0, 19, 19, 0 },
        // Aroon's windows reach into the history before the range.
        { "Aroon up", "Aroon", "Aroon", 0, 10, 0, 0 },
        { "Aroon down", "Aroon", "Aroon", 1, 10, 0, 0 },
        { "ATR", "ATR", "ATR", 0, 20, 19, 0 },
        { "A/D", "Accumulation/Distribution", "AccumDistrib", 0, 0, 0, 0 },
        { "Chaikin", "Chaikin Oscillator", "MA", 0, 9, 9, 0 },
        { "Detrend", "Detrend Oscillator", "DETREND", 0, 19, 19, -3 },
        { "AO", "Awesome Oscillator", "AO", 0, 33, 33, 0 },
        { "AC", "AC", "AC", 1, 33, 33, 0 },
        { "Bears", "Bears Power", "BearsPower", 0, 12, 12, 0 },
        { "Bulls", "Bulls Power", "BullsPower", 0, 12, 12, 0 },
        { "ADX DI+", "ADX", "ADX", 0, 20, 19, 0 },
        { "ADX", "ADX", "ADX", 2, 39, 38, 0 },
        { "Alligator jaw", "Alligator", "ALLIGATOR", 0, 12, 12, 8 },
        { "Alligator lips", "Alligator", "ALLIGATOR", 2, 4, 4, 3 },
        { "Alpha-Beta channel", "Alpha-Beta Trend", "ABTrend", 0, 9, 9, 0 },
        { "Alpha-Beta LR", "Alpha-Beta Trend", "ABTrend", 1, 14, 14, 0 },
        { "ZigZag", "ZigZag", "ZigZag", 0, 0, 0, 0 },
        { "Fractal", "Fractal", "Fractal", 0, 0, 0, 0 },
        { "SMA", "SMA", "SMA", 0, 19, 19, 0 },
        // RSI's first window of changes and the channel's window reach into the history.
        { "RSI", "RSI", "RSI", 0, 9, 0, 0 },
        { "Stochastic %K", "Stochastic", "STOCHASTIC", 0, 6, 2, 0 },
        { "Stochastic %D", "Stochastic", "STOCHASTIC", 1, 8, 4, 0 },
        { "Momentum", "Momentum", "MOMENTUM", 0, 20, 0, 0 },
        { "MFI", "MFI", "MFI", 0, 0, 0, 0 },
        { "Price Channel up", "Price Channel", "PriceChanel", 0, 19, 0, 0 },
        { "Price Channel down", "Price Channel", "PriceChanel", 1, 19, 0, 0 },
        { "Parabolic SAR", "Parabolic SAR", "ParabolicSAR", 0, 0, 0, 0 },
        // Ichimoku's windows never take bar 0.
        { "Ichimoku Tenkan", "Ichimoku", "ISHIMOKU", 0, 9, 0, 0 },
        { "Ichimoku Kijun", "Ichimoku", "ISHIMOKU", 1, 26, 0, 0 },
        { "Ichimoku span A", "Ichimoku", "ISHIMOKU", 2, 26, 0, 26 },
        { "Ichimoku span B", "Ichimoku", "ISHIMOKU", 3, 52, 0, 26 },
        { "Ichimoku lagging", "Ichimoku", "ISHIMOKU", 4, 26, 0, -26 },
        { "Rate Of Change", "Rate Of Change", "RateOfChange", 0, 14, 0, 0 },
        { "Price Oscillator", "Price Oscillator", "PRICEOSCILLATOR", 0, 6, 6, 0 },
        { "Williams %R", "Williams' %R", "WillRange", 0, 13, 0, 0 },
        { "Volume", "Volume", "VOLUME", 0, 0, 0, 0 },
    };
    for (const Row& r : rows) {
        QTest::newRow(QByteArray(r.name) + " from bar 0")
            << r.kind << QByteArray(r.node) << r.line << -1 << r.first << r.shift;
        QTest::newRow(QByteArray(r.name) + " depth 1000 of 1300")
            << r.kind << QByteArray(r.node) << r.line << 1000 << r.firstWithDepth << r.shift;
    }
}

void tst_IndicatorKinds::warmUp()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, node);
    QFETCH(int, line);
    QFETCH(int, depth);
    QFETCH(int, first);
    QFETCH(int, shift);
    // With a depth of 1000 the series has 1300 bars, which leaves 300 in front of the range for
    // windows that reach back.
    BarSeries series(depth == -1 ? 300 : 1300);
    // A defaults node with values reads the periods of ADX and CCI as 20 and the Alligator's averages
    // as WMA: the simple averages are given where they matter.
    CBaseIndicator* indicator = MakeWith(m_core, kind, node.constData(),
        { { "CalcDepth", depth }, { "TypeCalc1", 1 }, { "TypeCalc3", 1 } }, &Item[2]);
    QVERIFY(indicator);
    Bind(indicator, series.array());
    const int start = indicator->GetOffsetForDepth();
    QCOMPARE(start, depth == -1 ? 0 : 300);
    const auto* out = indicator->GetOutLines()[size_t(line)];
    // The shift changes times, not the number of points. SMA from bar 0 has 300 - 0 - 19 = 281
    // points, ATR with the depth has 1300 - 300 - 19 = 981.
    QCOMPARE(out->getCount(), series.count() - start - first);
    // For the Alligator's lips from bar 0 this is bar 0 + 4 + 3 = 7: computed at bar 4, drawn
    // three bars later.
    QCOMPARE(out->at(0)->time, series.bar(start + first + shift).time);
}

void tst_IndicatorKinds::zigZagTable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("change");
    QTest::addColumn<QVector<double>>("line");
    // Turns at the low of bar 0, the high of bar 2, the low of bar 5; the last leg to the newest
    // extreme: the high of bar 7 or, with 1 point, the low of bar 8 that moved 1.3 back from it.
    QTest::newRow("1 point") << 0 << 1.0
                             << QVector<double> { 9, 11.5, 14, 14 - 3.2 / 3, 14 - 6.4 / 3, 10.8, 11.65, 12.5,
                                    11.2 };
    // From the high of 12.5 to the low of 11.2 is a move of 1.3, or 10.4 percent of 12.5, which is
    // less than 12. The last low is therefore no new extreme, and bar 8 keeps the level 12.5. The
    // earlier legs are large enough under both rules, so the first eight values are the same.
    QTest::newRow("12 percent") << 1 << 12.0
                                << QVector<double> { 9, 11.5, 14, 14 - 3.2 / 3, 14 - 6.4 / 3, 10.8, 11.65,
                                       12.5, 12.5 };
}

void tst_IndicatorKinds::zigZagTable()
{
    QFETCH(int, kind);
    QFETCH(double, change);
    QFETCH(QVector<double>, line);
    const double highs[] = { 10, 12, 14, 13, 12, 11.5, 12, 12.5, 12.2 };
    const double lows[] = { 9, 11, 13, 12.5, 11, 10.8, 11.5, 12, 11.2 };
    std::vector<coreCalcDpa> table;
    for (int i = 0; i < 9; ++i)
        table.push_back(Bar(i, highs[i], lows[i]));
    BarSeries series(table, kMinute);
    // Field 2 makes the lower turns use the low and FieldUp 1 the upper turns the high, as the
    // parameter text at the end confirms.
    CBaseIndicator* zigzag = MakeWith(m_core, "ZigZag", "ZigZag",
        { { "ValueChange", change }, { "TypeCalc", kind }, { "Field", 2 }, { "FieldUp", 1 } }, &Item[3]);
    Bind(zigzag, series.array());
    const auto* out = zigzag->GetOutLines()[0];
    QCOMPARE(out->getCount(), 9);
    // There is a point for each bar, also between turns, where the value lies on the straight line
    // between them. From 14 at bar 2 to 10.8 at bar 5 the line falls by 3.2 / 3 a bar.
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(out->at(i)->time, table[size_t(i)].time);
        QVERIFY2(std::fabs(out->at(i)->close - line[i]) < 1e-12,
            qPrintable(QStringLiteral("bar %1: %2 against %3").arg(i).arg(out->at(i)->close).arg(line[i])));
    }
    QCOMPARE(
        ParamsText(zigzag), QStringLiteral("%1/%2/Low/High").arg(change).arg(kind ? "Percent" : "Points"));
}

// A mark of 0 is no fractal, 1 an up fractal, 2 a down fractal and 3 both on the same bar. The
// middle bar must be strictly beyond its two neighbours on either side: an equal high on the left
// or the right is enough for no mark. The flat highs and lows keep the other direction out of a
// row.
void tst_IndicatorKinds::fractalTable_data()
{
    QTest::addColumn<QVector<double>>("highs");
    QTest::addColumn<QVector<double>>("lows");
    QTest::addColumn<int>("mark");
    QTest::addColumn<uint>("colour");
    const QVector<double> flatLows { 0.5, 0.5, 0.5, 0.5, 0.5 };
    const QVector<double> flatHighs { 10, 10, 10, 10, 10 };
    QTest::newRow("up fractal") << QVector<double> { 1, 2, 5, 3, 4 } << flatLows << 1 << 0xFF0000FFu;
    QTest::newRow("equal high on the right")
        << QVector<double> { 1, 2, 5, 5, 4 } << flatLows << 0 << 0xFFA0A0A4u;
    QTest::newRow("equal high on the left")
        << QVector<double> { 5, 2, 5, 3, 1 } << flatLows << 0 << 0xFFA0A0A4u;
    QTest::newRow("down fractal") << flatHighs << QVector<double> { 5, 4, 1, 2, 3 } << 2 << 0xFFFF0000u;
    QTest::newRow("both") << QVector<double> { 11, 12, 15, 13, 14 } << QVector<double> { 5, 4, 1, 2, 3 } << 3
                          << 0xFF00FF00u;
}

void tst_IndicatorKinds::fractalTable()
{
    QFETCH(QVector<double>, highs);
    QFETCH(QVector<double>, lows);
    QFETCH(int, mark);
    QFETCH(uint, colour);
    std::vector<coreCalcDpa> table;
    for (int i = 0; i < 5; ++i)
        table.push_back(Bar(i, highs[i], lows[i]));
    BarSeries series(table, kMinute);
    CBaseIndicator* fractal = Create("Fractal", &Item[4]);
    Bind(fractal, series.array());
    const auto* out = fractal->GetOutLines()[0];
    QCOMPARE(out->getDataPointArray()->dataKind, 4);
    QCOMPARE(out->getCount(), 5);
    // The points hold drawing data in the price slots. The open has the bar's high when there is a
    // mark and 0 when there is none, the high has the mark itself and the close has the bar's low.
    // In this table the mark can sit on bar 2 alone, the one bar with two neighbours on both
    // sides.
    for (int i = 0; i < 5; ++i) {
        const coreCalcDpa* p = out->at(i);
        QCOMPARE(p->time, table[size_t(i)].time);
        QCOMPARE(p->open, mark ? highs[i] : 0.0);
        QCOMPARE(int(p->high), i == 2 ? mark : 0);
        QCOMPARE(p->close, lows[i]);
        // The colour is stored as a signed 32-bit number in a double, so 0xFF0000FF is held as
        // -16776961. It has to go through int first, because converting a negative double straight
        // to an unsigned type is undefined.
        QCOMPARE(uint(int(p->volume)), colour);
    }
}

void tst_IndicatorKinds::fractalFoundOnceItsFifthBarExists()
{
    // Highs 1, 2, 5 and 3: bar 2 already stands above its neighbours but has just one bar to its
    // right, so it must not be marked yet.
    std::vector<coreCalcDpa> table;
    const double highs[] = { 1, 2, 5, 3 };
    for (int i = 0; i < 4; ++i)
        table.push_back(Bar(i, highs[i], 0.5));
    BarSeries series(table, kMinute);
    CBaseIndicator* fractal = Create("Fractal", &Item[4]);
    Bind(fractal, series.array());
    const auto* out = fractal->GetOutLines()[0];
    QCOMPARE(out->getCount(), 4);
    QCOMPARE(out->at(2)->high, 0.0);
    series.push(Bar(4, 4, 0.5));
    // The update has to return to the point two bars before the last one, because the new bar
    // decides about bar 2 and not about itself. Its high of 4 lies below 5, so the mark appears.
    QCOMPARE(fractal->calculat(0), 0);
    QCOMPARE(out->getCount(), 5);
    QCOMPARE(out->at(2)->high, 1.0);
    // The fifth bar rises above the middle: the fractal goes again.
    series.setLast(Bar(4, 6, 0.5));
    QCOMPARE(fractal->calculat(0), 0);
    QCOMPARE(out->at(2)->high, 0.0);
    // The colour has to go back together with the mark; a point with the old colour would be left
    // half changed.
    QCOMPARE(uint(int(out->at(2)->volume)), 0xFFA0A0A4u);
}

void tst_IndicatorKinds::noInfiniteValues()
{
    // A flat window: no deviation for CCI; Aroon with a stored period of 0 keeps its default.
    std::vector<coreCalcDpa> table;
    for (int i = 0; i < 40; ++i)
        table.push_back(Bar(i, 1.1, 1.1, 1.1));
    BarSeries flat(table, kMinute);
    // Created without stored settings, so CCI runs with its built-in period; the Aroon below gets
    // stored periods that cannot be used, 0 and -2, and both must fall back to 10.
    CBaseIndicator* cci = Create("CCI", &Item[5]);
    CBaseIndicator* aroon
        = MakeWith(m_core, "Aroon", "Aroon", { { "PeriodUp", 0 }, { "PeriodDown", -2 } }, &Item[5]);
    QCOMPARE(ParamsText(aroon), QStringLiteral("10/10"));
    for (CBaseIndicator* i : { cci, aroon }) {
        Bind(i, flat.array());
        for (const auto* line : i->GetOutLines()) {
            // Without this an indicator that draws nothing would pass, as the loop below would
            // have no points to check.
            QVERIFY(line->getCount() > 0);
            for (int k = 0; k < line->getCount(); ++k)
                QVERIFY(std::isfinite(line->at(k)->close));
        }
    }
    // All prices are equal, so both the distance from the average and the mean deviation are 0.
    // The quotient has no value of its own, and the expected answer is 0.
    QCOMPARE(cci->GetOutLines()[0]->at(0)->close, 0.0);
    // Chaikin without stored periods keeps 3 and 10, not equal ones that draw 0 everywhere.
    CBaseIndicator* chaikin
        = MakeWith(m_core, "Chaikin Oscillator", "MA", { { "CalcDepth", 500 } }, &Item[6]);
    QCOMPARE(ParamsText(chaikin), QStringLiteral("3/10"));
}

void tst_IndicatorKinds::firstHistogramValueCountsAsRising()
{
    BarSeries series(100);
    for (const char* kind : { "AC", "Awesome Oscillator" }) {
        CBaseIndicator* indicator = Create(kind, &Item[7]);
        Bind(indicator, series.array());
        const auto& out = indicator->GetOutLines();
        // The first point with a value: in the green line, the red one 0.
        int k = 0;
        // Skips the leading points where both lines are 0. The loop has no end check and relies on
        // a nonzero value among the points of 100 bars.
        while (out[0]->at(k)->close == 0 && out[1]->at(k)->close == 0)
            ++k;
        QCOMPARE(out[0]->at(k)->close, 0.0);
        QVERIFY(out[1]->at(k)->close != 0);
        // AC subtracts a five-point average of the Awesome Oscillator from the oscillator itself,
        // so its first four points have no value yet. Counted in bars that is index 33 + 4 = 37,
        // the 38th bar, the warm-up that updateGivesTheFullCalculation() allows for.
        QCOMPARE(k, QByteArray(kind) == "AC" ? 4 : 0);
        for (int i = 0; i < out[0]->getCount(); ++i)
            QVERIFY(out[0]->at(i)->close == 0 || out[1]->at(i)->close == 0);
    }
}

// The empty column says whether the kind draws nothing at all on a tick series. The answer must be
// the same after binding and after an update with one more tick.
void tst_IndicatorKinds::ticks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("empty");
    QTest::newRow("Alligator") << "Alligator" << true;
    QTest::newRow("ATR") << "ATR" << true;
    QTest::newRow("Bollinger") << "Bollinger" << false;
    QTest::newRow("Detrend") << "Detrend Oscillator" << false;
    QTest::newRow("SMA") << "SMA" << true;
    QTest::newRow("RSI") << "RSI" << true;
    QTest::newRow("Momentum") << "Momentum" << false;
    QTest::newRow("MFI") << "MFI" << false;
    QTest::newRow("Parabolic SAR") << "Parabolic SAR" << false;
}

void tst_IndicatorKinds::ticks()
{
    QFETCH(QString, kind);
    QFETCH(bool, empty);
    BarSeries ticks(100, 7u, 0);
    CBaseIndicator* indicator = Create(kind, &Item[7]);
    Bind(indicator, ticks.array());
    QCOMPARE(indicator->GetOutLines()[0]->getCount() == 0, empty);
    ticks.appendBar();
    QCOMPARE(indicator->calculat(0), 0);
    QCOMPARE(indicator->GetOutLines()[0]->getCount() == 0, empty);
    if (kind.startsWith("Detrend")) {
        // The value of tick 19 is drawn at the time of tick 16.
        const auto* out = indicator->GetOutLines()[0];
        // Detrend draws three places back here just as it does on bars in warmUp().
        QCOMPARE(out->at(0)->time, ticks.bar(19 - 3).time);
    }
}

void tst_IndicatorKinds::accumulationTable()
{
    // Close at the high adds the volume, at the low takes it away; a bar without a range adds nothing.
    const std::vector<coreCalcDpa> table = { Bar(0, 1.2, 1.1, 1.2, 300), Bar(1, 1.3, 1.1, 1.1, 100),
        Bar(2, 1.1, 1.1, 1.1, 500), Bar(3, 1.4, 1.0, 1.3, 200) };
    // Two digits are given with the series, enough for the prices of this table, so the rounding
    // does not change them.
    BarSeries series(table, kMinute, 2);
    CBaseIndicator* ad = Create("Accumulation/Distribution", &Item[5]);
    Bind(ad, series.array());
    const auto* out = ad->GetOutLines()[0];
    QCOMPARE(out->getCount(), 4);
    // The last bar closes at 1.3 in a range from 1.0 to 1.4: (0.3 - 0.1) / 0.4 of a volume of 200
    // adds 100 to the sum of 200. The flat third bar leaves the sum as it was.
    const double want[] = { 300, 200, 200, 200 + 100 };
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::fabs(out->at(i)->close - want[i]) < 1e-9,
            qPrintable(QString::number(out->at(i)->close, 'g', 17)));

    // A longer run, which the calculation takes four bars at a time where the processor can, of
    // every kind of bar: ranges both ways, flat bars, closes at an end, negative prices, a volume
    // past the rounding's reach and prices that are not numbers. Each point has the bits of the
    // steps done one by one with roundFloat.
    std::vector<coreCalcDpa> odd;
    // The count is not a multiple of four: 43 bars make ten groups and leave three over, so the
    // steps for the remainder are covered too.
    for (int i = 0; i < 43; ++i) {
        const double base = 1.1 + 0.0137 * (i % 9) - 0.004 * (i % 4);
        // The differing cycle lengths mix the cases. At bar 20 the high equals the base while the
        // close is 0.0033 above it, so a close outside the bar's range occurs as well.
        coreCalcDpa bar = Bar(i, base + 0.00731 * (i % 5), base - 0.00417 * (i % 3),
            base + 0.0011 * (i % 7 - 3), 100 + 37 * (i % 11));
        switch (i % 8) {
        case 1:
            bar.high = bar.low = bar.close = base;
            break;
        case 3:
            bar.close = bar.high;
            break;
        case 5:
            // Mirrored below zero, the range becomes 0.02 - 0.00731 * (i % 5) - 0.00417 * (i % 3).
            // At bar 5 that is 0.01166, while at bar 29 it is -0.01758, a high below the low.
            bar.high = -bar.high;
            bar.low = -bar.low - 0.02;
            bar.close = -base;
            break;
        case 6:
            // Past the rounding's reach once; near the end, not a number, which the sum keeps.
            if (i == 14)
                bar.volume = 3e30;
            if (i == 38)
                bar.volume = NAN;
            break;
        case 7:
            if (i == 39)
                bar.low = NAN;
            break;
        default:
            break;
        }
        odd.push_back(bar);
    }
    const int digits = 5;
    BarSeries oddSeries(odd, kMinute, digits);
    CBaseIndicator* oddAd = Create("Accumulation/Distribution", &Item[6]);
    Bind(oddAd, oddSeries.array());
    const auto* oddOut = oddAd->GetOutLines()[0];
    QCOMPARE(oddOut->getCount(), int(odd.size()));
    double sum = 0;
    // Repeats the calculation one bar at a time. The order of the steps is part of the
    // expectation: the differences, their product with the volume and the range are each rounded,
    // but the quotient and the sum are not. Another order or a combined rounding could change the
    // last bits, and the comparison below is by bits.
    for (int i = 0; i < int(odd.size()); ++i) {
        const coreCalcDpa& b = odd[size_t(i)];
        // Skips a bar whose close equals both its high and its low. A price that is not a number
        // differs from everything, so such a bar is not skipped and turns the sum into NaN for the
        // rest of the run.
        if (b.close != b.high || b.close != b.low) {
            const double up = Common::roundFloat(b.close - b.low, digits);
            const double down = Common::roundFloat(b.high - b.close, digits);
            const double flow = Common::roundFloat((up - down) * b.volume, digits);
            const double range = Common::roundFloat(b.high - b.low, digits);
            if (range != 0)
                sum = flow / range + sum;
        }
        const double got = oddOut->at(i)->close;
        // Two NaN values can have different bits, so they are accepted as a pair before the bytes
        // are compared. The byte comparison would also tell 0 from -0, which == does not.
        QVERIFY2((std::isnan(got) && std::isnan(sum)) || std::memcmp(&got, &sum, sizeof sum) == 0,
            qPrintable(
                QStringLiteral("bar %1: %2 against %3").arg(i).arg(got, 0, 'g', 17).arg(sum, 0, 'g', 17)));
    }
}

void tst_IndicatorKinds::flatBars()
{
    // No range and no deviation: the Bollinger lines coincide, ADX's DI lines are 0 with no index.
    std::vector<coreCalcDpa> table;
    for (int i = 0; i < 60; ++i)
        table.push_back(Bar(i, 1.1, 1.1, 1.1));
    BarSeries flat(table, kMinute);
    CBaseIndicator* bollinger = Create("Bollinger", &Item[5]);
    CBaseIndicator* adx = Create("ADX", &Item[6]);
    Bind(bollinger, flat.array());
    Bind(adx, flat.array());
    const auto& bands = bollinger->GetOutLines();
    // A window of 20 over 60 bars gives 60 - 20 + 1 = 41 points.
    QCOMPARE(bands[0]->getCount(), 41);
    for (int k = 0; k < bands[0]->getCount(); ++k) {
        QCOMPARE(bands[0]->at(k)->close, bands[1]->at(k)->close);
        QCOMPARE(bands[2]->at(k)->close, bands[1]->at(k)->close);
    }
    const auto& lines = adx->GetOutLines();
    // Created without stored settings, ADX has its first DI value at bar 14, hence 60 - 14 = 46
    // points. The 20 seen in warmUp() comes from a defaults node that has values.
    QCOMPARE(lines[0]->getCount(), 60 - 14);
    for (int k = 0; k < lines[0]->getCount(); ++k) {
        QCOMPARE(lines[0]->at(k)->close, 0.0);
        QCOMPARE(lines[1]->at(k)->close, 0.0);
    }
    // The index divides by the sum of the two DI values. With both at 0 there is no quotient, and
    // the line stays empty instead of showing zeros or NaN.
    QCOMPARE(lines[2]->getCount(), 0);
}

void tst_IndicatorKinds::zigZagTextEdges_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    // Just the type 1 means percent; another number falls back to points. The 0.01 and the last
    // "Close" are the defaults of the two settings that this test does not store.
    QTest::newRow("TypeCalc 2 is points") << 2 << 3 << "0.01/Points/Close/Close";
    QTest::newRow("a field outside the table reads Open") << 0 << 99 << "0.01/Points/Open/Close";
}

void tst_IndicatorKinds::zigZagTextEdges()
{
    QFETCH(int, kind);
    QFETCH(int, field);
    QFETCH(QString, text);
    // No bars are bound: the parameter text depends on the settings alone.
    CBaseIndicator* zigzag
        = MakeWith(m_core, "ZigZag", "ZigZag", { { "TypeCalc", kind }, { "Field", field } }, &Item[5]);
    QCOMPARE(ParamsText(zigzag), text);
}

namespace {

// Bars rising by 1 a bar, each with a new high and a range of 0.5.
std::vector<coreCalcDpa> RisingBars(int count)
{
    // Bar i has the high 10 + i, the low 9.5 + i and, as no close is given, the close 9.75 + i.
    std::vector<coreCalcDpa> bars;
    for (int i = 0; i < count; ++i)
        bars.push_back(Bar(i, 10 + i, 9.5 + i));
    return bars;
}

} // namespace

void tst_IndicatorKinds::parabolicSarClimbsToMaximum()
{
    BarSeries series(RisingBars(20), kMinute);
    CBaseIndicator* sar = Create("Parabolic SAR", &Item[3]);
    Bind(sar, series.array());
    const auto* line = sar->GetOutLines()[0];
    QCOMPARE(line->getCount(), 20);
    // In a rising start the SAR begins at the low of the first bar, 9.5.
    QCOMPARE(line->at(0)->close, 9.5);
    // Each bar's factor, read back from its step towards the extreme: one step more per new high
    // up to the maximum, then the maximum.
    for (int a = 1; a < 20; ++a) {
        // The SAR moves by factor * (extreme - previous SAR), and in this series the extreme is
        // the bar's own high, so the factor is the step divided by that distance. At bar 1 it is
        // 0.04 and the SAR goes from 9.5 to 9.5 + 0.04 * (11 - 9.5) = 9.56. The maximum of 0.2 is
        // reached at bar 9, where 0.02 * 10 equals it.
        const double prev = line->at(a - 1)->close;
        const double af = (line->at(a)->close - prev) / (series.bar(a).high - prev);
        QVERIFY2(std::fabs(af - std::min(0.02 * (a + 1), 0.2)) < 1e-9,
            qPrintable(QStringLiteral("bar %1: %2").arg(a).arg(af, 0, 'g', 17)));
        // The SAR has to stay below the bars; touching one would turn the trend and start the
        // factor again.
        QVERIFY(line->at(a)->close < series.bar(a).low);
    }
}

void tst_IndicatorKinds::parabolicSarReversesToTheExtreme()
{
    std::vector<coreCalcDpa> bars = RisingBars(5);
    // Its range holds the rising SAR: the trend turns, the SAR jumps to the high of bar 4.
    bars.push_back(Bar(5, 13, 5));
    // Its high of 12.5 stays under the new SAR of 14 + 0.02 * (5 - 14) = 13.82, so the trend does
    // not turn a second time.
    bars.push_back(Bar(6, 12.5, 11));
    BarSeries series(bars, kMinute);
    CBaseIndicator* sar = Create("Parabolic SAR", &Item[3]);
    Bind(sar, series.array());
    const auto* line = sar->GetOutLines()[0];
    QCOMPARE(line->getCount(), 7);
    QCOMPARE(line->at(5)->close, 14.0);
    // Falling from 14 with the first step towards the new low of 5.
    QVERIFY(std::fabs(line->at(6)->close - (14 + 0.02 * (5 - 14))) < 1e-12);
}

// A new high on the last bar raises the extreme and the factor, but that bar can still change. An
// update must start again from the state before the last bar; if the raised factor stayed,
// repeated updates of one bar would drift away from a single calculation.
void tst_IndicatorKinds::parabolicSarLastBarMoved()
{
    BarSeries series(200);
    CBaseIndicator* update = Create("Parabolic SAR", &Item[3]);
    Bind(update, series.array());
    coreCalcDpa last = series.bar(199);
    const double high = last.high;
    // Up a little, up a lot, then back to the first high: the last pass shows that the earlier
    // ones left nothing behind.
    for (double moved : { high + 0.01, high + 0.5, high }) {
        last.high = moved;
        series.setLast(last);
        QCOMPARE(update->calculat(0), 0);
        // A new indicator calculates the series once and serves as the reference. It is dropped at
        // the end of the pass, so the next pass compares with a new one.
        CBaseIndicator* once = Create("Parabolic SAR", &Item[4]);
        Bind(once, series.array());
        QString why;
        QVERIFY2(
            SameLines(update, once, &why), qPrintable(QStringLiteral("high %1: %2").arg(moved).arg(why)));
        Drop(once);
    }
}

// Levels far above and far below ordinary prices. A search for the highest or lowest price must
// start from a bar of the window: a fixed starting limit inside these levels would win over the
// real prices.
void tst_IndicatorKinds::windowsTakeAnyPrice_data()
{
    QTest::addColumn<double>("level");
    QTest::newRow("above 10,000,000") << 2e7;
    QTest::newRow("below -100,000,000") << -2e8;
}

void tst_IndicatorKinds::windowsTakeAnyPrice()
{
    QFETCH(double, level);
    std::vector<coreCalcDpa> table;
    // The bars repeat every three: the highs are level + 2, 3 and 4, the lows level + 0, 1 and 2,
    // and the closes lie one above the lows. A window of three bars or more thus has the highest
    // high level + 4 and the lowest low level.
    for (int i = 0; i < 60; ++i)
        table.push_back(Bar(i, level + 2 + i % 3, level + i % 3, level + 1 + i % 3));
    BarSeries series(table, kMinute);
    CBaseIndicator* channel = Create("Price Channel", &Item[3]);
    CBaseIndicator* stochastic = Create("Stochastic", &Item[4]);
    CBaseIndicator* ichimoku = Create("Ichimoku", &Item[5]);
    Bind(channel, series.array());
    Bind(stochastic, series.array());
    Bind(ichimoku, series.array());
    const auto& bands = channel->GetOutLines();
    QCOMPARE(bands[0]->at(0)->close, level + 4);
    QCOMPARE(bands[1]->at(0)->close, level);
    // Close - low over the slowed window: 1, 2, 3 over a range of 4 each.
    QCOMPARE(stochastic->GetOutLines()[0]->at(0)->close, 100 * (1 + 2 + 3) / 12.0);
    // The middle of the window's highest high and lowest low: (level + 4 + level) / 2.
    QCOMPARE(ichimoku->GetOutLines()[0]->at(0)->close, level + 2);
}

void tst_IndicatorKinds::flatAndEmptyValues()
{
    std::vector<coreCalcDpa> table;
    // Every second bar has no volume, so MFI meets a zero range both with a volume and with a zero
    // to divide by.
    for (int i = 0; i < 30; ++i)
        table.push_back(Bar(i, 1.2, 1.2, 1.2, i % 2 ? 0 : 100));
    BarSeries flat(table, kMinute);
    CBaseIndicator* rsi = Create("RSI", &Item[3]);
    CBaseIndicator* momentum = Create("Momentum", &Item[4]);
    CBaseIndicator* mfi = Create("MFI", &Item[5]);
    CBaseIndicator* stochastic = Create("Stochastic", &Item[6]);
    for (CBaseIndicator* o : { rsi, momentum, mfi, stochastic })
        Bind(o, flat.array());
    // No loss counts as all gain; an unchanged price is 100 percent of itself; no range or no
    // volume facilitates nothing; a flat window has %K 0.
    const std::pair<CBaseIndicator*, double> expected[]
        = { { rsi, 100 }, { momentum, 100 }, { mfi, 0 }, { stochastic, 0 } };
    // The value must hold at every point, not just the first, so an update of a running average
    // cannot slip away from the flat result.
    for (const auto& [o, value] : expected) {
        const auto* line = o->GetOutLines()[0];
        QVERIFY(line->getCount() > 0);
        for (int k = 0; k < line->getCount(); ++k)
            QCOMPARE(line->at(k)->close, value);
    }
}

void tst_IndicatorKinds::pivotTable_data()
{
    QTest::addColumn<int>("beginDay");
    QTest::addColumn<char>("period");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QVector<double>>("values"); // X, R1, S1, R2, S2, R3, S3
    // From Python: hourly bars from midnight, the previous day's high, low and close.
    const QVector<double> day1 { 9.7333333333333325, 9.966666666666665, 9.466666666666665, 10.233333333333333,
        9.2333333333333325, 10.466666666666665, 8.966666666666665 };
    // Just bar 0, at midnight, belongs to the day before: high 10, low 9.5 and close 9.7. X is
    // 29.2 / 3 = 9.7333, R1 = 2X - low = 9.9667, S1 = 2X - high = 9.4667, and R2 and S2 lie one
    // range of 0.5 above and below X. R3 and S3 lie the same range beyond R1 and S1. Bar 0 has no
    // day before it, which leaves 59 points.
    QTest::newRow("day from 1:00, first bar") << 1 << 'I' << 59 << 1 << day1;
    QTest::newRow("day from 1:00, second bar") << 1 << 'I' << 59 << 2 << day1;
    // The days begin with bars 1, 25 and 49, so bar 59 uses bars 25 to 48: high 11, low 9.3 and
    // the close 10.3 of bar 48. X is 30.6 / 3 = 10.2.
    QTest::newRow("day from 1:00, last bar")
        << 1 << 'I' << 59 << 59
        << QVector<double> { 10.200000000000001, 11.100000000000001, 9.4000000000000021, 11.9,
               8.5000000000000018, 12.800000000000001, 7.7000000000000028 };
    // With the day starting at 5:00, bars 0 to 4 form the previous day and the first point is at
    // bar 5, which leaves 55.
    QTest::newRow("day from 5:00, first bar")
        << 5 << 'I' << 55 << 5
        << QVector<double> { 10.233333333333333, 10.966666666666665, 9.466666666666665, 11.733333333333333,
               8.7333333333333325, 12.466666666666665, 7.966666666666665 };
    QTest::newRow("day from 5:00, last bar")
        << 5 << 'I' << 55 << 59
        << QVector<double> { 10, 10.699999999999999, 9, 11.699999999999999, 8.3000000000000007,
               12.399999999999999, 7.3000000000000007 };
    QTest::newRow("daily bars use the bar before") << 1 << 'D' << 59 << 1 << day1;
    QTest::newRow("daily bars, second bar")
        << 1 << 'D' << 59 << 2
        << QVector<double> { 10.366666666666665, 10.633333333333331, 10.033333333333331, 10.966666666666665,
               9.7666666666666657, 11.233333333333331, 9.4333333333333318 };
}

void tst_IndicatorKinds::pivotTable()
{
    QFETCH(int, beginDay);
    QFETCH(char, period);
    QFETCH(int, count);
    QFETCH(int, bar);
    QFETCH(QVector<double>, values);
    std::vector<coreCalcDpa> table;
    for (int i = 0; i < 60; ++i) {
        // Multiplying by 7 modulo 11 scatters the highs between 10 and 11, so the extremes of a
        // day are not simply at its ends.
        const double high = Round5(10 + (i * 7 % 11) * 0.1);
        const double low = Round5(high - 0.5 - (i % 3) * 0.1);
        coreCalcDpa b = Bar(i, high, low, Round5(low + 0.2));
        // The first time is a midnight in UTC, so bar i lies at hour i % 24 and the day boundaries
        // can be counted from the index.
        b.time = 1699920000 + i * 3600;
        table.push_back(b);
    }
    // The times stay an hour apart for the daily rows too; only the period differs. That shows
    // that daily bars are taken one after another and not grouped by the clock or by BeginDay.
    BarSeries series(table, period == 'D' ? namePeriod { 'D', 0, 0 } : namePeriod { 'I', 60, 0 });
    CBaseIndicator* pivot = MakeWith(m_core, "Pivot Points", "Pivot", { { "BeginDay", beginDay } }, &Item[3]);
    Bind(pivot, series.array());
    const auto& lines = pivot->GetOutLines();
    QCOMPARE(int(lines.size()), 7);
    // The points cover the last count bars of the table, so the first 60 - count bars are
    // subtracted. For bar 59 with 55 points the index is 59 - 5 = 54.
    const int k = bar - (60 - count);
    for (int line = 0; line < 7; ++line) {
        QCOMPARE(lines[size_t(line)]->getCount(), count);
        const coreCalcDpa* p = lines[size_t(line)]->at(k);
        QCOMPARE(p->time, table[size_t(bar)].time);
        QVERIFY2(std::fabs(p->close - values[line]) < 1e-9,
            qPrintable(QStringLiteral("line %1: %2").arg(line).arg(p->close, 0, 'g', 17)));
    }
}

// Daily bid closes of five decimals at different hours of the day; "CHF" lacks days 3 and 8 and
// has a zero close on day 10, "EUR" lacks day 6. The ratios are Python's eur / chf of the same
// UTC day.
void tst_IndicatorKinds::twoSymbolsPythonTable()
{
    // Midnight in UTC. The tuples below give a day counted from here, the second within that day
    // and the close.
    const int64_t start = 1700006400;
    const std::vector<std::tuple<int, int, double>> chfCloses { { 0, 0, 0.95291 }, { 1, 3600, 0.95412 },
        { 2, 7200, 0.95441 }, { 4, 14400, 0.94717 }, { 5, 0, 0.94373 }, { 6, 3600, 0.94313 },
        { 7, 7200, 0.94012 }, { 9, 14400, 0.94176 }, { 10, 0, 0.0 }, { 11, 3600, 0.94844 } };
    const std::vector<std::tuple<int, int, double>> eurCloses { { 0, 79200, 1.08412 }, { 1, 79200, 1.07984 },
        { 2, 79200, 1.0785 }, { 3, 79200, 1.07857 }, { 4, 79200, 1.07791 }, { 5, 79200, 1.07382 },
        { 7, 79200, 1.07432 }, { 8, 79200, 1.0788 }, { 9, 79200, 1.07777 }, { 10, 79200, 1.07324 },
        { 11, 79200, 1.07114 } };
    // Days 3 and 8 lack the divisor, day 10 has a divisor of 0 and day 6 lacks the dividend, so
    // eight of the twelve days remain.
    const std::vector<std::pair<int, double>> python { { 0, 1.1376940109769023 }, { 1, 1.1317653963861987 },
        { 2, 1.1300174977211053 }, { 4, 1.1380322434198717 }, { 5, 1.1378466298623549 },
        { 7, 1.1427477343317873 }, { 9, 1.1444210839279645 }, { 11, 1.129370334443929 } };
    auto daily = [start](const std::vector<std::tuple<int, int, double>>& closes) {
        std::vector<coreCalcDpa> bars;
        for (const auto& [d, second, close] : closes)
            bars.push_back(coreCalcDpa { start + d * 86400 + second, close, close, close, close, 1 });
        return bars;
    };
    BarSeries chf(daily(chfCloses), namePeriod { 'D', 0, 0 });
    BarSeries eur(daily(eurCloses), namePeriod { 'D', 0, 0 });
    // Their addresses stand for the core's data items; the answers below hand them out and
    // recognise them again.
    int chfItem = 0, eurItem = 0;
    // The answers set below capture this function's locals by reference, while the fake core
    // outlives the test. The guard replaces them on leaving, also after a failed check, and as it
    // is declared later than the series it runs before they are destroyed.
    auto restore = qScopeGuard([this] {
        m_core.answer(CORE_CREATE_DPA_ITEM, [](ZQ_WPARAM, ZQ_LPARAM) { return 0; });
        m_core.answer(CORE_GET_OUT_DATA_ARRAY, [](ZQ_WPARAM, ZQ_LPARAM) { return 0; });
    });
    // The indicator asks for an item by symbol name, and the answer is written back into its own
    // request record.
    m_core.answer(CORE_CREATE_DPA_ITEM, [&](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* request = reinterpret_cast<coreDemandsIndicator*>(p1);
        request->item = QString::fromUtf16(request->name.name) == "EUR" ? &eurItem : &chfItem;
        return 0;
    });
    // The second request passes the item in the first parameter and a list to fill in the second.
    // One array is given for each item.
    m_core.answer(CORE_GET_OUT_DATA_ARRAY, [&](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        auto* list = reinterpret_cast<coreListCreateData*>(p2);
        list->arrays[0] = reinterpret_cast<void*>(p1) == &chfItem ? chf.array() : eur.array();
        list->count = 1;
        return 0;
    });
    CBaseIndicator* indicator = Create("CHF+EUR", &Item[3]);
    QVERIFY(indicator);
    // Starts the indicator as the core would: this makes it ask for the two series and calculate.
    // No Bind() is used.
    send(CORE_INIC_INDICATOR_OBJECT, param(indicator));
    const auto* line = indicator->GetOutLines()[0];
    QCOMPARE(line->getCount(), int(python.size()));
    for (int k = 0; k < int(python.size()); ++k) {
        const auto& [d, ratio] = python[size_t(k)];
        // Bars are matched by their UTC day although their hours differ, and the point takes the
        // time of the "EUR" bar, 79200 seconds or 22 hours into the day.
        QCOMPARE(line->at(k)->time, start + d * 86400 + 79200);
        // Between 1 and 2 neighbouring doubles are about 2.2e-16 apart, so the ratio may differ
        // from Python's by four such steps at most.
        QVERIFY2(std::fabs(line->at(k)->close - ratio) < 1e-15,
            qPrintable(QStringLiteral("day %1: %2").arg(d).arg(line->at(k)->close, 0, 'g', 17)));
    }
    // Dropped here and not left to cleanup(), because the indicator was calculated from series
    // that are destroyed when this function returns.
    Drop(indicator);
}

// QTEST_MAIN and the moc output need the class definition, not the bodies of its slots, so the two
// slots defined after them belong to the test in the same way.
QTEST_MAIN(tst_IndicatorKinds)
#include "tst_indicatorkinds.moc"

void tst_IndicatorKinds::twoSymbols_data()
{
    // The loading column is the value sent with CORE_SYSTEM_IS_LOADING. With 0 or 2 the series are
    // requested; with 1 no request may go out and the line stays empty.
    QTest::addColumn<int>("loading");
    QTest::addColumn<bool>("baseItem");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QVector<double>>("values");
    // "EUR" closes 1, 2, 10, 7, 2 on days 0-4 over "CHF" closes 2, 4, 5, 8 on days 0, 1, 2, 4:
    // the day without a "CHF" bar has no point.
    QTest::newRow("both series") << 0 << true << 2 << QVector<double> { 0.5, 0.5, 2, 0.25 };
    QTest::newRow("after loading") << 2 << true << 2 << QVector<double> { 0.5, 0.5, 2, 0.25 };
    QTest::newRow("while loading") << 1 << true << 0 << QVector<double> {};
    // Both requests are still made when the first brings no item, but a ratio with one side
    // missing gives no points.
    QTest::newRow("no CHF item") << 0 << false << 2 << QVector<double> {};
}

void tst_IndicatorKinds::twoSymbols()
{
    QFETCH(int, loading);
    QFETCH(bool, baseItem);
    QFETCH(int, requests);
    QFETCH(QVector<double>, values);
    const namePeriod day { 'D', 0, 0 };
    auto daily = [](std::vector<std::pair<int, double>> closes) {
        std::vector<coreCalcDpa> bars;
        for (const auto& [d, close] : closes)
            bars.push_back(coreCalcDpa { 1700006400 + d * 86400, close, close, close, close, 1 });
        return bars;
    };
    BarSeries chf(daily({ { 0, 2 }, { 1, 4 }, { 2, 5 }, { 4, 8 } }), day, 4);
    BarSeries eur(daily({ { 0, 1 }, { 1, 2 }, { 2, 10 }, { 3, 7 }, { 4, 2 } }), day, 4);
    int chfItem = 0, eurItem = 0;
    // The answers reach this test's series only while it runs.
    auto restore = qScopeGuard([this] {
        m_core.answer(CORE_CREATE_DPA_ITEM, [](ZQ_WPARAM, ZQ_LPARAM) { return 0; });
        m_core.answer(CORE_GET_OUT_DATA_ARRAY, [](ZQ_WPARAM, ZQ_LPARAM) { return 0; });
        // The loading state is module-wide and would reach the following tests, so it is set back
        // to 0 along with the answers.
        int zero = 0;
        send(CORE_SYSTEM_IS_LOADING, param(&zero));
    });
    // The requests are examined after the calls have returned, so their bytes have to be copied.
    // The answer still works on the original record, whose item field the indicator reads.
    m_core.copyRecord(CORE_CREATE_DPA_ITEM, sizeof(coreDemandsIndicator));
    m_core.answer(CORE_CREATE_DPA_ITEM, [&](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* request = reinterpret_cast<coreDemandsIndicator*>(p1);
        const QString name = QString::fromUtf16(request->name.name);
        if (name == "EUR")
            request->item = &eurItem;
        else if (name == "CHF" && baseItem)
            request->item = &chfItem;
        return 0;
    });
    m_core.answer(CORE_GET_OUT_DATA_ARRAY, [&](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        auto* list = reinterpret_cast<coreListCreateData*>(p2);
        list->arrays[0] = reinterpret_cast<void*>(p1) == &chfItem ? chf.array() : eur.array();
        list->count = 1;
        return 0;
    });
    // The record itself holds just a pointer to the array of series, so a plain copy of the record
    // would not keep the entries. This copies the pointers it leads to, count of them, and gives
    // an empty result when there is no record or no array.
    m_core.copyRecord(CORE_ADD_OWNER_DPA, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        auto* record = reinterpret_cast<coreAddOwnerDpa*>(p2);
        if (!record || !record->arrays)
            return QByteArray();
        return QByteArray(reinterpret_cast<const char*>(record->arrays), int(sizeof(void*)) * record->count);
    });
    CBaseIndicator* indicator = Create("CHF+EUR", &Item[3]);
    QVERIFY(indicator);
    // The kind declares no inputs for the core to bind because it requests its two series itself.
    QCOMPARE(indicator->getCountNeedData(), 0);
    // Bars the core attaches itself are not this kind's inputs.
    Bind(indicator, eur.array());
    QCOMPARE(indicator->GetOutLines()[0]->getCount(), 0);
    m_core.clear();
    // The state has to be known before the start message below, since that is when the indicator
    // decides whether to ask for its series.
    send(CORE_SYSTEM_IS_LOADING, param(&loading));
    send(CORE_INIC_INDICATOR_OBJECT, param(indicator));

    const auto asked = m_core.take(CORE_CREATE_DPA_ITEM);
    QCOMPARE(int(asked.size()), requests);
    // The order is fixed: the divisor "CHF" first, then the dividend "EUR", each as daily bid
    // prices.
    for (int k = 0; k < requests; ++k) {
        const auto request = asked[size_t(k)].as<coreDemandsIndicator>();
        QCOMPARE(QString::fromUtf16(request.name.name), QString(k ? "EUR" : "CHF"));
        QCOMPARE(QByteArray(request.name.type), QByteArray("Bid"));
        QCOMPARE(request.name.period.kind, 'D');
        QCOMPARE(request.owner, static_cast<CStudyCalcModule*>(GetModule())->GetTransportInterface());
        QCOMPARE(request.parameter, 4);
        QVERIFY(!request.limits && !request.savedNumber);
    }
    // Each series the core gave is attached to this indicator's item.
    const auto attached = m_core.take(CORE_ADD_OWNER_DPA);
    // Two series are attached when both items exist, one when "CHF" has none and none while
    // loading.
    QCOMPARE(int(attached.size()), requests ? (baseItem ? 2 : 1) : 0);
    for (const auto& m : attached)
        QCOMPARE(reinterpret_cast<void*>(m.p1), static_cast<void*>(&Item[3]));

    const auto* line = indicator->GetOutLines()[0];
    QCOMPARE(line->getCount(), int(values.size()));
    // Day 3 is missing because it has no "CHF" bar, so the fourth point belongs to day 4.
    const int times[] = { 0, 1, 2, 4 };
    for (int k = 0; k < values.size(); ++k) {
        QCOMPARE(line->at(k)->time, int64_t(1700006400 + times[k] * 86400));
        QCOMPARE(line->at(k)->close, values[k]);
    }
    QCOMPARE(line->getDataPointArray()->precision, 1);
    if (values.isEmpty())
        return;
    QCOMPARE(line->getDataPointArray()->name.period.kind, 'D');
    // A tick on the last "EUR" bar and a new day of both.
    eur.setLast(daily({ { 4, 4 } })[0]);
    QCOMPARE(indicator->calculat(0), 0);
    // The last "EUR" close went from 2 to 4 over an unchanged 8: the point is replaced, from 0.25
    // to 0.5, and none is added.
    QCOMPARE(line->at(3)->close, 0.5);
    // The new day needs a bar in both series before the update; its point is then 3 / 4 = 0.75.
    chf.push(daily({ { 5, 4 } })[0]);
    eur.push(daily({ { 5, 3 } })[0]);
    QCOMPARE(indicator->calculat(0), 0);
    QCOMPARE(line->getCount(), 5);
    QCOMPARE(line->at(4)->close, 0.75);
    // A second start asks the core again; the core finds its items.
    send(CORE_INIC_INDICATOR_OBJECT, param(indicator));
    // The earlier requests were taken out of the record above, so the two counted here come from
    // the second start. The line still has five points: starting again recalculates and does not
    // append.
    QCOMPARE(m_core.count(CORE_CREATE_DPA_ITEM), 2);
    QCOMPARE(line->getCount(), 5);
}
