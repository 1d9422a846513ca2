/*
 * Turns numbers, or text written with other separators, into grouped text in the style of the
 * operating system's locale, and parses that text back. The constructors that take arguments first
 * delegate to the default one, which reads both separators from the locale, and then fill the text
 * through the Prepare methods or the MoneyText functions. The numeric getters go the other way:
 * they strip the group separator and hand the rest to QString's parsers. The separators stay as
 * read at construction, so a later locale change does not affect an existing object.
 */
#include "common/numbers/moneysystemstring.h"

#include "common/numbers/moneystring_p.h"

#include <QLocale>

namespace Common {

namespace {

// QLocale may give a string here, but the class keeps one QChar, so the first code unit is taken.
// The empty check has to come first, since at(0) needs a non-empty string; a locale without a
// separator gets a space.
QChar systemGroupSeparator()
{
    const QString s = QLocale::system().groupSeparator();
    return s.isEmpty() ? QChar(QLatin1Char(' ')) : s.at(0);
}

// Same approach as the group separator, with '.' as the fallback.
QChar systemDecimalPoint()
{
    const QString s = QLocale::system().decimalPoint();
    return s.isEmpty() ? QChar(QLatin1Char('.')) : s.at(0);
}

} // namespace

MoneySystemString::MoneySystemString()
    : m_groupSeparator(systemGroupSeparator())
    , m_decimalPoint(systemDecimalPoint())
{
}

// The text is stored untouched, neither regrouped nor checked. toUngroupedString() later strips
// the system's group separator from it, so the caller should pass text already written in that
// style.
MoneySystemString::MoneySystemString(const QString& text)
    : MoneySystemString()
{
    m_text = text;
}

// The two characters describe how the incoming text is written, not how the result will look; the
// result uses the system's separators.
MoneySystemString::MoneySystemString(QString text, const QChar& groupSeparator, const QChar& decimalPoint)
    : MoneySystemString()
{
    m_text = PrepareFromSeparators(text, groupSeparator, decimalPoint);
}

MoneySystemString::MoneySystemString(QString text, const mwiSeparators& separators)
    : MoneySystemString()
{
    m_text = PrepareFromSeparators(text, GetGroupSeparator(separators), GetDecimalPoint(separators));
}

// The unsigned constructors take no sign-of-zero rule and widen to unsigned long long, so the
// upper half of the range is not read as negative.
MoneySystemString::MoneySystemString(unsigned long value)
    : MoneySystemString()
{
    m_text = MoneyText::Unsigned(value, m_groupSeparator);
}

MoneySystemString::MoneySystemString(unsigned int value)
    : MoneySystemString()
{
    m_text = MoneyText::Unsigned(value, m_groupSeparator);
}

MoneySystemString::MoneySystemString(unsigned short value)
    : MoneySystemString()
{
    m_text = MoneyText::Unsigned(value, m_groupSeparator);
}

// The delegated constructor has already set m_groupSeparator when this body runs;
// PrepareIntegerPart reads it.
MoneySystemString::MoneySystemString(long long value, MoneyString::SignOfZero zero)
    : MoneySystemString()
{
    m_text = PrepareIntegerPart(value, zero);
}

MoneySystemString::MoneySystemString(long value, MoneyString::SignOfZero zero)
    : MoneySystemString()
{
    m_text = PrepareIntegerPart(value, zero);
}

MoneySystemString::MoneySystemString(int value, MoneyString::SignOfZero zero)
    : MoneySystemString()
{
    m_text = PrepareIntegerPart(value, zero);
}

MoneySystemString::MoneySystemString(short value, MoneyString::SignOfZero zero)
    : MoneySystemString()
{
    m_text = PrepareIntegerPart(value, zero);
}

MoneySystemString::MoneySystemString(double value, int digits, MoneyString::DoubleNumberType type)
    : MoneySystemString()
{
    m_text = PrepareFloatPart(value, digits, type);
}

QString MoneySystemString::toString() const
{
    return m_text;
}

QString MoneySystemString::toString(bool grouped) const
{
    return grouped ? m_text : toUngroupedString();
}

// Works on a copy, so the stored text keeps its groups. With ',' as group separator and '.' as
// decimal point, "1,234.5" becomes "1234.5".
QString MoneySystemString::toUngroupedString() const
{
    return PrepareFromDigit(m_text);
}

QChar MoneySystemString::GetGroupSeparator() const
{
    return m_groupSeparator;
}

QChar MoneySystemString::GetDecimalPoint() const
{
    return m_decimalPoint;
}

QChar MoneySystemString::GetGroupSeparator(const mwiSeparators& separators) const
{
    return MoneyString::GetGroupSeparator(separators);
}

QChar MoneySystemString::GetDecimalPoint(const mwiSeparators& separators) const
{
    return MoneyString::GetDecimalPoint(separators);
}

double MoneySystemString::toDouble(bool* ok) const
{
    return toUngroupedString().toDouble(ok);
}

// Groups must go before parsing, since QString's number parsers reject them. A failed or
// out-of-range parse returns 0 and sets *ok to false; ok may be null. The fixed base 10 keeps a
// leading zero from meaning octal.
long long MoneySystemString::toLLong(bool* ok) const
{
    return toUngroupedString().toLongLong(ok, 10);
}

unsigned long MoneySystemString::toULong(bool* ok) const
{
    return toUngroupedString().toULong(ok, 10);
}

long MoneySystemString::toLong(bool* ok) const
{
    return toUngroupedString().toLong(ok, 10);
}

unsigned int MoneySystemString::toUInt(bool* ok) const
{
    return toUngroupedString().toUInt(ok, 10);
}

int MoneySystemString::toInt(bool* ok) const
{
    return toUngroupedString().toInt(ok, 10);
}

unsigned short MoneySystemString::toUShort(bool* ok) const
{
    return toUngroupedString().toUShort(ok, 10);
}

short MoneySystemString::toShort(bool* ok) const
{
    return toUngroupedString().toShort(ok, 10);
}

// With ',' and '.' coming in and a system that uses '.' and ',', "1,234.5" turns into "1g234d5"
// and then "1.234,5". Replacing the characters directly would turn the new '.' into ',' in the
// second pass.
QString MoneySystemString::PrepareFromSeparators(
    QString text, const QChar& groupSeparator, const QChar& decimalPoint) const
{
    // The placeholder letters let the two separators trade places without clashing.
    text.replace(groupSeparator, QLatin1Char('g'), Qt::CaseSensitive);
    text.replace(decimalPoint, QLatin1Char('d'), Qt::CaseSensitive);
    text.replace(QLatin1Char('g'), m_groupSeparator, Qt::CaseSensitive);
    text.replace(QLatin1Char('d'), m_decimalPoint, Qt::CaseSensitive);
    return text;
}

QString MoneySystemString::PrepareFromDigit(QString text) const
{
    text.remove(m_groupSeparator);
    return text;
}

// Widening to long long loses nothing for the signed types the constructors pass. The template can
// be defined in this source file because its callers are the constructors above.
template <typename T>
QString MoneySystemString::PrepareIntegerPart(T value, MoneyString::SignOfZero zero) const
{
    return MoneyText::Integer(static_cast<long long>(value), zero, m_groupSeparator);
}

QString MoneySystemString::PrepareFloatPart(
    double value, int digits, MoneyString::DoubleNumberType type) const
{
    return MoneyText::Float(value, digits, type, m_groupSeparator, m_decimalPoint);
}

} // namespace Common
