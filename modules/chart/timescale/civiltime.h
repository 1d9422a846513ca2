#pragma once

// The calendar fields of a UTC time in seconds since 1970, by integer arithmetic: the time strip
// reads them for every slot on screen, where a QDateTime a slot cost more than the bars.
struct CivilTime
{
    long long year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    long long days = 0;

    static CivilTime FromUtc(long long secs);
    // The fields of another time, the date reused when it falls on the same day.
    CivilTime Moved(long long secs) const;
    bool SameDate(const CivilTime& other) const
    {
        return day == other.day && month == other.month && year == other.year;
    }
};
