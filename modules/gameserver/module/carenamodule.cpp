/*
 * Runs the terminal's game mode: it replays a recorded game file through local quote and news
 * servers. The game-mode event enters at DoCoreReciveEvent and leads to startServers, which fills
 * the two stores, starts the emitter and puts two listening factories on a worker thread. The
 * emitter's quotes and news come back as Qt events to the eventer, whose handlers post them to the
 * stores the servers read from. m_serversActive gates those posts, and StopServer takes everything
 * down again. The rest answers window messages from the terminal and shows errors and questions to
 * the user.
 */
#include "modules/gameserver/module/carenamodule.h"

#include "api/coremessages.h"
#include "api/folderrecords.h"
#include "api/gamemoderecords.h"
#include "api/mainwindowmessages.h"
#include "api/windowcomponentmessages.h"
#include "common/settings/csettingsio.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "gui/qml/qmlmessagebox.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "modules/gameserver/api/ceventerror.h"
#include "modules/gameserver/file/gamemode.h"
#include "modules/gameserver/module/cmainwidget.h"
#include "modules/gameserver/module/formrestartquotesrequest.h"
#include "modules/gameserver/replay/replayevents.h"
#include "modules/gameserver/server/gameconfig.h"
#include "modules/gameserver/server/newsserverfactory.h"
#include "modules/gameserver/server/rtserverfactory.h"
#include "net/job/jobmanager.h"
#include "net/job/jobstart.h"
#include "net/socket/socketmanager.h"
#include "net/thread/mutexlocker.h"
#include "net/thread/workingthread.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMetaObject>

#include <algorithm>
#include <cstring>
#include <exception>

namespace gms {

namespace {

// Pairs a translation key with its English text, which is both registered with the translator and
// used as the fallback in Text().
struct Translation
{
    const char* key;
    const char* text;
};

const Translation kTranslations[] = {
    { "GMS001", "Game Mode" },
    { "GMS002", "GameMode data file is over. Restart quotes?" },
    { "GMS003", "Restart" },
    { "GMS004", "Log off GameMode" },
    { "GMS005",
        "Port %1 is occupied by some other application. Maybe one more instance of trading platform is "
        "running in "
        "GameMode." },
    { "GMS006", "Error" },
    { "GMS007", "OK" },
    { "GMS008", "Cannot open GameMode data file" },
};

// The leading slash matters: the name is appended directly to the folder path, without a
// separator.
const char* const kConfigFile = "/gm.cfg";

CArenaModule* Module()
{
    return static_cast<CArenaModule*>(GetModule());
}

// Lines the working thread logs (a subject's error, a failed send) go to the module log.
void WorkingThreadLog(coreLogMsgType type, coreLogMsgLevel level, const std::string& text)
{
    // With no module registered there is no log to write to, so the line is dropped.
    if (CModule* module = GetModule())
        module->ShowLogInfo(type, level, QString::fromStdString(text));
}

} // namespace

// Runs on the thread the eventer lives in, so code on another thread reaches the stores and the
// dialogs by posting an event here. Qt deletes the event after this returns, so the handlers must
// not keep pointers into it.
void CArenaModule::CArenaModuleCustomEventer::customEvent(QEvent* event)
{
    // Nothing raised while an event is handled may leave the event loop.
    try {
        // The cast to int lets the switch compare against the module's own event numbers, which
        // are not enumerators of QEvent::Type.
        switch (static_cast<int>(event->type())) {
        case main_module::CEventError::EventType:
            m_module.switchToGameOff(static_cast<main_module::CEventError*>(event)->code());
            break;
        case EndDataEventType:
            m_module.OnDataOver();
            break;
        case PostQuoteEventType: {
            auto* quote = static_cast<PostQuoteEvent*>(event);
            m_module.postQuotes(quote->name, quote->values);
            break;
        }
        case PostNewsEventType: {
            auto* news = static_cast<PostNewsEvent*>(event);
            m_module.postNews(news->language, news->news);
            break;
        }
        default:
            QObject::customEvent(event);
        }
    } catch (const std::exception& e) {
        m_module.LogError(QStringLiteral("CArenaModule: event %1 failed: %2")
                              .arg(int(event->type()))
                              .arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        m_module.LogError(QStringLiteral("CArenaModule: event %1 failed").arg(int(event->type())));
    }
}

// Members are initialised in the order of their declaration, so m_eventer has to be declared
// before m_emitter, which takes its raw pointer. The table ties each window or test message to its
// handler, and DoReceiveMessageWrap looks messages up in it.
CArenaModule::CArenaModule()
    : m_messages({
        MessageTable::On(ZQ_WINDOW_COMPONENT_CREATE, this, &CArenaModule::CreateComponent),
        MessageTable::On(ZQ_WINDOW_COMPONENT_DELETE, this, &CArenaModule::DeleteComponent),
        MessageTable::On(ZQ_WINDOW_COMPONENT_RESIZE, this, &CArenaModule::ResizeComponent),
        MessageTable::On(ZQ_WINDOW_COMPONENT_SHOW, this, &CArenaModule::ShowComponent),
        MessageTable::On(ZQ_WINDOW_COMPONENT_GET_UNAME, this, &CArenaModule::GetComponentName),
        MessageTable::On(GAME_MODE_TEST_FILE, this, &CArenaModule::TestGmFile),
    })
    , m_eventer(std::make_unique<CArenaModuleCustomEventer>(*this))
    , m_emitter(std::make_unique<Emitter>(m_eventer.get(), m_serversActive))
{
}

// The servers may already have been stopped by OnStopModule or OnMainWindowClosing, so StopServer
// has to tolerate being called again.
CArenaModule::~CArenaModule()
{
    StopServer();
}

void CArenaModule::InitializeModuleInfo()
{
    MODULE_INFO& info = Info();
    Common::CopyFixed(info.name, "Ovmar.GameModeServer");
    Common::CopyFixed(info.description, "Game mode server module");
    info.minorVersion = 2;
    info.middleVersion = 4;
    info.majorVersion = 2;
    info.coreInterfaceVersion = ZQ_CORE_INTERFACE_VERSION;
    info.buildNumber = 63;
    SetModuleName(QStringLiteral("CArenaModule"));
}

// The translation manager of the zone is the framework's; the module names its zone.
int CArenaModule::DoInitialize(bool first)
{
    if (first)
        Common::CopyFixed(Info().translationZone, Zone);
    return 0;
}

int CArenaModule::CoreStartModule(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CModule::CoreStartModule(p1, p2);
    // Kept for MainWindowWidget, which asks this interface for the window that parents the
    // dialogs.
    m_mainWindowInterface = CCoreModuleWrapper().CoreGetInterface("MAINWINDOW", "QUORVEL", "");
    // Without the interface no event could be addressed to the module.
    if (GetEventInterface())
        CCoreModuleWrapper().CoreEventSubscribe(QString::fromLatin1(ZQ_GAME_MODE_EVENT));
    return 0;
}

int CArenaModule::OnCreateInterface(ZQ_WPARAM, ZQ_LPARAM)
{
    // The presence of the game file is decided here. Without it the event interface stays null,
    // CoreStartModule then does not subscribe, and game-mode events are not requested. The
    // translations are registered in either case.
    SetEventInterface(IsExistGmFile() ? CCoreModuleWrapper().CoreAddInterface(ZQ_GAME_MODE_SERVER_TYPE,
                          ZQ_GAME_MODE_SERVER_PROVIDER, ZQ_GAME_MODE_SERVER_NAME, GetModuleHandle(), this)
                                      : nullptr);
    TranslateData();
    return 0;
}

int CArenaModule::OnMainWindowClosing()
{
    StopServer();
    return 0;
}

int CArenaModule::OnStopModule()
{
    StopServer();
    return 0;
}

int CArenaModule::DoReceiveMessageWrap(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return m_messages.Answer(message, p1, p2);
}

// An error that reaches here is logged: it must not cross the message boundary.
int CArenaModule::DoCoreReciveEvent(const ZQEvent& event)
{
    // This test comes before the receiver test, so an event without data answers 1 whoever it is
    // for. It also covers the dereference of event.data in EGameModeOn.
    if (!event.data)
        return 1;
    // The event may be meant for another object; 0 is returned without acting on it.
    if (event.receiverObject != this)
        return 0;
    try {
        if (event.code == ZQ_GAME_MODE_ON)
            EGameModeOn(event);
        else if (event.code == ZQ_GAME_MODE_OFF) {
            StopServer();
            SetGameModeShown(false);
        }
    } catch (const std::exception& e) {
        LogError(QStringLiteral("CArenaModule: game-mode event %1 failed: %2")
                     .arg(event.code)
                     .arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        LogError(QStringLiteral("CArenaModule: game-mode event %1 failed").arg(event.code));
    }
    return 0;
}

// True when both gm.cfg and the game file it names exist in the common configuration folder. The
// game file is not opened here; whether it can be read is found out by TestGmFile or startServers.
bool CArenaModule::IsExistGmFile() const
{
    const QString folder = CCoreModuleWrapper().GetTypeFolder(ZqFoldCommConf);
    const QString config = folder + QLatin1String(kConfigFile);
    // An empty folder must be refused, since the path would otherwise become "/gm.cfg" at the root
    // of the file system.
    if (folder.isEmpty() || !QFile::exists(config))
        return false;
    return QFile::exists(folder + QLatin1Char('/') + GameServerModule::GameConfig::Read(config).gameFileName);
}

// GUI thread: to the module log and to the server window.
void CArenaModule::LogError(const QString& text)
{
    ShowLogInfo(LogTypeError, LogLevel4, text);
    m_log << text;
}

void CArenaModule::TranslateData() const
{
    for (const Translation& t : kTranslations)
        InsertTranslate(Zone, t.key, t.text);
}

// A key the translator does not know comes back unchanged; its English text stands in.
QString CArenaModule::Text(const char* key) const
{
    const QString text = tr(key);
    if (text != QLatin1String(key))
        return text;
    // A key found neither by the translator nor in this table is returned as it is. The table
    // texts are read as Latin-1, so they must stay within that character set.
    for (const Translation& t : kTranslations) {
        if (std::strcmp(t.key, key) == 0)
            return QString::fromLatin1(t.text);
    }
    return text;
}

// The main window writes its handle through the address passed as the first parameter. The result
// stays null when there is no interface, no send function or no answer, so callers must accept
// null.
QWidget* CArenaModule::MainWindowWidget() const
{
    if (!m_mainWindowInterface || !GetSendFunction())
        return nullptr;
    QWidget* window = nullptr;
    GetSendFunction()(m_mainWindowInterface, MWI_GET_WINDOW_HANDLE, reinterpret_cast<ZQ_WPARAM>(&window), 0);
    return window;
}

// Blocks until the box is closed, but exec() runs a nested event loop: queued quotes, news and
// game-mode events are still handled meanwhile. Callers must not assume the module's state is
// unchanged afterwards.
void CArenaModule::ShowError(const QString& message, QWidget* parent)
{
    auto* box = new Gui::QmlMessageBox(Gui::MessageError, message, Text("GMS006"), Text("GMS007"));
    Gui::ResizableQmlFormDialog dialog(parent, box);
    dialog.exec();
}

// Reads the whole file and discards the contents, just to learn whether it can be read. The
// verdict is in record->ok; the return value is 0 for a bad file too, and -1 only for a null
// record.
int CArenaModule::TestGmFile(coreGameModeTestFile* record)
{
    if (!record)
        return -1;
    QWidget* parent = MainWindowWidget();
    record->ok = 1;
    try {
        FileProcess::MainHeader header;
        FileProcess::HeaderList list;
        std::vector<FileProcess::TimeObject> timeObjects;
        FileProcess::GameMode(Common::FixedUtf16Text(record->path)).Read(header, list, timeObjects);
    } catch (const std::exception& e) {
        LogError(QStringLiteral("CArenaModule: %1").arg(QString::fromLocal8Bit(e.what())));
        ShowError(Text("GMS008"), parent);
        record->ok = 0;
    }
    return 0;
}

int CArenaModule::EGameModeOn(const ZQEvent& event)
{
    SetGameModeShown(true);
    // The sender must supply a TransportConfig as the data of this event, as the cast cannot check
    // it.
    return startServers(*static_cast<const TransportConfig*>(event.data));
}

// Prepares the data first and the network second, so the stores hold their instruments before a
// client can connect. A failed read returns before the emitter or the worker is started.
int CArenaModule::startServers(const TransportConfig& config)
{
    // The game file is read only while the emitter holds no data. On a later entry the emitter
    // rewinds what it already has and the file name in config is not used.
    if (m_emitter->isEmptyData()) {
        FileProcess::MainHeader header;
        FileProcess::HeaderList list;
        std::vector<FileProcess::TimeObject> timeObjects;
        try {
            FileProcess::GameMode(Common::FixedUtf16Text(config.gameFileName))
                .Read(header, list, timeObjects);
        } catch (const std::exception& e) {
            LogError(QStringLiteral("CArenaModule: %1").arg(QString::fromLocal8Bit(e.what())));
            LeaveAfterFailedRead();
            return 0;
        }
        createData(list, timeObjects);
        m_emitter->timeProcess().backUp(timeObjects);
    } else {
        // StopServer emptied the quote store, so the instruments are built again from the copies
        // createData kept, with the same initial prices.
        for (const CreateRt& rt : m_createdInstruments)
            m_rtCore.createCoreInstrument(
                rt.name, rt.type, rt.description, rt.precision, rt.fields, rt.initial);
        m_emitter->timeProcess().backUp();
    }
    m_emitter->start();
    // postQuotes and postNews drop what arrives while this flag is false, so it has to be set
    // before control returns to the event loop.
    m_serversActive = true;

    // Read on every start, so edited limits and logins apply from the next entry into game mode.
    // The ports do not come from here but from the event's config.
    const GameServerModule::GameConfig gm = GameServerModule::GameConfig::Read(
        CCoreModuleWrapper().GetTypeFolder(ZqFoldCommConf) + QLatin1String(kConfigFile));
    // The thread object is created now but runs only from Start() below, after both factories have
    // their limits, port and start job. Starting it earlier would let it work on half-configured
    // factories.
    m_workingThread = std::make_unique<Communication::WorkingThread>();
    m_workingThread->SetLog(&WorkingThreadLog);
    m_jobManager = m_workingThread->CreateManager<Communication::JobManager>();
    m_socketManager = m_workingThread->CreateManager<Communication::SocketManager>();
    // The callback only posts an event by way of OnBusyListenPort, so it can be called from the
    // worker thread without touching any window.
    auto busyPort = [](int port) { Module()->OnBusyListenPort(port); };

    m_newsFactory.reset(new GameServerModule::NewsServerFactory(
        *m_jobManager, *m_socketManager, m_newsCore, gm.news, busyPort));
    m_newsFactory->SetLimits(gm.limits);
    m_newsFactory->SetPort(config.newsPortFirst);
    // The job waits in the queue until the worker runs, so listening begins on that thread and not
    // here.
    m_newsFactory->AddJob(
        std::unique_ptr<Communication::Job>(new Communication::JobStart(m_newsFactory.get(), true)),
        Communication::PriorityHigh);

    m_rtFactory.reset(new GameServerModule::RtServerFactory(
        *m_jobManager, *m_socketManager, m_rtCore, gm.quotes, busyPort));
    m_rtFactory->SetLimits(gm.limits);
    m_rtFactory->SetPort(config.quotes.rtPortFirst);
    m_rtFactory->AddJob(
        std::unique_ptr<Communication::Job>(new Communication::JobStart(m_rtFactory.get(), true)),
        Communication::PriorityHigh);

    m_workingThread->Start();
    // Logged once the worker is started, not once the ports are open: a busy port is reported
    // later through the callback.
    m_log << QStringLiteral("Game mode servers on ports %1 and %2")
                 .arg(config.quotes.rtPortFirst)
                 .arg(config.newsPortFirst);
    return 0;
}

// A file that passed the test but cannot be read now: the terminal leaves game mode, after
// the event that asked for it has been delivered.
void CArenaModule::LeaveAfterFailedRead()
{
    // The eventer is the context object of the queued call, so the call is discarded if the
    // eventer is destroyed first, and the captured this is not used after that.
    QMetaObject::invokeMethod(
        m_eventer.get(),
        [this] {
            // Game mode is left before the message is shown, because ShowError does not return
            // until the user closes it.
            CCoreModuleWrapper().CoreGameModeOff();
            ShowError(Text("GMS008"), MainWindowWidget());
        },
        Qt::QueuedConnection);
}

// Fills both stores from the file's headers. An instrument starts at the open of its first candle
// in file order: with opens of 1.25 and then 1.30 it starts at 1.25, and with no candle at all it
// starts at 0.
void CArenaModule::createData(
    const FileProcess::HeaderList& list, const std::vector<FileProcess::TimeObject>& timeObjects)
{
    for (const FileProcess::RtHead& head : list.rtHeads) {
        double initial = 0;
        bool found = false;
        for (const FileProcess::TimeObject& timeObject : timeObjects) {
            for (const FileProcess::RtBody& body : timeObject.rtBodies) {
                if (body.name == head.name) {
                    initial = body.candle.open;
                    found = true;
                    break;
                }
            }
            // The inner break leaves only the bodies of one time; this one stops the search
            // through the later times, whose candles would replace the first open.
            if (found)
                break;
        }
        const std::vector<QuotePair> pairs { QuotePair('M', initial) };
        // A negative precision is raised to 0 first; cast directly, -1 would turn into the largest
        // unsigned value.
        const unsigned precision = static_cast<unsigned>(std::max(0, head.precision));
        m_rtCore.createCoreInstrument(head.name, head.type, head.description, precision, head.fields, pairs);
        // Each name is remembered once, so startServers does not create it twice on the next
        // entry. The first header with that name is the one kept.
        const bool kept = std::any_of(m_createdInstruments.begin(), m_createdInstruments.end(),
            [&head](const CreateRt& rt) { return rt.name == head.name; });
        if (!kept)
            m_createdInstruments.push_back(
                { head.name, head.type, head.description, precision, head.fields, pairs });
    }
    for (const FileProcess::NewsHead& head : list.newsHeads)
        m_newsCore.createNewsContainer(head.language);
}

// Can be called at any time, also when nothing is running. The worker is stopped before the
// factories and stores it works with are torn down. m_createdInstruments is left alone, since the
// next startServers may rebuild the quote store from it.
void CArenaModule::StopServer()
{
    // Cleared first, so that quote and news events still waiting in the queue are ignored when
    // they are delivered.
    m_serversActive = false;
    if (m_workingThread) {
        m_workingThread->Stop();
        m_workingThread.reset();
        // Both managers were created by the thread object that has just been destroyed, so the
        // plain pointers must not outlive it.
        m_jobManager = nullptr;
        m_socketManager = nullptr;
    }
    // The listening sockets go with the factories, so that the ports close with game mode.
    m_rtFactory.reset();
    m_newsFactory.reset();
    m_emitter->stop();
    m_rtCore.clear();
    m_newsCore.clear();
}

void CArenaModule::OnBusyListenPort(int port)
{
    // postEvent may be called from any thread and takes ownership of the event. The port travels
    // as the event's code, and customEvent hands it to switchToGameOff.
    QCoreApplication::postEvent(m_eventer.get(), new main_module::CEventError(port));
}

void CArenaModule::postQuotes(const QString& name, const std::vector<QuotePair>& values)
{
    // The name is handed over as Latin-1 bytes, so an instrument name has to fit that character
    // set to be matched.
    if (m_serversActive)
        m_rtCore.postQuotes(name.toLatin1().toStdString(), values);
}

void CArenaModule::postNews(const std::string& language, const RawNews& news)
{
    if (m_serversActive)
        m_newsCore.postNews(language, news);
}

void CArenaModule::switchToGameOff(int port)
{
    // As after a failed read, the mode is left first, since the message box blocks until it is
    // closed.
    CCoreModuleWrapper().CoreGameModeOff();
    // The port is put in place of the "%1" in the text, so a translation has to keep that mark for
    // the number to appear.
    ShowError(Text("GMS005").replace(QLatin1String("%1"), QString::number(port)), MainWindowWidget());
}

// Asks whether to replay from the start once the emitter has run out of data. The servers stay up
// while the question is open.
void CArenaModule::OnDataOver()
{
    auto* form
        = new Gui::FormRestartQuotesRequest(Text("GMS001"), Text("GMS002"), Text("GMS003"), Text("GMS004"));
    Gui::ResizableQmlFormDialog dialog(MainWindowWidget(), form);
    const int result = dialog.exec();
    // Game mode may have been left while the question was open.
    if (!m_serversActive)
        return;
    // Only a result of 1 restarts the quotes; any other way of closing the form leaves game mode.
    if (result == 1)
        m_emitter->ReturnToEmit();
    else
        CCoreModuleWrapper().CoreGameModeOff();
}

void CArenaModule::SetGameModeShown(bool on)
{
    // Remembered as well as applied, because a window created later takes its state from this flag
    // in CreateComponent.
    m_gameModeShown = on;
    for (const QPointer<CMainWidget>& window : m_windows) {
        // A window already destroyed leaves a null QPointer in the list until CreateComponent
        // prunes it.
        if (window)
            window->SetGameMode(on);
    }
}

// The handle comes from outside as a bare pointer. It is only compared with the live windows and
// never dereferenced, so one that is stale or foreign gives null and the callers answer 1.
CMainWidget* CArenaModule::FindComponent(void* component) const
{
    for (const QPointer<CMainWidget>& window : m_windows) {
        if (window && window.data() == component)
            return window.data();
    }
    return nullptr;
}

int CArenaModule::CreateComponent(zqwcCreateComponent* record)
{
    if (!record)
        return 1;
    auto* window = new CMainWidget(record->parentWindow);
    window->SetGameMode(m_gameModeShown);
    record->component = window;
    window->show();
    // The log follows the newest window; one opened earlier stops being its target.
    m_log.SetLogWidget(window);
    // Drops the entries of windows destroyed since, so the list does not grow each time a window
    // is opened and closed.
    m_windows.erase(std::remove(m_windows.begin(), m_windows.end(), nullptr), m_windows.end());
    m_windows.emplace_back(window);
    return 0;
}

int CArenaModule::DeleteComponent(void* component)
{
    CMainWidget* window = FindComponent(component);
    if (!window)
        return 1;
    // The log must let go of the window before the delete below, or it would keep a target that is
    // about to vanish. If another window is the target, the log is left as it is.
    if (m_log.GetLogWidget() == window)
        m_log.SetLogWidget(nullptr);
    delete window;
    return 0;
}

int CArenaModule::ResizeComponent(void* component)
{
    CMainWidget* window = FindComponent(component);
    if (!window)
        return 1;
    // The window is fitted to its parent's current size; without a parent it keeps its own, and
    // the call still succeeds.
    if (QWidget* parent = window->parentWidget())
        window->resize(parent->width(), parent->height());
    return 0;
}

int CArenaModule::ShowComponent(void* component)
{
    CMainWidget* window = FindComponent(component);
    if (!window)
        return 1;
    window->setVisible(true);
    return 0;
}

// Supplies the component's name and its icon as PNG bytes. The name is set whether or not the icon
// could be delivered.
int CArenaModule::GetComponentName(zqwcNameCompUnicode* record)
{
    if (!record)
        return 1;
    record->reserved = 0;
    QByteArray png;
    const QImage icon(QStringLiteral(":/gmserver.png"));
    if (!icon.isNull()) {
        // The image is encoded in memory first, because its size in bytes must be known before it
        // can be compared with the caller's buffer.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        icon.save(&buffer, "PNG");
    }
    // On entry size is the capacity of the buffer, and after a copy it is the length of the PNG: a
    // 900-byte icon in a 1024-byte buffer sets it to 900. If the icon did not load, png is empty
    // and a supplied buffer gets size 0.
    if (record->buffer && record->size >= png.size()) {
        record->size = static_cast<int32_t>(png.size());
        std::memcpy(record->buffer, png.constData(), static_cast<size_t>(png.size()));
    }
    Common::SetFixedUtf16Text(record->name, QStringLiteral("ZA Dudivo"));
    return 0;
}

} // namespace gms
