/*
 * Writes one market facilitation value for each bar, taken from the input's own mfiData. The
 * period plays no part in recalcData; it is only read, copied and written with the settings. Since
 * no bar is skipped, the line's position advances in step with the bars.
 */
#include "modules/indicators/kinds/momentum/cmfiindicator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/putpoint.h"

CMfiIndicator::CMfiIndicator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::Mfi)
    , m_period(4)
{
    m_line = CreateLine(owner, QStringLiteral("MFI"));
    AddOutLine(m_line);
}

void CMfiIndicator::GetParamsString(char16_t* text)
{
    CopyParamsText(QString(), text);
}

void CMfiIndicator::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CMfiIndicator*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_period = other->m_period;
    m_depth = other->m_depth;
}

void CMfiIndicator::setPrecis()
{
    const int digits = m_input->getDataPointArray()->precision;
    SetLinePrecision({ m_line }, digits + 1, true);
}

void CMfiIndicator::SetLineDefaults()
{
    SetLineStyle(m_line, 4, 0, 0, 0xFF0000, 1, 1, 1);
}

// ReadParams passes 20 as the fallback and ReadDesktopParams the current period. A value below 1
// is dropped and m_period stays.
void CMfiIndicator::ReadPeriod(CXMLWorkData& node, int period)
{
    const int value = node.readInteger("Should", period);
    if (value >= 1)
        m_period = value;
}

void CMfiIndicator::ReadParams(CXMLWorkData& node)
{
    ReadPeriod(node, 20);
}

void CMfiIndicator::ReadDesktopParams(CXMLWorkData& node)
{
    ReadPeriod(node, m_period);
}

void CMfiIndicator::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Should", m_period);
}

int CMfiIndicator::recalcData(int start, std::vector<int>& positions)
{
    const int count = m_input->getCount();
    int& p = positions[0];
    for (int a = start; a < count; ++a) {
        // Called before the last bar writes its point, while positions still holds the index that
        // point will take.
        if (a == count - 1)
            MarkResume(positions);
        const coreCalcDpa* bar = m_input->at(a);
        double value = 0;
        // Unlike in a kind with a warm-up, a bar without a value ends the run as a failure, and
        // m_processed keeps its earlier count.
        if (!bar || m_input->mfiData(a, 0, &value) != 0 || !Indicators::PutPoint(m_line, p, bar->time, value))
            return 1;
        ++p;
    }
    m_processed = count;
    return 0;
}
