/*
 * Draws a button's background from three images fitted to the rectangle's height, keeping the
 * scaled copies in Qt's shared pixmap cache so that repaints need not scale again.
 */
#include "modules/chart/timeframe/styles/timeframebuttonstate.h"

#include <QPainter>
#include <QPixmapCache>

namespace GuiStyles {

namespace {
// Scaled once a piece and height: the pieces are shared by every button of the style.
QPixmap ToHeight(const QPixmap& piece, int height)
{
    // A missing image stays null, and Draw leaves that piece out.
    if (piece.isNull())
        return piece;
    const QString key = QStringLiteral("timeframe-piece:%1:%2").arg(piece.cacheKey()).arg(height);
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled)) {
        scaled = piece.scaledToHeight(height, Qt::SmoothTransformation);
        QPixmapCache::insert(key, scaled);
    }
    return scaled;
}
} // namespace

void TimeframeButtonState::Draw(
    const QRect& rect, QPainter* painter, const QPixmap& left, const QPixmap& middle, const QPixmap& right)
{
    const int height = rect.height();
    if (height <= 0)
        return;
    const QPixmap scaledLeft = ToHeight(left, height);
    const QPixmap scaledMiddle = ToHeight(middle, height);
    const QPixmap scaledRight = ToHeight(right, height);
    // Widths come from the unscaled caps, so a cap is stretched in height only; a null cap takes
    // no width.
    const int leftWidth = left.width();
    const int rightWidth = right.width();
    if (!scaledLeft.isNull())
        painter->drawPixmap(QRect(rect.left(), rect.top(), leftWidth, height), scaledLeft);
    // Inclusive of the right edge of the middle span.
    const QRect middleRect(QPoint(rect.left() + leftWidth, rect.top()),
        QPoint(rect.right() - rightWidth, rect.top() + height - 1));
    // With x from 0 to 49 and caps of 4 and 6, the middle spans 4 to 43 and the right cap 44 to
    // 49. Caps that fill the rectangle leave no middle.
    if (!scaledMiddle.isNull() && middleRect.width() > 0)
        painter->drawTiledPixmap(middleRect, scaledMiddle);
    if (!scaledRight.isNull())
        painter->drawPixmap(
            QRect(rect.right() - rightWidth + 1, rect.top(), rightWidth, height), scaledRight);
}

} // namespace GuiStyles
