#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

namespace Common {

// The pattern formatter of dates and times: d, dd, M, MM, MMM, MMMM, yyyy, h, hh, mm and ss;
// every other character is copied. Month names are translation keys ("CO00MAR" short,
// "CO01MAR" long) answered by the given lookup. The time is formatted as it stands.
class DateTime
{
public:
    typedef std::function<QString(const char* key)> KeyTranslator;

    static QString toString(const QDateTime& time, const QString& pattern, const KeyTranslator& translate);
    // Seconds since 1970; with utc the time is taken in UTC, else in the process zone.
    static QString toString(
        int64_t seconds, const QString& pattern, bool utc, const KeyTranslator& translate);
};

// Local time minus UTC at the instant, in seconds (daylight saving included).
int32_t MeasureDeltaTime(time_t at);

} // namespace Common
