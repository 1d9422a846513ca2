#pragma once

#include "common/series/ccandledatapointarray.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

// Window steps of the series' building blocks in line, for a field the series reads straight
// from its bar records; any other series or field goes to the series' own function. The sums
// keep the series' order, newest bar first, so the results have the same bits.
namespace Indicators {

// How many bars' windows the passes that keep no running state in them sum side by side.
constexpr int kSideBySide = 4;

// The offset of the field a series of bar records reads for f (open, high, low, close, volume);
// -1 where the series holds other points or computes the value.
inline int PlainBarField(
    const Common::DataArray::CCandleDataPointArray& series, Common::DataArray::eCandleField f)
{
    using namespace Common::DataArray;
    if (series.getDataPointArray()->dataKind != 0 || series.getPointSize() != int(sizeof(coreCalcDpa)))
        return -1;
    switch (f) {
    case CandleOpen:
        return int(offsetof(coreCalcDpa, open));
    case CandleHigh:
        return int(offsetof(coreCalcDpa, high));
    case CandleLow:
        return int(offsetof(coreCalcDpa, low));
    case CandleClose:
    case CandleClose2:
        return int(offsetof(coreCalcDpa, close));
    case CandleVolume:
        return int(offsetof(coreCalcDpa, volume));
    default:
        return -1;
    }
}

// The offset of the field the series' getter of f reads in its records of bar size (a bar series
// reads its own fields, a tick series its volume or close, an indicator line its close); -1 for
// the time and the fields the getters compute.
inline int GetterField(
    const Common::DataArray::CCandleDataPointArray& series, Common::DataArray::eCandleField f)
{
    using namespace Common::DataArray;
    if (series.getPointSize() != int(sizeof(coreCalcDpa)) || f == CandleTime)
        return -1;
    switch (series.getDataPointArray()->dataKind) {
    case 0:
        return PlainBarField(series, f);
    case 1:
        return f == CandleVolume ? int(offsetof(coreCalcDpa, volume)) : int(offsetof(coreCalcDpa, close));
    case 2:
        return int(offsetof(coreCalcDpa, close));
    default:
        return -1;
    }
}

namespace Private {
inline double FieldAt(const unsigned char* points, int offset, int i)
{
    return *reinterpret_cast<const double*>(points + size_t(i) * sizeof(coreCalcDpa) + size_t(offset));
}
} // namespace Private

// series.getSumData(a, n, f, sum).
inline int WindowSum(Common::DataArray::CCandleDataPointArray& series, int a, int n,
    Common::DataArray::eCandleField f, double* sum)
{
    const int offset = GetterField(series, f);
    const unsigned char* points = series.getDataPointArray()->points;
    if (offset < 0 || !points || !sum)
        return series.getSumData(a, n, f, sum);
    if (n <= 0 || a >= series.getCount() || a - n + 1 < 0)
        return 1;
    double total = 0;
    for (int i = a; i > a - n; --i)
        total += Private::FieldAt(points, offset, i);
    *sum = total;
    return 0;
}

// WindowSum for the K windows ending at a .. a + K - 1, the K sums side by side (each in its own
// order). Answers as K calls.
template <int K>
inline void WindowSums(Common::DataArray::CCandleDataPointArray& series, int a, int n,
    Common::DataArray::eCandleField f, double sums[K], int result[K])
{
    const int offset = GetterField(series, f);
    const unsigned char* points = series.getDataPointArray()->points;
    if (offset < 0 || !points || n <= 0 || a + K - 1 >= series.getCount() || a - n + 1 < 0) {
        for (int j = 0; j < K; ++j)
            result[j] = WindowSum(series, a + j, n, f, &sums[j]);
        return;
    }
    double totals[K] = {};
    for (int i = a; i > a - n; --i)
        for (int j = 0; j < K; ++j)
            totals[j] += Private::FieldAt(points, offset, i + j);
    for (int j = 0; j < K; ++j) {
        sums[j] = totals[j];
        result[j] = 0;
    }
}

// The step of SimpleAverage over bar-size records whose field at `offset` the average reads.
inline int SimpleAverageAt(const zqDataPointArray& records, int offset, int a, int n,
    Common::DataArray::workResultData& state, double* out)
{
    const unsigned char* points = records.points;
    if (!out || n <= 0 || a < 0 || a >= records.count)
        return 1;
    const unsigned char* point = points + size_t(a) * sizeof(coreCalcDpa);
    const double v = *reinterpret_cast<const double*>(point + offset);
    const long long t = *reinterpret_cast<const int64_t*>(point);
    if (state.count < n) {
        if (state.oldestIndex == -1)
            state.oldestIndex = a + 1;
        state.sum += v;
        ++state.count;
        state.lastValue = v;
        state.lastTime = t;
        if (state.count < n)
            return 1;
        if (state.sum != 0)
            *out = state.sum / n;
        return 0;
    }
    double sum = state.sum;
    if (t == state.lastTime) {
        sum -= state.lastValue;
    } else {
        const int old = state.oldestIndex - 1;
        if (old < 0 || old >= records.count)
            return 1;
        sum -= Private::FieldAt(points, offset, old);
        state.lastTime = t;
        ++state.oldestIndex;
    }
    sum += v;
    state.sum = sum;
    state.lastValue = v;
    // A sum of 0 or an infinite one gives 0, as the series decides it.
    *out = sum == 0 || std::isinf(sum) ? 0 : sum / n;
    return 0;
}

// series.averagedData(a, n, f, state, out): the sum of the window runs on from bar to bar, and a
// bar seen again (the same time) takes the place of its last value.
inline int SimpleAverage(Common::DataArray::CCandleDataPointArray& series, int a, int n,
    Common::DataArray::eCandleField f, Common::DataArray::workResultData& state, double* out)
{
    const int offset = GetterField(series, f);
    const zqDataPointArray& records = *series.getDataPointArray();
    if (offset < 0 || !records.points)
        return series.averagedData(a, n, f, state, out);
    return SimpleAverageAt(records, offset, a, n, state, out);
}

// The step of series.averagedDataE(a, n, f, state, out) over bar-size records whose field at
// `offset` it reads: the mean of the first n - 1 values seeds it, and a bar seen again (the same
// time) starts again from the value before it.
inline int ExponentialAverageAt(const zqDataPointArray& records, int offset, int a, int n,
    Common::DataArray::workResultData& state, double* out)
{
    if (!out || n < 1 || a < 0 || a >= records.count)
        return 1;
    const unsigned char* point = records.points + size_t(a) * sizeof(coreCalcDpa);
    const double v = *reinterpret_cast<const double*>(point + offset);
    const long long t = *reinterpret_cast<const int64_t*>(point);
    const int m = n - 1;
    double& seedOrPrevious = state.work[0];
    if (state.count < m) {
        seedOrPrevious += v;
        ++state.count;
        state.lastTime = t;
        if (state.count == m) {
            seedOrPrevious /= m;
            *out = seedOrPrevious;
            state.lastValue = seedOrPrevious;
        }
        return 1;
    }
    double base;
    if (t == state.lastTime) {
        base = seedOrPrevious;
    } else {
        base = state.lastValue;
        seedOrPrevious = base;
        state.lastTime = t;
    }
    *out = (v - base) * 2 / (n + 1) + base;
    state.lastValue = *out;
    return 0;
}

// series.averagedDataW over bar-size records whose field at `offset` it reads, for n up to 2^26
// (where n (n + 1) / 2 is exact as it computes it).
inline int WeightedAverageAt(const zqDataPointArray& records, int offset, int a, int n, double* out)
{
    if (!out || n <= 0 || a >= records.count || a - n + 1 < 0)
        return 1;
    double weighted = 0;
    for (int k = 0; k < n; ++k)
        weighted += double(n - k) * Private::FieldAt(records.points, offset, a - k);
    *out = weighted / (0.5 * double(n) * double(n + 1));
    return 0;
}

// WeightedAverageAt for the K bars from a on, the K sums side by side, each in its own order.
template <int K>
inline void WeightedAveragesAt(
    const zqDataPointArray& records, int offset, int a, int n, double out[K], int result[K])
{
    if (n <= 0 || a + K - 1 >= records.count || a - n + 1 < 0) {
        for (int j = 0; j < K; ++j)
            result[j] = WeightedAverageAt(records, offset, a + j, n, &out[j]);
        return;
    }
    double sums[K] = {};
    for (int k = 0; k < n; ++k) {
        const double weight = double(n - k);
        for (int j = 0; j < K; ++j)
            sums[j] += weight * Private::FieldAt(records.points, offset, a + j - k);
    }
    const double weights = 0.5 * double(n) * double(n + 1);
    for (int j = 0; j < K; ++j) {
        out[j] = sums[j] / weights;
        result[j] = 0;
    }
}

// series.averagedDataW(a, n, f, state, out): the weights n, n - 1, ... 1 from the newest bar on.
inline int WeightedAverage(Common::DataArray::CCandleDataPointArray& series, int a, int n,
    Common::DataArray::eCandleField f, Common::DataArray::workResultData& state, double* out)
{
    const int offset = GetterField(series, f);
    const unsigned char* points = series.getDataPointArray()->points;
    if (offset < 0 || !points || !out || n > (1 << 26))
        return series.averagedDataW(a, n, f, state, out);
    return WeightedAverageAt(*series.getDataPointArray(), offset, a, n, out);
}

// series.GetValueFromCandle(i, f, out) within a pass, whose start synchronised the series.
inline int FieldValue(
    Common::DataArray::CCandleDataPointArray& series, int i, Common::DataArray::eCandleField f, double* out)
{
    const int offset = PlainBarField(series, f);
    const unsigned char* points = series.getDataPointArray()->points;
    if (offset < 0 || !points)
        return series.GetValueFromCandle(i, f, out);
    if (i < 0 || i >= series.getCount())
        return 1;
    if (out)
        *out = Private::FieldAt(points, offset, i);
    return 0;
}

// series.boliData(a, n, f, mean, dev).
inline int Deviation(Common::DataArray::CCandleDataPointArray& series, int a, int n,
    Common::DataArray::eCandleField f, double mean, double* dev)
{
    const int offset = GetterField(series, f);
    const unsigned char* points = series.getDataPointArray()->points;
    if (offset < 0 || !dev || !points)
        return series.boliData(a, n, f, mean, dev);
    *dev = 0;
    if (n <= 0 || a >= series.getCount() || a - n + 1 < 0)
        return 1;
    double sum = 0;
    for (int i = a; i > a - n; --i) {
        const double d = Private::FieldAt(points, offset, i) - mean;
        sum += d * d;
    }
    if (sum != 0)
        *dev = std::sqrt(sum / n);
    return 0;
}

// Deviation for the K bars from a on with their means, the K sums side by side (each in its own
// order), so that none waits for another's chain of additions. Answers as K calls.
template <int K>
inline void Deviations(Common::DataArray::CCandleDataPointArray& series, int a, int n,
    Common::DataArray::eCandleField f, const double mean[K], double dev[K], int result[K])
{
    const int offset = GetterField(series, f);
    const unsigned char* points = series.getDataPointArray()->points;
    if (offset < 0 || !points || n <= 0 || a + K - 1 >= series.getCount() || a - n + 1 < 0) {
        for (int j = 0; j < K; ++j)
            result[j] = Deviation(series, a + j, n, f, mean[j], &dev[j]);
        return;
    }
    double sums[K] = {};
    for (int i = a; i > a - n; --i) {
        for (int j = 0; j < K; ++j) {
            const double d = Private::FieldAt(points, offset, i + j) - mean[j];
            sums[j] += d * d;
        }
    }
    for (int j = 0; j < K; ++j) {
        dev[j] = sums[j] != 0 ? std::sqrt(sums[j] / n) : 0;
        result[j] = 0;
    }
}

// series.SimpleRSI(a, n, f, up, down): the rises and falls of the n steps ending at a; each step
// adds a zero where the series' loop adds nothing, which leaves a sum of zero and rises the same.
inline int GainLoss(Common::DataArray::CCandleDataPointArray& series, int a, int n,
    Common::DataArray::eCandleField f, double* up, double* down)
{
    const int offset = GetterField(series, f);
    const unsigned char* points = series.getDataPointArray()->points;
    if (offset < 0 || !points || !up || !down || *up != 0 || *down != 0 || std::signbit(*up)
        || std::signbit(*down))
        return series.SimpleRSI(a, n, f, up, down);
    if (n + 1 <= 0 || a >= series.getCount() || a - n < 0)
        return 1;
    double rises = 0;
    double falls = 0;
    double newer = Private::FieldAt(points, offset, a);
    for (int i = a; i > a - n; --i) {
        const double older = Private::FieldAt(points, offset, i - 1);
        const double d = newer - older;
        rises += d > 0 ? d : 0.0;
        falls -= d < 0 ? d : 0.0;
        newer = older;
    }
    if (rises != 0)
        rises /= n;
    if (falls != 0)
        falls /= n;
    *up = rises;
    *down = falls;
    return 0;
}

// series.GetValueFromCandle(a, f, out) == 0 && series.momentum(a, n, f, out) == 0, as 0 or 1.
inline int MomentumValue(Common::DataArray::CCandleDataPointArray& series, int a, int n,
    Common::DataArray::eCandleField f, double* out)
{
    const int offset = PlainBarField(series, f);
    const unsigned char* points = series.getDataPointArray()->points;
    if (offset < 0 || !points || !out)
        return series.GetValueFromCandle(a, f, out) != 0 || series.momentum(a, n, f, out) != 0 ? 1 : 0;
    if (a < 0 || a >= series.getCount())
        return 1;
    const double now = Private::FieldAt(points, offset, a);
    *out = now;
    if (n + 1 <= 0 || a - n < 0)
        return 1;
    const double before = Private::FieldAt(points, offset, a - n);
    *out = before == 0 ? 0 : now / before * 100;
    return 0;
}

} // namespace Indicators
