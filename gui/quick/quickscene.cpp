#include "gui/quick/quickscene.h"

#include <QQuickWidget>
#include <QQuickWindow>

namespace Gui::QuickScene {

void Release(QQuickWidget* view)
{
    view->setSource(QUrl());
    view->quickWindow()->releaseResources();
    view->grabFramebuffer();
}

} // namespace Gui::QuickScene
