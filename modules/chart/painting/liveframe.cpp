/*
 * Works out whether a repaint can be limited to the newest bars and the last-value labels. Take
 * records a snapshot of the window, layers and lines as a paint left them. Predicts compares only
 * the window part with that snapshot and returns the region that may change. Holds then brings the
 * layers' mapping up to date, reads a complete new snapshot and accepts the region only if all but
 * the live points is equal. Older points and levels are kept as hashes, so a snapshot holds no
 * copy of the data.
 */
#include "modules/chart/painting/liveframe.h"

#include "api/datapointrecords.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/labels/lvigroup.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/painting/layerpainter.h"
#include "modules/chart/painting/layerpaintstate.h"
#include "modules/chart/sign/cstsign.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <algorithm>
#include <cstring>

namespace {
// The slots past the screen the layer's passes still read.
constexpr int kReadPast = 500;
// Pens and the candles' half widths reach past a bar's column by this much beside the bar width.
constexpr int kReach = 3;

// FNV-1a over the bytes, eight at a time, seeded with what came before.
uint64_t Fold(uint64_t hash, const void* bytes, size_t size)
{
    // Twenty bytes take two eight-byte steps and then four single-byte ones. The result depends on
    // how the data is cut into calls, so two hashes compare only if both were folded in the same
    // pieces.
    const auto* p = static_cast<const unsigned char*>(bytes);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        // Copied rather than read through a cast pointer, since p + i need not be aligned for a
        // 64-bit word.
        std::memcpy(&word, p + i, 8);
        hash = (hash ^ word) * 1099511628211ULL;
    }
    for (; i < size; ++i)
        hash = (hash ^ p[i]) * 1099511628211ULL;
    return hash;
}

// Both hashes of ReadLine start here. A line without levels folds no bytes and keeps this value,
// so two such lines compare equal.
constexpr uint64_t kSeed = 14695981039346656037ULL;

// A line that draws its points as a path through the middles of their slots.
bool JoinsMiddles(PRIMITIVE_TYPES type)
{
    // Predicts leaves the bar width out of the reach for these types. Each of them must be listed
    // in PaintsInItsColumns as well, or Patchable turns the chart down first.
    switch (type) {
    case PRIMITIVE_CLOSE_LINE:
    case PRIMITIVE_TICK_LINE:
    case PRIMITIVE_AREA:
        return true;
    default:
        return false;
    }
}

// A line whose last bar paints only in its own column and the one of the bar before it.
bool PaintsInItsColumns(PRIMITIVE_TYPES type)
{
    // One line of an unlisted type makes Patchable refuse the whole chart. A type added here must
    // paint its last bar within the reach Predicts allows around the two columns, or pixels
    // outside the region go stale.
    switch (type) {
    case PRIMITIVE_CANDLES:
    case PRIMITIVE_OHLC:
    case PRIMITIVE_CLOSE_LINE:
    case PRIMITIVE_TICK_LINE:
    case PRIMITIVE_AREA:
    case PRIMITIVE_INDICATOR:
    case PRIMITIVE_HISTOGRAM:
    case PRIMITIVE_DOTS:
    case PRIMITIVE_VALUE_DOTS:
    case PRIMITIVE_NEWS:
        return true;
    default:
        return false;
    }
}
} // namespace

bool LiveFrame::Line::operator==(const Line& other) const
{
    // A tick of the last slot's second adds a point that takes the slot over from the one before.
    const bool sameCount = count == other.count || lastSlot >= 0;
    // With 500 points and the last in slot 299, another tick of that slot gives 501 points and
    // still slot 299: equal. A tick that opens slot 300 changes lastSlot and the lines differ.
    return line == other.line && type == other.type && penType == other.penType && width == other.width
        && up == other.up && down == other.down && level == other.level && visible == other.visible
        && sameCount && lastSlot == other.lastSlot && previousSlot == other.previousSlot
        && levels == other.levels && points == other.points;
}

bool LiveFrame::Layer::operator==(const Layer& other) const
{
    // The doubles are compared exactly, because a small shift of the range can move every bar to
    // other rows. A NaN range is unequal even to itself, so such a layer never matches.
    return layer == other.layer && rect == other.rect && minimum == other.minimum && maximum == other.maximum
        && scale == other.scale && firstVisible == other.firstVisible && barsOnScreen == other.barsOnScreen
        && barWidth == other.barWidth && lines == other.lines;
}

bool LiveFrame::State::operator==(const State& other) const
{
    // Areas, layers and their lines compare in order, so adding, removing or reordering one makes
    // the states differ.
    return size == other.size && chart == other.chart && leftScale == other.leftScale
        && rightScale == other.rightScale && scrollValue == other.scrollValue
        && screenPoints == other.screenPoints && generation == other.generation && areas == other.areas
        && layers == other.layers;
}

void LiveFrame::Take(const CRGraphWidget& widget)
{
    // When Read refuses, m_state keeps its old content; m_taken is then false and makes both
    // Predicts and Holds return false before they use it.
    m_taken = Read(widget, m_state);
}

bool LiveFrame::Patchable(const CRGraphWidget& widget)
{
    // Asked by Read and again by Predicts, as the answer can change between paints. What is
    // refused here is largely not recorded in the state, so comparing states would not notice it.
    const ChartContext* context = widget.Context();
    if (widget.IsLoading() || widget.IsReportChart() || !context || context->IsCrossCursorMode()
        || Lvi::ShowsPriceLine(context))
        return false;
    for (int a = 0; a < widget.GetAreaCount(); ++a) {
        for (const CRGraphLayer* layer : widget.GetArea(a)->GetLayers()) {
            if (!layer->GetTradePositions().empty() || !layer->GetTradeOrders().empty())
                return false;
            for (const CRPrimitive* line : layer->GetPrimitives()) {
                // Selected lines are drawn with a blink phase that the snapshot does not hold.
                if (line->IsSelected() || !PaintsInItsColumns(line->GetType()) || CStSign::IsSt(line))
                    return false;
                for (const CRLineStudy* study : CRLineStudy::OfPrimitive(line))
                    if (study->IsSelected())
                        return false;
            }
        }
    }
    return true;
}

LiveFrame::Line LiveFrame::ReadLine(const CRPrimitive& line, int firstVisible, int barsOnScreen)
{
    Line read;
    read.line = &line;
    read.type = int(line.GetType());
    read.penType = line.GetPenType();
    read.width = line.GetWidth();
    read.up = line.GetColorUp().rgba();
    read.down = line.GetColorDown().rgba();
    read.level = line.GetLevelColor().rgba();
    read.visible = line.IsVisible();
    read.count = line.GetDataPointCount();
    read.levels = Fold(kSeed, line.GetHLines().data(), line.GetHLines().size() * sizeof(double));
    const zqDataPointArray* array = line.GetDpa();
    // A negative size would become a huge size_t, hence the clamp; without an array no point bytes
    // are hashed.
    const size_t pointSize = array ? size_t(std::max(array->pointSize, 0)) : 0;
    // Every point the passes may read, but the last one, which is live.
    const int from = std::max(firstVisible - 1, 0);
    // With firstVisible 200 and 100 bars on screen, slots 199 to 799 are hashed, or fewer if the
    // line has fewer slots. Slot 199 counts because the first visible bar can be joined to it.
    const int to = std::min(line.GetPosSize(), firstVisible + barsOnScreen + kReadPast);
    uint64_t points = kSeed;
    // Searches from the end, where the newest point normally sits. If no slot holds it, lastSlot
    // stays negative, no slot is treated as live and every point in the range is hashed.
    for (int index = line.GetPosSize() - 1; index >= 0 && read.lastSlot < 0; --index)
        if (line.GetPos(index) == read.count - 1)
            read.lastSlot = index;
    // Skips empty slots, so after a gap this is the bar that the last one is joined to, not simply
    // lastSlot - 1.
    for (int index = read.lastSlot - 1; index >= 0 && read.previousSlot < 0; --index)
        if (line.GetPos(index) != -1)
            read.previousSlot = index;
    for (int index = from; index < to; ++index) {
        // The last slot's point is live, whichever point of its second it is.
        if (index == read.lastSlot)
            continue;
        const int position = line.GetPos(index);
        // The position goes in even when it is -1, so a gap that is filled or a bar that moves to
        // another slot changes the hash.
        points = Fold(points, &position, sizeof position);
        if (position == -1)
            continue;
        if (const void* point = line.GetDataPoint(position))
            points = Fold(points, point, pointSize);
    }
    read.points = points;
    return read;
}

void LiveFrame::ReadWindow(const CRGraphWidget& widget, State& state)
{
    state.size = widget.size();
    state.chart = widget.GetChartRect();
    state.leftScale = widget.GetLeftScaleWidth();
    state.rightScale = widget.GetRightScaleWidth();
    if (const CTimeScrollBar* bar = widget.GetScrollBar()) {
        state.scrollValue = bar->value();
        state.screenPoints = bar->GetScreenDataPoints();
    }
    // The areas below are appended, so the state passed in must be a fresh one.
    state.generation = widget.GetPositionsGeneration();
    // A paint leaves each area's rectangle as its layers drew in it, less its value strips.
    for (int a = 0; a < widget.GetAreaCount(); ++a)
        state.areas.push_back(widget.GetArea(a)->GetRect());
}

bool LiveFrame::Read(const CRGraphWidget& widget, State& state)
{
    if (!Patchable(widget))
        return false;
    state = State();
    ReadWindow(widget, state);
    for (int a = 0; a < widget.GetAreaCount(); ++a) {
        for (const CRGraphLayer* layer : widget.GetArea(a)->GetLayers()) {
            // These values are those of the latest mapping: the paint's own in Take, the one just
            // recomputed in Holds.
            const LayerPaintState& paint = layer->PaintState();
            Layer read;
            read.layer = layer;
            read.rect = layer->GetRect();
            read.minimum = layer->GetValueMin();
            read.maximum = layer->GetValueMax();
            read.scale = layer->GetScale();
            read.firstVisible = paint.firstVisible;
            read.barsOnScreen = paint.barsOnScreen;
            read.barWidth = paint.barWidth;
            for (const CRPrimitive* line : layer->GetPrimitives())
                read.lines.push_back(ReadLine(*line, paint.firstVisible, paint.barsOnScreen));
            state.layers.push_back(std::move(read));
        }
    }
    return true;
}

bool LiveFrame::Predicts(const CRGraphWidget& widget, QRegion& region) const
{
    if (!m_taken || !Patchable(widget))
        return false;
    State now;
    // Only the window part of this state is filled. Layers and lines are left for Holds to
    // compare, which spares hashing the points here.
    ReadWindow(widget, now);
    if (now.size != m_state.size || now.chart != m_state.chart || now.leftScale != m_state.leftScale
        || now.rightScale != m_state.rightScale || now.scrollValue != m_state.scrollValue
        || now.screenPoints != m_state.screenPoints || now.generation != m_state.generation
        || now.areas != m_state.areas)
        return false;
    QRegion live;
    for (int a = 0; a < int(m_state.areas.size()) && a < widget.GetAreaCount(); ++a) {
        // The rows of the right value strip that the last values take now and took in the last
        // paint, a little into the area where the labels' boxes start. The left strip shows the
        // value range alone.
        const CRGraphArea& area = *widget.GetArea(a);
        std::vector<std::pair<int, int>> rows;
        if (!area.LiveRowsNow(rows)) {
            // Without known rows, the full height of the area's strip is taken.
            live += RightStripRows(m_state.areas[size_t(a)],
                { m_state.areas[size_t(a)].top(), m_state.areas[size_t(a)].bottom() });
            continue;
        }
        rows.insert(rows.end(), area.PaintedLiveRows().begin(), area.PaintedLiveRows().end());
        for (const std::pair<int, int>& row : rows)
            live += RightStripRows(m_state.areas[size_t(a)], row);
    }
    for (const Layer& layer : m_state.layers) {
        for (const Line& line : layer.lines) {
            if (line.lastSlot < 0)
                continue;
            // A line joins the middles of its slots; a bar's body spreads around its middle.
            const int reach
                = (JoinsMiddles(PRIMITIVE_TYPES(line.type)) ? 0 : int(layer.barWidth)) + kReach + line.width;
            // The segment from the previous bar ends at the live point and moves with it, so the
            // region must start at that bar's column.
            const int first = line.previousSlot >= 0 ? line.previousSlot : line.lastSlot;
            const int left = LayerPainter::Column(
                layer.rect, layer.barWidth, layer.barsOnScreen, first - layer.firstVisible);
            const int right = LayerPainter::Column(
                layer.rect, layer.barWidth, layer.barsOnScreen, line.lastSlot - layer.firstVisible);
            // For candles 6.5 wide with line width 1 the reach is 6 + 3 + 1 = 10; columns 493 and
            // 500 then give x from 483 to 510. A close line reaches only 4. The full height is
            // taken because the live bar may have been, or may become, taller.
            live += QRect(QPoint(std::min(left, right) - reach, layer.rect.top() - kReach),
                QPoint(std::max(left, right) + reach, layer.rect.bottom() + kReach));
        }
    }
    // Cuts off what the reach, or a last slot that is scrolled out of view, puts beyond the data
    // region.
    region = live & widget.DataRegion();
    return true;
}

QRect LiveFrame::RightStripRows(const QRect& plot, const std::pair<int, int>& rows) const
{
    // Both corners are inclusive: a plot ending at x 800 with a scale 60 wide gives 797 to 860.
    return QRect(
        QPoint(plot.right() - kReach, rows.first), QPoint(plot.right() + m_state.rightScale, rows.second));
}

bool LiveFrame::Holds(CRGraphWidget& widget, const QRegion& region) const
{
    if (!m_taken)
        return false;
    // Has to come before Read, which takes the range and bar width from the layers. It changes the
    // layers, and those already updated stay so when a later one returns false.
    for (int a = 0; a < widget.GetAreaCount(); ++a) {
        CRGraphArea* area = widget.GetArea(a);
        for (CRGraphLayer* layer : area->GetLayers())
            if (!LayerPainter::UpdatePaintProperties(*layer, area->GetRect()))
                return false;
    }
    State now;
    // Read repeats the Patchable test. A new high that widens the value range is caught by the
    // comparison, since it would move the older bars too.
    if (!Read(widget, now) || !(now == m_state))
        return false;
    // The last values' rows as the paint will draw them lie in the region.
    const QRegion data = widget.DataRegion();
    // The price may have moved since the region was made. If it covers rows 120 to 135 and the
    // label now takes 130 to 145, rows 136 to 145 are left over and the answer is false.
    for (int a = 0; a < widget.GetAreaCount() && a < int(m_state.areas.size()); ++a) {
        std::vector<std::pair<int, int>> rows;
        if (!widget.GetArea(a)->LiveRowsNow(rows))
            return false;
        for (const std::pair<int, int>& row : rows)
            if (!((QRegion(RightStripRows(m_state.areas[size_t(a)], row)) & data) - region).isEmpty())
                return false;
    }
    return true;
}
