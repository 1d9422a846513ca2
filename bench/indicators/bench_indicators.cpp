// Per kind: nanoseconds per bar of a full calculation (depth -1) through the calculation entry
// the core calls, beside tulind's own C computing the same lines on the same bars, their runs in
// turn; then the cost of a tick (the last bar changed, a bar appended) against a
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

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// tulind's C library, compiled into this program only.
extern "C" {
#include "indicators.h"
}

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

// tulind's own C on plain arrays of the same bars: each figure's anchor makes the calls that
// compute that kind, as tulindkinds.js and tulindoracle.js make them through node.
class Tulind
{
public:
    explicit Tulind(const IndicatorsTest::BarSeries& bars)
    {
        for (int i = 0; i < bars.count(); ++i) {
            m_high.push_back(bars.bar(i).high);
            m_low.push_back(bars.bar(i).low);
            m_close.push_back(bars.bar(i).close);
            m_volume.push_back(bars.bar(i).volume);
        }
    }

    // Whole outputs of one call, as long as tulind makes them; empty when tulind refuses.
    static std::vector<std::vector<double>> Run(
        const char* name, std::vector<const double*> inputs, int size, std::vector<double> options)
    {
        const ti_indicator_info* info = ti_find_indicator(name);
        if (!info)
            return {};
        const int length = size - info->start(options.data());
        if (length <= 0)
            return {};
        std::vector<std::vector<double>> outputs(size_t(info->outputs), std::vector<double>(size_t(length)));
        std::vector<double*> pointers;
        for (std::vector<double>& output : outputs)
            pointers.push_back(output.data());
        if (info->indicator(size, inputs.data(), options.data(), pointers.data()) != TI_OKAY)
            return {};
        return outputs;
    }

    // The calls of the figure; empty for a figure without one.
    std::function<void()> Anchor(const std::string& figure)
    {
        const int n = int(m_close.size());
        const double* h = m_high.data();
        const double* l = m_low.data();
        const double* c = m_close.data();
        const double* v = m_volume.data();
        const auto one = [n](const char* name, std::vector<const double*> in, std::vector<double> options) {
            return Run(name, std::move(in), n, std::move(options));
        };
        const auto medprice = [=] { return one("medprice", { h, l }, {})[0]; };
        const std::map<std::string, std::function<void()>> anchors = {
            { "MACD_12_26_9",
                [=] {
                    one("macd", { c }, { 12, 26, 9 });
                } },
            { "MACD_histogram_5_7_3",
                [=] {
                    const auto fast = one("ema", { c }, { 5 })[0];
                    const auto slow = one("ema", { c }, { 7 })[0];
                    std::vector<double> line;
                    for (int i = 6; i < n; ++i)
                        line.push_back(fast[size_t(i)] - slow[size_t(i)]);
                    const auto signal = Run("sma", { line.data() }, int(line.size()), { 3 })[0];
                    std::vector<double> histogram(signal.size());
                    for (size_t j = 0; j < signal.size(); ++j)
                        histogram[j] = line[j + 2] - signal[j];
                } },
            { "Bollinger_20_2_5",
                [=] {
                    one("bbands", { c }, { 20, 2.5 });
                } },
            { "CCI_14",
                [=] {
                    one("cci", { h, l, c }, { 14 });
                } },
            { "Aroon_10",
                [=] {
                    one("aroon", { h, l }, { 10 });
                } },
            { "AD",
                [=] {
                    one("ad", { h, l, c, v }, {});
                } },
            { "AlphaBeta_15_10",
                [=] {
                    one("linreg", { c }, { 15 });
                    one("ema", { c }, { 10 });
                    one("stddev", { c }, { 10 });
                } },
            { "ATR_20_sma",
                [=] {
                    const auto tr = one("tr", { h, l, c }, {})[0];
                    Run("sma", { tr.data() }, int(tr.size()), { 20 });
                } },
            { "AO_5_34_ema",
                [=] {
                    const auto m = medprice();
                    Run("ema", { m.data() }, n, { 5 });
                    Run("ema", { m.data() }, n, { 34 });
                } },
            { "Chaikin_3_10",
                [=] {
                    one("adosc", { h, l, c, v }, { 3, 10 });
                } },
            { "AC_5_34_5",
                [=] {
                    const auto m = medprice();
                    const auto a = Run("ema", { m.data() }, n, { 5 })[0];
                    const auto b = Run("ema", { m.data() }, n, { 34 })[0];
                    const auto d = Run("sub", { a.data(), b.data() }, n, {})[0];
                    Run("ema", { d.data() }, n, { 5 });
                } },
            { "BearsPower_13", [=] { one("ema", { c }, { 13 }); } },
            { "BullsPower_13", [=] { one("ema", { c }, { 13 }); } },
            { "ADX_14",
                [=] {
                    const auto dm = one("dm", { h, l }, { 1 });
                    const auto tr = one("tr", { h, l, c }, {})[0];
                    Run("sma", { dm[0].data() }, int(dm[0].size()), { 14 });
                    Run("sma", { dm[1].data() }, int(dm[1].size()), { 14 });
                    Run("sma", { tr.data() }, int(tr.size()), { 14 });
                    Run("ema", { tr.data() }, int(tr.size()), { 14 });
                } },
            { "Detrend_20", [=] { one("sma", { c }, { 20 }); } },
            { "Alligator_13_8_5",
                [=] {
                    one("sma", { c }, { 13 });
                    one("sma", { c }, { 8 });
                    one("sma", { c }, { 5 });
                } },
            { "SMA_20", [=] { one("sma", { c }, { 20 }); } },
            { "WMA_14", [=] { one("wma", { c }, { 14 }); } },
            { "EMA_10", [=] { one("ema", { c }, { 10 }); } },
            { "RSI_9", [=] { one("rsi", { c }, { 9 }); } },
            { "Stochastic_5_3_3",
                [=] {
                    const auto lowest = one("min", { l }, { 5 })[0];
                    const auto highest = one("max", { h }, { 5 })[0];
                    const int k = int(lowest.size());
                    const auto a = Run("sub", { c + 4, lowest.data() }, k, {})[0];
                    Run("sum", { a.data() }, k, { 3 });
                    const auto b = Run("sub", { highest.data(), lowest.data() }, k, {})[0];
                    Run("sum", { b.data() }, k, { 3 });
                } },
            { "Momentum_20", [=] { one("rocr", { c }, { 20 }); } },
            { "MFI",
                [=] {
                    one("marketfi", { h, l, v }, {});
                } },
            { "PriceChannel_20",
                [=] {
                    one("max", { h }, { 20 });
                    one("min", { l }, { 20 });
                } },
            { "ParabolicSAR",
                [=] {
                    one("psar", { h, l }, { 0.02, 0.2 });
                } },
            { "RateOfChange_14", [=] { one("roc", { c }, { 14 }); } },
            { "PriceOscillator_5_7",
                [=] {
                    one("sma", { c }, { 5 });
                    one("sma", { c }, { 7 });
                } },
            { "RAVI_7_65",
                [=] {
                    one("sma", { c }, { 7 });
                    one("sma", { c }, { 65 });
                } },
            { "WilliamsR_14",
                [=] {
                    one("willr", { h, l, c }, { 14 });
                } },
            { "Ichimoku_9_26_52",
                [=] {
                    for (double p : { 9.0, 26.0, 52.0 }) {
                        one("max", { h }, { p });
                        one("min", { l }, { p });
                    }
                } },
        };
        const auto it = anchors.find(figure);
        return it == anchors.end() ? std::function<void()>() : it->second;
    }

private:
    std::vector<double> m_high, m_low, m_close, m_volume;
};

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
    Tulind tulind(bars);
    std::vector<Figure> figures;
    for (const Kind& k : kKinds)
        figures.push_back({ k.figure, k.make });
    for (const Figure& f : kFigures)
        figures.push_back(f);
    // The closing lines, one a figure.
    std::vector<BenchMedian::Figure> ratios;
    for (const Figure& kind : figures) {
        const std::function<void()> anchor = tulind.Anchor(kind.figure);
        if (!anchor) {
            std::printf("anchor missing for %s\n", kind.figure);
            return 1;
        }
        auto indicator = kind.make(&owner);
        bind(*indicator, bars);
        // The project's and tulind's runs in turn.
        const auto [project, plain] = BenchMedian::medians(
            [&] { CListIndicator::CalcFunction(indicator.get(), 1); }, [&] { anchor(); });
        const double ns = project * 1e9 / count;
        const double anchorNs = plain * 1e9 / count;
        std::printf("project %-28s %10.2f ns/bar\n", kind.figure, ns);
        std::printf("anchor  %-28s %10.2f ns/bar (tulind's C)\n", kind.figure, anchorNs);
        // Speed relative to tulind: its time over ours.
        ratios.push_back({ std::string(kind.figure) + "_speed_vs_tulind", anchorNs / ns, ">=0.8" });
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
