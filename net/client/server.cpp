#include "net/client/server.h"

#include "net/client/jobkeepalivecheck.h"
#include "net/client/ownlinks.h"
#include "net/socket/czqsocket.h"
#include "net/socket/socket.h"

namespace Communication {

Server::Server(JobManager& jobs, SocketManager& sockets, std::unique_ptr<Socket> socket)
    : SocketSubject(jobs, sockets, std::move(socket))
    , m_keepAlive(new JobKeepAliveCheck(this, true))
{
    m_keepAlive->SetLimit(ServerLimits().idleTimeout);
    AddJob(std::unique_ptr<Job>(m_keepAlive), PriorityHigh);
}

void Server::Start() { }

void Server::Stop() { }

void Server::StartClient() { }

void Server::StopClient() { }

void Server::OnWrite() { }

void Server::OnError() { }

void Server::OnConnect() { }

void Server::OnDisconnect() { }

void Server::ErrorWork(int, const std::string&)
{
    OnError();
}

void Server::Drop()
{
    if (IsConnected())
        CloseConnection();
    Kill();
}

bool Server::IsOwn() const
{
    // Once seen, for the connection's life: the link registers its port as it opens.
    if (m_own.load())
        return true;
    const Socket* socket = GetSocket();
    if (!socket)
        return false;
    const RemoteAddress& peer = socket->GetZqSocket().GetRemoteAddres();
    if (peer.GetAddress().rfind("127.", 0) != 0 || !OwnLinks::Holds(unsigned(peer.GetPort())))
        return false;
    m_own = true;
    return true;
}

void Server::SetAuthenticated()
{
    m_authenticated = true;
    if (m_entry)
        m_entry->authenticated = true;
}

void Server::ApplyLimits(const ServerLimits& limits)
{
    SetIdleLimit(limits.idleTimeout);
}

void Server::SetIdleLimit(std::chrono::milliseconds limit)
{
    m_keepAlive->SetLimit(limit);
}

std::chrono::milliseconds Server::IdleLimit() const
{
    return m_keepAlive->GetLimit();
}

void Server::Report(ServerEventLog::Event event) const
{
    if (m_entry && m_entry->log)
        m_entry->log->Note(event);
}

} // namespace Communication
