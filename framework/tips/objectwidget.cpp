/*
 * Forwards position, size and global mapping to a QWidget held through a QPointer, so once the
 * widget is deleted the numbers read 0 and the mapping gives a null QPoint.
 */
#include "framework/tips/objectwidget.h"

namespace MsgGui {

ObjectWidget::ObjectWidget(QWidget* widget)
    : m_widget(widget)
{
}

int ObjectWidget::x() const
{
    return m_widget ? m_widget->x() : 0;
}

int ObjectWidget::y() const
{
    return m_widget ? m_widget->y() : 0;
}

int ObjectWidget::width() const
{
    return m_widget ? m_widget->width() : 0;
}

int ObjectWidget::height() const
{
    return m_widget ? m_widget->height() : 0;
}

QPoint ObjectWidget::mapToGlobal(const QPoint& point) const
{
    return m_widget ? m_widget->mapToGlobal(point) : QPoint();
}

} // namespace MsgGui
