/*
 * Converts between day numbers, Unix seconds and calendar fields, and carries excess fractions of
 * a second into whole seconds. The functions keep no state between calls; the month lengths come
 * from one table, with the leap day added in DayPerMonth.
 */
#include "common/time/dates.h"

#include <cstdlib>
#include <cstring>

namespace Common {

namespace {

// Entry 0 is a filler, so months 1 to 12 index the table directly.
const int daysOfMonth[13] = { 0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

} // namespace

int64_t DateTimeToUnix(double day)
{
    // 25569 is the day number of 1970-01-01. Adding 0.5 rounds to the nearest second from 1970 on:
    // 25569.5 gives 43200.
    return static_cast<int64_t>((day - 25569.0) * 86400.0 + 0.5);
}

double UnixToDateTime(int64_t seconds)
{
    return static_cast<double>(seconds) / 86400.0 + 25569.0;
}

int DayPerMonth(int year, int month)
{
    if (month < 1 || month > 12)
        return 0;
    return daysOfMonth[month] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

// The days in the first months of the year: 2024 with 2 gives 31 + 29 = 60. Above 12 the sum stays
// at the whole year.
int geyAllDay(int year, int months)
{
    int days = 0;
    for (int m = 1; m <= months && m <= 12; ++m)
        days += DayPerMonth(year, m);
    return days;
}

void NormalizeTimespec(timespec& t)
{
    // The carry must come before the remainder discards it: 1 s and 2500000000 ns become 3 s and
    // 500000000 ns.
    t.tv_sec += t.tv_nsec / 1000000000L;
    t.tv_nsec %= 1000000000L;
}

void NormalizeTimeval(timeval& t)
{
    t.tv_sec += t.tv_usec / 1000000L;
    t.tv_usec %= 1000000L;
}

time_t conv_To_time_t(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime c = t.time();
    struct tm fields;
    std::memset(&fields, 0, sizeof(fields));
    fields.tm_sec = c.second();
    fields.tm_min = c.minute();
    fields.tm_hour = c.hour();
    fields.tm_mday = d.day();
    fields.tm_mon = d.month() - 1;
    fields.tm_year = (d.year() < 1971 ? 1971 : d.year()) - 1900;
    fields.tm_isdst = 0;
    time_t result = mktime(&fields);

    const time_t now = time(nullptr);
    struct tm local;
    if (localtime_r(&now, &local) && local.tm_isdst == 1)
        result += 3600;
    return result;
}

bool CheckTimeZone()
{
    const char* tz = std::getenv("TZ");
    return tz && std::strcmp(tz, "GST0") == 0;
}

void yield()
{
    timespec pause = { 0, 10000000L };
    nanosleep(&pause, nullptr);
}

} // namespace Common
