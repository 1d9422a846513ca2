#pragma once

#include "net/client/serverfactory.h"
#include "net/socket/socket.h"

#include <exception>
#include <functional>
#include <memory>

namespace main_work {
class CMainWorker;
}

namespace Communication {

// Listens on one dealing port and serves each accepted connection with a Link (a DealingClient
// of that port's kind). A port that cannot be opened is reported once per factory.
template <class Link> class DealingServerFactory : public ServerFactory
{
public:
    typedef std::function<void(int port)> BusyPortReport;

    DealingServerFactory(
        JobManager& jobs, SocketManager& sockets, main_work::CMainWorker& worker, BusyPortReport busyPort)
        : ServerFactory(jobs, sockets)
        , m_sockets(sockets)
        , m_worker(worker)
        , m_busyPort(std::move(busyPort))
    {
    }

    boost::intrusive_ptr<SocketSubject> OnAccept(std::unique_ptr<Socket> socket) override
    {
        try {
            return boost::intrusive_ptr<SocketSubject>(
                new Link(GetJobManager(), m_sockets, std::move(socket), m_worker));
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

} // namespace Communication
