/*
 * Intersects two infinite lines with cross products; the factor s may lie outside 0 to 1, so the
 * point can be beyond either segment.
 */
#include "modules/chart/geometry/geomline.h"

#include "common/numbers/numbers.h"

#include <cfloat>

namespace geom {

bool Line::GetCrossPoint(const Line& o, Point& out) const
{
    const double d = (x2 - x1) * (o.y2 - o.y1) - (y2 - y1) * (o.x2 - o.x1);
    if (Common::double_eq(d, 0, DBL_EPSILON))
        return false;
    const double s = ((o.x2 - o.x1) * (y1 - o.y1) - (o.y2 - o.y1) * (x1 - o.x1)) / d;
    out.x = x1 + (x2 - x1) * s;
    out.y = y1 + (y2 - y1) * s;
    return true;
}

} // namespace geom
