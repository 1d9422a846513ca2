/*
 * Registers the shell's QML resources, puts the three texts into the context and only then calls
 * Init with the page, so the texts are there when the page loads.
 */
#include "modules/shell/dialogs/formconfirmexit.h"

#include <QQmlContext>

// Q_INIT_RESOURCE does not work inside a namespace.
static void InitShellQml()
{
    Q_INIT_RESOURCE(shellqml);
    Q_INIT_RESOURCE(qmlcache_shellqml);
}

namespace Gui {

FormConfirmExit::FormConfirmExit(
    const QString& description, const QString& supplementDescription, const QString& question)
{
    InitShellQml();
    Context()->setContextProperty(QStringLiteral("description"), description);
    Context()->setContextProperty(QStringLiteral("supplementDescription"), supplementDescription);
    Context()->setContextProperty(QStringLiteral("question"), question);
    Init(QStringLiteral("qrc:/FormConfirmExit.qml"), QStringLiteral("formConfirmExitModel"));
}

} // namespace Gui
