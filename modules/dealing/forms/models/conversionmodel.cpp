/*
 * Turns numbers into display texts and typed texts back into numbers. Decimals are rounded here
 * and then pass through engine to PositionFunctions; integers pass through integerText to the
 * money string class. The methods for reading go the other way and turn a failed conversion into
 * 0. The object holds no state, so the slots can be called without an instance.
 */
#include "modules/dealing/forms/models/conversionmodel.h"

#include "common/numbers/moneysystemstring.h"
#include "common/numbers/numbers.h"
#include "modules/dealing/forms/models/positionfunctions.h"

namespace Model {

namespace {

// The value has to be rounded already, because the colour follows its sign: -0.004 at two decimals
// has become zero, which counts as profit and not as loss. The colored flag is passed twice, once
// for the whole part and once for the grey fraction.
QString engine(double rounded, int precision, bool alwaysAddSign, bool colored, bool grouped)
{
    return PositionFunctions::GetSystemDecimalValueWithSign(
        alwaysAddSign, rounded >= 0, rounded, precision, colored, colored, grouped);
}

// Rounds the first result again at the same precision; ToString and ToColoredString use it, while
// the system variants round once.
double twice(double value, int precision)
{
    return Common::RoundDouble(Common::RoundDouble(value, precision), precision);
}

// One template serves int and long long, so a long long is not narrowed on its way to the text.
template <typename T> QString integerText(T value, bool grouped)
{
    return Common::MoneySystemString(value, Common::MoneyString::ZeroUnsigned).toString(grouped);
}

} // namespace

ConversionModel::ConversionModel(QObject* parent)
    : QObject(parent)
{
}

QString ConversionModel::GetProfitColor()
{
    return PositionFunctions::GetProfitColor();
}

QString ConversionModel::GetLossColor()
{
    return PositionFunctions::GetLossColor();
}

QString ConversionModel::GetGreyColor()
{
    return PositionFunctions::GetGreyColor();
}

QString ConversionModel::ToString(double value, int precision, bool alwaysAddSign)
{
    return engine(twice(value, precision), precision, alwaysAddSign, false, true);
}

// A separate name without the sign option, with the same text as ToString.
QString ConversionModel::DoubleToString(double value, int precision)
{
    return ToString(value, precision, false);
}

QString ConversionModel::ToColoredString(double value, int precision, bool alwaysAddSign)
{
    return engine(twice(value, precision), precision, alwaysAddSign, true, true);
}

QString ConversionModel::ToSystemString(double value, int precision, bool alwaysAddSign, bool grouped)
{
    return engine(Common::RoundDouble(value, precision), precision, alwaysAddSign, false, grouped);
}

// With grouped false this gives the same text as ToColoredSystemUngroupedString.
QString ConversionModel::ToColoredSystemString(double value, int precision, bool alwaysAddSign, bool grouped)
{
    return engine(Common::RoundDouble(value, precision), precision, alwaysAddSign, true, grouped);
}

QString ConversionModel::ToSystemUngroupedString(double value, int precision, bool alwaysAddSign)
{
    return engine(Common::RoundDouble(value, precision), precision, alwaysAddSign, false, false);
}

QString ConversionModel::ToColoredSystemUngroupedString(double value, int precision, bool alwaysAddSign)
{
    return engine(Common::RoundDouble(value, precision), precision, alwaysAddSign, true, false);
}

QString ConversionModel::ToString(int value)
{
    return integerText(value, true);
}

QString ConversionModel::ToSystemString(int value, bool grouped)
{
    return integerText(value, grouped);
}

QString ConversionModel::ToString(long long value)
{
    return integerText(value, true);
}

QString ConversionModel::ToSystemString(long long value, bool grouped)
{
    return integerText(value, grouped);
}

QString ConversionModel::ToSystemUngroupedString(int value)
{
    return integerText(value, false);
}

QString ConversionModel::ToSystemUngroupedString(long long value)
{
    return integerText(value, false);
}

// The flag is checked so that a failed read gives 0; a caller cannot tell that from a typed 0.
int ConversionModel::ToInt(QString value)
{
    bool ok = false;
    const int number = Common::MoneySystemString(value).toInt(&ok);
    return ok ? number : 0;
}

int ConversionModel::ToSystemInt(QString value)
{
    return ToInt(value);
}

long long ConversionModel::ToLongLong(QString value)
{
    bool ok = false;
    const long long number = Common::MoneySystemString(value).toLLong(&ok);
    return ok ? number : 0;
}

long long ConversionModel::ToSystemLongLong(QString value)
{
    return ToLongLong(value);
}

// Grouping is removed first and the system's decimal point then becomes '.', which QString reads
// in any locale. Where the point is a comma, "1234,5" becomes "1234.5" and reads as 1234.5.
double ConversionModel::ToDouble(QString value)
{
    // The money text reads only a '.' point; the system's own point is read as well.
    const Common::MoneySystemString money(value);
    bool ok = false;
    const double number
        = money.toUngroupedString().replace(money.GetDecimalPoint(), QLatin1Char('.')).toDouble(&ok);
    return ok ? number : 0.0;
}

double ConversionModel::StringToDouble(QString value)
{
    return ToDouble(value);
}

double ConversionModel::ToSystemDouble(QString value)
{
    return ToDouble(value);
}

// Works on a finished text, so the number has to be formatted before the sign is added.
QString ConversionModel::AddDollar(QString value, bool addSpace, bool coloredDollar)
{
    return PositionFunctions::AddDollarSign(value, addSpace, coloredDollar);
}

} // namespace Model
