#pragma once

#include "common/numbers/mwiseparators.h"

#include <QChar>
#include <QString>

#include <cstdint>

namespace Common {

// Number text with the user's group separator and decimal point, and its way back to numbers.
class MoneyString
{
public:
    // How a zero integer is signed; every value other than ZeroNegative shows no sign.
    enum SignOfZero { ZeroUnsigned = 0, ZeroNegative = 1 };
    // What the text of a double holds; every value other than WholeNumber gives the fraction only.
    enum DoubleNumberType { WholeNumber = 0, FractionOnly = 1 };

    explicit MoneyString(const mwiSeparators& s);
    MoneyString(const mwiSeparators& s, unsigned long v);
    MoneyString(const mwiSeparators& s, unsigned int v);
    MoneyString(const mwiSeparators& s, unsigned short v);
    MoneyString(const mwiSeparators& s, long long v, SignOfZero z);
    MoneyString(const mwiSeparators& s, long v, SignOfZero z);
    MoneyString(const mwiSeparators& s, int v, SignOfZero z);
    MoneyString(const mwiSeparators& s, short v, SignOfZero z);
    MoneyString(const mwiSeparators& s, double v, int precision, DoubleNumberType t);
    // The text rewritten from the separators of `from` to those of `to`.
    MoneyString(const mwiSeparators& to, const mwiSeparators& from, const QString& text);

    QChar GetDecimalPoint() const;
    QChar GetGroupSeparator() const;
    static QChar GetDecimalPoint(const mwiSeparators& s);
    static QChar GetGroupSeparator(const mwiSeparators& s);

    QString GetString(const QString& digits, bool minus) const;
    QString PrepareIntegerPart(unsigned long v) const;
    QString PrepareIntegerPart(long v, SignOfZero z) const;
    QString PrepareIntegerPart(long long v, SignOfZero z) const;
    QString PrepareFloatPart(double v, int precision, DoubleNumberType t) const;
    // Display text made readable by QString's conversions: groups removed, the point a '.'.
    QString PrepareFromDigit(const QString& text) const;

    double toDouble(const QString& text, bool* ok) const;
    long long toLLong(const QString& text, bool* ok) const;
    unsigned long toULong(const QString& text, bool* ok) const;
    long toLong(const QString& text, bool* ok) const;
    unsigned int toUInt(const QString& text, bool* ok) const;
    int toInt(const QString& text, bool* ok) const;
    unsigned short toUShort(const QString& text, bool* ok) const;
    short toShort(const QString& text, bool* ok) const;

    int32_t m_groupSeparator;
    int32_t m_decimalPoint;
    QString m_text;
};

// The magnitude of v rounded at `precision` decimals; with `trim`, trailing zeros of the fraction
// and a bare decimal point are left off.
QString FromValueToString(double v, const mwiSeparators& s, int precision, bool trim);

} // namespace Common
