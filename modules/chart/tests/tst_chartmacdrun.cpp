// The whole terminal in game mode on an X server of its own (xvfb-run), with the real indicators
// module: once the desk's chart is on hourly bars, the tool bar's MACD entry puts the indicator in
// a pane of its own with its caption and its zero level, the caption's properties button opens its
// form over the main window, and a period saved there is what the form shows when opened again. A
// probe module in the terminal does what a user would and reads the grabbed chart.
//
// MACD's lines stay without points here: game quotes are stamped on arrival, the game's history
// server answers empty and the link drops history answers in game mode, so a run of a minute holds
// a bar or two, where MACD's first point needs 26. The lines' points and ink over real bars are
// tst_chartindicatorsrun's.

#include "testsupport/gamebundle.h"

#include <QStandardPaths>
#include <QtTest>

class tst_ChartMacdRun : public QObject
{
    Q_OBJECT

private slots:
    void macdFromTheToolBar();
};

void tst_ChartMacdRun::macdFromTheToolBar()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        QFAIL("xvfb-run is needed (scripts/setup installs it)");
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(ZqTest::PrepareGameBundle(bundle, QStringLiteral(ZQ_FIXTURE_DIR),
        QStringLiteral("libChartMacdProbe.so"), QStringLiteral(ZQ_GAME_FILE),
        QStringLiteral(ZQ_GAME_CONFIG)));
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libStudyCalcModule.so"),
        QStringLiteral("libStudyCalcModule.so")));
    QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // No OpenGL: Mesa's JIT under the sanitizers' full unwinding can dead-lock.
    env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    const QString shot = qEnvironmentVariable("ZQ_CHART_MACD_SHOT");
    if (!shot.isEmpty())
        env.insert(QStringLiteral("ZQ_CHART_MACD_SHOT"), shot);
    const ZqTest::GameRun run = ZqTest::RunGameTerminal(bundle, env, QStringLiteral("xvfb-run"),
        { QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24"),
            bundle.terminal(), QStringLiteral("--game-mode") },
        150000);
    QVERIFY(run.started);
    const QStringList& received = run.received;
    const QString& log = run.log;
    QVERIFY2(run.finished, qPrintable(log));
    for (const char* line : { "main window", "3518 0", "entry MACD", "caption MACD", "pane below 1",
             "zero level 1", "form over main window 1", "period 12", "period kept 5", "done" })
        QVERIFY2(received.contains(QLatin1String(line)), qPrintable(QStringLiteral("%1\n%2").arg(line, log)));
    QVERIFY2(run.cleanExit, qPrintable(log));
    QVERIFY2(!run.output.contains("ERROR: AddressSanitizer") && !run.output.contains("runtime error"),
        qPrintable(log));
}

QTEST_GUILESS_MAIN(tst_ChartMacdRun)
#include "tst_chartmacdrun.moc"
