// The whole terminal started outside game mode with the shell, the dealing desk and its panels:
// a probe module types a login and password into the shell's login form and clicks its button.
// Against the local dealing server that "transport.cfg" names the desk comes up showing the
// account; against a scripted server refusing the login the form shows the refusal and stays.

#include "modules/dealing/tests/peer/dealingpeer.h"
#include "testsupport/freeport.h"
#include "testsupport/gamebundle.h"
#include "testsupport/terminalbundle.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>
#include <QtTest>

namespace {

const char* const kModules[]
    = { "libShellModule.so", "libDealDeskModule.so", "libQuotesModule.so", "libPositionsModule.so" };

// The competition servers' node of "transport.cfg": quotes and history on one port.
QString CompetitionNode(quint16 port)
{
    return QStringLiteral("<Competition_ZqV1><RealTime><First Address=\"127.0.0.1\" Port=\"%1\"/></RealTime>"
                          "<History><First Address=\"127.0.0.1\" Port=\"%1\"/></History></Competition_ZqV1>")
        .arg(port);
}

bool PrepareBundle(TerminalBundle& bundle, quint16 data, quint16 dealer, quint16 secondData,
    quint16 secondDealer, quint16 competition = 0)
{
    // With competition servers the link module that follows the mode comes too.
    if (competition
        && !bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libLinkModule.so"), "libLinkModule.so"))
        return false;
    for (const char* name : kModules)
        if (!bundle.addModule(
                QStringLiteral(ZQ_BUILD_DIR "/PlugIns/") + QLatin1String(name), QLatin1String(name)))
            return false;
    if (!bundle.addModule(QStringLiteral(ZQ_FIXTURE_DIR "/libLoginRunProbe.so"), "libLoginRunProbe.so"))
        return false;
    const QString etc = bundle.resources() + QStringLiteral("/etc");
    QFile config(etc + QStringLiteral("/transport.cfg"));
    if (!QDir().mkpath(etc) || !config.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = QStringLiteral(
        "<File><MFReal><First Address=\"127.0.0.1\" PortData=\"%1\" PortDealer=\"%2\"/>"
        "<Second Address=\"127.0.0.1\" PortData=\"%3\" PortDealer=\"%4\"/></MFReal>%5</File>")
                                .arg(data)
                                .arg(dealer)
                                .arg(secondData)
                                .arg(secondDealer)
                                .arg(competition ? CompetitionNode(competition) : QString())
                                .toUtf8();
    return config.write(text) == text.size();
}

QProcessEnvironment Environment(const TerminalBundle& bundle, const QString& login, const QString& password)
{
    QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
    env.insert(QStringLiteral("ZQ_PROBE_LOGIN"), login);
    env.insert(QStringLiteral("ZQ_PROBE_PASSWORD"), password);
    return env;
}

// The terminal run to its end with this process's event loop turning, for a server living here.
ZqTest::GameRun RunServed(const TerminalBundle& bundle, const QProcessEnvironment& env)
{
    ZqTest::GameRun run;
    QProcess terminal;
    terminal.setProcessEnvironment(env);
    terminal.setWorkingDirectory(bundle.workFolder());
    terminal.setProcessChannelMode(QProcess::MergedChannels);
    terminal.start(bundle.terminal(), {});
    run.started = terminal.waitForStarted();
    if (!run.started)
        return run;
    QDeadlineTimer deadline(120000);
    while (terminal.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(50);
    run.finished = terminal.state() == QProcess::NotRunning;
    if (!run.finished) {
        terminal.kill();
        terminal.waitForFinished();
    }
    run.cleanExit = terminal.exitStatus() == QProcess::NormalExit && terminal.exitCode() == 0;
    run.output = terminal.readAll();
    run.received = bundle.received();
    run.log
        = QStringLiteral("exit status %1, code %2\n").arg(int(terminal.exitStatus())).arg(terminal.exitCode())
        + run.received.join('\n') + QStringLiteral("\n---\n") + QString::fromUtf8(run.output.right(20000));
    return run;
}

bool Sanitized(const ZqTest::GameRun& run)
{
    return !run.output.contains("ERROR: AddressSanitizer") && !run.output.contains("runtime error");
}

} // namespace

class tst_LoginRun : public QObject
{
    Q_OBJECT

private slots:
    void loginShowsTheAccount();
    void refusedLoginShowsTheError();
    void competitionLoginSwitchesTheLinks();
};

void tst_LoginRun::loginShowsTheAccount()
{
    const quint16 data = ZqTest::FreePort();
    const quint16 dealer = ZqTest::FreePort();
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QStringLiteral(ZQ_LOCAL_DEALING_SERVER), { QString::number(data), QString::number(dealer) });
    QVERIFY(server.waitForStarted(10000));
    const auto stop = qScopeGuard([&server] {
        server.terminate();
        server.waitForFinished(5000);
    });
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += server.readAllStandardOutput()).contains("ready"), 15000);

    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(PrepareBundle(bundle, data, dealer, data, dealer));
    const ZqTest::GameRun run = ZqTest::RunGameTerminal(bundle,
        Environment(bundle, QStringLiteral("Trader7"), QStringLiteral("pw7secret")), bundle.terminal(), {},
        120000);
    QVERIFY(run.started);
    QVERIFY2(run.finished, qPrintable(run.log));
    const QStringList& received = run.received;
    QVERIFY2(received.contains(QStringLiteral("typed Trader7 button enabled 1")), qPrintable(run.log));
    QVERIFY2(received.contains(QStringLiteral("login Trader7")), qPrintable(run.log));
    // The desk took the login form's place; the dealing window names the account.
    QVERIFY2(
        received.contains(QStringLiteral("desk account TRADER7 login form shown 0")), qPrintable(run.log));
    // Once the login has completed, closing the main window with the account logged in asks the
    // exit question, whose yes ends the terminal by itself.
    QVERIFY2(received.contains(QStringLiteral("login completed 1")), qPrintable(run.log));
    QVERIFY2(
        !ZqTest::FixtureValue(received, QStringLiteral("exit question ")).startsWith(QLatin1String("<none>")),
        qPrintable(run.log));
    QVERIFY2(run.cleanExit, qPrintable(run.log));
    QVERIFY2(Sanitized(run), qPrintable(run.log));
}

void tst_LoginRun::refusedLoginShowsTheError()
{
    DealingPeer::Peer peer;
    QVERIFY(peer.isListening());
    // The data link's login is refused with the server's code and text.
    const QString text = QStringLiteral("Wrong password");
    peer.setOnFrame(
        [&peer, &text](DealingPeer::Peer::Connection& connection, const DealingPeer::Frame& frame) {
            if (connection.link != DealingPeer::Data || frame.type != 141)
                return;
            QByteArray body(3, 0);
            body[0] = char(141);
            qToLittleEndian<quint16>(7, body.data() + 1);
            for (QChar c : text) {
                body.append(char(c.unicode() & 0xff));
                body.append(char(c.unicode() >> 8));
            }
            QTimer::singleShot(0, &peer, [&peer, body] { peer.sendFrame(DealingPeer::Data, 160, body); });
        });

    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(PrepareBundle(bundle, peer.port(DealingPeer::Data, false), peer.port(DealingPeer::Dealer, false),
        peer.port(DealingPeer::Data, true), peer.port(DealingPeer::Dealer, true)));
    const ZqTest::GameRun run = RunServed(
        bundle, Environment(bundle, QStringLiteral("Trader7"), QStringLiteral("not-the-password")));
    QVERIFY(run.started);
    QVERIFY2(run.finished, qPrintable(run.log));
    const QStringList& received = run.received;
    QVERIFY2(received.contains(QStringLiteral("typed Trader7 button enabled 1")), qPrintable(run.log));
    const QString refusal = ZqTest::FixtureValue(received, QStringLiteral("refusal "));
    QVERIFY2(refusal.contains(text), qPrintable(run.log));
    QVERIFY2(received.contains(QStringLiteral("refusal closed 1")), qPrintable(run.log));
    // No account came; the form is back to waiting for a login.
    QVERIFY2(!ZqTest::FixtureValue(received, QStringLiteral("login ")).startsWith(QLatin1String("Trader7")),
        qPrintable(run.log));
    QVERIFY2(
        received.contains(QRegularExpression(QStringLiteral("^login form again 1 button .+ enabled 1$"))),
        qPrintable(run.log));
    QVERIFY2(run.cleanExit, qPrintable(run.log));
    QVERIFY2(Sanitized(run), qPrintable(run.log));
}

// A competition account (W and K) logs in against the local dealing server: once its
// initialisation completes the desk asks the core once for competition mode, and the link module
// follows to the competition servers that the bundle's Resources/etc/transport.cfg (the servers'
// file users edit) names: a listener here. The switch and the logout leave every byte of the
// program folders as it was: no node is saved into the bundle.
void tst_LoginRun::competitionLoginSwitchesTheLinks()
{
    const quint16 data = ZqTest::FreePort();
    const quint16 dealer = ZqTest::FreePort();
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QStringLiteral(ZQ_LOCAL_DEALING_SERVER), { QString::number(data), QString::number(dealer) });
    QVERIFY(server.waitForStarted(10000));
    const auto stop = qScopeGuard([&server] {
        server.terminate();
        server.waitForFinished(5000);
    });
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += server.readAllStandardOutput()).contains("ready"), 15000);

    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    // The competition servers: each connection is counted, and a file tells the probe of the first.
    QTcpServer competition;
    QVERIFY(competition.listen(QHostAddress::LocalHost));
    const QString linked = bundle.path() + QStringLiteral("/competition-linked");
    int connections = 0;
    connect(&competition, &QTcpServer::newConnection, &competition, [&] {
        while (QTcpSocket* socket = competition.nextPendingConnection()) {
            ++connections;
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
        QFile file(linked);
        file.open(QIODevice::WriteOnly);
    });
    QVERIFY(PrepareBundle(bundle, data, dealer, data, dealer, competition.serverPort()));
    QFile servers(bundle.resources() + QStringLiteral("/etc/transport.cfg"));
    QVERIFY(servers.open(QIODevice::ReadOnly));
    const QByteArray serversText = servers.readAll();
    servers.close();
    QVERIFY(serversText.contains(QStringLiteral("Port=\"%1\"").arg(competition.serverPort()).toUtf8()));
    const QMap<QString, QByteArray> before = bundle.programHashes();
    QProcessEnvironment env = Environment(bundle, QStringLiteral("WK4711"), QStringLiteral("pw7secret"));
    env.insert(QStringLiteral("ZQ_PROBE_WAIT_FILE"), linked);
    const ZqTest::GameRun run = RunServed(bundle, env);
    QVERIFY(run.started);
    QVERIFY2(run.finished, qPrintable(run.log));
    const QStringList& received = run.received;
    QVERIFY2(received.contains(QStringLiteral("login WK4711")), qPrintable(run.log));
    QVERIFY2(received.contains(QStringLiteral("login completed 1")), qPrintable(run.log));
    // One request, one announcement, however many packets the initialisation took.
    QCOMPARE(received.count(QStringLiteral("competition mode on")), 1);
    QVERIFY2(connections > 0, qPrintable(run.log));
    QVERIFY2(run.cleanExit, qPrintable(run.log));
    QVERIFY2(Sanitized(run), qPrintable(run.log));
    const QMap<QString, QByteArray> after = bundle.programHashes();
    QStringList changed;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key()) != it.value())
            changed << it.key();
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!after.contains(it.key()))
            changed << it.key();
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char(' '))));
    QVERIFY(servers.open(QIODevice::ReadOnly));
    QCOMPARE(servers.readAll(), serversText);
}

QTEST_GUILESS_MAIN(tst_LoginRun)
#include "tst_loginrun.moc"
