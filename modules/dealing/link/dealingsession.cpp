/*
 * Runs the data and dealer links on one worker thread and turns what happens there into calls and
 * signals for the owner. Outgoing packets go through one pending slot per link and are written at
 * once or after the next connect. Frames come back as queued signals and are posted on to the
 * owner, while connects, losses and errors arrive in customEvent. The worker's mutex guards the
 * clients; closing a link stops it before its queued events are removed.
 */
#include "modules/dealing/link/dealingsession.h"

#include "framework/log/loghelper.h"
#include "modules/dealing/link/addressserver.h"
#include "modules/dealing/link/cidsbase.h"
#include "modules/dealing/link/dealingclient.h"
#include "modules/dealing/link/events/receiveidsmessageevent.h"
#include "modules/dealing/link/events/socketevent.h"
#include "modules/dealing/link/sessionexception.h"
#include "modules/dealing/protocol/xml/idsoutputxml.h"
#include "net/job/jobmanager.h"
#include "net/socket/socketmanager.h"
#include "net/thread/mutexlocker.h"
#include "net/thread/workingthread.h"

#include <QCoreApplication>

#include <climits>
#include <cstring>
#include <vector>

namespace Ids {

namespace {
// One set for the whole process, made on first use. The constructor hands it to both clients, so
// values meant for a session should be set before it is built.
Communication::ClientDealing::Deadlines& deadlines()
{
    static Communication::ClientDealing::Deadlines d;
    return d;
}

QString text(const char* what)
{
    return QString::fromLocal8Bit(what);
}

// The address text within its field.
std::string host(const char* field, size_t width)
{
    // A name that fills all 255 characters has no terminator, so the length is bounded by the
    // field.
    return std::string(field, strnlen(field, width));
}
} // namespace

void DealingSession::SetDeadlines(const Communication::ClientDealing::Deadlines& d)
{
    deadlines() = d;
}

Communication::ClientDealing::Deadlines DealingSession::GetDeadlines()
{
    return deadlines();
}

DealingSession::DealingSession(ids::CIdsBase* owner)
    : m_owner(owner)
{
    // Frames cross from the worker to the session's thread as queued signal arguments, which Qt
    // can only copy for a registered type.
    qRegisterMetaType<CIdsStreamPacket>("CIdsStreamPacket");
    m_thread = std::make_unique<Communication::WorkingThread>();
    m_jobs = m_thread->CreateManager<Communication::JobManager>();
    m_sockets = m_thread->CreateManager<Communication::SocketManager>();
    m_dealer.reset(new DealingClient(this, *m_jobs, *m_sockets, DealerConnect, deadlines()));
    m_data.reset(new DealingClient(this, *m_jobs, *m_sockets, DataConnect, deadlines()));
    connect(m_data.get(), &DealingClient::OnReadDataEvent, this, &DealingSession::SocketDataReadEvent);
    connect(m_dealer.get(), &DealingClient::OnReadDataEvent, this, &DealingSession::SocketDealerReadEvent);
    // Started last, when both clients and their connections are in place.
    m_thread->Start();
}

DealingSession::~DealingSession()
{
    CloseConnect();
    {
        Communication::MutexLocker lock(m_thread->GetMutex());
        m_dealer->Kill();
        m_data->Kill();
    }
    m_thread->Stop();
    // Once the worker has ended nothing more can be posted, so the removal that follows leaves no
    // event behind that names a client about to be destroyed.
    m_thread->Wait(ULONG_MAX);
    QCoreApplication::removePostedEvents(this);
    m_thread.reset();
    m_dealer.reset();
    m_data.reset();
}

DealingClient* DealingSession::Link(TypeConnect link) const
{
    return link == DataConnect ? m_data.get() : m_dealer.get();
}

bool DealingSession::ServerIsConnect(TypeConnect link) const
{
    // The answer may be out of date as soon as the lock is released, which is why SendPending
    // tests the connection again under its own lock.
    Communication::MutexLocker lock(m_thread->GetMutex());
    return Link(link) && Link(link)->IsConnected();
}

// The addresses of one login replace those of the one before: a login never starts on a
// server an earlier one named.
void DealingSession::SetAddress(const AddressServer& a)
{
    // Held over the whole exchange, so the worker cannot pick an address from a half-filled list.
    Communication::MutexLocker lock(m_thread->GetMutex());
    m_data->ClearServers();
    m_dealer->ClearServers();
    // AddServer ignores an empty host or a port that is not positive, so an account without a
    // secondary server simply gets one address for the link.
    m_data->AddServer(host(a.dataPrimary, sizeof a.dataPrimary).c_str(), a.dataPrimaryPort);
    m_data->AddServer(host(a.dataSecondary, sizeof a.dataSecondary).c_str(), a.dataSecondaryPort);
    m_dealer->AddServer(host(a.dealerPrimary, sizeof a.dealerPrimary).c_str(), a.dealerPrimaryPort);
    m_dealer->AddServer(host(a.dealerSecondary, sizeof a.dealerSecondary).c_str(), a.dealerSecondaryPort);
}

// A link still trying to connect starts again at once on its first address, with no wait left
// from the tries before.
void DealingSession::StartLink(TypeConnect link)
{
    // A link that is already connected is left alone, so calling this again does no harm to a
    // running session.
    Communication::MutexLocker lock(m_thread->GetMutex());
    DealingClient* client = Link(link);
    if (client->GetStateWork() != Communication::SocketSubject::StateWorking)
        client->StartClient();
    else if (!client->IsConnected())
        client->RestartClient();
}

void DealingSession::StopLink(TypeConnect link)
{
    Communication::MutexLocker lock(m_thread->GetMutex());
    Link(link)->StopClient();
}

void DealingSession::TryConnect(TypeConnect link)
{
    StartLink(link);
}

int DealingSession::SendPacketToDealer(const CIdsPacket& packet)
{
    return SendPacket(DealerConnect, packet);
}

int DealingSession::SendPacketToData(const CIdsPacket& packet)
{
    return SendPacket(DataConnect, packet);
}

// Each link has a single slot, and a new packet replaces the one waiting there. The result is 0
// both when the packet was written and when the link is down and it was only stored; 1 means that
// the write failed and the session is reconnecting.
int DealingSession::SendPacket(TypeConnect link, const CIdsPacket& packet)
{
    (link == DataConnect ? m_pendingData : m_pendingDealer) = packet;
    (link == DataConnect ? m_hasPendingData : m_hasPendingDealer) = true;
    if (!ServerIsConnect(link))
        return 0;
    return SendPendingGuarded(link);
}

void DealingSession::SendPending(TypeConnect link)
{
    const bool data = link == DataConnect;
    CIdsPacket& packet = data ? m_pendingData : m_pendingDealer;
    // Only the login waits for the next connection; once logged in a frame is tried once, so a
    // deal never goes out twice when the link reconnects.
    if (m_owner->IsLogIn())
        (data ? m_hasPendingData : m_hasPendingDealer) = false;
    // The frame takes four bytes besides the body, so a body of 100 gives 104. It is built before
    // the lock is taken, to keep the worker waiting only for the write.
    int size = packet.GetLenBody() + 4;
    std::vector<unsigned char> frame(size_t(size), 0);
    packet.CreateOutPacket(frame.data(), size);
    Communication::MutexLocker lock(m_thread->GetMutex());
    DealingClient* client = Link(link);
    if (client->IsConnected())
        client->Write(reinterpret_cast<const char*>(frame.data()), size);
    // Tested again after the write, because writing can itself end the connection; both cases are
    // reported as a failure.
    if (!client->IsConnected()) {
        const char* what = data ? "Error in <DealingSession::SendDataToDataSocket>"
                                : "Error in <DealingSession::SendDataToDealerSocket>";
        LogHelper::ShowLogInfo(LogTypeError, LogLevel5, text(what));
        throw SessionException(what);
    }
}

// A lost connection restarts both links and gives 1. Any other exception closes both and goes on
// to the caller, so callers of the send methods must be ready for it.
int DealingSession::SendPendingGuarded(TypeConnect link)
{
    try {
        SendPending(link);
        return 0;
    } catch (const SessionException& e) {
        LogHelper::ShowLogInfo(LogTypeError, LogLevel5, text(e.what()));
        ReconnectSession();
        return 1;
    } catch (const std::exception& e) {
        LogHelper::ShowLogInfo(LogTypeError, LogLevel5, text(e.what()));
        CloseConnect();
        throw;
    }
}

// Sends the message chunk by chunk and stops at the first failure. The result is the number of
// chunks accepted: 1 if the second of three fails, 0 for an empty message. Compare it with
// GetPacketsCount to learn whether the whole message went.
int DealingSession::SendXml(TypeConnect link, const Packet::IdsOutputXml& message)
{
    int sent = 0;
    for (unsigned long i = 0; i < message.GetPacketsCount(); ++i) {
        const Packet::CTerminalXmlForSend chunk = message.GetPacket(i);
        if (SendPacket(link, CIdsPacket(216, chunk.GetBody(), chunk.GetBodyLength())) != 0)
            break;
        ++sent;
    }
    return sent;
}

int DealingSession::SendXmlPacketToDealer(const Packet::IdsOutputXml& message)
{
    return SendXml(DealerConnect, message);
}

int DealingSession::SendXmlPacketToData(const Packet::IdsOutputXml& message)
{
    return SendXml(DataConnect, message);
}

int DealingSession::SendXmlPacketToDealer(
    const Common::CSettingsIO& tree, unsigned subNoteType, int processId)
{
    return SendXml(DealerConnect, Packet::IdsOutputXml(tree, processId, subNoteType, true, false));
}

int DealingSession::SendXmlPacketToData(const Common::CSettingsIO& tree, unsigned subNoteType, int processId)
{
    return SendXml(DataConnect, Packet::IdsOutputXml(tree, processId, subNoteType, true, false));
}

void DealingSession::CloseDealerConnect()
{
    // The link stops first; in the other order the worker could post new events after the
    // clearing.
    StopLink(DealerConnect);
    ClearEventDealer();
}

void DealingSession::CloseDataConnect()
{
    StopLink(DataConnect);
    ClearEventData();
}

// Both signals are emitted even if a link was not connected, so receivers must cope with a
// disconnect they had no connect for.
void DealingSession::CloseConnect()
{
    CloseDealerConnect();
    emit DealerDisconnect();
    CloseDataConnect();
    emit DataDisconnect();
}

void DealingSession::ReconnectSession()
{
    CloseConnect();
    StartLink(DataConnect);
    StartLink(DealerConnect);
}

void DealingSession::ClearEventDealer()
{
    // Removal by type keeps the other link's events in the queue: even numbers belong to the
    // dealer link, odd ones to the data link.
    QCoreApplication::removePostedEvents(m_owner, 1002);
    for (int type : { 1002, 1004, 1006, 1008 })
        QCoreApplication::removePostedEvents(this, type);
}

void DealingSession::ClearEventData()
{
    QCoreApplication::removePostedEvents(m_owner, 1001);
    for (int type : { 1001, 1003, 1005, 1007 })
        QCoreApplication::removePostedEvents(this, type);
}

void DealingSession::Connected(TypeConnect link)
{
    // The event was posted by the worker, and the link may have gone down before it was handled.
    if (!ServerIsConnect(link))
        return;
    int failed = 0;
    try {
        // The order matters: a logged-in owner authorizes again and a pending packet is not
        // resent, while a login without registration takes precedence over a waiting packet on the
        // dealer link.
        if (m_owner->IsLogIn())
            m_owner->RepeatAuthorization(link);
        else if (link == DealerConnect && m_owner->IsNeedLoginWithoutRegistration())
            m_owner->DoLoginWithoutRegistration();
        else if (link == DataConnect ? m_hasPendingData : m_hasPendingDealer)
            failed = SendPendingGuarded(link);
    } catch (const std::exception& e) {
        // Caught here because exceptions must not pass through Qt's event loop. The connect is
        // then not announced.
        LogHelper::ShowLogInfo(LogTypeError, LogLevel5, text(e.what()));
        return;
    }
    // SendPendingGuarded has already restarted both links, and their next connects will be
    // announced by their own events.
    if (failed)
        return;
    std::string address;
    {
        // Only the copy is made under the lock; the signals go out after it, so a slot may call
        // session methods that lock again. The pointer they carry is valid only during the emit,
        // so slots must copy the text.
        Communication::MutexLocker lock(m_thread->GetMutex());
        address = Link(link)->GetConnectedAddress();
    }
    if (link == DataConnect)
        emit SetDataConnect(address.c_str());
    else
        emit SetDealerConnect(address.c_str());
}

void DealingSession::Lost(TypeConnect link)
{
    // Events go first, so that no frame of the lost connection reaches the owner after it has been
    // told.
    if (link == DataConnect) {
        ClearEventData();
        m_owner->DisconnectData();
        emit DataDisconnect();
    } else {
        ClearEventDealer();
        m_owner->DisconnectDealer();
        emit DealerDisconnect();
    }
}

void DealingSession::SocketDataConnectEvent()
{
    Connected(DataConnect);
}

void DealingSession::SocketDealerConnectEvent()
{
    Connected(DealerConnect);
}

void DealingSession::SocketDataDisconnectEvent()
{
    Lost(DataConnect);
}

void DealingSession::SocketDealerDisconnectEvent()
{
    Lost(DealerConnect);
}

// Frames read before the error are handed to the owner first: the session's queued frames,
// then the owner's, and nothing else.
void DealingSession::SocketDataErrorEvent(int)
{
    // This runs the queued SocketDataReadEvent calls, which post 1001 events to the owner, and the
    // next line delivers those. Without both, Lost would discard the frames.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(m_owner, 1001);
    Lost(DataConnect);
}

void DealingSession::SocketDealerErrorEvent(int)
{
    Lost(DealerConnect);
}

void DealingSession::SocketDataReadEvent(CIdsStreamPacket packet)
{
    // Posted instead of called directly, so the frame waits in the owner's queue, where
    // ClearEventData can still remove it.
    QCoreApplication::postEvent(m_owner, new events::ReceiveIdsMessageEvent(DataConnect, packet));
}

void DealingSession::SocketDealerReadEvent(CIdsStreamPacket packet)
{
    QCoreApplication::postEvent(m_owner, new events::ReceiveIdsMessageEvent(DealerConnect, packet));
}

void DealingSession::customEvent(QEvent* event)
{
    auto* socket = dynamic_cast<events::SocketEvent*>(event);
    // Events that name no client, or one that is not of this session, are ignored.
    if (!socket || !socket->GetClient() || (socket->GetClient() != m_data && socket->GetClient() != m_dealer))
        return;
    switch (int(event->type())) {
    case events::SocketEvent::DataConnected:
        SocketDataConnectEvent();
        break;
    case events::SocketEvent::DealerConnected:
        SocketDealerConnectEvent();
        break;
    case events::SocketEvent::DataLost:
        SocketDataDisconnectEvent();
        break;
    case events::SocketEvent::DealerLost:
        SocketDealerDisconnectEvent();
        break;
    case events::SocketEvent::DataProtocolError:
        SocketDataErrorEvent(1005);
        break;
    case events::SocketEvent::DealerProtocolError:
        SocketDealerErrorEvent(1006);
        break;
    // A dropped connection the link makes again: what waited for an answer on the dealer link
    // hears that the link went.
    case events::SocketEvent::DataDropped:
        // Unlike Lost, a drop clears no events and calls no disconnect method of the owner, as the
        // link goes on to its next address by itself.
        emit DataDropped();
        break;
    case events::SocketEvent::DealerDropped:
        emit DealerDisconnect();
        break;
    default:
        break;
    }
}

} // namespace Ids
