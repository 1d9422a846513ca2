#pragma once

#include "modules/dealing/link/dealingsession.h"
#include "modules/dealing/link/typeconnect.h"

#include <QObject>

class CIdsStreamPacket;

namespace ids {

// The base of everything that talks to the dealing server over the two links: it owns the
// link session and answers what the links ask of their owner.
class CIdsBase : public QObject
{
    Q_OBJECT

public:
    CIdsBase();
    ~CIdsBase() override;

    virtual bool IsLogIn() const { return false; }
    // Sends a fresh login on a link that connected again.
    virtual int RepeatAuthorization(TypeConnect) { return 0; }
    virtual bool IsNeedLoginWithoutRegistration() const { return false; }
    virtual void DoLoginWithoutRegistration() { }
    virtual void DisconnectData() { }
    virtual void DisconnectDealer() { }
    virtual int ReciveIDSMessage(CIdsStreamPacket&, TypeConnect) { return 0; }

    Ids::DealingSession& GetDealingSession() { return m_session; }
    // Ids of requests whose answers come back by id; the first is 1.
    int GetNextProcessId() { return ++m_processId; }

public slots:
    virtual void OnDataServerConnected(const char*) { }
    virtual void OnDealerServerConnected(const char*) { }
    virtual void OnDataServerDisconnected() { }
    virtual void OnDealerServerDisconnected() { }

protected:
    // Frames of the links, 1001 data and 1002 dealer, go to ReciveIDSMessage.
    void customEvent(QEvent* event) override;

private:
    Ids::DealingSession m_session;
    int m_processId = 0;
};

} // namespace ids
