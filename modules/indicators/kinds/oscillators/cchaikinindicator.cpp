#include "modules/indicators/kinds/oscillators/cchaikinindicator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/passaverage.h"
#include "modules/indicators/base/putpoint.h"

using namespace Common::DataArray;

CChaikinIndicator::CChaikinIndicator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::Chaikin)
    , m_fast(3)
    , m_slow(10)
{
    m_line = CreateLine(owner, QStringLiteral("Chaikin"));
    m_flow = CreateLine(owner, QStringLiteral("Chaikin"));
    m_sum = CreateLine(owner, QStringLiteral("Chaikin"));
    AddOutLine(m_line);
}

void CChaikinIndicator::GetParamsString(char16_t* text)
{
    CopyParamsText(QStringLiteral("%1/%2").arg(m_fast).arg(m_slow), text);
}

void CChaikinIndicator::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CChaikinIndicator*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_fast = other->m_fast;
    m_slow = other->m_slow;
    m_depth = other->m_depth;
}

void CChaikinIndicator::setPrecis()
{
    SetLinePrecision({ m_line }, 1, true);
}

void CChaikinIndicator::SetLineDefaults()
{
    SetLineStyle(m_line, 4, 0, 0, 0xFF0000, 1, 1, 1);
}

// A missing period reads as the constructor's: two equal periods would draw 0 everywhere.
void CChaikinIndicator::ReadParams(CXMLWorkData& node)
{
    m_fast = node.readInteger("Should1", 3);
    m_slow = node.readInteger("Should2", 10);
}

void CChaikinIndicator::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Should1", m_fast);
    node.writeInteger("Should2", m_slow);
}

int CChaikinIndicator::recalcData(int start, std::vector<int>& positions)
{
    Common::DataArray::workResultData& work0 = m_work[0];
    Common::DataArray::workResultData& work1 = m_work[1];
    Common::DataArray::workResultData& work2 = m_work[2];
    const int count = m_input->getCount();
    const Indicators::PassAverage exponential1(
        *m_sum, Common::DataArray::AveragingExponential, CandleClose, m_fast);
    const Indicators::PassAverage exponential2(
        *m_sum, Common::DataArray::AveragingExponential, CandleClose, m_slow);
    int& p = positions[0];
    int& q = positions[1];
    int& r = positions[2];
    for (int i = start; i < count; ++i) {
        if (i == count - 1)
            MarkResume(positions);
        const coreCalcDpa* bar = m_input->at(i);
        if (!bar)
            return 1;
        const double range = bar->high - bar->low;
        const double flow
            = range == 0 ? 0.0 : ((bar->close - bar->low) - (bar->high - bar->close)) / range * bar->volume;
        double sum = 0;
        if (!Indicators::PutPoint(m_flow, q, bar->time, flow)
            || m_flow->CumData(q, CandleClose, work2, &sum) != 0
            || !Indicators::PutPoint(m_sum, r, bar->time, sum))
            return 1;
        double fast = 0;
        double slow = 0;
        const int noFast = exponential1.at(r, work0, &fast);
        const int noSlow = exponential2.at(r, work1, &slow);
        if (!noFast && !noSlow) {
            if (!Indicators::PutPoint(m_line, p, bar->time, fast - slow))
                return 1;
            ++p;
        }
        ++q;
        ++r;
    }
    m_processed = count;
    return 0;
}
