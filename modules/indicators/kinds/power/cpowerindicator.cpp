/*
 * Writes the distance of each bar's high or low from an exponential average of the closes.
 * recalcData splits the range at the newest bar and runs Pass on both pieces, marking the resume
 * point between them. The two calls share the averaging state in m_work[0] and the output
 * position, so the second continues where the first stopped.
 */
#include "modules/indicators/kinds/power/cpowerindicator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/passaverage.h"
#include "modules/indicators/base/putpoint.h"

#include <algorithm>

CPowerIndicator::CPowerIndicator(void* owner, coreNameInstrument& instrument, zqDataPointArray* array,
    coreCalcCallback fn, Indicators::Type type, const QString& lineName, const char* nodeName, bool highs)
    : CBaseIndicator(owner, instrument, array, fn, type)
    , m_nodeName(nodeName)
    , m_highs(highs)
    , m_period(13)
{
    // The level at which the bar's price equals the average.
    m_controlLine.addValue(0.0);
    m_line = CreateLine(owner, lineName);
    AddOutLine(m_line);
}

void CPowerIndicator::GetParamsString(char16_t* text)
{
    CopyParamsText(QString::number(m_period), text);
}

// Only from the same kind: bears never copy a bulls indicator's settings.
void CPowerIndicator::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CPowerIndicator*>(source);
    if (!other || other->m_highs != m_highs)
        return;
    CopyLineStyles(*other);
    m_period = other->m_period;
    m_depth = other->m_depth;
}

void CPowerIndicator::setPrecis()
{
    SetLinePrecision({ m_line }, -1, false);
}

void CPowerIndicator::SetLineDefaults()
{
    SetLineStyle(m_line, 4, 1, 0, 0xFF0000, 1, 1, 1);
}

void CPowerIndicator::ReadParams(CXMLWorkData& node)
{
    m_period = node.readInteger("Should", 13);
}

void CPowerIndicator::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Should", m_period);
}

// The bars from .. to - 1 into the line from position p.
int CPowerIndicator::Pass(int from, int to, int& p)
{
    const Indicators::PassAverage exponential(
        *m_input, Common::DataArray::AveragingExponential, Common::DataArray::CandleClose, m_period);
    Common::DataArray::workResultData& work0 = m_work[0];
    Indicators::LineWriter line(m_line);
    // Used by both the fast run and the single-bar path below, and moves p only after a successful
    // write. With high 105, low 99 and average 101 the point is 4 for highs and -2 for lows.
    const auto put = [&](int i, long long time, double average) {
        const coreCalcDpa* bar = m_input->at(i);
        if (!bar || !line.Put(p, time, (m_highs ? bar->high : bar->low) - average))
            return false;
        ++p;
        return true;
    };
    for (int i = from; i < to; ++i) {
        // Past its warm-up the average runs with its state in locals; a bar it does not take
        // comes here.
        bool refused = false;
        i = exponential.run(i, to, work0, put, &refused);
        if (refused)
            return 1;
        // The run has reached the end, so no bar is left for the single-bar path.
        if (i >= to)
            break;
        double average = 0;
        // A bar without an average gets no point and leaves p alone, so positions in the line can
        // lag behind bar indexes.
        if (exponential.at(i, work0, &average) != 0)
            continue;
        const coreCalcDpa* bar = m_input->at(i);
        if (!bar || !put(i, bar->time, average))
            return 1;
    }
    return 0;
}

int CPowerIndicator::recalcData(int start, std::vector<int>& positions)
{
    const int count = m_input->getCount();
    int& p = positions[0];
    // For start 0 and count 100 the passes cover bars 0 to 98 and then bar 99. With start at or
    // past count, both are skipped.
    const int last = std::max(start, count - 1);
    int answer = Pass(start, last, p);
    if (answer == 0 && last < count) {
        MarkResume(positions);
        answer = Pass(last, count, p);
    }
    m_processed = count;
    return answer;
}
