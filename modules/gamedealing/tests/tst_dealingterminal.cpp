// The game-mode dealing server in the real terminal with the game server, the link module and
// a fixture main window: game mode on opens both dealing ports on 127.0.0.1 only, a desk's
// dealing session logs in on each and gets the opening sequence, the replay's quotes reach the
// server through the link module, game mode off closes the ports; a busy port is reported once.

#include "testsupport/freeport.h"
#include "testsupport/serverconfig.h"
#include "testsupport/terminalbundle.h"

#include <QTcpServer>
#include <QtTest>

class tst_DealingTerminal : public QObject
{
    Q_OBJECT

private slots:
    void servesTheDeskOnLoopback();
    void busyPortIsReportedOnce();
};

namespace {
using ZqTest::FreePort;

using ZqTest::WriteFile;

// The bundle with the three modules and the fixture, the shipped game and a gm.cfg naming
// free local ports for the quotes, the news and the two dealing ports.
bool Prepare(TerminalBundle& bundle, quint16 data, quint16 dealer)
{
    if (!bundle.isValid()
        || !bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libArenaModule.so"), "libA_arena.so")
        || !bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libLinkModule.so"), "libB_link.so")
        || !bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libArenaDealing.so"), "libC_dealing.so")
        || !bundle.addModule(QStringLiteral(ZQ_FIXTURE_DIR "/libDealingShellFixture.so"), "libZ_shell.so"))
        return false;
    const QString etc = bundle.resources() + QStringLiteral("/etc");
    if (!QDir().mkpath(etc)
        || !QFile::copy(QStringLiteral(ZQ_GAME_FILE), etc + QStringLiteral("/GMData.qgf")))
        return false;
    const quint16 quotes = FreePort();
    const quint16 news = FreePort();
    const quint16 closed = FreePort();
    return WriteFile(etc + QStringLiteral("/gm.cfg"),
               ZqTest::GameConfig(quotes, news,
                   QStringLiteral(
                       "<MFReal><First Address=\"127.0.0.1\" PortData=\"%1\" PortDealer=\"%2\"/></MFReal>")
                       .arg(data)
                       .arg(dealer)))
        && WriteFile(etc + QStringLiteral("/transport.cfg"), ZqTest::TransportConfig(closed));
}
} // namespace

void tst_DealingTerminal::servesTheDeskOnLoopback()
{
    TerminalBundle bundle;
    const quint16 data = FreePort();
    const quint16 dealer = FreePort();
    QVERIFY(Prepare(bundle, data, dealer));
    const int exit = bundle.run({ QStringLiteral("ZQ_DEALING_PORTS=%1,%2").arg(data).arg(dealer) });
    const QStringList received = bundle.received();
    const QString log = received.join('\n') + QStringLiteral("\n---\n") + QString::fromUtf8(bundle.output());
    QVERIFY2(exit == 0, qPrintable(log));
    QVERIFY2(received.contains("game on 0 state=0"), qPrintable(log));
    QVERIFY2(received.contains("listen 127.0.0.1 127.0.0.1"), qPrintable(log));
    QVERIFY2(received.contains("outside refused") || received.contains("outside none"), qPrintable(log));
    QVERIFY2(received.contains("dealer opening 192 172 206 185 215 208 207"), qPrintable(log));
    QVERIFY2(received.contains("data opening 192 172 206 216002 216003 216024 212 185 216004 216022 208 207"),
        qPrintable(log));
    QVERIFY2(received.contains("quote points>0"), qPrintable(log));
    QVERIFY2(received.contains("game off 0"), qPrintable(log));
    QVERIFY2(received.contains("after off closed closed"), qPrintable(log));
    QVERIFY2(!received.contains("shell watchdog"), qPrintable(log));
    QCOMPARE(received.last(), QStringLiteral("shell 3005"));
}

void tst_DealingTerminal::busyPortIsReportedOnce()
{
    QTcpServer occupant;
    QVERIFY(occupant.listen(QHostAddress::LocalHost, 0));
    TerminalBundle bundle;
    QVERIFY(Prepare(bundle, FreePort(), occupant.serverPort()));
    const int exit = bundle.run({ QStringLiteral("ZQ_DEALING_PORTS=0,%1").arg(occupant.serverPort()),
        QStringLiteral("ZQ_DEALING_BUSY=1") });
    const QStringList received = bundle.received();
    const QString log = received.join('\n') + QStringLiteral("\n---\n") + QString::fromUtf8(bundle.output());
    QVERIFY2(exit == 0, qPrintable(log));
    const QStringList boxes = received.filter(QRegularExpression(QStringLiteral("^box ")));
    QVERIFY2(boxes.size() == 1, qPrintable(log));
    QVERIFY2(boxes.first().startsWith(QStringLiteral("box Port %1 is occupied").arg(occupant.serverPort())),
        qPrintable(log));
    QVERIFY2(received.contains("game off events 1"), qPrintable(log));
    QVERIFY2(!received.contains("shell watchdog"), qPrintable(log));
}

QTEST_GUILESS_MAIN(tst_DealingTerminal)
#include "tst_dealingterminal.moc"
