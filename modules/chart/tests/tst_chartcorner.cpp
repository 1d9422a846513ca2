// The chart's tool bar in the shell's corner widget, with the chart module in a real core of
// this process: the shell's chart wrapper asks for the tool bar, the charts in focus bind it,
// and the wrapper's news question is answered from the bound chart.

#include "api/mainwindowrecords.h"
#include "api/windowcomponentmessages.h"
#include "framework/module/moduleexports.h"
#include "framework/proxies/graphmodulewrapper.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/shell/mainwindow/widgets/tabwidget.h"
#include "modules/shell/pages/cornerwidget.h"
#include "modules/shell/tests/deskfixture.h"
#include "testsupport/inprocesscore.h"

#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

ZQ_DECLARE_MODULE(DeskTestModule)

class tst_ChartCorner : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs once after the test slots, so the core and the chart module stay loaded for the whole
    // run.
    void cleanupTestCase() { m_kit.Stop(); }
    void toolbarInTheCornerWidget();

private:
    // Sends straight to the chart's interface, not through the wrapper. The record goes by pointer
    // as the first parameter, so the chart can answer in it: a create message fills in
    // `component`, which the later focus and delete messages pass back.
    int ToChart(unsigned message, void* p1) const
    {
        return ZqTest::InProcessCore::Send(m_chart, message, reinterpret_cast<ZQ_WPARAM>(p1), 0);
    }

    // Declared before m_kit and so destroyed after it: the data directory outlives the core that
    // was given its path.
    QTemporaryDir m_dir;
    ZqTest::InProcessCore m_kit;
    void* m_chart = nullptr;
};

void tst_ChartCorner::initTestCase()
{
    m_kit.SetDataPrefix(m_dir.path());
    QVERIFY(m_kit.Load({ QStringLiteral(ZQ_CHART_MODULE) }) >= 0);
    m_kit.StartObjects();
    void* core = m_kit.get();
    // Has to come before the interface lookup below, because the wrappers reach the core through
    // what is handed over here.
    QCOMPARE(GetModule()->InitializeWrap(&ZqTest::InProcessCore::Send, core, nullptr), 0);
    m_chart = CCoreModuleWrapper().CoreGetInterface("Windowcomponent", "QUORVEL", "Graphics Vantor");
    QVERIFY(m_chart);
}

void tst_ChartCorner::toolbarInTheCornerWidget()
{
    Gui::TabWidget tabs;
    auto* corner = new Gui::CornerWidget(&tabs, QString(), QString());
    tabs.setCornerWidget(corner);
    tabs.addTab(new QWidget, QStringLiteral("Chart"));
    tabs.resize(1000, 300);
    tabs.show();
    // A height under 30 at the start shows that the 30 checked later comes from the tool bar.
    const int before = corner->minimumHeight();
    QVERIFY(before < 30);

    GraphModuleWrapper chart;
    QVERIFY(chart.MwiCreateModuleToolBar(corner));
    QList<QPushButton*> scales = corner->findChildren<QPushButton*>(QStringLiteral("autoScaleElement"));
    QCOMPARE(scales.size(), 1);
    // A QPointer turns null when its widget is deleted. After the second create call this proves
    // that the old bar was replaced, not merely hidden or joined by another.
    QPointer<QWidget> first = scales.first()->parentWidget();
    QCOMPARE(first->parentWidget(), corner);
    QCOMPARE(first->height(), 30);
    QCOMPARE(corner->minimumHeight(), 30);
    QVERIFY(chart.MwiCreateModuleToolBar(corner));
    QVERIFY(!first);
    QCOMPARE(corner->findChildren<QPushButton*>(QStringLiteral("autoScaleElement")).size(), 1);

    // News open from level 2.
    mwiLevelChanged level { 5, 1 };
    QVERIFY(chart.LevelChanged(&level));
    QWidget host;
    host.resize(400, 300);
    host.show();
    zqwcCreateComponent one { &host, nullptr, nullptr, 0 };
    zqwcCreateComponent two { &host, nullptr, nullptr, 0 };
    QCOMPARE(ToChart(ZQ_WINDOW_COMPONENT_CREATE, &one), 0);
    QCOMPARE(ToChart(ZQ_WINDOW_COMPONENT_CREATE, &two), 0);
    // Focus is sent twice to the same chart: taking it again must also answer 0 and leave the news
    // button usable.
    QCOMPARE(ToChart(ZQ_WINDOW_COMPONENT_TAKE_FOCUS, one.component), 0);
    QCOMPARE(ToChart(ZQ_WINDOW_COMPONENT_TAKE_FOCUS, one.component), 0);
    auto* news = corner->findChild<QPushButton*>(QStringLiteral("showNewsLabelsElement"));
    QVERIFY(news && news->isEnabled());
    // False before the click, so the true answer after it can only come from the click.
    QVERIFY(!chart.NeedShowNews());
    news->click();
    QVERIFY(news->isChecked());
    QVERIFY(chart.NeedShowNews());
    // News on the chart, turned on in one chart, are on in every chart.
    QCOMPARE(ToChart(ZQ_WINDOW_COMPONENT_TAKE_FOCUS, two.component), 0);
    // Chart two was never clicked itself; the button must still show news as on after it is bound.
    QVERIFY(news->isChecked());
    QVERIFY(chart.NeedShowNews());
    QCOMPARE(ToChart(ZQ_WINDOW_COMPONENT_TAKE_FOCUS, one.component), 0);
    QVERIFY(news->isChecked());
    QVERIFY(chart.NeedShowNews());

    QVERIFY(chart.MwiDeleteModuleToolBar(corner));
    QVERIFY(corner->findChildren<QPushButton*>(QStringLiteral("autoScaleElement")).isEmpty());
    // Both charts still exist and news is still on in them, so this false follows from the removal
    // of the tool bar. The charts are deleted afterwards.
    QVERIFY(!chart.NeedShowNews());
    QCOMPARE(ToChart(ZQ_WINDOW_COMPONENT_DELETE, one.component), 0);
    QCOMPARE(ToChart(ZQ_WINDOW_COMPONENT_DELETE, two.component), 0);
}

QTEST_MAIN(tst_ChartCorner)
#include "tst_chartcorner.moc"
