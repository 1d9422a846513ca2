#include "testsupport/terminalbundle.h"

#include <QProcess>
#include <QtTest>

// The dealing module in the real terminal, beside a main window that asks it.
class tst_DealDeskTerminal : public QObject
{
    Q_OBJECT
private slots:
    void loadsRegistersAndTranslates()
    {
        TerminalBundle bundle;
        QVERIFY(bundle.isValid());
        QVERIFY(bundle.addModule(
            QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libDealDeskModule.so"), "libA_dealing.so"));
        QVERIFY(
            bundle.addModule(QStringLiteral(ZQ_FIXTURE_DIR "/libDealDeskShellFixture.so"), "libZ_shell.so"));
        QCOMPARE(bundle.run(), 0);
        const QStringList received = bundle.received();
        const QString log
            = received.join('\n') + QStringLiteral("\n---\n") + QString::fromUtf8(bundle.output());
        QVERIFY2(received.contains("info Traiding module|2.4.2|2|CTranslateDunmere|97"), qPrintable(log));
        QVERIFY2(received.contains("interfaces 1 1"), qPrintable(log));
        QVERIFY2(received.contains("accounts 0 0 0"), qPrintable(log));
        QVERIFY2(received.contains("session 1"), qPrintable(log));
        QVERIFY2(received.contains("create 1"), qPrintable(log));
        QVERIFY2(received.contains("name Trading Platform"), qPrintable(log));
        QVERIFY2(received.contains("texts 900/900"), qPrintable(log));
        QVERIFY(!received.contains(QStringLiteral("shell watchdog")));
        QCOMPARE(received.last(), QStringLiteral("shell 3005"));

        // The texts with Windows-1252 punctuation hold the characters those bytes stand for.
        QProcess iconv;
        iconv.setStandardInputFile(QStringLiteral(ZQ_TEST_DATA_DIR "/fixtures/punctuation-1252.txt"));
        iconv.start(QStringLiteral("iconv"), { "-f", "WINDOWS-1252", "-t", "UTF-8" });
        QVERIFY(iconv.waitForFinished(10000));
        QCOMPARE(iconv.exitCode(), 0);
        const QStringList expected
            = QString::fromUtf8(iconv.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(expected.size(), 14);
        QStringList stored;
        for (const QString& line : received)
            if (line.startsWith(QStringLiteral("text ")))
                stored << line.mid(5);
        stored.sort();
        QStringList sorted = expected;
        sorted.sort();
        QCOMPARE(stored, sorted);
    }
};

QTEST_MAIN(tst_DealDeskTerminal)
#include "tst_dealdeskterminal.moc"
