#pragma once

#include <QString>

namespace settings {

// The proxy's password in the desktop's secret store, beside the remembered logins' passwords.
class ProxyPasswordStore
{
public:
    enum Result { Done = 0, NotFound = 1, NoStore = 2 };

    // An empty password removes the entry.
    static Result Write(const QString& password);
    static Result Read(QString& password);
    static bool IsAvailable();
};

} // namespace settings
