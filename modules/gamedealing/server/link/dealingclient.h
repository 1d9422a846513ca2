#pragma once

#include "modules/gamedealing/engine/accounts/cdealingconnection.h"
#include "modules/gamedealing/server/link/cframeloop.h"
#include "net/client/server.h"

#include <QMutex>

#include <atomic>
#include <memory>
#include <vector>

namespace Packet {
class IdsXml;
}
namespace main_work {
class CMainWorker;
}

namespace Communication {

// The server end of one dealing link. Received bytes become frames for the worker; replies from
// any thread are posted and written on the networking thread's next pass, so no thread that
// holds one of the worker's locks ever waits for the networking thread.
class DealingClient : public Server, public CDealingConnection
{
public:
    enum Kind { Dealer = 0, Data = 1, Other = 2 };

    DealingClient(JobManager& jobs, SocketManager& sockets, std::unique_ptr<Socket> socket,
        main_work::CMainWorker& worker);

    void OnConnect() override;
    void OnRead() override;
    void OnDisconnect() override;
    virtual int getTypeServer() const { return Other; }

    // Any thread: the bytes go out after everything posted before them.
    void PostData(const unsigned char* data, int n);
    // Any thread: the link closes on the next pass; nothing posted after this goes out.
    void Kill() override;
    bool IsTerminalsOwn() const override { return IsOwn(); }
    // Networking thread: writes what was posted, or closes the link when asked to.
    void FlushPosted();
    // Networking thread: a login frame came, so other frames are served.
    bool LoginAsked() const { return m_loginAsked; }
    void SetLoginAsked() { m_loginAsked = true; }
    // Networking thread: closes the link now.
    void Drop() override;
    // Also the bytes left unsent beyond which the peer counts as gone and the link closes.
    void ApplyLimits(const ServerLimits& limits) override;
    // Networking thread: the XML message this link is sending, empty between messages.
    std::shared_ptr<Packet::IdsXml>& XmlSlot() { return m_xml; }

private:
    void Close();

    main_work::CMainWorker& m_worker;
    CFrameLoop m_frames;
    QMutex m_postedMutex;
    std::vector<unsigned char> m_posted;
    std::shared_ptr<Packet::IdsXml> m_xml;
    std::atomic<bool> m_closing { false };
    bool m_closed = false;
    bool m_refused = false;
    bool m_loginAsked = false;
    unsigned long m_outputLimit = 0;
};

// The dealer port's link: logins, deal requests and their answers.
class DealerClient : public DealingClient
{
public:
    static constexpr const char* ServerName = "Dealing server's dealer link";
    using DealingClient::DealingClient;
    int getTypeServer() const override { return Dealer; }
};

// The data port's link: account data, positions, prices and statements.
class RealClient : public DealingClient
{
public:
    static constexpr const char* ServerName = "Dealing server's data link";
    using DealingClient::DealingClient;
    int getTypeServer() const override { return Data; }
};

} // namespace Communication
