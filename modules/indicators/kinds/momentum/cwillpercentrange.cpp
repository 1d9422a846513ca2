#include "modules/indicators/kinds/momentum/cwillpercentrange.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/passaverage.h"
#include "modules/indicators/base/putpoint.h"
#include "modules/indicators/base/slidinglowhigh.h"

using namespace Common::DataArray;

CWillPercentRange::CWillPercentRange(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::WilliamsR)
    , m_period(14)
    , m_smoothPeriod(1)
{
    m_r = CreateLine(owner, QStringLiteral("R"));
    m_smoothed = CreateLine(owner, QStringLiteral("R1"));
    AddOutLine(m_r);
    AddOutLine(m_smoothed);
    m_controlLine.addValue(-20);
    m_controlLine.addValue(-80);
}

void CWillPercentRange::GetParamsString(char16_t* text)
{
    CopyParamsText(QStringLiteral("%1/%2").arg(m_period).arg(m_smoothPeriod), text);
}

void CWillPercentRange::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CWillPercentRange*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_period = other->m_period;
    m_smoothPeriod = other->m_smoothPeriod;
    m_depth = other->m_depth;
}

void CWillPercentRange::setPrecis()
{
    SetLinePrecision({ m_r, m_smoothed }, -1, true);
}

void CWillPercentRange::SetLineDefaults()
{
    SetLineStyle(m_r, 4, 0, 0, 0x00FF00, 1, 1, 1);
    SetLineStyle(m_smoothed, 4, 0, 0, 0xFF0000, 1, 1, 1);
}

void CWillPercentRange::ReadParams(CXMLWorkData& node)
{
    // A period below 1 computes nothing: the current one stays.
    const int period = node.readInteger("Period", 14);
    if (period >= 1)
        m_period = period;
    const int smooth = node.readInteger("PeriodSmooth", 1);
    if (smooth >= 1)
        m_smoothPeriod = smooth;
}

void CWillPercentRange::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Period", m_period);
    node.writeInteger("PeriodSmooth", m_smoothPeriod);
}

int CWillPercentRange::recalcData(int start, std::vector<int>& positions)
{
    Common::DataArray::workResultData& work0 = m_work[0];
    const int count = m_input->getCount();
    const Indicators::PassAverage averages(*m_r, AveragingSimple, CandleClose, m_smoothPeriod);
    int& r = positions[0];
    int& s = positions[1];
    Indicators::SlidingLowHigh window(*m_input, m_period);
    for (int a = start; a < count; ++a) {
        if (a == count - 1)
            MarkResume(positions);
        const coreCalcDpa* bar = m_input->at(a);
        if (!bar)
            return 1;
        double low = 0;
        double high = 0;
        if (!window.at(a, &low, &high))
            continue;
        const double value = high == low ? 0 : (high - bar->close) / (high - low) * -100;
        if (!Indicators::PutPoint(m_r, r, bar->time, value))
            return 1;
        double smoothed = 0;
        if (averages.at(r, work0, &smoothed) == 0) {
            if (!Indicators::PutPoint(m_smoothed, s, bar->time, smoothed))
                return 1;
            ++s;
        }
        ++r;
    }
    m_processed = count;
    return 0;
}
