/*
 * Writes the English names, account links and site links into the records that its three methods
 * receive by reference. Each link takes a host from the one cached host set, gets its path through
 * BrandLink and mostly a marker from the base class, and ends in a field through WriteStrInfo. The
 * marker goes in by LinkWithMarker, or by arg where the path holds a "%1". The methods share
 * nothing but the hosts, so their order does not matter.
 */
#include "core/branding/orim_englishcustomization.h"

#include "core/branding/brandhosts.h"

namespace Core {

namespace {
// The host set is built on the first call and kept until the process ends, so a later change in
// what OrimHosts answers is not picked up. The returned reference stays valid for the callers.
const BrandHosts& hosts()
{
    static const BrandHosts h = OrimHosts(QStringLiteral("English"));
    return h;
}
} // namespace

void ORIM_EnglishCustomization::SetNameCompany(csmNameCompany& name)
{
    const BrandHosts& h = hosts();
    // Both links keep their "%1" until the whole text is joined; the single arg call below then
    // fills the two with the same marker, giving "/feedback/?icid=lnk_pgvw_solvane_mac" and
    // "/?icid=lnk_pgvw_solvane_mac". A "%" followed by a digit in the plain text would be taken
    // for a placeholder too.
    const QString contacts = QStringLiteral("Quorvel<br>") + QStringLiteral("Contact phone: +1 555 0100<br>")
        + QStringLiteral("<a href='") + BrandLink(h.site, QStringLiteral("/feedback/%1"))
        + QStringLiteral("'>www.quorvel.com/feedback</a><br>") + QStringLiteral("<a href='")
        + BrandLink(h.site, QStringLiteral("/%1")) + QStringLiteral("'>www.quorvel.com</a><br>");
    WriteStrInfo(name.contacts, contacts.arg(CompanyNameMarker()));
    WriteStrInfo(name.productTitle, QStringLiteral("Trading Terminal Solvane"));
    WriteStrInfo(name.productName, QStringLiteral("Solvane"));
    WriteStrInfo(name.companyName, QStringLiteral("Quorvel"));
    WriteStrInfo(name.companyLegalName, CompanyLegalName());
}

void ORIM_EnglishCustomization::SetAccountData(csmNameGetAccountData& account)
{
    SetCabinetLinks(account, hosts(), QStringLiteral("eng"));
}

void ORIM_EnglishCustomization::SetWWWData(csmWWWData& site)
{
    const BrandHosts& h = hosts();
    WriteStrInfo(
        site.siteAddress, LinkWithMarker(BrandLink(h.site, QStringLiteral("/")), AddressSiteMarker()));
    WriteStrInfo(site.supportMail,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/feedback/solvane/")), SupportLinkMarker()));
    WriteStrInfo(site.bannerView, BrandLink(h.advert, QStringLiteral("/adview.php")));
    WriteStrInfo(site.bannerClick, BrandLink(h.advert, QStringLiteral("/adclick.php")));
    // The wizard articles share one page and differ only in the fragment their markers end with,
    // "#1" to "#4", so each field needs its own marker.
    WriteStrInfo(site.wizardArticle1,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/help/wizard/")), WizardArticle1Marker()));
    WriteStrInfo(site.wizardArticle2,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/help/wizard/")), WizardArticle2Marker()));
    WriteStrInfo(site.tavrinPlatform,
        LinkWithMarker(
            BrandLink(h.site, QStringLiteral("/content/tavrin-trading-platform/")), TavrinLinkMarker()));
    // The placeholder stands before the "#" because a query must precede the fragment:
    // "/faq/?icid=lnk_pgvw_solvane_mac#h9259y0187". Appending the marker at the end would make it
    // part of the fragment.
    WriteStrInfo(site.serviceLevels,
        BrandLink(h.site, QStringLiteral("/faq/%1#h9259y0187")).arg(ServiceLevelsMarker()));
    WriteStrInfo(site.servicePackages,
        BrandLink(h.site, QStringLiteral("/content/service-packages%1")).arg(IconLinkMarker()));
    WriteStrInfo(
        site.chatSupport, BrandLink(h.site, QStringLiteral("/livechat-solvane/%1")).arg(ChatSupportMarker()));
    WriteStrInfo(site.helpSite, BrandLink(h.site, QStringLiteral("/help/%1")).arg(HelpSiteMarker()));
    WriteStrInfo(site.forgotPassword,
        BrandLink(h.site, QStringLiteral("/feedback/passreset/solvane/%1")).arg(ForgotPasswordMarker()));
    WriteStrInfo(site.accountConverting,
        LinkWithMarker(
            BrandLink(h.site, QStringLiteral("/account-confirmation/")), AccountConvertingMarker()));
    WriteStrInfo(site.academyName, QStringLiteral("Quorvel Trading<br>Academy"));
    // The amounts and times are plain text with no tie to any setting; the Portuguese, Russian and
    // Spanish hints state the same figures and have to change with these.
    WriteStrInfo(site.autochartistHint,
        QStringLiteral(
            "<p>To be able to use Autochartist™, you must have a trading account with a deposit of at "
            "least 500 US dollars (SILVER service package).</p><p>When trading on a demo account, access "
            "to the Autochartist™ analytics is open 10 minutes after the first trade is executed. The "
            "analytics is then provided for 2 weeks in the trial mode.</p>"));
    WriteStrInfo(site.tradingCentralHint,
        QStringLiteral(
            "<p>To be able to use Trading Central™, you must have at least 1,500 US dollars on your "
            "trading account (GOLD service package).</p><p>Trading Central™ is not available if you "
            "trade on a demo account.</p>"));
    WriteStrInfo(site.wizardArticle3,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/help/wizard/")), WizardArticle3Marker()));
    WriteStrInfo(site.wizardArticle4,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/help/wizard/")), WizardArticle4Marker()));
    // Takes the two-letter "en", unlike the cabinet links with their "eng", and carries no marker.
    WriteStrInfo(site.socialShare, BrandLink(h.help, QStringLiteral("/social-share?broker=orim&lang=en")));
    WriteStrInfo(
        site.marketReview, BrandLink(h.analytics, QStringLiteral("/tools_info%1")).arg(MarketLinkMarker()));
    WriteStrInfo(site.economicCalendar,
        BrandLink(h.analytics, QStringLiteral("/economcalendar%1")).arg(EconomCalendarMarker()));
    WriteStrInfo(site.marketPulse,
        BrandLink(h.analytics, QStringLiteral("/trader_analytic/sec11179/%1")).arg(MarketPulseMarker()));
}

} // namespace Core
