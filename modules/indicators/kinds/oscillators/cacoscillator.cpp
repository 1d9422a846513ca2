/*
 * Computes an accelerator oscillator: a fast less a slow exponential average of the median price,
 * then that difference less its own exponential average. Each result goes to the green line when
 * it has not fallen and to the red line when it has, with 0 on the other. recalcData chains three
 * averages, each with its own state in m_work, and the third reads the line that the first two
 * fill. Bars before the last run through Runners, with single steps for warm-up and for bars that
 * a Runner refuses.
 */
#include "modules/indicators/kinds/oscillators/cacoscillator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/passaverage.h"
#include "modules/indicators/base/putpoint.h"

using namespace Common::DataArray;

CACOscillator::CACOscillator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::AcOscillator)
    , m_fast(5)
    , m_slow(34)
    , m_signal(5)
    , m_field(CandleMedian)
    , m_method(AveragingExponential)
{
    m_controlLine.addValue(0.0);
    // Created in the order of positions[0] to positions[3] in recalcData. The accelerator and the
    // difference are working lines and are not added as out lines.
    m_red = CreateLine(owner, QStringLiteral("AC Red"));
    m_green = CreateLine(owner, QStringLiteral("AC Green"));
    m_accelerator = CreateLine(owner, QStringLiteral("No Name"));
    m_difference = CreateLine(owner, QStringLiteral("No Name"));
    AddOutLine(m_red);
    AddOutLine(m_green);
}

void CACOscillator::GetParamsString(char16_t* text)
{
    // The defaults give "5/34/5".
    CopyParamsText(QStringLiteral("%1/%2/%3").arg(m_fast).arg(m_slow).arg(m_signal), text);
}

void CACOscillator::copyDataIndicator(CBaseIndicator* source)
{
    // A null source or one of another class leaves this indicator unchanged.
    auto* other = dynamic_cast<CACOscillator*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_fast = other->m_fast;
    m_slow = other->m_slow;
    m_signal = other->m_signal;
    m_field = other->m_field;
    m_method = other->m_method;
    m_depth = other->m_depth;
}

void CACOscillator::setPrecis()
{
    SetLinePrecision({ m_red, m_green }, -1, true);
}

void CACOscillator::SetLineDefaults()
{
    SetLineStyle(m_red, 4, 1, 0, 0xFF0000, 1, 1, 1);
    SetLineStyle(m_green, 4, 1, 0, 0x00FF00, 1, 1, 1);
}

// Missing keys bring back the defaults, not the current values.
void CACOscillator::ReadParams(CXMLWorkData& node)
{
    m_fast = node.readInteger("Period1", 5);
    m_slow = node.readInteger("Period2", 34);
    m_signal = node.readInteger("Period3", 5);
    m_method = ReadAveragingType(&node, "Type", AveragingExponential);
    m_field = node.readInteger("Field", CandleMedian);
}

void CACOscillator::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Field", m_field);
    node.writeInteger("Period1", m_fast);
    node.writeInteger("Period2", m_slow);
    node.writeInteger("Period3", m_signal);
    WriteAveragingType(&node, "Type", m_method);
}

int CACOscillator::recalcData(int start, std::vector<int>& positions)
{
    // One state per average. They count their warm-up separately, so two averages must not share a
    // slot.
    Common::DataArray::workResultData& work0 = m_work[0];
    Common::DataArray::workResultData& work1 = m_work[1];
    Common::DataArray::workResultData& work2 = m_work[2];
    const int count = m_input->getCount();
    const Indicators::PassAverage exponential1(
        *m_input, Common::DataArray::AveragingExponential, CandleMedian, m_fast);
    const Indicators::PassAverage exponential2(
        *m_input, Common::DataArray::AveragingExponential, CandleMedian, m_slow);
    // Fed by m_difference, where each value is stored as a close; its index is the position m, not
    // the bar index.
    const Indicators::PassAverage exponential3(
        *m_difference, Common::DataArray::AveragingExponential, CandleClose, m_signal);
    int& r = positions[0];
    int& g = positions[1];
    int& c = positions[2];
    int& m = positions[3];
    Indicators::LineWriter redLine(m_red);
    Indicators::LineWriter greenLine(m_green);
    Indicators::LineWriter differenceLine(m_difference);
    Indicators::LineWriter acceleratorLine(m_accelerator);
    // The lines of bar a from its two averages; `signal` gives the signal of the difference's
    // point m, or false when it has none.
    const auto put = [&](int a, double fast, double slow, auto signalOf) {
        const long long time = m_input->at(a)->time;
        // Both bars start at 0 and one is overwritten below. While the signal is still warming up
        // both stay 0, so the two lines keep one point for each difference.
        coreCalcDpa* red = redLine.Put(r, time, 0);
        coreCalcDpa* green = greenLine.Put(g, time, 0);
        // Has to come before signalOf, which averages the line up to this very point.
        if (!red || !green || !differenceLine.Put(m, time, fast - slow))
            return false;
        double signal = 0;
        if (signalOf(&signal)) {
            // With averages of 12 and 10 and a signal of 1.5 the value is 0.5. After a previous
            // 0.3 it goes to green and red stays 0; an equal value also counts as rising.
            const double value = fast - slow - signal;
            if (!acceleratorLine.Put(c, 0, value))
                return false;
            // The first value of a run has nothing before it and counts as rising.
            const coreCalcDpa* previous = m_accelerator->at(c - 1);
            if (!previous || value >= previous->close)
                m_green->Assign(green, value);
            else
                m_red->Assign(red, value);
            // Moves only when there was a signal, so c trails m by the signal's warm-up.
            ++c;
        }
        // Moved last, since the signal above is read at the old m.
        ++r;
        ++g;
        ++m;
        return true;
    };
    const auto ownSignal = [&](double* signal) { return exponential3.at(m, work2, signal) == 0; };
    // Both averages see every bar so that both count their warm-up.
    const auto step = [&](int a) {
        double fast = 0;
        double slow = 0;
        const int noFast = exponential1.at(a, work0, &fast);
        const int noSlow = exponential2.at(a, work1, &slow);
        // A bar that lacks either average makes no points and still counts as a success; only a
        // failed put gives false.
        return noFast || noSlow || put(a, fast, slow, ownSignal);
    };
    int a = start;
    // The bars before the last: past their warm-up the three averages run with their states in
    // locals; a bar one of them does not take is stepped as the last is.
    while (a < count - 1) {
        Indicators::PassAverage::Runner fastRun(exponential1, work0);
        Indicators::PassAverage::Runner slowRun(exponential2, work1);
        Indicators::PassAverage::Runner signalRun(exponential3, work2);
        bool failed = false;
        bool signalOwnStep = false;
        // All three must be past their warm-up; until then the loop goes one bar at a time through
        // step().
        if (fastRun.ready() && slowRun.ready() && signalRun.ready()) {
            // Both are asked before either is stepped. If one refuses the bar, neither state has
            // moved and step(a) can take the bar for both.
            for (; a < count - 1 && fastRun.takes(a) && slowRun.takes(a); ++a) {
                double fast = 0;
                double slow = 0;
                fastRun.step(a, &fast);
                slowRun.step(a, &slow);
                const auto runSignal = [&](double* signal) {
                    if (!signalRun.takes(m)) {
                        // The signal's own step for this point, once its state is put back.
                        signalOwnStep = true;
                        // The average's own step works on m_work[2], so the Runner's state has to
                        // be there first.
                        signalRun.putBack();
                        return ownSignal(signal);
                    }
                    return signalRun.step(m, signal);
                };
                if (!put(a, fast, slow, runSignal)) {
                    failed = true;
                    break;
                }
                // The bar is complete, but signalRun now holds an outdated state. The run ends so
                // that the next turn builds new Runners.
                if (signalOwnStep) {
                    ++a;
                    break;
                }
            }
        }
        fastRun.putBack();
        slowRun.putBack();
        // A second put back would overwrite the step just made in m_work[2] with the older state.
        if (!signalOwnStep)
            signalRun.putBack();
        if (failed)
            return 1;
        // The bar has already been counted, so it must not reach step(a) below.
        if (signalOwnStep)
            continue;
        if (a >= count - 1)
            break;
        if (!step(a))
            return 1;
        ++a;
    }
    // No more than the last bar remains here.
    if (!StepToEnd(a, count, positions, step))
        return 1;
    m_processed = count;
    return 0;
}
