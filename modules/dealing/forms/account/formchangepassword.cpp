/*
 * Checks the typed passwords, sends the change to the server and shows the answer. Process marks a
 * request on its way; the answer, a reconnect or the user's close returns the form to Wait. The
 * new password waits in m_newPassword and reaches the session only when the server confirms it.
 */
#include "modules/dealing/forms/account/formchangepassword.h"

#include "gui/qml/qmlformdialog.h"
#include "gui/quick/qmltypes.h"
#include "modules/dealing/forms/account/accounttext.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/messages/formmessage.h"
#include "modules/dealing/session/object/cidsobject.h"

namespace Gui {

FormChangePassword::FormChangePassword(CIdsObject* session)
    : BaseProcessForm(session)
{
    // Registered before Init, so that the type is known by the time the QML is set up.
    QmlTypes::RegisterUncreatable<FormChangePassword>("ZqComponent", 1, 0, "FormChangePassword",
        QStringLiteral("Object of class 'FormChangePassword' can not be created."));
    Init(QStringLiteral("qrc:/FormChangePassword.qml"), QStringLiteral("changePasswordModel"));
    ConnectSession(SIGNAL(ChangePasswordOk()), SLOT(PasswordChanged()));
    ConnectSession(SIGNAL(DealerServerIsConnect()), SLOT(ReInitDeal()));
}

// Gives true when the form still exists after the message, whichever way that was closed. On false
// the caller must not touch the form or emit from it.
bool FormChangePassword::ShowMessage(int status, int code, const QString& text, const QString& title)
{
    auto* message = new FormMessage(GetSession(), Gui::DealingMessageStatus(status), code, text, title);
    return DialogPresenter::ExecOwned(new QmlFormDialog(this, message)).has_value();
}

bool FormChangePassword::IsCorrectEnteredPasswords(
    const QString& oldPassword, const QString& newPassword, const QString& newConfirmPassword)
{
    ids::CIdsBase* session = GetSession();
    const QString title = AccountText("id0408");
    // The old password is checked first, so with both entries wrong only this message appears. A
    // missing session is answered in the same way.
    if (!session || oldPassword != session->GetPassword()) {
        ShowMessage(Gui::Error, -116, AccountText("id0409"), title);
        return false;
    }
    if (newPassword != newConfirmPassword) {
        ShowMessage(Gui::Error, -117, AccountText("id0406"), title);
        return false;
    }
    return true;
}

void FormChangePassword::ChangePasswordClicked(
    QString oldPassword, QString newPassword, QString newConfirmPassword)
{
    if (status() == Process || !IsCorrectEnteredPasswords(oldPassword, newPassword, newConfirmPassword))
        return;
    CIdsObject* session = getIdsMain();
    if (!session)
        return;
    m_newPassword = newPassword;
    // The request gets a pointer into this array, so the array has to live through the call.
    const QByteArray text = newPassword.toUtf8();
    if (session->ChangePassword(text.constData()) != 0) {
        // The request cannot carry this pair (too long for its fields).
        ShowMessage(Gui::Error, -117, AccountText("id0406"), AccountText("id0408"));
        return;
    }
    // Entered only once the request was accepted for sending; after a refusal the form stays in
    // Wait and can be tried again.
    setStatus(Process);
}

void FormChangePassword::CloseForm()
{
    // A close during a request only ends the wait; the next one closes the form.
    if (status() == Process) {
        setStatus(Wait);
        return;
    }
    emit Reject();
}

void FormChangePassword::OnServerReject(int code, const QString& error, int subCode)
{
    // Rejects with other sub-codes do not concern this request. Unlike the deposit form, this one
    // closes once the reject has been read.
    if (subCode != 161)
        return;
    setStatus(Wait);
    if (ShowMessage(Gui::Error, code, error, QString()))
        emit Reject();
}

void FormChangePassword::PasswordChanged()
{
    if (status() != Process)
        return;
    setStatus(Wait);
    // The session keeps the new password even if this form goes while the message shows.
    if (ids::CIdsBase* session = GetSession())
        session->SetNewPassword(m_newPassword);
    if (ShowMessage(Gui::Success, -1, AccountText("id0407"), QString()))
        emit Accept();
}

void FormChangePassword::ReInitDeal()
{
    if (status() != Process)
        return;
    // A reconnect ends the wait: the request is not sent again, as the deposit form would do, but
    // reported as failed.
    setStatus(Wait);
    if (ShowMessage(Gui::Error, -118, AccountText("EX0391"), QString()))
        emit Reject();
}

} // namespace Gui
