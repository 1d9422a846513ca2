#pragma once

#include "net/client/serverlinkclient.h"

namespace Communication {

// The connect, keep-alive and return times of a dealing link, in seconds.
struct DealingDeadlines
{
    static constexpr int ReturnSeconds = 600;
    int connect = ServerLinkClient::ConnectSeconds;
    int keepAlive = ServerLinkClient::HelloSeconds;
    int returnToFirst = ReturnSeconds;
};

// Base of the dealing server links: no data watchdog, a ping packet of the subclass as the
// keep-alive, 600 s on a secondary server.
class ClientDealing : public ServerLinkClient
{
public:
    static constexpr int ReturnSeconds = DealingDeadlines::ReturnSeconds;
    using Deadlines = DealingDeadlines;
    static constexpr int PingCapacity = 1024;

    ClientDealing(JobManager& jobs, SocketManager& sockets, const Deadlines& deadlines = Deadlines());
    ClientDealing(JobManager& jobs, SocketManager& sockets, std::unique_ptr<Socket> socket);

    // Fills the ping packet; length is the capacity on entry and the packet's length on return.
    virtual void CreatePingPacket(char* buffer, int& length) = 0;

protected:
    void SendKeepAlive() override;
};

} // namespace Communication
