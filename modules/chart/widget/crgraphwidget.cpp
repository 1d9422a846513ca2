#include "modules/chart/widget/crgraphwidget.h"

#include "api/brandingmessages.h"
#include "api/brandingrecords.h"
#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/linestudyrecords.h"
#include "api/logtypes.h"
#include "api/mainwindowmessages.h"
#include "api/propertymessages.h"
#include "api/propertyrecords.h"
#include "api/undorecords.h"
#include "api/windowcomponentmessages.h"
#include "common/numbers/numbers.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "fonts/manager.h"
#include "framework/levels/levelsmanager.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/clipboard/chartclipboard.h"
#include "modules/chart/data/crmtime.h"
#include "modules/chart/data/period.h"
#include "modules/chart/desk/chartdesk.h"
#include "modules/chart/dialogs/datetimedlg.h"
#include "modules/chart/dialogs/selectlsdlg.h"
#include "modules/chart/dialogs/selectsymdlg.h"
#include "modules/chart/exchange/stserialize.h"
#include "modules/chart/geometry/chartutil.h"
#include "modules/chart/groups/cdatasourceadd.h"
#include "modules/chart/groups/cindicatorcreator.h"
#include "modules/chart/groups/clinechanges.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/highlight/highlightmanager.h"
#include "modules/chart/interaction/chartinput.h"
#include "modules/chart/levels/cgraphlevelproperties.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/menu/graphwidgetcontextmenu.h"
#include "modules/chart/module/cchartimageexport.h"
#include "modules/chart/module/chartcustomevents.h"
#include "modules/chart/module/crgraphmodule.h"
#include "modules/chart/painting/cprimitivelink.h"
#include "modules/chart/painting/exportvisitors.h"
#include "modules/chart/panels/cpicbutton.h"
#include "modules/chart/sign/cstsign.h"
#include "modules/chart/skin/cskin.h"
#include "modules/chart/templates/xmlworkdata.h"
#include "modules/chart/tester/cstline.h"
#include "modules/chart/timeframe/nativetimeframebar.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/timescale/czqautoscrollproperty.h"
#include "modules/chart/toolbar/graphtoolbarindicatorsmodel.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/toolbar/graphtoolbarstatemanager.h"
#include "modules/chart/toolbar/graphtoolbarwidget.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/trade/ctradeposition.h"
#include "modules/chart/undo/command.h"
#include "modules/chart/undo/commandfactory.h"
#include "modules/chart/visitors/chartvisitors.h"
#include "modules/chart/widget/cdrawingtoolarming.h"
#include "modules/chart/widget/cfinddatedata.h"
#include "modules/chart/widget/customevent.h"
#include "modules/chart/widget/dropcustomevent.h"
#include "modules/chart/widget/formmessage.h"
#include "modules/chart/wrappers/core.h"
#include "modules/news/api/newsindicatorrecords.h"
#include "modules/shell/api/windowcomponentmessages.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryFile>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {
constexpr int kRepaintMs = 1000;
// Below the first area's caption box.
constexpr QPoint kViewQuotesAt(10, 84);
constexpr int kMinVisible = 10;
// The data kind of an array of news items.
constexpr int kNewsArray = 3;
constexpr int kAutoZoomBound = 100;
constexpr int kAutoZoomCount = 1000;
constexpr int kTitleLimit = 255;
constexpr int kTitleKept = 251;
constexpr int kMilestoneLength = 258;
// The message box status of an error.
constexpr int kErrorStatus = 2;

CRGraphWidget::QuestionPrompt& Question()
{
    static CRGraphWidget::QuestionPrompt prompt
        = [](QWidget* parent, const QString& title, const QString& text, const QString& first,
              const QString& second) {
              QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
              QPushButton* yes = box.addButton(first, QMessageBox::AcceptRole);
              QPushButton* no = box.addButton(second, QMessageBox::RejectRole);
              box.setDefaultButton(yes);
              box.setEscapeButton(no);
              box.exec();
              return box.clickedButton() == yes ? 0 : 1;
          };
    return prompt;
}

CRGraphWidget::WarningPrompt& Warning()
{
    static CRGraphWidget::WarningPrompt prompt
        = [](QWidget* parent, const QString& title, const QString& text) {
              QMessageBox::warning(parent, title, text);
          };
    return prompt;
}

CRGraphWidget::InformationPrompt& Information()
{
    static CRGraphWidget::InformationPrompt prompt
        = [](QWidget* parent, const QString& title, const QString& text) {
              QMessageBox::information(parent, title, text, QMessageBox::Ok);
          };
    return prompt;
}

// The instrument name of a line's array, cut at its first NUL.
QString LineInstrument(const CRPrimitive* line)
{
    return line && line->GetDpa() ? Common::FixedUtf16Text(line->GetDpa()->name.name) : QString();
}

bool IsTick(const zqDataPointArray* array)
{
    return array && array->name.period.kind == 'I' && array->name.period.lenPeriod == 0;
}

// The product's short name, asked once per process while the answer is empty.
QString& ProductName()
{
    static QString name;
    return name;
}
} // namespace

CRGraphWidget::CRGraphWidget(CRGraphModule* module, void* moduleHandle, QWidget* host, QWidget* toolbarHost,
    const char* name, Qt::WindowFlags flags)
    : CSimpleGUIWidget(module, moduleHandle, host, toolbarHost, name, flags)
    , m_module(module)
    , m_toolbarModel(std::make_shared<GraphGui::GraphToolBarModel>())
    , m_timeScale(std::make_unique<CRTimeScale>(this))
    , m_arming(std::make_unique<CDrawingToolArming>(this))
    , m_input(std::make_unique<ChartInput>(this))
    , m_clipboard(std::make_unique<ChartClipboard>(this))
{
    if (auto fonts = module->GetProvider<font::Manager>()) {
        m_areaFont = QFont(fonts->GetFamily(font::GRAPH_GLOBAL), 8);
        m_areaTitleFont = QFont(fonts->GetFamily(font::GRAPH_AREA), 7);
    } else {
        m_areaFont.setPointSize(8);
        m_areaTitleFont.setPointSize(7);
    }
    module->SetMainWindowInterface(GetMainWindowInterface());
    if (host && host->layout())
        host->layout()->addWidget(this);

    const QString title = module->tr("G0019");
    CORE_OBJECT_SYSTEM owner { moduleHandle, this };
    m_propertyPage = ReInicDatePage(title,
        QStringLiteral("<br><b>") + title + QStringLiteral("</b><br>") + module->tr("G0088Message"), title,
        owner);
    m_generalGroup = CreatePropertyGroup(module->tr("C0073General"));

    setFocusPolicy(Qt::ClickFocus);
    setAcceptDrops(true);
    QPalette background = palette();
    background.setColor(QPalette::All, backgroundRole(), Qt::white);
    setPalette(background);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);

    m_backgroundItem = AddPropertyColorItem(m_generalGroup, module->tr("C0004BckGrndColor"),
        module->tr("G0066Message"), QColor(m_backgroundColor));
    m_gridItem = AddPropertyColorItem(
        m_generalGroup, module->tr("G0021"), module->tr("G0074Message"), QColor(m_gridColor));
    m_fontItem = AddPropertyFontItem(
        m_generalGroup, module->tr("C0017Font"), module->tr("G0065Message"), m_areaFont);
    m_fontColorItem = AddPropertyColorItem(
        m_generalGroup, module->tr("C0018FontColor"), module->tr("G0064Message"), QColor(m_fontColor));
    m_autoscrollItem = AddPropertyWidget(m_generalGroup, QString(), QString(), 201, 70);

    if (host)
        resize(host->size());
    setFocus(Qt::OtherFocusReason);
    m_activeChart = true;

    m_timeframeBar = new NativeTimeframeBar(this);
    m_timeframeBar->hide();
    // The scroll bar comes on demand; until then the window's tool bar states need a manager too.
    CreateToolbarStateManager();

    if (auto levels = module->GetProvider<levels::LevelsManager>()) {
        connect(levels.get(), &levels::LevelsManager::LevelChanged, this, &CRGraphWidget::OnLevelChanged);
        OnLevelChanged(-1, levels->CurrentLevel());
    }

    using Model = GraphGui::GraphToolBarModel;
    Model* model = m_toolbarModel.get();
    connect(model, &Model::ShowGraphTypeChanged, this, &CRGraphWidget::OnShowTypeChanged);
    connect(model, &Model::CreateHorizontalLineChanged, this, &CRGraphWidget::OnCreateHLineChanged);
    connect(model, &Model::CreateArbitraryLineChanged, this, &CRGraphWidget::OnCreateLineChanged);
    connect(model, &Model::EnalbeAutoScaleChanged, this, &CRGraphWidget::OnAutoScaleChanged);
    connect(model, &Model::ZoomOut, this, &CRGraphWidget::OnZoomDecrease);
    connect(model, &Model::ZoomIn, this, &CRGraphWidget::OnZoomIncrease);
    connect(model, &Model::ShowNewsOnChartChanged, this, &CRGraphWidget::OnShowNewsLabelsChanged);
    connect(model, &Model::ShowNewsPanelChanged, this, &CRGraphWidget::OnShowNewsChanged);
    connect(model, &Model::CreateIndicator, this, &CRGraphWidget::OnBtnClickedAddIndicator);
    connect(model, &Model::ShowCandleGraphError, this, &CRGraphWidget::OnShowCandleError);
    connect(model, &Model::ShowGraphTypeError, this, &CRGraphWidget::OnShowCandleError);
    connect(model, &Model::CreateArbitraryLineError, this, &CRGraphWidget::OnCreateLineError);
    connect(model, &Model::CreateHorizontalLineError, this, &CRGraphWidget::OnCreateLineError);
    connect(model, &Model::CreateIndicatorError, this, &CRGraphWidget::OnCreateIndicatorsError);
    connect(model, &Model::ShowNewsPanelError, this, &CRGraphWidget::OnGameModeError);
    connect(model, &Model::ShowNewsOnChartError, this, &CRGraphWidget::OnGameModeError);

    m_repaintTimer = new QTimer(this);
    connect(m_repaintTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_repaintTimer->start(kRepaintMs);

    m_contextMenu = new GraphGui::GraphWidgetContextMenu(this);
    const QString viewQuotes = QStringLiteral("View Quotes");
    m_viewQuotesButton = std::make_unique<CPicButton>(this, QPixmap(QStringLiteral(":/btn1.png")), viewQuotes,
        viewQuotes, CPicButton::kShowCaption | CPicButton::kUnderline);
    m_viewQuotesButton->SetPosition(kViewQuotesAt);
    m_viewQuotesButton->SetEnabled(module->IsShowHistory());
    CreateFirstArea(this);
    CreateGlobalIndicatorsList();
    LoadSkinData();
    if (CTradeModule* trade = module->GetTradeModule()) {
        trade->CreateProperty(static_cast<QWidget*>(this));
        trade->LoadDefaultProperties(static_cast<QWidget*>(this));
    }
}

// A chart that goes with its host, without 5004, leaves the module's list as well.
CRGraphWidget::~CRGraphWidget()
{
    if (CTradeModule* trade = m_module->GetTradeModule())
        trade->RemoveProperty(static_cast<QWidget*>(this));
    // The areas reach back into the window while they go, so they go before it; their lines
    // retire the groups they empty, and the groups left (hidden lines only) go after them.
    for (CRGraphArea* area : m_storedAreas)
        delete area;
    m_storedAreas.clear();
    for (CRGraphArea* area : m_areas)
        delete area;
    m_areas.clear();
    while (!m_indicators.empty())
        RemoveIndicator(int(m_indicators.size()) - 1);
    // The tool bar would otherwise keep showing, and answering 19001 from, a chart that is gone.
    GraphGui::GraphToolBarWidget* toolbar = m_module->GetGraphToolBarWidget();
    if (toolbar && toolbar->GetToolbarModel() == m_toolbarModel)
        toolbar->SetToolbarModel(nullptr);
    m_module->DeleteFromWidgetList(this);
    if (m_module->GetSendFunction())
        SendToMainWindow(PROP_PAGE_CLOSED, reinterpret_cast<ZQ_WPARAM>(&page()), 0);
}

int CRGraphWidget::GetRepaintInterval() const
{
    return m_repaintTimer && m_repaintTimer->isActive() ? m_repaintTimer->interval() : 0;
}

void CRGraphWidget::StopWork(ZQ_LPARAM item)
{
    if (m_stopped)
        return;
    m_stopToken = item;
    m_stopped = true;
}

void CRGraphWidget::StartWork(ZQ_LPARAM item)
{
    if (!m_stopped || item != m_stopToken)
        return;
    m_stopToken = 0;
    m_stopped = false;
}

bool CRGraphWidget::SetShowNewsMode(int mode)
{
    m_showNewsMode = mode != 0;
    return true;
}

bool CRGraphWidget::IsInGameMode() const
{
    return m_module->IsGameMode();
}

void CRGraphWidget::Serialize(CXMLWorkData& work, bool reading)
{
    ChartDesk(*this).Serialize(work, reading);
}

void CRGraphWidget::SaveDesktop(CXMLWorkData& work)
{
    ChartDesk(*this).SaveDesktop(work);
    SaveTradeData(work);
}

void CRGraphWidget::LoadDesktop(CXMLWorkData& work)
{
    ChartDesk(*this).LoadDesktop(work);
    LoadTradeData(work);
}

void CRGraphWidget::LoadLevel(CXMLWorkData& work)
{
    ChartDesk(*this).LoadLevel(work);
}

void CRGraphWidget::SetAreaFonts(const QFont& font, const QFont& titleFont)
{
    m_areaFont = font;
    m_areaTitleFont = titleFont;
}

void CRGraphWidget::SetLevelList(bool present, std::set<int> ids)
{
    m_levelListPresent = present;
    m_levelIds = std::move(ids);
}

void CRGraphWidget::CreateNewsIndicatorIfButtonChecked()
{
    SendToMainWindow(MWI_SHOW_NEWS_ON_CHART, 0, m_toolbarModel->GetShowNewsPanel() ? 1 : 0);
    if (!m_loading)
        UpdateNewsIndicatorState();
}

void CRGraphWidget::SaveTradeData(CXMLWorkData& work)
{
    CTradeModule* trade = m_module->GetTradeModule();
    if (!trade)
        return;
    std::unique_ptr<CXMLWorkData> child(work.createNode("TradeData", 0));
    if (!child)
        return;
    trade->SaveToXml(child.get(), static_cast<QWidget*>(this));
    child->writeParameters();
}

void CRGraphWidget::LoadTradeData(CXMLWorkData& work)
{
    CTradeModule* trade = m_module->GetTradeModule();
    if (!trade)
        return;
    work.readParameters();
    std::unique_ptr<CXMLWorkData> child(work.getFirstNode("TradeData"));
    if (!child)
        return;
    child->readParameters();
    trade->LoadFromXml(child.get(), static_cast<QWidget*>(this));
}

bool CRGraphWidget::ShowsInstrument(const char* symbol) const
{
    if (!symbol)
        return false;
    const QString name = QString::fromLatin1(symbol);
    for (const CRIndicator* group : m_indicators) {
        if (!group->IsRoot())
            continue;
        for (int i = 0; i < group->GetCount(); ++i) {
            const CRPrimitive* line = (*group)[i];
            if (line->GetDpa() && Common::FixedUtf16Text(line->GetDpa()->name.name) == name)
                return true;
        }
    }
    return false;
}

void CRGraphWidget::UpdateTradeData()
{
    for (CRGraphArea* area : m_areas)
        for (CRGraphLayer* layer : area->GetLayers())
            layer->UpdateTradeData();
}

void CRGraphWidget::OnLoaded()
{
    m_loading = false;
    if (!m_scrollBar && !CreateScrollBar()) {
        update();
        return;
    }
    const int count = IsInGameMode() ? kMinVisible : m_loadedScreenDataPoints;
    if (count > 0)
        m_scrollBar->SetScreenDataPoints(count);
    UpdatePrimitivePositions();
    m_scrollBar->setPageStep(m_scrollBar->GetScreenDataPoints());
    if (m_timeScale->IsAutoScroll()) {
        MoveGraphics2Autopos();
    } else {
        m_scrollBar->SetScrollBarValue(m_loadedScrollValue);
        m_scrollBar->setValue(m_scrollBar->GetValueCache());
    }
    update();
}

void CRGraphWidget::CScaleStorage::SaveToXML(CXMLWorkData* xml)
{
    if (!xml)
        return;
    std::unique_ptr<CXMLWorkData> child(xml->createNode("CScaleStorage", 0));
    if (!child)
        return;
    CTimeScrollBar* bar = m_widget->GetScrollBar() ? m_widget->GetScrollBar() : m_widget->CreateScrollBar();
    if (bar)
        child->writeInteger("m_screenDataPoints", bar->GetScreenDataPoints());
    child->writeParameters();
}

void CRGraphWidget::CScaleStorage::LoadFromXML(CXMLWorkData* node)
{
    if (!node)
        return;
    node->readParameters();
    std::unique_ptr<CXMLWorkData> child(node->getFirstNode("CScaleStorage"));
    if (!child)
        return;
    child->readParameters();
    m_screenDataPoints = child->readInteger("m_screenDataPoints", -1);
}

void CRGraphWidget::SetLoadedView(int screenDataPoints, int scrollValue)
{
    m_loadedScreenDataPoints = screenDataPoints;
    m_loadedScrollValue = scrollValue;
}

QString CRGraphWidget::UpdateTitle()
{
    QString& product = ProductName();
    if (product.isEmpty() && m_module->GetSendFunction()) {
        auto branding = std::make_unique<csmNameCompany>();
        std::memset(branding.get(), 0, sizeof(csmNameCompany));
        if (m_module->GetSendFunction()(m_module->GetCoreHandle(), CORE_GET_CUSTOMIZE_NAME,
                reinterpret_cast<ZQ_WPARAM>(branding.get()), 0)
            == 0)
            product = Common::FixedUtf16Text(branding->productName);
    }
    QString title = product;
    if (m_indicators.empty()) {
        title += QStringLiteral(", ") + m_module->tr("G0019");
    } else {
        std::vector<CRIndicator*> groups = m_indicators;
        std::stable_sort(groups.begin(), groups.end(), Graph::InstrFirst());
        // Groups whose lines are all hidden (indicators kept for a higher level) show nothing.
        for (const CRIndicator* group : groups) {
            if (group->GetCount() == 0 || !group->IsInvisible())
                title += QStringLiteral(", ") + group->GetTitle();
        }
    }
    if (title.size() >= kTitleLimit)
        title = title.left(kTitleKept) + QStringLiteral("...");
    char16_t caption[kZqwcCaptionLength] = {};
    std::memcpy(caption, title.utf16(), size_t(std::min<int>(title.size(), kZqwcCaptionLength - 1)) * 2);
    CORE_OBJECT_SYSTEM component { m_module->GetModuleInterface(), this };
    SendToMainWindow(ZQ_WINDOW_COMPONENT_SET_CAPTION, reinterpret_cast<ZQ_WPARAM>(&component),
        reinterpret_cast<ZQ_LPARAM>(caption));
    return title;
}

int CRGraphWidget::UndoMilestone(const QString& name)
{
    if (!m_module->GetSendFunction())
        return 0;
    zqwcChangeShow change;
    std::memset(&change, 0, sizeof change);
    const QByteArray text = name.toLocal8Bit();
    std::memcpy(change.text, text.constData(), size_t(std::min<int>(text.size(), kMilestoneLength)));
    return SendToMainWindow(ZQ_WINDOW_COMPONENT_CHANGE_SHOW, reinterpret_cast<ZQ_WPARAM>(&change), 0);
}

int CRGraphWidget::ChangeDesktop()
{
    return UndoMilestone(QString());
}

void CRGraphWidget::UpdateToolButtonState()
{
    m_stateManager->UpdateButtonState();
}

void CRGraphWidget::ActivateGraphModel()
{
    if (GraphGui::GraphToolBarWidget* toolbar = m_module->GetGraphToolBarWidget())
        toolbar->SetToolbarModel(m_toolbarModel);
}

// An empty chart prints nothing; printing comes with the chart's painting.
void CRGraphWidget::Print()
{
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintOn(printer);
}

bool CRGraphWidget::PrintOn(QPrinter& printer)
{
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&printer);
    if (!painter.device() || !painter.isActive())
        return false;
    const int margin = int(int(printer.logicalDpiY() * 0.7874015748031495) / 2);
    const QSize page(printer.width(), printer.height());
    const QSize former = size();
    resize(page.width() - 2 * margin, page.height() - 2 * margin);
    DrawAll(painter, true);
    resize(former);
    painter.setClipping(false);
    painter.setPen(Qt::black);
    painter.drawText(0, page.height() - margin - 6, QStringLiteral("Printing by TAVRIN"));
    return true;
}

bool CRGraphWidget::SaveStToImgFile(char16_t* folderAndResult, int capacity)
{
    if (!folderAndResult || capacity <= 0)
        return false;
    // The folder ends at its zero, and never past the buffer.
    const char16_t* end = std::find(folderAndResult, folderAndResult + capacity, u'\0');
    if (end == folderAndResult + capacity)
        return false;
    const QString folder = QString::fromUtf16(folderAndResult, int(end - folderAndResult));
    CTimeScrollBar* bar = m_scrollBar;
    const int screenBars = bar ? bar->GetScreenDataPoints() : 0;
    const int value = bar ? bar->value() : 0;
    const int minimum = bar ? bar->minimum() : 0;
    const int maximum = bar ? bar->maximum() : 0;
    CRGraphLayer* firstLayer = GetAreaCount() > 0 && !m_areas.front()->GetLayers().empty()
        ? m_areas.front()->GetLayers().front()
        : nullptr;
    Graph::SetStartIndex start { firstLayer ? firstLayer->PaintState().firstVisible : 0 };

    ChangeZoom(-(m_timeScale ? m_timeScale->GetTimeCount() : 0));
    Graph::SetIndPenStyle pens;
    Graph::WalkPrimitives(this, pens);
    update();

    QPixmap picture(size());
    {
        QPainter painter(&picture);
        DrawAll(painter, true);
    }

    bool written = false;
    // A name of our own in the folder, never an existing file or link.
    QTemporaryFile file(folder + QStringLiteral("/XXXXXX.png"));
    file.setAutoRemove(false);
    if (file.open()) {
        const QString path = file.fileName();
        const bool saved = picture.save(&file, "PNG");
        file.close();
        if (saved && path.size() < capacity) {
            std::memcpy(folderAndResult, path.utf16(), size_t(path.size()) * sizeof(char16_t));
            folderAndResult[path.size()] = 0;
            written = true;
        } else {
            QFile::remove(path);
        }
    }

    if (bar) {
        bar->SetScreenDataPoints(screenBars);
        bar->setRange(minimum, maximum);
        bar->SetScrollBarValue(value);
        bar->setValue(value);
    }
    Graph::WalkLayers(this, start);
    pens.Restore();
    update();
    return written;
}

void CRGraphWidget::DrawAll(QPainter& painter, bool full)
{
    if (m_loading)
        return;
    if (!full && ((m_pictureValid && !m_inputRepaint) || m_hidden))
        return;
    SetAreasRects(GetChartRect());
    painter.eraseRect(0, 0, width(), height());
    for (const CRGraphArea* area : m_areas)
        painter.fillRect(area->GetRect(), QColor(QRgb(area->GetProperties().backgroundColor)));
    m_timeScaleDirty = true;
    for (CRGraphArea* area : m_areas)
        area->Draw(painter, false);
    const int barHeight = m_scrollBar ? m_scrollBar->height() : 0;
    painter.fillRect(0, height() - barHeight, width(), barHeight, QColor(QRgb(0xF8F8F8)));
    if (m_module->IsCrossCursorMode())
        DrawCrossCursor(painter);
    for (CRGraphArea* area : m_areas)
        area->DrawInstrumentPanel(painter);
    if (!m_areas.empty())
        m_viewQuotesButton->Draw(painter);
    m_pictureValid = true;
}

void CRGraphWidget::DrawTimeScale(QPainter& painter)
{
    if (!m_timeScaleDirty || !m_timeScale)
        return;
    m_timeScale->Draw(painter);
    m_timeScaleDirty = false;
}

QRect CRGraphWidget::GetChartRect() const
{
    const int strip = m_timeScale ? m_timeScale->height() : 0;
    const int bar = m_scrollBar ? m_scrollBar->height() : 0;
    return QRect(0, 0, width(), std::max(height() - strip - bar, 0));
}

int CRGraphWidget::GetLayerPrimitiveLinks(const CRGraphLayer* layer, std::vector<CPrimitiveLink>& out) const
{
    out.clear();
    for (const CRIndicator* group : m_indicators)
        group->GetPrimitiveLinks(layer, &out);
    return int(out.size());
}

void CRGraphWidget::DrawCrossCursor(QPainter& painter)
{
    if (m_areas.empty()) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    const QRect chart = GetChartRect();
    const int leftWidth = GetLeftScaleWidth();
    const int rightWidth = GetRightScaleWidth();
    const QRect plot(
        QPoint(chart.left() + leftWidth, chart.top()), QPoint(chart.right() - rightWidth, chart.bottom()));
    const QPoint cursorAt = mapFromGlobal(QCursor::pos());
    if (!plot.contains(cursorAt)) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    painter.setFont(m_areas.front()->ChartFont());
    const QPainter::CompositionMode mode = painter.compositionMode();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QColor(QRgb(0x999999)));
    painter.drawLine(leftWidth, cursorAt.y(), width() - rightWidth, cursorAt.y());
    painter.drawLine(cursorAt.x(), chart.top(), cursorAt.x(), chart.bottom() - chart.top() + 1);
    painter.setCompositionMode(mode);

    const QRect clip(pos(), size());
    painter.setClipRect(clip);
    const QColor text(QRgb(m_areas.front()->GetProperties().backgroundColor));
    const QRect valueBounds = painter.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, m_crossValueText);
    const int h = valueBounds.height();
    const int boxTop = int(m_crossValueY - h / 2 - 1);
    painter.fillRect(
        QRect(QPoint(clip.right() - rightWidth, boxTop), QPoint(clip.right() - 1, boxTop + h + 1)),
        m_crossLabelColor);
    if (rightWidth == 0)
        painter.fillRect(
            QRect(QPoint(clip.left(), boxTop), QPoint(clip.left() + leftWidth - 1, boxTop + h + 1)),
            m_crossLabelColor);
    painter.setPen(text);
    const int textY = int(h / 2 + m_crossValueY - 2);
    painter.drawText(clip.right() + 4 - rightWidth, textY, m_crossValueText);
    if (rightWidth == 0)
        painter.drawText(clip.left() + 4, textY, m_crossValueText);
    const QRect timeBounds = painter.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, m_crossTimeText);
    const int tw = timeBounds.width();
    const int th = timeBounds.height();
    const int left = cursorAt.x() - tw / 2;
    painter.fillRect(
        QRect(QPoint(left, clip.bottom() - 16 - th + 1), QPoint(left + tw - 1, clip.bottom() - 16)),
        m_crossLabelColor);
    painter.drawText(left, clip.bottom() - 19, m_crossTimeText);
}

void CRGraphWidget::ShowMessageError(const QString& text, const QString& title)
{
    if (!isVisible() || m_hidden || m_loading)
        return;
    const CCoreModuleWrapper* core = m_module->GetCoreModuleWrapper();
    auto* form = new GraphGui::FormMessage(kErrorStatus, text, title, m_module->tr("gr0054"),
        core ? core->GetChatSupportLink() : QString(), m_module->tr("C0049Ok"));
    Gui::ResizableQmlFormDialog dialog(m_module->GetMainWindow(), form);
    dialog.exec();
}

void CRGraphWidget::ShowWarningAndLog(const QString& text)
{
    Warning()(m_module->GetMainWindow(), m_module->tr("C0071Warn"), text);
    m_module->ShowLogInfo(LogTypeError, LogLevel5, text);
}

void CRGraphWidget::CopyObjects(bool asText)
{
    m_clipboard->CopyObjects(asText);
}

void CRGraphWidget::CutObjects(bool asText)
{
    m_clipboard->CutObjects(asText);
}

void CRGraphWidget::OnCutObjects()
{
    m_clipboard->CutObjects(false);
}

// The point is not read: a study pasted on its own goes to the menu point.
void CRGraphWidget::PasteObjects(QPoint*)
{
    m_clipboard->PasteObjects();
}

void CRGraphWidget::DeleteObjects()
{
    m_clipboard->DeleteObjects();
}

void CRGraphWidget::ShowErrorOrGameMode(const char* text, const char* title)
{
    if (IsInGameMode())
        OnGameModeError();
    else
        ShowMessageError(m_module->tr(text), m_module->tr(title));
}

void CRGraphWidget::OnShowCandleError()
{
    ShowErrorOrGameMode("gr0051", "gr0052");
}

void CRGraphWidget::OnCreateLineError()
{
    ShowErrorOrGameMode("gr0053", "gr0057");
}

void CRGraphWidget::OnCreateIndicatorsError()
{
    ShowErrorOrGameMode("gr0055", "gr0056");
}

void CRGraphWidget::OnGameModeError()
{
    ShowMessageError(m_module->tr("gr0059"), m_module->tr("gr0060"));
}

// The tool bar's switches repaint the chart; what they change in it comes with its lines.
void CRGraphWidget::OnShowTypeChanged()
{
    update();
}

void CRGraphWidget::OnCreateHLineChanged(bool createHorizontalLine)
{
    m_arming->OnCreateHLineChanged(createHorizontalLine);
    FollowDrawingModes();
}

void CRGraphWidget::OnCreateLineChanged(bool createArbitraryLine)
{
    m_arming->OnCreateLineChanged(createArbitraryLine);
    FollowDrawingModes();
}

void CRGraphWidget::FollowDrawingModes()
{
    m_lineDrawing = m_toolbarModel->GetCreateHorizontalLine() || m_toolbarModel->GetCreateArbitraryLine();
    ResetCursor();
    update();
}

void CRGraphWidget::enterEvent(QEnterEvent* event)
{
    m_arming->Enter();
    CSimpleGUIWidget::enterEvent(event);
}

// The tool bar's automatic scale reaches every layer that shows an instrument.
void CRGraphWidget::OnAutoScaleChanged(bool on)
{
    for (int i = 0; i < GetAreaCount() && !IsLoading(); ++i)
        for (CRGraphLayer* layer : GetArea(i)->GetLayers())
            if (std::any_of(layer->GetPrimitives().begin(), layer->GetPrimitives().end(),
                    [](const CRPrimitive* p) { return p->GetIndicator() && p->GetIndicator()->IsRoot(); }))
                layer->UpdateAutoAdjustState(on);
    update();
}

void CRGraphWidget::OnZoomIncrease()
{
    if (isVisible())
        ZoomIn(true);
}

void CRGraphWidget::OnZoomDecrease()
{
    if (isVisible())
        ZoomOut(true);
}

void CRGraphWidget::SetAutoScroll(bool on)
{
    m_autoScroll = on;
    if (m_scrollBar)
        m_scrollBar->SetAutoScroll(on);
}

void CRGraphWidget::CreateToolbarStateManager()
{
    m_stateManager.reset();
    m_stateManager = std::make_unique<GraphGui::GraphToolBarStateManager>(this,
        m_module->GetProvider<levels::LevelsManager>().get(), m_timeframeBar->GetModel(),
        m_toolbarModel.get());
}

CTimeScrollBar* CRGraphWidget::CreateScrollBar()
{
    if (m_loading)
        return nullptr;
    try {
        auto bar = std::make_unique<CTimeScrollBar>(this);
        bar->Create();
        bar->SetRBtnState(m_timeScale->IsAutoScroll());
        connect(m_timeframeBar->GetModel(), &TimeframeModel::TimeframeChanged, this,
            &CRGraphWidget::OnTimeframeChanged);
        bar->SetTimeFrameBar(m_timeframeBar);
        bar->ShowTimeFrameBar(m_timeframeBarShown);
        m_scrollBar = bar.release();
        CreateToolbarStateManager();
    } catch (const std::exception&) {
        m_module->ShowLogInfo(LogTypeError, LogLevel5,
            QStringLiteral("CRGraphWidget::CreateScrollBar: Can't create ScrollBar|GraphWidget.cpp|6148"));
        m_scrollBar = nullptr;
        m_module->DeleteFromWidgetList(this);
        deleteLater();
    }
    return m_scrollBar;
}

CRGraphLayer* CRGraphWidget::GetAnyPrimitiveLayer() const
{
    for (const CRIndicator* group : m_indicators) {
        for (int i = 0; i < group->GetCount(); ++i) {
            CRPrimitive* line = (*group)[i];
            if (line->IsVisible() && line->GetLayer())
                return line->GetLayer();
        }
    }
    return nullptr;
}

QRect CRGraphWidget::GetAreasRect() const
{
    QRect region;
    for (const CRGraphArea* area : m_areas)
        region = region.united(area->GetRect());
    return region;
}

long CRGraphWidget::GetCandlesLastTime() const
{
    long last = 0;
    for (const CRIndicator* group : m_indicators) {
        if (group->IsInvisible())
            continue;
        for (int i = 0; i < group->GetCount(); ++i) {
            const CRPrimitive* line = (*group)[i];
            const int count = line->GetDataPointCount();
            if (line->IsVisible() && count > 0)
                last = std::max<long>(last, line->GetTime(count - 1));
        }
    }
    return last;
}

namespace {
// Minutes of a line's period, to find the finest line of the chart.
long PeriodMinutes(const CRPrimitive* line)
{
    const zqDataPointArray* array = line->GetDpa();
    long minutes = 0;
    switch (array ? array->name.period.kind : 0) {
    case 'I':
        minutes = array->name.period.lenPeriod;
        break;
    case 'D':
        minutes = 1440;
        break;
    case 'W':
        minutes = 10080;
        break;
    case 'M':
        minutes = 43200;
        break;
    case 'Y':
        minutes = 525600;
        break;
    default:
        break;
    }
    return minutes == 0 ? 1 : minutes;
}

// The slot after `time` on a line of the unit; negative ends the future slots.
long NextSlotTime(long time, eDateType unit, int amount)
{
    switch (unit) {
    case DATE_INTRADAY:
        return time + long(amount) * 60;
    case DATE_DAY:
        return time + long(amount) * 86400;
    case DATE_WEEK:
        return time + long(amount) * 604800;
    case DATE_MONTH:
        return CRMTime(int(time)).IncMonth(amount);
    case DATE_YEAR:
        return CRMTime(int(time)).IncYear(amount);
    default:
        return 0;
    }
}

} // namespace

std::vector<long> CRGraphWidget::AxisSignature() const
{
    std::vector<long> signature {
        (m_scrollBar ? m_scrollBar->GetScreenDataPoints() : CTimeScrollBar::kDefaultScreenDataPoints) / 5
    };
    for (const CRIndicator* group : m_indicators) {
        if (group->IsInvisible())
            continue;
        for (int i = 0; i < group->GetCount(); ++i) {
            const CRPrimitive* line = (*group)[i];
            const int count = line->GetDataPointCount();
            if (!line->IsVisible() || count <= 0)
                continue;
            signature.insert(signature.end(), { long(count), line->GetTime(0), line->GetTime(count - 1) });
        }
    }
    return signature;
}

void CRGraphWidget::UpdatePrimitivePositionsAfterData()
{
    if (!m_positionsDirty && AxisSignature() == m_axisSignature) {
        UpdateScaleWidth();
        return;
    }
    UpdatePrimitivePositions();
}

void CRGraphWidget::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void CRGraphWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(DropCustomEvent::kSymbolIndicatorFormat)))
        event->acceptProposedAction();
}

void CRGraphWidget::dropEvent(QDropEvent* event)
{
    QCoreApplication::postEvent(this, new DropCustomEvent(event));
    event->acceptProposedAction();
}

void CRGraphWidget::UpdatePrimitivePositions()
{
    if (m_loading)
        return;
    m_axisSignature = AxisSignature();
    m_futureSlots
        = (m_scrollBar ? m_scrollBar->GetScreenDataPoints() : CTimeScrollBar::kDefaultScreenDataPoints) / 5;
    UpdatePrimitiveCount();
    m_timeScale->ClearTimes();
    if (m_primitiveCount == 0)
        return;
    for (CRIndicator* group : m_indicators) {
        if (!group->IsInvisible())
            group->Reset();
    }

    std::vector<CRPrimitive*> merged;
    const CRPrimitive* finest = nullptr;
    long finestMinutes = 0;
    for (const CRIndicator* group : m_indicators) {
        if (group->IsInvisible())
            continue;
        for (int i = 0; i < group->GetCount(); ++i) {
            CRPrimitive* line = (*group)[i];
            if (!line->IsVisible() || line->GetDataPointCount() <= 0)
                continue;
            merged.push_back(line);
            const long minutes = PeriodMinutes(line);
            if (!finest || minutes < finestMinutes) {
                finest = line;
                finestMinutes = minutes;
            }
        }
    }

    if (finest) {
        std::vector<int> cursors(merged.size(), 0);
        for (;;) {
            bool any = false;
            long next = 0;
            for (size_t k = 0; k < merged.size(); ++k) {
                if (cursors[k] >= merged[k]->GetDataPointCount())
                    continue;
                const long t = merged[k]->GetTime(cursors[k]);
                if (!any || t < next)
                    next = t;
                any = true;
            }
            if (!any)
                break;
            m_timeScale->AddTime(next);
            for (size_t k = 0; k < merged.size(); ++k) {
                while (cursors[k] < merged[k]->GetDataPointCount() && merged[k]->GetTime(cursors[k]) == next)
                    ++cursors[k];
            }
        }
        int amount = 0;
        const eDateType unit = finest->GetTimeInterval(amount);
        if (amount == 0)
            amount = 1;
        long t = m_timeScale->GetPosTime(m_timeScale->GetTimeCount() - 1);
        for (int i = 0; i < m_futureSlots; ++i) {
            t = unit == DATE_NONE ? 0 : NextSlotTime(t, unit, amount);
            if (t < 0)
                break;
            m_timeScale->AddTime(t);
        }
    }

    const std::vector<long>& times = m_timeScale->GetTimes();
    for (CRIndicator* group : m_indicators) {
        for (int g = 0; g < group->GetCount(); ++g) {
            CRPrimitive* line = (*group)[g];
            const int count = line->GetDataPointCount();
            if (count <= 0)
                continue;
            if (line->GetType() == PRIMITIVE_NEWS)
                group->Reset();
            line->ClearPos();
            int i = 0;
            for (size_t slot = 0; slot < times.size() && i < count; ++slot) {
                if (line->GetTime(i) == times[slot])
                    line->AddPos(i++);
                else
                    line->AddPos(-1);
            }
        }
    }

    SetScrollbarValues(false);
    UpdateScaleWidth();
    m_positionsDirty = false;
}

void CRGraphWidget::ApplyVisibleCount(int count)
{
    const int axis = m_timeScale->GetTimeCount();
    m_scrollBar->SetScreenDataPoints(count);
    m_scrollBar->setRange(count, axis);
    m_scrollBar->setPageStep(count);
    m_scrollBar->SetScrollBarValue(m_scrollBar->value());
    m_scrollBar->setValue(m_scrollBar->GetValueCache());
}

void CRGraphWidget::SetScrollbarValues(bool scrollToEnd)
{
    if (!m_scrollBar && !CreateScrollBar())
        return;
    const int axis = m_timeScale->GetTimeCount();
    int count = m_scrollBar->GetScreenDataPoints();
    if (axis < count || m_autoZoomOut)
        count = axis;
    if (count == 0)
        count = kAutoZoomCount;
    if (count > kAutoZoomBound && m_autoZoomOut) {
        count = kAutoZoomCount;
        // The whole history, but never more slots than the axis has.
        if (axis > 0)
            count = std::min(count, axis);
    }
    m_scrollBar->SetScreenDataPoints(count);
    m_scrollBar->setRange(count, axis);
    m_scrollBar->setPageStep(count);
    if ((IsInGameMode() || m_module->IsCompetitionMode()) && count < kMinVisible) {
        m_scrollBar->SetScreenDataPoints(kMinVisible);
        m_scrollBar->setRange(0, kMinVisible);
        m_scrollBar->setPageStep(kMinVisible);
        m_scrollBar->SetScrollBarValue(0);
        m_scrollBar->setValue(m_scrollBar->GetValueCache());
    }
    if (scrollToEnd) {
        m_scrollBar->SetScrollBarValue(m_scrollBar->maximum());
        m_scrollBar->setValue(m_scrollBar->GetValueCache());
    }
}

void CRGraphWidget::ChangeZoom(int n)
{
    if (m_loading || m_indicators.empty())
        return;
    if (!m_scrollBar && !CreateScrollBar())
        return;
    const int count = std::min(std::max(-n, kMinVisible), m_timeScale->GetTimeCount());
    ApplyVisibleCount(count);
    UndoMilestone(m_module->tr("Change zoom"));
    update();
}

void CRGraphWidget::OnChangeZoom(int nScreenDataPoints)
{
    if (m_loading || m_indicators.empty())
        return;
    if (m_zoomChanged)
        RunCommand(CommandFactory::Scale, 2, this);
    m_zoomChanged = true;
    ChangeZoom(-nScreenDataPoints);
}

void CRGraphWidget::ZoomIn(bool undoable)
{
    if (m_indicators.empty())
        return;
    if (!m_scrollBar && !CreateScrollBar())
        return;
    if (undoable)
        RunCommand(CommandFactory::Scale, 0, this);
    const int count = int(double(m_scrollBar->GetScreenDataPoints()) / 1.3);
    ApplyVisibleCount(std::min(std::max(count, kMinVisible), m_timeScale->GetTimeCount()));
    m_autoZoomOut = false;
    UpdatePrimitivePositions();
    update();
    UndoMilestone(m_module->tr("C0046ZoomIN"));
}

void CRGraphWidget::ZoomOut(bool undoable)
{
    if (m_indicators.empty())
        return;
    if (!m_scrollBar && !CreateScrollBar())
        return;
    if (undoable)
        RunCommand(CommandFactory::Scale, 1, this);
    const int count = int(float(m_scrollBar->GetScreenDataPoints()) * 1.3f);
    ApplyVisibleCount(std::min(std::max(count, kMinVisible), m_timeScale->GetTimeCount()));
    m_autoZoomOut = false;
    UpdatePrimitivePositions();
    update();
    UndoMilestone(m_module->tr("C0047ZoomOut"));
}

void CRGraphWidget::ReBuildIndicator(coreRebuildDpa* record)
{
    CLineChanges::ReBuildIndicator(this, record);
}

void CRGraphWidget::OnShowBaseData(void* itemHandle)
{
    CIndicatorCreator(this).ShowBaseData(itemHandle);
}

void CRGraphWidget::UndoPop(const coreUndoStart* record, coreUndoData* answer)
{
    std::memset(answer, 0, sizeof(coreUndoData));
    for (CRGraphArea* area : m_areas)
        area->DeleteUnusedLayers();
    // Lines made again scroll the chart to its end; the view stays where the user left it.
    const int scrolled = m_scrollBar ? m_scrollBar->value() : -1;
    for (int kind : { CommandFactory::Scale, CommandFactory::AreaDel, CommandFactory::LayerDel,
             CommandFactory::AnyLineDel, CommandFactory::LsMove }) {
        std::unique_ptr<Command> command(CommandFactory::Instance().Create(kind));
        if (command)
            command->UnExecute(0, this, const_cast<coreUndoStart*>(record), answer, nullptr);
    }
    CLineChanges::UndoPop(this, record);
    if (m_scrollBar && scrolled >= m_scrollBar->minimum() && scrolled <= m_scrollBar->maximum()
        && m_scrollBar->value() != scrolled) {
        m_scrollBar->SetScrollBarValue(scrolled);
        m_scrollBar->setValue(scrolled);
        UpdatePrimitivePositions();
        update();
    }
}

bool CRGraphWidget::RefusesTesterDeletion(const CRGraphArea* area, const CRGraphLayer* layer, const char* key)
{
    if (!m_reportChart || !area)
        return false;
    for (const CRGraphLayer* l : area->GetLayers()) {
        if (layer && l != layer)
            continue;
        for (const CRPrimitive* line : l->GetPrimitives()) {
            if (line->IsSysTester()) {
                ShowWarningAndLog(m_module->tr(key));
                return true;
            }
        }
    }
    return false;
}

namespace {
// The layers of the scopes chosen in a delete-by-type dialog, each once, in chart order.
std::vector<CRGraphLayer*> ScopeLayers(
    const CRGraphWidget* chart, const std::vector<DeleteByTypeDialog::Scope>& scopes)
{
    std::vector<CRGraphLayer*> layers;
    for (int a = 0; a < chart->GetAreaCount(); ++a) {
        CRGraphArea* area = chart->GetArea(a);
        for (CRGraphLayer* layer : area->GetLayers()) {
            const bool chosen
                = std::any_of(scopes.begin(), scopes.end(), [&](const DeleteByTypeDialog::Scope& s) {
                      return s.first == 1 || (s.first == 2 && s.second == area)
                          || (s.first == 3 && s.second == layer);
                  });
            if (chosen)
                layers.push_back(layer);
        }
    }
    return layers;
}
} // namespace

void CRGraphWidget::RecordDeletion(
    const std::vector<CRPrimitive*>& chosenLines, const std::vector<CRLineStudy*>& chosenStudies)
{
    std::vector<CRPrimitive*> lines;
    GetAllPrimitives(lines, true);
    std::vector<std::pair<CRPrimitive*, bool>> lineSelection;
    std::vector<std::pair<CRLineStudy*, bool>> studySelection;
    for (CRPrimitive* line : lines) {
        lineSelection.emplace_back(line, line->IsSelected());
        line->SetSelected(std::find(chosenLines.begin(), chosenLines.end(), line) != chosenLines.end());
        for (CRLineStudy* study : CRLineStudy::OfPrimitive(line)) {
            studySelection.emplace_back(study, study->IsSelected());
            study->SetSelected(
                std::find(chosenStudies.begin(), chosenStudies.end(), study) != chosenStudies.end());
        }
    }
    RunCommand(CommandFactory::AnyLineDel, 0, this);
    for (const auto& [line, selected] : lineSelection)
        line->SetSelected(selected);
    for (const auto& [study, selected] : studySelection)
        study->SetSelected(selected);
}

void CRGraphWidget::OnDeleteLsByType()
{
    SelectLsDlg dialog(this);
    CustomEvent create(1001, -1, this);
    QCoreApplication::sendEvent(&dialog, &create);
    if (DeleteByTypeDialog::Run(dialog) != QDialog::Accepted || dialog.GetTypes().isEmpty())
        return;
    std::vector<CRLineStudy*> chosen;
    for (CRGraphLayer* layer : ScopeLayers(this, dialog.GetScopes())) {
        std::vector<CRPrimitive*> lines;
        GetLayerPrimitives(layer, lines, true);
        for (const CRPrimitive* line : lines)
            for (CRLineStudy* study : CRLineStudy::OfPrimitive(line))
                if (dialog.GetTypes().contains(QString::fromUtf8(study->GetKind())))
                    chosen.push_back(study);
    }
    if (chosen.empty())
        return;
    RecordDeletion({}, chosen);
    for (CRLineStudy* study : chosen)
        study->Delete();
    UpdatePrimitivePositions();
    update();
}

void CRGraphWidget::OnDeleteIndByType()
{
    SelectSymDlg dialog(this);
    CustomEvent create(1001, -1, this);
    QCoreApplication::sendEvent(&dialog, &create);
    if (DeleteByTypeDialog::Run(dialog) != QDialog::Accepted || dialog.GetTypes().isEmpty())
        return;
    std::vector<CRPrimitive*> chosen;
    for (CRGraphLayer* layer : ScopeLayers(this, dialog.GetScopes())) {
        std::vector<CRPrimitive*> lines;
        GetLayerPrimitives(layer, lines, true);
        for (CRPrimitive* line : lines) {
            const CRIndicator* group = line->GetIndicator();
            if (group && !group->IsRoot() && dialog.GetTypes().contains(group->GetName()))
                chosen.push_back(line);
        }
    }
    if (chosen.empty())
        return;
    RecordDeletion(chosen, {});
    for (CRPrimitive* line : chosen)
        RemovePrimitive(line);
    for (CRGraphArea* area : m_areas)
        area->DeleteUnusedLayers();
    UpdatePrimitiveCount();
    UpdatePrimitivePositions();
    update();
}

void CRGraphWidget::OnDeleteArea(int index)
{
    if (!GetArea(index) || RefusesTesterDeletion(GetArea(index), nullptr, "G0145"))
        return;
    RunCommand(CommandFactory::AreaDel, index, this);
    DeleteGraphArea(index);
    if (m_areas.empty())
        CreateFirstArea(this);
    UpdatePrimitiveCount();
    UpdatePrimitivePositions();
}

bool CRGraphWidget::StWriteToXml(const coreStCopyPasteData* record)
{
    return StSerialize::WriteToXml(this, record);
}

bool CRGraphWidget::StReadFromXml(const coreStCopyPasteData* record)
{
    return StSerialize::ReadFromXml(this, record);
}

int CRGraphWidget::CreateStEventLine(const stEventLine* line)
{
    return line && CStLine::Create(this, m_stLine, "Vertical Line", { { line->time, std::nullopt } }, false)
        ? 0
        : 1;
}

int CRGraphWidget::CreateStDealLine(const stDealLine* line)
{
    return line
            && CStLine::Create(this, m_stLine, "Line",
                { { line->entryTime, double(line->entryPrice) },
                    { line->exitTime, double(line->exitPrice) } },
                true)
        ? 0
        : 1;
}

void CRGraphWidget::DeleteStLine()
{
    CStLine::Delete(this, m_stLine);
}

CRLineStudy* CRGraphWidget::GetStLine() const
{
    return m_stLine.data();
}

void CRGraphWidget::RunCommand(int kind, int value, void* target)
{
    std::unique_ptr<Command> command(CommandFactory::Instance().Create(kind));
    if (command)
        command->Execute(value, target, nullptr, nullptr, nullptr);
}

void CRGraphWidget::ChangeXScale(int)
{
    RunCommand(CommandFactory::Scale, 2, this);
    m_autoZoomOut = false;
    const bool autoScroll = m_timeScale->IsAutoScroll();
    m_timeScale->SetAutoScrollFlag(false);
    UpdatePrimitivePositions();
    m_timeScale->SetAutoScrollFlag(autoScroll);
}

void CRGraphWidget::MoveGraphics2Autopos() const
{
    if (!m_timeScale || !m_timeScale->IsAutoScroll())
        return;
    if (m_reportChart) {
        m_timeScale->SetAutoScrollFlag(false);
        if (m_scrollBar)
            m_scrollBar->SetRBtnState(false);
        return;
    }
    if (!m_scrollBar || m_scrollBar->value() == m_scrollBar->maximum())
        return;
    for (const CRIndicator* group : m_indicators) {
        for (int i = 0; i < group->GetCount(); ++i) {
            const CRPrimitive* line = (*group)[i];
            switch (line->GetType()) {
            case PRIMITIVE_DOTS:
            case PRIMITIVE_CLOSE_LINE:
            case PRIMITIVE_TICK_LINE:
            case PRIMITIVE_CANDLES:
            case PRIMITIVE_OHLC:
            case PRIMITIVE_RANGE_BOXES:
            case PRIMITIVE_AREA:
            case PRIMITIVE_NEWS:
                if (line->IsVisible()) {
                    m_scrollBar->SetScrollBarValue(m_scrollBar->maximum());
                    m_scrollBar->setValue(m_scrollBar->GetValueCache());
                    return;
                }
                break;
            default:
                break;
            }
        }
    }
}

bool CRGraphWidget::IsPropertyPageOpen() const
{
    int32_t open = 0;
    SendToMainWindow(
        PROP_AUTOSCROLL_VALUE, reinterpret_cast<ZQ_WPARAM>(&page()), reinterpret_cast<ZQ_LPARAM>(&open));
    return open == 1;
}

void CRGraphWidget::SetAutoscrollPropertyChecked(bool on)
{
    if (IsPropertyPageOpen() && m_autoscrollProperty)
        m_autoscrollProperty->SetChecked(on);
}

void CRGraphWidget::ShowPropertyPage()
{
    SendToMainWindow(IsPropertyPageOpen() ? PROP_REFRESH_PROPERTY_PAGE : PROP_SHOW_PROPERTY_PAGE,
        reinterpret_cast<ZQ_WPARAM>(&page()), 0);
    PROPERTY* item = getPropertyItem(m_generalGroup, m_autoscrollItem);
    if (!item || item->kind != PropertyKindWidget || !item->value)
        return;
    QWidget* host = static_cast<const PROPERTY_WIDGET_VALUE*>(item->value)->window;
    if (!host)
        return;
    host->setMinimumHeight(0);
    host->setMaximumHeight(16777215);
    // A page shown again keeps its item: one layout and one item per page area.
    if (!m_autoscrollProperty || m_autoscrollProperty->parentWidget() != host) {
        QLayout* layout = host->layout();
        if (!layout) {
            layout = new QVBoxLayout(host);
            const QMargins margins = layout->contentsMargins();
            layout->setContentsMargins(0, margins.top(), 4, margins.bottom());
        }
        m_autoscrollProperty = new CZqAutoscrollProperty(m_module->tr("G0086"), m_module->tr("G0003"),
            m_module->tr("G0085"), m_module->tr("G0070Message"), 0, 1000, 0, host);
        layout->addWidget(m_autoscrollProperty);
    }
    m_autoscrollProperty->SetChecked(m_timeScale->IsAutoScroll());
    m_autoscrollProperty->SetValue(m_timeScale->GetAutoScrollPositions());
    m_autoscrollProperty->show();
}

void CRGraphWidget::JumpToDate(
    const GraphModule::CFindDateData& date, CRPrimitive* line, bool moveCursor, bool zoomIn)
{
    if (!line || !line->GetDpa())
        return;
    if (!m_scrollBar && !CreateScrollBar())
        return;
    if (zoomIn && m_scrollBar->GetScreenDataPoints() > 100)
        ChangeZoom(10);
    if (line->IsTickTimeFrame() && line->GetDpa()->dataKind != kNewsArray)
        return;
    const long t = long(date.GetSavedDateTime().toSecsSinceEpoch());
    int amount = 0;
    const eDateType unit = line->GetTimeInterval(amount);
    const int slot = m_timeScale->GetVirtualTimePos(t, unit, amount);
    const int half = m_scrollBar->GetScreenDataPoints() / 2;
    m_scrollBar->SetScrollBarValue(slot + half + 1);
    m_scrollBar->setValue(m_scrollBar->GetValueCache());
    if (moveCursor)
        MoveCursorToBar(line, t, slot + half);
    UndoMilestone(m_module->tr("Go to Candle by time"));
}

void CRGraphWidget::MoveCursorToBar(CRPrimitive* line, long t, int slot)
{
    CRGraphLayer* layer = line->GetLayer();
    const int count = line->GetDataPointCount();
    if (!layer || count <= 0)
        return;
    const int visible = std::max(1, m_scrollBar->GetScreenDataPoints());
    const int first = m_scrollBar->GetFirstVisibleSlot();
    int offset = 0;
    for (int i = 0; i < visible; ++i) {
        const int index = line->GetPos(first + i);
        if (index >= 0 && line->GetTime(index) <= t)
            offset = i;
    }
    const QRect data = layer->GetRect();
    const float barWidth = float(data.width()) / float(visible);
    const int x = data.left() + int(barWidth / 2) + data.width() * offset / visible;
    int bar = line->GetPos(slot);
    if (bar < 0 || slot >= line->GetPosSize())
        bar = count - 1;
    int y = 0;
    // News markers sit on the area's icon row, which comes with their painting.
    if (line->GetType() != PRIMITIVE_NEWS && line->GetType() != PRIMITIVE_NOT_PAINTED)
        y = layer->CalcY(line->GetClose(bar));
    QCursor::setPos(mapToGlobal(QPoint(x, y)));
}

// The module's skin gives the fonts and area colours; without one the built-in ones stay.
void CRGraphWidget::LoadSkinData()
{
    if (const CSkin* skin = m_module ? m_module->GetSkin() : nullptr) {
        m_areaFont = skin->chartFont.font();
        m_areaTitleFont = skin->areaTitleFont.font();
        m_backgroundColor = skin->backColor;
        m_gridColor = skin->areaGridColor;
        m_fontColor = skin->fontColor;
    }
    ApplyChartLook();
    if (m_scrollBar)
        m_scrollBar->SetRBtnState(m_timeScale->IsAutoScroll());
    m_timeScale->SetAutoScrollPositions(3);
}

void CRGraphWidget::ApplyChartLook()
{
    m_timeScale->SetColors(m_backgroundColor, m_gridColor, m_fontColor);
    m_timeScale->SetHeight(2 * m_areaFont.pointSize() + 10);
    for (CRGraphArea* area : m_areas)
        area->SetProperties(CRGraphArea::Properties(this));
    UpdateScaleWidth();
}

void CRGraphWidget::ApplyPropertyPage(PROPERTY_CHANGE* change)
{
    if (m_loading || !change || !change->page || change->action != 1)
        return;
    CopyPage(*change->page);
    m_backgroundColor = GetPropertyItem(m_generalGroup, m_backgroundItem).value<QColor>().rgb() & 0xFFFFFF;
    m_gridColor = GetPropertyItem(m_generalGroup, m_gridItem).value<QColor>().rgb() & 0xFFFFFF;
    m_areaFont = GetPropertyItem(m_generalGroup, m_fontItem).value<QFont>();
    m_fontColor = GetPropertyItem(m_generalGroup, m_fontColorItem).value<QColor>().rgb() & 0xFFFFFF;
    ApplyChartLook();
    m_timeScale->ApplyPropertyPage();
    const int below = (m_scrollBar ? m_scrollBar->height() : 0) + m_timeScale->height();
    SetAreasRects(QRect(0, 0, width(), height() - below));
    UpdatePrimitivePositions();
    update();
    UndoMilestone(m_module->tr("Apply property page"));
}

void CRGraphWidget::SetScalesShown(bool left, bool right)
{
    m_leftScaleShown = left;
    m_rightScaleShown = right;
    UpdateScaleWidth();
}

namespace {
// A line whose prices can widen the value scales.
bool MeasuresScale(const CRPrimitive* line)
{
    return line->GetDpa() && line->GetDataPointCount() > 0 && !line->IsPosEmpty()
        && line->GetType() != PRIMITIVE_NEWS;
}

// The price text of a line: as many decimals as its array has digits.
QString PriceText(const CRPrimitive* line, double value)
{
    const int digits = std::clamp(int(line->GetDpa()->precision), 0, 10);
    return QString::asprintf("%0.*f", digits, value);
}

constexpr int kLeftTop = 0x21;
} // namespace

void CRGraphWidget::UpdateScaleWidth()
{
    if (m_loading)
        return;
    m_rightScaleWidth = 0;
    m_leftScaleWidth = 0;
    const QFont areaFont = m_areas.empty() ? m_areaFont : m_areas.front()->GetProperties().font;
    QFont bold = areaFont;
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    for (const CRIndicator* group : m_indicators) {
        const CRPrimitive* line = group->GetCount() > 0 ? (*group)[0] : nullptr;
        if (!line || !MeasuresScale(line))
            continue;
        const BaseDpa::FieldType field = line->HasField(BaseDpa::HIGH) ? BaseDpa::HIGH : BaseDpa::VALUE;
        const double highest = line->FindMaxElement(field, 0, line->GetDataPointCount() - 1);
        const QRect measured = boldMetrics.boundingRect(rect(), kLeftTop, PriceText(line, highest));
        const int e = measured.right() - measured.left();
        if (e + 11 > m_rightScaleWidth)
            m_rightScaleWidth = e + 16;
    }
    if (m_leftScaleWidth == 0)
        m_leftScaleWidth = m_rightScaleWidth;

    int label = 0;
    if (!m_areas.empty() && m_lastValueLabel) {
        const QFontMetrics metrics(areaFont);
        for (const CRIndicator* group : m_indicators) {
            const CRPrimitive* line = group->GetCount() > 0 ? (*group)[0] : nullptr;
            if (!group->IsRoot() || !line || !MeasuresScale(line))
                continue;
            const QRect measured = metrics.boundingRect(rect(), kLeftTop, PriceText(line, line->GetOpen(0)));
            label = std::max(label, measured.right() - measured.left() + 11);
        }
    }
    if (m_leftScaleShown && !m_rightScaleShown && m_lastValueLabel)
        m_leftScaleWidth = std::max(m_leftScaleWidth, label);
    if (m_rightScaleShown && m_lastValueLabel)
        m_rightScaleWidth = std::max(m_rightScaleWidth, label);
    if (!m_leftScaleShown)
        m_leftScaleWidth = 0;
    if (!m_rightScaleShown)
        m_rightScaleWidth = 0;
}

void CRGraphWidget::wheelEvent(QWheelEvent* event)
{
    if (m_loading || !m_scrollBar)
        return;
    // Alt turns the wheel sideways on some platforms.
    const int d = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    const int step = event->modifiers() & Qt::AltModifier ? std::max(d / 120, d < -11 ? -1 : 1) : d / 12;
    m_scrollBar->SetScrollBarValue(m_scrollBar->value() - step);
    m_scrollBar->setValue(m_scrollBar->GetValueCache());
}

void CRGraphWidget::keyPressEvent(QKeyEvent* event)
{
    m_input->KeyPress(event);
}

void CRGraphWidget::mousePressEvent(QMouseEvent* event)
{
    m_input->MousePress(event);
    if (m_loading || event->button() != Qt::LeftButton
        || !m_viewQuotesButton->GetRect().contains(event->position().toPoint()))
        return;
    const bool game = m_module->IsGameMode();
    const bool competition = m_module->IsCompetitionMode();
    if (game || competition)
        m_viewQuotesButton->SetEnabled(false);
    if (m_module->IsShowHistory() && !(game && competition) && !m_showNewsMode) {
        m_viewQuotesButton->mousePressEvent(event);
        mouseReleaseEvent(event);
    }
}

void CRGraphWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_input->MouseRelease(event);
}

void CRGraphWidget::mouseMoveEvent(QMouseEvent* event)
{
    CSimpleGUIWidget::mouseMoveEvent(event);
    m_input->MouseMove(event);
    if (!(m_module->IsGameMode() && m_module->IsCompetitionMode()))
        m_viewQuotesButton->mouseMoveEvent(event);
}

void CRGraphWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_input->MouseDoubleClick(event);
}

bool CRGraphWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        return m_input->ToolTip(static_cast<QHelpEvent*>(event));
    return CSimpleGUIWidget::event(event);
}

// The chart's own events (picture buttons, deletions asked by areas and lines); others go on.
void CRGraphWidget::customEvent(QEvent* event)
{
    if (!dynamic_cast<CustomEvent*>(event))
        return CSimpleGUIWidget::customEvent(event);
    ChartCustomEvents(this).Handle(event);
}

void CRGraphWidget::SetCrossReadout(int y, const QString& value, const QString& time, const QColor& color)
{
    m_crossValueY = y;
    m_crossValueText = value;
    m_crossTimeText = time;
    m_crossLabelColor = color;
}

// The switch holds for every chart of the module, this one included.
void CRGraphWidget::OnShowNewsLabelsChanged(bool showNewsOnChart)
{
    if (m_loading)
        return;
    UpdateNewsIndicatorState();
    for (CRGraphWidget* chart : m_module->GetWidgets())
        chart->GetToolbarModel()->SetShowNewsOnChart(showNewsOnChart);
}

void CRGraphWidget::OnShowNewsChanged(bool showNewsPanel)
{
    SendToMainWindow(MWI_SHOW_NEWS_ON_CHART, 0, m_toolbarModel->GetShowNewsPanel() ? 1 : 0);
    UpdateNewsIndicatorState();
    if (m_loading)
        return;
    for (CRGraphWidget* chart : m_module->GetWidgets()) {
        if (chart != this)
            chart->GetToolbarModel()->SetShowNewsPanel(showNewsPanel);
    }
}

CRPrimitive* CRGraphWidget::FirstInstrumentLine() const
{
    for (const CRIndicator* group : m_indicators) {
        for (int i = 0; group->IsRoot() && i < group->GetCount(); ++i) {
            if ((*group)[i] && (*group)[i]->GetDpa())
                return (*group)[i];
        }
    }
    return nullptr;
}

// The news of the first instrument: the news module's "Dow Jones (English)" series for it, bound by
// the module as a line of type 12.
void CRGraphWidget::CreateNewsIndicators()
{
    CRPrimitive* instrument = FirstInstrumentLine();
    ZQ_SEND_MESSAGE send = m_module->GetSendFunction();
    if (!instrument || !send)
        return;
    const zqDataPointArray* array = instrument->GetDpa();
    auto owner = std::make_unique<coreNameInterface>();
    std::memset(owner.get(), 0, sizeof(coreNameInterface));
    void* source = nullptr;
    owner->count = 1;
    owner->handles = &source;
    send(m_module->GetCoreHandle(), CORE_GET_OWNER_INTERFACE_NAME,
        reinterpret_cast<ZQ_WPARAM>(instrument->GetIndicator()->GetHandle()),
        reinterpret_cast<ZQ_LPARAM>(owner.get()));
    if (!source)
        source = m_module->GetInterface(QStringLiteral("CANDLE"), QString(), QString());
    auto record = std::make_unique<zqwcShowNews>();
    std::memset(record.get(), 0, sizeof(zqwcShowNews));
    record->firstSource = source;
    record->firstInstrument = array->name;
    record->secondSource
        = Interface::Core(m_module).GetInterface("Windowcomponent", "QUORVEL", "zqNewsVantor");
    record->secondInstrument = array->name;
    std::memset(record->secondInstrument.name, 0, sizeof record->secondInstrument.name);
    Common::CopyFixed(record->secondInstrument.name, u"Dow Jones (English)");
    m_module->ZqWindowComponentShowGraphNews(this, record.get());
}

// The news line follows both switches: shown with news on the chart, kept hidden while only the
// viewer wants it.
void CRGraphWidget::UpdateNewsIndicatorState()
{
    if (m_loading)
        return;
    const bool onChart = m_toolbarModel->GetShowNewsOnChart();
    auto firstNews = [this]() -> CRPrimitive* {
        std::vector<CRPrimitive*> lines;
        GetAllPrimitives(lines, true);
        for (CRPrimitive* line : lines) {
            if (line->GetType() == PRIMITIVE_NEWS)
                return line;
        }
        return nullptr;
    };
    CRPrimitive* news = firstNews();
    if (onChart || m_toolbarModel->GetShowNewsPanel()) {
        if (!news) {
            CreateNewsIndicators();
            if ((news = firstNews()) && !onChart)
                news->SetVisible(false);
        } else {
            news->SetVisible(onChart);
            if (CRPrimitive* instrument = FirstInstrumentLine())
                CreateEmitData(ZQ_NEWS_INDICATOR_ADDED, news, instrument);
        }
    } else if (news) {
        news->SetVisible(false);
    }
    update();
}

// The news viewer keys the record by the instrument's name and follows its item as the base
// series, as in the news module's own records.
void CRGraphWidget::CreateEmitData(int code, const CRPrimitive* first, const CRPrimitive* second)
{
    auto itemOf = [](const CRPrimitive* line) {
        return line->GetHandle() || !line->GetIndicator() ? line->GetHandle()
                                                          : line->GetIndicator()->GetHandle();
    };
    auto record = std::make_unique<coreInfoCreateIndicator>();
    std::memset(record.get(), 0, sizeof(coreInfoCreateIndicator));
    record->eventInterface = m_module->GetEventInterface();
    if (first && first->GetDpa()) {
        record->indicatorName = first->GetDpa()->name;
        record->indicatorItem = itemOf(first);
    }
    if (second && second->GetDpa()) {
        record->baseName = second->GetDpa()->name;
        record->baseItem = itemOf(second);
    }
    m_module->EmitEventIndicator(record.get(), code);
}

// The level event is reported even when the chart has no instrument to take the indicator.
void CRGraphWidget::OnBtnClickedAddIndicator(int index)
{
    const int number = GraphGui::GraphToolBarIndicatorsModel::GetLevelSwitchNumber(index);
    if (!isVisible() || number < 0)
        return;
    CIndicatorCreator(this).AddIndicator(CIndicatorCreator::ButtonIndicatorName(index));
    m_module->GetAutoLevelSwitchManager().OnShowIndicator(number);
    update();
}

void CRGraphWidget::SetAreasLook(
    QRgb background, QRgb grid, QRgb font, const QFont& areaFont, const QFont& titleFont)
{
    m_backgroundColor = background;
    m_gridColor = grid;
    m_fontColor = font;
    m_areaFont = areaFont;
    m_areaTitleFont = titleFont;
    update();
}

// The old level's policy finishes and the new one removes what its level does not support.
void CRGraphWidget::OnLevelChanged(int previous, int level)
{
    if (previous == level)
        return;
    if (previous >= 0 && m_levelProperties)
        m_levelProperties->FinishLevel(previous);
    m_levelProperties
        = CGraphLevelProperties::Create(m_module->GetProvider<levels::LevelsManager>().get(), this);
    if (m_levelProperties)
        m_levelProperties->StartLevel(level);
    // With a scroll bar the level policy's start told the highlight manager already.
    GraphGui::HighlightManager* highlight = m_module->GetHighlightManager();
    if (highlight && !(m_scrollBar && m_levelProperties))
        highlight->ChangeLevel(level, m_timeframeBar ? m_timeframeBar->GetModel() : nullptr);
    update();
}

// The time scroll bar places the bar; until it exists, the bar stays out of sight.
void CRGraphWidget::ShowTimeframeBar(bool show)
{
    m_timeframeBarShown = show;
    if (m_scrollBar)
        m_scrollBar->ShowTimeFrameBar(show);
}

namespace {
// Per time-frame code: the first area's code and the preset index of the period.
constexpr int kAreaCodes[] = { 1, 2, 7, 3, 4, 5, 6, 8, 9 };
constexpr int kPresets[] = { 8, 0, 1, 2, 3, 4, 5, 6, 7 };

bool PresetPeriod(int value, namePeriod& period)
{
    static const namePeriod kPeriods[] = { { 'I', 1, 0 }, { 'I', 5, 0 }, { 'I', 10, 0 }, { 'I', 60, 0 },
        { 'I', 180, 0 }, { 'D', 1, 0 }, { 'M', 1, 0 }, { 'Y', 1, 0 }, { 'I', 0, 0 } };
    if (value < 0 || value >= int(sizeof kPeriods / sizeof kPeriods[0]))
        return false;
    period = kPeriods[value];
    return true;
}

coreTypeShow TypeShowOf(const zqDataPointArray& array)
{
    coreTypeShow show {};
    show.colorUp = array.colorUp;
    show.colorDown = array.colorDown;
    show.typeShowDataPoint = array.typeShowDataPoint;
    show.typePen = array.typePen;
    show.indicatorParam1 = array.indicatorParam1;
    show.weight = array.weight;
    show.typeSimpleShow = array.typeSimpleShow;
    show.typeBorder = array.typeBorder;
    show.indicatorParam2 = array.indicatorParam2;
    return show;
}

} // namespace

bool CRGraphWidget::CanSwitchTimeframe() const
{
    // The replay fixes the period in game mode, where the scroll bar refuses other time frames.
    return !m_areas.empty() && (isVisible() || m_levelSwitch) && !IsInGameMode();
}

void CRGraphWidget::CheckTimeframeButton(int type)
{
    if (type < 0 || type > 8)
        return;
    if (m_scrollBar)
        m_scrollBar->CheckButton(type);
    else
        m_timeframeBar->GetModel()->SetTimeframe(TimeframeModel::TimeframeTypes(type));
}

int CRGraphWidget::GetCheckedTimeframe() const
{
    return int(m_timeframeBar->GetModel()->GetTimeframe());
}

bool CRGraphWidget::SwitchTimeframe(int code)
{
    if (code < 0 || code > 8 || !CanSwitchTimeframe())
        return false;
    if (code == 0) {
        OnSwitchToHour();
        return true;
    }
    m_scaleSwitch = true;
    m_areas.front()->SetTimeFrameType(kAreaCodes[code]);
    OnPaneleStatusChanged(1, kPresets[code]);
    m_scaleSwitch = false;
    CheckTimeframeButton(code);
    if (m_ticksStored) {
        m_ticksStored = false;
        RestoreOnSwitchFromTicks();
        // A level that removed the indicators left the parked panes empty.
        DeleteEmptyAreas();
        SetAreasRects(GetChartRect());
    }
    CreateNewsIndicatorIfButtonChecked();
    update();
    return true;
}

void CRGraphWidget::OnSwitchToHour()
{
    if (!CanSwitchTimeframe())
        return;
    if (!m_ticksStored) {
        StoreOnSwitchToTicks();
        m_ticksStored = true;
    }
    m_scaleSwitch = true;
    m_areas.front()->SetTimeFrameType(kAreaCodes[0]);
    OnPaneleStatusChanged(1, kPresets[0]);
    m_scaleSwitch = false;
    CheckTimeframeButton(0);
    if (m_toolbarModel->GetShowCandleGraph())
        m_toolbarModel->SetShowBloombergGraph(true);
    SetAreasRects(GetChartRect());
    CreateNewsIndicatorIfButtonChecked();
    update();
}

void CRGraphWidget::SwitchToCorrectTimeframe(int level)
{
    if (level == 1) {
        OnSwitchToHour();
        return;
    }
    if (level != 2 && level != 3)
        return;
    switch (m_timeframeBar->GetModel()->GetTimeframe()) {
    case TimeframeModel::TimeframeType_E5Min:
        SwitchTimeframe(TimeframeModel::TimeframeType_EDay);
        break;
    case TimeframeModel::TimeframeType_E1M:
    case TimeframeModel::TimeframeType_E1Y:
        SwitchTimeframe(TimeframeModel::TimeframeType_EFullArchive);
        break;
    default:
        break;
    }
}

void CRGraphWidget::OnPaneleStatusChanged(int kind, int value)
{
    if (m_toolbarModel->GetCreateArbitraryLine() || m_toolbarModel->GetCreateHorizontalLine())
        return;
    std::vector<CRPrimitive*> lines;
    ZQ_SEND_MESSAGE send = m_module->GetSendFunction();
    if (GetCurrentInstrumentList(lines) == 0 || !send)
        return;
    for (CRPrimitive* line : lines) {
        zqDataPointArray* array = line->GetDpa();
        if (!array)
            continue;
        void* item = array->item;
        if (kind == 0) {
            int type = value;
            send(m_module->GetCoreHandle(), CORE_CHANGE_VIEW_TYPE, reinterpret_cast<ZQ_WPARAM>(item),
                reinterpret_cast<ZQ_LPARAM>(&type));
            continue;
        }
        if (kind != 1)
            continue;
        coreNameInstrument key = array->name;
        PresetPeriod(value, key.period);
        if (m_scaleSwitch)
            array->count = 0;
        const PRIMITIVE_TYPES type = line->GetType();
        const coreTypeShow show = TypeShowOf(*array);
        // The core reads a whole creation record with the new key.
        CCoreModuleWrapper().CoreRenameDpa(item, key);
        // The core may have rebuilt the chart's lines while it re-keyed the item.
        std::vector<CRPrimitive*> now;
        GetCurrentInstrumentList(now);
        if (std::find(now.begin(), now.end(), line) == now.end())
            continue;
        if (!(type == PRIMITIVE_CANDLES && line->IsTickTimeFrame())) {
            line->SetTypeShow(&show);
            line->SetType(type);
        }
        UpdateDpaHistory(item);
    }
    UpdatePrimitivePositions();
    if (m_scrollBar)
        m_scrollBar->setValue(m_scrollBar->maximum());
    update();
}

void CRGraphWidget::OnTimeframeChanged()
{
    m_toolbarModel->SetCreateArbitraryLine(false);
    m_toolbarModel->SetCreateHorizontalLine(false);
}

// Blank in cross-cursor mode, where the chart draws its own cross.
void CRGraphWidget::ResetCursor()
{
    if (m_module->IsCrossCursorMode())
        setCursor(Qt::BlankCursor);
    else if (m_lineDrawing)
        setCursor(CDrawingToolArming::DrawingCursor());
    else
        setCursor(Qt::ArrowCursor);
}

void CRGraphWidget::SelectPrimitive(const QString& title, const QString& source, void* data,
    const coreNameInstrument* instrument, bool templateMode)
{
    if (m_selectPanel)
        return;
    setCursor(QCursor(Pixmap::fromMimeSource(QStringLiteral("graphcusor.png"))));
    m_selectPanel
        = new CSelectPrimitiveWidget(this, title, source, data, QString(), instrument, templateMode);
    m_selectPanel->show();
}

CSelectPrimitiveWidget* CRGraphWidget::CloseSelectPanel(CRPrimitive*& line)
{
    line = nullptr;
    if (!m_selectPanel)
        return nullptr;
    ResetCursor();
    CSelectPrimitiveWidget* panel = m_selectPanel;
    m_selectPanel = nullptr;
    panel->hide();
    panel->deleteLater();
    std::vector<CRPrimitive*> lines;
    GetAllPrimitives(lines, true);
    CRPrimitive* chosen = panel->GetCurrentPrimitive();
    if (chosen && std::find(lines.begin(), lines.end(), chosen) != lines.end())
        line = chosen;
    return panel;
}

void CRGraphWidget::OnSelectPrimitive()
{
    CRPrimitive* line = nullptr;
    CSelectPrimitiveWidget* panel = CloseSelectPanel(line);
    if (line) {
        const QString source = panel->GetSource();
        CIndicatorCreator(this).AddSecondaryPrimitive(
            reinterpret_cast<const char16_t*>(source.utf16()), panel->GetData(), line, nullptr, false);
    }
}

void CRGraphWidget::OnApplyTemplate()
{
    CRPrimitive* line = nullptr;
    CSelectPrimitiveWidget* panel = CloseSelectPanel(line);
    if (line)
        CDataSourceAdd(this).TemplateApply(panel->GetSource(), line);
}

void CRGraphWidget::OnShowProperties()
{
    SendToMainWindow(PROP_SHOW_PROPERTIES, 0, 0);
    ShowPropertyPage();
    OnShowTradeProperties();
}

void CRGraphWidget::OnShowTradeProperties()
{
    if (CTradeModule* trade = m_module->GetTradeModule())
        trade->ShowPropertyPage(static_cast<QWidget*>(this));
}

void CRGraphWidget::OnJumpToDate()
{
    GraphModule::CFindDateData data = m_module->GetFindDateData();
    CRPrimitive* line = nullptr;
    for (const CRIndicator* group : m_indicators) {
        if (group->GetCount() > 0) {
            line = (*group)[0];
            break;
        }
    }
    int amount = 0;
    const bool intraday = line && line->GetTimeInterval(amount) == DATE_INTRADAY;
    if (!data.GetSavedDateTime().isValid())
        data.SetSavedDateTime(QDateTime::fromSecsSinceEpoch(GetCandlesLastTime() / 60 * 60, Qt::UTC));
    DateTimeDlg dialog(this);
    dialog.SetData(data, intraday);
    if (dialog.exec() != QDialog::Accepted)
        return;
    data = dialog.GetData();
    if (!data.GetSavedDateTime().isValid()) {
        const QString text = QStringLiteral("Invalid date/time");
        Warning()(this, m_module->tr("C0071Warn"), text);
        m_module->ShowLogInfo(LogTypeError, LogLevel5, text);
        return;
    }
    m_module->SetFindDateData(data);
    JumpToDate(data, line, false, false);
    update();
}

void CRGraphWidget::OnCancelSelectPrimitive()
{
    if (!m_selectPanel)
        return;
    ResetCursor();
    m_selectPanel->hide();
    m_selectPanel->deleteLater();
    m_selectPanel = nullptr;
}

void CRGraphWidget::resizeEvent(QResizeEvent* event)
{
    CSimpleGUIWidget::resizeEvent(event);
    if (m_scrollBar)
        m_scrollBar->OnResize();
    SetAreasRects(GetChartRect());
    update();
}

void CRGraphWidget::showEvent(QShowEvent* event)
{
    m_hidden = false;
    CSimpleGUIWidget::showEvent(event);
    UpdateToolButtonState();
}

void CRGraphWidget::hideEvent(QHideEvent* event)
{
    m_hidden = true;
    CSimpleGUIWidget::hideEvent(event);
}

void CRGraphWidget::paintEvent(QPaintEvent*)
{
    if (m_loading || m_hidden || m_stopped)
        return;
    QPainter painter(this);
    DrawAll(painter, true);
}

CRGraphArea* CRGraphWidget::CreateFirstArea(CRGraphWidget* widget)
{
    auto* area = new CRGraphArea(widget, 1.0f, widget->m_module->tr("G0017") + QStringLiteral(" 1"));
    area->SetProperties(CRGraphArea::Properties(widget));
    widget->m_areas.push_back(area);
    return area;
}

int CRGraphWidget::CreateArea(int index)
{
    float fraction = 1.0f;
    CRGraphArea* neighbour = nullptr;
    if (!m_areas.empty()) {
        neighbour = index == -1 ? m_areas.back() : GetArea(index);
        if (!neighbour)
            return -1;
        fraction = neighbour->GetHeightFraction() / 2;
        neighbour->SetHeightFraction(fraction);
    }
    auto* area = new CRGraphArea(
        this, fraction, m_module->tr("G0017") + QStringLiteral(" %1").arg(GetAreaCount() + 1));
    area->SetProperties(CRGraphArea::Properties(this));
    const int at = neighbour ? FindArea(neighbour) + 1 : 0;
    m_areas.insert(m_areas.begin() + at, area);
    update();
    UndoMilestone(m_module->tr("Create area"));
    return at;
}

int CRGraphWidget::CreateLayer(int areaIndex)
{
    CRGraphArea* area = GetArea(areaIndex);
    if (!area)
        return -1;
    const int count = area->GetLayerCount();
    area->AddGraphLayer(new CRGraphLayer(area, m_module->tr("G0034") + QStringLiteral(" %1").arg(count + 1)));
    return count;
}

CRGraphArea* CRGraphWidget::GetArea(int index) const
{
    return index >= 0 && index < GetAreaCount() ? m_areas[size_t(index)] : nullptr;
}

int CRGraphWidget::FindArea(const CRGraphArea* area) const
{
    for (size_t i = 0; i < m_areas.size(); ++i) {
        if (m_areas[i] == area)
            return int(i);
    }
    return -1;
}

void CRGraphWidget::AddGraphArea(CRGraphArea* area, int index)
{
    if (index >= 0 && index < GetAreaCount() - 1)
        m_areas.insert(m_areas.begin() + index + 1, area);
    else
        m_areas.push_back(area);
}

void CRGraphWidget::InsertArea(int index, CRGraphArea* area)
{
    m_areas.insert(m_areas.begin() + std::clamp(index, 0, GetAreaCount()), area);
}

void CRGraphWidget::SetAreasRects(const QRect& rect)
{
    const int height = rect.bottom() - rect.top() + 1;
    double y = rect.top();
    for (CRGraphArea* area : m_areas) {
        const int h = int(double(float(height) * area->GetHeightFraction()) + 0.5);
        const int top = int(y);
        area->SetRect(QRect(QPoint(rect.left(), top), QPoint(rect.left() + rect.width() - 1, top + h - 1)));
        area->OnResize();
        y += h;
    }
}

void CRGraphWidget::ResizeArea(CRGraphArea* area, float fraction)
{
    if (m_loading)
        return;
    for (size_t i = 1; i < m_areas.size(); ++i) {
        if (m_areas[i] != area)
            continue;
        CRGraphArea* above = m_areas[i - 1];
        const float old = area->GetHeightFraction();
        const float pair = old + above->GetHeightFraction();
        const float value = std::min(std::max(fraction, 0.03f), pair - 0.03f);
        area->SetHeightFraction(value);
        above->SetHeightFraction(above->GetHeightFraction() + old - value);
        return;
    }
}

void CRGraphWidget::OnResizeAreas()
{
    for (size_t i = 1; i < m_areas.size(); ++i)
        m_areas[i]->OnResize();
}

// Every layer parks its indicator lines; the areas below the first go with theirs.
void CRGraphWidget::StoreOnSwitchToTicks()
{
    for (CRGraphArea* area : m_areas) {
        for (CRGraphLayer* layer : area->GetLayers())
            layer->StoreIndicators();
    }
    while (m_areas.size() > 1) {
        CRGraphArea* area = m_areas[1];
        m_storedAreas.push_back(area);
        m_areas.erase(m_areas.begin() + 1);
        area->OnResize();
    }
    if (!m_areas.empty()) {
        m_areas.front()->SetSavedHeightFraction(m_areas.front()->GetHeightFraction());
        m_areas.front()->SetHeightFraction(1.0f);
    }
}

void CRGraphWidget::RestoreOnSwitchFromTicks()
{
    m_areas.insert(m_areas.end(), m_storedAreas.begin(), m_storedAreas.end());
    m_storedAreas.clear();
    if (!m_areas.empty() && m_areas.front()->GetSavedHeightFraction() > 0)
        m_areas.front()->SetHeightFraction(m_areas.front()->GetSavedHeightFraction());
    for (CRGraphArea* area : m_areas) {
        for (CRGraphLayer* layer : area->GetLayers())
            layer->RestoreIndicators();
    }
}

void CRGraphWidget::DeleteGraphArea(int index)
{
    CRGraphArea* area = GetArea(index);
    if (!area)
        return;
    for (CRGraphLayer* layer : area->GetLayers())
        DeleteLayerPrimitives(layer);
    if (GetAreaCount() >= 2) {
        CRGraphArea* heir = m_areas[size_t(index == 0 ? 1 : index - 1)];
        heir->SetHeightFraction(heir->GetHeightFraction() + area->GetHeightFraction());
    }
    m_areas.erase(m_areas.begin() + index);
    delete area;
    UpdateTitle();
    ChangeDesktop();
    update();
}

void CRGraphWidget::DeleteEmptyAreas()
{
    const std::vector<CRGraphArea*> areas = m_areas;
    for (CRGraphArea* area : areas) {
        if (GetAreaPrimitivesCount(area, true) == 0)
            DeleteGraphArea(FindArea(area));
    }
}

void CRGraphWidget::ShowWarning(QWidget* parent, const QString& title, const QString& text)
{
    Warning()(parent, title, text);
}

void CRGraphWidget::SetPrompts(QuestionPrompt question, WarningPrompt warning)
{
    if (question)
        Question() = std::move(question);
    if (warning)
        Warning() = std::move(warning);
}

void CRGraphWidget::SetInformationPrompt(InformationPrompt information)
{
    if (information)
        Information() = std::move(information);
}

void CRGraphWidget::ShowInformation(const QString& title, const QString& text)
{
    Information()(m_module->GetMainWindow(), title, text);
}

void CRGraphWidget::RightMouseMenu(const QPoint& position)
{
    if (m_loading)
        return;
    m_contextMenu->Clear();
    CTradeModule* trade = m_module->GetTradeModule();
    if (trade && !trade->DealingInterfaces().empty() && !m_reportChart)
        m_contextMenu->AddTradeMenuItems(IsPositionExists(), m_dealMenuItems);
    m_contextMenu->AddGraphMenuItems();
    m_contextMenu->AddTestMenuItems(position);
    m_contextMenu->ShowPopup(mapToGlobal(position));
}

QStringList CRGraphWidget::GetInstrumentsNames() const
{
    QStringList names;
    const CRGraphArea* active = GetArea(m_currentArea);
    if (!active)
        return names;
    auto add = [&names](const QString& name) {
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    };
    auto inActive = [active](const CRPrimitive* line) {
        return line && line->GetLayer() && line->GetLayer()->GetArea() == active;
    };
    for (const CRIndicator* group : m_indicators)
        if (group->IsRoot() && group->GetCount() > 0 && inActive((*group)[0]))
            add(LineInstrument((*group)[0]));
    const Interface::Core core(m_module);
    for (const CRIndicator* group : m_indicators) {
        if (group->IsRoot())
            continue;
        bool shown = false;
        for (int i = 0; i < group->GetCount() && !shown; ++i)
            shown = inActive((*group)[i]);
        if (!shown)
            continue;
        const std::vector<void*> path = core.GetFullPathHandleDpa(group->GetHandle());
        CCoreModuleWrapper* wrapper = m_module->GetCoreModuleWrapper();
        if (path.empty() || !path.back() || !wrapper)
            continue;
        auto description = std::make_unique<coreFullNameDpa>();
        std::memset(static_cast<void*>(description.get()), 0, sizeof(coreFullNameDpa));
        if (!wrapper->CoreGetDpaDesc(path.back(), *description))
            continue;
        // The name lies at an odd offset of the packed record.
        char16_t name[sizeof(coreNameInstrument::name) / sizeof(char16_t)];
        std::memcpy(name, reinterpret_cast<const char*>(description.get()) + offsetof(coreFullNameDpa, name),
            sizeof name);
        add(Common::FixedUtf16Text(name));
    }
    return names;
}

bool CRGraphWidget::IsPositionExists() const
{
    const CTradeModule* trade = m_module->GetTradeModule();
    const CRIndicator* first = GetIndicator(0);
    if (!trade || !first || first->GetCount() == 0 || !(*first)[0]->GetDpa())
        return false;
    const QByteArray name = LineInstrument((*first)[0]).toLocal8Bit();
    for (const CTradePosition* position : trade->Positions())
        if (position->NameIs(name.constData()))
            return true;
    return false;
}

void CRGraphWidget::ShowDealingWindow(QMouseEvent* event, CRIndicator* group)
{
    CTradeModule* trade = m_module->GetTradeModule();
    if (!event || !group || !trade || group->GetCount() == 0)
        return;
    const int x = event->position().toPoint().x();
    if (x >= width() - m_rightScaleWidth && x <= width())
        return;
    const QByteArray instrument = LineInstrument((*group)[0]).toLocal8Bit();
    const char* account = trade->GetAccName(0);
    const bool exists = IsPositionExists();
    zqdChangePos request;
    std::memset(static_cast<void*>(&request), 0, sizeof request);
    if (exists && !trade->IsSomeSelected())
        trade->ClosePosition(account, instrument.constData(), true, request);
    else if (!exists)
        trade->AddPosition(account, instrument.constData(), true, request);
}

// A single-precision price is off in its last digits (1.23456 becomes 1.2345600128): the value is
// kept in double precision and rounded to the digits of the instrument's series.
double CRGraphWidget::GetMenuPointPrice(const QString& instrument) const
{
    const QPoint point = m_input->GetMenuPoint();
    std::vector<char16_t> name(size_t(instrument.size()) + 1, u'\0');
    std::memcpy(name.data(), instrument.utf16(), size_t(instrument.size()) * sizeof(char16_t));
    for (const CRGraphArea* area : m_areas) {
        if (!area->GetRect().contains(point))
            continue;
        for (const CRGraphLayer* layer : area->GetLayers()) {
            if (!layer->GetRect().contains(point))
                continue;
            for (const CRPrimitive* line : layer->GetPrimitives()) {
                if (!line->NameIs(name.data()))
                    continue;
                const double price = layer->GetValueByPoint(point);
                const int digits = line->GetDpa()->precision;
                return digits >= 0 && digits <= 10 ? Common::RoundDouble(price, digits) : price;
            }
        }
    }
    return 0.0;
}

void CRGraphWidget::activatedComponentMenu(int index)
{
    if (index < 0 || index >= int(m_dealMenuItems.size()))
        return;
    if (!m_module->IsTradeDataAvailable()) {
        const QString text = m_module->tr("Tr0177");
        ShowInformation(m_module->tr("C0071Warn"), text);
        m_module->ShowLogInfo(LogTypeInfo, LogLevel5, text);
        return;
    }
    CTradeModule* trade = m_module->GetTradeModule();
    if (!trade)
        return;
    // A copy: the overlay's messages may come back and refill the list.
    const AccValStruct entry = m_dealMenuItems[size_t(index)];
    const QByteArray account = entry.account.toLocal8Bit();
    const QByteArray instrument = entry.instrument.toLocal8Bit();
    zqdChangePos position;
    std::memset(static_cast<void*>(&position), 0, sizeof position);
    switch (entry.type) {
    case AccValStruct::Deal:
        trade->AddPosition(account.constData(), instrument.constData(), true, position);
        break;
    case AccValStruct::Order: {
        zqdChangeOrder order;
        std::memset(static_cast<void*>(&order), 0, sizeof order);
        trade->AddOrder(
            account.constData(), instrument.constData(), GetMenuPointPrice(entry.instrument), true, order);
        break;
    }
    case AccValStruct::Close:
        trade->ClosePosition(account.constData(), instrument.constData(), true, position);
        break;
    case AccValStruct::Change:
        trade->ChangePosition(account.constData(), instrument.constData(), true, position);
        break;
    default:
        break;
    }
}

void CRGraphWidget::activatedComponentMenu(QAction* action)
{
    if (!action)
        return;
    bool ok = false;
    const int index = action->data().toInt(&ok);
    if (ok)
        activatedComponentMenu(index);
}

void CRGraphWidget::OnBnClickedZoomIn()
{
    ZoomIn(true);
}

void CRGraphWidget::OnBnClickedZoomOut()
{
    ZoomOut(true);
}

void CRGraphWidget::OnBnClickedClipboard()
{
    CChartImageExport::CopyToClipboard(this);
}

void CRGraphWidget::OnSaveImgToFile()
{
    CChartImageExport::SaveImgToFile(this);
}

int CRGraphWidget::GetAllPrimitives(std::vector<CRPrimitive*>& out, bool all) const
{
    out.clear();
    for (const CRIndicator* group : m_indicators) {
        for (int i = 0; i < group->GetCount(); ++i) {
            CRPrimitive* line = (*group)[i];
            if (all || line->IsVisible())
                out.push_back(line);
        }
    }
    return int(out.size());
}

int CRGraphWidget::GetAreaPrimitives(const CRGraphArea* area, std::vector<CRPrimitive*>& out, bool all) const
{
    std::vector<CRPrimitive*> lines;
    GetAllPrimitives(lines, all);
    out.clear();
    for (CRPrimitive* line : lines) {
        if (line->GetArea() == area)
            out.push_back(line);
    }
    return int(out.size());
}

int CRGraphWidget::GetLayerPrimitives(
    const CRGraphLayer* layer, std::vector<CRPrimitive*>& out, bool all) const
{
    std::vector<CRPrimitive*> lines;
    GetAllPrimitives(lines, all);
    out.clear();
    for (CRPrimitive* line : lines) {
        if (line->GetLayer() == layer)
            out.push_back(line);
    }
    return int(out.size());
}

int CRGraphWidget::GetSelectedPrimitives(std::vector<CRPrimitive*>& out, bool all) const
{
    std::vector<CRPrimitive*> lines;
    GetAllPrimitives(lines, all);
    out.clear();
    for (CRPrimitive* line : lines) {
        if (line->IsSelected() && CStSign::MayBeDeleted(line))
            out.push_back(line);
    }
    return int(out.size());
}

int CRGraphWidget::GetLayerPrimitivesCount(const CRGraphLayer* layer, bool all) const
{
    std::vector<CRPrimitive*> lines;
    return GetLayerPrimitives(layer, lines, all);
}

int CRGraphWidget::GetAreaPrimitivesCount(const CRGraphArea* area, bool all) const
{
    std::vector<CRPrimitive*> lines;
    return GetAreaPrimitives(area, lines, all);
}

CRPrimitive* CRGraphWidget::GetAnyPrimitive() const
{
    for (const CRIndicator* group : m_indicators) {
        if (group->GetCount() > 0)
            return (*group)[0];
    }
    return nullptr;
}

void CRGraphWidget::UpdatePrimitiveCount()
{
    m_primitiveCount = 0;
    m_hasHistory = false;
    for (const CRIndicator* group : m_indicators) {
        m_primitiveCount += group->GetCount();
        for (int i = 0; i < group->GetCount(); ++i) {
            if ((*group)[i]->GetDataPointCount() > 1)
                m_hasHistory = true;
        }
    }
}

int CRGraphWidget::GetCurrentInstrumentList(std::vector<CRPrimitive*>& out) const
{
    out.clear();
    for (const CRIndicator* group : m_indicators) {
        if (!group->IsRoot())
            continue;
        for (int i = 0; i < group->GetCount(); ++i)
            out.push_back((*group)[i]);
    }
    if (out.size() <= 1)
        return int(out.size());
    if (m_currentArea == -1) {
        out.clear();
        return 0;
    }
    std::vector<CRPrimitive*> inArea;
    for (CRPrimitive* line : out) {
        if (line->GetArea() && line->GetArea()->GetIndex() == m_currentArea)
            inArea.push_back(line);
    }
    out = inArea;
    if (out.size() <= 1)
        return int(out.size());
    std::vector<CRPrimitive*> selected;
    for (CRPrimitive* line : out) {
        if (line->IsSelected())
            selected.push_back(line);
    }
    if (!selected.empty())
        out = selected;
    return int(out.size());
}

CRIndicator* CRGraphWidget::AddIndicator(void* item)
{
    auto* group = new (std::nothrow) CRIndicator(this, item);
    if (!group) {
        m_module->ShowLogInfo(LogTypeError, LogLevel5,
            QStringLiteral("CRGraphWidget::AddIndicator: Can't create Indicator object"));
        return nullptr;
    }
    m_indicators.push_back(group);
    return group;
}

CRIndicator* CRGraphWidget::FindIndicator(void* item) const
{
    for (CRIndicator* group : m_indicators) {
        if (group->GetHandle() == item)
            return group;
    }
    return nullptr;
}

int CRGraphWidget::FindIndicatorIndex(const CRIndicator* group) const
{
    auto it = std::find(m_indicators.begin(), m_indicators.end(), group);
    return it == m_indicators.end() ? -1 : int(it - m_indicators.begin());
}

void CRGraphWidget::MoveIndicator(CRIndicator* group, int index)
{
    const auto it = std::find(m_indicators.begin(), m_indicators.end(), group);
    if (it == m_indicators.end() || index < 0)
        return;
    m_indicators.erase(it);
    m_indicators.insert(m_indicators.begin() + std::min(size_t(index), m_indicators.size()), group);
}

void CRGraphWidget::RemoveIndicator(CRIndicator* group)
{
    RemoveIndicator(FindIndicatorIndex(group));
}

void CRGraphWidget::RemoveIndicator(int index)
{
    CRIndicator* group = GetIndicator(index);
    if (!group)
        return;
    m_indicators.erase(m_indicators.begin() + index);
    void* item = group->GetHandle();
    delete group;
    UnsubscribeIndicator(item);
    m_positionsDirty = true;
}

void CRGraphWidget::RemovePrimitive(CRPrimitive* primitive)
{
    std::vector<CRIndicator*> retired;
    for (size_t i = 0; i < m_indicators.size(); ++i) {
        CRIndicator* group = m_indicators[i];
        if (!group->Contain(primitive))
            continue;
        group->DeletePrimitive(primitive);
        if (group->IsInvisible()) {
            retired.push_back(group);
            m_indicators.erase(m_indicators.begin() + long(i));
            UpdateTitle();
            void* item = group->GetHandle();
            delete group;
            UnsubscribeIndicator(item);
            m_positionsDirty = true;
            break;
        }
    }
    m_positionsDirty = true;
    UpdateTitle();
}

void CRGraphWidget::RemovePrimitive(zqDataPointArray* array)
{
    if (!array)
        return;
    for (size_t g = 0; g < m_indicators.size(); ++g) {
        CRIndicator* group = m_indicators[g];
        if (group->GetHandle() != array->item)
            continue;
        for (int i = group->GetCount() - 1; i >= 0; --i) {
            if ((*group)[i]->GetDpa() == array)
                group->DeletePrimitive(i);
        }
        if (group->IsInvisible())
            RemoveIndicator(int(g));
        break;
    }
    m_positionsDirty = true;
}

void CRGraphWidget::DeleteLayerPrimitives(CRGraphLayer* layer)
{
    size_t g = 0;
    while (g < m_indicators.size()) {
        CRIndicator* group = m_indicators[g];
        bool retired = false;
        int i = 0;
        while (i < group->GetCount()) {
            CRPrimitive* line = (*group)[i];
            if (line->IsVisible() && line->GetLayer() == layer) {
                const size_t before = m_indicators.size();
                RemovePrimitive(line);
                if (m_indicators.size() < before) {
                    retired = true;
                    break;
                }
            } else {
                ++i;
            }
        }
        if (!retired)
            ++g;
    }
}

void CRGraphWidget::DeleteUnusedLayers()
{
    for (CRGraphArea* area : m_areas)
        area->DeleteUnusedLayers();
}

void CRGraphWidget::ClearAll()
{
    while (!m_areas.empty()) {
        CRGraphArea* area = m_areas.back();
        m_areas.pop_back();
        delete area;
    }
    CreateFirstArea(this);
    UpdatePrimitiveCountState();
}

// The time scroll bar comes with the chart drawing; the count is what it follows.
void CRGraphWidget::UpdatePrimitiveCountState()
{
    UpdatePrimitiveCount();
}

bool CRGraphWidget::SelectAllPrimitives(bool select)
{
    for (CRIndicator* group : m_indicators) {
        for (int i = 0; i < group->GetCount(); ++i) {
            if ((*group)[i]->IsVisible())
                (*group)[i]->SetSelected(select);
        }
    }
    return true;
}

bool CRGraphWidget::SelectAllLS(bool select)
{
    for (CRIndicator* group : m_indicators) {
        for (int i = 0; i < group->GetCount(); ++i) {
            if (!(*group)[i]->IsVisible())
                continue;
            for (CRLineStudy* study : CRLineStudy::OfPrimitive((*group)[i]))
                study->SetSelected(select);
        }
    }
    return true;
}

// Hosted drawing tools come with the line studies; the lines outside the area lose their
// selection here.
void CRGraphWidget::RemoveMultipleAreasSelect(const CRGraphArea* area)
{
    std::vector<CRPrimitive*> lines;
    GetAllPrimitives(lines, true);
    for (CRPrimitive* line : lines) {
        if (line->GetArea() == area)
            continue;
        if (line->IsSelected())
            line->SetSelected(false);
        for (CRLineStudy* study : CRLineStudy::OfPrimitive(line))
            study->SetSelected(false);
    }
}

int CRGraphWidget::FindSimilarPrimitives(const CRPrimitive* primitive, std::vector<CRPrimitive*>* out) const
{
    if (!out)
        return 0;
    out->clear();
    if (!primitive || !primitive->GetDpa())
        return 0;
    const zqDataPointArray* own = primitive->GetDpa();
    std::vector<CRPrimitive*> lines;
    GetAllPrimitives(lines, false);
    for (CRPrimitive* line : lines) {
        const zqDataPointArray* array = line->GetDpa();
        if (line == primitive || !array || line->GetArea() != primitive->GetArea())
            continue;
        if (array->mainViewItem == own->mainViewItem && array->coordinate == own->coordinate)
            out->push_back(line);
    }
    return int(out->size());
}

int CRGraphWidget::SubscribeIndicator(void* item)
{
    ZQ_SEND_MESSAGE send = m_module->GetSendFunction();
    if (!send)
        return -1;
    CORE_OBJECT_SYSTEM window { m_module->GetModuleInterface(), this };
    return send(m_module->GetCoreHandle(), CORE_ADD_WINDOW_COMPONENT, reinterpret_cast<ZQ_WPARAM>(item),
        reinterpret_cast<ZQ_LPARAM>(&window));
}

int CRGraphWidget::UnsubscribeIndicator(void* item)
{
    ZQ_SEND_MESSAGE send = m_module->GetSendFunction();
    if (!send)
        return -1;
    CORE_OBJECT_SYSTEM window { m_module->GetModuleInterface(), this };
    return send(m_module->GetCoreHandle(), CORE_DEL_WINDOW_COMPONENT, reinterpret_cast<ZQ_WPARAM>(item),
        reinterpret_cast<ZQ_LPARAM>(&window));
}

void CRGraphWidget::SerialIndListInsert(void* savedHandle, CRIndicator* group)
{
    m_serialIndicators.emplace(savedHandle, group);
}

CRIndicator* CRGraphWidget::SerialIndListFind(void* savedHandle) const
{
    auto it = m_serialIndicators.find(savedHandle);
    return it == m_serialIndicators.end() ? nullptr : it->second;
}

void CRGraphWidget::SetLimitedLoad(
    int limited, bool restoreAllowed, std::set<int> restore, std::set<int> exclude)
{
    m_limitedLoad = limited;
    m_restoreAllowed = restoreAllowed;
    m_restoreIds = std::move(restore);
    m_excludeIds = std::move(exclude);
}

CRLineStudy* CRGraphWidget::FindLS(const void* object) const
{
    if (!object)
        return nullptr;
    for (int g = 0; g < GetIndicatorCount(); ++g) {
        const CRIndicator* group = GetIndicator(g);
        for (int i = 0; i < group->GetCount(); ++i) {
            for (CRLineStudy* study : CRLineStudy::OfPrimitive((*group)[i])) {
                if (study->GetObject() == object)
                    return study;
            }
        }
    }
    return nullptr;
}

void CRGraphWidget::CoreStrongDelLS(const coreDelLsFromModule* record)
{
    if (!record)
        return;
    if (CRLineStudy* study = FindLS(record->object)) {
        study->SetReleased();
        delete study;
        update();
    }
}

// An area may go with its last line, so each is looked for again before it is asked.
void CRGraphWidget::CoreStrongDelObject(const void* item)
{
    if (!item)
        return;
    std::vector<CRGraphArea*> areas = m_areas;
    areas.insert(areas.end(), m_storedAreas.begin(), m_storedAreas.end());
    for (CRGraphArea* area : areas) {
        const bool present = std::find(m_areas.begin(), m_areas.end(), area) != m_areas.end()
            || std::find(m_storedAreas.begin(), m_storedAreas.end(), area) != m_storedAreas.end();
        if (present)
            area->DeleteIndicator(item);
    }
}

void CRGraphWidget::RenameIndicator(const void* item)
{
    const CRIndicator* group = item ? FindIndicator(const_cast<void*>(item)) : nullptr;
    for (int i = 0; group && i < group->GetCount(); ++i) {
        CRPrimitive* line = (*group)[i];
        if (line->GetDpa() && line->GetDpa()->item == item) {
            line->SyncExNameData();
            line->SyncInternalData();
            return;
        }
    }
}

void CRGraphWidget::UpdateLS(
    const zqDataPointArray* array, const void* object, int shapeCount, int pointCount)
{
    if (!array || !object)
        return;
    for (const CRIndicator* group : m_indicators) {
        for (int i = 0; i < group->GetCount(); ++i) {
            if ((*group)[i]->GetDpa() != array)
                continue;
            for (CRLineStudy* study : CRLineStudy::OfPrimitive((*group)[i])) {
                if (study->GetObject() == object)
                    study->Update(shapeCount, pointCount);
            }
        }
    }
    InvalidatePicture();
}

bool CRGraphWidget::NeedToRestore(int id) const
{
    if (!m_limitedLoad)
        return true;
    if (!m_restoreAllowed)
        return false;
    return m_restoreIds.count(id) != 0 && m_excludeIds.count(id) == 0;
}

void* CRGraphWidget::CreateInstrument(void* owner, CRGraphLayer* layer, const char16_t* symbol,
    const char* priceType, namePeriod period, int viewType, const coreSzNode* node, void* handle)
{
    ZQ_SEND_MESSAGE send = m_module->GetSendFunction();
    if (!send || !symbol)
        return nullptr;
    auto request = std::make_unique<coreDemandsIndicator>();
    std::memset(request.get(), 0, sizeof(coreDemandsIndicator));
    request->owner = owner;
    for (int i = 0; i < 254 && symbol[i]; ++i)
        request->name.name[i] = symbol[i];
    if (priceType)
        Common::CopyFixed(request->name.type, priceType);
    request->name.period = period;
    request->name.period.startTimePeriod = 0;
    request->parameter = viewType;
    if (node)
        request->node = *node;
    if (!handle) {
        send(m_module->GetCoreHandle(), CORE_CREATE_DPA_ITEM, reinterpret_cast<ZQ_WPARAM>(request.get()), 0);
        handle = request->item;
        if (!handle)
            return nullptr;
    }

    CRIndicator* group = AddIndicator(handle);
    if (!group)
        return nullptr;
    group->SetRoot(true);
    zqDataPointArray* array = nullptr;
    coreListCreateData outputs { 1, &array };
    send(m_module->GetCoreHandle(), CORE_GET_OUT_DATA_ARRAY, reinterpret_cast<ZQ_WPARAM>(handle),
        reinterpret_cast<ZQ_LPARAM>(&outputs));
    if (!array) {
        RemoveIndicator(group);
        return nullptr;
    }
    array->typeShowDataPoint = 3;

    std::vector<CRPrimitive*> lines;
    GetAllPrimitives(lines, true);
    bool someTick = false;
    for (CRPrimitive* line : lines)
        someTick = someTick || line->IsTickTimeFrame();
    if (!lines.empty() && someTick != IsTick(array)) {
        const QString text = m_module->tr("G0183");
        Warning()(m_module->GetMainWindow(), m_module->tr("C0071Warn"), text);
        m_module->ShowLogInfo(LogTypeError, LogLevel5, text);
        DeleteUnusedLayers();
        // The refused item's group goes at once: it would hold no line.
        RemoveIndicator(group);
        return nullptr;
    }

    CRPrimitive* line = group->AddPrimitive(layer, m_module->NextId(), 0, PRIMITIVE_CLOSE_LINE);
    if (!line) {
        RemoveIndicator(group);
        return nullptr;
    }
    line->SetHandle(handle);
    line->Create(array);
    line->TakePointCount();
    std::memcpy(line->GetExData().name, array->name.name, sizeof array->name.name);
    send(m_module->GetCoreHandle(), CORE_GET_EXNAME_DPA, reinterpret_cast<ZQ_WPARAM>(handle),
        reinterpret_cast<ZQ_LPARAM>(&line->GetExData()));
    line->SyncInternalData();
    SubscribeIndicator(handle);
    return handle;
}

int CRGraphWidget::CountDpaByType(const char* type) const
{
    std::vector<CRPrimitive*> lines;
    GetAllPrimitives(lines, true);
    return int(std::count_if(lines.begin(), lines.end(), [type](const CRPrimitive* line) {
        const zqDataPointArray* array = line->GetDpa();
        return array && qstrncmp(array->name.type, type, sizeof array->name.type) == 0;
    }));
}

void* CRGraphWidget::AddPrimaryPrimitive(const char16_t* symbol, const char* priceType, namePeriod period,
    const char* provider, int viewType, void* handle)
{
    if (!symbol)
        return nullptr;
    std::vector<CRPrimitive*> lines;
    GetAllPrimitives(lines, true);
    for (CRPrimitive* line : lines) {
        if (line->NameIs(symbol))
            return nullptr;
    }
    const bool hasRoot = std::any_of(
        m_indicators.begin(), m_indicators.end(), [](const CRIndicator* group) { return group->IsRoot(); });
    if (hasRoot) {
        const int answer
            = Question()(m_module->GetMainWindow(), m_module->tr("C0130"), m_module->tr("C0111Message"),
                QStringLiteral("&") + m_module->tr("C0078"), QStringLiteral("&") + m_module->tr("C0077"));
        if (answer != 0)
            return nullptr;
    }
    // The price source is found first, so that a missing one leaves the chart as it was.
    void* source = m_module->GetInterface(
        QStringLiteral("CANDLE"), QString(), provider ? QString::fromLatin1(provider) : QString());
    if (!source)
        return nullptr;
    ClearAll();

    SelectAllPrimitives(false);
    size_t length = 0;
    while (length < 255 && symbol[length])
        ++length;
    const QString name = QString::fromUtf16(symbol, qsizetype(length));
    const QString layerName = name
        + QStringLiteral(" %1 %2").arg(
            hlp::Period::ToString(period), QString::fromLocal8Bit(priceType ? priceType : ""));
    CRGraphArea* area = GetArea(0);
    CRGraphLayer* layer = area && area->GetLayerCount() > 0 ? area->GetLayers().front() : nullptr;
    if (area && !layer) {
        layer = new (std::nothrow) CRGraphLayer(area, QString());
        if (layer)
            area->AddGraphLayer(layer);
    }
    if (!layer) {
        m_module->ShowLogInfo(LogTypeError, LogLevel5,
            QStringLiteral("CRGraphWidget::AddPrimaryPrimitive: Can't create Layer |GraphWidget.cpp|4975"));
        return nullptr;
    }
    layer->SetName(layerName);

    void* item = CreateInstrument(source, layer, symbol, priceType, period, viewType, nullptr, handle);
    UpdatePrimitiveCountState();
    update();

    UndoMilestone(m_module->tr("Add primary primitive"));
    m_currentArea = FindArea(area);
    CORE_OBJECT_SYSTEM chart { m_module->GetModuleInterface(), this };
    SendToMainWindow(GRAPH_CONTENT_CHANGED, reinterpret_cast<ZQ_WPARAM>(&chart), 0);
    m_module->ShowLogInfo(LogTypeInfo, LogLevel5,
        QStringLiteral("Indicator ") + name + QStringLiteral(" created successfully"));
    // The time-frame bar follows the item's period, so that a desk saves the time frame shown.
    if (item) {
        SetupTimeFrameType(item);
        CheckTimeframeButton(CTimeScrollBar::TimeframeTypeOf(period));
    }
    return item;
}

int CRGraphWidget::TimeFrameType(const namePeriod& period, int current)
{
    const int n = period.lenPeriod;
    switch (period.kind) {
    case 'I':
        // The link module writes one and three hours as 'I' 60 and 'I' 180.
        switch (n) {
        case 0:
            return 1;
        case 1:
            return 2;
        case 10:
            return 3;
        case 5:
            return 7;
        case 60:
            return 4;
        case 180:
            return 5;
        default:
            return current;
        }
    case 'H':
        return n == 1 ? 4 : n == 3 ? 5 : current;
    case 'D':
        return n == 1 ? 6 : current;
    case 'M':
        return n == 1 ? 8 : current;
    case 'Y':
        return n == 1 ? 9 : current;
    default:
        return current;
    }
}

void CRGraphWidget::SetupTimeFrameType(void* item)
{
    for (CRGraphArea* area : m_areas) {
        for (CRGraphLayer* layer : area->GetLayers()) {
            for (CRPrimitive* primitive : layer->GetPrimitives()) {
                CRIndicator* group = primitive->GetIndicator();
                if (!group || group->GetHandle() != item)
                    continue;
                CRPrimitive* first = (*group)[0];
                CRGraphArea* target = first ? first->GetArea() : nullptr;
                if (target && first->GetDpa())
                    target->SetTimeFrameType(
                        TimeFrameType(first->GetDpa()->name.period, target->GetTimeFrameType()));
                return;
            }
        }
    }
}

int64_t CRGraphWidget::HistoryStart(int type, int64_t now)
{
    switch (type) {
    case 1:
        return now - 3600;
    case 2:
    case 7:
        return now - 86400;
    case 3:
        return now - 604800;
    case 4:
        return now - 2592000;
    case 5:
        return now - 31622400;
    case 6:
    case 8:
    case 9:
        return 279936000;
    default:
        return -1;
    }
}

QString CRGraphWidget::GetComboboxItemTextByIndex(int index) const
{
    switch (index) {
    case 0:
        return QStringLiteral("1 ") + m_module->tr("G0199");
    case 1:
        return QStringLiteral("5 ") + m_module->tr("G0200");
    case 2:
        return QStringLiteral("10 ") + m_module->tr("G0200");
    case 3:
        return m_module->tr("M0254");
    case 4:
        return m_module->tr("M0255");
    case 5:
        return m_module->tr("C0014Day");
    case 6:
        return m_module->tr("C0044Week");
    case 7:
        return m_module->tr("C0027Month");
    case 8:
        return m_module->tr("C0045Year");
    default:
        return QString();
    }
}

void CRGraphWidget::UpdateDpaHistory(void* item)
{
    ZQ_SEND_MESSAGE send = m_module->GetSendFunction();
    if (m_areas.empty() || !send)
        return;
    const int64_t now = QDateTime::currentSecsSinceEpoch();
    coreLimitTimeForData limits { 1, HistoryStart(m_areas.front()->GetTimeFrameType(), now), now, 1 };
    send(m_module->GetCoreHandle(), CORE_CHANGE_CHILD_DATE, reinterpret_cast<ZQ_WPARAM>(item),
        reinterpret_cast<ZQ_LPARAM>(&limits));
    send(m_module->GetCoreHandle(), CORE_CHANGE_LIMIT_DATA, reinterpret_cast<ZQ_WPARAM>(item), 0);
}

void CRGraphWidget::UpdateIndicatorPrimitives(const coreCoreUpdateDpaData* record)
{
    if (!record)
        return;
    bool positions = false;
    for (CRIndicator* group : m_indicators) {
        if (group->GetHandle() == record->item && group->UpdateData(record))
            positions = true;
    }
    if (positions)
        m_positionsDirty = true;
    if (record->update.kind == 1 && m_scrollBar && m_scrollBar->GetLastVisibleTime() > 0)
        UpdatePrimitivePositions();
    UpdateScale(record);
    if (positions)
        UpdatePrimitivePositions();
}

void CRGraphWidget::UpdateScale(const coreCoreUpdateDpaData* record)
{
    if (!record || record->update.kind != 1 || m_areas.empty() || !m_scrollBar)
        return;
    int below = 10;
    int longer = 100;
    int widened = 500;
    switch (m_areas.front()->GetTimeFrameType()) {
    case 9:
        below = 5;
        longer = 10;
        widened = 20;
        break;
    case 8:
        below = 5;
        longer = 10;
        widened = 100;
        break;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        break;
    default:
        return;
    }
    const CRPrimitive* base = m_areas.front()->GetBasePrimitive();
    const int points = base ? base->GetDataPointCount() : 0;
    if (m_scrollBar->GetScreenDataPoints() >= below || points <= longer)
        return;
    const int count = std::min(widened, points);
    m_scrollBar->SetScreenDataPoints(count);
    m_scrollBar->setRange(count, points);
    m_scrollBar->setPageStep(count);
    m_scrollBar->SetScrollBarValue(m_scrollBar->value());
    m_scrollBar->setValue(m_scrollBar->GetValueCache());
}
void CRGraphWidget::CreateGlobalIndicatorsList()
{
    m_globalIndicators.clear();
    ZQ_SEND_MESSAGE send = m_module->GetSendFunction();
    if (!send)
        return;
    auto query = std::make_unique<coreNameInterface>();
    std::memset(query.get(), 0, sizeof(coreNameInterface));
    Common::CopyFixed(query->type, "ZQINDICATORS");
    int32_t count = 0;
    send(m_module->GetCoreHandle(), CORE_GET_INTERFACE_COUNT, reinterpret_cast<ZQ_WPARAM>(query.get()),
        reinterpret_cast<ZQ_LPARAM>(&count));
    if (count <= 0)
        return;
    std::vector<void*> handles(size_t(count), nullptr);
    query->count = count;
    query->handles = handles.data();
    if (send(m_module->GetCoreHandle(), CORE_GET_INTERFACE, reinterpret_cast<ZQ_WPARAM>(query.get()), 0) != 0)
        return;
    const int32_t answered = query->count;
    const int found = std::min(answered, count);
    for (int i = 0; i < found; ++i) {
        void* handle = handles[size_t(i)];
        int32_t entries = 0;
        if (!handle || send(handle, IND_GET_COUNT_INDICATORS, reinterpret_cast<ZQ_WPARAM>(&entries), 0) != 0
            || entries <= 0)
            continue;
        std::unique_ptr<indDescriptIndicator[]> list(
            new (std::nothrow) indDescriptIndicator[size_t(entries)]());
        if (!list)
            continue;
        indListIndicators request { entries, list.get() };
        if (send(handle, IND_GET_LIST_INDICATORS, reinterpret_cast<ZQ_WPARAM>(&request), 0) != 0)
            continue;
        const int32_t returned = request.count;
        const int filled = std::min(returned, entries);
        for (int j = 0; j < filled; ++j) {
            GlobalIndicator indicator;
            indicator.interfaceHandle = handle;
            indicator.entry = list[size_t(j)];
            m_globalIndicators.push_back(indicator);
        }
    }
}
