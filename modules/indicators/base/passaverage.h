#pragma once

#include "modules/indicators/base/averagevalue.h"
#include "modules/indicators/base/barwindows.h"

namespace Indicators {

// AverageValue(series, t, a, state, f, n, out) for the bars of one pass, with the choice of the
// kind and of the field made once: a simple, weighted or exponential average of a field read
// straight from the records goes to its step without asking again. The series may grow during the pass (a
// line the pass writes): its records are read at every bar.
class PassAverage
{
public:
    PassAverage(Common::DataArray::CCandleDataPointArray& series, Common::DataArray::AveragingTypes t,
        Common::DataArray::eCandleField f, int n)
        : m_series(series)
        , m_records(*series.getDataPointArray())
        , m_type(t)
        , m_field(f)
        , m_n(n)
        , m_offset(GetterField(series, f))
    {
    }

    int at(int a, Common::DataArray::workResultData& state, double* out) const
    {
        if (m_offset >= 0 && m_records.points) {
            switch (m_type) {
            case Common::DataArray::AveragingSimple:
                return SimpleAverageAt(m_records, m_offset, a, m_n, state, out);
            case Common::DataArray::AveragingWeighted:
                if (out && m_n <= (1 << 26))
                    return WeightedAverageAt(m_records, m_offset, a, m_n, out);
                break;
            case Common::DataArray::AveragingExponential:
                return ExponentialAverageAt(m_records, m_offset, a, m_n, state, out);
            default:
                break;
            }
        }
        return AverageValue(m_series, m_type, a, state, m_field, m_n, out);
    }

    // at() for the bars from `from` up to `to` in a row, for a simple or an exponential average of
    // a field read straight from the records once it is past its warm-up: the running state is
    // kept in locals for the run (a bar's step then waits on no reading of the one before) and
    // put back in `state`. Calls take(time, average) for each bar; stops before a bar seen again
    // (the same time, which at() takes), and after a bar take refuses (with `refused` set).
    // Answers the index it stopped at.
    // Whether run() takes bars: a simple or an exponential average of a field of the records.
    bool runs() const
    {
        return m_offset >= 0 && m_records.points && m_n >= 1
            && (m_type == Common::DataArray::AveragingSimple
                || m_type == Common::DataArray::AveragingExponential);
    }
    template <typename Emit>
    int run(int from, int to, Common::DataArray::workResultData& state, Emit take, bool* refused) const
    {
        *refused = false;
        if (m_offset < 0 || !m_records.points || m_n < 1)
            return from;
        const int offset = m_offset;
        const int n = m_n;
        int a = from;
        if (m_type == Common::DataArray::AveragingSimple && state.count >= n) {
            double sum = state.sum;
            double lastValue = state.lastValue;
            int oldest = state.oldestIndex;
            long long lastTime = state.lastTime;
            for (; a < to && a < m_records.count; ++a) {
                const unsigned char* point = m_records.points + size_t(a) * sizeof(coreCalcDpa);
                const double v = *reinterpret_cast<const double*>(point + offset);
                const long long t = *reinterpret_cast<const int64_t*>(point);
                const int old = oldest - 1;
                if (t == lastTime || old < 0 || old >= m_records.count)
                    break;
                sum -= Private::FieldAt(m_records.points, offset, old);
                lastTime = t;
                ++oldest;
                sum += v;
                lastValue = v;
                // A sum of 0 or an infinite one gives 0, as the series decides it.
                if (!take(t, sum == 0 || std::isinf(sum) ? 0 : sum / n)) {
                    *refused = true;
                    ++a;
                    break;
                }
            }
            state.sum = sum;
            state.lastValue = lastValue;
            state.oldestIndex = oldest;
            state.lastTime = lastTime;
        } else if (m_type == Common::DataArray::AveragingExponential && state.count >= n - 1) {
            double previous = state.lastValue;
            // The value before the last bar's, which a bar seen again starts from.
            double before = state.work[0];
            long long lastTime = state.lastTime;
            for (; a < to && a < m_records.count; ++a) {
                const unsigned char* point = m_records.points + size_t(a) * sizeof(coreCalcDpa);
                const double v = *reinterpret_cast<const double*>(point + offset);
                const long long t = *reinterpret_cast<const int64_t*>(point);
                if (t == lastTime)
                    break;
                before = previous;
                lastTime = t;
                previous = (v - before) * 2 / (n + 1) + before;
                if (!take(t, previous)) {
                    *refused = true;
                    ++a;
                    break;
                }
            }
            state.work[0] = before;
            state.lastValue = previous;
            state.lastTime = lastTime;
        }
        return a;
    }

    // Whether atSideBySide runs kSideBySide bars side by side: a weighted average keeps no
    // running state.
    bool pairs() const
    {
        return m_offset >= 0 && m_records.points && m_type == Common::DataArray::AveragingWeighted
            && m_n <= (1 << 26);
    }
    // at(a) .. at(a + kSideBySide - 1) where pairs() holds.
    void atSideBySide(int a, double out[kSideBySide], int result[kSideBySide]) const
    {
        WeightedAveragesAt<kSideBySide>(m_records, m_offset, a, m_n, out, result);
    }

private:
    Common::DataArray::CCandleDataPointArray& m_series;
    const zqDataPointArray& m_records;
    Common::DataArray::AveragingTypes m_type;
    Common::DataArray::eCandleField m_field;
    int m_n;
    int m_offset;
};

} // namespace Indicators
