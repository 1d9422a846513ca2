#pragma once

#include "modules/dealing/protocol/cgmstatistics.h"
#include "modules/dealing/session/object/cidsobject.h"

#include <QString>

#include <vector>

namespace idsGame {

// One operation waiting to be reported.
struct COperationStat
{
    OperId id;
    int awaited;
    int wait;
};

// The invisible second session of a broker account in game mode: it logs in on its own dealer
// link with the account's login and reports each queued operation as one frame 184, then closes
// its links when nothing is left.
class CIDSGameObject : public CIdsObject
{
    Q_OBJECT
public:
    enum ConnectionState { Idle = 0, LoggingIn = 1, LoggedIn = 2 };

    CIDSGameObject(QWidget* window, ids::SessionHost* host);
    ~CIDSGameObject() override;

    void SetLoginData(const QString& login, const QString& password);
    // Queues the operation and wakes the session up.
    void addJob(OperId operation);
    // One step, on the window's wake-up event.
    void WakeUpProcess();
    void postEventCommand();
    // True when the login is refused or has no server.
    bool authorization(const char* login, const char* password, int kind);
    using CIdsObject::ReciveIDSMessage;
    int ReciveIDSMessage(CIdsStreamPacket& packet, TypeConnect link) override;
    static int getNumberPacketStat(const CIdsStreamPacket& packet);
    void SendCommandToServer();

    int GetConnectionState() const { return m_state; }
    int GetQueueSize() const { return int(m_jobs.size()); }

    // The statistics session reports no link state.
    void OnDataServerConnected(const char*) override { }
    void OnDealerServerConnected(const char*) override { }
    void OnDataServerDisconnected() override { }
    void OnDealerServerDisconnected() override { }

private:
    void TakeJob();

    int m_state = Idle;
    QString m_login;
    QString m_password;
    std::vector<COperationStat> m_jobs;
    OperId m_current = OperSwitchToGameMode;
    int m_awaited = 0;
    int m_wait = 0;
};

} // namespace idsGame
