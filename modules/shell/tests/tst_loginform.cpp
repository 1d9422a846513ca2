// The login form offscreen on the kit's fake core, its login service the fixture dealing
// module's scripted one.

#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "framework/module/moduleexports.h"
#include "modules/shell/login/formauthorization.h"
#include "modules/shell/login/logininputmodel.h"
#include "modules/shell/login/loginpage.h"
#include "modules/shell/module/shellmodule.h"
#include "modules/shell/statusbar/qmlstatusbar.h"
#include "testsupport/fakecore.h"
#include "testsupport/fixtures/fixtureauthorization.h"
#include "testsupport/secretservice.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <functional>
#include <memory>

// Drives the login form with real mouse and key events on a fake core and checks its status,
// focus, captions and saved logins. The fake core answers the form's connection request with a
// scripted authorization service, which logs the calls it gets to a file the tests read back.
// Before a test function or data row runs, init() removes the logins file and builds a connected
// form, and cleanup() destroys the form before the service. The last test stands apart: it draws
// the login page and a whole-page QML scene in turn and compares them pixel by pixel.
ZQ_DECLARE_MODULE(ShellModule)

Q_DECLARE_METATYPE(MainGui::FormAuthorization::Status)

using Form = MainGui::FormAuthorization;

namespace {

// The form as one scene the size of the whole page, the shown panel centred in it, its shadow
// a picture of the panel's size stretched over it.
constexpr char kWholePageForm[] = R"(
import QtQuick 2.15

Rectangle {
    color: "#E6E9EC"

    WaitAuthorization {
        id: waitPanel
        objectName: "waitAuthorization"
        anchors.centerIn: parent
        source: panelShadow
        horizontalTileMode: BorderImage.Stretch
        verticalTileMode: BorderImage.Stretch
        onLoginWithoutRegistering: {
            waitPanel.visible = false
            choosePanel.active = true
            choosePanel.visible = true
        }
    }

    Loader {
        id: choosePanel
        anchors.centerIn: parent
        active: false
        visible: false
        sourceComponent: ChooseTraderLevel {
            objectName: "chooseTraderLevel"
            source: panelShadow
            horizontalTileMode: BorderImage.Stretch
            verticalTileMode: BorderImage.Stretch
        }
    }
}
)";

// The panel's shadow as one picture of the panel's size: the shipped corners around their
// middle row and column, which fill the rest.
QImage PanelSizeShadow(const QImage& corners, QSize panel, int border)
{
    // The copy takes the format of the corners, so an alpha channel in the shadow survives the
    // stretching.
    QImage full(panel, corners.format());
    // Maps a target coordinate to one in the small picture: both borders are copied as they are
    // and the middle repeats the single row or column at index `border`. With border 20, size 41
    // and length 100, 0..19 map to themselves, 20..79 to 20, and 80..99 to 21..40.
    const auto source = [border](int i, int size, int length) {
        return i < border ? i : i >= length - border ? i - (length - size) : border;
    };
    for (int y = 0; y < panel.height(); ++y)
        for (int x = 0; x < panel.width(); ++x)
            full.setPixel(x, y,
                corners.pixel(
                    source(x, corners.width(), panel.width()), source(y, corners.height(), panel.height())));
    return full;
}

// Searches the whole object tree by objectName, not by QML id. The result is null when the view
// has no root object or no item has that name.
QQuickItem* FindItem(QQuickWidget* view, const char* name)
{
    return view->rootObject() ? view->rootObject()->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
}

// A failed QVERIFY here returns from this helper only and the caller runs on, so a test that must
// stop has to ask QTest::currentTestFailed() itself.
void ClickItem(QQuickWidget* view, const char* name)
{
    QQuickItem* item = FindItem(view, name);
    QVERIFY(item);
    // The item's centre is turned into scene coordinates, which serve as the widget's own because
    // the scene starts at its top left corner. An 80x20 item at (100, 50) is clicked at (140, 60).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(view, Qt::LeftButton, {}, centre.toPoint());
}

// Shows the view through `show` with the logins' list open (before the first frame: the software
// renderer's partial update after a later change leaves a pixel column of the check box under
// the list on the whole page) and then the level-choice panel if asked, and waits until the view
// has drawn it.
void ShowInState(QQuickWidget* view, bool levelPanel, bool listShown, const std::function<void()>& show)
{
    if (listShown)
        QVERIFY(FindItem(view, "loginField")->setProperty("listShown", true));
    // The spy must exist before show(), or the first frame could be drawn uncounted and the wait
    // below would time out.
    QSignalSpy rendered(view->quickWindow(), &QQuickWindow::afterRendering);
    show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QTRY_VERIFY(rendered.count() > 0);
    if (!levelPanel)
        return;
    // Frames drawn before the click are forgotten, so the wait ends only on a frame rendered after
    // it.
    rendered.clear();
    ClickItem(view, "withoutRegistrationLink");
    QTRY_VERIFY(rendered.count() > 0);
}

} // namespace

class tst_LoginForm : public QObject
{
    Q_OBJECT
private:
    ZqTest::FakeCore m_core;
    FixtureDealing m_dealing;
    // Members are destroyed in reverse order, so the form goes before the service and the service
    // before the dealing module it was built on.
    std::unique_ptr<FixtureAuthorization> m_service;
    std::unique_ptr<Form> m_form;
    // One log serves the whole run and is not emptied between tests. Most checks therefore look at
    // its last line, since an earlier test may have left the same text further up.
    QTemporaryFile m_log;
    int m_connects = 0;
    // The fake core reads this at the moment it is asked, so a test sets it first and then builds
    // a new form.
    int m_firstRun = 0;

    QString LoginsFile() const { return m_core.folder(ZqFoldHome) + QStringLiteral("/etc/logins.qvd"); }

    QQuickItem* Item(const char* name) const
    {
        return m_form->rootObject()->findChild<QQuickItem*>(QLatin1String(name));
    }
    QQuickItem* Input(const char* name) const
    {
        QQuickItem* field = Item(name);
        // The combo box holds the input of a text field; the field holds its text input.
        QQuickItem* inner = field ? field->property("field").value<QQuickItem*>() : nullptr;
        // An item without a `field` property gives an invalid QVariant and so a null `inner`, and
        // the item itself is then taken as the owner of the input.
        QQuickItem* owner = inner ? inner : field;
        return owner ? owner->property("input").value<QQuickItem*>() : nullptr;
    }
    // Opens the file afresh by name at each call, so lines written since the last call are seen.
    // Empty parts are skipped so that the final newline does not become an empty last entry. A
    // file that can't be opened gives an empty list, on which last() must not be called.
    QStringList Log()
    {
        QFile file(m_log.fileName());
        return file.open(QIODevice::ReadOnly)
            ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            : QStringList();
    }
    // Sets the text straight on the items, without key events or a change of focus. Both items
    // must exist, as the pointers are not checked.
    void Fill(const QString& login, const QString& password)
    {
        Item("loginField")->setProperty("text", login);
        Item("passwordField")->setProperty("text", password);
    }
    void Click(const char* name)
    {
        QQuickItem* item = Item(name);
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_form.get(), Qt::LeftButton, {}, centre.toPoint());
    }
    // Replaces form and service together. The old form goes first because its destructor
    // disconnects from the old service; the new service comes before ConnectToIDS() because the
    // answer to that request calls into m_service. A test that wants a logins file or a first run
    // prepares it before calling this.
    void NewForm()
    {
        m_form.reset();
        m_service = std::make_unique<FixtureAuthorization>(m_dealing);
        m_form = std::make_unique<Form>();
        m_form->resize(800, 500);
        m_form->ConnectToIDS();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QVERIFY(m_form->rootObject());
    }

private slots:
    void initTestCase()
    {
        xercesc::XMLPlatformUtils::Initialize();
        // A QTemporaryFile has no file name until it is opened, and the name is needed on the next
        // line.
        QVERIFY(m_log.open());
        qputenv("ZQ_FIXTURE_LOG", m_log.fileName().toLocal8Bit());
        void* dealing = m_core.addPeer("DEALING", "QUORVEL", "VantorDealingQuorvel");
        // The lambda looks up m_service when the request arrives, so one registration serves the
        // services that later tests create. The connection goes back through the struct behind p1,
        // and m_service must not be null at that point.
        m_core.answer(dealing, ZQDEALING_CONNECT_TO_AUTHORIZATION, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            auto* data = reinterpret_cast<ConnectToAuthorizationServiceData*>(p1);
            ++m_connects;
            data->service = m_service->Connect(static_cast<Ids::AuthorizationCustomer*>(data->customer));
            return 0;
        });
        m_core.answer(CORE_IS_PROGRAM_FIRST_RUN, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            *reinterpret_cast<int32_t*>(p1) = m_firstRun;
            return 0;
        });
        // The module starts last, so that the peer and the answers are already in place for
        // anything it asks.
        QVERIFY(m_core.start<ShellModule>());
    }

    void init()
    {
        // Logins saved by an earlier test would change the first focus and the texts, so the file
        // goes before the form is built.
        QFile::remove(LoginsFile());
        m_firstRun = 0;
        NewForm();
    }

    void cleanup()
    {
        // The form is destroyed while its service still lives, as its destructor disconnects from
        // it.
        m_form.reset();
        m_service.reset();
    }

    void cleanupTestCase()
    {
        ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
        // Xerces may not be used after Terminate(), so the module is stopped first.
        xercesc::XMLPlatformUtils::Terminate();
    }

    // Connecting brings the form to Wait without the event loop running in the test body, and
    // destroying the form must leave the disconnect as the newest log line.
    void connectsAndWaits()
    {
        QCOMPARE(m_form->status(), Form::Wait);
        m_form.reset();
        QVERIFY(Log().endsWith(QStringLiteral("service disconnected")));
    }

    void states_data()
    {
        // The column can hold the status only because Q_DECLARE_METATYPE registers the type at the
        // top.
        QTest::addColumn<Form::Status>("status");
        QTest::addColumn<bool>("fieldsEnabled");
        QTest::addColumn<bool>("buttonEnabled");
        QTest::addColumn<QString>("caption");

        // Captions by key: the fake core has no texts.
        QTest::newRow("Wait") << Form::Wait << true << true << QStringLiteral("ma1057");
        QTest::newRow("Processed") << Form::Processed << false << true << QStringLiteral("ma1072");
        // An empty caption means that the caption is not checked in this state.
        QTest::newRow("Logined") << Form::Logined << false << false << QString();
        QTest::newRow("GeneratingAccount")
            << Form::GeneratingAccount << false << false << QStringLiteral("ma1057");
    }

    void states()
    {
        QFETCH(Form::Status, status);
        QFETCH(bool, fieldsEnabled);
        QFETCH(QString, caption);
        // Both fields are filled because an empty one would disable the button in Wait and hide
        // what the state itself does.
        Fill(QStringLiteral("trader"), QStringLiteral("pw"));
        QSignalSpy changed(m_form.get(), &Form::statusChanged);
        // The status is cast to the service's enum, so the test relies on the two enums having the
        // same numeric values.
        m_form->ServiceStateChanged(Ids::AuthorizationServiceStates(status));
        // The form is in Wait already, so reporting Wait again is no change and must emit nothing.
        // The other states emit once.
        QCOMPARE(changed.count(), status == Form::Wait ? 0 : 1);
        for (const char* name : { "loginField", "passwordField", "rememberLogin", "restoreLink" })
            QCOMPARE(Item(name)->isEnabled(), fieldsEnabled);
        QTEST(Item("loginButton")->isEnabled(), "buttonEnabled");
        if (!caption.isEmpty())
            QCOMPARE(Item("loginButton")->property("text").toString(),
                GetModule()->tr(caption.toLatin1().constData()));
    }

    // The status bar and the login form run on one engine, each with its own properties, and the
    // form that stays keeps working when the other goes.
    void formsShareTheEngineNotTheirProperties()
    {
        auto bar = std::make_unique<Gui::QmlStatusBar>(nullptr, nullptr);
        QVERIFY(bar->rootObject());
        QCOMPARE(bar->engine(), m_form->engine());
        QCOMPARE(bar->status(), QQuickWidget::Ready);

        const QString own = QStringLiteral("AuthorizationModel");
        const QString other = QStringLiteral("statusBarModel");
        QCOMPARE(m_form->formContext()->contextProperty(own).value<QObject*>(),
            static_cast<QObject*>(m_form.get()));
        QVERIFY(!m_form->formContext()->contextProperty(other).isValid());
        QCOMPARE(
            bar->formContext()->contextProperty(other).value<QObject*>(), static_cast<QObject*>(bar.get()));
        QVERIFY(!bar->formContext()->contextProperty(own).isValid());
        // A property on the engine's root context would be visible to both forms, so neither name
        // may be found there.
        QVERIFY(!m_form->engine()->rootContext()->contextProperty(own).isValid());
        QVERIFY(!m_form->engine()->rootContext()->contextProperty(other).isValid());

        // The form goes first and the bar must still evaluate a binding: the engine and the bar's
        // context have to outlive the form.
        m_form.reset();
        bar->setStatusTitle(QStringLiteral("Linked"));
        QQmlExpression title(
            bar->formContext(), bar->rootObject(), QStringLiteral("statusBarModel.statusTitle"));
        QCOMPARE(title.evaluate().toString(), QStringLiteral("Linked"));
        QVERIFY(!title.hasError());

        // A new form finds the engine the bar keeps.
        NewForm();
        QCOMPARE(m_form->engine(), bar->engine());
        QVERIFY(m_form->rootObject());
    }

    // Before the service reports its state the fields take input: the button already has its caption.
    void captionBeforeTheService()
    {
        m_form.reset();
        m_form = std::make_unique<Form>();
        m_form->resize(800, 500);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        // ConnectToIDS() was not called, so no state has been reported and the status is still
        // Unknown.
        QCOMPARE(m_form->status(), Form::Unknown);
        QCOMPARE(Item("loginButton")->property("text").toString(), GetModule()->tr("ma1057"));
        NewForm();
    }

    // The form stays in Wait throughout, so the texts alone decide whether the button is enabled.
    void buttonNeedsBothFields()
    {
        Fill(QStringLiteral("trader"), QString());
        QVERIFY(!Item("loginButton")->isEnabled());
        Fill(QString(), QStringLiteral("pw"));
        QVERIFY(!Item("loginButton")->isEnabled());
        Fill(QStringLiteral("trader"), QStringLiteral("pw"));
        QVERIFY(Item("loginButton")->isEnabled());
    }

    void returnWhileProcessedCancels()
    {
        // The held service leaves the login unfinished, so the form stays in Processed long enough
        // to be cancelled.
        m_service->SetHold(true);
        Fill(QStringLiteral("  trader  "), QStringLiteral("pw"));
        Input("passwordField")->forceActiveFocus();
        QTest::keyClick(m_form.get(), Qt::Key_Return);
        QCOMPARE(m_form->status(), Form::Processed);
        QCOMPARE(m_form->PendingLogin(), QStringLiteral("trader"));
        // The service gets the login as typed, one separating space and then two leading ones,
        // while PendingLogin() holds it trimmed.
        QVERIFY(Log().contains(QStringLiteral("service authorize   trader  ")));
        QTest::keyClick(m_form.get(), Qt::Key_Return);
        QCOMPARE(Log().last(), QStringLiteral("service cancel"));
        QCOMPARE(m_form->status(), Form::Wait);
        // The button cancels too.
        Click("loginButton");
        QCOMPARE(m_form->status(), Form::Processed);
        Click("loginButton");
        QCOMPARE(m_form->status(), Form::Wait);
    }

    void refusedLoginKeepsNoPendingLogin()
    {
        // The handler is called directly, because with an empty password the button is disabled
        // and could not be clicked.
        m_form->LoginClicked(QStringLiteral("trader"), QString());
        QCOMPARE(m_form->status(), Form::Wait);
        QVERIFY(m_form->PendingLogin().isEmpty());
    }

    void withoutServiceEverythingIsDropped()
    {
        // The service goes away under a living form, which must notice it and ignore the requests
        // that follow. The log's last line stays the one from connecting.
        m_service.reset();
        QVERIFY(!m_form->IsConnected());
        Fill(QStringLiteral("trader"), QStringLiteral("pw"));
        Click("loginButton");
        m_form->NewDemoAccountClicked();
        m_form->LoginWithoutRegistration(1);
        QCOMPARE(m_form->status(), Form::Wait);
        QCOMPARE(Log().last(), QStringLiteral("service connected"));
        // Disconnecting after a shutdown calls nothing.
        m_form.reset();
        QCOMPARE(Log().last(), QStringLiteral("service connected"));
    }

    void firstFocusAndTabOrder_data()
    {
        QTest::addColumn<QByteArray>("logins");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("tabs");

        // With both fields empty the button is disabled and takes no part in the Tab order, so Tab
        // goes from the login to the password and back round to the login.
        QTest::newRow("no logins file: the login field")
            << QByteArray() << QStringLiteral("loginField")
            << QStringList { QStringLiteral("passwordField"), QStringLiteral("loginField") };
        QTest::newRow("last login without password: the password")
            << QByteArray("<File><Logins LastSelectedLogin=\"ann\"><Item Login=\"ann\"/></Logins></File>")
            << QStringLiteral("passwordField")
            << QStringList { QStringLiteral("loginField"), QStringLiteral("passwordField") };
        // A password an older version stored (fixtures/logins/make_password.sh TRADER14 Pa55word)
        // is read once, on its way to the secret store: the form is ready to log in.
        QTest::newRow("coded password is read: the button")
            << QByteArray("<File><Logins LastSelectedLogin=\"Trader1\"><Item Login=\"Trader1\" "
                          "IsRememberPassword=\"true\" Password=\"1CD108442101E7F021B003C4FF3D39FF\"/>"
                          "</Logins></File>")
            << QStringLiteral("loginButton")
            << QStringList { QStringLiteral("loginField"), QStringLiteral("passwordField") };
    }

    void firstFocusAndTabOrder()
    {
        QFETCH(QByteArray, logins);
        QFETCH(QString, first);
        QFETCH(QStringList, tabs);
        // init() has already built a form without a logins file, so a row with content writes the
        // file and builds the form again. The file is closed first to have its bytes on disk.
        if (!logins.isEmpty()) {
            QDir().mkpath(QFileInfo(LoginsFile()).path());
            QFile file(LoginsFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(logins);
            file.close();
            NewForm();
        }
        const auto focused = [this](const QString& name) {
            QQuickItem* item = Item(name.toLatin1().constData());
            // For a focus scope hasActiveFocus() is also true when an item inside it has the
            // focus, so a compound field counts as focused.
            return item && (item->hasActiveFocus());
        };
        // The focused control shows it: one focus frame is drawn, the focused control's.
        const auto framed = [this](const QString& name) {
            // Collects the visible focus frames of the whole form, not just those under the item.
            // A stray second frame elsewhere therefore fails the check, as does a single frame
            // outside the named control.
            QQuickItem* item = Item(name.toLatin1().constData());
            QList<QQuickItem*> shown;
            const std::function<void(QQuickItem*)> collect = [&](QQuickItem* under) {
                for (QQuickItem* child : under->childItems()) {
                    if (child->objectName() == QLatin1String("focusFrame") && child->isVisible())
                        shown << child;
                    collect(child);
                }
            };
            collect(m_form->rootObject());
            return item && shown.size() == 1
                && (shown.first()->parentItem() == item || item->isAncestorOf(shown.first()));
        };
        QVERIFY(focused(first));
        QVERIFY2(framed(first), qPrintable(first));
        for (const QString& next : tabs) {
            QTest::keyClick(m_form.get(), Qt::Key_Tab);
            QVERIFY2(focused(next), qPrintable(next));
            QVERIFY2(framed(next), qPrintable(next));
        }
        // Shift+Tab has to take the focus off the last control reached; where it goes is not
        // checked.
        QTest::keyClick(m_form.get(), Qt::Key_Backtab);
        QVERIFY(!focused(tabs.last()));
    }

    void practiceAccountFillsBothFields()
    {
        QSignalSpy completed(m_form.get(), &Form::userRegistrationCompleted);
        Click("practiceLink");
        // The signal has arrived by the time the click returns, so nothing is waited for.
        // Registering fills the fields but does not log in, and the status stays Wait.
        QCOMPARE(completed.count(), 1);
        QCOMPARE(Item("loginField")->property("text").toString(), QStringLiteral("practice7"));
        QCOMPARE(Item("passwordField")->property("text").toString(), QStringLiteral("secret7"));
        QCOMPARE(m_form->status(), Form::Wait);
    }

    void firstRunHidesPracticeLink()
    {
        QVERIFY(Item("practiceLink")->isVisible());
        // The flag is set before the form is rebuilt, as the form from init() was made with 0 and
        // shows the link.
        m_firstRun = 1;
        NewForm();
        QVERIFY(!Item("practiceLink")->isVisible());
    }

    void levelChoicePanel()
    {
        // Holding the service keeps the chosen level's login in Processed, so the title and the
        // links can be checked in that state.
        m_service->SetHold(true);
        Click("withoutRegistrationLink");
        QVERIFY(!Item("waitAuthorization")->isVisible());
        QVERIFY(Item("chooseTraderLevel")->isVisible());
        QCOMPARE(Item("levelTitle")->property("text").toString(), GetModule()->tr("ma1059"));
        Click("expertChoice");
        QCOMPARE(Log().last(), QStringLiteral("service level 4"));
        QCOMPARE(m_form->status(), Form::Processed);
        QCOMPARE(Item("levelTitle")->property("text").toString(), GetModule()->tr("ma1070"));
        // While the login runs the choices ignore clicks and the link cancels.
        Click("beginnerChoice");
        QCOMPARE(Log().last(), QStringLiteral("service level 4"));
        // The link has two roles: in Processed it cancels and leaves the level panel open, and in
        // Wait it returns to the login panel. Hence two clicks lead back.
        Click("backLink");
        QCOMPARE(Log().last(), QStringLiteral("service cancel"));
        QCOMPARE(m_form->status(), Form::Wait);
        QVERIFY(Item("chooseTraderLevel")->isVisible());
        Click("backLink");
        QVERIFY(Item("waitAuthorization")->isVisible());
        QVERIFY(!Item("chooseTraderLevel")->isVisible());
    }

    void loginWithoutRegistrationWhileLoggedInDoesNothing()
    {
        // Reports the state by hand, so the form counts as logged in without any login in the log.
        m_form->ServiceStateChanged(Ids::Logined);
        m_form->LoginWithoutRegistration(1);
        QVERIFY(!Log().last().startsWith(QStringLiteral("service level")));
    }

    void confirmedLoginBecomesLastLogin()
    {
        Fill(QStringLiteral(" ann "), QStringLiteral("pw"));
        Click("loginButton");
        // The service is not held here, and the confirmation may need the event loop, so the
        // status is polled. The stored login is trimmed, " ann " becoming "ann".
        QTRY_COMPARE(m_form->status(), Form::Logined);
        QCOMPARE(m_form->GetLoginInputModel()->GetLastLogin(), QStringLiteral("ann"));
        // init() removed the file, so its presence here would mean that the confirmed login had
        // already written it.
        QVERIFY(!QFile::exists(LoginsFile()));
    }

    // Run twice: inside a session bus with a secret service, and with no bus at all.
    void passwordStoreLine()
    {
        QQuickItem* line = Item("passwordStoreMissing");
        QVERIFY(line);
        // The environment of the run says which result is expected: with the variable set the
        // warning line must show and remembering passwords must be off.
        const bool noStore = qEnvironmentVariableIsSet("ZQ_EXPECT_NO_STORE");
        QCOMPARE(line->isVisible(), noStore);
        QCOMPARE(m_form->GetLoginInputModel()->CanRememberPasswords(), !noStore);
        // The login goes on either way.
        Fill(QStringLiteral("ann"), QStringLiteral("pw"));
        Click("loginButton");
        QTRY_COMPARE(m_form->status(), Form::Logined);
    }

    // The page draws the form's pixels as the form drew them when its scene filled the page and
    // its shadow was a picture of the panel's size, while the scene is only the panel's size
    // (and grows for the logins' drop-down list) and the shadow's picture only its corners.
    void pageDrawsTheWholePageForm_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<bool>("levelPanel");
        QTest::addColumn<int>("logins");

        // The panel is 545x302, so the sizes put the half pixel of centring on different axes. A
        // 1000x700 page leaves 455 and 398, offsets 227.5 and 199; 1001x577 leaves 456 and 275,
        // offsets 228 and 137.5. On the 540x299 page the panel overhangs by 5 and 3 pixels.
        QTest::newRow("login panel, even size") << QSize(1000, 700) << false << 0;
        QTest::newRow("login panel, odd size") << QSize(1001, 577) << false << 0;
        QTest::newRow("level panel, even size") << QSize(1000, 700) << true << 0;
        QTest::newRow("level panel, odd size") << QSize(1001, 577) << true << 0;
        QTest::newRow("page smaller than the panel") << QSize(540, 299) << false << 0;
        QTest::newRow("logins list below the panel") << QSize(1000, 800) << false << 12;
        QTest::newRow("logins list below the page") << QSize(801, 421) << false << 12;
    }

    void pageDrawsTheWholePageForm()
    {
        QFETCH(QSize, page);
        QFETCH(bool, levelPanel);
        QFETCH(int, logins);
        m_form.reset();
        if (logins > 0) {
            QByteArray file("<File><Logins>");
            for (int i = 0; i < logins; ++i)
                file += "<Item Login=\"trader" + QByteArray::number(i) + "\"/>";
            QDir().mkpath(QFileInfo(LoginsFile()).path());
            // The file is closed at the end of this block, before either form is built, so both
            // read the complete list: trader0 to trader11 for 12 logins.
            QFile out(LoginsFile());
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file + "</Logins></File>");
        }

        // Neither view has the keyboard, so no field shows a focus frame or a blinking cursor.
        QWidget window;
        auto* elsewhere = new QLineEdit(&window);
        // The line edit sits in a strip of 20 pixels below the page, outside the area that is
        // compared.
        elsewhere->setGeometry(0, page.height(), 100, 20);
        elsewhere->setFocus();
        window.resize(page.width(), page.height() + 20);
        // One form at a time: Qt Quick loses the pictures two live scenes share when both go.
        auto* loginPage = new MainGui::LoginPage(&window);
        loginPage->setGeometry(QRect(QPoint(0, 0), page));
        ShowInState(loginPage->Form(), levelPanel, logins > 0, [&] { window.show(); });
        // A failed check inside ShowInState() ends only that helper, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(
            FindItem(loginPage->Form(), levelPanel ? "chooseTraderLevel" : "waitAuthorization")->isVisible());
        // With the list open the scene grows beyond the panel, so the fixed size holds only
        // without logins.
        if (logins == 0)
            QCOMPARE(loginPage->Form()->size(), QSize(545, 302));
        // Both pictures are brought to RGB32, so the comparison is of colours and not of alpha or
        // format.
        const QImage drawn = loginPage->grab().toImage().convertToFormat(QImage::Format_RGB32);
        delete loginPage;

        // The scene the form drew before: the whole page, in a form's own properties.
        const QImage corners(QStringLiteral(":/backgroundShadow.png"));
        // A picture as large as the panel would need no stretching and the comparison would prove
        // nothing about it.
        QVERIFY(corners.size().width() < 545 && corners.size().height() < 302);
        QTemporaryDir folder;
        const QString shadow = folder.filePath(QStringLiteral("shadow.png"));
        QVERIFY(PanelSizeShadow(corners, QSize(545, 302), 20).save(shadow));
        auto* whole = new Form(&window);
        // Must be set before the component is created, because the scene's `source: panelShadow`
        // is looked up in this context.
        whole->formContext()->setContextProperty(QStringLiteral("panelShadow"), QUrl::fromLocalFile(shadow));
        whole->setResizeMode(QQuickWidget::SizeRootObjectToView);
        whole->setGeometry(QRect(QPoint(0, 0), page));
        // The scene comes from a string, so this address only serves as its base, from which types
        // such as WaitAuthorization are resolved.
        const QUrl url(QStringLiteral("qrc:/WholePageForm.qml"));
        auto* component = new QQmlComponent(whole->engine(), whole);
        component->setData(kWholePageForm, url);
        QVERIFY2(component->isReady(), qPrintable(component->errorString()));
        // Takes over the form's first root item. It is deleted only once setContent() has put the
        // new scene in its place, and before anything is drawn or searched by name.
        std::unique_ptr<QQuickItem> own(whole->rootObject());
        whole->setContent(url, component, component->create(whole->formContext()));
        own.reset();
        ShowInState(whole, levelPanel, logins > 0, [&] { whole->show(); });
        if (QTest::currentTestFailed())
            return;
        const QImage before = whole->grab().toImage().convertToFormat(QImage::Format_RGB32);
        delete whole;

        // Sizes are compared first, as the loops below read both pictures up to the page's edges.
        QCOMPARE(drawn.size(), page);
        QCOMPARE(before.size(), page);
        int differ = 0;
        QPoint first;
        // The count rises only for differing pixels, and the position is kept when it was still 0.
        // Scanning row by row makes that the topmost difference, and the leftmost one in its row.
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (drawn.pixel(x, y) != before.pixel(x, y) && differ++ == 0)
                    first = QPoint(x, y);
        QVERIFY2(differ == 0,
            qPrintable(QStringLiteral("%1 pixels differ, the first at %2,%3")
                           .arg(differ)
                           .arg(first.x())
                           .arg(first.y())));
    }
};

ZQ_SECRET_SERVICE_MAIN(tst_LoginForm)
#include "tst_loginform.moc"
