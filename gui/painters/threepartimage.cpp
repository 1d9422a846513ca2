#include "gui/painters/threepartimage.h"

#include <QPainter>

namespace GuiStyles {

void DrawThreePieces(
    QPainter* painter, const QRect& area, const QPixmap& left, const QPixmap& middle, const QPixmap& right)
{
    const int x = area.left();
    const int y = area.top();
    const int w = area.width();
    const int h = area.height();
    if (!left.isNull())
        painter->drawPixmap(x, y, left);
    if (!right.isNull())
        painter->drawPixmap(x + w - right.width(), y, right);
    const int middleWidth = w - left.width() - right.width();
    if (!middle.isNull() && middleWidth > 0 && h > 0)
        painter->drawTiledPixmap(QRect(x + left.width(), y, middleWidth, h), middle);
}

QPixmap PieceAt(const QList<QPixmap>& pieces, int index)
{
    return index >= 0 && index < pieces.size() ? pieces.at(index) : QPixmap();
}

} // namespace GuiStyles
