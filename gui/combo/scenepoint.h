#pragma once

#include <QPoint>

class QObject;

namespace Gui {

// A point of the scene that holds `item` (read in its root item's coordinates) on the screen.
// Anything that is no Qt Quick item in a window gives the point unchanged.
QPoint MapSceneToGlobal(const QObject* item, const QPoint& point);

} // namespace Gui
