// The whole terminal as a user starts it with no broker: the real modules of the default desk
// and the start option --game-mode. Game mode comes on through the dealing module, the game
// account logs in by itself on the local servers, a bought position is confirmed by the local
// dealing server, listed, closed again, and the terminal ends with exit code 0.

#include "testsupport/gamebundle.h"

#include <QtTest>

class tst_GameModeRun : public QObject
{
    Q_OBJECT

private slots:
    void startsInGameModeAndTrades();
};

void tst_GameModeRun::startsInGameModeAndTrades()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(ZqTest::PrepareGameBundle(bundle, QStringLiteral(ZQ_FIXTURE_DIR),
        QStringLiteral("libGameRunProbe.so"), QStringLiteral(ZQ_GAME_FILE), QStringLiteral(ZQ_GAME_CONFIG)));
    QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
    const ZqTest::GameRun run
        = ZqTest::RunGameTerminal(bundle, env, bundle.terminal(), { QStringLiteral("--game-mode") }, 120000);
    QVERIFY(run.started);
    const QStringList& received = run.received;
    const QString& log = run.log;
    QVERIFY2(run.finished, qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("main window")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("login GameMode")), qPrintable(log));
    // The replay's quote of the first instrument reached a subscriber of the link module.
    QVERIFY2(received.contains(QStringLiteral("quote 1")), qPrintable(log));
    const int added = int(received.indexOf(QRegularExpression(QStringLiteral("^added \\w+ long priced$"))));
    QVERIFY2(added >= 0, qPrintable(log));
    QVERIFY2(received.indexOf(QStringLiteral("listed 1"), added) > added, qPrintable(log));
    const int deleted
        = int(received.indexOf(QRegularExpression(QStringLiteral("^deleted \\w+ long priced$"))));
    QVERIFY2(deleted > added, qPrintable(log));
    QVERIFY2(received.indexOf(QStringLiteral("listed 0"), deleted) > deleted, qPrintable(log));
    QVERIFY2(received.indexOf(QStringLiteral("logged out"), deleted) > deleted, qPrintable(log));
    QVERIFY2(run.cleanExit, qPrintable(log));
    QVERIFY2(!run.output.contains("ERROR: AddressSanitizer") && !run.output.contains("runtime error"),
        qPrintable(log));
}

QTEST_GUILESS_MAIN(tst_GameModeRun)
#include "tst_gamemoderun.moc"
