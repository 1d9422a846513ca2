/*
 * Computes one stop-and-reverse value per bar, each from the point before it and a trend state
 * carried from bar to bar. Because the state lives in members and not in the line, recalcData
 * keeps a copy from before the latest bar and goes back to it when that bar is computed again. The
 * bars therefore have to be taken in order.
 */
#include "modules/indicators/kinds/trend/cparabolicsar.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/putpoint.h"

CParabolicSar::CParabolicSar(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::ParabolicSar)
    , m_step(0.02)
    , m_max(0.2)
    , m_lastBar(-1)
{
    m_line = CreateLine(owner, QStringLiteral("ParabolicSAR"));
    AddOutLine(m_line);
}

void CParabolicSar::GetParamsString(char16_t* text)
{
    CopyParamsText(QStringLiteral("%1/%2").arg(QString::number(m_step), QString::number(m_max)), text);
}

void CParabolicSar::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CParabolicSar*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_step = other->m_step;
    m_max = other->m_max;
    m_depth = other->m_depth;
}

void CParabolicSar::setPrecis()
{
    SetLinePrecision({ m_line }, -1, false);
}

void CParabolicSar::SetLineDefaults()
{
    SetLineStyle(m_line, 8, 0, 0, 0xFF0000, 1, 1, 0);
}

void CParabolicSar::ReadParams(CXMLWorkData& node)
{
    m_step = node.readDouble("Step", 0.02);
    m_max = node.readDouble("Max", 0.2);
}

void CParabolicSar::WriteParams(CXMLWorkData& node) const
{
    node.writeDouble("Step", m_step, 6);
    node.writeDouble("Max", m_max, 6);
}

int CParabolicSar::updateLastValue()
{
    // A lone bar has no state to resume from; it is cheap to compute again.
    if (m_input->getCount() < 2)
        return recalcAllData();
    return CBaseIndicator::updateLastValue();
}

int CParabolicSar::recalcData(int start, std::vector<int>& positions)
{
    const int count = m_input->getCount();
    int& p = positions[0];
    // isFirstIndex, whose depth and bar count stay as they are during the pass.
    const int firstBar = m_depth == -1 ? 0 : GetOffsetForDepth();
    for (int a = start; a < count; ++a) {
        if (a == count - 1)
            MarkResume(positions);
        const bool first = a == firstBar;
        const coreCalcDpa* bar = m_input->at(a);
        // The first bar stands in for its own predecessor, so the null test below works for it
        // too.
        const coreCalcDpa* before = first ? bar : m_input->at(a - 1);
        if (!bar || !before)
            return 1;
        // The zero only claims the slot and its time; the four prices are filled in once sar is
        // known.
        coreCalcDpa* point = Indicators::PutPoint(m_line, p, bar->time, 0);
        if (!point) {
            LogError(QStringLiteral("Error in <CParabolicSar::recalcData>"));
            return 0;
        }
        double sar = 0;
        if (first) {
            // The pass begins as a rising trend with the point at the bar's low.
            m_trend = Trend { m_step, bar->high, bar->low, 1 };
            sar = bar->low;
        } else {
            // Computing the same bar again starts from the state before it. Otherwise every repeat
            // could raise af once more and keep extremes from prices the bar no longer has.
            if (a == m_lastBar)
                m_trend = m_saved;
            else
                m_saved = m_trend;
            const coreCalcDpa* last = m_line->at(p - 1);
            const double prev = last ? last->close : bar->low;
            Trend& t = m_trend;
            // Both extremes are followed in either direction, but only a new one in the trend's
            // own direction speeds it up, and only while a further step still fits under m_max.
            if (bar->high > t.extremeHigh) {
                t.extremeHigh = bar->high;
                if (t.direction > 0 && t.af <= m_max - m_step)
                    t.af += m_step;
            }
            if (bar->low < t.extremeLow) {
                t.extremeLow = bar->low;
                if (t.direction < 0 && t.af <= m_max - m_step)
                    t.af += m_step;
            }
            const bool rising = t.direction > 0;
            // Moves the previous point towards the extreme by the fraction af: from 100 with an
            // extreme high of 110 and af 0.02, sar is 100.2.
            sar = prev + t.af * ((rising ? t.extremeHigh : t.extremeLow) - prev);
            // The trend turns when sar falls inside the bar or lands on the wrong side of it. The
            // comparisons with this bar are strict, so a sar equal to its high or low does not
            // turn the trend.
            const bool reverses = (bar->low < sar && sar < bar->high)
                || (before->low >= prev && sar > bar->high) || (prev >= before->high && sar < bar->low)
                || (rising && sar > bar->high) || (!rising && sar < bar->low);
            if (reverses) {
                // The point jumps to the extreme of the trend that ended, and the new trend starts
                // from this bar alone with af back at m_step.
                sar = rising ? t.extremeHigh : t.extremeLow;
                t = Trend { m_step, bar->high, bar->low, -t.direction };
            }
        }
        point->open = point->high = point->low = point->close = sar;
        m_lastBar = a;
        ++p;
    }
    m_processed = count;
    return 0;
}
