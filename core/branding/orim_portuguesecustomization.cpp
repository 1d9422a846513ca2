/*
 * Fills the brand records for Portuguese: names and contacts, account links, and site links with
 * their hint texts. Hosts come from a set looked up once, paths are written out here, and markers
 * and the legal name come from ORIM_CustomizationManager. Several paths and page anchors belong to
 * this language alone, so they cannot be copied from another language class. Each method
 * overwrites fields of the record it is given and keeps no state of its own.
 */
#include "core/branding/orim_portuguesecustomization.h"

#include "core/branding/brandhosts.h"

namespace Core {

namespace {
// A function-local static delays the lookup until a link is first needed and runs it once, even if
// several threads arrive together.
const BrandHosts& hosts()
{
    static const BrandHosts h = OrimHosts(QStringLiteral("Portugues"));
    return h;
}
} // namespace

void ORIM_PortugueseCustomization::SetNameCompany(csmNameCompany& name)
{
    const BrandHosts& h = hosts();
    // Only the site link holds a "%1", so it alone gets the marker; the mailto link stays as
    // written. The marker can go in after joining only because BrandLink is given the path with
    // its placeholder still open.
    const QString contacts = QStringLiteral("Quorvel<br>")
        + QStringLiteral("Contact phone：+55 11 0000 0000<br>")
        + QStringLiteral("<a href='mailto:suporte@pt.quorvel.com'>suporte@pt.quorvel.com</a><br>")
        + QStringLiteral("<a href='") + BrandLink(h.site, QStringLiteral("/%1"))
        + QStringLiteral("'>pt.quorvel.com</a><br>");
    WriteStrInfo(name.contacts, contacts.arg(CompanyNameMarker()));
    // QStringLiteral turns the accented letters into UTF-16 at compile time, so the compiler must
    // read this file in the encoding it is saved in.
    WriteStrInfo(name.productTitle, QStringLiteral("Terminal de Negociação Solvane"));
    WriteStrInfo(name.productName, QStringLiteral("Solvane"));
    WriteStrInfo(name.companyName, QStringLiteral("Quorvel"));
    WriteStrInfo(name.companyLegalName, CompanyLegalName());
}

void ORIM_PortugueseCustomization::SetAccountData(csmNameGetAccountData& account)
{
    // The cabinet takes the three-letter "por", while the share link in SetWWWData takes "pt"; the
    // two codes are not interchangeable.
    SetCabinetLinks(account, hosts(), QStringLiteral("por"));
}

void ORIM_PortugueseCustomization::SetWWWData(csmWWWData& site)
{
    const BrandHosts& h = hosts();
    WriteStrInfo(
        site.siteAddress, LinkWithMarker(BrandLink(h.site, QStringLiteral("/")), AddressSiteMarker()));
    WriteStrInfo(site.supportMail,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/feedback/?service=vantor/")), SupportLinkMarker()));
    WriteStrInfo(site.bannerView, BrandLink(h.advert, QStringLiteral("/adview.php")));
    WriteStrInfo(site.bannerClick, BrandLink(h.advert, QStringLiteral("/adclick.php")));
    WriteStrInfo(site.wizardArticle1,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/help/wizard/")), WizardArticle1Marker()));
    WriteStrInfo(site.wizardArticle2,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/help/wizard/")), WizardArticle2Marker()));
    WriteStrInfo(site.tavrinPlatform,
        LinkWithMarker(
            BrandLink(h.site, QStringLiteral("/content/tavrin-trading-platform/")), TavrinLinkMarker()));
    // This page and its anchor differ from the English "/faq/" one. The marker again lands ahead
    // of the anchor: "/condition_faq/?icid=lnk_pgvw_solvane_mac#t1097n7985".
    WriteStrInfo(site.serviceLevels,
        BrandLink(h.site, QStringLiteral("/condition_faq/%1#t1097n7985")).arg(ServiceLevelsMarker()));
    // No slash stands before the placeholder, so the query follows the page name directly:
    // "/servicepkg?icid=lnk_pgvw_solvane_mac".
    WriteStrInfo(
        site.servicePackages, BrandLink(h.site, QStringLiteral("/servicepkg%1")).arg(IconLinkMarker()));
    WriteStrInfo(
        site.chatSupport, BrandLink(h.site, QStringLiteral("/livechat-solvane/%1")).arg(ChatSupportMarker()));
    WriteStrInfo(site.helpSite, BrandLink(h.site, QStringLiteral("/help/%1")).arg(HelpSiteMarker()));
    // The number in this path is specific to the language: 568 here, 807 in the Russian class and
    // 241 in the Spanish one.
    WriteStrInfo(site.forgotPassword,
        BrandLink(h.site, QStringLiteral("/feedback/568/%1")).arg(ForgotPasswordMarker()));
    WriteStrInfo(site.accountConverting,
        LinkWithMarker(
            BrandLink(h.site, QStringLiteral("/account-confirmation/")), AccountConvertingMarker()));
    WriteStrInfo(site.academyName, QStringLiteral("Academia de Trading<br>Quorvel"));
    // The adjacent pieces form one literal, so each piece must keep its space at the break or two
    // words run together.
    WriteStrInfo(site.autochartistHint,
        QStringLiteral("<p>Para poder utilizar Autochartist™ é necessário ter a conta comercial com o "
                       "depósito de pelo menos de USD 500 (pacote de servicios SILVER).</p><p>O acesso aos "
                       "dados analíticos Autochartist™ durante o comércio através da conta demo se abre "
                       "dentro de 10 minutos após a realização da primera transação. Com isso os dados "
                       "analíticos se apresentam no modo de demostração durante 2 semanas.</p>"));
    WriteStrInfo(site.tradingCentralHint,
        QStringLiteral("<p>Para poder utilizar Trading Central™ é necessário ter na conta comercial no menos "
                       "de USD 1500 (pacote de serviços GOLD).</p><p>Durante o comércio através da conta "
                       "demo não há acesso aos dados analíticos de Trading Central™.</p>"));
    WriteStrInfo(site.wizardArticle3,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/help/wizard/")), WizardArticle3Marker()));
    WriteStrInfo(site.wizardArticle4,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/help/wizard/")), WizardArticle4Marker()));
    WriteStrInfo(site.socialShare, BrandLink(h.help, QStringLiteral("/social-share?broker=orim&lang=pt")));
    WriteStrInfo(
        site.marketReview, BrandLink(h.analytics, QStringLiteral("/tools_info%1")).arg(MarketLinkMarker()));
    WriteStrInfo(site.economicCalendar,
        BrandLink(h.analytics, QStringLiteral("/economcalendar%1")).arg(EconomCalendarMarker()));
    WriteStrInfo(site.marketPulse,
        BrandLink(h.analytics, QStringLiteral("/trader_analytic/sec11179/%1")).arg(MarketPulseMarker()));
}

} // namespace Core
