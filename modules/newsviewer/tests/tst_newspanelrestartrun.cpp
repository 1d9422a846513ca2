// The whole terminal started twice with --game-mode, the news module and the viewer. In the first
// start a probe module turns the chart's two news switches on with the mouse, waits for the panel's
// headlines, zooms the chart out with the minus key and exits through the File menu; the second
// start reads the desk back: both switches pressed, the panel beside the chart, and the chart's
// bars the same distance apart.

#include "testsupport/gamebundle.h"

#include <QtTest>

class tst_NewsPanelRestartRun : public QObject
{
    Q_OBJECT
private slots:
    void panelAndZoomComeBack();
};

namespace {

// "bars 24 width 785": the bars on screen and the chart's width.
QPair<int, int> BarsAndWidth(const QString& text)
{
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("^bars (\\d+) width (\\d+)$")).match(text);
    return match.hasMatch() ? qMakePair(match.captured(1).toInt(), match.captured(2).toInt())
                            : qMakePair(-1, -1);
}

} // namespace

void tst_NewsPanelRestartRun::panelAndZoomComeBack()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(ZqTest::PrepareGameBundle(bundle, QStringLiteral(ZQ_PROBE_DIR),
        QStringLiteral("libPanelRunProbe.so"), QStringLiteral(ZQ_GAME_FILE), QStringLiteral(ZQ_GAME_CONFIG)));
    for (const char* name : { "libNewsfeedModule.so", "libNewsPanel.so" })
        QVERIFY(bundle.addModule(
            QStringLiteral(ZQ_BUILD_DIR "/PlugIns/") + QLatin1String(name), QLatin1String(name)));
    for (const char* name : { "NewsKeyWords.xml", "NewsLinkPhrases.xml" })
        QVERIFY(QFile::copy(QStringLiteral(ZQ_NEWS_ETC "/") + QLatin1String(name),
            bundle.resources() + QStringLiteral("/etc/") + QLatin1String(name)));
    const QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);

    QProcessEnvironment first = env;
    first.insert(QStringLiteral("ZQ_PANEL_RUN_MODE"), QStringLiteral("first"));
    const ZqTest::GameRun before = ZqTest::RunGameTerminal(
        bundle, first, bundle.terminal(), { QStringLiteral("--game-mode") }, 230000);
    QVERIFY(before.started);
    qInfo().noquote() << before.received.join('\n');
    QVERIFY2(before.finished && before.cleanExit, qPrintable(before.log));
    QVERIFY2(before.received.contains(QStringLiteral("switches 1 1")), qPrintable(before.log));
    QVERIFY2(before.received.contains(QStringLiteral("exit question 1")), qPrintable(before.log));
    const QPair<int, int> left = BarsAndWidth(ZqTest::FixtureValue(before.received, QStringLiteral("zoom ")));
    QVERIFY2(left.first > 10, qPrintable(before.log));
    QVERIFY(QFile::remove(bundle.recordFile()));

    QProcessEnvironment second = env;
    second.insert(QStringLiteral("ZQ_PANEL_RUN_MODE"), QStringLiteral("second"));
    const ZqTest::GameRun after = ZqTest::RunGameTerminal(
        bundle, second, bundle.terminal(), { QStringLiteral("--game-mode") }, 230000);
    QVERIFY(after.started);
    qInfo().noquote() << after.received.join('\n');
    QVERIFY2(after.finished && after.cleanExit, qPrintable(after.log));
    QCOMPARE(ZqTest::FixtureValue(after.received, QStringLiteral("restored switches ")),
        QStringLiteral("1 1 panel 1"));
    const QPair<int, int> back
        = BarsAndWidth(ZqTest::FixtureValue(after.received, QStringLiteral("restored zoom ")));
    QCOMPARE(back, left);
    for (const ZqTest::GameRun* run : { &before, &after })
        QVERIFY2(!run->output.contains("ERROR: AddressSanitizer") && !run->output.contains("runtime error"),
            qPrintable(run->log));
}

QTEST_GUILESS_MAIN(tst_NewsPanelRestartRun)
#include "tst_newspanelrestartrun.moc"
