#pragma once

#include "net/client/client.h"

namespace Communication {

class JobCheckEnableHistory;
class JobConnectControl;
class JobDataControl;
class JobHelloControl;
class JobStart;
class JobStop;
class JobSwitchServerControl;

// A client that keeps its link to a server up: connect watchdog, keep-alive, data watchdog,
// return from a secondary server to the first, and a restart on the next address after any
// failure. The members of the family differ in their watchdogs, keep-alive and return time.
class ServerLinkClient : public Client
{
public:
    static constexpr int ConnectSeconds = 40;
    static constexpr int DataSeconds = 150;
    static constexpr int HelloSeconds = 20;
    // The longest wait before another try at a proxy that refused the tunnel.
    static constexpr int ProxyRetrySeconds = ConnectSeconds;
    // The longest wait before another try after a server refused the session.
    static constexpr int RefusedRetrySeconds = 30;
    // The longest line, its line end not counted, that a link collects from a server.
    static constexpr unsigned long MaxLineBytes = 4ul * 1024 * 1024;

    ~ServerLinkClient() override;

    void Start() override;
    void Stop() override;
    void StartClient() override;
    void StopClient() override;
    void OnRead() override;
    void OnWrite() override;
    void OnError() override;
    void OnConnect() override;
    void OnDisconnect() override;
    void WaitConnectFinish() override;
    void WorkSecondFinish() override;
    void WaitDataFinish() override;
    void WaitHelloSend() override;

    void SuspendJobsClient();
    void StopConnectJobs();

    // Connected and logged in: what the link shows as connected.
    bool IsSessionUp() const { return m_sessionUp && IsConnected(); }

protected:
    struct Watchdogs
    {
        bool dataControl;  // watch for 150 s without data
        bool historyCheck; // run StartHistory while connected
        int returnSeconds; // time on a secondary server before returning to the first
        int connectSeconds = ConnectSeconds;
        int helloSeconds = HelloSeconds;
    };

    ServerLinkClient(JobManager& jobs, SocketManager& sockets, const Watchdogs& watchdogs);
    ServerLinkClient(
        JobManager& jobs, SocketManager& sockets, std::unique_ptr<Socket> socket, const Watchdogs& watchdogs);

    virtual void SendKeepAlive() = 0;
    // The protocol's login has passed: a later refusal starts its wait from the beginning.
    void SessionUp();
    // The server refused the session (its greeting or its answer to the login was not the
    // protocol's yes): the link closes and tries the next address after a wait that doubles
    // with every refusal in a row, up to the bound, so that a full server is not hammered.
    void Refused();
    // A line from the server passed MaxLineBytes: it is dropped and logged, the link closes and
    // tries the next address after a wait that doubles with every such line since the client
    // was started (1 s up to RefusedRetrySeconds), whether or not the sessions between logged in.
    void LineRefused();

    JobConnectControl* m_jobConnect = nullptr;
    JobStart* m_jobStart = nullptr;
    JobStop* m_jobStop = nullptr;
    JobDataControl* m_jobData = nullptr;
    JobSwitchServerControl* m_jobSwitchServer = nullptr;
    JobCheckEnableHistory* m_jobHistory = nullptr;
    JobHelloControl* m_jobHello = nullptr;

private:
    void CreateJobs();
    // The local port of the connection, known to this process's servers, is given up.
    void ForgetOwnPort();
    void Restart();
    void SetJobsActive(
        bool connect, bool start, bool data, bool history, bool hello, bool switchServer, bool stop);

    Watchdogs m_watchdogs;
    // Seconds before the next start; grows while the proxy keeps refusing the tunnel or the
    // server the session.
    int m_retryDelay = 0;
    bool m_refusedBefore = false;
    int m_refusals = 0;
    int m_lineRefusals = 0;
    unsigned m_ownPort = 0;
    bool m_sessionUp = false;
};

} // namespace Communication
