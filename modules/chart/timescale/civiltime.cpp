/*
 * Converts between seconds since 1970 and calendar fields with integer arithmetic alone, through a
 * day count whose years begin in March, so that a leap day falls at the end of a year.
 */
#include "modules/chart/timescale/civiltime.h"

namespace {
// Whole days since 1970 and the seconds into the day, both floored.
long long SplitDay(long long secs, long long& rest)
{
    long long days = secs / 86400;
    rest = secs % 86400;
    // Division truncates towards zero: -1 second gives day 0 and rest -1, corrected here to day -1
    // and 86399.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    return days;
}
} // namespace

CivilTime CivilTime::FromUtc(long long secs)
{
    long long rest = 0;
    const long long days = SplitDay(secs, rest);
    CivilTime t;
    t.days = days;
    t.hour = int(rest / 3600);
    t.minute = int(rest % 3600 / 60);
    // Days to the proleptic Gregorian date, counting 400-year eras from 0000-03-01.
    const long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long dayOfEra = z - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months counted from March as 0. Day 0 of 1970 has dayOfYear 306, so shifted is 10, which
    // gives January 1 and one year more.
    const long long shifted = (5 * dayOfYear + 2) / 153;
    t.day = int(dayOfYear - (153 * shifted + 2) / 5 + 1);
    t.month = int(shifted < 10 ? shifted + 3 : shifted - 9);
    t.year = yearOfEra + era * 400 + (t.month <= 2 ? 1 : 0);
    return t;
}

long long CivilTime::DaysFromCivil(long long year, int month, int day)
{
    // The month must be at least 1. Month 13 of 1999 becomes month 1 of 2000.
    year += (month - 1) / 12;
    month = (month - 1) % 12 + 1;
    // Counted in 400-year eras from 0000-03-01, as FromUtc reads them.
    if (month <= 2)
        --year;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}
