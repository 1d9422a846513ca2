#include "modules/chart/toolbar/graphtoolbarwidget.h"

#include "framework/module/cmodule.h"
#include "gui/factories/guicomponentsfactory.h"
#include "gui/factories/stylesfactory.h"
#include "gui/models/getfontfromfontmodel.h"
#include "gui/models/privatetranslate.h"
#include "gui/widgets/layoutfunctions.h"
#include "gui/widgets/toolbarbuttonsseparator.h"
#include "modules/chart/toolbar/graphtoolbarindicatorsmodel.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/toolbar/selectindicatorcombobox.h"

#include <QButtonGroup>
#include <QLabel>

namespace GraphGui {

namespace {
constexpr int kButtonHeight = 26;

QString ModuleText(const char* key)
{
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}

struct IndicatorEntry
{
    int id;
    const char* key;
    const char* objectName;
};

// The ids equal the rows.
constexpr IndicatorEntry kIndicators[] = {
    { 0, "gr0208", "AlligatorIndicatorModel" },
    { 1, "gr0201", "ATRIndicatorModel" },
    { 2, "gr0207", "IchimokuIndicatorModel" },
    { 3, "gr0202", "MACDIndicatorModel" },
    { 4, "gr0206", "PriceChannelIndicatorModel" },
    { 5, "gr0205", "RSIIndicatorModel" },
    { 6, "gr0203", "SMAIndicatorModel" },
    { 7, "gr0204", "StochasticIndicatorModel" },
};

QBoxLayout* GroupLayout(int spacing)
{
    return Gui::CreateLayout(
        QBoxLayout::LeftToRight, Qt::AlignLeft | Qt::AlignTop, QMargins(0, 0, 0, 0), spacing, 0);
}
} // namespace

GraphToolBarWidget::GraphToolBarWidget(QWidget* parent)
    : QWidget(parent)
    , m_stylesFactory(GuiStyles::StylesFactory::GetInstance())
    , m_componentsFactory(Gui::GuiComponentsFactory::CreateComponentsFactory())
{
    m_indicatorsModel = CreateIndicatorsModel();

    m_newsLabelsLook
        = LoadLook(QStringLiteral(":/GraphNewsIconNormal.png"), QStringLiteral(":/GraphNewsIconPressed.png"));
    m_newsPanelLook = LoadLook(
        QStringLiteral(":/FinanceNewsIconNormal.png"), QStringLiteral(":/FinanceNewsIconPressed.png"));
    m_bloombergLook = LoadLook(
        QStringLiteral(":/BloombergGraphIconNormal.png"), QStringLiteral(":/BloombergGraphIconPressed.png"));
    m_vantorLook
        = LoadLook(QStringLiteral(":/TickGraphIconNormal.png"), QStringLiteral(":/TickGraphIconPressed.png"));
    m_candleLook = LoadLook(
        QStringLiteral(":/CandlesGraphIconNormal.png"), QStringLiteral(":/CandlesGraphIconPressed.png"));
    m_hLineLook = LoadLook(
        QStringLiteral(":/HorizontalLSIconNormal.png"), QStringLiteral(":/HorizontalLSIconPressed.png"));
    m_lineLook
        = LoadLook(QStringLiteral(":/LineLSIconNormal.png"), QStringLiteral(":/LineLSIconPressed.png"));
    m_zoomOutLook
        = LoadLook(QStringLiteral(":/ZoomOutIconNormal.png"), QStringLiteral(":/ZoomOutIconPressed.png"));
    m_zoomInLook
        = LoadLook(QStringLiteral(":/ZoomInIconNormal.png"), QStringLiteral(":/ZoomInIconPressed.png"));
    m_autoScaleLook = LoadLook(
        QStringLiteral(":/AutoScaleButtonNormal.png"), QStringLiteral(":/AutoScaleButtonPressed.png"));

    setFixedHeight(30);
    QBoxLayout* main = Gui::CreateLayout(
        QBoxLayout::LeftToRight, Qt::AlignLeft | Qt::AlignTop, QMargins(0, 2, 26, 0), 6, 0, this);

    QBoxLayout* indicators = CreateIndicatorsGroup();
    QBoxLayout* news = CreateNewsButtonsGroup();
    QBoxLayout* zoom = CreateZoomButtonsGroup();
    QBoxLayout* lines = CreateLineButtonsGroup();
    QBoxLayout* types = CreateGraphButtonsGroup();
    m_autoScale = CreateButton(m_autoScaleLook.first, QStringLiteral("autoScaleElement"),
        m_autoScaleLook.second, 28, QStringLiteral("gr0163"), QString(), true);

    // The stretch first, so that every control sits at the right end.
    main->addStretch(1);
    main->addLayout(indicators);
    main->addLayout(news);
    main->addLayout(types);
    main->addLayout(lines);
    main->addLayout(zoom);
    main->addWidget(m_autoScale);
}

GraphToolBarWidget::~GraphToolBarWidget()
{
    DisconnectModel();
}

QSize GraphToolBarWidget::sizeHint() const
{
    return size();
}

std::shared_ptr<GraphToolBarIndicatorsModel> GraphToolBarWidget::CreateIndicatorsModel()
{
    auto model = std::make_shared<GraphToolBarIndicatorsModel>();
    for (const IndicatorEntry& entry : kIndicators)
        model->AddItem(entry.id, ModuleText(entry.key), QString::fromLatin1(entry.objectName));
    return model;
}

// Normal and hover show the normal image; pressed and the three checked states the pressed one.
GraphToolBarWidget::ButtonLook GraphToolBarWidget::LoadLook(const QString& normal, const QString& pressed)
{
    const QPixmap up(normal);
    const QPixmap down(pressed);
    return ButtonLook(QString(), QList<QPixmap>() << up << up << down << down << down << down);
}

GraphToolBarWidget::Button* GraphToolBarWidget::CreateButton(const QString& iconPath,
    const QString& objectName, const QList<QPixmap>& pixmaps, int width, const QString& toolTip,
    const QString& disabledToolTip, bool checkable)
{
    auto* button = GuiStyles::CreateStyledWidget<Gui::DualToolTipsWidget<Gui::PushButton>>(
        m_stylesFactory ? m_stylesFactory->CreateButtonStyle(pixmaps) : std::shared_ptr<QStyle>(), this);
    button->setObjectName(objectName);
    button->setCheckable(checkable);
    button->setFixedSize(width, kButtonHeight);
    button->SetToolTips(Private::Translate(toolTip), Private::Translate(disabledToolTip));
    if (!iconPath.isEmpty()) {
        const QPixmap icon(iconPath);
        button->setIcon(icon);
        button->setIconSize(icon.size());
    }
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return button;
}

GraphToolBarWidget::IndicatorList* GraphToolBarWidget::CreateIndicators(
    const std::shared_ptr<GraphToolBarIndicatorsModel>& model)
{
    auto* list = new IndicatorList(this);
    list->SetToolTips(
        Private::Translate(QStringLiteral("gr0231")), Private::Translate(QStringLiteral("gr0235")));
    list->SetFixedTitle(ModuleText("gr0161"));
    list->SetFixedWidth(158);
    list->setObjectName(QStringLiteral("addIndicatorElement"));
    list->SetModel(model.get());
    return list;
}

QBoxLayout* GraphToolBarWidget::CreateIndicatorsGroup()
{
    m_indicators = CreateIndicators(m_indicatorsModel);
    QBoxLayout* layout = Gui::CreateLayout(QBoxLayout::LeftToRight,
        Qt::Alignment(Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignVCenter), QMargins(0, 0, 0, 0), 0, 0);
    layout->addWidget(m_indicators);
    return layout;
}

QBoxLayout* GraphToolBarWidget::CreateNewsButtonsGroup()
{
    m_newsGroupLabel
        = Gui::CreateLabel(ModuleText("gr0162") + QLatin1Char(':'), Gui::ColorPalette(0x99000000u),
            Common::GetFontFromFontModel(Model::FontModel::FontMainStandartLabel), this);
    m_newsGroupLabel->setContentsMargins(28, 2, 0, 0);
    m_showNewsLabels = CreateButton(m_newsLabelsLook.first, QStringLiteral("showNewsLabelsElement"),
        m_newsLabelsLook.second, 27, QStringLiteral("gr0164"), QString(), true);
    m_showNews = CreateButton(m_newsPanelLook.first, QStringLiteral("showNewsElement"),
        m_newsPanelLook.second, 27, QStringLiteral("gr0165"), QString(), true);
    m_newsSeparator = CreateSeparator(m_showNewsLabels, m_showNews);

    QBoxLayout* layout = GroupLayout(0);
    layout->addWidget(m_newsGroupLabel);
    layout->addSpacing(5);
    layout->addWidget(m_showNewsLabels);
    layout->addWidget(m_newsSeparator);
    layout->addWidget(m_showNews);
    return layout;
}

QBoxLayout* GraphToolBarWidget::CreateGraphButtonsGroup()
{
    m_showBloombergGraph = CreateButton(m_bloombergLook.first, QStringLiteral("showBloombergGraphElement"),
        m_bloombergLook.second, 27, QStringLiteral("gr0167"), QString(), true);
    m_showVantorGraph = CreateButton(m_vantorLook.first, QStringLiteral("showVantorGraphElement"),
        m_vantorLook.second, 26, QStringLiteral("gr0168"), QString(), true);
    m_showCandleGraph = CreateButton(m_candleLook.first, QStringLiteral("showCandleGraphElement"),
        m_candleLook.second, 27, QStringLiteral("gr0169"), QStringLiteral("gr0235"), true);
    m_vantorSeparator = CreateSeparator(m_showBloombergGraph, m_showVantorGraph);
    m_candleSeparator = CreateSeparator(m_showVantorGraph, m_showCandleGraph);

    m_graphTypeGroup = new QButtonGroup(this);
    m_graphTypeGroup->setExclusive(true);
    m_graphTypeGroup->addButton(m_showBloombergGraph);
    m_graphTypeGroup->addButton(m_showVantorGraph);
    m_graphTypeGroup->addButton(m_showCandleGraph);

    QBoxLayout* layout = GroupLayout(0);
    layout->addWidget(m_showBloombergGraph);
    layout->addWidget(m_vantorSeparator);
    layout->addWidget(m_showVantorGraph);
    layout->addWidget(m_candleSeparator);
    layout->addWidget(m_showCandleGraph);
    return layout;
}

QBoxLayout* GraphToolBarWidget::CreateLineButtonsGroup()
{
    m_createHLine = CreateButton(m_hLineLook.first, QStringLiteral("createHLineElement"), m_hLineLook.second,
        28, QStringLiteral("gr0166"), QString(), true);
    m_createLine = CreateButton(m_lineLook.first, QStringLiteral("createLineElement"), m_lineLook.second, 28,
        QStringLiteral("gr0170"), QStringLiteral("gr0235"), true);
    QBoxLayout* layout = GroupLayout(4);
    layout->addWidget(m_createHLine);
    layout->addWidget(m_createLine);
    return layout;
}

QBoxLayout* GraphToolBarWidget::CreateZoomButtonsGroup()
{
    m_zoomOut = CreateButton(m_zoomOutLook.first, QStringLiteral("zoomOutElement"), m_zoomOutLook.second, 27,
        QString(), QString(), false);
    m_zoomIn = CreateButton(m_zoomInLook.first, QStringLiteral("zoomInElement"), m_zoomInLook.second, 27,
        QString(), QString(), false);
    QBoxLayout* layout = GroupLayout(0);
    layout->addWidget(m_zoomOut);
    layout->addWidget(CreateSeparator(m_zoomOut, m_zoomIn));
    layout->addWidget(m_zoomIn);
    return layout;
}

Gui::ToolBarButtonsSeparator* GraphToolBarWidget::CreateSeparator(QPushButton* left, QPushButton* right)
{
    return new Gui::ToolBarButtonsSeparator(qobject_cast<Gui::PushButton*>(left),
        qobject_cast<Gui::PushButton*>(right), QStringLiteral(":/SplitterToggleButtonNormal.png"),
        QStringLiteral(":/SplitterToggleButtonPressed.png"), Gui::ToolBarButtonsSeparator::NoneDown);
}

void GraphToolBarWidget::SetToolbarModel(const std::shared_ptr<GraphToolBarModel>& model)
{
    DisconnectModel();
    m_model = model;
    if (!m_model)
        return;
    ConnectModel();
    SetStateFromModel();
}

void GraphToolBarWidget::ConnectModel()
{
    GraphToolBarModel* model = m_model.get();
    connect(m_indicators, &SelectIndicatorCombobox::Activated, model, &GraphToolBarModel::OnCreateIndicator);
    connect(m_showNewsLabels, &QPushButton::clicked, model, &GraphToolBarModel::SetShowNewsOnChart);
    connect(m_showNews, &QPushButton::clicked, model, &GraphToolBarModel::SetShowNewsPanel);
    connect(m_showBloombergGraph, &QPushButton::clicked, model, &GraphToolBarModel::SetShowBloombergGraph);
    connect(m_showVantorGraph, &QPushButton::clicked, model, &GraphToolBarModel::SetShowVantorGraph);
    connect(m_showCandleGraph, &QPushButton::clicked, model, &GraphToolBarModel::SetShowCandleGraph);
    connect(m_createHLine, &QPushButton::clicked, model, &GraphToolBarModel::SetCreateHorizontalLine);
    connect(m_createLine, &QPushButton::clicked, model, &GraphToolBarModel::SetCreateArbitraryLine);
    connect(m_zoomOut, &QPushButton::clicked, model, &GraphToolBarModel::ZoomOut);
    connect(m_zoomIn, &QPushButton::clicked, model, &GraphToolBarModel::ZoomIn);
    connect(m_autoScale, &QPushButton::clicked, model, &GraphToolBarModel::SetEnableAutoScale);

    connect(model, &GraphToolBarModel::ShowNewsOnChartChanged, m_showNewsLabels, &QPushButton::setChecked);
    connect(model, &GraphToolBarModel::ShowNewsPanelChanged, m_showNews, &QPushButton::setChecked);
    connect(model, &GraphToolBarModel::CreateHorizontalLineChanged, m_createHLine, &QPushButton::setChecked);
    connect(model, &GraphToolBarModel::CreateArbitraryLineChanged, m_createLine, &QPushButton::setChecked);
    connect(model, &GraphToolBarModel::EnalbeAutoScaleChanged, m_autoScale, &QPushButton::setChecked);
    connect(model, &GraphToolBarModel::ShowGraphTypeChanged, this, &GraphToolBarWidget::OnShowTypeChanged);
}

// Every connection between the controls and the bound model, both ways.
void GraphToolBarWidget::DisconnectModel()
{
    if (!m_model)
        return;
    GraphToolBarModel* model = m_model.get();
    const QList<QObject*> controls = { m_indicators, m_showNewsLabels, m_showNews, m_showBloombergGraph,
        m_showVantorGraph, m_showCandleGraph, m_createHLine, m_createLine, m_zoomOut, m_zoomIn, m_autoScale };
    for (QObject* control : controls) {
        disconnect(control, nullptr, model, nullptr);
        disconnect(model, nullptr, control, nullptr);
    }
    disconnect(model, nullptr, this, nullptr);
}

void GraphToolBarWidget::SetStateFromModel()
{
    m_showNewsLabels->setChecked(m_model->GetShowNewsOnChart());
    m_showNews->setChecked(m_model->GetShowNewsPanel());
    m_showBloombergGraph->setChecked(m_model->GetShowBloombergGraph());
    m_showVantorGraph->setChecked(m_model->GetShowVantorGraph());
    m_showCandleGraph->setChecked(m_model->GetShowCandleGraph());
    m_createHLine->setChecked(m_model->GetCreateHorizontalLine());
    m_createLine->setChecked(m_model->GetCreateArbitraryLine());
    m_autoScale->setChecked(m_model->GetEnableAutoScale());
}

// Unchecking a button of the exclusive group needs the group's exclusivity off for a moment:
// a stored type of no button leaves all three unchecked.
void GraphToolBarWidget::OnShowTypeChanged()
{
    if (!m_model)
        return;
    m_graphTypeGroup->setExclusive(false);
    m_showBloombergGraph->setChecked(m_model->GetShowBloombergGraph());
    m_showVantorGraph->setChecked(m_model->GetShowVantorGraph());
    m_showCandleGraph->setChecked(m_model->GetShowCandleGraph());
    m_graphTypeGroup->setExclusive(true);
}

int GraphToolBarWidget::GetIndicatorId(int row) const
{
    return m_indicatorsModel ? m_indicatorsModel->GetIndicatorId(row) : 0;
}

void GraphToolBarWidget::SetState(QWidget* control, bool visible, bool enabled, bool available)
{
    if (!control)
        return;
    control->setVisible(visible);
    control->setEnabled(enabled && available);
}

void GraphToolBarWidget::SetCreateIndicatorsState(bool visible, bool enabled, bool available)
{
    SetState(m_indicators, visible, enabled, available);
}

void GraphToolBarWidget::SetNewsGroupLabelState(bool visible, bool enabled, bool available)
{
    SetState(m_newsGroupLabel, visible, enabled, available);
}

void GraphToolBarWidget::SetShowNewsOnChartState(bool visible, bool enabled, bool available)
{
    SetState(m_showNewsLabels, visible, enabled, available);
}

void GraphToolBarWidget::SetShowNewsPanelState(bool visible, bool enabled, bool available)
{
    SetState(m_showNews, visible, enabled, available);
    SetState(m_newsSeparator, visible, enabled, available);
}

void GraphToolBarWidget::SetShowBloombergGraphState(bool visible, bool enabled, bool available)
{
    SetState(m_showBloombergGraph, visible, enabled, available);
}

void GraphToolBarWidget::SetShowVantorGraphState(bool visible, bool enabled, bool available)
{
    SetState(m_showVantorGraph, visible, enabled, available);
    SetState(m_vantorSeparator, visible, enabled, available);
}

void GraphToolBarWidget::SetShowCandleGraphState(bool visible, bool enabled, bool available)
{
    SetState(m_showCandleGraph, visible, enabled, available);
    SetState(m_candleSeparator, visible, enabled, available);
}

void GraphToolBarWidget::SetCreateHorizontalLineState(bool visible, bool enabled, bool available)
{
    SetState(m_createHLine, visible, enabled, available);
}

void GraphToolBarWidget::SetCreateArbitraryLineState(bool visible, bool enabled, bool available)
{
    SetState(m_createLine, visible, enabled, available);
}

} // namespace GraphGui
