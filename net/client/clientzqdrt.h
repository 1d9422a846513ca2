#pragma once

#include "net/client/serverlinkclient.h"

namespace Communication {

class JobCheckJobHistList;

// Base of the quote and history server links: data watchdog, history check, "HELO" keep-alive,
// 30 s on a secondary server, and a history-list job that runs from creation.
class ClientZqdRT : public ServerLinkClient
{
public:
    static constexpr int ReturnSeconds = 30;

    ClientZqdRT(JobManager& jobs, SocketManager& sockets);
    ClientZqdRT(JobManager& jobs, SocketManager& sockets, std::unique_ptr<Socket> socket);
    ~ClientZqdRT() override;

protected:
    void SendKeepAlive() override;

    JobCheckJobHistList* m_jobHistoryList = nullptr;
};

} // namespace Communication
