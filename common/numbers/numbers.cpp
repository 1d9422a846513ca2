/*
 * Implements the shared rounding, tolerant comparison, lot lists and decimal text. RoundDouble
 * scales by its own powers of ten and rounds halves away from zero, while round_eps and round_nth
 * use floor and send halves upward, so they differ on negative halves. The text helpers edit the
 * caller's string in place and return a reference to it, which lets calls be chained.
 */
#include "common/numbers/numbers.h"

#include <QLocale>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Common {

namespace {

// Integer power of ten by repeated multiplication, so every module gets bit-identical scales.
double powerOfTen(int n)
{
    double r = 1.0;
    const int steps = n < 0 ? -n : n;
    for (int i = 0; i < steps; ++i)
        r *= 10.0;
    // A negative power is the reciprocal of the whole product, so -3 gives 1/1000 with a single
    // division instead of piling up the error of repeated factors of 0.1.
    return n < 0 ? 1.0 / r : r;
}

} // namespace

double RoundDouble(double x, int digits)
{
    const double scale = powerOfTen(digits);
    const double half = powerOfTen(-(digits + 1)) * 5.0;
    // Half a unit is added away from zero and the cast then drops the rest: -2.5 at 0 digits
    // becomes -3.0, and 1260 at -2 digits becomes 13.1, then 13, then 1300. The test below is
    // negated so that NaN also returns x, because casting NaN or an oversized value to int64_t is
    // undefined.
    const double y = (x < 0 ? x - half : x + half) * scale;
    // Outside the 64-bit range the value has no decimals left to round.
    if (!(std::fabs(y) < 9.2e18))
        return x;
    return static_cast<double>(static_cast<int64_t>(y)) / scale;
}

double roundFloat(double x, int digits)
{
    return RoundDouble(x, digits);
}

double CreatePowCoeff(double base, int power, int digits)
{
    return RoundDouble(std::pow(base, static_cast<double>(power)), digits);
}

// Halves go toward positive infinity: -1.25 with step 0.5 gives floor(-2.0) * 0.5 = -1.0. A step
// of 0 yields NaN.
double round_eps(double x, double step)
{
    return step * std::floor(x / step + 0.5);
}

// The power names the unit, so its sign runs opposite to RoundDouble's digits: 2 rounds 1250 to
// 1300, and -2 rounds to hundredths.
double round_nth(double x, int power)
{
    const double p = std::pow(10.0, static_cast<double>(power));
    return p * std::floor(x / p + 0.5);
}

// The tolerance is relative to the larger operand, so 0.3 counts as >= 0.1 + 0.2 although the sum
// is a bit larger. NaN on either side gives false.
bool double_ge(double a, double b)
{
    return double_eq(a, b, DBL_EPSILON) || a > b;
}

bool double_le(double a, double b)
{
    return double_eq(a, b, DBL_EPSILON) || a < b;
}

// The number of decimal digits less one: 1234 gives 3. Values below 10, zero and negatives
// included, give 0.
int GetLotPower(long long v)
{
    int power = 0;
    while (v >= 10) {
        v /= 10;
        ++power;
    }
    return power;
}

// First counts the decades that start at or below max, then fills each with its own step. For min
// 1, max 25, step 1 it lists 1 to 9, then 10 and 20, and finally 25 so that max can be chosen.
// With min above max there are no decades and the list holds max alone.
std::vector<long long> FillListMinMaxStep(long long min, long long max, long long step)
{
    std::vector<long long> lots;
    if (min <= 0 || max == 0 || step <= 0)
        return lots;

    // The largest value that can still be multiplied by ten; the checks against it come before
    // each multiplication to avoid signed overflow.
    const long long top = std::numeric_limits<long long>::max() / 10;
    int decades = 0;
    if (min <= max) {
        long long c = min;
        while (c <= max) {
            ++decades;
            if (c > top)
                break;
            c *= 10;
        }
    }

    long long start = min;
    long long s = step;
    for (int d = 0; d < decades; ++d) {
        const long long end = start > top ? std::numeric_limits<long long>::max() : start * 10;
        for (long long v = start; v < end && v <= max; v += s) {
            lots.push_back(v);
            // Leaves the loop before v += s could overflow when max lies near the type's limit.
            if (v > std::numeric_limits<long long>::max() - s)
                break;
        }
        if (start > top || s > top)
            break;
        s *= 10;
        start *= 10;
    }

    const long long last = lots.empty() ? 0 : lots.back();
    if (max % step != 0 || last != max)
        lots.push_back(max);
    return lots;
}

// Uses the application's default QLocale, so the text may contain that locale's group separators.
QString& GetDecimalValue(QString& out, int value)
{
    out = QLocale().toString(static_cast<qlonglong>(value));
    return out;
}

QString GetDecimalValue(int value)
{
    QString out;
    return GetDecimalValue(out, value);
}

QString& GetDecimalValue(QString& out, double value, int digits)
{
    out = QLocale().toString(value, 'f', digits);
    return out;
}

QString GetDecimalValue(double value, int digits)
{
    QString out;
    return GetDecimalValue(out, value, digits);
}

// Counts the characters after the last separator: "1.250" with '.' gives 3. Text without the
// separator gives 0.
int GetLenPrecis(QString& text, QChar separator)
{
    const int at = text.lastIndexOf(separator);
    if (at < 0)
        return 0;
    return text.size() - at - 1;
}

// Drops digits without rounding, so "1.239" at 2 becomes "1.23". Only '.' counts as the decimal
// point, and digits of 0 or less leave the text whole.
QString& CutForPrecis(QString& text, int digits)
{
    if (digits <= 0)
        return text;
    const int point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return text;
    if (text.size() - point - 1 > digits)
        text.truncate(point + 1 + digits);
    return text;
}

QString& TruncateCh(QString& text, QChar ch)
{
    int end = text.size();
    while (end > 0 && text.at(end - 1) == ch)
        --end;
    text.truncate(end);
    return text;
}

// The zeros go first and the bare point after them: "2.00" becomes "2." and then "2". Text without
// the point must return early, or "100" would shrink to "1".
QString& TruncateLot(QString& text, DecimalSeparator separator)
{
    QChar point;
    if (separator == DecimalSeparatorPoint)
        point = QLatin1Char('.');
    else if (separator == DecimalSeparatorComma)
        point = QLatin1Char(',');
    else
        return text;
    if (!text.contains(point))
        return text;
    TruncateCh(text, QLatin1Char('0'));
    return TruncateCh(text, point);
}

} // namespace Common
