#pragma once

#include "services/login/loginsfile.h"

#include <QString>

#include <vector>

namespace Common {

// The remembered logins as both login models keep them: "etc/logins.qvd" for the logins, their
// flags and the last login, and the secret store for the password of each login whose password
// is remembered.
class RememberedLogins
{
public:
    struct Login
    {
        QString login;
        QString password;
        bool rememberPassword = false;
    };

    // Reads the file and the remembered passwords. A password an older version left coded in the
    // file moves to the store once, and the file is written again without it.
    static RememberedLogins Load(const QString& path);
    // Writes the file, then the store: a remembered password is stored, the entry of a login
    // whose password is not remembered goes. A file that cannot be written stays as it was, and
    // the store is not touched.
    bool Save(const QString& path) const;
    // Empties the file and takes the entries of its logins out of the store.
    static bool Clear(const QString& path);

    QString lastLogin;
    std::vector<Login> logins;
    // False once the store refused or did not answer: passwords cannot be remembered.
    mutable bool storeAvailable = true;
};

} // namespace Common
