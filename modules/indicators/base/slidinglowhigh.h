#pragma once

#include "modules/indicators/base/windowlowhigh.h"

#include <cmath>
#include <vector>

namespace Indicators {

// WindowLowHigh for the windows of one pass, a rising from bar to bar. The windows are worked out
// a block at a time from a strip of the block's lows and highs, each in three passes over the strip
// without a branch on the prices (van Herk and Gil-Werman: the lowest low from the start of each
// run of n bars, and to its end; a window's low is the lower of the two at its ends), instead of
// the window being read again at every bar. The bars must not change during the pass. A window
// holding a value that is not a number, or whose low or high is a zero, is left to WindowLowHigh,
// so that fmin and fmax decide it; any other low or high is one of the window's prices and has the
// same bits whatever the order of reading.
class SlidingLowHigh
{
public:
    SlidingLowHigh(const Common::DataArray::CCandleDataPointArray& bars, int n);

    // As WindowLowHigh(bars, a, n, low, high).
    bool at(int a, double* low, double* high)
    {
        if (m_n <= 0 || a - m_n + 1 < 0 || a >= m_bars.getCount())
            return false;
        if (a < m_first || a >= m_end)
            fill(a);
        const int k = a - m_first;
        if (!m_whole[size_t(k)])
            return WindowLowHigh(m_bars, a, m_n, low, high);
        *low = m_low[size_t(k)];
        *high = m_high[size_t(k)];
        return true;
    }

private:
    // Works out the windows ending at `a` and after it, to the block's end or the series'.
    void fill(int a);

    const Common::DataArray::CCandleDataPointArray& m_bars;
    int m_n;
    // The windows ending at m_first .. m_end - 1: their low and high, and whether those hold
    // (else WindowLowHigh reads the window).
    int m_first = 0;
    int m_end = 0;
    std::vector<double> m_low;
    std::vector<double> m_high;
    std::vector<char> m_whole;
    // The block's strip of lows and highs, and their runs' minima and maxima both ways.
    std::vector<double> m_lows, m_highs;
    std::vector<double> m_lowsFrom, m_lowsTo, m_highsFrom, m_highsTo;
    std::vector<int> m_lastUnordered;
};

} // namespace Indicators
