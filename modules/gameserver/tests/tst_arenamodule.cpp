/*
 * Drives the arena module inside a real core of the test process, from loading to the end of the
 * replay. A test begins with StartCore(), which writes the configuration and the game file and
 * loads the module with TestSend() as its way to the core. Emit() then announces game mode, and
 * LineClient talks to the servers on the ports held in m_config. The g_ variables link the free
 * functions to the running test: they hold the core and what TestSend() recorded, and init() and
 * cleanup() reset them. A DialogAnswer has to exist before a box can be answered.
 */
#include "api/coremessages.h"
#include "api/gamemoderecords.h"
#include "api/windowcomponentmessages.h"
#include "core/host/ccore.h"
#include "lineclient.h"
#include "modules/gameserver/file/gamemode.h"
#include "testsupport/inprocesscore.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextEdit>
#include <QtTest>

#include <cstring>
#include <functional>

namespace {

// Set by StartCore() and null again after cleanup(). GameModeEvent() and Emit() need it, and
// TestSend() compares targets with it.
CCore* g_core = nullptr;
// The switch requests in the order they came. Tests compare the whole list, so a repeated request
// shows up too.
QList<unsigned> g_switches;
int g_lastStartState = -1;
bool g_lastStartHadRecord = false;
// The core's own game-mode switch answers 3188 and 3189.
bool g_realSwitch = false;

// The handle is looked up by name at each call, because a new core is made for each test and an
// old handle would belong to a core that is gone.
void* GameModeEvent()
{
    coreGetEvents record {};
    std::strcpy(record.name, ZQ_GAME_MODE_EVENT);
    ::SendMessage(g_core, CORE_EVENT_GET, reinterpret_cast<ZQ_WPARAM>(&record), 0);
    return record.event;
}

// Plays the core's announcement of a game-mode change. The record lives on the stack, so it is
// valid only during the send; a null config goes out with length 0.
void Emit(int code, TransportConfig* config)
{
    void* event = GameModeEvent();
    ZQEvent record {};
    record.event = event;
    std::strcpy(record.text, ZQ_GAME_MODE_EVENT);
    record.code = code;
    record.data = config;
    record.length = config ? int(sizeof(TransportConfig)) : 0;
    ::SendMessage(
        g_core, CORE_EMIT_EVENT, reinterpret_cast<ZQ_WPARAM>(event), reinterpret_cast<ZQ_LPARAM>(&record));
}

// Zeroed settings that go with "off". Static, so the pointer in the event stays valid after the
// sender returns.
TransportConfig g_offConfig {};

// The core as the module sees it, with the game-mode switch of the core played by the test:
// 3188 is recorded, 3189 announces "off" on the event as the core does.
int TestSend(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // In this mode nothing is recorded: g_switches stays empty whatever the module asks for.
    if (g_realSwitch)
        return ::SendMessage(object, message, p1, p2);
    if (object == g_core && message == CORE_GAME_MODE_ON) {
        g_switches << message;
        g_lastStartHadRecord = p1 != 0;
        if (p1)
            g_lastStartState = reinterpret_cast<coreStateStartGameMode*>(p1)->state;
        // No "on" event follows a start request. A test that wants game mode on calls Emit()
        // itself.
        return 0;
    }
    if (object == g_core && message == CORE_GAME_MODE_OFF) {
        g_switches << message;
        // The "off" event goes out before the request returns, so the module hears it while still
        // inside its own call.
        Emit(ZQ_GAME_MODE_OFF, &g_offConfig);
        return 0;
    }
    return ::SendMessage(object, message, p1, p2);
}

// The game every test plays: two minutes of one instrument, news in English and Russian.
void WriteGame(const QString& path)
{
    FileProcess::HeaderList list;
    list.rtHeads.push_back({ QStringLiteral("EURUSD"), QStringLiteral("Forex"), QStringLiteral("Euro"),
        QStringLiteral("M"), 5 });
    list.newsHeads.push_back({ QStringLiteral("eng") });
    list.newsHeads.push_back({ QStringLiteral("rus") });
    FileProcess::TimeObject first;
    FileProcess::RtBody body;
    body.name = QStringLiteral("EURUSD");
    // The replay's first tick ends in the second value, 1.1: dataOverAsksToRestart() looks for "
    // 1.100000".
    body.candle = { 60, 1.1, 1.3, 1.0, 1.2, 0 };
    first.rtBodies.push_back(body);
    FileProcess::NewsBody alpha;
    // Alpha has a text, while "Курс" and "Beta" have none. The news lines show it in the digit
    // before the title: " 0 1 Alpha", but " 0 0 Beta".
    alpha.title = QStringLiteral("Alpha");
    alpha.text = QStringLiteral("Body A");
    alpha.language = QStringLiteral("eng");
    first.newsBodies.push_back(alpha);
    FileProcess::NewsBody rus;
    rus.title = QStringLiteral("Курс");
    rus.language = QStringLiteral("rus");
    first.newsBodies.push_back(rus);
    // Items the stores refuse: an instrument and a language the heads do not name.
    FileProcess::RtBody stray;
    stray.name = QStringLiteral("GBPUSD");
    stray.candle = { 60, 2.1, 2.2, 2.0, 2.1, 0 };
    first.rtBodies.push_back(stray);
    FileProcess::NewsBody portuguese;
    portuguese.title = QStringLiteral("Notícia");
    portuguese.language = QStringLiteral("pt");
    first.newsBodies.push_back(portuguese);
    FileProcess::TimeObject second;
    // The body keeps its name EURUSD from the first step; just the candle is replaced, 60 later
    // than the one before.
    body.candle = { 120, 1.2, 1.4, 1.1, 1.3, 0 };
    second.rtBodies.push_back(body);
    FileProcess::NewsBody beta;
    beta.title = QStringLiteral("Beta");
    beta.language = QStringLiteral("eng");
    second.newsBodies.push_back(beta);
    // "Beta" is expected as number 2 of the English news, although a Russian item stands between
    // it and "Alpha".
    FileProcess::GameMode(path).Write(FileProcess::MainHeader(), list, { first, second });
}

// Answers the next modal dialog: records the text of its form's body (or "<name>" items)
// and ends it through the form's slot, or rejects it.
class DialogAnswer : public QObject
{
public:
    // Without a slot the dialog is rejected. A plain name is invoked as a slot of the form, and
    // "@name" clicks the item of that name. The pointer is kept, not the text, so pass a string
    // literal. `before` runs while the dialog is still open.
    explicit DialogAnswer(const char* slot = nullptr, std::function<void()> before = nullptr)
        : m_slot(slot)
        , m_before(std::move(before))
    {
        // A modal dialog holds up the test's code but runs an event loop of its own. The timer
        // fires in that loop, which lets the answer come while the test waits inside a call.
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start();
    }
    QStringList texts;
    int count = 0;

private:
    void answer()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // `before` may turn the event loop, and the timer then fires again with the same dialog
        // still active. Without the flag that dialog would be answered and counted twice.
        if (!dialog || m_busy)
            return;
        m_busy = true;
        if (m_before)
            m_before();
        auto* form = dialog->findChild<QQuickWidget*>();
        QQuickItem* body
            = form && form->rootObject() ? form->rootObject()->findChild<QQuickItem*>("body") : nullptr;
        // A dialog without such a body still adds an empty string, so texts and count stay in
        // step.
        texts << (body ? body->property("text").toString() : QString());
        ++count;
        // With a slot but no form in the dialog, both branches are passed over and the dialog is
        // rejected, so the test is not left hanging in it.
        if (m_slot && m_slot[0] == '@' && form)
            click(form, m_slot + 1);
        else if (m_slot && form)
            QMetaObject::invokeMethod(form, m_slot);
        else
            dialog->reject();
        m_busy = false;
    }
    // A click in the middle of the form's item of that name.
    static void click(QQuickWidget* form, const char* name)
    {
        QQuickItem* item
            = form->rootObject() ? form->rootObject()->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
        // Nothing is clicked and the dialog stays open; the next timer pass tries again and raises
        // count once more.
        if (!item)
            return;
        // The item's middle is turned into coordinates of the scene. An unscaled item of 100 by 30
        // at (20, 40) is clicked at (70, 55).
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(form, Qt::LeftButton, {}, centre.toPoint());
    }

    const char* m_slot;
    std::function<void()> m_before;
    bool m_busy = false;
    QTimer m_timer;
};

} // namespace

// The module in a real core of this process: its interface, the file test, the game-mode
// event with the servers on 127.0.0.1, the server window.
class tst_ArenaModule : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ZqTest::InProcessCore> m_core;
    QTemporaryDir m_dir;
    TransportConfig m_config {};
    QString m_gamePath;

    // Asks the core for the module's server interface by type, provider and name. Null means that
    // the query failed or found nothing, which is how a test sees that the module did not
    // register. StartCore() has to come first.
    void* ServerInterface()
    {
        coreNameInterface query {};
        std::strcpy(query.type, ZQ_GAME_MODE_SERVER_TYPE);
        std::strcpy(query.provider, ZQ_GAME_MODE_SERVER_PROVIDER);
        std::strcpy(query.name, ZQ_GAME_MODE_SERVER_NAME);
        void* handle = nullptr;
        // Going in, count is the room in `handles`; after the call it is read as the number found.
        query.count = 1;
        query.handles = &handle;
        return ::SendMessage(m_core->get(), CORE_GET_INTERFACE, reinterpret_cast<ZQ_WPARAM>(&query), 0) == 0
                && query.count > 0
            ? handle
            : nullptr;
    }

    // A null gmCfg leaves "gm.cfg" out altogether, while an empty but non-null one would write an
    // empty file.
    void StartCore(const QByteArray& gmCfg, bool withGame)
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("etc"));
        const QString etc = m_dir.filePath(QStringLiteral("etc"));
        // The directory is shared by the tests of this class, so files of the test before would
        // otherwise decide this one.
        QFile::remove(etc + QStringLiteral("/gm.cfg"));
        QFile::remove(etc + QStringLiteral("/GMData.qgf"));
        QFile::remove(etc + QStringLiteral("/other.qgf"));
        if (!gmCfg.isNull()) {
            QFile cfg(etc + QStringLiteral("/gm.cfg"));
            cfg.open(QIODevice::WriteOnly);
            cfg.write(gmCfg);
        }
        m_gamePath = etc + QStringLiteral("/GMData.qgf");
        if (withGame) {
            WriteGame(m_gamePath);
            // The same game under a second name, for the row whose "gm.cfg" names "other.qgf".
            QFile::copy(m_gamePath, etc + QStringLiteral("/other.qgf"));
        }
        m_core = std::make_unique<ZqTest::InProcessCore>();
        // Set before the module is loaded, since TestSend() may be called from then on and
        // recognises the core by this pointer.
        g_core = m_core->get();
        m_core->SetDataPrefix(m_dir.path());
        // No main window here: the interfaces' creation answers 1.
        QVERIFY(m_core->Load({ QStringLiteral(ZQ_ARENA_MODULE) }, &TestSend) >= 0);
        m_core->StartObjects();
    }

    // Prepares the record for the next "on" event with newly picked ports. A second call replaces
    // the ports, so clients that connect later go to the new ones.
    void UseGame(const QString& path)
    {
        std::memset(&m_config, 0, sizeof(m_config));
        m_config.quotes.rtPortFirst = FreePort();
        m_config.newsPortFirst = FreePort();
        const QString full = QFileInfo(path).absoluteFilePath();
        // Two bytes for each UTF-16 unit, so 20 units take 40 bytes. The end mark is not copied;
        // it comes from the zeroes set above.
        std::memcpy(m_config.gameFileName, full.utf16(), size_t(full.size()) * 2);
    }

    // Reads the greeting before it sends the login, so that the next line is the answer to USER.
    // It uses the built-in login, which holds as long as "gm.cfg" gives no other.
    bool QuoteLogin(LineClient& client)
    {
        if (!client.connectTo(quint16(m_config.quotes.rtPortFirst))
            || client.line() != "OK Forex game RT server v1.0.1")
            return false;
        client.send("USER solvane 586");
        return client.line() == "OK";
    }

    // Waits for "OK" after each line, so no answer is left over to be mistaken for the reply to a
    // test's first command.
    bool NewsLogin(LineClient& client, const QByteArray& language, const QByteArray& charset)
    {
        if (!client.connectTo(quint16(m_config.newsPortFirst))
            || client.line() != "OK Forex game news server v0.0.1")
            return false;
        for (const QByteArray& line : { QByteArray("USER anonymous 586"), "OPT language=" + language,
                 "OPT charset=" + charset, QByteArray("OPT keepalive=240") }) {
            client.send(line);
            if (client.line() != "OK")
                return false;
        }
        return true;
    }

    // Also true when no connection came about within two seconds, not just on an outright refusal.
    static bool Refused(quint16 port)
    {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        return !socket.waitForConnected(2000);
    }

private slots:
    void init();
    void cleanup();
    void interfaceOnlyWithGameFile_data();
    void interfaceOnlyWithGameFile();
    void fileTest_data();
    void fileTest();
    void failedReadLeavesGameMode();
    void gameModeServesQuotesAndNews();
    void configuredLogins();
    void gameModeOffClosesThePorts();
    void busyPortLeavesGameMode();
    void dataOverAsksToRestart();
    void serverWindow();
    void coreSwitchRunsTheServers();
    void componentName_data();
    void componentName();
};

// Runs before each data row too, so the rows of one test do not see each other's requests.
void tst_ArenaModule::init()
{
    g_switches.clear();
    g_lastStartState = -1;
    g_lastStartHadRecord = false;
    g_realSwitch = false;
}

void tst_ArenaModule::cleanup()
{
    // Runs after a failed test as well, and that test may have ended before it had a core.
    if (m_core) {
        m_core->Stop();
        m_core.reset();
    }
    g_core = nullptr;
}

void tst_ArenaModule::interfaceOnlyWithGameFile_data()
{
    QTest::addColumn<QByteArray>("gmCfg");
    QTest::addColumn<bool>("withGame");
    QTest::addColumn<bool>("registered");
    // A null array, which StartCore() takes as "no configuration file".
    QTest::newRow("no gm.cfg") << QByteArray() << true << false;
    // "GMData.qgf" is there in this row: a named file that is missing must not fall back to the
    // default name.
    QTest::newRow("named file missing")
        << QByteArray("<File><GMFile FileName=\"none.qgf\"/></File>") << true << false;
    QTest::newRow("default name") << QByteArray("<File/>") << true << true;
    QTest::newRow("named file") << QByteArray("<File><GMFile FileName=\"other.qgf\"/></File>") << true
                                << true;
    QTest::newRow("no game") << QByteArray("<File/>") << false << false;
}

void tst_ArenaModule::interfaceOnlyWithGameFile()
{
    QFETCH(QByteArray, gmCfg);
    QFETCH(bool, withGame);
    StartCore(gmCfg, withGame);
    // Compares with the "registered" column of the current row.
    QTEST(ServerInterface() != nullptr, "registered");
}

void tst_ArenaModule::fileTest_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("ok");
    QTest::newRow("good") << QString() << 1;
    QTest::newRow("missing") << QStringLiteral("missing") << 0;
    QTest::newRow("truncated") << QStringLiteral("truncated") << 0;
    QTest::newRow("wrong version") << QStringLiteral("version") << 0;
}

// An unreadable file is refused with the error box.
void tst_ArenaModule::fileTest()
{
    QFETCH(QString, damage);
    StartCore("<File/>", true);
    void* server = ServerInterface();
    QVERIFY(server);
    const QString path = m_dir.filePath(QStringLiteral("tested.qgf"));
    QFile::remove(path);
    if (damage != QLatin1String("missing"))
        QVERIFY(QFile::copy(m_gamePath, path));
    QFile file(path);
    if (damage == QLatin1String("truncated")) {
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Cuts off the last ten bytes; the beginning of the file stays intact.
        file.resize(file.size() - 10);
        file.close();
    } else if (damage == QLatin1String("version")) {
        QVERIFY(file.open(QIODevice::ReadWrite));
        // ReadWrite does not empty the file, so just the first four bytes change and the rest
        // remains a good game.
        file.write(QByteArray::fromHex("00000005"));
        file.close();
    }
    coreGameModeTestFile record {};
    std::memcpy(record.path, path.utf16(), size_t(path.size()) * 2);
    // Made before the call, because the error box opens inside it. For the good file count must
    // stay 0.
    DialogAnswer answer;
    // The call itself answers 0 for a refused file too; the verdict is in record.ok. Only a
    // missing record gives -1, as checked below.
    QCOMPARE(::SendMessage(server, GAME_MODE_TEST_FILE, reinterpret_cast<ZQ_WPARAM>(&record), 0), 0);
    QTEST(int(record.ok), "ok");
    QCOMPARE(answer.count, record.ok ? 0 : 1);
    if (!record.ok)
        QCOMPARE(answer.texts.first(), QStringLiteral("Cannot open GameMode data file"));
    QCOMPARE(::SendMessage(server, GAME_MODE_TEST_FILE, 0, 0), -1);
}

// The first start reads the file: when that fails, game mode is left with the error box.
void tst_ArenaModule::failedReadLeavesGameMode()
{
    // The game of "gm.cfg" exists, so the module registers; the file missing is the one that the
    // event names.
    StartCore("<File/>", true);
    UseGame(m_dir.filePath(QStringLiteral("gone.qgf")));
    DialogAnswer answer;
    Emit(ZQ_GAME_MODE_ON, &m_config);
    // This check turns the event loop while it waits, so a box that opens after Emit() has
    // returned is found as well.
    QTRY_COMPARE_WITH_TIMEOUT(answer.count, 1, 5000);
    QCOMPARE(answer.texts.first(), QStringLiteral("Cannot open GameMode data file"));
    QCOMPARE(g_switches, QList<unsigned>({ CORE_GAME_MODE_OFF }));
    QVERIFY(Refused(quint16(m_config.quotes.rtPortFirst)));
}

// Refused items of the game (an unknown instrument, a language without news) are logged and
// the replay goes on.
void tst_ArenaModule::gameModeServesQuotesAndNews()
{
    StartCore("<File/>", true);
    UseGame(m_gamePath);
    Emit(ZQ_GAME_MODE_ON, &m_config);

    // This client goes live before the quote checks, so "Beta" reaches it as fresh news however
    // long they take. The line waits in the client until the end of the test.
    LineClient live;
    QVERIFY(NewsLogin(live, "eng", "utf-8"));
    live.send("HISN 0");
    live.block();
    live.send("STAR");
    QCOMPARE(live.line(), QByteArray("OK"));

    LineClient quotes;
    QVERIFY(QuoteLogin(quotes));
    quotes.send("LIST");
    QCOMPARE(quotes.block(), QList<QByteArray>({ "OK", "EURUSD M Forex Euro 5", "." }));
    // Three lines in one write; send() adds the last line end. The "." closes the list of
    // instruments.
    quotes.send("REQU\r\nEURUSD M\r\n.");
    QCOMPARE(quotes.line(), QByteArray("OK"));
    quotes.send("HIST\r\nEURUSD\r\n.");
    QCOMPARE(quotes.block(), QList<QByteArray>({ "OK", "." }));
    quotes.send("STAR");
    // Three ticks: the replay is past its second step, whose news are stored by now.
    for (int i = 0; i < 3; ++i) {
        const QByteArray tick = quotes.lineStartingWith("EURUSD M ");
        QVERIFY2(!tick.isEmpty(), "no replayed quote");
        QCOMPARE(tick.split(' ').size(), 5);
    }

    LineClient english;
    QVERIFY(NewsLogin(english, "eng", "utf-8"));
    english.send("HISN 10");
    const QList<QByteArray> history = english.block();
    // "OK", at least one item and ".". "Beta" may have come already, so the size is not fixed.
    QVERIFY(history.size() >= 3);
    // The item before the "." is the oldest. With both news the block is "OK", "Beta", "Alpha",
    // ".": size 4, index 2. With "Alpha" alone the size is 3 and the index 1.
    QVERIFY2(history[history.size() - 2].startsWith("0000000001 ")
            && history[history.size() - 2].endsWith(" 0 1 Alpha"),
        history[history.size() - 2]);
    english.send("GET 1");
    QCOMPARE(english.block(), QList<QByteArray>({ "OK", "0000000001", "Body A", "." }));

    LineClient russian;
    QVERIFY(NewsLogin(russian, "rus", "win-1251"));
    russian.send("HISN 1");
    const QList<QByteArray> rus = russian.block();
    // "OK", the one Russian item and ".": news in other languages must not be counted in.
    QCOMPARE(rus.size(), 3);
    QVERIFY(
        rus[1].endsWith(" 0 0 " + QTextCodec::codecForName("CP1251")->fromUnicode(QStringLiteral("Курс"))));

    // Skips whatever else the live connection received before the second item.
    const QByteArray beta = live.lineStartingWith("0000000002 ", 15000);
    QVERIFY2(beta.endsWith(" 0 0 Beta"), beta);
}

// The logins of "gm.cfg" replace the built-in ones.
void tst_ArenaModule::configuredLogins()
{
    StartCore("<File><GameServer QuoteUser=\"trader\" QuotePassword=\"secret\" NewsUser=\"reader\" "
              "NewsPassword=\"word\"/></File>",
        true);
    UseGame(m_gamePath);
    Emit(ZQ_GAME_MODE_ON, &m_config);
    LineClient quotes;
    QVERIFY(quotes.connectTo(quint16(m_config.quotes.rtPortFirst)));
    quotes.line();
    quotes.send("USER solvane 586");
    // A wrong login does not end the connection: the next USER line goes over the same one.
    QCOMPARE(quotes.line(), QByteArray("BAD"));
    quotes.send("USER trader secret");
    QCOMPARE(quotes.line(), QByteArray("OK"));
    LineClient news;
    QVERIFY(news.connectTo(quint16(m_config.newsPortFirst)));
    news.line();
    news.send("USER anonymous 586");
    QCOMPARE(news.line(), QByteArray("BAD"));
    news.send("USER reader word");
    QCOMPARE(news.line(), QByteArray("OK"));
}

void tst_ArenaModule::gameModeOffClosesThePorts()
{
    StartCore("<File/>", true);
    UseGame(m_gamePath);
    Emit(ZQ_GAME_MODE_ON, &m_config);
    LineClient quotes;
    QVERIFY(QuoteLogin(quotes));
    Emit(ZQ_GAME_MODE_OFF, &g_offConfig);
    QVERIFY(quotes.closedWithin(5000));
    // Tried after the client saw its connection close, so the server has already begun to shut
    // down.
    QVERIFY(Refused(quint16(m_config.quotes.rtPortFirst)));
    QVERIFY(Refused(quint16(m_config.newsPortFirst)));

    // A second start replays the data read before, whatever file the record names now.
    UseGame(m_dir.filePath(QStringLiteral("gone.qgf")));
    Emit(ZQ_GAME_MODE_ON, &m_config);
    LineClient again;
    QVERIFY(QuoteLogin(again));
    again.send("LIST");
    // "OK", one instrument and ".": the data is there although "gone.qgf" does not exist.
    QCOMPARE(again.block().size(), 3);
    // A new read would have failed and asked for "off", as in failedReadLeavesGameMode(). Events
    // sent by Emit() are not recorded here.
    QVERIFY(g_switches.isEmpty());
}

// One "off" request and one box, naming the port.
void tst_ArenaModule::busyPortLeavesGameMode()
{
    StartCore("<File/>", true);
    UseGame(m_gamePath);
    QTcpServer occupier;
    // Taken before game mode starts, so the quote server finds its port in use.
    QVERIFY(occupier.listen(QHostAddress::Any, quint16(m_config.quotes.rtPortFirst)));
    DialogAnswer answer;
    Emit(ZQ_GAME_MODE_ON, &m_config);
    QTRY_COMPARE_WITH_TIMEOUT(answer.count, 1, 5000);
    QCOMPARE(answer.texts.first(),
        QStringLiteral(
            "Port %1 is occupied by some other application. Maybe one more instance of trading platform "
            "is running in GameMode.")
            .arg(m_config.quotes.rtPortFirst));
    // Time for a second box or request to turn up, which the checks below would then catch.
    QTest::qWait(500);
    QCOMPARE(answer.count, 1);
    QCOMPARE(g_switches, QList<unsigned>({ CORE_GAME_MODE_OFF }));
    // The news port was free, but its server must not stay up alone. The quote port is not tried,
    // as the occupier would accept there.
    QVERIFY(Refused(quint16(m_config.newsPortFirst)));
}

void tst_ArenaModule::dataOverAsksToRestart()
{
    StartCore("<File/>", true);
    UseGame(m_gamePath);
    Emit(ZQ_GAME_MODE_ON, &m_config);
    LineClient quotes;
    QVERIFY(QuoteLogin(quotes));
    quotes.send("REQU\r\nEURUSD M\r\n.\r\nSTAR");
    QCOMPARE(quotes.line(), QByteArray("OK"));
    {
        // While the question is open, the lines of the first round are dropped.
        DialogAnswer restart("Restart", [&quotes] {
            quotes.silentFor(300);
            quotes.drop();
        });
        QTRY_COMPARE_WITH_TIMEOUT(restart.count, 1, 20000);
        QCOMPARE(restart.texts.first(), QStringLiteral("GameMode data file is over. Restart quotes?"));
        // The first tick of the replay again.
        const QByteArray again = quotes.lineStartingWith("EURUSD M ");
        // The first round began with the same price, so an old line left in the buffer could pass
        // this check; that is why `before` empties it.
        QVERIFY2(again.endsWith(" 1.100000"), again);
    }
    // Restarting is the module's own affair and sends no switch request. The first answerer ended
    // with its block, so it cannot take the next box.
    QVERIFY(g_switches.isEmpty());
    // The form's own button this time.
    DialogAnswer logOff("@logOffButton");
    // The second round runs to its end first, hence the long wait.
    QTRY_COMPARE_WITH_TIMEOUT(logOff.count, 1, 20000);
    QCOMPARE(g_switches, QList<unsigned>({ CORE_GAME_MODE_OFF }));
}

// The button asks the core with the record it needs; the label follows the core's events.
void tst_ArenaModule::serverWindow()
{
    StartCore("<File/>", true);
    void* server = ServerInterface();
    QWidget host;
    host.resize(400, 300);
    host.show();
    zqwcCreateComponent create {};
    create.parentWindow = &host;
    QCOMPARE(::SendMessage(server, ZQ_WINDOW_COMPONENT_CREATE, reinterpret_cast<ZQ_WPARAM>(&create), 0), 0);
    auto* window = static_cast<QWidget*>(create.component);
    QVERIFY(window);
    QCOMPARE(window->parentWidget(), &host);
    // The component must not have a native window of its own. internalWinId() just looks, whereas
    // winId() would create one.
    QVERIFY(!window->internalWinId());
    auto* button = window->findChild<QPushButton*>();
    QCOMPARE(button->text(), QStringLiteral("Game Mode On"));
    button->click();
    QCOMPARE(g_switches, QList<unsigned>({ CORE_GAME_MODE_ON }));
    QVERIFY(g_lastStartHadRecord);
    // The label does not change on the click: TestSend() recorded the request but announced
    // nothing.
    QCOMPARE(button->text(), QStringLiteral("Game Mode On"));
    UseGame(m_gamePath);
    Emit(ZQ_GAME_MODE_ON, &m_config);
    QCOMPARE(button->text(), QStringLiteral("Game Mode Off"));
    QVERIFY(window->findChild<QTextEdit*>()->toPlainText().contains(
        QStringLiteral("Game mode servers on ports")));
    button->click();
    QCOMPARE(g_switches, QList<unsigned>({ CORE_GAME_MODE_ON, CORE_GAME_MODE_OFF }));
    // Here the label does change at once, as TestSend() sends the "off" event within the request.
    QCOMPARE(button->text(), QStringLiteral("Game Mode On"));

    host.resize(500, 400);
    // The message carries the component but no size, so the new size has to come from the parent.
    QCOMPARE(::SendMessage(server, ZQ_WINDOW_COMPONENT_RESIZE, reinterpret_cast<ZQ_WPARAM>(window), 0), 0);
    QCOMPARE(window->size(), QSize(500, 400));
    QCOMPARE(::SendMessage(server, ZQ_WINDOW_COMPONENT_SHOW, reinterpret_cast<ZQ_WPARAM>(window), 0), 0);
    for (unsigned message : { ZQ_WINDOW_COMPONENT_DELETE, ZQ_WINDOW_COMPONENT_RESIZE,
             ZQ_WINDOW_COMPONENT_SHOW, ZQ_WINDOW_COMPONENT_GET_UNAME })
        QCOMPARE(::SendMessage(server, message, 0, 0), 1);
    // Becomes null when the widget is destroyed, which shows that the message deletes it before it
    // returns.
    QPointer<QWidget> watched(window);
    QCOMPARE(::SendMessage(server, ZQ_WINDOW_COMPONENT_DELETE, reinterpret_cast<ZQ_WPARAM>(window), 0), 0);
    QVERIFY(watched.isNull());
}

// The core tests the file, announces game mode with the ports of "gm.cfg" and takes it back.
void tst_ArenaModule::coreSwitchRunsTheServers()
{
    // Picked before the core starts, because the ports have to be written into "gm.cfg".
    const quint16 quotePort = FreePort();
    const quint16 newsPort = FreePort();
    StartCore(
        QStringLiteral("<File><GMFile FileName=\"GMData.qgf\"/>"
                       "<Address_ZqV1><RealTime><First Address=\"127.0.0.1\" Port=\"%1\"/></RealTime>"
                       "</Address_ZqV1><News_Server><First Address=\"127.0.0.1\" Port=\"%2\"/></News_Server>"
                       "</File>")
            .arg(quotePort)
            .arg(newsPort)
            .toUtf8(),
        true);
    // Lets the module's own switch requests through to the core. The two sent below go to the core
    // directly and do not pass TestSend().
    g_realSwitch = true;
    // Starts at 1, so that the 0 expected afterwards must have been written during the call.
    coreStateStartGameMode state { 1 };
    QCOMPARE(::SendMessage(m_core->get(), CORE_GAME_MODE_ON, reinterpret_cast<ZQ_WPARAM>(&state), 0), 0);
    QCOMPARE(state.state, 0);
    // UseGame() is not called here, but the login helpers take their ports from m_config.
    m_config.quotes.rtPortFirst = quotePort;
    m_config.newsPortFirst = newsPort;
    LineClient quotes;
    QVERIFY(QuoteLogin(quotes));
    quotes.send("LIST");
    QCOMPARE(quotes.block().size(), 3);
    LineClient news;
    QVERIFY(NewsLogin(news, "eng", "utf-8"));
    QCOMPARE(::SendMessage(m_core->get(), CORE_GAME_MODE_OFF, 0, 0), 0);
    QVERIFY(quotes.closedWithin(5000));
    QVERIFY(Refused(quotePort));
    QVERIFY(Refused(newsPort));
}

void tst_ArenaModule::componentName_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<bool>("copied");
    QTest::newRow("room for the icon") << 4096 << true;
    QTest::newRow("too small") << 8 << false;
}

void tst_ArenaModule::componentName()
{
    QFETCH(int, capacity);
    StartCore("<File/>", true);
    // A known filling, so that the row with too little room can show that not one byte was
    // written.
    QByteArray buffer(capacity, '\x55');
    zqwcNameCompUnicode record {};
    // Not zero beforehand, so that the check for 0 proves the field was set.
    record.reserved = 9;
    record.buffer = reinterpret_cast<uint8_t*>(buffer.data());
    record.size = capacity;
    QCOMPARE(::SendMessage(
                 ServerInterface(), ZQ_WINDOW_COMPONENT_GET_UNAME, reinterpret_cast<ZQ_WPARAM>(&record), 0),
        0);
    QCOMPARE(QString::fromUtf16(record.name), QStringLiteral("ZA Dudivo"));
    QCOMPARE(record.reserved, 0);
    QFETCH(bool, copied);
    if (copied) {
        // size goes in as the room and comes back as the bytes used, which must form a readable
        // PNG image.
        QVERIFY(record.size > 8 && record.size < capacity);
        QVERIFY(!QImage::fromData(buffer.left(record.size), "PNG").isNull());
    } else {
        // With room for 8 bytes the call still succeeds and gives the name; size and buffer stay
        // as they were.
        QCOMPARE(record.size, capacity);
        QCOMPARE(buffer, QByteArray(capacity, '\x55'));
    }
}

// Makes the application object and runs the slots. The include after it brings in the meta-object
// code, needed because the Q_OBJECT class stands in a source file and not in a header.
QTEST_MAIN(tst_ArenaModule)
#include "tst_arenamodule.moc"
