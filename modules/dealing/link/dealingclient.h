#pragma once

#include "modules/dealing/link/forexdpacket.h"
#include "modules/dealing/link/typeconnect.h"
#include "net/client/clientdealing.h"

#include <QObject>

namespace Ids {

// One dealing link on the session's worker thread: whole frames go to the session as
// signals, connects, losses and protocol errors as posted events.
class DealingClient : public QObject, public Communication::ClientDealing
{
    Q_OBJECT

public:
    DealingClient(QObject* eventTarget, Communication::JobManager& jobs,
        Communication::SocketManager& sockets, TypeConnect link, const Deadlines& deadlines);

    void OnConnect() override;
    void OnDisconnect() override;
    void WorkSecondFinish() override;
    void StartClient() override;
    void ErrorWork(int, const std::string&) override { }
    void CreatePingPacket(char* buffer, int& size) override;
    void StartHistory() override { }
    void ProcessBuffer() override;

    void AddServer(const char* host, int port);
    void ErrorPacket(int type);
    void RestartClient();
    TypeConnect GetTypeConnect() const { return m_link; }

signals:
    void OnReadDataEvent(CIdsStreamPacket packet);

private:
    void Post(int type);
    // Closes the connection and connects again, as after a drop, without telling the session.
    void Reconnect();

    QObject* m_eventTarget;
    // Set while the link closes its own connection: that is no loss.
    bool m_closingItself = false;
    ForexdPacket m_packet;
    TypeConnect m_link;
};

} // namespace Ids
