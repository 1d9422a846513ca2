// The shell's chart host saves a chart into a desk and a new host loads it back, with the chart,
// the real indicators and drawing-tools modules and the price fixture in a real core of this
// process: three panes (the instrument with a trend line, RSI, ATR) after a zoom step come back
// with their shares, layers, lines and the view.

#include "api/mainwindowrecords.h"
#include "api/modulemessages.h"
#include "api/xmlmessages.h"
#include "api/xmlrecords.h"
#include "framework/api/frameworkmessages.h"
#include "framework/module/moduleexports.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/painting/layerpaintstate.h"
#include "modules/chart/tests/chartcorerun.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/shell/hosts/graphmodulewidget.h"
#include "modules/shell/tests/deskfixture.h"
#include "testsupport/fixtures/priceowner/priceownermessages.h"
#include "testsupport/inprocesscore.h"
#include "testsupport/instrumentkey.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

// A chart host gets a chart of three panes, saves it to a desk file and is destroyed; a second
// host made with the same arguments then loads that file. Read turns each chart into a plain
// snapshot, and the test compares the two snapshots and the number of bars on screen. Desk puts
// the start and stop of the core's serializer around a callback, so saving and loading share one
// code path and one file. The test depends on initTestCase having loaded the modules, connected
// this program's own module to the core and raised the level.
ZQ_DECLARE_MODULE(DeskTestModule)

namespace {

// What a chart shows: per pane its share and, per layer, its lines' names.
struct Shown
{
    QList<float> shares;
    // Indexed by pane, then by layer. An empty layer stays in as an empty list, so a lost or added
    // layer shows in a comparison.
    QList<QList<QStringList>> lines;
    // A sum over the lines of all panes: one study that came back twice would give 2.
    int studies = 0;
    int bars = 0;
};

// Copies names and numbers out by value, so the snapshot of the first chart can still be compared
// after that chart is gone.
Shown Read(const CRGraphWidget* chart)
{
    Shown shown;
    for (int i = 0; i < chart->GetAreaCount(); ++i) {
        const CRGraphArea* area = chart->GetArea(i);
        shown.shares << area->GetHeightFraction();
        QList<QStringList> layers;
        for (const CRGraphLayer* layer : area->GetLayers()) {
            QStringList names;
            for (const CRPrimitive* line : layer->GetPrimitives()) {
                names << line->GetDisplayName();
                shown.studies += int(ChartCoreRun::Studies(line).size());
            }
            layers << names;
        }
        shown.lines << layers;
    }
    return shown;
}

} // namespace

class tst_ChartDeskHost : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void hostSavesAndLoadsThreePanes();

private:
    // The root "Desktop" of the desk file, written when save is true, read otherwise.
    bool Desk(const std::function<void(CXMLWorkData&)>& use, bool save);

    // Members are destroyed in reverse order, so m_run goes before the core it was built on, and
    // the directory is removed last.
    QTemporaryDir m_prefix;
    ZqTest::InProcessCore m_core;
    std::unique_ptr<ChartCoreRun> m_run;
};

void tst_ChartDeskHost::initTestCase()
{
    m_core.SetDataPrefix(m_prefix.path());
    QVERIFY(m_core.Load({ QStringLiteral(ZQ_PRICE_FIXTURE), QStringLiteral(ZQ_INDICATORS_MODULE),
                QStringLiteral(ZQ_CHART_MODULE), QStringLiteral(ZQ_DRAWING_MODULE) })
        >= 0);
    m_core.StartObjects();
    // The host is built in this program, so the module object declared above also needs the core's
    // send function and handle before a host is made.
    QCOMPARE(GetModule()->InitializeWrap(&ZqTest::InProcessCore::Send, m_core.get(), nullptr), 0);
    m_run = std::make_unique<ChartCoreRun>(m_core);
    QVERIFY(m_run->ChartInterface() && m_run->PriceInterface());
    // Trend lines are drawn from level 3 on, indicator lines come back from a desk from 4 on.
    mwiLevelChanged change { 4, 1 };
    QCOMPARE(ZqTest::InProcessCore::Send(
                 m_run->ChartInterface(), MWI_LEVEL_CHANGED, reinterpret_cast<ZQ_WPARAM>(&change), 0),
        0);
}

void tst_ChartDeskHost::cleanupTestCase()
{
    m_core.Stop();
}

// Returns false when the start or the stop message fails. After a failed start the callback is not
// run.
bool tst_ChartDeskHost::Desk(const std::function<void(CXMLWorkData&)>& use, bool save)
{
    const QString path = m_prefix.filePath(QStringLiteral("desk.qvd"));
    coreSzCreate record;
    // The copy below takes only the path's own units, so the zeroed record supplies the null that
    // ends it. It also leaves serializer null unless the core fills it in.
    std::memset(&record, 0, sizeof record);
    std::memcpy(record.path, path.utf16(), size_t(path.size()) * sizeof(char16_t));
    if (ZqTest::InProcessCore::Send(m_core.get(), CORE_SZ_START, reinterpret_cast<ZQ_WPARAM>(&record), 0) != 0
        || !record.serializer)
        return false;
    {
        // The inner block ends root's life before CORE_SZ_STOP is sent for the serializer that
        // root works on.
        CXMLWorkData root(m_core.get(), record.serializer, "Desktop", &ZqTest::InProcessCore::Send);
        if (!save)
            root.readParameters();
        // On a load the root's parameters are read before this call; on a save they are written
        // after it, once the callback has filled the root.
        use(root);
        if (save)
            root.writeParameters();
    }
    return ZqTest::InProcessCore::Send(
               m_core.get(), CORE_SZ_STOP, reinterpret_cast<ZQ_WPARAM>(record.serializer), 0)
        == 0;
}

void tst_ChartDeskHost::hostSavesAndLoadsThreePanes()
{
    QWidget page;
    page.resize(700, 500);
    page.show();
    QCOMPARE(ZqTest::InProcessCore::Send(m_run->PriceInterface(), FIXTURE_PUSH_HISTORY, 0, 150), 0);
    // The page is the parent, yet the unique_ptr deletes the host first. A child widget leaves its
    // parent when it is destroyed, so the page does not delete it again.
    auto host = std::make_unique<Gui::GraphModuleWidget>(m_run->ChartInterface(),
        ZqTest::InstrumentKey(QStringLiteral("EURUSD"), 'I', 60, "Bid"), QStringLiteral("Euro"), &page);
    host->resize(page.size());
    host->show();
    auto* chart = static_cast<CRGraphWidget*>(host->GetComponent());
    QVERIFY(chart);
    QCOMPARE(chart->GetIndicatorCount(), 1);
    CRPrimitive* base = (*chart->GetIndicator(0))[0];
    // Button 5 adds RSI and button 1 ATR, each in a pane of its own, which makes three with the
    // instrument's. The call by name runs the slot in the loaded library.
    for (int button : { 5, 1 })
        QMetaObject::invokeMethod(chart, "OnBtnClickedAddIndicator", Q_ARG(int, button));
    QCOMPARE(chart->GetAreaCount(), 3);
    // Placing the line needs the layer's paint state, so the positions are updated and the chart
    // is painted once first.
    chart->UpdatePrimitivePositions();
    chart->grab();
    const LayerPaintState& state = base->GetLayer()->PaintState();
    // The price at half the layer's height serves both ends, which keeps the line inside the pane
    // whatever prices the fixture holds.
    const double value = base->GetLayer()->CalcPrice(base->GetLayer()->GetRect().center().y());
    // The ends lie at a quarter and three quarters of the view: with first bar 50 and 100 bars on
    // screen, at bars 75 and 125.
    QVERIFY(ChartCoreRun::PlaceTrendLine(chart, base,
        ChartCoreRun::At(chart, state.firstVisible + state.barsOnScreen / 4, value),
        ChartCoreRun::At(chart, state.firstVisible + state.barsOnScreen * 3 / 4, value)));
    // The zoom step comes before the snapshot, so the bar count compared at the end belongs to a
    // changed view.
    chart->ZoomIn(false);
    const Shown saved = Read(chart);
    const int bars = chart->GetScrollBar()->GetScreenDataPoints();
    QCOMPARE(saved.studies, 1);
    QVERIFY(Desk([&](CXMLWorkData& root) { host->Save(root); }, true));
    host.reset();

    auto again = std::make_unique<Gui::GraphModuleWidget>(m_run->ChartInterface(),
        ZqTest::InstrumentKey(QStringLiteral("EURUSD"), 'I', 60, "Bid"), QStringLiteral("Euro"), &page);
    again->resize(page.size());
    again->show();
    auto* restored = static_cast<CRGraphWidget*>(again->GetComponent());
    QVERIFY(restored);
    // The shell loads a desk inside the system's loading state.
    coreStateLoading loading { 1, 0 };
    ZqTest::InProcessCore::Send(
        m_core.get(), CORE_SYSTEM_IS_LOADING, reinterpret_cast<ZQ_WPARAM>(&loading), 0);
    QVERIFY(Desk([&](CXMLWorkData& root) { again->Load(root); }, false));
    coreStateLoading loaded { 0, 0 };
    ZqTest::InProcessCore::Send(
        m_core.get(), CORE_SYSTEM_IS_LOADING, reinterpret_cast<ZQ_WPARAM>(&loaded), 0);
    const Shown back = Read(restored);
    QCOMPARE(back.lines, saved.lines);
    QCOMPARE(back.shares, saved.shares);
    QCOMPARE(back.studies, 1);
    // A chart just loaded may have no scroll bar yet. One made here has to show the saved number
    // of bars as well.
    CTimeScrollBar* bar = restored->GetScrollBar() ? restored->GetScrollBar() : restored->CreateScrollBar();
    QCOMPARE(bar->GetScreenDataPoints(), bars);
}

QTEST_MAIN(tst_ChartDeskHost)
#include "tst_chartdeskhost.moc"
