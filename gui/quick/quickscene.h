#pragma once

class QQuickWidget;

namespace Gui::QuickScene {

// Qt Quick's software renderer frees a widget's scene-graph nodes and textures only on a later
// sync, never when the widget goes: drops the widget's items and the cached pictures that own
// the textures, then syncs once. For the destructor of a widget that showed a form.
void Release(QQuickWidget* view);

} // namespace Gui::QuickScene
