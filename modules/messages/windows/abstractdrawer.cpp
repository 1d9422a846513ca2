/*
 * Paints a pop-up's frame from pixmaps held by the base class, and its inside as a flat fill.
 * Corners keep their own size; edges are tiled over the length left between them.
 */
#include "modules/messages/windows/abstractdrawer.h"

#include <QPainter>
#include <QTransform>

namespace MsgGui {

AbstractDrawer::~AbstractDrawer() = default;

QPixmap AbstractDrawer::Load(const char* path)
{
    return QPixmap(QString::fromLatin1(path));
}

// Positive degrees turn clockwise on screen, and a quarter turn swaps the piece's width and
// height. The fast mode does not smooth pixels.
QPixmap AbstractDrawer::Turned(const QPixmap& piece, qreal degrees)
{
    return piece.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
}

// The inside is left to DrawBackground.
void AbstractDrawer::DrawBorder(const QRect& rect, QPainter& painter) const
{
    // QRect's right and bottom are the last pixels inside, hence the + 1 below: with left 10 and
    // width 100, right is 109, and a corner 20 wide starts at 90.
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.right();
    const int b = rect.bottom();
    painter.save();
    painter.drawPixmap(l, t, m_topLeft);
    painter.drawPixmap(r + 1 - m_topRight.width(), t, m_topRight);
    painter.drawPixmap(r + 1 - m_bottomRight.width(), b + 1 - m_bottomRight.height(), m_bottomRight);
    painter.drawPixmap(l, b + 1 - m_bottomLeft.height(), m_bottomLeft);
    // Corners that meet or overlap leave no length to tile: a rect 30 wide with two corners of 20
    // gives -10, so that edge is skipped.
    auto tile = [&painter](int x, int y, int w, int h, const QPixmap& piece) {
        if (w > 0 && h > 0 && !piece.isNull())
            painter.drawTiledPixmap(QRect(x, y, w, h), piece);
    };
    tile(l, t + m_topLeft.height(), m_left.width(), b + 1 - t - m_bottomLeft.height() - m_topLeft.height(),
        m_left);
    tile(l + m_topLeft.width(), t, r + 1 - l - m_topLeft.width() - m_topRight.width(), m_top.height(), m_top);
    tile(r + 1 - m_right.width(), t + m_topRight.height(), m_right.width(),
        b + 1 - t - m_topRight.height() - m_bottomRight.height(), m_right);
    tile(l + m_bottomLeft.width(), b + 1 - m_bottom.height(),
        r + 1 - l - m_bottomRight.width() - m_bottomLeft.width(), m_bottom.height(), m_bottom);
    painter.restore();
}

void AbstractDrawer::DrawBackground(const QRect& rect, const QColor& colour, QPainter& painter) const
{
    painter.save();
    painter.fillRect(rect, colour);
    painter.restore();
}

} // namespace MsgGui
