/*
 * Loads the shell module into a real in-process core and checks what it answers, emits and
 * subscribes to. A test calls Start, with or without the fixture dealing module, may then start
 * the main window, and drives the shell with direct messages and named events. Results come back
 * through out-records, window properties, the core's message log and the fixture's counters. The
 * order of starting, opening the window and emitting matters, since many answers change once the
 * window exists or game mode is on. The core is destroyed after each test, while the temporary
 * home directory is shared by all of them.
 */
#include "api/callbackmessages.h"
#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/folderrecords.h"
#include "api/gamemoderecords.h"
#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "api/newsmessages.h"
#include "core/host/ccore.h"
#include "framework/api/frameworkmessages.h"
#include "framework/levels/propertycontainer.h"
#include "testsupport/fixtures/fixturedealing.h"
#include "testsupport/inprocesscore.h"

#include <QDialog>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// The named event's code, payload length and text of an emission (3109) the log kept.
struct Emission
{
    int code = 0;
    // The length the sender declared for its data, not the length of text.
    int length = 0;
    // An own copy of the characters, so it stays valid after the logged record is gone.
    QByteArray text;
};

// Other messages, and emissions whose record was not copied into the log, give a default Emission
// with code 0. Start switches that copying on for CORE_EMIT_EVENT.
Emission EmissionOf(const ZqTest::InProcessCore::Message& m)
{
    if (m.message != CORE_EMIT_EVENT || m.record.isEmpty())
        return {};
    const auto event = m.as<ZQEvent>();
    // strnlen stops at the end of the array, so a text that fills the field without a terminator
    // is still cut there.
    return { event.code, event.length, QByteArray(event.text, int(strnlen(event.text, sizeof event.text))) };
}

// Messages carry pointers as integers. The object has to outlive the send; the callers here pass
// locals and read the answer right after the call returns.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// Phases of the switch table: a null p1, before the main window, after it, in game mode.
enum Phase { NullP1, Before, After, Game };

// Fill pattern for out-records: a word that still holds it was not written. All four bytes are
// 0x5a, so a 16-bit character in an untouched record reads 0x5a5a.
constexpr int32_t kUntouched = 0x5a5a5a5a;
// Marks a first word that is not compared.
constexpr int32_t kAnyWord = 0x7fffffff;
// Marks a first word that must have changed and be non-zero. An address differs from run to run,
// so no exact value can be listed.
constexpr int32_t kPointer = 0x7ffffffe;

// One message of the switch: its answer and the first word of its out-record per phase.
struct SwitchRow
{
    const char* name;
    unsigned message;
    ZQ_LPARAM p2;
    // Indexed by Phase, so the columns must keep the order of that enum.
    int answers[4];
    // The NullP1 entry is a placeholder: no record is passed in that phase, so nothing is
    // compared.
    int32_t words[4];
};

// Read the proxy row as an example: a null p1 answers 1, the other phases answer 0. Its word is 0
// while no proxy is configured, 1 after messageSwitch has configured one, and 0 again in game mode
// although the proxy is still configured.
const SwitchRow kSwitch[] = {
    { "3502 window", MWI_GET_WINDOW_HANDLE, 0, { 1, 0, 0, 0 }, { 0, kUntouched, kPointer, kPointer } },
    { "3503 user dir", MWI_GET_USER_DIR, 0, { 0, 0, 0, 0 }, { 0, kUntouched, kUntouched, kUntouched } },
    { "3516 proxy", MWI_GET_PROXY_SET, 0, { 1, 0, 0, 0 }, { 0, 0, 1, 0 } },
    { "3526 tab page", MWI_SHOW_TAB_PAGE, 0, { 1, 1, 0, 0 }, { 0, kAnyWord, kAnyWord, kAnyWord } },
    { "3530 connect", MWI_GET_STATE_CONNECT, 0, { 1, 0, 0, 0 }, { 0, 1, 1, 1 } },
    { "3535 dealing param", MWI_GET_DEALING_PARAM, 0, { 1, 1, 0, 0 }, { 0, kUntouched, 0, 0 } },
    { "3572 toolbar", MWI_CREATE_TOOLBAR, 0, { 1, 1, 1, 1 }, { 0, kUntouched, kUntouched, kUntouched } },
    { "3573 level", MWI_SWITCH_TO_LEVEL, 0, { 0, 1, 0, 0 }, { 0, kUntouched, kUntouched, kUntouched } },
    { "3575 news on chart", MWI_SHOW_NEWS_ON_CHART, 1, { 1, 1, 1, 1 },
        { 0, kUntouched, kUntouched, kUntouched } },
    { "3578 connection", MWI_SET_CONNECTION_STATUS, 0, { 1, 1, 0, 0 },
        { 0, kUntouched, kUntouched, kUntouched } },
    { "3579 toolbar element", MWI_GET_TOOLBAR_ELEMENT, 0, { 0, 0, 0, 0 },
        { 0, kUntouched, kUntouched, kUntouched } },
    { "3582 account desktop", MWI_SAVE_ACCOUNT_DESKTOP, 0, { 0, 0, 0, 0 },
        { 0, kUntouched, kUntouched, kUntouched } },
    { "3587 game mode", MWI_CHECK_GAME_MODE_STATUS, 0, { 1, 0, 0, 0 }, { 0, kAnyWord, kAnyWord, kAnyWord } },
    { "3591 main container", MWI_GET_MAIN_PROPERTY_CONTAINER, 0, { 0, 0, 0, 0 },
        { 0, kPointer, kPointer, kPointer } },
    { "3592 close dialogs", MWI_CLOSE_MAIN_WINDOW_DIALOGS, 0, { 0, 0, 0, 0 },
        { 0, kUntouched, kUntouched, kUntouched } },
    { "3593 status bar", MWI_UPDATE_STATUS_BAR, 0, { 1, 1, 0, 0 },
        { 0, kUntouched, kUntouched, kUntouched } },
    { "16506 news main", NI_UPDATE_NEWS_MAIN, 0, { 1, 1, 1, 1 }, { 0, kUntouched, kUntouched, kUntouched } },
};

} // namespace

// The shell module loaded into a real core of this process, beside the fixture dealing module,
// every message recorded on its way through the core.
class tst_ShellModule : public QObject
{
    Q_OBJECT

private:
    // Declared before m_core, so it is destroyed after it and the directory outlives the core that
    // uses it.
    QTemporaryDir m_home;
    // Null outside a running test. The helpers below dereference it unchecked, so Start has to
    // come first.
    std::unique_ptr<ZqTest::InProcessCore> m_core;

    CCore* Core() const { return m_core->get(); }
    void* Window() const { return Core()->mainWindowInterface(); }
    int ToShell(unsigned message, ZQ_WPARAM p1 = 0, ZQ_LPARAM p2 = 0) const
    {
        return ::SendMessage(Window(), message, p1, p2);
    }
    void* Interface(const char* type, const char* name) const
    {
        return m_core->Interface(type, "QUORVEL", name);
    }
    // Used only by tests that called Start(true), which loads the fixture library.
    void* Dealing() const { return Interface("DEALING", "VantorDealingQuorvel"); }
    // Asks the core for the handle of a named event. The name with its terminator must fit
    // record.name, as strcpy sets no bound.
    void* Event(const char* name) const
    {
        coreGetEvents record {};
        std::strcpy(record.name, name);
        ::SendMessage(Core(), CORE_EVENT_GET, P(&record), 0);
        return record.event;
    }
    // A failed query gives -1, so an expected count of 0 cannot be met by a lookup that went
    // wrong.
    int Subscribers(const char* name) const
    {
        coreEventsInfo info {};
        std::strcpy(info.name, name);
        return ::SendMessage(Core(), CORE_GET_COUNT_EVENT_SUBSCRIBERS, P(&info), 0) == 0 ? info.count : -1;
    }
    // Sends an event the way a module would, with both the handle and the name in the record. The
    // data is passed by pointer, not copied here, so length must match what it points to.
    void Emit(const char* name, int code, void* data = nullptr, int length = 0) const
    {
        ZQEvent record {};
        record.event = Event(name);
        // Copies at most one character less than the field holds; the zeroed record supplies the
        // terminator, and a longer name is cut.
        std::strncpy(record.text, name, sizeof record.text - 1);
        record.code = code;
        record.data = data;
        record.length = length;
        ::SendMessage(Core(), CORE_EMIT_EVENT, P(record.event), reinterpret_cast<ZQ_LPARAM>(&record));
    }
    QString Folder(int kind) const
    {
        coreGetTypeFolder record {};
        record.kind = kind;
        ::SendMessage(Core(), CORE_GET_TYPE_FOLDER, P(&record), 0);
        return QString::fromUtf16(record.path);
    }
    QMainWindow* MainWindow() const
    {
        // Has to start as null: before the main window exists the shell answers 0 but leaves the
        // out-record alone, as the 3502 row shows.
        QWidget* window = nullptr;
        ToShell(MWI_GET_WINDOW_HANDLE, P(&window));
        return qobject_cast<QMainWindow*>(window);
    }
    // Works before the main window is started too (row 3591), which lets tests set properties
    // first and open the window afterwards.
    levels::PropertyContainer* MainProperties() const
    {
        levels::PropertyContainer* container = nullptr;
        ToShell(MWI_GET_MAIN_PROPERTY_CONTAINER, P(&container));
        return container;
    }
    // Index 0 counts subscriptions and 1 unsubscriptions, as accountScripts uses them. The preset
    // -1 makes an unanswered request differ from a count of zero.
    int32_t DealingCount(int which) const
    {
        int32_t counts[2] = { -1, -1 };
        ::SendMessage(Dealing(), FIXTURE_DEALING_COUNTS, P(counts), 0);
        return counts[which];
    }

    void Start(bool withDealing)
    {
        m_core = std::make_unique<ZqTest::InProcessCore>();
        // Set before Load, so that events emitted while modules load are recorded with their
        // content as well. EmissionOf depends on it.
        m_core->log().copyRecord(CORE_EMIT_EVENT, sizeof(ZQEvent), true);
        Core()->folders().setCurrentDir();
        QStringList modules { QStringLiteral(ZQ_SHELL_MODULE) };
        if (withDealing)
            modules << QStringLiteral(ZQ_FIXTURE_DIR "/libFwDealing.so");
        // A non-zero result ends Start here, before StartObjects.
        QCOMPARE(m_core->Load(modules, &ZqTest::InProcessCore::Record), 0);
        m_core->StartObjects();
    }
    void StartMainWindow() { QVERIFY(m_core->StartMainWindow()); }

private slots:
    // Runs once, before the first core exists, so that paths taken from these variables lead into
    // the temporary directory and not into the real user's profile.
    void initTestCase()
    {
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toLocal8Bit());
    }
    // Runs after each test function and each data row, also after a failed one, so the next Start
    // begins with a fresh core.
    void cleanup() { m_core.reset(); }

    void registersAndTranslates()
    {
        Start(false);
        QVERIFY(Window());
        // An exact count of insert messages: adding or removing one in the shell means changing
        // this number.
        QCOMPARE(m_core->count(CORE_INSERT_TRANSLATE, Core()), 378);
        QCOMPARE(QCoreApplication::translate("CTranslateMainGui", "ma0012"), QStringLiteral("Game Mode"));
        QCOMPARE(QCoreApplication::translate("CTranslateMainGui", "Main0005"), QStringLiteral("use wizard"));
        // The quotes panel's title and the tool tips of its table switch.
        QCOMPARE(QCoreApplication::translate("CTranslateMainGui", "ma0401"), QStringLiteral("Quotes"));
        QCOMPARE(
            QCoreApplication::translate("CTranslateMainGui", "ma0402"), QStringLiteral("Show Quote List"));
        QCOMPARE(
            QCoreApplication::translate("CTranslateMainGui", "ma0403"), QStringLiteral("Show Quote Grid"));
        // This key has no translation, and translate() then returns the source text, here the key
        // itself.
        QCOMPARE(QCoreApplication::translate("CTranslateMainGui", "Main0022"), QStringLiteral("Main0022"));
        // The text must contain U+2013, a character outside Latin-1, so a lossy conversion on the
        // way would show. On failure the UTF-8 bytes are printed in hex.
        const QString groups = QCoreApplication::translate("CTranslateMainGui", "ma0416");
        QVERIFY2(groups.contains(QChar(0x2013)), qPrintable(groups.toUtf8().toHex()));
    }

    // Builds one case per table row and phase, so a new row in kSwitch gets its four cases without
    // further code. Only the index travels through the test data, which spares SwitchRow a
    // metatype.
    void messageSwitch_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("phase");
        const char* phases[] = { "null p1", "before 3006", "after 3006", "game mode" };
        for (int row = 0; row < int(std::size(kSwitch)); ++row)
            for (int phase = NullP1; phase <= Game; ++phase)
                QTest::addRow("%s, %s", kSwitch[row].name, phases[phase]) << row << phase;
    }
    // Brings a fresh core into the wanted phase, sends one message with a prefilled buffer as its
    // out-record, and compares the answer and the first word with the table. The blocks after that
    // look deeper into three of the records.
    void messageSwitch()
    {
        QFETCH(int, row);
        QFETCH(int, phase);
        const SwitchRow& r = kSwitch[row];
        Start(false);
        if (phase == Game) {
            // A configured proxy is reported as not used while the game runs.
            MainProperties()->SetProperty<bool>(5, 4, true);
            MainProperties()->SetProperty<QString>(5, 5, QStringLiteral("proxy.local"));
            // Sent before the main window starts, so the window comes up with game mode already
            // on.
            Emit(ZQ_GAME_MODE_EVENT, ZQ_GAME_MODE_ON);
        } else if (phase == After) {
            MainProperties()->SetProperty<bool>(5, 4, true);
        }
        // Before is the one phase without a window. The null p1 case runs with a window, so its
        // answers are not due to a missing one.
        if (phase == After || phase == Game || phase == NullP1)
            StartMainWindow();
        // One block of 16384 four-byte words, 64 KiB, serves as the record for every message, so
        // the loop over the table needs no record types.
        std::vector<int32_t> buffer(16384, kUntouched);
        // This message gets 1 in its first word instead of the fill pattern, so the kUntouched
        // entries of its row do not apply and the comparison below leaves it out.
        if (r.message == MWI_CREATE_TOOLBAR)
            buffer[0] = 1;
        const ZQ_WPARAM p1 = phase == NullP1 ? 0 : P(buffer.data());
        QCOMPARE(ToShell(r.message, p1, r.p2), r.answers[phase]);
        // The special values are sorted out before the plain comparison, since kAnyWord and
        // kPointer are never real contents. The null phase comes first because the buffer was not
        // passed at all.
        const int32_t expected = r.words[phase];
        if (phase == NullP1 || expected == kAnyWord)
            ;
        else if (expected == kPointer)
            QVERIFY(buffer[0] != kUntouched && buffer[0] != 0);
        else if (r.message != MWI_CREATE_TOOLBAR)
            QCOMPARE(buffer[0], expected);
        // The table skips the first word of this record, so its fields are checked here. The name
        // is written in game mode only; otherwise its first character still holds the fill
        // pattern.
        if (r.message == MWI_CHECK_GAME_MODE_STATUS && phase != NullP1) {
            const auto* status = reinterpret_cast<const mwiCheckGameModeStatus*>(buffer.data());
            QCOMPARE(int(status->inGameMode), phase == Game ? 1 : 0);
            char16_t name[1024];
            std::memcpy(name, status->name, sizeof name);
            if (phase == Game)
                QCOMPARE(QString::fromUtf16(name), QStringLiteral("Game Mode"));
            else
                QCOMPARE(uint16_t(name[0]), uint16_t(0x5a5a));
        }
        // The host is filled in even though the proxy is reported as not used. No port is set in
        // this test, so 3128 is what the shell reports without one.
        if (r.message == MWI_GET_PROXY_SET && phase == Game) {
            const auto* proxy = reinterpret_cast<const mwiProxyState*>(buffer.data());
            QCOMPARE(QByteArray(proxy->host), QByteArray("proxy.local"));
            QCOMPARE(proxy->port, 3128);
        }
        // The table only checks the first four bytes of the handle; here the whole pointer is
        // compared with the core's own main window.
        if (r.message == MWI_GET_WINDOW_HANDLE && (phase == After || phase == Game)) {
            QWidget* window = nullptr;
            std::memcpy(&window, buffer.data(), sizeof window);
            QCOMPARE(window, static_cast<QWidget*>(Core()->mainWindow()));
        }
    }

    // Checks the window as it comes up without a dealing module: no handle before the start, then
    // title, minimum size and icon.
    void bareMainWindow()
    {
        Start(false);
        QVERIFY(!MainWindow());
        StartMainWindow();
        QMainWindow* window = MainWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Solvane"));
        QCOMPARE(window->minimumSize(), QSize(1022, 671));
        QVERIFY(!window->windowIcon().isNull());
        // 3592 rejects and closes the dialogs of the window.
        auto* dialog = new QDialog(window);
        // Without being shown first, the dialog would be invisible anyway and the check after the
        // message would prove nothing. The window is its parent and deletes it.
        dialog->show();
        QCOMPARE(ToShell(MWI_CLOSE_MAIN_WINDOW_DIALOGS), 0);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }

    void lookups_data()
    {
        QTest::addColumn<bool>("withDealing");
        QTest::newRow("no dealing module") << false;
        QTest::newRow("fixture dealing module") << true;
    }
    // No main window is started, so the requests counted here stem from loading the modules and
    // starting their objects. The total is one in both cases; what differs is the receiver.
    void lookups()
    {
        QFETCH(bool, withDealing);
        Start(withDealing);
        // Without a dealing module the accounts object asks a null handle, which nobody answers.
        QCOMPARE(m_core->count(ZQDEALING_GET_LIST_ACCOUNT), 1);
        const auto sent = m_core->messages();
        const int toNull = int(std::count_if(sent.begin(), sent.end(),
            [](const auto& s) { return s.message == ZQDEALING_GET_LIST_ACCOUNT && !s.object; }));
        QCOMPARE(toNull, withDealing ? 0 : 1);
        if (withDealing)
            QCOMPARE(m_core->count(ZQDEALING_GET_LIST_ACCOUNT, Dealing()), 1);
        // A lower bound, so further interface lookups do not break the test.
        QVERIFY(m_core->count(CORE_GET_INTERFACE, Core()) >= 8);
    }

    void stopUnsubscribes()
    {
        Start(true);
        QCOMPARE(Subscribers(ZQ_GAME_MODE_EVENT), 1);
        QCOMPARE(Subscribers("HighlightActiveInstrumentEvent"), 1);
        // The module and its accounts object, beside the core's own instruments manager.
        const int dealing = Subscribers(ZQ_DEALING_EVENT_NAME);
        QVERIFY(dealing >= 2);
        StartMainWindow();
        // Sent through the module list while the window is open, so the shell has to give up its
        // window as well as its subscriptions.
        Core()->modules().SendMessage(CORE_STOP_MODULE, 0, 0);
        QCOMPARE(Subscribers(ZQ_GAME_MODE_EVENT), 0);
        QCOMPARE(Subscribers("HighlightActiveInstrumentEvent"), 0);
        // Compared with the count taken earlier, as other subscribers may stay: with 3 before the
        // stop, 1 must be left.
        QCOMPARE(Subscribers(ZQ_DEALING_EVENT_NAME), dealing - 2);
        QVERIFY(!MainWindow());
    }

    // Code 1003 turns game mode on but leaves the title alone, 1001 and 1002 also rebuild it, and
    // 1005 changes neither.
    void gameModeEvents_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<bool>("gameMode");
        QTest::addColumn<bool>("titleRebuilt");
        QTest::newRow("on") << QList<int> { 1001 } << true << true;
        QTest::newRow("prepare") << QList<int> { 1003 } << true << false;
        QTest::newRow("prepare, off") << QList<int> { 1003, 1002 } << false << true;
        QTest::newRow("on, off") << QList<int> { 1001, 1002 } << false << true;
        QTest::newRow("other code") << QList<int> { 1005 } << false << false;
    }
    // Traced for "prepare, off": 1003 sets the mode and the title stays "changed"; 1002 clears the
    // mode and the title becomes "Solvane", which gives false and true.
    void gameModeEvents()
    {
        QFETCH(QList<int>, codes);
        QFETCH(bool, gameMode);
        QFETCH(bool, titleRebuilt);
        Start(false);
        StartMainWindow();
        // A marker title: it survives unless a handler builds the title anew.
        MainWindow()->setWindowTitle(QStringLiteral("changed"));
        for (int code : codes)
            Emit(ZQ_GAME_MODE_EVENT, code);
        mwiCheckGameModeStatus status {};
        ToShell(MWI_CHECK_GAME_MODE_STATUS, P(&status));
        QCOMPARE(status.inGameMode != 0, gameMode);
        QCOMPARE(MainWindow()->windowTitle(),
            titleRebuilt ? QStringLiteral("Solvane") : QStringLiteral("changed"));
    }

    void dealingBusy_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("busy");
        for (int type : { 3, 6, 7, 11 })
            QTest::addRow("type %d", type) << type << true;
        for (int type : { 0, 5, 12 })
            QTest::addRow("type %d", type) << type << false;
    }
    void dealingBusy()
    {
        QFETCH(int, type);
        QFETCH(bool, busy);
        Start(false);
        StartMainWindow();
        CommonDealingRequest request {};
        // Type 3 first makes the property true. A type that is not busy, such as 5, must then
        // actively reset it; otherwise a property that was never set would also read as false and
        // pass.
        request.type = 3;
        Emit(ZQ_DEALING_EVENT_NAME, ZQDEALING_EVENT_NOTIFY, &request, int(sizeof request));
        QCOMPARE(MainWindow()->property("dealingBusy").toBool(), true);
        request.type = type;
        Emit(ZQ_DEALING_EVENT_NAME, ZQDEALING_EVENT_NOTIFY, &request, int(sizeof request));
        QCOMPARE(MainWindow()->property("dealingBusy").toBool(), busy);
        // Without a payload nothing changes.
        Emit(ZQ_DEALING_EVENT_NAME, ZQDEALING_EVENT_NOTIFY);
        QCOMPARE(MainWindow()->property("dealingBusy").toBool(), busy);
    }

    void highlight_data()
    {
        QTest::addColumn<bool>("fromShell");
        QTest::newRow("from another module") << false;
        QTest::newRow("from the shell itself") << true;
    }
    // The shell compares the sender named in the payload with itself and does not act on its own
    // event, while the same event from elsewhere requests a page for the instrument.
    void highlight()
    {
        QFETCH(bool, fromShell);
        Start(false);
        StartMainWindow();
        coreHighlightInstrument payload {};
        // Copies the seven characters without a terminator, which the zeroed payload provides.
        std::memcpy(payload.instrument, u"EUR/USD", 7 * sizeof(char16_t));
        payload.eventInterface = fromShell ? Window() : Core();
        Emit("HighlightActiveInstrumentEvent", ZQ_EVENT_HIGHLIGHT_ACTIVE_INSTRUMENT, &payload,
            int(sizeof payload));
        // A property that was never set converts to an empty string, which is what the shell's own
        // event must leave behind.
        QCOMPARE(MainWindow()->property("requestedPage").toString(),
            fromShell ? QString() : QStringLiteral("EUR/USD"));
    }

    void proxyEvent_data()
    {
        QTest::addColumn<bool>("gameMode");
        QTest::newRow("outside game mode") << false;
        QTest::newRow("in game mode") << true;
    }
    void proxyEvent()
    {
        QFETCH(bool, gameMode);
        Start(false);
        if (gameMode)
            Emit(ZQ_GAME_MODE_EVENT, ZQ_GAME_MODE_ON);
        levels::PropertyContainer container;
        // Drops what was logged during the start, including the game mode event, so only emissions
        // caused by the next call are counted.
        m_core->log().clear();
        // Calls the module's receive function directly, with no object. The shell is the only
        // module loaded here, so index 0 is the shell.
        QCOMPARE(Core()->modules().module(0)->receiveFunction()(
                     nullptr, CORE_SET_PROPERTY_CONTAINER, P(&container), 0),
            0);
        const auto sent = m_core->messages();
        // Counts emissions that match in code, declared data length and name. The length is fixed
        // at 776 bytes, so a payload of another size would no longer be counted.
        const auto emitted = std::count_if(sent.begin(), sent.end(), [](const auto& m) {
            const Emission s = EmissionOf(m);
            return m.message == CORE_EMIT_EVENT && s.code == ZQ_PROXY_SETTINGS_CHANGED && s.length == 776
                && s.text == "ZqProxySettings";
        });
        QCOMPARE(int(emitted), gameMode ? 0 : 1);
    }

    // In the first row the second add of the same symbol makes no second subscription, the delete
    // unsubscribes once, and the logout finds nothing left: 1 and 1. In the second row the logout
    // itself does the unsubscribing. A delete without an earlier add causes neither.
    void accountScripts_data()
    {
        QTest::addColumn<QList<int>>("script");
        QTest::addColumn<int>("subscriptions");
        QTest::addColumn<int>("unsubscriptions");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("login, add, add again, delete, logout")
            << QList<int> { 16002, 16011, 16011, 16012, 16003 } << 1 << 1 << false;
        QTest::newRow("logout unsubscribes the listed positions")
            << QList<int> { 16002, 16011, 16003 } << 1 << 1 << false;
        QTest::newRow("a delete of an unlisted position") << QList<int> { 16002, 16012 } << 0 << 0 << true;
        QTest::newRow("account changed keeps the list")
            << QList<int> { 16002, 16011, 16053 } << 1 << 0 << true;
    }
    void accountScripts()
    {
        QFETCH(QList<int>, script);
        QFETCH(int, subscriptions);
        QFETCH(int, unsubscriptions);
        QFETCH(bool, loggedIn);
        Start(true);
        StartMainWindow();
        // One symbol for the whole script, which is what makes a repeated add a duplicate.
        const char symbol[] = "EURUSD";
        for (int code : script) {
            // The fixture has separate messages for position and account events; the position one
            // also takes the symbol.
            if (code == ZQDEALING_EVENT_POSITION_ADDED || code == ZQDEALING_EVENT_POSITION_DELETED)
                ::SendMessage(Dealing(), FIXTURE_DEALING_EMIT_POSITION, ZQ_WPARAM(code),
                    reinterpret_cast<ZQ_LPARAM>(symbol));
            else
                ::SendMessage(Dealing(), FIXTURE_DEALING_EMIT_ACCOUNT, ZQ_WPARAM(code), 0);
        }
        QCOMPARE(DealingCount(0), subscriptions);
        QCOMPARE(DealingCount(1), unsubscriptions);
        // Each event asks the position count of the session it holds.
        QVERIFY(m_core->count(ZQDEALING_GET_COUNT_POSITION, Dealing()) >= script.size());
        Q_UNUSED(loggedIn);
    }

    // Saves the properties, checks that both files exist, then spoils the value in memory and
    // expects the main window's start to restore it. The login comes before the save because the
    // user file is expected in the folder "demo".
    void propertiesFiles()
    {
        Start(true);
        ::SendMessage(Dealing(), FIXTURE_DEALING_LOGIN, 1, 0);
        MainProperties()->SetProperty<int>(5, 6, 8080);
        QCOMPARE(ToShell(MWI_SAVE_PROPERTIES), 0);
        const QString common = Folder(ZqFoldDefault) + QStringLiteral("/properties.qvd");
        const QString user = Folder(ZqFoldUsers) + QStringLiteral("/demo/properties.xml");
        QVERIFY2(QFile::exists(common), qPrintable(common));
        QVERIFY2(QFile::exists(user), qPrintable(user));
        // Needs xmllint on the path; if it cannot be started, waitForFinished returns false and
        // the test fails. With --noout it only checks that the user file is well-formed.
        QProcess xmllint;
        xmllint.start(QStringLiteral("xmllint"), { QStringLiteral("--noout"), user });
        QVERIFY(xmllint.waitForFinished());
        QCOMPARE(xmllint.exitCode(), 0);
        // The next start of the main window reads the common file back.
        MainProperties()->SetProperty<int>(5, 6, 1);
        StartMainWindow();
        // Memory held 1 before the start, so 8080 must have come from the file. The fallback 0
        // would reveal a property that is missing altogether.
        QCOMPARE(MainProperties()->GetProperty<int>(5, 6, 0), 8080);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output is included below,
// after the full definition.
QTEST_MAIN(tst_ShellModule)
#include "tst_shellmodule.moc"
