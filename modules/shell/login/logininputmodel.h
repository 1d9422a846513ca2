#pragma once

#include "modules/shell/login/loginrecord.h"

#include <QObject>
#include <QString>

#include <map>

namespace MainGui {

// The logins the dealing module remembered in "etc/logins.qvd", with the remembered passwords of
// the secret store, read once; the login form reads them and keeps the remember-login switch in
// the shell's properties. It never writes them on its own: only SaveLogin and ClearSavedLogins do.
class LoginInputModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool rememberLogin READ rememberLogin WRITE setRememberLogin NOTIFY rememberLoginChanged)
    Q_PROPERTY(QString currentLogin READ GetCurrentLogin WRITE SetCurrentLogin NOTIFY CurrentLoginChanged)
    // False when the secret store refused or is missing: the form says so, and logins go on.
    Q_PROPERTY(bool canRememberPasswords READ CanRememberPasswords NOTIFY canRememberPasswordsChanged)
public:
    explicit LoginInputModel(QObject* parent = nullptr);

    Q_INVOKABLE QString GetCurrentLogin() const { return m_currentLogin; }
    Q_INVOKABLE void SetCurrentLogin(const QString& login);
    // Exact-case lookup: a login differing in case gives the empty text.
    Q_INVOKABLE QString GetCurrentPassword() const;

    void SetLastLogin(const QString& login) { m_lastLogin = login; }
    bool IsRememberPassword(const QString& login) const;
    // The stored key equal to the login ignoring case, else a null text.
    QString GetSameLogin(const QString& login) const;
    bool ContainsLogin(const QString& login) const { return !GetSameLogin(login).isEmpty(); }
    void AddLogin(const LoginRecord& record);
    void SaveLogin(const QString& login, const QString& password, bool rememberPassword);
    void SaveLogins();
    void LoadLogins();
    void ClearSavedLogins();
    QString GetFileName() const;
    void SynchronizeToProperties();
    void SynchronizeFromProperties();
    bool IsAutoSetPassword() const { return true; }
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
    void canRememberPasswordsChanged();

private:
    void SetCanRememberPasswords(bool can);

    bool m_rememberLogin = true;
    bool m_canRememberPasswords = true;
    std::map<QString, LoginRecord> m_records;
    QString m_lastLogin;
    QString m_currentLogin;
};

} // namespace MainGui
