// Per kind: nanoseconds per bar of a full calculation (depth -1) through the calculation entry
// the core calls, beside tulind computing the same lines on the same bars in the same run (node
// times its own call); then the cost of a tick (the last bar changed, a bar appended) against a
// full calculation at 100,000 and 1,000,000 bars.
// The output ends with one "ratio <figure> <project/anchor> goal <op><value>" line a figure.

#include "bench/benchmedian.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/kinds/average/cmiddleindicator.h"
#include "modules/indicators/kinds/average/cpricechindicator.h"
#include "modules/indicators/kinds/average/cpriceoscillator.h"
#include "modules/indicators/kinds/average/craviindicator.h"
#include "modules/indicators/kinds/macd/cmacdgistoindicator.h"
#include "modules/indicators/kinds/macd/cmacdindicator.h"
#include "modules/indicators/kinds/momentum/cmfiindicator.h"
#include "modules/indicators/kinds/momentum/cmomentumindicator.h"
#include "modules/indicators/kinds/momentum/crateofchange.h"
#include "modules/indicators/kinds/momentum/cstochasticindicator.h"
#include "modules/indicators/kinds/momentum/cwillpercentrange.h"
#include "modules/indicators/kinds/oscillators/cacoscillator.h"
#include "modules/indicators/kinds/oscillators/cawesomeoscillator.h"
#include "modules/indicators/kinds/oscillators/ccciindicator.h"
#include "modules/indicators/kinds/oscillators/cchaikinindicator.h"
#include "modules/indicators/kinds/oscillators/cdetrandoscillator.h"
#include "modules/indicators/kinds/oscillators/crsiindicator.h"
#include "modules/indicators/kinds/power/cbearspower.h"
#include "modules/indicators/kinds/power/cbullspower.h"
#include "modules/indicators/kinds/trend/cadxindicator.h"
#include "modules/indicators/kinds/trend/calligatorindicator.h"
#include "modules/indicators/kinds/trend/calphabetatrend.h"
#include "modules/indicators/kinds/trend/caroon.h"
#include "modules/indicators/kinds/trend/cichimokuindicator.h"
#include "modules/indicators/kinds/trend/cparabolicsar.h"
#include "modules/indicators/kinds/volatility/caccumdistrib.h"
#include "modules/indicators/kinds/volatility/catrindicator.h"
#include "modules/indicators/kinds/volatility/cbolingerindicator.h"
#include "modules/indicators/registry/clistindicator.h"
#include "modules/indicators/tests/barseries.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Kind
{
    const char* name;
    const char* figure;
    int shortPeriod, longPeriod, signal, method; // as the anchor computes it
    std::unique_ptr<CBaseIndicator> (*make)(void* owner);
};

template <class T> std::unique_ptr<CBaseIndicator> makeKind(void* owner)
{
    coreNameInstrument name {};
    auto indicator = std::make_unique<T>(owner, name, nullptr, nullptr);
    coreTypeUpdateDpa update {};
    indicator->SetDepth(-1, update);
    return indicator;
}

// The moving average's class with its period and "TypeCalc" (2 weighted, 3 exponential) read
// from a node, as a template or the defaults bring them.
template <int Method, int Period> class TypedAverage : public CMiddleIndicator
{
public:
    TypedAverage(void* owner, coreNameInstrument& name, zqDataPointArray* array, coreCalcCallback fn)
        : CMiddleIndicator(owner, name, array, fn)
    {
        CXMLWorkData node;
        node.writeInteger("Should", Period);
        node.writeInteger("TypeCalc", Method);
        ReadParams(node);
    }
};

const Kind kKinds[] = {
    { "MACD", "MACD_12_26_9", 12, 26, 9, 3, &makeKind<CMacdIndicator> },
    { "MACD histogram", "MACD_histogram_5_7_3", 5, 7, 3, 1, &makeKind<CMacdGistoIndicator> },
};

// The kinds tulind computes (or its functions put together), with their constructor's parameters;
// the figure names the anchor's entry of tulindkinds.js.
struct Figure
{
    const char* figure;
    std::unique_ptr<CBaseIndicator> (*make)(void* owner);
};

const Figure kFigures[] = {
    { "Bollinger_20_2_5", &makeKind<CBolingerIndicator> },
    { "CCI_14", &makeKind<CCciIndicator> },
    { "Aroon_10", &makeKind<CAroon> },
    { "AD", &makeKind<CAccumDistrib> },
    { "AlphaBeta_15_10", &makeKind<CAlphaBetaTrend> },
    { "ATR_20_sma", &makeKind<CAtrIndicator> },
    { "AO_5_34_ema", &makeKind<CAwesomeOscillator> },
    { "Chaikin_3_10", &makeKind<CChaikinIndicator> },
    { "AC_5_34_5", &makeKind<CACOscillator> },
    { "BearsPower_13", &makeKind<CBearsPower> },
    { "BullsPower_13", &makeKind<CBullsPower> },
    { "ADX_14", &makeKind<CAdxIndicator> },
    { "Detrend_20", &makeKind<CDetrandOscillator> },
    { "Alligator_13_8_5", &makeKind<CAlligatorIndicator> },
    { "SMA_20", &makeKind<CMiddleIndicator> },
    { "WMA_14", &makeKind<TypedAverage<2, 14>> },
    { "EMA_10", &makeKind<TypedAverage<3, 10>> },
    { "RSI_9", &makeKind<CRsiIndicator> },
    { "Stochastic_5_3_3", &makeKind<CStochasticIndicator> },
    { "Momentum_20", &makeKind<CMomentumIndicator> },
    { "MFI", &makeKind<CMfiIndicator> },
    { "PriceChannel_20", &makeKind<CPriceChIndicator> },
    // tulind's psar follows the textbook: a speed figure only.
    { "ParabolicSAR", &makeKind<CParabolicSar> },
    { "Ichimoku_9_26_52", &makeKind<CIchimokuIndicator> },
    { "RateOfChange_14", &makeKind<CRateOfChange> },
    { "PriceOscillator_5_7", &makeKind<CPriceoscillator> },
    { "RAVI_7_65", &makeKind<CRaviIndicator> },
    { "WilliamsR_14", &makeKind<CWillPercentRange> },
};

void bind(CBaseIndicator& indicator, IndicatorsTest::BarSeries& bars)
{
    zqDataPointArray* arrays[1] = { bars.array() };
    coreAddOwnerDpa record { 1, arrays };
    indicator.setBaseData(&record);
}

// tulind's nanoseconds per bar for each kind; fewer when node or tulind is missing or fails.
std::vector<double> anchorTimes(IndicatorsTest::BarSeries& bars)
{
    const QString node = QStandardPaths::findExecutable("node");
    const QString modules = QStringLiteral(ZQ_ORACLE_DIR "/node_modules");
    if (node.isEmpty() || !QFile::exists(modules + "/tulind/package.json")) {
        std::printf("anchor missing: node and tulind in %s (scripts/setup builds it)\n", ZQ_ORACLE_DIR);
        return {};
    }
    QTemporaryDir dir;
    QFile csv(dir.filePath("bars.csv"));
    csv.open(QIODevice::WriteOnly);
    csv.write(bars.csv().toUtf8());
    csv.close();
    QJsonArray configs;
    for (const Kind& k : kKinds)
        configs.append(QJsonObject { { "short", k.shortPeriod }, { "long", k.longPeriod },
            { "signal", k.signal }, { "method", k.method }, { "useMacd", k.method == 3 },
            { "repeats", BenchMedian::kRepetitions } });
    QFile json(dir.filePath("configs.json"));
    json.open(QIODevice::WriteOnly);
    json.write(QJsonDocument(configs).toJson());
    json.close();
    QProcess oracle;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("NODE_PATH", modules);
    oracle.setProcessEnvironment(env);
    oracle.start(node, { QStringLiteral(ZQ_ORACLE_SCRIPT), csv.fileName(), json.fileName(), "--time" });
    oracle.waitForFinished(600000);
    std::vector<double> times;
    for (const auto& v : QJsonDocument::fromJson(oracle.readAllStandardOutput()).array())
        times.push_back(v.toDouble());
    if (times.size() != std::size(kKinds))
        std::printf("anchor failed: %s\n", oracle.readAllStandardError().constData());
    return times;
}

// tulind's nanoseconds per bar for each figure of kFigures; empty when node or tulind is missing or fails.
std::vector<double> figureAnchorTimes(IndicatorsTest::BarSeries& bars)
{
    const QString node = QStandardPaths::findExecutable("node");
    const QString modules = QStringLiteral(ZQ_ORACLE_DIR "/node_modules");
    if (node.isEmpty() || !QFile::exists(modules + "/tulind/package.json"))
        return {};
    QTemporaryDir dir;
    QFile csv(dir.filePath("bars.csv"));
    csv.open(QIODevice::WriteOnly);
    csv.write(bars.csv().toUtf8());
    csv.close();
    QProcess oracle;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("NODE_PATH", modules);
    oracle.setProcessEnvironment(env);
    oracle.start(node,
        { QStringLiteral(ZQ_KINDS_SCRIPT), csv.fileName(), "--time",
            QString::number(BenchMedian::kRepetitions) });
    oracle.waitForFinished(600000);
    const QJsonObject times = QJsonDocument::fromJson(oracle.readAllStandardOutput()).object();
    std::vector<double> out;
    for (const Figure& f : kFigures) {
        if (!times.contains(f.figure)) {
            std::printf("anchor failed: %s\n", oracle.readAllStandardError().constData());
            return {};
        }
        out.push_back(times[f.figure].toDouble());
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A line at a time, so that a run written to a file can be followed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000000;
    IndicatorsTest::BarSeries bars(count);
    int owner = 0;

    // The speed figure needs its anchor in the same run: without it there is nothing to compare.
    const std::vector<double> macdAnchors = anchorTimes(bars);
    const std::vector<double> kindAnchors = figureAnchorTimes(bars);
    if (macdAnchors.size() != std::size(kKinds) || kindAnchors.size() != std::size(kFigures))
        return 1;
    std::vector<Figure> figures;
    std::vector<double> anchors;
    // The closing lines, one a figure.
    std::vector<BenchMedian::Figure> ratios;
    for (size_t i = 0; i < std::size(kKinds); ++i) {
        figures.push_back({ kKinds[i].figure, kKinds[i].make });
        anchors.push_back(macdAnchors[i]);
    }
    for (size_t i = 0; i < std::size(kFigures); ++i) {
        figures.push_back(kFigures[i]);
        anchors.push_back(kindAnchors[i]);
    }
    for (size_t i = 0; i < figures.size(); ++i) {
        const Figure& kind = figures[i];
        auto indicator = kind.make(&owner);
        bind(*indicator, bars);
        const double full = BenchMedian::median([&] { CListIndicator::CalcFunction(indicator.get(), 1); });
        const double ns = full * 1e9 / count;
        std::printf("project %-28s %10.2f ns/bar\n", kind.figure, ns);
        std::printf("anchor  %-28s %10.2f ns/bar (tulind)\n", kind.figure, anchors[i]);
        // Speed relative to tulind: its time over ours.
        ratios.push_back({ std::string(kind.figure) + "_speed_vs_tulind", anchors[i] / ns, ">=0.8" });
    }

    // Ticks: the core's update after the last bar moved, or after one more bar.
    for (const Figure& kind : figures) {
        double tickAt[2] = { 0, 0 };
        const int sizes[2] = { 100000, 1000000 };
        for (int s = 0; s < 2; ++s) {
            IndicatorsTest::BarSeries history(sizes[s]);
            auto indicator = kind.make(&owner);
            bind(*indicator, history);
            const double full
                = BenchMedian::median([&] { CListIndicator::CalcFunction(indicator.get(), 1); }, 3);
            const double changed = BenchMedian::median([&] { history.changeLast(0.0001); },
                [&] { CListIndicator::CalcFunction(indicator.get(), 0); }, 101);
            const double appended = BenchMedian::median(
                [&] { history.appendBar(); }, [&] { CListIndicator::CalcFunction(indicator.get(), 0); }, 101);
            const double tick = std::max(changed, appended);
            tickAt[s] = tick;
            std::printf("project %-28s %7d bars: full %.3f ms, changed bar %.0f ns, new bar %.0f ns\n",
                kind.figure, sizes[s], full * 1e3, changed * 1e9, appended * 1e9);
            // As full over tick, so that the figure reads at two decimals: 0.1 % is 1000.
            ratios.push_back({ std::string(kind.figure) + "_full_over_tick_" + std::to_string(sizes[s]),
                full / tick, ">=1000" });
        }
        ratios.push_back(
            { std::string(kind.figure) + "_tick_1000000_vs_100000", tickAt[1] / tickAt[0], "<=1.5" });
    }
    BenchMedian::printRatios(ratios);
    return 0;
}
