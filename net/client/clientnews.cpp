/*
 * Gives a news link the same watchdog settings whether or not it is constructed with a socket, and
 * sends a fixed text line as its keep-alive.
 */
#include "net/client/clientnews.h"

#include "net/socket/socket.h"

namespace Communication {

ClientNews::ClientNews(JobManager& jobs, SocketManager& sockets)
    : ServerLinkClient(jobs, sockets, Watchdogs { true, true, ReturnSeconds })
{
}

ClientNews::ClientNews(JobManager& jobs, SocketManager& sockets, std::unique_ptr<Socket> socket)
    : ServerLinkClient(jobs, sockets, std::move(socket), Watchdogs { true, true, ReturnSeconds })
{
}

void ClientNews::SendKeepAlive()
{
    Write("HELO\r\n");
}

} // namespace Communication
