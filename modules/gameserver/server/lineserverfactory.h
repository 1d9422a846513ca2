#pragma once

#include "modules/gameserver/server/credentials.h"
#include "modules/gameserver/server/serverlimits.h"
#include "net/client/serverfactory.h"
#include "net/socket/socket.h"

#include <exception>
#include <functional>
#include <memory>

namespace GameServerModule {

// Listens on one of the game's ports and serves each client with a Connection over the
// store; Connection is a LineServer taking (jobs, sockets, socket, store, login).
template <class Connection, class Store> class LineServerFactory : public Communication::ServerFactory
{
public:
    typedef std::function<void(int port)> BusyPortReport;

    LineServerFactory(Communication::JobManager& jobs, Communication::SocketManager& sockets, Store& store,
        const Credentials& login, BusyPortReport busyPort)
        : ServerFactory(jobs, sockets)
        , m_sockets(sockets)
        , m_store(store)
        , m_login(login)
        , m_busyPort(std::move(busyPort))
    {
        SetServerName(Connection::ServerName);
    }

    // At the cap a connection whose peer left, one that has not logged in or one silent past
    // the idle grace makes room for the new one, so that clients which never log in, or log in
    // and say nothing, cannot keep a good one out.
    boost::intrusive_ptr<Communication::SocketSubject> OnAccept(
        std::unique_ptr<Communication::Socket> socket) override
    {
        if (!MakeRoom(*socket)) {
            Refuse(*socket);
            return nullptr;
        }
        boost::intrusive_ptr<Connection> connection(
            new Connection(GetJobManager(), m_sockets, std::move(socket), m_store, m_login));
        Admit(*connection);
        return connection;
    }

    void OnPortBusy() override
    {
        if (m_busyPort)
            m_busyPort(GetPort());
    }

private:
    // The protocol's refusal; the socket closes when the caller drops it.
    static void Refuse(Communication::Socket& socket)
    {
        try {
            socket.Write("BAD\r\n", 5);
        } catch (const std::exception&) {
            // The client is gone already.
        }
    }

    Communication::SocketManager& m_sockets;
    Store& m_store;
    Credentials m_login;
    BusyPortReport m_busyPort;
};

} // namespace GameServerModule
