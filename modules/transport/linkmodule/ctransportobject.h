#pragma once

// The server-link owner behind the ("CANDLE", "QUORVEL", "CANDLE_QUORVEL") interface: the worker
// thread with its managers, the quote and history clients, and the choice of servers and login
// (from "transport.cfg", an Orsel account's set, or the configuration of a mode switch).

#include "api/transportconfig.h"
#include "modules/transport/linkmodule/config/clinkconfig.h"
#include "modules/transport/linkmodule/deal/cdealinterface.h"
#include "modules/transport/linkmodule/deal/cpasswordgenerator.h"
#include "modules/transport/registry/listnodes.h"
#include "net/proxy/cproxysettings.h"

#include <QObject>
#include <QStringList>
#include <boost/intrusive_ptr.hpp>
#include <ctime>
#include <memory>

class RealTimeClient;
class HistoryClient;
struct CORE_OBJECT_SYSTEM;
struct coreNameInstrument;
struct coreDataRequest;
struct mwiProxyState;
struct zqtrElstData;
struct zqtrListInstrument;
struct zqtrInterval;
namespace Communication {
class WorkingThread;
class JobManager;
class SocketManager;
} // namespace Communication

class CTransportObject : public QObject
{
    Q_OBJECT

public:
    // The registry answers this precision for an instrument it does not know.
    static constexpr int kUnknownPrecision = 4;

    enum LoginMode { LoginFromFile = 0, LoginGenerated = 1 };

    // The configuration file's path; the module state's server mode decides the default login.
    explicit CTransportObject(const QString& configPath);
    ~CTransportObject() override;

    void StartSocketConnect();
    void StopSocketConnect();
    void UpdateStateConnect();
    void startWork();
    void startMainWindow();
    void stopWork();
    void changeDesktop();

    int DelJobForName(const coreNameInstrument* key);
    int DeleteExistSubscribe(const CORE_OBJECT_SYSTEM* object, const coreNameInstrument* key);
    int SubscribeSymbolData(const CORE_OBJECT_SYSTEM* object, const coreNameInstrument* key);
    int UnSubscribeSymbolData(const CORE_OBJECT_SYSTEM* object, const coreNameInstrument* key);
    int SubscribeSymbolList(const CORE_OBJECT_SYSTEM* object);
    int UnSubscribeSymbolList(const CORE_OBJECT_SYSTEM* object);
    int GetListInstrument(zqtrListInstrument* list);
    int GetExListInstrument(zqtrExListInstrument* list, const listNodes::ExternalRecords& records);
    int GetListInsterval(const coreNameInstrument* key, zqtrInterval* out);
    int GetListCountInsterval(const coreNameInstrument* key, int* count);
    int GetListCountInstrument(int* count);
    int GetElstData(const coreNameInstrument* key, zqtrElstData* out);
    // Writes the quote registry's price precision of the instrument and side, 4 when it is not
    // known; 1 for a null argument.
    int GetPrecis(const coreNameInstrument* key, int* precision) const;
    // The precision of the instrument and side once the quote server has listed it; false
    // before, or without the clients.
    bool GetListedPrecis(const coreNameInstrument& key, int& precision) const;
    void upDateListNodesForAllias(const char* name, const char16_t* alias);
    int GetSymbolData(const CORE_OBJECT_SYSTEM* object, coreDataRequest* request);

    // Both clients take the user's proxy; running clients reconnect through it.
    void setProxyParams(const mwiProxyState& state);

    deal_interface::CDealInterface& getDealTarif() { return m_deal; }
    void Init();

    QByteArray GetLogin() const;
    QByteArray GetPassword() const;
    int loginMode() const { return m_loginMode; }

    void setCurrentConfig(const TransportConfig* config);
    const TransportConfig* currentConfig() const { return m_current.get(); }
    void setupServers();
    void addRemoteServers(const TransportConfig::Address& address);
    int checkConnectionType();
    void ReInitConnection(const TransportConfig* config, bool clear);

    // The servers each client walks, in failover order.
    QStringList quoteServers() const;
    QStringList historyServers() const;
    bool hasClients() const { return m_quotes && m_history; }
    bool clientsWorking() const;

    // The week's close before a competition tick request: Friday 21:05:00 GMT.
    static int64_t weekCloseBefore(int64_t time);

private:
    void stopClients();
    // Publishes the credentials the clients send at their next login.
    void publishCredentials() const;

    transport::CLinkConfig m_config;
    QByteArray m_password;
    QByteArray m_login;
    std::unique_ptr<TransportConfig> m_current;
    deal_interface::CDealInterface m_deal;
    std::unique_ptr<transport::CPasswordGenerator> m_generator;
    std::unique_ptr<TransportConfig> m_saved;
    int m_loginMode = LoginFromFile;
    // Set by StartSocketConnect, cleared whenever the clients are stopped.
    bool m_started = false;
    Communication::CProxySettings m_proxy;
    std::unique_ptr<Communication::WorkingThread> m_thread;
    Communication::JobManager* m_jobs = nullptr;
    Communication::SocketManager* m_sockets = nullptr;
    boost::intrusive_ptr<RealTimeClient> m_quotes;
    boost::intrusive_ptr<HistoryClient> m_history;
    QStringList m_quoteServers;
    QStringList m_historyServers;
};
