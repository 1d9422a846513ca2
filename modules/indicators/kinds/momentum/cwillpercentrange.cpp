/*
 * Computes Williams %R and a simple average of it, and reads, writes and copies the two periods.
 * recalcData handles the bars before the last in a quick run that holds the averaging state in a
 * Runner, and falls back to one bar at a time while that state is not ready or refuses a value.
 * The last bar goes through StepToEnd. The averaging state in m_work[0] has one holder at a time,
 * so a Runner must put it back before the average's own step is used.
 */
#include "modules/indicators/kinds/momentum/cwillpercentrange.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/passaverage.h"
#include "modules/indicators/base/putpoint.h"
#include "modules/indicators/base/slidinglowhigh.h"

using namespace Common::DataArray;

CWillPercentRange::CWillPercentRange(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::WilliamsR)
    , m_period(14)
    , m_smoothPeriod(1)
{
    m_r = CreateLine(owner, QStringLiteral("R"));
    m_smoothed = CreateLine(owner, QStringLiteral("R1"));
    AddOutLine(m_r);
    AddOutLine(m_smoothed);
    // Levels on the indicator's scale, which runs from 0 down to -100.
    m_controlLine.addValue(-20);
    m_controlLine.addValue(-80);
}

void CWillPercentRange::GetParamsString(char16_t* text)
{
    // The defaults give "14/1".
    CopyParamsText(QStringLiteral("%1/%2").arg(m_period).arg(m_smoothPeriod), text);
}

void CWillPercentRange::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CWillPercentRange*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_period = other->m_period;
    m_smoothPeriod = other->m_smoothPeriod;
    m_depth = other->m_depth;
}

void CWillPercentRange::setPrecis()
{
    SetLinePrecision({ m_r, m_smoothed }, -1, true);
}

void CWillPercentRange::SetLineDefaults()
{
    SetLineStyle(m_r, 4, 0, 0, 0x00FF00, 1, 1, 1);
    SetLineStyle(m_smoothed, 4, 0, 0, 0xFF0000, 1, 1, 1);
}

// A missing key and an invalid value end differently: without "Period" the fallback 14 is taken,
// while a stored 0 leaves the current period in place.
void CWillPercentRange::ReadParams(CXMLWorkData& node)
{
    // A period below 1 computes nothing: the current one stays.
    const int period = node.readInteger("Period", 14);
    if (period >= 1)
        m_period = period;
    const int smooth = node.readInteger("PeriodSmooth", 1);
    if (smooth >= 1)
        m_smoothPeriod = smooth;
}

void CWillPercentRange::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Period", m_period);
    node.writeInteger("PeriodSmooth", m_smoothPeriod);
}

int CWillPercentRange::recalcData(int start, std::vector<int>& positions)
{
    Common::DataArray::workResultData& work0 = m_work[0];
    const int count = m_input->getCount();
    // Reads m_r, so each value must be put at r before it is smoothed.
    const Indicators::PassAverage averages(*m_r, AveragingSimple, CandleClose, m_smoothPeriod);
    int& r = positions[0];
    int& s = positions[1];
    Indicators::SlidingLowHigh window(*m_input, m_period);
    Indicators::LineWriter values(m_r);
    Indicators::LineWriter smoothedValues(m_smoothed);
    // The smoothing of the value just put.
    const auto smooth = [&](long long time) {
        double smoothed = 0;
        if (averages.at(r, work0, &smoothed) == 0) {
            if (!smoothedValues.Put(s, time, smoothed))
                return false;
            ++s;
        }
        ++r;
        return true;
    };
    // One bar from start to end. A bar without a window is skipped as a success; false is kept for
    // a missing bar or a failed point and ends the pass.
    const auto step = [&](int a) {
        const coreCalcDpa* bar = m_input->at(a);
        if (!bar)
            return false;
        double low = 0;
        double high = 0;
        if (!window.at(a, &low, &high))
            return true;
        // With a high of 110, a low of 100 and a close of 104 this is 6 / 10 * -100 = -60. A flat
        // window gives 0 and avoids the division by zero.
        const double value = high == low ? 0 : (high - bar->close) / (high - low) * -100;
        return values.Put(r, bar->time, value) && smooth(bar->time);
    };
    int a = start;
    // The bars before the last: past its warm-up the smoothing runs with its state in locals; a
    // value it does not take (a bar seen again) is smoothed as the last is.
    while (a < count - 1) {
        // Made anew on each turn, so that it picks up the state left by a single step.
        Indicators::PassAverage::Runner run(averages, work0);
        if (run.ready()) {
            bool failed = false;
            bool untaken = false;
            long long time = 0;
            for (; a < count - 1; ++a) {
                const coreCalcDpa* bar = m_input->at(a);
                // Leaves the run with a still on the missing bar; step() then meets it again and
                // fails the pass.
                if (!bar)
                    break;
                double low = 0;
                double high = 0;
                if (!window.at(a, &low, &high))
                    continue;
                const double value = high == low ? 0 : (high - bar->close) / (high - low) * -100;
                time = bar->time;
                if (!values.Put(r, time, value)) {
                    failed = true;
                    break;
                }
                // Asked only after the value is in the line at r, and before r moves.
                if (!run.takes(r)) {
                    untaken = true;
                    break;
                }
                double smoothed = 0;
                run.step(r, &smoothed);
                if (!smoothedValues.Put(s, time, smoothed)) {
                    failed = true;
                    break;
                }
                ++s;
                ++r;
            }
            // Comes before the failure check and before smooth(), so that m_work[0] is current on
            // every way out of the run.
            run.putBack();
            if (failed)
                return 1;
            // The bar's value is in: its smoothing is taken alone.
            if (untaken) {
                // Calling step(a) here would put the same bar's value again; only the smoothing is
                // still due, and then the bar is done.
                if (!smooth(time))
                    return 1;
                ++a;
                continue;
            }
        }
        if (a >= count - 1)
            break;
        if (!step(a))
            return 1;
        ++a;
    }
    // At most the last bar is left by now.
    if (!StepToEnd(a, count, positions, step))
        return 1;
    m_processed = count;
    return 0;
}
