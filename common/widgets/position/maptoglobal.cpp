/*
 * Converts a point to screen coordinates by climbing from a view to the scene of its proxy, then
 * to that scene's first view, until no proxy is left. The scene and item overloads start at the
 * scene's first view.
 */
#include "common/widgets/position/maptoglobal.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>

namespace Common {

namespace {

// The view's own proxy, or else that of its direct parent widget.
QGraphicsProxyWidget* ProxyOf(const QGraphicsView* view)
{
    if (QGraphicsProxyWidget* proxy = view->graphicsProxyWidget())
        return proxy;
    const QWidget* parent = view->parentWidget();
    return parent ? parent->graphicsProxyWidget() : nullptr;
}

QGraphicsView* FirstView(const QGraphicsScene* scene)
{
    if (!scene)
        return nullptr;
    const QList<QGraphicsView*> views = scene->views();
    return views.isEmpty() ? nullptr : views.first();
}

} // namespace

QPoint MapToGlobal(const QGraphicsView* view, const QPoint& point)
{
    if (!view)
        return point;
    QPoint p = point;
    const QGraphicsView* v = view;
    for (QGraphicsProxyWidget* x = ProxyOf(v); x; x = ProxyOf(v)) {
        // Rounded to whole pixels at each level of embedding.
        p = x->mapToScene(QPointF(p)).toPoint();
        v = FirstView(x->scene());
        // No view shows this scene, so the climb ends with the point in the scene's coordinates.
        if (!v)
            return p;
    }
    return v->mapToGlobal(p);
}

QPoint MapToGlobal(const QGraphicsScene* scene, const QPoint& point)
{
    return MapToGlobal(FirstView(scene), point);
}

// The point is taken as a scene point; the item's own position is not added.
QPoint MapToGlobal(const QGraphicsItem* item, const QPoint& point)
{
    return item ? MapToGlobal(item->scene(), point) : point;
}

} // namespace Common
