/*
 * Tests whether the mouse touches a drawn point or a straight line by turning stored times and
 * values into pixels on the host's layer and comparing there. Both entry points give up early on
 * null input, on a host without a layer and on a view without bars, so the conversions after that
 * can use the layer directly. PointInLine tries the segment first and then each ray, which is
 * tested as one more segment that runs on to a border.
 */
#include "modules/chart/geometry/hittest.h"

#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/geometry/chartutil.h"
#include "modules/chart/geometry/screen.h"
#include "modules/chart/geometry/utilpoint.h"
#include "modules/chart/lines/crprimitive.h"

#include <cmath>

namespace {

constexpr int kLineTolerance = 5;

double TimeX(const CRPrimitive* host, const Screen::BarView& view, const lsPointShape& point)
{
    return Screen::Detail::BarX(
        host->GetLayer(), view, Screen::Detail::VirtualTimePos(host, long(point.time)));
}

QPoint Pixel(double x, double y)
{
    return QPoint(ZqRound(x), ZqRound(y));
}

bool OnRay(const QPoint& from, double edgeX, double x1, double y1, double x2, double y2, const QPoint& mouse)
{
    // Extends the line to the border by its slope. The caller keeps x1 and x2 apart, since equal
    // values would divide by zero. For (10, 20) to (20, 30) and an edge at 50, y is 20 + 10 * 40 /
    // 10 = 60.
    const double y = y1 + (y2 - y1) * (edgeX - x1) / (x2 - x1);
    return Util::Point::InLine(from, Pixel(edgeX, y), mouse, kLineTolerance);
}

} // namespace

bool PointInCP(
    const lsPointShape* point, const CRPrimitive* host, const Screen::BarView& view, const QPoint& mouse)
{
    if (!point || !host || !host->GetLayer() || view.barsOnScreen == 0)
        return false;
    const double x = TimeX(host, view, *point);
    const double y = std::trunc(Screen::Detail::GetScreenY(host, point->value));
    return mouse.x() >= x - 2 && mouse.x() <= x + 2 && mouse.y() >= y - 2 && mouse.y() <= y + 2;
}

bool PointInLine(
    const lsShape* shape, const CRPrimitive* host, const Screen::BarView& view, const QPoint& mouse)
{
    if (!shape || !shape->data || !host || !host->GetLayer() || view.barsOnScreen == 0)
        return false;
    const auto* line = static_cast<const lsShapeLine*>(shape->data);
    if (line->p1.time < 0 || line->p2.time < 0)
        return false;
    const double x1 = TimeX(host, view, line->p1);
    const double y1 = Screen::Detail::GetScreenY(host, line->p1.value);
    const double x2 = TimeX(host, view, line->p2);
    const double y2 = Screen::Detail::GetScreenY(host, line->p2.value);
    const QPoint a = Pixel(x1, y1);
    const QPoint b = Pixel(x2, y2);
    if (Util::Point::InLine(a, b, mouse, kLineTolerance))
        return true;
    const QRect rect = host->GetLayer()->GetRect();
    const bool vertical = x1 == x2;
    if (line->rightRay) {
        // The right ray leaves from whichever end lies farther right, not from the one stored
        // second; a vertical line has no such end and starts from b.
        const QPoint from = vertical || x2 > x1 ? b : a;
        if (vertical ? Util::Point::InLine(from, QPoint(from.x(), 0), mouse, kLineTolerance)
                     : OnRay(from, rect.right(), x1, y1, x2, y2, mouse))
            return true;
    }
    if (line->leftRay) {
        const QPoint from = vertical || x2 < x1 ? b : a;
        if (vertical ? Util::Point::InLine(from, QPoint(from.x(), rect.height()), mouse, kLineTolerance)
                     : OnRay(from, rect.left(), x1, y1, x2, y2, mouse))
            return true;
    }
    return false;
}
