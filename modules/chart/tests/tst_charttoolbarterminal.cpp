#include "testsupport/terminalbundle.h"

#include <QtTest>

// The chart's tool bar in the real terminal, asked for by a main window that hosts two charts.
class tst_ChartToolbarTerminal : public QObject
{
    Q_OBJECT
private slots:
    void toolbarFollowsTheActiveChart()
    {
        TerminalBundle bundle;
        QVERIFY(bundle.isValid());
        QVERIFY(
            bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libChartModule2.so"), "libA_chart.so"));
        QVERIFY(bundle.addModule(
            QStringLiteral(ZQ_FIXTURE_DIR "/libChartToolbarShellFixture.so"), "libZ_shell.so"));
        QCOMPARE(bundle.run(), 0);
        QStringList received = bundle.received();
        const QString log
            = received.join('\n') + QStringLiteral("\n---\n") + QString::fromUtf8(bundle.output());
        const int first = int(received.indexOf(QStringLiteral("create 0")));
        QVERIFY2(first >= 0, qPrintable(log));
        // The news switch turned on in the first chart holds for the second as well.
        QCOMPARE(received.mid(first, 12),
            QStringList(
                { "create 0", "toolbars 1 height 30 minimum 30", "again 0", "toolbars 1 height 30 minimum 30",
                    "news button 1", "first 1 checked 1", "second 1 checked 1", "first again 1 checked 1",
                    "delete 0", "toolbars 0 height 0 minimum 30", "without 0", "shell 3005" }));
        QVERIFY(!received.contains(QStringLiteral("shell watchdog")));
    }
};

QTEST_MAIN(tst_ChartToolbarTerminal)
#include "tst_charttoolbarterminal.moc"
