// The whole terminal in game mode on the local servers, on an X server of its own (xvfb-run):
// a position bought through the dealing interface with both limits, or bought without and given
// both through the chart's "Change Limits" and the limit form, shows on the desk's chart as a
// line in the buy colour with its close button at the right; with the tool bar's automatic scale
// the chart also shows its two limit orders' lines with their shaded zones, and nothing of it is
// left once the lot is sold. A probe module in the terminal deals and reads the grabbed chart
// window.

#include "testsupport/gamebundle.h"

#include <QStandardPaths>
#include <QtTest>

class tst_ChartTradeRun : public QObject
{
    Q_OBJECT

private slots:
    void positionShowsOnTheChart_data();
    void positionShowsOnTheChart();
};

void tst_ChartTradeRun::positionShowsOnTheChart_data()
{
    QTest::addColumn<bool>("later");
    QTest::newRow("limits with the deal") << false;
    QTest::newRow("limits set afterwards") << true;
}

void tst_ChartTradeRun::positionShowsOnTheChart()
{
    QFETCH(bool, later);
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        QFAIL("xvfb-run is needed (scripts/setup installs it)");
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(ZqTest::PrepareGameBundle(bundle, QStringLiteral(ZQ_FIXTURE_DIR),
        QStringLiteral("libChartTradeProbe.so"), QStringLiteral(ZQ_GAME_FILE),
        QStringLiteral(ZQ_GAME_CONFIG)));
    QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // No OpenGL: Mesa's JIT under the sanitizers' full unwinding can dead-lock.
    env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    if (later)
        env.insert(QStringLiteral("ZQ_CHART_TRADE_LIMITS"), QStringLiteral("later"));
    const QString shot = qEnvironmentVariable("ZQ_CHART_TRADE_SHOT");
    if (!shot.isEmpty())
        env.insert(QStringLiteral("ZQ_CHART_TRADE_SHOT"), shot);
    const ZqTest::GameRun run = ZqTest::RunGameTerminal(bundle, env, QStringLiteral("xvfb-run"),
        { QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24"),
            bundle.terminal(), QStringLiteral("--game-mode") },
        240000);
    QVERIFY(run.started);
    const QStringList& received = run.received;
    const QString& log = run.log;
    QVERIFY2(run.finished, qPrintable(log));
    if (later)
        for (const char* line : { "menu change limits 1", "limit confirmation 1" })
            QVERIFY2(
                received.contains(QLatin1String(line)), qPrintable(QStringLiteral("%1\n%2").arg(line, log)));
    for (const char* line : { "main window", "login GameMode", "16051 0", "auto scale 1", "line 1",
             "button 1", "order lines 2", "zones 1", "16025 0", "gone 1", "done" })
        QVERIFY2(received.contains(QLatin1String(line)), qPrintable(QStringLiteral("%1\n%2").arg(line, log)));
    QVERIFY2(!received.filter(QStringLiteral("added ")).isEmpty(), qPrintable(log));
    QVERIFY2(!received.filter(QStringLiteral("deleted ")).isEmpty(), qPrintable(log));
    QCOMPARE(received.filter(QStringLiteral("order added")).size(), 2);
    QCOMPARE(received.filter(QStringLiteral("order deleted")).size(), 2);
    QVERIFY2(run.cleanExit, qPrintable(log));
    QVERIFY2(!run.output.contains("ERROR: AddressSanitizer") && !run.output.contains("runtime error"),
        qPrintable(log));
}

QTEST_GUILESS_MAIN(tst_ChartTradeRun)
#include "tst_charttraderun.moc"
