#include "modules/indicators/base/slidinglowhigh.h"

namespace Indicators {

SlidingLowHigh::SlidingLowHigh(const Common::DataArray::CCandleDataPointArray& bars, int n)
    : m_bars(bars)
    , m_n(n)
    , m_next(-1)
    , m_lastUnordered(-1)
    , m_mask(0)
    , m_lowHead(0)
    , m_lowTail(0)
    , m_highHead(0)
    , m_highTail(0)
{
    // A step of fewer than n bars adds at most n entries to the n of the window before it.
    unsigned size = 1;
    while (n > 0 && size < 2u * unsigned(n) + 1 && size < (1u << 30))
        size <<= 1;
    m_mask = size - 1;
    m_lows.resize(size);
    m_highs.resize(size);
}

void SlidingLowHigh::restart(int from)
{
    m_next = from;
    m_lastUnordered = -1;
    m_lowHead = m_lowTail = m_highHead = m_highTail = 0;
}

} // namespace Indicators
