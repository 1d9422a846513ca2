// Per kind: nanoseconds per bar of a full calculation (depth -1) through the calculation entry
// the core calls, beside the same lines computed on the same bars by two peers, tulind's C and
// TA-Lib's C, each with its outputs made once, and beside the floor on each peer: its calls, then
// the writes of the project's 48-byte point records; all runs in turn. The goal is on the quicker
// floor; the speeds beside the bare peers are printed as information. Then the cost of a tick (the
// last bar changed, a bar appended) against a full calculation at 100,000 and 1,000,000 bars, both
// histories alive and their runs taken in turn.
// The output ends with one "ratio <figure> <value> goal <op><value>" line a figure.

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
#include <array>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// tulind's C and TA-Lib's C, compiled into this program only.
extern "C" {
#include "indicators.h"
#ifdef ZQ_TALIB
#include "ta_libc.h"
#endif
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

// The peers' C on plain arrays of the same bars, as their users call it: every output and
// intermediate buffer is made once, before the runs, and a run only makes the calls. Each
// figure's calls compute that kind, as tulindkinds.js and tulindoracle.js make them through node.
struct Line
{
    const double* values = nullptr;
    int size = 0;
};

// The last `size` values of a line: the inputs of one call end on the same bar.
Line Tail(Line line, int size)
{
    return { line.values + (line.size - size), size };
}

// One peer's calls for one kind: run() computes into the buffers made when the calls were added;
// lines() are the outputs the kind ends with, read after a run.
class PeerRun
{
public:
    virtual ~PeerRun() = default;
    virtual void run() = 0;
    virtual std::vector<Line> lines() const = 0;
};

struct Prices
{
    explicit Prices(const IndicatorsTest::BarSeries& bars)
    {
        for (int i = 0; i < bars.count(); ++i) {
            high.push_back(bars.bar(i).high);
            low.push_back(bars.bar(i).low);
            close.push_back(bars.bar(i).close);
            volume.push_back(bars.bar(i).volume);
        }
    }
    int count() const { return int(close.size()); }
    Line h() const { return { high.data(), count() }; }
    Line l() const { return { low.data(), count() }; }
    Line c() const { return { close.data(), count() }; }
    Line v() const { return { volume.data(), count() }; }
    std::vector<double> high, low, close, volume;
};

// tulind's calls of one kind.
class TulindRun : public PeerRun
{
public:
    // Adds the call of `name` over `inputs`, each cut to the shortest one's last values; answers
    // its outputs, made now. Empty when tulind refuses.
    std::vector<Line> add(const char* name, std::vector<Line> inputs, std::vector<double> options)
    {
        const ti_indicator_info* info = ti_find_indicator(name);
        if (!info || inputs.empty()) {
            m_refused = true;
            return {};
        }
        int size = inputs[0].size;
        for (const Line& input : inputs)
            size = std::min(size, input.size);
        Call call { info, size, {}, std::move(options), {} };
        for (const Line& input : inputs)
            call.inputs.push_back(Tail(input, size).values);
        const int length = size - info->start(call.options.data());
        if (length <= 0) {
            m_refused = true;
            return {};
        }
        std::vector<Line> outputs;
        for (int o = 0; o < info->outputs; ++o) {
            m_buffers.emplace_back(size_t(length));
            call.outputs.push_back(m_buffers.back().data());
            outputs.push_back({ m_buffers.back().data(), length });
        }
        m_calls.push_back(std::move(call));
        return outputs;
    }
    void setLines(std::vector<Line> lines) { m_lines = std::move(lines); }
    bool refused() const { return m_refused || m_lines.empty(); }

    void run() override
    {
        for (Call& call : m_calls)
            call.info->indicator(call.size, call.inputs.data(), call.options.data(), call.outputs.data());
    }
    std::vector<Line> lines() const override { return m_lines; }

private:
    struct Call
    {
        const ti_indicator_info* info;
        int size;
        std::vector<const double*> inputs;
        std::vector<double> options;
        std::vector<double*> outputs;
    };
    std::deque<std::vector<double>> m_buffers;
    std::vector<Call> m_calls;
    std::vector<Line> m_lines;
    bool m_refused = false;
};

// The calls of the figure, added to `t`; false for a figure without them.
bool TulindCalls(const std::string& figure, const Prices& p, TulindRun& t)
{
    const Line h = p.h(), l = p.l(), c = p.c(), v = p.v();
    const auto one = [&t](const char* name, std::vector<Line> in, std::vector<double> options) {
        return t.add(name, std::move(in), std::move(options));
    };
    const auto join = [](std::vector<Line> all, const std::vector<Line>& more) {
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const auto first = [](const std::vector<Line>& lines) { return lines.empty() ? Line() : lines[0]; };
    const std::map<std::string, std::function<std::vector<Line>()>> calls = {
        { "MACD_12_26_9",
            [&] {
                return one("macd", { c }, { 12, 26, 9 });
            } },
        { "MACD_histogram_5_7_3",
            [&] {
                const Line fast = first(one("ema", { c }, { 5 }));
                const Line slow = first(one("ema", { c }, { 7 }));
                const Line line = first(one("sub", { Tail(fast, p.count() - 6), slow }, {}));
                const Line signal = first(one("sma", { line }, { 3 }));
                return join({ line, signal }, one("sub", { line, signal }, {}));
            } },
        { "Bollinger_20_2_5",
            [&] {
                return one("bbands", { c }, { 20, 2.5 });
            } },
        { "CCI_14",
            [&] {
                return one("cci", { h, l, c }, { 14 });
            } },
        { "Aroon_10",
            [&] {
                return one("aroon", { h, l }, { 10 });
            } },
        { "AD",
            [&] {
                return one("ad", { h, l, c, v }, {});
            } },
        { "AlphaBeta_15_10",
            [&] {
                return join(join(one("linreg", { c }, { 15 }), one("ema", { c }, { 10 })),
                    one("stddev", { c }, { 10 }));
            } },
        { "ATR_20_sma",
            [&] {
                const Line tr = first(one("tr", { h, l, c }, {}));
                return join({ tr }, one("sma", { tr }, { 20 }));
            } },
        { "AO_5_34_ema",
            [&] {
                const Line m = first(one("medprice", { h, l }, {}));
                return join(one("ema", { m }, { 5 }), one("ema", { m }, { 34 }));
            } },
        { "Chaikin_3_10",
            [&] {
                return one("adosc", { h, l, c, v }, { 3, 10 });
            } },
        { "AC_5_34_5",
            [&] {
                const Line m = first(one("medprice", { h, l }, {}));
                const Line a = first(one("ema", { m }, { 5 }));
                const Line b = first(one("ema", { m }, { 34 }));
                const Line d = first(one("sub", { a, b }, {}));
                return join({ d }, one("ema", { d }, { 5 }));
            } },
        { "BearsPower_13", [&] { return one("ema", { c }, { 13 }); } },
        { "BullsPower_13", [&] { return one("ema", { c }, { 13 }); } },
        { "ADX_14",
            [&] {
                const std::vector<Line> dm = one("dm", { h, l }, { 1 });
                const Line tr = first(one("tr", { h, l, c }, {}));
                if (dm.size() < 2)
                    return std::vector<Line>();
                std::vector<Line> all = one("sma", { dm[0] }, { 14 });
                all = join(all, one("sma", { dm[1] }, { 14 }));
                all = join(all, one("sma", { tr }, { 14 }));
                return join(all, one("ema", { tr }, { 14 }));
            } },
        { "Detrend_20", [&] { return one("sma", { c }, { 20 }); } },
        { "Alligator_13_8_5",
            [&] {
                return join(
                    join(one("sma", { c }, { 13 }), one("sma", { c }, { 8 })), one("sma", { c }, { 5 }));
            } },
        { "SMA_20", [&] { return one("sma", { c }, { 20 }); } },
        { "WMA_14", [&] { return one("wma", { c }, { 14 }); } },
        { "EMA_10", [&] { return one("ema", { c }, { 10 }); } },
        { "RSI_9", [&] { return one("rsi", { c }, { 9 }); } },
        { "Stochastic_5_3_3",
            [&] {
                const Line lowest = first(one("min", { l }, { 5 }));
                const Line highest = first(one("max", { h }, { 5 }));
                const Line a = first(one("sub", { c, lowest }, {}));
                const Line b = first(one("sub", { highest, lowest }, {}));
                return join(join({ a, b }, one("sum", { a }, { 3 })), one("sum", { b }, { 3 }));
            } },
        { "Momentum_20", [&] { return one("rocr", { c }, { 20 }); } },
        { "MFI",
            [&] {
                return one("marketfi", { h, l, v }, {});
            } },
        { "PriceChannel_20", [&] { return join(one("max", { h }, { 20 }), one("min", { l }, { 20 })); } },
        { "ParabolicSAR",
            [&] {
                return one("psar", { h, l }, { 0.02, 0.2 });
            } },
        { "RateOfChange_14", [&] { return one("roc", { c }, { 14 }); } },
        { "PriceOscillator_5_7", [&] { return join(one("sma", { c }, { 5 }), one("sma", { c }, { 7 })); } },
        { "RAVI_7_65", [&] { return join(one("sma", { c }, { 7 }), one("sma", { c }, { 65 })); } },
        { "WilliamsR_14",
            [&] {
                return one("willr", { h, l, c }, { 14 });
            } },
        { "Ichimoku_9_26_52",
            [&] {
                std::vector<Line> all;
                for (double period : { 9.0, 26.0, 52.0 })
                    all = join(join(all, one("max", { h }, { period })), one("min", { l }, { period }));
                return all;
            } },
    };
    const auto it = calls.find(figure);
    if (it == calls.end())
        return false;
    t.setLines(it->second());
    return !t.refused();
}

#ifdef ZQ_TALIB
// TA-Lib's calls of one kind: each output a buffer of the history's length, made once; a call on
// an earlier call's output reads the count it wrote at run time.
class TaLibRun : public PeerRun
{
public:
    struct Output
    {
        std::vector<double> values;
        int begin = 0;
        int count = 0;
    };
    // A call's input: values and the count of them.
    struct Source
    {
        const double* values;
        const int* count;
    };

    explicit TaLibRun(int size)
        : m_size(size)
    {
    }
    Source whole(const double* values) const { return { values, &m_size }; }
    static Source of(const Output* output) { return { output->values.data(), &output->count }; }
    int size() const { return m_size; }

    Output* output()
    {
        m_outputs.emplace_back();
        m_outputs.back().values.resize(size_t(m_size));
        return &m_outputs.back();
    }
    void add(std::function<TA_RetCode()> call) { m_calls.push_back(std::move(call)); }

    // f(start, end, in, options..., &begin, &count, out) over every value of `in`.
    template <typename F, typename... Options> Output* single(F f, Source in, Options... options)
    {
        Output* out = output();
        add([=] {
            return f(0, *in.count - 1, in.values, options..., &out->begin, &out->count, out->values.data());
        });
        return out;
    }
    // f(start, end, a, b, &begin, &count, out) over the values both inputs end with.
    template <typename F> Output* pair(F f, Source a, Source b)
    {
        Output* out = output();
        add([=] {
            const int k = std::min(*a.count, *b.count);
            return f(0, k - 1, a.values + (*a.count - k), b.values + (*b.count - k), &out->begin, &out->count,
                out->values.data());
        });
        return out;
    }

    void setLines(std::vector<const Output*> lines) { m_lines = std::move(lines); }
    bool failed() const { return m_failed; }

    void run() override
    {
        for (const auto& call : m_calls)
            m_failed = call() != TA_SUCCESS || m_failed;
    }
    std::vector<Line> lines() const override
    {
        std::vector<Line> lines;
        for (const Output* output : m_lines)
            lines.push_back({ output->values.data(), output->count });
        return lines;
    }

private:
    int m_size;
    std::deque<Output> m_outputs;
    std::vector<std::function<TA_RetCode()>> m_calls;
    std::vector<const Output*> m_lines;
    bool m_failed = false;
};

// The same kinds through TA-Lib's functions (the market facilitation index, which TA-Lib does not
// have, as its subtraction and division); false for a figure without them.
bool TaLibCalls(const std::string& figure, const Prices& p, TaLibRun& t)
{
    using Out = TaLibRun::Output;
    using Lines = std::vector<const Out*>;
    const int n = p.count();
    const double* h = p.high.data();
    const double* l = p.low.data();
    const double* c = p.close.data();
    const double* v = p.volume.data();
    const auto close = t.whole(c);
    const auto of = &TaLibRun::of;
    // Three outputs of one call, each with the count the call wrote.
    const auto three = [&t](auto call) {
        Out *a = t.output(), *b = t.output(), *d = t.output();
        t.add([=] {
            const TA_RetCode code = call(a, b, d);
            b->begin = d->begin = a->begin;
            b->count = d->count = a->count;
            return code;
        });
        return Lines { a, b, d };
    };
    const auto hlcv = [&t, n](auto f) {
        Out* out = t.output();
        t.add([=] { return f(0, n - 1, &out->begin, &out->count, out->values.data()); });
        return out;
    };
    const auto medprice = [&] {
        return hlcv(
            [=](int s, int e, int* b, int* k, double* o) { return TA_MEDPRICE(s, e, h, l, b, k, o); });
    };
    const auto trange = [&] {
        return hlcv(
            [=](int s, int e, int* b, int* k, double* o) { return TA_TRANGE(s, e, h, l, c, b, k, o); });
    };
    const std::map<std::string, std::function<Lines()>> calls = {
        { "MACD_12_26_9",
            [&] {
                return three([=](Out* a, Out* b, Out* d) {
                    return TA_MACD(0, n - 1, c, 12, 26, 9, &a->begin, &a->count, a->values.data(),
                        b->values.data(), d->values.data());
                });
            } },
        { "MACD_histogram_5_7_3",
            [&] {
                return three([=](Out* a, Out* b, Out* d) {
                    return TA_MACDEXT(0, n - 1, c, 5, TA_MAType_EMA, 7, TA_MAType_EMA, 3, TA_MAType_SMA,
                        &a->begin, &a->count, a->values.data(), b->values.data(), d->values.data());
                });
            } },
        { "Bollinger_20_2_5",
            [&] {
                return three([=](Out* a, Out* b, Out* d) {
                    return TA_BBANDS(0, n - 1, c, 20, 2.5, 2.5, TA_MAType_SMA, &a->begin, &a->count,
                        a->values.data(), b->values.data(), d->values.data());
                });
            } },
        { "CCI_14",
            [&] {
                return Lines { hlcv([=](int s, int e, int* b, int* k, double* o) {
                    return TA_CCI(s, e, h, l, c, 14, b, k, o);
                }) };
            } },
        { "Aroon_10",
            [&] {
                Out *down = t.output(), *up = t.output();
                t.add([=] {
                    const TA_RetCode code = TA_AROON(0, n - 1, h, l, 10, &down->begin, &down->count,
                        down->values.data(), up->values.data());
                    up->begin = down->begin;
                    up->count = down->count;
                    return code;
                });
                return Lines { down, up };
            } },
        { "AD",
            [&] {
                return Lines { hlcv([=](int s, int e, int* b, int* k, double* o) {
                    return TA_AD(s, e, h, l, c, v, b, k, o);
                }) };
            } },
        { "AlphaBeta_15_10",
            [&] {
                return Lines { t.single(TA_LINEARREG, close, 15), t.single(TA_EMA, close, 10),
                    t.single(TA_STDDEV, close, 10, 1.0) };
            } },
        { "ATR_20_sma",
            [&] {
                const Out* tr = trange();
                return Lines { tr, t.single(TA_SMA, of(tr), 20) };
            } },
        { "AO_5_34_ema",
            [&] {
                const Out* m = medprice();
                return Lines { t.single(TA_EMA, of(m), 5), t.single(TA_EMA, of(m), 34) };
            } },
        { "Chaikin_3_10",
            [&] {
                return Lines { hlcv([=](int s, int e, int* b, int* k, double* o) {
                    return TA_ADOSC(s, e, h, l, c, v, 3, 10, b, k, o);
                }) };
            } },
        { "AC_5_34_5",
            [&] {
                const Out* m = medprice();
                const Out* d
                    = t.pair(TA_SUB, of(t.single(TA_EMA, of(m), 5)), of(t.single(TA_EMA, of(m), 34)));
                return Lines { d, t.single(TA_EMA, of(d), 5) };
            } },
        { "BearsPower_13", [&] { return Lines { t.single(TA_EMA, close, 13) }; } },
        { "BullsPower_13", [&] { return Lines { t.single(TA_EMA, close, 13) }; } },
        { "ADX_14",
            [&] {
                const Out* plus = hlcv([=](int s, int e, int* b, int* k, double* o) {
                    return TA_PLUS_DM(s, e, h, l, 1, b, k, o);
                });
                const Out* minus = hlcv([=](int s, int e, int* b, int* k, double* o) {
                    return TA_MINUS_DM(s, e, h, l, 1, b, k, o);
                });
                const Out* tr = trange();
                return Lines { t.single(TA_SMA, of(plus), 14), t.single(TA_SMA, of(minus), 14),
                    t.single(TA_SMA, of(tr), 14), t.single(TA_EMA, of(tr), 14) };
            } },
        { "Detrend_20", [&] { return Lines { t.single(TA_SMA, close, 20) }; } },
        { "Alligator_13_8_5",
            [&] {
                return Lines { t.single(TA_SMA, close, 13), t.single(TA_SMA, close, 8),
                    t.single(TA_SMA, close, 5) };
            } },
        { "SMA_20", [&] { return Lines { t.single(TA_SMA, close, 20) }; } },
        { "WMA_14", [&] { return Lines { t.single(TA_WMA, close, 14) }; } },
        { "EMA_10", [&] { return Lines { t.single(TA_EMA, close, 10) }; } },
        { "RSI_9", [&] { return Lines { t.single(TA_RSI, close, 9) }; } },
        { "Stochastic_5_3_3",
            [&] {
                const Out* lowest = t.single(TA_MIN, t.whole(l), 5);
                const Out* highest = t.single(TA_MAX, t.whole(h), 5);
                const Out* a = t.pair(TA_SUB, close, of(lowest));
                const Out* b = t.pair(TA_SUB, of(highest), of(lowest));
                return Lines { a, b, t.single(TA_SUM, of(a), 3), t.single(TA_SUM, of(b), 3) };
            } },
        { "Momentum_20", [&] { return Lines { t.single(TA_ROCR, close, 20) }; } },
        { "MFI",
            [&] {
                return Lines { t.pair(TA_DIV, of(t.pair(TA_SUB, t.whole(h), t.whole(l))), t.whole(v)) };
            } },
        { "PriceChannel_20",
            [&] {
                return Lines { t.single(TA_MAX, t.whole(h), 20), t.single(TA_MIN, t.whole(l), 20) };
            } },
        { "ParabolicSAR",
            [&] {
                return Lines { hlcv([=](int s, int e, int* b, int* k, double* o) {
                    return TA_SAR(s, e, h, l, 0.02, 0.2, b, k, o);
                }) };
            } },
        { "RateOfChange_14", [&] { return Lines { t.single(TA_ROC, close, 14) }; } },
        { "PriceOscillator_5_7",
            [&] {
                return Lines { t.single(TA_SMA, close, 5), t.single(TA_SMA, close, 7) };
            } },
        { "RAVI_7_65",
            [&] {
                return Lines { t.single(TA_SMA, close, 7), t.single(TA_SMA, close, 65) };
            } },
        { "WilliamsR_14",
            [&] {
                return Lines { hlcv([=](int s, int e, int* b, int* k, double* o) {
                    return TA_WILLR(s, e, h, l, c, 14, b, k, o);
                }) };
            } },
        { "Ichimoku_9_26_52",
            [&] {
                Lines all;
                for (int period : { 9, 26, 52 }) {
                    all.push_back(t.single(TA_MAX, t.whole(h), period));
                    all.push_back(t.single(TA_MIN, t.whole(l), period));
                }
                return all;
            } },
    };
    const auto it = calls.find(figure);
    if (it == calls.end())
        return false;
    t.setLines(it->second());
    return true;
}
#endif

// The floor of a kind on a peer: the peer's calls, then a plain loop writing their values into
// line records of the project's layout (time, the value in open, high, low and close, no volume),
// as many lines and points as the project's object writes, into buffers kept from run to run.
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

    void Write(const std::vector<Line>& values)
    {
        if (values.empty())
            return;
        const int bars = m_bars.count();
        for (size_t j = 0; j < m_lines.size(); ++j) {
            const Line& from = values[j % values.size()];
            coreCalcDpa* to = m_lines[j].data();
            const int points = int(m_lines[j].size());
            const int source = from.size - points;
            for (int i = 0; i < points; ++i) {
                const double v = from.values[std::max(0, source + i)];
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

// One history and its indicator, for the ticks: the indicator reads the history's bars.
struct TickSide
{
    TickSide(const Figure& kind, int count, void* owner)
        : bars(count)
        , history(count)
        , indicator(kind.make(owner))
    {
        bind(*indicator, history);
    }
    void full() { CListIndicator::CalcFunction(indicator.get(), 1); }
    void tick() { CListIndicator::CalcFunction(indicator.get(), 0); }
    // Back to its first bars, every line computed anew.
    void restart()
    {
        history.truncate(bars);
        full();
    }

    const int bars;
    IndicatorsTest::BarSeries history;
    std::unique_ptr<CBaseIndicator> indicator;
};

constexpr int kFullRuns = 5;
// Samples a side and kind of tick; each the mean of a few ticks, each timed alone.
constexpr int kTickSamples = 401;
constexpr int kTicksPerSample = 5;
// Bars appended between two starts anew: within the room a full calculation leaves each line
// (300 points), so that no timed tick moves a buffer.
constexpr int kAppendsPerStart = 250;

double Seconds(std::chrono::steady_clock::time_point begin)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The median tick of each side, the bar moved by `change` untimed before each tick. The sides'
// samples are taken in turn, the first side swapped every round, so that a change of the
// machine's pace weighs on both alike.
template <typename Change>
std::array<double, 2> TickMedians(TickSide (&sides)[2], Change change, bool appends)
{
    std::vector<double> times[2];
    int appended = 0;
    for (int r = 0; r < kTickSamples; ++r) {
        if (appends && appended + kTicksPerSample > kAppendsPerStart) {
            for (TickSide& side : sides)
                side.restart();
            appended = 0;
        }
        for (int k = 0; k < 2; ++k) {
            TickSide& side = sides[(r + k) % 2];
            double total = 0;
            for (int i = 0; i < kTicksPerSample; ++i) {
                change(side.history);
                const auto begin = std::chrono::steady_clock::now();
                side.tick();
                total += Seconds(begin);
            }
            times[(r + k) % 2].push_back(total / kTicksPerSample);
        }
        appended += kTicksPerSample;
    }
    std::array<double, 2> medians {};
    for (int s = 0; s < 2; ++s) {
        std::sort(times[s].begin(), times[s].end());
        medians[size_t(s)] = times[s][times[s].size() / 2];
    }
    return medians;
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

    // The speed figure needs its peers in the same run: without them there is nothing to compare.
    const Prices prices(bars);
#ifdef ZQ_TALIB
    TA_Initialize();
    const bool taLib = true;
#else
    const bool taLib = false;
    std::printf("TA-Lib's C is not in this build (scripts/setup fetches it): tulind is the only peer\n");
#endif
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
        TulindRun tulind;
        if (!TulindCalls(kind.figure, prices, tulind)) {
            std::printf("tulind's calls missing for %s\n", kind.figure);
            return 1;
        }
#ifdef ZQ_TALIB
        TaLibRun taLibRun(prices.count());
        if (!TaLibCalls(kind.figure, prices, taLibRun)) {
            std::printf("TA-Lib's calls missing for %s\n", kind.figure);
            return 1;
        }
        PeerRun* secondPeer = &taLibRun;
#else
        PeerRun* secondPeer = nullptr;
#endif
        auto indicator = kind.make(&owner);
        bind(*indicator, bars);
        sameBits &= CheckDigest(kept, kind.figure, count, "full", *indicator);
        Floor tulindFloor(*indicator, bars);
        Floor secondFloor(*indicator, bars);
        // Each peer runs once before the timed runs, so that its buffers are touched as the
        // project's lines are after their first calculation.
        tulind.run();
        if (secondPeer)
            secondPeer->run();
        // The project's, tulind's, tulind's floor's, TA-Lib's and TA-Lib's floor's runs in turn.
        const auto timed = [](auto&& work) {
            const auto begin = std::chrono::steady_clock::now();
            work();
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        };
        enum { Project, Tulind, TulindFloor, TaLib, TaLibFloor, Sides };
        std::vector<double> times[Sides];
        for (int r = 0; r < BenchMedian::kRepetitions; ++r) {
            times[Project].push_back(timed([&] { CListIndicator::CalcFunction(indicator.get(), 1); }));
            times[Tulind].push_back(timed([&] { tulind.run(); }));
            times[TulindFloor].push_back(timed([&] {
                tulind.run();
                tulindFloor.Write(tulind.lines());
            }));
            if (!secondPeer)
                continue;
            times[TaLib].push_back(timed([&] { secondPeer->run(); }));
            times[TaLibFloor].push_back(timed([&] {
                secondPeer->run();
                secondFloor.Write(secondPeer->lines());
            }));
        }
#ifdef ZQ_TALIB
        if (taLibRun.failed()) {
            std::printf("TA-Lib refused a call of %s\n", kind.figure);
            return 1;
        }
#endif
        double ns[Sides] = {};
        for (int side = 0; side < Sides; ++side) {
            if (times[side].empty())
                continue;
            std::sort(times[side].begin(), times[side].end());
            ns[side] = times[side][times[side].size() / 2] * 1e9 / count;
        }
        const int lines = int(indicator->GetLines().size());
        std::printf("project %-28s %10.2f ns/bar\n", kind.figure, ns[Project]);
        std::printf("tulind  %-28s %10.2f ns/bar (its C, outputs made once)\n", kind.figure, ns[Tulind]);
        if (taLib)
            std::printf("TA-Lib  %-28s %10.2f ns/bar (its C, outputs made once)\n", kind.figure, ns[TaLib]);
        std::printf("floor   %-28s %10.2f ns/bar on tulind", kind.figure, ns[TulindFloor]);
        if (taLib)
            std::printf(", %.2f on TA-Lib", ns[TaLibFloor]);
        std::printf(
            " (the peer's calls, then %d lines of %d-byte records)\n", lines, int(sizeof(coreCalcDpa)));
        // The goal is on the quicker peer's floor; the speeds beside the bare peers are information.
        const bool onTaLib = taLib && ns[TaLibFloor] < ns[TulindFloor];
        const double floor = onTaLib ? ns[TaLibFloor] : ns[TulindFloor];
        std::printf("        %-28s speed %.2f of the floor (on %s), %.2f of tulind's", kind.figure,
            floor / ns[Project], onTaLib ? "TA-Lib" : "tulind", ns[Tulind] / ns[Project]);
        if (taLib)
            std::printf(", %.2f of TA-Lib's", ns[TaLib] / ns[Project]);
        std::printf("\n");
        ratios.push_back({ std::string(kind.figure) + "_speed_vs_floor", floor / ns[Project], ">=0.8" });
    }

    // Ticks: the core's update after the last bar moved, or after one more bar, at both sizes.
    for (const Figure& kind : figures) {
        const int sizes[2] = { 100000, 1000000 };
        TickSide sides[2] = { { kind, sizes[0], &owner }, { kind, sizes[1], &owner } };
        // The kept bits: 101 bars moved, then 101 bars appended, after the first calculation.
        for (int i = 0; i < 101; ++i)
            for (TickSide& side : sides) {
                side.history.changeLast(0.0001);
                side.tick();
            }
        for (int i = 0; i < 101; ++i)
            for (TickSide& side : sides) {
                side.history.appendBar();
                side.tick();
            }
        for (int s = 0; s < 2; ++s)
            sameBits &= CheckDigest(kept, kind.figure, sizes[s], "ticks", *sides[s].indicator);
        for (TickSide& side : sides)
            side.restart();
        std::vector<double> fullTimes[2];
        for (int r = 0; r < kFullRuns; ++r)
            for (int k = 0; k < 2; ++k) {
                const auto begin = std::chrono::steady_clock::now();
                sides[(r + k) % 2].full();
                fullTimes[(r + k) % 2].push_back(Seconds(begin));
            }
        const std::array<double, 2> changed = TickMedians(
            sides, [](IndicatorsTest::BarSeries& h) { h.changeLast(0.0001); }, false);
        const std::array<double, 2> appended = TickMedians(
            sides, [](IndicatorsTest::BarSeries& h) { h.appendBar(); }, true);
        double tickAt[2] = { 0, 0 };
        for (int s = 0; s < 2; ++s) {
            std::sort(fullTimes[s].begin(), fullTimes[s].end());
            const double full = fullTimes[s][fullTimes[s].size() / 2];
            const double tick = std::max(changed[size_t(s)], appended[size_t(s)]);
            tickAt[s] = tick;
            std::printf("project %-28s %7d bars: full %.3f ms, changed bar %.1f ns, new bar %.1f ns\n",
                kind.figure, sizes[s], full * 1e3, changed[size_t(s)] * 1e9, appended[size_t(s)] * 1e9);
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
