/*
 * Computes an awesome oscillator, the fast less the slow average of one price field, and splits it
 * over a red line for falling values and a green line for the others. Both averages run over the
 * input bars, each with its own state in m_work, and a working line keeps the plain difference so
 * that the next bar can be compared with it. recalcData runs the bars before the last through two
 * Runners, steps singly where they cannot, and takes the last bar after marking the positions.
 */
#include "modules/indicators/kinds/oscillators/cawesomeoscillator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/averagevalue.h"
#include "modules/indicators/base/passaverage.h"
#include "modules/indicators/base/putpoint.h"

using namespace Common::DataArray;

CAwesomeOscillator::CAwesomeOscillator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::AwesomeOscillator)
    , m_fast(5)
    , m_slow(34)
    , m_third(5)
    , m_method(AveragingExponential)
    , m_field(CandleMedian)
{
    m_controlLine.addValue(0.0);
    // Created in the order of positions[0] to positions[2] in recalcData. The values line is a
    // working series and is not added as an out line.
    m_red = CreateLine(owner, QStringLiteral("AO Red"));
    m_green = CreateLine(owner, QStringLiteral("AO Green"));
    m_values = CreateLine(owner, QStringLiteral("No Name"));
    AddOutLine(m_red);
    AddOutLine(m_green);
}

void CAwesomeOscillator::GetParamsString(char16_t* text)
{
    // The slow period comes first: the defaults give "34/5".
    CopyParamsText(QStringLiteral("%1/%2").arg(m_slow).arg(m_fast), text);
}

void CAwesomeOscillator::copyDataIndicator(CBaseIndicator* source)
{
    // Null or another class of indicator fails the cast, and nothing is copied.
    auto* other = dynamic_cast<CAwesomeOscillator*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_fast = other->m_fast;
    m_slow = other->m_slow;
    m_third = other->m_third;
    m_field = other->m_field;
    m_method = other->m_method;
    m_depth = other->m_depth;
}

void CAwesomeOscillator::setPrecis()
{
    SetLinePrecision({ m_red, m_green }, -1, true);
}

void CAwesomeOscillator::SetLineDefaults()
{
    SetLineStyle(m_red, 4, 1, 0, 0xFF0000, 1, 1, 1);
    SetLineStyle(m_green, 4, 1, 0, 0x00FF00, 1, 1, 1);
}

// A missing key sets its default, such as 34 for "Period2", and does not keep the current value.
void CAwesomeOscillator::ReadParams(CXMLWorkData& node)
{
    m_fast = node.readInteger("Period1", 5);
    m_slow = node.readInteger("Period2", 34);
    m_third = node.readInteger("Period3", 5);
    m_method = ReadAveragingType(&node, "Type", AveragingExponential);
    m_field = static_cast<eCandleField>(node.readInteger("Field", CandleMedian));
}

void CAwesomeOscillator::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Field", int(m_field));
    node.writeInteger("Period1", m_fast);
    node.writeInteger("Period2", m_slow);
    node.writeInteger("Period3", m_third);
    WriteAveragingType(&node, "Type", m_method);
}

int CAwesomeOscillator::recalcData(int start, std::vector<int>& positions)
{
    // The fast average owns the first state and the slow one the second, in the single steps and
    // in the Runners alike.
    Common::DataArray::workResultData& work0 = m_work[0];
    Common::DataArray::workResultData& work1 = m_work[1];
    const int count = m_input->getCount();
    const Indicators::PassAverage averages1(*m_input, m_method, m_field, m_fast);
    const Indicators::PassAverage averages2(*m_input, m_method, m_field, m_slow);
    int& r = positions[0];
    int& g = positions[1];
    int& h = positions[2];
    Indicators::LineWriter values(m_values);
    Indicators::LineWriter red(m_red);
    Indicators::LineWriter green(m_green);
    const auto put = [&](int i, double fast, double slow) {
        const long long time = m_input->at(i)->time;
        const double value = fast - slow;
        // The difference is stored even though it is not an output: red and green hold zeros in
        // places, so neither could serve as the previous value.
        if (!values.Put(h, time, value))
            return false;
        // The first value has nothing before it and counts as rising.
        const coreCalcDpa* previous = m_values->at(h - 1);
        // Strictly less, so an unchanged value stays green. After 3, a value of 2 gives red 2 and
        // green 0; another 2 gives red 0 and green 2.
        const bool falling = previous && value < previous->close;
        if (!red.Put(r, time, falling ? value : 0.0) || !green.Put(g, time, falling ? 0.0 : value))
            return false;
        // The three positions move together, and only once all three points are made.
        ++r;
        ++g;
        ++h;
        return true;
    };
    // Both averages see every bar so that both count their warm-up.
    const auto step = [&](int i) {
        double fast = 0;
        double slow = 0;
        const int noFast = averages1.at(i, work0, &fast);
        const int noSlow = averages2.at(i, work1, &slow);
        // No points are made until both averages have a value, and that is not a failure.
        return noFast || noSlow || put(i, fast, slow);
    };
    int i = start;
    // The bars before the last: past their warm-up both averages run with their states in locals;
    // a bar either does not take is stepped as the last is.
    while (i < count - 1) {
        Indicators::PassAverage::Runner fastRun(averages1, work0);
        Indicators::PassAverage::Runner slowRun(averages2, work1);
        if (fastRun.ready() && slowRun.ready()) {
            // Both Runners are asked before either one moves, so a refused bar reaches step() with
            // both states still at the bar before it.
            for (; i < count - 1 && fastRun.takes(i) && slowRun.takes(i); ++i) {
                double fast = 0;
                double slow = 0;
                fastRun.step(i, &fast);
                slowRun.step(i, &slow);
                if (!put(i, fast, slow)) {
                    // The states go back on failure too, so m_work matches the bars already
                    // averaged.
                    fastRun.putBack();
                    slowRun.putBack();
                    return 1;
                }
            }
        }
        // Needed before step(), which works on the states in m_work and not on the Runners'
        // copies.
        fastRun.putBack();
        slowRun.putBack();
        if (i >= count - 1)
            break;
        if (!step(i))
            return 1;
        ++i;
    }
    for (; i < count; ++i) {
        // The mark is set before the last bar moves the positions, so it names the points that
        // this bar fills.
        if (i == count - 1)
            MarkResume(positions);
        if (!step(i))
            return 1;
    }
    // A pass that failed has returned earlier and leaves m_processed unchanged.
    m_processed = count;
    return 0;
}
