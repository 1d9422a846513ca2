/*
 * Computes the difference of two exponential averages of a running money-flow sum. For each bar
 * recalcData puts the flow on m_flow and the running total on m_sum, averages m_sum twice and puts
 * the fast less the slow on m_line. The state carried between bars is in m_work: slot 0 for the
 * fast average, slot 1 for the slow one, slot 2 for the sum. Each stage reads the line the one
 * before it wrote, so their order is fixed.
 */
#include "modules/indicators/kinds/oscillators/cchaikinindicator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/passaverage.h"
#include "modules/indicators/base/putpoint.h"

using namespace Common::DataArray;

CChaikinIndicator::CChaikinIndicator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::Chaikin)
    , m_fast(3)
    , m_slow(10)
{
    // The creation order line, flow, sum is also the order of the slots that recalcData uses in
    // positions.
    m_line = CreateLine(owner, QStringLiteral("Chaikin"));
    m_flow = CreateLine(owner, QStringLiteral("Chaikin"));
    m_sum = CreateLine(owner, QStringLiteral("Chaikin"));
    AddOutLine(m_line);
}

void CChaikinIndicator::GetParamsString(char16_t* text)
{
    CopyParamsText(QStringLiteral("%1/%2").arg(m_fast).arg(m_slow), text);
}

void CChaikinIndicator::copyDataIndicator(CBaseIndicator* source)
{
    // The cast is tested before anything is copied, so a source of another type leaves this
    // indicator as it was.
    auto* other = dynamic_cast<CChaikinIndicator*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_fast = other->m_fast;
    m_slow = other->m_slow;
    m_depth = other->m_depth;
}

void CChaikinIndicator::setPrecis()
{
    SetLinePrecision({ m_line }, 1, true);
}

void CChaikinIndicator::SetLineDefaults()
{
    SetLineStyle(m_line, 4, 0, 0, 0xFF0000, 1, 1, 1);
}

// A missing period reads as the constructor's: two equal periods would draw 0 everywhere.
void CChaikinIndicator::ReadParams(CXMLWorkData& node)
{
    m_fast = node.readInteger("Should1", 3);
    m_slow = node.readInteger("Should2", 10);
}

void CChaikinIndicator::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Should1", m_fast);
    node.writeInteger("Should2", m_slow);
}

namespace {

// The bar's money flow: where its close lies in its range, times its volume.
double Flow(const coreCalcDpa& bar)
{
    // With high 12, low 8, close 11 and volume 100 the flow is (3 - 1) / 4 * 100 = 50. A bar with
    // no range gives 0 instead of dividing by zero.
    const double range = bar.high - bar.low;
    return range == 0 ? 0.0 : ((bar.close - bar.low) - (bar.high - bar.close)) / range * bar.volume;
}

} // namespace

// Returns 1 as soon as a bar is missing or a point cannot be put, and moves m_processed only on
// success. The last bar is stepped by itself, after MarkResume has been given the positions as
// they stood before it.
int CChaikinIndicator::recalcData(int start, std::vector<int>& positions)
{
    Common::DataArray::workResultData& work0 = m_work[0];
    Common::DataArray::workResultData& work1 = m_work[1];
    Common::DataArray::workResultData& work2 = m_work[2];
    const int count = m_input->getCount();
    const Indicators::PassAverage exponential1(
        *m_sum, Common::DataArray::AveragingExponential, CandleClose, m_fast);
    const Indicators::PassAverage exponential2(
        *m_sum, Common::DataArray::AveragingExponential, CandleClose, m_slow);
    // References, so the increments below reach the vector that MarkResume is given. p can fall
    // behind q and r, as it moves only when both averages have a value.
    int& p = positions[0];
    int& q = positions[1];
    int& r = positions[2];
    Indicators::LineWriter flows(m_flow);
    Indicators::LineWriter sums(m_sum);
    Indicators::LineWriter values(m_line);
    // The flow and its running sum of bar i.
    const auto flowAndSum = [&](const coreCalcDpa& bar) {
        double sum = 0;
        // The order matters: CumData reads the flow at q, which must be put first.
        return flows.Put(q, bar.time, Flow(bar)) && m_flow->CumData(q, CandleClose, work2, &sum) == 0
            && sums.Put(r, bar.time, sum);
    };
    // The averages of the sum just put, and their difference.
    const auto averages = [&](long long time) {
        double fast = 0;
        double slow = 0;
        // Both averages are called even when the first has no value, so that each state takes in
        // the bar.
        const int noFast = exponential1.at(r, work0, &fast);
        const int noSlow = exponential2.at(r, work1, &slow);
        if (!noFast && !noSlow) {
            if (!values.Put(p, time, fast - slow))
                return false;
            ++p;
        }
        ++q;
        ++r;
        return true;
    };
    int i = start;
    // The bars before the last: past the averages' warm-up the sum and both averages run with
    // their states in locals; a bar seen again, or one an average does not take, is stepped as
    // the last is.
    while (i < count - 1) {
        Indicators::PassAverage::Runner fastRun(exponential1, work0);
        Indicators::PassAverage::Runner slowRun(exponential2, work1);
        if (fastRun.ready() && slowRun.ready() && work2.oldestIndex != -1) {
            double total = work2.sum;
            double lastFlow = work2.lastValue;
            long long lastTime = work2.lastTime;
            bool failed = false;
            bool untaken = false;
            for (; i < count - 1; ++i) {
                const coreCalcDpa* bar = m_input->at(i);
                // Adding a bar with the time of the last one summed would count its flow twice
                // here, so it is left to CumData.
                if (!bar || bar->time == lastTime)
                    break;
                lastFlow = Flow(*bar);
                total += lastFlow;
                lastTime = bar->time;
                if (!flows.Put(q, bar->time, lastFlow) || !sums.Put(r, bar->time, total)) {
                    failed = true;
                    break;
                }
                double fast = 0;
                double slow = 0;
                if (!fastRun.takes(r) || !slowRun.takes(r)) {
                    untaken = true;
                    break;
                }
                fastRun.step(r, &fast);
                slowRun.step(r, &slow);
                if (!values.Put(p, bar->time, fast - slow)) {
                    failed = true;
                    break;
                }
                ++p;
                ++q;
                ++r;
            }
            // The locals go back before any return or single step, because flowAndSum and averages
            // carry on from m_work and would otherwise work from the state before the run.
            work2.sum = total;
            work2.lastValue = lastFlow;
            work2.lastTime = lastTime;
            fastRun.putBack();
            slowRun.putBack();
            if (failed)
                return 1;
            // The bar's flow and sum are in: its averages are taken one at a time.
            if (untaken) {
                // This bar's flow is already in the total, so flowAndSum is not called again.
                // averages also moves q and r, which the run left on this bar.
                if (!averages(m_input->at(i)->time))
                    return 1;
                ++i;
                continue;
            }
        }
        if (i >= count - 1)
            break;
        const coreCalcDpa* bar = m_input->at(i);
        if (!bar)
            return 1;
        if (!flowAndSum(*bar) || !averages(bar->time))
            return 1;
        ++i;
    }
    for (; i < count; ++i) {
        if (i == count - 1)
            MarkResume(positions);
        const coreCalcDpa* bar = m_input->at(i);
        if (!bar)
            return 1;
        if (!flowAndSum(*bar) || !averages(bar->time))
            return 1;
    }
    m_processed = count;
    return 0;
}
