// The shell module in the real terminal, beside the fixture dealing module, which writes what
// the core shows once the main window is loaded and then closes the terminal.

#include "testsupport/moduledescriptor.h"
#include "testsupport/terminalbundle.h"

#include <QProcess>
#include <QtTest>

// Starts the real terminal program in a temporary bundle that holds the shell library and the
// fixture library, and judges it by its exit state and by the lines the fixture recorded. One test
// lets the terminal run to its end and checks the record and the output; the other stops it from
// outside with a termination signal. Each test builds its own bundle, and both libraries have to
// be added before the terminal starts.
class tst_ShellTerminal : public QObject
{
    Q_OBJECT

private slots:
    void loadsDescribesAndEndsCleanly();
    void terminationSignalEndsCleanly();
};

void tst_ShellTerminal::loadsDescribesAndEndsCleanly()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_SHELL_MODULE), QStringLiteral("libShellModule.so")));
    QVERIFY(bundle.addModule(
        QStringLiteral(ZQ_FIXTURE_DIR "/libFwDealing.so"), QStringLiteral("libFwDealing.so")));
    QCOMPARE(bundle.run(), 0);
    const QStringList received = bundle.received();
    // Both the recorded lines and the terminal's own output go into the failure message, since a
    // missing line is often explained only by the output.
    const QString log = received.join('\n') + QStringLiteral("\n---\n") + QString::fromUtf8(bundle.output());

    const QString descriptor = ZqTest::DescriptorLine(
        ZqTest::ModuleDescriptor("Ovmar.Main GUI module", "Main window module", 91, "CTranslateMainGui"));
    // The list's contains() compares whole lines, so a descriptor that differs in one character
    // fails.
    QVERIFY2(received.contains(descriptor), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("window 1")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("text ma0012 Game Mode")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("text Main0005 use wizard")), qPrintable(log));
    // The expected text here is the key itself, unlike the entries around it.
    QVERIFY2(received.contains(QStringLiteral("text Main0022 Main0022")), qPrintable(log));
    // The first dash is U+2013 and the second a plain hyphen; both must come through unchanged.
    QVERIFY2(received.contains(QStringLiteral("text ma0416 CHF \u2013 JPY - CAD")), qPrintable(log));
    // The sanitizers report nothing on the way out.
    QVERIFY2(!bundle.output().contains("ERROR: AddressSanitizer")
            && !bundle.output().contains("LeakSanitizer") && !bundle.output().contains("runtime error"),
        qPrintable(log));
}

void tst_ShellTerminal::terminationSignalEndsCleanly()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_SHELL_MODULE), QStringLiteral("libShellModule.so")));
    QVERIFY(bundle.addModule(
        QStringLiteral(ZQ_FIXTURE_DIR "/libFwDealing.so"), QStringLiteral("libFwDealing.so")));
    // The test starts its own process because it has to act while the terminal is still running,
    // whereas run() hands back an exit code.
    QProcess terminal;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), bundle.path() + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), bundle.path() + QStringLiteral("/home/.local/share"));
    env.insert(QStringLiteral("ZQ_FIXTURE_LOG"), bundle.recordFile());
    env.insert(QStringLiteral("ZQ_FIXTURE_STAY"), QStringLiteral("1"));
    terminal.setProcessEnvironment(env);
    terminal.setWorkingDirectory(bundle.workFolder());
    terminal.start(bundle.terminal(), {});
    QVERIFY(terminal.waitForStarted());
    // The main window is up and the terminal waits for it to close.
    QTRY_VERIFY_WITH_TIMEOUT(bundle.received().contains(QStringLiteral("window 1")), 60000);
    terminal.terminate();
    QVERIFY(terminal.waitForFinished(60000));
    // A process killed by the signal itself would report CrashExit. NormalExit with code 0 shows
    // that the terminal caught the signal and returned by its ordinary way out.
    QCOMPARE(terminal.exitStatus(), QProcess::NormalExit);
    QCOMPARE(terminal.exitCode(), 0);
}

QTEST_MAIN(tst_ShellTerminal)
#include "tst_shellterminal.moc"
