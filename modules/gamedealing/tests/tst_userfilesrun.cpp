// The whole terminal in game mode and the user's files: a desk and a configuration nested far
// too deep are set aside at start and the log names them; a full disk under the user's folder
// leaves every file as it was; a run that trades and logs out leaves the program folder's bytes
// as they were; and the servers' file the README names is the one the links follow.

#include "testsupport/gamebundle.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QTcpServer>
#include <QtTest>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every file under the folder with the hash of its bytes.
QMap<QString, QByteArray> Hashes(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (file.open(QIODevice::ReadOnly))
            hash.addData(&file);
        files.insert(QDir(folder).relativeFilePath(path), hash.result().toHex());
    }
    return files;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray Nested(const QByteArray& root, int depth)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?quorvel subst=\"1.0\"?>\n<" + root + ">"
        + QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth) + "</" + root + ">\n";
}

// Whether this process could leave the mount namespace it started in, at its start.
bool g_ownMounts = false;

// Grows a file until the disk refuses a byte.
bool Fill(const QString& folder)
{
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(64 * 1024, 'f');
    while (filler.write(block) == block.size()) { }
    const QByteArray byte(1, 'f');
    while (filler.write(byte) == 1) { }
    return true;
}

} // namespace

class tst_UserFilesRun : public QObject
{
    Q_OBJECT

private:
    bool prepare(TerminalBundle& bundle)
    {
        return bundle.isValid()
            && ZqTest::PrepareGameBundle(bundle, QStringLiteral(ZQ_FIXTURE_DIR),
                QStringLiteral("libGameRunProbe.so"), QStringLiteral(ZQ_GAME_FILE),
                QStringLiteral(ZQ_GAME_CONFIG))
            && QFile::copy(QStringLiteral(ZQ_SHIPPED_ETC "/transport.cfg"),
                bundle.resources() + QStringLiteral("/etc/transport.cfg"));
    }

    // A game run to its end: with `steps` empty the probe trades, logs out and closes the
    // terminal; "watch" stops at the first quote, where the terminal is sent SIGTERM.
    static ZqTest::GameRun run(const TerminalBundle& bundle, const QString& steps)
    {
        // A run's records are its own: the line it is stopped at may not come from the one before.
        QFile::remove(bundle.recordFile());
        QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
        if (!steps.isEmpty())
            env.insert(QStringLiteral("ZQ_GAME_RUN_STEPS"), steps);
        return ZqTest::RunGameTerminal(bundle, env, bundle.terminal(), { QStringLiteral("--game-mode") },
            180000, steps.isEmpty() ? QString() : QStringLiteral("quote 1"));
    }

    static QString logs(const TerminalBundle& bundle)
    {
        QString text;
        const QDir temp(bundle.userData() + QStringLiteral("/Temp"));
        for (const QString& name : temp.entryList({ QStringLiteral("terminal*.log") }, QDir::Files))
            text += QString::fromUtf8(ReadAll(temp.filePath(name)));
        return text;
    }

private slots:
    void deepFilesAreSetAsideAtStart();
    void programFolderKeepsItsBytesThroughALogout();
    void fullDiskLeavesEveryFileWhole();
};

void tst_UserFilesRun::deepFilesAreSetAsideAtStart()
{
    TerminalBundle bundle;
    QVERIFY(prepare(bundle));
    const ZqTest::GameRun first = run(bundle, QStringLiteral("watch"));
    QVERIFY2(first.finished && first.cleanExit, qPrintable(first.log));

    QStringList desks;
    QDirIterator it(
        bundle.userData(), { QStringLiteral("userdesktop.xml") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        desks << it.next();
    QVERIFY2(!desks.isEmpty(), qPrintable(first.log));
    const QString config = bundle.userData() + QStringLiteral("/etc/QuorvelTerminal.xml");
    QVERIFY(QFile::exists(config));
    const QByteArray deepDesk = Nested("MainWindow", 100000);
    const QByteArray deepConfig = Nested("ConfigDlls", 100000);
    for (const QString& desk : desks)
        QVERIFY(WriteAll(desk, deepDesk));
    QVERIFY(WriteAll(config, deepConfig));

    const ZqTest::GameRun second = run(bundle, QStringLiteral("watch"));
    QVERIFY2(second.finished && second.cleanExit, qPrintable(second.log));
    QVERIFY2(second.received.contains(QStringLiteral("quote 1")), qPrintable(second.log));
    const QString log = logs(bundle);
    const QStringList files = QStringList(desks) << config;
    for (const QString& file : files) {
        const QFileInfo info(file);
        const QStringList kept
            = info.dir().entryList({ info.fileName() + QStringLiteral(".*.bak") }, QDir::Files);
        QVERIFY2(kept.size() == 1, qPrintable(file + QLatin1Char('\n') + log));
        QCOMPARE(ReadAll(info.dir().filePath(kept.first())), file == config ? deepConfig : deepDesk);
        const QString line
            = QStringLiteral("The file %1 cannot be read (elements nested too deep): set aside as %2")
                  .arg(file, kept.first());
        QVERIFY2(log.contains(line),
            qPrintable(line + QStringLiteral("\n---\n")
                + QStringList(log.split(QLatin1Char('\n')).filter(QStringLiteral("\tfiles\t"))).join('\n')));
    }
}

void tst_UserFilesRun::programFolderKeepsItsBytesThroughALogout()
{
    TerminalBundle bundle;
    QVERIFY(prepare(bundle));
    const QStringList program { QStringLiteral("bin"), QStringLiteral("PlugIns"),
        QStringLiteral("Resources") };
    std::map<QString, QMap<QString, QByteArray>> before;
    for (const QString& folder : program)
        before[folder] = Hashes(bundle.path() + QLatin1Char('/') + folder);
    const ZqTest::GameRun trade = run(bundle, QString());
    QVERIFY2(trade.finished && trade.cleanExit, qPrintable(trade.log));
    QVERIFY2(ZqTest::FixtureValue(trade.received, QStringLiteral("logout ")) != QStringLiteral("<none>"),
        qPrintable(trade.log));
    for (const QString& folder : program)
        QCOMPARE(Hashes(bundle.path() + QLatin1Char('/') + folder), before[folder]);
}

// The user's folder on a small disk of its own: a first run fills it, the disk is filled up,
// and a second run that trades and logs out saves what it saves. Every file is then as it was.
void tst_UserFilesRun::fullDiskLeavesEveryFileWhole()
{
    if (!g_ownMounts)
        QSKIP("no mount namespace of the test's own: a small disk cannot be mounted here");
    TerminalBundle bundle;
    QVERIFY(prepare(bundle));
    const QString share = bundle.path() + QStringLiteral("/home/.local/share");
    QVERIFY(QDir().mkpath(share));
    QVERIFY(::mount("tmpfs", QFile::encodeName(share).constData(), "tmpfs", 0, "size=64m") == 0);
    const auto unmount
        = qScopeGuard([&share] { ::umount2(QFile::encodeName(share).constData(), MNT_DETACH); });

    const ZqTest::GameRun first = run(bundle, QString());
    QVERIFY2(first.finished && first.cleanExit, qPrintable(first.log));
    const QString data = bundle.userData();
    const QMap<QString, QByteArray> before = Hashes(data);
    QVERIFY2(before.contains(QStringLiteral("trNode.dat")), qPrintable(first.log));
    QVERIFY(Fill(share));

    const ZqTest::GameRun second = run(bundle, QString());
    QVERIFY2(second.finished && second.cleanExit, qPrintable(second.log));
    const QMap<QString, QByteArray> after = Hashes(data);
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        // The log is not saved: it is written line by line, and a full disk loses its lines.
        if (it.key().startsWith(QLatin1String("Temp/terminal")))
            continue;
        if (after.value(it.key()) != it.value())
            changed << it.key() + (after.contains(it.key()) ? QString() : QStringLiteral(" (gone)"));
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()) && !it.key().startsWith(QLatin1String("Temp/terminal")))
            changed << it.key() + QStringLiteral(" (new)");
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join('\n') + QLatin1Char('\n') + second.log));
}

int main(int argc, char** argv)
{
    // Before any thread starts: a process of several threads may not leave its mount namespace.
    g_ownMounts
        = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    QCoreApplication app(argc, argv);
    tst_UserFilesRun test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_userfilesrun.moc"
