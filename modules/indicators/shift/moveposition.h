#pragma once

#include "api/instrumentrecords.h"

#include <cstdint>

namespace Indicators {

// The length of one bar of a period around a time, for times beyond either end of a series.
// Days, weeks and minutes have fixed lengths; months and years follow the calendar (UTC).
class MovePosition
{
public:
    explicit MovePosition(const namePeriod& period);

    // The step ahead for direction > 0, else the step back.
    int64_t getInterval(int direction) const { return direction > 0 ? m_forward : m_backward; }
    void setCurrent(int64_t time)
    {
        m_current = time;
        if (!m_fixed)
            SetIntervalValue();
    }
    void SetIntervalValue();

private:
    namePeriod m_period;
    int64_t m_current;
    bool m_fixed;
    int64_t m_forward;
    int64_t m_backward;
};

} // namespace Indicators
