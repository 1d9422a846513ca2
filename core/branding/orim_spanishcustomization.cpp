/*
 * Fills the brand records for Spanish. The names, contacts and hints are Spanish text, the account
 * links come whole from the shared SetCabinetLinks, and the site links are put together here from
 * host, path and marker. Several pages, such as those for service levels and service packages,
 * have the same paths as in the English class, though the host set is looked up separately. The
 * three methods can run in any order, since each writes only to its own record.
 */
#include "core/branding/orim_spanishcustomization.h"

#include "core/branding/brandhosts.h"

namespace Core {

namespace {
// Each language file has its own hosts function in an unnamed namespace, so the equal names do not
// clash at link time and each keeps its own set.
const BrandHosts& hosts()
{
    static const BrandHosts h = OrimHosts(QStringLiteral("Spanish"));
    return h;
}
} // namespace

void ORIM_SpanishCustomization::SetNameCompany(csmNameCompany& name)
{
    const BrandHosts& h = hosts();
    // The visible link text is written by hand and does not follow the host in h.site; if the host
    // changes, the text has to be changed as well.
    const QString contacts = QStringLiteral("Quorvel<br>")
        + QStringLiteral("Contact phone：+34 900 000 000<br>") + QStringLiteral("<a href='")
        + BrandLink(h.site, QStringLiteral("/feedback/%1"))
        + QStringLiteral("'>www.quorvel.com/feedback</a><br>") + QStringLiteral("<a href='")
        + BrandLink(h.site, QStringLiteral("/%1")) + QStringLiteral("'>www.quorvel.com</a><br>");
    // arg replaces every "%1" it finds, so this one call serves the feedback link and the home
    // link; a second arg call would find nothing left to fill.
    WriteStrInfo(name.contacts, contacts.arg(CompanyNameMarker()));
    WriteStrInfo(name.productTitle, QStringLiteral("Sistema de trading Solvane"));
    WriteStrInfo(name.productName, QStringLiteral("Solvane"));
    WriteStrInfo(name.companyName, QStringLiteral("Quorvel"));
    WriteStrInfo(name.companyLegalName, CompanyLegalName());
}

void ORIM_SpanishCustomization::SetAccountData(csmNameGetAccountData& account)
{
    SetCabinetLinks(account, hosts(), QStringLiteral("eng"));
}

void ORIM_SpanishCustomization::SetWWWData(csmWWWData& site)
{
    const BrandHosts& h = hosts();
    WriteStrInfo(
        site.siteAddress, LinkWithMarker(BrandLink(h.site, QStringLiteral("/")), AddressSiteMarker()));
    WriteStrInfo(site.supportMail,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/feedback/?service=vantor/")), SupportLinkMarker()));
    // The banner addresses go out without a marker, as view and click scripts on the advert host.
    WriteStrInfo(site.bannerView, BrandLink(h.advert, QStringLiteral("/adview.php")));
    WriteStrInfo(site.bannerClick, BrandLink(h.advert, QStringLiteral("/adclick.php")));
    WriteStrInfo(site.wizardArticle1,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/help/wizard/")), WizardArticle1Marker()));
    WriteStrInfo(site.wizardArticle2,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/help/wizard/")), WizardArticle2Marker()));
    WriteStrInfo(site.tavrinPlatform,
        LinkWithMarker(
            BrandLink(h.site, QStringLiteral("/content/tavrin-trading-platform/")), TavrinLinkMarker()));
    // Same path and anchor as in the English class, so a change to that page's anchor concerns
    // both files.
    WriteStrInfo(site.serviceLevels,
        BrandLink(h.site, QStringLiteral("/faq/%1#h9259y0187")).arg(ServiceLevelsMarker()));
    WriteStrInfo(site.servicePackages,
        BrandLink(h.site, QStringLiteral("/content/service-packages%1")).arg(IconLinkMarker()));
    WriteStrInfo(
        site.chatSupport, BrandLink(h.site, QStringLiteral("/livechat-solvane/%1")).arg(ChatSupportMarker()));
    WriteStrInfo(site.helpSite, BrandLink(h.site, QStringLiteral("/help/%1")).arg(HelpSiteMarker()));
    // The number 241 belongs to this language's page; the English class uses a named path in the
    // same place.
    WriteStrInfo(site.forgotPassword,
        BrandLink(h.site, QStringLiteral("/feedback/241/%1")).arg(ForgotPasswordMarker()));
    WriteStrInfo(site.accountConverting,
        LinkWithMarker(
            BrandLink(h.site, QStringLiteral("/account-confirmation/")), AccountConvertingMarker()));
    // The br tag sets the line break inside the name, so whatever shows this field has to render
    // HTML.
    WriteStrInfo(site.academyName, QStringLiteral("Academia de Trading<br>Quorvel"));
    WriteStrInfo(site.autochartistHint,
        QStringLiteral("<p>Para poder utilizar Autochartist™ es necesario tener la cuenta comercial con el "
                       "depósito no menos de 500 dólares EEUU (paquete de servicios SILVER).</p><p>El acceso "
                       "a la analítica Autochartist™ durante el comercio a través de la cuenta demo se abre "
                       "dentro de 10 minutos después de realización de la primera transacción. Con esto la "
                       "analítica se representa en el régimen de demostración durante 2 semanas.</p>"));
    // The 1500 dollars and the package name are fixed text and have to agree with the other
    // languages' hints.
    WriteStrInfo(site.tradingCentralHint,
        QStringLiteral("<p>Para poder utilizar Trading Central™ es necesario tener en la cuenta comercial no "
                       "menos de 1500 dólares EEUU (paquete de servicios GOLD).</p><p>Durante el comercio a "
                       "través de la cuenta demo no hay acceso a la analítica Trading Central™.</p>"));
    WriteStrInfo(site.wizardArticle3,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/help/wizard/")), WizardArticle3Marker()));
    WriteStrInfo(site.wizardArticle4,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/help/wizard/")), WizardArticle4Marker()));
    WriteStrInfo(site.socialShare, BrandLink(h.help, QStringLiteral("/social-share?broker=orim&lang=es")));
    WriteStrInfo(
        site.marketReview, BrandLink(h.analytics, QStringLiteral("/tools_info%1")).arg(MarketLinkMarker()));
    // BrandLink gets the path with "%1" still in it and arg runs on the finished address, so the
    // host must not contain a placeholder of its own.
    WriteStrInfo(site.economicCalendar,
        BrandLink(h.analytics, QStringLiteral("/economcalendar%1")).arg(EconomCalendarMarker()));
    WriteStrInfo(site.marketPulse,
        BrandLink(h.analytics, QStringLiteral("/trader_analytic/sec11179/%1")).arg(MarketPulseMarker()));
}

} // namespace Core
