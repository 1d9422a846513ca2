/*
 * Converts attribute values to text and back, one specialisation for each type. Writing uses a
 * fixed form independent of the user's locale. Reading does not report errors: text that does not
 * parse gives zero or an empty value, so a caller cannot tell it from a stored zero.
 */
#include "common/settings/csettingsvalue.h"

#include <cmath>
#include <limits>

namespace Common {
namespace Private {

namespace {

// Out of range or not a number reads as zero, like any other unreadable text.
template <typename T> T NarrowOrZero(long long value, bool ok)
{
    // Parsing in long long first lets the range be checked before narrowing: 40000 reads as 0 for
    // short but as 40000 for unsigned short, and -1 reads as 0 for both unsigned types that come
    // here.
    if (!ok || value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        return 0;
    return static_cast<T>(value);
}

} // namespace

QString CSettingsValue<bool>::ToText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Anything but empty text, "0" and "false" in any letter case is true, so "no" and "00" read as
// true.
bool CSettingsValue<bool>::FromText(const QString& text)
{
    return !(text.isEmpty() || text == QLatin1String("0")
        || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

QString CSettingsValue<int>::ToText(int value)
{
    return QString::number(value);
}

int CSettingsValue<int>::FromText(const QString& text)
{
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    return NarrowOrZero<int>(value, ok);
}

QString CSettingsValue<unsigned int>::ToText(unsigned int value)
{
    return QString::number(value);
}

unsigned int CSettingsValue<unsigned int>::FromText(const QString& text)
{
    bool ok = false;
    // Parsed as unsigned, so "-1" fails and gives 0, as does 4294967296, one above the largest
    // 32-bit value.
    const unsigned long long value = text.toULongLong(&ok);
    return ok && value <= std::numeric_limits<unsigned int>::max() ? static_cast<unsigned int>(value) : 0;
}

QString CSettingsValue<long long>::ToText(long long value)
{
    return QString::number(value);
}

long long CSettingsValue<long long>::FromText(const QString& text)
{
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    return ok ? value : 0;
}

QString CSettingsValue<short>::ToText(short value)
{
    // The cast makes the value print as a number; unsigned char below does the same, so 65 becomes
    // "65" and not "A".
    return QString::number(int(value));
}

short CSettingsValue<short>::FromText(const QString& text)
{
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    return NarrowOrZero<short>(value, ok);
}

QString CSettingsValue<unsigned short>::ToText(unsigned short value)
{
    return QString::number(int(value));
}

unsigned short CSettingsValue<unsigned short>::FromText(const QString& text)
{
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    return NarrowOrZero<unsigned short>(value, ok);
}

QString CSettingsValue<unsigned char>::ToText(unsigned char value)
{
    return QString::number(int(value));
}

unsigned char CSettingsValue<unsigned char>::FromText(const QString& text)
{
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    return NarrowOrZero<unsigned char>(value, ok);
}

// Fifteen significant digits in "g" form, as the files have always held them; Qt's own
// shortest form would print 0.1 + 0.2 differently from every file written before.
QString CSettingsValue<double>::ToText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    // The text may lose the last bits: 0.1 + 0.2 is written as "0.3" and reads back as the double
    // nearest to 0.3, not as the original sum.
    return QString::number(value, 'g', 15);
}

double CSettingsValue<double>::FromText(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A number too large for a double, such as "1e999", is reported as not ok and gives 0.0
    // instead of infinity.
    return ok ? value : 0.0;
}

QString CSettingsValue<QChar>::ToText(QChar value)
{
    return QString(value);
}

QChar CSettingsValue<QChar>::FromText(const QString& text)
{
    // Needs exactly one UTF-16 unit. Empty text, "ab" or a character stored as a surrogate pair
    // gives the null QChar.
    return text.size() == 1 ? text.at(0) : QChar();
}

QString CSettingsValue<QColor>::ToText(const QColor& value)
{
    // name() gives the "#rrggbb" form, which has no alpha: half-transparent red is written as
    // "#ff0000" and reads back opaque.
    return value.name();
}

QColor CSettingsValue<QColor>::FromText(const QString& text)
{
    // Colour names such as "red" are accepted too; unreadable text gives an invalid QColor, the
    // same as a default-constructed one.
    return QColor::fromString(text);
}

} // namespace Private
} // namespace Common
