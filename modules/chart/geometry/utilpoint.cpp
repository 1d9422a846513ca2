/*
 * Decides in whole pixels whether a point lies in a rectangle or near a segment, where the
 * rectangle form of InLine hands its diagonal to the segment test.
 */
#include "modules/chart/geometry/utilpoint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Util {

bool Point::InRect(const QRect& rect, const QPoint& point)
{
    // By the corners as given: QRect::normalized() is off by one for swapped corners.
    const int left = std::min(rect.left(), rect.right());
    const int right = std::max(rect.left(), rect.right());
    const int top = std::min(rect.top(), rect.bottom());
    const int bottom = std::max(rect.top(), rect.bottom());
    return point.x() >= left && point.x() <= right && point.y() >= top && point.y() <= bottom;
}

bool Point::InLine(const QPoint& a, const QPoint& b, const QPoint& point, int tolerance)
{
    const int px = point.x();
    const int py = point.y();
    // The widened bounding box limits the match to the segment, so the distance test at the end
    // may treat the line as endless.
    if (px < std::min(a.x(), b.x()) - tolerance || px > std::max(a.x(), b.x()) + tolerance
        || py < std::min(a.y(), b.y()) - tolerance || py > std::max(a.y(), b.y()) + tolerance)
        return false;
    if (a.y() == b.y())
        return std::abs(py - a.y()) < tolerance;
    // The box has already held x within the tolerance, and dx would be zero in the division below.
    if (a.x() == b.x())
        return true;
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    const double yLine = std::trunc(b.y() + (px - b.x()) * dy / dx + 0.5);
    // The vertical gap times |dx| / length is the perpendicular distance: at 45 degrees a gap of 6
    // pixels is about 4.2, within a tolerance of 5.
    const double distance = std::fabs((py - yLine) * dx) / std::sqrt(dx * dx + dy * dy);
    return distance < tolerance;
}

bool Point::InLine(const QRect& rect, const QPoint& point, int tolerance)
{
    return InLine(rect.topLeft(), rect.bottomRight(), point, tolerance);
}

} // namespace Util
