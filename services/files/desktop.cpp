/*
 * Hands links, local files and mail addresses to the desktop through QDesktopServices, after
 * checking what kind of target each one is. Mail addresses take the same route as links, so the
 * scheme check covers them too. A refused target is logged and gives false.
 */
#include "services/files/desktop.h"

#include "framework/log/loghelper.h"
#include "gui/qml/externallink.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace Common {

bool OpenBrowser(const QString& text)
{
    // fromUserInput completes what a user would type, such as a host without a scheme. The check
    // below must therefore look at the finished URL, not at `text`.
    QUrl url = QUrl::fromUserInput(text);
    if (!url.isValid())
        url = QUrl(text);
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")
        && scheme != QLatin1String("mailto")) {
        LogHelper::ShowLogInfo(LogTypeError, LogLevel2,
            QStringLiteral("OpenBrowser: a link of scheme \"%1\" is not opened").arg(scheme));
        return false;
    }
    return QDesktopServices::openUrl(Gui::OutgoingLink(url));
}

bool OpenLocalFile(const QString& path)
{
    if (!QDir::isAbsolutePath(path)) {
        LogHelper::ShowLogInfo(LogTypeError, LogLevel2,
            QStringLiteral("OpenLocalFile: \"%1\" is no absolute path; it is not opened").arg(path));
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::cleanPath(path)));
}

bool OpenEmail(const QString& address)
{
    // The prefix gives the address a scheme that OpenBrowser lets through.
    return OpenBrowser(QStringLiteral("mailto:") + address);
}

int SendMailTo(const QString&, const QString&)
{
    return -1;
}

QString GetInfoOS()
{
    return QStringLiteral("Linux");
}

QString GetCtrlKeyName()
{
    return QStringLiteral("CMD");
}

} // namespace Common
