/*
 * Evaluates a shifted value, a window maximum and a relative change through any getter, checking
 * the indices before reading. On failure the output is left untouched.
 */
#include "common/series/getterfunctions.h"

#include <QByteArray>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace Common {
namespace DataArray {

int Ref(const Getter& g, int i, int k, double* out)
{
    // Only i loses its sign: i = -5 with k = -2 reads point 3.
    const int at = std::abs(i) + k;
    if (!out || !g.IsValidBorder(at))
        return 0;
    *out = g.GetValue(at);
    return 1;
}

int HHV(const Getter& g, int i, int n, double* out)
{
    const int last = std::abs(i);
    // Both ends are included: i = 10 with n = 3 covers points 7 to 10.
    const int first = last - std::abs(n);
    if (!out || !g.IsValidRange(first, last))
        return 0;
    double value = 2.2250738585072014e-308;
    for (int at = first; at <= last; ++at)
        value = std::fmax(value, g.GetValue(at));
    *out = value;
    return 1;
}

int ROC(const Getter& g, int i, int n, double* out)
{
    const int last = std::abs(i);
    const int first = last - std::abs(n);
    if (!out || !g.IsValidRange(first, last))
        return 0;
    // The result is an unsigned fraction: 80 to 100 gives 0.25, 100 to 80 gives 0.2. A zero start
    // gives 0 instead of a division by zero.
    const double p = g.GetValue(first);
    *out = p == 0 ? 0 : std::fabs((g.GetValue(last) - p) / p);
    return 1;
}

} // namespace DataArray

bool isShowField(const char* name)
{
    if (!name)
        return false;
    const QByteArray upper = QByteArray(name, static_cast<int>(strnlen(name, 255))).toUpper();
    return upper == "OPEN" || upper == "HIGH" || upper == "LOW" || upper == "CLOSE" || upper == "VALUE";
}

} // namespace Common
