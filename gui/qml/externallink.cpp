#include "gui/qml/externallink.h"

#include <QDesktopServices>
#include <QStringList>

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
    return QDesktopServices::openUrl(OutgoingLink(url));
}

QUrl OutgoingLink(const QUrl& url)
{
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) != 0)
        return url;
    QStringList kept;
    QStringList keys;
    // The fields as they stand in the address; a field's name may itself be percent-encoded.
    const QStringList fields = url.query(QUrl::FullyEncoded).split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (const QString& field : fields) {
        const QString key
            = QUrl::fromPercentEncoding(field.section(QLatin1Char('='), 0, 0).toUtf8()).trimmed().toLower();
        // The first subject and the first body; a repeated one adds nothing.
        if ((key == QLatin1String("subject") || key == QLatin1String("body")) && !keys.contains(key)) {
            keys << key;
            kept << field;
        }
    }
    QUrl out(url);
    out.setQuery(kept.isEmpty() ? QString() : kept.join(QLatin1Char('&')), QUrl::StrictMode);
    out.setFragment(QString());
    return out;
}

} // namespace Gui
