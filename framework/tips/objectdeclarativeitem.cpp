#include "framework/tips/objectdeclarativeitem.h"

#include <QVariant>

#include <cmath>

namespace MsgGui {

ObjectDeclarativeItem::ObjectDeclarativeItem(QObject* item, QWidget* widget, QWidget* view)
    : m_item(item)
    , m_widget(widget)
    , m_view(view)
{
}

int ObjectDeclarativeItem::Truncated(const char* property) const
{
    return m_item ? int(m_item->property(property).toReal()) : 0;
}

int ObjectDeclarativeItem::x() const
{
    return Truncated("x");
}

int ObjectDeclarativeItem::y() const
{
    return Truncated("y");
}

int ObjectDeclarativeItem::width() const
{
    return Truncated("width");
}

int ObjectDeclarativeItem::height() const
{
    return Truncated("height");
}

QPoint ObjectDeclarativeItem::mapToGlobal(const QPoint& point) const
{
    if (!m_item)
        return QPoint();
    qreal x = point.x();
    qreal y = point.y();
    // Bounded by the depth of the scene: every step goes to the parent item.
    for (QObject* item = m_item; item; item = item->property("parent").value<QObject*>()) {
        if (!item->inherits("QQuickItem"))
            break;
        x += item->property("x").toReal();
        y += item->property("y").toReal();
    }
    const QPoint scene(int(std::floor(x + 0.5)), int(std::floor(y + 0.5)));
    return m_view ? m_view->mapToGlobal(scene) : scene;
}

} // namespace MsgGui
