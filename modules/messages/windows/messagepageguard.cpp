/*
 * Wraps message markup in a restrictive page before a web view gets it. GuardMessagePage passes
 * each server address through ServerOrigin, joins the distinct results into one source list, and
 * writes policy, default font style and page in that order. An address that ServerOrigin turns
 * down adds nothing to the list.
 */
#include "modules/messages/windows/messagepageguard.h"

#include <QRegularExpression>
#include <QUrl>

namespace MsgGui {

QString ServerOrigin(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QString();
    const QString host = url.host(QUrl::FullyEncoded);
    // QUrl returns an IPv6 host without its brackets, so they are put back: "::1" becomes "[::1]".
    // Without them the port could not be told from the address.
    QString origin = scheme + QStringLiteral("://")
        + (host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host);
    if (url.port() != -1)
        origin += QLatin1Char(':') + QString::number(url.port());
    return origin;
}

QString GuardMessagePage(const QString& page, const QStringList& servers, const QFont& font)
{
    if (page.isEmpty())
        return page;
    // Only origins rebuilt from parsed addresses go into the policy: nothing else can end it.
    QStringList origins;
    for (const QString& server : servers) {
        const QString origin = ServerOrigin(server);
        if (!origin.isEmpty() && !origins.contains(origin))
            origins << origin;
    }
    // With no usable server this is empty, and media-src then has no source and matches nothing.
    const QString own = origins.join(QLatin1Char(' '));
    const QString policy
        = QStringLiteral("default-src 'none'; img-src data: %1; style-src 'unsafe-inline' %1; "
                         "font-src data: %1; media-src %1; base-uri 'none'; form-action 'none'")
              .arg(own)
              .simplified();
    QString family = font.family();
    // A quote, semicolon or angle bracket in the name would end the CSS string or the style
    // element below.
    family.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9 _-]")));
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : 12;
    // The page's own doctype, should it follow, is then ignored.
    return QStringLiteral("<!DOCTYPE html><meta http-equiv=\"Content-Security-Policy\" content=\"%1\">"
                          "<style>html { font-family: '%2', sans-serif; font-size: %3px; }</style>%4")
        .arg(policy, family, QString::number(pixels), page);
}

} // namespace MsgGui
