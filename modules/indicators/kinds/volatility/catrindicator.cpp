/*
 * Computes the true range of each bar and averages it in a single pass. The ranges go into
 * m_range, a working line that is not added to the output, and the averager reads them back from
 * there to produce m_atr. The two lines have separate indexes, since the average begins later than
 * the ranges it needs.
 */
#include "modules/indicators/kinds/volatility/catrindicator.h"

#include "api/dataitemmessages.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/palette/palette.h"
#include "modules/indicators/base/averagevalue.h"
#include "modules/indicators/base/passaverage.h"
#include "modules/indicators/base/putpoint.h"
#include "modules/indicators/forms/propertydata.h"

#include <algorithm>
#include <cmath>

using namespace Common::DataArray;

CAtrIndicator::CAtrIndicator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::Atr)
    , m_period(20)
    , m_offset(0)
    , m_shiftY(0)
    , m_method(AveragingSimple)
    , m_field(CandleClose)
{
    m_atr = CreateLine(owner, QStringLiteral("ATR"));
    // Holds the input of the average; without AddOutLine it stays out of the output lines, and
    // setPrecis leaves it out as well.
    m_range = CreateLine(owner, QStringLiteral("ATR"));
    AddOutLine(m_atr);
}

void CAtrIndicator::GetParamsString(char16_t* text)
{
    CopyParamsText(QString::number(m_period), text);
}

void CAtrIndicator::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CAtrIndicator*>(source);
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

void CAtrIndicator::setPrecis()
{
    SetLinePrecision({ m_atr }, -1, true);
}

// Asks for a full update only when the period really changes, and otherwise leaves update as the
// caller passed it. The result is the period now in force.
int CAtrIndicator::SetShould(int period, coreTypeUpdateDpa& update)
{
    if (period != m_period) {
        m_period = period;
        update.kind = ZQ_UPDATE_ALL;
    }
    return m_period;
}

int CAtrIndicator::getIndexColor() const
{
    // A negative offset becomes 0, so 0 can mean the first palette entry or a colour outside the
    // palette. Going through uint32_t keeps the value within 32 bits where unsigned long is wider.
    return std::max(0,
        Model::GetOffsetForColor(static_cast<unsigned long>(uint32_t(m_atr->getDataPointArray()->colorUp))));
}

void CAtrIndicator::SetLineDefaults()
{
    SetLineStyle(m_atr, 4, 1, 0, Model::GetColorForOffset(0), 1, 2, 1);
}

void CAtrIndicator::ReadParams(CXMLWorkData& node)
{
    // The period is stored under "Should"; WriteParams has to use the same keys for a saved
    // indicator to load again.
    m_period = node.readInteger("Should", 20);
    m_offset = node.readInteger("Offset", 0);
    m_shiftY = node.readDouble("ShiftY", 0);
    m_method = ReadAveragingType(&node, "TypeCalc", AveragingSimple);
    m_field = node.readInteger("Field", CandleClose);
}

void CAtrIndicator::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Should", m_period);
    node.writeInteger("Offset", m_offset);
    node.writeDouble("ShiftY", m_shiftY, 8);
    WriteAveragingType(&node, "TypeCalc", m_method);
    node.writeInteger("Field", m_field);
}

int CAtrIndicator::recalcData(int start, std::vector<int>& positions)
{
    Common::DataArray::workResultData& work0 = m_work[0];
    const int count = m_input->getCount();
    const Indicators::PassAverage averages(*m_range, m_method, CandleClose2, m_period);
    int& p = positions[0];
    int& q = positions[1];
    for (int i = start; i < count; ++i) {
        if (i == count - 1)
            MarkResume(positions);
        const coreCalcDpa* bar = m_input->at(i);
        if (!bar)
            return 1;
        const coreCalcDpa* previous = m_input->at(i - 1);
        // A bar without a predecessor has no true range; it is skipped and neither index moves.
        if (!previous)
            continue;
        // The previous close brings gaps into the range: high 105, low 102 and a previous close of
        // 100 give the largest of 3, 5 and 2, which is 5.
        const double range = std::max({ bar->high - bar->low, std::fabs(bar->high - previous->close),
            std::fabs(bar->low - previous->close) });
        // Has to come before averages.at, which reads the range at q from this line.
        if (!Indicators::PutPoint(m_range, q, bar->time, range))
            return 1;
        double average = 0;
        // A nonzero result means there is no average yet: p stays, while q below still moves on
        // with the stored range.
        if (averages.at(q, work0, &average) == 0) {
            if (!Indicators::PutPoint(m_atr, p, bar->time, average))
                return 1;
            ++p;
        }
        ++q;
    }
    m_processed = count;
    return 0;
}

void CAtrIndicator::ApplyPropertyIndicator(const Gui::BaseData* data, coreTypeUpdateDpa& update)
{
    if (!data)
        return;
    // The record's type is taken on trust from the caller, as only null is tested.
    const auto& record = *static_cast<const Gui::AtrData*>(data);
    ApplyPeriod(m_period, record.period, update);
    ApplyColor(m_atr, record.colorIndex);
}
