/*
 * Supplies the Russian texts and link parts of the second brand through the same shared Fill
 * methods as the English class. Site pages get the prefix "/ru", while the cabinet links get the
 * code "rus".
 */
#include "core/branding/nexa_russiancustomization.h"

#include "core/branding/brandhosts.h"

#include <QUrl>

namespace Core {

void NEXA_RussianCustomization::SetNameCompany(csmNameCompany& name)
{
    FillNameCompany(name, QStringLiteral("Торговый терминал Solvane"),
        QStringLiteral("NEXA – торговая марка компании Nexa Markets Ltd."));
}

void NEXA_RussianCustomization::SetAccountData(csmNameGetAccountData& account)
{
    FillAccountData(
        account, QStringLiteral("/ru"), QStringLiteral("rus"), QStringLiteral("&login_mode=no_reg/"));
}

void NEXA_RussianCustomization::SetWWWData(csmWWWData& site)
{
    const QString chat = QStringLiteral("https://chat.nexasupport.net/chat?language=ru"
                                        "&deployment_id=572A0000000Nx01&org_id=00DA0000000Nx01"
                                        "&button_id=573A0000000Nx0R");
    // Encoding keeps the inner address's own "?" and "&" from being read as part of the outer
    // query. The encoded bytes are plain ASCII, so fromLatin1 loses nothing.
    FillWWWData(site, QStringLiteral("/ru"),
        BrandLink(NexaHosts().chat, QStringLiteral("/prechat/nexa-ru.html?endpoint="))
            + QString::fromLatin1(QUrl::toPercentEncoding(chat)));
}

} // namespace Core
