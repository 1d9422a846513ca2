/*
 * Shifts a chart time by repeated steps of whole days, each sized from the UTC date reached so
 * far, in 64 bits until the result is narrowed to int.
 */
#include "modules/chart/data/crmtime.h"

#include <QDate>
#include <QDateTime>

#include <cstdint>

namespace {
constexpr int64_t kDay = 86400;

QDate DateOf(int64_t t)
{
    return QDateTime::fromSecsSinceEpoch(t, Qt::UTC).date();
}

// From any day to the same time of day on the first of the next month.
int64_t MonthStep(int64_t t)
{
    const QDate d = DateOf(t);
    // On 30 January this is 31 - 30 + 1 = 2 days, which leads to 1 February.
    return int64_t(d.daysInMonth() - d.day()) * kDay + kDay;
}
} // namespace

int CRMTime::IncMonth(int count) const
{
    if (m_time < 0)
        return -1;
    int64_t t = m_time;
    if (count >= 0) {
        for (int i = 0; i < count; ++i)
            t += MonthStep(t);
    } else {
        for (int i = 0; i < -int64_t(count); ++i)
            t -= MonthStep(t);
    }
    return int(t);
}

int CRMTime::IncYear(int count) const
{
    if (m_time < 0)
        return -1;
    int64_t t = m_time;
    const int steps = count < 0 ? -count : count;
    for (int i = 0; i < steps; ++i) {
        // Looked up on each pass, since a leap year has 366 days.
        const int64_t year = int64_t(DateOf(t).daysInYear()) * kDay;
        t += count > 0 ? year : -year;
    }
    return int(t);
}
