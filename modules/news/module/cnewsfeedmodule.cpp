/*
 * Connects the news module to its host application. Host messages are answered through a table of
 * handlers and host events through a switch, and both work on the same open windows, news manager
 * and network thread. Starting the module finds the host's interfaces, works out the login and
 * creates the thread with its managers. Closing a session stops the managers, deletes windows and
 * tracked objects and then has the stores destroyed in a second step. The manager may already be
 * gone when a message arrives, so handlers test it before use.
 */
#include "modules/news/module/cnewsfeedmodule.h"

#include "api/coremessages.h"
#include "api/dataitemmessages.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/eventmessages.h"
#include "api/gamemoderecords.h"
#include "api/mainwindowmessages.h"
#include "api/modulemessages.h"
#include "api/newsmessages.h"
#include "api/transportmessages.h"
#include "api/windowcomponentmessages.h"
#include "api/xmlrecords.h"
#include "common/address/address.h"
#include "common/settings/csettingsio.h"
#include "common/text/base64.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "framework/l10n/ctranslatemanager.h"
#include "framework/levels/levelsmanager.h"
#include "framework/levels/propertymanager.h"
#include "framework/levels/settingsserializer.h"
#include "framework/log/loghelper.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/models/standardmodels.h"
#include "modules/dealing/api/dealingmodulerecords.h"
#include "modules/news/api/newsindicatorrecords.h"
#include "modules/news/indicators/cnewsindicator.h"
#include "modules/news/languages/languages.h"
#include "modules/news/module/newseventhandler.h"
#include "modules/news/module/shownewsbodyevent.h"
#include "modules/news/settings/newspropertyproviderfactory.h"
#include "modules/news/store/cnewsmanager.h"
#include "modules/news/windows/formnews.h"
#include "modules/news/windows/newsmodel.h"
#include "net/address/remoteaddress.h"
#include "net/job/jobmanager.h"
#include "net/proxy/cproxysettings.h"
#include "net/qtsocket/socketproxytester.h"
#include "net/socket/socketmanager.h"
#include "net/thread/workingthread.h"
#include "services/files/folders.h"
#include "services/instruments/storage/instrumentsstorage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QMutexLocker>
#include <QPixmap>
#include <QThread>

#include <climits>
#include <cstring>
#include <vector>

namespace NewsfeedModule {

namespace {
constexpr const char* kDefaultHost = "news.quorvel.com";
constexpr const char* kSecondDefaultHost = "news2.quorvel.com";
constexpr const char* kDefaultPassword = "586";
// Accounts of these two kinds make QueryLogin answer "real"; an account of another kind doesn't
// count.
constexpr int kAccountKindReal = 0;
constexpr int kAccountKindContest = 3;

template <class T> T* Record(ZQ_WPARAM p)
{
    // The cast checks nothing: the message alone decides which type lies behind the parameter. A
    // zero parameter becomes a null pointer, which the handlers test before they read through it.
    return reinterpret_cast<T*>(p);
}

void CopyText(char16_t* field, int capacity, const QString& text)
{
    // A negative capacity would turn into a huge size_t in the call below, so anything under 1
    // writes nothing.
    if (capacity > 0)
        Common::SetFixedUtf16Text(field, size_t(capacity), text, Common::FixedOverflow::Cut);
}

void CopyText(char* field, size_t capacity, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    Common::CopyFixed(field, capacity, bytes.constData(), Common::FixedFill::Zeros);
}

QString Local8(const char* field, size_t capacity)
{
    // A field filled to its last byte has no terminator, so the length is looked for inside the
    // field only.
    return QString::fromLocal8Bit(field, int(strnlen(field, capacity)));
}
} // namespace

CNewsfeedModule::CNewsfeedModule()
    : m_newsManager(std::make_unique<CNewsManager>())
    , m_eventHandler(std::make_unique<NewsEventHandler>())
{
    using T = MessageTable;
    // Each entry ties one host message to the member that answers it. DoReceiveMessageWrap does
    // nothing but ask this table, so a handler that isn't listed here is not reached by its
    // message.
    m_messages = MessageTable({
        T::On(CORE_UPDATE_DPA, this, &CNewsfeedModule::CoreUpdateDPA),
        T::On(CORE_LOAD_REQUEST, this, &CNewsfeedModule::CoreLoadRequest),
        T::On(CORE_SAVE_REQUEST, this, &CNewsfeedModule::CoreSaveRequest),
        T::On(CORE_CREATE_INDICATOR_OBJECT, this, &CNewsfeedModule::CoreCreateIndicatorObject),
        T::On(CORE_GET_ITEM_KIND, this, &CNewsfeedModule::CoreIsMainObject),
        T::On(CORE_GET_OUT_DATA_ARRAY, this, &CNewsfeedModule::CoreGetOutDatArray),
        T::On(CORE_GET_COUNT_DATA_ARRAY, this, &CNewsfeedModule::CoreGetCountDataArray),
        T::On(CORE_GET_NEED_COUNT_IN_DATA_POINT, this, &CNewsfeedModule::CoreGetCountInDataPoint),
        T::On(CORE_ADD_OWNER_DPA, this, &CNewsfeedModule::CoreAddOwnerDpa),
        T::On(CORE_DELETE_INDICATOR_OBJECT, this, &CNewsfeedModule::CoreDeleteIndicatorObject),
        T::On(CORE_SHOW_PROPERTY_DIALOG, this, &CNewsfeedModule::ShowModuleProperty),
        T::On(CORE_SAVE_DESKTOP, this, &CNewsfeedModule::CoreSaveDesktop),
        T::On(CORE_LOAD_DESKTOP, this, &CNewsfeedModule::CoreLoadDesktop),
        T::On(CORE_MWINDOW_SESSION_CLOSE, this, &CNewsfeedModule::CoreMWindowSessionClose),
        T::On(MWI_TEST_PROXY, this, &CNewsfeedModule::MWITestProxy),
        T::On(ZQ_WINDOW_COMPONENT_CREATE, this, &CNewsfeedModule::ZqWindowComponentCreate),
        T::On(ZQ_WINDOW_COMPONENT_DELETE, this, &CNewsfeedModule::ZqWindowComponentDelete),
        T::On(ZQ_WINDOW_COMPONENT_RESIZE, this, &CNewsfeedModule::ZqWindowComponentResize),
        T::On(ZQ_WINDOW_COMPONENT_SHOW, this, &CNewsfeedModule::ZqWindowComponentShow),
        T::On(ZQ_WINDOW_COMPONENT_ENABLE_HIDE_CAPTION, this,
            &CNewsfeedModule::ZqWindowComponentEnableHideCaption),
        T::On(ZQ_WINDOW_COMPONENT_GET_UNAME, this, &CNewsfeedModule::ZqWindowComponentGetUName),
        T::On(NI_LIST_LANGUAGES, this, &CNewsfeedModule::NIListLanguages),
        T::On(NI_SHOW_NEWS, this, &CNewsfeedModule::NIShowNews),
        T::On(NEWS_SET_INDICATOR_INSTRUMENT, this, &CNewsfeedModule::NewsfeedModuleChangeIndicatorInstrument),
        T::On(NEWS_SET_INDICATOR_LANGUAGE, this, &CNewsfeedModule::NewsfeedModuleChangeIndicatorLanguage),
        T::On(NEWS_CHANGE_ALL_LANGUAGE, this, &CNewsfeedModule::NewsfeedModuleChangeAllLanguage),
    });
}

// The thread stops first and its clients go with it, while the handler they report to is
// still there; the stores are gone by then, so nothing more is reported.
CNewsfeedModule::~CNewsfeedModule()
{
    // Only the set is emptied here; the tracked objects themselves are deleted at session close,
    // not by the destructor.
    m_objects.clear();
    if (m_thread) {
        m_thread->Stop();
        m_thread->Wait(ULONG_MAX);
    }
    m_newsManager.reset();
    m_thread.reset();
    m_eventHandler.reset();
}

ModuleServices CNewsfeedModule::Services()
{
    ModuleServices services = Model::StandardServices(std::make_shared<news::NewsPropertyProviderFactory>());
    // Both callbacks capture this module, so they may run only while it lives. They ignore which
    // instrument changed, because each window rebuilds its whole list.
    services.more.push_back(Common::InstrumentsStorage::AsService(
        [this](int, const Common::InstrumentsStorage::Instrument&) { OnAppendInstruments(); },
        [this](const Common::InstrumentsStorage::Instrument&) { OnRemoveInstruments(); }));
    return services;
}

int CNewsfeedModule::DoInitialize(bool)
{
    return 0;
}

// The news windows rebuild their instrument lists here; before the first window there are none.
void CNewsfeedModule::OnAppendInstruments()
{
    for (FormNews* window : m_windows)
        window->UpdateInstrumentsList();
}

void CNewsfeedModule::OnRemoveInstruments()
{
    for (FormNews* window : m_windows)
        window->UpdateInstrumentsList();
}

int CNewsfeedModule::OnCreateInterface(ZQ_WPARAM, ZQ_LPARAM)
{
    if (GetSendFunction()) {
        // The handle the core returns becomes the receiver of the subscriptions made in
        // OnStartModule. Without a send function there is no core to register with, and the module
        // stands in as its own event interface.
        void* handle = CCoreModuleWrapper().CoreAddInterface(
            "Windowcomponent", "QUORVEL", "zqNewsVantor", GetModuleHandle(), this);
        SetEventInterface(handle);
    } else {
        SetEventInterface(this);
    }
    return 0;
}

int CNewsfeedModule::OnStartModule()
{
    if (auto storage = GetProvider<Common::InstrumentsStorage>())
        storage->Start();
    // This has to come before RefreshLoginData: QueryLogin asks the dealing interface for the
    // accounts, and without that interface it answers "anonymous".
    GetInterfaces();
    CCoreModuleWrapper core;
    core.CoreEventSubscribe(QLatin1String(ZQ_GAME_MODE_EVENT), GetEventInterface(), this);
    core.CoreEventSubscribe(QLatin1String(ZQ_COMPETITION_MODE_EVENT), GetEventInterface(), this);
    core.CoreEventSubscribe(QStringLiteral(ZQ_DEALING_EVENT_NAME), GetEventInterface(), this);
    // This subscription is registered for the address of the marker, not for the module as the
    // three above are.
    core.CoreEventSubscribe(QLatin1String(ZQ_PROXY_SETTINGS_EVENT), GetEventInterface(), &m_proxyEventMarker);
    GetHandleEventNewsIndicator();
    RefreshLoginData();
    ShowLogInfo(
        LogTypeInfo, LogLevel2, QStringLiteral("CNewsfeedModule::ReceiveMessageWrap CORE_START_MODULE out"));
    // A second start gets a thread of its own; the stores of the first go with the old one.
    if (m_thread) {
        // No null test is needed here: OnStopModule drops the manager and the thread together, so
        // while m_thread is set the manager exists too.
        m_newsManager->DestroyStores();
        m_thread->Stop();
        m_thread->Wait(ULONG_MAX);
        m_thread.reset();
    }
    m_thread = std::make_unique<Communication::WorkingThread>();
    // The managers are created before the thread starts. m_jobs and m_sockets are plain pointers
    // to them and hold nothing alive; OnStopModule sets both to null once the thread is gone.
    m_jobs = m_thread->CreateManager<Communication::JobManager>();
    m_sockets = m_thread->CreateManager<Communication::SocketManager>();
    m_thread->Start();
    return 0;
}

void CNewsfeedModule::GetHandleEventNewsIndicator()
{
    // EmitEventIndicator sends nothing while this handle is null. It is fetched at module start
    // and again when competition mode ends.
    m_indicatorEvent = CCoreModuleWrapper().CoreEventGet(QLatin1String(ZQ_NEWS_INDICATOR_EVENT));
}

void CNewsfeedModule::GetInterfaces()
{
    // Runs at module start and again when the main window loads, so an interface that could not be
    // found the first time gets a second chance.
    m_mainWindowInterface = GetInterface(QStringLiteral("MAINWINDOW"), QString(), QStringLiteral("QUORVEL"));
    if (m_mainWindowInterface) {
        QWidget* window = nullptr;
        // The address of the local goes out in p1 and the main window writes its widget pointer
        // there. Without a send function the local stays null, and so m_mainWindow becomes null.
        if (ZQ_SEND_MESSAGE send = GetSendFunction())
            send(m_mainWindowInterface, MWI_GET_WINDOW_HANDLE, reinterpret_cast<ZQ_WPARAM>(&window), 0);
        m_mainWindow = window;
    }
    m_dealingInterface = GetInterface(
        QStringLiteral("DEALING"), QStringLiteral("VantorDealingQuorvel"), QStringLiteral("QUORVEL"));
}

int CNewsfeedModule::OnMainWindowLoading()
{
    GetInterfaces();
    RefreshLoginData();
    return 0;
}

int CNewsfeedModule::OnMainWindowClosing()
{
    // Stop is called without Wait here; OnStopModule and the destructor do the waiting. From now
    // on m_closing makes the game mode events return before they touch the configuration.
    if (m_thread)
        m_thread->Stop();
    m_closing = true;
    return 0;
}

int CNewsfeedModule::OnStopModule()
{
    if (m_thread) {
        m_thread->Stop();
        // The manager is released only after the thread has finished, so no network code is still
        // running when it goes. From then on m_newsManager is null, which is one reason why the
        // handlers below test it first.
        m_thread->Wait(ULONG_MAX);
        m_newsManager.reset();
        m_thread.reset();
        m_jobs = nullptr;
        m_sockets = nullptr;
    }
    ShowLogInfo(
        LogTypeInfo, LogLevel2, QStringLiteral("CNewsfeedModule::ReceiveMessageWrap CORE_STOP_MODULE out"));
    return 0;
}

int CNewsfeedModule::DoReceiveMessageWrap(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return m_messages.Answer(message, p1, p2);
}

int CNewsfeedModule::DoCoreReciveEvent(const ZQEvent& event)
{
    switch (event.code) {
    case ZQ_GAME_MODE_ON:
        return EGameModeOn(event);
    case ZQ_GAME_MODE_OFF:
        return EGameModeOff(event);
    case ZQ_COMP_MODE_OFF:
        // The end of competition mode also drops the stored configuration, after which
        // GetListNewsServers takes its servers from transport.cfg or the defaults again.
        GetHandleEventNewsIndicator();
        setCurrentConfig(nullptr);
        m_gameMode = false;
        return 0;
    case ::ZqDealingAddAccount:
        return ZqDealingAddAccount(event);
    case ::ZqDealingDelAccount:
        return ZqDealingDelAccount(event);
    default:
        return 0;
    }
}

int CNewsfeedModule::ZqDealingAddAccount(const ZQEvent& event)
{
    const auto* account = static_cast<const zqdDealAccount*>(event.data);
    // An event without a record leaves the name empty. OpenXML then refuses it, the windows load
    // nothing and the answer is 1.
    m_accountName = account ? Local8(account->name, sizeof account->name) : QString();
    RefreshLoginData();
    void* handle = nullptr;
    CXMLWorkData* xml = nullptr;
    // True means failure here. OpenXML has then left both pointers null, so there is nothing to
    // close.
    if (OpenXML(handle, xml, m_accountName))
        return 1;
    for (FormNews* window : m_windows)
        window->Load(*xml);
    CloseXML(handle, xml);
    return 0;
}

// The leaving account's name is in the event: the module's own is cleared first.
int CNewsfeedModule::ZqDealingDelAccount(const ZQEvent& event)
{
    m_accountName.clear();
    RefreshLoginData();
    const auto* account = static_cast<const zqdDealAccount*>(event.data);
    const QString name = account ? Local8(account->name, sizeof account->name) : QString();
    void* handle = nullptr;
    CXMLWorkData* xml = nullptr;
    // The outcome is kept instead of returned at once, because the property provider below is
    // reset whether or not the file could be opened.
    const bool notOpened = OpenXML(handle, xml, name);
    if (!notOpened) {
        // The file holds this session's votes only, not those of every earlier one.
        xml->clearNode();
        for (FormNews* window : m_windows)
            window->Save(*xml);
        CloseXML(handle, xml);
    }
    ResetProvider(PropertyManagerType);
    return notOpened ? 1 : 0;
}

// "Not opened" (true) for an account name that is no plain folder name or a file the core
// cannot open.
bool OpenXML(void*& handle, CXMLWorkData*& xml, const QString& account)
{
    // Both results are cleared before the first check, so after any failure the caller holds null
    // pointers and CloseXML would do nothing with them.
    handle = nullptr;
    xml = nullptr;
    CModule* module = GetModule();
    // The account name becomes one folder of the path below, so a name that isn't a plain folder
    // name must stop here. An empty name, as when no account is set, is refused without a log
    // line.
    if (!module || !module->GetSendFunction() || account.isEmpty()
        || !levels::SettingsSerializer::IsSafeFolderName(account)) {
        if (module && !account.isEmpty())
            module->ShowLogInfo(LogTypeError, LogLevel2,
                QStringLiteral(
                    "News desktop: the account name is not a folder name; nothing is read or written"));
        return true;
    }
    const QString users
        = Common::GetPathByFolderType(module->GetSendFunction(), module->GetCoreHandle(), ZQ_FOLDERS(161));
    if (users.isEmpty())
        return true;
    const QString folder = users + QLatin1Char('/') + account;
    // Creates the missing folders, since a new account may not have one yet. For an account
    // "12345" the file is 12345/newsDesktop.xml under the users folder.
    QDir().mkpath(folder);
    handle = CCoreModuleWrapper().CoreSzStart(folder + QStringLiteral("/newsDesktop.xml"));
    if (!handle)
        return true;
    // The caller owns this object and the handle it is built on, and gives both back through
    // CloseXML.
    xml = new CXMLWorkData(module->GetCoreHandle(), handle, "NewsDesktop", module->GetSendFunction());
    return false;
}

void CloseXML(void*& handle, CXMLWorkData*& xml)
{
    if (!handle)
        return;
    if (xml) {
        // The order matters: the parameters are written while the serializer is still open, the
        // work data goes next, and the handle it was built on is stopped last. Both pointers end
        // up null, so a second call returns at once.
        xml->writeParameters();
        delete xml;
        xml = nullptr;
    }
    CCoreModuleWrapper().CoreSzStop(handle);
    handle = nullptr;
}

int SerializeIndicator(
    void* coreHandle, const coreSzNode* node, CNewsIndicator* indicator, FormOfSerialization form)
{
    CModule* module = GetModule();
    if (!node || !indicator || !module || !module->GetSendFunction() || !node->serializer || !node->node)
        return 1;
    CXMLWorkData xml(coreHandle, node->serializer, node->node, module->GetSendFunction());
    // Here 0 means save and 1 load. Any form other than save counts as a load, whereas
    // SerializeWidget answers 1 for a form it doesn't know.
    indicator->Serialize(xml, form == SerializationSave ? 0 : 1);
    if (form == SerializationSave)
        xml.writeParameters();
    return 0;
}

bool CNewsfeedModule::SerializeWidget(
    void* object, const coreSzNode* node, FormOfSerialization form, int& result)
{
    // Only addresses are compared, so an object that isn't one of the windows is never read.
    // Returning false means "not a window of ours" and lets LoadRequest go on to the indicators;
    // how the work itself went is told by result.
    auto it = std::find_if(m_windows.begin(), m_windows.end(), [object](FormNews* w) { return w == object; });
    if (it == m_windows.end())
        return false;
    if (!node || !node->serializer || !node->node) {
        result = 1;
        return true;
    }
    // An exception thrown while a window is saved or loaded ends here as result 1 and does not
    // travel on into the host.
    try {
        CXMLWorkData xml(GetCoreHandle(), node->serializer, node->node, GetSendFunction());
        if (form == SerializationSave) {
            (*it)->Save(xml);
            result = 0;
        } else if (form == SerializationLoad) {
            (*it)->Load(xml);
            result = 0;
        } else {
            result = 1;
        }
    } catch (...) {
        result = 1;
    }
    return true;
}

bool CNewsfeedModule::GetAccountPath(QString& path) const
{
    // The path is emptied first, so it is never left over from an earlier call when the answer is
    // false. Unlike OpenXML, this method creates no folder.
    path.clear();
    if (m_accountName.isEmpty() || !levels::SettingsSerializer::IsSafeFolderName(m_accountName))
        return false;
    const QString users = Common::GetPathByFolderType(GetSendFunction(), GetCoreHandle(), ZQ_FOLDERS(161));
    if (users.isEmpty())
        return false;
    path = users + QLatin1Char('/') + m_accountName;
    return true;
}

void CNewsfeedModule::EmitEventIndicator(coreInfoCreateIndicator* record, int code)
{
    if (!record || !m_indicatorEvent)
        return;
    ZQEvent event;
    // Zeroing the whole record gives the fields that aren't set below a defined value.
    std::memset(static_cast<void*>(&event), 0, sizeof event);
    event.receiverInterface = GetEventInterface();
    event.receiverObject = this;
    event.code = code;
    event.length = int32_t(sizeof(coreInfoCreateIndicator));
    // The event carries the caller's own record by pointer, so that record has to stay alive while
    // the event is emitted.
    event.data = record;
    CCoreModuleWrapper().CoreEmitEvent(m_indicatorEvent, event);
}

void CNewsfeedModule::ShowNews(int id)
{
    if (m_newsManager)
        m_newsManager->ShowNews(id);
}

void CNewsfeedModule::PostShowNews(int newsId)
{
    // Unlike ShowNews, which acts at once in the calling thread, this queues an event that Qt
    // delivers in the handler's thread. Qt owns the event once it is posted and deletes it after
    // delivery.
    if (m_eventHandler)
        QCoreApplication::postEvent(m_eventHandler.get(), new ShowNewsBodyEvent(newsId));
}

void CNewsfeedModule::AddObject(QObject* object)
{
    // Session close deletes whatever is in this set, so an object that goes earlier must leave it
    // through DeleteObject, or it would be deleted twice. Adding the same object again changes
    // nothing.
    if (object)
        m_objects.insert(object);
}

void CNewsfeedModule::DeleteObject(QObject* object)
{
    m_objects.erase(object);
}

QStringList CNewsfeedModule::GetInstrumentsAliases() const
{
    auto storage = GetProvider<Common::InstrumentsStorage>();
    // Without the storage the list is simply empty, here and in GetInstrumentsIdentifiers, so
    // callers need no check of their own.
    return storage ? storage->GetInstrumentsAliases() : QStringList();
}

QStringList CNewsfeedModule::GetInstrumentsIdentifiers() const
{
    auto storage = GetProvider<Common::InstrumentsStorage>();
    return storage ? storage->GetInstrumentsIdentifiers() : QStringList();
}

// Settings.

void CNewsfeedModule::GetNewsFilters(bool& important, bool& rateOfChange) const
{
    // These values stand when there is no provider, and they equal what unset properties give
    // below.
    important = true;
    rateOfChange = false;
    auto manager = GetProvider<levels::PropertyManager>();
    if (!manager || !manager->GetProvider())
        return;
    const levels::PropertyContainer& now = manager->GetProvider()->GetProperties();
    // The stored property is the opposite of the filter: true in property (1, 0) gives important =
    // false. OnPropertyContainerSet has to invert it in the same way.
    important = !now.GetProperty<bool>(1, 0, false);
    rateOfChange = now.GetProperty<bool>(1, 2, false);
}

int CNewsfeedModule::OnPropertyContainerSet(int answer, const levels::PropertyContainer* previous)
{
    auto manager = GetProvider<levels::PropertyManager>();
    if (answer != 0 || !previous || !manager || !manager->GetProvider())
        return 1;
    const levels::PropertyContainer& next = manager->GetProvider()->GetProperties();
    // Compares the three properties this module acts on: (1, 0) and (1, 2) hold the news filters
    // and (1, 1) the language. A change elsewhere in the container leaves the manager's filters
    // and language alone.
    const bool changed = !previous->IsEqualProperty<bool>(next, 1, 0)
        || !previous->IsEqualProperty<QString>(next, 1, 1) || !previous->IsEqualProperty<bool>(next, 1, 2);
    // The proxy settings are fetched on every accepted call, even when none of the three
    // properties differs, because they come from the main window and not from this container.
    UpdateProxySettings();
    if (changed && manager->GetProvider()) {
        const levels::PropertyContainer& now = manager->GetProvider()->GetProperties();
        m_currentLanguage = now.GetProperty<QString>(1, 1, m_currentLanguage);
        if (m_newsManager) {
            m_newsManager->SetImportantFilter(!now.GetProperty<bool>(1, 0, false));
            m_newsManager->SetCalculateFilter(now.GetProperty<bool>(1, 2, false));
            // Without an account the filters and the language are only stored; the indicators are
            // told and recalculated only while an account name is set.
            if (!m_accountName.isEmpty()) {
                m_newsManager->AllIndicatorChangeLanguage(m_currentLanguage);
                m_newsManager->RecalculateIfNeed();
            }
        }
    }
    return 0;
}

int CNewsfeedModule::OnPropertiesSerialized(int, ZQ_LPARAM kind)
{
    const auto* type = Record<const int32_t>(kind);
    auto manager = GetProvider<levels::PropertyManager>();
    // kind points to at least two integers, and only a record whose second one is 0 is acted on.
    // An unset language is read as "default", and the manager then turns the property into the
    // language to use.
    if (type && type[1] == 0 && manager && manager->GetProvider() && m_newsManager) {
        const QString language
            = manager->GetProvider()->GetProperties().GetProperty<QString>(1, 1, QStringLiteral("default"));
        m_currentLanguage = m_newsManager->GetInnerLanguage(language);
    }
    return 0;
}

// Servers, login, proxy and link state.

QString CNewsfeedModule::TransportCfgPath() const
{
    return Common::GetPathByFolderType(GetSendFunction(), GetCoreHandle(), ZqFoldCommConf)
        + QStringLiteral("/transport.cfg");
}

CNewsfeedModule::ServerList CNewsfeedModule::GetListNewsServers()
{
    // Each call builds a new list, so the caller can keep or change it without touching another
    // one. The first server always stands before the second.
    auto list = std::make_shared<std::list<Communication::RemoteAddress>>();
    if (m_gameConfig) {
        // A game configuration replaces both servers and transport.cfg is not read at all. The
        // byte array behind constData lives only until the end of the statement.
        list->emplace_back(
            Local8(m_gameConfig->newsHostFirst, sizeof m_gameConfig->newsHostFirst).toLocal8Bit().constData(),
            unsigned(m_gameConfig->newsPortFirst));
        list->emplace_back(Local8(m_gameConfig->newsHostSecond, sizeof m_gameConfig->newsHostSecond)
                               .toLocal8Bit()
                               .constData(),
            unsigned(m_gameConfig->newsPortSecond));
    } else {
        Common::CSettingsIO file(Common::CSettings::ReturnDummy, QStringLiteral("File"));
        const QString path = TransportCfgPath();
        // A missing file is not an error: the settings are opened in ReturnDummy mode, and the
        // default hosts and ports are handed to Address::Read below.
        if (QFile::exists(path))
            file.Open(path, Common::CSettings::UseDefault);
        const Common::CSettings node = file.GetChild(QStringLiteral("News Server"));
        const Common::Address first = Common::Address::Read(
            node.GetChild(QStringLiteral("First")), QLatin1String(kDefaultHost), DefaultFirstPort);
        const Common::Address second = Common::Address::Read(
            node.GetChild(QStringLiteral("Second")), QLatin1String(kSecondDefaultHost), DefaultSecondPort);
        list->emplace_back(first.GetAddress().toLocal8Bit().constData(), unsigned(first.GetPort()));
        list->emplace_back(second.GetAddress().toLocal8Bit().constData(), unsigned(second.GetPort()));
    }
    ShowLogInfo(LogTypeInfo, LogLevel2, QStringLiteral("CNewsfeedModule::GetListNewsServers"));
    return list;
}

QString CNewsfeedModule::QueryLogin() const
{
    ZQ_SEND_MESSAGE send = GetSendFunction();
    if (!send || !m_dealingInterface)
        return QStringLiteral("anonymous");
    // The dealing interface fills in two numbers and both must be positive. The second one decides
    // how much room the account list gets.
    int32_t counts[2] = { 0, 0 };
    send(m_dealingInterface, ZQDEALING_GET_COUNT_ACCOUNT, reinterpret_cast<ZQ_WPARAM>(counts), 0);
    if (counts[0] <= 0 || counts[1] <= 0)
        return QStringLiteral("anonymous");
    std::vector<zqdDealAccount> accounts(static_cast<size_t>(counts[1]), zqdDealAccount {});
    std::memset(static_cast<void*>(accounts.data()), 0, accounts.size() * sizeof(zqdDealAccount));
    // The record tells the receiver how many accounts there is room for and where they go.
    zqdListDealAccount list { counts[1], accounts.data() };
    send(m_dealingInterface, ZQDEALING_GET_LIST_ACCOUNT, reinterpret_cast<ZQ_WPARAM>(&list), 0);
    // The count may have been changed by the call, so it is held to the room that was given: with
    // room for 3 and a count of 5, three accounts are read, and a negative count reads none.
    const int filled = std::min<int>(list.count, counts[1]);
    for (int i = 0; i < filled; ++i) {
        // One account of either kind is enough, whatever its place in the list.
        if (accounts[size_t(i)].type == kAccountKindReal || accounts[size_t(i)].type == kAccountKindContest)
            return QStringLiteral("real");
    }
    return QStringLiteral("anonymous");
}

void CNewsfeedModule::RefreshLoginData()
{
    // The local news server of game mode knows only its own default login, whatever the account.
    const bool game = m_gameMode;
    const QString login = game ? QStringLiteral("anonymous") : QueryLogin();
    // The default stays in force in game mode, without a send function, and when transport.cfg is
    // missing or has no password.
    QString password = QLatin1String(kDefaultPassword);
    const QString path = TransportCfgPath();
    if (!game && GetSendFunction() && QFile::exists(path)) {
        Common::CSettingsIO file(Common::CSettings::ReturnDummy, QStringLiteral("File"));
        file.Open(path, Common::CSettings::UseDefault);
        password = file.GetChild(QStringLiteral("News Server"))
                       .GetAttribute<QString>(QStringLiteral("Password"), password);
    }
    // The messages to the host and the reading of the file are finished by now. The lock covers
    // just the two assignments, so a thread that asks for the login doesn't wait for them.
    QMutexLocker lock(&m_loginMutex);
    m_login = login;
    m_password = password;
}

QString CNewsfeedModule::GetLogin() const
{
    // The refresh sends messages to the host, so it runs only on the application's main thread.
    // Another thread gets the login stored last.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        const_cast<CNewsfeedModule*>(this)->RefreshLoginData();
    QMutexLocker lock(&m_loginMutex);
    return m_login;
}

QString CNewsfeedModule::GetPassword() const
{
    // Nothing is refreshed here. On the main thread, a call of GetLogin first brings the password
    // up to date as well.
    QMutexLocker lock(&m_loginMutex);
    return m_password;
}

void CNewsfeedModule::GetProxyData(mwiProxyState& state)
{
    mwiProxyState received;
    // If there is no send function or no main window, the zeroed record is what the caller gets,
    // with empty user and password.
    std::memset(&received, 0, sizeof received);
    if (ZQ_SEND_MESSAGE send = GetSendFunction()) {
        if (m_mainWindowInterface)
            send(m_mainWindowInterface, MWI_GET_PROXY_SET, reinterpret_cast<ZQ_WPARAM>(&received), 0);
    }
    state = received;
    // The two fields still hold the encoded texts after the copy. They are cleared so that no rest
    // of those follows the decoded ones.
    std::memset(state.user, 0, sizeof state.user);
    std::memset(state.password, 0, sizeof state.password);
    // The decoded text is never longer than the encoded one, which ends inside its field.
    char user[sizeof received.user + 1] = {};
    char password[sizeof received.password + 1] = {};
    Common::CopyFixed(user, sizeof user, received.user, Common::FixedFill::Zeros);
    Common::CopyFixed(password, sizeof password, received.password, Common::FixedFill::Zeros);
    std::vector<char> decoded(sizeof user, 0);
    int n = base64_decode(user, decoded.data());
    // The clamp turns a negative length into 0, so nothing is copied then. The upper limit spares
    // the last byte of the field, which was zeroed above and so still ends the text.
    std::memcpy(state.user, decoded.data(), size_t(std::clamp<int>(n, 0, int(sizeof state.user) - 1)));
    std::fill(decoded.begin(), decoded.end(), 0);
    n = base64_decode(password, decoded.data());
    std::memcpy(
        state.password, decoded.data(), size_t(std::clamp<int>(n, 0, int(sizeof state.password) - 1)));
}

void CNewsfeedModule::UpdateProxySettings()
{
    mwiProxyState state;
    GetProxyData(state);
    if (m_newsManager)
        m_newsManager->SetProxySettings(Communication::CProxySettings(state));
}

void CNewsfeedModule::setCurrentConfig(const TransportConfig* config)
{
    // The record is copied, so the configuration outlives the event it arrived in. A null pointer
    // clears it.
    if (config)
        m_gameConfig = std::make_shared<TransportConfig>(*config);
    else
        m_gameConfig.reset();
}

int CNewsfeedModule::EGameModeOn(const ZQEvent& event)
{
    if (m_closing)
        return 0;
    // An event without a configuration changes nothing and is answered with 1.
    if (!event.data)
        return 1;
    setCurrentConfig(static_cast<const TransportConfig*>(event.data));
    // The flag follows the event code because EGameModeOff comes through here too. The code for
    // "off" clears the flag, yet the configuration it brought has been stored all the same.
    m_gameMode = event.code == ZQ_GAME_MODE_ON;
    // Sent last, when the configuration and the flag are already set, so whatever the main window
    // asks for in return is answered from the new state.
    SendToMain(NI_UPDATE_NEWS_MAIN, nullptr);
    return 0;
}

int CNewsfeedModule::EGameModeOff(const ZQEvent& event)
{
    return EGameModeOn(event);
}

int CNewsfeedModule::SendToMain(unsigned message, void* record)
{
    ZQ_SEND_MESSAGE send = GetSendFunction();
    if (!send || !m_mainWindowInterface)
        return -1;
    // The receiver's own answer is passed on; the -1 above means that the message was not sent.
    return send(m_mainWindowInterface, message, reinterpret_cast<ZQ_WPARAM>(record), 0);
}

// The shell's proxy test names the record in p1; p2 is taken when p1 is empty.
int CNewsfeedModule::MWITestProxy(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    auto* record = Record<mwiTesProxy>(p1 ? p1 : ZQ_WPARAM(p2));
    if (!record)
        return 1;
    Common::CSettingsIO file(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    const QString path = TransportCfgPath();
    if (QFile::exists(path))
        file.Open(path, Common::CSettings::UseDefault);
    const Common::CSettings node = file.GetChild(QStringLiteral("News Server"));
    const Common::Address servers[2] = {
        Common::Address::Read(
            node.GetChild(QStringLiteral("First")), QLatin1String(kDefaultHost), ProxyTestFirstPort),
        Common::Address::Read(
            node.GetChild(QStringLiteral("Second")), QLatin1String(kSecondDefaultHost), ProxyTestSecondPort),
    };
    char proxyHost[sizeof record->host];
    char user[sizeof record->user];
    char password[sizeof record->password];
    Common::CopyFixed(proxyHost, sizeof proxyHost, record->host, Common::FixedFill::Zeros);
    Common::CopyFixed(user, sizeof user, record->user, Common::FixedFill::Zeros);
    Common::CopyFixed(password, sizeof password, record->password, Common::FixedFill::Zeros);
    // The count doubles as the index of the next entry and grows only after an entry is complete.
    // With two servers, entries 0 and 1 are filled and the count ends at 2, so the record needs
    // room for both.
    record->count = 0;
    for (const Common::Address& server : servers) {
        mwiOneTestConnections& entry = record->entries[record->count];
        std::memset(&entry, 0, sizeof entry);
        server.ToData(entry);
        CopyText(entry.label, sizeof entry.label, QStringLiteral("Data real server"));
        const QByteArray host = server.GetAddress().toLocal8Bit();
        Communication::SocketProxyTester tester(
            record->timeout, host.constData(), server.GetPort(), proxyHost, record->port, user, password);
        // Each test finishes before the next begins, and the caller waits for both. A failed test
        // shows only as 1 in its entry; the message itself is still answered with 0.
        entry.result = tester.DoTestProxy() ? 0 : 1;
        ++record->count;
    }
    return 0;
}

void CNewsfeedModule::ChangeStatusConnect()
{
    if (!m_eventHandler)
        return;
    QObject* handler = m_eventHandler.get();
    // The status is reported from the handler's thread only: directly when the caller is already
    // on it, otherwise through the handler. Network code can therefore call this from its own
    // thread.
    if (QThread::currentThread() == handler->thread()) {
        ReportStatus();
        return;
    }
    m_eventHandler->Post([this] { ReportStatus(); });
}

void CNewsfeedModule::ReportStatus()
{
    QMutexLocker lock(&m_statusMutex);
    // A posted report may run after OnStopModule has released the manager; it then ends without a
    // message.
    if (!m_newsManager)
        return;
    mwiConnectionStatus status;
    std::memset(&status, 0, sizeof status);
    const bool connected = m_newsManager->IsConnected();
    status.component = 4;
    // A live connection is sent as 2 with the server's address as its text, a missing one as 0
    // with "Disconnected".
    status.status = connected ? 2 : 0;
    status.importance = 1;
    const QString address = connected ? m_newsManager->GetConnectedAddress() : QString();
    CopyText(status.text, 1024, connected ? address : QStringLiteral("Disconnected"));
    SendMessageCheckMain(
        m_mainWindowInterface, MWI_SET_CONNECTION_STATUS, reinterpret_cast<ZQ_WPARAM>(&status), 0);
}

// Messages.

// The subscriber is the model of one of the open news windows; anything else is not ours.
int CNewsfeedModule::CoreUpdateDPA(ZQ_WPARAM p1, ZQ_LPARAM)
{
    const auto* data = Record<coreCoreUpdateDpaData>(p1);
    if (!data || !data->subscriberObject)
        return 1;
    for (FormNews* window : m_windows)
        if (window->Model() == data->subscriberObject) {
            window->Model()->UpdateData(data->update);
            return 0;
        }
    return 1;
}

int CNewsfeedModule::LoadRequest(ZQ_WPARAM p1, ZQ_LPARAM p2, FormOfSerialization form)
{
    int result = 1;
    const auto* node = Record<const coreSzNode>(p2);
    // Despite its name, this serves loading and saving alike. Windows are tried first, and once
    // the object is one of them its result is final, even when it is 1; only then is p1 looked up
    // among the indicators.
    if (SerializeWidget(Record<void>(p1), node, form, result))
        return result;
    CNewsIndicator* indicator = OurIndicator(p1);
    return indicator ? SerializeIndicator(GetCoreHandle(), node, indicator, form) : 1;
}

int CNewsfeedModule::CoreLoadRequest(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return LoadRequest(p1, p2, SerializationLoad);
}

int CNewsfeedModule::CoreSaveRequest(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return LoadRequest(p1, p2, SerializationSave);
}

int CNewsfeedModule::CoreCreateIndicatorObject(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (!p1 || !m_newsManager)
        return 1;
    return m_newsManager->CreateIndicator(Record<coreCreateIndicator>(p1));
}

int CNewsfeedModule::CoreIsMainObject(ZQ_WPARAM p1, ZQ_LPARAM)
{
    // The kind is written through p1, and 0 is written whatever the object is.
    if (p1)
        *Record<int32_t>(p1) = 0;
    return 0;
}

// The indicator messages name an indicator of this module.
CNewsIndicator* CNewsfeedModule::OurIndicator(ZQ_WPARAM p1) const
{
    if (!p1 || !m_newsManager)
        return nullptr;
    return m_newsManager->FindIndicator(Record<CNewsIndicator>(p1));
}

int CNewsfeedModule::CoreGetOutDatArray(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // p2 is tested before the lookup, so one null check covers both a missing record and an
    // unknown indicator. The next three handlers start the same way.
    CNewsIndicator* indicator = p2 ? OurIndicator(p1) : nullptr;
    if (!indicator)
        return 1;
    indicator->GetOutDpa(Record<coreListCreateData>(p2));
    return 0;
}

int CNewsfeedModule::CoreGetCountDataArray(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CNewsIndicator* indicator = p2 ? OurIndicator(p1) : nullptr;
    if (!indicator)
        return 1;
    *Record<int32_t>(p2) = indicator->GetCountDataArray();
    return 0;
}

int CNewsfeedModule::CoreGetCountInDataPoint(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CNewsIndicator* indicator = p2 ? OurIndicator(p1) : nullptr;
    if (!indicator)
        return 1;
    *Record<int32_t>(p2) = indicator->GetInputDataArrayCount();
    return 0;
}

int CNewsfeedModule::CoreAddOwnerDpa(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CNewsIndicator* indicator = p2 ? OurIndicator(p1) : nullptr;
    if (!indicator)
        return 1;
    indicator->SetBaseDataPointArray(Record<coreAddOwnerDpa>(p2));
    return 0;
}

int CNewsfeedModule::CoreDeleteIndicatorObject(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (!p1 || !m_newsManager)
        return 1;
    return m_newsManager->DeleteIndicator(Record<CNewsIndicator>(p1));
}

int CNewsfeedModule::ShowModuleProperty(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (!p1 || !m_newsManager)
        return 1;
    void* owner = nullptr;
    // The owner is the second pointer-sized value of the record, at byte 8 in a 64-bit build.
    // Copying the bytes avoids reading the memory through a type it may not have.
    std::memcpy(&owner, reinterpret_cast<const char*>(p1) + sizeof(void*), sizeof owner);
    CNewsIndicator* indicator = m_newsManager->FindIndicatorByOwner(owner);
    if (!indicator)
        return 1;
    // Stays null when there is no main window to ask, and the dialog is then shown without a
    // parent.
    QWidget* window = nullptr;
    if (GetSendFunction() && m_mainWindowInterface)
        GetSendFunction()(
            m_mainWindowInterface, MWI_GET_WINDOW_HANDLE, reinterpret_cast<ZQ_WPARAM>(&window), 0);
    indicator->ShowPropertyDialog(window);
    return 0;
}

int CNewsfeedModule::CoreSaveDesktop(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // The returned bool is ignored on purpose: for an object that isn't a window, result keeps
    // this 1 and becomes the answer. CoreLoadDesktop relies on the same.
    int result = 1;
    SerializeWidget(Record<void>(p1), Record<const coreSzNode>(p2), SerializationSave, result);
    return result;
}

int CNewsfeedModule::CoreLoadDesktop(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    int result = 1;
    SerializeWidget(Record<void>(p1), Record<const coreSzNode>(p2), SerializationLoad, result);
    return result;
}

// The stores and their clients go with the session; the next session makes new ones.
int CNewsfeedModule::CoreMWindowSessionClose(ZQ_WPARAM, ZQ_LPARAM)
{
    // The managers stop before any window or object is deleted; step 2 starts them again.
    if (m_thread)
        m_thread->StopManagers();
    std::set<FormNews*> windows;
    // Deleting a window fires its destroyed handler, which erases from m_windows. Walking a set
    // that was taken out first keeps that erase from invalidating the loop.
    windows.swap(m_windows);
    for (FormNews* window : windows)
        delete window;
    // A tracked object leaves the set when it goes, so the set is taken first.
    std::set<QObject*> objects;
    objects.swap(m_objects);
    for (QObject* object : objects)
        delete object;
    // The stores go in a step of their own, posted to the handler after the windows and the
    // objects have been deleted.
    if (m_eventHandler)
        m_eventHandler->Post([this] { CoreMWindowSessionCloseStep2(); });
    return 0;
}

int CNewsfeedModule::CoreMWindowSessionCloseStep2()
{
    // The stores are destroyed while the managers are still stopped, and only then are the
    // managers started for the next session. The status comes last, so it describes the state
    // without the old stores.
    if (m_newsManager)
        m_newsManager->DestroyStores();
    if (m_thread)
        m_thread->StartManagers();
    ChangeStatusConnect();
    return 0;
}

FormNews* CNewsfeedModule::OurWindow(ZQ_WPARAM p1) const
{
    // p1 is compared as an address and never read through, so a pointer to a window that is
    // already gone, or to something else, just gives null.
    for (FormNews* window : m_windows)
        if (window == Record<void>(p1))
            return window;
    return nullptr;
}

// A host without a layout gets no window; the answer is still 0.
int CNewsfeedModule::ZqWindowComponentCreate(ZQ_WPARAM p1, ZQ_LPARAM)
{
    auto* record = Record<zqwcCreateComponent>(p1);
    if (!record)
        return 0;
    try {
        QWidget* host = record->parentWindow;
        if (!host || !host->layout())
            return 0;
        auto* window = new FormNews(host);
        m_windows.insert(window);
        // A host that goes first takes its window with it.
        QObject::connect(window, &QObject::destroyed, window, [this, window] { m_windows.erase(window); });
        // This is the pointer by which later messages name the window, and OurWindow compares it
        // with the set.
        record->component = window;
        window->setVisible(true);
        return 0;
    } catch (...) {
        return 1;
    }
}

int CNewsfeedModule::ZqWindowComponentDelete(ZQ_WPARAM p1, ZQ_LPARAM)
{
    FormNews* window = OurWindow(p1);
    if (!window)
        return 1;
    // The destroyed handler erases the window once more during the delete and finds nothing, which
    // a set allows.
    m_windows.erase(window);
    delete window;
    return 0;
}

int CNewsfeedModule::ZqWindowComponentResize(ZQ_WPARAM p1, ZQ_LPARAM)
{
    FormNews* window = OurWindow(p1);
    QWidget* parent = window ? window->parentWidget() : nullptr;
    if (!parent)
        return 1;
    // The window takes the full size of its host. One without a parent has nothing to follow and
    // is answered with 1.
    window->resize(parent->width(), parent->height());
    return 0;
}

int CNewsfeedModule::ZqWindowComponentShow(ZQ_WPARAM p1, ZQ_LPARAM)
{
    FormNews* window = OurWindow(p1);
    if (!window)
        return 1;
    window->setVisible(true);
    return 0;
}

int CNewsfeedModule::ZqWindowComponentEnableHideCaption(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (p1)
        *Record<int32_t>(p1) = 0;
    return 0;
}

int CNewsfeedModule::ZqWindowComponentGetUName(ZQ_WPARAM p1, ZQ_LPARAM)
{
    auto* record = Record<zqwcNameCompUnicode>(p1);
    if (!record)
        return 1;
    record->reserved = 0;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QPixmap(QStringLiteral(":/newslogo.png")).save(&buffer, "PNG");
    // The picture is copied only when the whole PNG fits, and size then changes from the room
    // offered to the bytes used: with room for 4096 and a picture of 1500 it becomes 1500.
    // Otherwise the buffer and size stay as they were, while the name is still filled in and the
    // answer is 0.
    if (record->buffer && !png.isEmpty() && record->size >= png.size()) {
        std::memcpy(record->buffer, png.constData(), size_t(png.size()));
        record->size = int32_t(png.size());
    }
    CopyText(record->name, 500, tr("C0076"));
    return 0;
}

int CNewsfeedModule::NIListLanguages(ZQ_WPARAM p1, ZQ_LPARAM)
{
    // p1 is the address of a pointer, which is set to the exported list.
    if (p1)
        *Record<newsLanguageList*>(p1) = Languages::all.exportToCore();
    return 0;
}

int CNewsfeedModule::NIShowNews(ZQ_WPARAM p1, ZQ_LPARAM)
{
    // Here p1 is the news id itself and not the address of a record.
    if (m_newsManager)
        m_newsManager->ShowNews(int(p1));
    return 0;
}

int CNewsfeedModule::NewsfeedModuleChangeIndicatorInstrument(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // p1 names the owner of the indicator, not the indicator as in the core messages. p2 is the
    // instrument's number, passed by value.
    CNewsIndicator* indicator
        = p1 && m_newsManager ? m_newsManager->FindIndicatorByOwner(Record<void>(p1)) : nullptr;
    if (!indicator)
        return 1;
    indicator->ChangeInstrument(int(p2));
    return 0;
}

int CNewsfeedModule::NewsfeedModuleChangeIndicatorLanguage(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // The owner serves only as a check that it has an indicator here. The language is then changed
    // for all indicators, not just for this one.
    if (!p1 || !m_newsManager || !m_newsManager->FindIndicatorByOwner(Record<void>(p1)))
        return 1;
    return NewsfeedModuleChangeAllLanguage(p1, p2);
}

int CNewsfeedModule::NewsfeedModuleChangeAllLanguage(ZQ_WPARAM, ZQ_LPARAM p2)
{
    const QString code = Languages::all.codeAt(int(p2));
    // p2 is an index into the language list. An index without a code is answered with 1, and the
    // current language stays as it was.
    if (p2 < 0 || code.isEmpty())
        return 1;
    // The language is kept even when there is no manager to pass it on to.
    m_currentLanguage = code;
    if (m_newsManager)
        m_newsManager->AllIndicatorChangeLanguage(code);
    return 0;
}

} // namespace NewsfeedModule
