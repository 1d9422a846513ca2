/*
 * Finds turning points in one forward walk over the input and writes a line that joins
 * neighbouring ones. Run feeds bars to Step, which keeps the running leg in m_state and appends
 * confirmed turns to m_turns, and then writes one point per bar. A full recalculation clears that
 * state first. An update restores the snapshot in m_saved instead, so the bars after it are judged
 * again with their current prices.
 */
#include "modules/indicators/kinds/pattern/czigzagindicator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/averaginghelpers.h"
#include "modules/indicators/base/indicatorsexception.h"
#include "modules/indicators/base/putpoint.h"

#include <algorithm>
#include <cmath>

using namespace Common::DataArray;

CZigZagIndicator::CZigZagIndicator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::ZigZag)
    , m_change(0.01)
    , m_kind(0)
    , m_field(CandleClose)
    , m_fieldUp(CandleClose)
    , m_first(0)
    , m_hasSaved(false)
{
    m_line = CreateLine(owner, QStringLiteral("ZigZag"));
    AddOutLine(m_line);
}

void CZigZagIndicator::GetParamsString(char16_t* text)
{
    CopyParamsText(QStringLiteral("%1/%2/")
                       .arg(m_change, 0, 'g', -1)
                       .arg(m_kind == 1 ? QStringLiteral("Percent") : QStringLiteral("Points"))
            + GetFieldForCode(static_cast<eCandleField>(m_field)) + QLatin1Char('/')
            + GetFieldForCode(static_cast<eCandleField>(m_fieldUp)),
        text);
}

void CZigZagIndicator::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CZigZagIndicator*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_change = other->m_change;
    m_kind = other->m_kind;
    m_depth = other->m_depth;
}

void CZigZagIndicator::setPrecis()
{
    SetLinePrecision({ m_line }, -1, false);
}

void CZigZagIndicator::SetLineDefaults()
{
    SetLineStyle(m_line, 4, 0, 0, 0xFF0000, 1, 1, 0);
}

void CZigZagIndicator::ReadParams(CXMLWorkData& node)
{
    m_change = node.readDouble("ValueChange", 0.01);
    m_kind = node.readInteger("TypeCalc", 0);
    m_field = node.readInteger("Field", CandleClose);
    m_fieldUp = node.readInteger("FieldUp", CandleClose);
}

void CZigZagIndicator::WriteParams(CXMLWorkData& node) const
{
    node.writeDouble("ValueChange", m_change, 8);
    node.writeInteger("TypeCalc", m_kind);
    node.writeInteger("Field", m_field);
    node.writeInteger("FieldUp", m_fieldUp);
}

// With kind 1 the distance is a percentage of the reference: 200 with a change of 1.5 gives 3.
// Otherwise m_change itself is the distance in price units. fabs keeps a negative price from
// flipping the sign.
double CZigZagIndicator::Threshold(double reference) const
{
    return m_kind == 1 ? std::fabs(reference) * m_change / 100 : m_change;
}

// Takes in one bar; bars must come in order, because the extremes in m_state belong to the bars
// before it. With a threshold of 5 and a rising leg at 110, a bar with high 108 and low 104
// confirms the turn at 110 and starts a falling leg at 104.
void CZigZagIndicator::Step(int a)
{
    State& s = m_state;
    double low = 0;
    double high = 0;
    m_input->GetValueFromCandle(a, static_cast<eCandleField>(m_field), &low);
    m_input->GetValueFromCandle(a, static_cast<eCandleField>(m_fieldUp), &high);
    // Set before any turn is confirmed, since the snapshot copies it and an update resumes at the
    // bar after it.
    s.bar = a;
    const auto turn = [&](int at, double value, int direction, int extremeAt, double extreme) {
        // Cuts off entries beyond the state's own count, so the new turn directly follows those
        // the state knows.
        m_turns.resize(s.turns);
        m_turns.push_back({ at, m_input->at(at)->time, value });
        s.turns = m_turns.size();
        s.direction = direction;
        s.extremeAt = extremeAt;
        s.extreme = extreme;
        // A turn confirmed by the newest bar gets no snapshot: that bar's prices can still change,
        // and the next update must be able to take the turn back.
        if (a < m_input->getCount() - 1) {
            m_saved = s;
            m_hasSaved = true;
        }
    };
    // No leg yet, so both extremes are tracked. When one bar holds both, neither branch below
    // applies, as their order inside the bar is unknown.
    if (s.direction == 0) {
        if (s.highAt < 0 || high > s.high) {
            s.high = high;
            s.highAt = a;
        }
        if (s.lowAt < 0 || low < s.low) {
            s.low = low;
            s.lowAt = a;
        }
        // The earlier of both extremes is the first turn once the range between them is wide enough.
        if (s.lowAt < s.highAt && s.high - s.low >= Threshold(s.low))
            turn(s.lowAt, s.low, 1, s.highAt, s.high);
        else if (s.highAt < s.lowAt && s.high - s.low >= Threshold(s.high))
            turn(s.highAt, s.high, -1, s.lowAt, s.low);
        return;
    }
    if (s.direction > 0) {
        // A bar that extends the leg is not tested for a reversal, even if its other price is far
        // enough away. An equal high leaves the extreme at the earlier bar.
        if (high > s.extreme) {
            s.extreme = high;
            s.extremeAt = a;
        } else if (s.extreme - low >= Threshold(s.extreme)) {
            turn(s.extremeAt, s.extreme, -1, a, low);
        }
    } else {
        if (low < s.extreme) {
            s.extreme = low;
            s.extremeAt = a;
        } else if (high - s.extreme >= Threshold(s.extreme)) {
            turn(s.extremeAt, s.extreme, 1, a, high);
        }
    }
}

int CZigZagIndicator::Run(int from, int drawFrom)
{
    const int count = m_input->getCount();
    for (int a = from; a < count; ++a)
        Step(a);
    // The confirmed turns, then the newest extreme of the running leg.
    // Only the turns from the one before the first bar drawn matter: a tick copies a few.
    const auto turnsEnd = m_turns.begin() + long(m_state.turns);
    auto first = std::lower_bound(
        m_turns.begin(), turnsEnd, drawFrom, [](const zigZagPoint& p, int bar) { return p.index < bar; });
    if (first != m_turns.begin())
        --first;
    std::vector<zigZagPoint> points(first, turnsEnd);
    // The time stays 0 because drawing uses only the index and the value.
    if (m_state.direction != 0)
        points.push_back({ m_state.extremeAt, 0, m_state.extreme });
    auto next = std::lower_bound(
        points.begin(), points.end(), drawFrom, [](const zigZagPoint& p, int bar) { return p.index < bar; });
    for (int b = drawFrom; b < count; ++b) {
        while (next != points.end() && next->index < b)
            ++next;
        double value;
        // Without a turn the line is flat, halfway between the extremes so far. Before the first
        // point and after the last one it holds that point's value.
        if (points.empty())
            value = (m_state.high + m_state.low) / 2;
        else if (next == points.end())
            value = points.back().value;
        else if (next == points.begin() || next->index == b)
            value = next->value;
        else {
            // Here before.index < b < next->index, so the divisor is positive. Turns of 100 at bar
            // 10 and 110 at bar 15 give bar 12 the value 100 + 10 * 2 / 5 = 104.
            const zigZagPoint& before = *(next - 1);
            value = before.value
                + (next->value - before.value) * (b - before.index) / (next->index - before.index);
        }
        if (!Indicators::PutPoint(m_line, b - m_first, m_input->at(b)->time, value))
            return 1;
    }
    m_processed = count;
    return 0;
}

int CZigZagIndicator::recalcData(int start, std::vector<int>&)
{
    m_first = start;
    m_state = State();
    m_turns.clear();
    m_hasSaved = false;
    return Run(start, start);
}

int CZigZagIndicator::updateLastValue()
{
    try {
        const int count = m_input->getCount();
        if (count <= 0)
            return 0;
        if (m_processed <= 1 || count < m_processed || !m_hasSaved)
            return recalcAllData();
        // The line before the last confirmed turn stays; the search goes on after the bar that
        // confirmed it.
        m_state = m_saved;
        m_turns.resize(m_state.turns);
        // A snapshot is taken only after a turn was appended, so back() exists here.
        return Run(m_state.bar + 1, m_turns.back().index);
    } catch (const IndicatorsException& e) {
        LogError(QStringLiteral("Error Memo in <CZigZagIndicator::updateLastValue>"));
        LogError(QString::fromUtf8(e.what()));
        return recalcAllData();
    }
}
