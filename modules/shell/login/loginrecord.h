#pragma once

#include <QString>

namespace Common {
class CSettings;
}

namespace MainGui {

// One remembered login. The stored password is coded under a key made from the login; how it is
// coded stays inside this class.
class LoginRecord
{
public:
    LoginRecord() = default;
    LoginRecord(const QString& login, const QString& password, bool rememberPassword);
    // An "Item" node of the logins file.
    explicit LoginRecord(const Common::CSettings& node);

    void Save(Common::CSettings& node) const;

    QString GetLogin() const { return m_login; }
    QString GetPassword() const { return m_password; }
    bool IsRememberPassword() const { return m_rememberPassword; }

    bool operator==(const LoginRecord& other) const;
    bool operator!=(const LoginRecord& other) const { return !(*this == other); }

private:
    static QString Key(const QString& login);

    QString m_login;
    QString m_password;
    bool m_rememberPassword = false;
};

} // namespace MainGui
