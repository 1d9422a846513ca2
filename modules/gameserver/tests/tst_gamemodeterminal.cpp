// The shipped game played in the real terminal: the core's switch starts the game-mode servers
// on the ports of "gm.cfg", the link module connects to them on the account's login, and a
// chart's EUR tick item fills from the replayed quotes. Game mode off closes both ports.

#include "testsupport/freeport.h"
#include "testsupport/serverconfig.h"
#include "testsupport/terminalbundle.h"

#include <QTcpServer>
#include <QtTest>

class tst_GameModeTerminal : public QObject
{
    Q_OBJECT

private slots:
    void linkFillsTheChartFromTheReplay();
};

namespace {
using ZqTest::FreePort;

using ZqTest::WriteFile;
} // namespace

void tst_GameModeTerminal::linkFillsTheChartFromTheReplay()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libArenaModule.so"), "libA_arena.so"));
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libLinkModule.so"), "libB_link.so"));
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_FIXTURE_DIR "/libGameShellFixture.so"), "libZ_shell.so"));
    const QString etc = bundle.resources() + QStringLiteral("/etc");
    QVERIFY(QDir().mkpath(etc));
    QVERIFY(QFile::copy(QStringLiteral(ZQ_GAME_FILE), etc + QStringLiteral("/GMData.qgf")));
    const quint16 quotes = FreePort();
    const quint16 news = FreePort();
    // The quote server answers the history commands on its own port.
    QVERIFY(WriteFile(etc + QStringLiteral("/gm.cfg"), ZqTest::GameConfig(quotes, news)));
    // The broker's servers, taken back after game mode, are a closed local port.
    const quint16 closed = FreePort();
    QVERIFY(WriteFile(etc + QStringLiteral("/transport.cfg"), ZqTest::TransportConfig(closed)));

    QCOMPARE(bundle.run({ QStringLiteral("ZQ_GAME_PORTS=%1,%2").arg(quotes).arg(news) }), 0);
    const QStringList received = bundle.received();
    const QString log = received.join('\n') + QStringLiteral("\n---\n") + QString::fromUtf8(bundle.output());
    QVERIFY2(received.contains("game on 0 state=0"), qPrintable(log));
    QVERIFY2(received.contains("chart item=1 shown=1 points=0"), qPrintable(log));
    const int login = int(received.indexOf("shell login"));
    const QRegularExpression pointsLine(QStringLiteral("^chart points=(\\d+) close=(\\S+)$"));
    const QStringList growth = received.filter(pointsLine);
    QVERIFY2(growth.size() == 3, qPrintable(log));
    QVERIFY(received.indexOf(growth.first()) > login);
    // The shipped game's EUR walks from 1.085; none of its other instruments stands near it.
    for (const QString& line : growth) {
        const double close = pointsLine.match(line).captured(2).toDouble();
        QVERIFY2(close > 1.0 && close < 1.2, qPrintable(line));
    }
    const int logout = int(received.indexOf("shell logout"));
    QVERIFY(logout > received.indexOf(growth.last()));
    QCOMPARE(
        received.mid(logout + 1, 3), QStringList({ "ports open open", "game off 0", "ports closed closed" }));
    QVERIFY(!received.contains("shell watchdog"));
    QCOMPARE(received.last(), QStringLiteral("shell 3005"));
}

QTEST_GUILESS_MAIN(tst_GameModeTerminal)
#include "tst_gamemodeterminal.moc"
