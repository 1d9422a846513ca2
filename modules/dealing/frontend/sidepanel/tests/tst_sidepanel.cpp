/*
 * Loads the dealing module into a fake core and checks the account side panel through what its QML
 * shows: context properties, named items and their visibility. Most tests call Panel(), which
 * builds a fresh session and panel from a short account attribute string; the stored-banner test
 * sends core messages to the module's component instead. The brand stub, the module's settings and
 * m_session are shared between tests, so a test that changes the brand or a setting puts it back
 * before it ends. Qt Test runs the slots one after another in declaration order, between
 * initTestCase and cleanupTestCase.
 */
#include "api/coremessages.h"
#include "api/windowcomponentmessages.h"
#include "common/utf16/fixedutf16.h"
#include "framework/api/frameworkmessages.h"
#include "framework/highlight/messagestorerecords.h"
#include "framework/levels/propertymanager.h"
#include "framework/module/cmodule.h"
#include "modules/dealing/api/dealingmodulerecords.h"
#include "modules/dealing/api/formrecords.h"
#include "modules/dealing/banner/action.h"
#include "modules/dealing/frontend/positions/tests/positionstestkit.h"
#include "modules/dealing/frontend/sidepanel/forminformation.h"
#include "modules/dealing/frontend/sidepanel/informationactions.h"
#include "modules/dealing/frontend/sidepanel/qmlbannerwidget.h"
#include "modules/dealing/link/idsmoduleservices.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/module/window/cwidgetidsstandart.h"
#include "modules/dealing/session/settings/component.h"
#include "testsupport/fakecore.h"
#include "testsupport/qmllint.h"
#include "testsupport/quickitems.h"

#include <QDesktopServices>
#include <QQmlContext>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <xercesc/util/PlatformUtils.hpp>

using namespace PositionsTest;

namespace {

// The brand the panel reads: its company type and links.
class Brand : public ids::IdsModuleServices
{
public:
    // Written directly by a test before it builds a panel. With 0 the tariff, the academy links
    // and the banner are shown; with 1 they are hidden.
    int companyType = 0;
    int GetCompanyType() const override { return companyType; }
    const AddressServer* GetAddressForName(const char*, int) const override { return nullptr; }
    QString GetPayWwwSite() const override { return QStringLiteral("https://brand.example/fund"); }
    QString GetSiteTradeAcademy() const override { return QStringLiteral("https://brand.example/academy"); }
    QString GetIconServiceLevelLink() const override
    {
        return QStringLiteral("https://brand.example/levels");
    }
    QString GetAccountNewReal() const override { return QStringLiteral("https://brand.example/open"); }
    QString TradeAcademyName() const override { return QStringLiteral("Brand Academy"); }
    QString GetSiteAddress() const override { return QStringLiteral("https://brand.example/site"); }
    // A closed loopback port: a banner cycle started by mistake would fail here.
    QString GetBannerViewAddress() const override { return QStringLiteral("http://127.0.0.1:1/adview.php"); }
};

// A dealing window that records the service windows the panel asks for.
class InformationWindow : public QWidget, public Gui::InformationActions
{
public:
    // Keeps requests in order and with repeats, so comparing with a one-element list also proves
    // that the form was asked for just once.
    QList<int> forms;
    void ShowWindowForm(const idsShowWindowParams& params) override { forms << int(params.form); }
};

// Where the system browser would have gone.
class BrowserSpy : public QObject
{
    Q_OBJECT
public:
    // QDesktopServices calls the handler by its name, so Open has to remain a slot taking a QUrl
    // and the string here has to follow any rename. Handlers are registered for the whole
    // application, hence one spy at a time, created before the first click.
    BrowserSpy()
    {
        for (const char* scheme : { "http", "https" })
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
    }
    // Gives both schemes back to the system, so that a later test does not depend on this object.
    ~BrowserSpy() override
    {
        for (const char* scheme : { "http", "https" })
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened << url; }
};

} // namespace

// The account side panel offscreen: its body by account type, the hidden account line, another
// brand's company type, the links through the system browser and the banner picture.
class tst_SidePanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void qmllintIsClean();
    void bodyByAccountType_data();
    void bodyByAccountType();
    void hiddenAccountLine();
    void savedSettingShowsAtOnce();
    void otherCompanyTypeHidesTariffAndAcademy();
    void linksGoThroughTheBrowser();
    void temporaryAccountWithoutLinkRegisters();
    void bannerShowsTheGivenPicture();
    void bannerOfASessionNotLoggedIn();
    void storedBannerReachesTheFirstWindow();

private:
    std::unique_ptr<Gui::FormInformation> Panel(const QByteArray& account, QWidget* window = nullptr);
    QQuickItem* Find(Gui::FormInformation* panel, const char* name) const
    {
        return ZqTest::FindQuickItem(panel->rootObject(), QLatin1String(name));
    }
    QVariant Context(Gui::FormInformation* panel, const char* name) const
    {
        return panel->rootContext()->contextProperty(QLatin1String(name));
    }
    // Clicks the centre of the item, converted from item to scene coordinates because the mouse
    // event is sent to the panel widget. An item of 100 by 20 at scene position (10, 40) is
    // clicked at (60, 50). The item must be laid out and exposed, which Panel() waits for.
    void Click(Gui::FormInformation* panel, QQuickItem* item)
    {
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier,
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    ZqTest::FakeCore m_core;
    DealingTranslator m_texts;
    Brand m_brand;
    // Declared before m_session and so destroyed after it, since the session is handed a raw
    // pointer to this block.
    std::unique_ptr<Property::Component> m_block;
    std::unique_ptr<CIdsObject> m_session;
};

// Xerces must be initialised before any other use of it, so that comes first. The receiver passes
// core messages on to the module's global ReceiveMessage and is in place before the module loads.
// The brand is registered by raw pointer and has to stay alive until cleanupTestCase withdraws it.
void tst_SidePanel::initTestCase()
{
    xercesc::XMLPlatformUtils::Initialize();
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    QVERIFY(m_core.load<CModule>());
    InstallTexts(m_texts);
    ids::IdsModuleServices::SetInstance(&m_brand);
    m_block = std::make_unique<Property::Component>();
}

// Withdraws the brand while m_brand still exists; it is destroyed later, together with the test
// object.
void tst_SidePanel::cleanupTestCase()
{
    ids::IdsModuleServices::SetInstance(nullptr);
    xercesc::XMLPlatformUtils::Terminate();
}

// Replaces m_session, which destroys the session of the previous call. A panel keeps using the
// session it was built with, so an earlier panel has to be destroyed before this is called again.
// Returns null if the window is not exposed in time, which callers check with QVERIFY.
std::unique_ptr<Gui::FormInformation> tst_SidePanel::Panel(const QByteArray& account, QWidget* window)
{
    m_session = std::make_unique<CIdsObject>(window, nullptr);
    m_session->SetComponentProperties(m_block.get());
    // Lower case here, while the tests expect DEMO2041: the panel does the upper-casing.
    m_session->GetLoginData().login = QStringLiteral("demo2041");
    // Only a null array leaves the account unset; an empty but non-null one is still applied.
    if (!account.isNull())
        Account(*m_session, account);
    auto panel = std::make_unique<Gui::FormInformation>(m_session.get(), window);
    panel->resize(237, 257);
    // With a host window, the panel is its child and becomes visible when the host is shown, so
    // the host is the one to show and wait for.
    QWidget* shown = window ? window : panel.get();
    shown->show();
    if (!QTest::qWaitForWindowExposed(shown))
        return nullptr;
    return panel;
}

// A missing qmllint fails the test instead of skipping it, so the check cannot drop out unnoticed.
// The linter is told about the C++ types through their meta-objects.
void tst_SidePanel::qmllintIsClean()
{
    if (ZqTest::QmlLint::Program().isEmpty())
        QFAIL("qmllint is not installed (package qt6-declarative-dev-tools)");
    const ZqTest::QmlLint lint(
        { { &Gui::QmlBannerWidget::staticMetaObject, "QmlBannerWidget", "QQuickItem", true },
            { &Gui::FormInformation::staticMetaObject, "FormInformation", "QQuickWidget", false } });
    const QString source = QStringLiteral(ZQ_TEST_DATA_DIR "/../qml");
    const QStringList files = ZqTest::QmlLint::Documents(source);
    // Catches a wrong folder, which would leave nothing to lint. The number has to be raised when
    // a QML document is added.
    QCOMPARE(files.size(), 1);
    QByteArray output;
    QVERIFY2(lint.Run(files, { source }, &output), output.constData());
}

// Qt Test finds this table by the _data suffix. Type 2 is the real body, 1 the demo body and 0 the
// temporary one: Virtuall 0 and 3 give 2, Virtuall 1 and 2 give 1, and 4 gives 0. The first link
// is empty for the temporary body, whose second link opens an account, and only the real body has
// a service level link.
void tst_SidePanel::bodyByAccountType_data()
{
    // The column types must match the QFETCH types exactly. Plain literals in the rows are stored
    // as QString, so the account needs its explicit QByteArray.
    QTest::addColumn<QByteArray>("account");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("serviceLevel");
    const QString fund = "https://brand.example/fund";
    const QString academy = "https://brand.example/academy";
    const QString open = "https://brand.example/open";
    const QString levels = "https://brand.example/levels";
    QTest::newRow("real (0)") << QByteArray("Virtuall=\"0\"") << 2 << "realBody" << fund << academy << levels;
    QTest::newRow("demo (1)") << QByteArray("Virtuall=\"1\"") << 1 << "demoBody" << open << academy << "";
    QTest::newRow("second kind (2)") << QByteArray("Virtuall=\"2\"") << 1 << "demoBody" << open << academy
                                     << "";
    QTest::newRow("third kind (3)") << QByteArray("Virtuall=\"3\"") << 2 << "realBody" << fund << academy
                                    << levels;
    QTest::newRow("other (4)") << QByteArray("Virtuall=\"4\"") << 0 << "temporaryBody"
                               << "" << open << "";
    // IsTemporary wins over Virtuall: the same Virtuall="1" without it gives the demo body above.
    QTest::newRow("temporary") << QByteArray("Virtuall=\"1\" IsTemporary=\"1\"") << 0 << "temporaryBody"
                               << "" << open << "";
}

void tst_SidePanel::bodyByAccountType()
{
    QFETCH(QByteArray, account);
    QFETCH(int, type);
    QFETCH(QString, body);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, serviceLevel);
    auto panel = Panel(account);
    QVERIFY(panel);
    QCOMPARE(int(panel->GetAccountType()), type);
    QCOMPARE(Context(panel.get(), "accountType").toInt(), type);
    // Checks all three bodies, so a second body left visible fails as well as a missing one.
    for (const char* name : { "realBody", "demoBody", "temporaryBody" })
        QCOMPARE(Find(panel.get(), name)->isVisible(), body == QLatin1String(name));
    QCOMPARE(Context(panel.get(), "firstLinkUrlValue").toString(), first);
    QCOMPARE(Context(panel.get(), "secondLinkUrlValue").toString(), second);
    QCOMPARE(Context(panel.get(), "serviceLevelLinkUrlValue").toString(), serviceLevel);
    QCOMPARE(Context(panel.get(), "tradeAcademyName").toString(), QStringLiteral("Brand Academy"));
    QCOMPARE(Context(panel.get(), "accountValue").toString(), QStringLiteral("DEMO2041"));
    QCOMPARE(Find(panel.get(), "title")->property("text").toString(), QStringLiteral("Account"));
    QCOMPARE(panel->width(), 237);
    // Panel() only resizes the widget, which does not touch the minimum height, so this value
    // comes from the panel itself.
    QVERIFY(panel->minimumHeight() == 257);
}

void tst_SidePanel::hiddenAccountLine()
{
    auto manager = GetModule()->GetProvider<levels::PropertyManager>();
    // Set before the panel exists, so the first check covers the value read at construction; the
    // change further down covers a panel that is already alive.
    manager->SetProperty(levels::Property(0, 1, std::any(false)));
    auto panel = Panel("Virtuall=\"1\"");
    QVERIFY(panel);
    QCOMPARE(Context(panel.get(), "accountValue").toString(), QStringLiteral("*****"));
    // The search starts at demoBody, so the line found belongs to the body this account shows.
    QQuickItem* line = ZqTest::FindQuickItem(Find(panel.get(), "demoBody"), QStringLiteral("accountLine"));
    QCOMPARE(line->property("text").toString(), GetModule()->tr("id0660") + ": *****");
    // Shown again as soon as the setting is back.
    manager->SetProperty(levels::Property(0, 1, std::any(true)));
    // No event loop runs between the change and this check, so the update has to arrive
    // synchronously.
    QCOMPARE(line->property("text").toString(), GetModule()->tr("id0660") + ": DEMO2041");
}

// The settings window hands the module its settings whole: the account line follows at once, and
// back, with no other update of the panel.
void tst_SidePanel::savedSettingShowsAtOnce()
{
    auto manager = GetModule()->GetProvider<levels::PropertyManager>();
    auto panel = Panel("Virtuall=\"1\"");
    QVERIFY(panel);
    QQuickItem* line = ZqTest::FindQuickItem(Find(panel.get(), "demoBody"), QStringLiteral("accountLine"));
    QCOMPARE(line->property("text").toString(), GetModule()->tr("id0660") + ": DEMO2041");
    // Hiding comes first and showing last, which also leaves the shared setting on for the tests
    // that follow.
    for (const bool shown : { false, true }) {
        // A copy of the current settings with one value changed, so the module receives the others
        // as they were. The message carries its address, and the copy outlives the call.
        levels::PropertyContainer saved = manager->GetProvider()->GetProperties();
        saved.SetProperty<bool>(0, 1, shown);
        QCOMPARE(
            ::ReceiveMessage(nullptr, CORE_SET_PROPERTY_CONTAINER, reinterpret_cast<ZQ_WPARAM>(&saved), 0),
            0);
        QCOMPARE(Context(panel.get(), "accountValue").toString(),
            shown ? QStringLiteral("DEMO2041") : QStringLiteral("*****"));
        QCOMPARE(line->property("text").toString(),
            GetModule()->tr("id0660") + (shown ? QStringLiteral(": DEMO2041") : QStringLiteral(": *****")));
    }
}

void tst_SidePanel::otherCompanyTypeHidesTariffAndAcademy()
{
    for (int company : { 0, 1 }) {
        // The panel is rebuilt for each company type, so both passes start from a new panel and
        // session.
        m_brand.companyType = company;
        auto panel = Panel("Virtuall=\"0\"");
        QVERIFY(panel);
        QCOMPARE(Context(panel.get(), "isRealShowTariff").toBool(), company == 0);
        QQuickItem* real = Find(panel.get(), "realBody");
        QCOMPARE(ZqTest::FindQuickItem(real, QStringLiteral("servicePackage"))->isVisible(), company == 0);
        QCOMPARE(ZqTest::FindQuickItem(real, QStringLiteral("academyLink"))->isVisible(), company == 0);
        QCOMPARE(ZqTest::FindQuickItem(real, QStringLiteral("learn"))->isVisible(), company == 0);
        // The fund link is the control: it stays visible for both types, so the checks above
        // cannot pass just because the whole body is hidden.
        QVERIFY(ZqTest::FindQuickItem(real, QStringLiteral("fundLink"))->isVisible());
        // The banner belongs to company type 0 only.
        auto* banner = qobject_cast<Gui::QmlBannerWidget*>(Find(panel.get(), "banner"));
        QCOMPARE(banner->getShowBanner(), company == 0);
    }
    m_brand.companyType = 0;
}

void tst_SidePanel::linksGoThroughTheBrowser()
{
    BrowserSpy browser;
    auto panel = Panel("Virtuall=\"0\"");
    QVERIFY(panel);
    QQuickItem* real = Find(panel.get(), "realBody");
    Click(panel.get(), ZqTest::FindQuickItem(real, QStringLiteral("fundLink")));
    Click(panel.get(), ZqTest::FindQuickItem(real, QStringLiteral("academyLink")));
    // The panel has to go before the next Panel() call, which destroys the session it uses.
    panel.reset();
    auto demo = Panel("Virtuall=\"1\"");
    Click(demo.get(), ZqTest::FindQuickItem(Find(demo.get(), "demoBody"), QStringLiteral("openRealLink")));
    // Only web addresses open: the helper refuses anything else.
    demo->OpenLink(QStringLiteral("file:///etc/passwd"));
    // The list is compared as a whole, so order, repeats and extra addresses count too.
    QCOMPARE(browser.opened,
        (QList<QUrl> { QUrl("https://brand.example/fund"), QUrl("https://brand.example/academy"),
            QUrl("https://brand.example/open") }));
}

// With no first link to open, a click on the practice link asks the host window for form 1 instead
// of going to the browser.
void tst_SidePanel::temporaryAccountWithoutLinkRegisters()
{
    InformationWindow window;
    auto panel = Panel("Virtuall=\"4\"", &window);
    QVERIFY(panel);
    QCOMPARE(Context(panel.get(), "firstLinkUrlValue").toString(), QString());
    QQuickItem* link
        = ZqTest::FindQuickItem(Find(panel.get(), "temporaryBody"), QStringLiteral("openPracticeLink"));
    QCOMPARE(link->property("text").toString(), GetModule()->tr("id0653"));
    Click(panel.get(), link);
    QCOMPARE(window.forms, QList<int> { 1 });
    // The order matters: first the panel, which uses the session, then the session, which was
    // given the window, and last the window itself at the end of the scope.
    panel.reset();
    m_session.reset();
}

// The banner finds the panel's session; before its login it asks no banner server, and a click
// opens the brand's site.
void tst_SidePanel::bannerOfASessionNotLoggedIn()
{
    BrowserSpy browser;
    auto panel = Panel("Virtuall=\"0\"");
    QVERIFY(panel);
    auto* banner = qobject_cast<Gui::QmlBannerWidget*>(Find(panel.get(), "banner"));
    QVERIFY(banner && banner->GetAction());
    QCOMPARE(banner->GetSession(), m_session.get());
    // Raised by hand on a session that has a login name but never logged in. The banner's action
    // must still be stopped and idle afterwards.
    emit m_session->InitSystem();
    QVERIFY(banner->GetAction()->IsStopped());
    QVERIFY(!banner->GetAction()->IsBusy());
    QCOMPARE(banner->imageSource(), QStringLiteral("qrc:/Logo.jpg"));
    banner->BannerClicked();
    QCOMPARE(browser.opened, QList<QUrl> { QUrl("https://brand.example/site") });
}

void tst_SidePanel::bannerShowsTheGivenPicture()
{
    auto panel = Panel("Virtuall=\"0\"");
    QVERIFY(panel);
    auto* banner = qobject_cast<Gui::QmlBannerWidget*>(Find(panel.get(), "banner"));
    QVERIFY(banner);
    QCOMPARE(banner->imageSource(), QStringLiteral("qrc:/Logo.jpg"));
    // Status 1 is Image.Ready in QML. Loading may finish later, so the check is retried while
    // events are processed.
    QTRY_COMPARE(Find(panel.get(), "bannerImage")->property("status").toInt(), 1);
    QTemporaryDir folder;
    // The space in the name checks that the path survives its conversion to a file URL. The folder
    // is removed at the end of the scope, so the picture exists for all the checks.
    const QString path = folder.filePath(QStringLiteral("banner one.png"));
    QVERIFY(QFile::copy(QStringLiteral(":/bag.png"), path));
    panel->SetImage(path);
    QCOMPARE(banner->imageSource(), QUrl::fromLocalFile(path).toString());
    QCOMPARE(Find(panel.get(), "bannerImage")->property("source").toUrl(), QUrl::fromLocalFile(path));
    QTRY_COMPARE(Find(panel.get(), "bannerImage")->property("status").toInt(), 1);
    // Banners off by the settings: the default picture.
    auto manager = GetModule()->GetProvider<levels::PropertyManager>();
    // The panel reads the setting when UpdateBannerVisible is called, not when the setting
    // changes. It can therefore be put back at once, and showBanners() stays false until the
    // second call.
    manager->SetProperty(levels::Property(2, 1, std::any(false)));
    panel->UpdateBannerVisible();
    manager->SetProperty(levels::Property(2, 1, std::any(true)));
    QVERIFY(!panel->showBanners());
    QCOMPARE(banner->imageSource(), QStringLiteral("qrc:/Logo.jpg"));
    panel->UpdateBannerVisible();
    // The given picture was kept while the default was shown, so it returns without another
    // SetImage.
    QCOMPARE(banner->imageSource(), QUrl::fromLocalFile(path).toString());
}

// Sends the same message twice: it answers 1 while no window exists and 0 once there are two. This
// relies on no earlier test having created a window through the component; they build their panels
// directly.
void tst_SidePanel::storedBannerReachesTheFirstWindow()
{
    auto* module = static_cast<CIdsModule*>(GetModule());
    void* component = module->GetComponentManager().GetInterface();
    QVERIFY(component);
    MsgStoreBanner banner {};
    banner.id = 7;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sales.png"));
    QVERIFY(QFile::copy(QStringLiteral(":/house.png"), path));
    QVERIFY(Common::SetFixedUtf16Text(banner.path, path));
    // No dealing window yet: the picture has nowhere to go.
    QCOMPARE(
        ZqTest::FakeCore::Send(component, STORE_AUTOSALES_BANNER, reinterpret_cast<ZQ_WPARAM>(&banner), 0),
        1);
    QWidget first;
    QWidget second;
    for (QWidget* host : { &first, &second }) {
        zqwcCreateComponent create { host, nullptr, nullptr, 0 };
        QCOMPARE(ZqTest::FakeCore::Send(
                     component, ZQ_WINDOW_COMPONENT_CREATE, reinterpret_cast<ZQ_WPARAM>(&create), 0),
            0);
    }
    // Exactly the two created here; a window left over from elsewhere would take the picture in
    // place of the first.
    QCOMPARE(module->GetComponentManager().GetWindowCount(), 2);
    // Gives null if the host has no dealing widget, panel or loaded QML root, so the QVERIFY below
    // reports it instead of a crash.
    const auto bannerOf = [](QWidget& host) {
        auto* window = host.findChild<CWidgetIdsStandart*>();
        Gui::FormInformation* panel = window ? window->GetFormInformation() : nullptr;
        return panel && panel->rootObject()
            ? panel->rootObject()->findChild<Gui::QmlBannerWidget*>(QStringLiteral("banner"))
            : nullptr;
    };
    QVERIFY(bannerOf(first) && bannerOf(second));
    QCOMPARE(
        ZqTest::FakeCore::Send(component, STORE_AUTOSALES_BANNER, reinterpret_cast<ZQ_WPARAM>(&banner), 0),
        0);
    // Only the window created first takes the picture; the second keeps the default.
    QCOMPARE(bannerOf(first)->imageSource(), QUrl::fromLocalFile(path).toString());
    QCOMPARE(bannerOf(second)->imageSource(), QStringLiteral("qrc:/Logo.jpg"));
}

// Classes with Q_OBJECT are defined in this source file, so the generated moc file has to be
// included at its end.
QTEST_MAIN(tst_SidePanel)
#include "tst_sidepanel.moc"
