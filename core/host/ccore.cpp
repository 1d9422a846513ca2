/*
 * Hosts the modules and switches messages between them and the core. A call on the exported
 * SendMessage goes through SendMessageCore, which either answers it in ReceiveMessageCore or
 * passes it to the module behind the handle. The constructor publishes the object in lpDataCore
 * and fills m_messages, the table of which subsystem answers which id. Start-up then runs from the
 * configuration through loading and interface creation to the main window, and RunStartMainWindow
 * gives up unless CreateInterface has found one. RunStopObjects sets m_stopping, which closes both
 * SendMessage entries while SendMessageCore and SendToHandle stay open.
 */
#include "core/host/ccore.h"

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dealingmessages.h"
#include "api/mainwindowmessages.h"
#include "api/undorecords.h"
#include "common/text/fixedcopy.h"
#include "common/time/datetimetext.h"
#include "core/log/fileeventslog.h"
#include "core/log/zqterminallog.h"
#include "core/registry/cinterfacemodule.h"
#include "core/xml/ccorexml.h"
#include "gui/host/firstpaint.h"
#include "properties/propertytranslate.h"

#include <QApplication>
#include <QDebug>
#include <QWidget>
#include <cstring>
#include <ctime>
#include <vector>

CCore* lpDataCore = nullptr;

namespace {
// Identifier of the core, answered by 3136.
constexpr int32_t kCoreCode = 114;

// A zero parameter becomes a null pointer, so handlers test the result before they read through
// it.
template <class T> T* record(ZQ_WPARAM p)
{
    return reinterpret_cast<T*>(p);
}

// An int the sender points to may sit unaligned inside a packed record.
void writeInt(ZQ_WPARAM p, int32_t value)
{
    std::memcpy(reinterpret_cast<void*>(p), &value, sizeof(value));
}
} // namespace

int32_t MeasureDeltaTime()
{
    return Common::MeasureDeltaTime(time(nullptr));
}

extern "C" int SendMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // Senders may call before the core is built, while it stops or after it is gone. They then get
    // 0, which they cannot tell from a handler that answered 0.
    CCore* core = lpDataCore;
    if (!core || core->isStopping())
        return 0;
    return core->SendMessageCore(object, message, p1, p2);
}

CCore::CCore()
    : m_log(ZqTerminalLog::Create(this))
    , m_modules(this)
{
    // Set in the body, when every member is already built. A message sent through the global
    // function while the members are being constructed therefore finds no core and is answered 0.
    lpDataCore = this;
    // The localization rebuilds the branding on every language change; until it is read it is English.
    m_customization.Update(QStringLiteral("English"));
    // The property editors keep their built-in English texts for keys no language file gives.
    Properties::SetTranslator([](const char* key) {
        // The lambda captures nothing and reads the pointer at each call, so a property editor
        // that asks after the core is gone gets an empty text instead of reaching a dead object.
        return lpDataCore ? lpDataCore->localization().findTranslateCore(key) : QString();
    });
    BuildMessageTable();
}

void CCore::BuildMessageTable()
{
    // The module list, the registry, the log and the host itself are answered here.
    const struct
    {
        const char* owner;
        MessageTable rows;
    } lists[] = {
        { "modules", ModuleMessages() },
        { "registry", RegistryMessages() },
        { "log", LogMessages() },
        { "host", HostMessages() },
    };
    const struct
    {
        const char* owner;
        const MessageTable& rows;
    } subsystems[] = {
        { "localization", m_localization.Messages() },
        { "ui services", m_uiServices.Messages() },
        { "data table", m_dataTable.Messages() },
        { "folders", m_folders.Messages() },
        { "undo", m_undo.Messages() },
        { "game mode", m_gameMode.Messages() },
        { "customization", m_customization.Messages() },
        { "configurations", m_configurations.Messages() },
    };
    // Once the core stops, emitted events reach nobody.
    const MessageTable events = m_events.Messages([this](void* handle, ZQEvent* record) {
        if (!m_stopping)
            SendToHandle(handle, CORE_RECIVE_EVENT, reinterpret_cast<ZQ_WPARAM>(record), 0);
    });
    bool unique = true;
    // Claim stands to the left of && so that it runs even when an earlier list was refused. With
    // the operands swapped, the first conflict would leave all later subsystems without their
    // messages.
    for (const auto& subsystem : subsystems)
        unique = m_messages.Claim(subsystem.owner, subsystem.rows) && unique;
    unique = m_messages.Claim("events", events) && unique;
    for (const auto& list : lists)
        unique = m_messages.Claim(list.owner, list.rows) && unique;
    // The serializer's own answer keeps a throwing request from reaching the sender.
    unique = m_messages.Claim("serializer", CCoreXml::Messages(), &CCoreXml::ReceiveMessage) && unique;
    Q_ASSERT_X(unique, "CCore", "a message id has two owners");
    Q_UNUSED(unique);
    CCoreXml::SetFailureLog([this](const QString& text) {
        if (m_log)
            m_log->AddMessage(text, QStringLiteral("serializer"), 1, 4);
    });
    FileEventsLog::Attach(m_log);
}

CCore::~CCore()
{
    // Both the file events log and the serializer's failure callback use this core's log, and the
    // callback holds a bare this. They are cut off here, before the members are destroyed, so a
    // late failure cannot call into a dead core.
    FileEventsLog::Detach(m_log.get());
    CCoreXml::SetFailureLog(nullptr);
    // Cleared only when it still points here, so that destroying one core never unpublishes
    // another.
    if (lpDataCore == this)
        lpDataCore = nullptr;
}

std::weak_ptr<CoreLog> CCore::CreateLog(CCore* core)
{
    return ZqTerminalLog::Create(core);
}

void CCore::OpenLogFolder()
{
    ZqTerminalLog::Create(this)->SetFolder(m_folders.GetNameFolderForType(ZqFoldLocalTemp));
}

void CCore::ReadConfiguration()
{
    m_configurations.ReadFromXML();
}

void CCore::LoadModules()
{
    CListConfigItem* configuration = m_configurations.current();
    if (!configuration)
        return;
    for (int i = 0; i < configuration->count(); ++i) {
        // LoadModule's answer is ignored: an item whose file is not a library is passed over and
        // the loop goes on with the next one.
        CConfigItem* item = (*configuration)[i];
        LoadModule(item->getFullNameFile(), item);
    }
}

int CCore::LoadModule(const QString& path, CConfigItem* item)
{
    // The suffix alone decides, and the comparison is case-sensitive: "a.so" is added, "a.SO" is
    // answered 1. An answer of 0 means the path was handed to the module list, not that the
    // library was loaded.
    if (!path.endsWith(QLatin1String(".dll")) && !path.endsWith(QLatin1String(".so"))
        && !path.endsWith(QLatin1String(".dylib")))
        return 1;
    m_modules.AddModule(path, item);
    return 0;
}

void CCore::InicModuleFunction(ZQ_SEND_MESSAGE send)
{
    m_modules.Initialize(send, this);
}

int CCore::CreateInterface(int argc, char** argv)
{
    // The registry is asked only after this broadcast, so interfaces that modules add while
    // handling it are found below.
    m_modules.SendMessage(CORE_CREATE_INTERFACE, argc, reinterpret_cast<ZQ_LPARAM>(argv));
    const char* type = "MAINWINDOW";
    const char* provider = "QUORVEL";
    const int count = m_interfaces.getInfoCount(type, provider, "");
    if (count <= 0)
        return 1;
    // One slot for each interface counted, with n telling getInfoData how many fit. If several
    // main windows are registered, the first handle is taken and the others are left alone.
    std::vector<void*> handles(size_t(count), nullptr);
    int32_t n = count;
    if (m_interfaces.getInfoData(type, provider, "", handles.data(), &n) != 0)
        return 1;
    // The cast relies on the registry holding CInterfaceModule objects, which is what addInterface
    // stores there.
    m_mainWindowInterface = static_cast<CInterfaceModule*>(handles[0]);
    m_undo.CreateEventUndo(ZQ_UNDO_EVENT);
    return 0;
}

void CCore::AddLanguageItemToConfig(const QString& folder, const QString& fileName, const MODULE_INFO& info)
{
    // The unique_ptr owns the item until the configuration accepts it with 0, and release then
    // leaves it to the configuration. On any other answer the item is freed when this method
    // returns.
    auto item = std::make_unique<CConfigItem>(folder, fileName, ConfigItemLanguage, info, nullptr);
    // Without a current configuration the item is dropped.
    if (m_configurations.AddToCurrentConfig(item.get()) == 0)
        item.release();
}

void CCore::fillDataAboutCustomize(MODULE_INFO& info) const
{
    static const char name[] = "Ovmar.Customize module";
    // Copies 23 bytes, the 22 characters and the closing zero. The rest of the name field keeps
    // what it held.
    std::memcpy(info.name, name, sizeof(name));
    const Core::CustomizationManager* manager = m_customization.manager();
    // Without a branding manager the version is reported as 0.0.0.
    const FileVersions versions = manager ? manager->versions() : FileVersions { 0, 0, 0 };
    info.minorVersion = versions.minor;
    info.middleVersion = versions.middle;
    info.majorVersion = versions.major;
    info.coreInterfaceVersion = ZQ_CORE_INTERFACE_VERSION;
    info.buildNumber = 97;
}

int CCore::RunStartObjects(int argc, char** argv)
{
    // The modules start before the instruments manager, so its Start already finds them told to
    // run.
    m_modules.SendMessage(CORE_START_MODULE, argc, reinterpret_cast<ZQ_LPARAM>(argv));
    m_instrumentsManager->Start();
    return 0;
}

int CCore::RunStartMainWindow(int argc, char** argv)
{
    if (!m_mainWindowInterface)
        return 1;
    int answer = 0;
    if (!m_stopping) {
        // The record lives on this stack frame, so the receiver may use it only during the send.
        coreStartMainWindow start { argc, argv };
        answer = SendToHandle(
            m_mainWindowInterface, CORE_START_MAIN_WINDOW, reinterpret_cast<ZQ_WPARAM>(&start), 0);
        // Only 1 counts as a refusal and ends the start here. Any other answer lets the start go
        // on and is returned at the end.
        if (answer == 1)
            return 1;
    }
    // Tested again because the core may have begun to stop during the send above. The window
    // pointer starts as null and stays so unless the interface fills it in.
    if (!m_stopping && m_mainWindowInterface) {
        QWidget* window = nullptr;
        SendToHandle(m_mainWindowInterface, MWI_GET_WINDOW_HANDLE, reinterpret_cast<ZQ_WPARAM>(&window), 0);
        m_mainWindow = window;
    }
    // Goes out to the modules even when no window handle was obtained or the core is stopping.
    m_modules.SendMessage(CORE_MAIN_WINDOW_IS_LOADING, 0, 0);
    // The game and its local servers start once the main window has painted: the first window
    // does not wait for them.
    if (!m_stopping && IsGameModeStartRequested(argc, argv))
        Gui::AfterFirstPaint(m_mainWindow, [this] {
            // This runs later, after the paint, so the stop flag is read afresh: game mode must
            // not start in a core that has stopped meanwhile.
            if (!m_stopping)
                RequestGameMode();
        });
    return answer;
}

bool CCore::IsGameModeStartRequested(int argc, char** argv) const
{
    // Starts at 1 to skip the program name. The argument must match in full, so "--game-mode=1"
    // does not count, and without a match the configuration decides.
    for (int i = 1; i < argc && argv; ++i)
        if (argv[i] && std::strcmp(argv[i], "--game-mode") == 0)
            return true;
    const CListConfigItem* configuration = m_configurations.current();
    return configuration && configuration->startGameMode();
}

void CCore::RequestGameMode()
{
    // The dealing module switches its session, so that every module sees game mode come on
    // the usual way (1003, then 1001).
    const char* type = "DEALING";
    const char* provider = "QUORVEL";
    const char* name = "VantorDealingQuorvel";
    void* dealing = nullptr;
    // Room for one handle, as the full name is given. Each test below runs only if those before it
    // passed, so the dealing module is messaged only through a handle that was found, and every
    // failure ends in the same log line.
    int32_t n = 1;
    if (m_interfaces.getInfoCount(type, provider, name) <= 0
        || m_interfaces.getInfoData(type, provider, name, &dealing, &n) != 0 || !dealing
        || SendToHandle(dealing, ZQDEALING_START_GAME_MODE, 0, 0) != 0)
        m_log->AddMessage(QStringLiteral("Game mode was asked for at start but cannot be started"),
            QStringLiteral("CCore"), 1, 2);
}

int CCore::RunStopObjects()
{
    // Sent before m_stopping is set, so that modules can still call the core while they shut down.
    // After the next line their messages through SendMessage are answered 0 and go nowhere.
    m_modules.SendMessage(CORE_STOP_MODULE, 0, 0);
    m_stopping = true;
    m_instrumentsManager->Stop();
    return 0;
}

void CCore::UnloadModules()
{
    m_modules.UnloadModules();
}

int CCore::SendMessageCore(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // A null handle is answered -1, unlike the 0 given while stopping.
    if (!object)
        return -1;
    if (object == this)
        return ReceiveMessageCore(object, message, p1, p2);
    // Any handle other than the core is taken for a CInterfaceModule without a check, so callers
    // may pass only handles that came from the registry.
    return static_cast<CInterfaceModule*>(object)->SendMessage(message, p1, p2);
}

int CCore::SendMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // The stop check is made here and not in SendMessageCore, so code inside the core can still
    // reach a module during the stop by calling that one directly.
    if (m_stopping)
        return 0;
    return SendMessageCore(object, message, p1, p2);
}

// Does not look at m_stopping; callers that must stay quiet during the stop test it themselves.
int CCore::SendToHandle(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (handle == this)
        return ReceiveMessageCore(handle, message, p1, p2);
    return SendMessageCore(handle, message, p1, p2);
}

void CCore::addInterface(coreAddInterface* r)
{
    // A request from a module the list does not know is ignored, and its record comes back
    // unchanged.
    if (!r || !m_modules.IsMyModule(r->module))
        return;
    // The registry compares the texts as stored; make sure each request text ends.
    char type[256], provider[256], name[256];
    // strnlen keeps the read inside the field even when the sender filled it without a closing
    // zero.
    Common::CopyFixed(type, std::string(r->type, strnlen(r->type, sizeof(r->type))).c_str());
    Common::CopyFixed(provider, std::string(r->provider, strnlen(r->provider, sizeof(r->provider))).c_str());
    Common::CopyFixed(name, std::string(r->name, strnlen(r->name, sizeof(r->name))).c_str());
    // A taken name is reported by a null object, with the module field left as it was. On success
    // the module field is cleared and object is swapped for the new handle, which is what senders
    // must use from then on.
    if (!m_interfaces.nameInterfaceUnique(type, provider, name)) {
        r->object = nullptr;
        return;
    }
    auto* handle = new CInterfaceModule(static_cast<CConnectedModule*>(r->module), r->object);
    m_interfaces.addInfo(type, provider, name, handle);
    r->module = nullptr;
    r->object = handle;
}

int CCore::getInterfaceData(coreNameInterface* r)
{
    if (!r)
        return 1;
    // The count sits unaligned inside the packed record.
    int32_t count = r->count;
    const int answer = m_interfaces.getInfoData(r->type, r->provider, r->name, r->handles, &count);
    // Written back whatever the answer was.
    r->count = count;
    return answer;
}

void CCore::EventEmit(void* event, ZQEvent* r)
{
    // Goes straight to the table, so the instruments manager does not see an event emitted this
    // way.
    m_messages.Answer(CORE_EMIT_EVENT, reinterpret_cast<ZQ_WPARAM>(event), reinterpret_cast<ZQ_LPARAM>(r));
}

int CCore::OutLogMessage(const coreLogMessage* r)
{
    if (!r)
        return 1;
    // The texts are read in the local 8-bit encoding, and a null text or source is logged as
    // empty.
    return m_log->AddMessage(QString::fromLocal8Bit(r->text ? r->text : ""),
        QString::fromLocal8Bit(r->source ? r->source : ""), 1, 3);
}

int CCore::AddMessageFile(const QString&, int, int)
{
    return 0;
}

MessageTable CCore::ModuleMessages()
{
    return {
        { CORE_GET_MODULE_INFOS,
            [this](ZQ_WPARAM p1, ZQ_LPARAM) {
                auto* list = record<coreListModuleInfo>(p1);
                // Slot 0 is written unconditionally below, so a list without room for one entry is
                // refused.
                if (!list || !list->list || list->capacity <= 0)
                    return 1;
                MODULE_INFO& self = list->list[0];
                Common::CopyFixed(self.name, "Ovmar.Core");
                Common::CopyFixed(self.description, "Core");
                self.majorVersion = 2;
                self.middleVersion = 4;
                self.minorVersion = 2;
                self.coreInterfaceVersion = ZQ_CORE_INTERFACE_VERSION;
                self.buildNumber = 97;
                // The core has taken slot 0, hence the 1 passed along for the modules that follow.
                return m_modules.GetListModuleInfo(list, 1);
            } },
        { CORE_GET_COUNT_MODULE_INFOS,
            [this](ZQ_WPARAM p1, ZQ_LPARAM) {
                if (!p1)
                    return 1;
                // One more than the modules, for the core's own entry: five modules are answered
                // as 6.
                writeInt(p1, m_modules.GetCount() + 1);
                return 0;
            } },
        { CORE_SYSTEM_IS_LOADING,
            [this](ZQ_WPARAM p1, ZQ_LPARAM p2) {
                auto* state = record<coreStateLoading>(p1);
                if (!state)
                    return 1;
                // Only state 1 counts as loading. The flag changes before the modules are told, so
                // a module that asks while handling the message sees the new state.
                m_systemLoading = state->state == 1;
                m_modules.SendMessage(CORE_SYSTEM_IS_LOADING, p1, p2);
                m_dataTable.ChangeStateSystemLoad(state);
                return 0;
            } },
        { CORE_MAIN_WINDOW_IS_CLOSING,
            [this](ZQ_WPARAM, ZQ_LPARAM) {
                if (m_mainWindowInterface)
                    m_modules.SendMessage(CORE_MAIN_WINDOW_IS_CLOSING, 0, 0);
                return 0;
            } },
        { CORE_BROADCAST_MESSAGE,
            [this](ZQ_WPARAM p1, ZQ_LPARAM) {
                return m_modules.SendBroadcastMessage(record<coreBroadcastMessage>(p1));
            } },
        { CORE_CHANGE_GLOBAL_PARAMETERS,
            [this](ZQ_WPARAM p1, ZQ_LPARAM p2) {
                m_modules.SendMessage(CORE_CHANGE_GLOBAL_PARAMETERS, p1, p2);
                return 0;
            } },
    };
}

MessageTable CCore::RegistryMessages()
{
    return {
        { CORE_ADD_INTERFACE,
            [this](ZQ_WPARAM p1, ZQ_LPARAM) {
                // The message is answered 0 even when the interface is refused; the sender learns
                // the outcome from the record.
                addInterface(record<coreAddInterface>(p1));
                return 0;
            } },
        { CORE_GET_INTERFACE,
            [this](ZQ_WPARAM p1, ZQ_LPARAM) { return getInterfaceData(record<coreNameInterface>(p1)); } },
        { CORE_GET_INTERFACE_COUNT,
            [this](ZQ_WPARAM p1, ZQ_LPARAM p2) {
                auto* r = record<coreNameInterface>(p1);
                if (!p2)
                    return 0;
                // A null request counts as 0 interfaces, while a null result pointer is answered 0
                // with nothing written.
                writeInt(p2, r ? m_interfaces.getInfoCount(r->type, r->provider, r->name) : 0);
                return 0;
            } },
        { CORE_GET_INFO_INTERFACE,
            [this](ZQ_WPARAM p1, ZQ_LPARAM p2) {
                auto* out = record<coreInterfaceTriple>(p2);
                if (!out)
                    return 1;
                // One length, that of type, is passed along with all three buffers, so provider
                // and name must be at least as long.
                return m_interfaces.getNameInterface(
                    out->type, out->provider, out->name, sizeof(out->type), reinterpret_cast<void*>(p1));
            } },
        { CORE_BROADCAST_TO_INTERFACES,
            [this](ZQ_WPARAM p1, ZQ_LPARAM) {
                if (!p1)
                    return 1;
                m_interfaces.SendBroadcastMessage(record<coreBroadcastMessage>(p1));
                return 0;
            } },
    };
}

MessageTable CCore::LogMessages()
{
    return {
        { CORE_OUT_TO_LOGFILE,
            [this](ZQ_WPARAM p1, ZQ_LPARAM) { return OutLogMessage(record<coreLogMessage>(p1)); } },
        { PROP_PROPERTY_CHANGE_DATA,
            [this](ZQ_WPARAM p1, ZQ_LPARAM) {
                return m_log->ApplyProperty(reinterpret_cast<PROPERTY_CHANGE*>(p1));
            } },
    };
}

MessageTable CCore::HostMessages()
{
    // The four ids are listed one by one below, and a wider range would leave some without an
    // answer of 1.
    static_assert(CORE_UNSUPPORTED_LAST == CORE_UNSUPPORTED_FIRST + 3, "the unsupported range");
    const MessageTable::Handler unsupported = [](ZQ_WPARAM, ZQ_LPARAM) { return 1; };
    return {
        { CORE_GET_CORE_CODE,
            [](ZQ_WPARAM p1, ZQ_LPARAM) {
                // A null pointer is still answered 0 here, while the run mode and the delta time
                // answer 1.
                if (p1)
                    writeInt(p1, kCoreCode);
                return 0;
            } },
        { CORE_GET_RUN_MODE,
            [this](ZQ_WPARAM p1, ZQ_LPARAM) {
                if (!p1)
                    return 1;
                writeInt(p1, m_folders.branch() ? 1 : 0);
                return 0;
            } },
        { CORE_GET_DELTA_TIME,
            [this](ZQ_WPARAM p1, ZQ_LPARAM) {
                if (!p1)
                    return 1;
                writeInt(p1, m_deltaTime);
                return 0;
            } },
        { CORE_NOOP, [](ZQ_WPARAM, ZQ_LPARAM) { return 0; } },
        { CORE_UNSUPPORTED_FIRST, unsupported },
        { CORE_UNSUPPORTED_FIRST + 1, unsupported },
        { CORE_UNSUPPORTED_FIRST + 2, unsupported },
        { CORE_UNSUPPORTED_LAST, unsupported },
        { CORE_UNSUPPORTED_OTHER, unsupported },
    };
}

int CCore::ReceiveMessageCore(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // The owners' updates come most often: straight to the data table, whose walk tells the
    // subscribers (the instruments manager has nothing to do with them).
    if (__builtin_expect(message == CORE_UPDATE_DPA, 1))
        return m_dataTable.UpdateFromOwner(p1, p2);
    // The instruments manager sees every other message first; its answer is not the core's.
    m_instrumentsManager->DoReceiveMessage(object, message, p1, p2);
    return m_messages.Answer(message, p1, p2);
}
