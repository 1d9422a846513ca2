#include "testsupport/terminalbundle.h"

#include <QtTest>

// The chart library in the real terminal, beside a main window that hosts one chart.
class tst_ChartTerminal : public QObject
{
    Q_OBJECT
private slots:
    void hostsAndDeletesAChart()
    {
        TerminalBundle bundle;
        QVERIFY(bundle.isValid());
        QVERIFY(
            bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libChartModule2.so"), "libA_chart.so"));
        QVERIFY(bundle.addModule(QStringLiteral(ZQ_FIXTURE_DIR "/libChartShellFixture.so"), "libZ_shell.so"));
        QCOMPARE(bundle.run(), 0);
        const QStringList received = bundle.received();
        const QString log
            = received.join('\n') + QStringLiteral("\n---\n") + QString::fromUtf8(bundle.output());
        const int deleted = int(received.indexOf(QStringLiteral("delete 0")));
        QVERIFY2(deleted > 0, qPrintable(log));
        const int first = int(received.indexOf(QStringLiteral("chart 1")));
        QVERIFY2(first >= 0, qPrintable(log));
        // The new window's first layer is recorded (5008) and its trade settings ask for the user
        // folder of their defaults (3503) before the window answers its host.
        QCOMPARE(received.mid(first, 5),
            QStringList(
                { "chart 1", "window 5008", "window 3503", "create 0 child=1", "name Chart window" }));
        // The trade settings page and the chart's page close while the chart goes.
        QCOMPARE(received.count(QStringLiteral("window 10055")), 2);
        QCOMPARE(received.indexOf(QStringLiteral("window 10055")), deleted - 2);
        QCOMPARE(received.lastIndexOf(QStringLiteral("window 10055")), deleted - 1);
        QCOMPARE(received.at(deleted + 1), QStringLiteral("again 1"));
        QVERIFY(!received.contains(QStringLiteral("shell watchdog")));
        QCOMPARE(received.last(), QStringLiteral("shell 3005"));
    }
};

QTEST_MAIN(tst_ChartTerminal)
#include "tst_chartterminal.moc"
