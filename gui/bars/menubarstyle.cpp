/*
 * Draws menu-bar items through a shared painter and gives them one fixed size, leaving other
 * elements to the base style. For an item, the option's state flags choose the background, and the
 * title is drawn over it.
 */
#include "gui/bars/menubarstyle.h"

#include "gui/styles/basestyle.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

namespace GuiStyles {

MenuBarStyle::MenuBarStyle(const std::shared_ptr<MenuBarPainter>& painter, const QSize& itemSize)
    : QProxyStyle(CreateBaseStyle())
    , m_painter(painter)
    , m_itemSize(itemSize)
{
}

// The order matters: a pressed item under the mouse is Pressed, not Hover. A disabled item under
// the mouse stays Normal.
MenuBarPainter::StatesButtonMenuBar MenuBarStyle::GetState(const QStyleOption* option)
{
    if (option->state & (State_Sunken | State_On))
        return MenuBarPainter::Pressed;
    if ((option->state & State_Enabled) && (option->state & State_MouseOver))
        return MenuBarPainter::Hover;
    return MenuBarPainter::Normal;
}

void MenuBarStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != CE_MenuBarItem) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    if (!IsOption(option, QStyleOption::SO_MenuItem))
        return;
    const auto* item = static_cast<const QStyleOptionMenuItem*>(option);
    if (m_painter)
        m_painter->SetBackground(painter, item->rect, GetState(item));
    // Tested after the background, so an item without a title still gets one.
    if (item->text.isEmpty())
        return;
    // Keeps the item's font and pen from leaking into later drawing.
    painter->save();
    painter->setFont(item->font);
    painter->setPen(item->palette.color(QPalette::ButtonText));
    painter->drawText(item->rect, item->text, QTextOption(Qt::AlignCenter));
    painter->restore();
}

QSize MenuBarStyle::sizeFromContents(
    ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const
{
    if (type == CT_MenuBarItem)
        return m_itemSize;
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

} // namespace GuiStyles
