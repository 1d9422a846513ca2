#pragma once

#include <memory>

class QQmlContext;
class QQmlEngine;
class QQuickWidget;
class QUrl;

namespace Gui::QuickScene {

// The one QML engine the Qt Quick forms of a module share: an engine of their own would cost each
// form its JavaScript heap, its loader thread and the milliseconds to make them. It is made for
// the first form that asks and goes with the last one that holds it. A form on it keeps the
// pointer and, in its destructor, drops its document (Release) and its context (DropFormContext)
// before the pointer goes.
std::shared_ptr<QQmlEngine> SharedEngine();

// A context of the form's own under the engine's root context, owned by `view`: the properties a
// form sets there are seen by its document only, never by another form of the engine.
QQmlContext* MakeFormContext(QQuickWidget* view);
void DropFormContext(QQmlContext*& context);

// Loads the document at `url` into `view` (made on a shared engine) with its root object made in
// `context`; the view's status and errors then tell how it went, as with QQuickWidget::setSource.
void LoadInContext(QQuickWidget* view, QQmlContext* context, const QUrl& url);

} // namespace Gui::QuickScene
