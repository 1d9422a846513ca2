// The whole terminal started with --game-mode and the desk's modules, with the desk's probe that
// deals on the trade table at level 3 and a probe of the dealing window: at level 5 the Trade
// item of the deal's row menu opens the deal form on the row's instrument; back at level 2 the
// close button on the chart's position line opens the close form, and a right click on the
// deal's row in the positions panel opens its menu, whose Close position item opens the close
// form on that position; then a right click in the window opens the window's menu, where the
// practice account's password cannot be changed, and "Close this trading session" logs out to
// the shell's login form.

#include "testsupport/gamebundle.h"

#include <QtTest>

class tst_CloseRun : public QObject
{
    Q_OBJECT

private slots:
    void rowMenuOpensTheCloseForm();
};

void tst_CloseRun::rowMenuOpensTheCloseForm()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(ZqTest::PrepareGameBundle(bundle, QStringLiteral(ZQ_SHELL_FIXTURES),
        QStringLiteral("libDeskRunProbe.so"), QStringLiteral(ZQ_GAME_FILE), QStringLiteral(ZQ_GAME_CONFIG)));
    QVERIFY(bundle.addModule(
        QStringLiteral(ZQ_FIXTURE_DIR "/libCloseRunProbe.so"), QStringLiteral("libCloseRunProbe.so")));
    const ZqTest::GameRun run = ZqTest::RunGameTerminal(bundle, ZqTest::GameRunEnvironment(bundle),
        bundle.terminal(), { QStringLiteral("--game-mode") }, 150000);
    QVERIFY(run.started);
    const QStringList& received = run.received;
    const QString& log = run.log;
    qInfo().noquote() << received.join(QLatin1Char('\n'));
    QVERIFY2(run.finished, qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("login GameMode")), qPrintable(log));

    // Trade on the row opens the deal form on its position, which the dialog's close ends.
    const QStringList trade
        = ZqTest::FixtureValue(received, QStringLiteral("trade menu ")).split(QLatin1Char('|'));
    QVERIFY2(trade.contains(QStringLiteral("Trade")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("trade form 1 dialog 1")), qPrintable(log));
    const QString dealForm = ZqTest::FixtureValue(received, QStringLiteral("trade form position "));
    QVERIFY2(dealForm.contains(QLatin1String("EUR")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("trade form closed 1")), qPrintable(log));

    // Back at level 2 the close button on the chart's position line opens the close form.
    QVERIFY2(received.contains(QStringLiteral("chart button 1")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("chart close form 1 dialog 1")), qPrintable(log));
    QVERIFY2(ZqTest::FixtureValue(received, QStringLiteral("chart close form position "))
                 .contains(QLatin1String("EUR")),
        qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("chart close form closed 1")), qPrintable(log));

    const QStringList menu
        = ZqTest::FixtureValue(received, QStringLiteral("close menu ")).split(QLatin1Char('|'));
    QVERIFY2(menu.contains(QStringLiteral("Close position"), Qt::CaseInsensitive), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("close form 1 dialog 1")), qPrintable(log));
    // The form names the row's position: the deal's instrument.
    const QString form = ZqTest::FixtureValue(received, QStringLiteral("close form title "));
    QVERIFY2(form.startsWith(QLatin1String("Close position:")), qPrintable(log));
    QVERIFY2(form.contains(QLatin1String("EUR")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("close form closed 1")), qPrintable(log));

    // The window's menu in game mode: the password item is off; the last item logs out.
    const QStringList window
        = ZqTest::FixtureValue(received, QStringLiteral("window menu ")).split(QLatin1Char('|'));
    QVERIFY2(window.contains(QStringLiteral("Change password (off)")), qPrintable(log));
    QVERIFY2(window.contains(QStringLiteral("Close this trading session")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("login form before logout 0")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("logout by menu")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("login form after logout 1")), qPrintable(log));

    QVERIFY2(received.contains(QStringLiteral("logged out")), qPrintable(log));
    QVERIFY2(run.cleanExit, qPrintable(log));
    QVERIFY2(!run.output.contains("ERROR: AddressSanitizer") && !run.output.contains("runtime error"),
        qPrintable(log));
}

QTEST_GUILESS_MAIN(tst_CloseRun)
#include "tst_closerun.moc"
