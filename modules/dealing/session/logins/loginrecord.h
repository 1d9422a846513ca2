#pragma once

#include <QString>

namespace Gui {

// One remembered login of "etc/logins.qvd": the login and its remember flag. No password is read
// or written: a coder keyed by the login would keep it readable to anyone with the file.
class LoginRecord
{
public:
    LoginRecord() = default;
    LoginRecord(const QString& login, bool rememberPassword);

    const QString& GetLogin() const { return m_login; }
    bool IsRememberPassword() const { return m_rememberPassword; }

    // Logins compare ignoring case.
    bool operator==(const LoginRecord& other) const;
    bool operator!=(const LoginRecord& other) const { return !(*this == other); }

private:
    QString m_login;
    bool m_rememberPassword = false;
};

} // namespace Gui
