/*
 * Draws filled round shapes out of one-pixel vertical lines and plain rectangles, and supplies the
 * order in which items are sorted. A small rounded rectangle is built from four corner discs and
 * two overlapping bands. The half width the discs answer decides how far the wide band reaches
 * sideways.
 */
#include "modules/chart/labels/lviprivate.h"

#include "modules/chart/labels/lviitem.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Lvi {
namespace Private {

namespace {

// Both corners inclusive, in the pen's colour.
void FillSpan(QPainter& painter, int x1, int y1, int x2, int y2)
{
    if (x2 < x1 || y2 < y1)
        return;
    painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), painter.pen().color());
}

} // namespace

bool ItemGreater(const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b)
{
    return a->value > b->value;
}

// Steps dx outward and dy inward by an error term, so no square root is needed; r = 2 draws
// columns 0 to 3 on both sides and answers 3.
int DrawCircle(QPainter& painter, int cx, int cy, int r)
{
    int dx = 0;
    int dy = r;
    int e = 2 - 2 * r;
    while (dy >= 0) {
        painter.drawLine(cx + dx, cy - dy, cx + dx, cy + dy);
        painter.drawLine(cx - dx, cy - dy, cx - dx, cy + dy);
        if (e < 0 && 2 * (e + dy) - 1 <= 0) {
            e += 2 * dx + 3;
            ++dx;
        } else if (e <= 0 || 2 * (e - dx) - 1 <= 0) {
            e += 2 * dx - (2 * dy - 2);
            --dy;
            ++dx;
        } else {
            e += 3 - 2 * dy;
            --dy;
        }
    }
    return dx;
}

int DrawCircle(QPainter& painter, const QRect& rect)
{
    return DrawCircle(painter, rect.x() + rect.width() / 2, rect.y() + rect.height() / 2, rect.width() / 2);
}

void DrawRoundedRect(QPainter& painter, const QRect& rect, double radius)
{
    if (radius >= 5) {
        painter.drawRoundedRect(rect, radius, radius, Qt::AbsoluteSize);
        return;
    }
    const double r = radius;
    const int c = int(std::trunc(r));
    const int left = int(std::trunc(rect.left() + r));
    const int right = int(std::trunc(rect.right() - r));
    const int top = int(std::trunc(rect.top() + r));
    const int bottom = int(std::trunc(rect.bottom() - r));
    int w = DrawCircle(painter, left, top, c);
    w = std::max(w, DrawCircle(painter, right, top, c));
    w = std::max(w, DrawCircle(painter, right, bottom, c));
    w = std::max(w, DrawCircle(painter, left, bottom, c));
    FillSpan(painter, left, rect.top(), rect.right() - c, rect.bottom());
    // Widens the band by as much as the discs exceed the radius: radius 2 with w = 3 starts it at
    // left - 1, flush with the discs.
    FillSpan(painter, int(std::trunc(rect.left() + r - w)), top, rect.right() + int(std::trunc(w - r)),
        rect.bottom() - c);
}

} // namespace Private
} // namespace Lvi
