#include "gui/quick/quickscene.h"

#include <QCoreApplication>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QResizeEvent>

namespace Gui::QuickScene {

void Release(QQuickWidget* view)
{
    view->setSource(QUrl());
    view->quickWindow()->releaseResources();
    // A widget never shown with a size has no picture yet, and rendering into none warns at each
    // step: it gets one, of a pixel when it has no size, so that the sync still frees the scene.
    if (view->quickWindow()->size().isEmpty()) {
        if (view->size().isEmpty())
            view->resize(1, 1);
        QResizeEvent resized(view->size(), view->size());
        QCoreApplication::sendEvent(view, &resized);
    }
    view->grabFramebuffer();
}

} // namespace Gui::QuickScene
