#include "core/branding/brandhosts.h"

namespace Core {

BrandHosts OrimHosts(const QString& language)
{
    BrandHosts hosts;
    hosts.account = QStringLiteral("lomerin.quorvel.com");
    hosts.analytics = QStringLiteral("ru.quorvel.com");
    hosts.help = QStringLiteral("help.quorvel.com");
    hosts.academy = QStringLiteral("academy.quorvel.com");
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

} // namespace Core
