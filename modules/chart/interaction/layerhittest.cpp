/*
 * Decides which drawn item of a layer lies under the pointer and builds the tool tip for it.
 * GetToolTipInfo goes through the primitives; IsPrimitiveUnderMouse turns the pointer's x into a
 * slot counted from the first visible bar and hands over to the test for the primitive's type. A
 * hit appends its text to the layer's own tool tip string, so hit tests change shared state, and
 * only GetToolTipInfo clears that string. Positions come from the painter's column function and
 * the layer's CalcY, so that tests follow the drawing.
 */
#include "modules/chart/interaction/layerhittest.h"

#include "api/datapointrecords.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/lines/newspoint.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/painting/layerpainter.h"
#include "modules/chart/painting/layerpaintstate.h"
#include "modules/chart/scales/valuesscales.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "services/files/desktop.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr int kTolerance = 5;
// Range boxes are walked from this far left of the view, as the painter walks them.
constexpr int kOutside = 500;

// The ends may come in either order, and both widened limits count as inside: 8 lies within 20 and
// 10 at tolerance 5, since the range is 5 to 25.
bool Within(int v, int a, int b, int t)
{
    return v >= std::min(a, b) - t && v <= std::max(a, b) + t;
}

bool IsRoot(const CRPrimitive* p)
{
    return p->GetIndicator() && p->GetIndicator()->IsRoot();
}

bool IsIntraday(const CRPrimitive* p)
{
    return p->GetDpa() && p->GetDpa()->name.period.kind == 'I';
}

// These types are drawn as segments between bars, so they are tested against the slot after the
// pointer and the bar before it, not against one bar.
bool IsLineType(PRIMITIVE_TYPES type)
{
    return type == PRIMITIVE_INDICATOR || type == PRIMITIVE_CLOSE_LINE || type == PRIMITIVE_TICK_LINE
        || type == PRIMITIVE_AREA;
}

// Decimals come from the array's digits, so a point size of 0 never reaches a logarithm.
int Decimals(const CRPrimitive* p)
{
    return std::clamp(int(p->GetDpa()->precision), 0, 15);
}

QString Number(double value, int decimals)
{
    return QString::asprintf("%0.*f", decimals, value);
}
} // namespace

// The slot geometry comes from the layer's paint state, so the answers fit the picture which that
// state describes.
LayerHitTest::LayerHitTest(CRGraphLayer& layer)
    : m_layer(layer)
    , m_rect(layer.GetRect())
    , m_barWidth(layer.PaintState().barWidth)
    , m_barsOnScreen(layer.PaintState().barsOnScreen)
    , m_firstVisible(layer.PaintState().firstVisible)
{
}

// Measures the distance from the point to the rectangle's diagonal, taken from the raw corners, so
// an inverted rectangle is a valid line. The second end lies one pixel beyond the given corner; a
// line given with equal x values therefore has dx = -1 and takes the general formula.
bool LayerHitTest::PtInLine(const QRect& rect, const QPoint& point, int tolerance)
{
    const QPoint a(rect.left(), rect.top());
    const QPoint b(rect.right() + 1, rect.bottom() + 1);
    const int t = tolerance;
    if (!Within(point.x(), a.x(), b.x(), t) || !Within(point.y(), a.y(), b.y(), t))
        return false;
    if (a.y() == b.y())
        return std::abs(a.y() - point.y()) < t;
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    if (dx == 0)
        return t > 0;
    // The vertical gap to the line times |dx| / length is the perpendicular distance. For ends
    // (100,50) and (101,81) and the point (103,60), yl is 143, and 83 * 1 / 31.02 gives 2.7, a hit
    // at tolerance 5.
    const double yl = std::trunc(b.y() + (point.x() - b.x()) * dy / dx + 0.5);
    const double distance = std::abs((point.y() - yl) * dx) / std::sqrt(dx * dx + dy * dy);
    return t > distance;
}

bool LayerHitTest::PtInLine(
    const QPoint& topLeft, const QPoint& bottomRight, const QPoint& point, int tolerance)
{
    return PtInLine(QRect(topLeft, bottomRight), point, tolerance);
}

// Corners may be swapped, as in a candle that closes above its open; the tolerance argument has no
// effect here.
bool LayerHitTest::PtInRect(const QRect& rect, const QPoint& point, int)
{
    return rect.normalized().contains(point);
}

int LayerHitTest::X(int slot) const
{
    return LayerPainter::Column(m_rect, m_barWidth, m_barsOnScreen, slot);
}

int LayerHitTest::Y(double value) const
{
    return m_layer.CalcY(value);
}

// A slot becomes an index by adding the first visible one, and the index becomes a data position,
// which is negative where the slot has no data. The bounds are tested before GetPos, so callers
// may pass slots outside the array.
bool LayerHitTest::HasBar(const CRPrimitive* p, int slot) const
{
    const int index = m_firstVisible + slot;
    return index >= 0 && index < p->GetPosSize() && p->GetPos(index) >= 0
        && p->GetDataPoint(p->GetPos(index)) != nullptr;
}

// Copies at most pointSize bytes over a zeroed record, so fields that a shorter point format lacks
// read as 0. On false the record is not filled and must not be used. The primitive needs a data
// array, which IsPrimitiveUnderMouse checks beforehand.
bool LayerHitTest::ReadBar(const CRPrimitive* p, int slot, coreCalcDpa& bar) const
{
    if (!HasBar(p, slot))
        return false;
    std::memset(&bar, 0, sizeof bar);
    const size_t size = std::min(size_t(std::max(int(p->GetDpa()->pointSize), 0)), sizeof bar);
    std::memcpy(&bar, p->GetDataPoint(p->GetPos(m_firstVisible + slot)), size);
    return true;
}

bool LayerHitTest::IsPrimitiveUnderMouse(CRPrimitive* p, const QPoint& point, bool select)
{
    // The old news choice is dropped before any early return, so a selecting test that finds
    // nothing leaves no stale point.
    if (p && select)
        p->SetSelectedNewsPos(-1);
    if (!p || p->IsPosEmpty() || m_barsOnScreen <= 0 || !p->GetDpa())
        return false;
    // The reverse of slot to column. With left 0, width 1000, 100 bars of width 10 and x = 57, f
    // is 5.2, so nearest is 5 and following is 6.
    const float f = (float(point.x() - m_rect.left()) - 0.5f * m_barWidth) * float(m_barsOnScreen)
        / float(m_rect.right() - m_rect.left() + 1);
    const int nearest = int(f + 0.5f);
    const int following = int(f + 1.0f);
    const PRIMITIVE_TYPES type = p->GetType();
    // News goes first because its marker may belong to a slot other than the pointer's, which the
    // range check below would reject.
    if (type == PRIMITIVE_NEWS)
        return NewsHit(p, point, nearest, select);
    const int slot = IsLineType(type) ? following : nearest;
    // A range box can cover slots that have no entry of their own, so its test does its own bounds
    // checks.
    if (type != PRIMITIVE_RANGE_BOXES
        && (m_firstVisible + slot < 0 || m_firstVisible + slot >= p->GetPosSize()))
        return false;
    if (IsLineType(type))
        return LineHit(p, point, nearest, following);

    coreCalcDpa bar;
    const int x = X(slot);
    switch (type) {
    case PRIMITIVE_DOTS:
    case PRIMITIVE_VALUE_DOTS: {
        if (slot == 0 || !ReadBar(p, slot, bar))
            return false;
        const int y = Y(double(float(bar.close)));
        bool hit = false;
        // On narrow bars the dot is treated as a point with the line tolerance, otherwise it would
        // be too small to hit.
        if (m_barWidth < 5) {
            hit = PtInLine(QRect(x, y, 1, 1), point, kTolerance);
        } else {
            // A bar width of 12 gives r = 3 and d = 5, a square from x - 3 to x + 2.
            const int r = std::max(1, int(m_barWidth * 0.25f));
            const int d = std::max(0, int(m_barWidth * 0.5f + 0.5f) - 1);
            hit = PtInRect(QRect(QPoint(x - r, y - r), QPoint(x - r + d, y - r + d)), point, 0);
        }
        if (hit)
            Describe(p, bar, false);
        return hit;
    }
    case PRIMITIVE_HISTOGRAM: {
        if (slot == 0 || !ReadBar(p, slot, bar))
            return false;
        // The column runs from the value to the typeBorder level; its hit zone is the tolerance
        // around the centre line, whatever the bar width.
        const QRect rect(QPoint(x, Y(double(float(bar.close)))), QPoint(x, Y(p->GetDpa()->typeBorder)));
        if (!PtInLine(rect, point, kTolerance))
            return false;
        Describe(p, bar, false);
        return true;
    }
    case PRIMITIVE_CANDLES: {
        if (!ReadBar(p, slot, bar))
            return false;
        const float half = m_barWidth / 2;
        const QRect body(
            QPoint(int(float(x) - half), Y(bar.open)), QPoint(int(float(x) + half), Y(bar.close)));
        // The body must contain the pointer, while the high-low line also accepts a pointer near
        // it.
        if (!PtInRect(body, point, 0)
            && !PtInLine(QRect(QPoint(x, Y(bar.high)), QPoint(x, Y(bar.low))), point, kTolerance))
            return false;
        Describe(p, bar, false);
        return true;
    }
    case PRIMITIVE_OHLC: {
        if (!ReadBar(p, slot, bar))
            return false;
        const float half = m_barWidth / 2;
        // Three strokes count: high to low, the open tick to the left and the close tick to the
        // right.
        const bool hit = PtInLine(QRect(QPoint(x, Y(bar.high)), QPoint(x, Y(bar.low))), point, kTolerance)
            || PtInLine(
                QRect(QPoint(int(float(x) - half), Y(bar.open)), QPoint(x, Y(bar.open))), point, kTolerance)
            || PtInLine(QRect(QPoint(x, Y(bar.close)), QPoint(int(float(x) + half), Y(bar.close))), point,
                kTolerance);
        if (hit)
            Describe(p, bar, false);
        return hit;
    }
    case PRIMITIVE_RANGE_BOXES:
        return RangeBoxHit(p, point, nearest);
    default:
        return false;
    }
}

bool LayerHitTest::LineHit(CRPrimitive* p, const QPoint& point, int nearest, int following)
{
    // The bars at or after the pointer's slot and before it.
    const int next = NextBar(p, following - 1);
    const int previous = PreviousBar(p, following);
    // Before the first bar or after the last there is no segment, and one of the two slots has no
    // bar.
    if (!HasBar(p, next) || !HasBar(p, previous))
        return false;
    bool useFollowing = nearest == following;
    // Across a gap an indicator describes the bar fewer slots away, the right one on a tie: with
    // previous 4, following 6 and next 9, the distances are 2 and 3, so the left bar is taken.
    if (p->GetType() == PRIMITIVE_INDICATOR)
        useFollowing = next - following <= following - previous;
    if (SegmentHit(p, point, previous, next, useFollowing))
        return true;
    // Where bars are narrower than the tolerance, a steep segment beside this one is drawn
    // across the pointer's column too.
    for (int right = previous, left = PreviousBar(p, previous);
         left >= -m_firstVisible && X(right) >= point.x() - kTolerance;
         right = left, left = PreviousBar(p, left))
        if (SegmentHit(p, point, left, right, point.x() - X(left) >= X(right) - point.x()))
            return true;
    // The same walk to the right, until the segment starts beyond the tolerance or the bars end.
    // Here the bar closer in pixels is described.
    for (int left = next, right = NextBar(p, next); HasBar(p, right) && X(left) <= point.x() + kTolerance;
         left = right, right = NextBar(p, right))
        if (SegmentHit(p, point, left, right, point.x() - X(left) >= X(right) - point.x()))
            return true;
    return false;
}

// Always moves at least one slot. With no earlier bar it returns a slot whose index is below 0,
// which HasBar rejects and which ends the walk in LineHit.
int LayerHitTest::PreviousBar(const CRPrimitive* p, int slot) const
{
    do
        --slot;
    while (m_firstVisible + slot >= 0 && !HasBar(p, slot));
    return slot;
}

// With no later bar the result lies at or past the end of the array, so callers must check it with
// HasBar.
int LayerHitTest::NextBar(const CRPrimitive* p, int slot) const
{
    do
        ++slot;
    while (m_firstVisible + slot < p->GetPosSize() && !HasBar(p, slot));
    return slot;
}

// The drawn segment between the bars of two slots; on a hit the right or the left bar is described.
bool LayerHitTest::SegmentHit(CRPrimitive* p, const QPoint& point, int left, int right, bool describeRight)
{
    coreCalcDpa a;
    coreCalcDpa b;
    if (!ReadBar(p, right, a) || !ReadBar(p, left, b))
        return false;
    // The right end goes in first; PtInLine does not normalize its corners, so the slope is kept.
    const QPoint pa(X(right), Y(double(float(a.close))));
    const QPoint pb(X(left), Y(double(float(b.close))));
    if (!PtInLine(pa, pb, point, kTolerance))
        return false;
    Describe(p, describeRight ? a : b, p->GetType() == PRIMITIVE_INDICATOR);
    return true;
}

// The boxes as the painter walks them; the first box holding the pointer decides.
bool LayerHitTest::RangeBoxHit(CRPrimitive* p, const QPoint& point, int nearest)
{
    const bool intraday = IsIntraday(p);
    const int width = m_rect.right() - m_rect.left() + 1;
    const auto column = [&](int i) {
        // The product is taken in 64 bits so that it can't overflow. Intraday columns are shifted
        // right by one bar width.
        const qint64 offset = (qint64(width) * i) / m_barsOnScreen;
        return intraday ? int(float(m_rect.left()) + m_barWidth + float(offset))
                        : int(m_rect.left() + offset);
    };
    const int future = m_layer.GetWidget() ? m_layer.GetWidget()->GetFutureSlotCount() : 0;
    for (int i = -kOutside; i < future + m_barsOnScreen + kOutside; ++i) {
        if (!HasBar(p, i))
            continue;
        const int index = m_firstVisible + i;
        // A box reaches to the next index that has data. Here next is an index, not a slot, hence
        // the subtraction of m_firstVisible below.
        int next = -1;
        for (int j = index + 1; j < p->GetPosSize() && next < 0; ++j)
            if (p->GetPos(j) != -1)
                next = j;
        if (next < 0)
            next = intraday ? p->GetPosSize() - future : p->GetLastSignedTimePos() + 1;
        const int c = column(i);
        const int cn = column(next - m_firstVisible);
        if (c < 0 && cn < 0)
            continue;
        if (c == cn)
            return false;
        coreCalcDpa bar;
        ReadBar(p, i, bar);
        // An intraday box takes its values from the bar at its right end; the last one, with no
        // such bar, keeps its own.
        if (intraday && HasBar(p, next - m_firstVisible))
            ReadBar(p, next - m_firstVisible, bar);
        // The right edge stops one pixel short, so neighbours share no column: edges 100 and 110
        // cover 100 to 109.
        const QRect box(QPoint(std::min(c, cn), Y(bar.high)), QPoint(std::max(c, cn) - 1, Y(bar.low)));
        if (!PtInRect(box, point, 0))
            continue;
        if (box.normalized().isEmpty())
            return false;
        // The bar to describe is the pointer's slot for intraday data, else the slot at the box's
        // left edge: 50 pixels into a width of 1000 with 100 bars gives 5.
        int s = intraday
            ? nearest
            : int(float(m_barsOnScreen) * float(std::min(c, cn) - m_rect.left()) / float(width) + 0.5f);
        if (m_firstVisible + s < 0)
            return true;
        if (m_firstVisible + s >= p->GetPosSize())
            --s;
        // Empty slots are skipped to the left for a box that starts before the view, otherwise to
        // the right.
        const int direction = i < 0 ? -1 : 1;
        while (m_firstVisible + s >= 0 && m_firstVisible + s < p->GetPosSize() && !HasBar(p, s))
            s += direction;
        if (ReadBar(p, s, bar))
            Describe(p, bar, false);
        // The box is hit even when no bar was found to describe; the tip then gains no text.
        return true;
    }
    return false;
}

// Centred on the slot's column, with its last row 4 pixels above the layer's bottom: a picture 16
// high over bottom 400 covers rows 381 to 396.
QRect LayerHitTest::NewsRect(int slot) const
{
    const QPixmap& picture = m_layer.PaintState().news;
    const int left = X(slot) - picture.width() / 2;
    const int bottom = m_rect.bottom();
    return QRect(QPoint(left, bottom - picture.height() - 3), QPoint(left + picture.width() - 1, bottom - 4));
}

// The marker must hold the pointer strictly: its border is not part of it. The slot under the
// pointer, or else the nearest marker holding it, names the news point; a selecting test keeps
// that point, also when the marker under the pointer is not hit.
bool LayerHitTest::NewsHit(CRPrimitive* p, const QPoint& point, int slot, bool select)
{
    if (slot < 0)
        return false;
    const auto inside = [&](int s) {
        const QRect r = NewsRect(s);
        return point.x() > r.left() && point.x() < r.right() && point.y() > r.top() && point.y() < r.bottom();
    };
    int found = -1;
    if (HasBar(p, slot)) {
        found = slot;
    } else {
        // Slots to the right are searched before those to the left, and only when the pointer's
        // own slot has no bar.
        for (int s = slot + 1; s < m_barsOnScreen && found < 0; ++s)
            if (HasBar(p, s) && inside(s))
                found = s;
        for (int s = slot - 1; s >= 0 && found < 0; --s)
            if (HasBar(p, s) && inside(s))
                found = s;
    }
    const int position = found >= 0 ? p->GetPos(m_firstVisible + found) : -1;
    if (select)
        p->SetSelectedNewsPos(position);
    // The rectangle of the pointer's own slot must hold it too, even when the point found belongs
    // to a neighbour.
    if (found < 0 || !inside(slot))
        return false;
    const NewsPoint news(p->GetDataPoint(position), p->GetDpa()->pointSize);
    QStringList items;
    for (int k = 0; k < news.Count(); ++k)
        items << QDateTime::fromSecsSinceEpoch(news.Time(k), Qt::UTC).toString(QStringLiteral("hh:mm"))
                + QLatin1Char(' ') + news.Text(k);
    QString& tip = m_layer.ToolTipText();
    if (!tip.isEmpty() && !items.isEmpty())
        tip += QStringLiteral("\n\n");
    tip += items.join(QStringLiteral("\r\n"));
    return true;
}

void LayerHitTest::Describe(CRPrimitive* p, const coreCalcDpa& bar, bool unrounded)
{
    const zqDataPointArray* array = p->GetDpa();
    ChartContext* module = m_layer.Context();
    const PRIMITIVE_TYPES type = p->GetType();
    const bool intraday = IsIntraday(p);
    const int n = Decimals(p);
    const QDateTime at = QDateTime::fromSecsSinceEpoch(bar.time, Qt::UTC);
    // The text opens with a line break because the prefix, put in front at the end, forms the
    // first line.
    QString text = QStringLiteral("\n") + at.toString(module->tr("G0ddMMyyyy"));
    if (intraday)
        text += QStringLiteral("\n") + at.toString(module->tr("G0hhmmss"));
    QString prefix;
    if (type == PRIMITIVE_CANDLES || type == PRIMITIVE_OHLC || type == PRIMITIVE_RANGE_BOXES) {
        text += QStringLiteral("\nOpen %1\nHigh %2\nLow %3\nClose %4")
                    .arg(Number(bar.open, n), Number(bar.high, n), Number(bar.low, n), Number(bar.close, n));
        prefix = p->GetDescription();
    } else {
        BaseDpa::FieldType field = intraday ? BaseDpa::TICK : BaseDpa::VALUE;
        if (type == PRIMITIVE_CLOSE_LINE && !intraday)
            field = BaseDpa::CLOSE;
        // Dots override the intraday choice: they show the close for a root indicator and a plain
        // value otherwise.
        if (type == PRIMITIVE_DOTS || type == PRIMITIVE_VALUE_DOTS)
            field = IsRoot(p) ? BaseDpa::CLOSE : BaseDpa::VALUE;
        // Unless unrounded is set, the value passes through float, as it does for its y position:
        // 16777217 prints as 16777216.
        const double value = unrounded ? bar.close : double(float(bar.close));
        text += QStringLiteral("\n%1 %2").arg(
            QString::fromLatin1(CRMDataLine::GetFieldName(field)), Number(value, n));
        if (type == PRIMITIVE_CLOSE_LINE
            || ((type == PRIMITIVE_DOTS || type == PRIMITIVE_VALUE_DOTS) && IsRoot(p)))
            prefix = p->GetDescription();
        else if (type == PRIMITIVE_DOTS || type == PRIMITIVE_VALUE_DOTS || type == PRIMITIVE_HISTOGRAM)
            prefix = QString::fromUtf16(array->name.name,
                std::find(std::begin(array->name.name), std::end(array->name.name), u'\0')
                    - array->name.name);
        else
            prefix = p->GetNameForToolTip();
    }
    QString& tip = m_layer.ToolTipText();
    if (!tip.isEmpty())
        tip += QStringLiteral("\n\n");
    tip += prefix + text;
}

QString LayerHitTest::GetToolTipInfo(const QPoint& point)
{
    QString& tip = m_layer.ToolTipText();
    // Over the value scale the tip is a fixed hint, and no primitive is tested.
    if (Graph::ValuesScales(&m_layer).Contains(point)) {
        tip = m_layer.Context()->tr("gr0271").replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        tip.replace(QStringLiteral("%1"), Common::GetCtrlKeyName());
        return tip;
    }
    if (!m_rect.normalized().contains(point))
        return QString();
    // Clearing is essential: tip refers to the layer's string, to which the tests below append,
    // and the text would otherwise grow with each call.
    tip.clear();
    for (CRPrimitive* p : m_layer.GetPrimitives()) {
        for (const CRLineStudy* study : CRLineStudy::OfPrimitive(p)) {
            const QString more = study->GetToolTipInfo(point);
            if (!tip.isEmpty() && !more.isEmpty())
                tip += QStringLiteral("\n\n");
            tip += more;
        }
        // The result is not needed because a hit has already added its text; false leaves the
        // selected news point alone.
        IsPrimitiveUnderMouse(p, point, false);
    }
    if (CTradeModule* trade = m_layer.Context() ? m_layer.Context()->GetTradeModule() : nullptr) {
        const QString more = trade->GetToolTipInfo(point, &m_layer);
        if (!tip.isEmpty() && !more.isEmpty())
            tip += QStringLiteral("\r\n\r\n");
        tip += more;
    }
    return tip;
}
