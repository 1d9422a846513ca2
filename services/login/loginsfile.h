#pragma once

#include <QString>

#include <vector>

class CModule;

namespace Common {

// "etc/logins.qvd" in the terminal's work folder, which the shell's login form and the dealing
// sessions both keep: the last selected login and each login with its remember flag. Passwords
// live in the secret store; a coded one that an older version left in the file is read so that it
// can move there, and is never written.
class LoginsFile
{
public:
    struct Entry
    {
        QString login;
        bool rememberPassword = false;
        // The "Password" an older version wrote, still coded; empty when none.
        QString codedPassword;
    };

    // The file in the work folder the core gives the module; the bare relative path without one.
    static QString PathFor(CModule* module);
    // Items without a login are skipped; a missing or unreadable file has no entries.
    static LoginsFile Read(const QString& path);
    // Written whole or not at all; false when it could not be written.
    bool Write(const QString& path) const;
    bool HasCodedPasswords() const;
    // The password a coded entry holds: the saved-password coder under the login's key.
    static QString DecodePassword(const Entry& entry);

    QString lastLogin;
    std::vector<Entry> entries;
};

} // namespace Common
