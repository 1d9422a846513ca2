/*
 * Registers the shell's QML resources, sets the notice's texts in the context and then calls Init
 * with the page; a clicked link goes to OpenLinkOrTell.
 */
#include "modules/shell/dialogs/formmessage.h"

#include "services/files/linkopener.h"

#include <QQmlContext>

static void InitShellQml()
{
    Q_INIT_RESOURCE(shellqml);
    Q_INIT_RESOURCE(qmlcache_shellqml);
}

namespace Gui {

FormMessage::FormMessage(const QString& message, const QString& messageTitle, const QString& textSupport,
    const QString& urlSupport)
{
    InitShellQml();
    Context()->setContextProperty(QStringLiteral("messageTitle"), messageTitle);
    Context()->setContextProperty(QStringLiteral("textSupport"), textSupport);
    Context()->setContextProperty(QStringLiteral("urlSupport"), urlSupport);
    Context()->setContextProperty(QStringLiteral("message"), message);
    Init(QStringLiteral("qrc:/MainFormMessage.qml"), QStringLiteral("formMessageModel"));
}

void FormMessage::OnClickedUrl(const QString& url)
{
    // No parent is needed: if no browser starts, the second notice goes over the active modal
    // widget.
    OpenLinkOrTell(url, nullptr);
}

} // namespace Gui
