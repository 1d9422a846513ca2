#include "api/mainwindowrecords.h"
#include "linkclients.h"
#include "net/job/jobmanager.h"
#include "net/proxy/cproxysettings.h"
#include "net/proxy/czqclientproxysocket.h"
#include "net/socket/socket.h"
#include "net/socket/socketmanager.h"
#include "net/thread/workingthread.h"
#include "testsupport/pumpuntil.h"
#include "tinyproxy.h"
#include "unusedport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <memory>

using namespace Communication;

namespace {

mwiProxyState Record(int use, const char* host, int port, const char* user, const char* password)
{
    mwiProxyState state;
    std::memset(&state, 0, sizeof state);
    state.use = use;
    std::strncpy(state.host, host, sizeof state.host - 1);
    state.port = port;
    std::strncpy(state.user, user, sizeof state.user - 1);
    std::strncpy(state.password, password, sizeof state.password - 1);
    return state;
}
} // namespace

class tst_ProxyTunnel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WorkingThread> m_thread;
    JobManager* m_jobs = nullptr;
    SocketManager* m_sockets = nullptr;
    std::unique_ptr<QTcpServer> m_target;

    boost::intrusive_ptr<NewsLink> MakeLink(const CProxySettings& settings)
    {
        std::unique_ptr<CZqSocket> proxySocket(new CZqClientProxySocket(
            settings, CZqSocket::FamilyInet, CZqSocket::TypeStream, CZqSocket::ProtocolTcp, false));
        std::unique_ptr<Socket> socket(new Socket(nullptr, std::move(proxySocket)));
        boost::intrusive_ptr<NewsLink> link(new NewsLink(*m_jobs, *m_sockets, std::move(socket)));
        link->AddServer(RemoteAddress("127.0.0.1", m_target->serverPort()));
        link->greeting = "LOGIN demo\r\n";
        return link;
    }

    // The link logs in and reads one block through whatever is between it and the target.
    void Exchange(NewsLink& link)
    {
        QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return m_target->hasPendingConnections(); }));
        QTcpSocket* peer = m_target->nextPendingConnection();
        QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return link.connects == 1; }));
        QByteArray got;
        QVERIFY(ZqTest::PumpUntil(*m_thread, [&] {
            got += peer->readAll();
            return got.size() >= 12;
        }));
        QCOMPARE(got, QByteArray("LOGIN demo\r\n"));
        peer->write("NEWS 1\r\nNEWS 2\r\n.\r\n");
        peer->flush();
        QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return link.blocks.size() == 1; }));
        QCOMPARE(link.blocks.first(), QString("NEWS 1|NEWS 2"));
        delete peer;
    }

private slots:
    void init()
    {
        m_thread.reset(new WorkingThread);
        m_jobs = m_thread->CreateManager<JobManager>();
        m_sockets = m_thread->CreateManager<SocketManager>();
        m_target.reset(new QTcpServer);
        QVERIFY(m_target->listen(QHostAddress::LocalHost, 0));
    }
    void cleanup()
    {
        m_thread.reset();
        m_target.reset();
    }

    void settingsFromShellRecord()
    {
        const CProxySettings on(Record(1, "127.0.0.1", 3128, "user", "secret"));
        QVERIFY(on.IsEnabled());
        QCOMPARE(on.GetProxyAddress().GetAddress(), std::string("127.0.0.1"));
        QCOMPARE(on.GetProxyAddress().GetPort(), 3128);
        QCOMPARE(on.GetUser(), std::string("user"));
        QCOMPARE(on.GetPassword(), std::string("secret"));
        QVERIFY(!CProxySettings(Record(0, "127.0.0.1", 3128, "", "")).IsEnabled());

        // Fields that fill their whole width are taken up to their end.
        mwiProxyState full = Record(1, "127.0.0.1", 1, "", "");
        std::memset(full.user, 'u', sizeof full.user);
        QCOMPARE(CProxySettings(full).GetUser().size(), sizeof full.user);

        // A proxy host name is resolved once, when the socket is made.
        QVERIFY(CZqClientProxySocket::SetProxyAddress(RemoteAddress("localhost", 3128)).IsDotted());
        QCOMPARE(CZqClientProxySocket::SetProxyAddress(RemoteAddress("10.0.0.1", 1)).GetAddress(),
            std::string("10.0.0.1"));
    }

    void directWhenProxyIsOff()
    {
        auto link = MakeLink(CProxySettings(Record(0, "127.0.0.1", 9, "", "")));
        link->StartClient();
        Exchange(*link);
        QCOMPARE(link->GetRealConnectAddres().GetPort(), int(m_target->serverPort()));
    }

    void tunnelRequest_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("opens");
        const QByteArray ok = "HTTP/1.0 200 Connection established\r\nProxy-agent: test\r\n\r\n";
        QTest::newRow("no user") << ""
                                 << "" << QByteArray() << ok << true;
        QTest::newRow("password without user") << ""
                                               << "secret" << QByteArray() << ok << true;
        QTest::newRow("user without password") << "user"
                                               << "" << QByteArray("dXNlcjo=") << ok << true;
        QTest::newRow("user and password") << "user"
                                           << "pass" << QByteArray("dXNlcjpwYXNz") << ok << true;
        QTest::newRow("refused") << "user"
                                 << "bad" << QByteArray("dXNlcjpiYWQ=")
                                 << QByteArray("HTTP/1.0 407 Proxy Authentication Required\r\n\r\n") << false;
        QTest::newRow("not a number") << ""
                                      << "" << QByteArray() << QByteArray("HTTP/1.0 OK\r\n\r\n") << false;
        QTest::newRow("one word") << ""
                                  << "" << QByteArray() << QByteArray("HTTP/1.0") << false;
    }
    void tunnelRequest()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QByteArray, authorization);
        QFETCH(QByteArray, answer);
        QFETCH(bool, opens);
        QTcpServer proxy;
        QVERIFY(proxy.listen(QHostAddress::LocalHost, 0));
        const CProxySettings settings(
            RemoteAddress("127.0.0.1", proxy.serverPort()), user.toStdString(), password.toStdString(), true);
        auto link = MakeLink(settings);
        link->StartClient();
        QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return proxy.hasPendingConnections(); }));
        QTcpSocket* peer = proxy.nextPendingConnection();
        QByteArray request;
        QVERIFY(ZqTest::PumpUntil(*m_thread, [&] {
            request += peer->readAll();
            return request.endsWith("\r\n\r\n");
        }));
        QByteArray expected
            = "CONNECT 127.0.0.1:" + QByteArray::number(m_target->serverPort()) + " HTTP/1.0\r\n";
        if (!authorization.isEmpty())
            expected += "Proxy-Authorization: Basic " + authorization + "\r\n";
        QCOMPARE(request, expected + "\r\n");
        // Connected to the proxy, but the link is not told before the tunnel is open.
        QCOMPARE(link->connects, 0);
        QCOMPARE(link->GetRealConnectAddres().GetPort(), int(proxy.serverPort()));

        peer->write(answer);
        peer->flush();
        if (opens) {
            QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return link->connects == 1; }));
            QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return peer->bytesAvailable() >= 12; }));
            // The proxy's headers were taken with its answer: the link saw no line of them.
            QCOMPARE(peer->readAll(), QByteArray("LOGIN demo\r\n"));
            QVERIFY(link->blocks.isEmpty() && link->current.isEmpty());
        } else {
            // The refusal closes the connection and the link tries again.
            QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return proxy.hasPendingConnections(); }));
            QCOMPARE(link->connects, 0);
        }
        link->StopClient();
        delete peer;
    }

    void throughTinyproxy_data()
    {
        QTest::addColumn<QString>("auth");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("opens");
        QTest::newRow("open proxy") << ""
                                    << ""
                                    << "" << true;
        QTest::newRow("credentials") << "trader s3cret"
                                     << "trader"
                                     << "s3cret" << true;
        QTest::newRow("wrong credentials") << "trader s3cret"
                                           << "trader"
                                           << "wrong" << false;
        QTest::newRow("missing credentials") << "trader s3cret"
                                             << ""
                                             << "" << false;
    }
    void throughTinyproxy()
    {
        QFETCH(QString, auth);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, opens);
        TinyProxy proxy;
        const QString why = proxy.Start(m_target->serverPort(), auth);
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        auto link = MakeLink(CProxySettings(
            RemoteAddress("127.0.0.1", proxy.port), user.toStdString(), password.toStdString(), true));
        link->StartClient();
        if (opens) {
            Exchange(*link);
            QCOMPARE(link->GetRealConnectAddres().GetPort(), int(proxy.port));
        } else {
            // Refused by the proxy: the target is never reached, and the link keeps trying.
            QVERIFY(!ZqTest::PumpUntil(
                *m_thread, [&] { return m_target->hasPendingConnections() || link->connects > 0; }, 1500));
        }
        link->StopClient();
    }

    // Each refusal waits longer than the one before: the next pass, 1 s, 2 s, 4 s, ...
    void refusedProxyIsTriedLessOften()
    {
        QTcpServer proxy;
        QVERIFY(proxy.listen(QHostAddress::LocalHost, 0));
        auto link = MakeLink(CProxySettings(RemoteAddress("127.0.0.1", proxy.serverPort()), "", "", true));
        link->StartClient();
        QList<QTcpSocket*> tries;
        QElapsedTimer clock;
        clock.start();
        ZqTest::PumpUntil(
            *m_thread,
            [&] {
                while (QTcpSocket* peer = proxy.nextPendingConnection()) {
                    peer->write("HTTP/1.0 407 Proxy Authentication Required\r\n\r\n");
                    peer->flush();
                    tries << peer;
                }
                return clock.elapsed() > 5500;
            },
            7000);
        // Without the wait it would be a try on every pass.
        QVERIFY2(tries.size() >= 3 && tries.size() <= 6, qPrintable(QString::number(tries.size())));
        QCOMPARE(link->connects, 0);
        link->StopClient();
        qDeleteAll(tries);
    }
};

QTEST_GUILESS_MAIN(tst_ProxyTunnel)
#include "tst_proxytunnel.moc"
