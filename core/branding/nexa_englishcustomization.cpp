/*
 * Supplies the English texts and link parts of the second brand and leaves the writing to the
 * shared Fill methods of its base class. The path prefix is empty, because the English pages sit
 * at the root of the site.
 */
#include "core/branding/nexa_englishcustomization.h"

#include "core/branding/brandhosts.h"

#include <QUrl>

namespace Core {

void NEXA_EnglishCustomization::SetNameCompany(csmNameCompany& name)
{
    FillNameCompany(name, QStringLiteral("Trading Terminal Solvane"),
        QStringLiteral("NEXA is a brand name used by Nexa Markets Ltd."));
}

void NEXA_EnglishCustomization::SetAccountData(csmNameGetAccountData& account)
{
    FillAccountData(account, QString(), QStringLiteral("eng"), QStringLiteral("&login_mode=no_reg"));
}

void NEXA_EnglishCustomization::SetWWWData(csmWWWData& site)
{
    const QString chat = QStringLiteral("https://chat.nexasupport.net/chat?language=en_US"
                                        "&deployment_id=572A0000000Nx01&org_id=00DA0000000Nx01"
                                        "&button_id=573A0000000Nx0E");
    // The chat address travels as the value of "endpoint", so it is percent-encoded; a bare "&"
    // would end the value early. For example "&org_id=" becomes "%26org_id%3D".
    FillWWWData(site, QString(),
        BrandLink(NexaHosts().chat, QStringLiteral("/prechat/nexa-en.html?endpoint="))
            + QString::fromLatin1(QUrl::toPercentEncoding(chat)));
}

} // namespace Core
