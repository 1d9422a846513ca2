/*
 * Centres rectangles and widgets by halving each size separately in integers, and fills an area
 * with copies of a picture.
 */
#include "common/widgets/geometry/geometry.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace Common {

QRect& setCenterCoord(const QRect& outer, QRect& inner, bool horizontal, bool vertical)
{
    if (horizontal)
        inner.moveLeft(outer.width() / 2 - inner.width() / 2);
    if (vertical)
        inner.moveTop(outer.height() / 2 - inner.height() / 2);
    return inner;
}

bool MoveWidgetToRectangleCenter(QWidget* widget, QRect area, QPoint offset)
{
    if (!widget)
        return false;
    // For an area at 10 of width 100 and a widget 20 wide, x is 10 + 50 - 10 = 50.
    widget->move(area.left() + offset.x() + area.width() / 2 - widget->width() / 2,
        area.top() + offset.y() + area.height() / 2 - widget->height() / 2);
    return true;
}

bool MoveWidgetToAnotherCenter(QWidget* widget, QWidget* other, QPoint offset)
{
    if (!widget || !other)
        return false;
    return MoveWidgetToRectangleCenter(widget, other->geometry(), offset);
}

void TileBackData(QPainter& painter, const QRect& area, const QPixmap& picture)
{
    const int w = picture.width();
    const int h = picture.height();
    // A null pixmap has size 0, and a step of 0 would keep the loops from ending.
    if (w <= 0 || h <= 0)
        return;
    // The last copies may reach past the area: width 100 with a picture 30 wide draws up to 120.
    for (int y = 0; y < area.height(); y += h) {
        for (int x = 0; x < area.width(); x += w)
            painter.drawPixmap(x, y, picture);
    }
}

} // namespace Common
