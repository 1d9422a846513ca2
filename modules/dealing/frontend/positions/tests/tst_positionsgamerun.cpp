// The whole terminal started with --game-mode and the desk's modules, with the desk's probe that
// deals on the trade table at level 3 and a probe of the dealing window's panels: after the game
// login the panel shows "Trades" with the practice account's money and no rows, the side panel
// its demo body; the deal on the EUR card opens a row at the confirmed rate whose P/L moves with
// the replay; back at level 2 the row's menu offers Close position, Change Limits and Report.

#include "testsupport/gamebundle.h"

#include <QLocale>
#include <QtTest>

class tst_PositionsGameRun : public QObject
{
    Q_OBJECT

private slots:
    void panelFollowsTheGameAccount();
};

void tst_PositionsGameRun::panelFollowsTheGameAccount()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(ZqTest::PrepareGameBundle(bundle, QStringLiteral(ZQ_SHELL_FIXTURES),
        QStringLiteral("libDeskRunProbe.so"), QStringLiteral(ZQ_GAME_FILE), QStringLiteral(ZQ_GAME_CONFIG)));
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_POSITIONS_FIXTURES "/libPositionsRunProbe.so"),
        QStringLiteral("libPositionsRunProbe.so")));
    QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
    const ZqTest::GameRun run
        = ZqTest::RunGameTerminal(bundle, env, bundle.terminal(), { QStringLiteral("--game-mode") }, 150000);
    QVERIFY(run.started);
    const QStringList& received = run.received;
    const QString& log = run.log;
    qInfo().noquote() << received.join('\n');
    QVERIFY2(run.finished, qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("login GameMode")), qPrintable(log));

    // The money in the terminal's number format: the system locale's separators.
    const QLocale system = QLocale::system();
    const QString money = QLatin1Char('5') + system.groupSeparator() + QStringLiteral("000")
        + system.decimalPoint() + QStringLiteral("00");
    QCOMPARE(ZqTest::FixtureValue(received, QStringLiteral("panel shown ")), QStringLiteral("1"));
    QCOMPARE(ZqTest::FixtureValue(received, QStringLiteral("panel title ")), QStringLiteral("Trades"));
    QCOMPARE(ZqTest::FixtureValue(received, QStringLiteral("panel money ")), money);
    QCOMPARE(ZqTest::FixtureValue(received, QStringLiteral("panel rows ")), QStringLiteral("0"));
    QCOMPARE(ZqTest::FixtureValue(received, QStringLiteral("panel footer ")), money);
    QCOMPARE(
        ZqTest::FixtureValue(received, QStringLiteral("side demo ")), QStringLiteral("1 account GAMEMODE"));

    // The deal on the EUR card: one row, bought, the card's lot, at the confirmed rate.
    QCOMPARE(ZqTest::FixtureValue(received, QStringLiteral("row count ")), QStringLiteral("1"));
    const QStringList cells
        = ZqTest::FixtureValue(received, QStringLiteral("row cells ")).split(QLatin1Char('|'));
    QCOMPARE(cells.size(), 8);
    QCOMPARE(cells.at(0), QStringLiteral("Bought"));
    const QRegularExpressionMatch card
        = QRegularExpression(QStringLiteral("^card \\d+ lot (\\d+)$"))
              .match(received.filter(QRegularExpression("^card \\d+ lot ")).value(0));
    QVERIFY2(card.hasMatch(), qPrintable(log));
    QCOMPARE(QString(cells.at(1)).remove(system.groupSeparator()), card.captured(1));
    QVERIFY(cells.at(2).contains(QLatin1String("EUR")));
    const double rate = ZqTest::FixtureValue(received, QStringLiteral("row rate ")).toDouble();
    const double shown = QString(cells.at(3))
                             .trimmed()
                             .remove(system.groupSeparator())
                             .replace(system.decimalPoint(), ".")
                             .toDouble();
    QVERIFY2(
        rate > 0 && qAbs(shown - rate) < 0.00005, qPrintable(cells.at(3) + " / " + QString::number(rate)));
    QVERIFY2(
        !ZqTest::FixtureValue(received, QStringLiteral("row pl moved ")).startsWith(QLatin1String("<none>")),
        qPrintable(log));

    QCOMPARE(ZqTest::FixtureValue(received, QStringLiteral("menu level 2 ")),
        QStringLiteral("Close position|Change Limits|Report"));

    QVERIFY2(run.cleanExit, qPrintable(log));
    QVERIFY2(!run.output.contains("ERROR: AddressSanitizer") && !run.output.contains("runtime error"),
        qPrintable(log));
}

QTEST_GUILESS_MAIN(tst_PositionsGameRun)
#include "tst_positionsgamerun.moc"
