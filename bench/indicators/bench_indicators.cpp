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

#include <chrono>
#include <cstdint>
#include <cstring>

#include <algorithm>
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
using Outputs = std::vector<std::vector<double>>;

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
    static Outputs Run(
        const char* name, std::vector<const double*> inputs, int size, std::vector<double> options)
    {
        const ti_indicator_info* info = ti_find_indicator(name);
        if (!info)
            return {};
        const int length = size - info->start(options.data());
        if (length <= 0)
            return {};
        Outputs outputs(size_t(info->outputs), std::vector<double>(size_t(length)));
        std::vector<double*> pointers;
        for (std::vector<double>& output : outputs)
            pointers.push_back(output.data());
        if (info->indicator(size, inputs.data(), options.data(), pointers.data()) != TI_OKAY)
            return {};
        return outputs;
    }

    // The calls of the figure and the lines they end with; empty for a figure without one.
    std::function<Outputs()> Anchor(const std::string& figure)
    {
        const int n = int(m_close.size());
        const double* h = m_high.data();
        const double* l = m_low.data();
        const double* c = m_close.data();
        const double* v = m_volume.data();
        const auto one = [n](const char* name, std::vector<const double*> in, std::vector<double> options) {
            return Run(name, std::move(in), n, std::move(options));
        };
        const auto join = [](Outputs all, Outputs more) {
            for (std::vector<double>& line : more)
                all.push_back(std::move(line));
            return all;
        };
        const auto medprice = [=] { return one("medprice", { h, l }, {})[0]; };
        const std::map<std::string, std::function<Outputs()>> anchors = {
            { "MACD_12_26_9", [=] { return one("macd", { c }, { 12, 26, 9 }); } },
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
                    return Outputs { line, signal, histogram };
                } },
            { "Bollinger_20_2_5", [=] { return one("bbands", { c }, { 20, 2.5 }); } },
            { "CCI_14", [=] { return one("cci", { h, l, c }, { 14 }); } },
            { "Aroon_10", [=] { return one("aroon", { h, l }, { 10 }); } },
            { "AD", [=] { return one("ad", { h, l, c, v }, {}); } },
            { "AlphaBeta_15_10",
                [=] {
                    return join(join(one("linreg", { c }, { 15 }), one("ema", { c }, { 10 })),
                        one("stddev", { c }, { 10 }));
                } },
            { "ATR_20_sma",
                [=] {
                    const auto tr = one("tr", { h, l, c }, {})[0];
                    return join({ tr }, Run("sma", { tr.data() }, int(tr.size()), { 20 }));
                } },
            { "AO_5_34_ema",
                [=] {
                    const auto m = medprice();
                    return join(Run("ema", { m.data() }, n, { 5 }), Run("ema", { m.data() }, n, { 34 }));
                } },
            { "Chaikin_3_10", [=] { return one("adosc", { h, l, c, v }, { 3, 10 }); } },
            { "AC_5_34_5",
                [=] {
                    const auto m = medprice();
                    const auto a = Run("ema", { m.data() }, n, { 5 })[0];
                    const auto b = Run("ema", { m.data() }, n, { 34 })[0];
                    const auto d = Run("sub", { a.data(), b.data() }, n, {})[0];
                    return join({ d }, Run("ema", { d.data() }, n, { 5 }));
                } },
            { "BearsPower_13", [=] { return one("ema", { c }, { 13 }); } },
            { "BullsPower_13", [=] { return one("ema", { c }, { 13 }); } },
            { "ADX_14",
                [=] {
                    const auto dm = one("dm", { h, l }, { 1 });
                    const auto tr = one("tr", { h, l, c }, {})[0];
                    Outputs all = Run("sma", { dm[0].data() }, int(dm[0].size()), { 14 });
                    all = join(all, Run("sma", { dm[1].data() }, int(dm[1].size()), { 14 }));
                    all = join(all, Run("sma", { tr.data() }, int(tr.size()), { 14 }));
                    return join(all, Run("ema", { tr.data() }, int(tr.size()), { 14 }));
                } },
            { "Detrend_20", [=] { return one("sma", { c }, { 20 }); } },
            { "Alligator_13_8_5",
                [=] {
                    return join(join(one("sma", { c }, { 13 }), one("sma", { c }, { 8 })),
                        one("sma", { c }, { 5 }));
                } },
            { "SMA_20", [=] { return one("sma", { c }, { 20 }); } },
            { "WMA_14", [=] { return one("wma", { c }, { 14 }); } },
            { "EMA_10", [=] { return one("ema", { c }, { 10 }); } },
            { "RSI_9", [=] { return one("rsi", { c }, { 9 }); } },
            { "Stochastic_5_3_3",
                [=] {
                    const auto lowest = one("min", { l }, { 5 })[0];
                    const auto highest = one("max", { h }, { 5 })[0];
                    const int k = int(lowest.size());
                    const auto a = Run("sub", { c + 4, lowest.data() }, k, {})[0];
                    const auto b = Run("sub", { highest.data(), lowest.data() }, k, {})[0];
                    return join(join({ a, b }, Run("sum", { a.data() }, k, { 3 })),
                        Run("sum", { b.data() }, k, { 3 }));
                } },
            { "Momentum_20", [=] { return one("rocr", { c }, { 20 }); } },
            { "MFI", [=] { return one("marketfi", { h, l, v }, {}); } },
            { "PriceChannel_20", [=] { return join(one("max", { h }, { 20 }), one("min", { l }, { 20 })); } },
            { "ParabolicSAR", [=] { return one("psar", { h, l }, { 0.02, 0.2 }); } },
            { "RateOfChange_14", [=] { return one("roc", { c }, { 14 }); } },
            { "PriceOscillator_5_7", [=] { return join(one("sma", { c }, { 5 }), one("sma", { c }, { 7 })); } },
            { "RAVI_7_65", [=] { return join(one("sma", { c }, { 7 }), one("sma", { c }, { 65 })); } },
            { "WilliamsR_14", [=] { return one("willr", { h, l, c }, { 14 }); } },
            { "Ichimoku_9_26_52",
                [=] {
                    Outputs all;
                    for (double p : { 9.0, 26.0, 52.0 })
                        all = join(join(all, one("max", { h }, { p })), one("min", { l }, { p }));
                    return all;
                } },
        };
        const auto it = anchors.find(figure);
        return it == anchors.end() ? std::function<Outputs()>() : it->second;
    }

private:
    std::vector<double> m_high, m_low, m_close, m_volume;
};

// The floor of a kind: tulind's calls, then a plain loop writing their values into line records of
// the project's layout (time, the value in open, high, low and close, no volume), as many lines
// and points as the project's object writes, into buffers kept from run to run.
class Floor
{
public:
    Floor(const CBaseIndicator& indicator, const IndicatorsTest::BarSeries& bars)
        : m_bars(bars)
    {
        for (const auto& line : indicator.GetLines())
            m_lines.emplace_back(size_t(std::max(0, line->getCount())));
        for (std::vector<coreCalcDpa>& line : m_lines)
            std::memset(static_cast<void*>(line.data()), 0, line.size() * sizeof(coreCalcDpa));
    }

    void Write(const Outputs& values)
    {
        if (values.empty())
            return;
        const int bars = m_bars.count();
        for (size_t j = 0; j < m_lines.size(); ++j) {
            const std::vector<double>& from = values[j % values.size()];
            coreCalcDpa* to = m_lines[j].data();
            const int points = int(m_lines[j].size());
            const int source = int(from.size()) - points;
            for (int i = 0; i < points; ++i) {
                const double v = from[size_t(std::max(0, source + i))];
                to[i].time = m_bars.bar(std::max(0, bars - points + i)).time;
                to[i].open = v;
                to[i].high = v;
                to[i].low = v;
                to[i].close = v;
                to[i].volume = 0;
            }
        }
    }

private:
    const IndicatorsTest::BarSeries& m_bars;
    std::vector<std::vector<coreCalcDpa>> m_lines;
};

// A digest of every line's points as the object holds them, to compare with the kept one.
uint64_t Digest(const CBaseIndicator& indicator)
{
    uint64_t h = 0x9E3779B97F4A7C15ull;
    const auto mix = [&h](uint64_t w) {
        h ^= w;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    };
    for (const auto& line : indicator.GetLines()) {
        const zqDataPointArray* array = line->getDataPointArray();
        mix(uint64_t(uint32_t(array->count)));
        const size_t bytes = size_t(std::max(0, array->count)) * size_t(array->pointSize);
        for (size_t at = 0; at + 8 <= bytes; at += 8) {
            uint64_t w;
            std::memcpy(&w, array->points + at, sizeof(w));
            mix(w);
        }
    }
    return h;
}

// The digests the calculation gave before it was made faster: "<figure> <bars> <stage> <hex>".
std::map<std::string, std::string> KeptDigests()
{
    std::map<std::string, std::string> kept;
    if (FILE* file = std::fopen(ZQ_KEPT_DIGESTS, "r")) {
        char figure[64], stage[16], hex[32];
        int bars = 0;
        while (std::fscanf(file, "%63s %d %15s %31s", figure, &bars, stage, hex) == 4)
            kept[std::string(figure) + ' ' + std::to_string(bars) + ' ' + stage] = hex;
        std::fclose(file);
    }
    return kept;
}

// Prints the digest line and answers whether it matches the kept one (or none is kept).
bool CheckDigest(const std::map<std::string, std::string>& kept, const char* figure, int bars,
    const char* stage, const CBaseIndicator& indicator)
{
    char hex[32];
    std::snprintf(hex, sizeof(hex), "%016llx", static_cast<unsigned long long>(Digest(indicator)));
    const auto it = kept.find(std::string(figure) + ' ' + std::to_string(bars) + ' ' + stage);
    const char* verdict = it == kept.end() ? "none kept" : it->second == hex ? "same bits" : "DIFFERENT BITS";
    std::printf("digest %s %d %s %s %s\n", figure, bars, stage, hex, verdict);
    return it == kept.end() || it->second == hex;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A line at a time, so that a run written to a file can be followed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000000;
    // A second argument keeps the figures whose name holds it.
    const std::string only = argc > 2 ? argv[2] : "";
    IndicatorsTest::BarSeries bars(count);
    int owner = 0;

    // The speed figure needs its anchor in the same run: without it there is nothing to compare.
    Tulind tulind(bars);
    std::vector<Figure> figures;
    for (const Kind& k : kKinds)
        figures.push_back({ k.figure, k.make });
    for (const Figure& f : kFigures)
        figures.push_back(f);
    figures.erase(std::remove_if(figures.begin(), figures.end(),
                      [&](const Figure& f) { return std::string(f.figure).find(only) == std::string::npos; }),
        figures.end());
    const std::map<std::string, std::string> kept = KeptDigests();
    bool sameBits = true;
    // The closing lines, one a figure.
    std::vector<BenchMedian::Figure> ratios;
    for (const Figure& kind : figures) {
        const std::function<Outputs()> anchor = tulind.Anchor(kind.figure);
        if (!anchor) {
            std::printf("anchor missing for %s\n", kind.figure);
            return 1;
        }
        auto indicator = kind.make(&owner);
        bind(*indicator, bars);
        sameBits &= CheckDigest(kept, kind.figure, count, "full", *indicator);
        Floor floor(*indicator, bars);
        // The project's, tulind's and the floor's runs in turn.
        const auto timed = [](auto&& work) {
            const auto begin = std::chrono::steady_clock::now();
            work();
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        };
        std::vector<double> times[3];
        for (int r = 0; r < BenchMedian::kRepetitions; ++r) {
            times[0].push_back(timed([&] { CListIndicator::CalcFunction(indicator.get(), 1); }));
            times[1].push_back(timed([&] { anchor(); }));
            times[2].push_back(timed([&] { floor.Write(anchor()); }));
        }
        double ns[3];
        for (int side = 0; side < 3; ++side) {
            std::sort(times[side].begin(), times[side].end());
            ns[side] = times[side][times[side].size() / 2] * 1e9 / count;
        }
        std::printf("project %-28s %10.2f ns/bar\n", kind.figure, ns[0]);
        std::printf("anchor  %-28s %10.2f ns/bar (tulind's C)\n", kind.figure, ns[1]);
        std::printf("floor   %-28s %10.2f ns/bar (tulind's C writing %d lines of %d-byte records)\n",
            kind.figure, ns[2], int(indicator->GetLines().size()), int(sizeof(coreCalcDpa)));
        // Speed relative to tulind (its time over ours), or to the floor where the records alone
        // make 0.8x of tulind out of reach: the floor is then slower than tulind by more than 1.25.
        const bool onFloor = ns[2] > ns[1] / 0.8;
        std::printf("        %-28s speed %.2f of tulind's, %.2f of the floor's: goal on %s\n", kind.figure,
            ns[1] / ns[0], ns[2] / ns[0], onFloor ? "the floor" : "tulind");
        ratios.push_back({ std::string(kind.figure) + (onFloor ? "_speed_vs_floor" : "_speed_vs_tulind"),
            (onFloor ? ns[2] : ns[1]) / ns[0], ">=0.8" });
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
            sameBits &= CheckDigest(kept, kind.figure, sizes[s], "ticks", *indicator);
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
    if (!sameBits)
        std::printf("the lines differ from the kept digests\n");
    return sameBits ? 0 : 2;
}
