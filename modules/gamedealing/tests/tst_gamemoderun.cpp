// The whole terminal as a user starts it with no broker: the real modules of the default desk
// and the start option --game-mode. Game mode comes on through the dealing module, the game
// account logs in by itself on the local servers, a bought position is confirmed by the local
// dealing server, listed, closed again, and the terminal ends with exit code 0. Before that, the
// same bundle is started once and ended by SIGTERM while the replay runs, just after the message of
// a highlighted tool has come in: it ends cleanly and leaves its desk, its settings, the news
// desktop and the message store's files whole for the start that trades, which restores that desk
// and shows the kept message as unread.

#include "testsupport/gamebundle.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

class tst_GameModeRun : public QObject
{
    Q_OBJECT

private slots:
    void startsInGameModeAndTrades();
};

namespace {
// Every settings file under folder (all are XML), each with whether it reads to its end without an
// error.
QMap<QString, bool> XmlFiles(const QString& folder)
{
    QMap<QString, bool> files;
    QDirIterator it(folder, { QStringLiteral("*.xml"), QStringLiteral("*.qvd"), QStringLiteral("*.qxf") },
        QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QXmlStreamReader reader;
        if (file.open(QIODevice::ReadOnly))
            reader.setDevice(&file);
        bool root = false;
        while (file.isOpen() && !reader.atEnd())
            root = reader.readNext() == QXmlStreamReader::StartElement || root;
        files.insert(QDir(folder).relativeFilePath(it.filePath()), root && !reader.hasError());
    }
    return files;
}

// How many elements of that name the XML file holds.
// A money text of the forms in the terminal's number format, or in the C one.
double Amount(const QString& text)
{
    bool ok = false;
    const double value = QLocale::system().toDouble(text, &ok);
    return ok ? value : QLocale::c().toDouble(QString(text).remove(QLatin1Char(',')));
}

int Elements(const QString& path, const QString& name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QXmlStreamReader reader(&file);
    int count = 0;
    while (!reader.atEnd())
        count += reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name;
    return reader.hasError() ? -1 : count;
}

// The identifiers of every quotes table's saved list in the desk, one list per table.
QList<QStringList> TableLists(const QString& path)
{
    QList<QStringList> lists;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lists;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("Table")
            && reader.attributes().hasAttribute(QStringLiteral("Instruments")))
            lists << reader.attributes()
                         .value(QStringLiteral("Instruments"))
                         .toString()
                         .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return lists;
}

// Each table's list names each instrument once.
bool EachOnce(const QList<QStringList>& lists)
{
    for (const QStringList& list : lists)
        if (QSet<QString>(list.begin(), list.end()).size() != list.size())
            return false;
    return true;
}
} // namespace

void tst_GameModeRun::startsInGameModeAndTrades()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(ZqTest::PrepareGameBundle(bundle, QStringLiteral(ZQ_FIXTURE_DIR),
        QStringLiteral("libGameRunProbe.so"), QStringLiteral(ZQ_GAME_FILE), QStringLiteral(ZQ_GAME_CONFIG)));
    // The news, the viewer and the message store with its own pages, as the default desk has them.
    for (const char* name : { "libNewsfeedModule.so", "libNewsPanel.so", "libMailboxModule.so" })
        QVERIFY(bundle.addModule(
            QStringLiteral(ZQ_BUILD_DIR "/PlugIns/") + QLatin1String(name), QLatin1String(name)));
    // The pop-up's web view, mapped with the first pop-up.
    QVERIFY(QDir().mkpath(bundle.pluginFolder() + QStringLiteral("/Web")));
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/Web/libZqMessageWeb.so"),
        QStringLiteral("Web/libZqMessageWeb.so")));
    QVERIFY(QFile::copy(QStringLiteral(ZQ_MESSAGES_DIR "/messagePaths.xml"),
        bundle.resources() + QStringLiteral("/etc/messagePaths.xml")));
    const QString pages = bundle.resources() + QStringLiteral("/asm/messages");
    QVERIFY(QDir().mkpath(pages));
    for (const QFileInfo& page :
        QDir(QStringLiteral(ZQ_MESSAGES_DIR "/asm/messages")).entryInfoList(QDir::Files))
        QVERIFY(QFile::copy(page.filePath(), pages + QLatin1Char('/') + page.fileName()));
    QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
    // The message pop-up is a web view, which wants a real display: an X server of the test's own,
    // so that SIGTERM reaches the terminal itself.
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"),
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("1280x900x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp") });
    if (!xvfb.waitForStarted())
        QFAIL("Xvfb is not installed (package xvfb)");
    QTRY_VERIFY_WITH_TIMEOUT(xvfb.canReadLine(), 20000);
    const QByteArray display = xvfb.readLine().trimmed();
    QVERIFY(!display.isEmpty());
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(display));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const auto stopX = qScopeGuard([&xvfb] {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    });

    QProcessEnvironment watching = env;
    watching.insert(QStringLiteral("ZQ_GAME_RUN_STEPS"), QStringLiteral("watch"));
    const ZqTest::GameRun ended = ZqTest::RunGameTerminal(bundle, watching, bundle.terminal(),
        { QStringLiteral("--game-mode") }, 120000, QStringLiteral("message announced"));
    QVERIFY(ended.started);
    QVERIFY2(ended.finished && ended.cleanExit, qPrintable(ended.log));
    QVERIFY2(ended.received.contains(QStringLiteral("login GameMode")), qPrintable(ended.log));
    QVERIFY2(ended.received.contains(QStringLiteral("message announced")), qPrintable(ended.log));
    QVERIFY2(!ended.output.contains("ERROR: AddressSanitizer") && !ended.output.contains("runtime error"),
        qPrintable(ended.log));
    // The window's and the game account's desks and the settings, each whole; the start below
    // reads the window's desk and the settings.
    const QMap<QString, bool> written = XmlFiles(bundle.path());
    for (const QString& name : { QStringLiteral("maindesktop.xml"), QStringLiteral("userdesktop.xml"),
             QStringLiteral("newsDesktop.xml"), QStringLiteral("MailboxModule.xml"),
             QStringLiteral("loadedMessages.xml") })
        QVERIFY2(std::any_of(written.keyBegin(), written.keyEnd(),
                     [&](const QString& path) { return path.endsWith(name); }),
            qPrintable(name));
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        QVERIFY2(it.value(), qPrintable(it.key()));
    // The message's file, read with Python's struct: whole, the page's title as its header.
    const QString kept = bundle.userData() + QStringLiteral("/users/GameMode/Messages/new");
    const QFileInfoList files = QDir(kept).entryInfoList(QDir::Files);
    QCOMPARE(files.size(), 1);
    for (const QFileInfo& file : files) {
        QProcess reader;
        reader.start(QStringLiteral("python3"), { QStringLiteral(ZQ_MESSAGES_READER), file.filePath() });
        QVERIFY(reader.waitForFinished(30000));
        const QJsonObject message = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
        // The store's own number names the file.
        QCOMPARE(QString::number(message.value(QStringLiteral("id")).toInt()), file.fileName());
        QCOMPARE(message.value(QStringLiteral("header")).toString(), QStringLiteral("The horizontal line"));
        QVERIFY(message.value(QStringLiteral("bodyTerminated")).toBool());
        // The body's length field counts the bytes to the file's end.
        const int lengthAt = message.value(QStringLiteral("version")).toInt() == 1 ? 1844 : 4916;
        QVERIFY(message.value(QStringLiteral("bodyLength")).toInt() > 0);
        QCOMPARE(message.value(QStringLiteral("bodyLength")).toInt() + lengthAt + 4, int(file.size()));
    }
    QVERIFY(QFile::remove(bundle.recordFile()));
    // The trading start restores this desk, on the ports the ended run's servers left in TIME_WAIT.
    const QString desk = bundle.userData() + QStringLiteral("/users/GameMode/userdesktop.xml");
    const int charts = Elements(desk, QStringLiteral("Graphic"));
    const int lines = Elements(desk, QStringLiteral("Primitive"));
    QVERIFY(charts > 0 && lines >= charts);
    // The quotes table was filled once: by the default instruments, each once.
    const QList<QStringList> tables = TableLists(desk);
    QVERIFY(!tables.isEmpty() && !tables.first().isEmpty());
    QVERIFY2(EachOnce(tables), qPrintable(tables.first().join(';')));

    const ZqTest::GameRun run
        = ZqTest::RunGameTerminal(bundle, env, bundle.terminal(), { QStringLiteral("--game-mode") }, 120000);
    QVERIFY(run.started);
    const QStringList& received = run.received;
    const QString& log = run.log;
    QVERIFY2(run.finished, qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("main window")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("login GameMode")), qPrintable(log));
    // The store read the kept message back: it counts as unread.
    QVERIFY2(received.contains(QStringLiteral("indicator Messages (1)")), qPrintable(log));
    // The replay's quote of the first instrument reached a subscriber of the link module.
    QVERIFY2(received.contains(QStringLiteral("quote 1")), qPrintable(log));
    const int added = int(received.indexOf(QRegularExpression(QStringLiteral("^added \\w+ long priced$"))));
    QVERIFY2(added >= 0, qPrintable(log));
    QVERIFY2(received.indexOf(QStringLiteral("listed 1"), added) > added, qPrintable(log));
    // The account information as the menu bar opens it: the balance, then with the position
    // open reserves above 0 and less available than the balance.
    QVERIFY2(received.contains(QStringLiteral("information start shown 0")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("information open shown 0")), qPrintable(log));
    const QStringList start
        = ZqTest::FixtureValue(received, QStringLiteral("information start ")).split(QLatin1Char('|'));
    const QStringList open
        = ZqTest::FixtureValue(received, QStringLiteral("information open ")).split(QLatin1Char('|'));
    // Balance, current result, funds, reserves, available, usage, margin level.
    QCOMPARE(start.size(), 7);
    QCOMPARE(open.size(), 7);
    QVERIFY2(Amount(start[0]) > 0, qPrintable(start.join('|')));
    QCOMPARE(Amount(start[3]), 0.0);
    QCOMPARE(start[6], QStringLiteral("-"));
    QVERIFY2(Amount(open[3]) > 0, qPrintable(open.join('|')));
    QVERIFY2(Amount(open[4]) < Amount(open[0]), qPrintable(open.join('|')));
    QVERIFY2(open[6] != QLatin1String("-"), qPrintable(open.join('|')));
    const int deleted
        = int(received.indexOf(QRegularExpression(QStringLiteral("^deleted \\w+ long priced$"))));
    QVERIFY2(deleted > added, qPrintable(log));
    QVERIFY2(received.indexOf(QStringLiteral("listed 0"), deleted) > deleted, qPrintable(log));
    QVERIFY2(received.indexOf(QStringLiteral("logged out"), deleted) > deleted, qPrintable(log));
    QVERIFY2(run.cleanExit, qPrintable(log));
    // Every chart came back with its lines and was saved again with them.
    QCOMPARE(Elements(desk, QStringLiteral("Graphic")), charts);
    QCOMPARE(Elements(desk, QStringLiteral("Primitive")), lines);
    // The second start restored the table from the desk instead of adding the defaults again.
    QCOMPARE(TableLists(desk), tables);
    const QMap<QString, bool> rewritten = XmlFiles(bundle.path());
    for (auto it = rewritten.cbegin(); it != rewritten.cend(); ++it)
        QVERIFY2(it.value(), qPrintable(it.key()));
    QVERIFY2(!run.output.contains("ERROR: AddressSanitizer") && !run.output.contains("runtime error"),
        qPrintable(log));
}

QTEST_GUILESS_MAIN(tst_GameModeRun)
#include "tst_gamemoderun.moc"
