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
