/*
 * Pulls the ends of a segment that lie outside a rectangle onto its border. CorrectPoints
 * intersects the segment's infinite line with the four border lines, keeps the distinct crossings
 * that fall in the rectangle, and lets FindClosestPoint move each outside end to the nearest one.
 */
#include "modules/chart/geometry/geomrect.h"

#include "common/numbers/numbers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace geom {

namespace {

bool Equal(double a, double b)
{
    return Common::double_eq(a, b, DBL_EPSILON);
}

bool Inside(const QRect& rect, double x, double y)
{
    // The casts drop the fraction, so 10.9 is tested as 10.
    return rect.contains(QPoint(int(x), int(y)));
}

} // namespace

double Rect::Distance(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

bool Rect::CorrectPoints(double& x1, double& y1, double& x2, double& y2) const
{
    if (Inside(m_rect, x1, y1) && Inside(m_rect, x2, y2))
        return false;
    // An empty QRect has its right edge left of its left edge, so there is no border to meet.
    if (m_rect.right() < m_rect.left() || m_rect.bottom() < m_rect.top())
        return false;
    const double left = m_rect.left();
    const double top = m_rect.top();
    const double right = m_rect.right();
    const double bottom = m_rect.bottom();
    const Line segment { x1, y1, x2, y2 };
    const Line borders[] = { { left, top, right, top }, { right, top, right, bottom },
        { right, bottom, left, bottom }, { left, bottom, left, top } };
    std::vector<Crossing> crossings;
    for (const Line& border : borders) {
        Point cross;
        if (segment.GetCrossPoint(border, cross))
            crossings.emplace_back(border, cross);
    }
    // Sorting brings equal points together, which std::unique needs; a line through a corner meets
    // two borders at one point.
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) {
        if (!Equal(a.second.x, b.second.x))
            return a.second.x < b.second.x;
        return !Equal(a.second.y, b.second.y) && a.second.y < b.second.y;
    });
    crossings.erase(std::unique(crossings.begin(), crossings.end(),
                        [](const Crossing& a, const Crossing& b) {
                            return Equal(a.second.x, b.second.x) && Equal(a.second.y, b.second.y);
                        }),
        crossings.end());
    // Borders are treated as infinite lines too, so crossings beyond the corners have to go.
    crossings.erase(
        std::remove_if(crossings.begin(), crossings.end(),
            [this](const Crossing& c) { return !m_rect.contains(QPoint(c.second.IntX(), c.second.IntY())); }),
        crossings.end());
    // With the rectangle 0..100 by 0..50 and the segment (-10,20)-(50,20), the crossings are
    // (0,20) and (100,20). The first end moves to (0,20), 10 away instead of 110; the second is
    // inside and stays.
    FindClosestPoint(x1, y1, crossings, m_rect);
    FindClosestPoint(x2, y2, crossings, m_rect);
    return true;
}

void Rect::FindClosestPoint(double& x, double& y, const std::vector<Crossing>& crossings, const QRect& rect)
{
    // With no crossing left the end keeps its place, though CorrectPoints still returns true.
    if (Inside(rect, x, y) || crossings.empty())
        return;
    const Crossing* nearest = &crossings.front();
    double best = Distance(x, y, nearest->second.x, nearest->second.y);
    for (const Crossing& c : crossings) {
        const double d = Distance(x, y, c.second.x, c.second.y);
        if (d < best) {
            best = d;
            nearest = &c;
        }
    }
    x = nearest->second.IntX();
    y = nearest->second.IntY();
}

} // namespace geom
