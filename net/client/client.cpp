/*
 * Passes construction on to SocketSubject and gives four of the hooks empty bodies, so a subclass
 * overrides just the ones it uses.
 */
#include "net/client/client.h"

#include "net/socket/socket.h"

namespace Communication {

Client::Client(JobManager& jobs, SocketManager& sockets)
    : SocketSubject(jobs, sockets)
{
}

Client::Client(JobManager& jobs, SocketManager& sockets, std::unique_ptr<Socket> socket)
    : SocketSubject(jobs, sockets, std::move(socket))
{
}

void Client::WaitConnectFinish() { }

void Client::WorkSecondFinish() { }

void Client::WaitDataFinish() { }

void Client::WaitHelloSend() { }

void Client::LogDropped(const QString& text) const
{
    // The fixed format keeps percent signs in the text from being read as conversions.
    qWarning("%s", qPrintable(text));
}

} // namespace Communication
