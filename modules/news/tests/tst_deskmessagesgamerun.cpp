// The whole terminal started with --game-mode on Xvfb, with the real modules of the default desk,
// the news module, the viewer and the message store: a probe module works the desk as a user at
// the level the local dealing server gives the practice account. The status bar's tooltip names
// the local news server; the News tab, a headline's body and the news beside the EUR chart follow
// the replay; the first press on a highlighted tool brings its message at the message indicator
// and the pop-up's link opens the message list; a second message comes from pages that Python's
// http.server serves on 127.0.0.1; the File menu's Settings..., About and Exit work. The windows
// are grabbed into ZQ_DESK_SHOTS when set.

#include "testsupport/freeport.h"
#include "testsupport/gamebundle.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QtTest>

class tst_DeskMessagesGameRun : public QObject
{
    Q_OBJECT

private slots:
    void newsAndMessagesAtTheGameLevel();
};

namespace {

// The captures of the first line matching the pattern; empty when none does.
QStringList Match(const QStringList& lines, const QString& pattern)
{
    const QRegularExpression expression(pattern);
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = expression.match(line);
        if (match.hasMatch())
            return match.capturedTexts();
    }
    return {};
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

void tst_DeskMessagesGameRun::newsAndMessagesAtTheGameLevel()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfb.isEmpty())
        QFAIL("xvfb-run is not installed (packages xvfb, xauth)");
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(ZqTest::PrepareGameBundle(bundle, QStringLiteral(ZQ_FIXTURE_DIR),
        QStringLiteral("libDeskMessagesRunProbe.so"), QStringLiteral(ZQ_GAME_FILE),
        QStringLiteral(ZQ_GAME_CONFIG)));
    // The rest of the default desk: the news, the viewer, the store, the drawing tools and the
    // indicators.
    for (const char* name : { "libNewsfeedModule.so", "libNewsPanel.so", "libMailboxModule.so",
             "libDrawingModule.so", "libStudyCalcModule.so" })
        QVERIFY(bundle.addModule(
            QStringLiteral(ZQ_BUILD_DIR "/PlugIns/") + QLatin1String(name), QLatin1String(name)));
    // The pop-up's web view, mapped with the first pop-up.
    QVERIFY(QDir().mkpath(bundle.pluginFolder() + QStringLiteral("/Web")));
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/Web/libZqMessageWeb.so"),
        QStringLiteral("Web/libZqMessageWeb.so")));
    // The shipped keyword files link the headlines to their instruments.
    const QString etc = bundle.resources() + QStringLiteral("/etc/");
    for (const char* name : { "NewsKeyWords.xml", "NewsLinkPhrases.xml" })
        QVERIFY(
            QFile::copy(QStringLiteral(ZQ_NEWS_ETC "/") + QLatin1String(name), etc + QLatin1String(name)));
    // The store's own pages, and message 166 of level 5 from a loopback web server.
    const QString pages = bundle.resources() + QStringLiteral("/asm/messages");
    QVERIFY(QDir().mkpath(pages));
    for (const QFileInfo& page : QDir(QStringLiteral(ZQ_MESSAGES_ASM)).entryInfoList(QDir::Files))
        QVERIFY(QFile::copy(page.filePath(), pages + QLatin1Char('/') + page.fileName()));
    const QString served = bundle.path() + QStringLiteral("/served");
    QVERIFY(QDir().mkpath(served));
    QVERIFY(Write(served + QStringLiteral("/166_header.html"),
        "<html><head><title>Level five over the wire</title></head><body><p>Served on the loopback.</p>"
        "</body></html>"));
    QVERIFY(Write(served + QStringLiteral("/166_body.html"),
        "<html><body><h3>Level five over the wire</h3><p>Served on the loopback.</p></body></html>"));
    const int port = ZqTest::FreePort();
    QFile shipped(QStringLiteral(ZQ_MESSAGES_PATHS));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QByteArray paths = shipped.readAll();
    const QByteArray base = "http://127.0.0.1:" + QByteArray::number(port) + '/';
    paths.replace("file://messages/166_header.html", base + "166_header.html");
    paths.replace("file://messages/166_body.html", base + "166_body.html");
    QVERIFY(Write(etc + QStringLiteral("messagePaths.xml"), paths));
    QProcess web;
    web.setProcessChannelMode(QProcess::MergedChannels);
    web.start(QStringLiteral("python3"),
        { QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("--bind"),
            QStringLiteral("127.0.0.1"), QStringLiteral("--directory"), served, QString::number(port) });
    QVERIFY(web.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(
        [port] {
            QTcpSocket socket;
            socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(port));
            return socket.waitForConnected(500);
        }(),
        20000);

    // The system browser: a stub that writes down its argument; the probe's handlers keep it idle.
    const QString stubs = bundle.path() + QStringLiteral("/stubs");
    const QString opened = bundle.path() + QStringLiteral("/opened.txt");
    QVERIFY(QDir().mkpath(stubs));
    QVERIFY(Write(
        stubs + QStringLiteral("/xdg-open"), "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$ZQ_OPENED_FILE\"\n"));
    QVERIFY(QFile(stubs + QStringLiteral("/xdg-open"))
                .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
    env.insert(QStringLiteral("PATH"), stubs + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    env.insert(QStringLiteral("ZQ_OPENED_FILE"), opened);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--disable-gpu"));
    // The web engine's sandbox is the terminal's own business: started as root it turns it off
    // itself, so the run gets no setting of it.
    env.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    const ZqTest::GameRun run = ZqTest::RunGameTerminal(bundle, env, xvfb,
        { QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x900x24"),
            bundle.terminal(), QStringLiteral("--game-mode") },
        400000);
    web.terminate();
    web.waitForFinished(5000);
    const QByteArray webLog = web.readAll();
    QVERIFY(run.started);
    const QStringList& received = run.received;
    const QString log = run.log + QStringLiteral("\n--- web\n") + QString::fromUtf8(webLog);
    qInfo().noquote() << received.join('\n');
    QVERIFY2(run.finished, qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("login GameMode")), qPrintable(log));
    // The default configuration the core made carries the news, the viewer and the store.
    const QStringList configured = bundle.configuredModules();
    for (const char* name : { "libNewsfeedModule.so", "libNewsPanel.so", "libMailboxModule.so" })
        QVERIFY2(configured.contains(QLatin1String(name)), qPrintable(configured.join(QLatin1Char(' '))));

    // Level 2 from the local dealing server, with no request of the probe.
    QVERIFY2(received.contains(QStringLiteral("level 2 asked 0")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("desk level 2")), qPrintable(log));
    // 1. The connection tooltip names the local news server.
    QVERIFY2(!Match(received, QStringLiteral("^status tip .*127\\.0\\.0\\.1 Connected")).isEmpty(),
        qPrintable(log));

    // 2. The News tab lists the replayed headlines newest first, and one more comes in at the top.
    QVERIFY2(received.contains(QStringLiteral("news tab News")), qPrintable(log));
    QVERIFY2(!Match(received, QStringLiteral("^news shown 1 rows [1-9]\\d* newest first 1$")).isEmpty(),
        qPrintable(log));
    const QStringList first
        = Match(received, QStringLiteral("^headline (\\d+) Market update (\\d+): EUR at (\\d\\.\\d{5})$"));
    QVERIFY2(first.size() == 4, qPrintable(log));
    const QStringList grown = Match(
        received, QStringLiteral("^news grew rows \\d+ newest first 1 first (\\d+) Market update (\\d+):"));
    QVERIFY2(grown.size() == 3, qPrintable(log));
    QVERIFY(grown[1].toInt() > first[1].toInt());
    QVERIFY(grown[2].toInt() > first[2].toInt());

    // 3. The newest headline's body window: the text the game holds for it (the price to four places).
    QVERIFY2(!Match(received,
                 QStringLiteral("^body headline \\d\\d:\\d\\d \\d\\d\\.\\d\\d  Market update %1: EUR at %2$")
                     .arg(first[2], first[3]))
                  .isEmpty(),
        qPrintable(log));
    const QStringList body = Match(received,
        QStringLiteral("^body text Session note %1\\.\\|Traders watch the (\\d\\.\\d{4}) level\\.$")
            .arg(first[2]));
    QVERIFY2(body.size() == 2, qPrintable(log));
    QVERIFY2(std::abs(body[1].toDouble() - first[3].toDouble()) < 0.0001, qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("body closed 1")), qPrintable(log));

    // 4. The EUR chart's news: the panel beside it lists the headlines from A, newest first; a
    // press on a marker selects its row, a click on a row the marker.
    QVERIFY2(received.contains(QStringLiteral("switches 1 1")), qPrintable(log));
    QVERIFY2(!Match(received, QStringLiteral("^panel header News for \\S+")).isEmpty(), qPrintable(log));
    const QStringList row0 = Match(received, QStringLiteral("^panel row 0 A Market update (\\d+): EUR at "));
    const QStringList row1 = Match(received, QStringLiteral("^panel row 1 B Market update (\\d+): EUR at "));
    QVERIFY2(row0.size() == 2 && row1.size() == 2 && row0[1].toInt() > row1[1].toInt(), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("marker 1")), qPrintable(log));
    QVERIFY2(!Match(received, QStringLiteral("^select 3001 count 1 id \\d+$")).isEmpty(), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("panel current after marker 0")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("panel current after click 1")), qPrintable(log));
    QVERIFY2(!Match(received, QStringLiteral("^select 3002 count 1 id \\d+$")).isEmpty(), qPrintable(log));

    // 5. Message 151 of the horizontal-line button from the store's own pages, then 166 of the
    // switch to level 5 over HTTP: each pops up at the indicator, which counts it, and
    // the pop-up's link opens the list, where a click reads it.
    QVERIFY2(received.contains(QStringLiteral("indicator before createHLineElement No messages")),
        qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral(
                 "pop-up 151 title The horizontal line above the indicator 1 indicator Messages (1)")),
        qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("list 151 title Messages (1) pop-up gone 1")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("read 151 list title No messages indicator No messages")),
        qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("indicator before level 5 No messages")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("level 5 asked 5")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral(
                 "pop-up 166 title Level five over the wire above the indicator 1 indicator Messages (1)")),
        qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("read 166 list title No messages indicator No messages")),
        qPrintable(log));
    QVERIFY2(
        webLog.contains("GET /166_header.html") && webLog.contains("GET /166_body.html"), qPrintable(log));

    // 6. Settings... in game mode: the proxy page's row is grey and does not open; Save and Close
    // closes the window. About lists every loaded module, the core first; Exit asks.
    QVERIFY2(received.contains(QStringLiteral("menu Settings... 1")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("settings shown mainSettings proxy enabled 0 main enabled 1")),
        qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("settings after the proxy row mainSettings")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("settings closed 1")), qPrintable(log));
    const QStringList about = Match(received, QStringLiteral("^about modules (.*)$"));
    QVERIFY2(about.size() == 2, qPrintable(log));
    const QStringList modules = about[1].split(QLatin1Char('|'));
    // The core, then the fourteen modules and the probe.
    QCOMPARE(modules.size(), 16);
    QVERIFY2(modules.first().contains(QLatin1String("Core")), qPrintable(about[1]));
    QVERIFY2(modules.contains(QStringLiteral("Fixture.Desk messages run probe")), qPrintable(about[1]));
    QVERIFY2(received.contains(QStringLiteral("exit asked")), qPrintable(log));

    // 7. The About box's link reached the probe's handler, and no browser started.
    QVERIFY2(!Match(received, QStringLiteral("^browsed (https?|mailto):")).isEmpty(), qPrintable(log));
    QVERIFY2(!QFile::exists(opened), qPrintable(log));
    QVERIFY2(run.cleanExit, qPrintable(log));
    QVERIFY2(!run.output.contains("ERROR: AddressSanitizer") && !run.output.contains("runtime error"),
        qPrintable(log));
}

QTEST_GUILESS_MAIN(tst_DeskMessagesGameRun)
#include "tst_deskmessagesgamerun.moc"
