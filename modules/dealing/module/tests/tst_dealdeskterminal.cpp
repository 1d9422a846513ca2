#include "testsupport/freeport.h"
#include "testsupport/serverconfig.h"
#include "testsupport/terminalbundle.h"

#include <QLibrary>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QtTest>

namespace {
using ZqTest::FreePort;

using ZqTest::GameConfig;
using ZqTest::WriteFile;
} // namespace

// The dealing module in the real terminal, beside a main window that asks it.
class tst_DealDeskTerminal : public QObject
{
    Q_OBJECT

    // The game-mode bundle: the game servers, the link, the desk and the main window fixture, with
    // a game file and configurations on free ports.
    void PrepareGameBundle(TerminalBundle& bundle)
    {
        QVERIFY(bundle.isValid());
        for (const auto& [file, as] : { std::pair { "/PlugIns/libArenaModule.so", "libA_arena.so" },
                 std::pair { "/PlugIns/libLinkModule.so", "libB_link.so" },
                 std::pair { "/PlugIns/libArenaDealing.so", "libC_gamedealing.so" },
                 std::pair { "/PlugIns/libDealDeskModule.so", "libD_dealing.so" } })
            QVERIFY(bundle.addModule(QStringLiteral(ZQ_BUILD_DIR) + QLatin1String(file), as));
        QVERIFY(
            bundle.addModule(QStringLiteral(ZQ_FIXTURE_DIR "/libDeskGameShellFixture.so"), "libZ_shell.so"));
        const QString etc = bundle.resources() + QStringLiteral("/etc");
        QVERIFY(QDir().mkpath(etc));
        QVERIFY(QFile::copy(QStringLiteral(ZQ_GAME_FILE), etc + QStringLiteral("/GMData.qgf")));
        const quint16 quotes = FreePort();
        const quint16 news = FreePort();
        const QString dealing = QStringLiteral(
            "<MFReal><First Address=\"127.0.0.1\" PortData=\"%1\" PortDealer=\"%2\"/></MFReal>")
                                    .arg(FreePort())
                                    .arg(FreePort());
        QVERIFY(WriteFile(etc + QStringLiteral("/gm.cfg"), GameConfig(quotes, news, dealing)));
        QVERIFY(WriteFile(etc + QStringLiteral("/transport.cfg"), GameConfig(FreePort(), FreePort())));
    }
private slots:
    // The web engine (some 150 MB) is mapped when a page first shows, not with the plug-in.
    void loadsWithoutTheWebEngine()
    {
        auto mapped = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
        };
        QVERIFY(!mapped());
        QLibrary module(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libDealDeskModule.so"));
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        QVERIFY(!mapped());
    }

    void loadsRegistersAndTranslates()
    {
        TerminalBundle bundle;
        QVERIFY(bundle.isValid());
        QVERIFY(bundle.addModule(
            QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libDealDeskModule.so"), "libA_dealing.so"));
        QVERIFY(
            bundle.addModule(QStringLiteral(ZQ_FIXTURE_DIR "/libDealDeskShellFixture.so"), "libZ_shell.so"));
        QCOMPARE(bundle.run(), 0);
        const QStringList received = bundle.received();
        const QString log
            = received.join('\n') + QStringLiteral("\n---\n") + QString::fromUtf8(bundle.output());
        QVERIFY2(received.contains("info Traiding module|2.4.2|2|CTranslateDunmere|97"), qPrintable(log));
        QVERIFY2(received.contains("interfaces 1 1"), qPrintable(log));
        QVERIFY2(received.contains("accounts 0 0 0"), qPrintable(log));
        QVERIFY2(received.contains("session 1"), qPrintable(log));
        QVERIFY2(received.contains("create 0"), qPrintable(log));
        QVERIFY2(received.contains("name Trading Platform"), qPrintable(log));
        QVERIFY2(received.contains("texts 901/901"), qPrintable(log));
        QVERIFY(!received.contains(QStringLiteral("shell watchdog")));
        QCOMPARE(received.last(), QStringLiteral("shell 3005"));

        // The texts with Windows-1252 punctuation hold the characters those bytes stand for.
        QProcess iconv;
        iconv.setStandardInputFile(QStringLiteral(ZQ_TEST_DATA_DIR "/fixtures/punctuation-1252.txt"));
        iconv.start(QStringLiteral("iconv"), { "-f", "WINDOWS-1252", "-t", "UTF-8" });
        QVERIFY(iconv.waitForFinished(10000));
        QCOMPARE(iconv.exitCode(), 0);
        const QStringList expected
            = QString::fromUtf8(iconv.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(expected.size(), 14);
        QStringList stored;
        for (const QString& line : received)
            if (line.startsWith(QStringLiteral("text ")))
                stored << line.mid(5);
        stored.sort();
        QStringList sorted = expected;
        sorted.sort();
        QCOMPARE(stored, sorted);
    }

    // A window made by a main window logs in to the local dealing server as "GameMode" once game
    // mode is on, answers the dealing interface for its session and stops with game mode.
    void gameModeWindowLogsIn()
    {
        TerminalBundle bundle;
        PrepareGameBundle(bundle);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(bundle.run(), 0);
        const QStringList received = bundle.received();
        const QString output = QString::fromUtf8(bundle.output());
        const QString log = received.join('\n') + QStringLiteral("\n---\n") + output;
        QVERIFY2(received.contains("create 0"), qPrintable(log));
        QVERIFY2(received.contains("game on 0 state=0"), qPrintable(log));
        QVERIFY2(received.contains("event 16002 GameMode"), qPrintable(log));
        QVERIFY2(received.contains("16000 0 1 1"), qPrintable(log));
        QVERIFY2(received.contains("16001 0 1 GameMode 1"), qPrintable(log));
        QVERIFY2(received.contains("16026 0 13"), qPrintable(log));
        QVERIFY2(received.contains("16027 0 13"), qPrintable(log));
        QVERIFY2(received.contains("16058 0 1"), qPrintable(log));
        QVERIFY2(received.contains("16064 0 1"), qPrintable(log));
        QVERIFY2(received.contains("game off 0"), qPrintable(log));
        QVERIFY2(received.contains("event 16003 GameMode"), qPrintable(log));
        QVERIFY2(received.filter(QStringLiteral("event 16016")).size() >= 1, qPrintable(log));
        // The login pair never reaches the output.
        QVERIFY2(!output.contains(QStringLiteral("GameMode 1")), qPrintable(log));
        QVERIFY(!received.contains(QStringLiteral("shell watchdog")));
        QCOMPARE(received.last(), QStringLiteral("shell 3005"));
        // The log goes to the user's temporary folder (beside the main window's desk file), not
        // to the empty folder the terminal was started in: lines of the core and of two modules,
        // each under its name, and not the login's password.
        QVERIFY(QDir(bundle.workFolder()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        QFile file(bundle.userData() + QStringLiteral("/Temp/terminal1.log"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QSet<QString> sources;
        for (const QString& line : lines)
            sources << line.section(QLatin1Char('\t'), 3, 3);
        const QString text = lines.join('\n');
        for (const char* source : { "main", "IdsModul", "CLinkMod" })
            QVERIFY2(sources.contains(QLatin1String(source)), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("\tmain\tStart program")), qPrintable(text));
        static const QRegularExpression credentials(
            QStringLiteral("GameMode\\W+1\\b|password|passwd"), QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(!text.contains(credentials), qPrintable(text));
    }

    // Another module deals through the dealing interface in game mode: a buy of EUR by 16051
    // opens a position, the opposite deal of the same lot by 16025 closes it.
    void gameModeDealsForAnotherModule()
    {
        TerminalBundle bundle;
        PrepareGameBundle(bundle);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(bundle.run({ QStringLiteral("ZQ_DESK_GAME_DEAL=1") }), 0);
        const QStringList received = bundle.received();
        const QString log
            = received.join('\n') + QStringLiteral("\n---\n") + QString::fromUtf8(bundle.output());
        // The notices of a deal come while its request is handled, before the request's line.
        const QStringList deal = received.filter(
            QRegularExpression(QStringLiteral("^(16051|16025|16006|notice|event 1601[12])")));
        // Before it the login's dealing-enabled notices.
        const int lot = deal.indexOf(QRegularExpression(QStringLiteral("16051 buy 1 lot [1-9][0-9]*")));
        QVERIFY2(lot >= 1, qPrintable(log));
        QCOMPARE(deal.mid(lot - 1),
            QStringList({ QStringLiteral("notice 3"), deal[lot], QStringLiteral("notice 5"),
                QStringLiteral("event 16011 EUR long"), QStringLiteral("16006 0 1 EUR"),
                QStringLiteral("16051 open 1"), QStringLiteral("notice 3"), QStringLiteral("16025 0"),
                QStringLiteral("notice 5"), QStringLiteral("event 16012 EUR long"),
                QStringLiteral("16006 0 0") }));
        QVERIFY2(received.contains("game off 0"), qPrintable(log));
        QVERIFY(!received.contains(QStringLiteral("shell watchdog")));
        QCOMPARE(received.last(), QStringLiteral("shell 3005"));
    }
};

QTEST_MAIN(tst_DealDeskTerminal)
#include "tst_dealdeskterminal.moc"
