/*
 * Stores what one label shows; its position starts as Normal and is set later by Painter.
 */
#include "modules/chart/labels/lviitem.h"

namespace Lvi {

Item::Item(double value, double pointSize, int y, const QColor& fillColor, const QColor& textColor,
    FigureTypes figure)
    : value(value)
    , pointSize(pointSize)
    , y(y)
    , fillColor(fillColor)
    , textColor(textColor)
    , figure(figure)
{
}

} // namespace Lvi
