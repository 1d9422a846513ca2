/*
 * Groups the input bars into days and gives each bar seven levels derived from the range of the
 * day before. recalcData first reads back from its start bar to collect that earlier range, then
 * walks forward and swaps ranges whenever DayOf reports a new day. DayOf depends on m_daily, so
 * setTimeFrame has to run before it.
 */
#include "modules/indicators/kinds/pivot/cpivotpoints.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/putpoint.h"

#include <cmath>
#include <utility>

namespace {

// Running high, low and close of one day. Bars must be added in time order, because the last one
// added supplies the close.
struct DayRange
{
    double high = 0;
    double low = 0;
    double close = 0;
    bool valid = false;

    void add(const coreCalcDpa& bar)
    {
        // The first bar replaces the initial zeros; otherwise the low would stay at 0 for positive
        // prices.
        high = valid ? std::fmax(high, bar.high) : bar.high;
        low = valid ? std::fmin(low, bar.low) : bar.low;
        close = bar.close;
        valid = true;
    }
};

} // namespace

CPivotPoints::CPivotPoints(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::PivotPoints)
    , m_beginDay(1)
    , m_daily(0)
{
    // The creation order fixes each line's index in the positions that recalcData receives;
    // reordering these calls means changing its `at` table too.
    m_r1 = CreateLine(owner, QStringLiteral("PivotPoints R1"));
    m_s1 = CreateLine(owner, QStringLiteral("PivotPoints S1"));
    m_r2 = CreateLine(owner, QStringLiteral("PivotPoints R2"));
    m_s2 = CreateLine(owner, QStringLiteral("PivotPoints S2"));
    m_r3 = CreateLine(owner, QStringLiteral("PivotPoints R3"));
    m_s3 = CreateLine(owner, QStringLiteral("PivotPoints S3"));
    m_pivot = CreateLine(owner, QStringLiteral("PivotPoints X"));
    for (Line* line : { m_pivot, m_r1, m_s1, m_r2, m_s2, m_r3, m_s3 })
        AddOutLine(line);
}

void CPivotPoints::GetParamsString(char16_t* text)
{
    CopyParamsText(QString::number(m_beginDay), text);
}

void CPivotPoints::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CPivotPoints*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_depth = other->m_depth;
}

void CPivotPoints::setPrecis()
{
    SetLinePrecision({ m_pivot, m_r1, m_s1, m_r2, m_s2, m_r3, m_s3 }, -1, true);
}

void CPivotPoints::setTimeFrame()
{
    const char kind = m_pivot->getDataPointArray()->name.period.kind;
    m_daily = kind == 'D' || kind == 'W' || kind == 'M' || kind == 'Y' ? 1 : 0;
}

void CPivotPoints::SetLineDefaults()
{
    const std::pair<Line*, unsigned> colours[] = { { m_pivot, 0x000000 }, { m_r1, 0xFF0000 },
        { m_s1, 0xFF0000 }, { m_r2, 0x00FF00 }, { m_s2, 0x00FF00 }, { m_r3, 0x0000FF }, { m_s3, 0x0000FF } };
    for (const auto& [line, colour] : colours)
        SetLineStyle(line, 4, 0, 0, colour, 1, 1, 0);
}

void CPivotPoints::ReadParams(CXMLWorkData& node)
{
    m_beginDay = node.readInteger("BeginDay", 1);
}

void CPivotPoints::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("BeginDay", m_beginDay);
}

// Returns a number that is only compared for equality. Intraday times are moved back by m_beginDay
// hours and divided into days, rounding down.
long long CPivotPoints::DayOf(int index, long long time) const
{
    if (m_daily)
        return index;
    const long long shifted = time - (long long)m_beginDay * 3600;
    // Plain division would round negative values towards zero and merge two days. With a begin
    // hour of 1, time 1800 gives -1800 and day -1, while time 3600 gives day 0.
    return shifted >= 0 ? shifted / 86400 : -((-shifted + 86399) / 86400);
}

int CPivotPoints::recalcData(int start, std::vector<int>& positions)
{
    setTimeFrame();
    const int count = m_input->getCount();
    if (start >= count)
        return 0;
    const coreCalcDpa* first = m_input->at(start);
    if (!first)
        return 1;
    // The day of the start bar and the one before it, read back from the history.
    long long day = DayOf(start, first->time);
    int dayStart = start;
    while (dayStart > 0 && m_input->at(dayStart - 1)
        && DayOf(dayStart - 1, m_input->at(dayStart - 1)->time) == day)
        --dayStart;
    // Stays invalid when the start bar's day is the first in the history.
    DayRange previous;
    if (dayStart > 0) {
        const long long previousDay = DayOf(dayStart - 1, m_input->at(dayStart - 1)->time);
        int i = dayStart - 1;
        while (i > 0 && m_input->at(i - 1) && DayOf(i - 1, m_input->at(i - 1)->time) == previousDay)
            --i;
        for (; i < dayStart; ++i)
            previous.add(*m_input->at(i));
    }
    // The start day's bars before `start` get no points but still count, so that the range is
    // complete when it becomes the previous one.
    DayRange current;
    for (int i = dayStart; i < start; ++i)
        current.add(*m_input->at(i));

    Line* const lines[] = { m_pivot, m_r1, m_s1, m_r2, m_s2, m_r3, m_s3 };
    // Positions by creation order: R1, S1, R2, S2, R3, S3, X.
    int* const at[] = { &positions[6], &positions[0], &positions[1], &positions[2], &positions[3],
        &positions[4], &positions[5] };
    for (int a = start; a < count; ++a) {
        // Marked before the newest bar is handled, while the positions do not yet include its
        // points.
        if (a == count - 1)
            MarkResume(positions);
        const coreCalcDpa* bar = m_input->at(a);
        if (!bar)
            return 1;
        const long long barDay = DayOf(a, bar->time);
        // The finished range moves over before this bar is added. The previous day is thus the
        // last one that had bars, whatever the gap between them.
        if (barDay != day) {
            previous = current;
            current = DayRange();
            day = barDay;
        }
        current.add(*bar);
        if (!previous.valid)
            continue;
        const double h = previous.high;
        const double l = previous.low;
        const double x = (h + l + previous.close) / 3;
        // In the order of `lines`. High 110, low 100 and close 105 give X 105, R1 110, S1 100, R2
        // 115, S2 95, R3 120 and S3 90.
        const double values[]
            = { x, 2 * x - l, 2 * x - h, x + (h - l), x - (h - l), h + 2 * (x - l), l - 2 * (h - x) };
        for (int k = 0; k < 7; ++k) {
            if (!Indicators::PutPoint(lines[k], *at[k], bar->time, values[k]))
                return 1;
            ++*at[k];
        }
    }
    m_processed = count;
    return 0;
}
