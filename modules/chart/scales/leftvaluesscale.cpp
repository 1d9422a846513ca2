#include "modules/chart/scales/leftvaluesscale.h"

#include "gui/painters/textlayoutcache.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QPainter>

#include <limits>

namespace Graph {

int LeftValuesScale::GetScaleWidth() const
{
    const CRGraphWidget* widget = GetLayer()->GetWidget();
    return widget ? widget->GetLeftScaleWidth() : 0;
}

QRect LeftValuesScale::GetScaleRect() const
{
    const QRect layer = GetLayer()->GetRect();
    return QRect(
        QPoint(layer.left() - GetScaleWidth(), layer.top()), QPoint(layer.left() - 1, layer.bottom()));
}

// The second layer of an area, or a lone first layer when the chart keeps a left scale.
bool LeftValuesScale::NeedShowScale() const
{
    const int n = GetArea() ? GetArea()->GetLayerCount() : 0;
    const int index = GetLayer()->GetIndex();
    return (index == 1 && n >= 2) || (n == 1 && index == 0 && GetScaleWidth() > 0);
}

void LeftValuesScale::DrawValueLabel(QPainter& painter, const QRect& textBounds, const QString& text)
{
    // Centred on the tick, on the same row as the right strip's label.
    const QRect row(
        QPoint(GetChartRect().left() - 4 - textBounds.width(), GetTickY() - textBounds.height() / 2),
        textBounds.size());
    // A glyph may reach a pixel or two past the text's box.
    const CRGraphWidget* widget = GetLayer()->GetWidget();
    if (widget->PaintsOver(row.adjusted(-2, -2, 2, 2)))
        widget->TextLayouts().Draw(painter, row, Qt::AlignLeft | Qt::AlignTop, text);
}

void LeftValuesScale::DrawHorizontalAxis(QPainter& painter)
{
    painter.drawLine(GetChartRect().left() - 3, GetTickY(), GetChartRect().left() - 1, GetTickY());
}

// A label ends four pixels left of the plot and starts where its width takes it.
std::pair<int, int> LeftValuesScale::LabelColumns() const
{
    return { std::numeric_limits<int>::min() / 2, GetChartRect().left() - 3 };
}

std::pair<int, int> LeftValuesScale::TickColumns() const
{
    return { GetChartRect().left() - 4, GetChartRect().left() };
}

int LeftValuesScale::GetVerticalAxisX() const
{
    return GetChartRect().left() - 1;
}

QRect LeftValuesScale::GetManualScalingIconRect() const
{
    return QRect(QPoint(GetChartRect().left() - GetScaleWidth() + 1, GetChartRect().top() + 1),
        GetManualIcon().size());
}

} // namespace Graph
