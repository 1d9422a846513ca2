#pragma once

// The calendar fields of a UTC time in seconds since 1970, by integer arithmetic: the time strip
// reads them at each boundary it finds, where a QDateTime each cost more than the bars.
struct CivilTime
{
    long long year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    long long days = 0;

    static CivilTime FromUtc(long long secs);
    // Days since 1970 of a proleptic Gregorian date; a month past 12 runs into the next year.
    static long long DaysFromCivil(long long year, int month, int day);
    bool SameDate(const CivilTime& other) const
    {
        return day == other.day && month == other.month && year == other.year;
    }
};
