/*
 * Writes the parts of the second brand's records that its two languages share. The language
 * classes override the name, account and site setters and pass their own texts, path prefix and
 * language code to the Fill methods here, while the type and version setters serve both as they
 * stand. Fields left unwritten stay zero from the base class's Init, so modules see them as empty
 * text.
 */
#include "core/branding/nexa_customizationmanager.h"

#include "core/branding/brandhosts.h"

namespace Core {

void NEXA_CustomizationManager::SetLogos(QString& small, QString& large)
{
    // UpdateCustomization does not call this method, so logos have to be asked for separately. The
    // ":/" paths name Qt resources, which must be built into the program under these names.
    small = QStringLiteral(":/vantor32.png");
    large = QStringLiteral(":/vantor64.png");
}

void NEXA_CustomizationManager::SetTypeCompany(csmTypeCompany& type)
{
    type.typeCompany = 1;
}

void NEXA_CustomizationManager::SetVersions(FileVersions& versions)
{
    versions = FileVersions { 1, 0, 1 };
}

void NEXA_CustomizationManager::FillNameCompany(
    csmNameCompany& name, const QString& productTitle, const QString& legalName)
{
    // The contacts are HTML, with <br> as the line break. companyName is not written for this
    // brand and stays empty.
    WriteStrInfo(name.contacts,
        QStringLiteral("12 Harbour Road<br>Limassol 3036<br>Cyprus<br>PHONE: +357 25 000000<br>"
                       "E-mail: <a href='mailto:support@nexabroker.com'>support@nexabroker.com</a><br>"));
    WriteStrInfo(name.productTitle, productTitle);
    WriteStrInfo(name.productName, QStringLiteral("Solvane"));
    WriteStrInfo(name.companyLegalName, legalName);
}

void NEXA_CustomizationManager::FillAccountData(csmNameGetAccountData& account, const QString& prefix,
    const QString& language, const QString& depositFundsEnd)
{
    const BrandHosts h = NexaHosts();
    // The cabinet pages take the language as a query value, so the path prefix is not used for
    // them; only the trade rules page below needs it.
    WriteStrInfo(
        account.clientCabinet, BrandLink(h.account, QStringLiteral("/zq?plugin=login&lang=") + language));
    WriteStrInfo(account.createRealAccount,
        BrandLink(h.account, QStringLiteral("/zq?plugin=create_client&lang=") + language));
    WriteStrInfo(account.tradeRules, BrandLink(h.site, prefix + QStringLiteral("/solvane-terms/")));
    // depositFundsEnd is appended directly after the language code, so it must bring its own "&".
    WriteStrInfo(account.depositFunds,
        BrandLink(h.account, QStringLiteral("/zq?plugin=login&lang=") + language + depositFundsEnd));
}

void NEXA_CustomizationManager::FillWWWData(
    csmWWWData& site, const QString& prefix, const QString& chatSupport)
{
    const BrandHosts h = NexaHosts();
    // The prefix has no closing slash because each path starts with one: "/ru" gives "/ru/faq/"
    // and an empty prefix gives "/faq/".
    WriteStrInfo(site.siteAddress, BrandLink(h.site, prefix + QStringLiteral("/")));
    WriteStrInfo(site.supportMail, BrandLink(h.site, prefix + QStringLiteral("/feedback/")));
    WriteStrInfo(site.wizardArticle1, BrandLink(h.site, prefix + QStringLiteral("/software/how-earn/")));
    WriteStrInfo(site.wizardArticle2, BrandLink(h.site, prefix + QStringLiteral("/software/risk-profit/")));
    WriteStrInfo(site.tavrinPlatform, BrandLink(h.site, prefix + QStringLiteral("/software/comparison/")));
    WriteStrInfo(site.serviceLevels, BrandLink(h.site, prefix + QStringLiteral("/faq/")));
    // The chat link arrives complete, since it lies on another host and does not follow the prefix
    // scheme.
    WriteStrInfo(site.chatSupport, chatSupport);
    WriteStrInfo(site.helpSite, BrandLink(h.site, prefix + QStringLiteral("/help/")));
    WriteStrInfo(
        site.forgotPassword, BrandLink(h.site, prefix + QStringLiteral("/feedback/passreset/solvane/")));
    WriteStrInfo(
        site.accountConverting, BrandLink(h.site, prefix + QStringLiteral("/account-confirmation/")));
}

} // namespace Core
