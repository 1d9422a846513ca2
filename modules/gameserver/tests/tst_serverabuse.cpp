#include "modules/gameserver/news/newscore.h"
#include "modules/gameserver/server/newsserverfactory.h"
#include "modules/gameserver/server/rtserverfactory.h"
#include "modules/gameserver/store/rtcore.h"
#include "processusage.h"
#include "serverfixture.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// A plain client socket, for the clients that misbehave.
class RawClient
{
public:
    explicit RawClient(quint16 port)
    {
        m_handle = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(m_handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            close();
        timeval timeout { 0, 200 * 1000 };
        ::setsockopt(m_handle, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    ~RawClient() { close(); }

    bool isOpen() const { return m_handle >= 0; }
    // What the socket takes within its send timeout.
    void send(const std::string& bytes)
    {
        for (size_t from = 0; isOpen() && from < bytes.size();) {
            const ssize_t n = ::send(m_handle, bytes.data() + from, bytes.size() - from, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            from += size_t(n);
        }
    }
    // Reset instead of an orderly close.
    void abort()
    {
        linger option { 1, 0 };
        ::setsockopt(m_handle, SOL_SOCKET, SO_LINGER, &option, sizeof option);
        close();
    }
    void close()
    {
        if (m_handle >= 0)
            ::close(m_handle);
        m_handle = -1;
    }

private:
    int m_handle = -1;
};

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

QTEST_GUILESS_MAIN(tst_ServerAbuse)
#include "tst_serverabuse.moc"
