#pragma once

#include "net/client/serverlinkclient.h"

namespace Communication {

// Base of the news server link: data watchdog, history check, "HELO" keep-alive, 30 s on a
// secondary server.
class ClientNews : public ServerLinkClient
{
public:
    static constexpr int ReturnSeconds = 30;

    ClientNews(JobManager& jobs, SocketManager& sockets);
    ClientNews(JobManager& jobs, SocketManager& sockets, std::unique_ptr<Socket> socket);

protected:
    void SendKeepAlive() override;
};

} // namespace Communication
