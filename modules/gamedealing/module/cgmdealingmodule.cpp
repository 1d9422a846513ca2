/*
 * Ties the life of the local dealing server to the core's game-mode events and to the main window.
 * The event that turns game mode on brings the ports, from which StartServer builds and starts a
 * worker; the event that turns it off, the closing window and the module's stop all end in
 * StopServer. Quotes come in as core messages and go through the message table to the worker. A
 * busy port travels from the worker's callback through a posted event to switchToGameOff, which
 * leaves game mode and tells the user.
 */
#include "modules/gamedealing/module/cgmdealingmodule.h"

#include "api/coremessages.h"
#include "api/folderrecords.h"
#include "api/gamemoderecords.h"
#include "api/mainwindowmessages.h"
#include "api/transportconfig.h"
#include "api/transportmessages.h"
#include "common/settings/csettingsio.h"
#include "common/text/fixedcopy.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "gui/qml/qmlmessagebox.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "modules/gamedealing/server/worker/cmainworker.h"
#include "modules/gameserver/api/ceventerror.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>
#include <exception>

namespace {

// The local servers' limits of "gm.cfg", shared with the quote and news servers; a value out of
// its range keeps the default.
Communication::ServerLimits ReadServerLimits()
{
    Communication::ServerLimits limits;
    const QString path = CCoreModuleWrapper().GetTypeFolder(ZqFoldCommConf) + QLatin1String("/gm.cfg");
    if (!QFile::exists(path))
        return limits;
    Common::CSettingsIO settings(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    settings.Open(path, Common::CSettings::ReturnDummy);
    const Common::CSettings node = settings.GetChild(QStringLiteral("GameServer"));
    // Read as 64 bits so that the range is checked before narrowing: 4294967297 is refused here,
    // where a plain cast to int could turn it into 1.
    const qlonglong connections
        = node.GetAttribute<qlonglong>(QStringLiteral("MaxConnections"), limits.maxConnections);
    if (connections >= 1 && connections <= 1024)
        limits.maxConnections = int(connections);
    // The fallback of -1 lies outside the accepted range, so a missing attribute leaves the
    // default of ServerLimits in place. KeepAlive below works the same way.
    const qlonglong seconds = node.GetAttribute<qlonglong>(QStringLiteral("LoginTimeout"), -1);
    if (seconds >= 1 && seconds <= 3600)
        limits.loginTimeout = std::chrono::seconds(seconds);
    const qlonglong keepAlive = node.GetAttribute<qlonglong>(QStringLiteral("KeepAlive"), -1);
    if (keepAlive >= 1 && keepAlive <= 3600)
        limits.SetKeepAlive(std::chrono::seconds(keepAlive));
    return limits;
}

} // namespace

// Fallback texts for Text(), which finds them by key. The %1 in DDM017 must stay, since
// switchToGameOff replaces it with the port number.
const DefaultTranslation kGameDealingTranslations[] = {
    { "DDM001", "New trade" },
    { "DDM002", "Total trade" },
    { "DDM003", "Close position" },
    { "DDM004", "Commission payback" },
    { "DDM005", "Limits change" },
    { "DDM006", "Change balance" },
    { "DDM007", "Increasing position amount" },
    { "DDM008", "Decreasing position amount" },
    { "DDM009", "Reverse position" },
    { "DDM010", "Position change" },
    { "DDM011", "Total losses have exceeded the size of the account" },
    { "DDM012", "Profit limit reached" },
    { "DDM013", "Loss limit reached" },
    { "DDM014", "Price expired. Request new price!" },
    { "DDM015", "Limit is bad" },
    { "DDM016", "The deposit suffices" },
    { "DDM017",
        "Port %1 is occupied by some other application. Maybe one more instance of trading platform is "
        "running "
        "in GameMode." },
    { "DDM018", "Error" },
    { "DDM019", "Ok" },
    { "DDM020", "Unable to set deposit size more than 50000" },
    { "DDM021", "Market range settings are not supported in the game mode." },
};
const size_t kGameDealingTranslationCount
    = sizeof kGameDealingTranslations / sizeof kGameDealingTranslations[0];

namespace {

// The cast is unchecked: GetModule() has to return this library's CGmDealingModule.
CGmDealingModule* Module()
{
    return static_cast<CGmDealingModule*>(GetModule());
}

} // namespace

void CGmDealingModule::CEventer::customEvent(QEvent* event)
{
    if (static_cast<int>(event->type()) != main_module::CEventError::EventType)
        return;
    // Qt does not support exceptions leaving an event handler, so everything thrown while game
    // mode is being left ends in the log.
    try {
        m_module.switchToGameOff(static_cast<main_module::CEventError*>(event)->code());
    } catch (const std::exception& e) {
        m_module.ShowLogInfo(LogTypeError, LogLevel4, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        m_module.ShowLogInfo(
            LogTypeError, LogLevel4, QStringLiteral("CGmDealingModule: busy port report failed"));
    }
}

CGmDealingModule::CGmDealingModule()
    : m_eventer(std::make_unique<CEventer>(*this))
    , m_messages({ MessageTable::On(ZQTR_CHANGE_QUOTE, this, &CGmDealingModule::ChangeQuote) })
{
}

CGmDealingModule::~CGmDealingModule()
{
    // The worker goes before the other members because its busy-port callback posts to m_eventer.
    m_worker.reset();
}

int CGmDealingModule::DoInitialize(bool)
{
    return 0;
}

int CGmDealingModule::OnStartModule()
{
    ShowLogInfo(LogTypeInfo, LogLevel1,
        QStringLiteral("======================= Start gmDealing module ====================="));
    // The event interface is set in OnCreateInterface, so that call has to come first for the
    // subscription to be made.
    if (GetEventInterface())
        CCoreModuleWrapper().CoreEventSubscribe(QString::fromLatin1(ZQ_GAME_MODE_EVENT));
    return 0;
}

int CGmDealingModule::OnCreateInterface(ZQ_WPARAM, ZQ_LPARAM)
{
    SetEventInterface(CCoreModuleWrapper().CoreAddInterface(
        "GAME_DEALING", "QUORVEL", "GameDealing", GetModuleHandle(), this));
    return 0;
}

int CGmDealingModule::OnMainWindowLoading()
{
    // The flag starts out true, so quotes arriving before the first window load are dropped.
    m_quotesPaused = false;
    return 0;
}

int CGmDealingModule::OnMainWindowClosing()
{
    // Quotes are shut off before the worker is ended. OnStopModule may call StopServer again
    // later, which does nothing once the worker is gone.
    m_quotesPaused = true;
    StopServer();
    return 0;
}

int CGmDealingModule::OnStopModule()
{
    StopServer();
    return 0;
}

int CGmDealingModule::DoReceiveMessageWrap(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return m_messages.Answer(message, p1, p2);
}

// Quotes reach the dealing server only while the main window is up; every answer is 0.
int CGmDealingModule::ChangeQuote(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (!m_quotesPaused && m_worker)
        m_worker->ChangeQuote(p1, p2);
    return 0;
}

int CGmDealingModule::DoCoreReciveEvent(const ZQEvent& event)
{
    // Events meant for another receiver are answered with 0 and otherwise ignored.
    if (event.receiverObject != this)
        return 0;
    try {
        if (event.code == ZQ_GAME_MODE_ON) {
            // Without a configuration there are no ports to use: the answer is 1 and a running
            // server is left as it is.
            if (!event.data)
                return 1;
            const auto* config = static_cast<const TransportConfig*>(event.data);
            StartServer(config->dealerPortFirst, config->dataPortFirst);
        } else if (event.code == ZQ_GAME_MODE_OFF) {
            StopServer();
        }
    } catch (const std::exception& e) {
        ShowLogInfo(LogTypeError, LogLevel4,
            QStringLiteral("CGmDealingModule: game-mode event %1 failed: %2")
                .arg(event.code)
                .arg(QString::fromLocal8Bit(e.what())));
    }
    return 0;
}

void CGmDealingModule::StartServer(int dealerPort, int dataPort)
{
    // The previous worker is destroyed before the next is built, so a repeated start never has two
    // of them side by side. Assigning the new one alone would build it first.
    m_worker.reset();
    main_work::CMainWorker::Settings settings;
    settings.dealerPort = dealerPort;
    settings.dataPort = dataPort;
    settings.limits = ReadServerLimits();
    m_worker = std::make_unique<main_work::CMainWorker>(
        settings, [](int port) { Module()->OnBusyListenPort(port); },
        [this](const char* key) { return Text(key); });
    m_worker->StartWork();
}

void CGmDealingModule::StopServer()
{
    if (!m_worker)
        return;
    m_worker->EndWork();
    m_worker.reset();
}

void CGmDealingModule::OnBusyListenPort(int port)
{
    // postEvent may be called from any thread and takes ownership of the event. The caller returns
    // at once, and the message box opens later on the thread m_eventer lives in.
    QCoreApplication::postEvent(m_eventer.get(), new main_module::CEventError(port));
}

void CGmDealingModule::switchToGameOff(int port)
{
    // Game mode is left before the modal box opens, so this does not wait for the user to close
    // it.
    CCoreModuleWrapper().CoreGameModeOff();
    // Stays null when there is no main window interface or send function; the dialog then opens
    // without a parent.
    QWidget* parent = nullptr;
    if (void* mainWindow = CCoreModuleWrapper().CoreGetInterface("MAINWINDOW", "QUORVEL", ""))
        if (GetSendFunction())
            GetSendFunction()(mainWindow, MWI_GET_WINDOW_HANDLE, reinterpret_cast<ZQ_WPARAM>(&parent), 0);
    auto* box = new Gui::QmlMessageBox(Gui::MessageError,
        Text("DDM017").replace(QLatin1String("%1"), QString::number(port)), Text("DDM018"), Text("DDM019"));
    Gui::ResizableQmlFormDialog dialog(parent, box);
    dialog.exec();
}

QString CGmDealingModule::Text(const char* key) const
{
    // Getting the key itself back means that no translation was found: "DDM019" then becomes "Ok"
    // from the built-in table. A key unknown there too is returned unchanged.
    const QString text = tr(key);
    if (text != QLatin1String(key))
        return text;
    for (const DefaultTranslation& t : kGameDealingTranslations)
        if (std::strcmp(t.key, key) == 0)
            return QString::fromLatin1(t.text);
    return text;
}
