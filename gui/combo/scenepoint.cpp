/*
 * Converts a scene point to screen coordinates through the item's window; the item's own position
 * in the scene plays no part.
 */
#include "gui/combo/scenepoint.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Gui {

QPoint MapSceneToGlobal(const QObject* item, const QPoint& point)
{
    const auto* quickItem = qobject_cast<const QQuickItem*>(item);
    const QQuickWindow* view = quickItem ? quickItem->window() : nullptr;
    return view ? view->mapToGlobal(point) : point;
}

} // namespace Gui
