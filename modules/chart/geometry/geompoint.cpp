/*
 * Rounds coordinates to whole numbers through ZqRound, so 2.5 becomes 3.
 */
#include "modules/chart/geometry/geompoint.h"

#include "modules/chart/geometry/chartutil.h"

namespace geom {

int Point::IntX() const
{
    return ZqRound(x);
}

int Point::IntY() const
{
    return ZqRound(y);
}

} // namespace geom
