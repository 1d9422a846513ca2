/*
 * Checks the branding records that the core and the customization managers hand out: names,
 * contact blocks and links, per language and for both brands. Helpers copy a manager's records
 * into one bundle, and the link test compares its fields with expectations built here by orimLinks
 * and nexaLinks. A test that fetches columns gets its rows from the slot of the same name ending
 * in _data. Where a test must see which bytes or units were written, the buffer is filled with a
 * known pattern first.
 */
#include "api/brandingrecords.h"
#include "api/coremessages.h"
#include "core/branding/brandhosts.h"
#include "core/branding/ccorecustomization.h"
#include "core/branding/nexa_customizationmanager.h"
#include "core/host/ccore.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

#include <cstring>
#include <map>
#include <memory>

namespace {

// Serves as a whole query and as the tail of a longer one, so it carries no leading ? or &.
const QString kPageView = QStringLiteral("icid=lnk_pgvw_solvane_mac");

template <size_t N> QString text(const char16_t (&field)[N])
{
    // Stops at the first zero unit or at the field's end, so a field without a terminator is not
    // read past its width.
    size_t n = 0;
    while (n < N && field[n])
        ++n;
    return QString::fromUtf16(field, qsizetype(n));
}

// Stricter than testing for an empty text: a field whose first unit is zero but which holds
// leftovers further on fails here.
template <size_t N> bool allZero(const char16_t (&field)[N])
{
    for (size_t i = 0; i < N; ++i) {
        if (field[i])
            return false;
    }
    return true;
}

template <class Record> std::unique_ptr<Record> zeroed()
{
    auto record = std::make_unique<Record>();
    // Sets every byte, padding included, so a field that a manager leaves alone reads as empty and
    // raw byte comparisons start from a fixed state.
    std::memset(static_cast<void*>(record.get()), 0, sizeof(Record));
    return record;
}

struct Records
{
    std::unique_ptr<csmNameCompany> name = zeroed<csmNameCompany>();
    std::unique_ptr<csmNameGetAccountData> account = zeroed<csmNameGetAccountData>();
    std::unique_ptr<csmWWWData> site = zeroed<csmWWWData>();
    // Starts at -1, which no test expects, so a type that was never filled in cannot pass for 0 or
    // 1.
    csmTypeCompany type { -1 };
};

// The bundle owns its copies, so callers may pass a manager that is a temporary and dies at the
// end of the statement.
Records recordsOf(const Core::CustomizationManager& manager)
{
    Records r;
    manager.GetNameInfoData(*r.name);
    manager.GetAccountInfoData(*r.account);
    manager.GetWwwInfoData(*r.site);
    manager.GetInfoTypeCompany(r.type);
    return r;
}

// Every field of the two records that holds a link, by name.
std::map<QString, QString> links(const Records& r)
{
    const csmWWWData& s = *r.site;
    const csmNameGetAccountData& a = *r.account;
    return {
        { "siteAddress", text(s.siteAddress) },
        { "supportMail", text(s.supportMail) },
        { "bannerView", text(s.bannerView) },
        { "bannerClick", text(s.bannerClick) },
        { "wizardArticle1", text(s.wizardArticle1) },
        { "wizardArticle2", text(s.wizardArticle2) },
        { "tavrinPlatform", text(s.tavrinPlatform) },
        { "serviceLevels", text(s.serviceLevels) },
        { "servicePackages", text(s.servicePackages) },
        { "chatSupport", text(s.chatSupport) },
        { "helpSite", text(s.helpSite) },
        { "forgotPassword", text(s.forgotPassword) },
        { "traderAcademy", text(s.traderAcademy) },
        { "accountConverting", text(s.accountConverting) },
        { "wizardArticle3", text(s.wizardArticle3) },
        { "wizardArticle4", text(s.wizardArticle4) },
        { "socialShare", text(s.socialShare) },
        { "marketReview", text(s.marketReview) },
        { "economicCalendar", text(s.economicCalendar) },
        { "marketPulse", text(s.marketPulse) },
        { "clientCabinet", text(a.clientCabinet) },
        { "createRealAccount", text(a.createRealAccount) },
        { "tradeRules", text(a.tradeRules) },
        { "depositFunds", text(a.depositFunds) },
        { "openKestruneAccount", text(a.openKestruneAccount) },
        { "openMetatraderAccount", text(a.openMetatraderAccount) },
    };
}

// A link as the data gives it: host, path, query and fragment; an empty host is an empty field.
struct Link
{
    QString host;
    QString path;
    QString query;
    QString fragment;
};

// Builds the expected links from the language name, compared exactly. The hosts come from
// OrimHosts, so the test checks which host a link uses and not how that host is spelled.
std::map<QString, Link> orimLinks(const QString& language)
{
    const Core::BrandHosts h = Core::OrimHosts(language);
    const bool en = language == QLatin1String("English");
    const bool cn = language == QLatin1String("Chinese (Simplified)");
    const bool pt = language == QLatin1String("Portugues");
    const bool ru = language == QLatin1String("Russian");
    const bool es = language == QLatin1String("Spanish");
    // Spanish has no branch here and falls to eng, while the share code below falls to es. A
    // Spanish account link therefore expects lang=eng and the social link lang=es.
    const QString code = cn ? "chi" : pt ? "por" : ru ? "rus" : "eng";
    const QString share = en ? "en" : cn ? "cn" : pt ? "pt" : ru ? "ru" : "es";
    const QString lang = QStringLiteral("lang=") + code;
    std::map<QString, Link> l;
    l["clientCabinet"] = { h.account, "/zq", "plugin=login&" + lang + "&" + kPageView, "" };
    // Russian goes to a page of the site, the others to the account host; for Portuguese the query
    // becomes plugin=create_client&lang=por&icid=btn_opnreal_solvane_mac.
    l["createRealAccount"] = ru
        ? Link { h.site, "/open-account/", "lomerin_account_type=solvane&icid=btn_opnreal_solvane_mac", "" }
        : Link { h.account, "/zq", "plugin=create_client&" + lang + "&icid=btn_opnreal_solvane_mac", "" };
    l["tradeRules"] = { h.site, ru ? "/vantor_rules/" : "/trade/trading-rules/rules-vantor/", kPageView, "" };
    l["depositFunds"] = { h.account, "/zq", "plugin=login&" + lang + "&login_mode=no_reg&" + kPageView, "" };
    l["openKestruneAccount"] = { h.account, "/zq",
        "plugin=create_trade_account&" + lang
            + "&account_type=tavrin&mode=GET_REQUEST_MODE&icid=lnk_opnreal_solvane_mac",
        "" };
    l["openMetatraderAccount"] = { h.account, "/zq",
        "plugin=create_trade_account&" + lang
            + "&account_type=mt4&mode=GET_REQUEST_MODE&icid=lnk_opnreal_solvane_mac",
        "" };

    l["siteAddress"] = { h.site, "/", kPageView, "" };
    if (en || cn)
        l["supportMail"] = { h.site, "/feedback/solvane/", kPageView, "" };
    else
        l["supportMail"]
            = { h.site, "/feedback/", (ru ? "service=vantor&" : "service=vantor/&") + kPageView, "" };
    // Both advert links expect an empty query, so a marker added to them would fail the
    // comparison.
    l["bannerView"] = { h.advert, "/adview.php", "", "" };
    l["bannerClick"] = { h.advert, "/adclick.php", "", "" };
    // The articles share one path and differ in the fragment: article 3 is /help/wizard/ with the
    // page view query and fragment 3.
    for (int i = 1; i <= 4; ++i)
        l["wizardArticle" + QString::number(i)] = { h.site, "/help/wizard/", kPageView, QString::number(i) };
    l["tavrinPlatform"]
        = { h.site, ru ? "/tools_soft/tavrin/" : "/content/tavrin-trading-platform/", kPageView, "" };
    if (ru)
        l["serviceLevels"]
            = { h.site, "/faq/vozvrat-komissii-za-nepribylnye-sdelki-na-schetakh-solvane/", kPageView, "" };
    else if (pt)
        l["serviceLevels"] = { h.site, "/condition_faq/", kPageView, "t1097n7985" };
    else
        l["serviceLevels"] = { h.site, "/faq/", kPageView, cn ? "t14177n2232" : "h9259y0187" };
    // Paths are compared as exact text, so the closing slash counts: Portuguese expects
    // /servicepkg and Russian /servicepkg/.
    l["servicePackages"] = { h.site,
        pt       ? "/servicepkg"
            : ru ? "/servicepkg/"
                 : "/content/service-packages",
        kPageView, "" };
    l["chatSupport"] = { h.site, "/livechat-solvane/", kPageView, "" };
    l["helpSite"] = { h.site, "/help/", kPageView, "" };
    l["forgotPassword"] = { h.site,
        pt       ? "/feedback/568/"
            : ru ? "/feedback/807/"
            : es ? "/feedback/241/"
                 : "/feedback/passreset/solvane/",
        kPageView, "" };
    // An empty Link demands an empty field, so an academy link in a language other than Russian is
    // an error.
    l["traderAcademy"] = ru ? Link { h.academy, "/", kPageView, "" } : Link {};
    l["accountConverting"] = { h.site, "/account-confirmation/", "icid=btn_opndemo_solvane_mac", "" };
    l["socialShare"] = { h.help, "/social-share", "broker=orim&lang=" + share, "" };
    l["marketReview"] = cn ? Link { h.site, "/market-news/", kPageView, "" }
                           : Link { h.analytics, "/tools_info", kPageView, "" };
    l["economicCalendar"] = cn ? Link { h.site, "/economcalendar/", kPageView, "" }
                               : Link { h.analytics, "/economcalendar", kPageView, "" };
    // Unlike the review and the calendar above, this link stays on the analytics host for Chinese
    // as well.
    l["marketPulse"] = { h.analytics, "/trader_analytic/sec11179/", kPageView, "" };
    return l;
}

// Site links show the language in the path: help is /ru/help/ for Russian and /help/ otherwise.
// Account links show it in the query instead, and the chat link in the page's file name.
std::map<QString, Link> nexaLinks(const QString& language)
{
    const Core::BrandHosts h = Core::NexaHosts();
    const bool ru = language == QLatin1String("Russian");
    const QString p = ru ? "/ru" : "";
    const QString lang = ru ? "lang=rus" : "lang=eng";
    std::map<QString, Link> l;
    // Naming these fields changes no result, because everyLinkParses_data treats an absent key as
    // an empty Link too; the list spells out which links this brand must leave empty.
    for (const char* empty : { "bannerView", "bannerClick", "servicePackages", "traderAcademy",
             "wizardArticle3", "wizardArticle4", "socialShare", "marketReview", "economicCalendar",
             "marketPulse", "openKestruneAccount", "openMetatraderAccount" })
        l[empty] = Link {};
    l["siteAddress"] = { h.site, p + "/", "", "" };
    l["supportMail"] = { h.site, p + "/feedback/", "", "" };
    l["wizardArticle1"] = { h.site, p + "/software/how-earn/", "", "" };
    l["wizardArticle2"] = { h.site, p + "/software/risk-profit/", "", "" };
    l["tavrinPlatform"] = { h.site, p + "/software/comparison/", "", "" };
    l["serviceLevels"] = { h.site, p + "/faq/", "", "" };
    l["helpSite"] = { h.site, p + "/help/", "", "" };
    l["forgotPassword"] = { h.site, p + "/feedback/passreset/solvane/", "", "" };
    l["accountConverting"] = { h.site, p + "/account-confirmation/", "", "" };
    // Its query, the encoded chat address, is read by nexaBrand.
    l["chatSupport"] = { h.chat, ru ? "/prechat/nexa-ru.html" : "/prechat/nexa-en.html", "*", "" };
    l["clientCabinet"] = { h.account, "/zq", "plugin=login&" + lang, "" };
    l["createRealAccount"] = { h.account, "/zq", "plugin=create_client&" + lang, "" };
    l["tradeRules"] = { h.site, p + "/solvane-terms/", "", "" };
    l["depositFunds"] = { h.account, "/zq",
        "plugin=login&" + lang + (ru ? "&login_mode=no_reg/" : "&login_mode=no_reg"), "" };
    return l;
}

// These are lookup keys and not display names, so the spelling Portugues must stay: a name that is
// not recognized gets the English title.
const QStringList kOrimLanguages { "English", "Chinese (Simplified)", "Portugues", "Russian", "Spanish" };

// Runs UpdateCustomization before handing the manager out, so each NEXA test reads records after
// that step. Ownership passes to the caller.
std::unique_ptr<Core::CustomizationManager> nexa(const QString& language)
{
    auto manager = Core::CustomizationManager::CreateNEXACustomizationManager(language);
    manager->UpdateCustomization();
    return manager;
}

QStringList anchors(const QString& html)
{
    QStringList targets;
    // Expects href values in single quotes; a link in double quotes would not be found. The
    // targets keep their order in the text, which contactBlocks relies on when it takes the first
    // as feedback or mail and the second as the site.
    static const QRegularExpression href(QStringLiteral("href='([^']*)'"));
    for (auto it = href.globalMatch(html); it.hasNext();)
        targets << it.next().captured(1);
    return targets;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for its
// namesake. A new test must be declared under private slots, or it is never run.
class tst_Branding : public QObject
{
    Q_OBJECT

private slots:
    void coreAnswersTheBrandingMessages_data();
    void coreAnswersTheBrandingMessages();
    void nameRecordPerLanguage_data();
    void nameRecordPerLanguage();
    void textsAreCutOneUnitShort_data();
    void textsAreCutOneUnitShort();
    void emptyFieldsAreAllZero();
    void rebuildKeepsEarlierCopies();
    void contactBlocks_data();
    void contactBlocks();
    void everyLinkParses_data();
    void everyLinkParses();
    void markerJoinsTheQuery_data();
    void markerJoinsTheQuery();
    void nexaBrand_data();
    void nexaBrand();
    void brandingAsModuleDescriptor();
};

// The size column ties each message to the record type it fills, and sets how many bytes the test
// compares.
void tst_Branding::coreAnswersTheBrandingMessages_data()
{
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<int>("size");
    QTest::newRow("3125 name") << CORE_GET_CUSTOMIZE_NAME << int(sizeof(csmNameCompany));
    QTest::newRow("3133 account") << CORE_GET_ACCOUNT_INFO << int(sizeof(csmNameGetAccountData));
    QTest::newRow("3134 site") << CORE_GET_CUSTOMIZE_SITE << int(sizeof(csmWWWData));
    QTest::newRow("3157 type") << CORE_GET_TYPE_COMPANY << int(sizeof(csmTypeCompany));
}

// The core builds its branding before any module can ask; a null record is refused.
void tst_Branding::coreAnswersTheBrandingMessages()
{
    QFETCH(unsigned, message);
    QFETCH(int, size);
    CCore core;
    QCOMPARE(core.SendMessageCore(&core, message, 0, 0), 1);
    // Sixteen guard bytes follow the record. If the core wrote even one byte more than size, the
    // first guard byte would change and the check on the right end would fail.
    QByteArray record(size + 16, char(0x5a));
    QCOMPARE(core.SendMessageCore(&core, message, reinterpret_cast<ZQ_WPARAM>(record.data()), 0), 0);
    QCOMPARE(record.right(16), QByteArray(16, char(0x5a)));
    // The expected records come from the same core's manager, so this test shows that the message
    // path delivers the record unchanged; whether the texts are right is left to the tests below.
    const Records expected = recordsOf(*core.customization().manager());
    const void* source = message == CORE_GET_CUSTOMIZE_NAME ? static_cast<const void*>(expected.name.get())
        : message == CORE_GET_ACCOUNT_INFO                  ? static_cast<const void*>(expected.account.get())
        : message == CORE_GET_CUSTOMIZE_SITE                ? static_cast<const void*>(expected.site.get())
                                                            : static_cast<const void*>(&expected.type);
    // Compares raw bytes, so a part of the record that the core did not fill would still hold 0x5a
    // and show up as a difference.
    QCOMPARE(record.left(size), QByteArray(static_cast<const char*>(source), size));
}

void tst_Branding::brandingAsModuleDescriptor()
{
    CCore core;
    MODULE_INFO info;
    // The pattern reveals what the call writes. The name and the version numbers must change,
    // while the description, the translation zone and the reserved bytes must keep 0x5a.
    std::memset(&info, 0x5a, sizeof(info));
    core.fillDataAboutCustomize(info);
    QCOMPARE(QByteArray(info.name), QByteArray("Ovmar.Customize module"));
    // sizeof counts the literal's closing zero, so nameEnd is 23 for 22 characters. The next check
    // starts right behind the terminator and demands that the rest of the name field is untouched,
    // not padded with zeros.
    const int nameEnd = int(sizeof("Ovmar.Customize module"));
    QCOMPARE(QByteArray(info.name + nameEnd, int(sizeof(info.name)) - nameEnd),
        QByteArray(int(sizeof(info.name)) - nameEnd, char(0x5a)));
    QCOMPARE(QByteArray(info.description, sizeof(info.description)),
        QByteArray(sizeof(info.description), char(0x5a)));
    QCOMPARE(info.majorVersion, 1);
    QCOMPARE(info.middleVersion, 0);
    QCOMPARE(info.minorVersion, 2);
    QCOMPARE(info.coreInterfaceVersion, 2);
    QCOMPARE(info.buildNumber, 97);
    QCOMPARE(QByteArray(info.translationZone, sizeof(info.translationZone)),
        QByteArray(sizeof(info.translationZone), char(0x5a)));
    QCOMPARE(QByteArray(info.reserved, sizeof(info.reserved)), QByteArray(sizeof(info.reserved), char(0x5a)));
}

void tst_Branding::nameRecordPerLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "English"
                             << "Trading Terminal Solvane";
    QTest::newRow("Chinese") << "Chinese (Simplified)"
                             << "Solvane 交易平台";
    QTest::newRow("Portuguese") << "Portugues"
                                << "Terminal de Negociação Solvane";
    QTest::newRow("Russian") << "Russian"
                             << "Торговый терминал Solvane";
    QTest::newRow("Spanish") << "Spanish"
                             << "Sistema de trading Solvane";
    // This row and the next cover the fallback: a language without texts and a known name in the
    // wrong letter case both get the English title.
    QTest::newRow("unknown name") << "German"
                                  << "Trading Terminal Solvane";
    QTest::newRow("letter case") << "russian"
                                 << "Trading Terminal Solvane";
}

void tst_Branding::nameRecordPerLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    const Records r = recordsOf(*Core::CustomizationManager::CreateManager(language));
    QCOMPARE(r.name->versions[0], 1);
    QCOMPARE(r.name->versions[1], 0);
    QCOMPARE(r.name->versions[2], 2);
    QCOMPARE(r.type.typeCompany, 0);
    QCOMPARE(text(r.name->productTitle), title);
    QCOMPARE(text(r.name->productName), QStringLiteral("Solvane"));
    QCOMPARE(text(r.name->companyName), QStringLiteral("Quorvel"));
    // The legal name must be the same in every language tested, so it is compared with the English
    // record. The check that it is not empty keeps two blank fields from passing as equal.
    QCOMPARE(text(r.name->companyLegalName),
        text(recordsOf(*Core::CustomizationManager::CreateManager("English")).name->companyLegalName));
    QVERIFY(!text(r.name->companyLegalName).isEmpty());
}

// The rows take 255 units as the field's width: at most 254 are kept and the last one is left for
// the terminator, so lengths 254, 255 and 300 all keep 254.
void tst_Branding::textsAreCutOneUnitShort_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("kept");
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("one short of the width") << 254 << 254;
    QTest::newRow("the width") << 255 << 254;
    QTest::newRow("longer") << 300 << 254;
}

void tst_Branding::textsAreCutOneUnitShort()
{
    QFETCH(int, length);
    QFETCH(int, kept);
    // Twice the field's width: the first half is the field, the second a guard. For length 300,
    // units 0 to 253 must hold the letter, unit 254 zero, and the units from 255 on must still
    // hold x.
    char16_t buffer[2 * kCsmShortText];
    std::fill(std::begin(buffer), std::end(buffer), u'x');
    const QString value(length, QChar(u'я'));
    Core::CustomizationManager::WriteStrInfo(buffer, kCsmShortText, value);
    for (int i = 0; i < kept; ++i)
        QCOMPARE(buffer[i], u'я');
    // The whole rest of the field must be zero and not just the unit after the text; for length 0
    // that means no x is left in the field.
    for (int i = kept; i < kCsmShortText; ++i)
        QCOMPARE(buffer[i], u'\0');
    for (int i = kCsmShortText; i < 2 * kCsmShortText; ++i)
        QCOMPARE(buffer[i], u'x');
}

void tst_Branding::emptyFieldsAreAllZero()
{
    const Records r = recordsOf(*Core::CustomizationManager::CreateManager("English"));
    // English has no academy link, which makes this field the sample for one that is never given a
    // text.
    QVERIFY(allZero(r.site->traderAcademy));
    const QString site = text(r.site->siteAddress);
    // Starts at the unit right after the address, so the terminator and the full tail behind it
    // are both covered.
    for (int i = site.size(); i < kCsmLongText; ++i)
        QCOMPARE(r.site->siteAddress[i], u'\0');
}

void tst_Branding::rebuildKeepsEarlierCopies()
{
    CCoreCustomization branding;
    branding.Update("English");
    auto before = zeroed<csmNameCompany>();
    QCOMPARE(branding.CoreGetCustomizeName(before.get()), 0);
    // The second Update replaces the texts while the first record is still held. That record must
    // keep its English title, which shows that a caller gets a copy and not a view into the
    // branding.
    branding.Update("Russian");
    auto after = zeroed<csmNameCompany>();
    QCOMPARE(branding.CoreGetCustomizeName(after.get()), 0);
    QCOMPARE(text(before->productTitle), QStringLiteral("Trading Terminal Solvane"));
    QCOMPARE(text(after->productTitle), QStringLiteral("Торговый терминал Solvane"));
    // A null record must be refused with 1 by each of the four getters, the same answer the core
    // gives for its messages.
    QCOMPARE(branding.CoreGetCustomizeName(nullptr), 1);
    QCOMPARE(branding.CoreGetCustomizeAccount(nullptr), 1);
    QCOMPARE(branding.CoreGetCustomizeSite(nullptr), 1);
    QCOMPARE(branding.CoreGetCustomizeType(nullptr), 1);
}

// The two columns belong together: a feedback link and the site link both carry the page view
// marker, giving 2, while a mail link carries none and leaves 1.
void tst_Branding::contactBlocks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("markers");
    QTest::addColumn<bool>("feedbackAnchor");
    QTest::newRow("English") << "English" << 2 << true;
    QTest::newRow("Chinese") << "Chinese (Simplified)" << 1 << false;
    QTest::newRow("Portuguese") << "Portugues" << 1 << false;
    QTest::newRow("Russian") << "Russian" << 1 << false;
    QTest::newRow("Spanish") << "Spanish" << 2 << true;
}

void tst_Branding::contactBlocks()
{
    QFETCH(QString, language);
    QFETCH(int, markers);
    QFETCH(bool, feedbackAnchor);
    const Records r = recordsOf(*Core::CustomizationManager::CreateManager(language));
    const QString contacts = text(r.name->contacts);
    QVERIFY(contacts.startsWith(QStringLiteral("Quorvel<br>")));
    QVERIFY(contacts.endsWith(QStringLiteral("<br>")));
    // A remaining %1 would mean a placeholder in the text was never filled.
    QVERIFY(!contacts.contains(QStringLiteral("%1")));
    QCOMPARE(contacts.count(kPageView), markers);
    const Core::BrandHosts h = Core::OrimHosts(language);
    const QStringList targets = anchors(contacts);
    // QCOMPARE leaves the test function on failure, so the two targets read below are known to
    // exist.
    QCOMPARE(targets.size(), 2);
    const QUrl first(targets[0], QUrl::StrictMode);
    if (feedbackAnchor) {
        QCOMPARE(first.scheme(), QStringLiteral("https"));
        QCOMPARE(first.host(), h.site);
        QCOMPARE(first.path(), QStringLiteral("/feedback/"));
        QCOMPARE(first.query(), kPageView);
    } else {
        QCOMPARE(first.scheme(), QStringLiteral("mailto"));
        // The path of a mailto address is the mail address itself. Finding it right before the
        // closing tag shows that the visible text and the link target agree.
        QVERIFY(contacts.contains(QStringLiteral(">") + first.path() + QStringLiteral("</a>")));
    }
    const QUrl site(targets[1], QUrl::StrictMode);
    QVERIFY(site.isValid());
    QCOMPARE(site.scheme(), QStringLiteral("https"));
    QCOMPARE(site.host(), h.site);
    QCOMPARE(site.path(), QStringLiteral("/"));
    QCOMPARE(site.query(), kPageView);
}

// The marker's own leading ? or & does not decide the result. LinkWithMarker must use ? when the
// link has no query and & when it has one, so /help/ with either form of icid=x gives
// /help/?icid=x.
void tst_Branding::markerJoinsTheQuery_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("joined");
    const QString a = QStringLiteral("https://www.quorvel.com");
    QTest::newRow("no query, marker after a query") << a + "/feedback/solvane/"
                                                    << "&icid=x" << a + "/feedback/solvane/?icid=x";
    QTest::newRow("no query, marker opening one") << a + "/help/"
                                                  << "?icid=x" << a + "/help/?icid=x";
    QTest::newRow("query, marker after a query") << a + "/zq?plugin=login"
                                                 << "&icid=x" << a + "/zq?plugin=login&icid=x";
    QTest::newRow("query, marker opening one") << a + "/zq?plugin=login"
                                               << "?icid=x" << a + "/zq?plugin=login&icid=x";
    QTest::newRow("query ending in &") << a + "/zq?lang="
                                       << "&icid=x" << a + "/zq?lang=&icid=x";
    QTest::newRow("marker with a fragment") << a + "/help/wizard/"
                                            << "?icid=x#2" << a + "/help/wizard/?icid=x#2";
    // Text behind # is not part of the query, so the marker has to go in before it: /faq/#h1 with
    // &icid=x becomes /faq/?icid=x#h1.
    QTest::newRow("link with a fragment") << a + "/faq/#h1"
                                          << "&icid=x" << a + "/faq/?icid=x#h1";
    QTest::newRow("empty marker") << a + "/faq/"
                                  << "" << a + "/faq/";
}

// A link built from a base and a marker is a valid address whatever query the base has.
void tst_Branding::markerJoinsTheQuery()
{
    QFETCH(QString, link);
    QFETCH(QString, marker);
    QFETCH(QString, joined);
    const QString built = Core::LinkWithMarker(link, marker);
    QCOMPARE(built, joined);
    QVERIFY(QUrl(built, QUrl::StrictMode).isValid());
    // One question mark is expected in every case except an empty marker on a link without a
    // query, where there must be none.
    QCOMPARE(built.count(QLatin1Char('?')), marker.isEmpty() && !link.contains('?') ? 0 : 1);
}

void tst_Branding::everyLinkParses_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("fragment");
    // Walks the fields found in the records and not the expected ones, so a link that the tables
    // do not mention is tested as well. Row names join brand, language and field, as in ORIM
    // Russian helpSite, and a failure thus names its link.
    auto addRows = [](const QString& brand, const QString& language,
                       const Core::CustomizationManager& manager, const std::map<QString, Link>& expected) {
        const std::map<QString, QString> actual = links(recordsOf(manager));
        for (const auto& [field, link] : actual) {
            const auto found = expected.find(field);
            // A field the data gives no link for must stay empty.
            const Link want = found == expected.end() ? Link {} : found->second;
            QTest::addRow("%s %s %s", qPrintable(brand), qPrintable(language), qPrintable(field))
                << link << want.host << want.path << want.query << want.fragment;
        }
    };
    // With 26 link fields, five ORIM and two NEXA languages give 182 rows; a field added to
    // links() adds seven.
    for (const QString& language : kOrimLanguages)
        addRows("ORIM", language, *Core::CustomizationManager::CreateManager(language), orimLinks(language));
    for (const QString language : { "English", "Russian" })
        addRows("NEXA", language, *nexa(language), nexaLinks(language));
}

void tst_Branding::everyLinkParses()
{
    QFETCH(QString, link);
    QFETCH(QString, host);
    QFETCH(QString, path);
    QFETCH(QString, query);
    QFETCH(QString, fragment);
    // An empty host stands for a field that must be empty. The test has to end here, since the
    // checks below demand a full https address.
    if (host.isEmpty()) {
        QVERIFY2(link.isEmpty(), qPrintable(link));
        return;
    }
    // Strict mode refuses malformed input that the default tolerant mode would repair, so a badly
    // built link fails here and is not quietly corrected.
    const QUrl url(link, QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(url.host(), host);
    QCOMPARE(url.path(), path);
    // A lone * skips the comparison. It is used by the NEXA chat link, whose encoded query is
    // taken apart in nexaBrand.
    if (query != QLatin1String("*"))
        QCOMPARE(url.query(), query);
    QCOMPARE(url.fragment(), fragment);
}

// chatLanguage is the value expected inside the encoded chat address. It has its own form, en_US
// or ru, apart from the eng and rus of the account links.
void tst_Branding::nexaBrand_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("chatLanguage");
    QTest::newRow("English") << "English"
                             << "Trading Terminal Solvane"
                             << "en_US";
    QTest::newRow("Russian") << "Russian"
                             << "Торговый терминал Solvane"
                             << "ru";
}

void tst_Branding::nexaBrand()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, chatLanguage);
    const auto manager = nexa(language);
    const Records r = recordsOf(*manager);
    // The type and the last version number set the brands apart: 1 and 1.0.1 here, against 0 and
    // 1.0.2 in nameRecordPerLanguage.
    QCOMPARE(r.type.typeCompany, 1);
    QCOMPARE(r.name->versions[0], 1);
    QCOMPARE(r.name->versions[1], 0);
    QCOMPARE(r.name->versions[2], 1);
    QCOMPARE(text(r.name->productTitle), title);
    QCOMPARE(text(r.name->productName), QStringLiteral("Solvane"));
    // This brand fills in the legal name but leaves the short company name blank to the last unit.
    QVERIFY(allZero(r.name->companyName));
    QVERIFY(text(r.name->companyLegalName).startsWith(QStringLiteral("NEXA")));
    const QString contacts = text(r.name->contacts);
    QVERIFY(contacts.contains(QStringLiteral("PHONE: ")));
    QVERIFY(contacts.contains(QStringLiteral("E-mail: <a href='mailto:")));
    QVERIFY(!contacts.contains(QStringLiteral("%1")));
    // The contact block does not vary with the language, so the Russian one must equal the English
    // one.
    QCOMPARE(contacts, text(recordsOf(*nexa("English")).name->contacts));
    // Guards against ORIM's markers reaching this brand: no link, empty ones included, may contain
    // icid.
    for (const auto& [field, link] : links(r))
        QVERIFY2(!link.contains(QStringLiteral("icid")), qPrintable(field));
    QVERIFY(allZero(r.site->academyName));
    QVERIFY(allZero(r.site->autochartistHint));

    // The pre-chat page carries the chat's own address, encoded, under "endpoint".
    const QUrl chat(text(r.site->chatSupport), QUrl::StrictMode);
    QVERIFY(chat.isValid());
    QCOMPARE(chat.scheme(), QStringLiteral("https"));
    // One address is nested in the other's query. The value must be fully decoded before it can be
    // parsed as an address, and only then does its own query yield the language and the ids.
    const QUrl endpoint(
        QUrlQuery(chat).queryItemValue(QStringLiteral("endpoint"), QUrl::FullyDecoded), QUrl::StrictMode);
    QVERIFY(endpoint.isValid());
    const QUrlQuery parameters(endpoint);
    QCOMPARE(parameters.queryItemValue(QStringLiteral("language")), chatLanguage);
    // The ids are only required to be present; their values are not compared. The key is passed as
    // the failure message, so a failure tells which one was empty.
    for (const char* key : { "deployment_id", "org_id", "button_id" })
        QVERIFY2(!parameters.queryItemValue(QLatin1String(key)).isEmpty(), key);

    // SetLogos is called through the derived type, so the cast also checks that the factory
    // returned a NEXA manager. QVERIFY ends the test on null before the pointer is used.
    auto* brand = dynamic_cast<Core::NEXA_CustomizationManager*>(manager.get());
    QVERIFY(brand);
    QString small;
    QString large;
    // Both arguments are outputs, small logo first; swapping them would fail the two comparisons
    // below.
    brand->SetLogos(small, large);
    QCOMPARE(small, QStringLiteral(":/vantor32.png"));
    QCOMPARE(large, QStringLiteral(":/vantor64.png"));
}

// Supplies main() for this test program. The moc include below is needed because a class with
// Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_Branding)
#include "tst_branding.moc"
