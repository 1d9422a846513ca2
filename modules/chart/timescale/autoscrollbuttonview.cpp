/*
 * Hosts the QML autoscroll button in a widget. The constructor fills a context of the view's own
 * with the models and the text, then creates the root object in that context on the shared engine;
 * SetButtonText later changes the text through the same context.
 */
#include "modules/chart/timescale/autoscrollbuttonview.h"

#include "gui/models/fontmodel.h"
#include "gui/models/translatemodel.h"
#include "gui/quick/qmltypes.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/timescale/autoscrollmodel.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>

namespace {
// One engine for every autoscroll button: each chart would otherwise carry a QML engine of its
// own for a 170 × 15 button. It lives with the application; every view has its own context.
QQmlEngine* SharedEngine()
{
    // The pointer clears itself when the application deletes the engine, so no dangling address is
    // returned.
    static QPointer<QQmlEngine> engine;
    if (!engine)
        engine = new QQmlEngine(QCoreApplication::instance());
    return engine;
}
} // namespace

AutoscrollButtonView::AutoscrollButtonView(ChartContext* module, QWidget* parent)
    : QQuickWidget(SharedEngine(), parent)
    , m_model(new AutoscrollModel(this))
    , m_context(new QQmlContext(engine(), this))
{
    Gui::QmlTypes::RegisterComponents();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    // The names are set before the component is created, because its bindings look them up at
    // creation.
    m_context->setContextProperty(
        QStringLiteral("translate"), module->GetProvider<Model::TranslateModel>().get());
    m_context->setContextProperty(QStringLiteral("fontModel"), module->GetProvider<Model::FontModel>().get());
    m_context->setContextProperty(QStringLiteral("autoscrollModel"), m_model);
    m_context->setContextProperty(QStringLiteral("autoscrollView"), this);
    m_context->setContextProperty(QStringLiteral("textOfButton"), QString());
    const QUrl source(QStringLiteral("qrc:/Autoscroll.qml"));
    QQmlComponent component(engine(), source);
    QObject* root = component.create(m_context);
    // If the QML fails to load, the view stays empty and SetButtonText still works on the context.
    if (root)
        setContent(source, &component, root);
}

void AutoscrollButtonView::SetButtonText(const QString& text)
{
    m_context->setContextProperty(QStringLiteral("textOfButton"), text);
}
