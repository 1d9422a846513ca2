/*
 * Computes the MACD line and its signal average and draws their difference as a histogram. The
 * calculation itself is MacdPass::run; this class supplies the settings, the work buffers, the two
 * lines and the function that joins a MACD value with its signal. After a run, CanResume looks at
 * the histogram's last point to tell whether the next one may go on from there.
 */
#include "modules/indicators/kinds/macd/cmacdgistoindicator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/averaginghelpers.h"
#include "modules/indicators/kinds/macd/macdpass.h"

using namespace Common::DataArray;

CMacdGistoIndicator::CMacdGistoIndicator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::MacdHistogram)
    , m_short(5)
    , m_long(7)
    , m_signal(3)
    , m_method(AveragingSimple)
    , m_field(CandleClose)
{
    m_controlLine.addValue(0);
    // Holds the MACD values that the signal average reads as its input. It is not added as an
    // output line, unlike the histogram.
    m_macd = CreateLine(owner, QStringLiteral("MacdGisto Temp"));
    m_histogram = CreateLine(owner, QStringLiteral("MacdGisto Up"));
    AddOutLine(m_histogram);
}

void CMacdGistoIndicator::GetParamsString(char16_t* text)
{
    CopyParamsText(QStringLiteral("%1/%2/%3/").arg(m_short).arg(m_long).arg(m_signal)
            + GetFieldForCode(m_field) + QLatin1Char('/') + GetMovCode(m_method),
        text);
}

void CMacdGistoIndicator::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CMacdGistoIndicator*>(source);
    // The type is compared as well, since the cast alone would also accept a class derived from
    // this one. A null source fails the cast and changes nothing.
    if (!other || other->GetType() != GetType())
        return;
    CopyLineStyles(*other);
    m_short = other->m_short;
    m_long = other->m_long;
    m_signal = other->m_signal;
    m_method = other->m_method;
    m_depth = other->m_depth;
}

void CMacdGistoIndicator::setPrecis()
{
    m_histogram->setPrecis(6);
    m_histogram->getDataPointArray()->name.period = m_input->getDataPointArray()->name.period;
}

void CMacdGistoIndicator::SetLineDefaults()
{
    SetLineStyle(m_histogram, 4, 1, 0, 0x0000FF, 1, 1, 1);
}

void CMacdGistoIndicator::ReadParams(CXMLWorkData& node)
{
    m_short = node.readInteger("Short", m_short);
    m_long = node.readInteger("Long", m_long);
    m_signal = node.readInteger("TimePeriod", m_signal);
    m_method = ReadAveragingType(&node, "TypeCalc", AveragingSimple);
    m_field = static_cast<eCandleField>(node.readInteger("Field", CandleClose));
}

void CMacdGistoIndicator::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Short", m_short);
    node.writeInteger("Long", m_long);
    node.writeInteger("TimePeriod", m_signal);
    WriteAveragingType(&node, "TypeCalc", m_method);
    node.writeInteger("Field", int(m_field));
}

int CMacdGistoIndicator::recalcData(int start, std::vector<int>& positions)
{
    const MacdPass pass { *m_input, m_work, m_resumeWork, m_short, m_long, m_signal, m_method, m_field };
    // positions[0] counts the points of the MACD line and positions[1] those of the histogram,
    // which starts later when the signal average needs a warm-up. A MACD of 1.5 with a signal of
    // 1.2 gives a bar of 0.3.
    const int answer = pass.run(start, positions[0], positions[1], *m_macd, *m_histogram,
        [](double macd, double signal) { return macd - signal; });
    m_processed = m_input->getCount();
    return answer;
}

bool CMacdGistoIndicator::CanResume() const
{
    // True only if the histogram's last point has the time of the last processed bar, so a run
    // that ended before the signal had a value does not count.
    return MacdPass::HasPointAt(*m_input, *m_histogram, m_processed - 1);
}
