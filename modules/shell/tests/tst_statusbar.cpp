// The main window's status bar offscreen on the kit's fake core: its connection section from the
// server links' records per level, the loading progress, the clocks and its elements.

#include "api/coremessages.h"
#include "api/datetimerecords.h"
#include "api/languagemessages.h"
#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "api/modulemessages.h"
#include "framework/levels/levelsmanager.h"
#include "framework/module/moduleexports.h"
#include "modules/shell/gui/mainwindow.h"
#include "modules/shell/models/progressmodel.h"
#include "modules/shell/module/shellmodule.h"
#include "modules/shell/statusbar/connectionstatusinfo.h"
#include "modules/shell/statusbar/mainwindowstatusbar.h"
#include "shelltexts.h"
#include "testsupport/fakecore.h"

#include <QApplication>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include <cstring>

// Starts the shell module once on a fake core, sends it the records a real core would, and
// compares what the status bar's QML view then shows. Record and Progress build those records,
// Send hands them to the module's ReceiveMessage, and the results are read from the view's
// properties and its named items. The slots run in declaration order on one module, window, level
// and set of link states, so a slot that depends on the links or the level sets them itself.
ZQ_DECLARE_MODULE(ShellModule)

namespace {

// Given to the module as a plain function pointer, hence the pointer parameters; the pattern is
// applied exactly as received.
void DateTimeToString(const QDateTime* time, const QString* pattern, QString* out)
{
    *out = time->toString(*pattern);
}

// The flag parameter is ignored: the seconds are formatted as UTC whatever it says.
void TimetToString(int64_t seconds, const QString* pattern, bool, QString* out)
{
    *out = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(*pattern);
}

// One link's state as the data rows write it. It is filled by brace lists, so the order of the
// fields is part of every row.
struct Link
{
    // By the expected tool tips: 0 data, 1 dealer, 2 real time, 3 history, 4 news.
    int component;
    // By the expected tool tips: 0 reads "Disconnected", 2 reads "Connected" after the link's
    // text, 3 reads "Inactive connected" without the text and still counts as up.
    int status;
    // The rows give 0 to links 0 to 2 and 1 to links 3 and 4. With the first three up, a counted
    // link of importance 1 that is down makes the connection partial, not lost.
    int importance;
    QString text;
};

// Builds the message record for a link. The text may have at most 1024 UTF-16 units, as it is
// copied without a length check.
mwiConnectionStatus Record(const Link& link)
{
    mwiConnectionStatus record;
    // Clears the whole record, padding included, so nothing is left over from the stack; the cast
    // keeps the compiler from warning about clearing a class object as raw bytes.
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    record.component = link.component;
    record.status = link.status;
    record.importance = link.importance;
    // The zeroed buffer supplies the terminator: "A" becomes one unit followed by 1023 zeros. A
    // text of exactly 1024 units would have none.
    char16_t units[1024] = {};
    std::memcpy(units, link.text.utf16(), size_t(link.text.size()) * sizeof(char16_t));
    std::memcpy(record.text, units, sizeof units);
    return record;
}

// Builds a loading progress record. The percent is not limited here, which lets the data rows send
// -5 or 150.
mwiUpdateStatusBar Progress(bool clear, const QString& label, int percent)
{
    mwiUpdateStatusBar record;
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    record.clear = clear ? 1 : 0;
    char16_t units[1024] = {};
    std::memcpy(units, label.utf16(), size_t(label.size()) * sizeof(char16_t));
    std::memcpy(record.text, units, sizeof units);
    record.percent = percent;
    return record;
}

} // namespace

// Lets QFETCH and addColumn carry the list through QVariant. The macro specializes a Qt template,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Link>)

class tst_StatusBar : public QObject
{
    Q_OBJECT

private:
    ZqTest::FakeCore m_core;
    ShellTexts m_texts;
    // Handle of the module's MAINWINDOW interface, filled in initTestCase. Messages meant for the
    // module itself are sent with a null handle instead.
    void* m_window = nullptr;

    ShellModule& Shell() { return *ShellModule::Instance(); }
    // Looked up anew on every call because SetWindowComponents replaces the bar; a pointer kept
    // across that call would refer to the old one.
    Gui::MainWindowStatusBar* Bar() { return Shell().GetMainWindow()->StatusBar(); }
    Gui::QmlStatusBar* View() { return Bar()->GetView(); }
    // Searches the whole QML tree by objectName. The result is null when the root object is not
    // loaded or no item has that name.
    QQuickItem* Item(const char* name)
    {
        return View()->rootObject() ? View()->rootObject()->findChild<QQuickItem*>(QLatin1String(name))
                                    : nullptr;
    }
    void SetLevel(int level) { Shell().GetMainWindow()->LevelChangedCommand(level); }
    // The record's address travels in the first parameter. The tests below expect 0 for a record
    // that was taken and 1 for one that was refused.
    int Send(unsigned message, const void* record)
    {
        return ::ReceiveMessage(m_window, message, reinterpret_cast<ZQ_WPARAM>(record), 0);
    }
    // Every link back to its first state.
    void ResetLinks()
    {
        // Covers components 0 to 4 with status 0 and an empty text. The level is left as it is.
        for (int component = 0; component < 5; ++component) {
            const mwiConnectionStatus record = Record({ component, 0, 0, QString() });
            Send(MWI_SET_CONNECTION_STATUS, &record);
        }
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::installTranslator(&m_texts);
        // The delta is in seconds: 10800 is three hours, which clocks() relies on.
        m_core.answer(CORE_GET_DELTA_TIME, [](ZQ_WPARAM p1, ZQ_LPARAM) {
            *reinterpret_cast<int32_t*>(p1) = 10800;
            return 0;
        });
        m_core.answer(CORE_GET_DATETIME_FORMATTERS, [](ZQ_WPARAM p1, ZQ_LPARAM) {
            auto* formatters = reinterpret_cast<coreDateTimeFormatters*>(p1);
            formatters->CoreDateTimeToString = &DateTimeToString;
            formatters->CoreTimetToString = &TimetToString;
            return 0;
        });
        // Loops a broadcast straight back into the module, nested inside the call that sent it, so
        // its effects are complete when the sender continues.
        m_core.answer(CORE_BROADCAST_MESSAGE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
            const auto* broadcast = reinterpret_cast<const coreBroadcastMessage*>(p1);
            ::ReceiveMessage(nullptr, broadcast->message, broadcast->p1, broadcast->p2);
            return 0;
        });
        // All answers are registered before this, so a request made during the start already finds
        // them.
        QVERIFY(m_core.start<ShellModule>());
        m_window = m_core.interfaceOf("MAINWINDOW");
        QVERIFY(m_window);
        // Before the main window there is nothing to show the records.
        const mwiConnectionStatus early = Record({ 2, 2, 0, QStringLiteral("quotes") });
        // 1 is a refusal: startsWithoutConnection still expects the initial texts after this
        // record.
        QCOMPARE(Send(MWI_SET_CONNECTION_STATUS, &early), 1);
        const mwiUpdateStatusBar progress = Progress(false, QStringLiteral("x"), 1);
        QCOMPARE(Send(MWI_UPDATE_STATUS_BAR, &progress), 1);
        QCOMPARE(::ReceiveMessage(nullptr, CORE_START_MAIN_WINDOW, 0, 0), 0);
        // The main window exists by now, so this refusal is due to the null record alone.
        QCOMPARE(Send(MWI_UPDATE_STATUS_BAR, nullptr), 1);
        // From here Bar() is used; the resize comes before the wait because the bar takes its
        // width from the window, and the layout may need events to pass it on.
        Shell().GetMainWindow()->SetStatusBar();
        Shell().GetMainWindow()->resize(1022, 700);
        Bar()->show();
        QTRY_COMPARE(Bar()->width(), 1022);
    }

    void cleanupTestCase()
    {
        ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
        // The detached status bars go by deleteLater.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Has to run before any slot that reports links or sets a level: after those the title reads
    // "Not connected to server" and the description lists the servers one by one.
    void startsWithoutConnection()
    {
        QCOMPARE(Bar()->height(), 26);
        QCOMPARE(View()->statusTitle(), QStringLiteral("No connection to server"));
        QCOMPARE(View()->statusDescription(), QStringLiteral("No connection to server"));
        QCOMPARE(View()->statusIconSource(), QStringLiteral(":/no_connect.png"));
        // For a QML Image, status 1 is Ready and 3 is Error, so a wrong resource path shows up in
        // the check below.
        QQuickItem* icon = Item("connectionIcon");
        QVERIFY(icon);
        // The icon is found in the resources.
        QTRY_COMPARE(icon->property("status").toInt(), 1);
        QCOMPARE(
            Item("connectionTitle")->property("text").toString(), QStringLiteral("No connection to server"));
    }

    // At level 1 the data, dealer, real-time and history links count; the rows for levels 2 and 5
    // add the news link. All counted links up gives "Connected", only a secondary one down
    // "Partially connected", and main ones down "Not connected".
    void connectionSection_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<Link>>("links");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("tooltip");
        // Entries are separated by an empty line, with none after the last one.
        const QString disconnected
            = QStringLiteral("Data Server: Disconnected\r\n\r\nDealer Server: Disconnected\r\n\r\n"
                             "Real Time Server: Disconnected\r\n\r\nHistory Server: Disconnected");
        QTest::newRow("level 1, nothing reported") << 1 << QList<Link>() << "Not connected to server"
                                                   << ":/no_connect.png" << disconnected;
        // One main link up is not enough while the data and dealer links are down, though its own
        // tool tip entry already shows address and state.
        QTest::newRow("level 1, only the real-time link")
            << 1 << QList<Link>({ { 2, 2, 0, "quotes.example:443" } }) << "Not connected to server"
            << ":/no_connect.png"
            << "Data Server: Disconnected\r\n\r\nDealer Server: Disconnected\r\n\r\n"
               "Real Time Server: quotes.example:443 Connected\r\n\r\nHistory Server: Disconnected";
        // The three main links up, shared by the rows below, which differ in the history and news
        // links.
        const QList<Link> mains { { 0, 2, 0, "A" }, { 1, 2, 0, "B" }, { 2, 2, 0, "C" } };
        QTest::newRow("level 1, the secondary history link down")
            << 1 << (QList<Link>(mains) << Link { 3, 0, 1, QString() }) << "Partially connected to server"
            << ":/ml_connect.png"
            << "Data Server: A Connected\r\n\r\nDealer Server: B Connected\r\n\r\n"
               "Real Time Server: C Connected\r\n\r\nHistory Server: Disconnected";
        // The text "D" must not appear: an inactive link shows its state only.
        QTest::newRow("level 1, the history link inactive")
            << 1 << (QList<Link>(mains) << Link { 3, 3, 1, QStringLiteral("D") }) << "Connected to server"
            << ":/connect.png"
            << "Data Server: A Connected\r\n\r\nDealer Server: B Connected\r\n\r\n"
               "Real Time Server: C Connected\r\n\r\nHistory Server: Inactive connected";
        // The news link is down, yet at level 1 it neither lowers the title nor gets an entry in
        // the tool tip.
        QTest::newRow("level 1, the news link does not count")
            << 1 << (QList<Link>(mains) << Link { 3, 2, 1, "D" } << Link { 4, 0, 1, "Disconnected" })
            << "Connected to server"
            << ":/connect.png"
            << "Data Server: A Connected\r\n\r\nDealer Server: B Connected\r\n\r\n"
               "Real Time Server: C Connected\r\n\r\nHistory Server: D Connected";
        // The same links as in the row before; the level alone turns the result into a partial
        // connection. The news link's text is itself "Disconnected", and the word must appear
        // once, not as text and state in a row.
        QTest::newRow("level 2, the news link down")
            << 2 << (QList<Link>(mains) << Link { 3, 2, 1, "D" } << Link { 4, 0, 1, "Disconnected" })
            << "Partially connected to server"
            << ":/ml_connect.png"
            << "Data Server: A Connected\r\n\r\nDealer Server: B Connected\r\n\r\n"
               "Real Time Server: C Connected\r\n\r\nHistory Server: D Connected\r\n\r\nNews Server: "
               "Disconnected";
        QTest::newRow("level 5, all up")
            << 5 << (QList<Link>(mains) << Link { 3, 2, 1, "D" } << Link { 4, 2, 1, "E" })
            << "Connected to server"
            << ":/connect.png"
            << "Data Server: A Connected\r\n\r\nDealer Server: B Connected\r\n\r\n"
               "Real Time Server: C Connected\r\n\r\nHistory Server: D Connected\r\n\r\nNews Server: E "
               "Connected";
    }
    void connectionSection()
    {
        QFETCH(int, level);
        QFETCH(QList<Link>, links);
        QFETCH(QString, title);
        QFETCH(QString, icon);
        QFETCH(QString, tooltip);
        // The module keeps the link states between rows, so without the reset a row with fewer
        // links would inherit those of the row before.
        ResetLinks();
        SetLevel(level);
        for (const Link& link : links) {
            const mwiConnectionStatus record = Record(link);
            QCOMPARE(Send(MWI_SET_CONNECTION_STATUS, &record), 0);
        }
        // Compared without waiting: the view has to be up to date when Send returns. Only the
        // icon's image is polled, further down.
        QCOMPARE(View()->statusTitle(), title);
        QCOMPARE(View()->statusIconSource(), icon);
        QCOMPARE(View()->statusDescription(), tooltip);
        QCOMPARE(Item("connectionTitle")->property("text").toString(), title);
        QTRY_COMPARE(Item("connectionIcon")->property("status").toInt(), 1);
        SetLevel(1);
    }

    // The mouse resting on the connection section shows every counted link in a tool tip.
    void connectionToolTipOnHover()
    {
        ResetLinks();
        // Level 2 brings in the news link, whose entry closes the expected tip.
        SetLevel(2);
        const QList<Link> links { { 0, 2, 0, "A" }, { 1, 2, 0, "B" }, { 2, 2, 0, "C" }, { 3, 2, 1, "D" },
            { 4, 2, 1, "E" } };
        for (const Link& link : links) {
            const mwiConnectionStatus record = Record(link);
            QCOMPARE(Send(MWI_SET_CONNECTION_STATUS, &record), 0);
        }
        Gui::MainWindow* window = Shell().GetMainWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Another window of the program is active, as a tip window or a pop-up may be.
        QWidget other;
        other.setGeometry(0, 0, 120, 80);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QApplication::setActiveWindow(&other);
        QTRY_VERIFY(!window->isActiveWindow());
        QQuickItem* title = Item("connectionTitle");
        QVERIFY(title);
        // Scene coordinates equal the view's own, so the centre of the title can be handed
        // directly to the simulated mouse.
        const QPoint at = title->mapToScene(QPointF(title->width() / 2, title->height() / 2)).toPoint();
        // Two different positions make the second call a real movement inside the section, not
        // just an arrival.
        QTest::mouseMove(View(), at - QPoint(3, 0));
        QTest::mouseMove(View(), at);
        // The tip appears only after the mouse has rested for a while, hence the generous limit.
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 10000);
        QCOMPARE(QToolTip::text(), View()->statusDescription());
        // Ending with the news entry shows that the tip holds the whole level 2 list.
        QVERIFY(QToolTip::text().endsWith(QLatin1String("News Server: E Connected")));
        // Off the section the tip goes.
        QQuickItem* messages = Item("messagesWidget");
        QTest::mouseMove(View(), messages->mapToScene(QPointF(2, 2)).toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 10000);
        SetLevel(1);
    }

    // A text that fills its field is read to the field's end.
    void fullTextField()
    {
        ResetLinks();
        // Built with an empty text and then overwritten in every unit, which leaves no terminating
        // zero in the field.
        mwiConnectionStatus record = Record({ 2, 2, 0, QString() });
        for (char16_t& unit : record.text)
            unit = u'x';
        QCOMPARE(Send(MWI_SET_CONNECTION_STATUS, &record), 0);
        // The state must follow directly after the 1024 units; reading beyond the field would put
        // other characters between them.
        QVERIFY(View()->statusDescription().contains(
            QString(1024, QLatin1Char('x')) + QStringLiteral(" Connected")));
    }

    // Works on an object of its own, without the window. Disabling twice and enabling once must
    // leave the component enabled, so a repeated disable may not be stored a second time.
    void enablingComponentsKeepsOneEntry()
    {
        Gui::ConnectionStatusInfo info;
        info.SetComponentEnabled(RealTimeServerComponent, false);
        info.SetComponentEnabled(RealTimeServerComponent, false);
        QVERIFY(info.IsDisabledComponent(RealTimeServerComponent));
        info.SetComponentEnabled(RealTimeServerComponent, true);
        QVERIFY(!info.IsDisabledComponent(RealTimeServerComponent));
        info.SetComponentEnabled(RealTimeServerComponent, true);
        QVERIFY(!info.IsDisabledComponent(RealTimeServerComponent));
        // 9 is no known component: the name falls back to a fixed text.
        QCOMPARE(info.GetComponentName(ConnectionStatusComponent(9)), QStringLiteral("Unknown component"));
    }

    // The two sections exclude each other: the first progress record hides the local time, and the
    // record with the clear flag brings it back.
    void progressInPlaceOfTheLocalTime()
    {
        QQuickItem* local = Item("localTimeSection");
        QQuickItem* progress = Item("progressSection");
        QVERIFY(local && progress);
        QVERIFY(local->isVisible() && !progress->isVisible());
        const mwiUpdateStatusBar loading = Progress(false, QStringLiteral("Loading EURUSD"), 40);
        QCOMPARE(Send(MWI_UPDATE_STATUS_BAR, &loading), 0);
        QVERIFY(!local->isVisible() && progress->isVisible());
        QCOMPARE(Item("progressLabel")->property("text").toString(), QStringLiteral("Loading EURUSD"));
        QQuickItem* bar = Item("progressBar");
        QCOMPARE(bar->width(), 89.0);
        // 40 of the model's total of 100.
        QCOMPARE(bar->property("fraction").toReal(), 0.4);
        const mwiUpdateStatusBar done = Progress(true, QString(), 100);
        QCOMPARE(Send(MWI_UPDATE_STATUS_BAR, &done), 0);
        QVERIFY(local->isVisible() && !progress->isVisible());
    }

    // The fraction is current / total held within 0 and 1: 25 / 100 gives 0.25, -5 gives 0 and 150
    // / 100 gives 1. A total of 0 gives 0 instead of a division.
    void progressBarFraction_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("total");
        QTest::addColumn<qreal>("fraction");
        QTest::newRow("none") << 0 << 100 << 0.0;
        QTest::newRow("negative") << -5 << 100 << 0.0;
        QTest::newRow("no total") << 5 << 0 << 0.0;
        QTest::newRow("over") << 150 << 100 << 1.0;
        QTest::newRow("quarter") << 25 << 100 << 0.25;
    }
    void progressBarFraction()
    {
        QFETCH(int, current);
        QFETCH(int, total);
        QFETCH(qreal, fraction);
        View()->GetProgressModel()->setTotalPercent(total);
        const mwiUpdateStatusBar record = Progress(false, QStringLiteral("x"), current);
        // Goes to the bar directly, not through a message. The clear flag is not set, so the
        // progress section is not told to close; clocks() reads texts only and does not depend on
        // that.
        Bar()->UpdateStatusBar(record);
        QCOMPARE(Item("progressBar")->property("fraction").toReal(), fraction);
        // The model belongs to the shared view, so the usual total is put back for later slots.
        View()->GetProgressModel()->setTotalPercent(100);
    }

    // Local time: the UTC time plus the core's delta; untranslated format keys are their own format.
    void clocks()
    {
        // A fixed time just before the turn of the year: 23:30 UTC plus three hours is 02:30 on 1
        // January 2014, so day, month and year must all roll over for the local side only.
        View()->SetClock([] { return QDateTime(QDate(2013, 12, 31), QTime(23, 30, 0), Qt::UTC); });
        QSignalSpy serverTime(View(), &Gui::QmlStatusBar::serverTimeChanged);
        View()->UpdateTime();
        QCOMPARE(View()->serverDate(), QStringLiteral("31.12.2013"));
        QCOMPARE(View()->serverTime(), QStringLiteral("23:30:00"));
        QCOMPARE(View()->localDate(), QStringLiteral("01.01.2014"));
        QCOMPARE(View()->localTime(), QStringLiteral("02:30:00"));
        QCOMPARE(Item("localTime")->property("text").toString(), QStringLiteral("02:30:00"));
        QCOMPARE(Item("serverDate")->property("text").toString(), QStringLiteral("31.12.2013"));
        View()->UpdateTime();
        // The second update finds the same time, so only the first one emitted the signal.
        QCOMPARE(serverTime.count(), 1);
    }

    // The two setters differ: an unchanged title is not signalled again, while the hint status is
    // signalled on each call, even with an equal value.
    void signalsOnChangeOnly()
    {
        QSignalSpy title(View(), &Gui::QmlStatusBar::messageTitleChanged);
        QSignalSpy hint(View(), &Gui::QmlStatusBar::hintStatusChanged);
        Bar()->SetMessageTitle(QStringLiteral("2 new messages"));
        Bar()->SetMessageTitle(QStringLiteral("2 new messages"));
        QCOMPARE(title.count(), 1);
        Bar()->SetHintStatus(Gui::QmlStatusBar::Hide);
        Bar()->SetHintStatus(Gui::QmlStatusBar::Hide);
        QCOMPARE(hint.count(), 2);
    }

    // The status travels as an int and is cast back in the test, so the enum needs no metatype.
    // Show goes with the text offering to activate the tips, Hide with the one offering to turn
    // them off.
    void tipsSwitchText_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("tips off") << int(Gui::QmlStatusBar::Show) << "Activate tips";
        QTest::newRow("tips on") << int(Gui::QmlStatusBar::Hide) << "Deactivate tips";
    }
    void tipsSwitchText()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        Bar()->SetHintStatus(Gui::QmlStatusBar::HintStatus(status));
        QQuickItem* hints = Item("showHintsWidget");
        QVERIFY(hints);
        QStringList texts;
        // The label is looked for among all descendants by its text; items without a text property
        // merely add empty strings.
        for (QQuickItem* child : hints->findChildren<QQuickItem*>())
            texts << child->property("text").toString();
        QVERIFY2(texts.contains(text), qPrintable(texts.join(QLatin1Char('|'))));
    }

    // GetElementByType returns the item together with the widget that hosts it; a type without an
    // item, such as 2 here, gives a null item.
    void elementsByType()
    {
        auto [hints, view] = Bar()->GetElementByType(Gui::StatusBarHintsElement);
        QCOMPARE(hints ? hints->objectName() : QString(), QStringLiteral("showHintsWidget"));
        QCOMPARE(view, static_cast<QQuickWidget*>(View()));
        QCOMPARE(Bar()->GetElementByType(Gui::StatusBarMessagesElement).first->objectName(),
            QStringLiteral("messagesWidget"));
        QVERIFY(!Bar()->GetElementByType(Gui::StatusBarElement(2)).first);
    }

    void messageIndicatorClick()
    {
        // This slot only waits for the window; connectionToolTipOnHover has shown it earlier.
        QVERIFY(QTest::qWaitForWindowExposed(Shell().GetMainWindow()));
        QSignalSpy activated(Bar(), &Gui::MainWindowStatusBar::OnMessageLinkActivated);
        QQuickItem* messages = Item("messagesWidget");
        const QPointF centre = messages->mapToScene(QPointF(messages->width() / 2, messages->height() / 2));
        QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QCOMPARE(activated.count(), 1);
    }

    // The sections share the free width: the bar is filled, and wider sections follow a wider bar.
    void sectionsShareTheWidth()
    {
        QQuickItem* hints = Item("showHintsWidget");
        const qreal narrow = hints->width();
        Shell().GetMainWindow()->resize(1400, 700);
        // Polled because the new width reaches the QML layout through events. The height must stay
        // at 26 meanwhile.
        QTRY_VERIFY(hints->width() > narrow);
        QCOMPARE(View()->width(), 1400);
        QCOMPARE(View()->height(), 26);
    }

    // A session closes while every server link stays up: the bar made for the next session shows
    // them up at once, and the old bar goes (it followed the levels and said "not connected").
    void aFreshBarShowsTheLinksAsTheyAre()
    {
        ResetLinks();
        SetLevel(2);
        // The history link is inactive (3), which counts as up, so all five links give "Connected"
        // at level 2.
        const QList<Link> links { { 0, 2, 0, "A" }, { 1, 2, 0, "B" }, { 2, 2, 0, "C" }, { 3, 3, 1, "D" },
            { 4, 2, 1, "E" } };
        for (const Link& link : links) {
            const mwiConnectionStatus record = Record(link);
            QCOMPARE(Send(MWI_SET_CONNECTION_STATUS, &record), 0);
        }
        QCOMPARE(View()->statusTitle(), QStringLiteral("Connected to server"));
        const QString description = View()->statusDescription();
        // Turns null by itself when the bar is destroyed, which makes the deletion below
        // observable.
        QPointer<Gui::MainWindowStatusBar> old(Bar());
        // Replaces the status bar: from here on Bar() and View() return the new objects, and no
        // link record is sent again before the comparisons.
        Shell().GetMainWindow()->SetWindowComponents(true, false, false, 0);
        QVERIFY(Bar() != old.data());
        // deleteLater normally waits for the event loop; delivering the deferred deletes here
        // destroys the old bar before the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        QCOMPARE(View()->statusTitle(), QStringLiteral("Connected to server"));
        QCOMPARE(View()->statusIconSource(), QStringLiteral(":/connect.png"));
        QCOMPARE(View()->statusDescription(), description);
        // A level change on the way keeps it so.
        SetLevel(3);
        QCOMPARE(View()->statusTitle(), QStringLiteral("Connected to server"));
        SetLevel(1);
    }
};

// Creates the QApplication and runs the slots. The moc output is included after it because the
// Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(tst_StatusBar)
#include "tst_statusbar.moc"
