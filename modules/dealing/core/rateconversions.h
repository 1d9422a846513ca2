#pragma once

#include "modules/dealing/api/dealingrecords.h"

#include <QString>

// Rates as text, as doubles and as integers in price units, and the direction of a deal.

namespace IdsModule {

template <class To, class From> To ConvertRate(From value, int digits);

// The text in price units: "1.45" at 4 digits is 14500, extra decimals cut; a negative digits
// keeps the decimals the text has. 0 for a text that is not a decimal number.
template <> int ConvertRate<int, QString>(QString text, int digits);
// The text cut (not rounded) to `digits` decimals; a negative digits keeps the text's decimals.
template <> double ConvertRate<double, const QString&>(const QString& text, int digits);
template <> QString ConvertRate<QString, double>(double value, int digits);

DealDirections GetDealDirectionBySignOfLotValue(long long lot);
QString GetDealDirectionName(DealDirections direction);

} // namespace IdsModule
