#pragma once

// The grouping and rounding every money text shares, whatever its separators come from.

#include "common/numbers/moneystring.h"

#include <QChar>
#include <QString>

namespace Common {
namespace MoneyText {

// A separator before every full group of three digits from the right; '-' in front when minus.
QString Group(QString digits, QChar separator, bool minus);
// The grouped digits of |v|, signed as the sign-of-zero rule says.
QString Integer(long long v, MoneyString::SignOfZero z, QChar separator);
QString Unsigned(unsigned long long v, QChar separator);
// Whole part and decimals from one rounding, so 0.995 at 2 decimals is 1.00, never 0.99 or 1.99.
QString Float(double v, int precision, MoneyString::DoubleNumberType t, QChar separator, QChar point);

} // namespace MoneyText
} // namespace Common
