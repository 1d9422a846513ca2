#pragma once

#include "modules/dealing/session/logins/loginrecord.h"

#include <QString>

#include <map>

namespace Gui {

// The remembered logins of "etc/logins.qvd" in the terminal's work folder. Each instance reads
// the file when made and writes it back on SaveLogin and ClearSavedLogins; the last writer wins.
class LoginInputModel
{
public:
    LoginInputModel();

    void LoadLogins();
    void SaveLogins() const;
    QString GetFileName() const;

    // After a sign-in: the login and its remember flag. The password only tells that a sign-in
    // happened; the rewritten file drops any password an older version stored.
    void SaveLogin(const QString& login, const QString& password, bool rememberPassword);
    // False when nothing changed.
    bool AddLogin(const LoginRecord& record);
    void ClearSavedLogins();

    unsigned GetLoginsCount() const { return unsigned(m_records.size()); }
    QString GetLogin(unsigned index) const;
    // The stored key equal to the login ignoring case, else a null text.
    QString GetSameLogin(const QString& login) const;
    bool ContainsLogin(const QString& login) const { return !GetSameLogin(login).isNull(); }
    bool IsRememberPassword(const QString& login) const;
    const LoginRecord* GetRecord(const QString& login) const;
    const QString& GetLastLogin() const { return m_lastLogin; }
    void SetLastLogin(const QString& login) { m_lastLogin = login; }
    bool rememberLogin() const { return m_rememberLogin; }
    void setRememberLogin(bool remember) { m_rememberLogin = remember; }

private:
    bool m_rememberLogin = true;
    std::map<QString, LoginRecord> m_records;
    QString m_lastLogin;
};

} // namespace Gui
