/*
 * Builds number texts with a sign, colours and a currency sign. Both formatting methods share
 * signedText, which rounds the value, splits it into a whole part and a fraction, and lets two
 * callables format the pieces; the methods differ only in the separators those callables use. The
 * colours become font elements, so the result is rich text whenever a colour is asked for.
 */
#include "modules/dealing/forms/models/positionfunctions.h"

#include "common/numbers/moneyformat.h"
#include "common/numbers/moneystring.h"
#include "common/numbers/moneysystemstring.h"
#include "common/numbers/numbers.h"
#include "framework/module/cmodule.h"
#include "modules/dealing/link/idsmoduleservices.h"

#include <cmath>

namespace {

// Sign-of-zero mode 2: no sign for a zero integer part.
constexpr auto ZeroPositive = static_cast<Common::MoneyString::SignOfZero>(2);

double powerOfTen(int digits)
{
    return std::pow(10.0, digits);
}

// The rounded magnitude's fraction as whole units of the last decimal.
double fractionUnits(double value, int precision)
{
    // Rounding comes before the split, so that a carry reaches the whole part: 1.999 at two
    // decimals is 2.00 and leaves fraction 0.
    const double m = Common::RoundDouble(std::fabs(value), precision);
    // The half added before floor absorbs binary error: for 12.34 the product may be 33.9999...,
    // and the result is still 34.
    return std::floor((m - std::trunc(m)) * powerOfTen(precision) + 0.5);
}

// The callables keep the separators out of the shared steps: integer formats the signed whole
// part, fraction a value below 1 together with its decimal point.
template <typename Integer, typename Fraction>
QString signedText(bool alwaysAddSign, bool positiveColor, double value, int precision, bool colored,
    bool greyFraction, Integer integer, Fraction fraction)
{
    // For -0.5 the whole part is the int 0, which has lost its sign, so the sign of r chooses
    // ZeroNegative to keep the minus.
    const double r = Common::RoundDouble(value, precision);
    QString text
        = integer(static_cast<int>(std::trunc(r)), r >= 0 ? ZeroPositive : Common::MoneyString::ZeroNegative);
    // Added before the colouring, so the plus takes the colour of the whole part.
    if (alwaysAddSign && value > 0)
        text.prepend(QLatin1Char('+'));
    if (colored)
        text = PositionFunctions::SetFontColor(
            text, positiveColor ? PositionFunctions::GetProfitColor() : PositionFunctions::GetLossColor());
    // Without decimals there is no fraction and no decimal point to append.
    if (precision <= 0)
        return text;
    QString part = fraction(fractionUnits(value, precision) / powerOfTen(precision));
    if (greyFraction)
        part = PositionFunctions::SetFontColor(part, PositionFunctions::GetGreyColor());
    return text + part;
}

} // namespace

QString PositionFunctions::GetProfitColor()
{
    return QStringLiteral("#01880a");
}

QString PositionFunctions::GetLossColor()
{
    return QStringLiteral("#cb2f2f");
}

QString PositionFunctions::GetGreyColor()
{
    return QStringLiteral("#a9a9a9");
}

QString PositionFunctions::SetFontColor(const QString& text, const QString& colour)
{
    return QStringLiteral("<font color=\"") + colour + QStringLiteral("\">") + text
        + QStringLiteral("</font>");
}

QString PositionFunctions::GetSystemDecimalValueWithSign(bool alwaysAddSign, bool positiveColor, double value,
    int precision, bool colored, bool greyFraction, bool grouped)
{
    // The callables capture only plain values here; the system's separators come from
    // MoneySystemString.
    return signedText(
        alwaysAddSign, positiveColor, value, precision, colored, greyFraction,
        [grouped](int integer, Common::MoneyString::SignOfZero zero) {
            return Common::MoneySystemString(integer, zero).toString(grouped);
        },
        [precision](double fraction) {
            return Common::MoneySystemString(fraction, precision, Common::MoneyString::FractionOnly)
                .toString();
        });
}

QString PositionFunctions::GetDecimalValueWithSign(
    bool alwaysAddSign, bool positiveColor, double value, int precision, bool colored, bool greyFraction)
{
    // Read once, so both parts of the text use the same separators.
    const mwiSeparators separators = ids::IdsModuleServices::Separators();
    return signedText(
        alwaysAddSign, positiveColor, value, precision, colored, greyFraction,
        [&separators](int integer, Common::MoneyString::SignOfZero zero) {
            return Common::MoneyString(separators, integer, zero).m_text;
        },
        [&separators, precision](double fraction) {
            return Common::MoneyString(separators, fraction, precision, Common::MoneyString::FractionOnly)
                .m_text;
        });
}

QString PositionFunctions::CurrencySign()
{
    CModule* module = GetModule();
    const QString sign = module ? module->tr("EX0043") : QString();
    // A text table without the key answers the key itself.
    return sign.isEmpty() || sign == QLatin1String("EX0043") ? QStringLiteral("$") : sign;
}

// Without a module the sign goes before the number and is "$". A coloured sign is a whole font
// element, handed on as one piece to be placed.
QString PositionFunctions::AddDollarSign(const QString& text, bool addSpace, bool coloredDollar)
{
    const QString sign = coloredDollar ? SetFontColor(CurrencySign(), GetGreyColor()) : CurrencySign();
    CModule* module = GetModule();
    const Common::TavrinMoneyPosition position
        = module ? Common::GetMoneyPositionByLanguage(*module) : Common::MoneyBefore;
    return Common::ConvertToMoneyFormat(text, position, addSpace, sign);
}
