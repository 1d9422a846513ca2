/*
 * Paints the parts the tips have in common: frame and number. The constructor loads the edges, and
 * derived constructors add their corners through LoadCorners.
 */
#include "modules/messages/windows/tooltipdrawer.h"

#include <QPainter>

namespace MsgGui {

TooltipDrawer::TooltipDrawer()
{
    m_left = Load(":/hint_border.png");
    m_top = Load(":/hint_top_border.png");
    // Made from the left edge, so that one must be loaded first.
    m_right = Turned(m_left, 180);
    m_bottom = Load(":/hint_bottom_border.png");
}

void TooltipDrawer::LoadCorners(
    const char* topLeft, const char* topRight, const char* bottomRight, const char* bottomLeft)
{
    m_topLeft = Load(topLeft);
    m_topRight = Load(topRight);
    m_bottomRight = Load(bottomRight);
    m_bottomLeft = Load(bottomLeft);
}

void TooltipDrawer::DrawBorder(const QRect& rect, QPainter& painter) const
{
    // Moved 3 px to the right, which leaves three columns free on the left.
    AbstractDrawer::DrawBorder(rect.translated(3, 0), painter);
}

void TooltipDrawer::DrawPointer(const QRect&, QPainter&) const { }

void TooltipDrawer::DrawNumber(unsigned number, const QFont& font, const QRect& rect, QPainter& painter) const
{
    if (number == 0)
        return;
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The number is centred in an area as large as the top-left corner piece, so its place depends
    // on the corners the derived class loaded.
    const QRect badge = QRect(QPoint(0, 0), m_topLeft.size()).translated(rect.left() + 8, rect.top() + 6);
    painter.drawText(badge, Qt::AlignCenter, QString::number(number));
    painter.restore();
}

} // namespace MsgGui
