/*
 * Receives the core's messages and events for the charts and passes each to the window it names or
 * to a helper object. The list m_widgets ties it together: Create adds a window, Delete and
 * OnStopModule remove it, and Find checks a message's window word against it before use. Messages
 * go through a table built once in the constructor, while events go through DoCoreReciveEvent.
 * OnCreateInterface must run before OnStartModule, which subscribes with the interface it stored.
 * The trading overlay is made on first need and feeds all windows.
 */
#include "modules/chart/module/crgraphmodule.h"

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/gamemoderecords.h"
#include "api/levelcheck.h"
#include "api/linestudyrecords.h"
#include "api/mainwindowmessages.h"
#include "api/propertymessages.h"
#include "api/propertyrecords.h"
#include "api/transportmessages.h"
#include "api/undorecords.h"
#include "api/windowcomponentmessages.h"
#include "api/xmlrecords.h"
#include "common/settings/csettingsio.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "framework/l10n/ctranslatemanager.h"
#include "framework/levels/levelsmanager.h"
#include "framework/module/componentname.h"
#include "framework/proxies/cmainwindowmodulewrapper.h"
#include "framework/tips/tipswindowclient.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/models/standardmodels.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/groups/cdatasourceadd.h"
#include "modules/chart/groups/cindicatorcreator.h"
#include "modules/chart/groups/clinechanges.h"
#include "modules/chart/highlight/highlightmanager.h"
#include "modules/chart/interaction/ctextstatusbar.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/module/cgamemodeswitch.h"
#include "modules/chart/module/clevelcheck.h"
#include "modules/chart/properties/graphpropertyproviderfactory.h"
#include "modules/chart/sign/cstsign.h"
#include "modules/chart/skin/cskin.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/tips/ctipsmanager.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/toolbar/graphtoolbarwidget.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/visitors/chartvisitors.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/linestudies/api/drawingrecords.h"
#include "modules/news/api/newsindicatorrecords.h"
#include "services/files/folders.h"

#include <QLayout>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
// The named events the module listens to, in the order it subscribes.
constexpr const char* kSubscriptions[]
    = { "SkinEventData", "Quorvel Game Mode", "Quorvel Competition Mode", "Quorvel Select News",
          "DelayChangeLevelEvent", "Tips window event", "New message event", "Message state changed" };

// "Quorvel Select News" from the news panel: the titles the user chose there.
constexpr int kNewsSelectedOnPanel = 3002;

// Only reinterprets the word: nothing checks that it points to a T. A zero word becomes a null
// pointer, which the handlers test before they read a field themselves.
template <class T> T* record(ZQ_WPARAM p)
{
    return reinterpret_cast<T*>(p);
}
} // namespace

// BuildMessages runs while the members are still being constructed, so its rows may capture this
// but must not read other members until a message arrives.
CRGraphModule::CRGraphModule()
    : m_messages(BuildMessages())
{
    // The failure handler logs the message number and answers 1, the same value most rows give for
    // a window that is not in the list.
    m_messages.SetFailure([this](unsigned message) {
        LogError(QStringLiteral("CRGraphModule: unknown exception in message %1").arg(message));
        return 1;
    });
}

// The windows are 3005's to delete.
CRGraphModule::~CRGraphModule() = default;

ModuleServices CRGraphModule::Services()
{
    return Model::StandardServices(std::make_shared<Graph::GraphPropertyProviderFactory>());
}

int CRGraphModule::DoInitialize(bool)
{
    return 0;
}

int CRGraphModule::OnCreateInterface(ZQ_WPARAM, ZQ_LPARAM)
{
    // With no send function there is no core to register with, and the module's own address stands
    // in as the interface. The value is used later for the subscriptions, the undo root in Delete
    // and the owner answers.
    m_interface = GetSendFunction() ? CCoreModuleWrapper().CoreAddInterface(
                      "Windowcomponent", "QUORVEL", "Graphics Vantor", GetModuleHandle(), this)
                                    : this;
    SetEventInterface(m_interface);
    // TradeModule() fills m_trade, so the direct use on the next line is valid only after this
    // call.
    TradeModule().Create();
    m_trade->InitDefaultStrings();
    return 0;
}

int CRGraphModule::OnLanguageChanged()
{
    // The default texts are registered before the overlay sets its strings again. The overlay is
    // tested because it is made on demand and dropped at stop. The chart windows are only asked to
    // repaint.
    InsertDefaultTranslations();
    if (m_trade) {
        m_trade->InitDefaultStrings();
        m_trade->InitStrings();
    }
    for (CRGraphWidget* widget : m_widgets)
        widget->update();
    return 0;
}

int CRGraphModule::OnStartModule()
{
    CCoreModuleWrapper core;
    // Each subscription names this as the receiving object, and DoCoreReciveEvent compares
    // receiverObject with it to tell the module's own events from the overlay's.
    for (const char* name : kSubscriptions)
        core.CoreEventSubscribe(QString::fromLatin1(name), m_interface, this);
    m_newsIndicatorEvent = core.CoreEventGet(QString::fromLatin1(ZQ_NEWS_INDICATOR_EVENT));
    m_templateEvent = core.CoreEventGet(QStringLiteral("TemplateEventName"));
    m_selectNewsEvent = core.CoreEventGet(QStringLiteral("Quorvel Select News"));
    SetupTransportCfg();
    m_core = std::make_unique<CCoreModuleWrapper>();
    m_skin = std::make_unique<CSkin>(this);
    m_highlightManager = std::make_unique<GraphGui::HighlightManager>(*this);
    m_highlightManager->Init();
    // The module subscribed the tips event above; the client only reads it.
    m_tipsClient = std::make_shared<Msg::TipsWindowClient>(this);
    m_tipsManager = std::make_unique<Graph::CTipsManager>(*this, m_tipsClient);
    // The tips manager is the context object of the connection, so Qt drops the connection when
    // the manager is destroyed and the lambda cannot run on an empty m_tipsManager afterwards.
    QObject::connect(m_tipsClient.get(), &Msg::TipsWindowClient::ShowTipsWindowsSignal, m_tipsManager.get(),
        [this] { m_tipsManager->ShowTips(nullptr); });
    return 0;
}

void CRGraphModule::SetupTransportCfg()
{
    const QString path = Common::GetPathByFolderType(*this, GetCoreHandle(), ZqFoldCommConf)
        + QStringLiteral("/transport.cfg");
    // Read without creating: the file is never written from here.
    Common::CSettingsIO settings(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    // History stays shown unless the file says otherwise: a file that does not open, a missing
    // node and a missing attribute all leave true. The value is read once at start, so an edit of
    // the file takes effect at the next start.
    bool show = true;
    if (settings.Open(path, Common::CSettings::ReturnDummy)) {
        const Common::CSettings node
            = settings.GetChild(QStringLiteral("Show Candle")).GetChild(QStringLiteral("ShowHistory"));
        if (node && node.IsAttribute(QStringLiteral("value")))
            show = node.GetAttribute<bool>(QStringLiteral("value"), true);
    }
    m_showHistory = show;
}

bool CRGraphModule::IsSimpleDeal() const
{
    return DealingProperty(0, false);
}

bool CRGraphModule::IsSimpleChange() const
{
    return DealingProperty(2, true);
}

// Looks the dealing interface up at each call, so a dealing module that appears or goes later is
// noticed. The default comes back when there is no levels manager, when OnStartModule has not yet
// made m_core, or when the core finds no such interface. In those cases IsSimpleDeal answers false
// and IsSimpleChange answers true.
bool CRGraphModule::DealingProperty(int id, bool defaultValue) const
{
    auto levels = GetProvider<levels::LevelsManager>();
    void* dealing
        = levels && m_core ? m_core->CoreGetInterface("DEALING", "QUORVEL", "VantorDealingQuorvel") : nullptr;
    return dealing ? levels->GetModuleProperty<bool>(dealing, 0, id, defaultValue) : defaultValue;
}

int CRGraphModule::OnStopModule()
{
    std::vector<CRGraphWidget*> widgets;
    // The list is emptied before the first window is deleted. Whatever a window's destruction
    // calls back into the module then finds no windows, and an erase from m_widgets cannot disturb
    // this loop. The windows go before the overlay, so it still exists while they are destroyed.
    widgets.swap(m_widgets);
    for (CRGraphWidget* widget : widgets)
        delete widget;
    // The overlay leaves the dealing desk while the core still answers.
    m_trade.reset();
    DeleteModuleToolbar();
    // From here the teardown mirrors OnStartModule in reverse: the tips manager before the client
    // it was built with, then the highlights, then the skin.
    m_tipsManager.reset();
    m_tipsClient.reset();
    m_highlightManager.reset();
    m_skin.reset();
    return 0;
}

// The news panel's choice for every chart, the trading overlay's dealing events, the game and
// competition modes and the delayed level reply; the rest goes to the tips and the highlights.
int CRGraphModule::DoCoreReciveEvent(const ZQEvent& event)
{
    // The news panel's choice reaches every chart window, whoever the receiver is.
    if (event.code == kNewsSelectedOnPanel) {
        // There is no return after this loop. When the module is also the receiver, the event runs
        // on to the default case below and reaches the tips client and the highlight manager as
        // well.
        for (CRGraphWidget* widget : m_widgets)
            widget->SelectNews(&event);
    }
    // An event addressed to the overlay ends here, so the mode switch below does not see it. The
    // fresh trade data is kept in m_tradeData and the windows are asked to repaint.
    if (m_trade && event.receiverObject == m_trade.get()) {
        m_tradeData = m_trade->Update(&event);
        for (CRGraphWidget* widget : m_widgets)
            widget->update();
        return 0;
    }
    if (event.receiverObject != this)
        return 0;
    switch (event.code) {
    // At most one of the two mode flags is true: each "on" code clears the other flag, and either
    // "off" code clears both. Going straight from game to competition mode therefore needs no
    // "off" in between.
    case ZQ_GAME_MODE_ON:
        m_gameMode = true;
        m_competitionMode = false;
        break;
    case ZQ_GAME_MODE_OFF:
    case ZQ_COMP_MODE_OFF:
        m_gameMode = false;
        m_competitionMode = false;
        break;
    case ZQ_COMP_MODE_ON:
        m_gameMode = false;
        m_competitionMode = true;
        break;
    case ZQ_DELAY_CHANGE_LEVEL_EVENT:
        MwiDelaySwitchLevelReply(event);
        return 0;
    default:
        // The mode switches and the level reply stop here; the rest is the tips' and the
        // highlighting's.
        if (m_tipsClient)
            m_tipsClient->ProcessEvent(&event);
        if (m_highlightManager)
            m_highlightManager->ProcessEvent(&event);
        return 0;
    }
    // Only the mode codes get this far, since the other cases return. Changing from one mode to
    // the other passes true again, so the drawings and the scroll bar are reset once more. A
    // stopped window is reset too but not asked to repaint.
    for (CRGraphWidget* widget : m_widgets) {
        CGameModeSwitch::SwitchToGameMode(widget, m_gameMode || m_competitionMode);
        if (!widget->IsStopped())
            widget->update();
    }
    return 0;
}

// The indicator panels follow the new properties.
int CRGraphModule::OnPropertyContainerSet(int answer, const levels::PropertyContainer*)
{
    // A non-zero answer is handed back unchanged and the panels are left as they are.
    if (answer != 0)
        return answer;
    for (CRGraphWidget* widget : m_widgets) {
        for (int i = 0; i < widget->GetAreaCount(); ++i)
            widget->GetArea(i)->UpdateIndicatorPanelsVisiblity();
    }
    return 0;
}

// Compares addresses and never reads through the word, so a stale or foreign value is simply not
// found. Zero gives null as well, because Create adds only windows that were built. The word has
// to be the address Create put into request->component.
CRGraphWidget* CRGraphModule::Find(ZQ_WPARAM window) const
{
    auto* pointer = reinterpret_cast<const void*>(window);
    for (CRGraphWidget* widget : m_widgets) {
        if (static_cast<const void*>(widget) == pointer)
            return widget;
    }
    return nullptr;
}

// The index is a position in the list, not a lasting id. With two windows the second has index 1;
// once the first is deleted it has index 0. A widget that is not in the list gives -1.
int CRGraphModule::GetGraphWidgetIndex(const QWidget* widget) const
{
    for (size_t i = 0; i < m_widgets.size(); ++i) {
        if (static_cast<const QWidget*>(m_widgets[i]) == widget)
            return int(i);
    }
    return -1;
}

// Takes the window off the list without deleting it; null and unknown windows are ignored. The
// erase invalidates iterators, so this must not be called from inside a loop over m_widgets.
void CRGraphModule::DeleteFromWidgetList(CRGraphWidget* widget)
{
    auto it = std::find(m_widgets.begin(), m_widgets.end(), widget);
    if (widget && it != m_widgets.end())
        m_widgets.erase(it);
}

// The rooms report what failed through the context; the module log is where it goes.
void CRGraphModule::LogError(const QString& text)
{
    ShowLogInfo(LogTypeError, LogLevel5, text);
}

int CRGraphModule::DoReceiveMessageWrap(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return m_messages.Answer(message, p1, p2);
}

MessageTable CRGraphModule::BuildMessages()
{
    using P1 = ZQ_WPARAM;
    using P2 = ZQ_LPARAM;
    // A row about one chart window: 1 when the window is not one of ours.
    const auto window = [this](unsigned message, int (*act)(CRGraphWidget*, P2)) {
        // The parameter act is a plain function pointer, so the lambdas given to this helper
        // cannot capture anything. A row that needs the module itself has to be written out with
        // its own this capture.
        return MessageTable::Row { message, [this, act](P1 p1, P2 p2) {
                                      CRGraphWidget* widget = Find(p1);
                                      return widget ? act(widget, p2) : 1;
                                  } };
    };
    // One helper serves both directions: copy picks writing to the exchange record or reading from
    // it. It answers 1 for an unknown window, a chart that is not a report chart, a missing record
    // or a failed transfer.
    const auto report = [this](unsigned message, bool copy) {
        return MessageTable::Row { message, [this, copy](P1 p1, P2 p2) {
                                      CRGraphWidget* widget = Find(p1);
                                      const auto* exchange = record<coreStCopyPasteData>(p2);
                                      if (!widget || !widget->IsReportChart() || !exchange)
                                          return 1;
                                      const bool done = copy ? widget->StWriteToXml(exchange)
                                                             : widget->StReadFromXml(exchange);
                                      if (!done)
                                          return 1;
                                      widget->UpdateTitle();
                                      return 0;
                                  } };
    };
    MessageTable table;
    const MessageTable::Row rows[] = {
        { CORE_UPDATE_DPA, [this](P1 p1, P2) { return CoreUpdateDpa(p1); } },
        MessageTable::On(CORE_STOP_COMMAND, this, &CRGraphModule::CoreStopWork),
        MessageTable::On(CORE_START_COMMAND, this, &CRGraphModule::CoreStartWork),
        MessageTable::On(CORE_LOAD_REQUEST, this, &CRGraphModule::CoreLoadRequest),
        MessageTable::On(CORE_SAVE_REQUEST, this, &CRGraphModule::CoreSaveRequest),
        { CORE_SYSTEM_IS_LOADING, [this](P1 p1, P2) { return CoreSystemIsLoading(p1); } },
        MessageTable::On(CORE_MWINDOW_SESSION_CLOSE, this, &CRGraphModule::CoreMwindowSessionClose),
        MessageTable::On(CORE_SAVE_DESKTOP, this, &CRGraphModule::CoreSaveDesktop),
        MessageTable::On(CORE_LOAD_DESKTOP, this, &CRGraphModule::CoreLoadDesktop),
        { MWI_CHECK_LEVEL_CHANGE, [this](P1 p1, P2) { return MwiCheckItemLevel(p1); } },
        MessageTable::On(CORE_REBUILD_DPA, this, &CRGraphModule::CoreRebuildDpa),
        window(CORE_UPDATE_LS,
            [](CRGraphWidget* widget, P2 p2) {
                // The record is optional: without one the window is only repainted, and the answer
                // is still 0.
                if (const auto* change = record<coreUpdateLs>(p2))
                    widget->UpdateLS(change->array, change->object, change->shapeCount, change->pointCount);
                widget->update();
                return 0;
            }),
        // The link's notice that an item's quotes stopped or flow again: its deals follow it.
        window(CORE_DPA_CHANGE_CONNECT,
            [](CRGraphWidget* widget, P2 p2) {
                const auto* state = record<coreStateConnect>(p2);
                if (!state)
                    return 1;
                widget->ChangeConnect(*state);
                return 0;
            }),
        window(CORE_RENAME_DPA,
            [](CRGraphWidget* widget, P2 p2) {
                widget->RenameIndicator(reinterpret_cast<const void*>(p2));
                widget->UpdateTitle();
                return 0;
            }),
        window(GRAPH_CREATE_DEALING_INDICATOR,
            [](CRGraphWidget* widget, P2 p2) {
                return CIndicatorCreator(widget).CreateDealingIndicator(record<coreDemandsIndicator>(p2)) ? 0
                                                                                                          : 1;
            }),
        { CORE_UNDO_START, [this](P1 p1, P2) { return UndoStart(p1); } },
        { CORE_STRONG_DEL_LS,
            [this](P1 p1, P2 p2) {
                // Unlike the rows made by the window helper, this one and the next answer 0 even
                // when the window is unknown, so a deletion for a chart that has gone is not
                // reported as a failure.
                if (CRGraphWidget* widget = Find(p1))
                    widget->CoreStrongDelLS(record<coreDelLsFromModule>(p2));
                return 0;
            } },
        // The core hands on the record given to 3226: its object word is the withdrawn item.
        { CORE_STRONG_DEL_OBJECT,
            [this](P1 p1, P2 p2) {
                if (CRGraphWidget* widget = Find(p1); widget && p2)
                    widget->CoreStrongDelObject(record<CORE_OBJECT_SYSTEM>(p2)->m_object);
                return 0;
            } },
        { PROP_PROPERTY_CHANGE_DATA, [this](P1 p1, P2) { return PropertyChangeData(p1); } },
        MessageTable::On(GRAPH_MWI_CHANGE_PANEL_STATUS, this, &CRGraphModule::ChangePanelStatus),
        { GRAPH_MWI_NEED_TO_CONVERT, [this](P1 p1, P2) { return MwiNeedToConvert(p1); } },
        { GRAPH_MWI_CONVERT_TO_TYPE,
            [this](P1 p1, P2) {
                // Codes other than 0 and 1 count as "Ask"; there is no refusal. The change goes to
                // the whole list of charts, as the message names no window.
                const int code = int(p1);
                const QString type = code == 0 ? QStringLiteral("Middle")
                    : code == 1                ? QStringLiteral("Bid")
                                               : QStringLiteral("Ask");
                for (CRGraphWidget* widget : m_widgets)
                    CLineChanges::ResetType(widget, type);
                return 0;
            } },
        report(CORE_ST_COPY_FOR_GRAPH_DATA, true),
        report(CORE_ST_PASTE_FOR_GRAPH_DATA, false),
        window(ZQ_WINDOW_COMPONENT_GET_ST_TO_IMG_FILE,
            [](CRGraphWidget* widget, P2 p2) {
                // The message carries no length. This constant is the capacity the window is told,
                // so the sender's buffer must have room for 1024 char16_t units.
                constexpr int kPathCapacity = 1024;
                return widget->IsReportChart() && p2
                        && widget->SaveStToImgFile(reinterpret_cast<char16_t*>(p2), kPathCapacity)
                    ? 0
                    : 1;
            }),
        { ZQ_WINDOW_COMPONENT_SELECT_OBJ, [this](P1 p1, P2 p2) { return SelectObject(p1, p2); } },
        MessageTable::On(ZQ_WINDOW_COMPONENT_CREATE, this, &CRGraphModule::Create),
        { ZQ_WINDOW_COMPONENT_DELETE, [this](P1 p1, P2) { return Delete(p1); } },
        { ZQ_WINDOW_COMPONENT_RESIZE, [this](P1 p1, P2) { return Resize(p1); } },
        MessageTable::On(ZQ_WINDOW_COMPONENT_ADD_MDPA, this, &CRGraphModule::AddMdpa),
        MessageTable::On(ZQ_WINDOW_COMPONENT_DND_ACCEPT, this, &CRGraphModule::AcceptDnd),
        MessageTable::On(ZQ_WINDOW_COMPONENT_ADD_DPA, this, &CRGraphModule::AddDpa),
        { ZQ_WINDOW_COMPONENT_ST_CREATE_SYMBOL_SIGN,
            [this](P1 p1, P2 p2) { return CStSign::CreateSymbol(Find(p1), reinterpret_cast<void*>(p2)); } },
        { ZQ_WINDOW_COMPONENT_ST_CREATE_INDICATOR_SIGN,
            [this](
                P1 p1, P2 p2) { return CStSign::CreateIndicator(Find(p1), reinterpret_cast<void*>(p2)); } },
        { ZQ_WINDOW_COMPONENT_ST_DESTROY_SIGN,
            [this](P1 p1, P2 p2) { return CStSign::Destroy(Find(p1), reinterpret_cast<void*>(p2)); } },
        window(ZQ_WINDOW_COMPONENT_CREATE_ST_EVENT_LINE,
            [](CRGraphWidget* widget, P2 p2) { return widget->CreateStEventLine(record<stEventLine>(p2)); }),
        window(ZQ_WINDOW_COMPONENT_CREATE_ST_DEAL_LINE,
            [](CRGraphWidget* widget, P2 p2) { return widget->CreateStDealLine(record<stDealLine>(p2)); }),
        window(ZQ_WINDOW_COMPONENT_CLEAR_ST_LINE,
            [](CRGraphWidget* widget, P2) {
                widget->DeleteStLine();
                return 0;
            }),
        { ZQ_WINDOW_COMPONENT_RENAME_DPA,
            [this](P1 p1, P2 p2) {
                CRGraphWidget* widget = Find(p1);
                return widget && widget->RenameIndicatorsToName(record<coreNameInstrument>(p2)) ? 0 : 1;
            } },
        { ZQ_WINDOW_COMPONENT_SHOW_GRAPH_NEWS,
            [this](P1 p1, P2 p2) {
                return ZqWindowComponentShowGraphNews(Find(p1), record<zqwcShowNews>(p2));
            } },
        { ZQ_WINDOW_COMPONENT_TAKE_FOCUS, [this](P1 p1, P2) { return TakeFocusMessage(p1); } },
        { ZQ_WINDOW_COMPONENT_SHOW, [this](P1 p1, P2) { return Show(p1); } },
        { ZQ_WINDOW_COMPONENT_PRINT, [this](P1 p1, P2) { return Print(p1); } },
        MessageTable::On(ZQ_WINDOW_COMPONENT_GET_UNAME, this, &CRGraphModule::GetUName),
        MessageTable::On(ZQ_WINDOW_COMPONENT_GET_OWNER_FOR_OBJ, this, &CRGraphModule::GetOwnerForObject),
        { ZQ_WINDOW_COMPONENT_GET_CAPTION,
            [this](P1 p1, P2 p2) { return GetCaption(record<zqwcGetCaption>(p1), p2); } },
        MessageTable::On(ZQ_WINDOW_COMPONENT_SHOW_NEWS_MODE, this, &CRGraphModule::ShowNewsMode),
        { GRAPH_MWI_CREATE_MODULE_TOOLBAR, [this](P1 p1, P2) { return CreateModuleToolbar(p1); } },
        MessageTable::On(GRAPH_MWI_DELETE_MODULE_TOOLBAR, this, &CRGraphModule::DeleteModuleToolbar),
        { GRAPH_NEED_SHOW_NEWS, [this](P1 p1, P2) { return NeedShowNews(p1); } },
    };
    for (const MessageTable::Row& row : rows)
        table.Add(row);
    return table;
}

int CRGraphModule::PropertyChangeData(ZQ_WPARAM p1)
{
    auto* change = reinterpret_cast<PROPERTY_CHANGE*>(p1);
    if (!change || !change->object)
        return 1;
    // The object word is matched by address, first against the chart windows and then against the
    // trading overlay. A page that belongs to neither is answered with 1.
    if (CRGraphWidget* widget = Find(ZQ_WPARAM(change->object))) {
        widget->ApplyPropertyPage(change);
        return 0;
    }
    if (m_trade && change->object == static_cast<void*>(m_trade.get())) {
        m_trade->ApplyPropertyPage(change);
        return 0;
    }
    return 1;
}

// A second request replaces the first tool bar. The active chart binds its model at once, so
// the new buttons show its state without waiting for the next focus change.
int CRGraphModule::CreateModuleToolbar(ZQ_WPARAM p1)
{
    auto* host = reinterpret_cast<QWidget*>(p1);
    if (!host)
        return 1;
    // The old bar is removed only after the new host has been checked, so a request without a host
    // leaves the present tool bar in place.
    DeleteModuleToolbar();
    // The host becomes the Qt parent and deletes the bar with itself. DeleteModuleToolbar may
    // remove it earlier.
    m_toolbar = new GraphGui::GraphToolBarWidget(host);
    const QSize minimum = m_toolbar->minimumSize();
    // The host's minimum size only grows. A host minimum of 200 by 20 and a bar minimum of 150 by
    // 32 give 200 by 32.
    host->setMinimumSize(
        std::max(host->minimumWidth(), minimum.width()), std::max(host->minimumHeight(), minimum.height()));
    if (QLayout* layout = host->layout())
        layout->addWidget(m_toolbar);
    // A child made after its host was shown stays hidden until told.
    m_toolbar->show();
    for (CRGraphWidget* widget : m_widgets) {
        // The search stops at the first active chart, since TakeFocus leaves a single one active.
        // The model is bound before the button state is refreshed.
        if (widget->IsActiveChart()) {
            widget->ActivateGraphModel();
            widget->UpdateToolButtonState();
            break;
        }
    }
    return 0;
}

GraphGui::GraphToolBarWidget* CRGraphModule::GetGraphToolBarWidget() const
{
    return m_toolbar.data();
}

int CRGraphModule::DeleteModuleToolbar()
{
    // Deleting a null pointer does nothing, so CreateModuleToolbar and OnStopModule can call this
    // whether or not a bar exists.
    delete m_toolbar.data();
    return 0;
}

// News are wanted when the chart bound to the tool bar shows news labels or the news panel.
int CRGraphModule::NeedShowNews(ZQ_WPARAM p1) const
{
    auto* out = reinterpret_cast<int32_t*>(p1);
    if (!out)
        return 1;
    // Without a tool bar, or with no chart model bound to it, the answer written is 0. Charts that
    // are not bound to the bar do not count.
    const std::shared_ptr<GraphGui::GraphToolBarModel> model
        = m_toolbar ? m_toolbar->GetToolbarModel() : nullptr;
    *out = model && (model->GetShowNewsOnChart() || model->GetShowNewsPanel()) ? 1 : 0;
    return 0;
}

int CRGraphModule::CoreRebuildDpa(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CRGraphWidget* widget = Find(p1);
    if (!widget)
        return 1;
    widget->ReBuildIndicator(record<coreRebuildDpa>(p2));
    widget->UpdateTitle();
    return 0;
}

int CRGraphModule::MwiNeedToConvert(ZQ_WPARAM p1)
{
    auto* request = record<graphNeedToConvert>(p1);
    // The field count is the next free slot of the advice array, so a full array is refused before
    // anything is written.
    if (!request || !request->advice || request->count < 0 || request->count >= request->capacity)
        return 1;
    int groups = 0;
    int bidOrAsk = 0;
    int middle = 0;
    for (CRGraphWidget* widget : m_widgets) {
        groups += widget->GetIndicatorCount();
        bidOrAsk += widget->CountDpaByType("Ask") + widget->CountDpaByType("Bid");
        middle += widget->CountDpaByType("Middle");
    }
    int middleAccounts = 0;
    int bidAccounts = 0;
    if (m_trade) {
        m_trade->GetTradeData(false);
        // Account type 1 counts as a middle account and every other type as a bid account.
        for (const CTradeModule::acc_interf_struct& account : m_trade->Accounts())
            ++(account.account.type == 1 ? middleAccounts : bidAccounts);
    }
    const bool charts = !m_widgets.empty() && groups > 0;
    // The pair 0 and 3 is the answer when no advice applies. One bid account and no "Ask" or "Bid"
    // line give 1 and 1; otherwise one middle account and no "Middle" line give 1 and 0. If both
    // hold, the bid case wins because it is tested first. Two bid accounts rule the first case
    // out.
    graphPriceTypeAdvice advice { 0, 3 };
    if (charts && bidAccounts == 1 && bidOrAsk == 0)
        advice = { 1, 1 };
    else if (charts && middleAccounts == 1 && middle == 0)
        advice = { 1, 0 };
    // The answer is appended: with count at 2 it fills slot 2 and leaves count at 3, so entries
    // already in the array are kept.
    request->advice[request->count++] = advice;
    return 0;
}

// The window restores what its undo commands read, then hands the record back to the core.
int CRGraphModule::UndoStart(ZQ_WPARAM p1)
{
    const auto* undo = record<coreUndoStart>(p1);
    CRGraphWidget* widget = undo ? Find(ZQ_WPARAM(undo->ownerObject)) : nullptr;
    if (!widget)
        return 1;
    // A window that is still loading restores nothing, and no CORE_UNDO_STOP is sent for it, yet
    // the message counts as handled.
    if (widget->IsLoading())
        return 0;
    coreUndoData answer;
    widget->UndoPop(undo, &answer);
    if (ZQ_SEND_MESSAGE send = GetSendFunction())
        send(GetCoreHandle(), CORE_UNDO_STOP, reinterpret_cast<ZQ_WPARAM>(answer.record), 0);
    return 0;
}

int CRGraphModule::ChangePanelStatus(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // The first word is not the window itself but a record whose m_object is the window. The
    // second points to two 32-bit numbers, and both are read, so the sender must supply the pair.
    const auto* chart = record<CORE_OBJECT_SYSTEM>(p1);
    const auto* status = reinterpret_cast<const int32_t*>(p2);
    if (!chart || !status)
        return 1;
    CRGraphWidget* widget = Find(ZQ_WPARAM(chart->m_object));
    if (!widget) {
        LogError(QStringLiteral("MWI_SET_PANEL_STATE: wParam is not a GraphWidget |GraphModule.cpp|1423"));
        return 1;
    }
    widget->OnPaneleStatusChanged(status[0], status[1]);
    return 0;
}

int CRGraphModule::AcceptDnd(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CRGraphWidget* widget = Find(p1);
    if (!widget)
        return 1;
    CLineChanges::AcceptDND(widget, reinterpret_cast<const zqDNDStruct*>(p2));
    return 0;
}

int CRGraphModule::CoreUpdateDpa(ZQ_WPARAM p1)
{
    if (!p1)
        return 1;
    CRGraphWidget* widget = Find(ZQ_WPARAM(record<coreCoreUpdateDpaData>(p1)->subscriberObject));
    if (!widget)
        return 1;
    // A stopped window ignores the data and answers 0, so the sender does not see a failure.
    if (widget->IsStopped())
        return 0;
    widget->UpdateTitle();
    // The positions and the autoscroll below set the scroll bar in steps.
    const CTimeScrollBar::Settling settling(widget->GetScrollBar());
    // The order matters: the lines take the new data first, the positions are then brought up to
    // date, and the autoscroll works from those positions. The settling object is a local declared
    // before these steps, so it is released only after UpdateData has returned.
    widget->UpdateIndicatorPrimitives(record<coreCoreUpdateDpaData>(p1));
    widget->UpdatePrimitivePositionsAfterData();
    widget->MoveGraphics2Autopos();
    widget->UpdateData();
    return 0;
}

int CRGraphModule::ZqWindowComponentShowGraphNews(CRGraphWidget* widget, const zqwcShowNews* record)
{
    if (!widget || !record)
        return 1;
    auto item = std::make_unique<zqwcDataSourceItem>();
    // The zeroed record matters beyond the two fields set below: AddMdpa reads a view type out of
    // the tail bytes, and here it must come out as 0.
    std::memset(item.get(), 0, sizeof(zqwcDataSourceItem));
    item->dataSource = record->firstSource;
    item->instrument = record->firstInstrument;
    zqwcDataSourceList list { 1, item.get() };
    // The list and its item are locals of this function. That is enough, because AddMdpa reads
    // them before it returns. It answers 1 only when the window is not in the list.
    if (AddMdpa(reinterpret_cast<ZQ_WPARAM>(widget), reinterpret_cast<ZQ_LPARAM>(&list)) == 1)
        return 1;
    // The news series goes over the line of the instrument it is for.
    std::vector<CRPrimitive*> lines;
    // The lines are collected after AddMdpa, so an instrument it has just added can be found as
    // the host.
    widget->GetAllPrimitives(lines, true);
    CRPrimitive* host = nullptr;
    for (CRPrimitive* line : lines) {
        // The first line with a matching name is kept; later matches do not replace it.
        if (!host && line->NameIs(record->firstInstrument.name))
            host = line;
    }
    // If no line carries the instrument's name, the news series is attached to whichever line the
    // chart offers.
    if (!host)
        host = widget->GetAnyPrimitive();
    return CIndicatorCreator(widget).AddSecondaryPrimitive(
               record->secondInstrument.name, record->secondSource, host, nullptr, false)
        ? 0
        : 1;
}

void CRGraphModule::EmitEventIndicator(coreInfoCreateIndicator* record, int code) const
{
    // Nothing is sent until OnStartModule has fetched the event handle. The size goes along with
    // the record's address, so the record must be a complete coreInfoCreateIndicator.
    if (record && m_newsIndicatorEvent)
        CCoreModuleWrapper().CoreEmitEvent(
            m_newsIndicatorEvent, code, nullptr, record, int(sizeof(coreInfoCreateIndicator)));
}

int CRGraphModule::AddMdpa(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CRGraphWidget* widget = Find(p1);
    if (!widget)
        return 1;
    widget->setFocus(Qt::OtherFocusReason);
    const auto* list = record<zqwcDataSourceList>(p2);
    // A missing list or item array counts as zero items. The window still takes the focus, and the
    // title, desktop and position updates after the loop still run.
    const int count = list && list->items ? list->count : 0;
    for (int i = 0; i < count; ++i) {
        const zqwcDataSourceItem& item = list->items[i];
        coreNameInterface owner;
        // The result of the lookup is not checked. Clearing the record first means that a lookup
        // which fills nothing in leaves an empty provider name rather than stray bytes.
        std::memset(&owner, 0, sizeof owner);
        CCoreModuleWrapper().CoreGetInfoInterface(item.dataSource, owner);
        int32_t viewType = 0;
        // The view type sits in bytes 4 to 7 of the tail. Copying it with memcpy avoids reading an
        // int through a byte address that may not be aligned for one.
        std::memcpy(&viewType, item.tail + 4, sizeof viewType);
        // The buffer is one byte longer than the field. A provider name that fills the whole field
        // has no terminator of its own, and the extra zero byte ends it.
        char provider[sizeof owner.provider + 1] = {};
        std::memcpy(provider, owner.provider, sizeof owner.provider);
        widget->AddPrimaryPrimitive(
            item.instrument.name, item.instrument.type, item.instrument.period, provider, viewType, nullptr);
    }
    widget->UpdateTitle();
    widget->ChangeDesktop();
    widget->SetPositionsDirty(true);
    return 0;
}

int CRGraphModule::AddDpa(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CRGraphWidget* widget = Find(p1);
    if (!widget)
        return 1;
    return CDataSourceAdd(widget).AddDpa(record<zqwcDataSourceList>(p2));
}

int CRGraphModule::CoreStopWork(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CRGraphWidget* widget = Find(p1);
    if (!widget)
        return 1;
    widget->StopWork(p2);
    return 0;
}

int CRGraphModule::CoreStartWork(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CRGraphWidget* widget = Find(p1);
    if (!widget)
        return 1;
    widget->StartWork(p2);
    return 0;
}

int CRGraphModule::CoreLoadRequest(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // The null operation selects Serialize with true, the loading direction. CoreLoadDesktop
    // shares the same path but passes a window method instead.
    return LoadData(p1, p2, nullptr, "CORE_LOAD_REQUEST: wParam is not a GraphWidget");
}

int CRGraphModule::CoreSaveRequest(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return SaveData(p1, p2, nullptr, "CORE_SAVE_REQUEST: wParam is not a GraphWidget",
        "CORE_SAVE_REQUEST: can't create CXMLWorkData object");
}

int CRGraphModule::CoreSaveDesktop(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return SaveData(p1, p2, &CRGraphWidget::SaveDesktop, "CORE_SAVE_REQUEST: wParam is not a GraphWidget",
        "CRGraphModule::SaveData: can't create CXMLWorkData object");
}

int CRGraphModule::CoreLoadDesktop(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return LoadData(
        p1, p2, &CRGraphWidget::LoadDesktop, "CRGraphModule::LoadData: wParam is not a GraphWidget");
}

// Without a window operation the request is the state one (Serialize).
int CRGraphModule::LoadData(
    ZQ_WPARAM p1, ZQ_LPARAM p2, void (CRGraphWidget::*load)(CXMLWorkData&), const char* notChart)
{
    CRGraphWidget* widget = Find(p1);
    if (!widget) {
        // Q_FUNC_INFO names this shared function, so the text passed in by the caller is what
        // tells the requests apart in the log.
        LogError(QStringLiteral("%1 %2").arg(QLatin1String(notChart), QLatin1String(Q_FUNC_INFO)));
        return 1;
    }
    const auto* node = reinterpret_cast<const coreSzNode*>(p2);
    if (!node || !node->node) {
        LogError(QStringLiteral("CORE_LOAD_REQUEST: can't create CXMLWorkData object"));
        return 1;
    }
    {
        // The inner block ends the life of the work object before the title is rebuilt and the
        // cursor mode is read.
        CXMLWorkData work(GetCoreHandle(), node->serializer, node->node, GetSendFunction());
        if (load)
            (widget->*load)(work);
        else
            widget->Serialize(work, true);
    }
    widget->UpdateTitle();
    // The crosshair mode is asked for again after each successful load; a load that fails above
    // leaves the old one.
    ReadCrossCursorMode();
    return 0;
}

int CRGraphModule::SaveData(ZQ_WPARAM p1, ZQ_LPARAM p2, void (CRGraphWidget::*save)(CXMLWorkData&),
    const char* notChart, const char* noWork)
{
    CRGraphWidget* widget = Find(p1);
    if (!widget) {
        LogError(QStringLiteral("%1 %2").arg(QLatin1String(notChart), QLatin1String(Q_FUNC_INFO)));
        return 1;
    }
    const auto* node = reinterpret_cast<const coreSzNode*>(p2);
    if (!node || !node->node) {
        LogError(QLatin1String(noWork));
        return 1;
    }
    CXMLWorkData work(GetCoreHandle(), node->serializer, node->node, GetSendFunction());
    // Without a window operation the state is saved through Serialize, where false is the saving
    // direction.
    if (save)
        (widget->*save)(work);
    else
        widget->Serialize(work, false);
    // This comes last because the window has to put its data into the work object first. The
    // failure paths above return before a work object exists, so they write nothing.
    work.writeParameters();
    return 0;
}

void CRGraphModule::ReadCrossCursorMode()
{
    if (!GetSendFunction())
        return;
    // The local starts with the present mode, so if the main window leaves the number alone, the
    // mode stays as it was.
    int32_t mode = m_crossCursorMode;
    GetSendFunction()(m_mainWindowInterface, MWI_CROSS_CURSOR_MODE, 0, reinterpret_cast<ZQ_LPARAM>(&mode));
    m_crossCursorMode = mode;
}

int CRGraphModule::CoreSystemIsLoading(ZQ_WPARAM p1)
{
    const auto* state = record<coreStateLoading>(p1);
    if (!state)
        return 0;
    // State 1 only drops the cached work and tells the windows nothing. Any other state counts as
    // the end of loading and calls OnLoaded on the windows. A message without a record is accepted
    // and ignored.
    if (state->state == 1) {
        m_cachedWork.reset();
        return 0;
    }
    for (CRGraphWidget* widget : m_widgets)
        widget->OnLoaded();
    return 0;
}

int CRGraphModule::OnMainWindowLoading()
{
    m_mainWindowState = 1;
    m_mainWindowWidget = CMainWindowModuleWrapper().GetWindow();
    // The status bar is made once and reused if the main window loads again, while the window
    // pointer is fetched anew each time. OnMainWindowClosing resets only the state number.
    if (!m_statusBar)
        m_statusBar = std::make_unique<CTextStatusBar>(this);
    return 0;
}

int CRGraphModule::OnMainWindowClosing()
{
    m_mainWindowState = 0;
    return 0;
}

int CRGraphModule::CoreMwindowSessionClose()
{
    // The loop runs over a copy, so a change to m_widgets made during ClearAll cannot invalidate
    // it. The windows are cleared here, not deleted, and stay in the list.
    const std::vector<CRGraphWidget*> widgets = m_widgets;
    for (CRGraphWidget* widget : widgets)
        widget->ClearAll();
    return 0;
}

// A refusal names the requested level; a record without a reply to take it fails the message.
int CRGraphModule::MwiCheckItemLevel(ZQ_WPARAM p1)
{
    const auto* record = reinterpret_cast<const mwiCheckItemLevel*>(p1);
    if (!record)
        return 0;
    const int current = record->currentLevel;
    const int requested = record->newLevel;
    // The answer 0 covers both outcomes: a permitted change returns here without calling back, and
    // a refusal is delivered through the callback. Going from level 3 to level 2, for instance, is
    // refused when unsupported drawings were found and horizontal lines were not.
    if (CLevelCheck::IsPossibleToChangeLevel(current, requested, CLevelCheck::Collect(m_widgets, requested)))
        return 0;
    const auto* callback = static_cast<const LevelCheckCallback*>(record->callback);
    if (!callback || !*callback) {
        LogError(QStringLiteral("MWI_CHECK_LEVEL_CHANGE: no reply callback"));
        return 1;
    }
    // The callback is copied before it is called, so the call does not depend on the sender's
    // record staying alive while it runs. The delayed reply below does the same.
    const LevelCheckCallback reply = *callback;
    reply(tr("G0214") + QStringLiteral(" %1.").arg(requested), CallbackStatus(4));
    return 0;
}

// The chart never holds a level change back; a payload without a reply is only logged.
void CRGraphModule::MwiDelaySwitchLevelReply(const ZQEvent& event)
{
    const auto* record = static_cast<const mwiCheckItemLevel*>(event.data);
    const auto* callback = record ? static_cast<const DelayedLevelCheckCallback*>(record->callback) : nullptr;
    if (!callback || !*callback) {
        LogError(QStringLiteral("DelayChangeLevelEvent: no reply callback"));
        return;
    }
    const DelayedLevelCheckCallback reply = *callback;
    reply(tr("G0214") + QStringLiteral(" %1.").arg(record->newLevel), CallbackReady, this);
}

int CRGraphModule::OnLevelChanged(ZQ_WPARAM, ZQ_LPARAM)
{
    for (CRGraphWidget* widget : m_widgets) {
        // Only the active chart's buttons are refreshed, and only while it is visible. The loop
        // ends there.
        if (widget->IsActiveChart() && widget->isVisible()) {
            widget->UpdateToolButtonState();
            break;
        }
    }
    return 0;
}

int CRGraphModule::Create(zqwcCreateComponent* request)
{
    if (!request)
        return 1;
    // Cleared before anything can fail, so a refused request never leaves an old pointer for the
    // caller to use.
    request->component = nullptr;
    // The window registers its trade settings while it is built.
    CTradeModule& trade = TradeModule();
    CRGraphWidget* widget = nullptr;
    // An exception from the constructor ends the request before the list is touched. C++ releases
    // the memory of the half-built object itself, so there is nothing to delete here.
    try {
        widget = new CRGraphWidget(this, GetModuleHandle(), request->parentWindow, request->frameWindow);
    } catch (...) {
        LogError(QStringLiteral("CRGraphModule: can't create a chart window"));
        return 1;
    }
    const bool report = request->mode == ZQWC_MODE_REPORT;
    widget->SetReportChart(report);
    widget->SetAutoScroll(!report);
    // This address is the window's identity from now on: later messages carry it as their first
    // word and Find looks it up.
    request->component = widget;
    widget->UpdateToolButtonState();
    widget->show();
    // The window joins the list before the trade data is handed out, so UpdateAllTradeData reaches
    // it too. Start is called for each new window, not just the first.
    m_widgets.push_back(widget);
    trade.Start();
    m_tradeData = trade.GetTradeData(false);
    UpdateAllTradeData();
    return 0;
}

// Made on first need rather than with the module: its pictures need the application object.
CTradeModule& CRGraphModule::TradeModule()
{
    if (!m_trade)
        m_trade = std::make_unique<CTradeModule>(this);
    return *m_trade;
}

// A null symbol returns all the windows; otherwise only those that show the instrument are listed.
// The pointers stay owned by the module and are valid only until a window is deleted.
std::vector<QWidget*> CRGraphModule::GetWidgetList(const char* symbol) const
{
    std::vector<QWidget*> out;
    for (CRGraphWidget* widget : m_widgets)
        if (!symbol || widget->ShowsInstrument(symbol))
            out.push_back(widget);
    return out;
}

void CRGraphModule::UpdateAllTradeData()
{
    for (CRGraphWidget* widget : m_widgets) {
        widget->UpdateTradeData();
        widget->update();
    }
}

// Only asks for a repaint. Qt queues update() and merges repeated requests, so frequent calls from
// the overlay do not each cause a paint.
void CRGraphModule::UpdateScreenFromTrade()
{
    for (CRGraphWidget* widget : m_widgets)
        widget->update();
}

// Stronger than UpdateScreenFromTrade: each window's picture is invalidated before the repaint is
// asked for.
void CRGraphModule::UpdateAllScreenBuffer()
{
    for (CRGraphWidget* widget : m_widgets) {
        widget->InvalidatePicture();
        widget->update();
    }
}

int CRGraphModule::Delete(ZQ_WPARAM p1)
{
    CRGraphWidget* widget = Find(p1);
    if (!widget)
        return 1;
    if (GetSendFunction()) {
        // The core is told to erase the undo entries while the window still exists, since they are
        // keyed by its address. The record is a local and serves only for the length of the call.
        CORE_OBJECT_SYSTEM root { m_interface, widget };
        GetSendFunction()(GetCoreHandle(), CORE_ERASE_UNDO_FOR_ROOT, reinterpret_cast<ZQ_WPARAM>(&root), 0);
    }
    // The window leaves the list before it is deleted, so messages that arrive during its
    // destruction no longer find it.
    DeleteFromWidgetList(widget);
    delete widget;
    return 0;
}

int CRGraphModule::Resize(ZQ_WPARAM p1)
{
    CRGraphWidget* widget = Find(p1);
    if (!widget)
        return 1;
    if (QWidget* parent = widget->parentWidget()) {
        const QRect frame = parent->geometry();
        // QRect::right() is left plus width minus 1, hence the added 1. A parent 800 wide at left
        // 0 has right 799, and 799 - 0 + 1 gives 800 again. A window without a parent keeps its
        // size.
        widget->resize(frame.right() - frame.left() + 1, frame.bottom() - frame.top() + 1);
    }
    return 0;
}

void CRGraphModule::TakeFocus(CRGraphWidget* widget)
{
    if (widget->IsLoading())
        return;
    // All charts are made inactive before one is made active, which keeps a single active chart
    // for the loops that stop at the first. The model is bound before the buttons are refreshed so
    // that they show this chart's state. A loading window returns above and changes nothing.
    for (CRGraphWidget* other : m_widgets)
        other->SetActiveChart(false);
    widget->SetActiveChart(true);
    widget->setFocus(Qt::OtherFocusReason);
    widget->ActivateGraphModel();
    widget->ShowPropertyPage();
    widget->UpdateToolButtonState();
}

int CRGraphModule::TakeFocusMessage(ZQ_WPARAM p1)
{
    CRGraphWidget* widget = Find(p1);
    if (!widget)
        return 1;
    TakeFocus(widget);
    return 0;
}

int CRGraphModule::Show(ZQ_WPARAM p1)
{
    CRGraphWidget* widget = Find(p1);
    if (!widget)
        return 1;
    // A loading window is left as it is, but the answer is still 0; only an unknown window gives
    // 1. Print follows the same rule.
    if (!widget->IsLoading()) {
        widget->SetHidden(false);
        widget->update();
    }
    return 0;
}

int CRGraphModule::Print(ZQ_WPARAM p1)
{
    CRGraphWidget* widget = Find(p1);
    if (!widget)
        return 1;
    if (!widget->IsLoading())
        widget->Print();
    return 0;
}

int CRGraphModule::GetUName(zqwcNameCompUnicode* request)
{
    return Common::FillComponentName(request, tr("G0019"), QStringLiteral(":/graphlogo.png"));
}

// The chart that is the object, or that shows a line of the data item or a drawing object with
// that handle.
int CRGraphModule::GetOwnerForObject(zqwcGetOwnerForObj* request)
{
    if (!request)
        return 1;
    for (CRGraphWidget* widget : m_widgets) {
        // A fresh search is made for each window. If the object is the window itself, the walk
        // through its lines is skipped. When several charts hold the object, the first in list
        // order is the owner, and the output fields are written only on a match.
        Graph::FindObject objects { request->m_object };
        if (static_cast<void*>(widget) != request->m_object && !Graph::WalkPrimitives(widget, objects).found)
            continue;
        request->ownerInterface = m_interface;
        request->ownerObject = widget;
        return 0;
    }
    return 1;
}

// The drawing object becomes the only selected object of every chart.
int CRGraphModule::SelectObject(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    auto* request = record<zqwcSelectObject>(p2);
    if (!request)
        return 0;
    // Cleared before the lookups, so the early exits below report a miss. The caller has to read
    // this field, because the return value is 0 either way.
    request->found = 0;
    CRGraphWidget* widget = Find(p1);
    CRLineStudy* study = widget ? widget->FindLS(request->object) : nullptr;
    if (!study)
        return 0;
    // The old selection is dropped only once the object has been found; a miss leaves what was
    // selected in the overlay and the charts.
    if (m_trade)
        m_trade->SelectAll(false);
    for (CRGraphWidget* each : m_widgets) {
        each->SelectAllPrimitives(false);
        each->SelectAllLS(false);
    }
    study->SetSelected(true);
    widget->InvalidatePicture();
    widget->update();
    request->found = 1;
    return 0;
}

int CRGraphModule::GetCaption(zqwcGetCaption* request, ZQ_LPARAM p2)
{
    if (!request)
        return 1;
    CRGraphWidget* widget = Find(ZQ_WPARAM(request->component));
    if (!widget)
        return 1;
    // The title is rebuilt even when no buffer was given, so the message also works as a refresh.
    // A title longer than the capacity is cut, not refused.
    const QString title = widget->UpdateTitle();
    if (p2 && request->capacity > 0)
        Common::SetFixedUtf16Text(
            reinterpret_cast<void*>(p2), size_t(request->capacity), title, Common::FixedOverflow::Cut);
    return 0;
}

int CRGraphModule::ShowNewsMode(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CRGraphWidget* widget = Find(p1);
    if (!widget)
        return 1;
    widget->SetShowNewsMode(p2 != 0);
    return 0;
}
