#include "common/series/ccandledatapointarray.h"

#include "common/numbers/numbers.h"
#include "common/series/getter_p.h"
#include "common/series/time_period.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace Common {
namespace DataArray {

namespace {

int absInt(int v)
{
    return v < 0 ? -v : v;
}

// The values of a window that hasWindow accepted, read straight from the points where the getter
// is a plain field.
class WindowValues
{
public:
    explicit WindowValues(const Getter* g)
        : m_getter(g)
        , m_base(g->fieldBase())
        , m_stride(m_base ? size_t(g->GetDataPointArray()->getPointSize()) : 0)
    {
    }
    double operator()(int i) const
    {
        if (!m_base)
            return m_getter->value(i);
        double v;
        std::memcpy(&v, m_base + size_t(i) * m_stride, sizeof(v));
        return v;
    }

private:
    const Getter* m_getter;
    const unsigned char* m_base;
    size_t m_stride;
};

} // namespace

CCandleDataPointArray::CCandleDataPointArray(
    void* item, const coreNameInstrument& name, int pointSize, int capacity)
    : CTypedDataPointArray<coreCalcDpa>(item, name, pointSize, capacity)
{
    prepare();
}

CCandleDataPointArray::CCandleDataPointArray(void* item, zqDataPointArray* other)
    : CTypedDataPointArray<coreCalcDpa>(item, other)
{
    prepare();
}

CCandleDataPointArray::CCandleDataPointArray(zqDataPointArray* other)
    : CTypedDataPointArray<coreCalcDpa>(other ? other->item : nullptr, other)
{
    prepare();
}

CCandleDataPointArray::~CCandleDataPointArray() = default;

void CCandleDataPointArray::prepare()
{
    m_descriptor.dataKind = 0;
    m_descriptor.weight = 1;
    InitGetters();
}

void CCandleDataPointArray::InitGetters()
{
    static const eCandleField ownFields[GetterCount] = { CandleTime, CandleOpen, CandleHigh, CandleLow,
        CandleClose, CandleVolume, CandleMedian, CandleTypical, CandleAverage };
    m_getters[GetterTime].reset(GetGetterForDataPointValue(CandleTime));
    m_readers[GetterTime] = ReaderForField(CandleTime);
    for (int g = GetterOpen; g < GetterCount; ++g) {
        eCandleField field;
        switch (m_descriptor.dataKind) {
        case 0:
            field = ownFields[g];
            break;
        case 1:
            field = g == GetterVolume ? CandleVolume : CandleClose;
            break;
        case 2:
            field = CandleClose;
            break;
        default:
            continue;
        }
        m_getters[g].reset(GetGetterForDataPointValue(field));
        m_readers[g] = ReaderForField(field);
    }
}

// What the getter GetGetterForDataPointValue makes for the field computes.
CCandleDataPointArray::Reader CCandleDataPointArray::ReaderForField(eCandleField field)
{
    switch (field) {
    case CandleOpen:
        return { Reader::Field, Private::OffsetOpen };
    case CandleHigh:
        return { Reader::Field, Private::OffsetHigh };
    case CandleLow:
        return { Reader::Field, Private::OffsetLow };
    case CandleVolume:
        return { Reader::Field, Private::OffsetVolume };
    case CandleTime:
        return { Reader::Time, 0 };
    case CandleMedian:
        return { Reader::Median, 0 };
    case CandleTypical:
        return { Reader::Typical, 0 };
    case CandleAverage:
        return { Reader::Average, 0 };
    default:
        return { Reader::Field, Private::OffsetClose };
    }
}

Getter* CCandleDataPointArray::GetGetterForDataPointValue(eCandleField field) const
{
    switch (field) {
    case CandleOpen:
        return new Getter(this, Private::OffsetOpen);
    case CandleHigh:
        return new Getter(this, Private::OffsetHigh);
    case CandleLow:
        return new Getter(this, Private::OffsetLow);
    case CandleVolume:
        return new Getter(this, Private::OffsetVolume);
    case CandleTime:
        return new Getter(this, 0);
    case CandleMedian:
        return new Private::Average2(this);
    case CandleTypical:
        return new Private::Average3(this);
    case CandleAverage:
        return new Private::Average4(this);
    default:
        return new Getter(this, Private::OffsetClose);
    }
}

int CCandleDataPointArray::GetValueFromCandle(int i, eCandleField field, double* out)
{
    synchronize();
    const coreCalcDpa* p = at(i);
    if (!p)
        return 1;
    if (!out)
        return 0;
    switch (field) {
    case CandleOpen:
        *out = p->open;
        break;
    case CandleHigh:
        *out = p->high;
        break;
    case CandleLow:
        *out = p->low;
        break;
    case CandleClose:
    case CandleClose2:
        *out = p->close;
        break;
    case CandleVolume:
        *out = p->volume;
        break;
    case CandleTime:
        *out = static_cast<double>(p->time);
        break;
    case CandleMedian:
        *out = (p->high + p->low) * 0.5;
        break;
    case CandleTypical:
        *out = (p->high + p->low + p->close) / 3;
        break;
    case CandleAverage:
        *out = (p->open + p->high + p->low + p->close) * 0.25;
        break;
    default:
        break;
    }
    return 0;
}

int CCandleDataPointArray::findIndexForTime(long long& t)
{
    synchronize();
    const int count = getCount();
    if (!m_descriptor.points || count <= 0)
        return -1;
    const long long first = barTime(0);
    const long long last = barTime(count - 1);

    if (t < first) {
        t = first;
        return 0;
    }
    if (t <= last) {
        int lo = -1;
        int hi = count;
        while (hi > lo + 1) {
            const int mid = lo + (hi - lo + 1) / 2;
            const long long mt = barTime(mid);
            if (mt > t) {
                hi = mid;
            } else if (mt < t) {
                lo = mid;
            } else {
                t = mt;
                return mid;
            }
        }
        // Intraday bars carry the end of their interval, longer bars the start.
        int found = m_descriptor.name.period.kind == 'I' ? hi : lo;
        if (found == count && found != 0)
            found = count - 1;
        if (found < 0)
            found = 0;
        t = barTime(found);
        return found;
    }

    const time_period period(m_descriptor.name.period);
    const long long s = period.getCountSecond(t);
    switch (period.kind()) {
    case 'I':
        if (s > 0) {
            if (t < last + s) {
                t = last + s;
                return count;
            }
            const long long k = (t - last + s - 1) / s;
            t = last + k * s;
            return static_cast<int>(count - 1 + k);
        }
        break;
    case 'M':
    case 'Y': {
        const long long tries = s > 0 ? (t - last) / s + 2 : 2;
        const time_t at = static_cast<time_t>(last);
        struct tm fields;
        if (!gmtime_r(&at, &fields))
            break;
        long long start = last;
        for (long long k = 1; k <= tries; ++k) {
            struct tm next = fields;
            next.tm_mday = 1;
            next.tm_hour = next.tm_min = next.tm_sec = 0;
            if (period.kind() == 'M') {
                next.tm_mon += static_cast<int>(k);
            } else {
                next.tm_mon = 0;
                next.tm_year += static_cast<int>(k);
            }
            start = static_cast<long long>(timegm(&next));
            const long long length = time_period(period.kind(), 0, 0).getCountSecond(start);
            if (t - start < length || k == tries) {
                t = start;
                return static_cast<int>(count + (k - 1));
            }
        }
        break;
    }
    default:
        break;
    }
    const long long k = s > 0 ? (t - last) / s : 0;
    t = last + k * s;
    return static_cast<int>(count - 1 + k);
}

int CCandleDataPointArray::getSumData(int a, int n, eCandleField f, double* sum)
{
    const Getter* g = GetGetterForField(f);
    if (!hasWindow(g, a, n) || !sum)
        return 1;
    const WindowValues values(g);
    double total = 0;
    for (int i = a; i > a - n; --i)
        total += values(i);
    *sum = total;
    return 0;
}

int CCandleDataPointArray::getMaxCandle(eCandleField f, int a, int n, int* k)
{
    const Getter* g = GetGetterForField(f);
    if (!hasWindow(g, a, n) || !k)
        return 1;
    const WindowValues values(g);
    int best = 0;
    double value = values(a);
    for (int off = 1; off < n; ++off) {
        const double v = values(a - off);
        if (v > value) {
            value = v;
            best = off;
        }
    }
    *k = best;
    return 0;
}

int CCandleDataPointArray::getMinCandle(eCandleField f, int a, int n, int* k)
{
    const Getter* g = GetGetterForField(f);
    if (!hasWindow(g, a, n) || !k)
        return 1;
    const WindowValues values(g);
    int best = 0;
    double value = values(a);
    for (int off = 1; off < n; ++off) {
        const double v = values(a - off);
        if (v < value) {
            value = v;
            best = off;
        }
    }
    *k = best;
    return 0;
}

int CCandleDataPointArray::getMaxMinCandle(eCandleField f, int a, int n, int* lowAt, int* highAt)
{
    // Both outputs are offsets from a, as getMaxCandle and getMinCandle give them.
    const Getter* g = GetGetterForField(f);
    if (!hasWindow(g, a, n) || !lowAt || !highAt)
        return 1;
    const WindowValues values(g);
    double lo = values(a);
    double hi = lo;
    int loAt = 0;
    int hiAt = 0;
    for (int off = 1; off < n; ++off) {
        const double v = values(a - off);
        if (v < lo) {
            lo = v;
            loAt = off;
        }
        if (v > hi) {
            hi = v;
            hiAt = off;
        }
    }
    *lowAt = loAt;
    *highAt = hiAt;
    return 0;
}

int CCandleDataPointArray::getMaxValue(eCandleField f, int a, int n, double* max)
{
    const Getter* g = GetGetterForField(f);
    if (!hasWindow(g, a, n < 1 ? 1 : n) || !max)
        return 1;
    const WindowValues values(g);
    double value = values(a);
    for (int i = a - 1; i > a - n; --i)
        value = std::fmax(value, values(i));
    *max = value;
    return 0;
}

int CCandleDataPointArray::momentum(int a, int n, eCandleField f, double* io)
{
    const Getter* g = GetGetterForField(f);
    if (!hasWindow(g, a, n + 1) || !io)
        return 1;
    const double p = g->value(a - n);
    *io = p == 0 ? 0 : *io / p * 100;
    return 0;
}

int CCandleDataPointArray::SimpleRSI(int a, int n, eCandleField f, double* up, double* down)
{
    const Getter* g = GetGetterForField(f);
    if (!hasWindow(g, a, n + 1) || !up || !down)
        return 1;
    const WindowValues values(g);
    for (int i = a; i > a - n; --i) {
        const double d = values(i) - values(i - 1);
        if (d > 0)
            *up += d;
        else if (d < 0)
            *down -= d;
    }
    if (*up != 0)
        *up /= n;
    if (*down != 0)
        *down /= n;
    return 0;
}

int CCandleDataPointArray::chandeMomentumSimple(int a, int n, eCandleField f, double* cmo)
{
    if (!cmo)
        return 1;
    *cmo = 0;
    const Getter* g = GetGetterForField(f);
    if (!g || n > getCount() || !hasWindow(g, a, 2) || !hasWindow(g, a, n))
        return 1;
    const WindowValues values(g);
    const int s = a - n + 1;
    double up = 0;
    double down = 0;
    for (int i = s; i <= a; ++i) {
        const double d = values(i) - values(i == s ? s : i - 1);
        if (d > 0)
            up += d;
        else
            down -= d;
    }
    if (up + down != 0)
        *cmo = std::fabs((up - down) / (up + down));
    return 0;
}

int CCandleDataPointArray::vmaMovSimple(int a, int n, eCandleField f, workResultData& state, double* out)
{
    double cmo = 0;
    if (chandeMomentumSimple(a, n, f, &cmo) != 0 || !out)
        return 1;
    const Getter* g = GetGetterForField(f);
    const double v = g->value(a);
    const long long t = barTime(a);
    if (state.oldestIndex == -1) {
        state.oldestIndex = 0;
        *out = v;
        state.lastValue = v;
        state.lastTime = t;
        return 0;
    }
    const double k = 2.0 / (absInt(n) + 1) * cmo;
    *out = (1 - k) * state.lastValue + k * v;
    if (t != state.lastTime) {
        state.lastTime = t;
        state.lastValue = *out;
    }
    return 0;
}

int CCandleDataPointArray::typeAverageData(
    AveragingTypes t, int a, workResultData& state, eCandleField f, int n, double* out)
{
    switch (t) {
    case AveragingSimple:
        return averagedData(a, n, f, state, out);
    case AveragingWeighted:
        return averagedDataW(a, n, f, state, out);
    case AveragingExponential:
        return averagedDataE(a, n, f, state, out);
    case AveragingVariable:
        return vmaMovSimple(a, n, f, state, out);
    default:
        return 1;
    }
}

int CCandleDataPointArray::dispCci(int a, double mean, int n, double* io)
{
    if (a < 0 || n == 0 || !io || !hasWindow(GetGetterForField(CandleClose), a, n))
        return 1;
    for (int i = a; i > a - n; --i) {
        const coreCalcDpa* p = at(i);
        *io += std::fabs((p->close + p->low + p->high) / 3 - mean);
    }
    *io /= n;
    return 0;
}

int CCandleDataPointArray::mfiData(int a, int, double* out)
{
    if (!out)
        return 1;
    *out = 0;
    const coreCalcDpa* p = at(a);
    if (!p)
        return 1;
    if (p->volume != 0)
        *out = (p->high - p->low) / p->volume * 1000;
    return 0;
}

int CCandleDataPointArray::ichimokuData(int a, int n, double* out)
{
    if (!out)
        return 1;
    *out = 0;
    if (n <= 0 || a - n + 1 < 1 || !at(a))
        return 1;
    double hi = -1000000;
    double lo = 1000000;
    for (int i = a; i > a - n; --i) {
        const coreCalcDpa* p = at(i);
        hi = std::fmax(hi, p->high);
        lo = std::fmin(lo, p->low);
    }
    if (hi != 0 || lo != 0)
        *out = (hi + lo) * 0.5;
    return 0;
}

} // namespace DataArray
} // namespace Common
