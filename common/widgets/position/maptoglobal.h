#pragma once

#include <QPoint>

class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;

namespace Common {

// Screen position of a point of a view, a scene or an item's scene, climbing through every
// graphics proxy that embeds a view in another scene.
QPoint MapToGlobal(const QGraphicsView* view, const QPoint& point);
QPoint MapToGlobal(const QGraphicsScene* scene, const QPoint& point);
QPoint MapToGlobal(const QGraphicsItem* item, const QPoint& point);

} // namespace Common
