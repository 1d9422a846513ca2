// The whole terminal in game mode on the local servers: the desk's chart draws the replayed
// prices, names its instrument in its caption, labels its value and time strips, keeps its scroll bar row at
// the bottom and the newest bar in view as the replay runs. A probe module in the terminal reads the grabbed
// chart window.

#include "testsupport/gamebundle.h"

#include <QtTest>

class tst_ChartReplayRun : public QObject
{
    Q_OBJECT

private slots:
    void chartDrawsTheReplay();
};

void tst_ChartReplayRun::chartDrawsTheReplay()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(ZqTest::PrepareGameBundle(bundle, QStringLiteral(ZQ_FIXTURE_DIR),
        QStringLiteral("libChartReplayProbe.so"), QStringLiteral(ZQ_GAME_FILE),
        QStringLiteral(ZQ_GAME_CONFIG)));
    QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
    const QString shot = qEnvironmentVariable("ZQ_CHART_SHOT");
    if (!shot.isEmpty())
        env.insert(QStringLiteral("ZQ_CHART_SHOT"), shot);
    const ZqTest::GameRun run
        = ZqTest::RunGameTerminal(bundle, env, bundle.terminal(), { QStringLiteral("--game-mode") }, 120000);
    QVERIFY(run.started);
    const QStringList& received = run.received;
    const QString& log = run.log;
    QVERIFY2(run.finished, qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("main window")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("row 1")), qPrintable(log));
    // The caption names the instrument the dealing desk's login named to the link module.
    QVERIFY2(received.contains(QStringLiteral("caption 1")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("value labels 1")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("time labels 1")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("newest in view 1")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("done")), qPrintable(log));
    QVERIFY2(run.cleanExit, qPrintable(log));
    QVERIFY2(!run.output.contains("ERROR: AddressSanitizer") && !run.output.contains("runtime error"),
        qPrintable(log));
}

QTEST_GUILESS_MAIN(tst_ChartReplayRun)
#include "tst_chartreplayrun.moc"
