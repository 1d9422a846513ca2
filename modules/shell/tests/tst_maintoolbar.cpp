// The main tool bar, its level menu and its action handler offscreen on the kit's fake core, with
// the dealing desk's window component answering its level properties and a dealing peer taking
// the clicks.

#include "api/corerecords.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/folderrecords.h"
#include "api/gamemoderecords.h"
#include "api/levelcheck.h"
#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "api/modulemessages.h"
#include "api/quotesmessages.h"
#include "api/windowcomponentmessages.h"
#include "framework/api/frameworkmessages.h"
#include "framework/levels/levelsmanager.h"
#include "framework/levels/property.h"
#include "framework/module/moduleexports.h"
#include "gui/ribbon/ribbontoolbutton.h"
#include "modules/dealing/api/formrecords.h"
#include "modules/shell/gui/mainwindow.h"
#include "modules/shell/module/shellmodule.h"
#include "modules/shell/toolbar/mainlevelmenu.h"
#include "modules/shell/toolbar/maintoolbar.h"
#include "modules/shell/toolbar/maintoolbarbuttonsgroup.h"
#include "modules/shell/toolbar/mainwindowactionhandler.h"
#include "shelltexts.h"
#include "testsupport/fakecore.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScreen>
#include <QTimer>
#include <QWidgetAction>
#include <QtTest>

#include <algorithm>
#include <cstring>

// Starts one ShellModule on a fake core for the whole run and checks tool bars built next to the
// main window's own. SetDealing() stores two flags and then changes the level; the shell asks the
// window component for them, and the fake core's answer reads the flags at that moment. Clicks end
// as messages that the core records, and tests clear the record before acting and count
// afterwards. Menus and the notice block their caller, so whatever acts on them is queued on a
// timer first. Level, flags and settings file outlive a test, so init() resets them before each
// row.
ZQ_DECLARE_MODULE(ShellModule)

namespace {

// Reads the file with an independent parser instead of the shell's own. If xmllint is missing or
// fails, the result is empty and the caller's comparison fails.
QString Lint(const QString& path, const QString& expression)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--xpath"), expression, path });
    lint.waitForFinished();
    return QString::fromUtf8(lint.readAllStandardOutput()).trimmed();
}

// The numbers in menu order. A separator is listed with its own number, and an action without a
// number would show as 0.
QList<int> Items(const QMenu* menu)
{
    QList<int> items;
    for (const QAction* action : menu->actions())
        items << action->data().toInt();
    return items;
}

// Runs `act` on the popup menu that the next blocking call opens.
void OnPopup(const std::function<void(QMenu*)>& act)
{
    // The timer fires inside the menu's own event loop, so this has to be queued before the click
    // that opens the menu. `act` is copied because this function has returned by then. If no menu
    // is open, nothing runs, and the test notices by the missing effect.
    QTimer::singleShot(0, [act] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            act(menu);
    });
}

} // namespace

class tst_MainToolBar : public QObject
{
    Q_OBJECT

private:
    ZqTest::FakeCore m_core;
    // A member because installTranslator() takes no ownership: the translator has to live as long
    // as texts are looked up.
    ShellTexts m_texts;
    void* m_dealing = nullptr;
    void* m_dealingWindow = nullptr;
    void* m_chart = nullptr;
    void* m_hidden = nullptr;
    void* m_nameless = nullptr;
    // Only its address is used, as a unique non-null handle for the account.
    char m_session = 0;
    // Both flags are read by the answer set up in initTestCase() at each query, so a new value
    // counts from the next query on.
    bool m_wizardOnly = true;
    bool m_changeOff = true;

    ShellModule& Shell() { return *ShellModule::Instance(); }
    Gui::MainWindow& Window() { return *Shell().GetMainWindow(); }
    int Level() { return Shell().GetProvider<levels::LevelsManager>()->CurrentLevel(); }
    void SetLevel(int level) { Window().LevelChangedCommand(level); }
    // The dealing desk's two level properties, then a level change that applies them.
    void SetDealing(bool wizardOnly, bool changeOff, int level)
    {
        // The flags come first, since the level change is what makes the tool bars ask for them.
        m_wizardOnly = wizardOnly;
        m_changeOff = changeOff;
        SetLevel(level);
    }
    // Counts recorded broadcasts by the message they carry, as all of them share one outer
    // message. The size test keeps as<>() from reading a record that was not copied whole.
    int Broadcasts(unsigned inner)
    {
        int count = 0;
        for (const auto& m : m_core.messages())
            if (m.message == CORE_BROADCAST_MESSAGE && m.record.size() >= int(sizeof(coreBroadcastMessage))
                && m.as<coreBroadcastMessage>().message == inner)
                ++count;
        return count;
    }
    // Finds a button at any depth by its exact caption and gives null when there is none. The deal
    // button's caption follows its selected item, so "Trade" finds it only while item 0 or 1 is
    // selected.
    static Gui::RibbonToolButton* Button(MainGui::MainToolBar& bar, const char* text)
    {
        for (auto* button : bar.findChildren<Gui::RibbonToolButton*>())
            if (button->text() == QLatin1String(text))
                return button;
        return nullptr;
    }
    // Gives a peer the two answers that decide whether it is offered in the add-component menu:
    // whether it exists, and its name.
    void AnswerComponent(void* handle, bool exists, const QString& name)
    {
        m_core.answer(handle, CORE_IS_COMPONENT_EXIST, [exists](ZQ_WPARAM p1, ZQ_LPARAM) {
            *reinterpret_cast<int*>(p1) = exists ? 1 : 0;
            return 0;
        });
        m_core.answer(handle, ZQ_WINDOW_COMPONENT_GET_UNAME, [name](ZQ_WPARAM p1, ZQ_LPARAM) {
            auto* record = reinterpret_cast<zqwcNameCompUnicode*>(p1);
            // Copies the characters without a terminating zero, so the record has to arrive
            // zeroed. "Chart" fills 10 bytes, and an empty name writes nothing.
            std::memcpy(record->name, name.utf16(), size_t(name.size()) * sizeof(char16_t));
            return 0;
        });
    }
    void GameMode(bool on)
    {
        ZQEvent event;
        std::memset(static_cast<void*>(&event), 0, sizeof event);
        // The cast takes the address of the CModule part, which need not equal that of the
        // ShellModule object.
        event.receiverObject = static_cast<CModule*>(&Shell());
        event.code = on ? ZQ_GAME_MODE_ON : ZQ_GAME_MODE_OFF;
        Shell().DoCoreReciveEvent(event);
    }
    // Six pixels below the top edge is the part that acts as a button. The tests that want the
    // menu click four pixels above the bottom edge instead.
    void ClickButtonPart(QToolButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(button->width() / 2, 6));
    }

private slots:
    void initTestCase()
    {
        // Installed before the module starts, so that texts looked up during the start are already
        // the ones the tests compare with.
        QCoreApplication::installTranslator(&m_texts);
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
        // The peers are added before the module starts, as it looks for the dealing desk's window
        // on starting; the check on m_dealingWindow below confirms that it found this one.
        m_dealing = m_core.addPeer("DEALING", "QUORVEL", "VantorDealingQuorvel");
        m_dealingWindow = m_core.addPeer("Windowcomponent", "QUORVEL", "DealingVantor");
        m_chart = m_core.addPeer("Windowcomponent", "QUORVEL", "GraphVantor");
        m_hidden = m_core.addPeer("Windowcomponent", "QUORVEL", "HiddenVantor");
        m_nameless = m_core.addPeer("Windowcomponent", "QUORVEL", "NamelessVantor");
        AnswerComponent(m_dealingWindow, true, QStringLiteral("Dealing desk"));
        AnswerComponent(m_chart, true, QStringLiteral("Chart"));
        // One component that does not exist and one without a name: the add-component menu must
        // leave out both.
        AnswerComponent(m_hidden, false, QStringLiteral("Hidden"));
        AnswerComponent(m_nameless, true, QString());
        // The dealing desk's level properties (0, 0) and (0, 2).
        m_core.answer(m_dealingWindow, CORE_GET_MODULE_PROPERTY, [this](ZQ_WPARAM p1, ZQ_LPARAM p2) {
            const auto* address = reinterpret_cast<const corePropertyAddress*>(p1);
            // Any other property is refused with 1 and p2 stays untouched, so a query for a wrong
            // address cannot pass as an answer.
            if (address->group != 0 || (address->id != 0 && address->id != 2))
                return 1;
            *reinterpret_cast<levels::Property*>(p2)
                = levels::Property(0, address->id, std::any(address->id == 0 ? m_wizardOnly : m_changeOff));
            return 0;
        });
        // The core relays broadcasts to every module, the sender included.
        m_core.copyRecord(CORE_BROADCAST_MESSAGE, sizeof(coreBroadcastMessage));
        // Passes the inner message back into the module, so the shell also receives what it
        // broadcasts itself. A level choice relies on this round trip.
        m_core.answer(CORE_BROADCAST_MESSAGE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
            const auto* broadcast = reinterpret_cast<const coreBroadcastMessage*>(p1);
            ::ReceiveMessage(nullptr, broadcast->message, broadcast->p1, broadcast->p2);
            return 0;
        });
        // Keeps a copy of the parameters, so a test can read the form number after the click has
        // returned.
        m_core.copyRecord(ZQDEALING_SHOW_WINDOW, sizeof(idsShowWindowParams), true);
        QVERIFY(m_core.start<ShellModule>());
        QCOMPARE(::ReceiveMessage(nullptr, CORE_START_MAIN_WINDOW, 0, 0), 0);
        QVERIFY(Shell().GetMainWindow());
        QCOMPARE(Shell().m_dealingWindow, m_dealingWindow);
        zqdDealAccount account;
        std::memset(static_cast<void*>(&account), 0, sizeof account);
        // Ties the demo account to the DEALING peer, the one at which the tests count the messages
        // of their clicks.
        account.dealingInterface = m_dealing;
        account.account = &m_session;
        std::strcpy(account.name, "demo");
        Shell().GetAccounts().ReceiveMessage(ZqDealingAddAccount, &account);
    }

    void init()
    {
        // The chosen deal item is saved here. Left in place, one test's choice would become the
        // next tool bar's starting item.
        QFile::remove(Shell().GetMainSettingsPath());
        m_wizardOnly = true;
        m_changeOff = true;
        // Comes after the flags, so that the main window's own tool bar is reset along with them.
        SetLevel(1);
        // Last, so that the messages caused by the reset are not counted by the test.
        m_core.clear();
    }

    // No event loop runs at this point, so deferred deletions would stay queued; they are
    // delivered by hand.
    void cleanupTestCase()
    {
        ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
        // The detached status bars go by deleteLater.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void followsTheLevelAndTheDealingDesk_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("wizardOnly");
        QTest::addColumn<bool>("changeOff");
        // 5 levels with 2 by 2 flags make 20 rows.
        for (int level = 1; level <= 5; ++level)
            for (bool wizardOnly : { true, false })
                for (bool changeOff : { true, false })
                    QTest::addRow("level %d, wizard only %d, change off %d", level, wizardOnly, changeOff)
                        << level << wizardOnly << changeOff;
    }
    void followsTheLevelAndTheDealingDesk()
    {
        QFETCH(int, level);
        QFETCH(bool, wizardOnly);
        QFETCH(bool, changeOff);
        MainGui::MainToolBar bar(nullptr);
        bar.resize(1000, 61);
        bar.show();
        QCOMPARE(bar.height(), 61);
        // Called after the bar exists, so the bar must follow the change and not just read the
        // state when built. In the level 1 rows the level is already 1 from init(), so setting the
        // same level again must refresh the menu too.
        SetDealing(wizardOnly, changeOff, level);

        // The change and close buttons: a row of large icons, or a stack with the text beside.
        Gui::RibbonToolButton* change = Button(bar, "Change Limits");
        Gui::RibbonToolButton* close = Button(bar, "Close Position");
        QVERIFY(change && close);
        MainGui::MainToolBarButtonsGroup* group = bar.GetButtonsGroup();
        QCOMPARE(change->parentWidget(), group);
        QCOMPARE(close->parentWidget(), group);
        // Only level 5 stacks the two buttons. In the numbers below, 2 stands for the stack and
        // for text beside the icon, 1 for the row and for text in its other position.
        const bool stacked = level == 5;
        QCOMPARE(int(group->GetOrientation()), stacked ? 2 : 1);
        QCOMPARE(group->height(), stacked ? 41 : 54);
        QCOMPARE(change->iconSize(), stacked ? QSize(12, 12) : QSize(32, 32));
        QCOMPARE(int(close->GetTextPosition()), stacked ? 2 : 1);
        // Layouts settle through posted events, so positions are compared only after these have
        // been handled.
        QCoreApplication::processEvents();
        if (stacked) {
            // The order flips between the two forms: close is above change in the stack, but
            // change is left of close in the row.
            QVERIFY(close->geometry().bottom() < change->geometry().top());
            QCOMPARE(close->width(), change->width());
        } else {
            QVERIFY(change->geometry().right() < close->geometry().left());
            QCOMPARE(change->height(), 54);
        }

        // The deal menu: the wizard pair unless only the wizard is offered, the change item unless
        // it is off; no menu at all when neither.
        auto* deal = qobject_cast<Gui::RibbonToolButton*>(bar.GetElementByType(MainGui::ToolBarTradeElement));
        QVERIFY(deal);
        // With both kinds offered the list is 0, 1, 102, 2. With the wizard only it is 102, 2, so
        // the separator stays even with nothing above it.
        QList<int> items;
        if (!wizardOnly)
            items << 0 << 1;
        if (!changeOff)
            items << 102 << 2;
        QCOMPARE(Items(bar.GetDealMenu()), items);
        // The menu object still exists when it is empty; the button is just not given it and so
        // has no menu part.
        QCOMPARE(deal->menu(), wizardOnly && changeOff ? nullptr : bar.GetDealMenu());
        QCOMPARE(
            deal->popupMode(), items.isEmpty() ? QToolButton::DelayedPopup : QToolButton::MenuButtonPopup);
        for (QAction* action : bar.GetDealMenu()->actions()) {
            QCOMPARE(action->isSeparator(), action->data().toInt() == 102);
            if (action->data().toInt() == 2)
                QVERIFY(!action->isCheckable());
        }
        // init() removed the settings file, so the selected item is the default 0, which sits
        // first here.
        if (!wizardOnly)
            QVERIFY(bar.GetDealMenu()->actions().at(0)->isChecked());
        QCOMPARE(deal->text(), QStringLiteral("Trade"));
        QCOMPARE(deal->toolTip(), QStringLiteral("Make a trade"));

        // The level button shows the level's number, drawn anew for each level.
        Gui::RibbonToolButton* levelButton = Button(bar, "Level");
        QVERIFY(levelButton);
        const QImage icon = levelButton->icon().pixmap(24, 24).toImage();
        QCOMPARE(icon.size(), QSize(24, 24));
        // The corner has to be transparent: the number is drawn on a clear background.
        QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
        // Any other level will do for the comparison: 2 when the row is at 1, otherwise 1.
        SetLevel(level == 1 ? 2 : 1);
        QVERIFY(levelButton->icon().pixmap(24, 24).toImage() != icon);
        // Back to the row's level, which the add-component checks below depend on.
        SetLevel(level);

        // The add-component entry and its separator at level 5 only.
        auto* add = qobject_cast<QWidget*>(bar.GetElementByType(MainGui::ToolBarAddComponentElement));
        QVERIFY(add);
        QCOMPARE(add->isVisible(), level == 5);
        QCOMPARE(add->isEnabled(), level == 5);
    }

    // Uses one bar through a run of levels, so each expected list depends on the one before it.
    void dealItemsAreAppendedAsTheyAppear()
    {
        MainGui::MainToolBar bar(nullptr);
        SetDealing(true, false, 1);
        QCOMPARE(Items(bar.GetDealMenu()), QList<int>({ 102, 2 }));
        SetDealing(false, false, 2);
        // The wizard pair goes behind the items already there. A bar that meets both flags at once
        // has 0 and 1 in front instead.
        QCOMPARE(Items(bar.GetDealMenu()), QList<int>({ 102, 2, 0, 1 }));
        SetDealing(false, true, 3);
        // Taking the change item away takes its separator with it, and the pair keeps its order.
        QCOMPARE(Items(bar.GetDealMenu()), QList<int>({ 0, 1 }));
        SetDealing(true, true, 4);
        QVERIFY(bar.GetDealMenu()->actions().isEmpty());
        // Back to the row after the stack.
        SetDealing(true, true, 5);
        // The same two buttons have to move into the stack and back again, with their large icons
        // restored.
        QCOMPARE(int(bar.GetButtonsGroup()->GetOrientation()), 2);
        SetLevel(1);
        QCOMPARE(int(bar.GetButtonsGroup()->GetOrientation()), 1);
        QCOMPARE(bar.GetButtonsGroup()->height(), 54);
        Gui::RibbonToolButton* change = Button(bar, "Change Limits");
        QCOMPARE(change->parentWidget(), bar.GetButtonsGroup());
        QCOMPARE(change->iconSize(), QSize(32, 32));
    }

    void elementsByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        // Types 1 and 2 give the same button, since changing a position is an item of the deal
        // menu. Types 4 and 6 give null, shown here as an empty name.
        QTest::newRow("trade") << 1 << "dealButton";
        QTest::newRow("change position") << 2 << "dealButton";
        QTest::newRow("change limits") << 3 << "changeButton";
        QTest::newRow("none") << 4 << "";
        QTest::newRow("add component") << 5 << "addComponentButton";
        QTest::newRow("beyond") << 6 << "";
    }
    void elementsByType()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        MainGui::MainToolBar bar(nullptr);
        QObject* element = bar.GetElementByType(MainGui::ToolBarElement(type));
        QCOMPARE(element ? element->objectName() : QString(), name);
    }

    // Fonts of elements 151 and 52 with weights 75 and 50 as Qt's bold and normal.
    void fontsTakeTheTableWeights()
    {
        MainGui::MainToolBar bar(nullptr);
        Gui::RibbonToolButton* deal = Button(bar, "Trade");
        QVERIFY(deal);
        const int weight = deal->font().weight();
        QVERIFY(weight == QFont::Bold || weight == QFont::Normal);
        // pixelSize() is -1 for a font set in points, so this also proves that the size was given
        // in pixels.
        QVERIFY(deal->font().pixelSize() > 0);
    }

    void clicksReachTheDealingModule_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("message");
        // No item is saved, so the Trade button stands at item 0, which opens the wizard.
        QTest::newRow("trade: the wizard") << "Trade" << int(ZQDEALING_SET_POSITION_WIZARD);
        QTest::newRow("change limits") << "Change Limits" << int(ZQDEALING_SET_ORDER);
        QTest::newRow("close position") << "Close Position" << int(ZQDEALING_SET_POSITION);
        QTest::newRow("report") << "Report" << int(ZQDEALING_SHOW_WINDOW);
    }
    void clicksReachTheDealingModule()
    {
        QFETCH(QString, button);
        QFETCH(int, message);
        MainGui::MainToolBar bar(nullptr);
        bar.resize(1000, 61);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Both flags on leave the deal button without a menu, so a click on it can only be the
        // button itself.
        SetDealing(true, true, 2);
        m_core.clear();
        Gui::RibbonToolButton* target = Button(bar, button.toLatin1().constData());
        QVERIFY(target);
        ClickButtonPart(target);
        // Counts only messages sent to the DEALING peer; the same message to another module would
        // not do.
        QCOMPARE(m_core.count(unsigned(message), m_dealing), 1);
        if (message == int(ZQDEALING_SHOW_WINDOW))
            QCOMPARE(m_core.take(ZQDEALING_SHOW_WINDOW).at(0).as<idsShowWindowParams>().form,
                uint32_t(FormTradingReport));
    }

    // Items 0 and 1 become the Trade button's item and are saved; item 2 only opens its window.
    void dealMenuChoicesAndTheirFile()
    {
        const QString file = Shell().GetMainSettingsPath();
        {
            // This bar lives in its own block and is gone before the second one is built, so the
            // second can learn the choice only from the file.
            MainGui::MainToolBar bar(nullptr);
            bar.resize(1000, 61);
            bar.show();
            QVERIFY(QTest::qWaitForWindowExposed(&bar));
            SetDealing(false, false, 2);
            auto* deal = qobject_cast<QToolButton*>(bar.GetElementByType(MainGui::ToolBarTradeElement));
            // Chooses an item by its number with the keyboard: the entry is made active and Return
            // triggers it. The handler is queued first because the click does not return until the
            // menu has closed.
            const auto choose = [&](int item) {
                OnPopup([item](QMenu* menu) {
                    for (QAction* action : menu->actions())
                        if (action->data().toInt() == item)
                            menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                });
                QTest::mouseClick(
                    deal, Qt::LeftButton, Qt::NoModifier, QPoint(deal->width() / 2, deal->height() - 4));
            };
            m_core.clear();
            choose(1);
            QCOMPARE(m_core.count(ZQDEALING_SET_POSITION, m_dealing), 1);
            QCOMPARE(bar.GetActionHandler()->GetDealSelectedItem(), 1);
            // Read while the bar is still alive, so the choice must be saved at once and not on
            // closing.
            QCOMPARE(Lint(file, QStringLiteral("string(/File/ToolbarOptions/@DealButtonSelectedItem)")),
                QStringLiteral("1"));
            choose(2);
            QCOMPARE(m_core.count(ZQDEALING_SHOW_CHANGE_POSITION_WINDOW, m_dealing), 1);
            // Item 2 is no lasting choice: 1 stays selected, checked and in charge of the button.
            QCOMPARE(bar.GetActionHandler()->GetDealSelectedItem(), 1);
            QCOMPARE(deal->text(), QStringLiteral("Trade"));
            QVERIFY(Items(bar.GetDealMenu()).contains(2));
            // The menu is 0, 1, 102, 2 here, so index 1 is item 1.
            QVERIFY(bar.GetDealMenu()->actions().at(1)->isChecked());
        }
        // A restart reads the item back; the Trade button opens the deal position window.
        MainGui::MainToolBar restarted(nullptr);
        restarted.resize(1000, 61);
        restarted.show();
        QVERIFY(QTest::qWaitForWindowExposed(&restarted));
        SetDealing(false, false, 2);
        QCOMPARE(restarted.GetActionHandler()->GetDealSelectedItem(), 1);
        m_core.clear();
        ClickButtonPart(qobject_cast<QToolButton*>(restarted.GetElementByType(MainGui::ToolBarTradeElement)));
        QCOMPARE(m_core.count(ZQDEALING_SET_POSITION, m_dealing), 1);
        QCOMPARE(m_core.count(ZQDEALING_SET_POSITION_WIZARD, m_dealing), 0);
        // While the dealing desk offers only the wizard, the wizard it is.
        SetDealing(true, false, 2);
        // The saved 1 is overruled while only the wizard is offered, and the answer is 0.
        QCOMPARE(restarted.GetActionHandler()->GetDealSelectedItem(), 0);
    }

    void savedItemTitlesTheButton_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("title");
        // A saved 2 is accepted and titles the button, although choosing item 2 in the menu never
        // selects it.
        QTest::newRow("change position")
            << QByteArray("<File><ToolbarOptions DealButtonSelectedItem=\"2\"/></File>") << 2
            << "Change Position";
        // The number is kept as read, without being limited to the known items; only the title and
        // the tool tip come out empty.
        QTest::newRow("out of range")
            << QByteArray("<File><ToolbarOptions DealButtonSelectedItem=\"7\"/></File>") << 7 << "";
        QTest::newRow("no attribute") << QByteArray("<File><ToolbarOptions/></File>") << 0 << "Trade";
        // A file that cannot be parsed gives the same defaults as a missing one.
        QTest::newRow("unreadable") << QByteArray("<File><Tool") << 0 << "Trade";
        QTest::newRow("missing") << QByteArray() << 0 << "Trade";
    }
    void savedItemTitlesTheButton()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, item);
        QFETCH(QString, title);
        const QString path = Shell().GetMainSettingsPath();
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // Set before the bar is built and asked: with the wizard alone on offer the selected item
        // would read 0 whatever the file says.
        m_wizardOnly = false;
        MainGui::MainToolBar bar(nullptr);
        QCOMPARE(bar.GetActionHandler()->GetDealSelectedItem(), item);
        // The caption follows a level change, so the level is set before the title is compared.
        SetLevel(2);
        auto* deal = qobject_cast<QToolButton*>(bar.GetElementByType(MainGui::ToolBarTradeElement));
        QCOMPARE(deal->text(), title);
        QCOMPARE(deal->toolTip().isEmpty(), title.isEmpty());
        // Loading writes nothing.
        QCOMPARE(QFile(path).exists(), !content.isEmpty());
    }

    // The main window's answer to 3535 follows its own tool bar's item.
    void wizardDealFollowsTheWindowsToolBar()
    {
        void* window = m_core.interfaceOf("MAINWINDOW");
        // Starts at a value that is neither answer, so a call that writes nothing is noticed.
        int32_t param = -1;
        m_wizardOnly = false;
        // Goes to the main window's own tool bar, since the window's answer depends on that one
        // and not on a bar built by a test.
        Window().GetToolBar()->GetActionHandler()->OnDealItemSelected(1);
        QVERIFY(!Window().IsWizardDeal());
        QCOMPARE(::ReceiveMessage(window, MWI_GET_DEALING_PARAM, reinterpret_cast<ZQ_WPARAM>(&param), 0), 0);
        QCOMPARE(param, 1);
        // No level change follows: the window has to ask the dealing desk anew at each call, and
        // the answer goes from 1 to 0.
        m_wizardOnly = true;
        QVERIFY(Window().IsWizardDeal());
        QCOMPARE(::ReceiveMessage(window, MWI_GET_DEALING_PARAM, reinterpret_cast<ZQ_WPARAM>(&param), 0), 0);
        QCOMPARE(param, 0);
    }

    void enablingTheChangeButtons()
    {
        MainGui::MainToolBar bar(nullptr);
        SetDealing(true, false, 2);
        bar.EnableSomeToolBarButtons(false);
        QVERIFY(!Button(bar, "Change Limits")->isEnabled());
        QVERIFY(!Button(bar, "Close Position")->isEnabled());
        // With the wizard only, the menu is 102, 2, so index 1 is the change item behind its
        // separator.
        QAction* change = bar.GetDealMenu()->actions().at(1);
        QCOMPARE(change->data().toInt(), 2);
        QVERIFY(!change->isEnabled());
        bar.EnableSomeToolBarButtons(true);
        QVERIFY(change->isEnabled());
        QVERIFY(Button(bar, "Close Position")->isEnabled());
    }

    // The registry's existing, named components; a choice starts the add-component mode, in which
    // only the add-component and quit buttons are usable.
    void addComponentMenuAndMode()
    {
        MainGui::MainToolBar bar(nullptr);
        bar.resize(1200, 61);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // The add-component button is visible and enabled at level 5 only.
        SetLevel(5);
        QStringList names;
        for (QAction* action : bar.GetAddComponentMenu()->actions())
            names << action->text();
        // Four window components are registered; the one that does not exist and the one without a
        // name are left out, and the rest keep their order.
        QCOMPARE(names, QStringList({ "Dealing desk", "Chart" }));
        // Each entry carries its component's handle, which is what the main window is given on a
        // choice.
        QCOMPARE(bar.GetAddComponentMenu()->actions().at(1)->data().value<void*>(), m_chart);

        auto* quit = bar.findChild<QPushButton*>();
        QVERIFY(quit && !quit->isVisible());
        auto* add = qobject_cast<QToolButton*>(bar.GetElementByType(MainGui::ToolBarAddComponentElement));
        OnPopup([](QMenu* menu) {
            menu->setActiveAction(menu->actions().at(1));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // United: a press anywhere opens the menu.
        QTest::mouseClick(add, Qt::LeftButton, Qt::NoModifier, QPoint(add->width() / 2, 6));
        // The choice lands in the main window, although it was made on a separate bar.
        QCOMPARE(Window().GetInterfaceAddingComponent(), m_chart);
        // This bar is not the window's own, so the test switches its mode by hand, here and when
        // leaving the mode.
        bar.SetAddingComponentMode(true);
        // The change of the buttons may take some turns of the event loop, so the check is
        // repeated until it holds.
        QTRY_VERIFY(quit->isVisible() && quit->isEnabled());
        QVERIFY(!Button(bar, "Trade")->isEnabled());
        QVERIFY(!Button(bar, "Report")->isEnabled());
        QVERIFY(!bar.GetButtonsGroup()->isEnabled());
        QVERIFY(add->isEnabled());
        // Quitting ends the mode in the main window, while this bar still has to be told below.
        QTest::mouseClick(quit, Qt::LeftButton);
        QVERIFY(!Window().IsAddingComponentMode());
        bar.SetAddingComponentMode(false);
        QTRY_VERIFY(!quit->isVisible() && !quit->isEnabled());
        QVERIFY(Button(bar, "Trade")->isEnabled());
    }

    void levelMenu_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("level 1") << 1;
        QTest::newRow("level 3") << 3;
        QTest::newRow("level 5") << 5;
    }
    // Four entries; the current one highlighted on opening, in white while highlighted.
    void levelMenu()
    {
        QFETCH(int, level);
        MainGui::MainToolBar bar(nullptr);
        SetLevel(level);
        MainGui::MainLevelMenu* menu = bar.GetLevelMenu();
        // There are five levels but four entries: level 5 is not offered here.
        QCOMPARE(Items(menu), QList<int>({ 1, 2, 3, 4 }));
        for (QAction* action : menu->actions())
            QVERIFY(qobject_cast<QWidgetAction*>(action)->defaultWidget());
        menu->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAction* active = menu->activeAction();
        // At level 5 no entry matches the current level, so nothing may be highlighted; 0 stands
        // for no active entry.
        QCOMPARE(active ? active->data().toInt() : 0, level == 5 ? 0 : level);
        menu->setActiveAction(menu->actions().at(1));
        // Grabbing paints the menu, so the colours are compared after a drawing with entry 2
        // highlighted.
        menu->grab();
        for (QAction* action : menu->actions()) {
            QWidget* item = qobject_cast<QWidgetAction*>(action)->defaultWidget();
            QCOMPARE(item->palette().color(QPalette::WindowText),
                action == menu->actions().at(1) ? QColor(Qt::white) : QColor(Qt::black));
        }
        menu->hide();
    }

    // The current level's entry is disabled and says why in its tool tip, still highlighted on
    // opening; a click on it changes nothing, a click on another entry switches the level.
    void currentLevelEntrySaysWhy()
    {
        MainGui::MainToolBar bar(nullptr);
        bar.resize(1000, 61);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        SetLevel(2);
        // Found by the menu it carries, not by its caption.
        QToolButton* levelButton = nullptr;
        for (auto* button : bar.findChildren<QToolButton*>())
            if (button->menu() == bar.GetLevelMenu())
                levelButton = button;
        QVERIFY(levelButton);
        QList<bool> enabled;
        QStringList tips;
        int active = 0;
        // Opens the menu with a click, notes the state of its entries and then clicks the given
        // row. Locals may be captured by reference because the click returns only after the menu
        // has closed.
        const auto choose = [&](int row) {
            // The lambda runs twice, and the lists would otherwise grow to eight entries.
            enabled.clear();
            tips.clear();
            OnPopup([&, row](QMenu* menu) {
                for (QAction* action : menu->actions()) {
                    enabled << action->isEnabled();
                    tips << qobject_cast<QWidgetAction*>(action)->defaultWidget()->toolTip();
                }
                // Read before the click below, which moves the highlight to the clicked row.
                active = menu->activeAction() ? menu->activeAction()->data().toInt() : 0;
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                    menu->actionGeometry(menu->actions().at(row)).center());
                // A click on a disabled entry leaves the menu open, and the blocking click on the
                // button would then never return.
                if (menu->isVisible())
                    menu->close();
            });
            QTest::mouseClick(levelButton, Qt::LeftButton, Qt::NoModifier,
                QPoint(levelButton->width() / 2, levelButton->height() - 4));
        };
        m_core.clear();
        // Rows count from 0, so this is the entry of level 2, the current one.
        choose(1);
        QTRY_VERIFY(!bar.GetLevelMenu()->isVisible());
        QCOMPARE(enabled, QList<bool>({ true, false, true, true }));
        QCOMPARE(tips.at(1), QStringLiteral("Level 2 is the current level."));
        QVERIFY(tips.at(0).isEmpty() && tips.at(2).isEmpty());
        QCOMPARE(active, 2);
        QCOMPARE(Broadcasts(MWI_CHECK_LEVEL_CHANGE), 0);
        QCOMPARE(Level(), 2);
        // Row 2 is the entry of level 3.
        choose(2);
        QTRY_COMPARE(Level(), 3);
        // The same list as before, because it was noted when the menu opened, while the level was
        // still 2.
        QCOMPARE(enabled, QList<bool>({ true, false, true, true }));
    }

    void choosingALevel()
    {
        MainGui::MainToolBar bar(nullptr);
        SetLevel(2);
        QAction* two = bar.GetLevelMenu()->actions().at(1);
        QAction* three = bar.GetLevelMenu()->actions().at(2);
        m_core.clear();
        // Choosing the current level must stop before any module is asked.
        bar.OnLevelActionTriggered(two);
        QCOMPARE(Broadcasts(MWI_CHECK_LEVEL_CHANGE), 0);
        QCOMPARE(Level(), 2);
        bar.OnLevelActionTriggered(three);
        // The other modules are asked first and told afterwards, once each.
        QCOMPARE(Broadcasts(MWI_CHECK_LEVEL_CHANGE), 1);
        QCOMPARE(Broadcasts(MWI_LEVEL_CHANGED), 1);
        QCOMPARE(Level(), 3);

        // In game mode every choice only brings up the week-end message.
        ZQEvent on;
        std::memset(static_cast<void*>(&on), 0, sizeof on);
        on.receiverObject = static_cast<CModule*>(&Shell());
        on.code = ZQ_GAME_MODE_ON;
        Shell().DoCoreReciveEvent(on);
        QString shown;
        // The notice blocks the call that opens it, so the handler is queued beforehand and runs
        // in the dialog's event loop.
        QTimer::singleShot(0, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible()) {
                    shown = dialog->findChild<QQuickWidget*>()
                                ->rootContext()
                                ->contextProperty("message")
                                .toString();
                    // Without this the dialog would stay open and OnLevelActionTriggered() would
                    // not return.
                    dialog->reject();
                }
        });
        m_core.clear();
        bar.OnLevelActionTriggered(two);
        QVERIFY(shown.startsWith(QLatin1String("The functional is not supported")));
        QCOMPARE(Broadcasts(MWI_CHECK_LEVEL_CHANGE), 0);
        QCOMPARE(Level(), 3);
        // The module is shared by all the tests, so game mode has to be off again for the next
        // one.
        on.code = ZQ_GAME_MODE_OFF;
        Shell().DoCoreReciveEvent(on);
    }

    // In game mode a level chosen with the mouse brings up the week-end notice, drawn whole on a
    // real window: no row of it is left black, its footer holds the Close button, and a click on
    // that button closes it.
    void gameModeNoticeDrawsWholeAndCloses()
    {
        MainGui::MainToolBar bar(nullptr);
        bar.resize(1000, 61);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        SetLevel(2);
        QToolButton* levelButton = nullptr;
        for (auto* button : bar.findChildren<QToolButton*>())
            if (button->menu() == bar.GetLevelMenu())
                levelButton = button;
        QVERIFY(levelButton);
        GameMode(true);

        // Filled in by the timer and checked at the end, when the dialog is gone. The -1 values
        // mean "not measured", so a notice that never drew cannot pass as one with 0 black rows.
        // `clicked` is also set on a forced close, so by itself it says only that the polling has
        // finished.
        struct Seen
        {
            QString message;
            bool sized = false;
            int blackRows = -1;
            int footerBlack = -1;
            int footerHeight = 0;
            bool closeInFooter = false;
            bool closeDrawn = false;
            bool clicked = false;
        } seen;
        QElapsedTimer clock;
        clock.start();
        QTimer poll;
        // Runs every 50 ms, also inside the event loops of the menu and the dialog, and measures
        // only once the notice looks complete.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QDialog* dialog = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(top);
                    d && d->isVisible() && d->findChild<QQuickWidget*>())
                    dialog = d;
            // After the click the dialog may still be visible for a moment; it must not be
            // measured or clicked a second time.
            if (!dialog || seen.clicked)
                return;
            auto* form = dialog->findChild<QQuickWidget*>();
            QQuickItem* root = form->rootObject();
            QQuickItem* close = root ? root->findChild<QQuickItem*>(QStringLiteral("close")) : nullptr;
            // A notice that never shows whole is closed all the same after a while.
            const bool late = clock.elapsed() > 10000;
            if (!close || !form->isVisible()) {
                if (late) {
                    seen.clicked = true;
                    dialog->reject();
                }
                return;
            }
            seen.sized = dialog->size() == QSize(int(root->width()), int(root->height()));
            // Tries again at the next tick while the size is still settling. Once late, it goes on
            // with what there is, so the final checks can report the fault.
            if (!seen.sized && !late)
                return;
            // On xcb the pixels come from the screen and show what is really visible there; other
            // platforms have only the form's own buffer to read.
            QImage image = QGuiApplication::platformName() == QLatin1String("xcb")
                ? dialog->screen()->grabWindow(dialog->winId()).toImage()
                : form->grabFramebuffer();
            image = image.convertToFormat(QImage::Format_RGB32);
            if (image.isNull()) {
                if (late) {
                    seen.clicked = true;
                    dialog->reject();
                }
                return;
            }
            // Masks out the top byte, so only red, green and blue decide.
            const auto black = [&image](int x, int y) { return (image.pixel(x, y) & 0xffffff) == 0; };
            int rows = 0;
            for (int y = 0; y < image.height(); ++y) {
                // A row counts only when every pixel is black, and the scan leaves it at the first
                // that is not.
                bool all = true;
                for (int x = 0; x < image.width() && all; ++x)
                    all = black(x, y);
                rows += all ? 1 : 0;
            }
            seen.blackRows = rows;
            // Black rows may just mean that the drawing is not finished, so they count as a
            // failure only when time is up.
            if (rows > 0 && !late)
                return;
            // The footer: the form's last 44 rows.
            QQuickItem* footer = root->property("footerContainer").value<QQuickItem*>();
            seen.footerHeight = footer ? int(footer->height()) : 0;
            seen.footerBlack = 0;
            // The limit at 0 covers an image of fewer than 44 rows. At a height of 200 the rows
            // 156 to 199 are scanned.
            for (int y = std::max(0, image.height() - 44); y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    seen.footerBlack += black(x, y) ? 1 : 0;
            // Scene coordinates are used for the button, the footer and the image alike, so their
            // rectangles can be compared directly.
            const QRectF button = close->mapRectToScene(QRectF(0, 0, close->width(), close->height()));
            const QRectF footerRect
                = footer ? footer->mapRectToScene(QRectF(0, 0, footer->width(), footer->height())) : QRectF();
            seen.closeInFooter = close->isVisible() && footerRect.contains(button)
                && QRectF(QPointF(0, 0), QSizeF(image.size())).contains(button);
            // The button's frame and caption are drawn: darker pixels than the form's light grey.
            int ink = 0;
            // toAlignedRect() rounds outwards and may go past the edge by a pixel; the cut with
            // the image keeps pixel() inside it.
            const QRect drawn = button.toAlignedRect() & image.rect();
            // bottom() and right() of a QRect are its last row and column, hence the comparison
            // with <=.
            for (int y = drawn.top(); y <= drawn.bottom(); ++y)
                for (int x = drawn.left(); x <= drawn.right(); ++x)
                    ink += qGray(image.pixel(x, y)) < 0xa0 && !black(x, y) ? 1 : 0;
            // Counts pixels darker than grey 160 but not fully black, as black is taken for
            // undrawn. More than 40 of them are needed, so a few stray dark pixels do not pass for
            // a button.
            seen.closeDrawn = ink > 40;
            seen.message = form->rootContext()->contextProperty("message").toString();
            // Set before the click, since the click may end the dialog and the timer may fire
            // again while it is handled.
            seen.clicked = true;
            QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier, button.center().toPoint());
        });
        // Started before the menu is opened, because the click below may not return until the
        // notice is closed.
        poll.start(50);
        OnPopup([](QMenu* menu) {
            // Index 0 is level 1, not the current level 2, so the choice would change the level if
            // game mode did not stop it.
            QAction* one = menu->actions().at(0);
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(one).center());
        });
        QTest::mouseClick(levelButton, Qt::LeftButton, Qt::NoModifier,
            QPoint(levelButton->width() / 2, levelButton->height() - 4));
        // Twice the 10 seconds after which the timer gives up on the notice, so a notice that
        // never draws well is closed before this wait ends.
        QTRY_VERIFY_WITH_TIMEOUT(seen.clicked, 20000);
        // The click ended the notice's dialog.
        QTRY_VERIFY([] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (qobject_cast<QDialog*>(top) && top->isVisible())
                    return false;
            return true;
        }());
        // The timer's function uses locals of this test, and no further tick is wanted once the
        // dialog has gone.
        poll.stop();
        // Switched off ahead of the checks below: a failing one returns at once and would leave
        // game mode on for later tests.
        GameMode(false);
        QVERIFY(seen.message.startsWith(QLatin1String("The functional is not supported")));
        // The dialog takes the notice's whole size.
        QVERIFY(seen.sized);
        // A 0 here also proves that an image was taken, as the starting value was -1.
        QCOMPARE(seen.blackRows, 0);
        QCOMPARE(seen.footerHeight, 44);
        QCOMPARE(seen.footerBlack, 0);
        QVERIFY(seen.closeInFooter);
        QVERIFY(seen.closeDrawn);
        // The notice replaces the switch, so the level is still the one set before the menu was
        // opened.
        QCOMPARE(Level(), 2);
    }
};

QTEST_MAIN(tst_MainToolBar)
#include "tst_maintoolbar.moc"
