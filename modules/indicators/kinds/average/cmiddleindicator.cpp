#include "modules/indicators/kinds/average/cmiddleindicator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/averagevalue.h"
#include "modules/indicators/base/averaginghelpers.h"
#include "modules/indicators/base/indicatorsexception.h"
#include "modules/indicators/base/passaverage.h"
#include "modules/indicators/base/putpoint.h"
#include "modules/indicators/forms/propertydata.h"
#include "modules/indicators/shift/currentposition.h"

#include <cmath>

using namespace Common::DataArray;

CMiddleIndicator::CMiddleIndicator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::Middle)
    , m_period(20)
    , m_offset(0)
    , m_shiftY(0)
    , m_method(AveragingSimple)
    , m_field(CandleClose)
{
    m_line = CreateLine(owner, QStringLiteral("SMA"));
    AddOutLine(m_line);
}

void CMiddleIndicator::GetParamsString(char16_t* text)
{
    CopyParamsText(GetMovCode(m_method)
            + QStringLiteral("/%1/%2/%3/").arg(m_period).arg(m_offset).arg(QString::number(m_shiftY))
            + GetFieldForCode(m_field),
        text);
}

void CMiddleIndicator::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CMiddleIndicator*>(source);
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

void CMiddleIndicator::setPrecis()
{
    SetLinePrecision({ m_line }, -1, false);
}

void CMiddleIndicator::SetLineDefaults()
{
    SetLineStyle(m_line, 4, 0, 0, 0xED1C24, 1, 2, 0);
}

void CMiddleIndicator::ReadParams(CXMLWorkData& node)
{
    const int period = node.readInteger("Should", 20);
    // A period below 1 computes nothing: the current one stays.
    if (period >= 1)
        m_period = period;
    m_offset = node.readInteger("Offset", 0);
    m_shiftY = node.readDouble("ShiftY", 0);
    m_method = ReadAveragingType(&node, "TypeCalc", AveragingSimple);
    m_field = static_cast<eCandleField>(node.readInteger("Field", CandleClose));
}

void CMiddleIndicator::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Should", m_period);
    node.writeInteger("Offset", m_offset);
    node.writeDouble("ShiftY", m_shiftY, 6);
    WriteAveragingType(&node, "TypeCalc", m_method);
    node.writeInteger("Field", int(m_field));
}

int CMiddleIndicator::updateLastValue()
{
    try {
        return CBaseIndicator::updateLastValue();
    } catch (const IndicatorsException& e) {
        LogError(QStringLiteral("Error Memo in <CMiddleIndicator::updateLastValue>"));
        LogError(QString::fromUtf8(e.what()));
        return recalcAllData();
    }
}

int CMiddleIndicator::recalcData(int start, std::vector<int>& positions)
{
    Common::DataArray::workResultData& work0 = m_work[0];
    const int count = m_input->getCount();
    // The line's next index, kept here for the pass and put back before the resume point is taken.
    int p = positions[0];
    // No shift leaves a finite average as it is (it adds a zero of its own sign): no division a bar.
    const bool unshifted = m_shiftY == 0 && !std::signbit(m_shiftY);
    const Indicators::PassAverage averages(*m_input, m_method, m_field, m_period);
    Indicators::LineWriter line(m_line);
    const auto shifted = [&](double average) {
        return unshifted && std::isfinite(average) ? average : average + average * m_shiftY / 100;
    };
    int i = start;
    // Drawn at its own bar, a simple or exponential average runs past its warm-up with its state
    // in locals, the bars before the last in a row; the steps before and after are taken one by
    // one below.
    if (m_offset == 0 && averages.runs()) {
        for (; i < count - 1; ++i) {
            bool refused = false;
            i = averages.run(
                i, count - 1, work0,
                [&](int, long long time, double average) {
                    if (!line.Put(p, time, shifted(average)))
                        return false;
                    ++p;
                    return true;
                },
                &refused);
            if (refused) {
                positions[0] = p;
                return 1;
            }
            if (i >= count - 1)
                break;
            // A bar the run does not take: its step as below.
            double average = 0;
            if (averages.at(i, work0, &average) != 0)
                continue;
            const coreCalcDpa* bar = m_input->at(i);
            if (!bar || !line.Put(p, bar->time, shifted(average))) {
                positions[0] = p;
                return 1;
            }
            ++p;
        }
    }
    Indicators::CurrentPosition cursor(*m_input, m_offset, i, m_input->getDataPointArray()->name.period);
    const auto put = [&](double average) {
        if (!line.Put(p, cursor.currentTime(), shifted(average)))
            return false;
        ++p;
        return true;
    };
    // A weighted average keeps no running state: bars before the last go kPairs at a time,
    // their sums side by side.
    if (averages.pairs()) {
        constexpr int K = Indicators::PassAverage::kPairs;
        for (; i + K - 1 < count - 1; i += K) {
            double average[K] = {};
            int result[K] = {};
            averages.atSideBySide(i, average, result);
            for (int j = 0; j < K; ++j, cursor.setNextStep()) {
                if (result[j] != 0)
                    continue;
                if (!m_input->at(i + j) || !put(average[j])) {
                    positions[0] = p;
                    return 1;
                }
            }
        }
    }
    for (; i < count; ++i, cursor.setNextStep()) {
        if (i == count - 1) {
            positions[0] = p;
            MarkResume(positions);
        }
        double average = 0;
        if (averages.at(i, work0, &average) != 0)
            continue;
        if (!m_input->at(i) || !put(average)) {
            positions[0] = p;
            return 1;
        }
    }
    positions[0] = p;
    m_processed = count;
    return 0;
}

void CMiddleIndicator::ApplyPropertyIndicator(const Gui::BaseData* data, coreTypeUpdateDpa& update)
{
    if (!data)
        return;
    const auto& record = *static_cast<const Gui::MiddleData*>(data);
    ApplyPeriod(m_period, record.period, update);
    ApplyColor(m_line, record.colorIndex);
}
