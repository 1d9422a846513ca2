#pragma once

namespace geom {

struct Point
{
    double x = 0;
    double y = 0;

    // Half away from zero.
    int IntX() const;
    int IntY() const;
};

} // namespace geom
