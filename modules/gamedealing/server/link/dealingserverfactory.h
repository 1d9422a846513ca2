#pragma once

#include "net/client/serverfactory.h"
#include "net/client/serverlimits.h"
#include "net/socket/socket.h"

#include <exception>
#include <functional>
#include <memory>

namespace main_work {
class CMainWorker;
}

namespace Communication {

// Listens on one dealing port and serves each accepted connection with a Link (a DealingClient
// of that port's kind). A port that cannot be opened is reported once per factory. At the cap a
// connection whose peer left, the oldest one that has not logged in or one silent past the idle
// grace makes room; with none the new one is closed at once, the protocol having no refusal
// before a login.
template <class Link> class DealingServerFactory : public ServerFactory
{
public:
    typedef std::function<void(int port)> BusyPortReport;

    DealingServerFactory(JobManager& jobs, SocketManager& sockets, main_work::CMainWorker& worker,
        BusyPortReport busyPort, const ServerLimits& limits = ServerLimits())
        : ServerFactory(jobs, sockets)
        , m_sockets(sockets)
        , m_worker(worker)
        , m_busyPort(std::move(busyPort))
    {
        SetLimits(limits);
        SetServerName(Link::ServerName);
    }

    boost::intrusive_ptr<SocketSubject> OnAccept(std::unique_ptr<Socket> socket) override
    {
        if (!MakeRoom(*socket))
            return nullptr;
        try {
            boost::intrusive_ptr<Link> link(
                new Link(GetJobManager(), m_sockets, std::move(socket), m_worker));
            Admit(*link);
            return link;
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    void OnPortBusy() override
    {
        if (m_reported)
            return;
        m_reported = true;
        if (m_busyPort)
            m_busyPort(GetPort());
    }

private:
    SocketManager& m_sockets;
    main_work::CMainWorker& m_worker;
    BusyPortReport m_busyPort;
    bool m_reported = false;
};

class DealerClient;
class RealClient;
// The dealer port's and the data port's factories.
using DealerServerFactory = DealingServerFactory<DealerClient>;
using RealServerFactory = DealingServerFactory<RealClient>;

} // namespace Communication
