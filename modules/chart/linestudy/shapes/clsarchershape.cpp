#include "modules/chart/linestudy/shapes/clsarchershape.h"

#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/geometry/screen.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/linestudy/shapes/lsshapedata.h"

#include <QPainter>

#include <cmath>

namespace {
// Wider arcs are off any screen, and the raster engine is slow on them.
constexpr int kMaxDiameter = 3000;
constexpr int kHalfCircle = 180 * 16;
} // namespace

void CLsArcherShape::DrawLineStudy(QPainter& painter)
{
    const CRPrimitive* host = m_study->GetPrimitive();
    const CRGraphLayer* layer = host->GetLayer();
    const auto* data = static_cast<const lsShapeArc*>(m_shape->data);
    if (!layer || !data || m_study->GetPointCount() < 2)
        return;
    const Screen::BarView view = m_study->View();
    // Rows from the value mapping before it is rounded to a pixel.
    const auto row = [layer](double value) {
        return double(layer->GetRect().bottom() + 1) - (value - layer->GetValueMin()) * layer->GetScale();
    };
    const lsPointShape& from = m_study->GetPoint(0);
    const lsPointShape& centre = m_study->GetPoint(1);
    const double cx = Screen::Detail::GetScreenX(host, view, centre);
    const double cy = row(centre.value);
    const double dx = cx - Screen::Detail::GetScreenX(host, view, from);
    const double dy = cy - row(from.value);
    const double r = data->percent / 100.0 * std::sqrt(dx * dx + dy * dy);
    // Compared before the cast, so that no size beyond an int (or not a number) is converted.
    if (!(2 * r < kMaxDiameter))
        return;
    const int diameter = int(std::trunc(2 * r));
    painter.drawArc(QRect(int(std::trunc(cx - r)), int(std::trunc(cy - r)), diameter, diameter), 0,
        data->down ? -kHalfCircle : kHalfCircle);
}
