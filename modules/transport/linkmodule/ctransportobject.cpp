#include "modules/transport/linkmodule/ctransportobject.h"

#include "api/coremessages.h"
#include "api/dataitemrecords.h"
#include "api/mainwindowrecords.h"
#include "api/transportrecords.h"
#include "common/utf16/fixedutf16.h"
#include "framework/module/cmodule.h"
#include "modules/transport/client/historyclient.h"
#include "modules/transport/client/realtimeclient.h"
#include "modules/transport/context/linkmodulestate.h"
#include "modules/transport/delivery/deliveryobject.h"
#include "net/job/jobmanager.h"
#include "net/socket/socketmanager.h"
#include "net/thread/mutexlocker.h"
#include "net/thread/workingthread.h"

#include <QStringList>
#include <climits>
#include <cstring>
#include <ctime>

using Communication::MutexLocker;

namespace {
constexpr int kServerModeCompetition = 2;
constexpr int kDefaultTickCount = 1000;

QString localName(const coreNameInstrument& key)
{
    return Common::FixedUtf16Text(key.name, sizeof(key.name) / sizeof(char16_t));
}

int serverMode()
{
    const LinkModuleState* state = LinkModuleState::Instance();
    return state ? state->serverMode.load() : 0;
}

QString serverText(const char* host, int port)
{
    return QStringLiteral("%1:%2").arg(QString::fromLocal8Bit(host, int(strnlen(host, 1024)))).arg(port);
}
} // namespace

CTransportObject::CTransportObject(const QString& configPath)
    : m_config(configPath)
{
    QByteArray prefix, suffix;
    m_config.loadDerivation(prefix, suffix);
    m_generator = std::make_unique<transport::CPasswordGenerator>(prefix, suffix);
    try {
        m_thread = std::make_unique<Communication::WorkingThread>();
        m_jobs = m_thread->CreateManager<Communication::JobManager>();
        m_sockets = m_thread->CreateManager<Communication::SocketManager>();
        m_quotes.reset(new RealTimeClient(*m_jobs, *m_sockets));
        m_history.reset(new HistoryClient(*m_jobs, *m_sockets));
        setupServers();
        m_thread->Start();
    } catch (const std::exception& e) {
        LinkModuleState::Log(1, 5, QStringLiteral("CTransportObject: ") + QString::fromLocal8Bit(e.what()));
    } catch (...) {
        LinkModuleState::Log(1, 5, QStringLiteral("CTransportObject: unknown error"));
    }
}

CTransportObject::~CTransportObject()
{
    if (m_thread) {
        {
            MutexLocker lock(m_thread->GetMutex());
            if (m_quotes) {
                m_quotes->StopClient();
                m_quotes->Kill();
            }
            if (m_history) {
                m_history->StopClient();
                m_history->Kill();
            }
        }
        m_thread->Stop();
        m_thread->Wait(ULONG_MAX);
    }
    if (DeliveryObject* delivery = DeliveryObject::getInstance())
        delivery->removePostedEvents();
    m_quotes.reset();
    m_history.reset();
    m_thread.reset();
}

bool CTransportObject::clientsWorking() const
{
    if (!hasClients())
        return false;
    MutexLocker lock(m_thread->GetMutex());
    return m_quotes->GetStateWork() == Communication::SocketSubject::StateWorking
        && m_history->GetStateWork() == Communication::SocketSubject::StateWorking;
}

void CTransportObject::StartSocketConnect()
{
    if (!hasClients())
        return;
    publishCredentials();
    MutexLocker lock(m_thread->GetMutex());
    m_history->StartClient();
    m_quotes->StartClient();
    m_started = true;
}

void CTransportObject::stopClients()
{
    m_started = false;
    if (!hasClients())
        return;
    MutexLocker lock(m_thread->GetMutex());
    m_history->StopClient();
    m_quotes->StopClient();
}

void CTransportObject::StopSocketConnect()
{
    stopClients();
}

void CTransportObject::UpdateStateConnect()
{
    if (!hasClients())
        return;
    MutexLocker lock(m_thread->GetMutex());
    m_history->updateConnectionInfo();
    m_quotes->updateConnectionInfo();
}

void CTransportObject::startWork()
{
    if (DeliveryObject* delivery = DeliveryObject::getInstance())
        delivery->setEnabled(true);
}

void CTransportObject::startMainWindow()
{
    if (hasClients()) {
        MutexLocker lock(m_thread->GetMutex());
        m_quotes->updateConnectionInfo();
    }
    startWork();
}

void CTransportObject::stopWork()
{
    DeliveryObject* delivery = DeliveryObject::getInstance();
    if (delivery)
        delivery->setEnabled(false);
    stopClients();
    if (delivery)
        delivery->removePostedEvents();
}

void CTransportObject::changeDesktop()
{
    if (hasClients())
        m_history->onChangeDesktop();
}

int CTransportObject::DelJobForName(const coreNameInstrument* key)
{
    if (hasClients() && key) {
        m_quotes->delJobForName(*key);
        m_history->delJobForName(*key);
    }
    return 0;
}

int CTransportObject::DeleteExistSubscribe(const CORE_OBJECT_SYSTEM* object, const coreNameInstrument* key)
{
    if (hasClients() && object && key)
        m_history->delJobFromList(*object, *key);
    return 0;
}

int CTransportObject::SubscribeSymbolData(const CORE_OBJECT_SYSTEM* object, const coreNameInstrument* key)
{
    if (hasClients())
        m_quotes->SubscribeSymbolData(object, key);
    return 0;
}

int CTransportObject::UnSubscribeSymbolData(const CORE_OBJECT_SYSTEM* object, const coreNameInstrument* key)
{
    if (!hasClients())
        return 0;
    m_quotes->UnSubscribeSymbolData(object, key);
    if (object && key)
        m_history->delJobFromList(*object, *key);
    return 0;
}

int CTransportObject::SubscribeSymbolList(const CORE_OBJECT_SYSTEM* object)
{
    if (hasClients())
        m_quotes->SubscribeSymbolList(object);
    return 0;
}

int CTransportObject::UnSubscribeSymbolList(const CORE_OBJECT_SYSTEM* object)
{
    if (hasClients())
        m_quotes->UnSubscribeSymbolList(object);
    return 0;
}

int CTransportObject::GetListInstrument(zqtrListInstrument* list)
{
    if (hasClients() && list)
        m_quotes->getListInstrument(list);
    return 0;
}

int CTransportObject::GetExListInstrument(
    zqtrExListInstrument* list, const listNodes::ExternalRecords& records)
{
    if (hasClients() && list)
        m_quotes->registry().GetExListInstrument(list, records);
    return 0;
}

int CTransportObject::GetListInsterval(const coreNameInstrument* key, zqtrInterval* out)
{
    if (hasClients())
        m_quotes->getListInterval(key, out);
    return 0;
}

int CTransportObject::GetListCountInsterval(const coreNameInstrument* key, int* count)
{
    if (hasClients())
        m_quotes->getListCountInterval(key, count);
    return 0;
}

int CTransportObject::GetListCountInstrument(int* count)
{
    if (count)
        *count = hasClients() ? m_quotes->registry().getCount() : 0;
    return 0;
}

int CTransportObject::GetElstData(const coreNameInstrument* key, zqtrElstData* out)
{
    if (!key || !out || !hasClients())
        return 1;
    const QByteArray name = localName(*key).toLocal8Bit();
    return m_quotes->registry().getElstData(name.constData(), key->type[0], *out);
}

int CTransportObject::GetPrecis(const coreNameInstrument* key, int* precision) const
{
    if (!key || !precision)
        return 1;
    if (!hasClients()) {
        *precision = kUnknownPrecision;
        return 0;
    }
    const QByteArray name = localName(*key).toLocal8Bit();
    *precision = m_quotes->registry().getPrices(name.constData(), key->type[0]);
    return 0;
}

bool CTransportObject::GetListedPrecis(const coreNameInstrument& key, int& precision) const
{
    if (!hasClients())
        return false;
    const QByteArray name = localName(key).toLocal8Bit();
    return m_quotes->registry().getListedPrices(name.constData(), key.type[0], precision);
}

void CTransportObject::upDateListNodesForAllias(const char* name, const char16_t* alias)
{
    if (hasClients())
        m_history->upDateListNodesForAllias(name, alias);
}

int64_t CTransportObject::weekCloseBefore(int64_t time)
{
    const time_t value = time_t(time);
    struct tm fields;
    if (!gmtime_r(&value, &fields))
        return time;
    // Days back to the latest Friday, from Sunday (0) to Saturday (6).
    static const int back[7] = { 2, 3, 4, 5, 6, 0, 1 };
    fields.tm_hour = 21;
    fields.tm_min = 5;
    fields.tm_sec = 0;
    fields.tm_mday -= back[fields.tm_wday];
    return int64_t(timegm(&fields));
}

int CTransportObject::GetSymbolData(const CORE_OBJECT_SYSTEM* object, coreDataRequest* request)
{
    if (!object || !request || !hasClients())
        return 0;
    const namePeriod& period = request->name.period;
    if (!(period.kind == 'I' && period.lenPeriod == 0)) {
        m_history->addJobForHist(*object, request);
        return 0;
    }
    int64_t from = 0, to = 0;
    int32_t count = 0;
    std::memcpy(&from, request->rest + 0, 8);
    std::memcpy(&count, request->rest + 16, 4);
    if (count < 1)
        count = kDefaultTickCount;
    if (serverMode() == kServerModeCompetition) {
        from = weekCloseBefore(from);
    } else {
        from = 0;
        to = 0;
        std::memcpy(request->rest + 8, &to, 8);
    }
    std::memcpy(request->rest + 0, &from, 8);
    std::memcpy(request->rest + 16, &count, 4);
    m_quotes->addJobForHist(*object, request);
    m_quotes->addElstInstrumentJob(&request->name);
    return 0;
}

void CTransportObject::setProxyParams(const mwiProxyState& state)
{
    m_proxy = Communication::CProxySettings(state);
    if (!hasClients())
        return;
    MutexLocker lock(m_thread->GetMutex());
    m_quotes->SetProxySettings(m_proxy);
    m_history->SetProxySettings(m_proxy);
    // Started links reconnect at once through the new proxy.
    if (m_started) {
        m_history->StopClient();
        m_quotes->StopClient();
        m_history->StartClient();
        m_quotes->StartClient();
    }
}

void CTransportObject::Init()
{
    m_deal.CreateInterface();
}

QByteArray CTransportObject::GetLogin() const
{
    if (m_loginMode == LoginGenerated)
        return m_generator->getLogin();
    if (m_loginMode == LoginFromFile)
        return serverMode() == kServerModeCompetition ? QByteArray("wk") : m_login;
    return QByteArray();
}

QByteArray CTransportObject::GetPassword() const
{
    if (m_loginMode == LoginGenerated)
        return m_generator->getPassword();
    if (m_loginMode == LoginFromFile)
        return m_password;
    return QByteArray();
}

void CTransportObject::publishCredentials() const
{
    if (LinkModuleState* state = LinkModuleState::Instance())
        state->SetCredentials(GetLogin().toStdString(), GetPassword().toStdString());
}

void CTransportObject::setCurrentConfig(const TransportConfig* config)
{
    if (!config) {
        m_current.reset();
        return;
    }
    auto copy = std::make_unique<TransportConfig>();
    std::memcpy(static_cast<void*>(copy.get()), config, sizeof(TransportConfig));
    m_current = std::move(copy);
}

void CTransportObject::setupServers()
{
    if (m_current) {
        addRemoteServers(m_current->quotes);
        return;
    }
    TransportConfig::Address address;
    std::memset(&address, 0, sizeof address);
    m_config.loadAddress(transport::CLinkConfig::Standard, address);
    const transport::CLinkConfig::Credentials credentials
        = m_config.loadLogin(serverMode() == kServerModeCompetition);
    m_login = credentials.login;
    m_password = credentials.password;
    if (LinkModuleState* state = LinkModuleState::Instance())
        state->educationMode.store(m_config.loadEducation() ? 1 : 0);
    addRemoteServers(address);
}

void CTransportObject::addRemoteServers(const TransportConfig::Address& address)
{
    if (!hasClients())
        return;
    auto host = [](const char* text) { return std::string(text, strnlen(text, 1024)); };
    MutexLocker lock(m_thread->GetMutex());
    m_quotes->ClearServers();
    m_quotes->AddServer(
        Communication::RemoteAddress(host(address.rtHostFirst).c_str(), unsigned(address.rtPortFirst)));
    m_quotes->AddServer(
        Communication::RemoteAddress(host(address.rtHostSecond).c_str(), unsigned(address.rtPortSecond)));
    m_history->ClearServers();
    m_history->AddServer(
        Communication::RemoteAddress(host(address.histHostFirst).c_str(), unsigned(address.histPortFirst)));
    m_history->AddServer(
        Communication::RemoteAddress(host(address.histHostSecond).c_str(), unsigned(address.histPortSecond)));
    m_quoteServers = { serverText(address.rtHostFirst, address.rtPortFirst),
        serverText(address.rtHostSecond, address.rtPortSecond) };
    m_historyServers = { serverText(address.histHostFirst, address.histPortFirst),
        serverText(address.histHostSecond, address.histPortSecond) };
}

int CTransportObject::checkConnectionType()
{
    QString login;
    const bool found = m_deal.ExistOrsel(login);
    if (found && m_loginMode != LoginGenerated) {
        m_generator->setLogin(login);
        m_loginMode = LoginGenerated;
        TransportConfig::Address orsel;
        std::memset(&orsel, 0, sizeof orsel);
        m_config.loadAddress(transport::CLinkConfig::Orsel, orsel);
        if (!m_current) {
            auto standard = std::make_unique<TransportConfig>();
            std::memset(static_cast<void*>(standard.get()), 0, sizeof(TransportConfig));
            m_config.loadAddress(transport::CLinkConfig::Standard, standard->quotes);
            m_current = std::move(standard);
        }
        m_saved = std::make_unique<TransportConfig>(*m_current);
        m_current->quotes = orsel;
        const TransportConfig replacement = *m_current;
        ReInitConnection(&replacement, false);
    } else if (!found && m_loginMode != LoginFromFile) {
        m_loginMode = LoginFromFile;
        const std::unique_ptr<TransportConfig> saved = std::move(m_saved);
        ReInitConnection(saved.get(), false);
    }
    publishCredentials();
    return 0;
}

void CTransportObject::ReInitConnection(const TransportConfig* config, bool clear)
{
    stopWork();
    if (clear) {
        CModule* module = GetModule();
        if (module && module->GetSendFunction())
            module->GetSendFunction()(module->GetCoreHandle(), CORE_CLEAR_DATA, 0, 0);
    }
    setCurrentConfig(config);
    setupServers();
    startWork();
}

QStringList CTransportObject::quoteServers() const
{
    return m_quoteServers;
}

QStringList CTransportObject::historyServers() const
{
    return m_historyServers;
}
