/*
 * Draws the difference between a short and a long moving average of the same price field. A pass
 * feeds every bar to both averages, each with its own working state, and puts a point where both
 * have a value. Bars before the last go through paired runners where possible and through the
 * single step otherwise; StepToEnd finishes the pass with that same step.
 */
#include "modules/indicators/kinds/average/cpriceoscillator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/averagevalue.h"
#include "modules/indicators/base/averaginghelpers.h"
#include "modules/indicators/base/passaverage.h"
#include "modules/indicators/base/putpoint.h"

using namespace Common::DataArray;

CPriceoscillator::CPriceoscillator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::PriceOscillator)
    , m_short(5)
    , m_long(7)
    , m_method(AveragingSimple)
    , m_field(CandleClose)
{
    m_line = CreateLine(owner, QStringLiteral("Price Oscillator"));
    AddOutLine(m_line);
}

void CPriceoscillator::GetParamsString(char16_t* text)
{
    // With the default periods the text begins "5/7/", followed by the field code, a slash and the
    // method code.
    CopyParamsText(QStringLiteral("%1/%2/").arg(m_short).arg(m_long) + GetFieldForCode(m_field)
            + QStringLiteral("/") + GetMovCode(m_method),
        text);
}

void CPriceoscillator::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CPriceoscillator*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_short = other->m_short;
    m_long = other->m_long;
    m_method = other->m_method;
    m_depth = other->m_depth;
}

void CPriceoscillator::setPrecis()
{
    SetLinePrecision({ m_line }, 6, true);
}

void CPriceoscillator::SetLineDefaults()
{
    SetLineStyle(m_line, 4, 0, 0, 0xFF0000, 1, 1, 1);
}

void CPriceoscillator::ReadParams(CXMLWorkData& node)
{
    // A period below 1 computes nothing: the current one stays.
    const int shortPeriod = node.readInteger("Short", m_short);
    // Each period is judged alone: a stored Short of 0 and Long of 9 keep the current short period
    // and take 9.
    if (shortPeriod >= 1)
        m_short = shortPeriod;
    const int longPeriod = node.readInteger("Long", m_long);
    if (longPeriod >= 1)
        m_long = longPeriod;
    m_method = ReadAveragingType(&node, "TypeCalc", AveragingSimple);
    m_field = static_cast<eCandleField>(node.readInteger("Field", CandleClose));
}

void CPriceoscillator::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Short", m_short);
    node.writeInteger("Long", m_long);
    WriteAveragingType(&node, "TypeCalc", m_method);
    node.writeInteger("Field", int(m_field));
}

int CPriceoscillator::recalcData(int start, std::vector<int>& positions)
{
    // The two averages must not share a state: work0 belongs to the short one, work1 to the long
    // one.
    Common::DataArray::workResultData& work0 = m_work[0];
    Common::DataArray::workResultData& work1 = m_work[1];
    const int count = m_input->getCount();
    const Indicators::PassAverage averages1(*m_input, m_method, m_field, m_short);
    const Indicators::PassAverage averages2(*m_input, m_method, m_field, m_long);
    int& p = positions[0];
    Indicators::LineWriter line(m_line);
    // Both averages see every bar so that both count their warm-up.
    const auto step = [&](int a) {
        double fast = 0;
        double slow = 0;
        const int noFast = averages1.at(a, work0, &fast);
        const int noSlow = averages2.at(a, work1, &slow);
        // Tested only after both calls: a short-circuit between them would keep the bar from the
        // long average.
        if (noFast || noSlow)
            return true;
        const coreCalcDpa* bar = m_input->at(a);
        // A short average of 101.5 over a long one of 100 gives 1.5; the value is negative when
        // the short one is lower.
        if (!bar || !line.Put(p, bar->time, fast - slow))
            return false;
        ++p;
        return true;
    };
    int a = start;
    // The bars before the last: past their warm-up both averages run with their states in locals;
    // a bar either does not take is stepped as the last is.
    while (a < count - 1) {
        // Built anew in each round, because the single step below changes the states they start
        // from.
        Indicators::PassAverage::Runner fastRun(averages1, work0);
        Indicators::PassAverage::Runner slowRun(averages2, work1);
        if (fastRun.ready() && slowRun.ready()) {
            // Both are asked before either steps, so one average can never be a bar ahead of the
            // other.
            for (; a < count - 1 && fastRun.takes(a) && slowRun.takes(a); ++a) {
                double fast = 0;
                double slow = 0;
                fastRun.step(a, &fast);
                slowRun.step(a, &slow);
                if (!line.Put(p, m_input->at(a)->time, fast - slow)) {
                    // The states go back on failure too, so that m_work matches the bars already
                    // stepped.
                    fastRun.putBack();
                    slowRun.putBack();
                    return 1;
                }
                ++p;
            }
        }
        // Must come before the single step, which works on work0 and work1 directly.
        fastRun.putBack();
        slowRun.putBack();
        if (a >= count - 1)
            break;
        if (!step(a))
            return 1;
        ++a;
    }
    // With 10 bars and a start of 0, the loop above takes bars 0 to 8 and leaves bar 9 for this
    // call.
    if (!StepToEnd(a, count, positions, step))
        return 1;
    m_processed = count;
    return 0;
}
