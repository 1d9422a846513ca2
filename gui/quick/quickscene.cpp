#include "gui/quick/quickscene.h"

#include <QQuickWidget>
#include <QQuickWindow>

#include <atomic>

namespace Gui::QuickScene {

namespace {

std::atomic<QtMessageHandler> g_previous { nullptr };

// Passes on every message but the painter's complaints about a picture that does not exist.
void DropPainterWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QPainter::")))
        return;
    if (QtMessageHandler previous = g_previous.load())
        previous(type, context, text);
}

} // namespace

void Release(QQuickWidget* view)
{
    view->setSource(QUrl());
    view->quickWindow()->releaseResources();
    // The grab's sync is what frees the scene, even for a widget never shown with a size; such a
    // widget has no picture to render into and the painter warns about each step.
    const bool pictureless = view->quickWindow()->size().isEmpty();
    if (pictureless)
        g_previous = qInstallMessageHandler(&DropPainterWarnings);
    view->grabFramebuffer();
    if (pictureless)
        qInstallMessageHandler(g_previous.exchange(nullptr));
}

} // namespace Gui::QuickScene
