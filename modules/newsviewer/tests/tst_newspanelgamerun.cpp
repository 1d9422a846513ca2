// The whole terminal started with --game-mode with the real modules of the default desk, the news
// module and the viewer: a probe module in the terminal asks for level 2, turns the EUR chart's
// news switches on with the mouse and reads the panel beside the chart as the replayed headlines
// arrive, then carries a choice from a chart marker to the panel, keeps it there while the next
// headline arrives, carries a choice from the panel to the chart, and switches the chart to
// GBP/USD with a click on its row of the quotes list. The window is grabbed into ZQ_NEWS_SHOTS when set.

#include "testsupport/gamebundle.h"

#include <QtTest>

class tst_NewsPanelGameRun : public QObject
{
    Q_OBJECT
private slots:
    void panelListsTheReplayedHeadlines();
};

void tst_NewsPanelGameRun::panelListsTheReplayedHeadlines()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(ZqTest::PrepareGameBundle(bundle, QStringLiteral(ZQ_PROBE_DIR),
        QStringLiteral("libPanelRunProbe.so"), QStringLiteral(ZQ_GAME_FILE), QStringLiteral(ZQ_GAME_CONFIG)));
    for (const char* name : { "libNewsfeedModule.so", "libNewsPanel.so" })
        QVERIFY(bundle.addModule(
            QStringLiteral(ZQ_BUILD_DIR "/PlugIns/") + QLatin1String(name), QLatin1String(name)));
    // The shipped keyword files link the headlines to their instruments.
    for (const char* name : { "NewsKeyWords.xml", "NewsLinkPhrases.xml" })
        QVERIFY(QFile::copy(QStringLiteral(ZQ_NEWS_ETC "/") + QLatin1String(name),
            bundle.resources() + QStringLiteral("/etc/") + QLatin1String(name)));
    QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
    const ZqTest::GameRun run
        = ZqTest::RunGameTerminal(bundle, env, bundle.terminal(), { QStringLiteral("--game-mode") }, 600000);
    QVERIFY(run.started);
    const QStringList& received = run.received;
    const QString& log = run.log;
    qInfo().noquote() << received.join('\n');
    QVERIFY2(run.finished, qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("login GameMode")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("switches 1 1")), qPrintable(log));
    QVERIFY2(received.contains(QRegularExpression(QStringLiteral("^panel header News for \\S+"))),
        qPrintable(log));
    // The replayed EUR headlines, newest first.
    const int first = int(
        received.indexOf(QRegularExpression(QStringLiteral("^row 0 Market update (\\d+): EUR at .*$"))));
    const int second = int(
        received.indexOf(QRegularExpression(QStringLiteral("^row 1 Market update (\\d+): EUR at .*$"))));
    QVERIFY2(first >= 0 && second > first, qPrintable(log));
    const auto number = [&](int line) {
        return QRegularExpression(QStringLiteral("Market update (\\d+)"))
            .match(received[line])
            .captured(1)
            .toInt();
    };
    QVERIFY2(number(first) > number(second), qPrintable(log));
    // A press on the newest marker selects the top row; a click on the second row goes to the
    // chart as one record.
    QVERIFY2(received.contains(QStringLiteral("marker 1")), qPrintable(log));
    // The tip over the marker gives the headline's time and title.
    QVERIFY2(received.contains(QRegularExpression(
                 QStringLiteral("^tip .*\\d\\d:\\d\\d Market update \\d+: EUR at \\d\\.\\d{5}( \\|.*)?$"))),
        qPrintable(log));
    QVERIFY2(received.contains(QRegularExpression(QStringLiteral("^select 3001 count 1 id \\d+$"))),
        qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("panel current after marker 0")), qPrintable(log));
    // The next headline moves the rows down under the choice: the choice stays on its headline,
    // the chart is told nothing and stays at its newest bars.
    QCOMPARE(ZqTest::FixtureValue(received, QStringLiteral("next headline ")),
        QStringLiteral("current 1 kept 1 announced 0 live 1"));
    QVERIFY2(received.contains(QStringLiteral("panel current after click 1")), qPrintable(log));
    QVERIFY2(received.contains(QRegularExpression(QStringLiteral("^select 3002 count 1 id \\d+$"))),
        qPrintable(log));
    // The panel follows the chart it stands beside to another instrument; the replay's headlines
    // are all about EUR, so none of them is listed for GBP/USD.
    QCOMPARE(ZqTest::FixtureValue(received, QStringLiteral("instrument header ")),
        QStringLiteral("News for GBP/USD"));
    const QStringList gbp = received.filter(QRegularExpression(QStringLiteral("^instrument row \\d+ ")));
    for (const QString& row : gbp)
        QVERIFY2(!row.contains(QLatin1String("EUR")), qPrintable(row));
    QVERIFY2(received.contains(QStringLiteral("done")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("logged out")), qPrintable(log));
    QVERIFY2(run.cleanExit, qPrintable(log));
    QVERIFY2(!run.output.contains("ERROR: AddressSanitizer") && !run.output.contains("runtime error"),
        qPrintable(log));
}

QTEST_GUILESS_MAIN(tst_NewsPanelGameRun)
#include "tst_newspanelgamerun.moc"
