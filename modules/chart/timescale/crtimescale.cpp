/*
 * Keeps the times of a chart's slots, converts between slots, times and pixels, and paints the
 * two-row time strip above the scroll bar. The lookups rely on m_times being in ascending order,
 * and GetGeometry takes the visible slots from a layer and the scroll bar. Draw sets the strip's
 * rectangle and font, picks units from the visible span and hands each row to DrawRow, which finds
 * the boundaries and labels them through DrawLabel. A range inside one date, month or year gets a
 * single centred label instead.
 */
#include "modules/chart/timescale/crtimescale.h"

#include "api/logtypes.h"
#include "fonts/manager.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/models/fontmodel.h"
#include "gui/painters/textlayoutcache.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/data/crmtime.h"
#include "modules/chart/timescale/civiltime.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QDateTime>
#include <QPainter>
#include <QPoint>

#include <algorithm>
#include <limits>
#include <memory>

namespace {
constexpr int kFontSize = 7;

// One unit of the period from `time`; -1 when the start is negative, 0 for no unit.
long StepTime(long time, eDateType type, int units)
{
    // The unit count may be negative, to step back: an intraday time of 600 with -2 units gives
    // 480. Months and years differ in length, so they go through CRMTime instead of a fixed number
    // of seconds.
    switch (type) {
    case DATE_INTRADAY:
        return time < 0 ? -1 : time + long(units) * 60;
    case DATE_DAY:
        return time < 0 ? -1 : time + long(units) * 86400;
    case DATE_WEEK:
        return time < 0 ? -1 : time + long(units) * 604800;
    case DATE_MONTH:
        return CRMTime(int(time)).IncMonth(units);
    case DATE_YEAR:
        return CRMTime(int(time)).IncYear(units);
    default:
        return 0;
    }
}
} // namespace

CRTimeScale::CRTimeScale(CRGraphWidget* widget)
    : m_widget(widget)
{
    QString family;
    if (auto fonts = widget->Context()->GetProvider<font::Manager>())
        family = fonts->GetFamily(font::GRAPH_GLOBAL);
    m_font = family.isEmpty() ? QFont() : QFont(family);
    m_font.setPointSize(kFontSize);
    SetColors(widget->GetBackgroundColor(), widget->GetGridColor(), widget->GetFontColor());
}

CRTimeScale::~CRTimeScale() = default;

ChartContext* CRTimeScale::Context() const
{
    return m_widget->Context();
}

void CRTimeScale::SetColors(QRgb background, QRgb grid, QRgb text)
{
    m_backgroundColor = background & 0xFFFFFF;
    m_gridColor = grid & 0xFFFFFF;
    m_textColor = text & 0xFFFFFF;
}

void CRTimeScale::DelTime(int index)
{
    // An index outside the list is ignored; after a removal the later times move down one slot.
    if (index >= 0 && index < GetTimeCount())
        m_times.erase(m_times.begin() + index);
}

long CRTimeScale::GetPosTime(int index) const
{
    return index < 0 || index >= GetTimeCount() ? -1 : m_times[size_t(index)];
}

// Bisection for the slot of a time, or the last slot before it when there is no exact match. With
// times 10, 20, 30, 40, a time of 25 gives slot 1, 5 gives slot 0 and 50 gives slot 3. An empty
// list also gives 0, so callers that care must check the count.
int CRTimeScale::GetTimePos(long time, eDateType) const
{
    const int n = GetTimeCount();
    if (n == 0)
        return 0;
    int lo = -1;
    int hi = n;
    int r = 0;
    while (lo + 1 < hi) {
        // hi - lo is at least 2 here, so mid falls strictly between them: it is a valid index even
        // while lo is -1, and the range shrinks on each pass.
        const int mid = lo + int((hi - lo) * 0.5 + 0.5);
        r = mid;
        const long at = m_times[size_t(mid)];
        // Slot 0 returns here, which keeps the mid - 1 below from going under the list.
        if (at == time || mid == 0)
            return mid;
        if (at > time && m_times[size_t(mid - 1)] < time)
            return mid - 1;
        if (at < time && mid < n - 1 && m_times[size_t(mid + 1)] > time)
            return mid;
        if (at > time)
            hi = mid;
        else
            lo = mid;
    }
    // Reached for a time after the last one, with r left at the last slot.
    return r;
}

int CRTimeScale::GetVirtualTimePos(long time, eDateType type, int) const
{
    if (m_times.empty() || time < 0)
        return 0;
    return GetTimePos(time, type);
}

bool CRTimeScale::GetGeometry(TimeAxisGeometry& geometry) const
{
    const CRGraphLayer* layer = m_widget->GetAnyPrimitiveLayer();
    const CTimeScrollBar* bar = m_widget->GetScrollBar();
    // The caller's geometry is left untouched on failure. A missing scroll bar is no failure: it
    // gives zero visible slots.
    if (!layer)
        return false;
    const QRect rect = layer->GetRect();
    geometry.left = rect.left();
    geometry.right = rect.right();
    geometry.count = bar ? bar->GetVisibleSlotCount() : 0;
    geometry.first = bar ? bar->GetFirstVisibleSlot() : 0;
    return true;
}

long CRTimeScale::GetPointTime(const QPoint& point) const
{
    TimeAxisGeometry geometry;
    if (!GetGeometry(geometry))
        return 0;
    // A point over a slot without a time gives -1, while a missing layer gives 0.
    return GetPosTime(geometry.XToSlot(point.x()));
}

// Extends the list past both ends by whole periods. With 100 times and DATE_DAY, index 102 is
// three days after the last time, and index -2 is two days before the first.
long CRTimeScale::GetVirtualPosTime(int index, eDateType type) const
{
    const int n = GetTimeCount();
    if (n == 0)
        return 0;
    if (index >= 0 && index < n)
        return m_times[size_t(index)];
    if (index < 0)
        return StepTime(m_times.front(), type, index);
    return StepTime(m_times.back(), type, index - (n - 1));
}

void CRTimeScale::Serialize(CXMLWorkData* node, bool reading)
{
    if (!node)
        return;
    std::unique_ptr<CXMLWorkData> child(node->createNode("TimeScale", 0));
    if (!child)
        return;
    if (reading) {
        child->readParameters();
        // The colours are not part of the saved data; they are taken from the widget again.
        SetColors(m_widget->GetBackgroundColor(), m_widget->GetGridColor(), m_widget->GetFontColor());
        m_autoScroll = child->readBool("AutoScroll", true);
        m_autoScrollPositions = child->readInteger("AutoScrollPositions", m_autoScrollPositions);
        // The button on the bar has to follow the value just read.
        if (CTimeScrollBar* bar = m_widget->GetScrollBar())
            bar->SetRBtnState(m_autoScroll);
        return;
    }
    child->writeBool("AutoScroll", m_autoScroll);
    child->writeInteger("AutoScrollPositions", m_autoScrollPositions);
    // Written last, once both values have been set on the node.
    child->writeParameters();
}

void CRTimeScale::ApplyPropertyPage()
{
    SetColors(m_widget->GetBackgroundColor(), m_widget->GetGridColor(), m_widget->GetFontColor());
    if (CTimeScrollBar* bar = m_widget->GetScrollBar())
        bar->SetRBtnState(m_autoScroll);
    // While the chart loads, neither the move nor the repaint is done. Otherwise the chart is
    // moved first, so that the repaint shows the new position.
    if (m_autoScroll && !m_widget->IsLoading()) {
        m_widget->MoveGraphics2Autopos();
        Context()->ShowLogInfo(LogTypeInfo, LogLevel5, QStringLiteral("update"));
        m_widget->update();
    }
}

void CRTimeScale::ChangeAutoScrollStatus(bool on)
{
    m_autoScroll = on;
    m_widget->SetAutoscrollPropertyChecked(on);
    // Switching off only records the state; the chart stays where it is.
    if (on && !m_widget->IsLoading()) {
        m_widget->MoveGraphics2Autopos();
        Context()->ShowLogInfo(LogTypeInfo, LogLevel5, QStringLiteral("update"));
        m_widget->update();
    }
}

namespace {
enum class Unit { Date, Month, Year, Hour, Minute };

bool Differs(Unit unit, const CivilTime& a, const CivilTime& b)
{
    switch (unit) {
    case Unit::Date:
        return !a.SameDate(b);
    case Unit::Month:
        // The year counts too, or a jump from January to the next January would pass as the same
        // month.
        return a.month != b.month || a.year != b.year;
    case Unit::Year:
        return a.year != b.year;
    case Unit::Hour:
        return a.hour != b.hour;
    case Unit::Minute:
        return a.minute != b.minute;
    }
    return false;
}

// The start of the unit after the one that holds `time`: every time before it shares the
// unit's field with `time`.
long long NextBoundary(Unit unit, long long time)
{
    const auto after = [time](long long step) {
        // Floors times before 1970 as well: -30 with a step of 60 gives -1, so the next boundary
        // is 0. A time on a boundary gives the following one: 120 gives 180.
        const long long floored = time / step - (time % step < 0 ? 1 : 0);
        return (floored + 1) * step;
    };
    switch (unit) {
    case Unit::Minute:
        return after(60);
    case Unit::Hour:
        return after(3600);
    case Unit::Date:
        return after(86400);
    case Unit::Month: {
        const CivilTime at = CivilTime::FromUtc(time);
        // In December this asks for month 13, which DaysFromCivil turns into January of the next
        // year.
        return CivilTime::DaysFromCivil(at.year, at.month + 1, 1) * 86400;
    }
    case Unit::Year:
        return CivilTime::DaysFromCivil(CivilTime::FromUtc(time).year + 1, 1, 1) * 86400;
    }
    return time + 1;
}

QDateTime Utc(long time)
{
    return QDateTime::fromSecsSinceEpoch(time, Qt::UTC);
}
} // namespace

// One row of labels: how it finds its boundaries and how it fits its texts.
struct CRTimeScale::LabelRow
{
    // What happens when a label lacks room: DayLong and MonthLong try the short pattern,
    // HourMinute holds the next tick back, DayShort leaves the label out, Year keeps labels a
    // text's width apart, and Always draws regardless.
    enum Fit { DayLong, HourMinute, MonthLong, DayShort, Year, Always };
    Unit unit;
    Fit fit;
    // A coarse row has its labels in the lower half of the strip and ticks over its full height; a
    // fine row uses the upper half.
    bool coarse;
    bool solid;
    // Keeps only the hours or minutes that divide by it; 1 keeps every boundary.
    int multiple;
    QString longPattern;
    QString shortPattern;
};

void CRTimeScale::DrawLabel(QPainter& painter, const LabelRow& row, const QString& text, int left) const
{
    // Measured from an empty rectangle at the origin, so only the size of the result is used.
    const QRect bounds
        = m_widget->TextLayouts().Bounds(painter, QRect(0, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    const int top = int(m_rect.top() + m_height * (row.coarse ? 0.5 : 0.02));
    // DrawRow leaves its tick pen on the painter, so each label sets the text colour again.
    painter.setPen(QColor(m_textColor));
    // A glyph may reach a pixel or two past the text's box.
    const QRect label(left, top, bounds.width(), bounds.height());
    if (!m_widget->PaintsOver(label.adjusted(-2, -2, 2, 2)))
        return;
    m_widget->TextLayouts().Draw(painter, label, Qt::AlignCenter, text);
}

int CRTimeScale::TextWidth(QPainter& painter, const QString& text) const
{
    return m_widget->TextLayouts()
        .Bounds(painter, QRect(0, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, text)
        .width();
}

// Walks the visible boundaries from left to right. A label belongs to the interval that its
// boundary opens, and its room is known only at the next boundary, so each label is drawn one
// boundary late and the last one after the loop.
void CRTimeScale::DrawRow(
    QPainter& painter, const LabelRow& row, const TimeAxisGeometry& geometry, int axisLeft)
{
    const int n = GetTimeCount();
    const int first = geometry.first;
    const long candlesLast = m_widget->GetCandlesLastTime();
    QPen tick(QColor(m_gridColor), 1, row.solid ? Qt::SolidLine : Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    const int tickBottom = row.coarse ? m_rect.bottom() + 1 : int(m_rect.top() + m_height * 0.5);
    const QRect panes = m_widget->GetAreasRect();

    // remembered is the last boundary that passed the unit and multiple tests; labelled and bx
    // belong to the last one accepted for a tick. They part when HourMinute refuses a boundary for
    // lack of room.
    long rememberedTime = GetPosTime(first);
    CivilTime remembered = CivilTime::FromUtc(rememberedTime);
    QDateTime labelled = Utc(rememberedTime);
    // Zero means that no boundary has been accepted yet, so the stretch left of the first one gets
    // no label.
    int bx = 0;
    int lastYearX = 0;
    int lastSlot = -1;

    auto text = [&](const QDateTime& at, bool longForm) {
        return at.toString(longForm ? row.longPattern : row.shortPattern);
    };
    // The label of the interval from the labelled boundary to x; false when it must wait.
    auto labelInterval = [&](int x, bool last) {
        const QString longText = text(labelled, true);
        const int width = TextWidth(painter, longText);
        switch (row.fit) {
        case LabelRow::DayLong: {
            // The text starts three pixels after its tick: with bx 100 and x 140 it has 37 pixels.
            const int available = x - 3 - bx;
            if (last) {
                // The last interval is not closed by a tick; its label is drawn in the long form
                // or not at all.
                if (width < available)
                    DrawLabel(painter, row, longText, bx + 3);
            } else if (width <= available) {
                DrawLabel(painter, row, longText, bx + 3);
            } else {
                const QString shortText = text(labelled, false);
                if (TextWidth(painter, shortText) < available)
                    DrawLabel(painter, row, shortText, bx + 3);
            }
            return true;
        }
        case LabelRow::HourMinute:
            if (width < x - 3 - bx) {
                DrawLabel(painter, row, longText, bx + 3);
                return true;
            }
            // Makes the caller drop the boundary at x, tick included, and keep the old one open.
            // With a text 30 wide and bx at 100, a boundary at 120 leaves 17 pixels and is
            // refused; the next at 140 leaves 37, so the label of 100 is drawn and 140 gets its
            // tick.
            return false;
        case LabelRow::MonthLong: {
            const int available = x - bx;
            // The last month is written in full even when it does not fit.
            if (last || width <= available) {
                DrawLabel(painter, row, longText, bx + 3);
            } else {
                const QString shortText = text(labelled, false);
                if (TextWidth(painter, shortText) < available)
                    DrawLabel(painter, row, shortText, bx + 3);
            }
            return true;
        }
        case LabelRow::DayShort:
            if (width < x - bx)
                DrawLabel(painter, row, longText, bx + 3);
            return true;
        case LabelRow::Year:
            // Measured from the last year drawn, not the last tick. With a text 25 wide and a year
            // drawn at 100, a boundary at 128 is left without a label and one at 129 gets it.
            if (lastYearX == 0 || (bx - 3) - lastYearX > width) {
                DrawLabel(painter, row, longText, bx + 3);
                lastYearX = bx;
            }
            return true;
        case LabelRow::Always:
            DrawLabel(painter, row, longText, bx + 3);
            return true;
        }
        return true;
    };

    // The slots are in time order, so a row's boundaries are found by bisection from one to
    // the next rather than by reading every slot on screen: a slot the walk jumps over shares
    // the unit's field with the one before it. Slots past the history repeat its last time.
    const auto timeAt = [&](int i) { return GetPosTime(std::min(first + i, n - 1)); };
    // The first slot after `from`, before `end`, whose time reaches `bound`; times out of order (a
    // history past 2038 in 32 bits) only end the row sooner.
    const auto firstReaching = [&](int from, int end, long long bound) {
        // Starting one past `from` moves the walk on by at least one slot, which is what ends the
        // loop below. When no time reaches the bound, the result is `end`.
        int lo = from + 1;
        int hi = end;
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (timeAt(mid) < bound)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    };
    // Visible slots that have a time of their own: with 100 times, first 90 and a count of 30,
    // that is 10.
    int reach = std::max(0, std::min(geometry.count, n - first));
    if (row.fit == LabelRow::HourMinute) {
        // The fine row stops at the last candle's slot.
        int lo = 0;
        int hi = geometry.count;
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (timeAt(mid) > candlesLast)
                hi = mid;
            else
                lo = mid + 1;
        }
        // lo is the first visible slot later than the last candle. If that candle is in slot 6, lo
        // is 7 and the walk covers slots 0 to 6.
        lastSlot = lo - 1;
        reach = std::min(reach, lo);
    }
    // At most one tick a pixel column, whatever the times say.
    int lastLineX = std::numeric_limits<int>::min();
    // i moves only through firstReaching, so each `continue` below searches on from the slot just
    // looked at.
    for (int i = 0; reach > 0;) {
        i = firstReaching(i, reach, NextBoundary(row.unit, timeAt(i)));
        if (i >= reach)
            break;
        const long time = timeAt(i);
        if (time == rememberedTime)
            continue;
        const CivilTime at = CivilTime::FromUtc(time);
        if (!Differs(row.unit, at, remembered))
            continue;
        if (row.multiple > 1) {
            // The first slot of a new hour is tested by its hour alone: with a multiple of 6, a
            // slot at 12:05 passes when there is none at 12:00.
            const int value = row.unit == Unit::Hour ? at.hour : at.minute;
            if (value % row.multiple != 0)
                continue;
        }
        // Set before the room is checked, so a boundary refused below is passed over and not tried
        // again.
        remembered = at;
        rememberedTime = time;
        const int x = geometry.SlotToX(i, axisLeft);
        if (x < bx)
            continue;
        // The first accepted boundary has no labelled interval before it, so it goes straight to
        // its tick.
        if (bx != 0 && !labelInterval(x, false))
            continue;
        if (x != lastLineX) {
            painter.setPen(tick);
            m_lines.DrawLine(painter, QPoint(x, m_rect.top()), QPoint(x, tickBottom));
            // The grid line continues the tick through the panes with the same pen, solid or
            // dotted as the row asks.
            if (m_widget->IsVerticalGrid() && panes.isValid())
                m_lines.DrawLine(painter, QPoint(x, panes.top()), QPoint(x, panes.bottom()));
            lastLineX = x;
        }
        // Moved only after labelInterval has used the previous values.
        labelled = Utc(time);
        bx = x;
    }
    // No boundary was accepted, so there is no open interval to label.
    if (bx == 0)
        return;
    // The x of a slot is found only where a label may go; the fine row ends at the last candle's.
    const int end = row.fit == LabelRow::HourMinute
        ? (lastSlot < 0 ? 0 : geometry.SlotToX(lastSlot, axisLeft))
        : geometry.SlotToX(geometry.count - 1, axisLeft);
    labelInterval(end, true);
}

// For a visible range with no boundary of the coarse unit. On an axis from 0 to 199, a text 40
// wide starts at 80.
void CRTimeScale::DrawCentred(QPainter& painter, const QRect& axis, const QString& text)
{
    const int width = TextWidth(painter, text);
    const int left = axis.left() + (axis.right() + 1 - axis.left()) / 2 - width / 2;
    // DrawLabel reads only `coarse` from the row, so the other values have no effect here.
    LabelRow row { Unit::Date, LabelRow::Always, true, true, 1, QString(), QString() };
    DrawLabel(painter, row, text, left);
}

QRect CRTimeScale::StripRect() const
{
    const int barHeight = m_widget->GetScrollBar() ? m_widget->GetScrollBar()->height() : 0;
    // Corners of a QRect are inclusive, hence the -1. With a widget 500 high, a bar of 15 and a
    // strip of 30, the strip runs from 455 to 484.
    return QRect(QPoint(0, m_widget->height() - barHeight - m_height),
        QPoint(m_widget->width() - 1, m_widget->height() - barHeight - 1));
}

void CRTimeScale::Draw(QPainter& painter)
{
    // Set first, because DrawRow and DrawLabel place everything by m_rect.
    m_rect = StripRect();
    painter.fillRect(m_rect, QColor(m_backgroundColor));
    QRect axis = m_rect.adjusted(m_widget->GetLeftScaleWidth(), 0, -m_widget->GetRightScaleWidth(), 0);

    QFont font = m_font;
    if (auto fonts = Context()->GetProvider<Model::FontModel>())
        font = fonts->GetFont(Model::FontModel::FontGraphTimeScale, true);
    painter.setFont(font);
    // The text colour of the first area, where there is one, replaces the colour from SetColors.
    if (const CRGraphArea* area = m_widget->GetArea(0))
        m_textColor = area->GetProperties().textColor & 0xFFFFFF;

    const CRGraphLayer* layer = m_widget->GetAnyPrimitiveLayer();
    if (!layer)
        return;
    // Gives the axis the layer's width but keeps its own left edge: a layer from 5 to 405 and an
    // axis starting at 60 end at 460.
    axis.setRight(layer->GetRect().right() - layer->GetRect().left() + axis.left());
    painter.setPen(QPen(QColor(m_gridColor)));
    // The line between the rows: for a strip from 455 to 484 it lies at 470.
    const int middle = m_rect.bottom() + 1 - (m_rect.bottom() + 1 - m_rect.top()) / 2;
    painter.drawLine(m_rect.left(), middle, m_rect.right(), middle);

    TimeAxisGeometry geometry;
    GetGeometry(geometry);
    const int n = GetTimeCount();
    const int firstIndex = geometry.first;
    // Also covers an empty list of times, so both GetPosTime calls below get a valid index.
    if (firstIndex < 0 || firstIndex >= n || geometry.count <= 0)
        return;
    const int lastIndex = std::min(firstIndex + geometry.count, n) - 1;
    const QDateTime first = Utc(GetPosTime(firstIndex));
    const QDateTime last = Utc(GetPosTime(lastIndex));
    // Counts calendar dates, not spans of 24 hours: 23:00 to 01:00 is one day.
    const qint64 days = first.date().daysTo(last.date());
    ChartContext* module = Context();

    // Up to 14 days the strip shows dates with hours or minutes above them, up to 199 days months
    // with dates, and beyond that years with months. The upper row is dropped past 69 days in the
    // month view and past 699 in the year view.
    if (days <= 14) {
        if (first.date() == last.date())
            DrawCentred(painter, axis, first.toString(module->tr("G0ddMMMyyyy")));
        else
            DrawRow(painter,
                { Unit::Date, LabelRow::DayLong, true, true, 1, module->tr("G0ddMMM"), QStringLiteral("dd") },
                geometry, axis.left());
        const qint64 secs = first.secsTo(last);
        LabelRow fine { Unit::Minute, LabelRow::HourMinute, false, false, 1, module->tr("G0hhmm"),
            QString() };
        // Each limit is one second over a whole or half hour count, so a span of exactly 72 hours
        // still gets 6-hour steps. Eight hours, 28800 seconds, gives a boundary every hour, and
        // half an hour or less one every minute.
        if (secs >= 259201) {
            fine.unit = Unit::Hour;
            fine.multiple = 12;
        } else if (secs >= 129601) {
            fine.unit = Unit::Hour;
            fine.multiple = 6;
        } else if (secs >= 43201) {
            fine.unit = Unit::Hour;
            fine.multiple = 3;
        } else if (secs >= 21601) {
            fine.unit = Unit::Hour;
        } else if (secs >= 10801) {
            fine.multiple = 30;
        } else if (secs >= 3601) {
            fine.multiple = 10;
        } else if (secs >= 1801) {
            fine.multiple = 5;
        }
        DrawRow(painter, fine, geometry, axis.left());
    } else if (days <= 199) {
        if (first.date().year() == last.date().year() && first.date().month() == last.date().month())
            DrawCentred(painter, axis, first.toString(module->tr("G0MMMMyyyy")));
        else
            DrawRow(painter,
                { Unit::Month, LabelRow::MonthLong, true, false, 1, module->tr("G0MMMyyyy"),
                    QStringLiteral("MMM") },
                geometry, axis.left());
        if (days <= 69) {
            // Past 39 days the month is left out of the date to save width.
            const QString pattern = days <= 39 ? module->tr("G0ddMM") : QStringLiteral("dd");
            DrawRow(painter, { Unit::Date, LabelRow::DayShort, false, false, 1, pattern, pattern }, geometry,
                axis.left());
        }
    } else {
        if (first.date().year() == last.date().year())
            DrawCentred(painter, axis, first.toString(QStringLiteral("yyyy")));
        else
            DrawRow(painter,
                { Unit::Year, LabelRow::Year, true, false, 1, QStringLiteral("yyyy"),
                    QStringLiteral("yyyy") },
                geometry, axis.left());
        if (days <= 699)
            DrawRow(painter,
                { Unit::Month, LabelRow::Always, false, false, 1, QStringLiteral("MMM"),
                    QStringLiteral("MMM") },
                geometry, axis.left());
    }
}
