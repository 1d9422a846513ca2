/*
 * Supplies the host names of each brand and builds finished links from them. OrimHosts picks hosts
 * by language, while NexaHosts returns one fixed set. BrandLink joins scheme, host and path, and
 * LinkWithMarker then works a page marker into the query of such a link. Nothing here keeps state,
 * so a result depends on the arguments alone.
 */
#include "core/branding/brandhosts.h"

namespace Core {

BrandHosts OrimHosts(const QString& language)
{
    // The chat host is not set for this brand and stays an empty string.
    BrandHosts hosts;
    hosts.account = QStringLiteral("lomerin.quorvel.com");
    hosts.analytics = QStringLiteral("ru.quorvel.com");
    hosts.help = QStringLiteral("help.quorvel.com");
    hosts.academy = QStringLiteral("academy.quorvel.com");
    // Only the site and banner hosts vary by language. The comparison is exact and case-sensitive,
    // so "russian" would get the English hosts.
    if (language == QLatin1String("Chinese (Simplified)")) {
        hosts.site = QStringLiteral("cn.quorvel.com");
        hosts.advert = QStringLiteral("ads-cn.quorvel.com");
    } else if (language == QLatin1String("Portugues")) {
        hosts.site = QStringLiteral("pt.quorvel.com");
        hosts.advert = QStringLiteral("ads-latam.quorvel.com");
    } else if (language == QLatin1String("Russian")) {
        hosts.site = QStringLiteral("ru.quorvel.com");
        hosts.advert = QStringLiteral("ads-ru.quorvel.com");
    } else if (language == QLatin1String("Spanish")) {
        hosts.site = QStringLiteral("www.quorvel.com");
        hosts.advert = QStringLiteral("ads-latam.quorvel.com");
    } else {
        hosts.site = QStringLiteral("www.quorvel.com");
        hosts.advert = QStringLiteral("ads.quorvel.com");
    }
    return hosts;
}

BrandHosts NexaHosts()
{
    BrandHosts hosts;
    hosts.site = QStringLiteral("www.nexabroker.com");
    hosts.account = QStringLiteral("secure.nexabroker.com");
    hosts.chat = QStringLiteral("prechat.nexasupport.net");
    return hosts;
}

QString BrandLink(const QString& host, const QString& pathAndQuery)
{
    return QStringLiteral("https://") + host + pathAndQuery;
}

QString LinkWithMarker(const QString& link, const QString& marker)
{
    if (marker.isEmpty())
        return link;
    const qsizetype linkHash = link.indexOf(QLatin1Char('#'));
    const QString base = linkHash < 0 ? link : link.left(linkHash);
    QString fragment = linkHash < 0 ? QString() : link.mid(linkHash);
    QString query = marker;
    if (query.startsWith(QLatin1Char('?')) || query.startsWith(QLatin1Char('&')))
        query.remove(0, 1);
    const qsizetype markerHash = query.indexOf(QLatin1Char('#'));
    // A fragment in the marker replaces the link's own: "/help/#a" with "&icid=x#b" gives
    // "/help/?icid=x#b".
    if (markerHash >= 0) {
        fragment = query.mid(markerHash);
        query.truncate(markerHash);
    }
    QString joined = base;
    if (!query.isEmpty()) {
        // The base has already lost its fragment, so a "?" inside the fragment does not count as a
        // query.
        if (!base.contains(QLatin1Char('?')))
            joined += QLatin1Char('?');
        else if (!base.endsWith(QLatin1Char('?')) && !base.endsWith(QLatin1Char('&')))
            joined += QLatin1Char('&');
        joined += query;
    }
    return joined + fragment;
}

} // namespace Core
