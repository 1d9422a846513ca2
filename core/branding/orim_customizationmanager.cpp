/*
 * Builds the link markers and the brand data that the language classes share. A marker is a piece
 * of URL query that opens with "?" to start a query or with "&" to continue one, so a change to a
 * link's path can call for another marker. SetCabinetLinks joins host, path and marker for the
 * account record; a language class calls it with its own hosts and may then replace single links.
 */
#include "core/branding/orim_customizationmanager.h"

namespace Core {

namespace {
QString pageView()
{
    return QStringLiteral("?icid=lnk_pgvw_solvane_mac");
}

// The "&" form continues a query that has begun, as in the cabinet paths with their "?plugin="; a
// second "?" there would be read as part of a value.
QString pageViewAfterQuery()
{
    return QStringLiteral("&icid=lnk_pgvw_solvane_mac");
}
} // namespace

QString ORIM_CustomizationManager::AddressSiteMarker() const
{
    return pageView();
}

QString ORIM_CustomizationManager::SupportLinkMarker() const
{
    return pageViewAfterQuery();
}

QString ORIM_CustomizationManager::WizardArticle1Marker() const
{
    // The fragment has to follow the query, as in "?icid=lnk_pgvw_solvane_mac#1"; put first, it
    // would swallow the query and the marker would not reach the server.
    return pageView() + QStringLiteral("#1");
}

QString ORIM_CustomizationManager::WizardArticle2Marker() const
{
    return pageView() + QStringLiteral("#2");
}

QString ORIM_CustomizationManager::WizardArticle3Marker() const
{
    return pageView() + QStringLiteral("#3");
}

QString ORIM_CustomizationManager::WizardArticle4Marker() const
{
    return pageView() + QStringLiteral("#4");
}

QString ORIM_CustomizationManager::TavrinLinkMarker() const
{
    return pageView();
}

QString ORIM_CustomizationManager::ServiceLevelsMarker() const
{
    return pageView();
}

QString ORIM_CustomizationManager::IconLinkMarker() const
{
    return pageView();
}

QString ORIM_CustomizationManager::ChatSupportMarker() const
{
    return pageView();
}

QString ORIM_CustomizationManager::HelpSiteMarker() const
{
    return pageView();
}

QString ORIM_CustomizationManager::ForgotPasswordMarker() const
{
    return pageView();
}

QString ORIM_CustomizationManager::TraderAcademyMarker() const
{
    return pageView();
}

QString ORIM_CustomizationManager::AccountConvertingMarker() const
{
    return QStringLiteral("?icid=btn_opndemo_solvane_mac");
}

QString ORIM_CustomizationManager::MarketLinkMarker() const
{
    return pageView();
}

QString ORIM_CustomizationManager::EconomCalendarMarker() const
{
    return pageView();
}

QString ORIM_CustomizationManager::MarketPulseMarker() const
{
    return pageView();
}

QString ORIM_CustomizationManager::CompanyNameMarker() const
{
    return pageView();
}

QString ORIM_CustomizationManager::UTCMarker() const
{
    return pageViewAfterQuery();
}

// Opens with "&" because both paths it is joined to, the cabinet's create_client and the Russian
// "/open-account/", already hold a query.
QString ORIM_CustomizationManager::CreateRealAccountMarker() const
{
    return QStringLiteral("&icid=btn_opnreal_solvane_mac");
}

QString ORIM_CustomizationManager::RulesMarker() const
{
    return pageView();
}

QString ORIM_CustomizationManager::PayWWWMarker() const
{
    return pageViewAfterQuery();
}

QString ORIM_CustomizationManager::OpenKestruneAccountMarker() const
{
    return QStringLiteral("&icid=lnk_opnreal_solvane_mac");
}

QString ORIM_CustomizationManager::OpenMetatraderAccountMarker() const
{
    return QStringLiteral("&icid=lnk_opnreal_solvane_mac");
}

void ORIM_CustomizationManager::SetTypeCompany(csmTypeCompany& type)
{
    type.typeCompany = 0;
}

void ORIM_CustomizationManager::SetVersions(FileVersions& versions)
{
    versions = FileVersions { 1, 0, 2 };
}

QString ORIM_CustomizationManager::CompanyLegalName()
{
    return QStringLiteral("Quorvel Limited");
}

void ORIM_CustomizationManager::SetCabinetLinks(
    csmNameGetAccountData& account, const BrandHosts& h, const QString& lang) const
{
    const QString cabinet = QStringLiteral("/zq?plugin=%1&lang=") + lang;
    // The first arg runs before the account type is joined on, so the new "%1" stays open for the
    // calls below. Joined first, both would be filled at once. With "eng" and "mt4" the path
    // becomes "/zq?plugin=create_trade_account&lang=eng&account_type=mt4&mode=GET_REQUEST_MODE".
    const QString tradeAccount = cabinet.arg(QStringLiteral("create_trade_account"))
        + QStringLiteral("&account_type=%1&mode=GET_REQUEST_MODE");
    WriteStrInfo(account.clientCabinet,
        LinkWithMarker(BrandLink(h.account, cabinet.arg(QStringLiteral("login"))), UTCMarker()));
    WriteStrInfo(account.createRealAccount,
        LinkWithMarker(
            BrandLink(h.account, cabinet.arg(QStringLiteral("create_client"))), CreateRealAccountMarker()));
    // The one link here on the site host instead of the account host; its path has no query, so
    // its marker opens with "?".
    WriteStrInfo(account.tradeRules,
        LinkWithMarker(
            BrandLink(h.site, QStringLiteral("/trade/trading-rules/rules-vantor/")), RulesMarker()));
    WriteStrInfo(account.depositFunds,
        LinkWithMarker(
            BrandLink(h.account, cabinet.arg(QStringLiteral("login")) + QStringLiteral("&login_mode=no_reg")),
            PayWWWMarker()));
    WriteStrInfo(account.openKestruneAccount,
        LinkWithMarker(
            BrandLink(h.account, tradeAccount.arg(QStringLiteral("tavrin"))), OpenKestruneAccountMarker()));
    WriteStrInfo(account.openMetatraderAccount,
        LinkWithMarker(
            BrandLink(h.account, tradeAccount.arg(QStringLiteral("mt4"))), OpenMetatraderAccountMarker()));
}

} // namespace Core
