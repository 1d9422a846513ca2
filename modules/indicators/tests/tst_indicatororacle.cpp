/*
 * Checks the lines that indicators calculate against reference series that Node scripts compute
 * with tulind over the same 5,000 bars. initTestCase writes the bars and the MACD settings to
 * temporary files, runs two scripts and keeps their JSON replies, which both test methods then
 * read. A data row carries just an index into a table; its test builds one indicator, binds it to
 * the shared bars and compares its points with the reference bar by bar. JSON null marks a bar for
 * which the reference has no value.
 */
#include "modules/indicators/module/cstudycalcmodule.h"
#include "modules/indicators/tests/barseries.h"
#include "modules/indicators/tests/indicatorfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <cmath>
#include <utility>
#include <vector>

using namespace IndicatorsTest;

namespace {

// Only the addresses matter here: each stands for the item that owns an indicator. The MACD rows
// index the array directly, so kConfigs must not grow past 16 rows, while the kind rows wrap round
// with index % 16.
int Item[16];

// One MACD setting and the way to check it. Its position in kConfigs is at once the test row, the
// item and the place of the answer in m_oracle, so the order must stay the same in all of them.
struct Config
{
    const char* kind;
    Params params;
    bool useMacd; // against tulind's macd itself rather than its ema
};

// Several periods and every signal method, both kinds; the whole history of 5,000 bars.
const Config kConfigs[] = {
    { "MACD", { 12, 26, 9, 3, -1 }, false },
    { "MACD", { 5, 35, 5, 3, -1 }, true },
    { "MACD", { 8, 17, 9, 1, -1 }, false },
    { "MACD", { 12, 26, 9, 2, -1 }, false },
    { "MACD", { 10, 30, 14, 4, -1 }, false },
    { "MACD histogram", { 5, 7, 3, 1, -1 }, false },
    { "MACD histogram", { 12, 26, 9, 3, -1 }, false },
    { "MACD histogram", { 9, 21, 6, 3, -1 }, true },
    { "MACD histogram", { 6, 19, 7, 4, -1 }, false },
};

// One line of a kind against a tulind series: the sum of the listed reported lines (the two
// histogram lines of AO and AC hold the value in one and 0 in the other), compared from bar
// `from`, each point drawn `shift` bars from its own.
struct KindRow
{
    const char* name;
    const char* kind;
    // Name of the node that carries the start parameters. It can differ from the kind, as
    // PriceChanel does from Price Channel.
    const char* node;
    // Keys written into that node. A key left out is not written at all, so an empty list tests
    // the kind with its defaults.
    std::vector<std::pair<const char*, double>> params;
    // Indexes into GetOutLines(). The first one also decides how many points are read from all the
    // lines of the row.
    std::vector<int> lines;
    // Key of the series in m_kinds. Rows may share one: sma20 serves both the plain SMA 20 and the
    // one drawn 5 bars behind.
    const char* reference;
    // Positive is later in time: the jaw's 8 puts the value of bar 100 at the time of bar 108.
    // Only the time moves; the value is still compared with entry 100 of the reference.
    int shift;
    // In the rows with 680 the longest average has 34 bars. A bar keeps 33/35 of the seeding
    // difference, so 680 bars leave about e^-40 of it. With 0, the comparison starts at the first
    // reference value.
    int from;
    // Largest relative error allowed. A 0 demands equal doubles, which suits the rows that pass on
    // a high, low, close or volume without arithmetic.
    double tolerance;
    bool sameStart; // the line starts at tulind's first value
};

// The exponential averages seed differently (ours with the mean of N-1 values, tulind's with the
// first value): those rows are compared from twenty times the period, to 1e-8.
const std::vector<KindRow>& KindRows()
{
    // Built on the first call and kept for the whole run, so the references that the tests take
    // into it stay valid.
    static const std::vector<KindRow> rows = {
        { "Bollinger up = bbands upper", "Bollinger", "BOLLINGER", {}, { 0 }, "bbUpper", 0, 0, 1e-9, true },
        { "Bollinger middle = bbands middle", "Bollinger", "BOLLINGER", {}, { 1 }, "bbMiddle", 0, 0, 1e-9,
            true },
        { "Bollinger down = bbands lower", "Bollinger", "BOLLINGER", {}, { 2 }, "bbLower", 0, 0, 1e-9, true },
        // tulind's cci starts once its average of 14 averages exists; ours at the 14th bar.
        { "CCI 14 = cci", "CCI", "CCI", { { "Should", 14 } }, { 0 }, "cci", 0, 0, 1e-9, false },
        { "Aroon up = aroon up", "Aroon", "Aroon", {}, { 0 }, "aroonUp", 0, 0, 1e-12, true },
        { "Aroon down = aroon down", "Aroon", "Aroon", {}, { 1 }, "aroonDown", 0, 0, 1e-12, true },
        { "A/D = ad", "Accumulation/Distribution", "AccumDistrib", {}, { 0 }, "ad", 0, 0, 1e-9, true },
        { "Alpha-Beta LR = linreg 15", "Alpha-Beta Trend", "ABTrend", {}, { 1 }, "linreg", 0, 0, 1e-6, true },
        { "Alpha-Beta nb1 = ema 10 + 1.2 deviations", "Alpha-Beta Trend", "ABTrend", {}, { 2 }, "abUpper", 0,
            200, 1e-8, false },
        { "Alpha-Beta nb2 = ema 10 - 1.2 deviations", "Alpha-Beta Trend", "ABTrend", {}, { 0 }, "abLower", 0,
            200, 1e-8, false },
        { "ATR TypeCalc 1 = sma 20 of tr", "ATR", "ATR", { { "TypeCalc", 1 } }, { 0 }, "atrSma", 0, 0, 1e-9,
            true },
        { "AO Type 1 = ao", "Awesome Oscillator", "AO", { { "Type", 1 } }, { 0, 1 }, "aoSma", 0, 0, 1e-9,
            true },
        { "AO = ema 5 - ema 34 of the median", "Awesome Oscillator", "AO", {}, { 0, 1 }, "aoEma", 0, 680,
            1e-8, false },
        { "Chaikin = adosc 3/10", "Chaikin Oscillator", "MA", {}, { 0 }, "adosc", 0, 200, 1e-8, false },
        { "AC = ao of ema less its ema 5", "AC", "AC", {}, { 0, 1 }, "ac", 0, 680, 1e-8, false },
        { "Bears = low - ema 13", "Bears Power", "BearsPower", {}, { 0 }, "bears", 0, 260, 1e-8, false },
        { "Bulls = high - ema 13", "Bulls Power", "BullsPower", {}, { 0 }, "bulls", 0, 260, 1e-8, false },
        { "ADX DI+ = sma of dm and tr", "ADX", "ADX", { { "Should", 14 } }, { 0 }, "diPlus", 0, 0, 1e-9,
            true },
        { "ADX DI- = sma of dm and tr", "ADX", "ADX", { { "Should", 14 } }, { 1 }, "diMinus", 0, 0, 1e-9,
            true },
        { "ADX = ema 14 of dx", "ADX", "ADX", { { "Should", 14 } }, { 2 }, "adx", 0, 280, 1e-8, false },
        { "Detrend = close - sma 20, 3 bars earlier", "Detrend Oscillator", "DETREND", {}, { 0 }, "detrend",
            -3, 0, 1e-9, true },
        { "Alligator jaw = sma 13, 8 bars ahead", "Alligator", "ALLIGATOR", { { "TypeCalc1", 1 } }, { 0 },
            "jaw", 8, 0, 1e-9, true },
        { "Alligator teeth = sma 8, 5 bars ahead", "Alligator", "ALLIGATOR", { { "TypeCalc2", 1 } }, { 1 },
            "teeth", 5, 0, 1e-9, true },
        { "Alligator lips = sma 5, 3 bars ahead", "Alligator", "ALLIGATOR", { { "TypeCalc3", 1 } }, { 2 },
            "lips", 3, 0, 1e-9, true },
        { "SMA 20 = sma", "SMA", "SMA", {}, { 0 }, "sma20", 0, 0, 1e-12, true },
        { "SMA 20 5 bars ahead, 1.5 percent up = sma x 1.015", "SMA", "SMA",
            { { "Offset", 5 }, { "ShiftY", 1.5 } }, { 0 }, "sma20Raised", 5, 0, 1e-12, true },
        { "SMA 20 5 bars behind = sma", "SMA", "SMA", { { "Offset", -5 } }, { 0 }, "sma20", -5, 0, 1e-12,
            true },
        // Both weighted averages run on sums: after thousands of bars they part by about 1e-12.
        { "WMA 14 = wma", "SMA", "SMA", { { "Should", 14 }, { "TypeCalc", 2 } }, { 0 }, "wma14", 0, 0, 1e-11,
            true },
        { "EMA 10 = ema", "SMA", "SMA", { { "Should", 10 }, { "TypeCalc", 3 } }, { 0 }, "ema10", 0, 100, 1e-8,
            false },
        { "VMA 10 = cmo-weighted average", "SMA", "SMA", { { "Should", 10 }, { "TypeCalc", 4 } }, { 0 },
            "vma10", 0, 100, 1e-8, false },
        // A window without a loss gives 100 here; tulind's windows of the bars all move.
        { "RSI 14 = rsi", "RSI", "RSI", { { "Should", 14 } }, { 0 }, "rsi14", 0, 0, 1e-9, true },
        { "RSI 14 smoothed = sma 3 of rsi", "RSI", "RSI", { { "Should", 14 }, { "ShouldAverage", 3 } }, { 0 },
            "rsi14sma3", 0, 0, 1e-9, true },
        { "Momentum 20 = rocr x 100", "Momentum", "MOMENTUM", {}, { 0 }, "momentum", 0, 0, 1e-12, true },
        { "MFI = marketfi x 1000", "MFI", "MFI", {}, { 0 }, "mfi", 0, 0, 1e-12, true },
        { "Price Channel up = max of high", "Price Channel", "PriceChanel", {}, { 0 }, "channelUp", 0, 0, 0,
            true },
        { "Price Channel down = min of low", "Price Channel", "PriceChanel", {}, { 1 }, "channelDown", 0, 0,
            0, true },
        { "Stochastic %K = sums over min and max", "Stochastic", "STOCHASTIC", {}, { 0 }, "stochK", 0, 0,
            1e-9, true },
        { "Stochastic %D = sma 3 of %K", "Stochastic", "STOCHASTIC", {}, { 1 }, "stochD", 0, 0, 1e-9, true },
        { "Ichimoku Tenkan = max and min 9", "Ichimoku", "ISHIMOKU", {}, { 0 }, "tenkan", 0, 0, 1e-12, true },
        { "Ichimoku Kijun = max and min 26", "Ichimoku", "ISHIMOKU", {}, { 1 }, "kijun", 0, 0, 1e-12, true },
        { "Ichimoku span A 26 bars ahead", "Ichimoku", "ISHIMOKU", {}, { 2 }, "senkouA", 26, 0, 1e-12, true },
        { "Ichimoku span B = max and min 52, 26 bars ahead", "Ichimoku", "ISHIMOKU", {}, { 3 }, "senkouB", 26,
            0, 1e-12, true },
        { "Ichimoku lagging span = close, 26 bars behind", "Ichimoku", "ISHIMOKU", {}, { 4 }, "chinkou", -26,
            0, 0, true },
        { "Rate Of Change 14 = roc x 100", "Rate Of Change", "RateOfChange", {}, { 0 }, "roc14", 0, 0, 1e-9,
            true },
        { "Price Oscillator 5/7 = sma 5 - sma 7", "Price Oscillator", "PRICEOSCILLATOR", {}, { 0 },
            "priceOsc", 0, 0, 1e-9, true },
        { "RAVI in points = |sma 7 - sma 65|", "RAVI", "RAVI", { { "Should7", 7 }, { "Should65", 65 } },
            { 0 }, "raviPoints", 0, 0, 1e-9, true },
        { "RAVI in percent of sma 65", "RAVI", "RAVI",
            { { "Should7", 7 }, { "Should65", 65 }, { "PointPercent", 2 } }, { 0 }, "raviPercent", 0, 0, 1e-9,
            true },
        { "Williams %R 14 = willr", "Williams' %R", "WillRange", {}, { 0 }, "willr", 0, 0, 1e-9, true },
        { "Williams %R1 = sma 3 of willr", "Williams' %R", "WillRange", { { "PeriodSmooth", 3 } }, { 1 },
            "willrSmooth", 0, 0, 1e-9, true },
        { "Volume = volume", "Volume", "VOLUME", {}, { 0 }, "volume", 0, 0, 0, true },
    };
    return rows;
}

} // namespace

// Our MACD against tulind's ema, sma, wma, cmo and macd on the same bars (tulind's macd smooths
// 12/26 with constants of its own, so that pair is checked against its ema). Our exponential average
// seeds itself with the mean of its first N-1 values, tulind's with the first value; the difference
// starts at the size of a price step and fades by a factor 1 - 2/(N+1) a bar. Ten times the longest
// period on it is still about 1e-8 of a MACD value (a thousand times smaller than the prices), so
// values are compared from twenty times the longest period on, to 1e-9 of their size.
class tst_IndicatorOracle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void agreesWithTulind_data();
    void agreesWithTulind();
    void kindsAgreeWithTulind_data();
    void kindsAgreeWithTulind();

private:
    ZqTest::FakeCore m_core;
    QTemporaryDir m_dir;
    // One source for both sides: bars.csv is written from it and the indicators are bound to its
    // array.
    BarSeries m_bars { 5000 };
    QJsonArray m_oracle;
    QJsonObject m_kinds;
};

void tst_IndicatorOracle::initTestCase()
{
    const QString node = QStandardPaths::findExecutable("node");
    // A missing node fails the run, while a missing tulind skips it. Either way Qt Test runs none
    // of the test methods once initTestCase has ended like this.
    if (node.isEmpty())
        QFAIL("node is not installed (scripts/setup installs it)");
    const QString modules = QStringLiteral(ZQ_ORACLE_DIR "/node_modules");
    if (!QFile::exists(modules + "/tulind/package.json"))
        QSKIP("tulind is not built in " ZQ_ORACLE_DIR " (scripts/setup builds it)");
    QFile csv(m_dir.filePath("bars.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write(m_bars.csv().toUtf8());
    // Closing flushes the buffered text. The script opens the file by name and could otherwise
    // miss its tail.
    csv.close();
    QJsonArray configs;
    for (const Config& c : kConfigs)
        configs.append(QJsonObject { { "short", c.params.shortPeriod }, { "long", c.params.longPeriod },
            { "signal", c.params.signal }, { "method", c.params.method }, { "useMacd", c.useMacd } });
    QFile json(m_dir.filePath("configs.json"));
    QVERIFY(json.open(QIODevice::WriteOnly));
    json.write(QJsonDocument(configs).toJson());
    json.close();

    QProcess oracle;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Node's require also searches the folders in NODE_PATH, so tulind is found there wherever the
    // script itself lies.
    env.insert("NODE_PATH", modules);
    oracle.setProcessEnvironment(env);
    oracle.start(node, { QStringLiteral(ZQ_ORACLE_SCRIPT), csv.fileName(), json.fileName() });
    // Waits up to a minute; a process that could not be started gives false as well. QProcess
    // buffers what the script prints, so both streams can still be read after it has ended.
    QVERIFY(oracle.waitForFinished(60000));
    QVERIFY2(oracle.exitCode() == 0, oracle.readAllStandardError().constData());
    m_oracle = QJsonDocument::fromJson(oracle.readAllStandardOutput()).array();
    // Answers are looked up by position, so one too few would pair later rows with the wrong
    // series.
    QCOMPARE(m_oracle.size(), int(std::size(kConfigs)));

    QProcess kinds;
    kinds.setProcessEnvironment(env);
    kinds.start(node, { QStringLiteral(ZQ_KINDS_SCRIPT), csv.fileName() });
    QVERIFY(kinds.waitForFinished(60000));
    QVERIFY2(kinds.exitCode() == 0, kinds.readAllStandardError().constData());
    m_kinds = QJsonDocument::fromJson(kinds.readAllStandardOutput()).object();
    // Output that is not valid JSON becomes a null document, whose object is empty, so it is
    // caught here rather than as a missing series in each row.
    QVERIFY(!m_kinds.isEmpty());
    StartModule(m_core);
}

void tst_IndicatorOracle::agreesWithTulind_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kConfigs)); ++i) {
        const Params& p = kConfigs[i].params;
        // The label spells out the settings so that a failure names them, for example "MACD
        // 12/26/9 method 3".
        QTest::newRow(QString("%1 %2/%3/%4 method %5")
                          .arg(kConfigs[i].kind)
                          .arg(p.shortPeriod)
                          .arg(p.longPeriod)
                          .arg(p.signal)
                          .arg(p.method)
                          .toLatin1())
            << i;
    }
}

void tst_IndicatorOracle::agreesWithTulind()
{
    QFETCH(int, index);
    const Config& c = kConfigs[index];
    CBaseIndicator* ours = Make(m_core, c.kind, c.params, &Item[index]);
    QVERIFY(ours);
    Bind(ours, m_bars.array());
    const QJsonObject reference = m_oracle[index].toObject();
    const bool histogram = QByteArray(c.kind) == "MACD histogram";
    // tulind's own macd, or the MACD from its ema and the signal from its ema, sma, wma or (for
    // VMA) cmo.
    const QJsonObject source
        = reference.contains("oracleMacd") ? reference["oracleMacd"].toObject() : reference;
    struct Pair
    {
        const CBaseIndicator::Line* line;
        QJsonArray expected;
    };
    std::vector<Pair> pairs;
    if (histogram) {
        pairs.push_back({ ours->GetOutLines()[0], source["hist"].toArray() });
    } else {
        pairs.push_back({ ours->GetOutLines()[0], source["macd"].toArray() });
        pairs.push_back({ ours->GetOutLines()[1], source["signal"].toArray() });
    }
    // For 12/26/9 this is 20 * 26 = 520, so bars 0 to 519 are left out.
    const int from = 20 * std::max({ c.params.shortPeriod, c.params.longPeriod, c.params.signal });
    for (const Pair& pair : pairs) {
        // Relative to the line's typical size, so values crossing zero are not held to nothing.
        double scale = 0;
        int n = 0;
        for (const auto& v : pair.expected) {
            if (!v.isNull()) {
                scale += std::fabs(v.toDouble());
                ++n;
            }
        }
        // Protects the division below. It also catches a wrong key, since a series that is not in
        // the reply turns into an empty array.
        QVERIFY(n > 0);
        scale /= n;
        int compared = 0;
        int j = 0;
        for (int bar = from; bar < m_bars.count(); ++bar) {
            const QJsonValue expected = pair.expected[bar];
            if (expected.isNull())
                continue;
            const long long time = m_bars.bar(bar).time;
            // Both sides run forward in time, so j never goes back and the line is walked once. It
            // stops at the first point that is not earlier than the bar; the next check tells a
            // match from a gap.
            while (j < pair.line->getCount() && pair.line->at(j)->time < time)
                ++j;
            QVERIFY2(j < pair.line->getCount() && pair.line->at(j)->time == time,
                qPrintable(QStringLiteral("no point at bar %1").arg(bar)));
            const double got = pair.line->at(j)->close;
            const double want = expected.toDouble();
            // With a typical size of 0.002, an expected value of 0.00001 is measured against 0.002
            // and may be off by 2e-12. Measured against itself it would be allowed only 1e-14.
            const double error = std::fabs(got - want) / std::max(std::fabs(want), scale);
            QVERIFY2(error <= 1e-9,
                qPrintable(QStringLiteral("bar %1: %2 against %3")
                               .arg(bar)
                               .arg(got, 0, 'g', 17)
                               .arg(want, 0, 'g', 17)));
            ++compared;
        }
        // Nulls are skipped without a failure, so this limits them to 999. For 12/26/9 there are
        // 4480 bars to compare and more than 3480 must have been.
        QVERIFY(compared > 4000 - from);
    }
    Drop(ours);
}

void tst_IndicatorOracle::kindsAgreeWithTulind_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(KindRows().size()); ++i)
        QTest::newRow(KindRows()[size_t(i)].name) << i;
}

void tst_IndicatorOracle::kindsAgreeWithTulind()
{
    QFETCH(int, index);
    const KindRow& row = KindRows()[size_t(index)];
    auto keys = row.params;
    // -1 asks for the whole history in place of the default depth of 1000. The first bar is worked
    // out below from the number of points, which relies on no early bars being cut off.
    keys.emplace_back("CalcDepth", -1);
    CBaseIndicator* ours = MakeWith(m_core, QString::fromLatin1(row.kind), row.node, keys, &Item[index % 16]);
    QVERIFY(ours);
    Bind(ours, m_bars.array());
    const QJsonArray expected = m_kinds[row.reference].toArray();
    const int bars = m_bars.count();
    // A reference name that the script does not know gives an empty array and fails here, before
    // any entry is used.
    QCOMPARE(expected.size(), bars);
    const auto& out = ours->GetOutLines();
    const int points = out[size_t(row.lines[0])]->getCount();
    // One point per bar from the first computed bar on.
    const int first = bars - points;
    int reference = 0;
    while (reference < bars && expected[reference].isNull())
        ++reference;
    // An SMA of 20 bars has its first value at bar 19: 19 leading nulls on one side, 5000 - 4981
    // points on the other.
    if (row.sameStart)
        QCOMPARE(first, reference);
    double scale = 0;
    for (int bar = reference; bar < bars; ++bar)
        scale += std::fabs(expected[bar].toDouble());
    // A series of nothing but nulls leaves no bars to divide by. The 1 avoids 0/0, and the row
    // then fails on the count at the end.
    scale /= std::max(1, bars - reference);
    const long long step = m_bars.bar(1).time - m_bars.bar(0).time;
    int compared = 0;
    for (int k = 0; k < points; ++k) {
        const int bar = first + k;
        const int at = bar + row.shift;
        // Shifted points can lie outside the bars, where the time is extended by the step between
        // the first two bars. With a shift of 8, bar 4999 goes to 5007, which is 5007 - 5000 + 1 =
        // 8 steps after the last bar. With -26, bar 0 goes 26 steps before the first.
        const long long time = at < 0 ? m_bars.bar(0).time + at * step
            : at >= bars              ? m_bars.bar(bars - 1).time + (at - bars + 1) * step
                                      : m_bars.bar(at).time;
        double got = 0;
        for (int line : row.lines) {
            const coreCalcDpa* p = out[size_t(line)]->at(k);
            QVERIFY(p);
            QCOMPARE(p->time, time);
            got += p->close;
        }
        // Comes after the loop over the lines on purpose: the times are checked for all points,
        // the values only from here on.
        if (bar < std::max(row.from, reference))
            continue;
        QVERIFY2(
            !expected[bar].isNull(), qPrintable(QStringLiteral("tulind has no value at bar %1").arg(bar)));
        const double want = expected[bar].toDouble();
        const double error = std::fabs(got - want) / std::max(std::fabs(want), scale);
        QVERIFY2(error <= row.tolerance,
            qPrintable(
                QStringLiteral("bar %1: %2 against %3").arg(bar).arg(got, 0, 'g', 17).arg(want, 0, 'g', 17)));
        ++compared;
    }
    // The largest `from` is 680, which leaves 4320 of 5000 bars, above the limit of 4000. A line
    // with few or no points gets through the loop without a failure and is caught here.
    QVERIFY(compared > bars - 1000);
    Drop(ours);
}

QTEST_MAIN(tst_IndicatorOracle)
#include "tst_indicatororacle.moc"
