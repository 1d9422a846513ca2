/*
 * Replaces two pieces of menu drawing, the frame and the empty area, and leaves the items and the
 * rest to the base style.
 */
#include "gui/styles/contextmenustyle.h"

#include "gui/styles/basestyle.h"

#include <QPainter>
#include <QStyleOption>

namespace GuiStyles {

ContextMenuStyle::ContextMenuStyle()
    : QProxyStyle(CreateBaseStyle())
{
}

void ContextMenuStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != PE_FrameMenu) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if (!IsOption(option, QStyleOption::SO_Frame))
        return;
    painter->save();
    painter->setBrush(option->palette.color(QPalette::Window));
    painter->setPen(option->palette.color(QPalette::Dark));
    // A one-pixel outline reaches one pixel past the rectangle's size on the right and bottom, so
    // 100 by 50 is drawn as 99 by 49 to stay inside.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void ContextMenuStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != CE_MenuEmptyArea) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    if (!IsOption(option, QStyleOption::SO_MenuItem))
        return;
    painter->save();
    painter->setBrush(option->palette.color(QPalette::Window));
    // The pen matches the brush, so the area is filled to its edges with no visible border.
    painter->setPen(option->palette.color(QPalette::Window));
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

} // namespace GuiStyles
