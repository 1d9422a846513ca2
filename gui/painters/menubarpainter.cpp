#include "gui/painters/menubarpainter.h"

#include "gui/painters/threepartimage.h"

namespace GuiStyles {

MenuBarPainter::MenuBarPainter(
    const QList<QPixmap>& left, const QList<QPixmap>& middle, const QList<QPixmap>& right)
    : m_left(left)
    , m_middle(middle)
    , m_right(right)
{
}

void MenuBarPainter::SetBackground(QPainter* painter, const QRect& rect, StatesButtonMenuBar state) const
{
    // Menu-bar items share one painter and one widget, so each is placed at its own rectangle.
    DrawThreePieces(painter, rect, PieceAt(m_left, state), PieceAt(m_middle, state), PieceAt(m_right, state));
}

} // namespace GuiStyles
