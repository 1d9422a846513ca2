#pragma once

#include "modules/indicators/base/averagevalue.h"
#include "modules/indicators/base/barwindows.h"

namespace Indicators {

// AverageValue(series, t, a, state, f, n, out) for the bars of one pass, with the choice of the
// kind and of the field made once: a simple average of a field read straight from the records
// goes to its step without asking again. The series may grow during the pass (a line the pass
// writes): its records are read at every bar.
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
        , m_offset(t == Common::DataArray::AveragingSimple ? GetterField(series, f) : -1)
    {
    }

    int at(int a, Common::DataArray::workResultData& state, double* out) const
    {
        if (m_offset >= 0 && m_records.points)
            return SimpleAverageAt(m_records, m_offset, a, m_n, state, out);
        return AverageValue(m_series, m_type, a, state, m_field, m_n, out);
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
