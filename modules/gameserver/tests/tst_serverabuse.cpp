#include "modules/gameserver/news/newscore.h"
#include "modules/gameserver/server/newsserverfactory.h"
#include "modules/gameserver/server/rtserverfactory.h"
#include "modules/gameserver/store/rtcore.h"
#include "processusage.h"
#include "serverfixture.h"
#include "testsupport/rawclient.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <string>
#include <thread>
#include <vector>

namespace {

using ZqTest::Churn;
using ZqTest::FirstClosed;
using ZqTest::RawClient;

// The sum of the counts in the log lines that end with the text.
int LoggedCount(const QString& text, int* lines = nullptr)
{
    int sum = 0;
    int found = 0;
    for (const QString& line : ServerLog::Lines()) {
        if (!line.endsWith(text))
            continue;
        const int colon = line.indexOf(QLatin1String(": "));
        sum += line.mid(colon + 2).section(QLatin1Char(' '), 0, 0).toInt();
        ++found;
    }
    if (lines)
        *lines = found;
    return sum;
}

} // namespace

// The quote and the news server on 127.0.0.1 against clients that misbehave.
class tst_ServerAbuse : public QObject
{
    Q_OBJECT

private:
    gms::RtCore m_quotes;
    std::unique_ptr<gms::NewsCore> m_news;
    ServerFixture<GameServerModule::RtServerFactory> m_quoteServer;
    ServerFixture<GameServerModule::NewsServerFactory> m_newsServer;
    quint16 m_quotePort = 0;
    quint16 m_newsPort = 0;

    void startServers(const GameServerModule::ServerLimits& limits)
    {
        m_quotePort = FreePort();
        m_quoteServer.start(m_quotes, { "solvane", "586" }, m_quotePort, limits);
        m_newsPort = FreePort();
        m_newsServer.start(*m_news, { "anonymous", "586" }, m_newsPort, limits);
    }

    quint16 port(bool news) const { return news ? m_newsPort : m_quotePort; }
    static QByteArray greeting(bool news)
    {
        return news ? "OK Forex game news server v0.0.1" : "OK Forex game RT server v1.0.1";
    }
    static QByteArray loginLine(bool news) { return news ? "USER anonymous 586" : "USER solvane 586"; }

    // A client greeted and logged in; news clients are led on to a history answer. When the
    // client is done, the server closes its side: its connection is gone before this returns.
    bool goodSession(bool news)
    {
        LineClient client;
        if (!client.connectTo(port(news)) || client.line() != greeting(news))
            return false;
        client.send(loginLine(news));
        if (client.line() != "OK")
            return false;
        if (!news) {
            client.send("LIST");
            if (client.block().value(0) != "OK")
                return false;
        } else {
            for (const QByteArray line : { "OPT language=eng", "OPT charset=utf-8", "OPT keepalive=60" }) {
                client.send(line);
                if (client.line() != "OK")
                    return false;
            }
            client.send("HISN 1");
            if (client.block().value(0) != "OK")
                return false;
        }
        ::shutdown(int(client.socket().socketDescriptor()), SHUT_WR);
        return client.closedWithin(5000);
    }

    // A client logged in that then says nothing; news clients name the keep-alive they keep.
    std::unique_ptr<LineClient> member(bool news, int keepAliveSeconds = 240)
    {
        auto client = std::make_unique<LineClient>();
        if (!client->connectTo(port(news)) || client->line() != greeting(news))
            return nullptr;
        client->send(loginLine(news));
        if (client->line() != "OK")
            return nullptr;
        if (news) {
            for (const QByteArray& line : { QByteArray("OPT language=eng"), QByteArray("OPT charset=utf-8"),
                     "OPT keepalive=" + QByteArray::number(keepAliveSeconds) }) {
                client->send(line);
                if (client->line() != "OK")
                    return nullptr;
            }
        }
        return client;
    }

    // Tries until a session is served: a connection that just closed may still be counted.
    bool servedWithin(bool news, int timeoutMs)
    {
        for (QDeadlineTimer deadline(timeoutMs); !deadline.hasExpired(); QThread::msleep(20)) {
            if (goodSession(news))
                return true;
        }
        return false;
    }

private slots:
    void init();
    void cleanup();
    void longLineIsRefusedAndClosed_data();
    void longLineIsRefusedAndClosed();
    void connectionsOverTheCapAreRefused_data();
    void connectionsOverTheCapAreRefused();
    void strangersMakeRoomForAGoodClient_data();
    void strangersMakeRoomForAGoodClient();
    void loginDeadlineClosesStrangersOnly_data();
    void loginDeadlineClosesStrangersOnly();
    void finishedClientsAreReleased_data();
    void finishedClientsAreReleased();
    void misbehavingClientsLeaveNothingBehind();
    void closesOfAFloodDoNotStallTheServer_data();
    void closesOfAFloodDoNotStallTheServer();
    void churnFasterThanTheGraceLeavesRoom_data();
    void churnFasterThanTheGraceLeavesRoom();
    void silentMembersMakeRoomForAGoodClient_data();
    void silentMembersMakeRoomForAGoodClient();
    void keptAliveMembersMakeRoom_data();
    void keptAliveMembersMakeRoom();
    void silentMembersAreClosedAfterTheirKeepAlive_data();
    void silentMembersAreClosedAfterTheirKeepAlive();
    void dropsAndRefusalsAreLoggedWithCounts_data();
    void dropsAndRefusalsAreLoggedWithCounts();
};

void tst_ServerAbuse::init()
{
    m_quotes.createCoreInstrument(QStringLiteral("EURUSD"), QStringLiteral("Forex"), QStringLiteral("Euro"),
        5, QStringLiteral("ABM"), { { 'M', 1.25 } });
    m_news = std::make_unique<gms::NewsCore>();
    m_news->createNewsContainer(QStringLiteral("eng"));
    m_news->postNews("eng", gms::RawNews(QStringLiteral("First"), QStringLiteral("Body"), true, false));
}

void tst_ServerAbuse::cleanup()
{
    ServerLog::Clear();
    m_quoteServer.stop();
    m_newsServer.stop();
    m_news.reset();
    m_quotes.clear();
}

void tst_ServerAbuse::longLineIsRefusedAndClosed_data()
{
    QTest::addColumn<bool>("news");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("closed");
    QTest::newRow("quote line at the limit") << false << 1024 << false;
    QTest::newRow("quote line over the limit") << false << 1025 << true;
    QTest::newRow("quote line far over the limit") << false << 4 * 1024 * 1024 << true;
    QTest::newRow("news line at the limit") << true << 1024 << false;
    QTest::newRow("news line over the limit") << true << 1025 << true;
}

// The line is garbage either way: at the limit it is answered like any other line. Of a
// line far over the limit the server leaves bytes unread, so its close may be a reset that
// overtakes the "BAD".
void tst_ServerAbuse::longLineIsRefusedAndClosed()
{
    QFETCH(bool, news);
    QFETCH(int, length);
    QFETCH(bool, closed);
    GameServerModule::ServerLimits limits;
    limits.maxLineLength = 1024;
    startServers(limits);
    LineClient client;
    QVERIFY(client.connectTo(port(news)));
    QCOMPARE(client.line(), greeting(news));
    client.socket().write(QByteArray(length, 'x'));
    client.send(QByteArray());
    if (length < 4096)
        QCOMPARE(client.line(), QByteArray("BAD"));
    QCOMPARE(client.closedWithin(closed ? 5000 : 300), closed);
    if (!closed) {
        client.send(loginLine(news));
        QCOMPARE(client.line(), QByteArray("OK"));
    }
}

void tst_ServerAbuse::connectionsOverTheCapAreRefused_data()
{
    QTest::addColumn<bool>("news");
    QTest::newRow("quote") << false;
    QTest::newRow("news") << true;
}

void tst_ServerAbuse::connectionsOverTheCapAreRefused()
{
    QFETCH(bool, news);
    GameServerModule::ServerLimits limits;
    limits.maxConnections = 3;
    startServers(limits);
    std::vector<std::unique_ptr<LineClient>> served;
    for (int i = 0; i < limits.maxConnections; ++i) {
        served.push_back(std::make_unique<LineClient>());
        QVERIFY(served.back()->connectTo(port(news)));
        QCOMPARE(served.back()->line(), greeting(news));
        served.back()->send(loginLine(news));
        QCOMPARE(served.back()->line(), QByteArray("OK"));
    }
    LineClient refused;
    QVERIFY(refused.connectTo(port(news)));
    QCOMPARE(refused.line(), QByteArray("BAD"));
    QVERIFY(refused.closedWithin(5000));
    // A client that leaves makes room for the next one.
    served.pop_back();
    QVERIFY(servedWithin(news, 5000));
}

void tst_ServerAbuse::strangersMakeRoomForAGoodClient_data()
{
    QTest::addColumn<bool>("news");
    QTest::addColumn<QByteArray>("sends");
    for (bool news : { false, true }) {
        const char* server = news ? "news" : "quote";
        QTest::addRow("%s, silent", server) << news << QByteArray();
        QTest::addRow("%s, garbage", server) << news << QByteArray("LIST\r\n\x01\x02\r\nUSER x y\r\n");
        QTest::addRow("%s, one byte of a login", server) << news << QByteArray("U");
    }
}

// Three times the cap of clients that never log in, all still connected: each new one drops
// the oldest stranger, so a good client is served at once and no more than the cap stays open.
void tst_ServerAbuse::strangersMakeRoomForAGoodClient()
{
    QFETCH(bool, news);
    QFETCH(QByteArray, sends);
    GameServerModule::ServerLimits limits;
    limits.maxConnections = 4;
    // Every stranger came before the good client: none is young enough to be spared.
    limits.loginGrace = std::chrono::milliseconds(0);
    startServers(limits);
    QVERIFY(goodSession(news));
    const int descriptors = OpenDescriptors();
    std::vector<std::unique_ptr<RawClient>> strangers;
    for (int i = 0; i < 3 * limits.maxConnections; ++i) {
        strangers.push_back(std::make_unique<RawClient>(port(news)));
        QVERIFY(strangers.back()->isOpen());
        strangers.back()->send(sends.toStdString());
    }
    QVERIFY(goodSession(news));
    // Ours: one per stranger; the server's: at most the cap.
    const int bound = descriptors + int(strangers.size()) + limits.maxConnections;
    QVERIFY2(DescriptorsBackTo(bound, 10000),
        qPrintable(
            QStringLiteral("%1 descriptors open, at most %2 expected").arg(OpenDescriptors()).arg(bound)));
}

void tst_ServerAbuse::loginDeadlineClosesStrangersOnly_data()
{
    QTest::addColumn<bool>("news");
    QTest::newRow("quote") << false;
    QTest::newRow("news") << true;
}

void tst_ServerAbuse::loginDeadlineClosesStrangersOnly()
{
    QFETCH(bool, news);
    GameServerModule::ServerLimits limits;
    limits.loginTimeout = std::chrono::milliseconds(300);
    startServers(limits);
    LineClient stranger;
    LineClient member;
    QVERIFY(stranger.connectTo(port(news)));
    QVERIFY(member.connectTo(port(news)));
    QCOMPARE(stranger.line(), greeting(news));
    QCOMPARE(member.line(), greeting(news));
    member.send(loginLine(news));
    QCOMPARE(member.line(), QByteArray("OK"));
    QVERIFY(stranger.closedWithin(5000));
    QVERIFY(!member.closedWithin(500));
}

void tst_ServerAbuse::finishedClientsAreReleased_data()
{
    QTest::addColumn<bool>("news");
    QTest::addColumn<bool>("reset");
    QTest::newRow("quote, closed") << false << false;
    QTest::newRow("quote, reset") << false << true;
    QTest::newRow("news, closed") << true << false;
    QTest::newRow("news, reset") << true << true;
}

// More sessions than the cap, one after another: each one's connection must be gone before
// the cap is reached. The clients are done before the server has taken their connections off
// the backlog, so the descriptors are counted once a later session was served: the server
// accepts in order, so by then it holds or has let go every earlier one.
void tst_ServerAbuse::finishedClientsAreReleased()
{
    QFETCH(bool, news);
    QFETCH(bool, reset);
    GameServerModule::ServerLimits limits;
    limits.maxConnections = 8;
    startServers(limits);
    QVERIFY(goodSession(news));
    const int descriptors = OpenDescriptors();
    for (int i = 0; i < 40; ++i) {
        RawClient client(port(news));
        QVERIFY(client.isOpen());
        client.send(loginLine(news).toStdString() + "\r\n");
        if (reset)
            client.abort();
    }
    QVERIFY(servedWithin(news, 5000));
    QVERIFY(DescriptorsBackTo(descriptors, 5000));
}

// Garbage, long lines, silent and reset clients on both ports at once, a fixed number of
// each; afterwards a good client is served on both and what the process held is given back.
void tst_ServerAbuse::misbehavingClientsLeaveNothingBehind()
{
    startServers(GameServerModule::ServerLimits());
    QVERIFY(goodSession(false));
    QVERIFY(goodSession(true));
    const int descriptors = OpenDescriptors();
    const qint64 resident = ResidentBytes();

    const std::string garbage
        = "\x01\x02 LIST\r\nREQU\r\nEURUSD ABMZ\r\n\r\n.\r\nHISN x\r\n\xff\xfe\r\nSTOP\r\n";
    const std::string longLine(1024 * 1024, 'L');
    for (int round = 0; round < 5; ++round) {
        std::vector<std::unique_ptr<RawClient>> silent;
        for (bool news : { false, true }) {
            for (int i = 0; i < 20; ++i)
                silent.push_back(std::make_unique<RawClient>(port(news)));
            for (int i = 0; i < 10; ++i) {
                RawClient client(port(news));
                client.send(loginLine(news).toStdString() + "\r\n" + garbage);
                if (i % 2)
                    client.abort();
            }
            for (int i = 0; i < 4; ++i) {
                RawClient client(port(news));
                client.send(longLine);
                client.abort();
            }
        }
        // Served while the silent ones hold their connections.
        QVERIFY(goodSession(false));
        QVERIFY(goodSession(true));
        if (round % 2)
            for (auto& client : silent)
                client->abort();
    }

    QVERIFY(DescriptorsBackTo(descriptors, 10000));
    QVERIFY(goodSession(false));
    QVERIFY(goodSession(true));
    const qint64 grown = ResidentBytes() - resident;
    QVERIFY2(
        grown < 16 * 1024 * 1024, qPrintable(QStringLiteral("resident memory grew by %1 bytes").arg(grown)));
}

static void serverRows()
{
    QTest::addColumn<bool>("news");
    QTest::newRow("quote") << false;
    QTest::newRow("news") << true;
}

void tst_ServerAbuse::closesOfAFloodDoNotStallTheServer_data()
{
    serverRows();
}

// Strangers that reach their login deadline together are closed in one pass: a good client
// that comes as the first of them sees its close is greeted at once, not after a wait on each
// of the others' closes (45 ms each when a close lingers, over five seconds for all of them).
void tst_ServerAbuse::closesOfAFloodDoNotStallTheServer()
{
    QFETCH(bool, news);
    constexpr int flood = 128;
    GameServerModule::ServerLimits limits;
    limits.maxConnections = flood + 2;
    limits.loginTimeout = std::chrono::milliseconds(1000);
    startServers(limits);
    QVERIFY(goodSession(news));
    std::vector<std::unique_ptr<RawClient>> strangers;
    for (int i = 0; i < flood; ++i) {
        strangers.push_back(std::make_unique<RawClient>(port(news)));
        QVERIFY(strangers.back()->isOpen());
    }
    QVERIFY(FirstClosed(strangers, 20000) >= 0);
    QElapsedTimer greeted;
    greeted.start();
    LineClient good;
    QVERIFY(good.connectTo(port(news)));
    QCOMPARE(good.line(8000), greeting(news));
    QVERIFY2(
        greeted.elapsed() < 2500, qPrintable(QStringLiteral("greeted after %1 ms").arg(greeted.elapsed())));
}

void tst_ServerAbuse::churnFasterThanTheGraceLeavesRoom_data()
{
    serverRows();
}

// Clients that connect and close again faster than the grace a new client gets keep the cap
// full as the server counts: the places of those gone are let go, so a good client is served
// each time it comes.
void tst_ServerAbuse::churnFasterThanTheGraceLeavesRoom()
{
    QFETCH(bool, news);
    GameServerModule::ServerLimits limits;
    limits.maxConnections = 32;
    startServers(limits);
    QVERIFY(goodSession(news));
    Churn churn(port(news), limits.maxConnections);
    QTRY_VERIFY_WITH_TIMEOUT(churn.opened() > 4 * limits.maxConnections, 10000);
    for (int session = 0; session < 6; ++session)
        QVERIFY2(goodSession(news), qPrintable(QStringLiteral("session %1 refused").arg(session)));
}

void tst_ServerAbuse::silentMembersMakeRoomForAGoodClient_data()
{
    serverRows();
}

// The cap full of clients that logged in and then say nothing, beside one that keeps alive as
// the terminal's links do: a new client is refused while they are fresh, then the one silent
// the longest makes room for it, and only that one; the one that keeps alive stays. It logs in
// last: past the idle grace since its login it may make room as well, and the silent ones must
// be past it first.
void tst_ServerAbuse::silentMembersMakeRoomForAGoodClient()
{
    QFETCH(bool, news);
    GameServerModule::ServerLimits limits;
    limits.maxConnections = 4;
    // Long enough for the members' logins on a loaded machine.
    limits.idleGrace = std::chrono::milliseconds(3000);
    limits.idleTimeout = std::chrono::minutes(10);
    startServers(limits);
    std::vector<std::unique_ptr<LineClient>> silent;
    for (int i = 1; i < limits.maxConnections; ++i) {
        silent.push_back(member(news));
        QVERIFY(silent.back());
    }
    std::unique_ptr<LineClient> alive = member(news);
    QVERIFY(alive);
    QTimer keepAlive;
    QObject::connect(&keepAlive, &QTimer::timeout, [&alive] { alive->send("HELO"); });
    keepAlive.start(100);
    LineClient early;
    QVERIFY(early.connectTo(port(news)));
    QCOMPARE(early.line(), QByteArray("BAD"));
    QVERIFY(servedWithin(news, 20000));
    const auto closed = [&silent] {
        int count = 0;
        for (auto& client : silent)
            count += client->closedWithin(0) ? 1 : 0;
        return count;
    };
    QTRY_COMPARE_WITH_TIMEOUT(closed(), 1, 20000);
    QVERIFY(!alive->closedWithin(300));
    QCOMPARE(closed(), 1);
}

void tst_ServerAbuse::keptAliveMembersMakeRoom_data()
{
    serverRows();
}

// The cap full of clients that logged in and keep alive but ask for nothing: the terminal's own
// link is served at once in the place of the one that has done so the longest; another client
// is refused while they are fresh and served in the next one's place once it has kept alive
// past the grace. The terminal's own link is not the one that goes.
void tst_ServerAbuse::keptAliveMembersMakeRoom()
{
    QFETCH(bool, news);
    GameServerModule::ServerLimits limits;
    limits.maxConnections = 4;
    limits.idleGrace = std::chrono::milliseconds(2000);
    limits.idleTimeout = std::chrono::minutes(10);
    startServers(limits);
    std::vector<std::unique_ptr<LineClient>> members;
    for (int i = 0; i < limits.maxConnections; ++i) {
        members.push_back(member(news));
        QVERIFY(members.back());
    }
    LineClient own;
    QTimer keepAlive;
    QObject::connect(&keepAlive, &QTimer::timeout, [&] {
        for (auto& client : members)
            client->send("HELO");
        own.send("HELO");
    });
    keepAlive.start(100);
    LineClient early;
    QVERIFY(early.connectTo(port(news)));
    QCOMPARE(early.line(), QByteArray("BAD"));
    QVERIFY(own.connectTo(port(news), 5000, true));
    QCOMPARE(own.line(), greeting(news));
    QTRY_VERIFY_WITH_TIMEOUT(members[0]->closedWithin(0), 5000);
    QVERIFY(servedWithin(news, 20000));
    QTRY_VERIFY_WITH_TIMEOUT(members[1]->closedWithin(0), 5000);
    QVERIFY(!own.closedWithin(300));
    for (size_t i = 2; i < members.size(); ++i)
        QVERIFY(!members[i]->closedWithin(0));
    QTRY_VERIFY_WITH_TIMEOUT(
        LoggedCount(QStringLiteral("that sent nothing but keep-alives closed to make room")) >= 1, 5000);
}

void tst_ServerAbuse::silentMembersAreClosedAfterTheirKeepAlive_data()
{
    serverRows();
}

// A client that logged in and sends nothing for longer than the protocol's keep-alive allows
// is closed (the quote server's own limit, the keep-alive a news client named); one that keeps
// alive is not.
void tst_ServerAbuse::silentMembersAreClosedAfterTheirKeepAlive()
{
    QFETCH(bool, news);
    GameServerModule::ServerLimits limits;
    limits.idleTimeout = std::chrono::milliseconds(1000);
    startServers(limits);
    std::unique_ptr<LineClient> own = member(news, 1);
    QVERIFY(own);
    QTimer keepAlive;
    QObject::connect(&keepAlive, &QTimer::timeout, [&own] { own->send("HELO"); });
    keepAlive.start(100);
    std::unique_ptr<LineClient> silent = member(news, 1);
    QVERIFY(silent);
    QVERIFY(silent->closedWithin(10000));
    QVERIFY(!own->closedWithin(1500));
    QTRY_COMPARE_WITH_TIMEOUT(
        LoggedCount(QStringLiteral("logged-in connection closed, silent for too long")), 1, 5000);
}

void tst_ServerAbuse::dropsAndRefusalsAreLoggedWithCounts_data()
{
    serverRows();
}

// A flood of strangers leaves one line per kind and period, whose counts add up to what the
// server did: past a cap of strangers each new one dropped the oldest, past a cap of fresh
// members each new one was refused.
void tst_ServerAbuse::dropsAndRefusalsAreLoggedWithCounts()
{
    QFETCH(bool, news);
    GameServerModule::ServerLimits limits;
    limits.maxConnections = 4;
    limits.reportPeriod = std::chrono::milliseconds(3000);
    for (const bool members : { false, true }) {
        startServers(limits);
        const QString what = members ? QStringLiteral("refused, all 4 in use")
                                     : QStringLiteral("without a login closed to make room");
        const QString server
            = (news ? QStringLiteral("News server on port ") : QStringLiteral("Quote server on port "))
            + QString::number(port(news)) + QLatin1Char(':');
        std::vector<std::unique_ptr<LineClient>> clients;
        for (int i = 0; i < 3 * limits.maxConnections; ++i) {
            if (members && i < limits.maxConnections) {
                clients.push_back(member(news));
                QVERIFY(clients.back());
                continue;
            }
            clients.push_back(std::make_unique<LineClient>());
            QVERIFY(clients.back()->connectTo(port(news)));
            QVERIFY(!clients.back()->line().isEmpty());
        }
        const int expected = 2 * limits.maxConnections;
        QTRY_COMPARE_WITH_TIMEOUT(LoggedCount(what), expected, 20000);
        int lines = 0;
        LoggedCount(what, &lines);
        QVERIFY2(lines >= 1 && lines < expected, qPrintable(ServerLog::Lines().join('\n')));
        for (const QString& line : ServerLog::Lines())
            if (line.endsWith(what))
                QVERIFY2(line.startsWith(server), qPrintable(line));
        clients.clear();
        cleanup();
        init();
    }
}

QTEST_GUILESS_MAIN(tst_ServerAbuse)
#include "tst_serverabuse.moc"
