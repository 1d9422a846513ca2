#include "modules/shell/dialogs/formmessage.h"

#include "modules/shell/dialogs/linkopener.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlContext>

static void InitShellQml()
{
    Q_INIT_RESOURCE(shellqml);
    Q_INIT_RESOURCE(qmlcache_shellqml);
}

namespace Gui {

FormMessage::FormMessage(const QString& message, const QString& messageTitle, const QString& textSupport,
    const QString& urlSupport, const QString& copyText)
    : m_copyText(copyText)
{
    InitShellQml();
    Context()->setContextProperty(QStringLiteral("messageTitle"), messageTitle);
    Context()->setContextProperty(QStringLiteral("textSupport"), textSupport);
    Context()->setContextProperty(QStringLiteral("urlSupport"), urlSupport);
    Context()->setContextProperty(QStringLiteral("message"), message);
    Context()->setContextProperty(QStringLiteral("copyText"), copyText);
    Init(QStringLiteral("qrc:/MainFormMessage.qml"), QStringLiteral("formMessageModel"));
}

void FormMessage::OnClickedUrl(const QString& url)
{
    OpenLinkOrTell(url, nullptr);
}

void FormMessage::CopyText()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(m_copyText);
}

} // namespace Gui
