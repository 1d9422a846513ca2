#pragma once

#include <QString>

#include <vector>

class CModule;

namespace Common {

// "etc/logins.qvd" in the terminal's work folder, which the shell's login form and the dealing
// sessions both keep: the last selected login and each login with its remember flag. No password
// is read or written, whatever an older version left in the file.
class LoginsFile
{
public:
    struct Entry
    {
        QString login;
        bool rememberPassword = false;
    };

    // The file in the work folder the core gives the module; the bare relative path without one.
    static QString PathFor(CModule* module);
    // Items without a login are skipped; a missing or unreadable file has no entries.
    static LoginsFile Read(const QString& path);
    // Written whole or not at all; false when it could not be written.
    bool Write(const QString& path) const;

    QString lastLogin;
    std::vector<Entry> entries;
};

} // namespace Common
