#pragma once

#include "common/series/averagingtypes.h"
#include "common/series/ctypeddatapointarray.h"
#include "common/series/getter.h"
#include "common/series/workresultdata.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>

namespace Common {
namespace DataArray {

// A bar series with one value getter per field, the time search and the building blocks of
// classic indicators. Windows run backwards from the newest index a over n points; results are
// 0 on success and 1 when the series holds no point at a needed index or a running window holds
// fewer points than it needs.
class CCandleDataPointArray : public CTypedDataPointArray<coreCalcDpa>
{
public:
    CCandleDataPointArray(void* item, const coreNameInstrument& name, int pointSize, int capacity);
    CCandleDataPointArray(void* item, zqDataPointArray* other);
    explicit CCandleDataPointArray(zqDataPointArray* other);
    ~CCandleDataPointArray() override;

    void InitGetters();
    Getter* GetGetterForDataPointValue(eCandleField field) const override;
    const Getter* GetGetterForField(eCandleField field) const;
    int GetValueFromCandle(int i, eCandleField field, double* out) override;
    int findIndexForTime(long long& t);

    int getSumData(int a, int n, eCandleField f, double* sum);
    int getLowHihgData(int a, int n, eCandleField fLow, double* low, eCandleField fHigh, double* high);
    int getMaxCandle(eCandleField f, int a, int n, int* k);
    int getMinCandle(eCandleField f, int a, int n, int* k);
    int getMaxMinCandle(eCandleField f, int a, int n, int* lowAt, int* highAt);
    int getMaxValue(eCandleField f, int a, int n, double* max);
    int momentum(int a, int n, eCandleField f, double* io);
    int SimpleRSI(int a, int n, eCandleField f, double* up, double* down);
    int chandeMomentumSimple(int a, int n, eCandleField f, double* cmo);
    int chandeMomentum(int a, workResultData& state, int n, eCandleField f, double* cmo);
    int averagedData(int a, int n, eCandleField f, workResultData& state, double* out);
    int averagedDataW(int a, int n, eCandleField f, workResultData& state, double* out);
    int averagedDataE(int a, int n, eCandleField f, workResultData& state, double* out);
    int vmaMovSimple(int a, int n, eCandleField f, workResultData& state, double* out);
    int vmaMov(int a, int n, eCandleField f, workResultData& state, double* out);
    int typeAverageData(AveragingTypes t, int a, workResultData& state, eCandleField f, int n, double* out);
    int boliData(int a, int n, eCandleField f, double mean, double* dev);
    int CumData(int a, eCandleField f, workResultData& state, double* out);
    int dispCci(int a, double mean, int n, double* io);
    int adxData(int a, double* plusDM, double* minusDM, double* tr);
    int mfiData(int a, int, double* out);
    int ichimokuData(int a, int n, double* out);

private:
    enum {
        GetterTime,
        GetterOpen,
        GetterHigh,
        GetterLow,
        GetterClose,
        GetterVolume,
        GetterMedian,
        GetterTypical,
        GetterAverage,
        GetterCount
    };

    // How the getter of a field computes its value from a point, so that the running
    // calculations read it without a call; None where the field has no getter.
    struct Reader
    {
        enum Kind : unsigned char { None, Time, Field, Median, Typical, Average };
        Kind kind = None;
        int offset = 0;
        double operator()(const unsigned char* point) const;
    };
    // The reader of a plain field alone, so that a step tests the field's kind once.
    struct FieldReader
    {
        int offset;
        double operator()(const unsigned char* point) const
        {
            double v;
            std::memcpy(&v, point + offset, sizeof(v));
            return v;
        }
    };
    static Reader ReaderForField(eCandleField field);
    // Answers step(reader) with the field's reader (a FieldReader for a plain field), 1 where
    // the field has no getter.
    template <typename Step> int withReader(eCandleField field, Step step) const;
    // The points as one call reads them: read at its start, so that a caller's loop keeps them
    // in registers; an index is bounded by one unsigned comparison.
    struct Points
    {
        const unsigned char* base;
        size_t stride;
        unsigned count;
        bool has(int i) const { return static_cast<unsigned>(i) < count; }
        const unsigned char* operator[](int i) const
        {
            return base + size_t(static_cast<unsigned>(i)) * stride;
        }
    };
    Points points() const
    {
        const unsigned char* base = m_descriptor.points;
        const int count = m_descriptor.count;
        const bool some = (base != nullptr) & (count > 0);
        return { base, size_t(getPointSize()), some ? static_cast<unsigned>(count) : 0u };
    }
    // One step of the momentum; value and time, when given, receive point a's value and time.
    template <typename Read>
    static int chandeMomentumStep(const Read& read, const Points& points, int a, workResultData& state, int n,
        double* cmo, double* value = nullptr, long long* time = nullptr);
    template <typename Visit>
    void forWindow(const Reader& read, const unsigned char* point, int n, Visit visit) const;
    const Reader& readerFor(eCandleField field) const;
    // The getter and reader slot of a field; an unknown field reads the close.
    static int GetterIndex(eCandleField field);
    // The window a - n + 1 .. a lies inside the series.
    bool hasPoints(int a, int n) const
    {
        return n > 0 && a < getCount() && a - n + 1 >= 0 && getDataForIndex(a);
    }

    void prepare();
    // The window a - n + 1 .. a lies inside the series and a getter reads the field.
    bool hasWindow(const Getter* g, int a, int n) const
    {
        return g && n > 0 && a < getCount() && a - n + 1 >= 0 && getDataForIndex(a);
    }
    long long barTime(int i) const { return timeOf(getDataForIndex(i)); }

    std::unique_ptr<Getter> m_getters[GetterCount];
    Reader m_readers[GetterCount];
};

inline int CCandleDataPointArray::GetterIndex(eCandleField field)
{
    switch (field) {
    case CandleOpen:
        return GetterOpen;
    case CandleHigh:
        return GetterHigh;
    case CandleLow:
        return GetterLow;
    case CandleVolume:
        return GetterVolume;
    case CandleTime:
        return GetterTime;
    case CandleMedian:
        return GetterMedian;
    case CandleTypical:
        return GetterTypical;
    case CandleAverage:
        return GetterAverage;
    default:
        return GetterClose;
    }
}

inline const Getter* CCandleDataPointArray::GetGetterForField(eCandleField field) const
{
    return m_getters[GetterIndex(field)].get();
}

inline const CCandleDataPointArray::Reader& CCandleDataPointArray::readerFor(eCandleField field) const
{
    return m_readers[GetterIndex(field)];
}

inline double CCandleDataPointArray::Reader::operator()(const unsigned char* point) const
{
    const auto at = [point](size_t offset) {
        double v;
        std::memcpy(&v, point + offset, sizeof(v));
        return v;
    };
    // One field, by far the most common, on the straight path.
    if (__builtin_expect(kind == Field, 1))
        return at(size_t(offset));
    switch (kind) {
    case Time: {
        int64_t time;
        std::memcpy(&time, point, sizeof(time));
        return static_cast<double>(time);
    }
    case Median:
        return (at(offsetof(coreCalcDpa, high)) + at(offsetof(coreCalcDpa, low))) * 0.5;
    case Typical:
        return (at(offsetof(coreCalcDpa, high)) + at(offsetof(coreCalcDpa, low))
                   + at(offsetof(coreCalcDpa, close)))
            / 3;
    case Average:
        return (at(offsetof(coreCalcDpa, high)) + at(offsetof(coreCalcDpa, low))
                   + at(offsetof(coreCalcDpa, open)) + at(offsetof(coreCalcDpa, close)))
            * 0.25;
    default:
        return 0;
    }
}

namespace Private {
// std::fmax in line for operands that arithmetic gave, so never signalling: the one that is a
// number, else y unless x is greater, as the library gives it (y for equal zeros of either sign).
inline double quietMax(double x, double y)
{
    if (y != y)
        return x;
    if (x != x)
        return y;
    return x > y ? x : y;
}

// quietMax(x, 0.0) without a branch: x when it is greater than 0, else +0 (also for a value that
// is not a number), as maxsd gives it.
inline double positivePart(double x)
{
#if defined(__GNUC__) && defined(__SSE2__)
    // In assembly: the intrinsic first clears the register's upper half, an instruction a step.
    asm("maxsd %1, %0" : "+x"(x) : "x"(0.0));
    return x;
#else
    return x > 0 ? x : 0.0;
#endif
}

// A sum of 0 or an infinite one, as double_eq(sum, 0, DBL_EPSILON) decides it: the bits without
// the sign are those of 0 or of the infinity.
inline bool zeroOrInfinite(double sum)
{
    uint64_t bits;
    std::memcpy(&bits, &sum, sizeof(bits));
    const uint64_t size = bits << 1;
    return size == 0 || size == 0xffe0000000000000ULL;
}
} // namespace Private

template <typename Step> inline int CCandleDataPointArray::withReader(eCandleField field, Step step) const
{
    const Reader& read = readerFor(field);
    // A plain field is the usual case: a caller's loop then keeps its values in registers.
    if (__builtin_expect(read.kind == Reader::Field, 1))
        return step(FieldReader { read.offset });
    if (read.kind == Reader::None)
        return 1;
    return step(read);
}

inline int CCandleDataPointArray::averagedData(
    int a, int n, eCandleField f, workResultData& state, double* out)
{
    const Points points = this->points();
    if (!out || n <= 0)
        return 1;
    return withReader(f, [&](const auto& read) {
        if (!points.has(a))
            return 1;
        const unsigned char* point = points[a];
        const double v = read(point);
        const long long t = timeOf(point);
        double sum = state.sum;
        // The window fills once; every later call slides it.
        if (__builtin_expect(state.count < n, 0)) {
            if (state.oldestIndex == -1)
                state.oldestIndex = a + 1;
            sum += v;
            state.sum = sum;
            ++state.count;
            state.lastValue = v;
            state.lastTime = t;
            if (state.count < n)
                return 1;
            if (sum != 0)
                *out = sum / n;
            return 0;
        }
        if (t == state.lastTime) {
            sum -= state.lastValue;
        } else {
            const int old = state.oldestIndex - 1;
            if (!points.has(old))
                return 1;
            sum -= read(points[old]);
            state.lastTime = t;
            ++state.oldestIndex;
        }
        sum += v;
        state.sum = sum;
        state.lastValue = v;
        *out = Private::zeroOrInfinite(sum) ? 0 : sum / n;
        return 0;
    });
}

inline int CCandleDataPointArray::averagedDataE(
    int a, int n, eCandleField f, workResultData& state, double* out)
{
    if (!out || n < 1)
        return 1;
    return withReader(f, [&](const auto& read) {
        const unsigned char* point = getDataForIndex(a);
        if (!point)
            return 1;
        const int m = n - 1;
        const double v = read(point);
        const long long t = timeOf(point);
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
    });
}

template <typename Read>
inline int CCandleDataPointArray::chandeMomentumStep(const Read& read, const Points& points, int a,
    workResultData& state, int n, double* cmo, double* value, long long* time)
{
    if (!cmo || a < 1 || !points.has(a))
        return 1;
    const unsigned char* point = points[a];
    const double v = read(point);
    const double p = read(point - points.stride);
    const long long t = timeOf(point);
    if (value)
        *value = v;
    if (time)
        *time = t;
    // The rises (the record's sum) and falls (work 0) in locals, written back once.
    double rises = state.sum;
    double falls = state.work[0];
    // The window fills once; every later call slides it.
    if (__builtin_expect(state.count < n, 0)) {
        if (state.oldestIndex == -1) {
            state.oldestIndex = a + 1;
            state.work[1] = a;
        }
        state.lastTime = t;
        ++state.count;
    } else if (t == state.lastTime) {
        rises -= state.lastValue;
        falls -= state.work[2];
    } else {
        // The oldest step leaves: from the point before the window's start to the oldest one.
        const int oldest = state.oldestIndex - 1;
        const int start = static_cast<int>(state.work[1]) - 1;
        if (!points.has(oldest) || !points.has(start))
            return 1;
        const double x = read(points[oldest]);
        const double y = read(points[start]);
        rises -= Private::positivePart(x - y);
        falls -= Private::positivePart(y - x);
        state.lastTime = t;
        ++state.oldestIndex;
        state.work[1] += 1;
    }
    const double rise = Private::positivePart(v - p);
    const double fall = Private::positivePart(p - v);
    rises += rise;
    falls += fall;
    state.sum = rises;
    state.work[0] = falls;
    state.lastValue = rise;
    state.work[2] = fall;
    if (state.count < n)
        return 1;
    const double total = rises + falls;
    *cmo = total != 0 ? std::fabs((rises - falls) / total) : 0;
    return 0;
}

inline int CCandleDataPointArray::chandeMomentum(
    int a, workResultData& state, int n, eCandleField f, double* cmo)
{
    const Points points = this->points();
    return withReader(
        f, [&](const auto& read) { return chandeMomentumStep(read, points, a, state, n, cmo); });
}

inline int CCandleDataPointArray::vmaMov(int a, int n, eCandleField f, workResultData& state, double* out)
{
    const Points points = this->points();
    const int result = withReader(f, [&](const auto& read) {
        const long long before = state.lastTime;
        double cmo = 0;
        double v = 0;
        long long t = 0;
        if (chandeMomentumStep(read, points, a, state, 21, &cmo, &v, &t) != 0 || !out)
            return 1;
        const double average = state.work[3];
        const double k = 2.0 / (std::abs(n) + 1) * cmo;
        const double next = average == -1 ? v : (1 - k) * average + k * v;
        *out = next;
        if (t != before)
            state.work[3] = next;
        return 0;
    });
    if (result != 0)
        state.work[3] = -1;
    return result;
}

namespace Private {
// The whole numbers 0 .. 255 as doubles: the weighted average multiplies by a loaded weight
// instead of converting one or counting one down a point.
struct Weights
{
    double w[256];
    constexpr Weights()
        : w()
    {
        for (int i = 0; i < 256; ++i)
            w[i] = i;
    }
};
inline constexpr Weights kWeights;
} // namespace Private

// Calls visit(k, value) for the n points from `point` backwards, k = 0 the newest; a plain field
// gets its own loop, with a constant step for points of the bar record's size.
template <typename Visit>
inline void CCandleDataPointArray::forWindow(
    const Reader& read, const unsigned char* point, int n, Visit visit) const
{
    const size_t stride = size_t(getPointSize());
    if (__builtin_expect(read.kind == Reader::Field, 1)) {
        const auto fields = [&](size_t step) {
            const unsigned char* field = point + read.offset;
#pragma GCC unroll 16
            for (int k = 0; k < n; ++k, field -= step) {
                double v;
                std::memcpy(&v, field, sizeof(v));
                visit(k, v);
            }
        };
        if (__builtin_expect(stride == sizeof(coreCalcDpa), 1))
            fields(sizeof(coreCalcDpa));
        else
            fields(stride);
        return;
    }
    for (int k = 0; k < n; ++k, point -= stride)
        visit(k, read(point));
}

inline int CCandleDataPointArray::averagedDataW(int a, int n, eCandleField f, workResultData&, double* out)
{
    const Reader& read = readerFor(f);
    if (read.kind == Reader::None || !hasPoints(a, n) || !out)
        return 1;
    double weighted = 0;
    if (n < int(sizeof(Private::kWeights.w) / sizeof(double))) {
        const double* weight = Private::kWeights.w + n;
        forWindow(read, getDataForIndex(a), n, [&](int k, double v) { weighted += weight[-k] * v; });
    } else {
        double weight = n;
        forWindow(read, getDataForIndex(a), n, [&](int, double v) {
            weighted += weight * v;
            weight -= 1;
        });
    }
    // n + (n - 1) + ... + 1, exact in doubles while the sum stays below 2^53.
    double weights = 0.5 * double(n) * double(n + 1);
    if (n > (1 << 26)) {
        weights = 0;
        for (int off = 0; off < n; ++off)
            weights += n - off;
    }
    *out = weighted / weights;
    return 0;
}

inline int CCandleDataPointArray::getLowHihgData(
    int a, int n, eCandleField fLow, double* low, eCandleField fHigh, double* high)
{
    const Reader& lows = readerFor(fLow);
    const Reader& highs = readerFor(fHigh);
    if (lows.kind == Reader::None || highs.kind == Reader::None || !hasPoints(a, n) || !low || !high)
        return 1;
    const unsigned char* point = getDataForIndex(a);
    double lo = 10000000;
    double hi = -100000000;
    if (__builtin_expect(lows.kind == Reader::Field && highs.kind == Reader::Field
                && getPointSize() == int(sizeof(coreCalcDpa)),
            1)) {
        // Both fields of bar records. For numbers the library's fmin(lo, v) is lo < v ? lo : v and
        // its fmax(hi, w) is hi > w ? hi : w; a window holding a value that is not a number is
        // done again with its calls.
        bool unordered = false;
        if (highs.offset + int(sizeof(double)) == lows.offset) {
            // The high and the low side by side in each record (the usual pair): one load and
            // one packed minimum a bar, the high negated, as -(hi > w ? hi : w) is
            // -hi < -w ? -hi : -w.
            using Pair = double __attribute__((vector_size(16)));
            using Bits = long long __attribute__((vector_size(16)));
            const Bits negateHigh = { static_cast<long long>(0x8000000000000000ull), 0 };
            Pair least = { -hi, lo };
            Bits notNumber = { 0, 0 };
            const unsigned char* pair = point + highs.offset;
#pragma GCC unroll 16
            for (int k = 0; k < n; ++k, pair -= sizeof(coreCalcDpa)) {
                Pair x;
                std::memcpy(&x, pair, sizeof(x));
                x = reinterpret_cast<Pair>(reinterpret_cast<Bits>(x) ^ negateHigh);
                notNumber |= reinterpret_cast<Bits>(x != x);
                least = least < x ? least : x;
            }
            unordered = (notNumber[0] | notNumber[1]) != 0;
            hi = -least[0];
            lo = least[1];
        } else {
            const unsigned char* l = point + lows.offset;
            const unsigned char* h = point + highs.offset;
#pragma GCC unroll 16
            for (int k = 0; k < n; ++k, l -= sizeof(coreCalcDpa), h -= sizeof(coreCalcDpa)) {
                double v, w;
                std::memcpy(&v, l, sizeof(v));
                std::memcpy(&w, h, sizeof(w));
                unordered |= (v != v) | (w != w);
                lo = lo < v ? lo : v;
                hi = hi > w ? hi : w;
            }
        }
        if (__builtin_expect(!unordered, 1)) {
            *low = lo;
            *high = hi;
            return 0;
        }
        lo = 10000000;
        hi = -100000000;
    }
    forWindow(lows, point, n, [&](int, double v) { lo = std::fmin(lo, v); });
    forWindow(highs, point, n, [&](int, double v) { hi = std::fmax(hi, v); });
    *low = lo;
    *high = hi;
    return 0;
}

inline int CCandleDataPointArray::boliData(int a, int n, eCandleField f, double mean, double* dev)
{
    if (!dev)
        return 1;
    *dev = 0;
    const Reader& read = readerFor(f);
    if (read.kind == Reader::None || !hasPoints(a, n))
        return 1;
    double sum = 0;
    forWindow(read, getDataForIndex(a), n, [&](int, double v) {
        const double d = v - mean;
        sum += d * d;
    });
    if (sum != 0)
        *dev = std::sqrt(sum / n);
    return 0;
}

inline int CCandleDataPointArray::CumData(int a, eCandleField f, workResultData& state, double* out)
{
    if (!out)
        return 1;
    return withReader(f, [&](const auto& read) {
        const unsigned char* point = getDataForIndex(a);
        if (!point)
            return 1;
        const double v = read(point);
        const long long t = timeOf(point);
        if (state.oldestIndex == -1) {
            state.oldestIndex = a;
            state.sum = v;
        } else {
            if (t == state.lastTime)
                state.sum -= state.lastValue;
            state.sum += v;
        }
        state.lastValue = v;
        state.lastTime = t;
        *out = state.sum;
        return 0;
    });
}

inline int CCandleDataPointArray::adxData(int a, double* plusDM, double* minusDM, double* tr)
{
    if (!plusDM || !minusDM || !tr)
        return 1;
    *plusDM = 0;
    *minusDM = 0;
    const coreCalcDpa* bar = at(a);
    const coreCalcDpa* prev = at(a - 1);
    if (!bar || !prev)
        return 1;
    double up = bar->high - prev->high;
    double down = prev->low - bar->low;
    up = up > 0 ? up : 0;
    down = down > 0 ? down : 0;
    if (up == down) {
        up = 0;
        down = 0;
    } else if (up < down) {
        up = 0;
    } else {
        down = 0;
    }
    *plusDM = up;
    *minusDM = down;
    *tr = Private::quietMax(std::fabs(bar->high - bar->low),
        Private::quietMax(std::fabs(bar->high - prev->close), std::fabs(bar->low - prev->close)));
    return 0;
}

} // namespace DataArray
} // namespace Common
