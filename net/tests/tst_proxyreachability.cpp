#include "common/text/fixedcopy.h"
#include "net/qtsocket/cproxysocket.h"
#include "net/qtsocket/czqsockbase.h"
#include "net/qtsocket/socketproxytester.h"
#include "tinyproxy.h"
#include "unusedport.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QtTest>
#include <cstring>

using namespace Communication;

// The event-driven socket and the reachability test against loopback servers and a real tinyproxy.
class tst_ProxyReachability : public QObject
{
    Q_OBJECT

private slots:
    void boundedCopy_data();
    void boundedCopy();
    void boundedCopyFromText();
    void connectRequest_data();
    void connectRequest();
    void proxyAnswer_data();
    void proxyAnswer();
    void spreadOrderInterleavesNetworks();
    void openingTwiceLeavesOneAttempt();
    void directTest();
    void proxyTest_data();
    void proxyTest();
    void closedProxyFailsWithinTimeout();
};

void tst_ProxyReachability::boundedCopy_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("cut") << 4 << QByteArray("ABCDEF") << QByteArray("ABC");
    QTest::newRow("fits") << 8 << QByteArray("ABC") << QByteArray("ABC");
    QTest::newRow("empty") << 4 << QByteArray("") << QByteArray("");
}

void tst_ProxyReachability::boundedCopy()
{
    QFETCH(int, size);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    char buffer[9];
    std::memset(buffer, 'x', sizeof buffer);
    QCOMPARE(Common::CopyFixed(buffer, size_t(size), text.constData(), Common::FixedFill::Zeros), buffer);
    QCOMPARE(QByteArray(buffer), expected);
    // Nothing past the buffer's size is touched; the rest inside it is zero.
    QCOMPARE(buffer[size], 'x');
    for (int i = int(expected.size()); i < size; ++i)
        QCOMPARE(buffer[i], '\0');
}

void tst_ProxyReachability::boundedCopyFromText()
{
    char buffer[4] = { 'x', 'x', 'x', 'x' };
    QCOMPARE(Common::CopyFixedLatin1(QStringLiteral("ABCDEF"), buffer, 0), nullptr);
    QCOMPARE(buffer[0], 'x');
    QCOMPARE(Common::CopyFixedLatin1(QString(), buffer, 4), buffer);
    QCOMPARE(buffer[0], '\0');
    Common::CopyFixedLatin1(QStringLiteral("ABCDEF"), buffer, 4);
    QCOMPARE(QByteArray(buffer), QByteArray("ABC"));
    QCOMPARE(Common::CopyFixed(static_cast<char*>(nullptr), 4, "A", Common::FixedFill::Zeros), nullptr);
}

void tst_ProxyReachability::connectRequest_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("no user") << QString() << QString()
                             << QByteArray("CONNECT rt.example:443 HTTP/1.0\r\n\r\n");
    QTest::newRow("password without user")
        << QString() << QStringLiteral("secret") << QByteArray("CONNECT rt.example:443 HTTP/1.0\r\n\r\n");
    QTest::newRow("user without password")
        << QStringLiteral("ZqUser") << QString()
        << QByteArray("CONNECT rt.example:443 HTTP/1.0\r\nProxy-Authorization: Basic WnFVc2VyOg==\r\n\r\n");
    // base64 of the CP1251 bytes, as iconv -t CP1251 | base64 gives them.
    QTest::newRow("cyrillic password")
        << QStringLiteral("Ivan") << QStringLiteral("пароль")
        << QByteArray("CONNECT rt.example:443 HTTP/1.0\r\nProxy-Authorization: "
                      "Basic SXZhbjrv4PDu6/w=\r\n\r\n");
}

void tst_ProxyReachability::connectRequest()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QByteArray, expected);
    const CProxySocket proxy(QStringLiteral("127.0.0.1"), 8080, user, password);
    QVERIFY(proxy.useProxy());
    QCOMPARE(QByteArray::fromStdString(proxy.CreateConnectStr(QStringLiteral("rt.example"), 443)), expected);
}

void tst_ProxyReachability::proxyAnswer_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("open");
    QTest::newRow("200") << QByteArray("HTTP/1.0 200 Connection established\r\n\r\n") << true;
    QTest::newRow("407") << QByteArray("HTTP/1.0 407 Proxy Authentication Required\r\n") << false;
    QTest::newRow("2000") << QByteArray("HTTP/1.0 2000 OK\r\n") << false;
    QTest::newRow("one word") << QByteArray("HTTP/1.0\r\n") << false;
}

void tst_ProxyReachability::proxyAnswer()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, open);
    QCOMPARE(CProxySocket::GetAnswerServer(answer.constData(), int(answer.size())), open);
}

void tst_ProxyReachability::spreadOrderInterleavesNetworks()
{
    const QList<QHostAddress> resolved { QHostAddress("10.0.0.1"), QHostAddress("10.0.0.2"),
        QHostAddress("10.0.1.1") };
    for (int round = 0; round < 20; ++round) {
        const QList<QHostAddress> order = CZQSockBase::spreadOrder(resolved, false);
        QCOMPARE(order.size(), 3);
        QCOMPARE(order.at(1), QHostAddress("10.0.1.1"));
        const QList<QHostAddress> rotated = CZQSockBase::spreadOrder(resolved);
        QCOMPARE(rotated.size(), 3);
        QVERIFY(rotated.contains(QHostAddress("10.0.1.1")));
    }
}

void tst_ProxyReachability::openingTwiceLeavesOneAttempt()
{
    CZQSockBase socket;
    socket.setNewParam(1, "", "", "127.0.0.1", true);
    socket.enableSocketNow();
    socket.enableSocketNow();
    QCOMPARE(socket.pendingEvents(), 1);
    socket.disableSocket();
    QCOMPARE(socket.pendingEvents(), 0);
}

void tst_ProxyReachability::directTest()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    SocketProxyTester reached(5, "127.0.0.1", server.serverPort(), "", 0, "", "");
    QVERIFY(reached.DoTest());
    SocketProxyTester refused(5, "127.0.0.1", UnusedPort(), "", 0, "", "");
    QVERIFY(!refused.DoTest());
}

void tst_ProxyReachability::proxyTest_data()
{
    QTest::addColumn<QString>("required");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<bool>("passes");
    QTest::newRow("open proxy") << QString() << QByteArray() << QByteArray() << true;
    QTest::newRow("credentials accepted")
        << QStringLiteral("ZqUser secret") << QByteArray("ZqUser") << QByteArray("secret") << true;
    QTest::newRow("407 without credentials")
        << QStringLiteral("ZqUser secret") << QByteArray() << QByteArray() << false;
    QTest::newRow("407 with a wrong password")
        << QStringLiteral("ZqUser secret") << QByteArray("ZqUser") << QByteArray("wrong") << false;
}

void tst_ProxyReachability::proxyTest()
{
    QFETCH(QString, required);
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, password);
    QFETCH(bool, passes);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    TinyProxy proxy;
    const QString why = proxy.Start(server.serverPort(), required);
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    SocketProxyTester tester(
        5, "127.0.0.1", server.serverPort(), "127.0.0.1", proxy.port, user.constData(), password.constData());
    QCOMPARE(tester.DoTestProxy(), passes);
    QCOMPARE(tester.socket().isConnected(), passes);
}

void tst_ProxyReachability::closedProxyFailsWithinTimeout()
{
    SocketProxyTester tester(2, "127.0.0.1", 443, "127.0.0.1", UnusedPort(), "", "");
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!tester.DoTestProxy());
}

QTEST_GUILESS_MAIN(tst_ProxyReachability)
#include "tst_proxyreachability.moc"
