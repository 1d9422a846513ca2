#include "modules/indicators/base/slidinglowhigh.h"

#include <algorithm>

namespace Indicators {

namespace {

// Windows worked out at once.
constexpr int kBlock = 512;

inline double Lower(double x, double y)
{
    return y < x ? y : x;
}

inline double Higher(double x, double y)
{
    return y > x ? y : x;
}

} // namespace

SlidingLowHigh::SlidingLowHigh(const Common::DataArray::CCandleDataPointArray& bars, int n)
    : m_bars(bars)
    , m_n(n)
{
}

void SlidingLowHigh::fill(int a)
{
    const int n = m_n;
    const int end = std::min(a + kBlock, m_bars.getCount());
    const int base = a - n + 1;
    const int size = end - base;
    m_first = a;
    m_end = end;
    const size_t windows = size_t(end - a);
    m_low.resize(windows);
    m_high.resize(windows);
    m_whole.assign(windows, 0);
    m_lows.resize(size_t(size));
    m_highs.resize(size_t(size));
    m_lowsFrom.resize(size_t(size));
    m_lowsTo.resize(size_t(size));
    m_highsFrom.resize(size_t(size));
    m_highsTo.resize(size_t(size));
    m_lastUnordered.resize(size_t(size));
    const unsigned char* points = m_bars.getDataForIndex(base);
    // A bar missing from the strip leaves every window to WindowLowHigh, which says so.
    for (int i = base; i < end; ++i)
        if (!m_bars.at(i))
            return;
    const size_t stride = size_t(m_bars.getPointSize());
    int unordered = -1;
    for (int k = 0; k < size; ++k) {
        const auto* bar = reinterpret_cast<const coreCalcDpa*>(points + size_t(k) * stride);
        const double lo = bar->low;
        const double hi = bar->high;
        m_lows[size_t(k)] = lo;
        m_highs[size_t(k)] = hi;
        if (lo != lo || hi != hi)
            unordered = k;
        m_lastUnordered[size_t(k)] = unordered;
    }
    // Runs of n from the strip's start: the low and high from each run's start to a point, and from
    // a point to its run's end.
    for (int k = 0; k < size; ++k) {
        const bool runStart = k % n == 0;
        m_lowsFrom[size_t(k)]
            = runStart ? m_lows[size_t(k)] : Lower(m_lowsFrom[size_t(k) - 1], m_lows[size_t(k)]);
        m_highsFrom[size_t(k)]
            = runStart ? m_highs[size_t(k)] : Higher(m_highsFrom[size_t(k) - 1], m_highs[size_t(k)]);
    }
    for (int k = size - 1; k >= 0; --k) {
        const bool runEnd = k % n == n - 1 || k == size - 1;
        m_lowsTo[size_t(k)] = runEnd ? m_lows[size_t(k)] : Lower(m_lowsTo[size_t(k) + 1], m_lows[size_t(k)]);
        m_highsTo[size_t(k)]
            = runEnd ? m_highs[size_t(k)] : Higher(m_highsTo[size_t(k) + 1], m_highs[size_t(k)]);
    }
    for (size_t w = 0; w < windows; ++w) {
        // The window of strip points w .. w + n - 1.
        const size_t last = w + size_t(n) - 1;
        const double lo = Lower(m_lowsTo[w], m_lowsFrom[last]);
        const double hi = Higher(m_highsTo[w], m_highsFrom[last]);
        m_low[w] = lo;
        m_high[w] = hi;
        m_whole[w] = m_lastUnordered[last] < int(w) && lo != 0 && hi != 0;
    }
}

} // namespace Indicators
