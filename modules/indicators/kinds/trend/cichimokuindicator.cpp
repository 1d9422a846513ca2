/*
 * Turns a price series into the five Ichimoku lines in one forward pass over the bars. The
 * constructor fixes the order of the lines, and the rest relies on it: recalcData takes its write
 * positions in that order, getListTypeShow names two lines by their place in it, and
 * ApplyPropertyIndicator matches colours to it. Sliding windows supply the midpoints, and two
 * shifted positions supply the times of points drawn ahead of or behind the current bar.
 */
#include "modules/indicators/kinds/trend/cichimokuindicator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/api/indicatormessages.h"
#include "modules/indicators/base/putpoint.h"
#include "modules/indicators/base/slidinglowhigh.h"
#include "modules/indicators/forms/propertydata.h"
#include "modules/indicators/shift/currentposition.h"

#include <cstdint>
#include <tuple>

CIchimokuIndicator::CIchimokuIndicator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::Ichimoku)
    , m_period1(9)
    , m_period2(26)
    , m_period3(52)
{
    m_tenkan = CreateLine(owner, QStringLiteral("Tenkan"));
    m_kijun = CreateLine(owner, QStringLiteral("Kijun"));
    m_spanA = CreateLine(owner, QStringLiteral("Senkou_a"));
    m_spanB = CreateLine(owner, QStringLiteral("Senkou_b"));
    m_chinkou = CreateLine(owner, QStringLiteral("Chinkou_span"));
    for (Line* line : { m_tenkan, m_kijun, m_spanA, m_spanB, m_chinkou })
        AddOutLine(line);
}

void CIchimokuIndicator::GetParamsString(char16_t* text)
{
    CopyParamsText(QStringLiteral("%1/%2/%3").arg(m_period1).arg(m_period2).arg(m_period3), text);
}

void CIchimokuIndicator::copyDataIndicator(CBaseIndicator* source)
{
    // The cast gives null for a null source as well as for another kind of indicator, and then
    // nothing here changes.
    auto* other = dynamic_cast<CIchimokuIndicator*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_period1 = other->m_period1;
    m_period2 = other->m_period2;
    m_period3 = other->m_period3;
    m_depth = other->m_depth;
}

void CIchimokuIndicator::setPrecis()
{
    SetLinePrecision({ m_tenkan, m_kijun, m_spanA, m_spanB, m_chinkou }, -1, true);
}

void CIchimokuIndicator::SetLineDefaults()
{
    SetLineStyle(m_tenkan, 4, 0, 0, 0xED1C24, 1, 1, 0);
    SetLineStyle(m_kijun, 4, 0, 0, 0x00A2E8, 1, 1, 0);
    SetLineStyle(m_spanA, 4, 0, 0, 0xED1C24, 1, 1, 0);
    SetLineStyle(m_spanB, 4, 0, 0, 0x2B339F, 1, 1, 0);
    SetLineStyle(m_chinkou, 4, 0, 0, 0x1D9441, 1, 1, 0);
}

// A record is written only if list->count is at least 1 on entry; on return count tells how many
// were filled in. The result is 0 on every path, so it does not tell the two cases apart.
int CIchimokuIndicator::getListTypeShow(coreListIndicatorLinks* list)
{
    if (!list)
        return 0;
    if (list->count < 1 || !list->list) {
        list->count = 0;
        return 0;
    }
    auto* link = static_cast<coreIndicatorLinks*>(list->list);
    // The record has 32 bits for the item; the chart identifies the item by the request itself.
    link->item = int32_t(reinterpret_cast<uintptr_t>(m_owner));
    link->fillMode = 2;
    // Places in the AddOutLine order, counted from 0: 2 is m_spanA and 3 is m_spanB.
    link->fromLine = 2;
    link->toLine = 3;
    link->flag = 0;
    list->count = 1;
    return 0;
}

void CIchimokuIndicator::ReadParams(CXMLWorkData& node)
{
    // A period below 1 computes nothing: the current one stays.
    for (auto [key, period, fallback] : { std::tuple<const char*, int*, int> { "Period1", &m_period1, 9 },
             { "Period2", &m_period2, 26 }, { "Period3", &m_period3, 52 } }) {
        // The fallback is the constructor's default, not the current value, so a node without the
        // key puts the period back to 9, 26 or 52.
        const int value = node.readInteger(key, fallback);
        if (value >= 1)
            *period = value;
    }
}

void CIchimokuIndicator::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Period1", m_period1);
    node.writeInteger("Period2", m_period2);
    node.writeInteger("Period3", m_period3);
}

namespace {

// The midpoint of the highest high and lowest low of the window's n bars ending at a; the window
// never takes the series' first bar.
bool Midpoint(Indicators::SlidingLowHigh& window, int a, int n, double* out)
{
    double low = 0;
    double high = 0;
    // A 9-bar window is first full at a = 9, where it covers bars 1 to 9. The length test comes
    // first, so the window is not asked about a range that starts too early.
    if (a - n + 1 < 1 || !window.at(a, &low, &high))
        return false;
    *out = (high + low) * 0.5;
    return true;
}

} // namespace

int CIchimokuIndicator::recalcData(int start, std::vector<int>& positions)
{
    const int count = m_input->getCount();
    // References, so MarkResume sees each index as it stands. Each line needs its own because they
    // begin at different bars: with 9/26/52, m_tenkan at bar 9, m_kijun and m_spanA at 26, m_spanB
    // at 52.
    int& t = positions[0];
    int& k = positions[1];
    int& sa = positions[2];
    int& sb = positions[3];
    int& c = positions[4];
    const namePeriod& period = m_tenkan->getDataPointArray()->name.period;
    // The loop header moves both positions on together with a, which keeps them m_period2 ahead of
    // and behind the bar being computed.
    Indicators::CurrentPosition ahead(*m_input, m_period2, start, period);
    Indicators::CurrentPosition behind(*m_input, -m_period2, start, period);
    Indicators::SlidingLowHigh conversionWindow(*m_input, m_period1);
    Indicators::SlidingLowHigh baseWindow(*m_input, m_period2);
    Indicators::SlidingLowHigh spanWindow(*m_input, m_period3);
    for (int a = start; a < count; ++a, ahead.setNextStep(), behind.setNextStep()) {
        // Taken before the last bar writes anything, so the indexes still point at that bar's own
        // points.
        if (a == count - 1)
            MarkResume(positions);
        const coreCalcDpa* bar = m_input->at(a);
        if (!bar)
            return 1;
        double conversion = 0;
        double base = 0;
        double spanB = 0;
        const bool hasConversion = Midpoint(conversionWindow, a, m_period1, &conversion);
        const bool hasBase = Midpoint(baseWindow, a, m_period2, &base);
        if (hasConversion) {
            if (!Indicators::PutPoint(m_tenkan, t, bar->time, conversion))
                return 1;
            ++t;
        }
        if (hasBase) {
            if (!Indicators::PutPoint(m_kijun, k, bar->time, base))
                return 1;
            ++k;
        }
        // Today's close is stored under the earlier time. A nonzero state gives no point, and c
        // stays where it is.
        if (!behind.getStateRead()) {
            if (!Indicators::PutPoint(m_chinkou, c, behind.currentTime(), bar->close))
                return 1;
            ++c;
        }
        // Midpoints of 105 and 101 give 103, stored under the shifted time and not under the bar's
        // own.
        if (hasConversion && hasBase) {
            if (!Indicators::PutPoint(m_spanA, sa, ahead.currentTime(), (conversion + base) / 2))
                return 1;
            ++sa;
        }
        if (Midpoint(spanWindow, a, m_period3, &spanB)) {
            if (!Indicators::PutPoint(m_spanB, sb, ahead.currentTime(), spanB))
                return 1;
            ++sb;
        }
    }
    // Reached only after a full pass; the early returns leave the former value.
    m_processed = count;
    return 0;
}

void CIchimokuIndicator::ApplyPropertyIndicator(const Gui::BaseData* data, coreTypeUpdateDpa& update)
{
    if (!data)
        return;
    // The cast is unchecked: the caller must pass the record type that belongs to this indicator.
    const auto& record = *static_cast<const Gui::IchimokuData*>(data);
    ApplyPeriod(m_period1, record.period1, update);
    ApplyPeriod(m_period2, record.period2, update);
    ApplyPeriod(m_period3, record.period3, update);
    Line* lines[] = { m_tenkan, m_kijun, m_spanA, m_spanB, m_chinkou };
    for (int k = 0; k < 5; ++k)
        ApplyColor(lines[k], record.colorIndex[k]);
}
