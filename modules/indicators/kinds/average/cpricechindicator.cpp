/*
 * Draws a channel from the highest high and lowest low of a sliding window, as two lines that
 * advance together. A pass goes from the start bar to the last one, puts a point in each line and
 * keeps their next indexes in positions. The period comes from the saved settings or from the
 * property form.
 */
#include "modules/indicators/kinds/average/cpricechindicator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/putpoint.h"
#include "modules/indicators/base/slidinglowhigh.h"
#include "modules/indicators/forms/propertydata.h"

CPriceChIndicator::CPriceChIndicator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::PriceChannel)
    , m_period(20)
{
    m_up = CreateLine(owner, QStringLiteral("Price Channel Up"));
    m_down = CreateLine(owner, QStringLiteral("Price Channel Dw"));
    AddOutLine(m_up);
    AddOutLine(m_down);
}

void CPriceChIndicator::GetParamsString(char16_t* text)
{
    CopyParamsText(QString::number(m_period), text);
}

void CPriceChIndicator::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CPriceChIndicator*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_period = other->m_period;
    m_depth = other->m_depth;
}

void CPriceChIndicator::setPrecis()
{
    SetLinePrecision({ m_up, m_down }, -1, true);
}

void CPriceChIndicator::SetLineDefaults()
{
    SetLineStyle(m_up, 4, 0, 0, 0xED1C24, 1, 2, 0);
    SetLineStyle(m_down, 4, 0, 0, 0xED1C24, 1, 2, 1);
}

void CPriceChIndicator::ReadParams(CXMLWorkData& node)
{
    // A period below 1 computes nothing: the current one stays.
    const int period = node.readInteger("TimePeriod", m_period);
    // The check also covers saved settings, so a stored 0 cannot replace a working period.
    if (period >= 1)
        m_period = period;
}

void CPriceChIndicator::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("TimePeriod", m_period);
}

int CPriceChIndicator::recalcData(int start, std::vector<int>& positions)
{
    const int count = m_input->getCount();
    // References, so MarkResume sees the current indexes without their being copied back first.
    int& u = positions[0];
    int& d = positions[1];
    Indicators::SlidingLowHigh window(*m_input, m_period);
    for (int a = start; a < count; ++a) {
        // Taken before the last bar is drawn: the indexes marked are those where that bar's own
        // points go.
        if (a == count - 1)
            MarkResume(positions);
        const coreCalcDpa* bar = m_input->at(a);
        if (!bar)
            return 1;
        double low = 0;
        double high = 0;
        // A bar without a range gets no point in either line, and both indexes stay where they
        // are.
        if (!window.at(a, &low, &high))
            continue;
        // The indexes move only after both points are in, which keeps the two lines in step.
        if (!Indicators::PutPoint(m_up, u, bar->time, high)
            || !Indicators::PutPoint(m_down, d, bar->time, low))
            return 1;
        ++u;
        ++d;
    }
    // Reached only by a full pass; an early return of 1 leaves the old count.
    m_processed = count;
    return 0;
}

void CPriceChIndicator::ApplyPropertyIndicator(const Gui::BaseData* data, coreTypeUpdateDpa& update)
{
    if (!data)
        return;
    // The cast is unchecked: only the price channel's own form record may be passed in.
    const auto& record = *static_cast<const Gui::PriceData*>(data);
    ApplyPeriod(m_period, record.period, update);
    ApplyColor(m_up, record.colorIndex);
    ApplyColor(m_down, record.colorIndex);
}
