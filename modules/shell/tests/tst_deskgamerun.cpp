// The whole terminal started with --game-mode, with the real modules of the default desk: after
// the game account's own login the desk shows what the local servers replay. A probe module in
// the terminal reads the quotes table twice, counts the chart frame's pages and buttons and reads
// the status bar's connection section; at level 3 (asked for as the dealing desk asks for a
// server's skill level) it double-clicks Buy on the trade table's EUR card and follows the deal
// to the local dealing server's position, then types a lot off the step and reads the refusal; then
// levels 5, 2 and 1, where the dealing window fills the frame right of the quotes. The window is grabbed at
// each level into ZQ_DESK_SHOTS when set.

#include "testsupport/gamebundle.h"

#include <QLocale>
#include <QtTest>

class tst_DeskGameRun : public QObject
{
    Q_OBJECT

private slots:
    void deskShowsTheReplay();
};

namespace {

int Number(const QStringList& lines, const QString& pattern)
{
    const QRegularExpression expression(pattern);
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = expression.match(line);
        if (match.hasMatch())
            return match.captured(1).toInt();
    }
    return -1;
}
} // namespace

void tst_DeskGameRun::deskShowsTheReplay()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(ZqTest::PrepareGameBundle(bundle, QStringLiteral(ZQ_FIXTURE_DIR),
        QStringLiteral("libDeskRunProbe.so"), QStringLiteral(ZQ_GAME_FILE), QStringLiteral(ZQ_GAME_CONFIG)));
    // The game desk starts at level 2, where the status bar counts the news link as well.
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libNewsfeedModule.so"),
        QStringLiteral("libNewsfeedModule.so")));
    QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
    const ZqTest::GameRun run
        = ZqTest::RunGameTerminal(bundle, env, bundle.terminal(), { QStringLiteral("--game-mode") }, 120000);
    QVERIFY(run.started);
    const QStringList& received = run.received;
    const QString& log = run.log;
    qInfo().noquote() << received.join('\n');
    QVERIFY2(run.finished, qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("login GameMode")), qPrintable(log));

    // A row per instrument of the account; the replayed ones moved Time Mid and most of them Mid
    // after the first reading, every other row shows "n/a" in both.
    const int instruments = Number(received, QStringLiteral("^instruments (\\d+)$"));
    QVERIFY2(instruments > 0, qPrintable(log));
    QCOMPARE(Number(received, QStringLiteral("^rows (\\d+)$")), instruments);
    const int quoted = Number(received, QStringLiteral("^quoted (\\d+) "));
    QVERIFY2(quoted > 0, qPrintable(log));
    QCOMPARE(Number(received, QStringLiteral("^quoted \\d+ time changed (\\d+) ")), quoted);
    // A quiet instrument may keep its price over the readings; most move.
    QVERIFY2(Number(received, QStringLiteral(" mid changed (\\d+) ")) * 2 > quoted, qPrintable(log));
    QCOMPARE(Number(received, QStringLiteral("^quoted .* unquoted (\\d+)$")), instruments - quoted);

    // One chart page and one instrument button per instrument of the storage.
    QCOMPARE(Number(received, QStringLiteral("^charts (\\d+) ")), instruments);
    QCOMPARE(Number(received, QStringLiteral("^charts \\d+ buttons (\\d+)$")), instruments);

    // The link and dealing modules' reports reached the connection section.
    QVERIFY2(received.contains(
                 QRegularExpression(QStringLiteral("^status 1 Connected to server\\|:/connect\\.png\\|.+"))),
        qPrintable(log));

    // Level 3 builds the trade table behind the quotes without turning the card; its switch turns
    // the card; Buy on the EUR card is processed, confirmed and booked at the confirmed rate, and the card is
    // Enabled again.
    QVERIFY2(received.contains(QRegularExpression(QStringLiteral("^trade table [1-9]\\d* turned 0$"))),
        qPrintable(log));
    // Every card's flags exist, the metals' among them.
    QVERIFY2(received.contains(QStringLiteral("pictures missing 0")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("turned by the switch 1")), qPrintable(log));
    const int process = int(received.indexOf(QStringLiteral("notice 3")));
    QVERIFY2(process >= 0, qPrintable(log));
    QVERIFY2(received.indexOf(QStringLiteral("notice 5"), process) > process, qPrintable(log));
    const int lot = Number(received, QStringLiteral("^card \\d+ lot (\\d+)$"));
    QVERIFY2(lot > 0, qPrintable(log));
    QCOMPARE(Number(received, QStringLiteral("^added \\S*EUR\\S* long lot (\\d+)$")), lot);
    QVERIFY2(received.contains(QStringLiteral("listed long at the rate 1")), qPrintable(log));
    QCOMPARE(Number(received, QStringLiteral("^card enabled 1 lot (\\d+)$")), lot);
    // The deal's confirmation names it at the confirmed price, and its Close button closes it.
    const int confirmed = int(received.indexOf(
        QRegularExpression(QStringLiteral("^confirmation Bought %1 EUR\\S* at [0-9.]+\\|\\S+\\|[0-9.]+$")
                               .arg(QLocale(QLocale::English).toString(lot)))));
    QVERIFY2(confirmed >= 0, qPrintable(log));
    QVERIFY2(
        received.indexOf(QStringLiteral("confirmation closed 1"), confirmed) > confirmed, qPrintable(log));
    // With the position open the card's request opens the deal form filled: the lot, Buy; a
    // take-profit typed in and the deal button pressed, the confirmation carries that limit and
    // the form closes.
    const int form
        = int(received.indexOf(QRegularExpression(QStringLiteral("^deal form .+\\|%1\\|1$").arg(lot))));
    QVERIFY2(form >= 0, qPrintable(log));
    QVERIFY2(received.indexOf(QStringLiteral("deal button enabled 1"), form) > form, qPrintable(log));
    const int takeProfit = Number(received, QStringLiteral("^take profit set (\\d+)$"));
    QVERIFY2(takeProfit > 0, qPrintable(log));
    QVERIFY2(received.contains(QRegularExpression(
                 QStringLiteral("^confirmation Bought .*\\|%1\\.00\\|[0-9.]+$").arg(takeProfit))),
        qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("deal form closed 1")), qPrintable(log));
    // A lot off the step, typed into the card, is refused in the dealing desk's message form with
    // the terminal's event code, and the form's Close button closes it.
    const int refusal
        = int(received.indexOf(QRegularExpression(QStringLiteral("^refusal .*multiple of.*M104$"))));
    QVERIFY2(refusal >= 0, qPrintable(log));
    QVERIFY2(received.indexOf(QStringLiteral("refusal closed 1"), refusal) > refusal, qPrintable(log));

    // Level 5 shows the quotes table alone, with its columns, where the tables card was; back at
    // level 2 the default desk's card has no trade table.
    QVERIFY2(received.contains(QStringLiteral("level 5 columns 1")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("level 5 tables card 0")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("level 2 trade table gone 1")), qPrintable(log));
    // At level 1 the dealing window fills the frame right of the quotes: no empty grey area.
    const QRegularExpression frame(
        QStringLiteral("^level 1 dealing frame (\\d+)x(\\d+) covered (\\d+) dominant (\\d+)$"));
    QStringList frameLines = received.filter(frame);
    QVERIFY2(!frameLines.isEmpty(), qPrintable(log));
    const QRegularExpressionMatch measured = frame.match(frameLines.front());
    QVERIFY2(measured.captured(1).toInt() > 300 && measured.captured(2).toInt() > 150,
        qPrintable(frameLines.front()));
    QVERIFY2(measured.captured(3).toInt() >= 90, qPrintable(frameLines.front()));
    QVERIFY2(measured.captured(4).toInt() < 90, qPrintable(frameLines.front()));

    QVERIFY2(received.contains(QStringLiteral("logged out")), qPrintable(log));
    QVERIFY2(run.cleanExit, qPrintable(log));
    QVERIFY2(!run.output.contains("ERROR: AddressSanitizer") && !run.output.contains("runtime error"),
        qPrintable(log));
}

QTEST_GUILESS_MAIN(tst_DeskGameRun)
#include "tst_deskgamerun.moc"
