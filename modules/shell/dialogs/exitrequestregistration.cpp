#include "modules/shell/dialogs/exitrequestregistration.h"

#include "modules/shell/module/shellmodule.h"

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
    emit Reject();
    if (ShellModule* module = ShellModule::Instance())
        module->ShowTerminalWindow(FormType(1));
}

} // namespace Gui
