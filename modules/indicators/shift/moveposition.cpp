/*
 * Works out how many seconds one bar of a period lasts, ahead and back. Fixed lengths are set once
 * by the constructor; calendar lengths are worked out again at each setCurrent.
 */
#include "modules/indicators/shift/moveposition.h"

#include "common/time/dates.h"

#include <ctime>

namespace Indicators {

MovePosition::MovePosition(const namePeriod& period)
    : m_period(period)
    , m_current(0)
    , m_fixed(false)
    , m_forward(0)
    , m_backward(0)
{
    SetIntervalValue();
}

void MovePosition::SetIntervalValue()
{
    constexpr int64_t day = 86400;
    m_fixed = true;
    switch (m_period.kind) {
    case 'D':
        m_forward = m_backward = day;
        return;
    case 'W':
        m_forward = m_backward = 7 * day;
        return;
    // 15 minutes give 900 seconds; a length of 0 or less gives one second.
    case 'I':
        m_forward = m_backward = m_period.lenPeriod > 0 ? int64_t(m_period.lenPeriod) * 60 : 1;
        return;
    case 'M':
    case 'Y':
        break;
    default:
        m_forward = m_backward = 0;
        return;
    }
    // Leaves setCurrent recalculating. Until a positive time is set, both lengths stay 0. A time
    // in March 2024 gives 31 days ahead and 29 back.
    m_fixed = false;
    if (m_current <= 0)
        return;
    const time_t t = time_t(m_current);
    std::tm fields {};
    gmtime_r(&t, &fields);
    const int year = fields.tm_year + 1900;
    const int month = fields.tm_mon + 1;
    // Back from the first day of a month or year lands on the first day of the one before.
    if (m_period.kind == 'M') {
        m_forward = Common::DayPerMonth(year, month) * day;
        m_backward
            = (month == 1 ? Common::DayPerMonth(year - 1, 12) : Common::DayPerMonth(year, month - 1)) * day;
    } else {
        m_forward = Common::geyAllDay(year, 12) * day;
        m_backward = Common::geyAllDay(year - 1, 12) * day;
    }
}

} // namespace Indicators
