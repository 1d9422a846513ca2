// The whole terminal in game mode on the local servers: the desk's chart draws the replayed
// prices, labels its value and time strips, keeps its scroll bar row at the bottom and the newest
// bar in view as the replay runs. A probe module in the terminal reads the grabbed chart window.

#include "testsupport/gamebundle.h"

#include <QProcess>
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
    QProcess terminal;
    QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
    const QString shot = qEnvironmentVariable("ZQ_CHART_SHOT");
    if (!shot.isEmpty())
        env.insert(QStringLiteral("ZQ_CHART_SHOT"), shot);
    terminal.setProcessEnvironment(env);
    terminal.setWorkingDirectory(bundle.workFolder());
    terminal.setProcessChannelMode(QProcess::MergedChannels);
    terminal.start(bundle.terminal(), { QStringLiteral("--game-mode") });
    QVERIFY(terminal.waitForStarted());
    const bool finished = terminal.waitForFinished(120000);
    if (!finished) {
        terminal.kill();
        terminal.waitForFinished();
    }
    const QStringList received = bundle.received();
    const QByteArray output = terminal.readAll();
    const QString log
        = received.join('\n') + QStringLiteral("\n---\n") + QString::fromUtf8(output.right(20000));
    QVERIFY2(finished, qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("main window")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("row 1")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("value labels 1")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("time labels 1")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("newest in view 1")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("done")), qPrintable(log));
    QVERIFY2(terminal.exitStatus() == QProcess::NormalExit && terminal.exitCode() == 0, qPrintable(log));
    QVERIFY2(
        !output.contains("ERROR: AddressSanitizer") && !output.contains("runtime error"), qPrintable(log));
}

QTEST_GUILESS_MAIN(tst_ChartReplayRun)
#include "tst_chartreplayrun.moc"
