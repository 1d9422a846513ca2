#include "net/client/server.h"

#include "net/socket/socket.h"

namespace Communication {

Server::Server(JobManager& jobs, SocketManager& sockets, std::unique_ptr<Socket> socket)
    : SocketSubject(jobs, sockets, std::move(socket))
{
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

void Server::SetAuthenticated()
{
    m_authenticated = true;
    if (m_entry)
        m_entry->authenticated = true;
}

} // namespace Communication
