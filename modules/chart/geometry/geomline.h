#pragma once

#include "modules/chart/geometry/geompoint.h"

namespace geom {

struct Line
{
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;

    // The crossing of the two infinite lines; false for parallel lines.
    bool GetCrossPoint(const Line& other, Point& out) const;
};

} // namespace geom
