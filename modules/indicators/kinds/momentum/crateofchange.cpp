/*
 * Writes the change of the close over m_period bars as a percentage. Each value needs just two
 * bars of the input, so recalcData can begin at any start without carried state, provided that
 * positions[0] matches the points already written.
 */
#include "modules/indicators/kinds/momentum/crateofchange.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/putpoint.h"

CRateOfChange::CRateOfChange(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::RateOfChange)
    , m_period(14)
{
    m_line = CreateLine(owner, QStringLiteral("The Rate Of Change"));
    AddOutLine(m_line);
}

void CRateOfChange::GetParamsString(char16_t* text)
{
    CopyParamsText(QString::number(m_period), text);
}

void CRateOfChange::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CRateOfChange*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_period = other->m_period;
    m_depth = other->m_depth;
}

void CRateOfChange::setPrecis()
{
    SetLinePrecision({ m_line }, -1, false);
}

void CRateOfChange::SetLineDefaults()
{
    SetLineStyle(m_line, 4, 0, 0, 0xFF0000, 1, 1, 1);
}

void CRateOfChange::ReadParams(CXMLWorkData& node)
{
    // A period below 1 computes nothing: the current one stays.
    const int period = node.readInteger("Period", 14);
    if (period >= 1)
        m_period = period;
}

void CRateOfChange::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Period", m_period);
}

int CRateOfChange::recalcData(int start, std::vector<int>& positions)
{
    const int count = m_input->getCount();
    int& p = positions[0];
    for (int a = start; a < count; ++a) {
        if (a == count - 1)
            MarkResume(positions);
        // The first bars have no earlier bar to compare with. With a period of 14, bars 0 to 13
        // give no point and bar 14 is compared with bar 0.
        if (a - m_period < 0)
            continue;
        const coreCalcDpa* bar = m_input->at(a);
        const coreCalcDpa* earlier = m_input->at(a - m_period);
        if (!bar || !earlier)
            return 1;
        // A close going from 50 to 55 gives 5 / 50 * 100 = 10, and one going from 50 to 45 gives
        // -10. An earlier close of 0 yields 0 instead of a division by zero.
        const double value = earlier->close == 0 ? 0 : (bar->close - earlier->close) / earlier->close * 100;
        if (!Indicators::PutPoint(m_line, p, bar->time, value))
            return 1;
        ++p;
    }
    m_processed = count;
    return 0;
}
