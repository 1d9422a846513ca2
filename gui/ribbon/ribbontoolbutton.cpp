#include "gui/ribbon/ribbontoolbutton.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QStyleOptionToolButton>

namespace Gui {

RibbonToolButton::RibbonToolButton(QWidget* parent)
    : QToolButton(parent)
{
    setMouseTracking(true);
}

void RibbonToolButton::SetTextPosition(int position)
{
    m_textPosition = position;
    update();
}

void RibbonToolButton::SetIsUnited(bool united)
{
    m_united = united;
    update();
}

QRect RibbonToolButton::GetTextBoudingRect(const QString& text, const QFont& font)
{
    const QRect bounds = QFontMetrics(font).boundingRect(text);
    return QRect(QPoint(0, 0), QPoint(bounds.width(), bounds.height() - 1));
}

QRect RibbonToolButton::PartAt(const QPoint& pos) const
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const QRect menu
        = style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, this);
    if (menu.contains(pos))
        return menu;
    const QRect button = style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, this);
    return button.contains(pos) ? button : QRect();
}

void RibbonToolButton::enterEvent(QEnterEvent* event)
{
    m_hoveredRect = PartAt(event->position().toPoint());
    QToolButton::enterEvent(event);
    update();
}

void RibbonToolButton::leaveEvent(QEvent* event)
{
    m_hoveredRect = QRect();
    QToolButton::leaveEvent(event);
    update();
}

void RibbonToolButton::mouseMoveEvent(QMouseEvent* event)
{
    const QRect part = PartAt(event->position().toPoint());
    if (part != m_hoveredRect) {
        m_hoveredRect = part;
        update();
    }
    QToolButton::mouseMoveEvent(event);
}

void RibbonToolButton::mousePressEvent(QMouseEvent* event)
{
    m_pressedRect = PartAt(event->position().toPoint());
    QToolButton::mousePressEvent(event);
    update();
}

void RibbonToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressedRect = QRect();
    QToolButton::mouseReleaseEvent(event);
    update();
}

} // namespace Gui
