/*
 * Places the position at its start bar and walks it to the shifted one, a bar at a time. Past an
 * end of the series, stepOutside takes over and adds up bar lengths from MovePosition.
 */
#include "modules/indicators/shift/currentposition.h"

#include "common/series/ccandledatapointarray.h"
#include "modules/indicators/base/indicatorsexception.h"
#include "modules/indicators/context/indicatorscontext.h"

#include <algorithm>
#include <cstdlib>

namespace Indicators {

CurrentPosition::CurrentPosition(
    Common::DataArray::CCandleDataPointArray& series, int shift, int start, const namePeriod& period)
    : m_series(series)
    , m_shift(shift)
    , m_index(std::max(start, 0))
    , m_time(0)
    , m_outside(false)
    , m_move(period)
{
    setStartPosition();
}

void CurrentPosition::setStartPosition()
{
    if (m_series.getCount() <= 0)
        return;
    const coreCalcDpa* bar = m_series.at(m_index);
    if (!bar) {
        const char* text = "Error offset time <CCurretPosition::setStartPosition>.";
        IndicatorsContext::Instance()->LogError(QString::fromLatin1(text));
        throw IndicatorsException(text);
    }
    m_time = bar->time;
    m_move.setCurrent(m_time);
    const int direction = m_shift < 0 ? -1 : 1;
    for (int k = std::abs(m_shift); k > 0; --k) {
        m_index += direction;
        step(direction);
    }
}

// The new time goes back to m_move because the next length may depend on it: from 1 March 2024
// monthly steps back take 29 days, then 31.
void CurrentPosition::stepOutside(int direction)
{
    m_outside = true;
    m_time += direction > 0 ? m_move.getInterval(1) : -m_move.getInterval(-1);
    m_move.setCurrent(m_time);
}

} // namespace Indicators
