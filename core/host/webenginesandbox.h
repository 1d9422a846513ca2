#pragma once

#include <QByteArray>

#include <sys/types.h>

// Qt WebEngine's sandbox cannot run for the root user: its engine refuses to start ("Running as
// root without --no-sandbox is not supported") and the first web view takes the process down.
// Started as root, the terminal turns the sandbox off itself, before any web view, as Qt WebEngine
// asks; for any other user the sandbox stays as it is.
class WebEngineSandbox
{
public:
    // Whether the sandbox has to go off for a process of this effective user, given whether
    // QTWEBENGINE_DISABLE_SANDBOX is set and the value of QTWEBENGINE_CHROMIUM_FLAGS.
    static bool MustDisable(uid_t effectiveUser, bool disableSandboxSet, const QByteArray& chromiumFlags);
    // Sets QTWEBENGINE_DISABLE_SANDBOX for this process where it must; true when it did. Runs
    // before the application object.
    static bool Apply();
};
