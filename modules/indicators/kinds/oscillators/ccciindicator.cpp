#include "modules/indicators/kinds/oscillators/ccciindicator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/averagevalue.h"
#include "modules/indicators/base/barwindows.h"
#include "modules/indicators/base/passaverage.h"
#include "modules/indicators/base/putpoint.h"

#include <cmath>

#include <vector>

using namespace Common::DataArray;

CCciIndicator::CCciIndicator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::Cci)
    , m_period(14)
    , m_offset(0)
    , m_shiftY(0)
    , m_method(AveragingSimple)
    , m_field(CandleClose)
{
    m_cci = CreateLine(owner, QStringLiteral("CCI"));
    m_typical = CreateLine(owner, QStringLiteral("CCI"));
    AddOutLine(m_cci);
}

void CCciIndicator::GetParamsString(char16_t* text)
{
    CopyParamsText(QString::number(m_period), text);
}

void CCciIndicator::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CCciIndicator*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_period = other->m_period;
    m_offset = other->m_offset;
    m_shiftY = other->m_shiftY;
    m_method = other->m_method;
    m_field = other->m_field;
    m_depth = other->m_depth;
}

void CCciIndicator::setPrecis()
{
    SetLinePrecision({ m_cci }, 2, true);
}

void CCciIndicator::SetLineDefaults()
{
    SetLineStyle(m_cci, 4, 0, 0, 0xFF0000, 1, 1, 1);
}

void CCciIndicator::ReadParams(CXMLWorkData& node)
{
    m_period = node.readInteger("Should", 20);
    m_offset = node.readInteger("Offset", 0);
    m_shiftY = node.readDouble("ShiftY", 0);
    m_method = ReadAveragingType(&node, "TypeCalc", AveragingSimple);
    m_field = static_cast<eCandleField>(node.readInteger("Field", CandleClose));
}

void CCciIndicator::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Should", m_period);
    node.writeInteger("Offset", m_offset);
    node.writeDouble("ShiftY", m_shiftY, 8);
    WriteAveragingType(&node, "TypeCalc", m_method);
    node.writeInteger("Field", int(m_field));
}

namespace {

// The series' dispCci(a, mean, n, io) for a pass's rising bars: the window's typical
// prices, summed as dispCci sums them ((close + low + high) / 3), are worked out once a bar and
// kept twice over in a ring, so that each window lies in one piece, newest last.
class WindowTypicals
{
public:
    WindowTypicals(Common::DataArray::CCandleDataPointArray& series, int n)
        : m_series(series)
        , m_n(n)
        , m_next(-1)
        , m_ring(n > 0 ? size_t(2 * n) : 0)
    {
    }

    int deviation(int a, double mean, double* io)
    {
        if (!io || m_n <= 0 || a < 0 || a >= m_series.getCount() || a - m_n + 1 < 0 || !m_series.at(a)
            || Indicators::GetterField(m_series, CandleClose) < 0)
            return m_series.dispCci(a, mean, m_n, io);
        if (a < m_next - 1 || m_next < a - m_n + 1)
            m_next = a - m_n + 1;
        for (; m_next <= a; ++m_next) {
            const coreCalcDpa* p = m_series.at(m_next);
            const double typical = (p->close + p->low + p->high) / 3;
            const size_t slot = size_t(m_next % m_n);
            m_ring[slot] = typical;
            m_ring[slot + size_t(m_n)] = typical;
        }
        // Slots end + 1 - n .. end hold bars a - n + 1 .. a.
        const double* newest = m_ring.data() + size_t(a % m_n) + size_t(m_n);
        double sum = *io;
        for (int k = 0; k < m_n; ++k)
            sum += std::fabs(newest[-k] - mean);
        *io = sum / m_n;
        return 0;
    }

private:
    Common::DataArray::CCandleDataPointArray& m_series;
    int m_n;
    int m_next;
    std::vector<double> m_ring;
};

} // namespace

int CCciIndicator::recalcData(int start, std::vector<int>& positions)
{
    Common::DataArray::workResultData& work0 = m_work[0];
    const int count = m_input->getCount();
    const Indicators::PassAverage averages(*m_typical, AveragingSimple, m_field, m_period);
    int& p = positions[0];
    int& q = positions[1];
    WindowTypicals typicals(*m_input, m_period);
    for (int i = start; i < count; ++i) {
        if (i == count - 1)
            MarkResume(positions);
        const coreCalcDpa* bar = m_input->at(i);
        if (!bar)
            return 1;
        const double typical = (bar->high + bar->low + bar->close) / 3;
        // Every value slot holds the typical price, whatever field the average reads.
        coreCalcDpa* point = Indicators::PutPoint(m_typical, q, bar->time, typical);
        if (!point)
            return 1;
        point->volume = typical;
        double average = 0;
        double deviation = 0;
        if (averages.at(q, work0, &average) == 0 && typicals.deviation(i, average, &deviation) == 0) {
            // A flat window has no deviation: its index is 0, not a division by (almost) nothing.
            const bool flat = deviation <= 1e-12 * std::fabs(average);
            if (!Indicators::PutPoint(
                    m_cci, p, bar->time, flat ? 0.0 : (typical - average) / (0.015 * deviation)))
                return 1;
            ++p;
        }
        ++q;
    }
    m_processed = count;
    return 0;
}
