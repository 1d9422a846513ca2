/*
 * Paints one chart layer: it refreshes the visible window and value scale, then draws the layer's
 * lines, levels, fills and news marks with a QPainter. UpdatePaintProperties has to succeed first,
 * because the pixel mapping in X and Y rests on the bar width, bar count and scale it leaves in
 * the layer and its paint state. Draw then copies the line list, gives each line a LineState at
 * the same index and runs the passes from back to front. Where several bars share a pixel column,
 * they are gathered into a vertical span in that state, drawn once the column changes.
 */
#include "modules/chart/painting/layerpainter.h"

#include "api/datapointrecords.h"
#include "common/numbers/numbers.h"
#include "fonts/manager.h"
#include "gui/painters/textlayoutcache.h"
#include "modules/chart/areas/autoadjuststate.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/painting/layerpaintstate.h"
#include "modules/chart/scales/valuesscales.h"
#include "modules/chart/sign/cstsign.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/trade/ctradeorder.h"
#include "modules/chart/trade/ctradeposition.h"
#include "modules/chart/visitors/chartvisitors.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace {
// Marks a range end that nothing has set yet: the maximum starts at minus this value and the
// minimum at plus this value, so the first real price replaces both.
constexpr double kUnset = double(FLT_MAX);
// Extra bar slots that the passes walk beyond the visible ones, so that a line leaving the screen
// is still joined to its next point; the clip rectangle cuts what falls outside.
constexpr int kOutside = 500;
// DrawNews turns the distance from the newest item into a capital letter, and 26 is as far as A to
// Z reaches.
constexpr int kNewsShown = 26;
// Pixels taken off the height used for the value scale when the layer has a news line; the news
// pictures sit at the bottom edge.
constexpr int kNewsReserve = 25;
const QColor kSelection(255, 199, 143);
const QColor kEmptyAreaFill(205, 214, 224);
const QColor kNewsLetter(QStringLiteral("#464545"));

// The square cap makes a stroke reach half its width beyond both end points, which DrawHistogram
// allows for when it shortens its columns.
QPen ChartPen(const QColor& color, int width, Qt::PenStyle style)
{
    return QPen(QBrush(color), width, style, Qt::SquareCap, Qt::BevelJoin);
}

bool IsRoot(const CRPrimitive* p)
{
    return p->GetIndicator() && p->GetIndicator()->IsRoot();
}

// Picks the record field that gives a line's upper or lower bound for the automatic scale. Types
// drawn with wicks or boxes span high to low, while the others have one value, so both bounds come
// from the same field. Close lines and areas switch to VALUE on a tick time frame.
BaseDpa::FieldType RangeField(const CRPrimitive* p, bool maximum)
{
    switch (p->GetType()) {
    case PRIMITIVE_CANDLES:
    case PRIMITIVE_OHLC:
    case PRIMITIVE_RANGE_BOXES:
    case PRIMITIVE_RANGE_ONLY:
        return maximum ? BaseDpa::HIGH : BaseDpa::LOW;
    case PRIMITIVE_DOTS:
        return BaseDpa::CLOSE;
    case PRIMITIVE_CLOSE_LINE:
    case PRIMITIVE_AREA:
        return p->IsTickTimeFrame() ? BaseDpa::VALUE : BaseDpa::CLOSE;
    default:
        return BaseDpa::VALUE;
    }
}

bool HasType(const std::vector<CRPrimitive*>& lines, PRIMITIVE_TYPES type)
{
    return std::any_of(
        lines.begin(), lines.end(), [type](const CRPrimitive* p) { return p->GetType() == type; });
}

// Over the window's visible lines of the same instrument, the last position that has a bar.
int LastSignedTimePos(const CRGraphWidget* widget, const CRPrimitive* p)
{
    const zqDataPointArray* array = p->GetDpa();
    if (!array)
        return -1;
    // Starting from -1 means that a window without a matching line reports no position, and
    // RangeBoxPass, which adds one, then gets 0.
    std::vector<CRPrimitive*> all;
    widget->GetAllPrimitives(all, false);
    int last = -1;
    for (const CRPrimitive* other : all)
        if (other->NameIs(array->name.name))
            last = std::max(last, other->GetLastSignedTimePos());
    return last;
}

bool IsIntraday(const CRPrimitive* p)
{
    const zqDataPointArray* array = p->GetDpa();
    return array && array->name.period.kind == 'I';
}
} // namespace

// Empties the pixel span and the price span together. The limits are inverted, so the first Fold
// or FoldPrice sets both ends. The merge flag, the span's column and the collected segments are
// left alone, so callers set those themselves.
void LayerPainter::LineState::ResetSpan()
{
    spanTop = 2147483647;
    spanBottom = -2147483647;
    lowestPrice = std::numeric_limits<double>::infinity();
    highestPrice = -std::numeric_limits<double>::infinity();
    notANumber = false;
}

// Gathers a price without converting it to a pixel; SettleSpan converts only the two extremes
// later. A NaN is noted in a flag instead, since comparisons with it are false and it would leave
// no trace in the minimum and maximum.
void LayerPainter::LineState::FoldPrice(double price)
{
    if (std::isnan(price)) {
        notANumber = true;
        return;
    }
    lowestPrice = std::min(lowestPrice, price);
    highestPrice = std::max(highestPrice, price);
}

// Turns the gathered prices into pixels, at most three Y calls however many bars the column held.
// This gives the same span as folding each bar's pixel as long as Y runs in one direction with
// price. The prices are then emptied so that a second call adds nothing.
void LayerPainter::SettleSpan(LineState& s) const
{
    // With no price gathered the limits are still plus and minus infinity, the test fails and no
    // infinite value reaches Y.
    if (s.lowestPrice <= s.highestPrice) {
        s.Fold(Y(s.lowestPrice));
        s.Fold(Y(s.highestPrice));
    }
    // A NaN price still contributes the pixel that Y gives for it, as it would if it had been
    // folded directly.
    if (s.notANumber)
        s.Fold(Y(std::numeric_limits<double>::quiet_NaN()));
    s.lowestPrice = std::numeric_limits<double>::infinity();
    s.highestPrice = -std::numeric_limits<double>::infinity();
    s.notANumber = false;
}

// Pixel rows grow downwards, so the top of the span is the smallest y and the bottom the largest.
void LayerPainter::LineState::Fold(int y)
{
    spanTop = std::min(spanTop, y);
    spanBottom = std::max(spanBottom, y);
}

LayerPainter::LayerPainter(CRGraphLayer& layer, QPainter& painter)
    : m_layer(layer)
    , m_painter(painter)
    , m_state(layer.PaintState())
{
}

// Maps a slot counted from the first visible bar to the pixel at the middle of that bar. The
// offset is a whole-number division, done in 64 bits so that width times slot can't overflow. With
// left 0, width 100, 8 bars and a bar width of 12.5, slot 3 gives 300 / 8 = 37, then 6.25 + 37 =
// 43.25, so column 43.
int LayerPainter::Column(const QRect& rect, float barWidth, int barsOnScreen, int i)
{
    // Without bars the division below has no meaning, so every slot lands on the left edge.
    if (barsOnScreen <= 0)
        return rect.left();
    const qint64 offset = (qint64(rect.right() - rect.left() + 1) * i) / barsOnScreen;
    return int(float(rect.left()) + barWidth * 0.5f + float(offset));
}

// Walks the same columns as Column from slot 0 upwards, but with additions in place of a division
// per slot. Stepping needs a positive bar count and a width that isn't negative, since the carry
// in Next handles only remainders from zero up; otherwise Get falls back to Column.
LayerPainter::Columns::Columns(const QRect& rect, float barWidth, int barsOnScreen)
    : m_rect(rect)
    , m_barWidth(barWidth)
    , m_bars(barsOnScreen)
    , m_stepping(barsOnScreen > 0 && rect.right() - rect.left() + 1 >= 0)
{
    if (m_stepping) {
        const qint64 width = rect.right() - rect.left() + 1;
        m_stepQuotient = width / m_bars;
        m_stepRemainder = width % m_bars;
    }
}

int LayerPainter::Columns::Get() const
{
    if (!m_stepping)
        return Column(m_rect, m_barWidth, m_bars, m_slot);
    // This has to stay the same expression, in the same float arithmetic, as in Column, or the
    // bars of SeriesPass would shift by a pixel against passes that use X.
    return int(float(m_rect.left()) + m_barWidth * 0.5f + float(m_quotient));
}

// width × slot = quotient × bars + remainder, kept from one slot to the next.
void LayerPainter::Columns::Next()
{
    ++m_slot;
    if (!m_stepping)
        return;
    // With width 100 and 8 bars the step is 12 remainder 4: slot 1 holds 12 remainder 4, slot 2
    // reaches remainder 8 and carries to 25 remainder 0, slot 3 holds 37 remainder 4, the same 37
    // as 300 / 8.
    m_quotient += m_stepQuotient;
    m_remainder += m_stepRemainder;
    // One carry is enough, because both the kept remainder and the step's remainder are below the
    // bar count.
    if (m_remainder >= m_bars) {
        m_remainder -= m_bars;
        ++m_quotient;
    }
}

// Takes a slot relative to the first visible bar, not a time position; callers holding a position
// subtract firstVisible first. The result may lie outside the rectangle.
int LayerPainter::X(int i) const
{
    return Column(m_rect, m_state.barWidth, m_state.barsOnScreen, i);
}

int LayerPainter::Y(double value) const
{
    return m_layer.CalcY(value);
}

// Works out which bars are visible, how wide they are and how values map to pixels, and stores
// this in the layer and its paint state. It returns false only while the window is loading. The
// range comes from one of three sources: a fixed range already in the layer, the visible prices,
// or the last stored range when nothing visible supplies a price.
bool LayerPainter::UpdatePaintProperties(CRGraphLayer& layer, const QRect& rect)
{
    CRGraphWidget* widget = layer.GetWidget();
    if (widget->IsLoading())
        return false;
    LayerPaintState& state = layer.PaintState();
    CTimeScrollBar* bar = widget->GetScrollBar();
    if (bar)
        state.barsOnScreen = bar->GetScreenDataPoints();
    // The layer's data is brought up to date before anything below reads it: the links, the line
    // list and the trade objects are taken from the layer after this.
    layer.UpdatePrimitivesData();
    widget->GetLayerPrimitiveLinks(&layer, state.links);
    layer.SetNeedUpdate(false);
    layer.UpdateTradeData();
    layer.SetRect(rect);

    state.firstVisible = 0;
    if (bar) {
        const int value = bar->value();
        bar->SetScrollBarValue(value);
        // The scroll value stands for the position just after the last visible bar. A value of 300
        // with 100 bars on screen shows positions 200 to 299; a value of 40 would start at -60, so
        // the window is moved to start at 0 and the scroll value becomes 100.
        state.firstVisible = value - state.barsOnScreen;
        if (state.firstVisible < 0) {
            state.firstVisible = 0;
            bar->SetScrollBarValue(state.barsOnScreen);
            bar->setValue(bar->GetValueCache());
        }
    }

    const std::vector<CRPrimitive*>& lines = layer.GetPrimitives();
    float pointSize = -FLT_MAX;
    // News lines don't count here: the point size is the largest among the lines that carry
    // values, and it sets how far a flat range is widened below.
    for (const CRPrimitive* p : lines)
        if (p->GetType() != PRIMITIVE_NEWS)
            pointSize = std::max(pointSize, p->GetPointValue());
    state.pointSize = pointSize;

    const float width = float(rect.right() - rect.left() + 1);
    const Graph::AutoAdjustState& adjust = *layer.GetAutoAdjustState();
    // A fixed range counts only when both ends have been set. Then the scale is simply pixels per
    // unit of value over the full height, without the margins added further down, and the stored
    // range is left as it was.
    if (adjust.Check(Graph::AutoAdjustState::Fixed) && layer.GetValueMax() != -kUnset
        && layer.GetValueMin() != kUnset) {
        state.barWidth = width / float(state.barsOnScreen);
        layer.SetScale(double(rect.bottom() + 1 - rect.top()) / (layer.GetValueMax() - layer.GetValueMin()));
        return true;
    }

    double maximum = -kUnset;
    double minimum = kUnset;
    // The limit to root indicator lines applies only if the layer has such a line; without this
    // check a layer with none would get no range from its lines.
    const bool instrumentsOnly = adjust.Check(Graph::AutoAdjustState::InstrumentLines)
        && std::any_of(lines.begin(), lines.end(), IsRoot);
    const int timePositions = widget->GetTimeScale() ? widget->GetTimeScale()->GetTimeCount() : 0;
    for (const CRPrimitive* p : lines) {
        // Lines without a pen aren't drawn and news has no value, so neither may stretch the
        // scale.
        if (p->GetPenType() == 0 || p->GetType() == PRIMITIVE_NEWS || (instrumentsOnly && !IsRoot(p)))
            continue;
        int last = state.firstVisible + state.barsOnScreen - 1;
        // Near the end of the data the screen may show more slots than there are time positions,
        // so the last one is cut back: with 250 positions, a window of 200 to 299 ends at 249.
        if (timePositions > 0 && timePositions <= last)
            last = timePositions - 1;
        if ((state.firstVisible == 0 && last == 0) || state.firstVisible < 0 || last < 0)
            continue;
        // The bounds passed to FindRange are counted from the line's first occupied position. If
        // that is 20, visible positions 200 to 299 become 180 to 279, clamped to what the line
        // has. A line with no occupied position keeps an offset of 0.
        int j0 = 0;
        for (int j = 0; j < p->GetPosSize(); ++j) {
            if (p->GetPos(j) != -1) {
                j0 = j;
                break;
            }
        }
        const int top = std::max(p->GetPosSize() - 1, 0);
        const int lo = std::clamp(state.firstVisible - j0, 0, top);
        const int hi = std::clamp(last - j0, 0, top);
        double high = 0;
        double low = 0;
        p->FindRange(RangeField(p, true), RangeField(p, false), lo, hi, high, low);
        maximum = std::max(maximum, high);
        minimum = std::min(minimum, low);
    }
    // Over all lines the range also takes in the prices of the trade objects shown here.
    if (adjust.Check(Graph::AutoAdjustState::AllLines) && !widget->IsReportChart()) {
        auto fold = [&maximum, &minimum](double price) {
            maximum = std::max(maximum, price);
            minimum = std::min(minimum, price);
        };
        for (CTradePosition* position : layer.GetTradePositions()) {
            if (position->IsDrawn(&layer))
                fold(position->GetLinePrice());
            if (position->IsDrawnTunnel(&layer)) {
                fold(position->GetPosition().corridorPositiveBorder);
                fold(position->GetPosition().corridorNegativeBorder);
            }
        }
        for (CTradeOrder* order : layer.GetTradeOrders())
            if (order->IsDrawn(&layer))
                fold(order->GetLinePrice());
    }
    // Neither lines nor trade objects gave a price, so the last range is reused and the view
    // doesn't jump; scale and bar width also stay as they were.
    if (maximum == -kUnset && minimum == kUnset) {
        layer.SetValueRange(state.storedMin, state.storedMax);
        return true;
    }
    // A flat range would make the scale divide by zero. With a price of 1.1000 and a point size of
    // 0.0001 it becomes 1.0990 to 1.1010.
    if (minimum == maximum) {
        minimum -= 10 * double(state.pointSize);
        maximum += 10 * double(state.pointSize);
    }
    // Widens the range so that the data fills 84 percent of it, with 8 percent free at each end.
    // For 0 to 84 the sum is 84, the new maximum is (84 - 6.72) / 0.84 = 92 and the new minimum 84
    // - 92 = -8. Keeping the sum keeps the middle where it was.
    if (maximum != -kUnset && minimum != kUnset) {
        const double sum = minimum + maximum;
        maximum = (maximum - 0.08 * sum) / 0.84;
        minimum = sum - maximum;
    }
    if (HasType(lines, PRIMITIVE_RANGE_ONLY)) {
        maximum = maximum + 0.1 * (maximum - minimum);
        minimum = minimum - 0.1 * (maximum - minimum);
    }
    state.barWidth = width / float(state.barsOnScreen);
    const int h = rect.bottom() + 1 - rect.top();
    // Low layers get a smaller share of their height, from 0.8 near zero up to 1 at 100 pixels; a
    // height of 50 gives 0.9.
    const double factor = h >= 100 ? 1.0 : std::min(1.0, h * 0.2 / 100 + 0.8);
    const int usable = HasType(lines, PRIMITIVE_NEWS) ? h - kNewsReserve : h;
    layer.SetValueRange(minimum, maximum);
    layer.SetScale(factor * usable / (maximum - minimum));
    // Kept for a later call that finds no visible price.
    state.storedMax = maximum;
    state.storedMin = minimum;
    return true;
}

// Takes an index into the line's data points, as GetPos returns it, not a time position. On false
// the bar hasn't been written, so its fields must not be used.
bool LayerPainter::ReadBar(const CRPrimitive* p, int index, coreCalcDpa& bar) const
{
    const void* point = p->GetDataPoint(index);
    if (!point)
        return false;
    CopyBar(p, point, bar);
    return true;
}

// Records differ in length between arrays, so the bar is zeroed first and only the bytes that both
// sides have are copied; fields that a short record lacks read as 0. The line must have a data
// array.
void LayerPainter::CopyBar(const CRPrimitive* p, const void* point, coreCalcDpa& bar)
{
    std::memset(&bar, 0, sizeof bar);
    const size_t size = std::min(size_t(p->GetDpa()->pointSize), sizeof bar);
    std::memcpy(&bar, point, size);
}

// Finds the record drawn at a slot, going from slot to time position to data index. It returns
// null for a line with no data or zero width, for a position outside the line's list and for one
// marked -1, which has no bar.
const void* LayerPainter::VisiblePoint(const CRPrimitive* p, int i) const
{
    if (p->GetDataPointCount() <= 0 || p->IsPosEmpty() || p->GetWidth() == 0)
        return nullptr;
    const int index = m_state.firstVisible + i;
    if (index < 0 || index >= p->GetPosSize())
        return nullptr;
    const int pos = p->GetPos(index);
    return pos != -1 ? p->GetDataPoint(pos) : nullptr;
}

// Makes the line-wide checks of VisiblePoint once and keeps raw pointers for the loop over the
// bars. If one check fails, the members keep their defaults. The pointers lead into the line's own
// position list and data array, so the object is usable only while those stay unchanged, here
// within one pass.
LayerPainter::VisiblePoints::VisiblePoints(const CRPrimitive* p, int first)
{
    const zqDataPointArray* array = p->GetDpa();
    if (p->GetDataPointCount() <= 0 || p->IsPosEmpty() || p->GetWidth() == 0 || !array || !array->points)
        return;
    positions = p->GetPositions().data();
    positionCount = p->GetPosSize();
    firstVisible = first;
    points = array->points;
    count = array->count;
    stride = size_t(array->pointSize);
}

bool LayerPainter::TakesPart(const CRPrimitive* p, int i) const
{
    return VisiblePoint(p, i) != nullptr;
}

// Searches backwards for the nearest earlier position with a bar, so that a line is drawn straight
// across gaps. The start is capped at the list's length, which allows an index past its end.
// Returns -1 if nothing lies before.
int LayerPainter::PreviousIndex(const CRPrimitive* p, int index) const
{
    for (int j = std::min(index, p->GetPosSize()) - 1; j >= 0; --j) {
        const int pos = p->GetPos(j);
        if (pos != -1 && p->GetDataPoint(pos))
            return j;
    }
    return -1;
}

QPen LayerPainter::BlinkPen(const QPen& pen) const
{
    return BlinkPen(pen.color(), pen.width());
}

// Selected lines alternate between two dash patterns: Draw advances blinkPhase once per paint, and
// the pen follows it.
QPen LayerPainter::BlinkPen(const QColor& color, int width) const
{
    return ChartPen(color, width, m_state.blinkPhase == 1 ? Qt::DotLine : Qt::DashDotDotLine);
}

// Finds a line's state by its place in m_lines, since both lists run in parallel. The line must
// come from m_lines; for another one the index would be past the last state. It searches on each
// call, so SeriesPass indexes the states directly in most cases.
LayerPainter::LineState& LayerPainter::State(const CRPrimitive* p)
{
    const auto it = std::find(m_lines.begin(), m_lines.end(), p);
    return m_lineStates[size_t(it - m_lines.begin())];
}

// Runs one complete paint of the layer. Later steps cover earlier ones, so the order decides what
// is visible: area fill, scales, trade background, area lines, boxes, links, levels, indicators,
// series, zero levels, news and last the trade objects.
void LayerPainter::Draw(const QRect& rect, bool flag)
{
    if (m_layer.GetWidget()->IsLoading() || !UpdatePaintProperties(m_layer, rect))
        return;
    if (m_layer.GetPrimitiveCount() == 0)
        return;
    m_rect = m_layer.GetRect();
    m_lines = m_layer.GetPrimitives();
    // Fresh states for this paint keep spans and segments of an earlier paint from being drawn
    // again.
    m_lineStates.assign(m_lines.size(), LineState());
    m_painter.setFont(m_layer.GetArea()->ChartFont());
    for (size_t k = 0; k < m_lines.size(); ++k) {
        const CRPrimitive* p = m_lines[k];
        LineState& s = m_lineStates[k];
        const Qt::PenStyle style = Qt::PenStyle(p->GetPenType());
        s.down = ChartPen(p->GetColorDown(), p->GetWidth(), style);
        s.up = ChartPen(p->GetColorUp(), p->GetWidth(), style);
        if (style == Qt::DashLine) {
            s.down.setDashPattern({ 5, 3 });
            s.up.setDashPattern({ 5, 3 });
        }
    }
    // The phase is raised once per paint further down, so the passes up to there see 0 and 1 in
    // turn.
    if (m_state.blinkPhase > 1)
        m_state.blinkPhase = 0;

    // This only gathers the outline and line segments. The fill is painted at once, under the
    // scales, while the segments wait for DrawAreaSegments and so end up above them.
    AreaPass();
    if (!m_areaOutline.isEmpty()) {
        // Leads the outline down from its last point to one pixel below the layer and back under
        // its first point, so that the fill covers the space beneath the curve.
        m_areaOutline << QPoint(m_areaOutline.last().x(), m_rect.bottom() + 1)
                      << QPoint(m_areaOutline.first().x(), m_rect.bottom() + 1);
        QPainterPath outline;
        outline.addPolygon(m_areaOutline);
        outline.closeSubpath();
        // The fill colour comes from the first area line found in the whole window, which need not
        // belong to this layer.
        Graph::FindPrimitivesByType areas { PRIMITIVE_AREA, {} };
        Graph::WalkPrimitives(m_layer.GetWidget(), areas);
        DrawBloombergArea(outline, areas.found.empty() ? kEmptyAreaFill : areas.found.front()->GetColorUp());
    }
    CRGraphWidget* widget = m_layer.GetWidget();
    // The time scale belongs to the window, so only the first layer of the first area draws it;
    // otherwise it would be painted again for each layer.
    if (widget->GetAreaCount() > 0 && widget->GetArea(0) == m_layer.GetArea() && m_layer.GetIndex() == 0)
        widget->DrawTimeScale(m_painter);
    // Set again so that the value scales don't depend on the font the time scale leaves behind.
    m_painter.setFont(m_layer.GetArea()->ChartFont());
    m_layer.GetValuesScales()->Draw(m_painter, flag);
    m_painter.setClipRect(m_rect, Qt::ReplaceClip);
    // The trade lists were refreshed with the paint properties.
    m_layer.DrawTradeBackground(m_painter);
    // The clip is set anew so that the passes below stay inside the layer whatever clip the trade
    // background leaves.
    m_painter.setClipRect(m_rect, Qt::ReplaceClip);
    DrawAreaSegments();
    RangeBoxPass();
    if (!m_state.links.empty())
        LinkPass();
    DrawLevels(false);
    int column = 0;
    int row = 0;
    DrawIndicators(m_rect, 0, m_state.barsOnScreen, nullptr, column, row);
    // DrawHistogram fills these three during SeriesPass and DrawZeroLine reads them after it, so
    // they must be reset before the pass. The inverted limits let the first value set both.
    m_testerHistogram = nullptr;
    m_testerLargest = -DBL_MAX;
    m_testerSmallest = DBL_MAX;
    SeriesPass();
    ++m_state.blinkPhase;
    DrawLevels(true);
    static const CStSign sign;
    sign.DrawZeroLine(m_painter, m_testerHistogram, m_rect, m_layer.GetScale(), m_layer.GetValueMin(),
        m_testerLargest, m_testerSmallest, kSelection);
    DrawNews();
    m_layer.DrawTrade(m_painter);
    m_painter.setClipping(false);
}

// Joins a point to its predecessor, or gathers both while they share a column. For points at y 50
// and 80 in column 10 followed by y 60 in column 11, the second point only records the span 50 to
// 80; the third draws that span and joins column 11 to both of its ends. This keeps the full
// height of dense data with few strokes.
void LayerPainter::MergePoint(CRPrimitive* p, int x, int y, int xp, int yp, const QPen& linePen)
{
    LineState& s = State(p);
    if (xp == x) {
        s.merge = true;
        s.Fold(y);
        s.Fold(yp);
        s.spanColumn = x;
        return;
    }
    // The first point in a new column closes the span. Its two links to the span's ends replace
    // the usual line from the previous point.
    if (s.merge) {
        m_painter.setPen(p->IsSelected() ? ChartPen(kSelection, p->GetWidth(), Qt::SolidLine) : linePen);
        m_painter.drawLine(s.spanColumn, s.spanBottom, s.spanColumn, s.spanTop);
        m_painter.drawLine(x, y, s.spanColumn, s.spanBottom);
        m_painter.drawLine(x, y, s.spanColumn, s.spanTop);
        s.ResetSpan();
        s.merge = false;
        return;
    }
    if (p->GetPenType() != 0) {
        m_painter.setPen(p->IsSelected() ? BlinkPen(linePen) : linePen);
        m_painter.drawLine(x, y, xp, yp);
    }
}

// Follows the same rules as MergePoint but stores the segments in the line's state, because area
// lines are drawn after the fill and the scales.
void LayerPainter::CollectPoint(CRPrimitive* p, int x, int y, int xp, int yp)
{
    LineState& s = State(p);
    if (xp == x) {
        s.merge = true;
        s.Fold(y);
        s.Fold(yp);
        s.spanColumn = x;
        return;
    }
    if (s.merge) {
        s.segments.emplace_back(s.spanColumn, s.spanBottom, s.spanColumn, s.spanTop);
        s.segments.emplace_back(x, y, s.spanColumn, s.spanBottom);
        s.segments.emplace_back(x, y, s.spanColumn, s.spanTop);
        s.ResetSpan();
        s.merge = false;
        return;
    }
    if (p->GetPenType() != 0)
        s.segments.emplace_back(x, y, xp, yp);
}

// Draws indicator lines bar by bar through MergePoint. The column and row arguments return the
// last column visited and the last pixel row drawn; when the layer has no indicator line they stay
// untouched.
void LayerPainter::DrawIndicators(const QRect&, int first, int count, CRPrimitive*, int& column, int& row)
{
    if (!HasType(m_lines, PRIMITIVE_INDICATOR))
        return;
    for (int i = first; i < count + kOutside; ++i) {
        column = X(i);
        for (CRPrimitive* p : m_lines) {
            if (p->GetType() != PRIMITIVE_INDICATOR || !TakesPart(p, i))
                continue;
            const int index = m_state.firstVisible + i;
            // Position 0 is left out except on a tick time frame; it can still serve as the
            // predecessor of the next bar.
            if (index == 0 && !p->IsTickTimeFrame())
                continue;
            const int previous = PreviousIndex(p, index);
            if (previous < 0)
                continue;
            coreCalcDpa bar;
            coreCalcDpa before;
            ReadBar(p, p->GetPos(index), bar);
            ReadBar(p, p->GetPos(previous), before);
            row = Y(bar.close);
            const QPen pen = IsRoot(p) ? ChartPen(p->GetColorDown(), 2, Qt::SolidLine) : State(p).down;
            MergePoint(p, column, row, X(previous - m_state.firstVisible), Y(before.close), pen);
        }
    }
}

// Builds two things from the area lines: the outline that Draw closes and fills, and the segments
// of the curve itself. Nothing is painted here.
void LayerPainter::AreaPass()
{
    if (!HasType(m_lines, PRIMITIVE_AREA))
        return;
    bool first = true;
    for (int i = 0; i < m_state.barsOnScreen + kOutside; ++i) {
        int x = X(i);
        for (CRPrimitive* p : m_lines) {
            if (p->GetType() != PRIMITIVE_AREA || !TakesPart(p, i))
                continue;
            const int index = m_state.firstVisible + i;
            if (index == 0 && !p->IsTickTimeFrame())
                continue;
            const int previous = PreviousIndex(p, index);
            if (previous < 0)
                continue;
            coreCalcDpa bar;
            coreCalcDpa before;
            ReadBar(p, p->GetPos(index), bar);
            ReadBar(p, p->GetPos(previous), before);
            int y = Y(double(float(bar.close)));
            const int xp = X(previous - m_state.firstVisible);
            const int yp = Y(double(float(before.close)));
            const int right = m_rect.right();
            // A segment with both ends beyond the right edge adds nothing that can be seen.
            if (x > right && xp > right)
                continue;
            // A segment crossing the right edge is shortened: x moves back by half a bar and y
            // goes halfway to the previous point, so with y 80 after 60 the end lies at 70.
            if (x > right && right > xp) {
                x -= int(m_state.barWidth) / 2;
                y -= (y - yp) / 2;
            }
            // The outline opens with the predecessor of the first drawn bar, which may lie left of
            // the screen, so the fill starts where the curve does.
            if (first)
                m_areaOutline << QPoint(xp, yp);
            first = false;
            m_areaOutline << QPoint(x, y);
            CollectPoint(p, x, y, xp, yp);
        }
    }
}

// Fills the outline under a clip of the layer's rectangle and then puts back the painter's former
// clip.
void LayerPainter::DrawBloombergArea(const QPainterPath& outline, const QColor& color)
{
    const bool clipped = m_painter.hasClipping();
    const QPainterPath clip = m_painter.clipPath();
    m_painter.setClipping(true);
    m_painter.setClipRect(m_layer.GetRect(), Qt::ReplaceClip);
    m_painter.fillPath(outline, QBrush(color, Qt::SolidPattern));
    m_painter.setClipPath(clip, Qt::ReplaceClip);
    // Setting a clip path also turns clipping on, so the former on or off state has to be restored
    // last.
    m_painter.setClipping(clipped);
}

// Draws the curves that AreaPass collected, two pixels wide whatever the line's own width. The two
// patterns of a selected line match those of BlinkPen.
void LayerPainter::DrawAreaSegments()
{
    for (size_t k = 0; k < m_lines.size(); ++k) {
        const CRPrimitive* p = m_lines[k];
        if (p->GetType() != PRIMITIVE_AREA || m_lineStates[k].segments.empty())
            continue;
        const Qt::PenStyle style = !p->IsSelected() ? Qt::SolidLine
            : m_state.blinkPhase == 0               ? Qt::DashDotDotLine
                                                    : Qt::DotLine;
        m_painter.setPen(ChartPen(p->GetColorDown(), 2, style));
        m_painter.drawLines(m_lineStates[k].segments.data(), int(m_lineStates[k].segments.size()));
    }
}

// Draws a box from each bar to the next occupied position. Boxes too narrow for a pixel are
// gathered into a span per column, as with narrow candles. The spanOpen flag tells whether the
// state holds such a span, and a wide box or a new column draws it first.
void LayerPainter::RangeBoxPass()
{
    CRGraphWidget* widget = m_layer.GetWidget();
    const int width = m_rect.right() - m_rect.left() + 1;
    const int bars = std::max(m_state.barsOnScreen, 1);
    const int fv = m_state.firstVisible;
    for (CRPrimitive* p : m_lines) {
        if (p->GetType() != PRIMITIVE_RANGE_BOXES)
            continue;
        const bool intraday = IsIntraday(p);
        // Intraday boxes are shifted right by a full bar width. With left 0, width 100, 50 bars
        // and a bar width of 2, slot 3 lies at 6, or at 8 for intraday. The offset is computed in
        // 64 bits, as in Column.
        auto column = [&](int i) {
            const qint64 offset = (qint64(width) * i) / bars;
            return intraday ? int(float(m_rect.left()) + m_state.barWidth + float(offset))
                            : int(m_rect.left() + offset);
        };
        LineState& s = State(p);
        bool spanOpen = false;
        // Starts far left of the screen, because a box that begins before the first visible bar
        // can reach into view.
        for (int i = -kOutside; i < widget->GetFutureSlotCount() + m_state.barsOnScreen + kOutside; ++i) {
            if (!TakesPart(p, i))
                continue;
            const int index = fv + i;
            int next = -1;
            for (int j = index + 1; j < p->GetPosSize(); ++j) {
                if (p->GetPos(j) != -1) {
                    next = j;
                    break;
                }
            }
            // The newest box has no successor to end at. An intraday one runs to the start of the
            // future slots; others end one position after the last bar that the window has for the
            // same instrument.
            if (next < 0)
                next = intraday ? p->GetPosSize() - widget->GetFutureSlotCount()
                                : LastSignedTimePos(widget, p) + 1;
            const int c = column(i);
            const int cn = column(next - fv);
            if (c < 0 && cn < 0)
                continue;
            if (cn > m_rect.right() && c == m_rect.right())
                continue;
            coreCalcDpa bar;
            ReadBar(p, p->GetPos(index), bar);
            // An intraday box shows the prices of the bar it ends at, so the next bar replaces the
            // one just read. The last box has no next bar and keeps its own.
            if (intraday && next < p->GetPosSize() && p->GetPos(next) != -1)
                ReadBar(p, p->GetPos(next), bar);
            const int yHigh = Y(bar.high);
            const int yLow = Y(bar.low);
            // Both edges fall on one column, so the box would have no width; only its high and low
            // go into the span.
            if (c == cn) {
                if (spanOpen && s.spanColumn != c) {
                    m_painter.setPen(
                        p->IsSelected() ? ChartPen(kSelection, p->GetWidth(), Qt::SolidLine) : s.down);
                    m_painter.drawLine(s.spanColumn, s.spanBottom, s.spanColumn, s.spanTop);
                    spanOpen = false;
                }
                if (!spanOpen) {
                    s.ResetSpan();
                    s.spanColumn = c;
                    spanOpen = true;
                }
                s.Fold(yHigh);
                s.Fold(yLow);
                continue;
            }
            if (spanOpen) {
                m_painter.setPen(
                    p->IsSelected() ? ChartPen(kSelection, p->GetWidth(), Qt::SolidLine) : s.down);
                m_painter.drawLine(s.spanColumn, s.spanBottom, s.spanColumn, s.spanTop);
                spanOpen = false;
            }
            const int yOpen = Y(bar.open);
            const int yClose = Y(bar.close);
            // Compared in pixels, where a smaller y means a higher price. Open and close that
            // round to the same row aren't rising and are drawn as a flat line below.
            const bool rising = yClose < yOpen;
            const QColor color = rising ? p->GetColorUp() : p->GetColorDown();
            const QPen& pen = rising ? s.up : s.down;
            m_painter.setPen(p->IsSelected() ? BlinkPen(pen) : pen);
            const int left = std::min(c, cn);
            const int right = std::max(c, cn);
            if (yClose == yOpen) {
                m_painter.drawLine(left, yClose, right, yClose);
            } else {
                // QRect includes both corner points, hence the minus one on the right and bottom.
                // For a rising box the open lies below the close, and normalized puts the corners
                // in order.
                m_painter.fillRect(QRect(QPoint(left, yOpen), QPoint(right - 1, yClose - 1)).normalized(),
                    QBrush(color, p->IsSelected() ? Qt::Dense3Pattern : Qt::SolidPattern));
            }
            m_painter.setBrush(Qt::NoBrush);
            m_painter.drawRect(QRect(QPoint(left, yHigh), QPoint(right - 1, yLow - 1)));
        }
    }
}

// Fills the space between pairs of linked lines, bar by bar. Without the link's flag a bar gets
// one vertical stroke between the two values; with it, the whole strip back to the previous bar is
// filled.
void LayerPainter::LinkPass()
{
    const int fv = m_state.firstVisible;
    for (int i = 1; i < m_state.barsOnScreen + kOutside; ++i) {
        const int x = X(i);
        for (const CPrimitiveLink& link : m_state.links) {
            const CRPrimitive* from = link.GetFrom();
            const CRPrimitive* to = link.GetTo();
            if (!from || !to || !TakesPart(from, i) || !TakesPart(to, i))
                continue;
            const int index = fv + i;
            coreCalcDpa a;
            coreCalcDpa b;
            ReadBar(from, from->GetPos(index), a);
            ReadBar(to, to->GetPos(index), b);
            const int yA = Y(double(float(a.close)));
            const int yB = Y(double(float(b.close)));
            QColor color = from->GetColorDown();
            // Mode 1 uses the second line's colour throughout. Mode 2 chooses by bar: with 1.10 on
            // the first line and 1.20 on the second it takes the second line's colour, and with
            // the values swapped the first line's.
            if (link.GetFillMode() == 1 || (link.GetFillMode() == 2 && !(b.close < a.close)))
                color = to->GetColorDown();
            if (!link.GetFlag()) {
                const QPen saved = m_painter.pen();
                m_painter.setPen(QPen(color, 1, Qt::SolidLine));
                m_painter.drawLine(x, yA, x, yB);
                m_painter.setPen(saved);
                continue;
            }
            int previous = -1;
            // The previous bar is looked up on the first line only, so the second line must also
            // have a bar at that position; otherwise the strip is left out.
            for (int j = std::min(index, from->GetPosSize()) - 1; j >= 0; --j) {
                if (from->GetPos(j) != -1) {
                    previous = j;
                    break;
                }
            }
            if (previous < 0 || previous >= to->GetPosSize() || to->GetPos(previous) == -1)
                continue;
            coreCalcDpa pa;
            coreCalcDpa pb;
            if (!ReadBar(from, from->GetPos(previous), pa) || !ReadBar(to, to->GetPos(previous), pb))
                continue;
            const int xp = X(previous - fv);
            const int yAp = Y(pa.close);
            const int yBp = Y(pb.close);
            const int top = std::min({ yA, yB, yAp, yBp });
            const int bottom = std::max({ yA, yB, yAp, yBp });
            const QRegion saved = m_painter.clipRegion();
            const bool clipped = m_painter.hasClipping();
            const QPolygon quad({ QPoint(x, yA), QPoint(x, yB), QPoint(xp, yBp), QPoint(xp, yAp) });
            // The strip is painted as its bounding rectangle, clipped to the four-sided shape
            // between the two lines. If the lines cross within the strip, the odd-even rule leaves
            // the two triangles between them. Intersecting with the present clip keeps the fill
            // inside the layer.
            m_painter.setClipRegion(QRegion(quad, Qt::OddEvenFill), Qt::IntersectClip);
            m_painter.fillRect(QRect(QPoint(xp, top), QPoint(x - 1, bottom - 1)), color);
            m_painter.setClipRegion(saved, Qt::ReplaceClip);
            // Replacing the region turns clipping on, so the earlier state is set again.
            m_painter.setClipping(clipped);
        }
    }
}

// Draw calls this twice: with false before the series, so they cover the ordinary levels, and with
// true after them, so a level at zero stays visible on top.
void LayerPainter::DrawLevels(bool zero)
{
    for (const CRPrimitive* p : m_lines) {
        for (double v : p->GetHLines()) {
            if (Common::double_eq(v, 0, DBL_EPSILON) != zero)
                continue;
            m_painter.setPen(p->IsSelected() ? ChartPen(kSelection, p->GetWidth() + 2, Qt::SolidLine)
                                             : ChartPen(p->GetLevelColor(), p->GetWidth(), Qt::SolidLine));
            const int y = Y(v);
            m_painter.drawLine(m_rect.left(), y, m_rect.right() + 1, y);
        }
    }
}

// Draws the remaining line types in one walk over the bars, so that at a given bar a later line
// covers an earlier one. What stays constant during the walk is read beforehand, and a single line
// of narrow candles goes to NarrowCandlesPass instead.
void LayerPainter::SeriesPass()
{
    const int fv = m_state.firstVisible;
    // The lines this pass draws, read once: the loop below runs for every bar on screen.
    struct Drawn
    {
        PRIMITIVE_TYPES type;
        VisiblePoints points;
        bool narrowCandles;
    };
    std::vector<Drawn> drawn;
    drawn.reserve(m_lines.size());
    // This is the same test that DrawCandle makes, so both ways of reaching the narrow form agree.
    const bool narrow = m_state.barWidth * 0.9f <= 1;
    for (const CRPrimitive* p : m_lines) {
        const PRIMITIVE_TYPES type = p->GetType();
        const bool kept = type == PRIMITIVE_DOTS || type == PRIMITIVE_HISTOGRAM
            || type == PRIMITIVE_CLOSE_LINE || type == PRIMITIVE_TICK_LINE || type == PRIMITIVE_CANDLES
            || type == PRIMITIVE_OHLC || type == PRIMITIVE_VALUE_DOTS;
        const VisiblePoints points = kept ? VisiblePoints(p, fv) : VisiblePoints();
        // A narrow candle needs only its high and low, read in place where the point holds them.
        const bool inPlace = narrow && type == PRIMITIVE_CANDLES
            && points.stride >= offsetof(coreCalcDpa, low) + sizeof(double);
        drawn.push_back({ type, points, inPlace });
    }
    // One line of narrow candles with nothing else to draw beside it (a chart of one instrument
    // zoomed out) takes its spans in a loop of its own.
    size_t withPoints = 0;
    // Holds the last line that has points, so it names the right one only when the count is
    // exactly one.
    size_t only = 0;
    for (size_t k = 0; k < drawn.size(); ++k) {
        if (drawn[k].points.positionCount > 0) {
            ++withPoints;
            only = k;
        }
    }
    if (withPoints == 1 && drawn[only].narrowCandles) {
        NarrowCandlesPass(m_lines[only], m_lineStates[only], drawn[only].points);
        return;
    }
    Columns columns(m_rect, m_state.barWidth, m_state.barsOnScreen);
    for (int i = 0; i < m_state.barsOnScreen + kOutside; ++i, columns.Next()) {
        const int x = columns.Get();
        for (size_t k = 0; k < m_lines.size(); ++k) {
            const Drawn& line = drawn[k];
            const void* point = line.points.At(i);
            if (!point)
                continue;
            CRPrimitive* p = m_lines[k];
            if (line.narrowCandles) {
                // The bytes are copied rather than read through a cast pointer, so the record
                // needn't be aligned for a double.
                double high;
                double low;
                std::memcpy(&high, static_cast<const unsigned char*>(point) + offsetof(coreCalcDpa, high),
                    sizeof high);
                std::memcpy(
                    &low, static_cast<const unsigned char*>(point) + offsetof(coreCalcDpa, low), sizeof low);
                DrawNarrowCandle(p, m_lineStates[k], x, high, low);
                continue;
            }
            const PRIMITIVE_TYPES type = line.type;
            coreCalcDpa bar;
            CopyBar(p, point, bar);
            switch (type) {
            case PRIMITIVE_DOTS:
            case PRIMITIVE_VALUE_DOTS:
                DrawDots(p, m_lineStates[k], x, bar);
                break;
            case PRIMITIVE_HISTOGRAM:
                DrawHistogram(p, m_lineStates[k], x, bar);
                break;
            case PRIMITIVE_CANDLES:
                DrawCandle(p, m_lineStates[k], x, bar);
                break;
            case PRIMITIVE_OHLC:
                DrawBar(p, m_lineStates[k], x, bar);
                break;
            // Close lines and tick lines end up here. They need the previous bar as well, and are
            // joined through MergePoint like the indicator lines.
            default: {
                const int index = fv + i;
                if (index == 0 && !p->IsTickTimeFrame())
                    break;
                const int previous = PreviousIndex(p, index);
                if (previous < 0)
                    break;
                coreCalcDpa before;
                ReadBar(p, p->GetPos(previous), before);
                const QPen pen
                    = IsRoot(p) ? ChartPen(p->GetColorDown(), 2, Qt::SolidLine) : m_lineStates[k].down;
                MergePoint(p, x, Y(bar.close), X(previous - fv), Y(before.close), pen);
                break;
            }
            }
        }
    }
}

// Draws a circle about half a bar wide, or a single point when the bars are too narrow for one. A
// bar width of 10 gives a diameter of 5 placed 2 pixels left of and above the centre; a width of 3
// gives an offset of 0, hence a point.
void LayerPainter::DrawDots(CRPrimitive* p, const LineState& s, int x, const coreCalcDpa& bar)
{
    const QPen& pen = s.down;
    const QBrush saved = m_painter.brush();
    m_painter.setPen(pen);
    m_painter.setBrush(QBrush(pen.color(), p->IsSelected() ? Qt::Dense3Pattern : Qt::SolidPattern));
    const int y = Y(bar.close);
    const int d = int(m_state.barWidth * 0.5f + 0.5f);
    const int r = int(m_state.barWidth * 0.25f);
    if (d != 0 && r != 0)
        m_painter.drawEllipse(QRect(x - r, y - r, d, d));
    else
        m_painter.drawPoint(x, y);
    m_painter.setBrush(saved);
}

// Draws a column from the value to the array's base level. The line must have a data array, which
// SeriesPass ensures by passing only lines that have points.
void LayerPainter::DrawHistogram(CRPrimitive* p, const LineState& s, int x, const coreCalcDpa& bar)
{
    const zqDataPointArray* array = p->GetDpa();
    const double v = Common::RoundDouble(bar.close, array->precision);
    // Records the line and its extremes for the zero line that Draw paints after the pass; they
    // use the close before rounding.
    if (CStSign::IsSt(p)) {
        m_testerHistogram = p;
        m_testerLargest = std::max(m_testerLargest, bar.close);
        m_testerSmallest = std::min(m_testerSmallest, bar.close);
    }
    // The base is held at the chart's bottom edge, for a base level that lies below the visible
    // range.
    const int b = std::min(m_layer.GetWidget()->GetChartRect().bottom(), Y(array->typeBorder));
    const QPen& pen = s.down;
    m_painter.setPen(p->IsSelected() ? BlinkPen(pen.color(), p->GetWidth()) : pen);
    const int yv = Y(v);
    if (yv == b)
        return;
    if (p->GetWidth() == 1) {
        m_painter.drawLine(x, yv, x, b);
        return;
    }
    // Pulls both ends in by half the pen width, since the square caps add it back. A width of 4
    // from row 100 to 200 is drawn from 102 to 198 and so covers 100 to 200.
    const int w2 = p->GetWidth() / 2;
    if (yv < b)
        m_painter.drawLine(x, yv + w2, x, b - w2);
    else
        m_painter.drawLine(x, yv - w2, x, b + w2);
}

// Draws whatever span is still gathered and leaves the state empty. Used before a wide candle or
// bar is drawn, so that leftovers can't mix with it. Column -1 then stands for no open column, so
// the next narrow bar on screen counts as a change of column.
void LayerPainter::FlushNarrowSpan(LineState& s, const QPen& pen)
{
    SettleSpan(s);
    if (s.HasSpan()) {
        m_painter.setPen(pen);
        m_painter.drawLine(s.spanColumn, s.spanBottom, s.spanColumn, s.spanTop);
    }
    s.ResetSpan();
    s.spanColumn = -1;
}

// Candles narrower than a pixel become one vertical span per column; each line keeps its own
// column, so no other series drawn at the same bar can move it.
// DrawNarrowCandle for every bar on screen of one line, with the span's prices kept in
// registers between columns; a NaN price only marks the span, as FoldPrice does.
void LayerPainter::NarrowCandlesPass(CRPrimitive* p, LineState& s, const VisiblePoints& points)
{
    Columns columns(m_rect, m_state.barWidth, m_state.barsOnScreen);
    const int bars = m_state.barsOnScreen + kOutside;
    double lowest = s.lowestPrice;
    double highest = s.highestPrice;
    bool notANumber = s.notANumber;
    // Starts from the state's own prices, so anything already gathered there stays part of the
    // first span.
    for (int i = 0; i < bars; ++i, columns.Next()) {
        const auto* point = static_cast<const unsigned char*>(points.At(i));
        if (!point)
            continue;
        double high;
        double low;
        std::memcpy(&high, point + offsetof(coreCalcDpa, high), sizeof high);
        std::memcpy(&low, point + offsetof(coreCalcDpa, low), sizeof low);
        // The bitwise operators evaluate both tests without branching, which suits a loop run for
        // every bar.
        notANumber |= std::isnan(high) | std::isnan(low);
        // std::min and std::max keep their first operand against a NaN.
        lowest = std::min(std::min(lowest, high), low);
        highest = std::max(std::max(highest, high), low);
        const int x = columns.Get();
        // The bar was folded before this test, so the span being closed also includes the first
        // bar of the new column. Neighbouring spans therefore touch instead of leaving gaps
        // between columns.
        if (x == s.spanColumn)
            continue;
        s.lowestPrice = lowest;
        s.highestPrice = highest;
        s.notANumber = notANumber;
        SettleSpan(s);
        m_painter.setPen(ChartPen(p->GetColorDown(), 1, Qt::SolidLine));
        m_painter.drawLine(s.spanColumn, s.spanBottom, s.spanColumn, s.spanTop);
        s.ResetSpan();
        s.spanColumn = x;
        // After the reset these are the inverted limits again; without reloading them, the old
        // column's prices would carry on into the next span.
        lowest = s.lowestPrice;
        highest = s.highestPrice;
        notANumber = s.notANumber;
    }
    // Hands the prices gathered since the last change of column back to the line, so its state
    // ends as DrawNarrowCandle would have left it.
    s.lowestPrice = lowest;
    s.highestPrice = highest;
    s.notANumber = notANumber;
}

// Handles one bar at a time for walks with several lines. Both prices are folded before the column
// is compared, so a closing span reaches to the first bar of the next column; NarrowCandlesPass
// must keep to the same order.
void LayerPainter::DrawNarrowCandle(CRPrimitive* p, LineState& s, int x, double high, double low)
{
    s.FoldPrice(high);
    s.FoldPrice(low);
    if (x == s.spanColumn)
        return;
    SettleSpan(s);
    m_painter.setPen(ChartPen(p->GetColorDown(), 1, Qt::SolidLine));
    m_painter.drawLine(s.spanColumn, s.spanBottom, s.spanColumn, s.spanTop);
    s.ResetSpan();
    s.spanColumn = x;
}

// Draws a candle with a body when bars are wide enough, and otherwise hands over to
// DrawNarrowCandle. Falling candles are filled and the others hollow; both use the down colour, so
// the body alone shows the direction.
void LayerPainter::DrawCandle(CRPrimitive* p, LineState& s, int x, const coreCalcDpa& bar)
{
    const float w = m_state.barWidth * 0.9f;
    if (w <= 1) {
        DrawNarrowCandle(p, s, x, bar.high, bar.low);
        return;
    }
    const QColor down = p->GetColorDown();
    if (s.HasSpan()) {
        QPen spanPen = s.down;
        spanPen.setColor(down);
        FlushNarrowSpan(s, p->IsSelected() ? ChartPen(kSelection, p->GetWidth(), Qt::SolidLine) : spanPen);
    } else {
        s.ResetSpan();
        s.spanColumn = -1;
    }

    const int yHigh = Y(bar.high);
    const int yLow = Y(bar.low);
    const int h = int(w * 0.5f);
    // The outline adds a pixel on the right, so the body is made one narrower. A bar width of 10
    // gives w = 9, a half width of 4 and a body of 8, from x - 4 to x + 3, and a one-pixel outline
    // ends at x + 4, even on both sides. Below 3.1 this pixel isn't taken off.
    const int border = w < 3.1f ? 0 : 1;
    const int body = int(w - float(border));
    const int yOpen = Y(bar.open);
    const int yClose = Y(bar.close);
    const bool falling = bar.open > bar.close;
    QPen pen = falling ? s.down : s.up;
    pen.setColor(down);
    m_painter.setPen(p->IsSelected() ? BlinkPen(down, p->GetWidth()) : pen);
    if (falling) {
        // On a falling candle the open is the upper end of the body, so the upper wick starts
        // there and the lower one at the close; the hollow candle further down has them the other
        // way round.
        m_painter.drawLine(x, yOpen, x, yHigh);
        m_painter.drawLine(x, yClose, x, yLow);
        // Open and close differ in price but round to the same row, so a flat stroke stands in for
        // the body.
        if (yOpen == yClose) {
            m_painter.drawLine(x - h, yOpen, x + h, yOpen);
            return;
        }
        const QRect rect(QPoint(x - h, yOpen), QPoint(x - h + body - 1, yClose - 1));
        m_painter.fillRect(rect, QBrush(down, p->IsSelected() ? Qt::Dense3Pattern : Qt::SolidPattern));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(rect);
        return;
    }
    m_painter.drawLine(x, yOpen, x, yLow);
    m_painter.drawLine(x, yClose, x, yHigh);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(QRect(QPoint(x - h, yClose), QPoint(x - h + body - 1, yOpen - 1)));
}

// Draws a vertical bar with the open as a tick on the left and the close on the right. Bars up to
// one pixel wide are merged per column as in DrawNarrowCandle, but here prices are turned into
// pixels at once.
void LayerPainter::DrawBar(CRPrimitive* p, LineState& s, int x, const coreCalcDpa& bar)
{
    const QPen spanPen = p->IsSelected() ? ChartPen(kSelection, p->GetWidth(), Qt::SolidLine) : s.down;
    if (m_state.barWidth <= 1) {
        s.Fold(Y(bar.high));
        s.Fold(Y(bar.low));
        if (x == s.spanColumn)
            return;
        m_painter.setPen(spanPen);
        m_painter.drawLine(s.spanColumn, s.spanBottom, s.spanColumn, s.spanTop);
        s.ResetSpan();
        s.spanColumn = x;
        return;
    }
    FlushNarrowSpan(s, spanPen);
    // A bar whose open equals its close counts as up.
    const QPen& pen = bar.open > bar.close ? s.down : s.up;
    m_painter.setPen(p->IsSelected() ? BlinkPen(pen) : pen);
    const int tick = int(m_state.barWidth * 0.5f);
    // The extra pixel gives the stroke some length even when high and low fall on the same row.
    m_painter.drawLine(x, Y(bar.high), x, Y(bar.low) + 1);
    m_painter.drawLine(x - tick, Y(bar.open), x, Y(bar.open));
    m_painter.drawLine(x, Y(bar.close), x + tick, Y(bar.close));
}

void LayerPainter::DrawNews()
{
    if (!HasType(m_lines, PRIMITIVE_NEWS))
        return;
    QFont font = m_painter.font();
    // Without a font provider the painter's present font is used, only made bold.
    if (auto fonts = m_layer.Context()->GetProvider<font::Manager>()) {
        font.setFamily(fonts->GetFamily(font::FontGraphNewsLetter));
        font.setPixelSize(int(fonts->GetSize(font::FontGraphNewsLetter)));
    }
    font.setWeight(QFont::Bold);
    const int fv = m_state.firstVisible;
    for (int i = 0; i < m_state.barsOnScreen + kOutside; ++i) {
        const int x = X(i);
        for (CRPrimitive* p : m_lines) {
            if (p->GetType() != PRIMITIVE_NEWS || !p->IsVisible() || !TakesPart(p, i))
                continue;
            const int count = p->GetDataPointCount();
            const int position = p->GetPos(fv + i);
            // Only the 26 newest items are marked; older ones would run past the letter Z.
            if (position < count - kNewsShown)
                continue;
            const bool chosen = p->IsSelected() && p->GetSelectedNewsPos() == position;
            const QPixmap& picture = chosen ? m_state.newsSelected : m_state.news;
            const int pw = picture.width();
            const int ph = picture.height();
            const int xl = x - pw / 2;
            const int bottom = m_rect.bottom();
            m_painter.drawPixmap(xl, bottom - ph - 3, picture);
            m_painter.setFont(font);
            m_painter.setPen(chosen ? QColor(Qt::white) : kNewsLetter);
            // The letter counts back from the newest item: position count - 1 gives 65, which is
            // A, and position count - 26 gives 90, which is Z.
            m_painter.drawText(QRectF(xl + 5, bottom - ph - 2, pw - 4, ph - 4),
                QString(QChar(char16_t(count - position + 64))), QTextOption());
        }
    }
}

// Draws the game mode notice, a centred picture with text over it, and does nothing outside that
// mode. It needs no LayerPainter object and uses only the layer's paint state and the painter
// given.
void LayerPainter::DrawGameModePanel(CRGraphLayer& layer, QPainter& painter)
{
    if (!layer.GetWidget()->IsInGameMode())
        return;
    const QPixmap& picture = layer.PaintState().gameMode;
    const QRect window = painter.window();
    // Centres the picture in the painter's window: for edges 0 and 799 and a picture 200 wide,
    // (799 - 200 + 1) / 2 = 300.
    const int left = (window.right() - window.left() - picture.width() + 1) / 2;
    // The last-value labels after it are measured in the font and drawn with the pen it leaves.
    QFont font = layer.GetArea()->ChartFont();
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The notice's text is cut at its picture.
    if (!layer.GetWidget()->PaintsOver(QRect(QPoint(left, 23), picture.size()).adjusted(-1, -1, 1, 1)))
        return;
    const QPainter::RenderHints hints = painter.renderHints();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(left, 23, picture);
    layer.GetWidget()->TextLayouts().Draw(painter, QRect(left, 23, picture.width(), picture.height()),
        Qt::AlignCenter, layer.Context()->tr("gr0058"));
    // Two calls are needed, because setRenderHints changes only the hints it is given: the first
    // turns the former ones back on, the second turns off those that weren't set before.
    painter.setRenderHints(hints, true);
    painter.setRenderHints(~hints, false);
}
