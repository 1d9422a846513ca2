/*
 * Shows the instrument buttons as a QML form in a QQuickWidget, fed by an InstrumentsList model
 * created here. Inserts, removals, activation and price directions go straight to that model.
 * SetCurrentIndex reaches further: it moves the model's index and then the owner's chart page, so
 * that button and chart change together.
 */
#include "modules/shell/charts/graphframewidgetheadpart.h"

#include "framework/module/cmodule.h"
#include "gui/models/fontmodel.h"
#include "gui/quick/quickscene.h"
#include "modules/shell/charts/qtgraphframewidget.h"
#include "modules/shell/models/instrumentslist.h"

#include <QQmlContext>

// Stands outside the namespaces because Q_INIT_RESOURCE declares an external function and does not
// work inside one.
static void InitHeadPartResources()
{
    Q_INIT_RESOURCE(shellqml);
    Q_INIT_RESOURCE(qmlcache_shellqml);
}

namespace Gui {

GraphFrameWidgetHeadPart::GraphFrameWidgetHeadPart(QtGraphFrameWidget* owner)
    : QQuickWidget(owner)
    , m_owner(owner)
    , m_model(new Model::InstrumentsList(this))
{
    InitHeadPartResources();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setFixedHeight(BarHeight);
    CModule* module = GetModule();
    const auto fonts = module ? module->GetProvider<Model::FontModel>() : nullptr;
    // The context properties are set before setSource, because the form is created there and looks
    // these names up as it loads. fontModel is null when there is no module or font provider.
    rootContext()->setContextProperty(QStringLiteral("headPartModel"), this);
    rootContext()->setContextProperty(QStringLiteral("modelInstrument"), m_model);
    rootContext()->setContextProperty(QStringLiteral("fontModel"), fonts.get());
    setSource(QUrl(QStringLiteral("qrc:/InstrumentsButtons.qml")));
}

GraphFrameWidgetHeadPart::~GraphFrameWidgetHeadPart()
{
    // The form binds to the model: it goes first.
    QuickScene::Release(this);
}

void GraphFrameWidgetHeadPart::InsertInstrument(int index, const Common::CommonInstrument* instrument)
{
    m_model->InsertInstrument(index, instrument);
}

void GraphFrameWidgetHeadPart::RemoveInstrument(const Common::CommonInstrument* instrument)
{
    m_model->RemoveInstrument(instrument);
}

void GraphFrameWidgetHeadPart::Activate(const QString& identifier)
{
    // Only the model is called here; the frame's Activate asks the chart stack for the page
    // itself.
    m_model->Activate(identifier);
}

void GraphFrameWidgetHeadPart::SetPriceChangeDirection(
    const QString& identifier, Model::InstrumentsListItem::MainModulePriceDirection direction)
{
    m_model->SetPriceChangeDirection(identifier, direction);
}

void GraphFrameWidgetHeadPart::SetCurrentIndex(int currentIndex)
{
    m_model->setCurrentIndex(currentIndex);
    m_owner->SetCurrentIndex(currentIndex);
}

} // namespace Gui
