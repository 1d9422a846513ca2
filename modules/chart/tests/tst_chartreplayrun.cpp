// The whole terminal in game mode on the local servers: the desk's chart draws the replayed
// prices, labels its value and time strips, keeps its scroll bar row at the bottom and the newest
// bar in view as the replay runs. A probe module in the terminal reads the grabbed chart window.

#include "testsupport/freeport.h"
#include "testsupport/terminalbundle.h"

#include <QProcess>
#include <QtTest>

class tst_ChartReplayRun : public QObject
{
    Q_OBJECT

private slots:
    void chartDrawsTheReplay();
};

namespace {
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The default game with a gm.cfg naming free ports on 127.0.0.1.
bool Prepare(TerminalBundle& bundle)
{
    const char* modules[] = { "libShellModule.so", "libLinkModule.so", "libBarStoreModule.so",
        "libArenaModule.so", "libArenaDealing.so", "libDealDeskModule.so", "libChartModule2.so",
        "libQuotesModule.so", "libPositionsModule.so" };
    for (const char* name : modules)
        if (!bundle.addModule(
                QStringLiteral(ZQ_BUILD_DIR "/PlugIns/") + QLatin1String(name), QLatin1String(name)))
            return false;
    if (!bundle.addModule(QStringLiteral(ZQ_FIXTURE_DIR "/libChartReplayProbe.so"),
            QStringLiteral("libChartReplayProbe.so")))
        return false;
    const QString etc = bundle.resources() + QStringLiteral("/etc");
    if (!QDir().mkpath(etc)
        || !QFile::copy(QStringLiteral(ZQ_GAME_FILE), etc + QStringLiteral("/GMData.qgf")))
        return false;
    QFile shipped(QStringLiteral(ZQ_GAME_CONFIG));
    if (!shipped.open(QIODevice::ReadOnly))
        return false;
    QByteArray config = shipped.readAll();
    for (const char* port : { "1048", "1049", "1050", "1051" })
        config.replace(QByteArray("\"") + port + '"', "\"" + QByteArray::number(ZqTest::FreePort()) + '"');
    return WriteFile(etc + QStringLiteral("/gm.cfg"), config);
}
} // namespace

void tst_ChartReplayRun::chartDrawsTheReplay()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(Prepare(bundle));
    QProcess terminal;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), bundle.path() + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), bundle.path() + QStringLiteral("/home/.local/share"));
    env.insert(QStringLiteral("ZQ_FIXTURE_LOG"), bundle.recordFile());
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
