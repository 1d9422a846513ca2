/*
 * Paints the message pop-up from pixmaps loaded once in the constructor. The frame pieces go to
 * the inherited border drawing, while the pointer and separator are placed here.
 * SetPointerPosition has to come before DrawPointer, which takes its x from it.
 */
#include "modules/messages/windows/messagewidgetdrawer.h"

#include <QPainter>

namespace MsgGui {

MessageWidgetDrawer::MessageWidgetDrawer()
{
    m_left = Load(":/message_border.png");
    m_top = Load(":/message_border_top.png");
    m_right = Load(":/message_border_right.png");
    m_bottom = Load(":/message_border_bottom.png");
    m_topLeft = Load(":/message_corner_topleft.png");
    m_topRight = Load(":/message_corner_topright.png");
    m_bottomRight = Load(":/message_corner_bottomright.png");
    m_bottomLeft = Load(":/message_corner_bottomleft.png");
    m_pointer = Load(":/message_pointer");
    m_separator = Load(":/hline.png");
}

// The frame leaves 5 px below it for the pointer.
void MessageWidgetDrawer::DrawBorder(const QRect& rect, QPainter& painter) const
{
    AbstractDrawer::DrawBorder(rect.adjusted(0, 0, 0, -5), painter);
}

void MessageWidgetDrawer::DrawPointer(const QRect& rect, QPainter& painter) const
{
    painter.save();
    // For a rectangle 200 px high the pointer starts at row 199 - 12 = 187, while the frame ends
    // at row 194, so the two overlap.
    painter.drawPixmap(m_pointerPosition.x() - 9, rect.bottom() - 12, m_pointer);
    painter.restore();
}

void MessageWidgetDrawer::DrawHorizontalLine(const QRect& rect, QPainter& painter) const
{
    // The width below is counted from the right edge, for a rectangle starting at x 0: at 370 px
    // the line is 369 - 11 = 358 px wide and leaves 6 px free on both sides.
    if (m_separator.isNull() || rect.right() - 11 <= 0)
        return;
    painter.save();
    painter.drawTiledPixmap(
        QRect(rect.left() + 6, rect.top() + 24, rect.right() - 11, m_separator.height()), m_separator);
    painter.restore();
}

} // namespace MsgGui
