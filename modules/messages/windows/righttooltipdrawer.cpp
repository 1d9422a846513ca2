#include "modules/messages/windows/righttooltipdrawer.h"

#include <QPainter>

namespace MsgGui {

RightTooltipDrawer::RightTooltipDrawer()
{
    LoadCorners(":/hint_left_corner2.png", ":/hint_right_corner2.png", ":/hint_rightdown_corner2.png",
        ":/hint_leftdown_corner2.png");
    m_pointer = Turned(Load(":/hint_pointer"), 270);
}

// On the right edge, centred vertically, mirroring the left-pointing tip.
void RightTooltipDrawer::DrawPointer(const QRect& rect, QPainter& painter) const
{
    painter.drawPixmap(
        rect.right() + 1 - m_pointer.width(), (rect.bottom() + 1 - m_pointer.height()) / 2, m_pointer);
}

} // namespace MsgGui
