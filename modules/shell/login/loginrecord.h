#pragma once

#include <QString>

namespace MainGui {

// One remembered login. Its password, while remembered, lives in the secret store: the file
// holds the login and the remember flag only.
class LoginRecord
{
public:
    LoginRecord() = default;
    LoginRecord(const QString& login, const QString& password, bool rememberPassword);

    QString GetLogin() const { return m_login; }
    QString GetPassword() const { return m_password; }
    bool IsRememberPassword() const { return m_rememberPassword; }

    bool operator==(const LoginRecord& other) const;
    bool operator!=(const LoginRecord& other) const { return !(*this == other); }

private:
    QString m_login;
    QString m_password;
    bool m_rememberPassword = false;
};

} // namespace MainGui
