/*
 * Formats numbers with a chosen group separator and decimal point and parses such text back. The
 * value constructors go through the Prepare methods to the MoneyText functions, which share Group
 * for placing separators, and keep the result in m_text. The separator codes are stored as given
 * and turned into characters by the static getters, so writing and reading agree on them. The
 * conversions back to numbers first undo the format with PrepareFromDigit, then leave validation
 * to QString.
 */
#include "common/numbers/moneystring.h"

#include "common/numbers/moneystring_p.h"
#include "common/numbers/numbers.h"

#include <cmath>

namespace Common {

namespace MoneyText {

// Takes whole-number digits only, since it counts places from the right end. An old minus is
// removed first so that it does not count as a digit; the sign comes from the minus argument
// alone.
QString Group(QString digits, QChar separator, bool minus)
{
    digits.remove(QLatin1Char('-'));
    // Working from right to left keeps the positions still to come valid: "1234567" becomes
    // "1234,567" at 4, then "1,234,567" at 1.
    for (int at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, separator);
    if (minus)
        digits.prepend(QLatin1Char('-'));
    return digits;
}

QString Unsigned(unsigned long long v, QChar separator)
{
    return Group(QString::number(v), separator, false);
}

QString Integer(long long v, MoneyString::SignOfZero z, QChar separator)
{
    // The magnitude in unsigned arithmetic, so the most negative value has one too.
    const unsigned long long magnitude
        = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    // z matters only for zero, which ZeroNegative shows as "-0".
    const bool minus = v < 0 || (v == 0 && z == MoneyString::ZeroNegative);
    return Group(QString::number(magnitude), separator, minus);
}

QString Float(double v, int precision, MoneyString::DoubleNumberType t, QChar separator, QChar point)
{
    // A negative precision shows no decimals, though RoundDouble still receives it unchanged.
    const int digits = precision > 0 ? precision : 0;
    // The fixed text of the rounded magnitude rather than a cast, which has no answer past 2^63.
    const QString fixed = QString::number(RoundDouble(std::fabs(v), precision), 'f', digits);
    // QString::number writes '.' whatever the locale, so this finds the fraction. With no decimals
    // there is no dot, and the whole part is returned even for FractionOnly.
    const int dot = fixed.indexOf(QLatin1Char('.'));
    const QString whole = Group(dot < 0 ? fixed : fixed.left(dot), separator, false);
    QString text;
    if (dot < 0)
        text = whole;
    else if (t == MoneyString::WholeNumber)
        text = whole + point + fixed.mid(dot + 1);
    else
        text = point + fixed.mid(dot + 1);
    // The sign goes on last, in front of either form: -1234.5 at two decimals gives "-1 234.50"
    // with a space group, or "-.50" for FractionOnly.
    if (v < 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

} // namespace MoneyText

// Leaves m_text empty; the constructors that delegate here need the separators set before they
// call a Prepare method.
MoneyString::MoneyString(const mwiSeparators& s)
    : m_groupSeparator(static_cast<int32_t>(s.groupSeparator))
    , m_decimalPoint(static_cast<int32_t>(s.decimalPoint))
{
}

MoneyString::MoneyString(const mwiSeparators& s, unsigned long v)
    : MoneyString(s)
{
    m_text = PrepareIntegerPart(v);
}

MoneyString::MoneyString(const mwiSeparators& s, unsigned int v)
    : MoneyString(s, static_cast<unsigned long>(v))
{
}

MoneyString::MoneyString(const mwiSeparators& s, unsigned short v)
    : MoneyString(s, static_cast<unsigned long>(v))
{
}

MoneyString::MoneyString(const mwiSeparators& s, long long v, SignOfZero z)
    : MoneyString(s)
{
    m_text = PrepareIntegerPart(v, z);
}

MoneyString::MoneyString(const mwiSeparators& s, long v, SignOfZero z)
    : MoneyString(s)
{
    m_text = PrepareIntegerPart(v, z);
}

MoneyString::MoneyString(const mwiSeparators& s, int v, SignOfZero z)
    : MoneyString(s, static_cast<long>(v), z)
{
}

MoneyString::MoneyString(const mwiSeparators& s, short v, SignOfZero z)
    : MoneyString(s, static_cast<long>(v), z)
{
}

MoneyString::MoneyString(const mwiSeparators& s, double v, int precision, DoubleNumberType t)
    : MoneyString(s)
{
    m_text = PrepareFloatPart(v, precision, t);
}

MoneyString::MoneyString(const mwiSeparators& to, const mwiSeparators& from, const QString& text)
    : MoneyString(to)
{
    // Placeholder letters let the two separators trade places without clashing.
    m_text = text;
    // Going from comma groups and a '.' point to space groups and a ',' point, "1,234.56" becomes
    // "1g234d56" and then "1 234,56". Replacing '.' with ',' directly would make the point look
    // like a group.
    m_text.replace(GetDecimalPoint(from), QLatin1Char('d'));
    m_text.replace(GetGroupSeparator(from), QLatin1Char('g'));
    m_text.replace(QLatin1Char('d'), GetDecimalPoint());
    m_text.replace(QLatin1Char('g'), GetGroupSeparator());
}

QChar MoneyString::GetDecimalPoint() const
{
    return GetDecimalPoint(mwiSeparators { uint32_t(m_groupSeparator), uint32_t(m_decimalPoint) });
}

QChar MoneyString::GetGroupSeparator() const
{
    return GetGroupSeparator(mwiSeparators { uint32_t(m_groupSeparator), uint32_t(m_decimalPoint) });
}

// Code 1 means a comma; any other code falls back to '.'.
QChar MoneyString::GetDecimalPoint(const mwiSeparators& s)
{
    return s.decimalPoint == 1 ? QLatin1Char(',') : QLatin1Char('.');
}

QChar MoneyString::GetGroupSeparator(const mwiSeparators& s)
{
    // A comma group beside a comma point could never be read back; such a pair groups with a space.
    return s.groupSeparator == 1 && s.decimalPoint != 1 ? QLatin1Char(',') : QLatin1Char(' ');
}

QString MoneyString::GetString(const QString& digits, bool minus) const
{
    return MoneyText::Group(digits, GetGroupSeparator(), minus);
}

QString MoneyString::PrepareIntegerPart(unsigned long v) const
{
    return MoneyText::Unsigned(v, GetGroupSeparator());
}

QString MoneyString::PrepareIntegerPart(long v, SignOfZero z) const
{
    return MoneyText::Integer(v, z, GetGroupSeparator());
}

QString MoneyString::PrepareIntegerPart(long long v, SignOfZero z) const
{
    return MoneyText::Integer(v, z, GetGroupSeparator());
}

QString MoneyString::PrepareFloatPart(double v, int precision, DoubleNumberType t) const
{
    return MoneyText::Float(v, precision, t, GetGroupSeparator(), GetDecimalPoint());
}

// With space groups and a comma point, "1 234,56" becomes "1234.56". Only this object's own
// separators are handled, so text in another style must be converted first.
QString MoneyString::PrepareFromDigit(const QString& text) const
{
    QString digits = text;
    digits.remove(GetGroupSeparator());
    digits.replace(GetDecimalPoint(), QLatin1Char('.'));
    return digits;
}

double MoneyString::toDouble(const QString& text, bool* ok) const
{
    return PrepareFromDigit(text).toDouble(ok);
}

// The integer conversions reject a decimal point: "12.00" gives 0 and sets ok to false, as does a
// value outside the target type.
long long MoneyString::toLLong(const QString& text, bool* ok) const
{
    return PrepareFromDigit(text).toLongLong(ok, 10);
}

unsigned long MoneyString::toULong(const QString& text, bool* ok) const
{
    return PrepareFromDigit(text).toULong(ok, 10);
}

long MoneyString::toLong(const QString& text, bool* ok) const
{
    return PrepareFromDigit(text).toLong(ok, 10);
}

unsigned int MoneyString::toUInt(const QString& text, bool* ok) const
{
    return PrepareFromDigit(text).toUInt(ok, 10);
}

int MoneyString::toInt(const QString& text, bool* ok) const
{
    return PrepareFromDigit(text).toInt(ok, 10);
}

unsigned short MoneyString::toUShort(const QString& text, bool* ok) const
{
    return PrepareFromDigit(text).toUShort(ok, 10);
}

short MoneyString::toShort(const QString& text, bool* ok) const
{
    return PrepareFromDigit(text).toShort(ok, 10);
}

// The sign is dropped, so a caller that needs it must add it.
QString FromValueToString(double v, const mwiSeparators& s, int precision, bool trim)
{
    QString text
        = MoneyString(s, std::fabs(RoundDouble(v, precision)), precision, MoneyString::WholeNumber).m_text;
    // Without the precision test, "100" would be cut to "1". With decimals present the loop stops
    // at the point, so "100.00" becomes "100." and the next step removes the point.
    if (trim && precision > 0) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
    }
    if (text.endsWith(MoneyString::GetDecimalPoint(s)))
        text.chop(1);
    return text;
}

} // namespace Common
