// The main window's onboarding tips on the kit's fake core: which controls each level's tips
// point at, as the message store receives them, and the status bar's tips switch.

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/folderrecords.h"
#include "framework/highlight/messagestorerecords.h"
#include "framework/levels/levelsmanager.h"
#include "framework/levels/propertymanager.h"
#include "framework/module/moduleexports.h"
#include "framework/tips/msgstoremessagewindow.h"
#include "framework/tips/msgstoretipwindow.h"
#include "framework/tips/tipswindowclient.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "modules/shell/dialogs/formmessage.h"
#include "modules/shell/gui/mainwindow.h"
#include "modules/shell/mainwindow/widgets/tabwidget.h"
#include "modules/shell/module/shellmodule.h"
#include "modules/shell/pages/cornerwidget.h"
#include "modules/shell/pages/maintabpage.h"
#include "modules/shell/pages/nativeframewidget.h"
#include "modules/shell/statusbar/mainwindowstatusbar.h"
#include "modules/shell/statusbar/messagemanager.h"
#include "modules/shell/statusbar/qmlstatusbar.h"
#include "modules/shell/tips/ctipsmanager.h"
#include "modules/shell/toolbar/maintoolbar.h"
#include "shelltexts.h"
#include "testsupport/fakecore.h"
#include "testsupport/quickitems.h"

#include <QDesktopServices>
#include <QFile>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

#include <cstring>

// Runs the shell module in-process against a fake core whose message store peer records requests
// instead of opening windows. initTestCase installs the store's answers, starts the module and its
// main window once, and the tests then share them. A test pushes events in through SendTipsEvent,
// or clicks and calls the window directly, and compares what came out: recorded tips, pop-ups and
// list owners, emitted events and the state of the status bar view. Level, account, game mode and
// switch state outlive a test, so tests set the state they depend on and undo what would disturb
// the next one.
ZQ_DECLARE_MODULE(ShellModule)

namespace {

// A copy of one hint window request, taken while the store's handler runs. The text is an owned
// string, while the two pointers serve only for comparing addresses and are not followed.
struct Tip
{
    const void* pointed;
    int classType;
    int number;
    QString text;
    const void* view;
};

// Searches the shell's translation table for the exact key. An unknown key gives a null string and
// no failure of its own, so a mistyped key shows up only where the caller compares the text.
QString Text(const char* key)
{
    for (size_t i = 0; i < kShellTranslationCount; ++i)
        if (std::strcmp(kShellTranslations[i].key, key) == 0)
            return QString::fromUtf8(kShellTranslations[i].text);
    return QString();
}

// The "showHints" entries of an account's file, as "level:show".
QStringList ShownHints(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that was not written apart from one without entries, which gives an
    // empty list.
    if (!file.open(QIODevice::ReadOnly))
        return { QStringLiteral("missing") };
    QStringList entries;
    QXmlStreamReader xml(&file);
    // readNextStartElement() also returns false at a closing tag, so atEnd() decides whether to go
    // on. For a File element holding one showHints, the first two calls stop at the opening tags,
    // the next two at the closing tags, and the fifth reaches the end of the document.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == QLatin1String("showHints"))
            entries << xml.attributes().value("level").toString() + QLatin1Char(':')
                    + xml.attributes().value("show").toString();
        // Malformed XML yields the Invalid token; the loop stops there and keeps the entries found
        // so far.
        if (xml.tokenType() == QXmlStreamReader::Invalid)
            break;
    }
    return entries;
}

} // namespace

// The store's answers are lambdas that capture this and write into the members below, so the
// object has to outlive the running module. cleanupTestCase stops the module while the members
// still exist.
class tst_ShellTips : public QObject
{
    Q_OBJECT

private:
    ZqTest::FakeCore m_core;
    ShellTexts m_texts;
    std::vector<Tip> m_tips;
    // The number of open tip windows the fake store reports. Tests set it by hand, because the
    // fake opens no windows and recording a tip does not change it.
    int m_open = 0;
    int m_unread = 0;
    std::vector<MsgStoreMessageWindow> m_popUps;
    std::vector<void*> m_listOwners;
    QList<QUrl> m_opened;

    // Only the address is used, as a non-null account handle that belongs to this object.
    char m_session = 0;
    void* m_dealing = nullptr;

    ShellModule& Shell() { return *ShellModule::Instance(); }
    void SetTipsSetting(bool on)
    {
        Shell().GetProvider<levels::PropertyManager>()->GetProvider()->GetProperties().SetProperty<bool>(
            2, 2, on);
    }
    // Zeroing the record leaves the fields not set here at 0 and, with the copy limited to one
    // byte less than the array, keeps the name terminated. The name also matters on disk: the
    // account's shownHints.xml is looked for in a folder called after it.
    void LogIn(const char* name)
    {
        zqdDealAccount account;
        std::memset(static_cast<void*>(&account), 0, sizeof account);
        account.dealingInterface = m_dealing;
        account.account = &m_session;
        std::strncpy(account.name, name, sizeof account.name - 1);
        Shell().GetAccounts().ReceiveMessage(ZqDealingAddAccount, &account);
    }
    // The account is read back before the message that removes it, so the record carries what the
    // module itself holds.
    void LogOut()
    {
        zqdDealAccount account = Shell().GetAccounts().GetAccount();
        Shell().GetAccounts().ReceiveMessage(ZqDealingDelAccount, &account);
        Window().SetWindowComponents(true, false, false, 1);
    }
    Gui::MainWindow& Window() { return *Shell().GetMainWindow(); }
    Gui::QmlStatusBar* View() { return Window().StatusBar()->GetView(); }
    void SetLevel(int level) { Shell().GetProvider<levels::LevelsManager>()->ChangeLevel(level); }
    // Builds an event addressed to the module itself and hands it to the global ReceiveMessage.
    // The data pointer is stored as it is, so what it points to must live until the call returns;
    // the tests pass locals. The cast to CModule* fixes which base address the receiver field
    // holds. A failed QCOMPARE marks the running test as failed but returns only from this helper,
    // so the caller goes on.
    void SendTipsEvent(int code, void* data = nullptr, int length = 0, const char* name = "Tips window event")
    {
        ZQEvent record;
        std::memset(static_cast<void*>(&record), 0, sizeof record);
        record.receiverInterface = Shell().GetEventInterface();
        record.receiverObject = static_cast<CModule*>(&Shell());
        record.code = code;
        record.data = data;
        record.length = length;
        std::strncpy(record.text, name, sizeof record.text - 1);
        QCOMPARE(::ReceiveMessage(nullptr, CORE_RECIVE_EVENT, reinterpret_cast<ZQ_WPARAM>(&record), 0), 0);
    }

public slots:
    // setUrlHandler() finds this by its name through the meta-object, so it has to be a slot and
    // the string given there must match. It stays out of the private slots, which Qt Test treats
    // as tests.
    void OpenedUrl(const QUrl& url) { m_opened << url; }

private slots:
    void initTestCase()
    {
        QCoreApplication::installTranslator(&m_texts);
        m_dealing = m_core.addPeer("DEALING", "QUORVEL", "VantorDealingQuorvel");
        void* store = m_core.addPeer("MessageStoreComponent", "QUORVEL", "MessageStore");
        m_core.answer(store, MSG_STORE_SHOW_HINT_WINDOW, [this](ZQ_WPARAM p1, ZQ_LPARAM p2) {
            const auto* window = reinterpret_cast<const MsgStoreTipWindow*>(p1);
            // The length counts the terminating zero: 6 means five characters. The lower bound of
            // 0 matters because fromUtf16() takes a negative size as "read up to the terminator".
            const QString text = window->text
                ? QString::fromUtf16(window->text, qsizetype(std::max(window->textLength - 1, 0)))
                : QString();
            m_tips.push_back({ window->pointed, int(window->classType), window->number, text, window->view });
            *reinterpret_cast<void**>(p2) = reinterpret_cast<void*>(intptr_t(m_tips.size()));
            return 0;
        });
        // The active account's messages: m_unread of them, all unread.
        m_core.answer(store, MSG_STORE_GET_MESSAGE_COUNT, [this](ZQ_WPARAM, ZQ_LPARAM p2) {
            *reinterpret_cast<int32_t*>(p2) = m_unread;
            return 0;
        });
        m_core.answer(store, MSG_STORE_GET_MESSAGE_LIST_ALL, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            const auto* array = reinterpret_cast<const MsgStoreMessageArray*>(p1);
            // The incoming count is taken as the room in the caller's array. With room for 5 and
            // 12 unread messages only 5 entries are written.
            for (int i = 0; i < std::min(array->count, m_unread); ++i) {
                array->messages[i].id = i + 1;
                array->messages[i].status = 0;
            }
            return 0;
        });
        m_core.answer(store, MSG_STORE_SHOW_MESSAGE_WINDOW, [this](ZQ_WPARAM p1, ZQ_LPARAM p2) {
            // The whole request is copied, since the tests look at it after the call has ended.
            // The pointers inside the copy still belong to the caller.
            m_popUps.push_back(*reinterpret_cast<const MsgStoreMessageWindow*>(p1));
            *reinterpret_cast<void**>(p2) = &m_popUps;
            return 0;
        });
        m_core.answer(store, MSG_STORE_SHOW_MESSAGE_LIST_WINDOW, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            // Here the first parameter is the owner itself, not the address of a record as in the
            // pop-up request.
            m_listOwners.push_back(reinterpret_cast<void*>(p1));
            return 0;
        });
        m_core.answer(store, MSG_STORE_GET_OPENED_HINT_WINDOWS_COUNT, [this](ZQ_WPARAM, ZQ_LPARAM p2) {
            *reinterpret_cast<int*>(p2) = m_open;
            return 0;
        });
        m_core.answer(CORE_GET_CUSTOMIZE_SITE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
            const std::u16string chat = u"https://chat.example/support";
            // The copy takes the terminator along: 28 characters plus one, at two bytes each, make
            // 58 bytes.
            std::memcpy(
                reinterpret_cast<char*>(p1) + 15356, chat.c_str(), (chat.size() + 1) * sizeof(char16_t));
            return 0;
        });
        // Messages the core delivers are led back into the module by the same entry point the
        // tests use, which closes the loop for events the module emits.
        m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
            return ::ReceiveMessage(object, message, p1, p2);
        });
        QVERIFY(m_core.start<ShellModule>());
        // Window() dereferences the module's main window without a check, so it is used only after
        // this message has succeeded.
        QCOMPARE(::ReceiveMessage(nullptr, CORE_START_MAIN_WINDOW, 0, 0), 0);
        Window().SetStatusBar();
        Window().resize(1022, 700);
        Window().StatusBar()->show();
        QVERIFY(!Shell().GetTipsManager().expired());
        QVERIFY(!Shell().GetTipsWndClient().expired());
    }

    void cleanupTestCase()
    {
        ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
        // Objects released with deleteLater() would otherwise wait for an event loop that no
        // longer runs after the tests.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Qt Test calls this before each test function and again before each data row. The pop-up and
    // list recorders are cleared by the tests that read them.
    void init() { m_tips.clear(); }

    // The controls a level's tips point at; the chart's tool bar is not on this window, so its
    // tips are left out and the others still come.
    void tipsOfTheLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("pointed");
        // The word "hints" is a marker for the status bar item, which the test looks up by element
        // type. The other names are object names passed to findChild().
        QTest::newRow("1") << 1 << QStringList { Text("ma0331"), Text("ma0332"), Text("ma0342") }
                           << QStringList { "dealButton", "hints", "supportButton" };
        QTest::newRow("4") << 4 << QStringList { Text("ma0340") } << QStringList { "dealButton" };
        QTest::newRow("5") << 5 << QStringList() << QStringList();
    }
    void tipsOfTheLevel()
    {
        QFETCH(int, level);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, pointed);
        SetLevel(level);
        // Starting from Show gives the last check its meaning: only the event can have moved the
        // switch to Hide.
        View()->setHintStatus(Gui::QmlStatusBar::Show);
        m_tips.clear();
        SendTipsEvent(3003);
        // The size is compared first because a failure returns here, before the loop indexes past
        // the end of the recorded tips.
        QCOMPARE(int(m_tips.size()), texts.size());
        const auto [hints, view] = Window().StatusBar()->GetElementByType(Gui::StatusBarHintsElement);
        QVERIFY(hints);
        for (int i = 0; i < texts.size(); ++i) {
            QCOMPARE(m_tips[size_t(i)].text, texts[i]);
            QVERIFY(m_tips[size_t(i)].number > 0);
            if (pointed[i] == QLatin1String("hints")) {
                QCOMPARE(m_tips[size_t(i)].pointed, static_cast<const void*>(hints));
                QCOMPARE(m_tips[size_t(i)].classType, int(QDeclarativeItemClass));
                // A Quick item is not a widget, so its tip also names the view that hosts it; for
                // the buttons the class type alone is checked.
                QCOMPARE(m_tips[size_t(i)].view, static_cast<const void*>(view));
            } else if (pointed[i] == QLatin1String("supportButton")) {
                QCOMPARE(m_tips[size_t(i)].pointed,
                    static_cast<const void*>(Window()
                                                 .GetTabWidget()
                                                 ->cornerWidget(Qt::TopRightCorner)
                                                 ->findChild<QPushButton*>(pointed[i])));
                QCOMPARE(m_tips[size_t(i)].classType, int(QWidgetClass));
            } else {
                QCOMPARE(m_tips[size_t(i)].pointed,
                    static_cast<const void*>(Window().GetToolBar()->findChild<QObject*>(pointed[i])));
                QCOMPARE(m_tips[size_t(i)].classType, int(QWidgetClass));
            }
        }
        // Asking for the tips turns the switch on, even when the level has none.
        QCOMPARE(View()->hintStatus(), Gui::QmlStatusBar::Hide);
    }

    // The support button sits in the tab widget's top-right corner and opens the live chat.
    void supportButtonInTheCorner()
    {
        QWidget* corner = Window().GetTabWidget()->cornerWidget(Qt::TopRightCorner);
        QVERIFY(corner);
        auto* button = corner->findChild<QPushButton*>(QStringLiteral("supportButton"));
        QVERIFY(button);
        const QSize picture = QPixmap(QStringLiteral(":/supportButton.png")).size();
        QVERIFY(!picture.isEmpty());
        QCOMPARE(button->size(), picture);
        // The corner is six pixels wider than the picture and has a fixed height: a picture 100
        // wide gives 106 by 30.
        QCOMPARE(corner->size(), QSize(picture.width() + 6, 30));
        QCOMPARE(button->toolTip(), Text("ma0888"));
        // The handler catches the address inside the test, so the click starts no browser. It is
        // removed right after the click because it applies to the whole process.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "OpenedUrl");
        button->click();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(m_opened, QList<QUrl> { QUrl(QStringLiteral("https://chat.example/support")) });
    }

    // The switch flips back only when the last tip window has closed.
    void lastClosedTipTurnsTheSwitchOff()
    {
        SetLevel(1);
        SendTipsEvent(3003);
        QCOMPARE(View()->hintStatus(), Gui::QmlStatusBar::Hide);
        int32_t open = 2;
        // The payload is the number of tip windows still open. Two leaves the switch at Hide, and
        // zero further down turns it to Show.
        SendTipsEvent(3015, &open, sizeof open);
        QCOMPARE(View()->hintStatus(), Gui::QmlStatusBar::Hide);
        // With no payload there is no count to go by, so the switch must stay where it is.
        SendTipsEvent(3015);
        QCOMPARE(View()->hintStatus(), Gui::QmlStatusBar::Hide);
        open = 0;
        SendTipsEvent(3015, &open, sizeof open);
        QCOMPARE(View()->hintStatus(), Gui::QmlStatusBar::Show);
        // As the store raises it: the count behind the pointer, the length left 0.
        View()->setHintStatus(Gui::QmlStatusBar::Hide);
        SendTipsEvent(3015, &open, 0);
        QCOMPARE(View()->hintStatus(), Gui::QmlStatusBar::Show);
    }

    // The message indicator reads the active account's unread count.
    void messageIndicator_data()
    {
        QTest::addColumn<int>("unread");
        QTest::addColumn<QString>("title");
        QTest::newRow("none") << 0 << Text("ma0289");
        QTest::newRow("one") << 1 << Text("ma0288") + " (1)";
        QTest::newRow("twelve") << 12 << Text("ma0288") + " (12)";
    }
    void messageIndicator()
    {
        QFETCH(int, unread);
        QFETCH(QString, title);
        QVERIFY(Window().GetMessageManager());
        m_unread = unread;
        // A status change announced by the store updates the indicator.
        int32_t id = 1;
        // The record names one message, yet the expected number comes from m_unread: the title
        // follows the store's answer, not the length of the change list.
        MsgStoreStateChange change { MsgStoreStatusChanged, &id, 1, 1 };
        SendTipsEvent(MSG_EVENT_STATE_CHANGED, &change, sizeof change, "Message state changed");
        QCOMPARE(View()->messageTitle(), title);
        QCOMPARE(View()->isExistNewMessage(), unread > 0);
        // Checks the expectation itself against plain English, so that a wrong or empty table
        // entry cannot match an equally wrong title. For 12 it is "Messages (12)".
        QCOMPARE(title, unread ? QStringLiteral("Messages (%1)").arg(unread) : QStringLiteral("No messages"));
    }

    // A new message with its notify mark pops up pointing at the indicator; others only count.
    void newMessagePopsUpAtTheIndicator_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("notify");
        QTest::addColumn<int>("popUps");
        QTest::addColumn<bool>("counted");
        QTest::newRow("added, notify") << 0 << 1 << 1 << true;
        QTest::newRow("added, quiet") << 0 << 0 << 0 << true;
        QTest::newRow("deleted") << 3 << 1 << 0 << true;
        // This kind must leave the title alone: the store would already answer 3, but the
        // indicator still reads as with no messages.
        QTest::newRow("kind 4") << 4 << 1 << 0 << false;
    }
    void newMessagePopsUpAtTheIndicator()
    {
        QFETCH(int, kind);
        QFETCH(int, notify);
        QFETCH(int, popUps);
        QFETCH(bool, counted);
        m_popUps.clear();
        // Brings the indicator to zero first. Otherwise a title left by the previous row, which
        // also ends at 3, could pass for an update.
        m_unread = 0;
        SendTipsEvent(MSG_EVENT_STATE_CHANGED, nullptr, 0, "Message state changed");
        Window().GetMessageManager()->UpdateStatusBarLabel();
        QCOMPARE(View()->messageTitle(), Text("ma0289"));
        m_unread = 3;
        // The first number is the message id, which comes back as messageId 77 in the pop-up
        // request.
        int32_t record[2] = { 77, 0 };
        MsgStoreStateChange change { MsgStoreChangeKind(kind), record, 1, notify };
        SendTipsEvent(kind == 0 ? MSG_EVENT_MESSAGE_ADDED : MSG_EVENT_STATE_CHANGED, &change, sizeof change,
            "Message state changed");
        QCOMPARE(int(m_popUps.size()), popUps);
        QCOMPARE(View()->messageTitle(), counted ? Text("ma0288") + " (3)" : Text("ma0289"));
        // Rows without a pop-up end here, since front() on an empty vector is undefined.
        if (!popUps)
            return;
        const auto [item, view] = Window().StatusBar()->GetElementByType(Gui::StatusBarElement(1));
        QVERIFY(item);
        const MsgStoreMessageWindow& popUp = m_popUps.front();
        QCOMPARE(popUp.pointed, static_cast<const void*>(item));
        QCOMPARE(popUp.view, static_cast<const void*>(view));
        QCOMPARE(int(popUp.classType), int(QDeclarativeItemClass));
        QCOMPARE(popUp.width, 200);
        QCOMPARE(popUp.height, 200);
        QCOMPARE(popUp.messageId, 77);
    }

    // A click on the indicator asks the store for the list window, owned by the main window.
    void indicatorClickOpensTheList()
    {
        Window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window()));
        m_listOwners.clear();
        const auto [item, view] = Window().StatusBar()->GetElementByType(Gui::StatusBarElement(1));
        QVERIFY(item && view);
        // The click point is half the item's size, so the item must have been laid out first; with
        // zero width the point would fall on its edge.
        QTRY_VERIFY(item->width() > 0);
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(view, Qt::LeftButton, {}, centre);
        QTRY_COMPARE(int(m_listOwners.size()), 1);
        // The window is cast to QWidget* before void*, because the address of a base class may
        // differ from that of the whole object.
        QCOMPARE(m_listOwners.front(), static_cast<void*>(static_cast<QWidget*>(&Window())));
    }

    // The tips switch hides open tips, asks for them again, and in game mode says it cannot.
    void tipsSwitch()
    {
        Window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window()));
        const auto [item, view] = Window().StatusBar()->GetElementByType(Gui::StatusBarElement(0));
        QVERIFY(item && view);
        QTRY_VERIFY(item->width() > 0);
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        // Counts the emitted events with the given code since the last m_core.clear(). Records
        // shorter than a ZQEvent are passed over, and the bytes are copied into a real ZQEvent,
        // because the byte array promises no alignment for it.
        auto raised = [this](int code) {
            int n = 0;
            for (const auto& m : m_core.messages())
                if (m.message == CORE_EMIT_EVENT && m.record.size() >= int(sizeof(ZQEvent))) {
                    ZQEvent event;
                    std::memcpy(static_cast<void*>(&event), m.record.constData(), sizeof event);
                    n += event.code == code;
                }
            return n;
        };
        m_core.copyRecord(CORE_EMIT_EVENT, sizeof(ZQEvent), true);
        View()->setHintStatus(Gui::QmlStatusBar::Hide);
        // Two open tips and the switch at Hide: the click has to emit 3004 once and turn the
        // switch to Show. With none open, the next click emits 3003 and the switch returns to
        // Hide.
        m_open = 2;
        m_core.clear();
        QTest::mouseClick(view, Qt::LeftButton, {}, centre);
        QCOMPARE(View()->hintStatus(), Gui::QmlStatusBar::Show);
        QCOMPARE(raised(3004), 1);
        m_open = 0;
        m_core.clear();
        QTest::mouseClick(view, Qt::LeftButton, {}, centre);
        QCOMPARE(raised(3003), 1);
        QCOMPARE(View()->hintStatus(), Gui::QmlStatusBar::Hide);
        // In game mode the form says the feature is not there; the switch stays.
        SendTipsEvent(1001, nullptr, 0, "Quorvel Game Mode");
        QVERIFY(Shell().IsGameMode());
        View()->setHintStatus(Gui::QmlStatusBar::Show);
        m_core.clear();
        // The notice opens with its Close button focused: Return closes it.
        bool notice = false;
        bool closedByKey = false;
        // The notice is modal, so the click below does not return until it is closed. The steps
        // that close it are therefore queued beforehand and run inside the dialog's own event
        // loop.
        QTimer::singleShot(0, [&notice, &closedByKey] {
            auto* dialog = qobject_cast<Gui::ResizableQmlFormDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto* form = qobject_cast<Gui::FormMessage*>(dialog->GetForm());
            notice = form != nullptr;
            QQuickItem* close
                = form ? ZqTest::FindQuickItem(form->rootObject(), QStringLiteral("close")) : nullptr;
            // The key is sent only once the button has the focus, as Return would otherwise go
            // elsewhere. closedByKey stays false if the dialog has to be closed by the fallback
            // below.
            if (close && QTest::qWaitFor([close] { return close->hasActiveFocus(); })) {
                QTest::keyClick(form, Qt::Key_Return);
                closedByKey = QTest::qWaitFor([] { return !QApplication::activeModalWidget(); });
            }
            if (QWidget* open = QApplication::activeModalWidget())
                open->close();
        });
        // A second way out for a notice that was not yet the active modal widget when the first
        // timer fired; without it the click could block for good.
        QTimer::singleShot(2000, [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        QTest::mouseClick(view, Qt::LeftButton, {}, centre);
        QCOMPARE(View()->hintStatus(), Gui::QmlStatusBar::Show);
        QVERIFY(notice);
        QVERIFY(closedByKey);
        QCOMPARE(raised(3003), 0);
        // Leaves game mode again, because the module is shared with the tests that follow.
        SendTipsEvent(1002, nullptr, 0, "Quorvel Game Mode");
        QVERIFY(!Shell().IsGameMode());
    }

    // A tip at one tab of a tab bar points at that tab's centre.
    void tabTipPointsAtItsTab()
    {
        auto manager = Shell().GetTipsManager().lock();
        QWidget bar;
        bar.resize(300, 20);
        MsgGui::MessageDesc desc(&bar, QWidgetClass, nullptr);
        desc.shift = QPoint(3, 1);
        // The tab covers x 200 to 260, so its centre is 230, while the centre of the 300 wide bar
        // is 150. The shift grows by 80, from 3 to 83, and y stays 1.
        manager->CorrectMessageForRegion(desc, QRect(200, 0, 61, 20));
        QCOMPARE(desc.shift, QPoint(3 + 200 + 30 - 150, 1));
        // An empty rectangle means no tab to aim at, so the shift stays 83 and is not corrected a
        // second time.
        manager->CorrectMessageForRegion(desc, QRect());
        QCOMPARE(desc.shift, QPoint(3 + 200 + 30 - 150, 1));
    }

    // A level's tips come by themselves once per account (remembered in its "shownHints.xml"),
    // again when a login completes after the setting was turned on, never while it is off; the
    // switch then follows the open tip windows.
    void tipsComeByThemselvesOncePerLevel()
    {
        const auto client = Shell().GetTipsWndClient().lock();
        QVERIFY(client);
        int shows = 0;
        int hides = 0;
        // Context object for the two connections. It is declared after the counters and so
        // destroyed before them, which cuts the connections even when a failed check returns early
        // and keeps the lambdas from touching dead locals.
        QObject scope;
        connect(client.get(), &Msg::TipsWindowClient::ShowTipsWindowsSignal, &scope, [&] { ++shows; });
        connect(client.get(), &Msg::TipsWindowClient::HideTipWindowsSignal, &scope, [&] { ++hides; });
        // The tips events reach the module, as the core delivers them.
        m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
            return ::ReceiveMessage(object, message, p1, p2);
        });
        const QString demo = m_core.folder(ZqFoldUsers) + QStringLiteral("/demo/shownHints.xml");
        // A file left by an earlier run would mark level 1 as already shown.
        QFile::remove(demo);
        SetTipsSetting(true);
        SetLevel(1);
        Window().show();

        // No account: nothing happens.
        Window().ShowAllComponents();
        QVERIFY(Window().AllComponentsIsVisible());
        QCOMPARE(shows + hides, 0);

        // A login completes.
        LogIn("demo");
        // The store now reports two open windows, which is why the switch is expected at Hide
        // after the tips have come.
        m_open = 2;
        m_tips.clear();
        Window().ShowAllComponents();
        QCOMPARE(shows, 1);
        // The deal button, the tips switch and the support button.
        QCOMPARE(int(m_tips.size()), 3);
        QCOMPARE(ShownHints(demo), QStringList { "1:0" });
        QCOMPARE(View()->hintStatus(), Gui::QmlStatusBar::Hide);
        // Neither value of the argument brings the tips back, because the file already holds "1:0"
        // for this level.
        Window().UpdateTipsVisible(true);
        Window().UpdateTipsVisible(false);
        QCOMPARE(shows, 1);

        // A level switch hides them, and the new level's tips come once.
        SetLevel(2);
        // The change of level accounts for one hide and one show, and adds an entry beside the one
        // for level 1.
        Window().FinalChangeLevel(2);
        QCOMPARE(hides, 1);
        QCOMPARE(shows, 2);
        QCOMPARE(ShownHints(demo), QStringList({ "1:0", "2:0" }));

        // Off: hidden, and the switch shows none open.
        SetTipsSetting(false);
        m_open = 0;
        Window().UpdateTipsVisible(true);
        QCOMPARE(shows, 2);
        QCOMPARE(hides, 2);
        QCOMPARE(View()->hintStatus(), Gui::QmlStatusBar::Show);
        // On again: the next completed login brings them back, once.
        SetTipsSetting(true);
        // Called twice on purpose: the first call shows the tips although the file says "2:0", the
        // second must add nothing, so the count goes from 2 to 3.
        Window().UpdateTipsVisible(true);
        Window().UpdateTipsVisible(true);
        QCOMPARE(shows, 3);
        QCOMPARE(ShownHints(demo), QStringList({ "1:0", "2:0" }));

        // "show" 1 lets a level's tips come every time.
        LogOut();
        // The file is rewritten while no account is logged in, so the next login starts from the
        // new content. It names level 2, the level still in force.
        QFile file(demo);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<File><showHints level=\"2\" show=\"1\"/></File>");
        file.close();
        LogIn("demo");
        Window().UpdateTipsVisible(false);
        // With "show" at 1 both calls bring the tips, from 3 to 5, and the entry stays "2:1"
        // instead of turning into "2:0".
        Window().UpdateTipsVisible(false);
        QCOMPARE(shows, 5);
        QCOMPARE(ShownHints(demo), QStringList { "2:1" });

        // Another account keeps a file of its own.
        LogOut();
        LogIn("other");
        Window().UpdateTipsVisible(false);
        QCOMPARE(shows, 6);
        QCOMPARE(ShownHints(m_core.folder(ZqFoldUsers) + QStringLiteral("/other/shownHints.xml")),
            QStringList { "2:0" });
        LogOut();
        Window().hide();
        // Takes away the receiver set in this test, so later messages from the fake core are no
        // longer passed on to the module.
        m_core.setReceiver(nullptr);
    }

    // With the chart module's tool bar in the desk's corner, the tips of levels 2 to 4 point at
    // its buttons too.
    void chartToolBarTips_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("pointed");
        QTest::newRow("2") << 2 << QStringList { Text("ma1202"), Text("ma1201") }
                           << QStringList { "showNewsElement", "createHLineElement" };
        QTest::newRow("3") << 3 << QStringList { Text("ma1203"), Text("ma1204") }
                           << QStringList { "showVantorGraphElement", "createLineElement" };
        QTest::newRow("4") << 4 << QStringList { Text("ma0341") } << QStringList { "addIndicatorElement" };
        // Level 1 does have tips, but none at these buttons; the test drops tips that match no
        // button, so the row expects nothing.
        QTest::newRow("1") << 1 << QStringList() << QStringList();
    }
    void chartToolBarTips()
    {
        QFETCH(int, level);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, pointed);
        Gui::MainTabPage* page = Window().GetMainTabPage();
        // The splitters are built for the first row that needs them, and later rows find the frame
        // in place.
        if (!page->BottomFrameWidget())
            page->CreateDefaultSplitters();
        MainGui::NativeFrameWidget* bottom = page->BottomFrameWidget();
        QVERIFY(bottom && bottom->GetCornerWidget());
        // The corner widget is the Qt parent, yet the vector destroys the buttons when the row
        // ends. A deleted child leaves its parent, so nothing is deleted twice and the next row
        // finds no second button of the same name.
        std::vector<std::unique_ptr<QPushButton>> buttons;
        for (const char* name : { "addIndicatorElement", "showNewsElement", "showVantorGraphElement",
                 "createHLineElement", "createLineElement" }) {
            buttons.push_back(std::make_unique<QPushButton>(bottom->GetCornerWidget()));
            buttons.back()->setObjectName(QLatin1String(name));
        }
        SetLevel(level);
        m_tips.clear();
        SendTipsEvent(3003);
        QStringList onChart;
        QStringList names;
        for (const Tip& tip : m_tips) {
            for (const auto& button : buttons) {
                // Buttons are matched by address, so a tip can match at most one. Text and name
                // are appended together, which keeps the two lists in step.
                if (tip.pointed == button.get()) {
                    QCOMPARE(tip.classType, int(QWidgetClass));
                    onChart << tip.text;
                    names << button->objectName();
                }
            }
        }
        // The lists are compared in order, so the tips must also arrive in the sequence the row
        // gives.
        QCOMPARE(onChart, texts);
        QCOMPARE(names, pointed);
    }
};

// The tests use widgets, so they need the QApplication this macro creates.
QTEST_MAIN(tst_ShellTips)
#include "tst_shelltips.moc"
