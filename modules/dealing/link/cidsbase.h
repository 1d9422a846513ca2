#pragma once

#include "modules/dealing/link/clogindata.h"
#include "modules/dealing/link/dealingsession.h"
#include "modules/dealing/link/typeconnect.h"

#include <QObject>
#include <QString>

#include <memory>

class CIdsStreamPacket;
namespace Packet {
class IdsXml;
}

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
    // Asks the dealer link for a login without registration; a session that offers none does
    // nothing.
    virtual void LoginWithoutRegistration(int) { }
    virtual void ProcessXmlChangeIsStudy(std::unique_ptr<Packet::IdsXml>&) { }
    virtual int ChangePassword(const char*) { return 0; }
    virtual int ChangePasswordNFA(const char*) { return 0; }
    virtual int ChangeVirtualDepo(double) { return 0; }
    virtual bool GetIsInStudyMode() const { return false; }
    virtual int ReciveIDSMessage(CIdsStreamPacket&, TypeConnect) { return 0; }
    virtual QString GetNameAccount() { return m_loginData->login; }
    virtual QString GetPassword() { return m_loginData->password; }
    virtual void SetNewPassword(const QString& password) { m_loginData->password = password; }

    Ids::DealingSession& GetDealingSession() { return m_session; }
    CLoginData& GetLoginData() { return *m_loginData; }
    // Ids of requests whose answers come back by id; the first is 1.
    int GetNextProcessId() { return ++m_processId; }
    // The id GetNextProcessId gave last; 0 before the first.
    int GetLastProcessId() const { return m_processId; }
    // The next id is 1 again.
    void ResetProcessId() { m_processId = 0; }
    int getUserId() const { return m_loginData->userId; }
    // "DB" for company type 0, "DC" for 1, none for any other.
    QString GetTemporaryLoginPrefix() const;

signals:
    void TemporaryAccountCreated(QString login, QString password);
    void DealerDisconnected();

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
    std::unique_ptr<CLoginData> m_loginData;
    int m_processId = 0;
};

} // namespace ids
