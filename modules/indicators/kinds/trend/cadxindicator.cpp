/*
 * Builds the directional lines in stages, with the output of each stage stored as a series that
 * the next one averages. For each bar, recalcData stores the raw movements and range, averages
 * them into DI+ and DI-, derives DX from those two, and averages DX into ADX. Each stage can begin
 * later than the one before, so the lines have separate positions. The bars must be taken in
 * order, because the averages carry state from one to the next.
 */
#include "modules/indicators/kinds/trend/cadxindicator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/passaverage.h"
#include "modules/indicators/base/putpoint.h"

#include <cmath>

using namespace Common::DataArray;

CAdxIndicator::CAdxIndicator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::Adx)
    , m_period(14)
    , m_method(AveragingSimple)
{
    m_plusDi = CreateLine(owner, QStringLiteral("DI+"));
    m_minusDi = CreateLine(owner, QStringLiteral("DI-"));
    m_adx = CreateLine(owner, QStringLiteral("ADX"));
    // These four are working series: they are not added as output lines, but being created here
    // gives them positions 3 to 6 in recalcData.
    m_plusDm = CreateLine(owner, QStringLiteral("No name"));
    m_minusDm = CreateLine(owner, QStringLiteral("No name"));
    m_dx = CreateLine(owner, QStringLiteral("No name"));
    m_range = CreateLine(owner, QStringLiteral("No name"));
    AddOutLine(m_plusDi);
    AddOutLine(m_minusDi);
    AddOutLine(m_adx);
}

void CAdxIndicator::GetParamsString(char16_t* text)
{
    CopyParamsText(QString::number(m_period), text);
}

void CAdxIndicator::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CAdxIndicator*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_period = other->m_period;
    m_method = other->m_method;
    m_depth = other->m_depth;
}

void CAdxIndicator::setPrecis()
{
    for (Line* line : { m_plusDi, m_minusDi, m_adx })
        line->setPrecis(0);
}

void CAdxIndicator::SetLineDefaults()
{
    SetLineStyle(m_plusDi, 4, 0, 0, 0xFF0000, 1, 1, 1);
    SetLineStyle(m_minusDi, 4, 0, 0, 0x0000FF, 1, 1, 1);
    SetLineStyle(m_adx, 4, 0, 0, 0xEFF000, 1, 2, 1);
}

void CAdxIndicator::ReadParams(CXMLWorkData& node)
{
    m_period = node.readInteger("Should", 20);
    m_method = ReadAveragingType(&node, "TypeCalc", AveragingSimple);
}

void CAdxIndicator::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Should", m_period);
    WriteAveragingType(&node, "TypeCalc", m_method);
}

// Absent values fall back to the current settings rather than fixed defaults. The averaging type
// is under "Type" here but under "TypeCalc" in ReadParams, so a node written for one does not
// supply it to the other.
void CAdxIndicator::ReadDesktopParams(CXMLWorkData& node)
{
    m_period = node.readInteger("Should", m_period);
    m_method = ReadAveragingType(&node, "Type", m_method);
}

void CAdxIndicator::WriteDesktopParams(CXMLWorkData& node) const
{
    node.writeInteger("Should", m_period);
    WriteAveragingType(&node, "Type", m_method);
}

int CAdxIndicator::recalcData(int start, std::vector<int>& positions)
{
    // One state per averaged series; sharing one would mix the running values of different series.
    Common::DataArray::workResultData& work0 = m_work[0];
    Common::DataArray::workResultData& work1 = m_work[1];
    Common::DataArray::workResultData& work2 = m_work[2];
    Common::DataArray::workResultData& work3 = m_work[3];
    const int count = m_input->getCount();
    // The movements and the range get simple averages, DX an exponential one.
    const Indicators::PassAverage exponential(
        *m_dx, Common::DataArray::AveragingExponential, CandleClose, m_period);
    const Indicators::PassAverage averages1(*m_plusDm, AveragingSimple, CandleClose, m_period);
    const Indicators::PassAverage averages2(*m_minusDm, AveragingSimple, CandleClose, m_period);
    const Indicators::PassAverage averages3(*m_range, AveragingSimple, CandleClose, m_period);
    int& b = positions[0];
    int& c = positions[1];
    int& d = positions[2];
    int& p = positions[3];
    int& m = positions[4];
    int& x = positions[5];
    int& t = positions[6];
    for (int a = start; a < count; ++a) {
        if (a == count - 1)
            MarkResume(positions);
        double plusDm = 0;
        double minusDm = 0;
        double range = 0;
        // A bar without directional data moves no position.
        if (m_input->adxData(a, &plusDm, &minusDm, &range) != 0)
            continue;
        // The work points carry the bar's time: the averages tell a new bar from a repeated one by it.
        const long long time = m_input->at(a)->time;
        // Stored before averaging, since the averages below read these series at the same
        // positions.
        if (!Indicators::PutPoint(m_plusDm, p, time, plusDm)
            || !Indicators::PutPoint(m_minusDm, m, time, minusDm)
            || !Indicators::PutPoint(m_range, t, time, range))
            return 1;
        double plus = 0;
        double minus = 0;
        double ranges = 0;
        const int noPlus = averages1.at(p, work0, &plus);
        const int noMinus = averages2.at(m, work1, &minus);
        const int noRange = averages3.at(t, work2, &ranges);
        // All three averages are needed. Until they exist no DI point is written, but the raw
        // points still accumulate for them.
        if (!noPlus && !noMinus && !noRange) {
            // Written as 0 first, so a zero range leaves valid DI points and the division below is
            // skipped.
            coreCalcDpa* diPlus = Indicators::PutPoint(m_plusDi, b, time, 0);
            coreCalcDpa* diMinus = Indicators::PutPoint(m_minusDi, c, time, 0);
            if (!diPlus || !diMinus)
                return 1;
            double up = 0;
            double down = 0;
            if (ranges != 0) {
                // Averages of 3 and 1 over a range of 10 give DI+ 30 and DI- 10, and the DX below
                // becomes 100 * 20 / 40 = 50.
                up = 100 * plus / ranges;
                down = 100 * minus / ranges;
                m_plusDi->Assign(diPlus, up);
                m_minusDi->Assign(diMinus, down);
            }
            ++b;
            ++c;
            // With both DI at 0 the DX quotient is undefined. The bar then adds no DX or ADX
            // point, and x and d stay where they are.
            if (up + down != 0) {
                if (!Indicators::PutPoint(m_dx, x, time, 100 * std::fabs(up - down) / (up + down)))
                    return 1;
                double adx = 0;
                if (exponential.at(x, work3, &adx) == 0) {
                    if (!Indicators::PutPoint(m_adx, d, time, adx))
                        return 1;
                    // Moves only when a point was written, so the ADX line has no empty places
                    // while its average warms up.
                    ++d;
                }
                ++x;
            }
        }
        // The three raw series advance together on every bar that had directional data, whether or
        // not it produced DI points.
        ++p;
        ++m;
        ++t;
    }
    m_processed = count;
    return 0;
}
