/*
 * Picks, by the kind of object, a mapper that turns a point into a screen position. A widget under
 * a graphics proxy gets the proxy mapper, other widgets the plain Qt one. The mappers hold their
 * object in a QPointer, so once it is destroyed they return the point unchanged instead of using a
 * dead pointer.
 */
#include "common/widgets/position/positionmapper.h"

#include "common/widgets/position/maptoglobal.h"

#include <QGraphicsProxyWidget>
#include <QPointer>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QWidget>

namespace Common {

namespace {

class WidgetPositionMapper : public PositionMapper
{
public:
    explicit WidgetPositionMapper(const QWidget* widget)
        : m_widget(const_cast<QWidget*>(widget))
    {
    }
    QPoint MapToGlobal(const QPoint& point) const override
    {
        return m_widget ? m_widget->mapToGlobal(point) : point;
    }

private:
    QPointer<QWidget> m_widget;
};

class GraphicsProxyWidgetPositionMapper : public PositionMapper
{
public:
    explicit GraphicsProxyWidgetPositionMapper(const QGraphicsProxyWidget* proxy)
        : m_proxy(const_cast<QGraphicsProxyWidget*>(proxy))
    {
    }
    QPoint MapToGlobal(const QPoint& point) const override
    {
        if (!m_proxy)
            return point;
        // The point becomes a scene point by adding the proxy's rounded position; the free
        // function then climbs through any outer scenes.
        return Common::MapToGlobal(m_proxy->scene(), point + m_proxy->scenePos().toPoint());
    }

private:
    QPointer<QGraphicsProxyWidget> m_proxy;
};

// A form in a QQuickWidget renders into an offscreen window whose own position means nothing;
// the render control names the widget's window and where the form sits in it.
class QuickItemPositionMapper : public PositionMapper
{
public:
    explicit QuickItemPositionMapper(const QQuickItem* item)
        : m_item(const_cast<QQuickItem*>(item))
    {
    }
    QPoint MapToGlobal(const QPoint& point) const override
    {
        if (!m_item || !m_item->window())
            return point;
        const QPoint inScene = m_item->mapToScene(QPointF(point)).toPoint();
        QPoint offset;
        // Null when the item's window is not drawn through a render control; that window then maps
        // the point itself.
        if (QWindow* host = QQuickRenderControl::renderWindowFor(m_item->window(), &offset))
            return host->mapToGlobal(inScene + offset);
        return m_item->window()->mapToGlobal(inScene);
    }

private:
    QPointer<QQuickItem> m_item;
};

} // namespace

// A null widget finds no proxy and gets a plain mapper, which returns points unchanged.
std::shared_ptr<PositionMapper> PositionMapper::Create(const QWidget* widget)
{
    if (const QGraphicsProxyWidget* proxy = GetGraphicsProxyWidget(widget))
        return std::make_shared<GraphicsProxyWidgetPositionMapper>(proxy);
    return std::make_shared<WidgetPositionMapper>(widget);
}

std::shared_ptr<PositionMapper> PositionMapper::Create(const QGraphicsProxyWidget* proxy)
{
    return std::make_shared<GraphicsProxyWidgetPositionMapper>(proxy);
}

std::shared_ptr<PositionMapper> PositionMapper::Create(const QQuickItem* item)
{
    return std::make_shared<QuickItemPositionMapper>(item);
}

// Qt sets the proxy on the embedded widget, not on its children, so the parents have to be
// searched too.
QGraphicsProxyWidget* PositionMapper::GetGraphicsProxyWidget(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (QGraphicsProxyWidget* proxy = w->graphicsProxyWidget())
            return proxy;
    }
    return nullptr;
}

// True under any graphics proxy; Qt Quick itself is not consulted.
bool PositionMapper::ContainedAtQml(const QWidget* widget)
{
    return GetGraphicsProxyWidget(widget) != nullptr;
}

} // namespace Common
