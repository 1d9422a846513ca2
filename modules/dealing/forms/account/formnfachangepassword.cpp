/*
 * Checks the two typed passwords, sends the new one through the session and waits in Process for
 * either of the session's two answers. Success stores the password in the session and accepts the
 * form; failure shows the server's text and rejects it. Messages run a nested wait in which this
 * form can be deleted, so nothing touches the form afterwards unless the message reports that it
 * ended normally.
 */
#include "modules/dealing/forms/account/formnfachangepassword.h"

#include "framework/module/cmodule.h"
#include "framework/proxies/cmainwindowmodulewrapper.h"
#include "gui/qml/qmlformdialog.h"
#include "gui/quick/qmltypes.h"
#include "modules/dealing/forms/account/accounttext.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/messages/formmessage.h"
#include "modules/dealing/session/object/cidsobject.h"

namespace Gui {

FormNFAChangePassword::FormNFAChangePassword(CIdsObject* session)
    : BaseProcessForm(session)
{
    QmlTypes::RegisterUncreatable<FormNFAChangePassword>("ZqComponent", 1, 0, "FormNFAChangePassword",
        QStringLiteral("Object of class 'FormNFAChangePassword' can not be created."));
    Init(QStringLiteral("qrc:/FormNFAChangePassword.qml"), QStringLiteral("nfaChangePasswordModel"));
    ConnectSession(SIGNAL(ChangePasswordOk()), SLOT(PasswordChanged()));
    ConnectSession(SIGNAL(ChangePasswordFailed(QString)), SLOT(PasswordChangeFailed(QString)));
}

int FormNFAChangePassword::IsCorrectEnteredPasswords(
    const QString& newPassword, const QString& newConfirmPassword)
{
    // The empty check comes first, so two empty texts give 1 and not the 0 of an equal pair.
    if (newPassword.isEmpty() || newConfirmPassword.isEmpty())
        return 1;
    return newPassword == newConfirmPassword ? 0 : 2;
}

void FormNFAChangePassword::ChangePasswordClicked(QString newPassword, QString newConfirmPassword)
{
    if (status() == Process)
        return;
    switch (IsCorrectEnteredPasswords(newPassword, newConfirmPassword)) {
    case 1:
        ShowError(AccountText("id1259"));
        return;
    case 2:
        ShowError(AccountText("id1260"));
        return;
    default:
        break;
    }
    CIdsObject* session = getIdsMain();
    if (!session)
        return;
    // Kept until the server confirms, because only PasswordChanged hands it to the session.
    m_newPassword = newPassword;
    const QByteArray text = newPassword.toUtf8();
    // A non-zero result leaves the status at Wait, so the form stays open and the user can try
    // again.
    if (session->ChangePasswordNFA(text.constData()) != 0) {
        ShowError(AccountText("id1260"));
        return;
    }
    setStatus(Process);
}

void FormNFAChangePassword::CloseForm()
{
    // The first call during a request only ends the wait and keeps the form open; a second one
    // closes it.
    if (status() == Process) {
        setStatus(Wait);
        return;
    }
    emit Reject();
}

// The general rejects are ignored here: a refusal comes through ChangePasswordFailed.
void FormNFAChangePassword::OnServerReject(int, const QString&, int) { }

void FormNFAChangePassword::PasswordChanged()
{
    if (status() != Process)
        return;
    setStatus(Wait);
    // The stop signal is cut before the message opens. Otherwise a session stopping during that
    // wait would reach SessionClosed and reject a form whose change has succeeded.
    if (ids::CIdsBase* session = GetSession()) {
        session->SetNewPassword(m_newPassword);
        disconnect(session, SIGNAL(StopSession(int)), this, SLOT(SessionClosed(int)));
    }
    auto* message = new FormMessage(GetSession(), Gui::Success, -1, AccountText("id1258"), QString());
    // Nothing more if the main window, and this form with it, went under the wait.
    if (DialogPresenter::ExecOwned(new QmlFormDialog(CMainWindowModuleWrapper().GetWindow(), message)))
        emit Accept();
}

void FormNFAChangePassword::PasswordChangeFailed(const QString& errorString)
{
    if (status() != Process)
        return;
    setStatus(Wait);
    // False means this form is already deleted, so even emitting a signal would be invalid.
    if (ShowError(errorString))
        emit Reject();
}

bool FormNFAChangePassword::ShowError(const QString& text)
{
    // The main window is the parent, not this form, so the message lives and goes with that
    // window.
    auto* message = new FormMessage(GetSession(), Gui::Error, -111, text, QString());
    return DialogPresenter::ExecOwned(new QmlFormDialog(CMainWindowModuleWrapper().GetWindow(), message))
        .has_value();
}

} // namespace Gui
