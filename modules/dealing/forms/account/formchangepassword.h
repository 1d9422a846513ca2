#pragma once

#include "modules/dealing/forms/bases/baseprocessform.h"

namespace Gui {

// Changes the password of the logged-in account on the dealer link (161).
class FormChangePassword : public BaseProcessForm
{
    Q_OBJECT
public:
    explicit FormChangePassword(CIdsObject* session);

    // Shows the reason and answers false when the texts do not allow a change.
    bool IsCorrectEnteredPasswords(
        const QString& oldPassword, const QString& newPassword, const QString& newConfirmPassword);

public slots:
    // The texts are taken as typed: a password may begin or end with a blank.
    void ChangePasswordClicked(QString oldPassword, QString newPassword, QString newConfirmPassword);
    void CloseForm() override;

protected slots:
    void OnServerReject(int code, const QString& error, int subCode) override;

private slots:
    void PasswordChanged();
    void ReInitDeal();

private:
    // False if this form went under the wait (its message goes with it).
    bool ShowMessage(int status, int code, const QString& text, const QString& title);

    QString m_newPassword;
};

} // namespace Gui
