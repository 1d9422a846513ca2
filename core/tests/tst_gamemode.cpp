/*
 * Sends the game and competition mode switches to a real CCore and checks which events go out, in
 * which order and with which servers' addresses. Every test gets a new core with one fixture
 * module, and probe(), handed to that module, plays two parts: the game-mode server that judges a
 * game file and the subscriber that records events. The g_ variables carry probe()'s answers and
 * records, so init() resets them before each test. The tests write servers' files with different
 * host names, and the host that arrives tells which file and section was read.
 */
#include "api/coremessages.h"
#include "api/gamemoderecords.h"
#include "core/host/ccore.h"
#include "core/tests/fixtures/fixtureprobe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

#include <cstring>
#include <functional>
#include <memory>

namespace {
// One delivery of a mode event to a subscriber.
struct Seen
{
    // The texts are copied while the event is being delivered, since its payload need not outlive
    // the call. The data pointer is kept only to be compared as an address and must not be
    // followed later.
    QByteArray event;
    int code;
    int length;
    const void* data;
    QByteArray rtHost;
    QString gameFile;
};
// probe() is passed as a plain function pointer and can capture nothing, so what it records and
// what it should answer live in globals.
std::vector<Seen> g_seen;
std::vector<QString> g_tested;
bool g_fileOk = true;
int32_t g_competitionResult = 0;
// Only the address matters: it is how probe() recognises a call meant for the game-mode server.
int g_serverObject = 0;

int probe(void*, void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM)
{
    // The verdict travels back in the record's ok field, not in the return value. The same message
    // for another object falls through and is ignored.
    if (message == GAME_MODE_TEST_FILE && object == &g_serverObject) {
        auto* test = reinterpret_cast<coreGameModeTestFile*>(p1);
        g_tested.push_back(QString::fromUtf16(test->path));
        test->ok = g_fileOk ? 1 : 0;
        return 0;
    }
    if (message != CORE_RECIVE_EVENT)
        return 0;
    const auto* e = reinterpret_cast<const ZQEvent*>(p1);
    Seen seen { QByteArray(e->text), e->code, e->length, e->data, QByteArray(), QString() };
    // The prepare event comes without a payload, so the pointer is checked before anything is read
    // through it.
    if (e->data
        && (e->code == ZQ_GAME_MODE_ON || e->code == ZQ_GAME_MODE_OFF || e->code == ZQ_COMP_MODE_OFF
            || e->code == ZQ_COMP_MODE_ON)) {
        // For ZQ_COMP_MODE_ON the payload is a coreStateCompetitionMode, yet it is read as a
        // TransportConfig too. This holds only while the config lies at the very start of that
        // record.
        const auto* config = static_cast<const TransportConfig*>(e->data);
        seen.rtHost = QByteArray(config->quotes.rtHostFirst);
        seen.gameFile = QString::fromUtf16(config->gameFileName);
    }
    // The answer is written into the payload itself, which is how a receiver's result can get back
    // to the sender.
    if (e->code == ZQ_COMP_MODE_ON && e->data)
        static_cast<coreStateCompetitionMode*>(e->data)->result = g_competitionResult;
    g_seen.push_back(seen);
    return 0;
}

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// The host of the ordinary section is filled in per file, while the competition section has the
// fixed host arena.rt. A test can therefore tell from the host alone whether the right section was
// used.
const QByteArray kConfig
    = "<File>"
      "<Address_ZqV1><RealTime><First Address=\"%1\" Port=\"1\"/></RealTime></Address_ZqV1>"
      "<Competition_ZqV1><RealTime><First Address=\"arena.rt\" Port=\"2\"/></RealTime>"
      "</Competition_ZqV1>"
      "<GMFile FileName=\"%2\"/>"
      "</File>";
} // namespace

// The game and competition mode switch against a real core with a fixture game-mode server
// and a fixture subscriber of both events.
class tst_GameMode : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CCore> m_core;
    // Points into the core's module list and is not owned here. init() sets it anew for each core,
    // and it must not be used once m_core is reset.
    CConnectedModule* m_module = nullptr;
    QTemporaryDir m_dir;
    // Its address serves as the subscriber object, both when the interface is registered and when
    // the events are subscribed.
    int m_subscriber = 0;

    int send(unsigned message, ZQ_WPARAM p1 = 0) { return ::SendMessage(m_core.get(), message, p1, 0); }
    QString etc() const { return m_dir.path() + QStringLiteral("/etc"); }
    void writeConfig(const char* file, const char* host, const QString& gameFile = QStringLiteral("Play.qgf"))
    {
        QDir().mkpath(etc());
        QFile f(etc() + QLatin1Char('/') + QLatin1String(file));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Both placeholders are replaced in one call, so a percent sign in the host could not be
        // taken for the second one.
        f.write(QString::fromLatin1(kConfig).arg(QLatin1String(host), gameFile).toUtf8());
    }
    void* registerInterface(void* object, const char* type, const char* provider, const char* name)
    {
        // The object field is used in both directions: it carries the object in, and what the core
        // leaves there is returned. subscribe() needs that value as the subscriber's interface, so
        // registration has to come first.
        coreAddInterface r {};
        std::strcpy(r.type, type);
        std::strcpy(r.provider, provider);
        std::strcpy(r.name, name);
        r.module = m_module;
        r.object = object;
        send(CORE_ADD_INTERFACE, P(&r));
        return r.object;
    }
    void subscribe(void* handle, const char* event)
    {
        coreSubscribeEvents s {};
        std::strcpy(s.name, event);
        s.subscriberInterface = handle;
        s.subscriberObject = &m_subscriber;
        // A mask of -1 has all bits set.
        s.mask = -1;
        send(CORE_EVENT_SUBSCRIBE, P(&s));
    }
    QList<int> codes() const
    {
        QList<int> out;
        for (const Seen& s : g_seen)
            out << s.code;
        return out;
    }

private slots:
    void initTestCase() { xercesc::XMLPlatformUtils::Initialize("en_US"); }
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void init()
    {
        QVERIFY(m_dir.isValid());
        // Files from an earlier test would otherwise decide which addresses the next one sees.
        QDir(etc()).removeRecursively();
        g_seen.clear();
        g_tested.clear();
        g_fileOk = true;
        g_competitionResult = 0;
        m_core = std::make_unique<CCore>();
        // The data folder has to be the one that etc() is built on, or the core would not find the
        // files from writeConfig().
        m_core->folders().manager().SetPreffixData(m_dir.path());
        m_core->modules().AddModule(QStringLiteral(ZQ_FIXTURE_DIR "/libFixtureAlpha.so"), nullptr);
        QCOMPARE(m_core->modules().GetCount(), 1);
        m_module = m_core->modules().module(0);
        m_core->InicModuleFunction(&::SendMessage);
        m_module->receiveFunction()(nullptr, FIXTURE_SET_PROBE, reinterpret_cast<ZQ_WPARAM>(&probe), 0);
        // Only the subscriber is registered here. The game-mode server is left to the tests,
        // because its absence is one of the cases.
        void* events = registerInterface(&m_subscriber, "EVENTS", "TEST", "ModeWatcher");
        QVERIFY(events);
        subscribe(events, ZQ_GAME_MODE_EVENT);
        subscribe(events, ZQ_COMPETITION_MODE_EVENT);
    }

    void cleanup()
    {
        // The probe is taken out while the module still exists, since resetting the core leaves
        // m_module dangling.
        m_module->receiveFunction()(nullptr, FIXTURE_SET_PROBE, 0, 0);
        m_core.reset();
    }

    void nullRecordIsRefusedWithoutReadingFiles()
    {
        // What is checked is that a switch without a record returns 1, makes neither file and
        // sends no event.
        QCOMPARE(send(CORE_GAME_MODE_ON), 1);
        QCOMPARE(send(CORE_COMP_MODE_ON), 1);
        QVERIFY(!QFile::exists(etc() + QStringLiteral("/gm.cfg")));
        QVERIFY(!QFile::exists(etc() + QStringLiteral("/transport.cfg")));
        QVERIFY(g_seen.empty());
    }

    void playableFileSwitchesGameModeOn()
    {
        registerInterface(&g_serverObject, ZQ_GAME_MODE_SERVER_TYPE, ZQ_GAME_MODE_SERVER_PROVIDER,
            ZQ_GAME_MODE_SERVER_NAME);
        writeConfig("gm.cfg", "replay.local");
        // The 7 is neither success nor refusal, so the 0 expected below must have been written by
        // the core.
        coreStateStartGameMode state { 7 };
        QCOMPARE(send(CORE_GAME_MODE_ON, P(&state)), 0);
        QCOMPARE(state.state, 0);

        // The file names only Play.qgf. The core has to put the etc folder in front, and the
        // server and the subscribers must get the same full path.
        const QString full = etc() + QStringLiteral("/Play.qgf");
        QCOMPARE(g_tested, std::vector<QString>({ full }));
        QCOMPARE(codes(), QList<int>({ ZQ_GAME_MODE_PREPARE, ZQ_GAME_MODE_ON }));
        const Seen& prepare = g_seen[0];
        QCOMPARE(prepare.event, QByteArray(ZQ_GAME_MODE_EVENT));
        QCOMPARE(prepare.length, 0);
        QVERIFY(!prepare.data);
        const Seen& on = g_seen[1];
        QCOMPARE(on.event, QByteArray(ZQ_GAME_MODE_EVENT));
        // The record states the size of the payload it carries.
        QCOMPARE(on.length, int(sizeof(TransportConfig)));
        QCOMPARE(on.rtHost, QByteArray("replay.local"));
        QCOMPARE(on.gameFile, full);
        QVERIFY(QDir::isAbsolutePath(on.gameFile));
    }

    void refusedSwitchAnnouncesNothing_data()
    {
        QTest::addColumn<bool>("server");
        QTest::addColumn<bool>("playable");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("tests");
        // The last column counts how often the server is asked. In the third row the name alone
        // has 256 characters, so the switch is refused before the server sees it, although the
        // server would have accepted the file.
        QTest::newRow("server finds the file unusable") << true << false << "Play.qgf" << 1;
        QTest::newRow("no game-mode server") << false << true << "Play.qgf" << 0;
        QTest::newRow("path of 256 characters") << true << true << QString(256, QLatin1Char('p')) << 0;
    }

    void refusedSwitchAnnouncesNothing()
    {
        QFETCH(bool, server);
        QFETCH(bool, playable);
        QFETCH(QString, file);
        QFETCH(int, tests);
        if (server)
            registerInterface(&g_serverObject, ZQ_GAME_MODE_SERVER_TYPE, ZQ_GAME_MODE_SERVER_PROVIDER,
                ZQ_GAME_MODE_SERVER_NAME);
        g_fileOk = playable;
        writeConfig("gm.cfg", "replay.local", file);
        coreStateStartGameMode state { 0 };
        QCOMPARE(send(CORE_GAME_MODE_ON, P(&state)), 1);
        QCOMPARE(state.state, 1);
        QCOMPARE(int(g_tested.size()), tests);
        // Not even the prepare event may go out, so the file must be tested before anything is
        // announced.
        QVERIFY(g_seen.empty());
    }

    void switchesOffCarryTheBrokerAddresses_data()
    {
        QTest::addColumn<uint>("message");
        QTest::addColumn<QByteArray>("event");
        QTest::addColumn<int>("code");
        QTest::newRow("game mode off")
            << uint(CORE_GAME_MODE_OFF) << QByteArray(ZQ_GAME_MODE_EVENT) << ZQ_GAME_MODE_OFF;
        QTest::newRow("competition mode off")
            << uint(CORE_COMP_MODE_OFF) << QByteArray(ZQ_COMPETITION_MODE_EVENT) << ZQ_COMP_MODE_OFF;
    }

    void switchesOffCarryTheBrokerAddresses()
    {
        QFETCH(uint, message);
        QFETCH(QByteArray, event);
        QFETCH(int, code);
        // Both files exist with different hosts, so broker.rt can only have come from
        // transport.cfg.
        writeConfig("transport.cfg", "broker.rt");
        writeConfig("gm.cfg", "replay.local");
        QCOMPARE(send(message), 0);
        QCOMPARE(codes(), QList<int>({ code }));
        QCOMPARE(g_seen[0].event, event);
        QCOMPARE(g_seen[0].length, int(sizeof(TransportConfig)));
        QCOMPARE(g_seen[0].rtHost, QByteArray("broker.rt"));
        // When a mode goes off, the game file's name arrives as it is written in transport.cfg,
        // without the folder that switching on adds.
        QCOMPARE(g_seen[0].gameFile, QStringLiteral("Play.qgf"));
    }

    void competitionModeOnCarriesTheSendersRecord()
    {
        writeConfig("transport.cfg", "broker.rt");
        coreStateCompetitionMode state;
        // The filler shows which bytes the core writes: it must disappear from the config and stay
        // in the rest.
        std::memset(&state, 0x5a, sizeof(state));
        g_competitionResult = 1;
        QCOMPARE(send(CORE_COMP_MODE_ON, P(&state)), 0);
        QCOMPARE(codes(), QList<int>({ ZQ_COMP_MODE_ON }));
        // Subscribers get the sender's own record, not a copy. Otherwise their result could not
        // appear in it.
        QCOMPARE(g_seen[0].data, static_cast<const void*>(&state));
        QCOMPARE(g_seen[0].length, 10806);
        QCOMPARE(g_seen[0].rtHost, QByteArray("arena.rt"));
        // The receivers' result comes back; the bytes behind it are not touched.
        QCOMPARE(state.result, 1);
        QCOMPARE(uint8_t(state.rest[0]), uint8_t(0x5a));
        // The host takes 8 characters, so byte 1000 lies far behind its end. The zero there shows
        // that the whole config is replaced, leaving no old bytes behind the text.
        QCOMPARE(uint8_t(state.config.quotes.rtHostFirst[1000]), uint8_t(0));
    }

    void switchesLeaveTheProgramFolderAlone_data()
    {
        QTest::addColumn<uint>("message");
        QTest::addColumn<bool>("withFiles");
        const struct
        {
            const char* name;
            unsigned message;
        } switches[] = {
            { "game mode off", CORE_GAME_MODE_OFF },
            { "competition mode on", CORE_COMP_MODE_ON },
            { "competition mode off", CORE_COMP_MODE_OFF },
        };
        // Three switches with two states of the folder give six rows.
        for (const auto& row : switches) {
            QTest::addRow("%s, servers' file lacking entries", row.name) << uint(row.message) << true;
            QTest::addRow("%s, no servers' file", row.name) << uint(row.message) << false;
        }
    }

    // The servers' files lie in the program's folder: a switch reads them, and what they lack
    // is its default; nothing is written or made there.
    void switchesLeaveTheProgramFolderAlone()
    {
        QFETCH(uint, message);
        QFETCH(bool, withFiles);
        // The section is there but holds no servers, so the host that arrives has to be a default.
        const QByteArray lacking = "<File><Address_ZqV1/></File>";
        const QString transport = etc() + QStringLiteral("/transport.cfg");
        if (withFiles) {
            QVERIFY(QDir().mkpath(etc()));
            QFile file(transport);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(lacking);
        }
        coreStateCompetitionMode state;
        std::memset(&state, 0, sizeof(state));
        // Only switching the competition on needs a record. With 0 it would be refused, as the
        // null test shows.
        QCOMPARE(send(message, message == CORE_COMP_MODE_ON ? P(&state) : 0), 0);
        QCOMPARE(g_seen.size(), size_t(1));
        QVERIFY(!g_seen[0].rtHost.isEmpty());
        if (withFiles) {
            QFile file(transport);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Comparing the bytes catches a file that was rewritten with its defaults filled in,
            // and the listing below catches any file added beside it.
            QCOMPARE(file.readAll(), lacking);
            QCOMPARE(QDir(etc()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                QStringList { QStringLiteral("transport.cfg") });
        } else {
            QVERIFY(!QFileInfo::exists(etc()));
        }
    }

    void nothingIsAnnouncedWhileStopping()
    {
        writeConfig("transport.cfg", "broker.rt");
        m_core->RunStopObjects();
        // The switch still returns 0 while the core is stopping, so the caller cannot tell from
        // the result that nobody was told.
        QCOMPARE(m_core->ReceiveMessageCore(m_core.get(), CORE_GAME_MODE_OFF, 0, 0), 0);
        QCOMPARE(m_core->ReceiveMessageCore(m_core.get(), CORE_COMP_MODE_OFF, 0, 0), 0);
        QVERIFY(g_seen.empty());
    }

    void gameFileVersion_data()
    {
        QTest::addColumn<bool>("config");
        QTest::addColumn<bool>("dataFile");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("version");
        // The lengths are given because the bytes contain zeros, at which a plain string would
        // end. The number is read with its high byte first: 0, 0, 1, 2 gives 1 * 256 + 2 = 258,
        // and bytes after the fourth are ignored. A missing config or data file gives -1, while a
        // file that is too short gives 0, not a number made from the bytes it has.
        QTest::newRow("no gm.cfg") << false << true << QByteArray("\0\0\0\4", 4) << -1;
        QTest::newRow("no data file") << true << false << QByteArray() << -1;
        QTest::newRow("version 4") << true << true << QByteArray("\0\0\0\4\7\7", 6) << 4;
        QTest::newRow("big-endian") << true << true << QByteArray("\0\0\1\2", 4) << 258;
        QTest::newRow("shorter than four bytes") << true << true << QByteArray("\0\4", 2) << 0;
    }

    void gameFileVersion()
    {
        QFETCH(bool, config);
        QFETCH(bool, dataFile);
        QFETCH(QByteArray, bytes);
        QFETCH(int, version);
        QDir().mkpath(etc());
        if (config)
            writeConfig("gm.cfg", "replay.local", QStringLiteral("Season.qgf"));
        if (dataFile) {
            QFile f(etc() + QStringLiteral("/Season.qgf"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        QCOMPARE(m_core->gameMode().GetGMFileVersion(), version);
    }
};

QTEST_MAIN(tst_GameMode)
#include "tst_gamemode.moc"
