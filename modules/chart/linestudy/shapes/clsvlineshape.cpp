/*
 * Paints an upright line at a bar's column, either over its own layer or over the full height of
 * the widget. The second case widens the painter's clip for that one line and then sets it to the
 * layer's rectangle.
 */
#include "modules/chart/linestudy/shapes/clsvlineshape.h"

#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/geometry/screen.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/linestudy/shapes/lsshapedata.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QPainter>

#include <cmath>

void CLsVLineShape::DrawLineStudy(QPainter& painter)
{
    CRPrimitive* host = m_study->GetPrimitive();
    const CRGraphLayer* layer = host->GetLayer();
    const auto* data = static_cast<const lsShapeVLine*>(m_shape->data);
    if (!layer || !data || data->index < 0)
        return;
    const int x = int(std::trunc(
        Screen::Detail::GetScreenX(host, m_study->View(), data->time, data->offset, data->position != 0)));
    const QRect rect = layer->GetRect();
    const CRGraphWidget* widget = layer->GetWidget();
    if (!data->allAreas || !widget) {
        painter.drawLine(x, rect.top(), x, rect.bottom());
        return;
    }
    // The clip grows in height only: a bar outside the layer's columns still draws nothing.
    painter.setClipRect(QRect(rect.left(), 0, rect.width(), widget->height()));
    painter.drawLine(x, 0, x, widget->height() - 1);
    painter.setClipRect(rect);
}
