/*
 * Declares a value that holds one grouped text together with the two separators of the system
 * locale. Constructors build the text once; the getters return it, strip its groups or parse it,
 * and none of them changes the object. The separators must be set before the text is prepared,
 * which the delegation to the default constructor ensures.
 */
#pragma once

#include "common/numbers/moneystring.h"
#include "common/numbers/mwiseparators.h"

#include <QChar>
#include <QString>

namespace Common {

// Grouped number text written with the separators of the operating system's locale.
class MoneySystemString
{
public:
    MoneySystemString();
    explicit MoneySystemString(const QString& text);
    MoneySystemString(QString text, const QChar& groupSeparator, const QChar& decimalPoint);
    MoneySystemString(QString text, const mwiSeparators& separators);
    // The unsigned constructors take one argument and the signed ones two, so a lone int such as
    // MoneySystemString(5) is ambiguous and does not compile. Signed callers have to state the
    // sign-of-zero rule.
    explicit MoneySystemString(unsigned long value);
    explicit MoneySystemString(unsigned int value);
    explicit MoneySystemString(unsigned short value);
    MoneySystemString(long long value, MoneyString::SignOfZero zero);
    MoneySystemString(long value, MoneyString::SignOfZero zero);
    MoneySystemString(int value, MoneyString::SignOfZero zero);
    MoneySystemString(short value, MoneyString::SignOfZero zero);
    MoneySystemString(double value, int digits, MoneyString::DoubleNumberType type);

    QString toString() const;
    QString toString(bool grouped) const;
    QString toUngroupedString() const;

    QChar GetGroupSeparator() const;
    QChar GetDecimalPoint() const;
    // Translates the codes in the given record; the object's own separators play no part.
    QChar GetGroupSeparator(const mwiSeparators& separators) const;
    QChar GetDecimalPoint(const mwiSeparators& separators) const;

    double toDouble(bool* ok) const;
    long long toLLong(bool* ok) const;
    unsigned long toULong(bool* ok) const;
    long toLong(bool* ok) const;
    unsigned int toUInt(bool* ok) const;
    int toInt(bool* ok) const;
    unsigned short toUShort(bool* ok) const;
    short toShort(bool* ok) const;

private:
    QString PrepareFromSeparators(QString text, const QChar& groupSeparator, const QChar& decimalPoint) const;
    QString PrepareFromDigit(QString text) const;
    template <typename T> QString PrepareIntegerPart(T value, MoneyString::SignOfZero zero) const;
    QString PrepareFloatPart(double value, int digits, MoneyString::DoubleNumberType type) const;

    // Used both to write the groups and to remove them again, so the two directions agree.
    QChar m_groupSeparator;
    QChar m_decimalPoint;
    // The grouped form. The ungrouped form is derived from it on each call and not stored.
    QString m_text;
};

} // namespace Common
