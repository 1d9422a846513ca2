#pragma once

#include "modules/chart/geometry/geomline.h"
#include "modules/chart/geometry/geompoint.h"

#include <QRect>

#include <utility>
#include <vector>

namespace geom {

// A border of the rectangle and where a line crosses it.
using Crossing = std::pair<Line, Point>;

// Clips segments to a pixel rectangle (edges included).
class Rect
{
public:
    explicit Rect(const QRect& rect)
        : m_rect(rect)
    {
    }

    const QRect& rect() const { return m_rect; }

    static double Distance(double x1, double y1, double x2, double y2);
    // Moves the ends that lie outside onto the borders the segment's line crosses; false, with
    // nothing changed, when both ends lie inside or the rectangle is invalid.
    bool CorrectPoints(double& x1, double& y1, double& x2, double& y2) const;
    // An outside point goes to the nearest crossing, in whole pixels. Without crossings (the
    // line misses the rectangle) the point stays where it is, outside, for the caller to see.
    static void FindClosestPoint(
        double& x, double& y, const std::vector<Crossing>& crossings, const QRect& rect);

private:
    QRect m_rect;
};

} // namespace geom
