#pragma once

#include <QPixmap>
#include <QRect>

class QPainter;

namespace GuiStyles {

// Left and right pieces at their own size, the middle tiled between them over the full height,
// placed inside `area`. A null piece draws nothing and counts as zero width.
void DrawThreePieces(
    QPainter* painter, const QRect& area, const QPixmap& left, const QPixmap& middle, const QPixmap& right);

// Entry `index` of a piece list, or a null pixmap when the list has no such entry.
QPixmap PieceAt(const QList<QPixmap>& pieces, int index);

} // namespace GuiStyles
