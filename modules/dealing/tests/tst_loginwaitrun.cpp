// The whole terminal, its login form used with the mouse: in without registering, "For
// experienced". Outside game mode the dealing servers that "transport.cfg" names are a scripted
// server on 127.0.0.1 that refuses the connection, keeps silent or refuses the temporary account;
// in game mode the game account's session is closed from the File menu first and the game's own
// server answers. Every wait ends by itself with a message that says what failed, the File menu's
// Exit stays usable during it, the panel's link cancels it, and the form takes input again after.

#include "modules/dealing/tests/peer/dealingpeer.h"
#include "testsupport/gamebundle.h"
#include "testsupport/terminalbundle.h"

#include <QtEndian>
#include <QtTest>

namespace {

const char* const kModules[]
    = { "libShellModule.so", "libDealDeskModule.so", "libQuotesModule.so", "libPositionsModule.so" };

const QString kNotAvailable = QStringLiteral("The server is not available. Please try again later.");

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
    if (!bundle.addModule(QStringLiteral(ZQ_FIXTURE_DIR "/libLoginWaitProbe.so"), "libLoginWaitProbe.so"))
        return false;
    const QByteArray text
        = QStringLiteral("<File><MFReal><First Address=\"127.0.0.1\" PortData=\"%1\" PortDealer=\"%2\"/>"
                         "<Second Address=\"127.0.0.1\" PortData=\"%3\" PortDealer=\"%4\"/></MFReal></File>")
              .arg(peer.port(DealingPeer::Data, false))
              .arg(peer.port(DealingPeer::Dealer, false))
              .arg(peer.port(DealingPeer::Data, true))
              .arg(peer.port(DealingPeer::Dealer, true))
              .toUtf8();
    return WriteFile(bundle.resources() + QStringLiteral("/etc/transport.cfg"), text)
        && WriteFile(bundle.userData() + QStringLiteral("/etc/transport.cfg"), text);
}

// A refusal of the request the first byte names: code, then the reason in UTF-16.
QByteArray Reject(int request, int code, const QString& reason)
{
    QByteArray body(3, 0);
    body[0] = char(request);
    qToLittleEndian<quint16>(quint16(code), body.data() + 1);
    return body + QByteArray(reinterpret_cast<const char*>(reason.utf16()), int(reason.size() * 2));
}

// The terminal run to its end with this process's event loop turning, for the peer living here.
ZqTest::GameRun RunServed(
    const TerminalBundle& bundle, const QProcessEnvironment& env, const QStringList& arguments)
{
    ZqTest::GameRun run;
    QProcess terminal;
    terminal.setProcessEnvironment(env);
    terminal.setWorkingDirectory(bundle.workFolder());
    terminal.setProcessChannelMode(QProcess::MergedChannels);
    terminal.start(bundle.terminal(), arguments);
    run.started = terminal.waitForStarted();
    if (!run.started)
        return run;
    QDeadlineTimer deadline(250000);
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

class tst_LoginWaitRun : public QObject
{
    Q_OBJECT

private slots:
    void waitEnds_data();
    void waitEnds();
};

void tst_LoginWaitRun::waitEnds_data()
{
    QTest::addColumn<QString>("server"); // "closed", "silent", "refusing" or "game"
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("message"); // a pattern found in the message
    // No server takes the connection: no answer can come.
    QTest::newRow("nothing listens") << QStringLiteral("closed") << false
                                     << QRegularExpression::escape(kNotAvailable);
    // The server takes the connection and never answers: cancelled once, then the wait's own
    // limit ends it.
    QTest::newRow("server silent, cancelled, then given up")
        << QStringLiteral("silent") << true << QRegularExpression::escape(kNotAvailable);
    // The server refuses the temporary account: its own reason.
    QTest::newRow("server refuses") << QStringLiteral("refusing") << false
                                    << QStringLiteral("No accounts left");
    // Game mode: the game account's session closed; no server there makes temporary accounts, and
    // the wait's limit ends it.
    QTest::newRow("game mode after Close Session")
        << QStringLiteral("game") << false << QRegularExpression::escape(kNotAvailable);
}

void tst_LoginWaitRun::waitEnds()
{
    QFETCH(QString, server);
    QFETCH(bool, cancel);
    QFETCH(QString, message);
    const bool game = server == QLatin1String("game");

    DealingPeer::Peer peer;
    QVERIFY(peer.isListening());
    QList<int> dealerTypes;
    peer.setOnFrame([&](DealingPeer::Peer::Connection& connection, const DealingPeer::Frame& frame) {
        if (connection.link != DealingPeer::Dealer || frame.type == 28)
            return;
        dealerTypes << frame.type;
        if (frame.type == 187 && server == QLatin1String("refusing"))
            QTimer::singleShot(0, &peer, [&peer] {
                peer.sendFrame(DealingPeer::Dealer, 160, Reject(187, 7, QStringLiteral("No accounts left")));
            });
    });
    if (server == QLatin1String("closed"))
        for (DealingPeer::Link link : { DealingPeer::Data, DealingPeer::Dealer })
            for (bool secondary : { false, true })
                peer.close(link, secondary);

    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    if (game)
        QVERIFY(ZqTest::PrepareGameBundle(bundle, QStringLiteral(ZQ_FIXTURE_DIR),
            QStringLiteral("libLoginWaitProbe.so"), QStringLiteral(ZQ_GAME_FILE),
            QStringLiteral(ZQ_GAME_CONFIG)));
    else
        QVERIFY(PrepareBundle(bundle, peer));
    QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
    if (game)
        env.insert(QStringLiteral("ZQ_PROBE_CLOSE_SESSION"), QStringLiteral("1"));
    if (cancel)
        env.insert(QStringLiteral("ZQ_PROBE_CANCEL"), QStringLiteral("1"));
    ZqTest::AddSanitizerOptions(env, QStringLiteral("detect_leaks=0:new_delete_type_mismatch=0"));
    const ZqTest::GameRun run
        = RunServed(bundle, env, game ? QStringList { QStringLiteral("--game-mode") } : QStringList());
    QVERIFY(run.started);
    const QString& log = run.log;
    QVERIFY2(run.finished, qPrintable(log));
    const QStringList& received = run.received;
    QVERIFY2(received.filter(QStringLiteral("timeout")).isEmpty(), qPrintable(log));

    // The wait showed itself with the link that cancels it, and the File menu's Exit was usable
    // while the settings, which may change the servers, were not.
    QCOMPARE(ZqTest::FixtureValue(received, QStringLiteral("waiting ")),
        QStringLiteral("status 1 title Create account link Cancel"));
    // A server that refuses at once can end the wait before the menu is opened.
    if (server == QLatin1String("silent"))
        QCOMPARE(ZqTest::FixtureValue(received, QStringLiteral("during the wait ")),
            QStringLiteral("exit 1 settings 0"));
    if (cancel)
        QCOMPARE(ZqTest::FixtureValue(received, QStringLiteral("cancelled title ")),
            QStringLiteral("Program level selection link Back modal 0"));

    // The wait ended with a message naming what failed, and the form took input again.
    const QString shown = ZqTest::FixtureValue(received, QStringLiteral("message "));
    QVERIFY2(QRegularExpression(message).match(shown).hasMatch(), qPrintable(log));
    QCOMPARE(ZqTest::FixtureValue(received, QStringLiteral("form again ")),
        QStringLiteral("status 0 title Program level selection link Back"));
    QVERIFY2(run.cleanExit, qPrintable(log));
    QVERIFY2(!run.output.contains("ERROR: AddressSanitizer") && !run.output.contains("runtime error"),
        qPrintable(log));

    // Outside game mode the temporary account was asked of the server that took the connection,
    // under the generator's login.
    if (server == QLatin1String("silent") || server == QLatin1String("refusing")) {
        QVERIFY2(dealerTypes.contains(164) && dealerTypes.contains(187), qPrintable(log));
        QCOMPARE(dealerTypes.count(187), cancel ? 2 : 1);
    }
}

QTEST_GUILESS_MAIN(tst_LoginWaitRun)
#include "tst_loginwaitrun.moc"
