#include "common/numbers/moneysystemstring.h"

#include "common/numbers/numbers.h"

#include <QLocale>
#include <cmath>

namespace Common {

namespace {

QChar systemGroupSeparator()
{
    const QString s = QLocale::system().groupSeparator();
    return s.isEmpty() ? QChar(QLatin1Char(' ')) : s.at(0);
}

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

MoneySystemString::MoneySystemString(const QString& text)
    : MoneySystemString()
{
    m_text = text;
}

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

MoneySystemString::MoneySystemString(unsigned long value)
    : MoneySystemString()
{
    m_text = PrepareIntegerPart(static_cast<unsigned long long>(value), false);
}

MoneySystemString::MoneySystemString(unsigned int value)
    : MoneySystemString()
{
    m_text = PrepareIntegerPart(static_cast<unsigned long long>(value), false);
}

MoneySystemString::MoneySystemString(unsigned short value)
    : MoneySystemString()
{
    m_text = PrepareIntegerPart(static_cast<unsigned long long>(value), false);
}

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
    return separators.groupSeparator == 1 ? QLatin1Char(',') : QLatin1Char(' ');
}

QChar MoneySystemString::GetDecimalPoint(const mwiSeparators& separators) const
{
    return separators.decimalPoint == 1 ? QLatin1Char(',') : QLatin1Char('.');
}

double MoneySystemString::toDouble(bool* ok) const
{
    return toUngroupedString().toDouble(ok);
}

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

QString MoneySystemString::CreateGroupedString(QString text, bool negative) const
{
    text.remove(QLatin1Char('-'));
    for (int at = text.size() - 3; at > 0; at -= 3)
        text.insert(at, m_groupSeparator);
    if (negative)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString MoneySystemString::GetIntegralPart(double rounded, int digits) const
{
    const QString fixed = QString::number(rounded, 'f', digits > 0 ? digits : 0);
    return CreateGroupedString(fixed.section(QLatin1Char('.'), 0, 0), false);
}

QString MoneySystemString::GetFractionalPart(double rounded, int digits) const
{
    if (digits <= 0)
        return QString();
    return QString::number(rounded, 'f', digits).section(QLatin1Char('.'), 1, 1);
}

QString MoneySystemString::PrepareIntegerPart(unsigned long long magnitude, bool negative) const
{
    return CreateGroupedString(QString::number(magnitude), negative);
}

template <typename T>
QString MoneySystemString::PrepareIntegerPart(T value, MoneyString::SignOfZero zero) const
{
    // The magnitude is taken in unsigned arithmetic so the most negative value has one too.
    const unsigned long long magnitude
        = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const bool negative = value < 0 || (value == 0 && zero == MoneyString::ZeroNegative);
    return PrepareIntegerPart(magnitude, negative);
}

QString MoneySystemString::PrepareFloatPart(
    double value, int digits, MoneyString::DoubleNumberType type) const
{
    // Whole part and decimals come from the same rounded value, so 0.995 shows 1.00, never 1.99.
    const double rounded = RoundDouble(std::fabs(value), digits);
    const QString integral = GetIntegralPart(rounded, digits);
    const QString fraction = GetFractionalPart(rounded, digits);
    QString text;
    if (fraction.isEmpty())
        text = integral;
    else if (type == MoneyString::WholeNumber)
        text = integral + m_decimalPoint + fraction;
    else
        text = m_decimalPoint + fraction;
    if (value < 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

} // namespace Common
