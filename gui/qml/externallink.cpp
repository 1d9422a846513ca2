#include "gui/qml/externallink.h"

#include <QDesktopServices>
#include <QUrl>

namespace Gui {

bool OpenExternalLink(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")
        && scheme != QLatin1String("mailto"))
        return false;
    if (scheme != QLatin1String("mailto") && url.host().isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace Gui
