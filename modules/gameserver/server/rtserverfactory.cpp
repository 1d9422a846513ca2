#include "modules/gameserver/server/rtserverfactory.h"

#include "modules/gameserver/server/rtserverconnection.h"
#include "net/socket/socket.h"

namespace GameServerModule {

RtServerFactory::RtServerFactory(Communication::JobManager& jobs, Communication::SocketManager& sockets,
    gms::RtCore& store, const Credentials& login, BusyPortReport busyPort)
    : ServerFactory(jobs, sockets)
    , m_sockets(sockets)
    , m_store(store)
    , m_login(login)
    , m_busyPort(std::move(busyPort))
{
}

boost::intrusive_ptr<Communication::SocketSubject> RtServerFactory::OnAccept(
    std::unique_ptr<Communication::Socket> socket)
{
    return boost::intrusive_ptr<Communication::SocketSubject>(
        new gms::RtServerConnection(GetJobManager(), m_sockets, std::move(socket), m_store, m_login));
}

void RtServerFactory::OnPortBusy()
{
    if (m_busyPort)
        m_busyPort(GetPort());
}

} // namespace GameServerModule
