/*
 * Computes the absolute gap between a short and a long moving average and writes it as one line,
 * in points or in percent of the long average. Settings come from XML through ReadKeys, which both
 * readers share. recalcData runs over the bars from start, with the averages' running states in
 * locals where it can and one bar at a time elsewhere. Between those stretches the states live in
 * m_work[0] and m_work[1], one buffer for each average.
 */
#include "modules/indicators/kinds/average/craviindicator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/averagevalue.h"
#include "modules/indicators/base/averaginghelpers.h"
#include "modules/indicators/base/passaverage.h"
#include "modules/indicators/base/putpoint.h"

#include <cmath>

using namespace Common::DataArray;

CRaviIndicator::CRaviIndicator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::Ravi)
    , m_short(7)
    , m_long(65)
    , m_pointPercent(1)
    , m_method(AveragingSimple)
    , m_field(CandleClose)
{
    m_line = CreateLine(owner, QStringLiteral("RAVI"));
    AddOutLine(m_line);
}

void CRaviIndicator::GetParamsString(char16_t* text)
{
    CopyParamsText(GetMovCode(m_method) + QStringLiteral("/%1/%2/").arg(m_short).arg(m_long)
            + (m_pointPercent == 1 ? QStringLiteral("Points") : QStringLiteral("Percent")),
        text);
}

void CRaviIndicator::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CRaviIndicator*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_short = other->m_short;
    m_long = other->m_long;
    m_field = other->m_field;
    m_method = other->m_method;
    m_depth = other->m_depth;
}

void CRaviIndicator::setPrecis()
{
    SetLinePrecision({ m_line }, -1, true);
}

void CRaviIndicator::SetLineDefaults()
{
    SetLineStyle(m_line, 4, 0, 0, 0xFF0000, 1, 1, 1);
}

// Both readers end here and differ only in the fallback periods they pass: 20 and 20 from
// ReadParams, 7 and 65 from ReadDesktopParams. A stored 0 is refused just as a negative period is.
void CRaviIndicator::ReadKeys(CXMLWorkData& node, int shortPeriod, int longPeriod)
{
    // A period below 1 computes nothing: the current one stays.
    const int s = node.readInteger("Should7", shortPeriod);
    if (s >= 1)
        m_short = s;
    const int l = node.readInteger("Should65", longPeriod);
    if (l >= 1)
        m_long = l;
    m_pointPercent = node.readInteger("PointPercent", m_pointPercent);
    m_method = ReadAveragingType(&node, "TypeCalc", AveragingSimple);
}

void CRaviIndicator::ReadParams(CXMLWorkData& node)
{
    ReadKeys(node, 20, 20);
}

void CRaviIndicator::ReadDesktopParams(CXMLWorkData& node)
{
    ReadKeys(node, 7, 65);
}

void CRaviIndicator::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Should7", m_short);
    node.writeInteger("Should65", m_long);
    node.writeInteger("PointPercent", m_pointPercent);
    WriteAveragingType(&node, "TypeCalc", m_method);
}

int CRaviIndicator::recalcData(int start, std::vector<int>& positions)
{
    Common::DataArray::workResultData& work0 = m_work[0];
    Common::DataArray::workResultData& work1 = m_work[1];
    const int count = m_input->getCount();
    const Indicators::PassAverage averages1(*m_input, m_method, m_field, m_short);
    const Indicators::PassAverage averages2(*m_input, m_method, m_field, m_long);
    // A reference into positions, so that StepToEnd, which gets the vector, sees how far the line
    // has been written.
    int& p = positions[0];
    Indicators::LineWriter line(m_line);
    const auto put = [&](const coreCalcDpa* bar, double fast, double slow) {
        double value = std::fabs(fast - slow);
        // Any mode other than 1 means percent, the same test GetParamsString makes. Averages of 55
        // and 50 give 5 in points and 5 / 50 * 100 = 10 in percent; a long average of 0 gives 0
        // instead of a division by zero.
        if (m_pointPercent != 1)
            value = slow == 0 ? 0 : value / slow * 100;
        if (!bar || !line.Put(p, bar->time, value))
            return false;
        ++p;
        return true;
    };
    // Both averages see every bar so that both count their warm-up.
    const auto step = [&](int a) {
        double fast = 0;
        double slow = 0;
        const int noFast = averages1.at(a, work0, &fast);
        const int noSlow = averages2.at(a, work1, &slow);
        // An average without a value is no failure: the bar is passed over and p stays, so the
        // line can hold fewer points than there are bars.
        if (noFast || noSlow)
            return true;
        return put(m_input->at(a), fast, slow);
    };
    int a = start;
    // The bars before the last: past their warm-up both averages run with their states in locals;
    // a bar either does not take is stepped as the last is.
    while (a < count - 1) {
        Indicators::PassAverage::Runner fastRun(averages1, work0);
        Indicators::PassAverage::Runner slowRun(averages2, work1);
        if (fastRun.ready() && slowRun.ready()) {
            // Both averages must take the bar before either steps, or one state would run a bar
            // ahead of the other. With 100 bars the loop stops at a = 99 and leaves that bar to
            // StepToEnd.
            for (; a < count - 1 && fastRun.takes(a) && slowRun.takes(a); ++a) {
                double fast = 0;
                double slow = 0;
                fastRun.step(a, &fast);
                slowRun.step(a, &slow);
                if (!put(m_input->at(a), fast, slow)) {
                    fastRun.putBack();
                    slowRun.putBack();
                    return 1;
                }
            }
        }
        // step() works on work0 and work1 themselves, so the local states must be back there
        // first. The next turn builds new runners from what it leaves.
        fastRun.putBack();
        slowRun.putBack();
        if (a >= count - 1)
            break;
        if (!step(a))
            return 1;
        ++a;
    }
    if (!StepToEnd(a, count, positions, step))
        return 1;
    // Reached on success only; the failing returns above keep the earlier count.
    m_processed = count;
    return 0;
}
