#pragma once

// A temporary bundle (bin/terminal, PlugIns/, Resources/) for running the real terminal
// with chosen modules, as a test helper.

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

#include <signal.h>
#include <unistd.h>

namespace ZqTest {

// Starts a program at the head of a process group of its own, so that what it starts in turn
// (xvfb-run's X server and the terminal under it) can be ended with it.
inline void StartAsGroup(QProcess& process, const QString& program, const QStringList& arguments)
{
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(program, arguments);
}

// Ends a run cut short: the program and everything of its group.
inline void KillGroup(QProcess& process)
{
    const qint64 pid = process.processId();
    if (pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    process.kill();
    process.waitForFinished();
}

} // namespace ZqTest

class TerminalBundle
{
public:
    TerminalBundle()
    {
        QDir root(m_dir.path());
        root.mkpath(QStringLiteral("bin"));
        root.mkpath(QStringLiteral("PlugIns"));
        root.mkpath(QStringLiteral("Resources"));
        root.mkpath(QStringLiteral("home"));
        root.mkpath(QStringLiteral("work"));
        m_ok = QFile::copy(QStringLiteral(ZQ_BUILD_DIR "/bin/terminal"), terminal());
    }

    bool isValid() const { return m_dir.isValid() && m_ok; }
    QString path() const { return m_dir.path(); }
    QString terminal() const { return m_dir.path() + QStringLiteral("/bin/terminal"); }
    QString pluginFolder() const { return m_dir.path() + QStringLiteral("/PlugIns"); }
    QString workFolder() const { return m_dir.path() + QStringLiteral("/work"); }
    QString recordFile() const { return m_dir.path() + QStringLiteral("/received.txt"); }

    // Copies a built library into PlugIns under the given name.
    bool addModule(const QString& source, const QString& name)
    {
        return CopyOrSay(source, pluginFolder() + QLatin1Char('/') + name);
    }

    // QFile::copy that says on failure what it could not copy, and why.
    static bool CopyOrSay(const QString& source, const QString& target)
    {
        QFile file(source);
        if (file.copy(target))
            return true;
        qWarning().noquote() << "cannot copy" << source << "to" << target << ":" << file.errorString();
        return false;
    }

    bool addFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(pluginFolder() + QLatin1Char('/') + name);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    // Runs the terminal to its end; returns the exit code, -1 when it did not finish.
    int run(const QStringList& extraEnv = {}, int timeoutMs = 60000)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), m_dir.path() + QStringLiteral("/home"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.path() + QStringLiteral("/home/.local/share"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path() + QStringLiteral("/home/.config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.path() + QStringLiteral("/home/.cache"));
        env.insert(QStringLiteral("ZQ_FIXTURE_LOG"), recordFile());
        for (const QString& kv : extraEnv) {
            const int eq = kv.indexOf(QLatin1Char('='));
            env.insert(kv.left(eq), kv.mid(eq + 1));
        }
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(workFolder());
        ZqTest::StartAsGroup(p, terminal(), {});
        const bool finished = p.waitForFinished(timeoutMs);
        if (!finished)
            ZqTest::KillGroup(p);
        m_output = p.readAllStandardOutput() + p.readAllStandardError();
        const int code = finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        // A run that did not end well shows what the terminal said: ctest prints it with the
        // failure, and a passing test's output is not shown.
        if (code != 0) {
            const QByteArray text = (QStringLiteral("--- terminal run: %1, exit status %2, code %3\n")
                                         .arg(finished ? QStringLiteral("ended") : QStringLiteral("killed"))
                                         .arg(int(p.exitStatus()))
                                         .arg(p.exitCode())
                + report())
                                        .toLocal8Bit();
            std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
        }
        return code;
    }

    QByteArray output() const { return m_output; }

    // The run's output and the tails of the core's logs, newest last, for failure messages.
    QString report() const
    {
        return QStringLiteral("--- output\n") + QString::fromLocal8Bit(m_output) + logTails();
    }

    // The tails of the core's logs in the user's temporary folder, oldest first.
    QString logTails(qsizetype logBytes = 20000) const
    {
        QString text;
        QDir temp(userData() + QStringLiteral("/Temp"));
        const QFileInfoList logs
            = temp.entryInfoList({ QStringLiteral("*.log") }, QDir::Files, QDir::Time | QDir::Reversed);
        for (const QFileInfo& log : logs) {
            QFile file(log.filePath());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = file.readAll();
            text += QStringLiteral("--- %1\n").arg(log.fileName())
                + QString::fromLocal8Bit(bytes.right(logBytes));
        }
        return text;
    }
    QString userData() const { return m_dir.path() + QStringLiteral("/home/.local/share/Solvane"); }
    QString resources() const { return m_dir.path() + QStringLiteral("/Resources"); }
    // The SHA-256 of every file of the program folders (bin/, PlugIns/, Resources/) by its path
    // in the bundle.
    QMap<QString, QByteArray> programHashes() const
    {
        QMap<QString, QByteArray> files;
        for (const char* folder : { "bin", "PlugIns", "Resources" }) {
            QDirIterator it(m_dir.path() + QLatin1Char('/') + QLatin1String(folder),
                QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile file(path);
                QCryptographicHash hash(QCryptographicHash::Sha256);
                if (file.open(QIODevice::ReadOnly))
                    hash.addData(&file);
                files.insert(QDir(m_dir.path()).relativeFilePath(path), hash.result().toHex());
            }
        }
        return files;
    }

    // The "NameFile" values of the default configuration file, in file order.
    QStringList configuredModules() const
    {
        QFile f(userData() + QStringLiteral("/etc/QuorvelTerminal.xml"));
        if (!f.open(QIODevice::ReadOnly))
            return { QStringLiteral("<no configuration file>") };
        QStringList names;
        const QRegularExpression nameFile(QStringLiteral("NameFile=\"([^\"]*)\""));
        for (auto it = nameFile.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext();)
            names << it.next().captured(1);
        return names;
    }

    QStringList received() const
    {
        QFile f(recordFile());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
    QByteArray m_output;
};
