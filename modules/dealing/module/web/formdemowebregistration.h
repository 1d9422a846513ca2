#pragma once

#include "modules/dealing/session/rejects/creject.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QDialog;
class QEventLoop;
class QObject;
class QTimer;
class QWidget;
namespace Common {
class CSettings;
}
namespace ids {
class CIdsBase;
}

namespace Gui {

class RegistrationWindow;

// The practice-account registration from the login form: asks the server for a temporary
// account, waits for it in a local loop, then runs the registration page with its login and
// password in a modal web window. A confirming page gives the new login and password. The
// parent only holds its dialogs: the object lives on its caller's stack.
class FormDemoWebRegistration : public QObject
{
    Q_OBJECT

public:
    // The wait for the temporary account; an expired wait ends with a message.
    static constexpr int kWaitMilliseconds = 60000;
    static constexpr int kWaitExpiredCode = -127;
    // No registration address may take the account's password: no account is asked for.
    static constexpr int kNoPageCode = -130;

    // window receives the web window's lost-connection error; it may be null.
    FormDemoWebRegistration(
        QWidget* parent, ids::CIdsBase* session, QString const& registrationAddress, QObject* window);
    ~FormDemoWebRegistration() override;

    // Returns when the registration is done, whatever its end.
    void RequestTemporaryAccount();
    // Made when the temporary account has come; null before, or when the web library did not
    // load.
    RegistrationWindow* GetWebWindow() const { return m_web; }
    void SetWaitMilliseconds(int milliseconds) { m_waitMilliseconds = milliseconds; }

signals:
    void NewDemoAccountRegistrationSuccessfully(QString login, QString password);

private slots:
    void OnConvertToDemoCompletedSuccessfully();
    void OnTemporaryAccountCreated(QString const& login, QString const& password);
    void OnServerReject(int code, QString const& error, int subCode);
    void OnServerReject(Common::CSettings const& reject);
    void OnGenerateDemoAccountReject(CReject const& reject);
    void HandleConnectionLost();
    void OnCloseDialogs();
    void OnWaitExpired();

private:
    bool CreateWebWindow();
    void ShowErrorDialog(int code, QString const& text, QString const& title);
    void EndWait(int result);
    QString Text(const char* key) const;

    QPointer<QWidget> m_parent;
    ids::CIdsBase* m_session;
    QEventLoop* m_loop;
    QTimer* m_wait;
    QString m_registrationAddress;
    QPointer<QObject> m_window;
    RegistrationWindow* m_web = nullptr;
    QPointer<QDialog> m_dialog;
    int m_waitMilliseconds = kWaitMilliseconds;
};

} // namespace Gui
