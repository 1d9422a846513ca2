/*
 * Ties the history link to the job queue. StartHistory leads to pushClients, which opens the link,
 * starts a job or closes it, while received lines enter through atLineStart and handleLine and go
 * to the private handlers. Two values steer both paths: State tells how far the login has come,
 * Busy whether a query is out.
 */
#pragma once

#include "modules/transport/client/commontransportclient.h"
#include "modules/transport/registry/listnodes.h"

// The history server client: opened while history jobs wait, it logs in, reads the instrument
// list and the periods the server keeps, runs the jobs one after the other and closes again.
class HistoryClient : public CommonTransportClient
{
public:
    enum State { Greeting = 1, LoginSent = 2, ReceivingList = 4, PeriodQuery = 10, Working = 11 };
    enum Busy { Idle = 1, QueryRunning = 2 };

    HistoryClient(Communication::JobManager& jobs, Communication::SocketManager& sockets);
    ~HistoryClient() override;

    // GUI thread.
    void addJobForHist(const CORE_OBJECT_SYSTEM& owner, const coreDataRequest* request);
    void delJobFromList(const CORE_OBJECT_SYSTEM& owner, const coreNameInstrument& key);
    // Looks the key up in the registry; no subscriber is consulted.
    bool hasSubscribedSymbol(const coreNameInstrument* key) const { return m_registry.findNodePeriod(key); }
    void upDateListNodesForAllias(const char* name, const char16_t* alias)
    {
        m_registry.changeAllias(name, alias);
    }
    void onChangeDesktop();
    void updateConnectionInfo();

    void StartHistory() override;
    // Nonzero while the client is starting or a job is current.
    int pushClients();
    void OnConnect() override;
    void OnDisconnect() override;
    int GetConnectionStatus() const override;
    QString GetConnectionStatusDescription() const override;
    int getCountHistJob() const override { return m_jobs.CountJobs(); }

    listNodes& registry() { return m_registry; }

protected:
    bool handleLine(const char* line, unsigned length) override;
    // False holds the line back, either for more bytes or after an error.
    bool atLineStart(int offset) override;

private:
    void autoRizate(const char* line, unsigned length);
    void getList(const char* line, unsigned length);
    void setIntTicker();
    void getIntTicker(const char* line, unsigned length);
    void getDataCurrency(const char* line, unsigned length);
    void startJob(oneUnitHist& job);

    // Position in m_registry of the instrument the INT query names.
    int m_periodQueryIndex = 0;
    listNodes m_registry;
};
