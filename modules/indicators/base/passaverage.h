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
        , m_median(f == Common::DataArray::CandleMedian && series.getDataPointArray()->dataKind == 0
              && series.getPointSize() == int(sizeof(coreCalcDpa)))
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

    // Whether Runner takes bars: a simple or an exponential average of a field of the records.
    bool runs() const
    {
        return (m_offset >= 0 || m_median) && m_records.points && m_n >= 1
            && (m_type == Common::DataArray::AveragingSimple
                || m_type == Common::DataArray::AveragingExponential);
    }

    // The steps of at() for bars in a row, the running state held in locals while the runner
    // lives (a bar's step then waits on no reading of the one before): a simple or an exponential
    // average of a field read straight from the records, past its warm-up (ready()). step()
    // answers false, having changed nothing, for a bar it does not take (one seen again, with the
    // time of the one before); the caller then puts the state back and at() takes the bar. The
    // state must be put back before anything else reads it.
    class Runner
    {
    public:
        Runner(const PassAverage& pass, Common::DataArray::workResultData& state)
            : m_records(pass.m_records)
            , m_offset(pass.m_offset)
            , m_median(pass.m_median)
            , m_n(pass.m_n)
            , m_simple(pass.m_type == Common::DataArray::AveragingSimple)
            , m_ready(pass.runs() && state.count >= (m_simple ? m_n : m_n - 1))
            , m_state(state)
            , m_sum(state.sum)
            , m_lastValue(state.lastValue)
            , m_before(state.work[0])
            , m_oldest(state.oldestIndex)
            , m_lastTime(state.lastTime)
        {
        }
        bool ready() const { return m_ready; }

        // Whether step(a) takes the bar.
        bool takes(int a) const
        {
            if (a < 0 || a >= m_records.count)
                return false;
            const long long t
                = *reinterpret_cast<const int64_t*>(m_records.points + size_t(a) * sizeof(coreCalcDpa));
            return t != m_lastTime && (!m_simple || (m_oldest - 1 >= 0 && m_oldest - 1 < m_records.count));
        }

        bool step(int a, double* out)
        {
            if (!takes(a))
                return false;
            const unsigned char* point = m_records.points + size_t(a) * sizeof(coreCalcDpa);
            const double v = value(point);
            const long long t = *reinterpret_cast<const int64_t*>(point);
            if (m_simple) {
                const int old = m_oldest - 1;
                m_sum -= value(m_records.points + size_t(old) * sizeof(coreCalcDpa));
                m_lastTime = t;
                ++m_oldest;
                m_sum += v;
                m_lastValue = v;
                // A sum of 0 or an infinite one gives 0, as the series decides it.
                *out = m_sum == 0 || std::isinf(m_sum) ? 0 : m_sum / m_n;
                return true;
            }
            // The value before this bar's stays for a bar seen again.
            m_before = m_lastValue;
            m_lastTime = t;
            m_lastValue = (v - m_before) * 2 / (m_n + 1) + m_before;
            *out = m_lastValue;
            return true;
        }

        void putBack() const
        {
            if (!m_ready)
                return;
            if (m_simple) {
                m_state.sum = m_sum;
                m_state.oldestIndex = m_oldest;
            } else {
                m_state.work[0] = m_before;
            }
            m_state.lastValue = m_lastValue;
            m_state.lastTime = m_lastTime;
        }

    private:
        double value(const unsigned char* point) const
        {
            if (m_median) {
                const auto* bar = reinterpret_cast<const coreCalcDpa*>(point);
                return (bar->high + bar->low) * 0.5;
            }
            return *reinterpret_cast<const double*>(point + m_offset);
        }

        const zqDataPointArray& m_records;
        int m_offset;
        bool m_median;
        int m_n;
        bool m_simple;
        bool m_ready;
        Common::DataArray::workResultData& m_state;
        double m_sum;
        double m_lastValue;
        double m_before;
        int m_oldest;
        long long m_lastTime;
    };

    // at() for the bars from `from` up to `to` through a Runner: calls take(index, time, average)
    // for each bar; stops before a bar the runner does not take, and after a bar take refuses
    // (with `refused` set). Answers the index it stopped at.
    template <typename Take>
    int run(int from, int to, Common::DataArray::workResultData& state, Take take, bool* refused) const
    {
        *refused = false;
        Runner runner(*this, state);
        if (!runner.ready())
            return from;
        int a = from;
        for (; a < to; ++a) {
            double average = 0;
            if (!runner.step(a, &average))
                break;
            const long long t
                = *reinterpret_cast<const int64_t*>(m_records.points + size_t(a) * sizeof(coreCalcDpa));
            if (!take(a, t, average)) {
                *refused = true;
                ++a;
                break;
            }
        }
        runner.putBack();
        return a;
    }

    // Whether atSideBySide runs kPairs bars side by side: a weighted average keeps no
    // running state.
    bool pairs() const
    {
        return m_offset >= 0 && m_records.points && m_type == Common::DataArray::AveragingWeighted
            && m_n <= (1 << 26);
    }
    // How many bars atSideBySide takes: eight chains of additions for the processor to overlap.
    static constexpr int kPairs = 2 * kSideBySide;
    // at(a) .. at(a + kPairs - 1) where pairs() holds.
    void atSideBySide(int a, double out[kPairs], int result[kPairs]) const
    {
        WeightedAveragesAt<kPairs>(m_records, m_offset, a, m_n, out, result);
    }

private:
    Common::DataArray::CCandleDataPointArray& m_series;
    const zqDataPointArray& m_records;
    Common::DataArray::AveragingTypes m_type;
    Common::DataArray::eCandleField m_field;
    int m_n;
    int m_offset;
    // The field is the median of bar records, (high + low) * 0.5 as the series reads it.
    bool m_median;
};

} // namespace Indicators
