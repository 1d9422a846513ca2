/*
 * Turns rates between text, doubles and whole price units. Text is split into digits and cut as
 * text, so no binary rounding can shift a price unit.
 */
#include "modules/dealing/core/rateconversions.h"

#include <QRegularExpression>

#include <climits>

namespace IdsModule {

namespace {
// The sign, whole and decimal digits of a plain decimal text; false for anything else.
bool SplitDecimal(const QString& text, QString& whole, QString& decimals)
{
    // All parts are optional, so "", "-" and "." match too. The return below turns them away by
    // asking for a digit, while ".5" and "5." pass.
    static const QRegularExpression pattern(QStringLiteral("^\\s*([+-]?\\d*)(?:\\.(\\d*))?\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    whole = match.captured(1);
    decimals = match.captured(2);
    return whole.contains(QRegularExpression(QStringLiteral("\\d"))) || !decimals.isEmpty();
}

QString CutDecimals(const QString& decimals, int digits, bool pad)
{
    if (digits < 0)
        return decimals;
    QString out = decimals.left(digits);
    if (pad)
        out = out.leftJustified(digits, QLatin1Char('0'));
    return out;
}
} // namespace

template <> int ConvertRate<int, QString>(QString text, int digits)
{
    QString whole, decimals;
    if (!SplitDecimal(text, whole, decimals))
        return 0;
    bool ok = false;
    // Joining before parsing keeps the sign of "-0.5": at 4 digits "-0" and "5000" give -5000.
    const long long units = (whole + CutDecimals(decimals, digits, true)).toLongLong(&ok);
    // A value outside int gives 0, the same as bad text.
    return ok && units >= INT_MIN && units <= INT_MAX ? int(units) : 0;
}

template <> double ConvertRate<double, const QString&>(const QString& text, int digits)
{
    QString whole, decimals;
    if (!SplitDecimal(text, whole, decimals))
        return 0;
    const QString cut = CutDecimals(decimals, digits, false);
    return (whole + (cut.isEmpty() ? QString() : QLatin1Char('.') + cut)).toDouble();
}

template <> QString ConvertRate<QString, double>(double value, int digits)
{
    // This rounds, unlike the text forms: 1.456 at 2 digits gives "1.46".
    return QString::number(value, 'f', digits);
}

DealDirections GetDealDirectionBySignOfLotValue(long long lot)
{
    // A lot of 0 counts as a sell.
    return lot > 0 ? DealBuy : DealSell;
}

QString GetDealDirectionName(DealDirections direction)
{
    switch (direction) {
    case DealBuy:
        return QStringLiteral("BUY");
    case DealSell:
        return QStringLiteral("SELL");
    default:
        return QStringLiteral("UNKNOWN");
    }
}

} // namespace IdsModule
