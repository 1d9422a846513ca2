#pragma once

#include "modules/dealing/module/authorization/authorizationserver.h"
#include "modules/dealing/session/rejects/creject.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

class CIdsObject;
class CIdsModule;
namespace Gui {
class FormDemoWebRegistration;
}
namespace Common {
class CSettings;
}

namespace IdsModule {

// The login service a dealing window hands another module (16062): it drives the window's
// session, shows the login errors itself and reports the progress to its one customer.
class AuthorizationObject : public QObject, public AuthorizationServer
{
    Q_OBJECT
public:
    // `release` deletes this object later; the customer's disconnect asks for it.
    AuthorizationObject(CIdsObject* session, Ids::AuthorizationCustomer* customer, QWidget* parent,
        CIdsModule* module, std::function<void()> release);
    ~AuthorizationObject() override;

    void CustomerHasDisconnected() override;
    bool Authorize(const QString& login, const QString& password) override;
    void GenerateDemoAccount() override;
    void AuthorizeWithoutRegistration(int kind) override;
    void Cancel() override;
    void RestorePassword() override;

    Ids::AuthorizationServiceStates GetState() const { return m_state; }
    void SetState(Ids::AuthorizationServiceStates state);
    // The login frames whose rejects are this service's: 141, 164 and 187.
    static bool IsMyReject(int frameType);
    static bool IsAuthorizationAvailable(
        const CIdsObject* session, const QString& login, const QString& password);
    // A login the user started that neither ends nor fails in this time is stopped with a
    // message: a server that cannot be reached never leaves the form waiting.
    static constexpr int kLoginWaitMilliseconds = 45000;
    static constexpr int kLoginWaitExpiredCode = -127;
    void SetLoginWaitMilliseconds(int milliseconds) { m_loginWait.setInterval(milliseconds); }
    // Called with each practice-account registration before it runs (tests shorten its wait).
    void SetRegistrationSetup(std::function<void(Gui::FormDemoWebRegistration&)> setup)
    {
        m_registrationSetup = std::move(setup);
    }

private slots:
    void OnAuthorizationOk();
    void OnAuthorizationBadTerminal(QString message, QString info, QString link);
    void OnServerReject(int error, QString errorDescription, int subCode);
    void OnServerReject(const Common::CSettings& reject);
    void OnGenerateDemoAccountReject(CReject reject);
    void OnDataServerDisconnected();
    void OnDealerServerDisconnected();
    void OnNewDemoAccountRegistrationSuccessfully(QString login, QString password);
    void OnLoginWaitExpired();

private:
    void LinkLost(int frameType);
    void StartLoginWait();
    QString Text(const char* key) const;
    // "The server is not available. Please try again later."
    QString NotAvailableText() const;
    void ShowMessage(int code, const QString& text);

    CIdsObject* m_session;
    CIdsModule* m_module;
    QPointer<QWidget> m_parent;
    std::vector<int> m_shownRejects;
    Ids::AuthorizationServiceStates m_state = Ids::Wait;
    std::function<void()> m_release;
    std::function<void(Gui::FormDemoWebRegistration&)> m_registrationSetup;
    QTimer m_loginWait;
    // A link of the login under way has connected: a loss is a lost connection, not a server
    // that could not be reached.
    bool m_linkUp = false;
};

} // namespace IdsModule
