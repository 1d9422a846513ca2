/*
 * Fills the brand records for Russian, with more departures from the shared links than the other
 * languages have. SetAccountData first lets SetCabinetLinks write the common account links and
 * then overwrites two of them with pages on the site host. SetWWWData writes the site links, the
 * hints and also an academy link. All links start from one cached host set and mostly end with a
 * marker from the base class, whose leading "?" or "&" has to suit the path.
 */
#include "core/branding/orim_russiancustomization.h"

#include "core/branding/brandhosts.h"

namespace Core {

namespace {
// Returns a reference to one constant set shared by the three methods below, so the lookup by
// language name is not repeated for each record.
const BrandHosts& hosts()
{
    static const BrandHosts h = OrimHosts(QStringLiteral("Russian"));
    return h;
}
} // namespace

void ORIM_RussianCustomization::SetNameCompany(csmNameCompany& name)
{
    const BrandHosts& h = hosts();
    // The whole text, address and phone included, passes through arg below, which fills the single
    // "%1" in the site link. Text added here must therefore hold no other "%" with a digit after
    // it.
    const QString contacts = QStringLiteral("Quorvel<br>")
        + QStringLiteral("125009, Москва, ул. Тверская, д. 1<br>")
        + QStringLiteral("Тел. +7 495 000-00-00<br>")
        + QStringLiteral("<a href='mailto:support@ru.quorvel.com'>support@ru.quorvel.com</a><br>")
        + QStringLiteral("<a href='") + BrandLink(h.site, QStringLiteral("/%1"))
        + QStringLiteral("'>ru.quorvel.com</a><br>");
    WriteStrInfo(name.contacts, contacts.arg(CompanyNameMarker()));
    WriteStrInfo(name.productTitle, QStringLiteral("Торговый терминал Solvane"));
    WriteStrInfo(name.productName, QStringLiteral("Solvane"));
    WriteStrInfo(name.companyName, QStringLiteral("Quorvel"));
    WriteStrInfo(name.companyLegalName, CompanyLegalName());
}

void ORIM_RussianCustomization::SetAccountData(csmNameGetAccountData& account)
{
    // This call has to come first: it writes createRealAccount and tradeRules too, and run later
    // it would put the shared addresses back over the Russian ones.
    SetCabinetLinks(account, hosts(), QStringLiteral("rus"));
    const BrandHosts& h = hosts();
    // Leads to the site, not to the cabinet. The path has opened its query, so the "&" marker
    // fits: "/open-account/?lomerin_account_type=solvane&icid=btn_opnreal_solvane_mac".
    WriteStrInfo(account.createRealAccount,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/open-account/?lomerin_account_type=solvane")),
            CreateRealAccountMarker()));
    WriteStrInfo(account.tradeRules,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/vantor_rules/")), RulesMarker()));
}

void ORIM_RussianCustomization::SetWWWData(csmWWWData& site)
{
    const BrandHosts& h = hosts();
    WriteStrInfo(
        site.siteAddress, LinkWithMarker(BrandLink(h.site, QStringLiteral("/")), AddressSiteMarker()));
    // The field takes the address of a feedback page, not a mailbox. Path and marker join to
    // "/feedback/?service=vantor&icid=lnk_pgvw_solvane_mac".
    WriteStrInfo(site.supportMail,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/feedback/?service=vantor")), SupportLinkMarker()));
    WriteStrInfo(site.bannerView, BrandLink(h.advert, QStringLiteral("/adview.php")));
    WriteStrInfo(site.bannerClick, BrandLink(h.advert, QStringLiteral("/adclick.php")));
    WriteStrInfo(site.wizardArticle1,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/help/wizard/")), WizardArticle1Marker()));
    WriteStrInfo(site.wizardArticle2,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/help/wizard/")), WizardArticle2Marker()));
    WriteStrInfo(site.tavrinPlatform,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/tools_soft/tavrin/")), TavrinLinkMarker()));
    // This language has a page of its own for the subject, so there is no anchor and the
    // placeholder can end the path.
    WriteStrInfo(site.serviceLevels,
        BrandLink(
            h.site, QStringLiteral("/faq/vozvrat-komissii-za-nepribylnye-sdelki-na-schetakh-solvane/%1"))
            .arg(ServiceLevelsMarker()));
    WriteStrInfo(
        site.servicePackages, BrandLink(h.site, QStringLiteral("/servicepkg/%1")).arg(IconLinkMarker()));
    WriteStrInfo(
        site.chatSupport, BrandLink(h.site, QStringLiteral("/livechat-solvane/%1")).arg(ChatSupportMarker()));
    WriteStrInfo(site.helpSite, BrandLink(h.site, QStringLiteral("/help/%1")).arg(HelpSiteMarker()));
    WriteStrInfo(site.forgotPassword,
        BrandLink(h.site, QStringLiteral("/feedback/807/%1")).arg(ForgotPasswordMarker()));
    // Written in this class but not in the English, Portuguese or Spanish one, which leave the
    // field as they received it. It is also the one link here on the academy host.
    WriteStrInfo(
        site.traderAcademy, LinkWithMarker(BrandLink(h.academy, QStringLiteral("/")), TraderAcademyMarker()));
    WriteStrInfo(site.accountConverting,
        LinkWithMarker(
            BrandLink(h.site, QStringLiteral("/account-confirmation/")), AccountConvertingMarker()));
    WriteStrInfo(site.academyName, QStringLiteral("Академия трейдинга<br>Quorvel"));
    // The hint is HTML, so a new paragraph needs its own p tags; a line break in the source adds
    // nothing to the text.
    WriteStrInfo(site.autochartistHint,
        QStringLiteral(
            "<p>Для использования Autochartist™ необходимо иметь торговый счет с размером депозита не менее "
            "500 долларов США (пакет услуг SILVER).</p><p>Доступ к аналитике Autochartist™ при торговле на "
            "демо-счете открывается через 10 минут после совершения первой сделки. При этом аналитика "
            "предоставляется в демонстрационном режиме в течение 2 недель.</p>"));
    WriteStrInfo(site.tradingCentralHint,
        QStringLiteral("<p>Для использования Trading Central™ необходимо иметь на торговом счете не менее "
                       "1500 долларов США (пакет услуг GOLD).</p><p>При торговле на демо-счете доступ к "
                       "аналитике Trading Central™ не предоставляется.</p>"));
    WriteStrInfo(site.wizardArticle3,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/help/wizard/")), WizardArticle3Marker()));
    WriteStrInfo(site.wizardArticle4,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/help/wizard/")), WizardArticle4Marker()));
    WriteStrInfo(site.socialShare, BrandLink(h.help, QStringLiteral("/social-share?broker=orim&lang=ru")));
    WriteStrInfo(
        site.marketReview, BrandLink(h.analytics, QStringLiteral("/tools_info%1")).arg(MarketLinkMarker()));
    // The placeholder follows the page name with no slash, while the market pulse path below has
    // one; the marker fits both, as it brings its own "?".
    WriteStrInfo(site.economicCalendar,
        BrandLink(h.analytics, QStringLiteral("/economcalendar%1")).arg(EconomCalendarMarker()));
    WriteStrInfo(site.marketPulse,
        BrandLink(h.analytics, QStringLiteral("/trader_analytic/sec11179/%1")).arg(MarketPulseMarker()));
}

} // namespace Core
