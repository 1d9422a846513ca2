/*
 * Fills the name, account and site records of the Chinese branding. The setters take their hosts
 * from one shared set and write each text through WriteStrInfo, which cuts it to its field. Page
 * markers come from marker methods that the class inherits and enter a link in one of two ways:
 * LinkWithMarker merges them into the query, or arg() puts them unchanged in place of "%1".
 */
#include "core/branding/orim_chinesecustomization.h"

#include "core/branding/brandhosts.h"

namespace Core {

namespace {
const BrandHosts& hosts()
{
    // Built on the first call and then kept for the life of the program; this is sound because the
    // language is fixed.
    static const BrandHosts h = OrimHosts(QStringLiteral("Chinese (Simplified)"));
    return h;
}
} // namespace

void ORIM_ChineseCustomization::SetNameCompany(csmNameCompany& name)
{
    const BrandHosts& h = hosts();
    const QString contacts = QStringLiteral("Quorvel<br>")
        + QStringLiteral("国内免费客服热线：400 000 0000<br>")
        + QStringLiteral("海外热线：+86 10 0000 0000<br>")
        + QStringLiteral("<a href='mailto:support@cn.quorvel.com'>support@cn.quorvel.com</a><br>")
        + QStringLiteral("<a href='") + BrandLink(h.site, QStringLiteral("/%1"))
        + QStringLiteral("'>cn.quorvel.com</a><br>");
    // arg() runs over the whole contact text, so any further "%1" added to it would be replaced by
    // the marker too.
    WriteStrInfo(name.contacts, contacts.arg(CompanyNameMarker()));
    WriteStrInfo(name.productTitle, QStringLiteral("Solvane 交易平台"));
    WriteStrInfo(name.productName, QStringLiteral("Solvane"));
    WriteStrInfo(name.companyName, QStringLiteral("Quorvel"));
    WriteStrInfo(name.companyLegalName, CompanyLegalName());
}

void ORIM_ChineseCustomization::SetAccountData(csmNameGetAccountData& account)
{
    // The cabinet gets its own short code "chi", not the full language name that selects the
    // hosts.
    SetCabinetLinks(account, hosts(), QStringLiteral("chi"));
}

void ORIM_ChineseCustomization::SetWWWData(csmWWWData& site)
{
    const BrandHosts& h = hosts();
    WriteStrInfo(
        site.siteAddress, LinkWithMarker(BrandLink(h.site, QStringLiteral("/")), AddressSiteMarker()));
    WriteStrInfo(site.supportMail,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/feedback/solvane/")), SupportLinkMarker()));
    // The two banner links carry no marker, and neither does the social share link further down.
    WriteStrInfo(site.bannerView, BrandLink(h.advert, QStringLiteral("/adview.php")));
    WriteStrInfo(site.bannerClick, BrandLink(h.advert, QStringLiteral("/adclick.php")));
    // The four wizard articles open the same page and differ only in their markers.
    WriteStrInfo(site.wizardArticle1,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/help/wizard/")), WizardArticle1Marker()));
    WriteStrInfo(site.wizardArticle2,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/help/wizard/")), WizardArticle2Marker()));
    WriteStrInfo(site.tavrinPlatform,
        LinkWithMarker(
            BrandLink(h.site, QStringLiteral("/content/tavrin-trading-platform/")), TavrinLinkMarker()));
    // The placeholder stands before the "#" because a query must precede the fragment: the marker
    // "?a=1" gives "/faq/?a=1#t14177n2232".
    WriteStrInfo(site.serviceLevels,
        BrandLink(h.site, QStringLiteral("/faq/%1#t14177n2232")).arg(ServiceLevelsMarker()));
    WriteStrInfo(site.servicePackages,
        BrandLink(h.site, QStringLiteral("/content/service-packages%1")).arg(IconLinkMarker()));
    // Unlike LinkWithMarker, arg() does not adjust the leading sign, so the marker must itself
    // begin with "?" to start a query. An empty marker just removes the placeholder.
    WriteStrInfo(
        site.chatSupport, BrandLink(h.site, QStringLiteral("/livechat-solvane/%1")).arg(ChatSupportMarker()));
    WriteStrInfo(site.helpSite, BrandLink(h.site, QStringLiteral("/help/%1")).arg(HelpSiteMarker()));
    WriteStrInfo(site.forgotPassword,
        BrandLink(h.site, QStringLiteral("/feedback/passreset/solvane/%1")).arg(ForgotPasswordMarker()));
    WriteStrInfo(site.accountConverting,
        LinkWithMarker(
            BrandLink(h.site, QStringLiteral("/account-confirmation/")), AccountConvertingMarker()));
    WriteStrInfo(site.academyName, QStringLiteral("Quorvel交易学院"));
    // The hints are HTML in fixed-width fields, so a text that outgrows its field would lose its
    // closing tags.
    WriteStrInfo(site.autochartistHint,
        QStringLiteral(
            "<p>使用Autochartist™必须有交易账户，存款不低于500美元（服务包SILVER）。</"
            "p><p>完成第一次交易的10分钟后，虚拟账户的Autochartist™交易分析打开。同时演示状态的分析保持2周。<"
            "/p>"));
    WriteStrInfo(site.tradingCentralHint,
        QStringLiteral("<p>使用Trading "
                       "Central™，交易账户上必须不低于1500美元（服务包GOLD）。</"
                       "p><p>在虚拟账户上交易时不提供Trading Central™分析。</p>"));
    WriteStrInfo(site.wizardArticle3,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/help/wizard/")), WizardArticle3Marker()));
    WriteStrInfo(site.wizardArticle4,
        LinkWithMarker(BrandLink(h.site, QStringLiteral("/help/wizard/")), WizardArticle4Marker()));
    WriteStrInfo(site.socialShare, BrandLink(h.help, QStringLiteral("/social-share?broker=orim&lang=cn")));
    WriteStrInfo(
        site.marketReview, BrandLink(h.site, QStringLiteral("/market-news/%1")).arg(MarketLinkMarker()));
    WriteStrInfo(site.economicCalendar,
        BrandLink(h.site, QStringLiteral("/economcalendar/%1")).arg(EconomCalendarMarker()));
    // Market pulse is on the analytics host, which is the same for every language, whereas the
    // review and calendar above use the Chinese site.
    WriteStrInfo(site.marketPulse,
        BrandLink(h.analytics, QStringLiteral("/trader_analytic/sec11179/%1")).arg(MarketPulseMarker()));
}

} // namespace Core
