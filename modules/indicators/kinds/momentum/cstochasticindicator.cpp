/*
 * Computes a stochastic oscillator bar by bar and moves its settings between XML nodes, a property
 * record and another indicator of the same class. A pass of recalcData turns a bar into two
 * working values, the close less the window's low and the window's high less its low, sums each
 * over the slowing period, takes 100 times their ratio as %K and averages %K into %D. Each line
 * has its own position, because a later stage can start on a later bar than the one that feeds it.
 */
#include "modules/indicators/kinds/momentum/cstochasticindicator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/averagevalue.h"
#include "modules/indicators/base/averaginghelpers.h"
#include "modules/indicators/base/barwindows.h"
#include "modules/indicators/base/passaverage.h"
#include "modules/indicators/base/putpoint.h"
#include "modules/indicators/base/slidinglowhigh.h"
#include "modules/indicators/forms/propertydata.h"

#include <utility>

using namespace Common::DataArray;

CStochasticIndicator::CStochasticIndicator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::Stochastic)
    , m_periodK(5)
    , m_slowing(3)
    , m_periodD(3)
    , m_method(AveragingSimple)
{
    // The first two lines are working series and are not added as out lines. The four are created
    // in the order in which recalcData takes positions[0] to positions[3].
    m_closeLow = CreateLine(owner, QStringLiteral("No name"));
    m_range = CreateLine(owner, QStringLiteral("No name"));
    m_k = CreateLine(owner, QStringLiteral("Stochastic %K"));
    m_d = CreateLine(owner, QStringLiteral("Stochastic %D"));
    AddOutLine(m_k);
    AddOutLine(m_d);
    m_controlLine.addValue(30);
    m_controlLine.addValue(70);
}

void CStochasticIndicator::GetParamsString(char16_t* text)
{
    // The default parameters give "5/3/3/" followed by the code of the averaging method.
    CopyParamsText(
        QStringLiteral("%1/%2/%3/").arg(m_periodK).arg(m_slowing).arg(m_periodD) + GetMovCode(m_method),
        text);
}

void CStochasticIndicator::copyDataIndicator(CBaseIndicator* source)
{
    // A null source or one of another class fails the cast and changes nothing. A parameter added
    // to the class needs a line below as well as in the read and write methods.
    auto* other = dynamic_cast<CStochasticIndicator*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_periodK = other->m_periodK;
    m_slowing = other->m_slowing;
    m_periodD = other->m_periodD;
    m_method = other->m_method;
    m_depth = other->m_depth;
}

void CStochasticIndicator::setPrecis()
{
    SetLinePrecision({ m_k, m_d }, 0, true);
}

void CStochasticIndicator::SetLineDefaults()
{
    SetLineStyle(m_k, 4, 0, 0, 0xED1C24, 1, 2, 1);
    SetLineStyle(m_d, 4, 0, 0, 0x2B339F, 2, 1, 1);
}

void CStochasticIndicator::ReadPeriods(CXMLWorkData& node)
{
    // A period below 1 computes nothing: the current one stays.
    for (auto [key, period] : { std::pair<const char*, int*> { "ShouldK1", &m_periodK },
             { "ShouldK2", &m_slowing }, { "ShouldD1", &m_periodD } }) {
        // The current value is also the fallback: with m_periodK at 5, a node without "ShouldK1"
        // and a node holding 0 both leave 5.
        const int value = node.readInteger(key, *period);
        if (value >= 1)
            *period = value;
    }
}

void CStochasticIndicator::ReadParams(CXMLWorkData& node)
{
    ReadPeriods(node);
    m_method = ReadAveragingType(&node, "TypeCalc", AveragingSimple);
}

// Differs from ReadParams only in the method's fallback: without "TypeCalc" the current method
// stays, where ReadParams returns to the simple one.
void CStochasticIndicator::ReadDesktopParams(CXMLWorkData& node)
{
    ReadPeriods(node);
    m_method = ReadAveragingType(&node, "TypeCalc", m_method);
}

void CStochasticIndicator::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("ShouldK1", m_periodK);
    node.writeInteger("ShouldK2", m_slowing);
    node.writeInteger("ShouldD1", m_periodD);
    WriteAveragingType(&node, "TypeCalc", m_method);
}

int CStochasticIndicator::recalcData(int start, std::vector<int>& positions)
{
    Common::DataArray::workResultData& work0 = m_work[0];
    const int count = m_input->getCount();
    // The average reads m_k itself, so a %K value has to be in the line before %D is asked for at
    // that position.
    const Indicators::PassAverage averages(*m_k, m_method, CandleClose, m_periodD);
    int& u = positions[0];
    int& w = positions[1];
    int& k = positions[2];
    int& d = positions[3];
    Indicators::SlidingLowHigh window(*m_input, m_periodK);
    for (int a = start; a < count; ++a) {
        // Marked before the last bar moves any position, so the mark still names the points that
        // this bar writes.
        if (a == count - 1)
            MarkResume(positions);
        const coreCalcDpa* bar = m_input->at(a);
        if (!bar)
            return 1;
        double low = 0;
        double high = 0;
        // A bar without a window puts no point and moves no position, so the positions fall behind
        // the bar index.
        if (!window.at(a, &low, &high))
            continue;
        if (!Indicators::PutPoint(m_closeLow, u, bar->time, bar->close - low)
            || !Indicators::PutPoint(m_range, w, bar->time, high - low))
            return 1;
        double above = 0;
        double range = 0;
        // Summing before dividing gives wide bars more weight. With a slowing of 3, sums of 2 + 1
        // + 6 over 2 + 8 + 8 give 9 / 18 * 100 = 50, while the mean of the three separate ratios
        // would be 62.5.
        if (Indicators::WindowSum(*m_closeLow, u, m_slowing, CandleClose, &above) == 0
            && Indicators::WindowSum(*m_range, w, m_slowing, CandleClose, &range) == 0) {
            // When all the summed windows are flat the range is 0, and the value is set to 0
            // instead of dividing by it.
            const double value = above == 0 || range == 0 ? 0 : above / range * 100;
            if (!Indicators::PutPoint(m_k, k, bar->time, value))
                return 1;
            double signal = 0;
            // Read at k before k moves on. d moves only when there is a signal, so %D can start
            // later than %K.
            if (averages.at(k, work0, &signal) == 0) {
                if (!Indicators::PutPoint(m_d, d, bar->time, signal))
                    return 1;
                ++d;
            }
            ++k;
        }
        // The working positions move even when the sums gave nothing yet; otherwise the slowing
        // window would never fill.
        ++u;
        ++w;
    }
    // Reached only if every point was made: an early return of 1 leaves m_processed as it was.
    m_processed = count;
    return 0;
}

void CStochasticIndicator::ApplyPropertyIndicator(const Gui::BaseData* data, coreTypeUpdateDpa& update)
{
    if (!data)
        return;
    // The cast is unchecked, so the caller must pass a Gui::StochasticData. Its three periods are
    // %K, slowing and %D, in that order.
    const auto& record = *static_cast<const Gui::StochasticData*>(data);
    ApplyPeriod(m_periodK, record.period1, update);
    ApplyPeriod(m_slowing, record.period2, update);
    ApplyPeriod(m_periodD, record.period3, update);
    ApplyColor(m_k, record.colorIndex1);
    ApplyColor(m_d, record.colorIndex2);
}
