// The viewer module in the real terminal beside the shell and the fixture dealing module, which
// writes what the core shows once the main window is loaded and then closes the terminal.

#include "testsupport/moduledescriptor.h"
#include "testsupport/terminalbundle.h"

#include <QtTest>

class tst_NewsPanelTerminal : public QObject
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
        QVERIFY(bundle.addModule(QStringLiteral(ZQ_NEWSPANEL_MODULE), QStringLiteral("libNewsPanel.so")));
        QCOMPARE(bundle.run({ QStringLiteral(
                                  "ZQ_FIXTURE_TEXTS=CTranslateNewsPanel:nf0001,CTranslateNewsPanel:nf0003"),
                     QStringLiteral("ZQ_FIXTURE_INTERFACES=Windowcomponent/QUORVEL/NewsPanel") }),
            0);
        const QStringList received = bundle.received();
        const QString log
            = received.join('\n') + QStringLiteral("\n---\n") + QString::fromUtf8(bundle.output());

        // The core keeps the descriptor it read at load; the zone is written at initialisation.
        const QString descriptor = ZqTest::DescriptorLine(
            ZqTest::ModuleDescriptor("Ovmar.NewsFinance module", "NewsFinance module", 85));
        QVERIFY2(received.contains(descriptor), qPrintable(log));
        QVERIFY2(received.contains(QStringLiteral("interface Windowcomponent/QUORVEL/NewsPanel 1")),
            qPrintable(log));
        QVERIFY2(received.contains(QStringLiteral("text CTranslateNewsPanel nf0001 News for %1")),
            qPrintable(log));
        QVERIFY2(
            received.contains(QStringLiteral(
                "text CTranslateNewsPanel nf0003 Analytical service \"News on the Chart\" is not supported "
                "in "
                "this time horizon. To get access to this service, please switch the time horizon to \"3 "
                "hours\" or less.")),
            qPrintable(log));
        QVERIFY2(!bundle.output().contains("ERROR: AddressSanitizer")
                && !bundle.output().contains("LeakSanitizer") && !bundle.output().contains("runtime error"),
            qPrintable(log));
    }
};

QTEST_GUILESS_MAIN(tst_NewsPanelTerminal)
#include "tst_newspanelterminal.moc"
