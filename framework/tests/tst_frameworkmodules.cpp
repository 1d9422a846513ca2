#include "testsupport/terminalbundle.h"

#include <QtTest>

// The real terminal with a price source and a window component built on the module framework.
class tst_FrameworkModules : public QObject
{
    Q_OBJECT

private slots:
    void priceSeriesThroughTheCore();
};

void tst_FrameworkModules::priceSeriesThroughTheCore()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_FIXTURE_DIR "/libFwPriceOwner.so"), "libA_price.so"));
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_FIXTURE_DIR "/libFwComponent.so"), "libB_component.so"));
    QCOMPARE(bundle.run(), 0);

    const QStringList expected {
        "price init 1",
        "component init 1",
        "price 3007 registered=1",
        "component 3007 registered=1",
        "price 3004",
        "component 3004",
        // Two charts of one symbol: one shared symbol item, a view item each; the owner gets the
        // history both views need, combined.
        "price 3040 s1 EURUSD",
        "price 3065 s1",
        "price 3040 v2 EURUSD",
        "price 3049 s1 state=0 start=800 stop=5200",
        "price 3065 v2",
        "price 3040 v3 EURUSD",
        "price 3049 s1 state=0 start=700 stop=5300",
        "price 3065 v3",
        "price 3040 i4 MA",
        "price 3065 i4",
        "price 3046 i4",
        // A new bar: the indicator is recalculated before its pane is told.
        "price calc i4 start=0",
        "component 3009 chart1 EURUSD kind=0",
        "price calc i4 start=0",
        "component 3009 pane MA kind=0",
        "component 3009 chart2 EURUSD kind=0",
        "component period=60",
        // The second chart moves to another symbol.
        "price 3040 s5 GBPUSD",
        "price 3065 s5",
        "price 3130 v3 to GBPUSD",
        "price 3049 s5 state=0 start=700 stop=5300",
        "component 3130 chart2",
        "component 3009 chart2 GBPUSD kind=1",
        // Leaving: the items nobody uses go, their owner is told.
        "price 3162 s1 state=0 start=800 stop=5200",
        "price 3050 i4",
        "price 3050 s1",
        "price 3050 v2",
        "price 3050 v3",
        "price 3050 s5",
        "component 3004 done",
        "price 3005",
        "component 3005",
    };
    const QStringList received = bundle.received();
    if (received != expected)
        qWarning().noquote() << received.join('\n') << "\n---\n" << bundle.output();
    QCOMPARE(received, expected);
}

QTEST_GUILESS_MAIN(tst_FrameworkModules)
#include "tst_frameworkmodules.moc"
