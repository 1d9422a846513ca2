// The whole terminal started outside game mode with the shell, the dealing desk and its web
// windows: a probe clicks the login form's practice-account link. The temporary account comes
// from the scripted dealing server that "transport.cfg" names (187 answered by 188) and the
// registration window opens on the page with its login and password in the query; the page is
// served here on 127.0.0.1 ("transport.cfg" names it too). A confirming page puts the new account
// into the login form, a page closed unconfirmed leaves the form as it was. A link lost during
// the wait, or a page whose server drops the connection, shows the lost-link message, and the
// terminal ends cleanly with that message open. Requests to any other host end at a refusing
// local port.

#include "modules/dealing/core/scrambler.h"
#include "modules/dealing/download/tests/httplogserver.h"
#include "modules/dealing/tests/peer/dealingpeer.h"
#include "testsupport/gamebundle.h"
#include "testsupport/terminalbundle.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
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

bool PrepareBundle(TerminalBundle& bundle, const DealingPeer::Peer& peer, const QString& registrationPage)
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
                         "<Second Address=\"127.0.0.1\" PortData=\"%3\" PortDealer=\"%4\"/></MFReal>"
                         "<WebLinks AccountConverting=\"%5\"/></File>")
              .arg(peer.port(DealingPeer::Data, false))
              .arg(peer.port(DealingPeer::Dealer, false))
              .arg(peer.port(DealingPeer::Data, true))
              .arg(peer.port(DealingPeer::Dealer, true))
              .arg(registrationPage.toHtmlEscaped())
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
    void initTestCase();
    void practiceLink_data();
    void practiceLink();

private:
    QTemporaryDir m_pageDir;
    ZqTest::HttpLogServer m_pages { QStringLiteral(
        ZQ_SOURCE_DIR "/modules/dealing/forms/web/tests/pageserver.py") };
};

void tst_RegistrationRun::initTestCase()
{
    QVERIFY(m_pageDir.isValid());
    QVERIFY(m_pages.start(m_pageDir.path()));
}

void tst_RegistrationRun::practiceLink_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<bool>("dropLink");
    QTest::addColumn<QString>("ending");
    // The page answers "X-Form-State: Confirm": the form gets the new account.
    QTest::newRow("confirmed") << QStringLiteral("/register/confirm?lang=en") << true << false
                               << QStringLiteral("confirmed");
    // No confirmation before the user closes the window: the form stays as it was.
    QTest::newRow("closed") << QStringLiteral("/register/start?lang=en") << true << false
                            << QStringLiteral("closed");
    // The dealer link is dropped before the account comes: the lost-link message, open at exit.
    QTest::newRow("link lost") << QStringLiteral("/register/confirm?lang=en") << true << true
                               << QStringLiteral("message");
    // The page's server closes the connection: the window closes itself and the dealing window
    // shows the lost-link message, open at exit.
    QTest::newRow("page unreachable")
        << QStringLiteral("/register/confirm?lang=en") << false << false << QStringLiteral("message");
}

void tst_RegistrationRun::practiceLink()
{
    QFETCH(QString, page);
    QFETCH(bool, reachable);
    QFETCH(bool, dropLink);
    QFETCH(QString, ending);
    const bool confirmed = ending == QLatin1String("confirmed");
    const int pagesBefore = m_pages.requests().size();

    DealingPeer::Peer peer;
    QVERIFY(peer.isListening());
    // Kept as they come: the peer forgets a connection's frames once it is closed.
    QList<int> dealerTypes;
    peer.setOnFrame([&](DealingPeer::Peer::Connection& connection, const DealingPeer::Frame& frame) {
        if (connection.link == DealingPeer::Dealer && frame.type != 28)
            dealerTypes << frame.type;
        if (frame.type != 187)
            return;
        QTimer::singleShot(0, &peer, [&peer, dropLink] {
            if (dropLink)
                peer.drop(DealingPeer::Dealer);
            else
                peer.sendFrame(DealingPeer::Dealer, 188, Credentials("DB1234 pw&1"));
        });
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
    const QString pageAddress = reachable
        ? m_pages.url(page)
        : QStringLiteral("http://127.0.0.1:%1%2").arg(blocked.serverPort()).arg(page);
    QVERIFY(PrepareBundle(bundle, peer, pageAddress));
    QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
    env.insert(QStringLiteral("ZQ_PROBE_BLOCKED"), QString::number(blocked.serverPort()));
    // The probe leaves the window open until the account is in the form (a page that never
    // confirms closes itself).
    if (confirmed || !reachable)
        env.insert(QStringLiteral("ZQ_PROBE_CONFIRMED"), QStringLiteral("DB1234"));
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
        QStringLiteral("--proxy-server=http://127.0.0.1:%1 --host-resolver-rules=\"MAP * ~NOTFOUND, EXCLUDE "
                       "127.0.0.1\"")
            .arg(blocked.serverPort()));
    ZqTest::AddSanitizerOptions(env, QStringLiteral("detect_leaks=0:new_delete_type_mismatch=0"));
    const ZqTest::GameRun run = RunServed(bundle, env);
    QVERIFY(run.started);
    const QString log = QStringLiteral("refused: %1\n").arg(blockedLines.join('|')) + run.log;
    QVERIFY2(run.finished, qPrintable(log));
    const QStringList& received = run.received;
    QVERIFY2(received.contains(QStringLiteral("practice link clicked")), qPrintable(log));
    QVERIFY2(run.cleanExit, qPrintable(log));
    QVERIFY2(!run.output.contains("ERROR: AddressSanitizer") && !run.output.contains("runtime error"),
        qPrintable(log));

    // The generator's login reached the scripted server, which was asked for the account.
    QStringList types;
    for (int type : dealerTypes)
        types << QString::number(type);
    QVERIFY2(dealerTypes.contains(164) && dealerTypes.contains(187),
        qPrintable(QStringLiteral("dealer frames %1\n").arg(types.join(',')) + log));

    // The account's login and password go in the body of a POST to the page.
    const QString pageRequest = QStringLiteral("POST ") + page;
    const QByteArray pageBody = "body: login=DB1234&password=pw%261";
    if (ending == QLatin1String("message")) {
        QCOMPARE(ZqTest::FixtureValue(received, QStringLiteral("message over the login form ")),
            QStringLiteral("Connection to server was lost<br>Event code: M126"));
        QCOMPARE(
            ZqTest::FixtureValue(received, QStringLiteral("registration window ")), QStringLiteral("<none>"));
        QCOMPARE(m_pages.requests().size(), pagesBefore);
        // The page was asked of the unreachable server.
        if (!reachable)
            QVERIFY2(!blockedLines
                          .filter(QRegularExpression(
                              QStringLiteral("^") + QRegularExpression::escape(pageRequest)))
                          .isEmpty(),
                qPrintable(log));
        return;
    }

    // The registration window showed the served page; its address names no account.
    const QString window = ZqTest::FixtureValue(received, QStringLiteral("registration window "));
    QCOMPARE(window, QStringLiteral("800x600 page ") + m_pages.url(page));
    // The page server had the account in the body of the request.
    QVERIFY2(m_pages.log().contains(pageRequest.toLatin1() + '\n'), m_pages.log().constData());
    QVERIFY2(m_pages.log().contains(pageBody), m_pages.log().constData());

    // Closed by the user: the login form takes input again, with the new account when confirmed.
    const QString form = ZqTest::FixtureValue(received, QStringLiteral("login form again "));
    if (confirmed)
        QCOMPARE(form, QStringLiteral("1 modal 0 login DB1234 password pw&1 link enabled 1"));
    else
        QVERIFY2(
            QRegularExpression(QStringLiteral("^1 modal 0 login .* link enabled 1$")).match(form).hasMatch()
                && !form.contains(QLatin1String("DB1234")),
            qPrintable(form + QLatin1Char('\n') + log));
}

QTEST_GUILESS_MAIN(tst_RegistrationRun)
#include "tst_registrationrun.moc"
