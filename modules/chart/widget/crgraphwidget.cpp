/*
 * Runs one chart window: it keeps the areas stacked from top to bottom and the indicator groups
 * that hold the lines, and keeps the two in step as content comes and goes. A line is reached both
 * ways: its area and layer say where it is drawn, its group says which core item it came from.
 * GetAllPrimitives walks the groups, and the area, layer and selection queries filter its result.
 * AddPrimaryPrimitive empties the chart and lets CreateInstrument obtain the core's item, open a
 * group and subscribe the window; removing a group unsubscribes it. Creating, resizing and
 * deleting an area trade height between neighbours.
 */
#include "modules/chart/widget/crgraphwidget.h"

#include "api/coremessages.h"
#include "api/mainwindowmessages.h"
#include "api/windowcomponentmessages.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "fonts/manager.h"
#include "framework/highlight/messageproviderclient.h"
#include "framework/levels/levelsmanager.h"
#include "framework/tips/messagelistwindowclient.h"
#include "framework/tips/messagestorageclient.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "gui/painters/textlayoutcache.h"
#include "modules/chart/clipboard/chartclipboard.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/data/period.h"
#include "modules/chart/groups/cindicatorcreator.h"
#include "modules/chart/groups/clinechanges.h"
#include "modules/chart/interaction/chartinput.h"
#include "modules/chart/menu/graphwidgetcontextmenu.h"
#include "modules/chart/painting/liveframe.h"
#include "modules/chart/panels/cpicbutton.h"
#include "modules/chart/timeframe/nativetimeframebar.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/toolbar/crmenu.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/toolbar/graphtoolbarstatemanager.h"
#include "modules/chart/toolbar/graphtoolbarwidget.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/visitors/chartvisitors.h"
#include "modules/chart/widget/cdrawingtoolarming.h"
#include "modules/chart/wrappers/core.h"
#include "modules/news/api/newsindicatorrecords.h"

#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {
constexpr int kRepaintMs = 1000;
// Below the first area's caption box.
constexpr QPoint kViewQuotesAt(10, 84);

// The prompt is a function-local static shared by the chart windows: it is built on first use, and
// SetPrompts replaces it through the returned reference. The built-in box answers 0 for the first
// button and 1 for the second.
CRGraphWidget::QuestionPrompt& Question()
{
    static CRGraphWidget::QuestionPrompt prompt
        = [](QWidget* parent, const QString& title, const QString& text, const QString& first,
              const QString& second) {
              QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
              QPushButton* yes = box.addButton(first, QMessageBox::AcceptRole);
              QPushButton* no = box.addButton(second, QMessageBox::RejectRole);
              box.setDefaultButton(yes);
              // Escape and the window's close button count as the second answer, so dismissing the
              // box reads as a refusal.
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

// Kind 'I' with a period length of 0 counts as ticks; 'I' with a length of 5 does not, and neither
// does a null array.
bool IsTick(const zqDataPointArray* array)
{
    return array && array->name.period.kind == 'I' && array->name.period.lenPeriod == 0;
}
} // namespace

// The order of the steps matters. The general property group exists before items are added to it,
// and the time-frame bar exists before the state manager that takes its model. The property items
// are given the values the members hold at that moment, so fonts are set up before them.
CRGraphWidget::CRGraphWidget(ChartContext* context, void* moduleHandle, QWidget* host, QWidget* toolbarHost,
    const char* name, Qt::WindowFlags flags)
    : CSimpleGUIWidget(context, moduleHandle, host, toolbarHost, name, flags)
    , m_context(context)
    , m_toolbarModel(std::make_shared<GraphGui::GraphToolBarModel>())
    , m_timeScale(std::make_unique<CRTimeScale>(this))
    , m_arming(std::make_unique<CDrawingToolArming>(this))
    , m_input(std::make_unique<ChartInput>(this))
    , m_clipboard(std::make_unique<ChartClipboard>(this))
    , m_messageStorage(std::make_unique<Msg::MessageStorageClient>())
    , m_messageProvider(std::make_unique<Msg::MessageProviderClient>(context->FrameworkModule()))
    , m_messageListWindow(std::make_unique<Msg::MessageListWindowClient>(context->FrameworkModule()))
    , m_quickAdd(std::make_unique<QuickAddRequest>())
    , m_textLayouts(std::make_unique<TextLayoutCache>())
    , m_liveFrame(std::make_unique<LiveFrame>())
{
    // Without a font manager the family stays Qt's default and just the size is set.
    if (auto fonts = context->GetProvider<font::Manager>())
        m_areaFont = QFont(fonts->GetFamily(font::GRAPH_GLOBAL), 8);
    else
        m_areaFont.setPointSize(8);
    m_areaTitleFont.setPointSize(10);
    context->SetMainWindowInterface(GetMainWindowInterface());
    if (host && host->layout())
        host->layout()->addWidget(this);

    const QString title = context->tr("G0019");
    // The host sends 10054 and 5009 to the owner: the module's interface, which answers them.
    CORE_OBJECT_SYSTEM owner { context->GetModuleInterface(), this };
    m_propertyPage = ReInicDatePage(title,
        QStringLiteral("<br><b>") + title + QStringLiteral("</b><br>") + context->tr("G0088Message"), title,
        owner);
    m_generalGroup = CreatePropertyGroup(context->tr("C0073General"));

    setFocusPolicy(Qt::ClickFocus);
    setAcceptDrops(true);
    QPalette background = palette();
    background.setColor(QPalette::All, backgroundRole(), Qt::white);
    setPalette(background);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt delivers mouse moves only while a button is held down.
    setMouseTracking(true);

    m_backgroundItem = AddPropertyColorItem(m_generalGroup, context->tr("C0004BckGrndColor"),
        context->tr("G0066Message"), QColor(m_backgroundColor));
    m_gridItem = AddPropertyColorItem(
        m_generalGroup, context->tr("G0021"), context->tr("G0074Message"), QColor(m_gridColor));
    m_fontItem = AddPropertyFontItem(
        m_generalGroup, context->tr("C0017Font"), context->tr("G0065Message"), m_areaFont);
    m_fontColorItem = AddPropertyColorItem(
        m_generalGroup, context->tr("C0018FontColor"), context->tr("G0064Message"), QColor(m_fontColor));
    m_titleFontItem = AddPropertyFontItem(
        m_generalGroup, context->tr("G0201TitleFont"), context->tr("G0201TitleFontMessage"), m_areaTitleFont);
    m_lastCandleItem
        = AddPropertyBoolItem(m_generalGroup, context->tr("G0033"), context->tr("G0033"), m_lastValueLabel);
    m_manualTestItem = AddPropertyBoolItem(m_generalGroup, context->tr("G0202ManualTest"),
        context->tr("G0202ManualTestMessage"), m_manualTestMode);
    m_autoscrollItem = AddPropertyWidget(m_generalGroup, QString(), QString(), 201, 70);

    if (host)
        resize(host->size());
    setFocus(Qt::OtherFocusReason);
    m_activeChart = true;

    // Has to come before CreateToolbarStateManager, which calls GetModel on this bar without a
    // null check.
    m_timeframeBar = new NativeTimeframeBar(this);
    m_timeframeBar->hide();
    // The scroll bar comes on demand; until then the window's tool bar states need a manager too.
    CreateToolbarStateManager();

    if (auto levels = context->GetProvider<levels::LevelsManager>()) {
        connect(levels.get(), &levels::LevelsManager::LevelChanged, this, &CRGraphWidget::OnLevelChanged);
        // The signal reports later changes, so the level in force now is passed by hand, with -1
        // standing for no previous level.
        OnLevelChanged(-1, levels->CurrentLevel());
    }

    using Model = GraphGui::GraphToolBarModel;
    // The tool bar talks to the window through this model. Besides the changes, it has signals for
    // refused actions, and related refusals share a slot: both line errors go to
    // OnCreateLineError, both news errors to OnGameModeError.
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
    // qOverload<> picks the update() without arguments, since QWidget::update has several
    // overloads and its bare address would be ambiguous.
    connect(m_repaintTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    // The window repaints once a second even when nothing else asks it to.
    m_repaintTimer->start(kRepaintMs);

    m_contextMenu = new GraphGui::GraphWidgetContextMenu(this);
    const QString viewQuotes = QStringLiteral("View Quotes");
    m_viewQuotesButton = std::make_unique<CPicButton>(this, QPixmap(QStringLiteral(":/btn1.png")), viewQuotes,
        viewQuotes, CPicButton::kShowCaption | CPicButton::kUnderline);
    m_viewQuotesButton->SetPosition(kViewQuotesAt);
    m_viewQuotesButton->SetEnabled(context->IsShowHistory());
    // A press of it has nothing to open: the button says so instead of doing nothing.
    m_viewQuotesButton->SetUnavailable(
        QStringLiteral("The chart has no list of quotes to open: the prices are in the quotes table."));
    // A chart starts with one area at full height, so that later code asking for area 0 finds one.
    CreateFirstArea(this);
    CreateGlobalIndicatorsList();
    LoadSkinData();
    // The trade module is optional. It is given the window as a QWidget pointer here, and the
    // destructor passes the same pointer to RemoveProperty.
    if (CTradeModule* trade = context->GetTradeModule()) {
        trade->CreateProperty(static_cast<QWidget*>(this));
        trade->LoadDefaultProperties(static_cast<QWidget*>(this));
    }
}

// A chart that goes with its host, without 5004, leaves the module's list as well.
CRGraphWidget::~CRGraphWidget()
{
    // Sent first, while the property page that the message names still exists.
    if (m_context->GetSendFunction())
        SendToMainWindow(PROP_PAGE_CLOSED, reinterpret_cast<ZQ_WPARAM>(&page()), 0);
    if (CTradeModule* trade = m_context->GetTradeModule())
        trade->RemoveProperty(static_cast<QWidget*>(this));
    // The areas reach back into the window while they go, so they go before it, last first,
    // each off the list before it goes; their lines retire the groups they empty, and the
    // groups left (hidden lines only) go after them.
    for (CRGraphArea* area : m_storedAreas)
        delete area;
    m_storedAreas.clear();
    while (!m_areas.empty()) {
        CRGraphArea* area = m_areas.back();
        m_areas.pop_back();
        delete area;
    }
    // Taking groups from the end means that no remaining group has to move. RemoveIndicator also
    // unsubscribes the window from the item, which needs the context and this window still in
    // place.
    while (!m_indicators.empty())
        RemoveIndicator(int(m_indicators.size()) - 1);
    // The tool bar would otherwise keep showing, and answering 19001 from, a chart that is gone.
    GraphGui::GraphToolBarWidget* toolbar = m_context->GetGraphToolBarWidget();
    // The tool bar is cleared only if it shows this window's model; when another chart has put its
    // own there, it is left alone.
    if (toolbar && toolbar->GetToolbarModel() == m_toolbarModel)
        toolbar->SetToolbarModel(nullptr);
    m_context->DeleteFromWidgetList(this);
}

// 0 means that the timer is missing or stopped, so it is not an interval to divide by.
int CRGraphWidget::GetRepaintInterval() const
{
    return m_repaintTimer && m_repaintTimer->isActive() ? m_repaintTimer->interval() : 0;
}

bool CRGraphWidget::SetShowNewsMode(int mode)
{
    m_showNewsMode = mode != 0;
    return true;
}

bool CRGraphWidget::IsInGameMode() const
{
    return m_context->IsGameMode();
}

// The main window hears the state of the news panel button as 1 or 0 even during loading. The news
// line itself waits until loading is over.
void CRGraphWidget::CreateNewsIndicatorIfButtonChecked()
{
    SendToMainWindow(MWI_SHOW_NEWS_ON_CHART, 0, m_toolbarModel->GetShowNewsPanel() ? 1 : 0);
    if (!m_loading)
        UpdateNewsIndicatorState();
}

// The box blocks until the user closes it, so the log entry is written after that.
void CRGraphWidget::ShowWarningAndLog(const QString& text)
{
    Warning()(m_context->GetMainWindow(), m_context->tr("C0071Warn"), text);
    m_context->ShowLogInfo(LogTypeError, LogLevel5, text);
}

// The old manager is destroyed before the new one is built. A plain assignment would build the new
// one first, and for a moment two managers would hold the same models.
void CRGraphWidget::CreateToolbarStateManager()
{
    m_stateManager.reset();
    m_stateManager = std::make_unique<GraphGui::GraphToolBarStateManager>(this,
        m_context->GetProvider<levels::LevelsManager>().get(), m_timeframeBar->GetModel(),
        m_toolbarModel.get());
}

void CRGraphWidget::ReBuildIndicator(coreRebuildDpa* record)
{
    CLineChanges::ReBuildIndicator(this, record);
}

void CRGraphWidget::OnShowBaseData(void* itemHandle)
{
    CIndicatorCreator(this).ShowBaseData(itemHandle);
}

CRPrimitive* CRGraphWidget::FirstInstrumentLine() const
{
    for (const CRIndicator* group : m_indicators) {
        // The root test stands in the loop condition, so a group that is not a root is passed over
        // without reading a line. A root line without data is passed over too.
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
    ZQ_SEND_MESSAGE send = m_context->GetSendFunction();
    // Without an instrument that has data there is nothing to bind the news to, and the chart
    // stays as it is.
    if (!instrument || !send)
        return;
    const zqDataPointArray* array = instrument->GetDpa();
    auto owner = std::make_unique<coreNameInterface>();
    std::memset(owner.get(), 0, sizeof(coreNameInterface));
    void* source = nullptr;
    // One slot is offered, and it is the local source itself: the core's answer arrives there
    // through handles. It stays null if the core writes nothing.
    owner->count = 1;
    owner->handles = &source;
    send(m_context->GetCoreHandle(), CORE_GET_OWNER_INTERFACE_NAME,
        reinterpret_cast<ZQ_WPARAM>(instrument->GetIndicator()->GetHandle()),
        reinterpret_cast<ZQ_LPARAM>(owner.get()));
    // With no owner known for the instrument, the general CANDLE interface stands in as the first
    // source.
    if (!source)
        source = m_context->GetInterface(QStringLiteral("CANDLE"), QString(), QString());
    auto record = std::make_unique<zqwcShowNews>();
    std::memset(record.get(), 0, sizeof(zqwcShowNews));
    record->firstSource = source;
    record->firstInstrument = array->name;
    record->secondSource
        = Interface::Core(m_context).GetInterface("Windowcomponent", "QUORVEL", "zqNewsVantor");
    record->secondInstrument = array->name;
    // The copy above brings the instrument's period and type along with its name. The name buffer
    // is wiped before the news series' name goes in, so that no tail of a longer instrument name
    // is left behind it.
    std::memset(record->secondInstrument.name, 0, sizeof record->secondInstrument.name);
    Common::CopyFixed(record->secondInstrument.name, u"Dow Jones (English)");
    m_context->ZqWindowComponentShowGraphNews(this, record.get());
}

// The news line follows both switches: shown with news on the chart, kept hidden while only the
// viewer wants it.
void CRGraphWidget::UpdateNewsIndicatorState()
{
    if (m_loading)
        return;
    const bool onChart = m_toolbarModel->GetShowNewsOnChart();
    // Used before and after the creation: CreateNewsIndicators returns nothing, so a new line is
    // found by looking again. Hidden lines are included, otherwise a line kept hidden for the
    // viewer would be missed and made twice.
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
    // With news on the chart the line is visible; with just the panel on, it exists but is hidden;
    // with both off, an existing line is hidden and none is created.
    if (onChart || m_toolbarModel->GetShowNewsPanel()) {
        if (!news) {
            CreateNewsIndicators();
            if ((news = firstNews()) && !onChart)
                news->SetVisible(false);
        } else {
            // An existing line is announced again together with its instrument on such a call,
            // even if its visibility does not change. Without an instrument line nothing is
            // announced.
            news->SetVisible(onChart);
            if (CRPrimitive* instrument = FirstInstrumentLine())
                CreateEmitData(ZQ_NEWS_INDICATOR_ADDED, news, instrument);
        }
    } else if (news) {
        // The line is hidden and not deleted, so the next switch-on finds it and need not ask the
        // news module again.
        news->SetVisible(false);
    }
    update();
}

// The news viewer keys the record by the instrument's name and follows its item as the base
// series, as in the news module's own records.
void CRGraphWidget::CreateEmitData(int code, const CRPrimitive* first, const CRPrimitive* second)
{
    // The line's own handle wins. A line without one takes its group's handle, and a line with
    // neither yields null.
    auto itemOf = [](const CRPrimitive* line) {
        return line->GetHandle() || !line->GetIndicator() ? line->GetHandle()
                                                          : line->GetIndicator()->GetHandle();
    };
    auto record = std::make_unique<coreInfoCreateIndicator>();
    std::memset(record.get(), 0, sizeof(coreInfoCreateIndicator));
    record->eventInterface = m_context->GetEventInterface();
    // A missing line, or one without data, leaves its half of the record zeroed; the event is
    // emitted all the same.
    if (first && first->GetDpa()) {
        record->indicatorName = first->GetDpa()->name;
        record->indicatorItem = itemOf(first);
    }
    if (second && second->GetDpa()) {
        record->baseName = second->GetDpa()->name;
        record->baseItem = itemOf(second);
    }
    m_context->EmitEventIndicator(record.get(), code);
}

// Appends without looking at what is there, so it is meant for an empty list: the constructor and
// ClearAll call it in that state. The fraction 1.0 is the whole height.
CRGraphArea* CRGraphWidget::CreateFirstArea(CRGraphWidget* widget)
{
    auto* area = new CRGraphArea(widget, 1.0f, widget->m_context->tr("G0017") + QStringLiteral(" 1"));
    area->SetProperties(CRGraphArea::Properties(widget));
    widget->m_areas.push_back(area);
    return area;
}

// Splits an existing area in two: the neighbour gives up half its height and the new area goes
// right below it. An area of 0.6 becomes two of 0.3, so the sum does not change. Index -1 takes
// the last area; an unknown index returns -1 before anything is touched. On an empty chart the
// index is not looked at and the new area gets the full height.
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
    // The number in the title is the count plus one and not the position: with three areas, one
    // inserted after the first is still called 4.
    auto* area = new CRGraphArea(
        this, fraction, m_context->tr("G0017") + QStringLiteral(" %1").arg(GetAreaCount() + 1));
    area->SetProperties(CRGraphArea::Properties(this));
    const int at = neighbour ? FindArea(neighbour) + 1 : 0;
    m_areas.insert(m_areas.begin() + at, area);
    update();
    // The milestone comes after the insertion, so that the state it marks includes the new area.
    UndoMilestone(m_context->tr("Create area"));
    return at;
}

// The count before the addition is the result, and one more than it is the number in the name: the
// third layer is numbered 3 and returned as 2. An unknown area gives -1.
int CRGraphWidget::CreateLayer(int areaIndex)
{
    CRGraphArea* area = GetArea(areaIndex);
    if (!area)
        return -1;
    const int count = area->GetLayerCount();
    area->AddGraphLayer(
        new CRGraphLayer(area, m_context->tr("G0034") + QStringLiteral(" %1").arg(count + 1)));
    return count;
}

// An index out of range gives null, so the -1 from FindArea can be passed straight in.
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

// Places the area after the one at index, and appends it for the last index or one out of range.
// With three areas, index 0 puts it in place 1, while index 2 or -1 puts it at the end. Heights
// are left alone; the caller has to settle the fractions.
void CRGraphWidget::AddGraphArea(CRGraphArea* area, int index)
{
    if (index >= 0 && index < GetAreaCount() - 1)
        m_areas.insert(m_areas.begin() + index + 1, area);
    else
        m_areas.push_back(area);
}

// Unlike AddGraphArea, this puts the area at the index itself. The index is clamped: with three
// areas, -5 becomes 0 and 9 becomes 3, the end of the list.
void CRGraphWidget::InsertArea(int index, CRGraphArea* area)
{
    m_areas.insert(m_areas.begin() + std::clamp(index, 0, GetAreaCount()), area);
}

void CRGraphWidget::SetAreasRects(const QRect& rect)
{
    // QRect's bottom is top plus height minus 1, hence the 1 added here and the 1 taken off in the
    // corner points below.
    const int height = rect.bottom() - rect.top() + 1;
    double y = rect.top();
    for (CRGraphArea* area : m_areas) {
        // Each height is rounded to a whole pixel, and the next top is the sum of the rounded
        // heights, so neighbours meet without a gap or an overlap. At a height of 300, fractions
        // 0.5, 0.25 and 0.25 give heights 150, 75 and 75 and tops 0, 150 and 225 from the
        // rectangle's top.
        const int h = int(double(float(height) * area->GetHeightFraction()) + 0.5);
        const int top = int(y);
        area->SetRect(QRect(QPoint(rect.left(), top), QPoint(rect.left() + rect.width() - 1, top + h - 1)));
        area->OnResize();
        y += h;
    }
}

// Moves the border between an area and the one above it. The pair's sum is kept, so no other area
// changes. With 0.3 below 0.5, a request for 0.9 is cut to 0.77, which leaves the upper one 0.03,
// the least height. The first area has nothing above it, so the loop starts at 1 and a request for
// it does nothing. During loading requests are ignored.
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
    // The layers park their lines while their areas are still in the list; the loop below then
    // takes most areas out of it.
    for (CRGraphArea* area : m_areas) {
        for (CRGraphLayer* layer : area->GetLayers())
            layer->StoreIndicators();
    }
    while (m_areas.size() > 1) {
        // The index stays 1, because each erase moves the next area into that place. The areas
        // thus reach the store in their old order.
        CRGraphArea* area = m_areas[1];
        m_storedAreas.push_back(area);
        m_areas.erase(m_areas.begin() + 1);
        area->OnResize();
    }
    if (!m_areas.empty()) {
        // The first area's own share is remembered before it takes the whole height. If it had
        // 0.4, it shows at 1.0 during ticks and RestoreOnSwitchFromTicks gives it 0.4 back.
        m_areas.front()->SetSavedHeightFraction(m_areas.front()->GetHeightFraction());
        m_areas.front()->SetHeightFraction(1.0f);
    }
}

void CRGraphWidget::RestoreOnSwitchFromTicks()
{
    // The parked areas return behind the first one in the order they were stored, with the
    // fractions they had. The store is emptied at once, since an area in both lists would be
    // deleted twice by the destructor.
    m_areas.insert(m_areas.end(), m_storedAreas.begin(), m_storedAreas.end());
    m_storedAreas.clear();
    // A saved fraction of 0 means that there is nothing to bring back, and the current height
    // stays.
    if (!m_areas.empty() && m_areas.front()->GetSavedHeightFraction() > 0)
        m_areas.front()->SetHeightFraction(m_areas.front()->GetSavedHeightFraction());
    // The lines come back last, when the areas that hold their layers are in the list again.
    for (CRGraphArea* area : m_areas) {
        for (CRGraphLayer* layer : area->GetLayers())
            layer->RestoreIndicators();
    }
}

// Lines go before their area, through the window, so that a group left with nothing to show is
// retired and its item unsubscribed. An unknown index does nothing. The last area can be deleted
// too, which leaves the chart without one.
void CRGraphWidget::DeleteGraphArea(int index)
{
    CRGraphArea* area = GetArea(index);
    if (!area)
        return;
    for (CRGraphLayer* layer : area->GetLayers())
        DeleteLayerPrimitives(layer);
    if (GetAreaCount() >= 2) {
        // The area above inherits the height; the first area has none above, so the one below it
        // does. Deleting the middle of 0.5, 0.2 and 0.3 leaves 0.7 and 0.3.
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
    // The loop runs over a copy because DeleteGraphArea erases from m_areas. For the same reason
    // the index is looked up afresh for each area.
    const std::vector<CRGraphArea*> areas = m_areas;
    for (CRGraphArea* area : areas) {
        // Hidden lines count as well, so an area that merely looks empty is kept.
        if (GetAreaPrimitivesCount(area, true) == 0)
            DeleteGraphArea(FindArea(area));
    }
}

void CRGraphWidget::ShowWarning(QWidget* parent, const QString& title, const QString& text)
{
    Warning()(parent, title, text);
}

// An empty function leaves that prompt as it is, so one of the two can be replaced alone. The
// change reaches every chart window, since the prompts are shared.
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
    Information()(m_context->GetMainWindow(), title, text);
}

// Lines come out group by group in the groups' order, and whatever the vector held before is
// dropped. With all set to false, hidden lines are left out. The pointers go stale once a line is
// removed, so callers should not keep the list across a removal.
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

// A selected line that CStSign does not allow to be deleted is left out, so the result can be
// shorter than the selection the user sees. The list suits deletion, not a count of selected
// lines.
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

// Hidden lines are counted too. One line with more than one data point is enough to set
// m_hasHistory; a line with a single point does not.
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

// Narrows the choice in steps and stops once one line or none is left: lines of root groups, then
// those in the current area, then the selected ones. Of three instruments with two in the current
// area and one of these selected, that one is returned; with neither selected, both are. A lone
// instrument is returned wherever it is.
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
    // With several instruments and no current area there is nothing to choose by, so the answer is
    // an empty list.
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

// The window owns the group from here on, and RemoveIndicator deletes it. The window is not yet
// subscribed to the item; CreateInstrument does that once the group holds a line. A failed
// allocation is logged and gives null.
CRIndicator* CRGraphWidget::AddIndicator(void* item)
{
    auto* group = new (std::nothrow) CRIndicator(this, item);
    if (!group) {
        m_context->ShowLogInfo(LogTypeError, LogLevel5,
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

// The index counts in the list without the moved group. In A, B, C, moving A to 1 gives B, A, C,
// and an index past the end puts the group last. A negative index or a group of another chart
// changes nothing.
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
    // The group leaves the list before it is deleted, so a walk over m_indicators during its
    // destructor does not meet it.
    m_indicators.erase(m_indicators.begin() + index);
    // Read before the delete, because the unsubscribe afterwards still needs the item.
    void* item = group->GetHandle();
    delete group;
    UnsubscribeIndicator(item);
    m_positionsDirty = true;
}

// Deletes the line through its group, and the group too if it then reports IsInvisible. The
// caller's pointer is dead afterwards, and so may be its pointer to the group:
// DeleteLayerPrimitives compares the number of groups before and after to find out.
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

// Removes the lines drawn from one core array. The array's item names the group, so other groups
// are not searched, and the group itself is retired if it has nothing left to show. A null array
// does nothing.
void CRGraphWidget::RemovePrimitive(zqDataPointArray* array)
{
    if (!array)
        return;
    for (size_t g = 0; g < m_indicators.size(); ++g) {
        CRIndicator* group = m_indicators[g];
        if (group->GetHandle() != array->item)
            continue;
        // Runs backwards, because a deletion moves the later lines down by one. With matches at 1
        // and 2, deleting 2 first leaves 1 where it was; going forwards would skip one.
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
            // Hidden lines of the layer are passed over here and stay in their groups.
            if (line->IsVisible() && line->GetLayer() == layer) {
                const size_t before = m_indicators.size();
                // After this call the next line stands at i, so i is not advanced on this path.
                RemovePrimitive(line);
                // A shorter list means that the group was deleted with its last visible line. The
                // group pointer must not be used again, and g stays as it is because the next
                // group has moved into that place.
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
    // Goes from the last area to the first and takes each off the list before deleting it, in the
    // same order as the destructor, since areas reach back into the window while they go.
    while (!m_areas.empty()) {
        CRGraphArea* area = m_areas.back();
        m_areas.pop_back();
        delete area;
    }
    // The chart gets a fresh first area at once, so callers such as AddPrimaryPrimitive can go on
    // with area 0.
    CreateFirstArea(this);
    UpdatePrimitiveCountState();
}

// The scroll bar is shown by its callers from the count.
void CRGraphWidget::UpdatePrimitiveCountState()
{
    UpdatePrimitiveCount();
}

bool CRGraphWidget::SelectAllPrimitives(bool select)
{
    for (CRIndicator* group : m_indicators) {
        for (int i = 0; i < group->GetCount(); ++i) {
            // A hidden line keeps the selection state it had, both when selecting and when
            // clearing.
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
            // Studies hosted by a hidden line are left as they are, since they cannot be seen to
            // change.
            if (!(*group)[i]->IsVisible())
                continue;
            for (CRLineStudy* study : CRLineStudy::OfPrimitive((*group)[i]))
                study->SetSelected(select);
        }
    }
    return true;
}

// The lines outside the area and the studies they host lose their selection; with keepExtended,
// a study shown in every area keeps it.
void CRGraphWidget::RemoveMultipleAreasSelect(const CRGraphArea* area, bool keepExtended)
{
    std::vector<CRPrimitive*> lines;
    GetAllPrimitives(lines, true);
    for (CRPrimitive* line : lines) {
        if (line->GetArea() == area)
            continue;
        if (line->IsSelected())
            line->SetSelected(false);
        for (CRLineStudy* study : CRLineStudy::OfPrimitive(line))
            if (!keepExtended || !study->IsExtendToAllAreas())
                study->SetSelected(false);
    }
}

std::vector<CRLineStudy*> CRGraphWidget::GetAllExtendLineStudies() const
{
    // Goes by areas and layers and not by groups, so lines in areas parked during tick display
    // contribute nothing.
    std::vector<CRLineStudy*> studies;
    for (const CRGraphArea* area : m_areas)
        for (const CRGraphLayer* layer : area->GetLayers())
            for (const CRPrimitive* line : layer->GetPrimitives())
                for (CRLineStudy* study : CRLineStudy::OfPrimitive(line))
                    if (study->IsExtendToAllAreas())
                        studies.push_back(study);
    return studies;
}

// Lines count as similar when they are visible, lie in the same area and share both the main view
// item and the coordinate. The line itself is left out, and one without data has none. The list is
// emptied even when the answer is 0; a null list also gives 0.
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

// The module's interface and this window together identify the receiver, and UnsubscribeIndicator
// has to send the same pair. Without a send function the result is -1, otherwise it is the core's
// answer.
int CRGraphWidget::SubscribeIndicator(void* item)
{
    ZQ_SEND_MESSAGE send = m_context->GetSendFunction();
    if (!send)
        return -1;
    CORE_OBJECT_SYSTEM window { m_context->GetModuleInterface(), this };
    return send(m_context->GetCoreHandle(), CORE_ADD_WINDOW_COMPONENT, reinterpret_cast<ZQ_WPARAM>(item),
        reinterpret_cast<ZQ_LPARAM>(&window));
}

int CRGraphWidget::UnsubscribeIndicator(void* item)
{
    ZQ_SEND_MESSAGE send = m_context->GetSendFunction();
    if (!send)
        return -1;
    CORE_OBJECT_SYSTEM window { m_context->GetModuleInterface(), this };
    return send(m_context->GetCoreHandle(), CORE_DEL_WINDOW_COMPONENT, reinterpret_cast<ZQ_WPARAM>(item),
        reinterpret_cast<ZQ_LPARAM>(&window));
}

// The search goes by the core's object pointer over the studies of visible and hidden lines alike.
// A null object is refused first, so that it cannot match a study that has no object.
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
        // The mark is set before the delete, so the study's destructor already sees it.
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
    // Works on a copy, since DeleteIndicator may shorten the lists while the loop runs. Parked
    // areas are asked as well, because the item may have lines there during tick display.
    std::vector<CRGraphArea*> areas = m_areas;
    areas.insert(areas.end(), m_storedAreas.begin(), m_storedAreas.end());
    for (CRGraphArea* area : areas) {
        // Just the addresses are compared, so an area that has been deleted meanwhile is skipped
        // without being read.
        const bool present = std::find(m_areas.begin(), m_areas.end(), area) != m_areas.end()
            || std::find(m_storedAreas.begin(), m_storedAreas.end(), area) != m_storedAreas.end();
        if (present)
            area->DeleteIndicator(item);
    }
}

void CRGraphWidget::RenameIndicator(const void* item)
{
    // A null or unknown item leaves group null, and the loop condition then ends the method at
    // once.
    const CRIndicator* group = item ? FindIndicator(const_cast<void*>(item)) : nullptr;
    for (int i = 0; group && i < group->GetCount(); ++i) {
        CRPrimitive* line = (*group)[i];
        // The names are refreshed on the first line whose data carries this very item, and the
        // search ends there.
        if (line->GetDpa() && line->GetDpa()->item == item) {
            line->SyncExNameData();
            line->SyncInternalData();
            return;
        }
    }
}

bool CRGraphWidget::RenameIndicatorsToName(const coreNameInstrument* name)
{
    return CLineChanges::RenameToName(this, name);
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
    // The picture is redrawn after each call with a valid array and object, even if no study
    // matched.
    InvalidatePicture();
}

// Adds one instrument line to a layer in steps: get the item, open a root group, fetch the data
// array, check ticks against the chart, make the line, name it, subscribe. A step that fails after
// the group was opened removes the group again and returns null, so that no group without a line
// stays behind.
void* CRGraphWidget::CreateInstrument(void* owner, CRGraphLayer* layer, const char16_t* symbol,
    const char* priceType, namePeriod period, int viewType, const coreSzNode* node, void* handle)
{
    ZQ_SEND_MESSAGE send = m_context->GetSendFunction();
    if (!send || !symbol)
        return nullptr;
    auto request = std::make_unique<coreDemandsIndicator>();
    std::memset(request.get(), 0, sizeof(coreDemandsIndicator));
    request->owner = owner;
    // At most 254 characters are taken. The memset above has zeroed the field, so a shorter name
    // needs no terminator of its own.
    for (int i = 0; i < 254 && symbol[i]; ++i)
        request->name.name[i] = symbol[i];
    if (priceType)
        Common::CopyFixed(request->name.type, priceType);
    request->name.period = period;
    request->name.period.startTimePeriod = 0;
    request->parameter = viewType;
    if (node)
        request->node = *node;
    // A handle from the caller stands for an item that already exists, and the creation is
    // skipped. Otherwise the core writes the new item into the request; the memset left that field
    // null, so null afterwards means a refusal.
    if (!handle) {
        send(m_context->GetCoreHandle(), CORE_CREATE_DPA_ITEM, reinterpret_cast<ZQ_WPARAM>(request.get()), 0);
        handle = request->item;
        if (!handle)
            return nullptr;
    }

    CRIndicator* group = AddIndicator(handle);
    if (!group)
        return nullptr;
    group->SetRoot(true);
    zqDataPointArray* array = nullptr;
    // Offers the core room for one output array. The pointer starts as null, which is how a
    // missing array is recognised below.
    coreListCreateData outputs { 1, &array };
    send(m_context->GetCoreHandle(), CORE_GET_OUT_DATA_ARRAY, reinterpret_cast<ZQ_WPARAM>(handle),
        reinterpret_cast<ZQ_LPARAM>(&outputs));
    if (!array) {
        RemoveIndicator(group);
        return nullptr;
    }
    array->typeShowDataPoint = 3;

    std::vector<CRPrimitive*> lines;
    GetAllPrimitives(lines, true);
    // The lines are collected before the new one is added, so the flag tells about the chart's
    // earlier content alone.
    bool someTick = false;
    for (CRPrimitive* line : lines)
        someTick = someTick || line->IsTickTimeFrame();
    // Ticks and other periods do not share a chart. A chart holding a minute line refuses a tick
    // instrument, and a tick chart refuses a minute one; an empty chart takes either.
    if (!lines.empty() && someTick != IsTick(array)) {
        const QString text = m_context->tr("G0183");
        Warning()(m_context->GetMainWindow(), m_context->tr("C0071Warn"), text);
        m_context->ShowLogInfo(LogTypeError, LogLevel5, text);
        DeleteUnusedLayers();
        // The refused item's group goes at once: it would hold no line.
        RemoveIndicator(group);
        return nullptr;
    }

    CRPrimitive* line = group->AddPrimitive(layer, group->NextGlobalIndex(), 0, PRIMITIVE_CLOSE_LINE);
    if (!line) {
        RemoveIndicator(group);
        return nullptr;
    }
    line->SetHandle(handle);
    line->Create(array);
    line->TakePointCount();
    // The array's own name goes in first as a default, so the line still has a name if the core
    // does not fill the record.
    std::memcpy(line->GetExData().name, array->name.name, sizeof array->name.name);
    send(m_context->GetCoreHandle(), CORE_GET_EXNAME_DPA, reinterpret_cast<ZQ_WPARAM>(handle),
        reinterpret_cast<ZQ_LPARAM>(&line->GetExData()));
    // Comes after the core's answer, so that the line works with the final name data.
    line->SyncInternalData();
    // The subscription waits until the group holds a line with data, so an instrument refused
    // above is not subscribed.
    SubscribeIndicator(handle);
    return handle;
}

// Counts lines and not groups, hidden ones included; a line without data is not counted. The
// comparison stops at the size of the type field, so it does not run past a field filled to its
// last byte.
int CRGraphWidget::CountDpaByType(const char* type) const
{
    std::vector<CRPrimitive*> lines;
    GetAllPrimitives(lines, true);
    return int(std::count_if(lines.begin(), lines.end(), [type](const CRPrimitive* line) {
        const zqDataPointArray* array = line->GetDpa();
        return array && qstrncmp(array->name.type, type, sizeof array->name.type) == 0;
    }));
}

// Makes one instrument the chart's content in place of what it shows. The refusals come first: a
// symbol already on the chart, a "no" from the user, a missing price source. Each returns null
// with the chart untouched; the clearing starts after them.
void* CRGraphWidget::AddPrimaryPrimitive(const char16_t* symbol, const char* priceType, namePeriod period,
    const char* provider, int viewType, void* handle)
{
    if (!symbol)
        return nullptr;
    std::vector<CRPrimitive*> lines;
    GetAllPrimitives(lines, true);
    for (CRPrimitive* line : lines) {
        // The test goes by the symbol alone, so a symbol already shown is refused even when
        // another period is asked for.
        if (line->NameIs(symbol))
            return nullptr;
    }
    const bool hasRoot = std::any_of(
        m_indicators.begin(), m_indicators.end(), [](const CRIndicator* group) { return group->IsRoot(); });
    // The question is put only when a root group exists, as there is otherwise no instrument to
    // lose.
    if (hasRoot) {
        const int answer
            = Question()(m_context->GetMainWindow(), m_context->tr("C0130"), m_context->tr("C0111Message"),
                QStringLiteral("&") + m_context->tr("C0078"), QStringLiteral("&") + m_context->tr("C0077"));
        // 0 is the first button, the agreement. The second button and a dismissed box both give 1
        // and stop here.
        if (answer != 0)
            return nullptr;
    }
    // The price source is found first, so that a missing one leaves the chart as it was.
    void* source = m_context->GetInterface(
        QStringLiteral("CANDLE"), QString(), provider ? QString::fromLatin1(provider) : QString());
    if (!source)
        return nullptr;
    ClearAll();

    SelectAllPrimitives(false);
    const QString name = Common::FixedUtf16Text(symbol, 255);
    const QString layerName = name
        + QStringLiteral(" %1 %2").arg(
            hlp::Period::ToString(period), QString::fromLocal8Bit(priceType ? priceType : ""));
    CRGraphArea* area = GetArea(0);
    // ClearAll has just made this area anew. A layer it already has is reused, and otherwise one
    // is created and handed to the area.
    CRGraphLayer* layer = area && area->GetLayerCount() > 0 ? area->GetLayers().front() : nullptr;
    if (area && !layer) {
        layer = new (std::nothrow) CRGraphLayer(area, QString());
        if (layer)
            area->AddGraphLayer(layer);
    }
    if (!layer) {
        m_context->ShowLogInfo(LogTypeError, LogLevel5,
            QStringLiteral("CRGraphWidget::AddPrimaryPrimitive: Can't create Layer |GraphWidget.cpp|4975"));
        return nullptr;
    }
    layer->SetName(layerName);

    void* item = CreateInstrument(source, layer, symbol, priceType, period, viewType, nullptr, handle);
    UpdatePrimitiveCountState();
    update();

    UndoMilestone(m_context->tr("Add primary primitive"));
    // The new line's area becomes the current one, by which GetCurrentInstrumentList chooses when
    // a chart has several instruments.
    m_currentArea = FindArea(area);
    CORE_OBJECT_SYSTEM chart { m_context->GetModuleInterface(), this };
    SendToMainWindow(GRAPH_CONTENT_CHANGED, reinterpret_cast<ZQ_WPARAM>(&chart), 0);
    m_context->ShowLogInfo(LogTypeInfo, LogLevel5,
        QStringLiteral("Indicator ") + name + QStringLiteral(" created successfully"));
    // The time-frame bar follows the item's period, so that a desk saves the time frame shown.
    if (item) {
        SetupTimeFrameType(item);
        CheckTimeframeButton(CTimeScrollBar::TimeframeTypeOf(period));
    }
    return item;
}

// Builds the list of available indicators with the same two questions on two levels: how many are
// there, then fill this array. The core is asked for its indicator interfaces first, then each
// interface for its indicators. The old list is cleared at the start, so a failure on the first
// level leaves it empty and not stale.
void CRGraphWidget::CreateGlobalIndicatorsList()
{
    m_globalIndicators.clear();
    ZQ_SEND_MESSAGE send = m_context->GetSendFunction();
    if (!send)
        return;
    auto query = std::make_unique<coreNameInterface>();
    std::memset(query.get(), 0, sizeof(coreNameInterface));
    Common::CopyFixed(query->type, "ZQINDICATORS");
    int32_t count = 0;
    send(m_context->GetCoreHandle(), CORE_GET_INTERFACE_COUNT, reinterpret_cast<ZQ_WPARAM>(query.get()),
        reinterpret_cast<ZQ_LPARAM>(&count));
    if (count <= 0)
        return;
    std::vector<void*> handles(size_t(count), nullptr);
    // The count goes in as the room in the array and is read back below as the number of handles
    // supplied.
    query->count = count;
    query->handles = handles.data();
    if (send(m_context->GetCoreHandle(), CORE_GET_INTERFACE, reinterpret_cast<ZQ_WPARAM>(query.get()), 0)
        != 0)
        return;
    const int32_t answered = query->count;
    // Takes the smaller number, so the loop stays inside the array. With room for 5, an answer of
    // 8 reads 5 handles and an answer of 3 reads 3.
    const int found = std::min(answered, count);
    for (int i = 0; i < found; ++i) {
        void* handle = handles[size_t(i)];
        int32_t entries = 0;
        // An interface that is null, answers with an error or has no indicators is skipped, and
        // the rest are still asked.
        if (!handle || send(handle, IND_GET_COUNT_INDICATORS, reinterpret_cast<ZQ_WPARAM>(&entries), 0) != 0
            || entries <= 0)
            continue;
        // The trailing parentheses zero the entries, so one the interface does not fill reads as
        // empty. If the memory cannot be had, this interface is left out and the loop goes on.
        std::unique_ptr<indDescriptIndicator[]> list(
            new (std::nothrow) indDescriptIndicator[size_t(entries)]());
        if (!list)
            continue;
        indListIndicators request { entries, list.get() };
        if (send(handle, IND_GET_LIST_INDICATORS, reinterpret_cast<ZQ_WPARAM>(&request), 0) != 0)
            continue;
        const int32_t returned = request.count;
        // The same limit as above, now against the entries allocated for this interface.
        const int filled = std::min(returned, entries);
        for (int j = 0; j < filled; ++j) {
            GlobalIndicator indicator;
            // The entry keeps the interface it came from, so that indicators of different
            // interfaces can be told apart in the common list.
            indicator.interfaceHandle = handle;
            indicator.entry = list[size_t(j)];
            m_globalIndicators.push_back(indicator);
        }
    }
}
