#pragma once

#include <QPoint>
#include <QRect>

namespace Util {

// Whether the mouse is on a segment or in a rectangle, in pixels.
class Point
{
public:
    // Edges included; the rectangle may be given with its corners swapped.
    static bool InRect(const QRect& rect, const QPoint& point);
    // Within `tolerance` pixels of the segment a-b.
    static bool InLine(const QPoint& a, const QPoint& b, const QPoint& point, int tolerance);
    // The segment from the rectangle's top-left to its bottom-right corner.
    static bool InLine(const QRect& rect, const QPoint& point, int tolerance);
};

} // namespace Util
