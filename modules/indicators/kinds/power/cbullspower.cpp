#include "modules/indicators/kinds/power/cbullspower.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/kinds/power/powerpass.h"

#include <algorithm>

CBullsPower::CBullsPower(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::BullsPower)
    , m_period(13)
{
    m_controlLine.addValue(0.0);
    m_line = CreateLine(owner, QStringLiteral("Bulls Power"));
    AddOutLine(m_line);
}

void CBullsPower::GetParamsString(char16_t* text)
{
    CopyParamsText(QString::number(m_period), text);
}

void CBullsPower::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CBullsPower*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_period = other->m_period;
    m_depth = other->m_depth;
}

void CBullsPower::setPrecis()
{
    SetLinePrecision({ m_line }, -1, false);
}

void CBullsPower::SetLineDefaults()
{
    SetLineStyle(m_line, 4, 1, 0, 0xFF0000, 1, 1, 1);
}

void CBullsPower::ReadParams(CXMLWorkData& node)
{
    m_period = node.readInteger("Should", 13);
}

void CBullsPower::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Should", m_period);
}

int CBullsPower::recalcData(int start, std::vector<int>& positions)
{
    const int count = m_input->getCount();
    const auto price = [](const coreCalcDpa& bar) { return bar.high; };
    int& p = positions[0];
    const int last = std::max(start, count - 1);
    int answer = PowerPass(*m_input, m_work[0], m_period, start, last, p, *m_line, price);
    if (answer == 0 && last < count) {
        MarkResume(positions);
        answer = PowerPass(*m_input, m_work[0], m_period, last, count, p, *m_line, price);
    }
    m_processed = count;
    return answer;
}
