// A chart's desk with the real indicators and drawing-tools modules in a real core of this
// process: three areas with an instrument, a trend line on it and two oscillators are saved with
// the window's state and desk nodes, checked with xmllint, and loaded into a new window.

#include "api/corerecords.h"
#include "api/mainwindowrecords.h"
#include "api/modulemessages.h"
#include "framework/api/frameworkmessages.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/cindicatorcreator.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/painting/layerpaintstate.h"
#include "modules/chart/tests/chartcorerun.h"
#include "modules/chart/timeframe/timeframemodel.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "testsupport/inprocesscore.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

class tst_ChartDeskRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void deskAndLevelsRoundTrip();
    void loadReplacesTheChart();
    void deskSavedInTicks();

private:
    void SetLevel(int level, int old);
    QString XPath(const QString& expression) const;

    QTemporaryDir m_prefix;
    ZqTest::InProcessCore m_core;
    std::unique_ptr<ChartCoreRun> m_run;
    void* m_indicators = nullptr;
    QString m_path;
};

void tst_ChartDeskRun::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
        QFAIL("xmllint is not installed");
    m_core.SetDataPrefix(m_prefix.path());
    QVERIFY(m_core.Load({ QStringLiteral(ZQ_PRICE_FIXTURE), QStringLiteral(ZQ_INDICATORS_MODULE),
                QStringLiteral(ZQ_CHART_MODULE), QStringLiteral(ZQ_DRAWING_MODULE) })
        >= 0);
    m_core.StartObjects();
    m_run = std::make_unique<ChartCoreRun>(m_core);
    m_indicators = m_core.Interface("ZQINDICATORS", "QUORVEL", "BinIndicators");
    QVERIFY(m_run->ChartInterface() && m_run->PriceInterface() && m_indicators);
    // Trend lines are drawn from level 3 on.
    SetLevel(3, 1);
    m_path = m_prefix.filePath(QStringLiteral("desktop.qvd"));
}

void tst_ChartDeskRun::cleanupTestCase()
{
    m_core.Stop();
}

void tst_ChartDeskRun::SetLevel(int level, int old)
{
    mwiLevelChanged change { level, old };
    QCOMPARE(ZqTest::InProcessCore::Send(
                 m_run->ChartInterface(), MWI_LEVEL_CHANGED, reinterpret_cast<ZQ_WPARAM>(&change), 0),
        0);
}

QString tst_ChartDeskRun::XPath(const QString& expression) const
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--xpath"), expression, m_path });
    if (!lint.waitForFinished(10000))
        return QStringLiteral("<xmllint did not finish>");
    // The desk file keeps blanks in attributes as "&nbsp;" texts.
    return QString::fromUtf8(lint.readAllStandardOutput())
        .trimmed()
        .replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
}

void tst_ChartDeskRun::deskAndLevelsRoundTrip()
{
    QWidget host;
    host.resize(700, 450);
    host.show();
    CRGraphWidget* chart = m_run->CreateChart(&host);
    QVERIFY(chart);
    CRPrimitive* base = m_run->AddInstrument(chart, 150);
    QVERIFY(base);
    chart->UpdatePrimitivePositions();
    chart->grab();
    const LayerPaintState& state = base->GetLayer()->PaintState();
    const int a = state.firstVisible + state.barsOnScreen / 4;
    const int b = state.firstVisible + state.barsOnScreen * 3 / 4;
    CRLineStudy* study = ChartCoreRun::PlaceTrendLine(
        chart, base, ChartCoreRun::At(chart, a, 1.18), ChartCoreRun::At(chart, b, 1.22));
    QVERIFY(study);
    const lsPointShape points[2] = { study->GetPoint(0), study->GetPoint(1) };
    // Each oscillator's own layer goes into the current area: a new one.
    for (const char16_t* name : { u"RSI", u"Momentum" }) {
        chart->CreateArea(-1);
        chart->SetCurrentArea(chart->GetAreaCount() - 1);
        QVERIFY(
            CIndicatorCreator(chart).CreateIndicator(m_indicators, name, base, 0, nullptr, nullptr, false));
    }
    QCOMPARE(chart->GetAreaCount(), 3);
    chart->ZoomIn(false);
    const int bars = chart->GetScrollBar()->GetScreenDataPoints();
    // The time-frame bar shows the instrument's hourly bars, as after choosing them there.
    chart->GetScrollBar()->CheckButton(namePeriod { 'I', 60, 0 });
    const int timeFrame = chart->GetScrollBar()->GetCheckedButtonTimeFrame();
    QVERIFY(timeFrame >= 0);

    QVERIFY(m_run->Desk(chart, m_path, true));
    std::vector<CRPrimitive*> lines;
    QCOMPARE(chart->GetAllPrimitives(lines, true), 3);
    std::vector<int> ids { study->GetUniqueId() };
    for (const CRPrimitive* line : lines)
        ids.push_back(line->GetObjectId());
    std::sort(ids.begin(), ids.end());
    QString idList;
    for (int id : ids)
        idList += QString::number(id) + QLatin1Char(' ');
    QCOMPARE(XPath(QStringLiteral("string(//ChartDesk/Level3/@IdList)")), idList);
    QCOMPARE(XPath(QStringLiteral("count(//ChartDesk/Level3/GraphAreaList/GraphArea)")), QStringLiteral("3"));
    QCOMPARE(XPath(QStringLiteral("count(//ChartDesk/Level3/LineStudyList/LineStudy)")), QStringLiteral("1"));
    QCOMPARE(XPath(QStringLiteral("string(//ChartDesk/Level3/LineStudyList/LineStudy/@parent)")),
        QString::number(base->GetObjectId()));
    QCOMPARE(XPath(QStringLiteral("count(//ChartDesk/Level3/LineStudyList/LineStudy/cpList/cp)")),
        QStringLiteral("2"));
    QCOMPARE(XPath(QStringLiteral("string(//ChartDesk/Level3/LineStudyList/LineStudy/cpList/@count)")),
        QStringLiteral("2"));
    QCOMPARE(XPath(QStringLiteral("string(//ChartDesk/Level3/@TimeFrame)")), QString::number(timeFrame));
    QCOMPARE(XPath(QStringLiteral("count(//Chart//GraphArea)")), QStringLiteral("3"));

    // A second save at the same level replaces its node; at another level it adds one.
    QVERIFY(m_run->Desk(chart, m_path, true));
    QCOMPARE(XPath(QStringLiteral("count(//ChartDesk/Level3)")), QStringLiteral("1"));
    QCOMPARE(XPath(QStringLiteral("count(//ChartDesk/Level3/GraphAreaList/GraphArea)")), QStringLiteral("3"));
    SetLevel(4, 3);
    QVERIFY(m_run->Desk(chart, m_path, true));
    QCOMPARE(XPath(QStringLiteral("count(//ChartDesk/Level3)")), QStringLiteral("1"));
    QCOMPARE(XPath(QStringLiteral("count(//ChartDesk/Level4/GraphAreaList/GraphArea)")), QStringLiteral("3"));
    QCOMPARE(XPath(QStringLiteral("string(//ChartDesk/Level4/@IdList)")), idList);

    QVERIFY(m_run->DeleteChart(chart));
    CRGraphWidget* restored = m_run->CreateChart(&host);
    QVERIFY(restored);
    QVERIFY(m_run->Desk(restored, m_path, false));
    QCOMPARE(restored->GetAreaCount(), 3);
    QCOMPARE(restored->GetIndicatorCount(), 3);
    CRPrimitive* again = (*restored->GetIndicator(0))[0];
    QCOMPARE(again->GetArea(), restored->GetArea(0));
    for (int i = 1; i < 3; ++i)
        QCOMPARE((*restored->GetIndicator(i))[0]->GetArea(), restored->GetArea(i));
    // The level's list names the study, which the state node brought back: it is there once.
    const std::vector<CRLineStudy*> back = ChartCoreRun::Studies(again);
    QCOMPARE(int(back.size()), 1);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(+back.front()->GetPoint(i).time, +points[i].time);
    // The end of the system's loading, as the shell reports it after a desk.
    coreStateLoading loaded { 0, 0 };
    QCOMPARE(ZqTest::InProcessCore::Send(
                 m_run->ChartInterface(), CORE_SYSTEM_IS_LOADING, reinterpret_cast<ZQ_WPARAM>(&loaded), 0),
        0);
    CTimeScrollBar* bar = restored->GetScrollBar() ? restored->GetScrollBar() : restored->CreateScrollBar();
    QVERIFY(bar);
    QCOMPARE(bar->GetScreenDataPoints(), bars);
    QVERIFY(m_run->DeleteChart(restored));
    SetLevel(3, 4);
}

// A desk loaded into a chart of two areas replaces all it shows: no area keeps its lines.
void tst_ChartDeskRun::loadReplacesTheChart()
{
    // Indicator lines come back from a desk from level 4 on.
    SetLevel(4, 3);
    QWidget host;
    host.resize(700, 450);
    host.show();
    const auto names = [](const CRGraphWidget* chart) {
        QStringList out;
        for (int i = 0; i < chart->GetIndicatorCount(); ++i)
            out << chart->GetIndicator(i)->GetName();
        out.sort();
        return out;
    };
    // The tool bar's buttons, run by the loaded library: 5 RSI, 0 Alligator, 1 ATR.
    const auto chartWith = [&](std::initializer_list<int> buttons) -> CRGraphWidget* {
        CRGraphWidget* chart = m_run->CreateChart(&host);
        if (!chart || !m_run->AddInstrument(chart, 150))
            return nullptr;
        for (int button : buttons)
            QMetaObject::invokeMethod(chart, "OnBtnClickedAddIndicator", Q_ARG(int, button));
        return chart;
    };
    CRGraphWidget* source = chartWith({ 5 });
    QVERIFY(source);
    QCOMPARE(source->GetAreaCount(), 2);
    const QStringList saved = names(source);
    QCOMPARE(saved.size(), 2);
    QVERIFY(m_run->Desk(source, m_path, true));
    QVERIFY(m_run->DeleteChart(source));

    CRGraphWidget* target = chartWith({ 0, 1 });
    QVERIFY(target);
    QCOMPARE(target->GetAreaCount(), 2);
    QCOMPARE(target->GetIndicatorCount(), 3);
    // The shell loads a desk inside the system's loading state.
    const auto load = [&]() {
        coreStateLoading loading { 1, 0 };
        ZqTest::InProcessCore::Send(
            m_core.get(), CORE_SYSTEM_IS_LOADING, reinterpret_cast<ZQ_WPARAM>(&loading), 0);
        const bool done = m_run->Desk(target, m_path, false);
        coreStateLoading loaded { 0, 0 };
        ZqTest::InProcessCore::Send(
            m_core.get(), CORE_SYSTEM_IS_LOADING, reinterpret_cast<ZQ_WPARAM>(&loaded), 0);
        return done;
    };
    QVERIFY(load());
    QCOMPARE(target->GetAreaCount(), 2);
    QCOMPARE(names(target), saved);
    for (int i = 0; i < target->GetAreaCount(); ++i) {
        int lines = 0;
        for (const CRGraphLayer* layer : target->GetArea(i)->GetLayers())
            lines += int(layer->GetPrimitives().size());
        QCOMPARE(lines, 1);
    }
    target->grab();
    // At level 3 the indicator comes back parked; a second load replaces the parked one too.
    SetLevel(3, 4);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(load());
        QCOMPARE(names(target), saved);
    }
    QVERIFY(m_run->DeleteChart(target));
}

// Saved while the chart shows ticks, the desk keeps the trend line the tick view parked; back
// on bars after the load, it is there.
void tst_ChartDeskRun::deskSavedInTicks()
{
    QWidget host;
    host.resize(700, 450);
    host.show();
    CRGraphWidget* chart = m_run->CreateChart(&host);
    QVERIFY(chart);
    CRPrimitive* base = m_run->AddInstrument(chart, 150);
    QVERIFY(base);
    // The loaded library makes the scroll bar, whose time-frame switches then run its code.
    coreStateLoading loaded { 0, 0 };
    ZqTest::InProcessCore::Send(
        m_run->ChartInterface(), CORE_SYSTEM_IS_LOADING, reinterpret_cast<ZQ_WPARAM>(&loaded), 0);
    QVERIFY(chart->GetScrollBar());
    chart->UpdatePrimitivePositions();
    chart->grab();
    const LayerPaintState& state = base->GetLayer()->PaintState();
    CRLineStudy* study = ChartCoreRun::PlaceTrendLine(chart, base,
        ChartCoreRun::At(chart, state.firstVisible + state.barsOnScreen / 4, 1.18),
        ChartCoreRun::At(chart, state.firstVisible + state.barsOnScreen * 3 / 4, 1.22));
    QVERIFY(study);
    const int id = study->GetUniqueId();
    const int64_t time = study->GetPoint(0).time;

    QVERIFY(ChartCoreRun::ChooseTimeframe(chart, TimeframeModel::TimeframeType_EHour));
    QCOMPARE(ChartCoreRun::Studies(base).size(), size_t(1));
    QVERIFY(study->IsParked());
    QVERIFY(m_run->Desk(chart, m_path, true));
    const QString ids = XPath(QStringLiteral("string(//ChartDesk/Level3/@IdList)"));
    QVERIFY2(ids.split(QLatin1Char(' ')).contains(QString::number(id)), qPrintable(ids));
    QCOMPARE(XPath(QStringLiteral("count(//ChartDesk/Level3/LineStudyList/LineStudy)")), QStringLiteral("1"));
    QCOMPARE(XPath(QStringLiteral("string(//ChartDesk/Level3/LineStudyList/LineStudy/@parent)")),
        QString::number(base->GetObjectId()));
    QVERIFY(m_run->DeleteChart(chart));

    CRGraphWidget* restored = m_run->CreateChart(&host);
    QVERIFY(restored);
    coreStateLoading loading { 1, 0 };
    ZqTest::InProcessCore::Send(
        m_core.get(), CORE_SYSTEM_IS_LOADING, reinterpret_cast<ZQ_WPARAM>(&loading), 0);
    QVERIFY(m_run->Desk(restored, m_path, false));
    ZqTest::InProcessCore::Send(
        m_core.get(), CORE_SYSTEM_IS_LOADING, reinterpret_cast<ZQ_WPARAM>(&loaded), 0);
    QVERIFY(ChartCoreRun::ChooseTimeframe(restored, TimeframeModel::TimeframeType_EMonth));
    const std::vector<CRLineStudy*> back = ChartCoreRun::Studies((*restored->GetIndicator(0))[0]);
    QCOMPARE(int(back.size()), 1);
    QVERIFY(!back.front()->IsParked());
    QCOMPARE(+back.front()->GetPoint(0).time, +time);
    QVERIFY(m_run->DeleteChart(restored));
}

QTEST_MAIN(tst_ChartDeskRun)
#include "tst_chartdeskrun.moc"
