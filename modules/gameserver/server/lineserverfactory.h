#pragma once

#include "modules/gameserver/server/credentials.h"
#include "modules/gameserver/server/serverlimits.h"
#include "net/client/connectionroster.h"
#include "net/client/joblogindeadline.h"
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
    }

    // Before the factory starts.
    void SetLimits(const ServerLimits& limits) { m_limits = limits; }
    // Working thread: connections alive.
    int ConnectionCount() { return m_roster.Count(); }

    // At the cap a client that has not logged in makes room for the new one, the oldest
    // first, so that clients which never log in cannot keep a good one out.
    boost::intrusive_ptr<Communication::SocketSubject> OnAccept(
        std::unique_ptr<Communication::Socket> socket) override
    {
        if (m_roster.Count() >= m_limits.maxConnections
            && !m_roster.DropOldestUnauthenticated(m_limits.loginGrace)) {
            Refuse(*socket);
            return nullptr;
        }
        boost::intrusive_ptr<Connection> connection(
            new Connection(GetJobManager(), m_sockets, std::move(socket), m_store, m_login));
        connection->SetLineLimit(m_limits.maxLineLength);
        connection->SetOutputLimit(m_limits.maxOutput);
        connection->Enrol(m_roster.Add(connection.get()));
        connection->AddJob(std::unique_ptr<Communication::Job>(
                               new Communication::JobLoginDeadline(connection.get(), m_limits.loginTimeout)),
            Communication::PriorityHigh);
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
    ServerLimits m_limits;
    Communication::ConnectionRoster m_roster;
};

} // namespace GameServerModule
