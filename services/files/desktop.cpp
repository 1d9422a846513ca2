#include "services/files/desktop.h"

#include "framework/log/loghelper.h"
#include "gui/qml/externallink.h"

#include <QDesktopServices>
#include <QUrl>

namespace Common {

bool OpenBrowser(const QString& text)
{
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

bool OpenEmail(const QString& address)
{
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
