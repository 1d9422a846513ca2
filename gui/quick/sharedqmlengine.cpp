#include "gui/quick/sharedqmlengine.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWidget>

namespace Gui::QuickScene {

namespace {
std::weak_ptr<QQmlEngine> g_engine;

void Finish(QQuickWidget* view, QQmlComponent* component, QQmlContext* context, const QUrl& url)
{
    QObject* root = component->isReady() ? component->create(context) : nullptr;
    view->setContent(url, component, root);
}
} // namespace

std::shared_ptr<QQmlEngine> SharedEngine()
{
    std::shared_ptr<QQmlEngine> engine = g_engine.lock();
    if (!engine) {
        engine = std::make_shared<QQmlEngine>();
        g_engine = engine;
    }
    return engine;
}

QQmlContext* MakeFormContext(QQuickWidget* view)
{
    return new QQmlContext(view->engine()->rootContext(), view);
}

void DropFormContext(QQmlContext*& context)
{
    delete context;
    context = nullptr;
}

void LoadInContext(QQuickWidget* view, QQmlContext* context, const QUrl& url)
{
    // The view owns the component, as it owns the one setSource makes, and drops it with the
    // next document or with itself.
    auto* component = new QQmlComponent(view->engine(), url, view);
    if (!component->isLoading()) {
        Finish(view, component, context, url);
        return;
    }
    // A document that loads in the background is made once it is there, unless the view has
    // gone meanwhile (the component goes with it).
    QObject::connect(component, &QQmlComponent::statusChanged, view,
        [view, component = QPointer<QQmlComponent>(component), context = QPointer<QQmlContext>(context), url](
            QQmlComponent::Status status) {
            if (status == QQmlComponent::Loading || !component || !context)
                return;
            Finish(view, component, context, url);
        });
}

} // namespace Gui::QuickScene
