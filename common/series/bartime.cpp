/*
 * Works out bar stamps and closed hours for the cases that the inline functions in the header pass
 * on. Daily bars of plain times take an arithmetic shortcut; the rest are broken into calendar
 * fields, edited, and rebuilt with timegm. Fields may leave their normal range in between, since
 * timegm carries them over. All weekday numbers count from Sunday as 0.
 */
#include "common/series/bartime.h"

#include "common/time/dates.h"

#include <ctime>

namespace Common {
namespace DataArray {

namespace {

// gmtime_r returns null when the year does not fit its field. Callers then keep the time as it is
// or report it as not closed.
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

using Private::dayStartOf;
using Private::kPlainLimit;
using Private::weekdayOf;

// The stamp of a daily bar of 0 <= t < kPlainLimit without breaking the time down; false for
// the other periods.
bool plainDayStamp(long long t, time_period& p, long long* stamp)
{
    // Checks only the upper limit; the caller has already turned negative times away.
    if (t >= kPlainLimit || p.kind() != 'D')
        return false;
    // Outside Sunday the day changes after 21:30:00: Tuesday 21:30:00 is stamped Tuesday 00:00,
    // one second later Wednesday 00:00. A Sunday time up to 20:00:00 is returned unchanged, and a
    // later one moves to Monday 00:00.
    const long long inDay = t % 86400;
    if (weekdayOf(t) == 0)
        *stamp = inDay <= 20 * 3600 ? t : dayStartOf(t) + 86400;
    else
        *stamp = inDay <= 21 * 3600 + 30 * 60 ? dayStartOf(t) : dayStartOf(t) + 86400;
    return true;
}

} // namespace

long long Private::cutOffTimeByCalendar(long long* t, time_period& p, long long seconds)
{
    if (p.isTick())
        return *t;
    // Returns 0 but leaves *t alone, so here the result and the stored time differ.
    if (*t < 0)
        return 0;
    // The time goes in by value and the stamp comes out through the same pointer, so writing it
    // cannot disturb the input.
    if (plainDayStamp(*t, p, t))
        return *t;

    struct tm fields;
    if (!breakDown(*t, fields))
        return *t;
    const long long minutesPerBar = seconds / 60;
    // Seconds to add after the fields are converted back, which lets a stamp move into the next
    // interval or day without editing the date.
    long long added = 0;

    switch (p.kind()) {
    case 'D':
        // The same limits as in plainDayStamp, for times past the plain range.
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
    // Moves to the week's Monday. The day may drop below 1: Wednesday 1 May gives 1 + 1 - 3 = -1,
    // which timegm resolves to 29 April.
    case 'W':
        // A Sunday already belongs to the week that starts the next day.
        fields.tm_mday += fields.tm_wday == 0 ? 1 : 1 - fields.tm_wday;
        toMidnight(fields);
        break;
    case 'M': {
        const int days = DayPerMonth(fields.tm_year + 1900, fields.tm_mon + 1);
        // Sunday evening belongs to the next trading day, so Sunday 31 March at 20:00:01 goes to 1
        // April. This must be worked out before tm_mday is overwritten; in December the month
        // becomes 12 and timegm carries it into January.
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
        // The check on minutesPerBar also protects the remainders below from a zero divisor.
        if (p.count() < 1 || p.count() > 720 || minutesPerBar <= 0)
            return *t;
        // Bars under an hour count from the full hour. With 5 minutes, 10:07:00 is cut to 10:05
        // and moved on to 10:10, while exactly 10:05:00 stays, being the end of its own interval.
        if (minutesPerBar < 60) {
            const int m = static_cast<int>(minutesPerBar);
            const int cut = fields.tm_min - fields.tm_min % m;
            const bool roundUp = fields.tm_sec != 0 || cut != fields.tm_min;
            fields.tm_min = cut;
            fields.tm_sec = 0;
            if (roundUp)
                added = m * 60LL;
        } else {
            // Longer bars count whole hours from midnight: at 240 minutes, 09:30 is cut to 08:00
            // and stamped 12:00.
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
    // Rebuilds the time as UTC, the counterpart of gmtime_r. If it fails, *t keeps the value
    // passed in.
    const time_t converted = timegm(&fields);
    if (converted == static_cast<time_t>(-1))
        return *t;
    *t = static_cast<long long>(converted) + added;
    return *t;
}

// A tick is its own stamp. For other periods a local copy is stamped, because stamping writes
// through its pointer.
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

bool Private::checkDisableIntervalByCalendar(long long t)
{
    struct tm fields;
    if (t < 0 || !breakDown(t, fields))
        return false;
    if (fields.tm_wday == 0)
        return fields.tm_hour < 21;
    // Saturday 00:00:00 itself stays open: intraday bars carry their end time, so it is the stamp
    // of Friday's last interval.
    if (fields.tm_wday == 6)
        return secondsOfDay(fields) != 0;
    return false;
}

// Daily and longer bars close earlier than intraday ones: from Friday 21:30:00 through all of
// Saturday, until Sunday 21:00. The sunday pointer may be null; otherwise it is reset first and
// becomes true on the whole of Sunday, open hours included.
bool checkDisableDayInterval(long long t, bool* sunday)
{
    if (sunday)
        *sunday = false;
    // Gives the same answers as the switch below without breaking the time down.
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

// Same answer as updateCandle. *sunday is not written for negative times or intraday periods, so
// the caller should initialise it.
bool createNewCandle(long long t, time_period& p, bool* sunday)
{
    return updateCandle(t, p, sunday);
}

} // namespace DataArray
} // namespace Common
