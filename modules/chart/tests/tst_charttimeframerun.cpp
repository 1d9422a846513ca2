// Time-frame switches of a chart with the real indicators module in a real core of this process:
// the indicators computed on the instrument follow it to the new period and stay drawn. The
// switches are reached as the user reaches them (the time-frame bar, the window's slots, a desk),
// so the loaded library's own code runs them.

#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/mainwindowrecords.h"
#include "api/modulemessages.h"
#include "framework/api/frameworkmessages.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/tests/chartcorerun.h"
#include "modules/chart/timeframe/timeframemodel.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "testsupport/inprocesscore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

bool Drawn(const CRPrimitive* line)
{
    const CRGraphLayer* layer = line->GetLayer();
    return line->IsVisible() && layer
        && std::count(layer->GetPrimitives().begin(), layer->GetPrimitives().end(), line) == 1;
}

} // namespace

class tst_ChartTimeframeRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void switchKeepsIndicators_data();
    void switchKeepsIndicators();

private:
    void SystemLoading(int state);
    void* ViewOf(void* item) const;

    QTemporaryDir m_prefix;
    ZqTest::InProcessCore m_core;
    std::unique_ptr<ChartCoreRun> m_run;
    void* m_indicators = nullptr;
};

void tst_ChartTimeframeRun::initTestCase()
{
    m_core.SetDataPrefix(m_prefix.path());
    QVERIFY(m_core.Load({ QStringLiteral(ZQ_PRICE_FIXTURE), QStringLiteral(ZQ_INDICATORS_MODULE),
                QStringLiteral(ZQ_CHART_MODULE) })
        >= 0);
    m_core.StartObjects();
    m_run = std::make_unique<ChartCoreRun>(m_core);
    m_indicators = m_core.Interface("ZQINDICATORS", "QUORVEL", "BinIndicators");
    QVERIFY(m_run->ChartInterface() && m_run->PriceInterface() && m_indicators);
    // Every time frame is offered, and indicator lines come back from a desk, from level 4 on.
    mwiLevelChanged change { 4, 1 };
    QCOMPARE(ZqTest::InProcessCore::Send(m_run->ChartInterface(), MWI_LEVEL_CHANGED, P(&change), 0), 0);
}

void tst_ChartTimeframeRun::cleanupTestCase()
{
    m_core.Stop();
}

// The shell loads a desk inside the system's loading state, in which the core gives the saved
// items' inputs back their saved items.
void tst_ChartTimeframeRun::SystemLoading(int state)
{
    coreStateLoading loading { state, 0 };
    QCOMPARE(ZqTest::InProcessCore::Send(m_core.get(), CORE_SYSTEM_IS_LOADING, P(&loading), 0), 0);
}

void* tst_ChartTimeframeRun::ViewOf(void* item) const
{
    void* view = nullptr;
    ZqTest::InProcessCore::Send(
        m_core.get(), CORE_GET_MAIN_VIEW_OWNER, P(item), reinterpret_cast<ZQ_LPARAM>(&view));
    return view;
}

void tst_ChartTimeframeRun::switchKeepsIndicators_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("loaded");
    for (bool loaded : { false, true }) {
        for (const char* path : { "time-frame bar", "slot", "ticks and back" })
            QTest::addRow("%s%s", path, loaded ? ", loaded" : "") << QString::fromLatin1(path) << loaded;
    }
    // The level node of the desk names daily bars: the load switches.
    QTest::newRow("desk level node") << QStringLiteral("desk") << true;
}

void tst_ChartTimeframeRun::switchKeepsIndicators()
{
    QFETCH(QString, path);
    QFETCH(bool, loaded);
    QWidget host;
    host.resize(700, 450);
    host.show();
    CRGraphWidget* chart = m_run->CreateChart(&host);
    QVERIFY(chart);
    CRPrimitive* base = m_run->AddInstrument(chart, 150);
    QVERIFY(base);
    // The tool bar's SMA over the bars and RSI in a pane of its own.
    for (int button : { 6, 5 })
        QVERIFY(QMetaObject::invokeMethod(chart, "OnBtnClickedAddIndicator", Q_ARG(int, button)));
    QCOMPARE(chart->GetIndicatorCount(), 3);
    QCOMPARE(chart->GetAreaCount(), 2);
    if (loaded) {
        const QString file = m_prefix.filePath(QStringLiteral("desk.qvd"));
        QVERIFY(m_run->Desk(chart, file, true));
        QVERIFY(m_run->DeleteChart(chart));
        QFile desk(file);
        QVERIFY(desk.open(QIODevice::ReadOnly));
        QByteArray text = desk.readAll();
        desk.close();
        // The desk keeps the hourly button the chart showed.
        QVERIFY(text.contains("TimeFrame=\"4\""));
        if (path == QLatin1String("desk")) {
            text.replace("TimeFrame=\"4\"", "TimeFrame=\"6\"");
            QVERIFY(desk.open(QIODevice::WriteOnly | QIODevice::Truncate));
            desk.write(text);
            desk.close();
        }
        SystemLoading(1);
        chart = m_run->CreateChart(&host);
        QVERIFY(chart);
        QVERIFY(m_run->Desk(chart, file, false));
        // The scroll bar is made when the system's loading ends.
        QVERIFY(!chart->GetScrollBar());
        SystemLoading(0);
        QCOMPARE(chart->GetIndicatorCount(), 3);
    }
    QVERIFY(chart->GetScrollBar());
    void* instrument = chart->GetIndicator(0)->GetHandle();
    if (path != QLatin1String("desk")) {
        QCOMPARE(
            chart->GetScrollBar()->GetCheckedButtonTimeFrame(), int(TimeframeModel::TimeframeType_EMonth));
        for (int i = 1; i < chart->GetIndicatorCount(); ++i)
            QCOMPARE(ViewOf(chart->GetIndicator(i)->GetHandle()), instrument);
        chart->grab();
    }

    // Daily bars, code 6.
    if (path == QLatin1String("time-frame bar")) {
        QVERIFY(ChartCoreRun::ChooseTimeframe(chart, TimeframeModel::TimeframeType_EFullArchive));
    } else if (path == QLatin1String("slot")) {
        QVERIFY(QMetaObject::invokeMethod(chart, "OnSwitchToWhole"));
    } else if (path == QLatin1String("ticks and back")) {
        QVERIFY(ChartCoreRun::ChooseTimeframe(chart, TimeframeModel::TimeframeType_EHour));
        QCOMPARE(chart->GetAreaCount(), 1);
        chart->grab();
        QVERIFY(ChartCoreRun::ChooseTimeframe(chart, TimeframeModel::TimeframeType_EFullArchive));
    }
    QCOMPARE(
        chart->GetScrollBar()->GetCheckedButtonTimeFrame(), int(TimeframeModel::TimeframeType_EFullArchive));
    chart->UpdateTitle();
    chart->grab();
    QCOMPARE(chart->GetIndicatorCount(), 3);
    QCOMPARE(chart->GetAreaCount(), 2);
    for (int i = 0; i < chart->GetIndicatorCount(); ++i) {
        const CRIndicator* group = chart->GetIndicator(i);
        QCOMPARE(ViewOf(group->GetHandle()), instrument);
        QVERIFY(group->GetCount() >= 1);
        for (int n = 0; n < group->GetCount(); ++n) {
            const CRPrimitive* line = (*group)[n];
            QVERIFY2(Drawn(line), qPrintable(group->GetTitle()));
            QVERIFY(line->GetDpa());
            QCOMPARE(line->GetDpa()->name.period.kind, 'D');
        }
    }
    QVERIFY(m_run->DeleteChart(chart));
}

QTEST_MAIN(tst_ChartTimeframeRun)
#include "tst_charttimeframerun.moc"
