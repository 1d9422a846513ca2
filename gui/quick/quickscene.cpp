#include "gui/quick/quickscene.h"

#include <QQuickWidget>
#include <QQuickWindow>

namespace Gui::QuickScene {

void Release(QQuickWidget* view)
{
    view->setSource(QUrl());
    view->quickWindow()->releaseResources();
    // The scene window takes a size only once the widget shows with one; before that there is no
    // picture to render into, and nothing rendered to free.
    if (!view->quickWindow()->size().isEmpty())
        view->grabFramebuffer();
}

} // namespace Gui::QuickScene
