/*
 * Compares a price with the same price m_period bars earlier and writes the result as one line.
 * MomentumValue works out each bar's value from the input alone, so no averaging state is carried
 * between bars. recalcData only passes over bars without a value and keeps the line's position.
 */
#include "modules/indicators/kinds/momentum/cmomentumindicator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/averaginghelpers.h"
#include "modules/indicators/base/barwindows.h"
#include "modules/indicators/base/putpoint.h"

using namespace Common::DataArray;

CMomentumIndicator::CMomentumIndicator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::Momentum)
    , m_period(20)
    , m_field(CandleClose)
{
    m_line = CreateLine(owner, QStringLiteral("Momentum"));
    AddOutLine(m_line);
    // The level of an unchanged price: the result is a percentage of the earlier price, so values
    // above 100 mean a rise.
    m_controlLine.addValue(100);
}

void CMomentumIndicator::GetParamsString(char16_t* text)
{
    CopyParamsText(QStringLiteral("%1/").arg(m_period) + GetFieldForCode(m_field), text);
}

void CMomentumIndicator::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CMomentumIndicator*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_period = other->m_period;
    m_field = other->m_field;
    m_depth = other->m_depth;
}

void CMomentumIndicator::setPrecis()
{
    SetLinePrecision({ m_line }, 2, true);
}

void CMomentumIndicator::SetLineDefaults()
{
    SetLineStyle(m_line, 4, 0, 0, 0xFF0000, 1, 1, 1);
}

void CMomentumIndicator::ReadParams(CXMLWorkData& node)
{
    // A period below 1 computes nothing: the current one stays.
    const int period = node.readInteger("Should", 20);
    if (period >= 1)
        m_period = period;
    m_field = static_cast<eCandleField>(node.readInteger("Field", CandleClose));
}

void CMomentumIndicator::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Should", m_period);
    node.writeInteger("Field", int(m_field));
}

int CMomentumIndicator::recalcData(int start, std::vector<int>& positions)
{
    const int count = m_input->getCount();
    int& p = positions[0];
    for (int a = start; a < count; ++a) {
        // Done before the value is asked for, so the position is marked even when the last bar
        // turns out to have no value.
        if (a == count - 1)
            MarkResume(positions);
        double value = 0;
        // A nonzero answer means no value for this bar, which is not a failure. p stays, so the
        // points are closely packed: if bars 0 to 19 have none, bar 20 writes point 0.
        if (Indicators::MomentumValue(*m_input, a, m_period, m_field, &value) != 0)
            continue;
        const coreCalcDpa* bar = m_input->at(a);
        if (!bar || !Indicators::PutPoint(m_line, p, bar->time, value))
            return 1;
        ++p;
    }
    m_processed = count;
    return 0;
}
