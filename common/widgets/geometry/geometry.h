#pragma once

#include <QPoint>
#include <QRect>

class QPainter;
class QPixmap;
class QWidget;

namespace Common {

// Centres `inner` in `outer`'s own coordinates, keeping its size, along the chosen axes.
QRect& setCenterCoord(const QRect& outer, QRect& inner, bool horizontal, bool vertical);
bool MoveWidgetToRectangleCenter(QWidget* widget, QRect area, QPoint offset);
bool MoveWidgetToAnotherCenter(QWidget* widget, QWidget* other, QPoint offset);
// Repeats the picture from the painter's origin until the area's width and height are covered.
void TileBackData(QPainter& painter, const QRect& area, const QPixmap& picture);

} // namespace Common
