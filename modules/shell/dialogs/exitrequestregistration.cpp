/*
 * Loads the exit dialog's QML and lets it lead to the terminal's registration window.
 */
#include "modules/shell/dialogs/exitrequestregistration.h"

#include "modules/shell/context/shellcontext.h"

// Kept outside the namespace because Q_INIT_RESOURCE does not work inside one.
static void InitShellQml()
{
    Q_INIT_RESOURCE(shellqml);
    Q_INIT_RESOURCE(qmlcache_shellqml);
}

namespace Gui {

ExitRequestRegistration::ExitRequestRegistration()
{
    InitShellQml();
    Init(QStringLiteral("qrc:/ExitRequestRegistration.qml"), QStringLiteral("exitRequestRegistrationModel"));
}

void ExitRequestRegistration::RegisterDemoAccount()
{
    // Reject is emitted even when no shell context exists to show the window.
    emit Reject();
    if (ShellContext* module = ShellContext::Instance())
        module->ShowTerminalWindow(FormType(1));
}

} // namespace Gui
