/*
 * Computes the MACD line and its signal line and draws both. MacdPass::run does the work and is
 * shared with the histogram kind; here the joining function hands back the signal itself, so the
 * second line becomes the signal line. Settings arrive from XML or, through
 * ApplyPropertyIndicator, from a property form, and the next recalculation uses them.
 */
#include "modules/indicators/kinds/macd/cmacdindicator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/averaginghelpers.h"
#include "modules/indicators/forms/propertydata.h"
#include "modules/indicators/kinds/macd/macdpass.h"

using namespace Common::DataArray;

CMacdIndicator::CMacdIndicator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::Macd)
    , m_short(12)
    , m_long(26)
    , m_signal(9)
    , m_method(AveragingExponential)
    , m_field(CandleClose)
{
    m_controlLine.addValue(0);
    m_macd = CreateLine(owner, QStringLiteral("MACD Fast"));
    m_signalLine = CreateLine(owner, QStringLiteral("MACD Slow"));
    AddOutLine(m_macd);
    AddOutLine(m_signalLine);
}

void CMacdIndicator::GetParamsString(char16_t* text)
{
    CopyParamsText(QStringLiteral("%1/%2/%3/").arg(m_short).arg(m_long).arg(m_signal)
            + GetFieldForCode(m_field) + QLatin1Char('/') + GetMovCode(m_method),
        text);
}

void CMacdIndicator::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CMacdIndicator*>(source);
    // A class derived from this one would pass the cast, so the type must match too. A null source
    // leaves everything as it was.
    if (!other || other->GetType() != GetType())
        return;
    CopyLineStyles(*other);
    m_short = other->m_short;
    m_long = other->m_long;
    m_signal = other->m_signal;
    m_method = other->m_method;
    m_depth = other->m_depth;
}

void CMacdIndicator::setPrecis()
{
    const namePeriod period = m_input->getDataPointArray()->name.period;
    // Both lines take the input's period and the same 6 digits, so they stay alike in scale and
    // labelling.
    for (Line* line : { m_macd, m_signalLine }) {
        line->setPrecis(6);
        line->getDataPointArray()->name.period = period;
    }
}

void CMacdIndicator::SetLineDefaults()
{
    SetLineStyle(m_macd, 4, 0, 0, 0xED1C24, 1, 2, 1);
    SetLineStyle(m_signalLine, 4, 0, 0, 0x2B339F, 2, 1, 1);
}

void CMacdIndicator::ReadParams(CXMLWorkData& node)
{
    m_short = node.readInteger("Short", m_short);
    m_long = node.readInteger("Long", m_long);
    m_signal = node.readInteger("TimePeriod", m_signal);
    m_method = ReadAveragingType(&node, "TypeCalc", AveragingSimple);
    m_field = static_cast<eCandleField>(node.readInteger("Field", CandleClose));
}

void CMacdIndicator::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Short", m_short);
    node.writeInteger("Long", m_long);
    node.writeInteger("TimePeriod", m_signal);
    WriteAveragingType(&node, "TypeCalc", m_method);
    node.writeInteger("Field", int(m_field));
}

int CMacdIndicator::recalcData(int start, std::vector<int>& positions)
{
    // The pass holds references to the input and the work buffers, so it works on this object's
    // state directly and is built anew for each run.
    const MacdPass pass { *m_input, m_work, m_resumeWork, m_short, m_long, m_signal, m_method, m_field };
    // The function ignores the MACD value, which the pass has already written to m_macd. The two
    // positions advance apart: m_macd gets a point as soon as both averages have a value,
    // m_signalLine only once the signal has one as well.
    const int answer = pass.run(start, positions[0], positions[1], *m_macd, *m_signalLine,
        [](double, double signal) { return signal; });
    m_processed = m_input->getCount();
    return answer;
}

bool CMacdIndicator::CanResume() const
{
    // Checking the signal line is enough for both, because the pass writes a signal point only
    // after the MACD point of the same bar.
    return MacdPass::HasPointAt(*m_input, *m_signalLine, m_processed - 1);
}

// The record must really be a Gui::MacdData, as the static_cast makes no check at run time. Null
// data changes nothing. Only the periods are given update; the colours are applied without it.
void CMacdIndicator::ApplyPropertyIndicator(const Gui::BaseData* data, coreTypeUpdateDpa& update)
{
    if (!data)
        return;
    const auto& record = *static_cast<const Gui::MacdData*>(data);
    ApplyPeriod(m_short, record.period1, update);
    ApplyPeriod(m_long, record.period2, update);
    ApplyPeriod(m_signal, record.period3, update);
    ApplyColor(m_macd, record.colorIndex1);
    ApplyColor(m_signalLine, record.colorIndex2);
}
