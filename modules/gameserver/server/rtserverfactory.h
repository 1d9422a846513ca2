#pragma once

#include "modules/gameserver/server/credentials.h"
#include "net/client/serverfactory.h"

#include <functional>

namespace gms {
class RtCore;
}

namespace GameServerModule {

// Listens on the game's quote port and serves each client with a quote connection.
class RtServerFactory : public Communication::ServerFactory
{
public:
    typedef std::function<void(int port)> BusyPortReport;

    RtServerFactory(Communication::JobManager& jobs, Communication::SocketManager& sockets,
        gms::RtCore& store, const Credentials& login, BusyPortReport busyPort);

    boost::intrusive_ptr<Communication::SocketSubject> OnAccept(
        std::unique_ptr<Communication::Socket> socket) override;
    void OnPortBusy() override;

private:
    Communication::SocketManager& m_sockets;
    gms::RtCore& m_store;
    Credentials m_login;
    BusyPortReport m_busyPort;
};

} // namespace GameServerModule
