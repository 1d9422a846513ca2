/*
 * Draws one value strip of a layer: it picks round tick values for the visible range, draws their
 * labels, marks and grid lines, then the axis line and, for a fixed scale, an icon. Draw stores
 * the chart rectangle and the tick loop stores the current row, because the hooks of the
 * subclasses read both; a hook called before that would work with old values. The tick choice, the
 * bold test and the label digits are static calculations that use none of this state.
 */
#include "modules/chart/scales/valuesscale.h"

#include "common/numbers/numbers.h"
#include "gui/models/fontmodel.h"
#include "gui/painters/textlayoutcache.h"
#include "modules/chart/areas/autoadjuststate.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/labels/lvipainter.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QPainter>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Graph {

namespace {
// Minus and plus the largest float: a range still at either one counts as having no values, so it
// gets no ticks.
constexpr double kNoMaximum = -3.4028234663852886e38;
constexpr double kNoMinimum = 3.4028234663852886e38;
constexpr double kRangeTolerance = 2.220446049250313e-16;
} // namespace

// The layer is kept as a plain pointer and not deleted here, so it must outlive the scale.
ValuesScale::ValuesScale(CRGraphLayer* layer)
    : m_layer(layer)
    , m_manualIcon(QStringLiteral(":/auto.png"))
{
}

ValuesScale::~ValuesScale() = default;

CRGraphArea* ValuesScale::GetArea() const
{
    return m_layer->GetArea();
}

float ValuesScale::PointOf(const CRPrimitive& line)
{
    // The value a line keeps is taken when it is made and stays behind when its owner hands it a
    // new series.
    const zqDataPointArray* array = line.GetDpa();
    // Precision 2 gives 0.01. The clamp keeps the result between 1 and 1e-15; a line without a
    // series falls back on its own stored value.
    return array ? float(std::pow(10.0, -std::clamp(int(array->precision), 0, 15))) : line.GetPointValue();
}

float ValuesScale::GetDelta() const
{
    // Stays 0 when the layer has no line but news; then no tick is bold and labels have no
    // decimals. With lines of 0.01 and 0.0001 the result is 0.01, so the coarsest line sets the
    // labels.
    float delta = 0;
    for (const CRPrimitive* line : m_layer->GetPrimitives()) {
        if (line->GetType() != PRIMITIVE_NEWS)
            delta = std::max(delta, PointOf(*line));
    }
    return delta;
}

// For the range 0 to 100, point 0.01, rows of 20 and a height of 400, the margins leave 2 to 98
// and there is room for 20 rows. That needs 4.8 per row, which becomes a step of 5 with first = 0
// and count = 19, so the labels run from 5 to 95.
ValuesScale::Ticks ValuesScale::ComputeScaleParameters(
    double minimum, double maximum, float pointSize, int rowHeight, int height)
{
    Ticks ticks;
    const double margin = 0.02 * (maximum - minimum);
    const double low = minimum + margin;
    const double high = maximum - margin;
    const int rows = rowHeight > 0 ? height / rowHeight : 0;
    if (rows <= 0)
        return ticks;
    const double raw = (high - low) / rows;
    // The step is never finer than one point, however far the chart is zoomed in.
    double step = pointSize;
    if (raw > pointSize) {
        // The cast cuts toward zero, so power starts at or below a raw of 1 or more and at or
        // above a smaller one. Thus 4.8 goes from 1 to 10 to 5, and 0.03 goes from 0.1 to 0.05;
        // the step does not drop below raw, which would crowd the labels.
        const int k = int(std::log10(raw));
        float power = std::pow(10.0f, float(k));
        if (raw > power)
            power *= 10.0f;
        if (0.5 * power > raw)
            power *= 0.5f;
        step = power;
    }
    // A zero step would divide by zero below; returning here leaves count at 0, so the tick loop
    // does not run.
    if (step <= 0)
        return ticks;
    // std::trunc rounds toward zero, so negative bounds need other offsets than positive ones. A
    // low of -7 with step 5 gives first = -10 and a first label of -5.
    const double c = low >= 0 ? 1.0 : -0.5;
    const double d = high >= 0 ? 1.0 : 2.0;
    ticks.step = step;
    ticks.first = (std::trunc(low / step + c) - 1) * step;
    // The 0.2 makes up for rounding: a quotient of 18.9999999 still counts as 19 steps.
    ticks.count = int(std::trunc(((std::trunc(high / step - d) + 1) * step - ticks.first) / step + 0.2));
    return ticks;
}

bool ValuesScale::IsBoldScaleValue(double value, double pointSize)
{
    const double unit = 100 * pointSize;
    if (unit <= 0)
        return false;
    const double a = std::fabs(value);
    // Bold marks the multiples of 100 points. With a point of 0.01, 2.00 is bold and 2.05 is not;
    // the tolerance of nine tenths of a point absorbs rounding yet keeps out the neighbouring
    // point.
    return std::fabs(std::trunc(a / unit + 0.5) * unit - a) < pointSize - pointSize / 10;
}

void ValuesScale::Draw(QPainter& painter, bool skip)
{
    if (skip || !NeedShowScale())
        return;
    // Must come before the three draws, which read it directly or through GetChartRect.
    m_chartRect = m_layer->GetRect();
    DrawHorizontalAxes(painter);
    DrawVerticalAxis(painter);
    DrawManualScalingIcon(painter);
}

void ValuesScale::DrawHorizontalAxes(QPainter& painter)
{
    const CRGraphWidget* widget = m_layer->GetWidget();
    const double maximum = m_layer->GetValueMax();
    const double minimum = m_layer->GetValueMin();
    // Only the ticks need a range: after this return Draw still goes on to the axis line and the
    // icon.
    if (!widget || widget->IsLoading() || Common::double_eq(maximum, kNoMaximum, kRangeTolerance)
        || Common::double_eq(minimum, kNoMinimum, kRangeTolerance))
        return;
    const CRGraphArea* area = GetArea();
    const QFont areaFont = area->GetProperties().font;
    const float delta = GetDelta();
    const Ticks ticks = ComputeScaleParameters(
        minimum, maximum, delta, QFontMetrics(areaFont).height() + 5, area->GetRect().height());
    QFont font = areaFont;
    if (auto fonts = m_layer->Context()->GetProvider<Model::FontModel>())
        font = fonts->GetFont(Model::FontModel::FontGraphPointScale, true);
    painter.setFont(font);
    // A label on a last value's row would be half covered by it: the row shows the last value alone.
    TextLayoutCache& texts = widget->TextLayouts();
    const int labelHeight
        = texts.Bounds(painter, QRect(), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("0")).height();
    const std::vector<std::pair<int, int>> taken = SharesRowsWithLastValues()
        ? LastValueRows(*area, m_chartRect, labelHeight + 2)
        : std::vector<std::pair<int, int>>();
    // The two weights a label is drawn in, set only when the next label needs the other one.
    QFont weights[2] = { painter.font(), painter.font() };
    weights[0].setBold(false);
    weights[1].setBold(true);
    // Matches neither weight, so the first label drawn sets its font.
    int weight = -1;
    bool touched = false;
    bool lastMajor = false;
    const auto columns = [](const std::pair<int, int>& x, int top, int bottom) {
        return QRect(QPoint(x.first, top), QPoint(x.second, bottom));
    };
    for (int i = 1; i <= ticks.count; ++i) {
        // Multiplied afresh for each tick, so rounding errors do not add up along the scale. The
        // count starts at 1 because first lies one step before the first label.
        const double value = ticks.first + i * ticks.step;
        m_tickY = m_layer->CalcY(value);
        // Also drops a tick that the rounding in ComputeScaleParameters put outside the plot. A
        // tick on the top row is dropped, one on the bottom row is kept.
        if (m_tickY <= m_chartRect.top() || m_tickY > m_chartRect.bottom())
            continue;
        // The tick's label, its marks and its grid line lie in its row across the window.
        const int rowTop = m_tickY - labelHeight;
        // A full label height each way is more than the centred label takes, which leaves room for
        // glyph overhang and the wide pen.
        const int rowBottom = m_tickY + labelHeight;
        if (!widget->PaintsOver(QRect(QPoint(0, rowTop), QPoint(widget->width(), rowBottom))))
            continue;
        const bool major = IsBoldScaleValue(value, delta);
        touched = true;
        lastMajor = major;
        const int top = m_tickY - labelHeight / 2;
        const int bottom = top + labelHeight - 1;
        // Both ranges include their ends, so a label on rows 100 to 111 meets a taken range of 111
        // to 124 and is left out.
        const bool covered = std::any_of(taken.cbegin(), taken.cend(),
            [&](const std::pair<int, int>& row) { return top <= row.second && row.first <= bottom; });
        if (!covered && widget->PaintsOver(columns(LabelColumns(), rowTop, rowBottom))) {
            if (weight != int(major)) {
                weight = int(major);
                painter.setFont(weights[weight]);
            }
            DrawLabel(painter, value, delta);
        }
        if (widget->PaintsOver(columns(TickColumns(), rowTop, rowBottom)))
            DrawAxisTick(painter, major);
    }
    // The painter is left as a paint of every tick leaves it: the regular weight, the last
    // tick's pen.
    if (touched) {
        // Also true for -1, when ticks were painted but no label was.
        if (weight != 0)
            painter.setFont(weights[0]);
        painter.setPen(TickPen(lastMajor));
    }
}

std::vector<std::pair<int, int>> ValuesScale::LastValueRows(
    const CRGraphArea& area, const QRect& chart, int height)
{
    // The lines that show a last value, placed as the labels place them (pinned at the edges).
    std::vector<std::pair<int, int>> rows;
    // Lines of every layer count, each placed with its own layer's CalcY, since layers may have
    // different value ranges.
    for (const CRGraphLayer* layer : area.GetLayers()) {
        for (const CRPrimitive* line : layer->GetPrimitives()) {
            const int count = line->GetDataPointCount();
            // The test on count also keeps count - 1 a valid index below.
            if (count < 2 || line->IsPosEmpty() || !Lvi::HasLabel(line->GetType()) || line->GetPenType() == 0)
                continue;
            // Only a label wholly outside the plot is pinned. With a plot of rows 0 to 399 and a
            // height of 14, a value at -20 moves to rows 2 to 15 and one at 450 to rows 383 to
            // 396; a label partly in view stays where it is.
            int top = layer->CalcY(line->GetValue(count - 1)) - height / 2;
            if (top + height - 1 < chart.top())
                top = chart.top() + 2;
            else if (top > chart.bottom())
                top = chart.bottom() - height - 2;
            rows.emplace_back(top, top + height - 1);
        }
    }
    return rows;
}

// Zero, negative and NaN sizes all fail the first comparison and give no decimals, as do sizes of
// 1 or more.
int ValuesScale::LabelDigits(float pointSize)
{
    // A point size held as a float is a little off its power of ten (0.001f is above it, 0.1f
    // too): rounded, not cut, so 0.001 gives 3 decimals and not 2.
    if (!(pointSize > 0) || pointSize >= 1)
        return 0;
    return int(std::lround(-std::log10(double(pointSize))));
}

void ValuesScale::DrawLabel(QPainter& painter, double value, double pointSize)
{
    painter.setPen(QColor(QRgb(GetArea()->GetProperties().textColor)));
    const QString text = QString::number(value, 'f', LabelDigits(float(pointSize)));
    // The text is measured with the font now on the painter, so the weight must be set before this
    // call.
    DrawValueLabel(painter,
        m_layer->GetWidget()->TextLayouts().Bounds(painter, QRect(), Qt::AlignLeft | Qt::AlignTop, text),
        text);
}

void ValuesScale::DrawAxisTick(QPainter& painter, bool major)
{
    // The hook draws with whatever pen is set, so the pen comes first.
    painter.setPen(TickPen(major));
    DrawHorizontalAxis(painter);
}

QPen ValuesScale::TickPen(bool major) const
{
    return QPen(QColor(QRgb(GetArea()->GetProperties().gridColor)), major ? 2.0 : 1.0, Qt::DotLine,
        Qt::SquareCap, Qt::BevelJoin);
}

void ValuesScale::DrawVerticalAxis(QPainter& painter)
{
    painter.setPen(QPen(
        QColor(QRgb(GetArea()->GetProperties().gridColor)), 1.0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    const int x = GetVerticalAxisX();
    // bottom() is the last row inside the plot, so the line ends one row below it.
    DrawLine(painter, QPoint(x, m_chartRect.top()), QPoint(x, m_chartRect.bottom() + 1));
}

void ValuesScale::DrawManualScalingIcon(QPainter& painter)
{
    // Fixed is the flag that ValuesScales sets when a strip is dragged.
    if (m_layer->GetAutoAdjustState()->Check(AutoAdjustState::Fixed))
        painter.drawPixmap(GetManualScalingIconRect(), m_manualIcon);
}

} // namespace Graph
