// The main window's File menu on the kit's fake core: its entries and their states over the
// login, busy, game, deposit, password and adding-component inputs, the dealing desk's forms
// and the links the entries open, the shortcuts and the close of a session.

#include "api/brandingmessages.h"
#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/gamemoderecords.h"
#include "framework/module/moduleexports.h"
#include "gui/dialogs/dialogpresenter.h"
#include "gui/qml/formaddressnotice.h"
#include "gui/widgets/menumnemonics.h"
#include "modules/dealing/api/formrecords.h"
#include "modules/shell/about/formaboutplatform.h"
#include "modules/shell/dialogs/exitrequestregistration.h"
#include "modules/shell/dialogs/formconfirmexit.h"
#include "modules/shell/gui/mainwindow.h"
#include "modules/shell/menu/mainwindowmenubar.h"
#include "modules/shell/module/shellmodule.h"
#include "modules/shell/settings/settingswindow.h"
#include "shellformtest.h"
#include "shelltexts.h"
#include "testsupport/fakecore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <cstring>

// Runs the shell module against a fake core and checks its File menu through simulated mouse
// clicks and key presses. One module and one main window, started in initTestCase, serve all the
// cases, so init and cleanup put the flags, the modes and the login back between them. A case sets
// its inputs, opens the menu or presses a key, then looks at the actions, the messages the fake
// core recorded, or the links gathered in m_opened. Where a modal window will appear, its answer
// is installed before the click or key that opens it, because that call comes back after the
// window has closed.
ZQ_DECLARE_MODULE(ShellModule)

namespace {

void PutText(ZQ_WPARAM record, size_t offset, const std::u16string& text)
{
    std::memcpy(reinterpret_cast<char*>(record) + offset, text.c_str(), (text.size() + 1) * sizeof(char16_t));
}

} // namespace

class tst_ShellMenu : public QObject
{
    Q_OBJECT

private:
    ZqTest::FakeCore m_core;
    ShellTexts m_texts;
    // The fake dealing peer: LogIn names it as the account's interface, and the message checks
    // compare against it.
    void* m_dealing = nullptr;
    // Its value is never used; its address serves as the account handle, which lets a test
    // recognise the account in a recorded message.
    char m_session = 0;
    // This flag and the next are read by the peer's answers at the moment the shell asks, so a
    // case can change them without registering the answers again.
    bool m_busy = false;
    bool m_temporary = false;
    // Links caught by OpenedUrl in the order they were opened; emptied before each case.
    QList<QUrl> m_opened;

    // Valid once initTestCase has started the module; Window() also needs the main window to have
    // been started.
    ShellModule& Shell() { return *ShellModule::Instance(); }
    Gui::MainWindow& Window() { return *Shell().GetMainWindow(); }
    // Null when the window carries a menu bar of another class; entriesInOrder checks for that,
    // while the other helpers dereference the result.
    MainGui::MainWindowMenuBar* MenuBar()
    {
        return qobject_cast<MainGui::MainWindowMenuBar*>(Window().menuBar());
    }
    // Looks through the File menu first, then the information submenu, and returns the first
    // action whose text without its mnemonic equals the given one, or null. The match is exact,
    // which keeps "About Solvane" and "About Solvane..." apart.
    QAction* Entry(const QString& text)
    {
        for (QMenu* menu : { MenuBar()->FileMenu(), MenuBar()->InformationMenu() })
            for (QAction* action : menu->actions())
                if (Gui::WithoutMnemonic(action->text()) == text)
                    return action;
        return nullptr;
    }
    // Hands an account straight to the shell's account list, with no login form involved. As the
    // rows of entryStates show, type 1 has all entries enabled, while for type 0 the temporary
    // flag decides which entry is hidden.
    void LogIn(int32_t type)
    {
        zqdDealAccount account;
        // Zeroing the whole record leaves no field undefined and also supplies the terminator for
        // the name, since strncpy below stops one byte short of the array's end.
        std::memset(static_cast<void*>(&account), 0, sizeof account);
        account.dealingInterface = m_dealing;
        account.account = &m_session;
        account.type = type;
        std::strncpy(account.name, "demo", sizeof account.name - 1);
        Shell().GetAccounts().ReceiveMessage(ZqDealingAddAccount, &account);
    }
    void LogOut()
    {
        // Lets cleanup call this after cases that never logged in.
        if (!Shell().GetAccounts().IsDealingLoggined())
            return;
        // A local copy, so that the record passed with the removal does not lie in the list that
        // is being changed.
        zqdDealAccount account = Shell().GetAccounts().GetAccount();
        Shell().GetAccounts().ReceiveMessage(ZqDealingDelAccount, &account);
    }
    // Opens the File menu with the mouse, as a user does, and closes it again.
    void OpenFileMenu()
    {
        MainGui::MainWindowMenuBar* bar = MenuBar();
        // The bar holds a single entry, File, so the first action's rectangle is the place to
        // click.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().first()).center());
        QTRY_VERIFY(bar->FileMenu()->isVisible());
        // The actions keep the states they got on opening, so callers can read them with no popup
        // left over the window.
        bar->FileMenu()->hide();
    }
    // Clicks an entry of the File menu, or of its information submenu, with the mouse.
    void Click(const QString& text)
    {
        MainGui::MainWindowMenuBar* bar = MenuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().first()).center());
        QTRY_VERIFY(bar->FileMenu()->isVisible());
        QMenu* menu = bar->FileMenu();
        QAction* action = Entry(text);
        QVERIFY2(action, qPrintable(text));
        // An entry that is not in the File menu itself sits in the information submenu, which has
        // to be open before the entry has a place on the screen to click.
        if (!menu->actions().contains(action)) {
            QAction* information = bar->InformationMenu()->menuAction();
            // The pointer is moved onto the submenu's entry first, as a user's would be, and then
            // clicked.
            QTest::mouseMove(menu, menu->actionGeometry(information).center());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(information).center());
            menu = bar->InformationMenu();
            QTRY_VERIFY(menu->isVisible());
        }
        // The click goes to whichever menu holds the entry. When the entry opens a modal window,
        // this call returns after that window is gone.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }

public slots:
    // QDesktopServices finds this slot by the name given as a string to setUrlHandler, so renaming
    // it means changing those strings too; the compiler would not notice.
    void OpenedUrl(const QUrl& url) { m_opened << url; }

private slots:
    void initTestCase()
    {
        // Installed before the module starts, so that texts translated while the window is being
        // built already pass through it. The tests find entries by these texts.
        QCoreApplication::installTranslator(&m_texts);
        // With handlers for both schemes, an opened link lands in m_opened and no browser or mail
        // program is started.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "OpenedUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "OpenedUrl");
        m_dealing = m_core.addPeer("DEALING", "QUORVEL", "VantorDealingQuorvel");
        // The answer goes out through p2 as a bool, while the return value 0 reports that the
        // message was handled.
        m_core.answer(m_dealing, ZQDEALING_IS_BUSY, [this](ZQ_WPARAM, ZQ_LPARAM p2) {
            *reinterpret_cast<bool*>(p2) = m_busy;
            return 0;
        });
        m_core.answer(m_dealing, ZQDEALING_IS_TEMPORARY_ACCOUNT, [this](ZQ_WPARAM, ZQ_LPARAM p2) {
            *reinterpret_cast<bool*>(p2) = m_temporary;
            return 0;
        });
        // Constantly true, so the "authorizing" row of entryStates depends on the flag it sets in
        // the shell itself.
        m_core.answer(m_dealing, ZQDEALING_IS_AUTHORIZATION_COMPLETED, [](ZQ_WPARAM, ZQ_LPARAM p2) {
            *reinterpret_cast<bool*>(p2) = true;
            return 0;
        });
        // Each offset is the byte position of one address in the record, and linksOpenTheBrowser
        // ties them to the menu: 0 is the official site, 2048 the feedback address, 15356 the
        // support button and 17404 the help. A change to the record's layout has to be followed
        // here.
        m_core.answer(CORE_GET_CUSTOMIZE_SITE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
            PutText(p1, 0, u"https://site.example/");
            PutText(p1, 2048, u"mailto:support@site.example");
            PutText(p1, 15356, u"https://chat.example/support");
            PutText(p1, 17404, u"https://help.example/");
            return 0;
        });
        // Offset 0 is the address behind "Manage Trading Account", 4096 the one behind "Trading
        // Rules".
        m_core.answer(CORE_GET_ACCOUNT_INFO, [](ZQ_WPARAM p1, ZQ_LPARAM) {
            PutText(p1, 0, u"https://cabinet.example/");
            PutText(p1, 4096, u"https://rules.example/");
            return 0;
        });
        // Keeps the record's contents in the log, because the tests read the form number after the
        // click has returned, when the sender's own record may no longer exist.
        m_core.copyRecord(ZQDEALING_SHOW_WINDOW, sizeof(idsShowWindowParams), true);
        // Delivers what the fake core sends to the module through the module's exported
        // ReceiveMessage; set before the module starts, so that messages sent during the start
        // arrive too.
        m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
            return ::ReceiveMessage(object, message, p1, p2);
        });
        QVERIFY(m_core.start<ShellModule>());
        // Comes before the first use of Window(), which dereferences the main window without a
        // check.
        QCOMPARE(::ReceiveMessage(nullptr, CORE_START_MAIN_WINDOW, 0, 0), 0);
        Window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window()));
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
        // Objects handed to deleteLater would otherwise wait for an event loop; this destroys them
        // while the application still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs before each data row, not just once per test function, so no row sees the modes of the
    // one before it.
    void init()
    {
        m_busy = false;
        m_temporary = false;
        m_opened.clear();
        ShellTest::SendGameMode<CModule>(Shell(), false);
        Shell().SetIsAuthorizationInProcess(false);
        Window().ResetAddingComponentMode();
        // Last, so that messages caused by the resets above do not count in the case's own checks.
        m_core.clear();
    }

    // Runs after a failed row as well, so an account cannot stay logged in for the next one.
    void cleanup() { LogOut(); }

    // The window carries the menu bar (a menu bar of its own shows nothing on Linux), and the
    // one support button in the tab widget's corner.
    void entriesInOrder()
    {
        QVERIFY(MenuBar());
        QCOMPARE(MenuBar()->parentWidget(), &Window());
        // The button is looked for in the whole window, so a second one anywhere below it would
        // fail here.
        QCOMPARE(Window().findChildren<QPushButton*>(QStringLiteral("supportButton")).size(), 1);
        QCOMPARE(MenuBar()->actions().size(), 1);
        QCOMPARE(MenuBar()->actions().first()->text(), QStringLiteral("&File"));
        QStringList file;
        // Separators are written as "-", which makes the grouping part of the comparison as well
        // as the order.
        for (QAction* action : MenuBar()->FileMenu()->actions())
            file << (action->isSeparator() ? QStringLiteral("-") : Gui::WithoutMnemonic(action->text()));
        QCOMPARE(file,
            QStringList({ "Manage Trading Account", "Deposit Funds", "Change Deposit...", "-",
                "Quotation Mode...", "Support by Levels...", "Change Password...", "-", "Information",
                "Feedback", "Settings...", "-", "Close Session", "Exit" }));
        QStringList information;
        for (QAction* action : MenuBar()->InformationMenu()->actions())
            information << Gui::WithoutMnemonic(action->text());
        QCOMPARE(information,
            QStringList({ "Account Info...", "Trading Rules", "Visit Official Website",
                "Versions Information...", "About Solvane", "About Solvane..." }));
        // The roles let a platform with an application menu, such as macOS, move these two entries
        // there.
        QCOMPARE(Entry("Settings...")->menuRole(), QAction::PreferencesRole);
        QCOMPARE(Entry("Exit")->menuRole(), QAction::QuitRole);
    }

    // E not authorizing, L logged in, B busy, G game mode, D deposit changeable, P password
    // changeable, A adding a component; the entries enabled (and the ones hidden) as the menu opens.
    void entryStates_data()
    {
        QTest::addColumn<bool>("authorizing");
        // Also the argument for LogIn: type 1 is used for the plain logged-in rows, type 0 for the
        // temporary and the real account.
        QTest::addColumn<int>("account"); // -1 none, else the account type
        QTest::addColumn<bool>("temporary");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("game");
        QTest::addColumn<bool>("adding");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("hidden");
        const QStringList all { "Manage Trading Account", "Deposit Funds", "Change Deposit...",
            "Quotation Mode...", "Support by Levels...", "Change Password...", "Information",
            "Account Info...", "Trading Rules", "Visit Official Website", "Versions Information...",
            "About Solvane", "About Solvane...", "Feedback", "Settings...", "Close Session", "Exit" };
        // These seven are enabled in each row, logged out or not, so most rows are written as this
        // list plus what their state adds.
        const QStringList links { "Manage Trading Account", "Information", "Trading Rules",
            "Visit Official Website", "About Solvane", "Feedback", "Exit" };
        QTest::newRow("logged out") << false << -1 << false << false << false << false
                                    << (links + QStringList { "About Solvane...", "Settings..." })
                                    << QStringList { "Change Deposit...", "Change Password..." };
        QTest::newRow("logged in") << false << 1 << false << false << false << false << all << QStringList();
        QTest::newRow("authorizing") << true << 1 << false << false << false << false
                                     << (links + QStringList { "About Solvane..." }) << QStringList();
        QTest::newRow("busy")
            << false << 1 << false << true << false << false
            << (links + QStringList { "Account Info...", "Versions Information...", "About Solvane..." })
            << QStringList();
        // Compared with the full list, just the quotation mode, the support by levels and the
        // password change are missing: 14 of 17 entries remain.
        QTest::newRow("game mode") << false << 1 << false << false << true << false
                                   << (links
                                          + QStringList { "Deposit Funds", "Change Deposit...",
                                              "Account Info...", "Versions Information...",
                                              "About Solvane...", "Settings...", "Close Session" })
                                   << QStringList();
        QTest::newRow("adding a component") << false << 1 << false << false << false << true
                                            << (links + QStringList { "Close Session" }) << QStringList();
        // The negative lookahead keeps each text that does not begin with "Change Password", so 16
        // of the 17 entries are expected to be enabled.
        QTest::newRow("temporary account") << false << 0 << true << false << false << false
                                           << (all.filter(QRegularExpression("^(?!Change Password)")))
                                           << QStringList { "Change Password..." };
        // A hidden entry is not enabled either.
        QTest::newRow("real account")
            << false << 0 << false << false << false << false
            << (all.filter(QRegularExpression("^(?!Change Deposit)"))) << QStringList { "Change Deposit..." };
    }

    // Applies the row's inputs first and opens the menu afterwards, because the states are those
    // the entries have as the menu opens.
    void entryStates()
    {
        QFETCH(bool, authorizing);
        QFETCH(int, account);
        QFETCH(bool, temporary);
        QFETCH(bool, busy);
        QFETCH(bool, game);
        QFETCH(bool, adding);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, hidden);
        m_temporary = temporary;
        m_busy = busy;
        // The value -1 skips the login, leaving the shell logged out as cleanup left it.
        if (account >= 0)
            LogIn(account);
        ShellTest::SendGameMode<CModule>(Shell(), game);
        if (adding)
            Window().RunAddingComponentMode(m_dealing);
        Shell().SetIsAuthorizationInProcess(authorizing);
        OpenFileMenu();
        QStringList on, off;
        for (QMenu* menu : { MenuBar()->FileMenu(), MenuBar()->InformationMenu() })
            for (QAction* action : menu->actions()) {
                // Separators are actions too and would add empty texts to the lists.
                if (action->isSeparator())
                    continue;
                if (action->isEnabled())
                    on << Gui::WithoutMnemonic(action->text());
                if (!action->isVisible())
                    off << Gui::WithoutMnemonic(action->text());
            }
        // The expected list is put together from pieces, not in menu order, so both sides are
        // sorted. The hidden entries are not: the rows must give them in menu order, "Change
        // Deposit..." before "Change Password...".
        enabled.sort();
        on.sort();
        QCOMPARE(on, enabled);
        QCOMPARE(off, hidden);
    }

    void formsReachTheDealingModule_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("form");
        QTest::newRow("change password") << "Change Password..." << int(FormChangePassword);
        QTest::newRow("quote mode") << "Quotation Mode..." << int(FormChangeQuoteMode);
        QTest::newRow("change deposit") << "Change Deposit..." << int(FormChangeDeposit);
        QTest::newRow("versions") << "Versions Information..." << int(FormDealingVersion);
        QTest::newRow("support by levels") << "Support by Levels..." << int(FormChangeStudyMode);
        QTest::newRow("account information") << "Account Info..." << int(FormAccountInformation);
        QTest::newRow("deposit funds") << "Deposit Funds" << int(FormDepositFunds);
    }

    void formsReachTheDealingModule()
    {
        QFETCH(QString, entry);
        QFETCH(int, form);
        // Type 1, not temporary, is the state in which all the entries of this table are enabled.
        LogIn(1);
        Click(entry);
        // init emptied the log, so exactly one message means that the click asked for one form and
        // nothing else asked for another.
        const auto shown = m_core.take(ZQDEALING_SHOW_WINDOW);
        QCOMPARE(int(shown.size()), 1);
        QCOMPARE(shown[0].object, m_dealing);
        QCOMPARE(int(shown[0].as<idsShowWindowParams>().form), form);
        // The account handle that LogIn stored travels in p1, which shows that the form is opened
        // for the logged-in account.
        QCOMPARE(shown[0].p1, reinterpret_cast<ZQ_WPARAM>(&m_session));
    }

    void linksOpenTheBrowser_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("manage account") << "Manage Trading Account" << QUrl("https://cabinet.example/");
        QTest::newRow("feedback") << "Feedback" << QUrl("mailto:support@site.example");
        QTest::newRow("rules") << "Trading Rules" << QUrl("https://rules.example/");
        QTest::newRow("site") << "Visit Official Website" << QUrl("https://site.example/");
        QTest::newRow("help") << "About Solvane" << QUrl("https://help.example/");
        // An empty entry name stands for the support button, which is outside the menu.
        QTest::newRow("support button") << QString() << QUrl("https://chat.example/support");
    }

    // No login is made: the entries used here are enabled when logged out as well.
    void linksOpenTheBrowser()
    {
        QFETCH(QString, entry);
        QFETCH(QUrl, url);
        if (entry.isEmpty()) {
            auto* button = Window().findChild<QPushButton*>(QStringLiteral("supportButton"));
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            Click(entry);
        }
        // Compares the whole list, so a link opened twice fails just as a wrong one does.
        QTRY_COMPARE(m_opened, QList<QUrl> { url });
    }

    // With no browser to start, help (F1) says so in the window and gives the address as text
    // the user can select, and a Copy button that puts it on the clipboard.
    void helpWithoutBrowserSaysSo()
    {
        LogIn(1);
        // Without the handler, an https link goes to the desktop's own way of opening it; the case
        // therefore depends on the machine having no browser to start.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QGuiApplication::clipboard()->clear();
        QString message;
        QString address;
        QString selected;
        QString copied;
        bool shown = false;
        // Whatever shows is closed before the test ends.
        QTimer guard;
        // Fires inside the modal window's own event loop, so a window nobody answers is closed
        // after 8 seconds and cannot hang the run. Being a local, the timer is gone once the case
        // returns.
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        guard.start(8000);
        // Qt matches a window's shortcuts while that window is active, so F1 would do nothing
        // otherwise.
        QApplication::setActiveWindow(&Window());
        ShellTest::WhenShown<Gui::FormAddressNotice>(
            [&](Gui::FormAddressNotice* form) {
                // The message is a property of the QML context, not of an item. Without a context
                // it stays empty, and the check on its wording then fails.
                QQmlContext* context = QQmlEngine::contextForObject(form->rootObject());
                message
                    = context ? context->contextProperty(QStringLiteral("message")).toString() : QString();
                QQuickItem* field = ShellTest::FindItem(form->rootObject(), QStringLiteral("address"));
                QQuickItem* copy = ShellTest::FindItem(form->rootObject(), QStringLiteral("copy"));
                // If an item is missing or hidden, the texts stay empty and the comparisons after
                // the window has closed report it, rather than a check failing while the window is
                // open.
                if (field && copy && field->isVisible() && copy->isVisible()) {
                    address = field->property("text").toString();
                    // A double click selects a word of it: the text takes the mouse.
                    ShellTest::ClickItem(form, field, QPointF(4, field->height() / 2));
                    QTest::mouseDClick(form, Qt::LeftButton, {},
                        field->mapToScene(QPointF(4, field->height() / 2)).toPoint());
                    selected = field->property("selectedText").toString();
                    ShellTest::ClickItem(form, copy);
                    // A failure here leaves the callback before CloseForm is reached; the guard
                    // timer then closes the window.
                    QTRY_VERIFY(!QGuiApplication::clipboard()->text().isEmpty());
                    copied = QGuiApplication::clipboard()->text();
                }
                // Ends the modal wait, which lets the key click that opened the window return.
                form->CloseForm();
            },
            &shown);
        QTest::keyClick(&Window(), Qt::Key_F1);
        // Put back ahead of the checks: a failing check returns from the case at once, and later
        // cases need the handler.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "OpenedUrl");
        QVERIFY(shown);
        QVERIFY2(message.contains(QStringLiteral("No web browser")), qPrintable(message));
        QCOMPARE(address, QStringLiteral("https://help.example/"));
        // Which word the double click takes depends on where Qt sees word boundaries, so any
        // non-empty part of the address will do.
        QVERIFY2(!selected.isEmpty() && address.contains(selected), qPrintable(selected));
        QCOMPARE(copied, QStringLiteral("https://help.example/"));
        QVERIFY(m_opened.isEmpty());
    }

    // The menu from the keyboard: Alt and the letter of "File", Alt alone then Down, and F10
    // open the File menu; in it, a letter chooses its entry (the information submenu here).
    void keyboardOpensTheMenu_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::newRow("Alt+F") << "alt+f";
        QTest::newRow("Alt, then Down") << "alt down";
        QTest::newRow("F10") << "f10";
    }
    void keyboardOpensTheMenu()
    {
        QFETCH(QString, keys);
        LogIn(1);
        MainGui::MainWindowMenuBar* bar = MenuBar();
        QMenu* file = bar->FileMenu();
        QApplication::setActiveWindow(&Window());
        QTRY_VERIFY(Window().isActiveWindow());
        // The keys come as the window system gives them, shortcut checks first.
        QWindow* window = Window().windowHandle();
        // The native window exists once the window has been shown; the key events are sent to it,
        // not to the widget.
        QVERIFY(window);
        if (keys == QLatin1String("alt+f")) {
            QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
        } else if (keys == QLatin1String("f10")) {
            QTest::keyClick(window, Qt::Key_F10);
        } else {
            // Alt pressed and released with no key between makes the menu bar current without
            // opening a menu, which the next check and the later isVisible check confirm.
            QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(window, Qt::Key_Alt);
            QTRY_COMPARE(bar->activeAction(), file->menuAction());
            // The entry Alt made current shows it on the screen before its menu opens.
            const QRect entry(bar->mapTo(&Window(), bar->actionGeometry(file->menuAction()).topLeft()),
                bar->actionGeometry(file->menuAction()).size());
            const QColor highlight = bar->palette().color(QPalette::Highlight);
            // Counts the pixels inside the entry that have exactly the palette's highlight colour.
            // The picture is grabbed anew on each call, so the retrying check below sees later
            // repaints, and points outside the picture count as unlit.
            const auto lit = [&] {
                const QImage shown = Window().screen()->grabWindow(Window().winId()).toImage();
                int count = 0;
                for (int x = entry.left(); x <= entry.right(); ++x)
                    for (int y = entry.top(); y <= entry.bottom(); ++y)
                        count += shown.rect().contains(x, y) && shown.pixelColor(x, y) == highlight ? 1 : 0;
                return count;
            };
            // More lit pixels than the entry is wide: for an entry 40 pixels wide, a one-pixel
            // line under it gives 40 and is not enough, while a filled background is.
            QTRY_VERIFY2(lit() > entry.width(), qPrintable(QString::number(lit())));
            QVERIFY(!file->isVisible());
            QTest::keyClick(window, Qt::Key_Down);
        }
        QTRY_VERIFY(file->isVisible());
        // Every entry of each menu has a letter of its own.
        for (QMenu* menu : { file, bar->InformationMenu() }) {
            // A new set for each menu: two entries may share a letter as long as they are in
            // different menus.
            QSet<QString> letters;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                // "&File" gives Alt+F here, and a text without a marked letter gives an empty
                // sequence.
                const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
                QVERIFY2(!mnemonic.isEmpty(), qPrintable(action->text()));
                QVERIFY2(!letters.contains(mnemonic.toString()), qPrintable(action->text()));
                letters.insert(mnemonic.toString());
            }
        }
        QAction* information = Entry(QStringLiteral("Information"));
        QVERIFY(information);
        // Takes the part after the last plus sign, so "Alt+I" becomes "I"; inside an open menu the
        // letter works without Alt.
        const QString letter = QKeySequence::mnemonic(information->text()).toString().section('+', -1);
        QTest::keyClick(file, QKeySequence(letter)[0].key());
        QTRY_VERIFY(bar->InformationMenu()->isVisible());
        // The submenu is closed before the File menu, as Escape closes one level at a time.
        QTest::keyClick(bar->InformationMenu(), Qt::Key_Escape);
        QTest::keyClick(file, Qt::Key_Escape);
        QTRY_VERIFY(!file->isVisible());
        // A last Escape leaves the menu bar.
        if (bar->activeAction())
            QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!bar->activeAction());
    }

    void shortcuts()
    {
        LogIn(1);
        QApplication::setActiveWindow(&Window());
        QTest::keyClick(&Window(), Qt::Key_F1);
        QTRY_COMPARE(m_opened, QList<QUrl> { QUrl("https://help.example/") });
        bool shown = false;
        // Has to be in place before the key press, which does not return until the settings window
        // has closed.
        ShellTest::WhenShown<Gui::SettingsWindow>(
            [](Gui::SettingsWindow* form) { form->CloseWindow(); }, &shown);
        // The window just closed may have taken the activation, and the next shortcut needs the
        // main window active again.
        QApplication::setActiveWindow(&Window());
        QTest::keyClick(&Window(), Qt::Key_Comma, Qt::ControlModifier);
        QVERIFY(shown);
        // Exit asks; "No" keeps the window.
        ShellTest::WhenShown<Gui::FormConfirmExit>([](Gui::FormConfirmExit* form) { form->Close(); }, &shown);
        QApplication::setActiveWindow(&Window());
        QTest::keyClick(&Window(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(shown);
        QVERIFY(Window().isVisible());
        // No closing message has reached the core, so declining stopped the exit before it began.
        QCOMPARE(m_core.count(CORE_MAIN_WINDOW_IS_CLOSING), 0);
    }

    // A temporary account is offered the registration first: declined, the session stays open
    // and nothing is saved; otherwise the desks are saved and the dealing desk asked to log out.
    void closeSession_data()
    {
        QTest::addColumn<bool>("temporary");
        QTest::addColumn<bool>("declined");
        QTest::newRow("registration declined") << true << true;
        QTest::newRow("registration closed the program") << true << false;
        QTest::newRow("permanent account") << false << false;
    }

    void closeSession()
    {
        QFETCH(bool, temporary);
        QFETCH(bool, declined);
        m_temporary = temporary;
        // Both kinds of account log in with type 0; the answer from m_temporary tells them apart.
        LogIn(0);
        bool shown = false;
        if (temporary)
            ShellTest::WhenShown<Gui::ExitRequestRegistration>(
                [declined](Gui::ExitRequestRegistration* form) {
                    if (declined)
                        form->ContinueWithoutRegistration();
                    else
                        form->CloseProgram();
                },
                &shown);
        // After the login, so that the counts below cover just what "Close Session" sends.
        m_core.clear();
        Click(QStringLiteral("Close Session"));
        // The offer must appear for a temporary account and must not for a permanent one.
        QCOMPARE(shown, temporary);
        // Declining leaves both counts at 0; on the other two rows the dealing peer gets each
        // message exactly once.
        QCOMPARE(m_core.count(ZQDEALING_GET_COUNT_ACCOUNT, m_dealing), declined ? 0 : 1);
        QCOMPARE(m_core.count(ZQDEALING_CLOSE_ACCOUNT, m_dealing), declined ? 0 : 1);
    }

    // The About box runs through the dialog presenter over the main window; a box that goes
    // under the wait (its window deleting it) is not touched again.
    void aboutBoxRunsOwned()
    {
        LogIn(1);
        bool about = false;
        QWidget* parent = nullptr;
        QPointer<QDialog> seen;
        // The hook takes the place of running the dialog: it notes what it needs, deletes the
        // dialog as a dying parent would, and returns a result. Whatever the caller does next has
        // to manage without the dialog.
        Gui::DialogPresenter::SetHook([&](QDialog& dialog) {
            about = dialog.findChild<Gui::FormAboutPlatform*>() != nullptr;
            parent = dialog.parentWidget();
            // A QPointer turns null when its object is destroyed, so the last check proves that
            // the dialog really went away during the wait.
            seen = &dialog;
            delete &dialog;
            return int(QDialog::Rejected);
        });
        Click(QStringLiteral("About Solvane..."));
        // Removed before the checks, since the hook refers to locals of this function and a
        // failing check would return with it still installed.
        Gui::DialogPresenter::SetHook(nullptr);
        QVERIFY(about);
        QCOMPARE(parent, static_cast<QWidget*>(&Window()));
        QVERIFY(seen.isNull());
    }
};

// Supplies main with an application object and runs the private slots in order of declaration. The
// moc include after it is needed because the Q_OBJECT class is defined in this source file, and it
// must follow the class.
QTEST_MAIN(tst_ShellMenu)
#include "tst_shellmenu.moc"
