#pragma once

#include <QString>

namespace Common {

// The passwords of remembered logins in the desktop's secret store, one entry per login (logins
// compare ignoring case). Each call waits for the store's answer, at most a few seconds.
class LoginSecrets
{
public:
    enum Result { Done = 0, NotFound = 1, NoStore = 2 };

    // The store's service name of the terminal's entries.
    static QString Service();
    static Result Write(const QString& login, const QString& password);
    // The password, or the empty text with NotFound or NoStore.
    static Result Read(const QString& login, QString& password);
    // A login without an entry is Done as well.
    static Result Remove(const QString& login);
    // Whether a store answers at all.
    static bool IsAvailable();
    // Whether the session bus offers a store, running or started on demand: the store itself is
    // neither asked nor started.
    static bool IsOffered();
    // Whether the process has a session bus to reach a store through. Without one nothing is
    // asked: the bus library would launch a bus of its own that outlives the program.
    static bool HasSessionBus();
};

} // namespace Common
