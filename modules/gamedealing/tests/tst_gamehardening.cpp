// The whole terminal in game mode, as a user starts it: from a program folder it may not write
// to, and under a small descriptor limit with outside clients holding connections to its local
// servers. The program folder stays as it was, the instrument cache lies in the user's folder,
// every local server still serves a good client and SIGTERM still writes both desks.

#include "dealingpeer.h"
#include "testsupport/gamebundle.h"

#include <QDirIterator>
#include <QTcpSocket>
#include <QThread>
#include <QXmlStreamReader>
#include <QtTest>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <vector>

namespace {

// Every file under the folder with its size and time of change.
QMap<QString, QString> Snapshot(const QString& folder)
{
    // Keys are paths relative to the folder and values hold size and modification time, so a file
    // added, removed or rewritten makes two snapshots differ. A change of permissions alone does
    // not, because chmod leaves the modification time as it is. That lets SetWritable run between
    // two snapshots.
    QMap<QString, QString> files;
    QDirIterator it(
        folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        files.insert(QDir(folder).relativeFilePath(info.filePath()),
            QStringLiteral("%1 %2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch()));
    }
    return files;
}

// Takes the write permission from everything under the folder, or gives it back.
void SetWritable(const QString& folder, bool writable)
{
    QDirIterator it(
        folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    // The folder itself is put in by hand, since the iterator yields only what lies below it. The
    // walk is finished before the first mode changes.
    QStringList paths { folder };
    while (it.hasNext())
        paths << it.next();
    for (const QString& path : paths) {
        struct stat status
        {
        };
        // chmod follows links, so a link is skipped: its target may lie outside the folder and
        // must keep its mode.
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || S_ISLNK(status.st_mode))
            continue;
        // Taking away clears the write bit of owner, group and others, giving back sets only the
        // owner's. A mode of 0775 becomes 0555 and then 0755.
        const mode_t mode
            = writable ? (status.st_mode | S_IWUSR) : (status.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH));
        ::chmod(QFile::encodeName(path).constData(), mode);
    }
}

// The ports of the bundle's gm.cfg.
struct Ports
{
    // 0 stands for a port that was not found or is not a number; the flood test refuses to go on
    // with one.
    int quotes = 0;
    int news = 0;
    int data = 0;
    int dealer = 0;
};

Ports ReadPorts(const QString& config)
{
    // One pass over the XML, where a later match overwrites an earlier one. A file that cannot be
    // opened leaves all four ports 0.
    Ports ports;
    QFile file(config);
    if (!file.open(QIODevice::ReadOnly))
        return ports;
    QXmlStreamReader reader(&file);
    // The names of the elements open at this point, outermost first: pushed at each start, popped
    // at each end.
    QStringList path;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement)
            path.removeLast();
        if (token != QXmlStreamReader::StartElement)
            continue;
        // Pushed before the attributes are looked at, so a Port counts on the named element itself
        // as well as on anything nested in it.
        path << reader.name().toString();
        const auto attributes = reader.attributes();
        if (path.contains(QStringLiteral("RealTime")) && attributes.hasAttribute(QStringLiteral("Port")))
            ports.quotes = attributes.value(QStringLiteral("Port")).toInt();
        if (path.contains(QStringLiteral("News_Server")) && attributes.hasAttribute(QStringLiteral("Port")))
            ports.news = attributes.value(QStringLiteral("Port")).toInt();
        if (attributes.hasAttribute(QStringLiteral("PortData")))
            ports.data = attributes.value(QStringLiteral("PortData")).toInt();
        if (attributes.hasAttribute(QStringLiteral("PortDealer")))
            ports.dealer = attributes.value(QStringLiteral("PortDealer")).toInt();
    }
    return ports;
}

// A connection that is opened and then says nothing.
int IdleConnection(int port)
{
    // Non-blocking, so connect returns at once and a hundred of these can be opened without
    // waiting for the server. The result of connect is not looked at. The caller owns the handle
    // and closes it; -1 means there was no socket to open.
    const int handle = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (handle < 0)
        return -1;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return handle;
}

// The server speaks first: its greeting must match exactly before the login is sent, and the next
// line must be exactly "OK".
bool LineLogin(int port, const QByteArray& greeting, const QByteArray& login)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(port));
    if (!socket.waitForConnected(5000))
        return false;
    QByteArray in;
    // Returns the next line without its line end. Bytes that came in after it stay in the buffer
    // for the next call, so a greeting and an answer arriving together are still told apart. After
    // 8 seconds without a whole line it returns an empty array, which matches neither expected
    // text.
    auto line = [&]() {
        QDeadlineTimer deadline(8000);
        while (!in.contains("\r\n") && !deadline.hasExpired())
            if (socket.waitForReadyRead(100))
                in += socket.readAll();
        const int end = int(in.indexOf("\r\n"));
        if (end < 0)
            return QByteArray();
        const QByteArray text = in.left(end);
        in.remove(0, end + 2);
        return text;
    };
    if (line() != greeting)
        return false;
    socket.write(login + "\r\n");
    return line() == "OK";
}

// Empty when the login was answered with its whole opening sequence, else what went wrong.
QString DealingLogin(int port, int type)
{
    DealingPeer peer;
    if (!peer.connect(port))
        return QStringLiteral("no connection to %1").arg(port);
    peer.send(type, DealingPeer::LoginBody("GameMode flood"));
    const QList<DealingPeer::Frame> frames = peer.until(207, 8000);
    // Success means the last frame collected is of type 207; an empty list has to be ruled out
    // before last() is called.
    if (!frames.isEmpty() && frames.last().type == 207)
        return QString();
    // Says whether the link was closed or still open, which tells a server that hung up from one
    // that just did not answer.
    return QStringLiteral("%1 frames from %2, the link %3")
        .arg(frames.size())
        .arg(port)
        .arg(peer.closedWithin(0) ? QStringLiteral("closed") : QStringLiteral("open"));
}

// Waits for the fixture's record, while the terminal runs.
bool Recorded(const TerminalBundle& bundle, QProcess& terminal, const QString& line, int timeoutMs)
{
    for (QDeadlineTimer deadline(timeoutMs); !deadline.hasExpired();) {
        if (bundle.received().contains(line))
            return true;
        // Serves as the pause between two looks at the record, and ends the wait early when the
        // terminal exits, instead of using up the whole timeout.
        if (terminal.waitForFinished(100))
            return false;
    }
    return false;
}

} // namespace

class tst_GameHardening : public QObject
{
    Q_OBJECT

private:
    // The validity check comes first, so nothing is prepared in a bundle that could not be set up.
    bool prepare(TerminalBundle& bundle)
    {
        return bundle.isValid()
            && ZqTest::PrepareGameBundle(bundle, QStringLiteral(ZQ_FIXTURE_DIR),
                QStringLiteral("libGameRunProbe.so"), QStringLiteral(ZQ_GAME_FILE),
                QStringLiteral(ZQ_GAME_CONFIG));
    }

private slots:
    void programFolderStaysUntouched();
    void serversOutlastADescriptorFlood();
};

void tst_GameHardening::programFolderStaysUntouched()
{
    TerminalBundle bundle;
    QVERIFY(prepare(bundle));
    // The configuration an installation ships beside the game's, "tavrin.cfg" in its INI form.
    for (const char* name : { "transport.cfg", "users.cfg", "tavrin.cfg" })
        QVERIFY(QFile::copy(QStringLiteral(ZQ_SHIPPED_ETC "/") + QLatin1String(name),
            bundle.resources() + QStringLiteral("/etc/") + QLatin1String(name)));
    QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
    env.insert(QStringLiteral("ZQ_GAME_RUN_STEPS"), QStringLiteral("watch"));
    const QStringList program { QStringLiteral("bin"), QStringLiteral("PlugIns"),
        QStringLiteral("Resources") };
    std::map<QString, QMap<QString, QString>> before;
    for (const QString& folder : program) {
        // Taken before the run and compared after it, so a write is noticed even where permission
        // bits do not stop it, as for root.
        before[folder] = Snapshot(bundle.path() + QLatin1Char('/') + folder);
        SetWritable(bundle.path() + QLatin1Char('/') + folder, false);
    }
    // The result is only stored here. A failing QVERIFY leaves the function at once, so the checks
    // wait until the folders are writable again.
    const ZqTest::GameRun run = ZqTest::RunGameTerminal(
        bundle, env, bundle.terminal(), { QStringLiteral("--game-mode") }, 120000, QStringLiteral("quote 1"));
    for (const QString& folder : program)
        SetWritable(bundle.path() + QLatin1Char('/') + folder, true);
    QVERIFY(run.started);
    QVERIFY2(run.finished && run.cleanExit, qPrintable(run.log));
    for (const QString& folder : program)
        QCOMPARE(Snapshot(bundle.path() + QLatin1Char('/') + folder), before[folder]);
    // The instrument cache in the user's folder, and no read copy of a desk left behind.
    QVERIFY2(QFileInfo(bundle.userData() + QStringLiteral("/trNode.dat")).size() > 0, qPrintable(run.log));
    // A Temp folder that does not exist gives an empty list too and passes.
    QVERIFY(QDir(bundle.userData() + QStringLiteral("/Temp"))
                .entryList({ QStringLiteral("deskcopy.*") }, QDir::Files)
                .isEmpty());
    // The output is searched as well as the exit code, because an undefined behaviour report by
    // default only prints and lets the program run on to a normal end.
    QVERIFY2(!run.output.contains("ERROR: AddressSanitizer") && !run.output.contains("runtime error"),
        qPrintable(run.log));
}

void tst_GameHardening::serversOutlastADescriptorFlood()
{
    TerminalBundle bundle;
    QVERIFY(prepare(bundle));
    const Ports ports = ReadPorts(bundle.resources() + QStringLiteral("/etc/gm.cfg"));
    // A port left at 0 would send the flood or a login nowhere, so all four must have been found.
    QVERIFY(ports.quotes && ports.news && ports.data && ports.dealer);
    QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
    env.insert(QStringLiteral("ZQ_GAME_RUN_STEPS"), QStringLiteral("watch"));
    QProcess terminal;
    terminal.setProcessEnvironment(env);
    terminal.setWorkingDirectory(bundle.workFolder());
    terminal.setProcessChannelMode(QProcess::MergedChannels);
    // prlimit sets the soft and hard limit to 256 and then replaces itself with the terminal. The
    // process id therefore belongs to the terminal, which both the /proc count and the SIGTERM
    // below depend on.
    terminal.start(QStringLiteral("prlimit"),
        { QStringLiteral("--nofile=256:256"), bundle.terminal(), QStringLiteral("--game-mode") });
    QVERIFY(terminal.waitForStarted());
    // Reading drains the process output, so each call shows only what came since the one before,
    // cut to its last 4000 bytes, followed by the fixture's record.
    auto log
        = [&]() { return QString::fromUtf8(terminal.readAll().right(4000)) + bundle.received().join('\n'); };
    QVERIFY2(Recorded(bundle, terminal, QStringLiteral("quote 1"), 120000), qPrintable(log()));
    // Counted from outside through /proc. The number is only logged; no check rests on it.
    const auto open = [&terminal]() {
        return QDir(QStringLiteral("/proc/%1/fd").arg(terminal.processId()))
            .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
            .size();
    };
    qInfo("descriptors at start %d", int(open()));

    // More idle connections to the data port than the terminal has descriptors, in batches the
    // listen backlog holds: past it the kernel, not the server, would leave a client waiting.
    std::vector<int> idle;
    for (int batch = 0; batch < 3; ++batch) {
        for (int i = 0; i < 100; ++i)
            idle.push_back(IdleConnection(ports.data));
        // Gives the terminal time to take a batch off the backlog before the next one comes. Three
        // batches make 300 connections against the limit of 256.
        QThread::msleep(300);
    }
    QThread::msleep(300);
    qInfo("descriptors after the flood %d", int(open()));
    // The idle connections are still held here, so these logins compete with them for descriptors.
    // Each port goes with the frame type of its own login.
    for (const auto& link : { std::make_pair(ports.data, 164), std::make_pair(ports.dealer, 141) }) {
        const QString failure = DealingLogin(link.first, link.second);
        // Gathered before the check, since the failure message is the only place the end of each
        // log file is shown.
        QString logs;
        QDirIterator it(bundle.userData() + QStringLiteral("/log"), QDir::Files);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                logs += QString::fromUtf8(file.readAll().right(3000));
        }
        QVERIFY2(failure.isEmpty(), qPrintable(failure + QLatin1Char('\n') + logs + log()));
    }
    QVERIFY2(
        LineLogin(ports.quotes, "OK Forex game RT server v1.0.1", "USER solvane 586"), qPrintable(log()));
    QVERIFY2(
        LineLogin(ports.news, "OK Forex game news server v0.0.1", "USER anonymous 586"), qPrintable(log()));

    const QString userDesk = bundle.userData() + QStringLiteral("/users/GameMode/userdesktop.xml");
    const QString mainDesk = bundle.userData() + QStringLiteral("/Temp/maindesktop.xml");
    // Both desks are removed while the terminal runs, so files found afterwards can only have been
    // written after this point and not left from earlier.
    QFile::remove(userDesk);
    QFile::remove(mainDesk);
    terminal.terminate();
    const bool finished = terminal.waitForFinished(60000);
    // Closed only after the wait, so the terminal has to shut down with the flood still connected.
    // Entries of -1 were never opened.
    for (int handle : idle)
        if (handle >= 0)
            ::close(handle);
    // Done before the checks, which leave the function at the first failure.
    if (!finished)
        terminal.kill();
    // Tells apart a terminal that hung, one that died by a signal and one that ended with an error
    // code; the exit code means something only after a normal exit.
    QVERIFY2(finished && terminal.exitStatus() == QProcess::NormalExit && terminal.exitCode() == 0,
        qPrintable(log()));
    // A missing file has size 0, so this covers both a desk not written and one written empty.
    QVERIFY2(QFileInfo(userDesk).size() > 0, qPrintable(log()));
    QVERIFY2(QFileInfo(mainDesk).size() > 0, qPrintable(log()));
}

// No GUI application is needed here, because the terminal runs as a process of its own.
QTEST_GUILESS_MAIN(tst_GameHardening)
#include "tst_gamehardening.moc"
