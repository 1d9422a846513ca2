/*
 * Describes bar periods by kind, count and start, and compares them by rank or nominal length.
 * Every constructor but the default one, and the assignment, goes through changeInterval, which
 * keeps the cached seconds in step with kind and count. Only intraday periods use their count; the
 * other kinds have one fixed nominal length.
 */
#include "common/series/time_period.h"

#include "common/time/dates.h"

#include <algorithm>
#include <climits>
#include <ctime>

namespace Common {
namespace DataArray {

namespace {

int nominalSeconds(char kind, int count)
{
    switch (kind) {
    case 'D':
        return 86400;
    // The count is in minutes: 5 gives 300 seconds, while 40000000 would give 2400000000 and is
    // clamped to 2147483647.
    case 'I':
        // A count read from outside bytes may be far out of range; the seconds stay an int.
        return static_cast<int>(std::clamp<long long>(count * 60LL, INT_MIN, INT_MAX));
    // Months and years take their longest length, 31 and 366 days.
    case 'M':
        return 2678400;
    case 'W':
        return 604800;
    case 'Y':
        return 31622400;
    default:
        return 0;
    }
}

} // namespace

int time_period::kindRank(char kind)
{
    switch (kind) {
    case 'I':
        return 0;
    case 'D':
        return 1;
    case 'W':
        return 2;
    case 'M':
        return 3;
    case 'Y':
        return 4;
    default:
        return -1;
    }
}

time_period::time_period()
    : m_kind('D')
    , m_count(0)
    , m_start(0)
    , m_seconds(86400)
{
}

time_period::time_period(char kind, long count, long start)
{
    changeInterval(kind, count, start);
}

time_period::time_period(const namePeriod& period)
{
    changeInterval(period.kind, period.lenPeriod, period.startTimePeriod);
}

time_period::time_period(const time_period& other)
{
    changeInterval(other.m_kind, other.m_count, other.m_start);
}

time_period& time_period::operator=(const time_period& other)
{
    changeInterval(other.m_kind, other.m_count, other.m_start);
    return *this;
}

char time_period::changeInterval(char kind, long count, long start)
{
    m_kind = kind;
    m_count = static_cast<int32_t>(count);
    m_start = static_cast<int32_t>(start);
    m_seconds = nominalSeconds(m_kind, m_count);
    return m_kind;
}

int time_period::getCountSecond() const
{
    return nominalSeconds(m_kind, m_count);
}

int time_period::getCountSecond(long long t) const
{
    if (m_kind != 'M' && m_kind != 'Y')
        return getCountSecond();
    // The calendar month and year are those of t in UTC; tm_year counts from 1900 and tm_mon from
    // 0, hence the two corrections. If the conversion fails, the nominal length is returned.
    const time_t at = static_cast<time_t>(t);
    struct tm fields;
    if (!gmtime_r(&at, &fields))
        return getCountSecond();
    const int year = fields.tm_year + 1900;
    if (m_kind == 'M')
        return DayPerMonth(year, fields.tm_mon + 1) * 86400;
    return geyAllDay(year, 12) * 86400;
}

bool time_period::operator==(const time_period& other) const
{
    if (m_kind != other.m_kind)
        return false;
    if (m_kind == 'I')
        return m_count == other.m_count && m_start == other.m_start;
    // Count and start do not matter outside intraday, so two daily periods with different counts
    // are equal.
    return true;
}

bool time_period::operator!=(const time_period& other) const
{
    return !(*this == other);
}

bool time_period::operator<=(const time_period& other) const
{
    const int a = kindRank(m_kind);
    const int b = kindRank(other.m_kind);
    // An unknown kind has no place in the order, so the comparison is false even against itself.
    if (a < 0 || b < 0)
        return false;
    if (a == 0 && b == 0)
        return m_count <= other.m_count;
    return a <= b;
}

bool time_period::isDivisibleTime(time_period& base) const
{
    const bool intraday = isIntraday();
    const bool baseIntraday = base.isIntraday();
    if (intraday && baseIntraday) {
        // Intraday bars must divide evenly: 900 seconds can be built from 300 but not from 600.
        // The zero test for ticks must come before the remainder, which would otherwise divide by
        // zero.
        if (m_seconds < base.m_seconds)
            return false;
        // Ticks build every intraday period.
        return base.m_seconds == 0 || m_seconds % base.m_seconds == 0;
    }
    if (intraday)
        return false;
    if (baseIntraday)
        return true;
    // Above intraday only the nominal lengths are compared, so a month accepts weeks although
    // 2678400 is no multiple of 604800.
    return m_seconds >= base.m_seconds;
}

bool time_period::isEndofDay(long long t) const
{
    return t > 0 && t % 86400 == 0;
}

} // namespace DataArray
} // namespace Common
