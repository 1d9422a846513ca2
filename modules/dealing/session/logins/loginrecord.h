#pragma once

#include <QString>

namespace Gui {

// One remembered login: the login, its password while it is remembered, and the remember flag.
// The password lives in the secret store, never in the logins file.
class LoginRecord
{
public:
    LoginRecord() = default;
    LoginRecord(const QString& login, const QString& password, bool rememberPassword);

    const QString& GetLogin() const { return m_login; }
    const QString& GetPassword() const { return m_password; }
    bool IsRememberPassword() const { return m_rememberPassword; }

    // Logins compare ignoring case, passwords exactly.
    bool operator==(const LoginRecord& other) const;
    bool operator!=(const LoginRecord& other) const { return !(*this == other); }
    void swap(LoginRecord& other) noexcept;

private:
    QString m_login;
    QString m_password;
    bool m_rememberPassword = false;
};

} // namespace Gui
