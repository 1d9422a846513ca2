#pragma once

#include "modules/dealing/link/typeconnect.h"
#include "modules/dealing/protocol/cidspacket.h"
#include "modules/dealing/protocol/cidsstreampacket.h"
#include "net/client/clientdealing.h"

#include <QObject>

#include <boost/intrusive_ptr.hpp>

#include <memory>

struct AddressServer;

namespace Common {
class CSettingsIO;
}
namespace Communication {
class JobManager;
class SocketManager;
class WorkingThread;
} // namespace Communication
namespace Packet {
class IdsOutputXml;
}
namespace ids {
class CIdsBase;
}

namespace Ids {

class DealingClient;

// A session's two links to the dealing server, the data link and the dealer link, driven by
// one worker thread. Every operation is called on the GUI thread; frames and link events
// come back to it.
class DealingSession : public QObject
{
    Q_OBJECT

public:
    explicit DealingSession(ids::CIdsBase* owner);
    ~DealingSession() override;

    // The connect, keep-alive and return times of the links built from now on.
    static void SetDeadlines(const Communication::ClientDealing::Deadlines& deadlines);
    static Communication::ClientDealing::Deadlines GetDeadlines();

    bool ServerIsConnect(TypeConnect link) const;
    void SetAddress(const AddressServer& address);
    void TryConnect(TypeConnect link);
    // The packet goes out now when the link is connected, else it waits as the link's pending
    // one until the link connects. Before login the pending packet (the login) goes out again
    // on every new connection; a packet sent while logged in goes out at most once. 0 when
    // sent or queued; 1 when the link refused it (the session then reconnects).
    int SendPacketToDealer(const CIdsPacket& packet);
    int SendPacketToData(const CIdsPacket& packet);
    // Every chunk as a type-216 packet, in order; answers the number of chunks queued.
    int SendXmlPacketToDealer(const Packet::IdsOutputXml& message);
    int SendXmlPacketToData(const Packet::IdsOutputXml& message);
    // The tree scrambled as UTF-16.
    int SendXmlPacketToDealer(const Common::CSettingsIO& tree, unsigned subNoteType, int processId);
    int SendXmlPacketToData(const Common::CSettingsIO& tree, unsigned subNoteType, int processId);
    void CloseDealerConnect();
    void CloseDataConnect();
    void CloseConnect();
    void ReconnectSession();
    void ClearEventDealer();
    void ClearEventData();

    void SocketDealerConnectEvent();
    void SocketDataConnectEvent();
    void SocketDealerDisconnectEvent();
    void SocketDataDisconnectEvent();
    void SocketDealerErrorEvent(int);
    void SocketDataErrorEvent(int);

signals:
    void SetDataConnect(const char* address);
    void SetDealerConnect(const char* address);
    void DataDisconnect();
    void DealerDisconnect();
    // The data link's connection dropped and is being made again: the link state is news for the
    // status bar only, the deal clients keep theirs.
    void DataDropped();

public slots:
    void SocketDataReadEvent(CIdsStreamPacket packet);
    void SocketDealerReadEvent(CIdsStreamPacket packet);

protected:
    void customEvent(QEvent* event) override;

private:
    DealingClient* Link(TypeConnect link) const;
    int SendPacket(TypeConnect link, const CIdsPacket& packet);
    // Sends the link's pending packet; throws SessionException when the link refuses it.
    void SendPending(TypeConnect link);
    // The same, a refusal answered by a reconnect (1), any other fault by closing both links.
    int SendPendingGuarded(TypeConnect link);
    int SendXml(TypeConnect link, const Packet::IdsOutputXml& message);
    void Connected(TypeConnect link);
    void Lost(TypeConnect link);
    void StopLink(TypeConnect link);
    void StartLink(TypeConnect link);

    std::unique_ptr<Communication::WorkingThread> m_thread;
    Communication::JobManager* m_jobs = nullptr;
    Communication::SocketManager* m_sockets = nullptr;
    boost::intrusive_ptr<DealingClient> m_dealer;
    boost::intrusive_ptr<DealingClient> m_data;
    ids::CIdsBase* m_owner;
    CIdsPacket m_pendingData;
    CIdsPacket m_pendingDealer;
    bool m_hasPendingData = false;
    bool m_hasPendingDealer = false;
};

} // namespace Ids
