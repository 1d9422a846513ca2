#pragma once

// Rounding, tolerant comparison, lot lists and decimal text shared by every deliverable, so that a
// price is rounded the same way wherever it is shown, compared or sent.

#include <QChar>
#include <QString>

#include <cmath>
#include <vector>

namespace Common {

enum DecimalSeparator { DecimalSeparatorPoint = 0, DecimalSeparatorComma = 1 };

// Rounds to `digits` decimal places, halves away from zero. Negative digits round to tens,
// hundreds and so on.
double RoundDouble(double x, int digits);
double roundFloat(double x, int digits);
double CreatePowCoeff(double base, int power, int digits);
double round_eps(double x, double step);
double round_nth(double x, int power);

inline bool double_eq(double a, double b, double eps)
{
    if (a == b)
        return true;
    // The larger size without fmax's library call: where either is NaN, |a - b| is NaN and
    // the answer false whichever size is taken.
    const double x = std::fabs(a);
    const double y = std::fabs(b);
    return (x > y ? x : y) * eps >= std::fabs(a - b);
}
bool double_ge(double a, double b);
bool double_le(double a, double b);

int GetLotPower(long long v);
// Lot values from min to max whose step grows tenfold every decade; empty unless min and step
// are positive and max is not 0.
std::vector<long long> FillListMinMaxStep(long long min, long long max, long long step);

QString& GetDecimalValue(QString& out, int value);
QString GetDecimalValue(int value);
QString& GetDecimalValue(QString& out, double value, int digits);
QString GetDecimalValue(double value, int digits);

int GetLenPrecis(QString& text, QChar separator);
QString& CutForPrecis(QString& text, int digits);
QString& TruncateCh(QString& text, QChar ch);
QString& TruncateLot(QString& text, DecimalSeparator separator);

} // namespace Common
