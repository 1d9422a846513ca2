/*
 * Hands five texts to a QML form as context properties, then has the base set the form up.
 */
#include "modules/shell/settings/formdialog.h"

#include <QQmlContext>

// Stays outside the namespace, because Q_INIT_RESOURCE declares functions that must be global.
static void InitShellQml()
{
    Q_INIT_RESOURCE(shellqml);
    Q_INIT_RESOURCE(qmlcache_shellqml);
}

namespace Gui {

FormDialog::FormDialog(const QString& title, const QString& description, const QString& question,
    const QString& acceptText, const QString& rejectText)
{
    InitShellQml();
    // Set before Init, so the form's bindings find the texts as it loads.
    Context()->setContextProperty(QStringLiteral("titleForm"), title);
    Context()->setContextProperty(QStringLiteral("description"), description);
    Context()->setContextProperty(QStringLiteral("question"), question);
    Context()->setContextProperty(QStringLiteral("textButtonAccept"), acceptText);
    Context()->setContextProperty(QStringLiteral("textButtonReject"), rejectText);
    Init(QStringLiteral("qrc:/BaseFormDialog.qml"), QStringLiteral("formDialogtModel"));
}

} // namespace Gui
