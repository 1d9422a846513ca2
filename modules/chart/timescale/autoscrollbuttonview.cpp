#include "modules/chart/timescale/autoscrollbuttonview.h"

#include "gui/models/fontmodel.h"
#include "gui/models/translatemodel.h"
#include "gui/quick/qmltypes.h"
#include "modules/chart/module/crgraphmodule.h"
#include "modules/chart/timescale/autoscrollmodel.h"

#include <QQmlContext>
#include <QUrl>

AutoscrollButtonView::AutoscrollButtonView(CRGraphModule* module, QWidget* parent)
    : QQuickWidget(parent)
    , m_model(new AutoscrollModel(this))
{
    Gui::QmlTypes::RegisterComponents();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    QQmlContext* context = rootContext();
    context->setContextProperty(
        QStringLiteral("translate"), module->GetProvider<Model::TranslateModel>().get());
    context->setContextProperty(QStringLiteral("fontModel"), module->GetProvider<Model::FontModel>().get());
    context->setContextProperty(QStringLiteral("autoscrollModel"), m_model);
    context->setContextProperty(QStringLiteral("autoscrollView"), this);
    context->setContextProperty(QStringLiteral("textOfButton"), QString());
    setSource(QUrl(QStringLiteral("qrc:/Autoscroll.qml")));
}

void AutoscrollButtonView::SetButtonText(const QString& text)
{
    rootContext()->setContextProperty(QStringLiteral("textOfButton"), text);
}
