// The whole terminal started with --game-mode and the desk's modules, with the desk's probe that
// deals on the trade table at level 3 and a probe of the dealing window: back at level 2 a right
// click on the deal's row in the positions panel opens its menu, and its Close position item
// opens the close form on that position.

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
    QVERIFY2(run.finished, qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("login GameMode")), qPrintable(log));

    const QStringList menu
        = ZqTest::FixtureValue(received, QStringLiteral("close menu ")).split(QLatin1Char('|'));
    QVERIFY2(menu.contains(QStringLiteral("Close position"), Qt::CaseInsensitive), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("close form 1 dialog 1")), qPrintable(log));
    // The form names the row's position: the deal's instrument.
    const QString form = ZqTest::FixtureValue(received, QStringLiteral("close form title "));
    QVERIFY2(form.startsWith(QLatin1String("Close position:")), qPrintable(log));
    QVERIFY2(form.contains(QLatin1String("EUR")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("close form closed 1")), qPrintable(log));

    QVERIFY2(received.contains(QStringLiteral("logged out")), qPrintable(log));
    QVERIFY2(run.cleanExit, qPrintable(log));
    QVERIFY2(!run.output.contains("ERROR: AddressSanitizer") && !run.output.contains("runtime error"),
        qPrintable(log));
}

QTEST_GUILESS_MAIN(tst_CloseRun)
#include "tst_closerun.moc"
