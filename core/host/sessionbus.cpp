#include "core/host/sessionbus.h"

#include <QFileInfo>
#include <QString>

bool SessionBus::Present()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists();
}

void SessionBus::DisableAutolaunch()
{
    if (!Present())
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray(kNoBus));
}
