#include "testsupport/terminalbundle.h"

#include <QTcpServer>
#include <QtTest>

// The link module in the real terminal beside a fixture main window and dealing module: it
// registers the price source, starts its clients on the dealing login, walks the servers of
// "transport.cfg" in their order, reports to the main window and stops cleanly.
class tst_LinkTerminal : public QObject
{
    Q_OBJECT

private slots:
    void loginStartsTheClientsOnTheConfiguredServers();
};

namespace {
quint16 ClosedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}
} // namespace

void tst_LinkTerminal::loginStartsTheClientsOnTheConfiguredServers()
{
    // The first servers refuse; the second ones (on another loopback address) accept.
    QTcpServer quotes, history;
    QVERIFY(quotes.listen(QHostAddress::LocalHost, 0));
    QVERIFY(history.listen(QHostAddress::LocalHost, 0));
    const quint16 closed = ClosedPort();
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libLinkModule.so"), "libLinkModule.so"));
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_FIXTURE_DIR "/libLinkShellFixture.so"), "libZ_shell.so"));
    QVERIFY(QDir(bundle.path()).mkpath(QStringLiteral("Resources/etc")));
    QFile config(bundle.path() + QStringLiteral("/Resources/etc/transport.cfg"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<File><Address_ZqV1>"
                                "<RealTime><First Address=\"127.0.0.2\" Port=\"%1\"/>"
                                "<Second Address=\"127.0.0.1\" Port=\"%2\"/></RealTime>"
                                "<History><First Address=\"127.0.0.2\" Port=\"%1\"/>"
                                "<Second Address=\"127.0.0.1\" Port=\"%3\"/></History>"
                                "</Address_ZqV1></File>")
                     .arg(closed)
                     .arg(quotes.serverPort())
                     .arg(history.serverPort())
                     .toUtf8());
    config.close();

    QCOMPARE(bundle.run(), 0);
    const QStringList received = bundle.received();
    if (!received.contains("shell 3005"))
        qWarning().noquote() << received.join('\n') << "\n---\n" << bundle.output();
    QCOMPARE(received.value(0), QStringLiteral("shell 3004 candle=1 showtype=0/1"));
    const int login = int(received.indexOf("shell login"));
    const int connected = int(received.indexOf("status 2 2 127.0.0.1"));
    const int logout = int(received.indexOf("shell logout"));
    QVERIFY(login > 0);
    QVERIFY2(connected > login, qPrintable(received.join('\n')));
    QVERIFY(logout > connected);
    // Both links took their second server; the loading indicator reached the main window too.
    QVERIFY(received.indexOf("status 3 2 127.0.0.1") > login);
    QVERIFY(received.contains("statusbar"));
    // After the logout both links report themselves down before the module stops.
    QCOMPARE(received.mid(logout + 1).filter(QRegularExpression("^status [23] [03] ")).size(), 2);
    QVERIFY(!received.contains("shell watchdog"));
    QCOMPARE(received.last(), QStringLiteral("shell 3005"));
}

QTEST_GUILESS_MAIN(tst_LinkTerminal)
#include "tst_linkterminal.moc"
