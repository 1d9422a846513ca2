// The whole terminal started in game mode with the desk's modules: a probe opens the account's
// information dialog from the File menu, a modal dialog over the dealing window, and the terminal
// is ended with it open, by the application's quit (the windows close, the exit question is
// answered yes, the dealing window goes while the dialog's loop still runs) or by SIGTERM. Either
// way it ends by itself with status 0 and no sanitizer report.

#include "testsupport/gamebundle.h"

#include <QtTest>

class tst_DialogExit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void endsWithTheDialogOpen_data();
    void endsWithTheDialogOpen();

private:
    TerminalBundle m_bundle;
};

void tst_DialogExit::initTestCase()
{
    QVERIFY(m_bundle.isValid());
    QVERIFY(ZqTest::PrepareGameBundle(m_bundle, QStringLiteral(ZQ_FIXTURE_DIR),
        QStringLiteral("libDialogExitProbe.so"), QStringLiteral(ZQ_GAME_FILE),
        QStringLiteral(ZQ_GAME_CONFIG)));
}

void tst_DialogExit::endsWithTheDialogOpen_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("terminateAt");
    QTest::newRow("quit") << QStringLiteral("quit") << QString();
    QTest::newRow("SIGTERM") << QString() << QStringLiteral("dialog left open");
}

void tst_DialogExit::endsWithTheDialogOpen()
{
    QFETCH(QString, end);
    QFETCH(QString, terminateAt);
    QProcessEnvironment env = ZqTest::GameRunEnvironment(m_bundle);
    env.insert(QStringLiteral("ZQ_PROBE_END"), end);
    ZqTest::AddSanitizerOptions(env,
        QStringLiteral("detect_leaks=1:new_delete_type_mismatch=0:fast_unwind_on_malloc=0:"
                       "malloc_context_size=16"));
    QFile::remove(m_bundle.recordFile());
    const ZqTest::GameRun run = ZqTest::RunGameTerminal(
        m_bundle, env, m_bundle.terminal(), { QStringLiteral("--game-mode") }, 200000, terminateAt);
    QVERIFY(run.started);
    const QString& log = run.log;
    QVERIFY2(run.finished, qPrintable(log));
    QVERIFY2(run.received.contains(QStringLiteral("login GameMode")), qPrintable(log));
    QVERIFY2(run.received.contains(QStringLiteral("account info item 1")), qPrintable(log));
    QCOMPARE(ZqTest::FixtureValue(run.received, QStringLiteral("dialog parent ")),
        QStringLiteral("CWidgetIdsStandart"));
    QVERIFY2(!run.received.contains(QStringLiteral("timeout")), qPrintable(log));
    QVERIFY2(run.cleanExit, qPrintable(log));
    QVERIFY2(!run.output.contains("ERROR: AddressSanitizer") && !run.output.contains("runtime error")
            && !run.output.contains("LeakSanitizer"),
        qPrintable(log));
}

QTEST_MAIN(tst_DialogExit)
#include "tst_dialogexit.moc"
