#include "modules/indicators/kinds/volatility/caccumdistrib.h"

#include "modules/indicators/base/putpoint.h"
#include "modules/indicators/base/wideops.h"

#include <functional>

#include <cmath>
#include <cstdint>

#if ZQ_HAS_WIDE_PASS
#include <immintrin.h>
#endif

using namespace Common::DataArray;

namespace {

// Common::roundFloat(x, digits) with its two scales worked out once a pass, as it works them
// out (whole powers of ten by repeated products), so that every rounding has the same bits.
class Rounding
{
public:
    explicit Rounding(int digits)
        : scale(PowerOfTen(digits))
        , half(PowerOfTen(-(digits + 1)) * 5.0)
    {
    }
    double operator()(double x) const
    {
        const double y = (x < 0 ? x - half : x + half) * scale;
        if (!(std::fabs(y) < kLimit))
            return x;
        return static_cast<double>(static_cast<int64_t>(y)) / scale;
    }

    static constexpr double kLimit = 9.2e18;
    double scale;
    double half;

private:
    static double PowerOfTen(int n)
    {
        double r = 1.0;
        for (int i = n < 0 ? -n : n; i > 0; --i)
            r *= 10.0;
        return n < 0 ? 1.0 / r : r;
    }
};

// One bar's step: the quotient the sum moves by, and whether it moves (a bar with no range, or
// whose close is its high and its low, leaves the sum as it is).
bool Step(const coreCalcDpa& bar, const Rounding& rounding, double* quotient)
{
    if (bar.close == bar.high && bar.close == bar.low)
        return false;
    const double up = rounding(bar.close - bar.low);
    const double down = rounding(bar.high - bar.close);
    const double flow = rounding((up - down) * bar.volume);
    const double range = rounding(bar.high - bar.low);
    if (range == 0)
        return false;
    *quotient = flow / range;
    return true;
}

#if ZQ_HAS_WIDE_PASS
// The rounding of four values at once, lane by lane: the truncation to a whole number is the
// conversion's (towards zero, a zero without sign), the other operations the same.
ZQ_WIDE_PASS __attribute__((always_inline)) inline __m256d WideRound(__m256d x, __m256d half, __m256d scale)
{
    const __m256d zero = _mm256_setzero_pd();
    const __m256d limit = _mm256_set1_pd(Rounding::kLimit);
    const __m256d magnitude = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffffLL));
    const __m256d below = _mm256_cmp_pd(x, zero, _CMP_LT_OQ);
    const __m256d y
        = _mm256_mul_pd(_mm256_blendv_pd(_mm256_add_pd(x, half), _mm256_sub_pd(x, half), below), scale);
    const __m256d inside = _mm256_cmp_pd(_mm256_and_pd(y, magnitude), limit, _CMP_LT_OQ);
    // The whole number plus a zero: a negative zero becomes the conversion's zero.
    const __m256d whole = _mm256_add_pd(_mm256_round_pd(y, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC), zero);
    return _mm256_blendv_pd(x, _mm256_div_pd(whole, scale), inside);
}

// Step() for four bars, lane by lane.
ZQ_WIDE_PASS void WideSteps(
    const coreCalcDpa* const bars[4], const Rounding& rounding, double quotients[4], int moves[4])
{
    const __m256d close = _mm256_set_pd(bars[3]->close, bars[2]->close, bars[1]->close, bars[0]->close);
    const __m256d high = _mm256_set_pd(bars[3]->high, bars[2]->high, bars[1]->high, bars[0]->high);
    const __m256d low = _mm256_set_pd(bars[3]->low, bars[2]->low, bars[1]->low, bars[0]->low);
    const __m256d volume = _mm256_set_pd(bars[3]->volume, bars[2]->volume, bars[1]->volume, bars[0]->volume);
    const __m256d half = _mm256_set1_pd(rounding.half);
    const __m256d scale = _mm256_set1_pd(rounding.scale);
    const __m256d up = WideRound(_mm256_sub_pd(close, low), half, scale);
    const __m256d down = WideRound(_mm256_sub_pd(high, close), half, scale);
    const __m256d flow = WideRound(_mm256_mul_pd(_mm256_sub_pd(up, down), volume), half, scale);
    const __m256d range = WideRound(_mm256_sub_pd(high, low), half, scale);
    const __m256d still
        = _mm256_and_pd(_mm256_cmp_pd(close, high, _CMP_EQ_OQ), _mm256_cmp_pd(close, low, _CMP_EQ_OQ));
    const __m256d moving = _mm256_andnot_pd(still, _mm256_cmp_pd(range, _mm256_setzero_pd(), _CMP_NEQ_UQ));
    _mm256_storeu_pd(quotients, _mm256_div_pd(flow, range));
    const int mask = _mm256_movemask_pd(moving);
    for (int k = 0; k < 4; ++k)
        moves[k] = (mask >> k) & 1;
}
#endif

// The bars from `start` on. The sum is carried from point to point here rather than read back
// from the point just written (the same value: each point's four prices are the sum).
template <bool Wide>
__attribute__((always_inline)) inline int Pass(CCandleDataPointArray& input, CIndDataPointArray* line,
    const Rounding& rounding, int start, int& i, const std::function<void()>& markResume)
{
    const int count = input.getCount();
    Indicators::LineWriter writer(line);
    const coreCalcDpa* before = line->at(i - 1);
    double previous = before ? before->close : 0;
    const auto put = [&](const coreCalcDpa& bar, bool moves, double quotient) {
        const double value = moves ? quotient + previous : previous;
        if (!writer.Put(i, bar.time, value))
            return false;
        ++i;
        previous = value;
        return true;
    };
    int a = start;
#if ZQ_HAS_WIDE_PASS
    // Four bars at a time before the last, which takes the resume point.
    if constexpr (Wide) {
        for (; a + 4 < count; a += 4) {
            const coreCalcDpa* bars[4];
            for (int k = 0; k < 4; ++k)
                if (!(bars[k] = input.at(a + k)))
                    return 1;
            double quotients[4];
            int moves[4];
            WideSteps(bars, rounding, quotients, moves);
            for (int k = 0; k < 4; ++k)
                if (!put(*bars[k], moves[k] != 0, quotients[k]))
                    return 1;
        }
    }
#endif
    for (; a < count; ++a) {
        if (a == count - 1)
            markResume();
        const coreCalcDpa* bar = input.at(a);
        if (!bar)
            return 1;
        double quotient = 0;
        const bool moves = Step(*bar, rounding, &quotient);
        if (!put(*bar, moves, quotient))
            return 1;
    }
    return 0;
}

#if ZQ_HAS_WIDE_PASS
ZQ_WIDE_PASS int WidePass(CCandleDataPointArray& input, CIndDataPointArray* line, const Rounding& rounding,
    int start, int& i, const std::function<void()>& markResume)
{
    return Pass<true>(input, line, rounding, start, i, markResume);
}
#endif

} // namespace

CAccumDistrib::CAccumDistrib(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::AccumDistrib)
{
    m_line = CreateLine(owner, QStringLiteral("Accumulation/Distribution"));
    AddOutLine(m_line);
}

void CAccumDistrib::GetParamsString(char16_t* text)
{
    CopyParamsText(QString(), text);
}

void CAccumDistrib::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CAccumDistrib*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_depth = other->m_depth;
}

void CAccumDistrib::setPrecis()
{
    SetLinePrecision({ m_line }, -1, false);
}

void CAccumDistrib::SetLineDefaults()
{
    SetLineStyle(m_line, 4, 0, 0, 0xFF0000, 1, 1, 1);
}

int CAccumDistrib::recalcData(int start, std::vector<int>& positions)
{
    const Rounding rounding(m_input->getDataPointArray()->precision);
    // The line's next index, kept here for the pass and put back before the resume point is taken.
    int i = positions[0];
    const std::function<void()> markResume = [&] {
        positions[0] = i;
        MarkResume(positions);
    };
#if ZQ_HAS_WIDE_PASS
    const int result = Indicators::WideOpsAvailable()
        ? WidePass(*m_input, m_line, rounding, start, i, markResume)
        : Pass<false>(*m_input, m_line, rounding, start, i, markResume);
#else
    const int result = Pass<false>(*m_input, m_line, rounding, start, i, markResume);
#endif
    positions[0] = i;
    if (result != 0)
        return result;
    m_processed = m_input->getCount();
    return 0;
}
