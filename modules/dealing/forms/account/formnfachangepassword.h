#pragma once

#include "modules/dealing/forms/bases/baseprocessform.h"

namespace Gui {

// The forced change of a default password during login, sent on the data link (171).
class FormNFAChangePassword : public BaseProcessForm
{
    Q_OBJECT
public:
    enum PasswordRate { Bad = 0, Good = 1, VeryGood = 2 };
    Q_ENUM(PasswordRate)

    explicit FormNFAChangePassword(CIdsObject* session);

    // 1 when either text is empty, 2 when they differ, 0 when they are equal.
    static int IsCorrectEnteredPasswords(const QString& newPassword, const QString& newConfirmPassword);

public slots:
    void ChangePasswordClicked(QString newPassword, QString newConfirmPassword);
    void CloseForm() override;

protected slots:
    void OnServerReject(int code, const QString& error, int subCode) override;

private slots:
    void PasswordChanged();
    void PasswordChangeFailed(const QString& errorString);

private:
    // False if the message went under the wait (the main window, and this form with it).
    bool ShowError(const QString& text);

    QString m_newPassword;
};

} // namespace Gui
