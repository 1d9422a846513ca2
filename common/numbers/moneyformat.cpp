/*
 * Joins a currency text to a number text. The GetDecimalValueMoney overloads first turn a double
 * into text with GetDecimalValue, then pass it to ConvertToMoneyFormat without a gap.
 */
#include "common/numbers/moneyformat.h"

#include "common/numbers/numbers.h"

#include <QRegularExpression>

namespace Common {

QString ConvertToMoneyFormat(
    const QString& number, TavrinMoneyPosition position, bool space, const QString& currency)
{
    // Returning early keeps the gap from being added beside an empty text.
    if (number.isEmpty() || currency.isEmpty())
        return number;
    const QString gap = space ? QStringLiteral(" ") : QString();
    if (position == MoneyAfter)
        return number + gap + currency;
    static const QRegularExpression sign(QStringLiteral("[-+]"));
    // "-12.50" with "$" in front and no space becomes "-$12.50".
    const int at = number.indexOf(sign);
    if (at < 0)
        return currency + gap + number;
    // A sign stays in front of the currency.
    return number.left(at + 1) + currency + gap + number.mid(at + 1);
}

QString& GetDecimalValueMoney(
    QString& out, double value, int digits, TavrinMoneyPosition position, const QString& currency)
{
    out = ConvertToMoneyFormat(GetDecimalValue(value, digits), position, false, currency);
    return out;
}

QString GetDecimalValueMoney(double value, int digits, TavrinMoneyPosition position, const QString& currency)
{
    QString out;
    // The call returns a reference to the local out, which the by-value return type copies before
    // out is destroyed.
    return GetDecimalValueMoney(out, value, digits, position, currency);
}

TavrinMoneyPosition GetMoneyPositionByLanguage(const CModule&)
{
    return MoneyBefore;
}

} // namespace Common
