#include "core/host/webenginesandbox.h"

#include <QtGlobal>

#include <unistd.h>

bool WebEngineSandbox::MustDisable(
    uid_t effectiveUser, bool disableSandboxSet, const QByteArray& chromiumFlags)
{
    // Qt WebEngine takes the variable as set whatever its value.
    if (effectiveUser != 0 || disableSandboxSet)
        return false;
    return !chromiumFlags.simplified().split(' ').contains(QByteArrayLiteral("--no-sandbox"));
}

bool WebEngineSandbox::Apply()
{
    if (!MustDisable(::geteuid(), qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"),
            qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")))
        return false;
    return qputenv("QTWEBENGINE_DISABLE_SANDBOX", QByteArrayLiteral("1"));
}
