/*
 * Gives a QWidget the geometry and visibility interface of Wrapper. A null or destroyed widget
 * yields zero geometry and counts as invisible.
 */
#include "modules/messages/windows/qwidgetwrapper.h"

#include "modules/messages/windows/widgeteventfilter.h"

namespace MsgGui {

QWidgetWrapper::QWidgetWrapper(QWidget* widget)
    : m_widget(widget)
{
    if (!widget)
        return;
    // QWidget has no signal for being shown or hidden, so an event filter on the widget supplies
    // one.
    auto* filter = new WidgetEventFilter(widget);
    widget->installEventFilter(filter);
    connect(filter, &WidgetEventFilter::VisibleChanged, this, &Wrapper::VisibleChanged);
    connect(widget, &QObject::destroyed, this, &Wrapper::PointedDestroyed);
}

QPoint QWidgetWrapper::mapToGlobal(const QPoint& point) const
{
    return m_widget ? m_widget->mapToGlobal(point) : QPoint();
}

QSize QWidgetWrapper::frameSize() const
{
    return m_widget ? m_widget->frameSize() : QSize(0, 0);
}

QRect QWidgetWrapper::GetBoundingRect() const
{
    QWidget* parent = m_widget ? m_widget->parentWidget() : nullptr;
    // A top-level widget has no parent and gives a null rectangle; otherwise the result is in
    // screen coordinates.
    if (!parent)
        return QRect();
    return QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
}

bool QWidgetWrapper::IsVisible() const
{
    return m_widget && m_widget->isVisible();
}

} // namespace MsgGui
