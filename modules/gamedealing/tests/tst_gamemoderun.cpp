// The whole terminal as a user starts it with no broker: the real modules of the default desk
// and the start option --game-mode. Game mode comes on through the dealing module, the game
// account logs in by itself on the local servers, a bought position is confirmed by the local
// dealing server, listed, closed again, and the terminal ends with exit code 0.

#include "testsupport/freeport.h"
#include "testsupport/terminalbundle.h"

#include <QProcess>
#include <QtTest>

class tst_GameModeRun : public QObject
{
    Q_OBJECT

private slots:
    void startsInGameModeAndTrades();
};

namespace {
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The default game with a gm.cfg naming free ports on 127.0.0.1, so that parallel runs do not
// meet on the shipped ones.
bool Prepare(TerminalBundle& bundle)
{
    const char* modules[] = { "libShellModule.so", "libLinkModule.so", "libBarStoreModule.so",
        "libArenaModule.so", "libArenaDealing.so", "libDealDeskModule.so", "libChartModule2.so",
        "libQuotesModule.so", "libPositionsModule.so" };
    for (const char* name : modules)
        if (!bundle.addModule(
                QStringLiteral(ZQ_BUILD_DIR "/PlugIns/") + QLatin1String(name), QLatin1String(name)))
            return false;
    if (!bundle.addModule(
            QStringLiteral(ZQ_FIXTURE_DIR "/libGameRunProbe.so"), QStringLiteral("libGameRunProbe.so")))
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

void tst_GameModeRun::startsInGameModeAndTrades()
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
    QVERIFY2(terminal.exitStatus() == QProcess::NormalExit && terminal.exitCode() == 0, qPrintable(log));
    QVERIFY2(
        !output.contains("ERROR: AddressSanitizer") && !output.contains("runtime error"), qPrintable(log));
}

QTEST_GUILESS_MAIN(tst_GameModeRun)
#include "tst_gamemoderun.moc"
