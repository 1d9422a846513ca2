#pragma once

#include "common/series/ccandledatapointarray.h"
#include "modules/indicators/shift/moveposition.h"

#include <cstdint>

namespace Indicators {

// Walks along a bar series `shift` bars away from the bar being computed and gives the time at
// which the shifted point is drawn; beyond either end the time goes on by one bar length a step.
class CurrentPosition
{
public:
    // Throws IndicatorsException when the start bar of a non-empty series cannot be read.
    CurrentPosition(
        Common::DataArray::CCandleDataPointArray& series, int shift, int start, const namePeriod& period);

    void setNextStep()
    {
        if (m_series.getCount() <= 0)
            return;
        ++m_index;
        if (m_shift < 0 && m_index == 0)
            m_outside = false;
        step(1);
    }
    int64_t currentTime() const { return m_time; }
    // Whether the position lies outside the series and its time is extrapolated.
    bool getStateRead() const { return m_outside; }
    bool isLeftStep() const { return m_shift < 0; }

private:
    void setStartPosition();
    void step(int direction)
    {
        const coreCalcDpa* bar = m_outside ? nullptr : m_series.at(m_index);
        if (bar) {
            m_time = bar->time;
            m_move.setCurrent(m_time);
        } else {
            stepOutside(direction);
        }
    }
    void stepOutside(int direction);

    Common::DataArray::CCandleDataPointArray& m_series;
    int m_shift;
    int m_index;
    int64_t m_time;
    bool m_outside;
    MovePosition m_move;
};

} // namespace Indicators
