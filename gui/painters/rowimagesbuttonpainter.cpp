#include "gui/painters/rowimagesbuttonpainter.h"

#include "gui/painters/threepartimage.h"

#include <QPainter>

namespace GuiStyles {

RowImagesButtonPainter::RowImagesButtonPainter(
    const QList<QPixmap>& left, const QList<QPixmap>& middle, const QList<QPixmap>& right)
    : m_left(left)
    , m_middle(middle)
    , m_right(right)
{
}

void RowImagesButtonPainter::SetBackground(
    QPainter* painter, const QRect& rect, StatesButton state, bool disabled) const
{
    painter->save();
    if (disabled)
        painter->setOpacity(0.5);
    // The pieces sit at the origin: styled widgets paint with their own rectangle.
    DrawThreePieces(painter, QRect(0, 0, rect.width(), rect.height()), PieceAt(m_left, state),
        PieceAt(m_middle, state), PieceAt(m_right, state));
    painter->restore();
}

} // namespace GuiStyles
