// The news module in the real terminal beside the shell and the fixture dealing module, which
// writes what the core shows once the main window is loaded and then closes the terminal.

#include "testsupport/moduledescriptor.h"
#include "testsupport/terminalbundle.h"

#include <QtTest>

class tst_NewsTerminal : public QObject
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
        QVERIFY(bundle.addModule(QStringLiteral(ZQ_NEWS_MODULE), QStringLiteral("libNewsfeedModule.so")));
        QCOMPARE(bundle.run({ QStringLiteral("ZQ_FIXTURE_TEXTS=CTranslateNews:C0079,CTranslateNews:ne0001,"
                                             "CTranslateNews:N0064"),
                     QStringLiteral("ZQ_FIXTURE_INTERFACES=Windowcomponent/QUORVEL/zqNewsVantor") }),
            0);
        const QStringList received = bundle.received();
        const QString log
            = received.join('\n') + QStringLiteral("\n---\n") + QString::fromUtf8(bundle.output());

        // The core keeps the descriptor it read at load; the zone is written at initialisation.
        const QString descriptor
            = ZqTest::DescriptorLine(ZqTest::ModuleDescriptor("Ovmar.News module", "News module", 89));
        QVERIFY2(received.contains(descriptor), qPrintable(log));
        QVERIFY2(received.contains(QStringLiteral("interface Windowcomponent/QUORVEL/zqNewsVantor 1")),
            qPrintable(log));
        QVERIFY2(received.contains(QStringLiteral("text CTranslateNews C0079 Dow Jones (Russian+English)")),
            qPrintable(log));
        QVERIFY2(
            received.contains(QStringLiteral("text CTranslateNews ne0001 Show news for")), qPrintable(log));
        QVERIFY2(
            received.contains(QStringLiteral("text CTranslateNews N0064 All news + filtration by key words")),
            qPrintable(log));
        QVERIFY2(!bundle.output().contains("ERROR: AddressSanitizer")
                && !bundle.output().contains("LeakSanitizer") && !bundle.output().contains("runtime error"),
            qPrintable(log));
    }
};

QTEST_GUILESS_MAIN(tst_NewsTerminal)
#include "tst_newsterminal.moc"
