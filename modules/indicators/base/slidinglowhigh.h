#pragma once

#include "modules/indicators/base/windowlowhigh.h"

#include <cmath>
#include <vector>

namespace Indicators {

// WindowLowHigh for the windows of one pass, a rising from bar to bar: each bar enters and leaves
// the window once instead of the window being read again at every bar. The bars must not change
// during the pass. A window holding a value that is not a number, or whose low or high is a zero,
// is left to WindowLowHigh, so that fmin and fmax decide it; any other low or high is one of the
// window's prices and has the same bits whatever the order of reading.
class SlidingLowHigh
{
public:
    SlidingLowHigh(const Common::DataArray::CCandleDataPointArray& bars, int n);

    // As WindowLowHigh(bars, a, n, low, high).
    bool at(int a, double* low, double* high)
    {
        if (m_n <= 0 || a - m_n + 1 < 0 || a >= m_bars.getCount())
            return false;
        if (a < m_next - 1 || m_next < a - m_n + 1)
            restart(a - m_n + 1);
        const unsigned char* points = m_bars.getDataForIndex(0);
        if (!points)
            return false;
        const size_t stride = size_t(m_bars.getPointSize());
        for (; m_next <= a; ++m_next)
            enter(reinterpret_cast<const coreCalcDpa*>(points + size_t(m_next) * stride), m_next);
        const int oldest = a - m_n + 1;
        while (m_lowHead != m_lowTail && m_lows[m_lowHead & m_mask].index < oldest)
            ++m_lowHead;
        while (m_highHead != m_highTail && m_highs[m_highHead & m_mask].index < oldest)
            ++m_highHead;
        if (m_lastUnordered >= oldest)
            return WindowLowHigh(m_bars, a, m_n, low, high);
        const double lo = m_lows[m_lowHead & m_mask].value;
        const double hi = m_highs[m_highHead & m_mask].value;
        if (lo == 0 || hi == 0)
            return WindowLowHigh(m_bars, a, m_n, low, high);
        *low = lo;
        *high = hi;
        return true;
    }

private:
    struct Entry
    {
        int index;
        double value;
    };

    void restart(int from);
    void enter(const coreCalcDpa* bar, int index)
    {
        const double lo = bar->low;
        const double hi = bar->high;
        if (lo != lo || hi != hi) {
            // Not a number: the windows holding it are read whole.
            m_lastUnordered = index;
            return;
        }
        while (m_lowTail != m_lowHead && !(m_lows[(m_lowTail - 1) & m_mask].value < lo))
            --m_lowTail;
        m_lows[m_lowTail++ & m_mask] = { index, lo };
        while (m_highTail != m_highHead && !(m_highs[(m_highTail - 1) & m_mask].value > hi))
            --m_highTail;
        m_highs[m_highTail++ & m_mask] = { index, hi };
    }

    const Common::DataArray::CCandleDataPointArray& m_bars;
    int m_n;
    // The next bar to enter; the last bar whose low or high is not a number.
    int m_next;
    int m_lastUnordered;
    // Rising lows and falling highs of the window, oldest first, in rings of m_mask + 1 entries.
    std::vector<Entry> m_lows;
    std::vector<Entry> m_highs;
    unsigned m_mask;
    unsigned m_lowHead, m_lowTail, m_highHead, m_highTail;
};

} // namespace Indicators
