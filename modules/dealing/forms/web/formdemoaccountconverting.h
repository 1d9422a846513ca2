#pragma once

#include "formwebbrowser.h"
#include "webwindows.h"

#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

namespace ids {
class CIdsBase;
}
namespace Command {
class ICommand;
}

namespace Gui {

// The web window of the practice-account registration or conversion page. The page opens with
// the temporary login and password posted to it. Each page address of the registration host is
// asked once more beside the view: a "X-Form-State: Confirm" answer confirms the registration,
// a lost connection ends it, and the answer's cookies go to the page's cookie store for this run.
// Its title is its maker's to set.
class FormDemoAccountConverting : public FormWebBrowser, public RegistrationWindow
{
    Q_OBJECT

public:
    static const QByteArray kConfirmHeader;
    static const QByteArray kConfirmValue;

    // window receives the lost-connection error; it may be null.
    FormDemoAccountConverting(QWidget* parent, ids::CIdsBase* session, QString const& registrationAddress,
        Command::ICommand* command, QObject* window);

    QDialog* Dialog() override { return this; }
    void ShowRegistrationPage(QString const& login, QString const& password) override;
    Command::ICommand* GetCommand() const override { return m_command; }
    QString GetLogin() const override { return m_login; }
    QString GetPassword() const override { return m_password; }
    void SetLostConnectionTexts(QString const& text, QString const& title) override;
    static bool IsFatalNetworkError(QNetworkReply* reply);

signals:
    void ConvertToDemoCompletedSuccessfully();

private slots:
    void OnWindowCloseRequested();
    void OnLoadStarted();
    void OnLoadFinished(bool ok);
    void OnUrlChanged(QUrl const& url);
    void OnReplyFinished(QNetworkReply* reply);

private:
    void CheckNetworkError(QNetworkReply* reply);
    void CheckConfirmState(QNetworkReply* reply);
    void SetCookies(QNetworkReply* reply);

    ids::CIdsBase* m_session;
    QPointer<QObject> m_window;
    QString m_registrationAddress;
    Command::ICommand* m_command;
    QString m_login;
    QString m_password;
    // The page posted to, until the view has gone to it.
    QUrl m_posted;
    QString m_lostText = QStringLiteral("Connection to server was lost");
    QString m_lostTitle = QStringLiteral("Message");
    QNetworkAccessManager* m_replies = nullptr;
};

} // namespace Gui
