/*
 * Makes a news connection for each accepted socket and reports a busy port through a callback, if
 * one was given. The store is passed on by reference and must outlive the connections, whose
 * destructors still use it; the socket's ownership moves into the connection.
 */
#include "modules/gameserver/server/newsserverfactory.h"

#include "modules/gameserver/server/newsserver.h"
#include "net/socket/socket.h"

namespace GameServerModule {

NewsServerFactory::NewsServerFactory(Communication::JobManager& jobs, Communication::SocketManager& sockets,
    gms::NewsCore& store, const Credentials& login, BusyPortReport busyPort)
    : ServerFactory(jobs, sockets)
    , m_sockets(sockets)
    , m_store(store)
    , m_login(login)
    , m_busyPort(std::move(busyPort))
{
}

boost::intrusive_ptr<Communication::SocketSubject> NewsServerFactory::OnAccept(
    std::unique_ptr<Communication::Socket> socket)
{
    return boost::intrusive_ptr<Communication::SocketSubject>(
        new NewsServer(GetJobManager(), m_sockets, std::move(socket), m_store, m_login));
}

void NewsServerFactory::OnPortBusy()
{
    if (m_busyPort)
        m_busyPort(GetPort());
}

} // namespace GameServerModule
