#include "modules/transport/periods/candletime.h"

#include <cstring>

namespace {

struct ServerPeriod
{
    const char* name;
    char kind;
    int count;
};

const ServerPeriod kServerPeriods[] = {
    { "M1", 'I', 1 },
    { "M10", 'I', 10 },
    { "M5", 'I', 5 },
    { "H", 'I', 60 },
    { "H3", 'I', 180 },
    { "D", 'D', 0 },
    { "W", 'W', 0 },
    { "M", 'M', 0 },
    { "Y", 'Y', 0 },
};

bool twoDigits(const char* text, int at, int& value)
{
    const char a = text[at];
    const char b = text[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9')
        return false;
    value = (a - '0') * 10 + (b - '0');
    return true;
}

int daysInMonth(int year, int month)
{
    static const int days[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date; every quote and bar line needs one, so
// it is plain arithmetic rather than a library call.
int64_t daysFromCivil(int year, int month, int day)
{
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

bool longEnough(const char* text, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (!text[i])
            return false;
    return true;
}

} // namespace

const char* convertInterval(const time_period& period)
{
    for (const ServerPeriod& p : kServerPeriods) {
        if (p.kind != period.kind())
            continue;
        if (p.kind != 'I' || p.count == period.count())
            return p.name;
    }
    return nullptr;
}

int convertServerInterval(const char* name, time_period& period)
{
    if (!name)
        return 1;
    for (const ServerPeriod& p : kServerPeriods) {
        if (std::strcmp(p.name, name) == 0) {
            period.changeInterval(p.kind, p.count, 0);
            return 0;
        }
    }
    return 1;
}

int64_t getTimeFromStr(const char* time, const char* date)
{
    if (!time || !date || !longEnough(time, 8) || !longEnough(date, 10))
        return -1;
    int hour, minute, second, day, month, yearHigh, yearLow;
    if (!twoDigits(time, 0, hour) || !twoDigits(time, 3, minute) || !twoDigits(time, 6, second)
        || !twoDigits(date, 0, day) || !twoDigits(date, 3, month) || !twoDigits(date, 6, yearHigh)
        || !twoDigits(date, 8, yearLow))
        return -1;
    if (hour > 23 || minute > 59 || second > 60 || day < 1 || day > 31 || month < 1 || month > 12)
        return -1;
    const int year = yearHigh * 100 + yearLow;
    if (day > daysInMonth(year, month))
        return -1;
    return daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

bool isIdenticalName(const coreNameInstrument& a, const coreNameInstrument& b)
{
    for (int i = 0; i < 255; ++i) {
        if (a.name[i] != b.name[i])
            return false;
        if (!a.name[i])
            break;
    }
    if (a.type[0] != b.type[0] || a.period.kind != b.period.kind)
        return false;
    return a.period.kind != 'I' || a.period.lenPeriod == b.period.lenPeriod;
}
