/*
 * Starts the terminal directly through QProcess, kills it once its start is logged, then runs it
 * again through the bundle and reads both log files. The closing line tells the runs apart: a
 * killed process can't write it, while a run that ends normally does.
 */
#include "testsupport/terminalbundle.h"

#include <QProcess>
#include <QtTest>

namespace {
// A file that can't be opened gives an empty array, so the polling below can start before the log
// exists.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// The real terminal started twice in one home, the first run killed while it runs: the second
// start keeps the first run's lines in the previous run's log and writes its own anew.
class tst_TerminalLog : public QObject
{
    Q_OBJECT

private slots:
    void killedRunsLogOutlivesTheNextStart()
    {
        TerminalBundle bundle;
        QVERIFY(bundle.isValid());
        QVERIFY(bundle.addModule(QStringLiteral(ZQ_FIXTURE_DIR "/libFixtureMainWindow.so"), "libS_shell.so"));
        const QString log = bundle.userData() + QStringLiteral("/Temp/terminal1.log");

        QProcess first;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // These folders must be the ones bundle.run uses, or the second start would not find the
        // first log.
        env.insert(QStringLiteral("HOME"), bundle.path() + QStringLiteral("/home"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), bundle.path() + QStringLiteral("/home/.local/share"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), bundle.path() + QStringLiteral("/home/.config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), bundle.path() + QStringLiteral("/home/.cache"));
        env.insert(QStringLiteral("ZQ_FIXTURE_LOG"), bundle.recordFile());
        // Keeps the first run going until it is killed; the second run isn't given this variable
        // and ends by itself.
        env.insert(QStringLiteral("ZQ_FIXTURE_MAIN_HOLD"), QStringLiteral("1"));
        first.setProcessEnvironment(env);
        first.setWorkingDirectory(bundle.workFolder());
        first.setProcessChannelMode(QProcess::MergedChannels);
        first.start(bundle.terminal(), {});
        QVERIFY(first.waitForStarted());
        // Up and showing its window, with its start in the log.
        QTRY_VERIFY_WITH_TIMEOUT(bundle.received().contains(QStringLiteral("shell 3006 object")), 120000);
        // A kill before this line is in the file would leave nothing to find in terminal1.log.1.
        QTRY_VERIFY_WITH_TIMEOUT(readAll(log).contains("\tmain\tStart program"), 10000);
        first.kill();
        // The first process must be gone before the next one takes over the same log path.
        QVERIFY(first.waitForFinished(30000));

        QVERIFY2(bundle.run() == 0, qPrintable(bundle.report()));
        const QByteArray previous = readAll(log + QStringLiteral(".1"));
        QVERIFY2(previous.contains("\tmain\tStart program"), previous.constData());
        QVERIFY2(!previous.contains("Finish program"), previous.constData());
        const QByteArray current = readAll(log);
        QVERIFY(current.contains("\tmain\tStart program"));
        QVERIFY(current.contains("\tmain\tFinish program"));
    }
};

QTEST_GUILESS_MAIN(tst_TerminalLog)
#include "tst_terminallog.moc"
