#include "common/series/bartime.h"

#include "common/time/dates.h"

#include <ctime>

namespace Common {
namespace DataArray {

namespace {

bool breakDown(long long t, struct tm& fields)
{
    const time_t at = static_cast<time_t>(t);
    return gmtime_r(&at, &fields) != nullptr;
}

int secondsOfDay(const struct tm& fields)
{
    return fields.tm_hour * 3600 + fields.tm_min * 60 + fields.tm_sec;
}

void toMidnight(struct tm& fields)
{
    fields.tm_hour = 0;
    fields.tm_min = 0;
    fields.tm_sec = 0;
}

// The last second of the date; the second added to it gives the next date's 00:00:00.
long long toLastSecond(struct tm& fields)
{
    fields.tm_hour = 23;
    fields.tm_min = 59;
    fields.tm_sec = 59;
    return 1;
}

// Up to this time (10000-01-01 00:00 UTC) the day arithmetic below gives what gmtime_r and
// timegm give: UTC days are 86,400 seconds and 1970-01-01 was a Thursday.
constexpr long long kPlainLimit = 253402300800LL;

int weekdayOf(long long t)
{
    return static_cast<int>((t / 86400 + 4) % 7);
}

long long dayStartOf(long long t)
{
    return t - t % 86400;
}

// The bar stamp of 0 <= t < kPlainLimit for intraday and daily bars without breaking the time
// down; false for the other periods.
bool plainStamp(long long t, time_period& p, long long seconds, long long* stamp)
{
    if (t >= kPlainLimit)
        return false;
    const long long inDay = t % 86400;
    if (p.kind() == 'D') {
        if (weekdayOf(t) == 0)
            *stamp = inDay <= 20 * 3600 ? t : dayStartOf(t) + 86400;
        else
            *stamp = inDay <= 21 * 3600 + 30 * 60 ? dayStartOf(t) : dayStartOf(t) + 86400;
        return true;
    }
    if (p.kind() != 'I')
        return false;
    const long long minutesPerBar = seconds / 60;
    if (p.count() < 1 || p.count() > 720 || minutesPerBar <= 0) {
        *stamp = t;
        return true;
    }
    long long cut;
    long long step;
    if (minutesPerBar < 60) {
        const long long minute = t % 3600 / 60;
        cut = t - t % 3600 + (minute - minute % minutesPerBar) * 60;
        step = minutesPerBar * 60;
    } else {
        const long long hours = minutesPerBar / 60;
        const long long hour = inDay / 3600;
        cut = dayStartOf(t) + (hour - hour % hours) * 3600;
        step = hours * 3600;
    }
    *stamp = cut == t ? t : cut + step;
    return true;
}

} // namespace

long long cutOffTimeInStep(long long* t, time_period& p, long long seconds)
{
    if (p.isTick())
        return *t;
    if (*t < 0)
        return 0;
    if (plainStamp(*t, p, seconds, t))
        return *t;

    struct tm fields;
    if (!breakDown(*t, fields))
        return *t;
    const long long minutesPerBar = seconds / 60;
    long long added = 0;

    switch (p.kind()) {
    case 'D':
        if (fields.tm_wday == 0) {
            if (secondsOfDay(fields) <= 20 * 3600)
                return *t;
            added = toLastSecond(fields);
        } else if (secondsOfDay(fields) <= 21 * 3600 + 30 * 60) {
            toMidnight(fields);
        } else {
            added = toLastSecond(fields);
        }
        break;
    case 'W':
        // A Sunday already belongs to the week that starts the next day.
        fields.tm_mday += fields.tm_wday == 0 ? 1 : 1 - fields.tm_wday;
        toMidnight(fields);
        break;
    case 'M': {
        const int days = DayPerMonth(fields.tm_year + 1900, fields.tm_mon + 1);
        const bool lateSundayAtMonthEnd
            = fields.tm_mday == days && fields.tm_wday == 0 && secondsOfDay(fields) > 20 * 3600;
        fields.tm_mday = 1;
        if (lateSundayAtMonthEnd)
            fields.tm_mon += 1;
        toMidnight(fields);
        break;
    }
    case 'Y':
        fields.tm_mon = 0;
        fields.tm_mday = 1;
        toMidnight(fields);
        break;
    case 'I':
        if (p.count() < 1 || p.count() > 720 || minutesPerBar <= 0)
            return *t;
        if (minutesPerBar < 60) {
            const int m = static_cast<int>(minutesPerBar);
            const int cut = fields.tm_min - fields.tm_min % m;
            const bool roundUp = fields.tm_sec != 0 || cut != fields.tm_min;
            fields.tm_min = cut;
            fields.tm_sec = 0;
            if (roundUp)
                added = m * 60LL;
        } else {
            const int h = static_cast<int>(minutesPerBar / 60);
            const int cut = fields.tm_hour - fields.tm_hour % h;
            const bool roundUp = fields.tm_min != 0 || fields.tm_sec != 0 || cut != fields.tm_hour;
            fields.tm_hour = cut;
            fields.tm_min = 0;
            fields.tm_sec = 0;
            if (roundUp)
                added = h * 3600LL;
        }
        break;
    default:
        return *t;
    }

    fields.tm_isdst = 0;
    const time_t converted = timegm(&fields);
    if (converted == static_cast<time_t>(-1))
        return *t;
    *t = static_cast<long long>(converted) + added;
    return *t;
}

bool isBorderTime(long long t, time_period& p, long long* out)
{
    if (p.isTick()) {
        *out = t;
        return true;
    }
    long long stamped = t;
    *out = cutOffTimeInStep(&stamped, p, p.getCountSecond(t));
    return *out >= 0;
}

bool checkDisableInterval(long long t)
{
    if (t >= 0 && t < kPlainLimit) {
        const int weekday = weekdayOf(t);
        return (weekday == 0 && t % 86400 < 21 * 3600) || (weekday == 6 && t % 86400 != 0);
    }
    struct tm fields;
    if (t < 0 || !breakDown(t, fields))
        return false;
    if (fields.tm_wday == 0)
        return fields.tm_hour < 21;
    if (fields.tm_wday == 6)
        return secondsOfDay(fields) != 0;
    return false;
}

bool checkDisableDayInterval(long long t, bool* sunday)
{
    if (sunday)
        *sunday = false;
    if (t >= 0 && t < kPlainLimit) {
        const int weekday = weekdayOf(t);
        if (weekday == 0 && sunday)
            *sunday = true;
        return (weekday == 0 && t % 86400 < 21 * 3600) || (weekday == 5 && t % 86400 >= 21 * 3600 + 30 * 60)
            || weekday == 6;
    }
    struct tm fields;
    if (t < 0 || !breakDown(t, fields))
        return false;
    switch (fields.tm_wday) {
    case 0:
        if (sunday)
            *sunday = true;
        return fields.tm_hour < 21;
    case 5:
        // The week closes at 21:30:00 on Friday.
        return secondsOfDay(fields) >= 21 * 3600 + 30 * 60;
    case 6:
        return true;
    default:
        return false;
    }
}

bool updateCandle(long long t, time_period& p, bool* sunday)
{
    if (t < 0)
        return false;
    if (p.isIntraday())
        return !checkDisableInterval(t);
    return !checkDisableDayInterval(t, sunday);
}

bool createNewCandle(long long t, time_period& p, bool* sunday)
{
    return updateCandle(t, p, sunday);
}

} // namespace DataArray
} // namespace Common
