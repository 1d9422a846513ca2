#pragma once

#include "modules/gameserver/server/credentials.h"
#include "net/client/serverfactory.h"

#include <functional>

namespace gms {
class NewsCore;
}

namespace GameServerModule {

// Listens on the game's news port and serves each client with a news connection.
class NewsServerFactory : public Communication::ServerFactory
{
public:
    typedef std::function<void(int port)> BusyPortReport;

    NewsServerFactory(Communication::JobManager& jobs, Communication::SocketManager& sockets,
        gms::NewsCore& store, const Credentials& login, BusyPortReport busyPort);

    boost::intrusive_ptr<Communication::SocketSubject> OnAccept(
        std::unique_ptr<Communication::Socket> socket) override;
    void OnPortBusy() override;

private:
    Communication::SocketManager& m_sockets;
    gms::NewsCore& m_store;
    Credentials m_login;
    BusyPortReport m_busyPort;
};

} // namespace GameServerModule
