/*
 * Subtracts a moving average of a chosen price field from each bar's close and writes the result
 * at a shifted time. recalcData moves two things side by side, the average's state in m_work[0]
 * and a cursor that gives the time to draw at. Settings come in through ReadKeys, which both read
 * paths share.
 */
#include "modules/indicators/kinds/oscillators/cdetrandoscillator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/averagevalue.h"
#include "modules/indicators/base/averaginghelpers.h"
#include "modules/indicators/base/indicatorsexception.h"
#include "modules/indicators/base/passaverage.h"
#include "modules/indicators/base/putpoint.h"
#include "modules/indicators/shift/currentposition.h"

using namespace Common::DataArray;

CDetrandOscillator::CDetrandOscillator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::DetrendOscillator)
    , m_period(20)
    , m_offset(-3)
    , m_method(AveragingSimple)
    , m_field(CandleClose)
{
    m_line = CreateLine(owner, QStringLiteral("DetrendOscillator"));
    AddOutLine(m_line);
}

void CDetrandOscillator::GetParamsString(char16_t* text)
{
    // With the default settings the text is the method's code, then /20/-3/, then the field's
    // code.
    CopyParamsText(GetMovCode(m_method) + QStringLiteral("/%1/%2/").arg(m_period).arg(m_offset)
            + GetFieldForCode(m_field),
        text);
}

void CDetrandOscillator::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CDetrandOscillator*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_period = other->m_period;
    m_offset = other->m_offset;
    m_method = other->m_method;
    m_field = other->m_field;
    m_depth = other->m_depth;
}

void CDetrandOscillator::setPrecis()
{
    SetLinePrecision({ m_line }, -1, false);
}

void CDetrandOscillator::SetLineDefaults()
{
    SetLineStyle(m_line, 4, 0, 0, 0xFF0000, 1, 1, 1);
}

// The two callers differ only in the period used when the "Should" key is absent: 20 from
// ReadParams, 7 from ReadDesktopParams.
void CDetrandOscillator::ReadKeys(CXMLWorkData& node, int period)
{
    m_period = node.readInteger("Should", period);
    m_offset = node.readInteger("Offset", -3);
    m_method = ReadAveragingType(&node, "TypeCalc", AveragingSimple);
    m_field = static_cast<eCandleField>(node.readInteger("Field", CandleClose));
}

void CDetrandOscillator::ReadParams(CXMLWorkData& node)
{
    ReadKeys(node, 20);
}

void CDetrandOscillator::ReadDesktopParams(CXMLWorkData& node)
{
    ReadKeys(node, 7);
}

void CDetrandOscillator::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Should", m_period);
    node.writeInteger("Offset", m_offset);
    WriteAveragingType(&node, "TypeCalc", m_method);
    node.writeInteger("Field", int(m_field));
}

// An IndicatorsException is logged and answered with a full recalculation, whose result is
// returned; other exceptions pass on to the caller.
int CDetrandOscillator::updateLastValue()
{
    try {
        return CBaseIndicator::updateLastValue();
    } catch (const IndicatorsException& e) {
        LogError(QStringLiteral("Error Memo in <CDetrandOscillator::updateLastValue>"));
        LogError(QString::fromUtf8(e.what()));
        return recalcAllData();
    }
}

int CDetrandOscillator::recalcData(int start, std::vector<int>& positions)
{
    Common::DataArray::workResultData& work0 = m_work[0];
    const int count = m_input->getCount();
    const Indicators::PassAverage averages(*m_input, m_method, m_field, m_period);
    int& p = positions[0];
    // Starts at the same bar as i. Each later ++i needs its setNextStep, or values would be drawn
    // at the time of another bar.
    Indicators::CurrentPosition cursor(*m_input, m_offset, start, m_input->getDataPointArray()->name.period);
    Indicators::LineWriter line(m_line);
    const auto put = [&](int i, double average) {
        // The close is used whatever m_field is, as the field only chooses what is averaged. A
        // close of 105 with an average of 102 puts 3.
        if (!line.Put(p, cursor.currentTime(), m_input->at(i)->close - average))
            return false;
        ++p;
        return true;
    };
    const auto step = [&](int i) {
        double average = 0;
        // A bar with no average counts as success: nothing is put and p stays. Only a failed put
        // gives false.
        return averages.at(i, work0, &average) != 0 || put(i, average);
    };
    int i = start;
    // The bars before the last: past its warm-up the average runs with its state in locals; a bar
    // it does not take is stepped as the last is.
    while (i < count - 1) {
        Indicators::PassAverage::Runner run(averages, work0);
        if (run.ready()) {
            // A bar is asked for with takes before anything is changed, so a refused one leaves
            // line and cursor as they were and can go whole through the single step below.
            for (; i < count - 1 && run.takes(i); ++i, cursor.setNextStep()) {
                double average = 0;
                run.step(i, &average);
                if (!put(i, average)) {
                    run.putBack();
                    return 1;
                }
            }
        }
        // The single step continues from work0, so the run's state has to be back there first.
        run.putBack();
        if (i >= count - 1)
            break;
        if (!step(i))
            return 1;
        ++i;
        cursor.setNextStep();
    }
    for (; i < count; ++i, cursor.setNextStep()) {
        if (i == count - 1)
            MarkResume(positions);
        if (!step(i))
            return 1;
    }
    m_processed = count;
    return 0;
}
