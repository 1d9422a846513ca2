/*
 * Extends the common transport client with the quote server session: the overrides for connecting,
 * disconnecting, history and received lines plug into the base, while the public calls take in
 * subscriptions and jobs from outside. The version, the subscriptions, the list subscribers, the
 * expected answers and the registry are held by value, so they live exactly as long as the client.
 * The inline queries keep no state of their own and forward to the registry, the inherited m_jobs
 * or the answer counter.
 */
#pragma once

#include "modules/transport/client/commontransportclient.h"
#include "modules/transport/client/controlanswer.h"
#include "modules/transport/client/version.h"
#include "modules/transport/registry/listnodes.h"
#include "modules/transport/subscriptions/listcurrencyclient.h"

#include <atomic>

// The quote server client: login, instrument list, subscriptions, live quotes, extended data
// and tick history. The subscription operations are called on the GUI thread.
class RealTimeClient : public CommonTransportClient
{
public:
    // The numbers are explicit and skip 5, so code that compares or steps through states must not
    // take them as consecutive.
    enum State { Greeting = 1, LoginSent = 2, ListRequested = 3, ReceivingList = 4, Working = 6 };

    RealTimeClient(Communication::JobManager& jobs, Communication::SocketManager& sockets);
    ~RealTimeClient() override;

    void SubscribeSymbolData(const CORE_OBJECT_SYSTEM* subscriber, const coreNameInstrument* key);
    void UnSubscribeSymbolData(const CORE_OBJECT_SYSTEM* subscriber, const coreNameInstrument* key);
    void SubscribeSymbolList(const CORE_OBJECT_SYSTEM* subscriber);
    void UnSubscribeSymbolList(const CORE_OBJECT_SYSTEM* subscriber);
    void addJobForHist(const CORE_OBJECT_SYSTEM& owner, const coreDataRequest* request);
    void addRequInstrumentJob(const coreNameInstrument* key);
    void addDropInstrumentJob(const coreNameInstrument* key);
    void addElstInstrumentJob(const coreNameInstrument* key);
    void getListInstrument(zqtrListInstrument* list) const { m_registry.GetListInstrument(list); }
    void getListCountInterval(const coreNameInstrument* key, int* count) const;
    void getListInterval(const coreNameInstrument* key, zqtrInterval* out) const;
    QString ShowSubscribeInfo() const { return m_registry.ShowSubscribeInfo(); }
    void updateConnectionInfo();

    void StartHistory() override;
    void pushClients();
    void OnConnect() override;
    void OnDisconnect() override;
    int getCountHistJob() const override { return m_jobs.CountHistoryJobs(); }
    int getPercentLoad(const reportData* report) const override;
    QString GetConnectionStatusDescription() const override;

    // This and subscriptions() hand out the client's own objects, not copies: a caller's change
    // acts on the client itself, and the reference is good only while the client lives.
    listNodes& registry() { return m_registry; }
    ListCurrencyClient& subscriptions() { return m_subscriptions; }
    const version& protocolVersion() const { return m_version; }
    bool listReceived() const { return m_listReceived.load(); }
    int expectedAnswers() const { return m_answers.count(); }

protected:
    bool handleLine(const char* line, unsigned length) override;

private:
    void autoRizate(const char* line, unsigned length);
    void options(const char* line, unsigned length);
    void getList(const char* line, unsigned length);
    void getDataCurrency(const char* line, unsigned length);
    int strToDigView(const char* line, unsigned length);
    int strToDigViewDay(const char* line, unsigned length);
    int getHistData(const char* line, unsigned length);

    void startJob(zqBaseJob& job);
    void startCommandJob(oneUnitCommand& job);
    void startDataJob(oneUnitHist& job);
    void requInstrument(const coreNameInstrument& key);
    void setDropInstr(const coreNameInstrument& key);
    void SendElstCommand();
    void requAllInstrument();
    void writeRefreshTail();
    void sendConnectState(const coreNameInstrument& key, int stopped);
    void write(const char* text, int answer = 0, int block = 0);

    // Members are built in this order and destroyed in reverse, so the registry goes before the
    // answers, the subscribers and the version.
    version m_version;
    ListCurrencyClient m_subscriptions;
    CListSubscribeObject m_listSubscribers;
    controlAnswer m_answers;
    listNodes m_registry;
    // Atomic, so that another thread can read it through listReceived() without a lock; a new
    // client starts with false.
    std::atomic<bool> m_listReceived { false };
};
