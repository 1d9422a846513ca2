#pragma once

#include "formwebbrowser.h"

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
// the temporary login and password in its query. Each page address of the registration host is
// asked once more beside the view: a "X-Form-State: Confirm" answer confirms the registration,
// a lost connection ends it, and the answer's cookies go to the page's cookie store for this run.
class FormDemoAccountConverting : public FormWebBrowser
{
    Q_OBJECT

public:
    static const QByteArray kConfirmHeader;
    static const QByteArray kConfirmValue;

    // window receives the lost-connection error; it may be null.
    FormDemoAccountConverting(QWidget* parent, ids::CIdsBase* session, QString const& registrationAddress,
        Command::ICommand* command, QObject* window);

    void ShowRegistrationPage(QString const& login, QString const& password);
    Command::ICommand* GetCommand() const { return m_command; }
    QString GetLogin() const { return m_login; }
    QString GetPassword() const { return m_password; }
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
    QObject* m_window;
    QString m_registrationAddress;
    Command::ICommand* m_command;
    QString m_login;
    QString m_password;
    QNetworkAccessManager* m_replies = nullptr;
};

} // namespace Gui
