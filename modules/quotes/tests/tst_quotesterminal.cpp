// The quotes table module in the real terminal beside the shell and the fixture dealing module,
// which writes what the core shows once the main window is loaded and then closes the terminal.

#include "testsupport/moduledescriptor.h"
#include "testsupport/terminalbundle.h"

#include <QtTest>

// Starts the terminal once with three modules and compares what the fixture wrote with the quotes
// module's descriptor, interface and texts.
class tst_QuotesTerminal : public QObject
{
    Q_OBJECT
private slots:
    void loadsDescribesAndRegisters()
    {
        TerminalBundle bundle;
        QVERIFY(bundle.isValid());
        QVERIFY(bundle.addModule(QStringLiteral(ZQ_SHELL_MODULE), QStringLiteral("libShellModule.so")));
        QVERIFY(bundle.addModule(
            QStringLiteral(ZQ_FIXTURE_DIR "/libFwDealing.so"), QStringLiteral("libFwDealing.so")));
        QVERIFY(bundle.addModule(QStringLiteral(ZQ_QUOTES_MODULE), QStringLiteral("libQuotesModule.so")));
        // Each requested text is a context and a key joined by a colon, with commas between the
        // pairs; the answer comes back as a "text" line with the same two names and the
        // translation. The run must also end with exit code 0.
        QCOMPARE(bundle.run({ QStringLiteral("ZQ_FIXTURE_TEXTS=CTranslateTable:ta0052,CTranslateTable:ta0015,"
                                             "CTranslateTable:Table0004"),
                     QStringLiteral("ZQ_FIXTURE_INTERFACES=Windowcomponent/QUORVEL/QuoteVantorTable") }),
            0);
        // The log is put together before the checks so that a failing one prints both the received
        // lines and the raw output.
        const QStringList received = bundle.received();
        const QString log
            = received.join('\n') + QStringLiteral("\n---\n") + QString::fromUtf8(bundle.output());

        const QString descriptor = ZqTest::DescriptorLine(
            ZqTest::ModuleDescriptor("Ovmar.Tables module", "Table module", 85, "CTranslateTable"));
        // A string list matches whole entries, so a descriptor line with one differing field fails
        // here.
        QVERIFY2(received.contains(descriptor), qPrintable(log));
        QVERIFY2(received.contains(QStringLiteral("interface Windowcomponent/QUORVEL/QuoteVantorTable 1")),
            qPrintable(log));
        QVERIFY2(received.contains(
                     QStringLiteral("text CTranslateTable ta0052 Add list represented instruments\u2026")),
            qPrintable(log));
        QVERIFY2(received.contains(QStringLiteral("text CTranslateTable ta0015 Hight")), qPrintable(log));
        QVERIFY2(
            received.contains(QStringLiteral(
                "text CTranslateTable Table0004 To access this information please login to the platform")),
            qPrintable(log));
        // A sanitizer can print a "runtime error" and still let the process end with 0, so the
        // output is searched as well as the exit code.
        QVERIFY2(!bundle.output().contains("ERROR: AddressSanitizer")
                && !bundle.output().contains("LeakSanitizer") && !bundle.output().contains("runtime error"),
            qPrintable(log));
    }
};

QTEST_GUILESS_MAIN(tst_QuotesTerminal)
#include "tst_quotesterminal.moc"
