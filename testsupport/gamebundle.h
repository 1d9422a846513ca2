#pragma once

#include "testsupport/freeport.h"
#include "testsupport/terminalbundle.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace ZqTest {

// The bundle's gm.cfg: the shipped one with every port replaced by a free one.
inline bool WriteGameConfig(TerminalBundle& bundle, const QString& gameConfig)
{
    QFile shipped(gameConfig);
    if (!shipped.open(QIODevice::ReadOnly))
        return false;
    QByteArray config = shipped.readAll();
    for (const char* port : { "1048", "1049", "1050", "1051" })
        config.replace(QByteArray("\"") + port + '"', "\"" + QByteArray::number(FreePort()) + '"');
    QFile file(bundle.resources() + QStringLiteral("/etc/gm.cfg"));
    return file.open(QIODevice::WriteOnly) && file.write(config) == config.size();
}

// What a fixture recorded after the prefix in its first line that starts with it; "<none>"
// without such a line.
inline QString FixtureValue(const QStringList& lines, const QString& prefix)
{
    for (const QString& line : lines)
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    return QStringLiteral("<none>");
}

// The game-mode desk's modules and one probe fixture in the bundle, with the game file and a
// gm.cfg naming free ports on 127.0.0.1, so that parallel runs do not meet on the shipped ones.
inline bool PrepareGameBundle(TerminalBundle& bundle, const QString& probeFolder, const QString& probe,
    const QString& gameFile, const QString& gameConfig)
{
    const char* modules[] = { "libShellModule.so", "libLinkModule.so", "libBarStoreModule.so",
        "libArenaModule.so", "libArenaDealing.so", "libDealDeskModule.so", "libChartModule2.so",
        "libQuotesModule.so", "libPositionsModule.so" };
    for (const char* name : modules)
        if (!bundle.addModule(
                QStringLiteral(ZQ_BUILD_DIR "/PlugIns/") + QLatin1String(name), QLatin1String(name)))
            return false;
    if (!bundle.addModule(probeFolder + QLatin1Char('/') + probe, probe))
        return false;
    const QString etc = bundle.resources() + QStringLiteral("/etc");
    if (!QDir().mkpath(etc) || !TerminalBundle::CopyOrSay(gameFile, etc + QStringLiteral("/GMData.qgf")))
        return false;
    return WriteGameConfig(bundle, gameConfig);
}

// A terminal run in the bundle: offscreen unless a platform is set, the bundle's own home and
// the fixtures' record file.
inline QProcessEnvironment GameRunEnvironment(const TerminalBundle& bundle)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), bundle.path() + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), bundle.path() + QStringLiteral("/home/.local/share"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), bundle.path() + QStringLiteral("/home/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), bundle.path() + QStringLiteral("/home/.cache"));
    env.insert(QStringLiteral("ZQ_FIXTURE_LOG"), bundle.recordFile());
    return env;
}

// What a terminal run left: whether it started and ended in time, the fixtures' records, and
// those with the output's tail for failure messages.
struct GameRun
{
    bool started = false;
    bool finished = false;
    // Exited by itself with status 0.
    bool cleanExit = false;
    QByteArray output;
    QStringList received;
    QString log;
};

// Runs program (the bundle's terminal, or a wrapper starting it) in the bundle's work folder to
// its end, killed after timeoutMs. With terminateAt, the terminal is sent SIGTERM as soon as a
// fixture records that line, as a desktop session does when it ends.
// Under the sanitizers: the run's AddressSanitizer options are the test command's with `extra`
// after them (a later option wins), so that what the command sets for every process, such as its
// work-around for the runtime's TLS interceptor, holds in the terminal too.
inline void AddSanitizerOptions(QProcessEnvironment& env, const QString& extra)
{
    const QString name = QStringLiteral("ASAN_OPTIONS");
    if (env.contains(name))
        env.insert(name, env.value(name) + QLatin1Char(':') + extra);
}

inline GameRun RunGameTerminal(const TerminalBundle& bundle, const QProcessEnvironment& env,
    const QString& program, const QStringList& arguments, int timeoutMs, const QString& terminateAt = {})
{
    GameRun run;
    QProcess terminal;
    terminal.setProcessEnvironment(env);
    terminal.setWorkingDirectory(bundle.workFolder());
    terminal.setProcessChannelMode(QProcess::MergedChannels);
    StartAsGroup(terminal, program, arguments);
    run.started = terminal.waitForStarted();
    if (!run.started)
        return run;
    QElapsedTimer elapsed;
    elapsed.start();
    bool ended = false;
    if (!terminateAt.isEmpty()) {
        while (!(ended = terminal.waitForFinished(100)) && elapsed.elapsed() < timeoutMs)
            if (bundle.received().contains(terminateAt)) {
                terminal.terminate();
                break;
            }
    }
    run.finished = ended || terminal.waitForFinished(int(std::max<qint64>(0, timeoutMs - elapsed.elapsed())));
    if (!run.finished)
        KillGroup(terminal);
    run.cleanExit = terminal.exitStatus() == QProcess::NormalExit && terminal.exitCode() == 0;
    run.output = terminal.readAll();
    run.received = bundle.received();
    // The tail first: a report is cut after its first thousand or so characters.
    run.log
        = QStringLiteral("exit status %1, code %2\n").arg(int(terminal.exitStatus())).arg(terminal.exitCode())
        + QString::fromUtf8(run.output.right(600)) + QStringLiteral("\n---\n") + run.received.join('\n')
        + QStringLiteral("\n---\n") + QString::fromUtf8(run.output.right(20000));
    if (!run.cleanExit) {
        const QByteArray text
            = (QStringLiteral("--- terminal run did not end cleanly: ") + run.log.section('\n', 0, 0)
                + QStringLiteral("\n--- output\n") + QString::fromUtf8(run.output) + bundle.logTails())
                  .toLocal8Bit();
        std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    }
    return run;
}

} // namespace ZqTest
