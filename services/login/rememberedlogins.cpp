#include "services/login/rememberedlogins.h"

#include "services/login/loginsecrets.h"

#include <QLoggingCategory>

namespace Common {

namespace {
Q_LOGGING_CATEGORY(lcRememberedLogins, "zq.common.rememberedlogins")

LoginsFile FileOf(const RememberedLogins& logins)
{
    LoginsFile file;
    file.lastLogin = logins.lastLogin;
    for (const RememberedLogins::Login& login : logins.logins)
        file.entries.push_back({ login.login, login.rememberPassword, QString() });
    return file;
}
} // namespace

RememberedLogins RememberedLogins::Load(const QString& path)
{
    const LoginsFile file = LoginsFile::Read(path);
    RememberedLogins read;
    read.lastLogin = file.lastLogin;
    bool asked = false;
    for (const LoginsFile::Entry& entry : file.entries) {
        Login login { entry.login, QString(), entry.rememberPassword };
        if (!entry.rememberPassword) {
            read.logins.push_back(login);
            continue;
        }
        const QString coded = LoginsFile::DecodePassword(entry);
        asked = asked || read.storeAvailable;
        if (!coded.isEmpty()) {
            login.password = coded;
            if (LoginSecrets::Write(entry.login, coded) != LoginSecrets::Done)
                read.storeAvailable = false;
        } else if (read.storeAvailable
            && LoginSecrets::Read(entry.login, login.password) == LoginSecrets::NoStore) {
            read.storeAvailable = false;
        }
        read.logins.push_back(login);
    }
    // With no password to read the store is not asked (nor started) before it is needed: a store
    // that then refuses a password is found by Save.
    if (!asked)
        read.storeAvailable = LoginSecrets::IsOffered();
    if (file.HasCodedPasswords()) {
        // The coded password leaves the file even without a store: the user types it once more.
        if (!FileOf(read).Write(path))
            qCWarning(lcRememberedLogins).noquote() << "could not write" << path << "without its passwords";
        else if (!read.storeAvailable)
            qCWarning(lcRememberedLogins) << "no secret store: the passwords of the logins file were dropped";
    }
    return read;
}

bool RememberedLogins::Save(const QString& path) const
{
    if (!FileOf(*this).Write(path)) {
        qCWarning(lcRememberedLogins).noquote() << "could not write" << path;
        return false;
    }
    for (const Login& login : logins) {
        const LoginSecrets::Result result = login.rememberPassword && !login.password.isEmpty()
            ? LoginSecrets::Write(login.login, login.password)
            : LoginSecrets::Remove(login.login);
        if (result == LoginSecrets::NoStore)
            storeAvailable = false;
    }
    return true;
}

bool RememberedLogins::Clear(const QString& path)
{
    const LoginsFile old = LoginsFile::Read(path);
    if (!LoginsFile().Write(path)) {
        qCWarning(lcRememberedLogins).noquote() << "could not empty" << path;
        return false;
    }
    for (const LoginsFile::Entry& entry : old.entries)
        LoginSecrets::Remove(entry.login);
    return true;
}

} // namespace Common
