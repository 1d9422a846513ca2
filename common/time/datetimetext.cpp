/*
 * Formats dates by scanning a pattern for runs of one letter and replacing each run that matches a
 * rule. The overload for Unix seconds picks the zone and passes on to the QDateTime overload,
 * which asks the translator for month names. MeasureDeltaTime stands apart and derives the zone
 * offset from the C library.
 */
#include "common/time/datetimetext.h"

#include <ctime>

namespace Common {

namespace {
const char* const kMonths[]
    = { "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC" };

// The length of the run of c at position i, at most 5 (enough to tell every rule apart).
int RunAt(const QByteArray& text, int i, char c)
{
    // Stopping at 5 keeps a longer run from matching the rule for 4.
    int n = 0;
    while (i + n < text.size() && text[i + n] == c && n < 5)
        ++n;
    return n;
}

// Pads with zeros on the left, so 5 at width 2 gives "05"; a longer number is not cut.
QString Number(int value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

QString MonthName(int month, bool full, const DateTime::KeyTranslator& translate)
{
    // Without a translator the key itself, such as "CO00MAR", becomes the output.
    const QByteArray key = QByteArray(full ? "CO01" : "CO00") + kMonths[month - 1];
    return translate ? translate(key.constData()) : QString::fromLatin1(key);
}
} // namespace

QString DateTime::toString(const QDateTime& time, const QString& pattern, const KeyTranslator& translate)
{
    if (!time.isValid())
        return QString();
    const QDate date = time.date();
    const QTime clock = time.time();
    const QByteArray text = pattern.toLatin1();
    QString out;
    int i = 0;
    while (i < text.size()) {
        const char c = text[i];
        const int run = RunAt(text, i, c);
        // A run that fits no rule gives up one character and is measured again from the next:
        // "yyyyy" in 2024 prints "y2024", and a single 'm' is copied as it stands.
        int used = 1;
        if (c == 'd' && run == 1)
            out += QString::number(date.day());
        else if (c == 'd' && run == 2)
            out += Number(date.day(), 2), used = 2;
        else if (c == 'M' && run == 1)
            out += QString::number(date.month());
        else if (c == 'M' && run == 2)
            out += Number(date.month(), 2), used = 2;
        else if (c == 'M' && run == 3)
            out += MonthName(date.month(), false, translate), used = 3;
        else if (c == 'M' && run == 4)
            out += MonthName(date.month(), true, translate), used = 4;
        else if (c == 'y' && run == 4)
            out += Number(date.year(), 4), used = 4;
        else if (c == 'h' && run == 1)
            out += QString::number(clock.hour());
        else if (c == 'h' && run == 2)
            out += Number(clock.hour(), 2), used = 2;
        else if (c == 'm' && run == 2)
            out += Number(clock.minute(), 2), used = 2;
        else if (c == 's' && run == 2)
            out += Number(clock.second(), 2), used = 2;
        else
            out += QLatin1Char(c);
        i += used;
    }
    return out;
}

QString DateTime::toString(int64_t seconds, const QString& pattern, bool utc, const KeyTranslator& translate)
{
    QDateTime time = QDateTime::fromSecsSinceEpoch(seconds);
    // toUTC keeps the instant and changes only the clock fields that the formatter reads.
    if (utc)
        time = time.toUTC();
    return toString(time, pattern, translate);
}

int32_t MeasureDeltaTime(time_t at)
{
    struct tm utc
    {
    };
    struct tm local
    {
    };
    gmtime_r(&at, &utc);
    localtime_r(&at, &local);
    // Both are read back as local standard time, so the difference is the whole offset.
    local.tm_isdst = 0;
    utc.tm_isdst = 0;
    // mktime applies the same zone rule to both sets of fields, so the zone cancels out. Two hours
    // ahead of UTC, 14:00 minus 12:00 leaves 7200.
    return int32_t(mktime(&local) - mktime(&utc));
}

} // namespace Common
