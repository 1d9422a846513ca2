#pragma once

// p1 of 3207: the executable's date and time formatters, called directly by the modules.

#include <cstdint>

class QDateTime;
class QString;

typedef void (*ZQ_DATETIME_TO_STRING)(const QDateTime* time, const QString* pattern, QString* out);
typedef void (*ZQ_TIMET_TO_STRING)(int64_t seconds, const QString* pattern, bool utc, QString* out);

struct coreDateTimeFormatters
{
    ZQ_DATETIME_TO_STRING CoreDateTimeToString;
    ZQ_TIMET_TO_STRING CoreTimetToString;
};
static_assert(sizeof(coreDateTimeFormatters) == 2 * sizeof(void*), "coreDateTimeFormatters layout");
