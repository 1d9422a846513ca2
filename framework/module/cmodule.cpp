#include "framework/module/cmodule.h"

#include "common/series/corechannel.h"
#include "common/text/fixedcopy.h"

#include "core/api/coremessages.h"
#include "framework/api/frameworkmessages.h"
#include "framework/l10n/ctranslatemanager.h"
#include "framework/module/moduleprovidersearcher.h"
#include "framework/wrappers/ccoremodulewrapper.h"

#include <QMutexLocker>

#include <xercesc/util/PlatformUtils.hpp>

#include <cstdlib>
#include <cstring>
#include <ctime>

CModule::CModule()
    : m_log(std::make_unique<Log>())
{
    xercesc::XMLPlatformUtils::Initialize("en_US");
    SetTimeTz();
    std::memset(&m_info, 0, sizeof(m_info));
    Common::CopyFixed(m_info.description, "Noname module");
    m_info.coreInterfaceVersion = 7;
    m_info.buildNumber = 20;
}

CModule::~CModule()
{
    m_providers.clear();
    m_log.reset();
    xercesc::XMLPlatformUtils::Terminate();
}

int CModule::GetModuleInfoWrap(MODULE_INFO* info)
{
    if (info)
        std::memcpy(info, &m_info, sizeof(MODULE_INFO));
    return 0;
}

int CModule::SetPropertyContainer(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return PropertyManagerMessage(CORE_SET_PROPERTY_CONTAINER, p1, p2);
}

int CModule::CorePropertySerialize(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return PropertyManagerMessage(CORE_PROPERTY_SERIALIZE, p1, p2);
}

int CModule::GetPropertyContainer(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return PropertyManagerMessage(CORE_GET_PROPERTY_CONTAINER, p1, p2);
}

int CModule::PropertyManagerMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    std::shared_ptr<BaseModuleProvider> manager = GetProvider(PropertyManagerType);
    return manager ? manager->ProcessTheMessage(message, p1, p2) : 1;
}

int CModule::CoreStartModule(ZQ_WPARAM, ZQ_LPARAM)
{
    m_deltaTime = CCoreModuleWrapper().GetDeltaTime();
    m_log->Create(m_moduleName, m_send, m_coreHandle);
    return 0;
}

int CModule::CheckPropertyContainer(ZQ_WPARAM, ZQ_LPARAM) const
{
    return 0;
}

int CModule::DoCoreReciveEvent(const ZQEvent&)
{
    return 0;
}

void* CModule::GetEventInterface() const
{
    return m_eventInterface;
}

int CModule::InitializeWrap(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle)
{
    m_send = send;
    m_coreHandle = coreHandle;
    m_moduleHandle = moduleHandle;
    // The module's series send their stop and start commands to the core through it.
    Common::DataArray::CoreChannel::Set(send, coreHandle);
    return DoInitialize(true);
}

int CModule::ReceiveMessageWrap(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    bool handled = false;
    int answer = 0;
    try {
        answer = FrameworkMessage(object, message, p1, p2, handled);
    } catch (...) {
        *m_log << LogTypeError << LogLevel5 << QStringLiteral("Unknown throw in <%1>").arg(m_moduleName)
               << Q_FUNC_INFO << LogKindThrow;
        throw;
    }
    if (handled)
        return answer;
    return DoReceiveMessageWrap(object, message, p1, p2);
}

// Answers the messages the framework takes itself; `handled` stays false for those the module
// switch must see (alone or after the framework).
int CModule::FrameworkMessage(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, bool& handled)
{
    handled = true;
    switch (message) {
    case CORE_START_MODULE:
        return CoreStartModule(p1, p2);
    case CORE_MAIN_WINDOW_IS_LOADING:
        MainWindowIsLoading(p1, p2);
        break;
    case CORE_MAIN_WINDOW_IS_CLOSING:
        MainWindowIsClose(p1, p2);
        break;
    case CORE_RECIVE_EVENT:
        return CoreReciveEvent(p1, p2);
    case CORE_CHANGE_GLOBAL_PARAMETERS:
        return CoreChangeGlobalParameters(p1, p2);
    case CORE_GET_MODULE_PROPERTY:
    case CORE_SET_MODULE_PROPERTY:
        return ModulePropertyMessage(message, p1, p2);
    case CORE_PROPERTY_SERIALIZE:
        return CorePropertySerialize(p1, p2);
    case CORE_GET_PROPERTY_CONTAINER:
        return GetPropertyContainer(p1, p2);
    case CORE_CHECK_PROPERTY_CONTAINER:
        return CheckPropertyContainer(p1, p2);
    case CORE_SET_PROPERTY_CONTAINER:
        return SetPropertyContainer(p1, p2);
    case MWI_LEVEL_CHANGED:
        MwiLevelChanged(p1, p2);
        break;
    case MWI_REINITIALIZE:
        DoInitialize(false);
        return 0;
    default:
        break;
    }
    handled = false;
    return 0;
}

int CModule::CoreChangeGlobalParameters(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (!p1)
        return 1;
    int32_t kind = 0;
    std::memcpy(&kind, reinterpret_cast<const void*>(p1), sizeof(kind));
    if (kind == 1) {
        if (auto translation
            = std::dynamic_pointer_cast<CTranslateManager>(GetProvider(TranslateManagerType)))
            translation->SystemLanguageUpdated();
    }
    return 0;
}

int CModule::ModulePropertyMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (!p1)
        return 1;
    const auto* address = reinterpret_cast<const corePropertyAddress*>(p1);
    ProviderTypes kind;
    switch (address->managerType) {
    case 0:
        kind = PropertyManagerType;
        break;
    case 1:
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
    if (std::shared_ptr<BaseModuleProvider> levels = GetProvider(LevelsManagerType))
        levels->ProcessTheMessage(MWI_LEVEL_CHANGED, p1, p2);
    return 0;
}

void* CModule::GetInterface(const QString& type, const QString& name, const QString& provider) const
{
    coreNameInterface query;
    std::memset(&query, 0, sizeof(query));
    // A text of the full field width fills it without a terminator, as the registry expects.
    auto copy = [](char* field, const QString& text) {
        const QByteArray ascii = text.toLatin1();
        std::memcpy(field, ascii.constData(), std::min<size_t>(ascii.size(), 255));
    };
    copy(query.type, type);
    copy(query.provider, provider);
    copy(query.name, name);
    void* handle = nullptr;
    query.count = 1;
    query.handles = &handle;
    if (!m_send)
        return nullptr;
    const int answer = m_send(m_coreHandle, CORE_GET_INTERFACE, reinterpret_cast<ZQ_WPARAM>(&query), 0);
    return answer == 0 && query.count > 0 ? handle : nullptr;
}

int CModule::SendMessageCheckMain(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
{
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
    m_providers[kind] = std::move(object);
}

void CModule::ResetProvider(ProviderTypes kind)
{
    m_providers.erase(kind);
}

QString CModule::tr(const char* key, const char* comment) const
{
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
    return Translate(key.toLocal8Bit().constData(), comment.toLocal8Bit().constData());
}

int CModule::InsertTranslate(const char* zone, const char* key, const char* text) const
{
    if (!m_send)
        return 0;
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
    setenv("TZ", "GST0", 1);
    tzset();
}

int CModule::CoreReciveEvent(ZQ_WPARAM p1, ZQ_LPARAM)
{
    const auto* event = reinterpret_cast<const ZQEvent*>(p1);
    if (!event || event->receiverInterface != GetEventInterface())
        return 1;
    return DoCoreReciveEvent(*event);
}

int CModule::MainWindowIsLoading(ZQ_WPARAM, ZQ_LPARAM)
{
    m_mainWindow = true;
    return 0;
}

int CModule::MainWindowIsClose(ZQ_WPARAM, ZQ_LPARAM)
{
    m_mainWindow = false;
    return 0;
}

int CModule::MwiSetUserPropertyProviderFactory(ZQ_WPARAM, ZQ_LPARAM)
{
    DoInitialize(false);
    return 0;
}
