/*
 * Places a value strip just outside a layer's right edge. The base class walks the ticks and calls
 * the hooks here to draw a label or a mark and to learn where the axis line and the icon go. Those
 * hooks read the chart rectangle and the tick row that the base stored during Draw, while
 * GetScaleRect asks the layer afresh and so also serves hit tests between paints.
 */
#include "modules/chart/scales/rightvaluesscale.h"

#include "gui/painters/textlayoutcache.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QPainter>

namespace Graph {

int RightValuesScale::GetScaleWidth() const
{
    const CRGraphWidget* widget = GetLayer()->GetWidget();
    // Width 0 makes GetScaleRect empty, so it contains no point.
    return widget ? widget->GetRightScaleWidth() : 0;
}

QRect RightValuesScale::GetScaleRect() const
{
    const QRect layer = GetLayer()->GetRect();
    // QRect's right() is the last column inside, so a layer ending at 499 with a width of 60 gets
    // columns 500 to 559.
    return QRect(
        QPoint(layer.right() + 1, layer.top()), QPoint(layer.right() + GetScaleWidth(), layer.bottom()));
}

bool RightValuesScale::NeedShowScale() const
{
    return GetLayer()->GetIndex() == 0;
}

void RightValuesScale::DrawValueLabel(QPainter& painter, const QRect& textBounds, const QString& text)
{
    // Centred on the tick, as the left strip's label and the last-value labels are.
    const int top = GetTickY() - textBounds.height() / 2;
    const QRect strip(QPoint(GetChartRect().right() + 1, top),
        QPoint(GetChartRect().right() + GetScaleWidth(), top + textBounds.height() - 1));
    // A glyph may reach a pixel or two past the text's box.
    const CRGraphWidget* widget = GetLayer()->GetWidget();
    if (widget->PaintsOver(strip.adjusted(-2, -2, 2, 2)))
        widget->TextLayouts().Draw(painter, strip, Qt::AlignHCenter | Qt::AlignTop, text);
}

void RightValuesScale::DrawHorizontalAxis(QPainter& painter)
{
    const QRect& chart = GetChartRect();
    // The mark covers three columns inside the plot and four outside; the grid line below ends
    // where it starts.
    DrawLine(painter, QPoint(chart.right() - 2, GetTickY()), QPoint(chart.right() + 4, GetTickY()));
    const CRGraphWidget* widget = GetLayer()->GetWidget();
    if (widget && widget->IsHorizontalGrid())
        DrawLine(painter, QPoint(chart.left() - 3, GetTickY()), QPoint(chart.right() - 2, GetTickY()));
}

std::pair<int, int> RightValuesScale::LabelColumns() const
{
    // The strip of DrawValueLabel with its two spare pixels on either side; change them together.
    return { GetChartRect().right() - 1, GetChartRect().right() + GetScaleWidth() + 2 };
}

// The tick's mark on the plot's edge, and the grid line across the plot when it is shown.
std::pair<int, int> RightValuesScale::TickColumns() const
{
    const CRGraphWidget* widget = GetLayer()->GetWidget();
    const QRect& chart = GetChartRect();
    // One pixel beyond each end of the lines in DrawHorizontalAxis; if those grow, this must grow
    // too, or a partial repaint would miss their ends.
    return { widget && widget->IsHorizontalGrid() ? chart.left() - 4 : chart.right() - 3, chart.right() + 5 };
}

int RightValuesScale::GetVerticalAxisX() const
{
    return GetChartRect().right() + 1;
}

QRect RightValuesScale::GetManualScalingIconRect() const
{
    const QSize icon = GetManualIcon().size();
    return QRect(
        QPoint(GetChartRect().right() + GetScaleWidth() - icon.width() - 16, GetChartRect().top() + 1), icon);
}

} // namespace Graph
