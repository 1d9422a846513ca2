#pragma once

#include <QList>
#include <QPixmap>
#include <QRect>

class QPainter;

namespace GuiStyles {

// Three-piece background of a menu-bar item, one piece set per state.
class MenuBarPainter
{
public:
    enum StatesButtonMenuBar {
        Normal = 0,
        Hover = 1,
        Pressed = 2,
    };

    MenuBarPainter(const QList<QPixmap>& left, const QList<QPixmap>& middle, const QList<QPixmap>& right);

    void SetBackground(QPainter* painter, const QRect& rect, StatesButtonMenuBar state) const;

private:
    QList<QPixmap> m_left;
    QList<QPixmap> m_middle;
    QList<QPixmap> m_right;
};

} // namespace GuiStyles
