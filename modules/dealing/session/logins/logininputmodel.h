#pragma once

#include "modules/dealing/session/logins/loginrecord.h"

#include <QObject>
#include <QString>

#include <map>

namespace Gui {

// The remembered logins of "etc/logins.qvd" in the terminal's work folder, with the remembered
// passwords in the secret store. Each instance reads them when made and writes them back on
// SaveLogin and ClearSavedLogins; the last writer wins.
class LoginInputModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool rememberLogin READ rememberLogin WRITE setRememberLogin NOTIFY rememberLoginChanged)
    Q_PROPERTY(QString currentLogin READ GetCurrentLogin WRITE SetCurrentLogin NOTIFY CurrentLoginChanged)
public:
    explicit LoginInputModel(QObject* parent = nullptr);

    void LoadLogins();
    void SaveLogins();
    QString GetFileName() const;

    // After a sign-in: the login, its remember flag and, when remembered, its password.
    void SaveLogin(const QString& login, const QString& password, bool rememberPassword);
    // False when nothing changed.
    bool AddLogin(const LoginRecord& record);
    // Empties the file and takes its logins' passwords out of the store.
    void ClearSavedLogins();

    Q_INVOKABLE QString GetCurrentLogin() const { return m_currentLogin; }
    Q_INVOKABLE void SetCurrentLogin(const QString& login);
    // The password of the record keyed exactly by the current login, "" without one.
    Q_INVOKABLE QString GetCurrentPassword() const;
    bool IsAutoSetPassword() const { return true; }
    // The stored key equal to the login ignoring case, else a null text.
    QString GetSameLogin(const QString& login) const;
    bool ContainsLogin(const QString& login) const { return !GetSameLogin(login).isNull(); }
    bool IsRememberPassword(const QString& login) const;
    const LoginRecord* GetRecord(const QString& login) const;
    void SetLastLogin(const QString& login) { m_lastLogin = login; }
    // False when the secret store refused or none runs.
    bool CanRememberPasswords() const { return m_canRememberPasswords; }

public slots:
    unsigned GetLoginsCount() const { return unsigned(m_records.size()); }
    QString GetLogin(unsigned index) const;
    QString GetLastLogin() const { return m_lastLogin; }
    bool rememberLogin() const { return m_rememberLogin; }
    void setRememberLogin(bool remember);

signals:
    void loginsChanged();
    void CurrentLoginChanged();
    void rememberLoginChanged();

private:
    bool m_rememberLogin = true;
    bool m_canRememberPasswords = true;
    std::map<QString, LoginRecord> m_records;
    QString m_lastLogin;
    QString m_currentLogin;
};

} // namespace Gui
