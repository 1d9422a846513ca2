// The settings window offscreen on the kit's fake core, driven with the mouse and keys: which
// pages open when, the remembered-login switches, the banner box, forgetting the logins, a
// module that refuses its settings and the proxy page's check of its numbers.

#include "api/brandingmessages.h"
#include "api/brandingrecords.h"
#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/gamemoderecords.h"
#include "framework/api/frameworkmessages.h"
#include "framework/levels/propertycontainer.h"
#include "framework/module/moduleexports.h"
#include "modules/shell/module/shellmodule.h"
#include "modules/shell/properties/mainpropertymanager.h"
#include "modules/shell/settings/formdialog.h"
#include "modules/shell/settings/settingsmodel.h"
#include "modules/shell/settings/settingswindow.h"
#include "shellformtest.h"
#include "shelltexts.h"
#include "testsupport/fakecore.h"

#include <QApplication>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

ZQ_DECLARE_MODULE(ShellModule)

namespace {

// The contrast ratio of two colours as the accessibility guidelines count it.
double Contrast(const QColor& a, const QColor& b)
{
    // Channels come as 0 to 1 from QColor. Each is made linear first, then weighted. The weights
    // add up to 1, so black gives 0 and white gives 1.
    const auto luminance = [](const QColor& c) {
        const auto channel
            = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter and the result
    // is at least 1. The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// One module is started in initTestCase and shared by the tests, while each test that needs a
// window opens its own. Login, game mode and window are undone in cleanup, so a test may assume it
// starts logged out, outside game mode and with no window.
class tst_SettingsWindow : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the core outlives the window and the container
    // declared below it.
    ZqTest::FakeCore m_core;
    ShellTexts m_texts;
    // The handle of the fake dealing module. It goes into the account record and also picks out
    // the messages sent to that module when they are counted.
    void* m_dealing = nullptr;
    // Only the address is used, as the session handle of the logged-in account.
    char m_session = 0;
    // Read by the core's answer when the module asks, so a test sets it before it starts the
    // module again.
    int m_companyType = 0;
    // What the dealing module returns when its changed settings are checked: 0 accepts them, 1
    // refuses them and also supplies a text.
    int m_dealingCheck = 0;
    // Lent to the module by pointer, not copied, so it has to stay in place while a window may use
    // it.
    levels::PropertyContainer m_dealingLive;
    std::unique_ptr<Gui::SettingsWindow> m_window;

    ShellModule& Shell() { return *ShellModule::Instance(); }
    // Plays the dealing module announcing a login. The record goes straight to the accounts
    // object, without passing through the fake core.
    void LogIn()
    {
        zqdDealAccount account;
        // Fields that are not set below stay zero. The copy of the name stops one byte short, so
        // the zero written here at its end terminates it.
        std::memset(static_cast<void*>(&account), 0, sizeof account);
        account.dealingInterface = m_dealing;
        account.account = &m_session;
        std::strncpy(account.name, "demo", sizeof account.name - 1);
        Shell().GetAccounts().ReceiveMessage(ZqDealingAddAccount, &account);
    }
    // Does nothing when nobody is logged in, so cleanup can call it after tests that never logged
    // in.
    void LogOut()
    {
        if (!Shell().GetAccounts().IsDealingLoggined())
            return;
        // A copy, so the record in the message does not depend on the accounts object's own one
        // while that is being removed.
        zqdDealAccount account = Shell().GetAccounts().GetAccount();
        Shell().GetAccounts().ReceiveMessage(ZqDealingDelAccount, &account);
    }
    // Builds and shows the window with whatever login and game mode are set at that moment, so a
    // test arranges those first. The reference is good until cleanup resets m_window.
    Gui::SettingsWindow& Open()
    {
        m_window = std::make_unique<Gui::SettingsWindow>();
        m_window->show();
        // Only a warning: the test goes on and its own checks decide.
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qWarning("the settings window was not exposed");
        // The tests that send Tab, Escape and Return depend on keyboard focus, which follows the
        // active window.
        QApplication::setActiveWindow(m_window.get());
        return *m_window;
    }
    QQuickItem* Root() { return m_window->rootObject(); }
    // Finds an item by its name in the window's QML tree. The warning puts the missing name in the
    // log before null goes back to the caller.
    QQuickItem* Item(const char* name)
    {
        QQuickItem* item = ShellTest::FindItem(Root(), QString::fromLatin1(name));
        if (!item)
            qWarning("no item %s", name);
        return item;
    }
    bool Shows(const char* page) { return Root()->property("shownPage").toString() == QLatin1String(page); }
    void Click(QQuickItem* item) { ShellTest::ClickItem(m_window.get(), item); }
    // A check box's box, at its left.
    void ClickBox(QQuickItem* box) { ShellTest::ClickItem(m_window.get(), box, QPointF(8, 8)); }
    void Type(QQuickItem* input, const QString& text) { ShellTest::TypeInto(m_window.get(), input, text); }

private slots:
    // Peers, answers and the receiver are set up before the module starts, so that anything it
    // asks while starting already gets its reply.
    void initTestCase()
    {
        // Installed before any window is built, so the texts are translated as they are first
        // read. The application does not take ownership, which is why the translator is a member.
        QCoreApplication::installTranslator(&m_texts);
        m_dealing = m_core.addPeer("DEALING", "QUORVEL", "VantorDealingQuorvel");
        m_core.addPeer("Windowcomponent", "QUORVEL", "Graphics Vantor");
        m_core.addPeer("Windowcomponent", "QUORVEL", "zqNewsVantor");
        // p1 is the address of a pointer. It is set to the live container itself, so the asker
        // sees the one that init empties.
        m_core.answer(m_dealing, CORE_GET_PROPERTY_CONTAINER, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            *reinterpret_cast<levels::PropertyContainer**>(p1) = &m_dealingLive;
            return 0;
        });
        // The result is read from the member at each call, so a test can change the module's mind
        // while the window is open. p2 is the buffer for the reason and is filled only on a
        // refusal with 1.
        m_core.answer(m_dealing, CORE_CHECK_PROPERTY_CONTAINER, [this](ZQ_WPARAM, ZQ_LPARAM p2) {
            if (m_dealingCheck == 1)
                std::strcpy(reinterpret_cast<char*>(p2), "Sounds cannot change during a deal");
            return m_dealingCheck;
        });
        m_core.answer(CORE_GET_TYPE_COMPANY, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            reinterpret_cast<csmTypeCompany*>(p1)->typeCompany = m_companyType;
            return 0;
        });
        // Hands what the fake core delivers to the module's own exported entry point.
        m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
            return ::ReceiveMessage(object, message, p1, p2);
        });
        QVERIFY(m_core.start<ShellModule>());
    }

    // The window goes before the module it works with is stopped.
    void cleanupTestCase()
    {
        m_window.reset();
        ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
        // Objects given to deleteLater wait for an event loop, and none runs from here on. This
        // destroys them while the application and the fake core still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Clearing the core drops the messages recorded so far, so the counts in a test are its own.
    // The answers set in initTestCase stay in force.
    void init()
    {
        m_dealingCheck = 0;
        m_dealingLive.Clear();
        m_core.clear();
    }

    // Runs after each test and data row, failed ones too. The window is destroyed first, so the
    // logout and the end of game mode do not reach an open one.
    void cleanup()
    {
        m_window.reset();
        LogOut();
        ShellTest::SendGameMode<CModule>(Shell(), false);
    }

    // Logged out only the proxy page opens; in game mode the proxy row is closed, and when the
    // terminal is not logged in either its page still shows and takes input.
    void pagesByLoginAndGameMode_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("game");
        QTest::addColumn<QString>("shown");
        // The rows that must be enabled; "shown" is the page that is up when the window opens. The
        // two differ in the last case, where a page is shown although no row is open.
        QTest::addColumn<QStringList>("open");
        const QStringList four { "mainSettings", "newsSettings", "lookAndSoundSettings",
            "indicatorSettings" };
        QTest::newRow("logged out") << false << false << "proxySettings" << QStringList { "proxySettings" };
        QTest::newRow("logged in") << true << false << "mainSettings"
                                   << (four + QStringList { "proxySettings" });
        QTest::newRow("game mode") << true << true << "mainSettings" << four;
        QTest::newRow("game mode, logged out") << false << true << "proxySettings" << QStringList();
    }

    void pagesByLoginAndGameMode()
    {
        QFETCH(bool, loggedIn);
        QFETCH(bool, game);
        QFETCH(QString, shown);
        QFETCH(QStringList, open);
        // Login and game mode are set before the window exists, so this tests how it is built, not
        // how it reacts to a change.
        if (loggedIn)
            LogIn();
        ShellTest::SendGameMode<CModule>(Shell(), game);
        Open();
        QCOMPARE(Root()->property("shownPage").toString(), shown);
        for (const char* page : { "mainSettings", "newsSettings", "lookAndSoundSettings", "proxySettings",
                 "indicatorSettings" }) {
            QQuickItem* row = Item(QByteArray("row_") + page);
            QCOMPARE(row->property("rowEnabled").toBool(), open.contains(QLatin1String(page)));
            // Closed rows are clicked as well, since they must not switch the page.
            Click(row);
            // An open row shows its page. A closed one leaves the page as it was, so its own page
            // can be up only if it was there from the start. That is the last data row:
            // proxySettings is closed, yet still shown after clicks on other closed rows.
            QCOMPARE(Shows(page), open.contains(QLatin1String(page)) || shown == QLatin1String(page));
        }
        // Covers both logged-out cases. In game mode the click on the row does nothing, but the
        // page already up must still take the tick and the text.
        if (!loggedIn) {
            Click(Item("row_proxySettings"));
            QVERIFY(Shows("proxySettings"));
            ClickBox(Item("useProxy"));
            QVERIFY(Item("useProxy")->property("checked").toBool());
            Type(Item("proxyAddress"), QStringLiteral("proxy.lan"));
            QCOMPARE(Item("proxyAddress")->property("text").toString(), QStringLiteral("proxy.lan"));
        }
    }

    // The rows and the footer's buttons carry their own names.
    void rowAndButtonTexts()
    {
        LogIn();
        Open();
        QStringList rows;
        // Collects every child that has a text property. The comparison with five names therefore
        // also fails if a row has no text child or more than one.
        for (const char* page :
            { "mainSettings", "newsSettings", "lookAndSoundSettings", "proxySettings", "indicatorSettings" })
            for (QQuickItem* child : Item(QByteArray("row_") + page)->childItems())
                if (child->property("text").isValid())
                    rows << child->property("text").toString();
        QCOMPARE(rows, QStringList({ "Main", "News", "Appearance and Sound", "Proxy", "Indicators" }));
        QCOMPARE(Item("saveAndClose")->property("text").toString(), QStringLiteral("Save and Close"));
        QCOMPARE(
            Item("closeWithoutSaving")->property("text").toString(), QStringLiteral("Close without saving"));
    }

    // Texts fit their boxes and read on them: the current page's name on the shared current-row
    // picture, a sound file's path longer than its box with both its ends.
    void textsFitTheirBoxes()
    {
        LogIn();
        Open();
        Click(Item("row_lookAndSoundSettings"));
        QVERIFY(Shows("lookAndSoundSettings"));
        QColor ink;
        for (QQuickItem* child : Item("row_lookAndSoundSettings")->childItems())
            if (child->property("text").isValid())
                ink = child->property("color").value<QColor>();
        // Smooth scaling down to a single pixel blends the whole picture into one average colour
        // to hold the text against.
        const QImage picture = QImage(QStringLiteral(":/backgroundCurrentRowTable.png"))
                                   .convertToFormat(QImage::Format_ARGB32)
                                   .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // A resource that cannot be loaded gives a null image, and converting and scaling leave it
        // null, so one check after the chain is enough.
        QVERIFY(!picture.isNull());
        const double contrast = Contrast(ink, QColor(picture.pixel(0, 0)));
        // 4.5 is the least ratio the guidelines accept for text of normal size. On failure the
        // measured ratio is printed.
        QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));

        // The sound model is reached through the QML context and called by name, so the test needs
        // no header for its type.
        QObject* sounds
            = QQmlEngine::contextForObject(Root())->contextProperty("soundModel").value<QObject*>();
        QVERIFY(sounds);
        const QString path = QStringLiteral("/opt/solvane/terminal/Resources/snd/startVantor.wav");
        // invokeMethod returns false when there is no such invokable method, so a renamed one
        // fails here and not in the checks after it.
        QVERIFY(QMetaObject::invokeMethod(sounds, "SetSoundFileName", Q_ARG(QString, path)));
        // The field's own text stays the full path. Only the item that draws it, soundFileText, is
        // shortened.
        QCOMPARE(Item("soundFile")->property("text").toString(), path);
        QQuickItem* shown = Item("soundFileText");
        QVERIFY(shown->property("truncated").toBool());
        QVERIFY(shown->property("contentWidth").toReal() <= shown->width());
        // Cutting in the middle keeps both the leading folders and the file name readable.
        QCOMPARE(shown->property("elide").toInt(), int(Qt::ElideMiddle));
    }

    // Unticking "Remember login" clears the password switch and closes its box; ticking it again
    // gives the switch the box's state back.
    void rememberLoginHoldsThePassword()
    {
        LogIn();
        Open();
        settings::SettingsModel& model = *m_window->GetSettingsModel();
        QQuickItem* login = Item("saveLogin");
        QQuickItem* password = Item("savePassword");
        // Both switches are on at first, which the steps below rely on.
        QVERIFY(login->property("checked").toBool());
        QVERIFY(model.getSavePassword());
        ClickBox(login);
        QVERIFY(!model.getSaveLogin());
        QVERIFY(!model.getSavePassword());
        // The box is closed but keeps its tick, while the model already says false. That kept tick
        // is what the second click on the login box restores.
        QVERIFY(!password->property("checkEnabled").toBool());
        QVERIFY(password->property("checked").toBool());
        ClickBox(login);
        QVERIFY(model.getSaveLogin());
        QVERIFY(model.getSavePassword());
        ClickBox(password);
        QVERIFY(!model.getSavePassword());
        // The same round trip with the password box unticked: the model must stay false, which
        // shows that the box's state comes back and not a fixed true.
        ClickBox(login);
        ClickBox(login);
        QVERIFY(!model.getSavePassword());
    }

    void bannerBoxByCompanyType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("banner");
        // Height of the block that holds the banner box: without that box it is 20 lower, so no
        // gap is left.
        QTest::addColumn<int>("height");
        QTest::newRow("ORIM") << 0 << true << 48;
        QTest::newRow("NEXA") << 1 << false << 28;
    }

    void bannerBoxByCompanyType()
    {
        QFETCH(int, type);
        QFETCH(bool, banner);
        QFETCH(int, height);
        m_companyType = type;
        // The module is already running. Starting it again makes it ask for the company type anew,
        // so m_companyType has to be set first.
        QCOMPARE(::ReceiveMessage(nullptr, CORE_START_MODULE, 0, 0), 0);
        LogIn();
        Open();
        Click(Item("row_lookAndSoundSettings"));
        QVERIFY(Shows("lookAndSoundSettings"));
        QCOMPARE(Item("showBanners")->isVisible(), banner);
        QCOMPARE(int(Item("appearanceBlock")->height()), height);
    }

    void forgettingLogins_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }

    void forgettingLogins()
    {
        QFETCH(bool, yes);
        LogIn();
        Open();
        bool shown = false;
        QString question;
        // Armed before the click, because the question is modal and the click returns only once it
        // has been closed. The handler answers it from inside that wait.
        ShellTest::WhenShown<Gui::FormDialog>(
            [yes, &question](Gui::FormDialog* form) {
                // Read before the form is answered, while its items are certainly there.
                question = form->rootObject()
                               ->findChild<QObject*>(QStringLiteral("accept"))
                               ->property("text")
                               .toString();
                if (yes)
                    form->ContinueWork();
                else
                    form->Close();
            },
            &shown);
        Click(Item("clearLogins"));
        // With "No" the expected count is zero, which would also fit a click that did nothing.
        // This shows that the question did come up.
        QVERIFY(shown);
        QCOMPARE(question, QStringLiteral("Yes"));
        QCOMPARE(m_core.count(ZQDEALING_CLEAR_SAVED_LOGINS, m_dealing), yes ? 1 : 0);
    }

    // A module that refuses its copy keeps the window open with its text; nothing is handed back.
    void aRefusedCopyKeepsTheWindowOpen()
    {
        LogIn();
        Open();
        QSignalSpy accepted(m_window.get(), &Gui::BaseQmlForm::Accept);
        ClickBox(Item("showHints"));
        // Set after the window is open, so it is the check made on saving that is refused.
        m_dealingCheck = 1;
        Click(Item("saveAndClose"));
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(m_window->ErrorText(), QStringLiteral("Sounds cannot change during a deal"));
        QCOMPARE(Item("rejection")->property("text").toString(), m_window->ErrorText());
        QVERIFY(Item("rejection")->isVisible());
        // Counted over all receivers: one refusal holds back the settings of the other modules
        // too.
        QCOMPARE(m_core.count(CORE_SET_PROPERTY_CONTAINER), 0);
        // The same window must recover once the module agrees. One Accept after two clicks shows
        // that the refused save emitted none.
        m_dealingCheck = 0;
        Click(Item("saveAndClose"));
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(m_core.count(CORE_SET_PROPERTY_CONTAINER, m_dealing), 1);
    }

    // Tab walks the window's controls, and the one with the keyboard focus shows it: exactly one
    // focus frame is drawn, round the focused control, in the highlight colour.
    void tabShowsTheFocus()
    {
        LogIn();
        Open();
        QList<QQuickItem*> frames;
        // A std::function, since the lambda calls itself by name. It walks the visual children and
        // takes the frames once; later only their visibility is looked at.
        const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) {
                if (child->objectName() == QLatin1String("focusFrame"))
                    frames << child;
                collect(child);
            }
        };
        collect(Root());
        QVERIFY(!frames.isEmpty());
        QSet<QQuickItem*> reached;
        for (int step = 0; step < 8; ++step) {
            QTest::keyClick(m_window.get(), Qt::Key_Tab);
            QQuickItem* focused = m_window->quickWindow()->activeFocusItem();
            // The window must have a focused item after each Tab, and not merely the root. The
            // step's number is printed on failure.
            QVERIFY2(focused && focused != Root(), qPrintable(QString::number(step)));
            reached.insert(focused);
            QList<QQuickItem*> shown;
            for (QQuickItem* frame : frames)
                if (frame->isVisible())
                    shown << frame;
            QCOMPARE(shown.size(), 1);
            // Each frame refers to the control it surrounds, which ties the visible frame to the
            // focused item and not just to any one.
            QCOMPARE(shown.first()->property("control").value<QQuickItem*>(), focused);
            // Scene coordinates are used below as positions in the grabbed picture, which fits a
            // device pixel ratio of 1.
            const QRectF rect = shown.first()->mapRectToScene(
                QRectF(0, 0, shown.first()->width(), shown.first()->height()));
            const QImage image = m_window->grabFramebuffer();
            int highlight = 0;
            // Both ends are included, so the scan may step one pixel past the picture. The
            // contains test comes first and keeps pixelColor inside it.
            for (int x = int(rect.left()); x <= int(rect.right()); ++x)
                for (int y = int(rect.top()); y <= int(rect.bottom()); ++y)
                    highlight
                        += image.rect().contains(x, y) && image.pixelColor(x, y) == QColor(0x38, 0x74, 0xd8);
            // Only pixels of exactly the highlight colour count, so blended edge pixels do not.
            // More than ten rules out a stray match.
            QVERIFY2(highlight > 10, qPrintable(focused->objectName()));
        }
        // Eight steps that stayed on one control would pass the checks above, so at least two
        // different ones are required.
        QVERIFY(reached.size() > 1);
    }

    // Escape closes without saving, also from inside an input.
    void escapeCloses()
    {
        // Logged out, the window opens on the proxy page, so its items can be used without
        // choosing a row.
        Open();
        QSignalSpy rejected(m_window.get(), &Gui::BaseQmlForm::Reject);
        ClickBox(Item("useProxy"));
        Type(Item("proxyAddress"), QStringLiteral("10.9.9.9"));
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(m_core.count(CORE_SET_PROPERTY_CONTAINER), 0);
    }

    // The proxy page's port and test time must be numbers while the proxy is on; saving, by the
    // button or by Enter, waits for them.
    void proxyNumbersGateTheSave()
    {
        Open();
        QSignalSpy accepted(m_window.get(), &Gui::BaseQmlForm::Accept);
        QQuickItem* save = Item("saveAndClose");
        QVERIFY(!Item("proxyPort")->isEnabled());
        // While the proxy is off the field is disabled, and trying to empty it must not block
        // saving.
        Type(Item("proxyPort"), QString());
        QVERIFY(save->isEnabled());
        ClickBox(Item("useProxy"));
        QVERIFY(Item("proxyPort")->isEnabled());
        QVERIFY(Item("testProxy")->isEnabled());
        Type(Item("proxyPort"), QString());
        QVERIFY(!save->isEnabled());
        // Return must respect the same condition as the disabled button.
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QCOMPARE(accepted.count(), 0);
        // The field drops what is not a digit, so "8x0" leaves 80, and a valid port opens the
        // button again.
        Type(Item("proxyPort"), QStringLiteral("8x0"));
        QCOMPARE(Item("proxyPort")->property("text").toString(), QStringLiteral("80"));
        QVERIFY(save->isEnabled());
        // The test time blocks saving on its own, with the port already valid.
        Type(Item("proxyTestTime"), QString());
        QVERIFY(!save->isEnabled());
        Type(Item("proxyTestTime"), QStringLiteral("7"));
        Type(Item("proxyAddress"), QStringLiteral("10.1.2.3"));
        QVERIFY(save->isEnabled());
        // Puts the focus into an input, so that Return is shown to save from there as well.
        Click(Item("proxyAddress"));
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QCOMPARE(accepted.count(), 1);
        // Reads the module's own settings, not the window's copy. In group 5, id 4 is the switch,
        // 5 the address, 6 the port and 9 the test time. Each fallback differs from the expected
        // value, so a property that was never stored fails.
        const levels::PropertyContainer& main
            = Shell().GetProvider<MainPropertyManager>()->GetProvider()->GetProperties();
        QCOMPARE(main.GetProperty<bool>(5, 4, false), true);
        QCOMPARE(main.GetProperty<QString>(5, 5, QString()), QStringLiteral("10.1.2.3"));
        QCOMPARE(main.GetProperty<int>(5, 6, 0), 80);
        QCOMPARE(main.GetProperty<int>(5, 9, 0), 7);
    }
};

QTEST_MAIN(tst_SettingsWindow)
#include "tst_settingswindow.moc"
