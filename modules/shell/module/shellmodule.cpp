/*
 * Connects the shell's main window to the core. Messages are answered from the table built in the
 * constructor, and events enter through DoCoreReciveEvent. OnStartModule looks up the other
 * components and subscribes to events, CoreStartMainWindow builds the window, and CoreStopModule
 * takes both down. Account events and OnAuthorizationCompleted switch the window between its
 * logged-out and logged-in state, and the latter also loads the account's desktop. The module can
 * run without a main window, so m_mainWindow is tested before use. The link getters read fixed
 * byte offsets in two records fetched from the core.
 */
#include "modules/shell/module/shellmodule.h"
#include "common/utf16/fixedutf16.h"
#include "modules/shell/highlight/highlightmanager.h"
#include "modules/shell/infopages/tariffsinformation.h"

#include "api/brandingmessages.h"
#include "api/configrecords.h"
#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/foldermessages.h"
#include "api/gamemoderecords.h"
#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "api/newsmessages.h"
#include "api/propertymessages.h"
#include "api/propertyrecords.h"
#include "api/transportmessages.h"
#include "common/text/fixedcopy.h"
#include "framework/api/frameworkmessages.h"
#include "framework/highlight/messagestorerecords.h"
#include "framework/l10n/ctranslatemanager.h"
#include "framework/levels/levelsmanager.h"
#include "framework/levels/settingsserializer.h"
#include "framework/module/loadingstate.h"
#include "framework/tips/messagestorageclient.h"
#include "framework/tips/messagewindowclient.h"
#include "framework/tips/tipswindowclient.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/models/standardmodels.h"
#include "gui/splitter/splitter.h"
#include "modules/shell/desks/serialize.h"
#include "modules/shell/gui/mainwindow.h"
#include "modules/shell/module/shellmoduleeventhandler.h"
#include "modules/shell/module/shelltranslations.h"
#include "modules/shell/properties/mainmainpropertyproviderfactory.h"
#include "modules/shell/properties/mainmoduleproperties.h"
#include "modules/shell/properties/mainpropertymanager.h"
#include "modules/shell/propertywindow/propertywindow.h"
#include "modules/shell/settings/settingsmodel.h"
#include "modules/shell/settings/settingswindow.h"
#include "modules/shell/tips/ctipsmanager.h"
#include "services/instruments/storage/instrumentsstorage.h"

#include "framework/log/loghelper.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <vector>

namespace {
constexpr const char* kLevelDelayEvent = "DelayChangeLevelEvent";
constexpr const char* kHighlightEvent = "HighlightActiveInstrumentEvent";
// "Tips window event": the message store asks for the tips of the level.
constexpr int kShowTipsEvent = 3003;

// Turns a message parameter into a typed pointer with no check. Zero becomes a null pointer, so
// handlers that dereference the result themselves test for it first.
template <class T> T* record(ZQ_WPARAM p)
{
    return reinterpret_cast<T*>(p);
}

// A NUL-terminated UTF-16 text at a byte offset of a packed record.
QString TextAt(const void* base, size_t offset, size_t units)
{
    if (!base)
        return QString();
    // The offset counts bytes but the length counts UTF-16 units: 1024 units copy 2048 bytes. The
    // extra zero unit ends the text even when the field is full, and copying first means the
    // source needs no char16_t alignment.
    std::vector<char16_t> text(units + 1, 0);
    std::memcpy(text.data(), static_cast<const char*>(base) + offset, units * sizeof(char16_t));
    return QString::fromUtf16(text.data());
}

// Request types of a dealing notification that mean the dealing module is busy.
bool IsBusyRequest(uint32_t type)
{
    return type == 3 || type == 6 || type == 7 || type == 11;
}
} // namespace

// The table ties each message to its handler, and DoReceiveMessageWrap answers from it, so a new
// handler needs an entry here as well as a method. Showing and refreshing a property page share
// one handler.
ShellModule::ShellModule()
    : m_siteLinks(std::make_unique<csmWWWData>())
    , m_accountLinks(std::make_unique<csmNameGetAccountData>())
    , m_messages({
          MessageTable::On(CORE_START_MAIN_WINDOW, this, &ShellModule::CoreStartMainWindow),
          MessageTable::On(MWI_GET_WINDOW_HANDLE, this, &ShellModule::MWIGetWindowHandle),
          MessageTable::On(MWI_GET_PROXY_SET, this, &ShellModule::MWIGetProxySet),
          MessageTable::On(MWI_SHOW_TAB_PAGE, this, &ShellModule::MWIShowTabPage),
          MessageTable::On(MWI_GET_STATE_CONNECT, this, &ShellModule::MWIGetStateConnect),
          MessageTable::On(MWI_GET_DEALING_PARAM, this, &ShellModule::MWIGetDealingParam),
          MessageTable::On(MWI_CREATE_TOOLBAR, this, &ShellModule::MWICreateToolBar),
          MessageTable::On(MWI_SWITCH_TO_LEVEL, this, &ShellModule::MWISwitchToLevel),
          MessageTable::On(MWI_SHOW_NEWS_ON_CHART, this, &ShellModule::MWIShowNewsOnChart),
          MessageTable::On(MWI_SET_CONNECTION_STATUS, this, &ShellModule::MWISetConnectionStatus),
          MessageTable::On(MWI_SAVE_ACCOUNT_DESKTOP, this, &ShellModule::MWISaveAccountDesktop),
          MessageTable::On(MWI_CHECK_GAME_MODE_STATUS, this, &ShellModule::MWICheckGameModeStatus),
          MessageTable::On(MWI_PROPERTIES_SERIALIZE, this, &ShellModule::MWIPropertiesSerialize),
          MessageTable::On(MWI_SAVE_PROPERTIES, this, &ShellModule::MWISaveProperties),
          MessageTable::On(MWI_GET_MAIN_PROPERTY_CONTAINER, this, &ShellModule::MWIGetMainPropertyContainer),
          MessageTable::On(MWI_CLOSE_MAIN_WINDOW_DIALOGS, this, &ShellModule::MWICloseMainWindowDialogs),
          MessageTable::On(MWI_UPDATE_STATUS_BAR, this, &ShellModule::MWIUpdateStatusBar),
          MessageTable::On(NI_UPDATE_NEWS_MAIN, this, &ShellModule::NIUpdateNewsMain),
          MessageTable::On(PROP_SHOW_PROPERTIES, this, &ShellModule::PropShowProperties),
          MessageTable::On(PROP_SHOW_PROPERTY_PAGE, this, &ShellModule::PropShowPropertyPage),
          MessageTable::On(PROP_REFRESH_PROPERTY_PAGE, this, &ShellModule::PropShowPropertyPage),
          MessageTable::On(PROP_PAGE_CLOSED, this, &ShellModule::PropPageClosed),
          MessageTable::On(PROP_AUTOSCROLL_VALUE, this, &ShellModule::PropPageIsOpen),
      })
{
    m_eventHandler = std::make_unique<ShellModuleEventHandler>();
    m_storageClient = std::make_unique<Msg::MessageStorageClient>();
    // With both records zeroed, the link getters return empty texts until OnStartModule has read
    // the links.
    std::memset(static_cast<void*>(m_siteLinks.get()), 0, sizeof(csmWWWData));
    std::memset(static_cast<void*>(m_accountLinks.get()), 0, sizeof(csmNameGetAccountData));
}

// The explicit resets fix the order of destruction whatever the order of the members. The tips
// manager was given the tips client, so it goes before it.
ShellModule::~ShellModule()
{
    m_tipsManager.reset();
    m_tipsClient.reset();
    m_mainWindow.reset();
    m_msgWndClient.reset();
}

ShellModule* ShellModule::Instance()
{
    // The cast gives null when GetModule returns null or a module of another type.
    return dynamic_cast<ShellModule*>(GetModule());
}

// Hands out the handles that OnStartModule looked up, so it is of use after that call. A value
// that matches no case gives null.
void* ShellModule::ComponentHandle(Component component) const
{
    switch (component) {
    case Component::QuotesTable:
        return m_quotesTable;
    case Component::TradeTable:
        return m_tradeTable;
    case Component::Chart:
        return m_chart;
    case Component::PriceSource:
        return m_priceSource;
    case Component::News:
        return m_news;
    case Component::DealingWindow:
        return m_dealingWindow;
    case Component::Dealing:
        return m_dealing;
    case Component::NewsPanel:
        return m_newsPanel;
    }
    return nullptr;
}

ModuleServices ShellModule::Services()
{
    ModuleServices services
        = Model::StandardServices(std::make_shared<mainshell::MainPropertyProviderFactory>());
    // The main property manager goes to the front of the list and the instruments storage to its
    // end. The storage's callbacks capture this, so the module must outlive the storage;
    // CoreStopModule resets that provider.
    services.more.insert(
        services.more.begin(), { MainPropertyManagerType, [] {
                                    return std::make_shared<MainPropertyManager>(
                                        std::make_shared<mainshell::MainMainPropertyProviderFactory>());
                                } });
    services.more.push_back(Common::InstrumentsStorage::AsService(
        [this](const std::vector<std::pair<int, Common::InstrumentsStorage::Instrument>>& list) {
            OnAppendInstruments(list);
        },
        [this](
            const std::vector<Common::InstrumentsStorage::Instrument>& list) { OnRemoveInstruments(list); }));
    return services;
}

int ShellModule::DoInitialize(bool first)
{
    if (first) {
        // A module kept loaded across two cores starts afresh with the second one.
        m_mainWindow.reset();
        m_gameMode = false;
        m_core = CCoreModuleWrapper();
        m_accounts.Reset();
    }
    // Runs on each call, not just on the first one.
    MainGui::TariffsInformation::BuildTable();
    return 0;
}

int ShellModule::OnCreateInterface(ZQ_WPARAM argc, ZQ_LPARAM argv)
{
    return CoreCreateInterface(argc, argv);
}

int ShellModule::CoreCreateInterface(ZQ_WPARAM, ZQ_LPARAM)
{
    if (GetSendFunction()) {
        coreAddInterface registration;
        // Cleared first, so that fields not set below reach the core as zero.
        std::memset(static_cast<void*>(&registration), 0, sizeof registration);
        Common::CopyFixed(registration.type, "MAINWINDOW");
        Common::CopyFixed(registration.provider, "QUORVEL");
        Common::CopyFixed(registration.name, "quorvelMainWindow");
        registration.module = GetModuleHandle();
        registration.object = this;
        GetSendFunction()(GetCoreHandle(), CORE_ADD_INTERFACE, reinterpret_cast<ZQ_WPARAM>(&registration), 0);
        // The object is read back from the record after the call, so a pointer the core put there
        // would become the event interface. With no send function there is nobody to register
        // with, and the module names itself.
        SetEventInterface(registration.object);
    } else {
        SetEventInterface(this);
    }
    return 0;
}

// The order counts. The component lookups come before m_accounts.Init, which takes the dealing
// handle found by them, and the tips client exists and is subscribed before the tips manager
// receives it.
int ShellModule::OnStartModule()
{
    if (auto instruments = GetProvider<Common::InstrumentsStorage>())
        instruments->Start();
    // The lookup uses the same three keys, type, provider and name, that CoreCreateInterface fills
    // in for this module.
    m_quotesTable = m_core.CoreGetInterface("Windowcomponent", "QUORVEL", "QuoteVantorTable");
    m_tradeTable = m_core.CoreGetInterface("Windowcomponent", "QUORVEL", "TradeTable");
    m_chart = m_core.CoreGetInterface("Windowcomponent", "QUORVEL", "Graphics Vantor");
    m_news = m_core.CoreGetInterface("Windowcomponent", "QUORVEL", "zqNewsVantor");
    m_dealingWindow = m_core.CoreGetInterface("Windowcomponent", "QUORVEL", "DealingVantor");
    m_newsPanel = m_core.CoreGetInterface("Windowcomponent", "QUORVEL", "NewsPanel");
    m_dealing = m_core.CoreGetInterface("DEALING", "QUORVEL", "VantorDealingQuorvel");
    m_priceSource = m_core.CoreGetInterface("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
    // CoreEventGet gives a handle for emitting, as m_proxyEvent is used in EmitProxyChangedEvent,
    // while CoreEventSubscribe asks for delivery. The highlight event is used both ways, so this
    // module can receive what it emitted itself.
    m_levelDelayEvent = m_core.CoreEventGet(QString::fromLatin1(kLevelDelayEvent));
    m_proxyEvent = m_core.CoreEventGet(QString::fromLatin1(ZQ_PROXY_SETTINGS_EVENT));
    m_core.CoreEventSubscribe(QString::fromLatin1(ZQ_GAME_MODE_EVENT));
    m_highlightEvent = m_core.CoreEventGet(QString::fromLatin1(kHighlightEvent));
    m_accounts.Init(m_dealing);
    InitProgramName();
    ReadCustomization();
    ReadAccountLinks();
    ReadSiteLinks();
    ReadTypeAccount();
    m_core.CoreEventSubscribe(QString::fromLatin1(kHighlightEvent));
    m_core.CoreEventSubscribe(QString::fromLatin1(ZQ_DEALING_EVENT_NAME));
    m_tipsClient = std::make_shared<Msg::TipsWindowClient>(this);
    m_tipsClient->SubscribeEvents();
    m_msgWndClient = std::make_shared<Msg::MessageWindowClient>(this);
    m_msgWndClient->SubscribeEvents();
    m_storageClient->SubscribeEvents();
    m_tipsManager = std::make_shared<MainGui::CTipsManager>(this, m_tipsClient);
    m_highlightManager = std::make_shared<MainGui::HighlightManager>(this);
    m_highlightManager->Init();
    return 0;
}

int ShellModule::CoreStartMainWindow(ZQ_WPARAM, ZQ_LPARAM)
{
    // Settings are loaded before the window is built, and the desktop data before it is shown.
    levels::SettingsSerializer::Load(true);
    // Destroys the old window first. The assignment below would otherwise build the new one while
    // the old one still existed.
    m_mainWindow.reset();
    m_mainWindow = std::make_unique<Gui::MainWindow>();
    m_mainWindow->InitStartPage();
    m_mainWindow->LoadDesktopData();
    m_mainWindow->setVisible(true);
    return 0;
}

int ShellModule::OnStopModule()
{
    return CoreStopModule();
}

int ShellModule::CoreStopModule()
{
    m_core.CoreEventUnSubscribe(QString::fromLatin1(kHighlightEvent));
    m_core.CoreEventUnSubscribe(QString::fromLatin1(ZQ_DEALING_EVENT_NAME));
    m_core.CoreEventUnSubscribe(QString::fromLatin1(ZQ_GAME_MODE_EVENT));
    // This call names m_accounts as the object, beside the module's own subscription to the same
    // event ended above.
    m_core.CoreEventUnSubscribe(QString::fromLatin1(ZQ_DEALING_EVENT_NAME), GetEventInterface(), &m_accounts);
    m_highlightManager.reset();
    // From here on the storage's callbacks find no main window and return at once, even if
    // resetting the storage should trigger them.
    m_mainWindow.reset();
    // The Qt objects of the services go while the application object still exists.
    for (ProviderTypes kind : { InstrumentsStorageType, FontModelType, FontManagerType, TranslateModelType,
             TranslateManagerType, MainPropertyManagerType, LevelsManagerType, PropertyManagerType })
        ResetProvider(kind);
    return 0;
}

int ShellModule::DoReceiveMessageWrap(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return m_messages.Answer(message, p1, p2);
}

int ShellModule::MWIGetWindowHandle(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (!p1)
        return 1;
    // Without a window the answer is still 0 and the caller's variable keeps its value, so a
    // caller has to preset it to tell the two cases apart.
    if (m_mainWindow)
        *record<QWidget*>(p1) = m_mainWindow.get();
    return 0;
}

std::shared_ptr<mainshell::MainModuleProperties> ShellModule::MainProperties() const
{
    // The result is null when there is no manager, when it has no provider, or when the provider
    // is of another class.
    auto manager = GetProvider<MainPropertyManager>();
    if (!manager || !manager->GetProvider())
        return nullptr;
    // The provider lives as long as its manager, which the caller keeps through the result.
    auto* properties = dynamic_cast<mainshell::MainModuleProperties*>(manager->GetProvider());
    return properties ? std::shared_ptr<mainshell::MainModuleProperties>(manager, properties) : nullptr;
}

int ShellModule::MWIGetProxySet(ZQ_WPARAM p1, ZQ_LPARAM)
{
    auto* state = record<mwiProxyState>(p1);
    if (!state)
        return 1;
    if (auto properties = MainProperties())
        properties->GetProxyData(state, false);
    // In game mode a value of 1 is reported as 0, while other values pass unchanged. The change is
    // made in the caller's record, after the properties have filled it.
    if (state->use == 1 && m_gameMode)
        state->use = 0;
    return 0;
}

int ShellModule::MWIShowTabPage(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (!p1 || !m_mainWindow)
        return 1;
    // The parameter points to the page name as NUL-terminated UTF-16 text.
    m_mainWindow->SetActiveGraphPage(QString::fromUtf16(record<const char16_t>(p1)));
    return 0;
}

int ShellModule::MWIGetStateConnect(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (!p1)
        return 1;
    *record<int32_t>(p1) = 1;
    return 0;
}

int ShellModule::MWIGetDealingParam(ZQ_WPARAM p1, ZQ_LPARAM)
{
    // The value written is the reverse of the question asked of the window: 0 means that deals go
    // through the wizard, 1 that they do not.
    if (!p1 || !m_mainWindow)
        return 1;
    *record<int32_t>(p1) = m_mainWindow->IsWizardDeal() ? 0 : 1;
    return 0;
}

int ShellModule::MWICreateToolBar(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (!p1 || !m_mainWindow)
        return 1;
    return m_mainWindow->CreateModuleArea(record<mwiMainWindowToolbar>(p1));
}

int ShellModule::MWISwitchToLevel(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (!m_mainWindow)
        return 1;
    // The level travels in the parameter itself and not behind a pointer.
    m_mainWindow->LevelChanged(int(p1), false);
    return 0;
}

int ShellModule::MWIShowNewsOnChart(ZQ_WPARAM, ZQ_LPARAM p2)
{
    // Message answers use 0 for success and 1 for failure, the reverse of the window's bool. A
    // missing window counts as a failure.
    return m_mainWindow && m_mainWindow->ShowNewsOnChart(p2 != 0) ? 0 : 1;
}

int ShellModule::MWISetConnectionStatus(ZQ_WPARAM p1, ZQ_LPARAM)
{
    return m_mainWindow && m_mainWindow->SetConnectionStatus(record<const mwiConnectionStatus>(p1)) ? 0 : 1;
}

int ShellModule::MWISaveAccountDesktop(ZQ_WPARAM, ZQ_LPARAM)
{
    return SaveAccountDesktops();
}

// Asks the dealing module twice: first for the number of accounts, then for their records in a
// buffer of that size. Having no dealing module or no accounts counts as success, since there is
// nothing to save.
int ShellModule::SaveAccountDesktops()
{
    if (!GetSendFunction() || !m_dealing)
        return 0;
    zqdCountAccount count {};
    GetSendFunction()(m_dealing, ZQDEALING_GET_COUNT_ACCOUNT, reinterpret_cast<ZQ_WPARAM>(&count), 0);
    if (count.accounts <= 0)
        return 0;
    std::vector<zqdDealAccount> accounts;
    // The count comes from another module, so a huge value can make the allocation fail; that is
    // logged and answered with 1 instead of leaving the handler as an exception.
    try {
        accounts.resize(size_t(count.accounts));
    } catch (const std::bad_alloc&) {
        ShowLogInfo(LogTypeError, LogLevel4,
            QStringLiteral("Error bad_alloc in <ShellModule::MWISaveAccountDesktop>"));
        return 1;
    }
    std::memset(static_cast<void*>(accounts.data()), 0, accounts.size() * sizeof(zqdDealAccount));
    zqdListDealAccount list { count.accounts, accounts.data() };
    GetSendFunction()(m_dealing, ZQDEALING_GET_LIST_ACCOUNT, reinterpret_cast<ZQ_WPARAM>(&list), 0);
    // The dealing module may write back another count. Clamping keeps the loop inside the buffer:
    // with room for 3 records, an answer of 5 gives 3 and an answer of -1 gives 0.
    const size_t filled = size_t(std::clamp(list.count, 0, count.accounts));
    // The window's present state is written into the folder of each account returned, not just the
    // active one.
    for (size_t i = 0; i < filled; ++i)
        SaveUserData(
            QString::fromLatin1(accounts[i].name, int(strnlen(accounts[i].name, sizeof accounts[i].name))));
    return 0;
}

QString ShellModule::AccountFolder(const QString& accountName) const
{
    // The account name becomes part of a path, so a name that fails the folder check is refused
    // before any path is built. Callers take the empty result as having no folder.
    if (!levels::SettingsSerializer::IsSafeFolderName(accountName)) {
        LogHelper::ShowLogInfo(LogTypeInfo, LogLevel3,
            QStringLiteral("An account name that names no folder: its desktop is neither read nor written"));
        return QString();
    }
    const QString users = QDir::fromNativeSeparators(m_core.GetTypeFolder(ZqFoldUsers));
    if (users.isEmpty())
        return QString();
    return users + QLatin1Char('/') + accountName;
}

void ShellModule::SaveUserData(const QString& accountName)
{
    const QString folder = AccountFolder(accountName);
    // Nothing is saved when the name is refused, the window is missing or the folder cannot be
    // made. mkpath also succeeds for a folder that already exists.
    if (folder.isEmpty() || !m_mainWindow || !QDir().mkpath(folder))
        return;
    serialize_user_data::Serialize document;
    if (document.OpenUserDesktop(folder) && document.getRoot())
        m_mainWindow->Save(*document.getRoot());
    document.Close();
}

void ShellModule::LoadUserData(const QString& accountName)
{
    // The settings are loaded and applied before the window is tested, so they take effect even
    // without one. The desktop alone needs the window.
    levels::SettingsSerializer::Load(false);
    // Handing the loaded settings back at once lets every module check and apply them.
    settings::SettingsModel(nullptr).Save();
    if (!m_mainWindow)
        return;
    const QString folder = AccountFolder(accountName);
    serialize_user_data::Serialize document;
    if (!folder.isEmpty() && document.OpenUserDesktop(folder, serialize_user_data::Serialize::ReadOnly)
        && document.getRoot()) {
        m_mainWindow->Load(*document.getRoot());
    } else {
        // No desktop document: an empty one gives the default desk.
        CXMLWorkData empty;
        m_mainWindow->Load(empty);
    }
    document.Close();
}

void ShellModule::Load()
{
    const QString name = GetActiveAccountName();
    if (name.isEmpty())
        return;
    // Lives until the function returns and so spans the whole of LoadUserData.
    LoadingState loading;
    LoadUserData(name);
}

void ShellModule::BroadcastReinitialize()
{
    m_core.SendBroadcastMessage(MWI_REINITIALIZE, 0, 0);
}

// The order counts: the components are made first, then the account's desktop is loaded into the
// window, and the splitters are sized after that, when the layout they belong to is in place.
void ShellModule::OnAuthorizationCompleted()
{
    // Taken by value, so a change of account during the broadcast in CreateAllComponents does not
    // alter it.
    const zqdDealAccount account = m_accounts.GetAccount();
    CreateAllComponents(account);
    // CreateAllComponents has already connected the toolbar actions through its step from false to
    // true. When this flag is true, the next call sees equal states and does not connect them
    // again.
    const bool wasActive = m_accounts.IsDealingLoggined() || m_instrumentComponents;
    SetWindowComponents(wasActive, true, false, m_accounts.GetAccount().skillLevel);
    if (!m_mainWindow)
        return;
    Load();
    UpdateSplittersSizes();
    m_mainWindow->ShowAllComponents();
}

void ShellModule::CreateAllComponents(const zqdDealAccount& account)
{
    BroadcastReinitialize();
    SetWindowComponents(false, true, false, account.skillLevel);
}

void ShellModule::SetWindowComponents(bool wasLoggedIn, bool isLoggedIn, bool third, int level)
{
    if (m_mainWindow)
        m_mainWindow->SetWindowComponents(wasLoggedIn, isLoggedIn, third, level);
    // The toolbar actions are connected on the step from logged out to logged in and disconnected
    // on the way back. With equal states the window alone is told, so a repeated call adds no
    // further connections.
    if (wasLoggedIn == isLoggedIn)
        return;
    // Slots given as text are matched at run time, so renaming one or changing its arguments has
    // to be repeated here; the compiler does not report a mismatch.
    const char* addComponent = SLOT(SlotOnAddComponent(QAction*));
    const char* candle = SLOT(SlotOnDrawCandleGraphics(bool));
    const char* news = SLOT(SlotOnShowNewsOnGraphics(bool));
    if (isLoggedIn) {
        m_eventHandler->ConnectStudyActionOnClicked(ToolBarElementType(5), candle);
        m_eventHandler->ConnectStudyActionOnClicked(ToolBarElementType(2), news);
        m_eventHandler->ConnectStudyActionOnClicked(MainGui::ToolBarAddComponentElement, addComponent);
    } else {
        m_eventHandler->DisconnectStudyActionOnClicked(ToolBarElementType(5), candle);
        m_eventHandler->DisconnectStudyActionOnClicked(ToolBarElementType(2), news);
        m_eventHandler->DisconnectStudyActionOnClicked(MainGui::ToolBarAddComponentElement, addComponent);
    }
}

int ShellModule::ProcessAccountEvent(const ZQEvent* event)
{
    // Read before ReceiveMessage, which may change the login state. Comparing the state before and
    // after shows a new login, and that one is broadcast below.
    const bool wasActive = m_accounts.IsDealingLoggined() || m_instrumentComponents;
    const int answer = m_accounts.ReceiveMessage(event->code, event->data);
    const zqdDealAccount* payload = nullptr;
    // The close of the session is broadcast before the window's components are switched off below,
    // so the other modules hear of it while the logged-in layout is still there.
    if (event->code == ZqDealingDelAccount) {
        SendCloseSessionCommand();
        ResetProvider(PropertyManagerType);
    }
    // Adding or removing an account makes the instrument components count as not built. The
    // payload is taken when the event holds a whole account record; a shorter event leaves it
    // null, and a removal then uses level 0.
    if (event->code == ZqDealingAddAccount || event->code == ZqDealingDelAccount) {
        m_instrumentComponents = false;
        if (event->data && event->length >= int32_t(sizeof(zqdDealAccount)))
            payload = static_cast<const zqdDealAccount*>(event->data);
    }
    if (!wasActive && m_accounts.IsDealingLoggined())
        BroadcastReinitialize();
    if (event->code == ZqDealingDelAccount) {
        int32_t level = 0;
        // Copied byte by byte from its offset, so the event data needs no particular alignment.
        if (payload)
            std::memcpy(&level, reinterpret_cast<const char*>(payload) + offsetof(zqdDealAccount, skillLevel),
                sizeof level);
        SetWindowComponents(true, false, false, level);
    }
    if (m_accounts.IsDealingLoggined() && m_mainWindow)
        m_mainWindow->Update();
    // The game-mode session logs in by itself, without the login form: its login completes
    // here, after the event has been delivered.
    if (event->code == ZqDealingAddAccount && m_gameMode && m_accounts.IsDealingLoggined() && m_mainWindow)
        QTimer::singleShot(0, m_mainWindow.get(), [this] {
            // The timer fires on a later pass of the event loop, when game mode or the login may
            // have ended, so both are tested again. The window is the timer's context: if it is
            // destroyed first, the call is dropped.
            if (m_gameMode && m_accounts.IsDealingLoggined())
                OnAuthorizationCompleted();
        });
    return answer;
}

void ShellModule::SendCloseSessionCommand()
{
    m_core.SendBroadcastMessage(CORE_MWINDOW_SESSION_CLOSE, 0, 0);
}

void ShellModule::UpdateSplittersSizes()
{
    if (!m_mainWindow)
        return;
    // The search covers the whole widget tree below the window, and the cast passes over splitters
    // that are not Gui::Splitter.
    for (QSplitter* splitter : m_mainWindow->findChildren<QSplitter*>())
        if (auto* sized = qobject_cast<Gui::Splitter*>(splitter))
            sized->UpdateSizes();
}

void ShellModule::CreateInstrumentsComponents()
{
    // Qt keeps override cursors on a stack, so each call here needs its matching restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (auto storage = GetProvider<Common::InstrumentsStorage>(); storage && m_mainWindow) {
        // Positions count from 0 in the storage's order.
        int index = 0;
        for (const auto& instrument : storage->GetInstruments())
            m_mainWindow->AppendInstrument(index++, instrument.get());
    }
    // Set even when there was no storage or window to work with. While set, it counts as an active
    // session wherever wasActive is worked out; ProcessAccountEvent clears it when an account is
    // added or removed.
    m_instrumentComponents = true;
    QApplication::restoreOverrideCursor();
}

void ShellModule::OnAppendInstruments(
    const std::vector<std::pair<int, Common::InstrumentsStorage::Instrument>>& list)
{
    // An empty list returns before the cursor is touched. Unlike CreateInstrumentsComponents,
    // which counts by itself, the entries here bring their own positions.
    if (!m_mainWindow || list.empty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const auto& entry : list)
        m_mainWindow->AppendInstrument(entry.first, entry.second.get());
    QApplication::restoreOverrideCursor();
}

void ShellModule::OnRemoveInstruments(const std::vector<Common::InstrumentsStorage::Instrument>& list)
{
    if (!m_mainWindow || list.empty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const auto& instrument : list)
        m_mainWindow->RemoveInstrument(instrument.get());
    QApplication::restoreOverrideCursor();
}

void ShellModule::EmitHighlightActiveInstrument(const coreNameInstrument& name)
{
    // Looks the name up in the storage and emits the instrument's identifier. With no storage or
    // an unknown name nothing is emitted.
    auto storage = GetProvider<Common::InstrumentsStorage>();
    const auto instrument = storage ? storage->GetInstrument(name) : nullptr;
    if (instrument)
        m_core.EmitHighlightActiveInstrument(m_highlightEvent, instrument->GetIdentifier());
}

int ShellModule::MWICheckGameModeStatus(ZQ_WPARAM p1, ZQ_LPARAM)
{
    auto* status = record<mwiCheckGameModeStatus>(p1);
    if (!status)
        return 1;
    // Outside game mode the name field is not written, so its content is whatever the caller left
    // there.
    status->inGameMode = m_gameMode ? 1 : 0;
    if (m_gameMode) {
        const QString name = tr("ma0012");
        // The capacity is given in UTF-16 units, hence the division of the field's size in bytes.
        Common::SetFixedUtf16Text(static_cast<void*>(status->name), sizeof status->name / sizeof(char16_t),
            name, Common::FixedOverflow::Fill);
    }
    return 0;
}

int ShellModule::MWIPropertiesSerialize(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    auto manager = GetProvider<MainPropertyManager>();
    return manager ? manager->ProcessTheMessage(MWI_PROPERTIES_SERIALIZE, p1, p2) : 1;
}

int ShellModule::MWISaveProperties(ZQ_WPARAM, ZQ_LPARAM)
{
    // Saves both sets of settings: the one CoreStartMainWindow loads with true and the one
    // LoadUserData loads with false.
    levels::SettingsSerializer::Save(true);
    levels::SettingsSerializer::Save(false);
    return 0;
}

int ShellModule::MWIGetMainPropertyContainer(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    auto manager = GetProvider<MainPropertyManager>();
    // The request is passed on under another message number, CORE_GET_PROPERTY_CONTAINER, with its
    // parameters unchanged. Without a manager the answer is 1.
    return manager ? manager->ProcessTheMessage(CORE_GET_PROPERTY_CONTAINER, p1, p2) : 1;
}

int ShellModule::MWICloseMainWindowDialogs(ZQ_WPARAM, ZQ_LPARAM)
{
    if (!m_mainWindow)
        return 0;
    // Closing one dialog may delete others: each is reached through a guard. Dialogs are
    // windows of their own, so they are found among the top-level widgets and not by walking
    // the main window's children, which may be in the middle of being deleted (a dealing
    // window closes its dialogs from its destructor when the desk goes at logout).
    QList<QPointer<QDialog>> dialogs;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        // Climbs through all ancestors, so a dialog owned by a widget deep inside the main window
        // counts too. For a window that is no dialog the climb starts at null and ends at once.
        for (QObject* parent = dialog ? dialog->parent() : nullptr; parent; parent = parent->parent())
            if (parent == m_mainWindow.get()) {
                dialogs << dialog;
                break;
            }
    }
    // Rejecting a dialog may delete it, so its guard is tested again before close(), which is
    // meant for a dialog that survived the first call.
    for (const QPointer<QDialog>& dialog : dialogs) {
        if (dialog)
            dialog->reject();
        if (dialog)
            dialog->close();
    }
    return 0;
}

int ShellModule::MWIUpdateStatusBar(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (!p1 || !m_mainWindow)
        return 1;
    m_mainWindow->UpdateStatusBar(*record<const mwiUpdateStatusBar>(p1));
    return 0;
}

// Creates the property window on first use, as a child of the main window. The result is null
// while there is neither a property window nor a main window to own one.
MainGui::PropertyWindow* ShellModule::GetPropertyWindow()
{
    if (!m_propertyWindow && m_mainWindow)
        m_propertyWindow = new MainGui::PropertyWindow(
            [this](void* to, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
                // Fetched at each call instead of being stored, so the window uses the function
                // that is current then; -1 tells it that there is none.
                ZQ_SEND_MESSAGE send = GetSendFunction();
                return send ? send(to, message, p1, p2) : -1;
            },
            m_mainWindow.get());
    return m_propertyWindow;
}

int ShellModule::PropShowProperties(ZQ_WPARAM, ZQ_LPARAM)
{
    MainGui::PropertyWindow* window = GetPropertyWindow();
    return window ? window->ShowProperties() : 1;
}

int ShellModule::PropShowPropertyPage(ZQ_WPARAM p1, ZQ_LPARAM)
{
    // A zero page is answered with 1 before GetPropertyWindow runs, so it does not create a
    // window.
    MainGui::PropertyWindow* window = p1 ? GetPropertyWindow() : nullptr;
    return window ? window->ShowPage(record<PROPERTY_PAGE>(p1)) : 1;
}

int ShellModule::PropPageClosed(ZQ_WPARAM p1, ZQ_LPARAM)
{
    // Uses the member and not GetPropertyWindow, because a page that closes should not bring a
    // window into being. Without a window there is nothing to do, and the answer is 0.
    return m_propertyWindow ? m_propertyWindow->PageClosed(record<PROPERTY_PAGE>(p1)) : 0;
}

int ShellModule::PropPageIsOpen(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // Writes 1 for a shown page and otherwise leaves the value alone, so the caller must set it to
    // 0 beforehand. The answer is 0 in both cases.
    if (p2 && m_propertyWindow && m_propertyWindow->IsShown(record<const PROPERTY_PAGE>(p1)))
        *record<int32_t>(p2) = 1;
    return 0;
}

int ShellModule::NIUpdateNewsMain(ZQ_WPARAM, ZQ_LPARAM)
{
    return 1;
}

// The proxy settings go out again whatever the manager answered.
int ShellModule::OnPropertyContainerSet(int, const levels::PropertyContainer*)
{
    auto properties = MainProperties();
    // In game mode no change is sent out; modules that ask through MWIGetProxySet get values
    // adjusted to that mode.
    if (!properties || m_gameMode)
        return 0;
    mwiProxyState state;
    std::memset(static_cast<void*>(&state), 0, sizeof state);
    properties->GetProxyData(&state, false);
    EmitProxyChangedEvent(&state);
    return 0;
}

void ShellModule::EmitProxyChangedEvent(mwiProxyState* state)
{
    m_core.CoreEmitEvent(
        m_proxyEvent, ZQ_PROXY_SETTINGS_CHANGED, ZQ_PROXY_SETTINGS_EVENT, state, int(sizeof(mwiProxyState)));
}

int ShellModule::DoCoreReciveEvent(const ZQEvent& event)
{
    // Account events are taken before the receiver test, so they count whichever object they are
    // addressed to. They return here and do not reach the clients below.
    if (m_accounts.IsAccountEvent(&event))
        return ProcessAccountEvent(&event);
    // The receiver is compared as the address of the CModule part. In a class with several bases
    // that address can differ from this, so the cast must come before the conversion to void*.
    if (event.receiverObject != static_cast<void*>(static_cast<CModule*>(this)))
        return 0;
    switch (event.code) {
    case ZQ_GAME_MODE_ON:
    case ZQ_GAME_MODE_OFF:
    case ZQ_GAME_MODE_PREPARE:
        SwitchGameMode(event.code);
        break;
    case ZQ_EVENT_HIGHLIGHT_ACTIVE_INSTRUMENT:
        CoreHighlightActiveInstrument(event);
        break;
    case ZQDEALING_EVENT_NOTIFY:
        ZqDealingNotify(event);
        break;
    case kShowTipsEvent:
        if (m_tipsManager)
            m_tipsManager->ShowTips(m_mainWindow.get());
        break;
    case MSG_EVENT_STATE_CHANGED:
    case MSG_EVENT_MESSAGE_ADDED:
        m_storageClient->OnMessageReceived(&event);
        break;
    default:
        break;
    }
    // Events that pass the receiver test go on to these objects even when the switch has handled
    // them. They are created in OnStartModule, hence the null tests.
    if (m_highlightManager)
        m_highlightManager->ProcessEvent(&event);
    if (m_tipsClient)
        m_tipsClient->ProcessEvent(&event);
    if (m_msgWndClient)
        m_msgWndClient->ProcessEvent(&event);
    return 0;
}

int ShellModule::SwitchGameMode(int code)
{
    // Preparing already counts as game mode, for instance in MWIGetProxySet, but the window title
    // waits for the event that switches the mode on or off.
    m_gameMode = code != ZQ_GAME_MODE_OFF;
    if (code != ZQ_GAME_MODE_PREPARE && m_mainWindow)
        m_mainWindow->UpdateWindowTitle();
    return 0;
}

int ShellModule::CoreHighlightActiveInstrument(const ZQEvent& event)
{
    if (!m_mainWindow)
        return 0;
    if (!event.data)
        return 1;
    coreHighlightInstrument highlight;
    std::memset(static_cast<void*>(&highlight), 0, sizeof highlight);
    // The event may be shorter or longer than the record. The smaller size is copied, a negative
    // length copies nothing, and bytes not supplied stay zero.
    const int32_t length = event.length;
    std::memcpy(&highlight, event.data, std::min<size_t>(sizeof highlight, size_t(std::max(length, 0))));
    // Ignores a highlight that carries this module's own event interface, so the shell does not
    // react to what it sent.
    if (highlight.eventInterface == GetEventInterface())
        return 0;
    // The page name is the text in the first 255 units, 510 bytes, of the record.
    m_mainWindow->SetActiveGraphPage(TextAt(&highlight, 0, 255));
    return 0;
}

int ShellModule::ZqDealingNotify(const ZQEvent& event)
{
    if (!m_mainWindow || !event.data)
        return 0;
    uint32_t type = 0;
    // The request type is the first four bytes of the data. Each notification sets the state anew:
    // type 3 makes the window busy, and a following type 4 ends that.
    std::memcpy(&type, event.data, sizeof type);
    m_mainWindow->SetIsDealingBusy(IsBusyRequest(type));
    return 0;
}

QString ShellModule::GetActiveAccountName() const
{
    const zqdDealAccount& account = m_accounts.GetAccount();
    // The name may fill its field with no terminator, so strnlen stops at the end of the field.
    return QString::fromLatin1(account.name, int(strnlen(account.name, sizeof account.name)));
}

QString ShellModule::GetMainSettingsPath() const
{
    return QDir::fromNativeSeparators(m_core.GetTypeFolder(ZqFoldLocalTemp))
        + QStringLiteral("/mainWindow.cfg");
}

void ShellModule::EnableSomeToolBarButtons(bool enable)
{
    if (m_mainWindow)
        m_mainWindow->EnableSomeToolBarButtons(enable);
}

void ShellModule::SetIsAuthorizationInProcess(bool inProcess)
{
    if (m_mainWindow)
        m_mainWindow->SetIsAuthorizationInProcess(inProcess);
}

int ShellModule::ShowProperties()
{
    if (!m_mainWindow)
        return 1;
    // exec() runs its own event loop, so the answer comes after the window has been closed.
    Gui::SettingsWindow::CreateWindow(m_mainWindow.get())->exec();
    return 0;
}

void ShellModule::ShowAllComponents()
{
    if (m_mainWindow)
        m_mainWindow->ShowAllComponents();
}

void ShellModule::InitProgramName()
{
    // This name stays when there is no send function or no configuration. Otherwise title and
    // version are joined: the title Demo gives "Demo 2.4.2".
    m_programName = QStringLiteral("Solvane");
    QString text;
    unsigned major = 2, middle = 4, minor = 2;
    if (GetProgramVersion(text, major, middle, minor))
        m_programName = QStringLiteral("%1 %2.%3.%4").arg(text).arg(major).arg(middle).arg(minor);
}

bool ShellModule::GetProgramVersion(QString& text, unsigned& major, unsigned& middle, unsigned& minor) const
{
    if (!GetSendFunction())
        return false;
    const std::vector<coreNameConfig> configurations = m_core.CoreGetConfigList();
    if (configurations.empty())
        return false;
    // The loop does not stop at the first hit, so with several configurations marked as current
    // the title of the last one counts. The version numbers are constants and do not come from the
    // configuration.
    for (const coreNameConfig& configuration : configurations) {
        if (configuration.current != 1)
            continue;
        text = QString::fromLocal8Bit(
            configuration.title, int(strnlen(configuration.title, sizeof configuration.title)));
        major = 2;
        middle = 4;
        minor = 2;
    }
    return true;
}

void ShellModule::ReadCustomization()
{
    // Starts at 0, which remains the company type when there is no send function.
    csmTypeCompany type { 0 };
    if (GetSendFunction())
        GetSendFunction()(GetCoreHandle(), CORE_GET_TYPE_COMPANY, reinterpret_cast<ZQ_WPARAM>(&type), 0);
    m_companyType = type.typeCompany;
}

void ShellModule::ReadTypeAccount()
{
    csmTypeCompany type { 0 };
    if (GetSendFunction())
        GetSendFunction()(GetCoreHandle(), CORE_GET_TYPE_COMPANY, reinterpret_cast<ZQ_WPARAM>(&type), 0);
    m_companyTypeSecond = type.typeCompany;
}

void ShellModule::ReadAccountLinks()
{
    // Cleared before each read, so a request that brings nothing leaves empty links and not those
    // of an earlier read.
    std::memset(static_cast<void*>(m_accountLinks.get()), 0, sizeof(csmNameGetAccountData));
    if (GetSendFunction())
        GetSendFunction()(
            GetCoreHandle(), CORE_GET_ACCOUNT_INFO, reinterpret_cast<ZQ_WPARAM>(m_accountLinks.get()), 0);
}

void ShellModule::ReadSiteLinks()
{
    std::memset(static_cast<void*>(m_siteLinks.get()), 0, sizeof(csmWWWData));
    if (GetSendFunction())
        GetSendFunction()(
            GetCoreHandle(), CORE_GET_CUSTOMIZE_SITE, reinterpret_cast<ZQ_WPARAM>(m_siteLinks.get()), 0);
}

// The link getters pass byte offsets that must match the layout of the record. A text takes 1024
// units, 2048 bytes, so this one at 0 ends where the mail link at 2048 begins.
QString ShellModule::SiteAddressLink() const
{
    return TextAt(m_siteLinks.get(), 0, 1024);
}

QString ShellModule::SiteSupportMailLink() const
{
    return TextAt(m_siteLinks.get(), 2048, 1024);
}

QString ShellModule::ChatSupportLink() const
{
    // This text ends at 15356 + 2048 = 17404, the offset of the help link.
    return TextAt(m_siteLinks.get(), 15356, 1024);
}

QString ShellModule::GetHelpSiteLink() const
{
    return TextAt(m_siteLinks.get(), 17404, 1024);
}

QString ShellModule::GetAuthochartistHint() const
{
    return TextAt(m_siteLinks.get(), 27644, 1024);
}

QString ShellModule::GetTradingCentralHint() const
{
    return TextAt(m_siteLinks.get(), 29692, 1024);
}

QString ShellModule::GetMarketReviewLink() const
{
    // Three texts follow one another from here, at 37884, 39932 and 41980, each 2048 bytes after
    // the one before.
    return TextAt(m_siteLinks.get(), 37884, 1024);
}

QString ShellModule::GetEconomicCalendarLink() const
{
    return TextAt(m_siteLinks.get(), 39932, 1024);
}

QString ShellModule::GetMarketPulseLink() const
{
    return TextAt(m_siteLinks.get(), 41980, 1024);
}

QString ShellModule::SiteLomerinLink() const
{
    // From here on the offsets refer to the account record and not to the site record, so equal
    // numbers mean other texts. Those from 4096 to 10240 again lie 2048 bytes apart.
    return TextAt(m_accountLinks.get(), 0, 1024);
}

QString ShellModule::SiteTradeRulesLink() const
{
    return TextAt(m_accountLinks.get(), 4096, 1024);
}

QString ShellModule::SiteDepositFundsLink() const
{
    return TextAt(m_accountLinks.get(), 6144, 1024);
}

QString ShellModule::GetOpenKestruneLink() const
{
    return TextAt(m_accountLinks.get(), 8192, 1024);
}

QString ShellModule::GetOpenMetatraderLink() const
{
    return TextAt(m_accountLinks.get(), 10240, 1024);
}

QString ShellModule::GetDescriptionSymbol(const QString& symbol) const
{
    if (!GetSendFunction())
        return QString();
    // One buffer carries both the question and the answer: the symbol in the first 255 units, 510
    // bytes, and the description in the 1024 units after it, so 510 + 2048 = 2558 bytes. As it
    // starts zeroed, a request that goes unanswered gives an empty text.
    std::vector<char> description(2558, 0);
    Common::SetFixedUtf16Text(description.data(), 255, symbol, Common::FixedOverflow::Fill);
    GetSendFunction()(
        m_priceSource, ZQTR_GET_DESC_INSTRUMENT, reinterpret_cast<ZQ_WPARAM>(description.data()), 0);
    return TextAt(description.data(), 510, 1024);
}
