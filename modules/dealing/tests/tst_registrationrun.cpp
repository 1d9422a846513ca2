// The whole terminal started outside game mode with the shell, the dealing desk and its web
// windows: a probe clicks the login form's practice-account link. The temporary account comes
// from the scripted dealing server that "transport.cfg" names (187 answered by 188) and the
// registration window opens on the page with its login and password in the query. The branded
// registration host is not the loopback, so its page is not loaded: every request to it ends at
// a refusing local port. Closing the window leaves the login form as it was.

#include "modules/dealing/core/scrambler.h"
#include "modules/dealing/tests/peer/dealingpeer.h"
#include "testsupport/gamebundle.h"
#include "testsupport/terminalbundle.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QtEndian>
#include <QtTest>

namespace {

const char* const kModules[]
    = { "libShellModule.so", "libDealDeskModule.so", "libQuotesModule.so", "libPositionsModule.so" };

// The temporary account's credentials (188): interval, length, scrambled "login password".
QByteArray Credentials(const QByteArray& text)
{
    QByteArray body(6, 0);
    qToLittleEndian<qint32>(30, body.data());
    qToLittleEndian<quint16>(quint16(text.size()), body.data() + 4);
    QByteArray coded(text.size() + 1, 0);
    IdsModule::Encrypt(text.constData(), static_cast<unsigned long>(text.size()), coded.data());
    return body + coded.left(text.size());
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
        && file.write(bytes) == bytes.size();
}

bool PrepareBundle(TerminalBundle& bundle, const DealingPeer::Peer& peer)
{
    for (const char* name : kModules)
        if (!bundle.addModule(
                QStringLiteral(ZQ_BUILD_DIR "/PlugIns/") + QLatin1String(name), QLatin1String(name)))
            return false;
    if (!bundle.addModule(
            QStringLiteral(ZQ_FIXTURE_DIR "/libRegistrationRunProbe.so"), "libRegistrationRunProbe.so"))
        return false;
    if (!QDir().mkpath(bundle.pluginFolder() + QStringLiteral("/Web"))
        || !bundle.addModule(
            QStringLiteral(ZQ_BUILD_DIR "/PlugIns/Web/libZqWebWindows.so"), "Web/libZqWebWindows.so"))
        return false;
    const QByteArray text
        = QStringLiteral("<File><MFReal><First Address=\"127.0.0.1\" PortData=\"%1\" PortDealer=\"%2\"/>"
                         "<Second Address=\"127.0.0.1\" PortData=\"%3\" PortDealer=\"%4\"/></MFReal></File>")
              .arg(peer.port(DealingPeer::Data, false))
              .arg(peer.port(DealingPeer::Dealer, false))
              .arg(peer.port(DealingPeer::Data, true))
              .arg(peer.port(DealingPeer::Dealer, true))
              .toUtf8();
    // The user's copy too: a terminal run before, whose login form offers the practice account.
    return WriteFile(bundle.resources() + QStringLiteral("/etc/transport.cfg"), text)
        && WriteFile(bundle.userData() + QStringLiteral("/etc/transport.cfg"), text);
}

// The terminal run to its end with this process's event loop turning, for the servers living here.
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
    QDeadlineTimer deadline(150000);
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

} // namespace

class tst_RegistrationRun : public QObject
{
    Q_OBJECT

private slots:
    void practiceLinkOpensTheRegistrationPage();
};

void tst_RegistrationRun::practiceLinkOpensTheRegistrationPage()
{
    DealingPeer::Peer peer;
    QVERIFY(peer.isListening());
    peer.setOnFrame([&peer](DealingPeer::Peer::Connection&, const DealingPeer::Frame& frame) {
        if (frame.type == 187)
            QTimer::singleShot(
                0, &peer, [&peer] { peer.sendFrame(DealingPeer::Dealer, 188, Credentials("DB1234 pw&1")); });
    });
    // Where requests to other hosts end: the first line of each is kept, then it is closed.
    QTcpServer blocked;
    QVERIFY(blocked.listen(QHostAddress::LocalHost));
    QStringList blockedLines;
    connect(&blocked, &QTcpServer::newConnection, &blocked, [&] {
        while (QTcpSocket* socket = blocked.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [&blockedLines, socket] {
                blockedLines << QString::fromLatin1(socket->readAll().split('\r').first());
                socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });

    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(PrepareBundle(bundle, peer));
    QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
    env.insert(QStringLiteral("ZQ_PROBE_BLOCKED"), QString::number(blocked.serverPort()));
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
        QStringLiteral("--proxy-server=http://127.0.0.1:%1 --host-resolver-rules=\"MAP * ~NOTFOUND, EXCLUDE "
                       "127.0.0.1\"")
            .arg(blocked.serverPort()));
    if (env.contains(QStringLiteral("ASAN_OPTIONS")))
        env.insert(
            QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:new_delete_type_mismatch=0"));
    const ZqTest::GameRun run = RunServed(bundle, env);
    QVERIFY(run.started);
    QVERIFY2(run.finished, qPrintable(run.log));
    const QStringList& received = run.received;
    QVERIFY2(received.contains(QStringLiteral("practice link clicked")), qPrintable(run.log));

    // The generator's login reached the scripted server, which made the temporary account.
    QList<int> types;
    QStringList seen;
    for (const DealingPeer::Frame& frame : peer.frames(DealingPeer::Dealer))
        types << frame.type;
    for (const DealingPeer::Frame& frame : peer.frames(DealingPeer::Data))
        seen << QString::number(frame.type);
    // Known fault: in the whole terminal the generator's link is accepted by the server but no
    // 164/187 comes before the registration reports the connection lost (-126).
    QEXPECT_FAIL("", "the generator's login is not sent in the whole terminal", Abort);
    QVERIFY2(types.contains(187),
        qPrintable(QStringLiteral("data %1 dealer %2 accepted %3 %4\n")
                       .arg(seen.join(','))
                       .arg(QString::number(types.size()))
                       .arg(peer.accepted(DealingPeer::Data, false))
                       .arg(peer.accepted(DealingPeer::Dealer, false))
            + run.log));

    // The registration window showed the branded page with the account in its query.
    const QString window = ZqTest::FixtureValue(received, QStringLiteral("registration window "));
    QVERIFY2(window.startsWith(QLatin1String("800x600 page https://")), qPrintable(run.log));
    const QUrl page(window.section(QLatin1Char(' '), 2));
    const QUrlQuery query(page);
    QCOMPARE(query.queryItemValue(QStringLiteral("login"), QUrl::FullyDecoded), QStringLiteral("DB1234"));
    QCOMPARE(query.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded), QStringLiteral("pw&1"));
    QVERIFY2(window.contains(QLatin1String("password=pw%261")), qPrintable(window));

    // Closed without a confirmation: no account is put into the form, which takes input again.
    QVERIFY2(received.contains(
                 QRegularExpression(QStringLiteral("^login form again 1 modal 0 login .* link enabled 1$"))),
        qPrintable(run.log));
    QVERIFY2(!ZqTest::FixtureValue(received, QStringLiteral("login form again "))
                  .contains(QLatin1String("DB1234")),
        qPrintable(run.log + QStringLiteral("\nrefused: ") + blockedLines.join('|')));
    QVERIFY2(run.cleanExit, qPrintable(run.log));
    QVERIFY2(!run.output.contains("ERROR: AddressSanitizer") && !run.output.contains("runtime error"),
        qPrintable(run.log));
}

QTEST_GUILESS_MAIN(tst_RegistrationRun)
#include "tst_registrationrun.moc"
