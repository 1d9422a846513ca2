/*
 * Runs the module side of the plug-in interface: it fills the descriptor, keeps the core's send
 * function and handle, installs the service objects and routes the core's messages. A module's
 * record has to be read before InitializeWrap, which stores the send function before the log, the
 * services and DoInitialize run. From then on ReceiveMessageWrap looks each message up in a table,
 * runs the framework's handler with its hook, and passes the message on to DoReceiveMessageWrap
 * where the row allows it. Handlers find services by kind in m_providers and cope with a missing
 * one. One mutex covers tr and ShowLogInfo.
 */
#include "framework/module/cmodule.h"

#include "common/series/corechannel.h"
#include "common/text/fixedcopy.h"

#include "api/coremessages.h"
#include "api/transportmessages.h"
#include "framework/api/frameworkmessages.h"
#include "framework/l10n/ctranslatemanager.h"
#include "framework/levels/levelsmanager.h"
#include "framework/levels/propertycontainer.h"
#include "framework/levels/propertymanager.h"
#include "framework/module/moduleprovidersearcher.h"
#include "framework/wrappers/ccoremodulewrapper.h"

#include <QMutexLocker>

#include <xercesc/util/PlatformUtils.hpp>

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {
// The version of a descriptor the module never filled: the core refuses it.
constexpr int32_t kUnfilledInterfaceVersion = 7;
static_assert(kUnfilledInterfaceVersion != ZQ_CORE_INTERFACE_VERSION, "an unfilled descriptor is refused");
} // namespace

CModule::CModule()
    : m_log(std::make_unique<Log>())
{
    // Paired with the Terminate in the destructor; Xerces has to be initialised before any of its
    // classes is used.
    xercesc::XMLPlatformUtils::Initialize("en_US");
    SetTimeTz();
    std::memset(&m_info, 0, sizeof(m_info));
    Common::CopyFixed(m_info.description, "Noname module");
    // This value stands until a record, or the module's own InitializeModuleInfo, writes another
    // version.
    m_info.coreInterfaceVersion = kUnfilledInterfaceVersion;
    m_info.buildNumber = 20;
}

CModule::~CModule()
{
    // Services are released while the log and Xerces still exist. Left to the member destructors,
    // they would go only after Terminate.
    m_providers.clear();
    m_log.reset();
    xercesc::XMLPlatformUtils::Terminate();
}

void CModule::InitializeModuleInfo(const ModuleMetadata& metadata)
{
    // Only the address is kept, and later calls read the zone and the translations through it, so
    // the record must outlive the module object.
    m_metadata = &metadata;
    SetModuleName(QString::fromLatin1(metadata.moduleName));
    // Nothing of the placeholder description may stay behind a shorter text.
    Common::CopyFixed(m_info.name, sizeof m_info.name, metadata.name, Common::FixedFill::Zeros);
    Common::CopyFixed(
        m_info.description, sizeof m_info.description, metadata.description, Common::FixedFill::Zeros);
    m_info.majorVersion = metadata.majorVersion;
    m_info.middleVersion = metadata.middleVersion;
    m_info.minorVersion = metadata.minorVersion;
    m_info.coreInterfaceVersion = ZQ_CORE_INTERFACE_VERSION;
    m_info.buildNumber = metadata.buildNumber;
    // With ZoneAtInitialize the field stays zeroed here and is filled by InstallServices(true).
    if (metadata.zoneTime == ModuleMetadata::ZoneAtLoad)
        CopyZone();
}

// A zone of the field's full width fills it without a terminator, as the core reads it.
void CModule::CopyZone()
{
    if (!m_metadata || !m_metadata->translationZone)
        return;
    // Clearing first pads a zone shorter than the field with zeros; strnlen keeps a longer one
    // within the field.
    std::memset(m_info.translationZone, 0, sizeof(m_info.translationZone));
    std::memcpy(m_info.translationZone, m_metadata->translationZone,
        strnlen(m_metadata->translationZone, sizeof(m_info.translationZone)));
}

int CModule::GetModuleInfoWrap(MODULE_INFO* info)
{
    // The caller gets a copy, so later changes to m_info do not reach it. A null pointer is
    // skipped and the answer is 0 either way.
    if (info)
        std::memcpy(info, &m_info, sizeof(MODULE_INFO));
    return 0;
}

// The manager takes the container, then the module sees the one it replaced.
int CModule::SetPropertyContainer(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    std::unique_ptr<levels::PropertyContainer> previous;
    const auto manager = GetProvider<levels::PropertyManager>();
    // The old properties have to be captured before the message is sent, because the manager
    // replaces them while answering it.
    if (p1 && manager && manager->GetProvider())
        previous = std::make_unique<levels::PropertyContainer>(manager->GetProvider()->GetProperties());
    const int answer = PropertyManagerMessage(CORE_SET_PROPERTY_CONTAINER, p1, p2);
    // A refused container gives the hook a null `previous`. Otherwise the pointer is valid only
    // during the hook, since the object goes when this method returns.
    return OnPropertyContainerSet(answer, answer == 0 ? previous.get() : nullptr);
}

int CModule::CorePropertySerialize(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // The hook runs whatever the manager answered, including the 1 that stands for a missing
    // manager.
    return OnPropertiesSerialized(PropertyManagerMessage(CORE_PROPERTY_SERIALIZE, p1, p2), p2);
}

int CModule::GetPropertyContainer(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return PropertyManagerMessage(CORE_GET_PROPERTY_CONTAINER, p1, p2);
}

int CModule::PropertyManagerMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // The local shared pointer keeps the manager alive through the call even if its entry in
    // m_providers is replaced meanwhile.
    std::shared_ptr<BaseModuleProvider> manager = GetProvider(PropertyManagerType);
    return manager ? manager->ProcessTheMessage(message, p1, p2) : 1;
}

int CModule::CoreStartModule(ZQ_WPARAM, ZQ_LPARAM)
{
    // The time offset and the log are ready before OnStartModule, so the hook can use both. Its
    // answer is final, as the table does not pass this message on to the module.
    m_deltaTime = CCoreModuleWrapper().GetDeltaTime();
    m_log->Create(m_moduleName, m_send, m_coreHandle);
    return OnStartModule();
}

int CModule::CheckPropertyContainer(ZQ_WPARAM, ZQ_LPARAM) const
{
    return 0;
}

int CModule::CheckPropertyContainerMessage(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return CheckPropertyContainer(p1, p2);
}

int CModule::DoCoreReciveEvent(const ZQEvent&)
{
    return 0;
}

int CModule::InitializeWrap(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle)
{
    // These come first: the log and the series channel below take them, and InsertTranslate and
    // GetInterface do nothing useful without m_send.
    m_send = send;
    m_coreHandle = coreHandle;
    m_moduleHandle = moduleHandle;
    // Lines of the start reach the terminal's log too.
    m_log->Create(m_moduleName, send, coreHandle);
    // The module's series send their stop and start commands to the core through it.
    Common::DataArray::CoreChannel::Set(send, coreHandle);
    // DoInitialize may look up any service the module asked for, so they are installed before it.
    // Its result is the answer of the whole initialisation.
    InstallServices(true);
    return DoInitialize(true);
}

ModuleServices CModule::Services()
{
    return {};
}

void CModule::InstallServices(bool first)
{
    // Asked for again on every pass, so a module may return a different set at a reinitialisation,
    // though only the property manager part is then used.
    const ModuleServices services = Services();
    // On a later pass a new manager replaces the old one only with propertyManagerEveryTime set;
    // otherwise the existing manager and its container stay.
    if (services.properties && services.propertyManager && (first || services.propertyManagerEveryTime))
        SetProvider(PropertyManagerType, std::make_shared<levels::PropertyManager>(services.properties));
    // Everything below is installed once per module object; a reinitialisation keeps these
    // services and their state.
    if (!first)
        return;
    if (m_metadata && m_metadata->zoneTime == ModuleMetadata::ZoneAtInitialize)
        CopyZone();
    if (services.properties && services.levels)
        SetProvider(LevelsManagerType, std::make_shared<levels::LevelsManager>(services.properties, 1));
    if (services.translation && m_metadata && m_metadata->translationZone)
        SetProvider(TranslateManagerType,
            std::make_shared<CTranslateManager>(QString::fromLatin1(m_metadata->translationZone)));
    // These come last, so an entry whose kind equals a service installed above replaces it: a
    // TranslateManagerType entry, for example, takes the place of the CTranslateManager.
    for (const ModuleServices::Service& service : services.more)
        SetProvider(ProviderTypes(service.kind), service.make());
}

void CModule::InsertDefaultTranslations() const
{
    if (!m_metadata || !m_metadata->translationZone)
        return;
    // The count is read through a pointer; a null one means no texts, and the loop does not run.
    const size_t count = m_metadata->translationCount ? *m_metadata->translationCount : 0;
    for (size_t i = 0; i < count; ++i)
        InsertTranslate(
            m_metadata->translationZone, m_metadata->translations[i].key, m_metadata->translations[i].text);
}

// The messages the framework answers, in id order.
const CModule::FrameworkRow* CModule::FindFrameworkRow(unsigned message)
{
    // The last column says whether the module's switch also gets the message once the handler has
    // answered 0. With false, the handler's answer is final, even when it is 0.
    static const FrameworkRow rows[] = {
        { CORE_START_MODULE, &CModule::CoreStartModule, false },
        { CORE_STOP_MODULE, &CModule::StopModuleMessage, true },
        { CORE_CREATE_INTERFACE, &CModule::CreateInterfaceMessage, true },
        { CORE_MAIN_WINDOW_IS_LOADING, &CModule::MainWindowIsLoading, true },
        { CORE_MAIN_WINDOW_IS_CLOSING, &CModule::MainWindowIsClose, true },
        { CORE_RECIVE_EVENT, &CModule::CoreReciveEvent, false },
        { CORE_CHANGE_GLOBAL_PARAMETERS, &CModule::CoreChangeGlobalParameters, false },
        { CORE_GET_MODULE_PROPERTY, &CModule::GetModuleProperty, false },
        { CORE_SET_MODULE_PROPERTY, &CModule::SetModuleProperty, false },
        { CORE_PROPERTY_SERIALIZE, &CModule::CorePropertySerialize, false },
        { CORE_GET_PROPERTY_CONTAINER, &CModule::GetPropertyContainer, false },
        { CORE_CHECK_PROPERTY_CONTAINER, &CModule::CheckPropertyContainerMessage, false },
        { CORE_SET_PROPERTY_CONTAINER, &CModule::SetPropertyContainer, false },
        { MWI_LEVEL_CHANGED, &CModule::MwiLevelChanged, true },
        { MWI_REINITIALIZE, &CModule::MwiSetUserPropertyProviderFactory, false },
        { ZQTR_CHANGE_QUOTE, &CModule::FeedInstruments, true },
    };
    for (const FrameworkRow& row : rows) {
        if (row.message == message)
            return &row;
    }
    // Null marks a message the framework has no part in; the caller hands it straight to the
    // module.
    return nullptr;
}

int CModule::ReceiveMessageWrap(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    const FrameworkRow* row = FindFrameworkRow(message);
    if (!row)
        return DoReceiveMessageWrap(object, message, p1, p2);
    int answer = 0;
    try {
        // Take CORE_STOP_MODULE: if OnStopModule answers 0, the message goes on to
        // DoReceiveMessageWrap, whose answer is returned; if it answers 5, then 5 is returned and
        // the module's switch is not asked.
        answer = (this->*row->handler)(p1, p2);
    } catch (...) {
        *m_log << LogTypeError << LogLevel5 << QStringLiteral("Unknown throw in <%1>").arg(m_moduleName)
               << Q_FUNC_INFO << LogKindThrow;
        // The exception is only recorded here and travels on to the caller. Calls to
        // DoReceiveMessageWrap are outside this try block.
        throw;
    }
    if (!row->moduleSeesIt || answer != 0)
        return answer;
    return DoReceiveMessageWrap(object, message, p1, p2);
}

int CModule::CreateInterfaceMessage(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // The built-in texts reach the core before the hook runs, so an interface built there can
    // already ask for them.
    InsertDefaultTranslations();
    return OnCreateInterface(p1, p2);
}

// The instruments storage sees every quote before the module does; its answer stays its own.
int CModule::FeedInstruments(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (std::shared_ptr<BaseModuleProvider> storage = GetProvider(InstrumentsStorageType))
        storage->ProcessTheMessage(ZQTR_CHANGE_QUOTE, p1, p2);
    // A zero is what lets ReceiveMessageWrap pass the quote on to the module.
    return 0;
}

int CModule::StopModuleMessage(ZQ_WPARAM, ZQ_LPARAM)
{
    return OnStopModule();
}

int CModule::OnCreateInterface(ZQ_WPARAM, ZQ_LPARAM)
{
    return 0;
}

int CModule::OnStartModule()
{
    return 0;
}

int CModule::OnMainWindowLoading()
{
    return 0;
}

int CModule::OnMainWindowClosing()
{
    return 0;
}

int CModule::OnStopModule()
{
    return 0;
}

int CModule::OnLanguageChanged()
{
    return 0;
}

int CModule::OnLevelChanged(ZQ_WPARAM, ZQ_LPARAM)
{
    return 0;
}

int CModule::OnGlobalParametersChanged(ZQ_WPARAM)
{
    return 0;
}

int CModule::OnPropertyContainerSet(int answer, const levels::PropertyContainer*)
{
    return answer;
}

int CModule::OnPropertiesSerialized(int answer, ZQ_LPARAM)
{
    return answer;
}

int CModule::CoreChangeGlobalParameters(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (!p1)
        return 1;
    // Only the leading 32-bit kind is read here; the hook gets the address of the full record.
    // Copying the bytes makes no demand on their alignment.
    int32_t kind = 0;
    std::memcpy(&kind, reinterpret_cast<const void*>(p1), sizeof(kind));
    if (kind == ZQ_GLOBAL_PARAMETERS_LANGUAGE) {
        // The translations are refreshed before the hook, so texts it asks for through tr come
        // from the updated manager.
        if (auto translation
            = std::dynamic_pointer_cast<CTranslateManager>(GetProvider(TranslateManagerType)))
            translation->SystemLanguageUpdated();
        // This hook's answer is dropped; OnGlobalParametersChanged runs for every kind of change
        // and gives the answer.
        OnLanguageChanged();
    }
    return OnGlobalParametersChanged(p1);
}

int CModule::GetModuleProperty(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return ModulePropertyMessage(CORE_GET_MODULE_PROPERTY, p1, p2);
}

int CModule::SetModuleProperty(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return ModulePropertyMessage(CORE_SET_MODULE_PROPERTY, p1, p2);
}

// Picks the manager from the address record at p1 and forwards the message unchanged. The answer
// is 1 for a null record or a manager that is not installed, and 0 for a manager type not listed
// here.
int CModule::ModulePropertyMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (!p1)
        return 1;
    const auto* address = reinterpret_cast<const corePropertyAddress*>(p1);
    ProviderTypes kind;
    switch (address->managerType) {
    case ZQ_PROPERTY_ADDRESS_PROPERTY_MANAGER:
        kind = PropertyManagerType;
        break;
    case ZQ_PROPERTY_ADDRESS_LEVELS_MANAGER:
        kind = LevelsManagerType;
        break;
    default:
        return 0;
    }
    std::shared_ptr<BaseModuleProvider> manager = GetProvider(kind);
    return manager ? manager->ProcessTheMessage(message, p1, p2) : 1;
}

int CModule::MwiLevelChanged(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // The levels manager updates itself first and its answer is ignored, so OnLevelChanged alone
    // decides whether the module's switch sees the message.
    if (std::shared_ptr<BaseModuleProvider> levels = GetProvider(LevelsManagerType))
        levels->ProcessTheMessage(MWI_LEVEL_CHANGED, p1, p2);
    return OnLevelChanged(p1, p2);
}

void* CModule::GetInterface(const QString& type, const QString& name, const QString& provider) const
{
    coreNameInterface query;
    std::memset(&query, 0, sizeof(query));
    // A text of the full field width fills it without a terminator, as the registry expects.
    auto copy = [](char* field, const QString& text) {
        const QByteArray ascii = text.toLatin1();
        // At most 255 bytes are taken: a text of 300 characters keeps its first 255, and a shorter
        // one is followed by the zeros set above.
        std::memcpy(field, ascii.constData(), std::min<size_t>(ascii.size(), 255));
    };
    copy(query.type, type);
    copy(query.provider, provider);
    copy(query.name, name);
    void* handle = nullptr;
    // Going in, the count tells the core there is room for one handle; coming back, it must still
    // be above zero for the handle to be used.
    query.count = 1;
    query.handles = &handle;
    if (!m_send)
        return nullptr;
    const int answer = m_send(m_coreHandle, CORE_GET_INTERFACE, reinterpret_cast<ZQ_WPARAM>(&query), 0);
    return answer == 0 && query.count > 0 ? handle : nullptr;
}

int CModule::SendMessageCheckMain(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
{
    // Before the main window loads and once it starts closing, nothing is sent and the answer is
    // 0. A caller cannot tell this 0 from one given by the receiver.
    if (!m_mainWindow)
        return 0;
    if (!m_send)
        return -1;
    return m_send(object, message, p1, p2);
}

std::shared_ptr<BaseModuleProvider> CModule::GetProvider(ProviderTypes kind) const
{
    auto it = m_providers.find(kind);
    return it == m_providers.end() ? std::shared_ptr<BaseModuleProvider>() : it->second;
}

void CModule::SetProvider(ProviderTypes kind, std::shared_ptr<BaseModuleProvider> object)
{
    // An existing object of this kind is released from the map, but lives on while another shared
    // pointer holds it.
    m_providers[kind] = std::move(object);
}

void CModule::ResetProvider(ProviderTypes kind)
{
    m_providers.erase(kind);
}

QString CModule::tr(const char* key, const char* comment) const
{
    // The same mutex guards ShowLogInfo and is not recursive, so code running under Translate must
    // not call tr or ShowLogInfo on this thread. Translate itself takes no lock.
    QMutexLocker lock(&m_mutex);
    return Translate(key, comment);
}

QString CModule::tr(const QString& key, const QString& comment) const
{
    QMutexLocker lock(&m_mutex);
    return Translate(key, comment);
}

// Without a translation manager no translator is asked, so the key is the text.
QString CModule::Translate(const char* key, const char* comment) const
{
    if (auto translation = std::dynamic_pointer_cast<CTranslateManager>(GetProvider(TranslateManagerType)))
        return translation->Translate(key, comment);
    return QString::fromLocal8Bit(key ? key : "");
}

QString CModule::Translate(const QString& key, const QString& comment) const
{
    // The temporary byte arrays live until the call returns. A null comment arrives as an empty
    // string, not as a null pointer.
    return Translate(key.toLocal8Bit().constData(), comment.toLocal8Bit().constData());
}

int CModule::InsertTranslate(const char* zone, const char* key, const char* text) const
{
    if (!m_send)
        return 0;
    // Zeroing the record leaves the field of a null argument empty. Each copy stops at the text's
    // end or after 1024 bytes.
    coreInsertTranslate record;
    std::memset(&record, 0, sizeof(record));
    auto copy = [](char* field, const char* value) {
        if (value)
            std::memcpy(field, value, strnlen(value, 1024));
    };
    copy(record.zone, zone);
    copy(record.key, key);
    copy(record.text, text);
    return m_send(m_coreHandle, CORE_INSERT_TRANSLATE, reinterpret_cast<ZQ_WPARAM>(&record), 0);
}

void CModule::ShowLogInfo(coreLogMsgType type, coreLogMsgLevel level, const QString& text)
{
    QMutexLocker lock(&m_mutex);
    m_log->ShowLogInfo(type, level, text);
}

void CModule::SetTimeTz()
{
    // The variable belongs to the whole process, and the 1 overwrites an existing value. GST0
    // means a zone at offset 0, so local time equals UTC; tzset makes the C library read it at
    // once.
    setenv("TZ", "GST0", 1);
    tzset();
}

int CModule::CoreReciveEvent(ZQ_WPARAM p1, ZQ_LPARAM)
{
    const auto* event = reinterpret_cast<const ZQEvent*>(p1);
    // Events are matched by interface address; one meant for another receiver gets 1 and does not
    // reach the module.
    if (!event || event->receiverInterface != GetEventInterface())
        return 1;
    return DoCoreReciveEvent(*event);
}

int CModule::MainWindowIsLoading(ZQ_WPARAM, ZQ_LPARAM)
{
    // Set before the hook, so that SendMessageCheckMain already sends from inside it.
    m_mainWindow = true;
    return OnMainWindowLoading();
}

// The module lets go of its instruments first: the storage drops them after.
int CModule::MainWindowIsClose(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // Cleared before the hook, so SendMessageCheckMain sends nothing while the module is closing
    // down.
    m_mainWindow = false;
    const int answer = OnMainWindowClosing();
    if (std::shared_ptr<BaseModuleProvider> storage = GetProvider(InstrumentsStorageType))
        storage->ProcessTheMessage(CORE_MAIN_WINDOW_IS_CLOSING, p1, p2);
    return answer;
}

int CModule::MwiSetUserPropertyProviderFactory(ZQ_WPARAM, ZQ_LPARAM)
{
    InstallServices(false);
    // The services are renewed first, as at the start, but here the result of DoInitialize is
    // dropped and the core gets 0.
    DoInitialize(false);
    return 0;
}
