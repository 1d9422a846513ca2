// The message store in the real terminal beside the shell and the fixture dealing module, which
// writes what the core shows once the main window is loaded and then closes the terminal.

#include "modules/messages/tests/storeanswers.h"
#include "testsupport/terminalbundle.h"

#include <QtTest>

// One slot does the whole check: it builds a bundle, runs the terminal once and compares the
// report lines that come back. Each comparison prints the full log on failure, since the run
// happens in another process and leaves nothing else to look at.
class tst_MailboxTerminal : public QObject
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
        QVERIFY(bundle.addModule(QStringLiteral(ZQ_MAILBOX_MODULE), QStringLiteral("libMailboxModule.so")));
        // The pattern pads with three fixed zeros, so it fits one digit only: 1 gives ms0001 and 9
        // gives ms0009, while a tenth text would need another pattern.
        QStringList texts;
        for (int i = 1; i <= 9; ++i)
            texts << QStringLiteral("CTranslateMessageStore:ms000%1").arg(i);
        // The settings go in as NAME=value strings, with the text keys joined by commas.
        QCOMPARE(bundle.run({ QStringLiteral("ZQ_FIXTURE_TEXTS=") + texts.join(QLatin1Char(',')),
                     QStringLiteral("ZQ_FIXTURE_INTERFACES=MessageStoreComponent/QUORVEL/MessageStore") }),
            0);
        const QStringList received = bundle.received();
        const QString log
            = received.join('\n') + QStringLiteral("\n---\n") + QString::fromUtf8(bundle.output());

        const QString descriptor
            = QStringLiteral("descriptor ") + QString::fromLatin1(StoreAnswers::ListedDescriptor().toHex());
        QVERIFY2(received.contains(descriptor), qPrintable(log));
        QVERIFY2(received.contains(QStringLiteral("interface MessageStoreComponent/QUORVEL/MessageStore 1")),
            qPrintable(log));
        // The order is the numbering: entry i must be the text of key i + 1, so "Messages" belongs
        // to ms0001 and "Details" to ms0009.
        const QStringList english { "Messages", "Remove", "Close", "Do not send this kind of messages",
            "Do not receive \"Do you know that\" messages", "Do not receive advertizing messages",
            "Mark as unread", "Open", "Details" };
        for (int i = 0; i < english.size(); ++i)
            QVERIFY2(received.contains(
                         QStringLiteral("text CTranslateMessageStore ms000%1 %2").arg(i + 1).arg(english[i])),
                qPrintable(log));
        // UndefinedBehaviorSanitizer by default prints "runtime error" and lets the program go on,
        // so an exit code of 0 does not rule it out and the output is searched too.
        QVERIFY2(!bundle.output().contains("ERROR: AddressSanitizer")
                && !bundle.output().contains("LeakSanitizer") && !bundle.output().contains("runtime error"),
            qPrintable(log));
    }
};

QTEST_GUILESS_MAIN(tst_MailboxTerminal)
#include "tst_mailboxterminal.moc"
