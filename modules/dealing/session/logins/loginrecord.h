#pragma once

#include <QString>

namespace Common {
class CSettings;
}

namespace Gui {

// One remembered login of "etc/logins.qvd". The desk never writes a password: a coded password
// that another writer stored is carried as the file holds it.
class LoginRecord
{
public:
    LoginRecord() = default;
    LoginRecord(const QString& login, bool rememberPassword, const QString& codedPassword = QString());
    explicit LoginRecord(const Common::CSettings& item);

    const QString& GetLogin() const { return m_login; }
    bool IsRememberPassword() const { return m_rememberPassword; }
    const QString& GetCodedPassword() const { return m_codedPassword; }
    // The stored password is still the given one.
    bool HasPassword(const QString& password) const;
    void Save(Common::CSettings& item) const;

    // Logins compare ignoring case.
    bool operator==(const LoginRecord& other) const;
    bool operator!=(const LoginRecord& other) const { return !(*this == other); }

private:
    QString m_login;
    bool m_rememberPassword = false;
    QString m_codedPassword;
};

} // namespace Gui
