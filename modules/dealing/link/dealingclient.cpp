#include "modules/dealing/link/dealingclient.h"

#include "framework/log/loghelper.h"
#include "modules/dealing/link/events/socketevent.h"
#include "modules/dealing/protocol/framecheck.h"
#include "net/address/remoteaddress.h"

#include <QCoreApplication>

namespace Ids {

namespace {
constexpr int PingType = 28;
}

DealingClient::DealingClient(QObject* eventTarget, Communication::JobManager& jobs,
    Communication::SocketManager& sockets, TypeConnect link, const Deadlines& deadlines)
    : Communication::ClientDealing(jobs, sockets, deadlines)
    , m_eventTarget(eventTarget)
    , m_link(link)
{
}

// A frame begun on the last connection is never completed with this one's bytes.
void DealingClient::OnConnect()
{
    Communication::ClientDealing::OnConnect();
    if (!IsConnected())
        return;
    m_packet.Reset();
    GetInBuffer().Clear();
    Post(m_link == DataConnect ? events::SocketEvent::DataConnected : events::SocketEvent::DealerConnected);
}

// The session hears of a loss when the server list is walked to its end, and of every drop of
// a connection it had, which the link then makes again with the next address: the answers to what
// went out on it are lost. Not of the connections the link closes itself.
void DealingClient::OnDisconnect()
{
    const bool wasConnected = IsConnected();
    Communication::ClientDealing::OnDisconnect();
    m_packet.Reset();
    if (m_closingItself || GetStateWork() != StateWorking)
        return;
    if (!IsLastServAndLastIp()) {
        if (wasConnected)
            Post(m_link == DataConnect ? events::SocketEvent::DataDropped
                                       : events::SocketEvent::DealerDropped);
        return;
    }
    Post(m_link == DataConnect ? events::SocketEvent::DataLost : events::SocketEvent::DealerLost);
    RestartClient();
}

void DealingClient::WorkSecondFinish()
{
    m_closingItself = true;
    Communication::ClientDealing::WorkSecondFinish();
    m_closingItself = false;
}

void DealingClient::Reconnect()
{
    m_closingItself = true;
    Communication::ClientDealing::OnDisconnect();
    m_closingItself = false;
}

void DealingClient::StartClient()
{
    m_packet.Reset();
    Communication::ClientDealing::StartClient();
}

void DealingClient::CreatePingPacket(char* buffer, int& size)
{
    const char ping[4] = { char(PingType), 0, 0, char(PingType) };
    if (!buffer || size <= int(sizeof ping)) {
        size = 0;
        return;
    }
    std::copy(ping, ping + sizeof ping, buffer);
    size = int(sizeof ping);
}

void DealingClient::ProcessBuffer()
{
    Communication::Buffer received;
    if (!Read(received))
        return;
    const int result = m_packet.Take(received, [this](const CIdsStreamPacket& frame) {
        // A frame whose fields are not what its type holds builds nothing.
        const QString fault = FrameFault(frame);
        if (!fault.isEmpty()) {
            LogHelper::ShowLogInfo(LogTypeError, LogLevel4,
                QStringLiteral("Ids::DealingClient: frame %1 of %2 bytes refused: %3")
                    .arg(frame.GetType())
                    .arg(frame.GetLenBody())
                    .arg(fault));
            return;
        }
        emit OnReadDataEvent(frame);
    });
    if (result != ForexdPacket::Error)
        return;
    ErrorPacket(m_packet.GetPacket().GetType());
    // The rest of this connection cannot be framed: it ends, and the link connects again.
    m_packet.Reset();
    Reconnect();
}

void DealingClient::AddServer(const char* host, int port)
{
    if (host && *host && port > 0)
        Communication::ClientDealing::AddServer(Communication::RemoteAddress(host, unsigned(port)));
}

void DealingClient::ErrorPacket(int)
{
    Post(m_link == DataConnect ? events::SocketEvent::DataProtocolError
                               : events::SocketEvent::DealerProtocolError);
}

void DealingClient::RestartClient()
{
    m_closingItself = true;
    StopClient();
    m_closingItself = false;
    StartClient();
}

void DealingClient::Post(int type)
{
    if (m_eventTarget)
        QCoreApplication::postEvent(m_eventTarget, new events::SocketEvent(type, this));
}

} // namespace Ids
