/*
 * Draws a tip whose pointer sits on the left edge, using a pointer image turned by 90 degrees.
 */
#include "modules/messages/windows/lefttooltipdrawer.h"

#include <QPainter>

namespace MsgGui {

LeftTooltipDrawer::LeftTooltipDrawer()
{
    LoadCorners(":/hint_left_corner2.png", ":/hint_right_corner2.png", ":/hint_rightdown_corner2.png",
        ":/hint_leftdown_corner2.png");
    m_pointer = Turned(Load(":/hint_pointer"), 90);
}

// On the left edge, centred vertically.
void LeftTooltipDrawer::DrawPointer(const QRect& rect, QPainter& painter) const
{
    // QRect's bottom() is top + height - 1, hence the + 1: from top 0, height 100 and a pointer of
    // 20 give y = 40.
    painter.drawPixmap(rect.left(), (rect.bottom() + 1 - m_pointer.height()) / 2, m_pointer);
}

} // namespace MsgGui
