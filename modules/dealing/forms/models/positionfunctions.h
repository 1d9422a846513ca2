#pragma once

#include <QString>

// The signed money and price texts of the dealing forms: coloured integer part, grey fraction,
// the currency sign.
class PositionFunctions
{
public:
    static QString GetProfitColor();
    static QString GetLossColor();
    static QString GetGreyColor();
    // The text inside a font element of that colour.
    static QString SetFontColor(const QString& text, const QString& colour);

    // With the system locale's separators; integer parts beyond 32 bits are not supported.
    static QString GetSystemDecimalValueWithSign(bool alwaysAddSign, bool positiveColor, double value,
        int precision, bool colored, bool greyFraction, bool grouped);
    // The same with the dealing module's separators, always grouped.
    static QString GetDecimalValueWithSign(
        bool alwaysAddSign, bool positiveColor, double value, int precision, bool colored, bool greyFraction);
    // The module's currency sign in front of the digits (after a sign) or after the number.
    static QString AddDollarSign(const QString& text, bool addSpace, bool coloredDollar);
    // "$" until the module has its texts, then the text of "EX0043" when it has one.
    static QString CurrencySign();
};
