/*
 * Checks a chart window's time axis, zoom, scroll bar and autoscroll over a fake core, with bars
 * the tests hold themselves. A typical case makes a chart, fills an Item with times and puts a
 * line over it; UpdatePrimitivePositions then merges the times into slots, and the scroll bar's
 * numbers or the painting are compared. One fixture and one host widget serve the whole run, and
 * cleanup deletes the current chart before the items its lines read. The scroll bar's value is one
 * past the last visible slot: 100 bars shown at value 150 start at slot 50.
 */
#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/propertymessages.h"
#include "api/propertyrecords.h"
#include "common/text/fixedcopy.h"
#include "framework/levels/levelsmanager.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/tests/recordingdevice.h"
#include "modules/chart/timeframe/nativetimeframebar.h"
#include "modules/chart/timescale/autoscrollbuttonview.h"
#include "modules/chart/timescale/autoscrollmodel.h"
#include "modules/chart/timescale/civiltime.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/widget/cfinddatedata.h"
#include "testsupport/serializerfile.h"

#include <QCheckBox>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // False lets the event go on to the widget, which still paints itself.
        return false;
    }
};

qint64 Utc(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC).toSecsSinceEpoch();
}

// The output array of a data item over 48-byte points that the test holds.
struct Item
{
    // Handed to the chart by address. Its points and count fields have to be set again after a
    // change of the vector, which SetTimes and Append do.
    zqDataPointArray array;
    std::vector<coreCalcDpa> points;

    Item(char kind, int length)
    {
        std::memset(&array, 0, sizeof array);
        const QString name = QStringLiteral("EURUSD");
        std::memcpy(array.name.name, name.utf16(), size_t(name.size()) * 2);
        Common::CopyFixed(array.name.type, "Bid");
        array.name.period = { kind, length, 0 };
        // The object's own address is the handle by which the chart looks an instrument up, so an
        // Item must not move once a line uses it.
        array.item = this;
        array.pointSize = int32_t(sizeof(coreCalcDpa));
        array.precision = 4;
    }
    // Gives the bars one flat price with a range of 0.01 to either side. The vector may get new
    // storage here, so the record is pointed at it again afterwards.
    void SetTimes(const std::vector<qint64>& times, double close = 1.15)
    {
        points.clear();
        for (qint64 t : times)
            points.push_back({ t, close, close + 0.01, close - 0.01, close, 1 });
        array.points = reinterpret_cast<unsigned char*>(points.data());
        array.count = int32_t(points.size());
    }
    // Adds one bar with its four prices equal. push_back may move the storage, so the pointer is
    // renewed together with the count.
    void Append(qint64 t, double close = 1.15)
    {
        points.push_back({ t, close, close, close, close, 1 });
        array.points = reinterpret_cast<unsigned char*>(points.data());
        array.count = int32_t(points.size());
    }
    // n bars a step apart from `start`.
    void SetRun(int n, qint64 start = 1700000000, qint64 step = 60)
    {
        std::vector<qint64> times;
        for (int i = 0; i < n; ++i)
            times.push_back(start + i * step);
        SetTimes(times);
    }
};

// Red is 16 and blue 192, which passes the pixel test in CheckDrawnLastBar: blue above 150 with
// red below 80.
constexpr QRgb kCandleBlue = 0x1010C0;

} // namespace

// The shared time axis of a chart window, its zoom and its scroll bar, on the kit's fake core.
class tst_ChartAxis : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void axisMergesTheLines();
    void ticksOfOneSecondShareASlot_data();
    void ticksOfOneSecondShareASlot();
    void futureSlots_data();
    void futureSlots();
    void zoomSteps_data();
    void zoomSteps();
    void changeZoom_data();
    void changeZoom();
    void scrollbarValues_data();
    void scrollbarValues();
    void gameModeRange();
    void timeSearch_data();
    void timeSearch();
    void pointTime_data();
    void pointTime();
    void newScrollBar();
    void periodToType_data();
    void periodToType();
    void gameModeRefusesTimeFrame();
    void scrollBarRow_data();
    void scrollBarRow();
    void scrollBarRepaintsItsChanges_data();
    void scrollBarRepaintsItsChanges();
    void checkedButtonString_data();
    void checkedButtonString();
    void zoomNode();
    void scrollMarkedOnceAtTheEnd();
    void autoscrollButtonToggles();
    void timeStrip_data();
    void timeStrip();
    void timeStripPastThe32BitEnd();
    void calendarFields_data();
    void calendarFields();
    void noFineLabelPastTheLastCandle();
    void wheel_data();
    void wheel();
    void scaleWidths_data();
    void scaleWidths();
    void newWindowTakesTheSkin();
    void autoscrollFollowsNewBars_data();
    void autoscrollFollowsNewBars();
    void onLoaded_data();
    void onLoaded();
    void gameModeKeepsRestoredZoom();
    void scaleStorage();
    void jumpToDate_data();
    void jumpToDate();
    void propertyPage();
    void timeScaleNode();
    void applyPropertyPage();
    void applyPageSwitchesAndAutoscroll();
    void freePositions_data();
    void freePositions();
    void freePositionsThroughZoom_data();
    void freePositionsThroughZoom();
    void freePositionsKeptWithTheDesk();

private:
    // Makes the chart that cleanup will delete. A test that needs a second one beside it asks
    // m_chart and deletes that one itself.
    CRGraphWidget* Chart();
    CRPrimitive* AddLine(CRGraphWidget* chart, Item* item, CRGraphLayer* layer = nullptr);
    Item* NewItem(char kind, int length);
    void SetGameMode(bool on);
    // Takes the recorded notices out of the core, so a bare call throws away what came before and
    // the next call returns new ones only.
    QList<QByteArray> Milestones();
    // A chart of `bars` blue one-minute candles, 600 x 400.
    CRGraphWidget* ShownChart(int bars, Item** item = nullptr);
    // The core's update after a new bar at the end of the item.
    void NewBar(CRGraphWidget* chart, Item* item);
    // The rightmost candle drawn stands over the newest bar on screen.
    void CheckDrawnLastBar(CRGraphWidget* chart);
    // Paints the strip of a chart that shows `shown` slots from slot 0 across 1,800 pixels.
    std::vector<RecordingEngine::Text> Strip(
        CRGraphWidget* chart, int shown, int* middle, int* lines = nullptr);

    ChartFixture m_chart;
    // QTEST_MAIN builds the application before the test object, so a widget may be a plain member
    // here.
    QWidget m_host;
    // Turns null by itself when a test deletes the chart early, so cleanup does not delete it a
    // second time.
    QPointer<CRGraphWidget> m_current;
    // Each item has its own allocation: the vector may grow without changing an address that a
    // chart already uses.
    std::vector<std::unique_ptr<Item>> m_items;
};

void tst_ChartAxis::initTestCase()
{
    // Asks the core to keep a copy of this many bytes of the record, because Milestones reads the
    // text after the sender's call has returned.
    m_chart.core().copyRecord(ZQ_WINDOW_COMPONENT_CHANGE_SHOW, sizeof(zqwcChangeShow));
    QVERIFY(m_chart.start());
    m_host.resize(600, 400);
    m_host.show();
}

void tst_ChartAxis::cleanup()
{
    // The order counts: game mode outlives a chart and would change the cases that follow, the
    // chart goes while its items still exist, and the items go last.
    SetGameMode(false);
    if (m_current)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_current.data()));
    m_chart.core().clear();
    m_items.clear();
}

CRGraphWidget* tst_ChartAxis::Chart()
{
    m_current = m_chart.create(&m_host);
    return m_current;
}

Item* tst_ChartAxis::NewItem(char kind, int length)
{
    m_items.push_back(std::make_unique<Item>(kind, length));
    return m_items.back().get();
}

// Puts a candle line for the item on the given layer, or on the front layer of the first area. The
// item's address is looked up first, so a second line of the same item joins its group instead of
// making another.
CRPrimitive* tst_ChartAxis::AddLine(CRGraphWidget* chart, Item* item, CRGraphLayer* layer)
{
    if (!layer)
        layer = chart->GetArea(0)->GetLayers().front();
    CRIndicator* group = chart->FindIndicator(item);
    if (!group)
        group = chart->AddIndicator(item);
    group->SetRoot(true);
    CRPrimitive* line = group->AddPrimitive(layer, 0, 0, PRIMITIVE_CANDLES);
    line->SetHandle(item);
    line->Create(&item->array);
    line->TakePointCount();
    line->SetType(PRIMITIVE_CANDLES);
    return line;
}

void tst_ChartAxis::SetGameMode(bool on)
{
    // Game mode is switched by an event to the module, 1001 for on and 1002 for off. It reaches
    // charts made before the event as well as later ones.
    ZQEvent event;
    std::memset(&event, 0, sizeof event);
    event.receiverInterface = ChartFixture::module()->GetModuleInterface();
    event.receiverObject = ChartFixture::module();
    event.code = on ? 1001 : 1002;
    QCOMPARE(ChartFixture::send(CORE_RECIVE_EVENT, P(&event)), 0);
}

QList<QByteArray> tst_ChartAxis::Milestones()
{
    QList<QByteArray> names;
    for (const auto& m : m_chart.core().take(ZQ_WINDOW_COMPONENT_CHANGE_SHOW))
        names << QByteArray(m.as<zqwcChangeShow>().text);
    return names;
}

// Equal times of several lines give one slot; each line maps the slots it has a bar at.
void tst_ChartAxis::axisMergesTheLines()
{
    CRGraphWidget* chart = Chart();
    Item* first = NewItem('I', 5);
    Item* second = NewItem('I', 1);
    // The first line has bars at 10:00 and 10:05, the second at 10:00 and 10:01, so the axis holds
    // 10:00, 10:01 and 10:05 before its future slots.
    first->SetTimes({ Utc(2024, 3, 1, 10, 0), Utc(2024, 3, 1, 10, 5) });
    second->SetTimes({ Utc(2024, 3, 1, 10, 0), Utc(2024, 3, 1, 10, 1) });
    CRPrimitive* a = AddLine(chart, first);
    CRPrimitive* b = AddLine(chart, second);
    chart->UpdatePrimitivePositions();

    const CRTimeScale* scale = chart->GetTimeScale();
    QCOMPARE(scale->GetPosTime(0), long(Utc(2024, 3, 1, 10, 0)));
    QCOMPARE(scale->GetPosTime(1), long(Utc(2024, 3, 1, 10, 1)));
    QCOMPARE(scale->GetPosTime(2), long(Utc(2024, 3, 1, 10, 5)));
    // The one-minute line is the finest: the future slots step by a minute.
    QCOMPARE(scale->GetTimeCount(), 3 + 20);
    QCOMPARE(scale->GetPosTime(3), long(Utc(2024, 3, 1, 10, 6)));
    QCOMPARE(b->GetPosSize(), 2);
    QCOMPARE(b->GetPos(0), 0);
    QCOMPARE(b->GetPos(1), 1);
    QCOMPARE(a->GetPos(0), 0);
    // GetPos turns a slot into the line's own bar index, with -1 for a slot where it has no bar:
    // the five-minute line has nothing at 10:01, and its second bar is found at slot 2.
    QCOMPARE(a->GetPos(1), -1);
    QCOMPARE(a->GetPos(2), 1);
    // A fifth of the 100 bars that are visible by default.
    QCOMPARE(chart->GetFutureSlotCount(), 20);
    QVERIFY(!chart->IsPositionsDirty());
}

void tst_ChartAxis::ticksOfOneSecondShareASlot_data()
{
    QTest::addColumn<QList<qint64>>("times");
    // Entry k is the index of the tick that slot k shows. For t, t, t + 1, t + 2 the pair shares
    // slot 0 and its later tick is shown, which gives 1, 2, 3.
    QTest::addColumn<QList<int>>("mapped");
    const qint64 t = Utc(2024, 3, 1, 10, 0);
    QTest::newRow("one a second") << QList<qint64> { t, t + 1, t + 2 } << QList<int> { 0, 1, 2 };
    QTest::newRow("two in the first second")
        << QList<qint64> { t, t, t + 1, t + 2 } << QList<int> { 1, 2, 3 };
    QTest::newRow("three in the last second")
        << QList<qint64> { t, t + 1, t + 1, t + 1 } << QList<int> { 0, 3 };
    QTest::newRow("a gap after a pair")
        << QList<qint64> { t, t, t + 5, t + 5, t + 9 } << QList<int> { 1, 3, 4 };
}

// A tick series keeps two ticks of one second when their prices differ: the axis has the second
// once, its slot shows the later tick, and every later tick still finds its own slot.
void tst_ChartAxis::ticksOfOneSecondShareASlot()
{
    QFETCH(QList<qint64>, times);
    QFETCH(QList<int>, mapped);
    CRGraphWidget* chart = Chart();
    Item* ticks = NewItem('I', 0);
    ticks->SetTimes(std::vector<qint64>(times.cbegin(), times.cend()));
    CRPrimitive* line = AddLine(chart, ticks);
    QVERIFY(line->IsTickTimeFrame());
    chart->UpdatePrimitivePositions();

    // The map ends at the last slot with a tick; the future slots have no entry in it.
    QCOMPARE(line->GetPosSize(), mapped.size());
    QList<int> entries;
    for (int slot = 0; slot < line->GetPosSize(); ++slot)
        entries << line->GetPos(slot);
    QCOMPARE(entries, mapped);
    const CRTimeScale* scale = chart->GetTimeScale();
    // The time of a slot must be the time of the tick it shows, so a mapping that slips by one
    // after a doubled second is found here.
    for (int slot = 0; slot < mapped.size(); ++slot)
        QCOMPARE(scale->GetPosTime(slot), long(times.at(mapped.at(slot))));
    QCOMPARE(line->GetLastSignedTimePos(), int(mapped.size()) - 1);
}

void tst_ChartAxis::futureSlots_data()
{
    QTest::addColumn<char>("kind");
    QTest::addColumn<int>("length");
    QTest::addColumn<qint64>("last");
    QTest::addColumn<QList<qint64>>("future");
    // Slots expected after the last bar, 20 unless the run is cut short. For years from 2023 it
    // goes from 2024 to 2038, which is 15, because 1 January 2039 no longer fits.
    QTest::addColumn<int>("count");
    QTest::newRow("one hour") << 'I' << 60 << Utc(2024, 1, 31, 22)
                              << QList<qint64> { Utc(2024, 1, 31, 23), Utc(2024, 2, 1, 0),
                                     Utc(2024, 2, 1, 1) }
                              << 20;
    QTest::newRow("ticks a minute apart")
        << 'I' << 0 << Utc(2024, 1, 31, 22)
        << QList<qint64> { Utc(2024, 1, 31, 22, 1), Utc(2024, 1, 31, 22, 2) } << 20;
    QTest::newRow("week") << 'W' << 1 << Utc(2024, 1, 1)
                          << QList<qint64> { Utc(2024, 1, 8), Utc(2024, 1, 15) } << 20;
    QTest::newRow("calendar months") << 'M' << 1 << Utc(2024, 1, 1)
                                     << QList<qint64> { Utc(2024, 2, 1), Utc(2024, 3, 1), Utc(2024, 4, 1) }
                                     << 20;
    // A slot past the 32-bit seconds (2038) ends the run.
    QTest::newRow("calendar years") << 'Y' << 1 << Utc(2023, 1, 1)
                                    << QList<qint64> { Utc(2024, 1, 1), Utc(2025, 1, 1) } << 15;
}

// 100 visible bars leave 20 future slots, one period of the finest line apart.
void tst_ChartAxis::futureSlots()
{
    QFETCH(char, kind);
    QFETCH(int, length);
    QFETCH(qint64, last);
    QFETCH(QList<qint64>, future);
    QFETCH(int, count);
    CRGraphWidget* chart = Chart();
    Item* item = NewItem(kind, length);
    // Two bars a week apart take slots 0 and 1, so the future starts at slot 2. The step must come
    // from the item's period and not from this distance: the hourly row goes on by one hour.
    item->SetTimes({ last - 7 * 86400, last });
    AddLine(chart, item);
    chart->UpdatePrimitivePositions();
    const CRTimeScale* scale = chart->GetTimeScale();
    QCOMPARE(scale->GetTimeCount(), 2 + count);
    for (int i = 0; i < future.size(); ++i)
        QCOMPARE(scale->GetPosTime(2 + i), long(future[i]));
}

void tst_ChartAxis::zoomSteps_data()
{
    QTest::addColumn<bool>("in");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // The rows fit a factor of 1.3 cut to a whole number: 100 / 1.3 gives 76 and 10 * 1.3 gives
    // 13. Here 12 / 1.3 would give 9, which the floor of ten bars lifts.
    QTest::newRow("in from 12, raised to 10") << true << 12 << 10;
    QTest::newRow("in from 100") << true << 100 << 76;
    QTest::newRow("out from 10") << false << 10 << 13;
    QTest::newRow("out from 100") << false << 100 << 130;
    // 400 * 1.3 would be 520, but the axis has 400 bars and 400 / 5 = 80 future slots, so 480 is
    // the most it can show.
    QTest::newRow("out clamped to the axis") << false << 400 << 480;
}

// Each step sets range and page from the new count, clears auto zoom-out and marks its milestone.
void tst_ChartAxis::zoomSteps()
{
    QFETCH(bool, in);
    QFETCH(int, from);
    QFETCH(int, to);
    CRGraphWidget* chart = Chart();
    Item* item = NewItem('I', 1);
    item->SetRun(400);
    AddLine(chart, item);
    chart->CreateScrollBar();
    CTimeScrollBar* bar = chart->GetScrollBar();
    // Set before the positions are built, since the number of future slots is taken from the
    // visible count.
    bar->SetScreenDataPoints(from);
    chart->UpdatePrimitivePositions();
    chart->SetAutoZoomOut(true);
    Milestones();
    if (in)
        chart->ZoomIn(true);
    else
        chart->ZoomOut(true);
    QCOMPARE(bar->GetScreenDataPoints(), to);
    QCOMPARE(bar->pageStep(), to);
    QCOMPARE(bar->minimum(), to);
    QCOMPARE(bar->maximum(), chart->GetTimeScale()->GetTimeCount());
    QVERIFY(!chart->IsAutoZoomOut());
    // The zoom renews the future slots as well: after the step from 100 to 76 there are 76 / 5 =
    // 15 of them.
    QCOMPARE(chart->GetFutureSlotCount(), to / 5);
    QCOMPARE(Milestones().last(), in ? QByteArray("Zoom In") : QByteArray("Zoom Out"));
}

void tst_ChartAxis::changeZoom_data()
{
    // A negative number asks for that many bars, so -50 shows 50. -3 is lifted to the floor of
    // ten, and -5000 is cut to the whole axis, 200 bars and 20 future slots.
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("visible");
    QTest::newRow("fifty") << -50 << 50;
    QTest::newRow("ten") << 10 << 10;
    QTest::newRow("below ten") << -3 << 10;
    QTest::newRow("past the axis") << -5000 << 220;
}

void tst_ChartAxis::changeZoom()
{
    QFETCH(int, n);
    QFETCH(int, visible);
    CRGraphWidget* chart = Chart();
    Item* item = NewItem('I', 1);
    item->SetRun(200);
    AddLine(chart, item);
    chart->UpdatePrimitivePositions();
    Milestones();
    chart->ChangeZoom(n);
    CTimeScrollBar* bar = chart->GetScrollBar();
    QCOMPARE(bar->GetScreenDataPoints(), visible);
    QCOMPARE(bar->minimum(), visible);
    QCOMPARE(bar->pageStep(), visible);
    QCOMPARE(Milestones(), QList<QByteArray> { "Change zoom" });
}

void tst_ChartAxis::scrollbarValues_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<bool>("autoZoomOut");
    QTest::addColumn<int>("visible");
    QTest::newRow("auto zoom-out, 5000 bars") << 5000 << true << 1000;
    // The whole-history bound of 1000 never exceeds the axis.
    QTest::newRow("auto zoom-out, 150 bars") << 150 << true << 150 + 20;
    QTest::newRow("auto zoom-out, 60 bars") << 60 << true << 60 + 20;
    QTest::newRow("short axis") << 50 << false << 50 + 20;
    // Without auto zoom-out the count is cut to a shorter axis, as in the row above, but not
    // raised to fill a longer one.
    QTest::newRow("long axis keeps the count") << 500 << false << 100;
}

void tst_ChartAxis::scrollbarValues()
{
    QFETCH(int, bars);
    QFETCH(bool, autoZoomOut);
    QFETCH(int, visible);
    CRGraphWidget* chart = Chart();
    Item* item = NewItem('I', 1);
    item->SetRun(bars);
    AddLine(chart, item);
    chart->SetAutoZoomOut(autoZoomOut);
    chart->UpdatePrimitivePositions();
    CTimeScrollBar* bar = chart->GetScrollBar();
    QCOMPARE(bar->GetScreenDataPoints(), visible);
    QVERIFY(bar->minimum() <= bar->maximum());
    QCOMPARE(bar->maximum(), chart->GetTimeScale()->GetTimeCount());
    // True sends the bar to its end, where the last visible slot is the one just before the
    // maximum.
    chart->SetScrollbarValues(true);
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(bar->GetLastVisibleTime(), chart->GetTimeScale()->GetPosTime(bar->maximum() - 1));
}

// A game chart always has room for ten bars, from the start.
void tst_ChartAxis::gameModeRange()
{
    SetGameMode(true);
    CRGraphWidget* chart = Chart();
    Item* item = NewItem('I', 1);
    item->SetRun(5);
    AddLine(chart, item);
    chart->CreateScrollBar();
    // Asks for five bars, fewer than game mode shows. The count is lifted to ten, and the minimum
    // is 0 instead of the visible count, so value 0 lies inside the range.
    chart->GetScrollBar()->SetScreenDataPoints(5);
    chart->UpdatePrimitivePositions();
    CTimeScrollBar* bar = chart->GetScrollBar();
    QCOMPARE(bar->GetScreenDataPoints(), 10);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 10);
    QCOMPARE(bar->value(), 0);
}

// A game desk restored before the replay has sent its bars keeps the user's zoom, with empty
// slots after the last bar, until the user zooms again.
void tst_ChartAxis::gameModeKeepsRestoredZoom()
{
    SetGameMode(true);
    CRGraphWidget* chart = Chart();
    Item* item = NewItem('I', 1);
    item->SetRun(5);
    AddLine(chart, item);
    // A zoom of 40 over five bars: the axis has 5 + 40 / 5 = 13 slots, yet the count is not cut to
    // it and the range becomes 0 to 40.
    chart->SetLoadedView(40, 0);
    chart->OnLoaded();
    CTimeScrollBar* bar = chart->GetScrollBar();
    QCOMPARE(bar->GetScreenDataPoints(), 40);
    QCOMPARE(bar->pageStep(), 40);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 40);
    // More bars come in: the zoom stays, then holds once the axis is long enough.
    for (const int run : { 12, 60 }) {
        // With 12 bars the axis is still shorter than 40 slots, with 60 it is longer; the restored
        // zoom has to hold in both cases.
        item->SetRun(run);
        chart->UpdatePrimitivePositions();
        QCOMPARE(bar->GetScreenDataPoints(), 40);
    }
    chart->ZoomIn(false);
    const int zoomed = bar->GetScreenDataPoints();
    // A zoom by the user ends the hold on the restored count. The bars that come in afterwards
    // must keep the new count and not bring 40 back.
    QVERIFY(zoomed < 40);
    item->SetRun(80);
    chart->UpdatePrimitivePositions();
    QCOMPARE(bar->GetScreenDataPoints(), zoomed);
}

void tst_ChartAxis::timeSearch_data()
{
    QTest::addColumn<QList<long>>("times");
    QTest::addColumn<long>("time");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("virtualPos");
    // The search gives the last slot at or before the time, held inside the axis: 350 gives slot
    // 2, 499 slot 3, 50 slot 0 and 900 slot 4.
    const QList<long> axis { 100, 200, 300, 400, 500 };
    QTest::newRow("equal") << axis << 300L << 2 << 2;
    QTest::newRow("between") << axis << 350L << 2 << 2;
    QTest::newRow("before the first") << axis << 50L << 0 << 0;
    QTest::newRow("after the last") << axis << 900L << 4 << 4;
    QTest::newRow("the last") << axis << 500L << 4 << 4;
    QTest::newRow("just before the last") << axis << 499L << 3 << 3;
    QTest::newRow("negative") << axis << -5L << 0 << 0;
    QTest::newRow("empty") << QList<long>() << 300L << 0 << 0;
    QTest::newRow("two, between") << QList<long> { 100, 200 } << 150L << 0 << 0;
}

void tst_ChartAxis::timeSearch()
{
    QFETCH(QList<long>, times);
    QFETCH(long, time);
    QFETCH(int, pos);
    QFETCH(int, virtualPos);
    CRTimeScale* scale = Chart()->GetTimeScale();
    // Fills the axis directly, with no line or bars behind it. The times go in rising order, as
    // the search expects of an axis.
    for (long t : times)
        scale->AddTime(t);
    QCOMPARE(scale->GetTimePos(time, DATE_INTRADAY), pos);
    QCOMPARE(scale->GetVirtualTimePos(time, DATE_INTRADAY, 1), virtualPos);
    // A slot outside the axis answers -1. On the empty axis that already holds for slot 0,
    // although the search above returns 0 there.
    QCOMPARE(scale->GetPosTime(-1), -1L);
    QCOMPARE(scale->GetPosTime(int(times.size())), -1L);
}

void tst_ChartAxis::pointTime_data()
{
    QTest::addColumn<int>("x");
    // The slot is (x - 100) / 40 counted from slot 5: 180 and 219 both give 2 and so slot 7, and
    // 499 gives 9 and so slot 14. Less than one bar to the left still counts as the first bar.
    QTest::addColumn<int>("slot");
    // 10 bars of 40 pixels from x 100: F = 5.
    QTest::newRow("over the third bar, left") << 180 << 7;
    QTest::newRow("over the third bar, right") << 219 << 7;
    QTest::newRow("less than a bar left of the data") << 70 << 5;
    QTest::newRow("over the last bar") << 499 << 14;
}

// Any point over screen bar k gives F + k.
void tst_ChartAxis::pointTime()
{
    QFETCH(int, x);
    QFETCH(int, slot);
    CRGraphWidget* chart = Chart();
    Item* item = NewItem('I', 1);
    item->SetRun(30);
    CRPrimitive* line = AddLine(chart, item);
    chart->UpdatePrimitivePositions();
    // A rectangle made from two corners includes both, so x 100 to 499 is 400 pixels and ten bars
    // get 40 each.
    line->GetLayer()->SetRect(QRect(QPoint(100, 0), QPoint(499, 100)));
    CTimeScrollBar* bar = chart->GetScrollBar();
    bar->SetScreenDataPoints(10);
    // The range comes before the value, because a slider clamps a value to the range it has. Ten
    // bars shown at value 15 then start at slot 5.
    bar->setRange(10, chart->GetTimeScale()->GetTimeCount());
    // The value is set in two steps: the bar first takes the wanted value, then the slider itself
    // is moved to the one it has kept.
    bar->SetScrollBarValue(15);
    bar->setValue(bar->GetValueCache());
    QCOMPARE(bar->GetFirstVisibleSlot(), 5);
    QCOMPARE(chart->GetTimeScale()->GetPointTime(QPoint(x, 50)), chart->GetTimeScale()->GetPosTime(slot));
    TimeAxisGeometry geometry;
    QVERIFY(chart->GetTimeScale()->GetGeometry(geometry));
    QCOMPARE(geometry.XToSlot(x), slot);
    // The bar's centre maps back to its slot.
    QCOMPARE(geometry.XToSlot(geometry.SlotToX(slot - 5)), slot);
}

void tst_ChartAxis::newScrollBar()
{
    CRGraphWidget* chart = Chart();
    Milestones();
    CTimeScrollBar* bar = chart->CreateScrollBar();
    QVERIFY(bar);
    QCOMPARE(bar->GetScreenDataPoints(), 100);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(bar->GetLastVisibleTime(), -1L);
    QCOMPARE(bar->contextMenuPolicy(), Qt::NoContextMenu);
    // Creation takes the time scale's autoscroll switch without marking anything.
    QVERIFY(bar->GetAutoscrollButton()->GetModel()->GetAutoscroll());
    QVERIFY(Milestones().isEmpty());
    chart->GetTimeScale()->AddTime(100);
    chart->GetTimeScale()->AddTime(200);
    // Value 2 is one past slot 1, whose time is 200. Value 0 has no slot before it and value 3
    // points past the two that exist, so both give -1.
    bar->SetScrollBarValue(2);
    QCOMPARE(bar->GetLastVisibleTime(), 200L);
    bar->SetScrollBarValue(0);
    QCOMPARE(bar->GetLastVisibleTime(), -1L);
    bar->SetScrollBarValue(3);
    QCOMPARE(bar->GetLastVisibleTime(), -1L);
}

void tst_ChartAxis::periodToType_data()
{
    QTest::addColumn<char>("kind");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("type");
    QTest::newRow("ticks") << 'I' << 0 << 0;
    QTest::newRow("1 min") << 'I' << 1 << 1;
    QTest::newRow("5 min") << 'I' << 5 << 2;
    QTest::newRow("10 min") << 'I' << 10 << 3;
    // Hours may come as minutes or as kind H: I 60 and H 1 both give type 4, I 180 and H 3 type 5.
    // A week and 15 minutes have no type and give -1.
    QTest::newRow("I 60") << 'I' << 60 << 4;
    QTest::newRow("H 1") << 'H' << 1 << 4;
    QTest::newRow("I 180") << 'I' << 180 << 5;
    QTest::newRow("H 3") << 'H' << 3 << 5;
    QTest::newRow("day") << 'D' << 1 << 6;
    QTest::newRow("month") << 'M' << 1 << 7;
    QTest::newRow("year") << 'Y' << 1 << 8;
    QTest::newRow("week") << 'W' << 1 << -1;
    QTest::newRow("15 min") << 'I' << 15 << -1;
}

// A period no button stands for leaves the checked type unchanged.
void tst_ChartAxis::periodToType()
{
    QFETCH(char, kind);
    QFETCH(int, length);
    QFETCH(int, type);
    QCOMPARE(CTimeScrollBar::TimeframeTypeOf({ kind, length, 0 }), type);
    CTimeScrollBar* bar = Chart()->CreateScrollBar();
    // Type 3 is checked first so that there is something to keep: for a week, whose type is -1,
    // the second call must leave it as it is.
    bar->CheckButton(3);
    bar->CheckButton(namePeriod { kind, length, 0 });
    QCOMPARE(bar->GetCheckedButtonTimeFrame(), type < 0 ? 3 : type);
}

void tst_ChartAxis::gameModeRefusesTimeFrame()
{
    CRGraphWidget* chart = Chart();
    // A hidden chart shows no error box.
    chart->hide();
    CTimeScrollBar* bar = chart->CreateScrollBar();
    // Accepted outside game mode, so type 6 is the one that the refused calls below must keep.
    bar->SlotTimeframeChanged(6);
    SetGameMode(true);
    bar->SlotTimeframeChanged(6);
    bar->SlotTimeframeChanged(1);
    QCOMPARE(bar->GetCheckedButtonTimeFrame(), 6);

    // A button of the bar chosen in game mode: the bar's model goes back, the button is marked.
    TimeframeModel* model = chart->GetTimeframeBar()->GetModel();
    // The signal carries the refused button, here the year, while the model itself is already back
    // at 6.
    QSignalSpy hover(model, &TimeframeModel::setErrorHover);
    model->SetTimeframe(TimeframeModel::TimeframeType_EYear);
    QCOMPARE(int(model->GetTimeframe()), 6);
    QCOMPARE(bar->GetCheckedButtonTimeFrame(), 6);
    QCOMPARE(hover.count(), 1);
    QCOMPARE(hover.at(0).at(0).toInt(), int(TimeframeModel::TimeframeType_EYear));
    SetGameMode(false);
    // Outside game mode the same path goes through, and the day button brings type 1, which
    // periodToType pairs with one-minute bars.
    model->SetTimeframe(TimeframeModel::TimeframeType_EDay);
    QCOMPARE(bar->GetCheckedButtonTimeFrame(), 1);
}

void tst_ChartAxis::scrollBarRow_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("level 1") << 1;
    QTest::newRow("level 2") << 2;
    QTest::newRow("level 4") << 4;
}

// The time-frame bar, the scroll bar and the autoscroll button share the bottom row, also after
// the window is resized; level 1 has no time-frame bar.
void tst_ChartAxis::scrollBarRow()
{
    QFETCH(int, level);
    auto levels = ChartFixture::module()->GetProvider<levels::LevelsManager>();
    QVERIFY(levels);
    // The level belongs to the module and not to the chart, so it is put back at the end for the
    // tests that follow.
    const int previous = levels->CurrentLevel();
    levels->ChangeLevel(level);
    CRGraphWidget* chart = Chart();
    chart->show();
    CTimeScrollBar* bar = chart->CreateScrollBar();
    NativeTimeframeBar* frames = chart->GetTimeframeBar();
    QCOMPARE(bar->GetTimeFrameBar(), frames);
    const QWidget* button = bar->GetAutoscrollButton();
    QVERIFY(button);
    for (const QSize& size : { QSize(520, 300), QSize(900, 420) }) {
        chart->resize(size);
        // The row is as high as the scroll bar and sits on the bottom edge of the chart, so its
        // three parts share this y.
        const int top = size.height() - bar->height();
        QCOMPARE(bar->y(), top);
        QCOMPARE(button->pos(), QPoint(size.width() - button->width(), top));
        // right() is the last pixel inside a rectangle, so the bar has to end one pixel before the
        // button begins, with no gap and no overlap.
        QCOMPARE(bar->geometry().right(), size.width() - button->width() - 1);
        QCOMPARE(frames->isVisible(), level > 1);
        if (level > 1) {
            QVERIFY(frames->width() > 0);
            QCOMPARE(frames->pos(), QPoint(0, top));
        }
        QCOMPARE(bar->x(), level > 1 ? frames->width() : 0);
        QCOMPARE(chart->GetArea(0)->GetRect().width(), size.width());
    }
    levels->ChangeLevel(previous);
}

void tst_ChartAxis::scrollBarRepaintsItsChanges_data()
{
    // A slider's handle takes page / (range + page) of the groove: with a page of 10 its share
    // falls from 10 / 20 to 10 / 1010 when the maximum rises from 10 to 1000.
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::newRow("a shorter handle") << 1000 << 0;
    QTest::newRow("the handle moved to the end") << 10 << 10;
    QTest::newRow("both") << 1000 << 1000;
}

// The scroll bar skips the repaints of changes it would draw as it was, never one that moves or
// resizes its handle.
void tst_ChartAxis::scrollBarRepaintsItsChanges()
{
    QFETCH(int, maximum);
    QFETCH(int, value);
    CRGraphWidget* chart = Chart();
    chart->show();
    CTimeScrollBar* bar = chart->CreateScrollBar();
    QVERIFY(bar);
    QVERIFY(QTest::qWaitForWindowExposed(&m_host));
    bar->setRange(0, 10);
    bar->setPageStep(10);
    bar->setValue(0);
    // Paints at once, so the starting state is on screen before the filter begins to count.
    bar->repaint();
    PaintCounter paints;
    bar->installEventFilter(&paints);
    bar->setRange(0, maximum);
    bar->setValue(value);
    // Repaints are queued, so the count is polled until a paint event has arrived.
    QTRY_VERIFY(paints.count > 0);
    bar->removeEventFilter(&paints);
}

void tst_ChartAxis::checkedButtonString_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    // Below level 4 the buttons name spans ("hour" shows ticks); the panel names the bars' period.
    QTest::newRow("level 3, ticks") << 3 << 0 << "tick";
    QTest::newRow("level 1, full archive") << 1 << 6 << "day";
    QTest::newRow("level 3, five minutes") << 3 << 2 << "5 min";
    QTest::newRow("level 0") << 0 << 0 << QString();
    QTest::newRow("level 4, one hour") << 4 << 4 << "1 hour";
    QTest::newRow("level 5, year") << 5 << 8 << "year";
}

void tst_ChartAxis::checkedButtonString()
{
    QFETCH(int, level);
    QFETCH(int, type);
    QFETCH(QString, text);
    auto levels = ChartFixture::module()->GetProvider<levels::LevelsManager>();
    QVERIFY(levels);
    const int previous = levels->CurrentLevel();
    levels->ChangeLevel(level);
    CTimeScrollBar* bar = Chart()->CreateScrollBar();
    bar->CheckButton(type);
    // Read while the level is set, since the text depends on it, and compared only after the level
    // is back, so that a failing row does not change the level for later tests.
    const QString shown = bar->GetCheckedButtonString();
    levels->ChangeLevel(previous);
    QCOMPARE(shown, text);
}

// The node of a scale undo command names the bar by a token, never by its address, and
// replays its zoom step.
void tst_ChartAxis::zoomNode()
{
    CRGraphWidget* chart = Chart();
    Item* item = NewItem('I', 1);
    item->SetRun(300);
    AddLine(chart, item);
    chart->UpdatePrimitivePositions();
    CTimeScrollBar* bar = chart->GetScrollBar();

    ZqTest::SerializerFile file(m_chart.core(), m_chart.core().root() + QStringLiteral("/zoom.xml"));
    std::unique_ptr<CXMLWorkData> root = file.node("Undo");
    QVERIFY(root);
    // Type 1 stands for a zoom in. The node holds the count from before the step, 100, together
    // with the kind of step.
    bar->ToXml(root.get(), 1);
    root->readParameters();
    std::unique_ptr<CXMLWorkData> node(root->getFirstNode("Node"));
    QVERIFY(node);
    node->readParameters();
    QCOMPARE(node->readInteger("ObjectType", 0), 5);
    QCOMPARE(node->readInteger("m_nScreenDataPoints", 0), 100);
    QCOMPARE(node->readInteger("nZoomType", -1), 1);
    // The token comes from the module's counter, so it lies above 0 and below the next number to
    // be given out.
    const int token = node->readInteger("ObjHandle", 0);
    QVERIFY(token > 0);
    QVERIFY(token < ChartFixture::module()->NextId());

    // Replays the zoom in, 100 to 76. Type 0 then zooms out, 76 * 1.3 = 98.8 cut to 98, and the
    // unknown type 7 leaves the count alone.
    bar->FromXml(node.get());
    QCOMPARE(bar->GetScreenDataPoints(), 76);
    node->writeInteger("nZoomType", 0);
    node->writeParameters();
    bar->FromXml(node.get());
    QCOMPARE(bar->GetScreenDataPoints(), 98);
    node->writeInteger("nZoomType", 7);
    node->writeParameters();
    bar->FromXml(node.get());
    QCOMPARE(bar->GetScreenDataPoints(), 98);
}

// Range changes from code mark nothing; a user scroll marks "Scroll" once, when it ends.
void tst_ChartAxis::scrollMarkedOnceAtTheEnd()
{
    CRGraphWidget* chart = Chart();
    Item* item = NewItem('I', 1);
    item->SetRun(500);
    AddLine(chart, item);
    Milestones();
    chart->UpdatePrimitivePositions();
    chart->SetScrollbarValues(true);
    CTimeScrollBar* bar = chart->GetScrollBar();
    QVERIFY(Milestones().isEmpty());

    // Straight to the bar, which takes no focus; a held key repeats and marks once, on release.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier, QString(), true);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_PageUp, Qt::NoModifier);
    // 500 bars and 20 future slots put the end at 520. The press and its auto-repeat each go back
    // one page of 100, which leads to 320.
    const int end = bar->value();
    QCoreApplication::sendEvent(bar, &press);
    QCoreApplication::sendEvent(bar, &repeat);
    QCOMPARE(bar->value(), end - 2 * bar->pageStep());
    QVERIFY(Milestones().isEmpty());
    QCoreApplication::sendEvent(bar, &release);
    QCOMPARE(Milestones(), QList<QByteArray> { "Scroll" });

    // A quarter of the width lies left of the handle, which at 320 in a range of 100 to 520 begins
    // about two fifths along, so the click pages back and the value moves.
    const QPoint groove(bar->width() / 4, bar->height() / 2);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, groove);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, groove);
    QCOMPARE(Milestones(), QList<QByteArray> { "Scroll" });
    // A release where the value did not move marks nothing.
    bar->SetScrollBarValue(bar->minimum());
    bar->setValue(bar->GetValueCache());
    // At the minimum a press at the left end has nowhere to go, so press and release see the same
    // value.
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(2, bar->height() / 2));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(2, bar->height() / 2));
    QVERIFY(Milestones().isEmpty());
}

// The QML button inverts the switch; the time scale follows and each click marks a milestone.
void tst_ChartAxis::autoscrollButtonToggles()
{
    CRGraphWidget* chart = Chart();
    CTimeScrollBar* bar = chart->CreateScrollBar();
    AutoscrollButtonView* button = bar->GetAutoscrollButton();
    QVERIFY(button->rootObject());
    QCOMPARE(button->rootObject()->width(), 170.0);
    QCOMPARE(button->rootObject()->height(), 15.0);
    Milestones();
    const bool start = chart->GetTimeScale()->IsAutoScroll();
    // The middle of the button's root object, 170 by 15 pixels.
    const QPoint centre(85, 7);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(chart->GetTimeScale()->IsAutoScroll(), !start);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(chart->GetTimeScale()->IsAutoScroll(), start);
    QCOMPARE(Milestones().size(), 2);

    // The buttons share one QML engine, each over its own chart's model.
    QPointer<CRGraphWidget> other = m_chart.create(&m_host);
    AutoscrollButtonView* otherButton = other->CreateScrollBar()->GetAutoscrollButton();
    QTest::mouseClick(otherButton, Qt::LeftButton, Qt::NoModifier, centre);
    // The second chart starts with the same switch as the first did, so one click gives the
    // opposite there and must leave the first chart as it was.
    QCOMPARE(other->GetTimeScale()->IsAutoScroll(), !start);
    QCOMPARE(chart->GetTimeScale()->IsAutoScroll(), start);
    // cleanup knows only the chart made through Chart, so the second one is deleted here.
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(other.data()));
}

// Lays the chart out, fixes the width of its layer and paints the time scale alone into a
// recorder. The caller gets the texts drawn, the y that parts the two label rows and, if it asks,
// the number of lines.
std::vector<RecordingEngine::Text> tst_ChartAxis::Strip(
    CRGraphWidget* chart, int shown, int* middle, int* lines)
{
    chart->resize(1920, 400);
    chart->UpdatePrimitivePositions();
    // Set after the resize, which gives the areas a width of its own; x 60 to 1859 is 1,800 pixels
    // with both ends counted.
    chart->GetAnyPrimitiveLayer()->SetRect(QRect(QPoint(60, 0), QPoint(1859, 300)));
    CTimeScrollBar* bar = chart->GetScrollBar();
    bar->SetScreenDataPoints(shown);
    bar->setRange(shown, chart->GetTimeScale()->GetTimeCount());
    // A value equal to the visible count puts slot 0 at the left edge.
    bar->SetScrollBarValue(shown);
    bar->setValue(bar->GetValueCache());
    RecordingDevice device;
    {
        // The inner block ends the painter before the recorder's lists are read.
        QPainter painter(&device);
        chart->GetTimeScale()->Draw(painter);
    }
    // The middle is the bottom edge less half the height: a strip from y 100 to 127 is 28 high and
    // gives 128 - 14 = 114.
    const QRect strip = chart->GetTimeScale()->GetRect();
    *middle = strip.bottom() + 1 - (strip.bottom() + 1 - strip.top()) / 2;
    if (lines)
        *lines = device.engine.lines;
    return device.engine.texts;
}

void tst_ChartAxis::timeStrip_data()
{
    QTest::addColumn<char>("kind");
    QTest::addColumn<int>("length");
    QTest::addColumn<qint64>("start");
    // The visible span is one step less than the number of bars, so 15 days take 16 daily bars and
    // 14 days of hours take 14 * 24 + 1.
    QTest::addColumn<int>("bars");
    QTest::addColumn<QString>("coarse");
    // Set where the view lies inside one coarse period; it then gets exactly one coarse label.
    QTest::addColumn<bool>("single");
    QTest::addColumn<QString>("fine");
    const QString month = QStringLiteral("^([A-Z][a-z]{2} \\d{4}|[A-Z][a-z]{2})$");
    QTest::newRow("1 day") << 'I' << 60 << Utc(2024, 3, 5) << 24 << "^05 Mar 2024$" << true
                           << "^\\d{1,2}:00$";
    QTest::newRow("14 days") << 'I' << 60 << Utc(2024, 3, 1) << 14 * 24 + 1 << "^(Mar \\d\\d|\\d\\d)$"
                             << false << "^(0|12):00$";
    // 15 days from 25 January end on 9 February, so the view crosses a month boundary. The next
    // row stays inside March and gets the full month name once.
    QTest::newRow("15 days") << 'D' << 1 << Utc(2024, 1, 25) << 16 << month << false << "^\\d{1,2}/\\d{1,2}$";
    QTest::newRow("15 days in one month")
        << 'D' << 1 << Utc(2024, 3, 1) << 16 << "^March 2024$" << true << "^3/\\d{1,2}$";
    // Single days are labelled up to 69 days and gone at 70. Month names take the fine row at 200
    // days and are gone from it again at 700.
    QTest::newRow("69 days") << 'D' << 1 << Utc(2024, 1, 1) << 70 << month << false << "^\\d\\d$";
    QTest::newRow("70 days") << 'D' << 1 << Utc(2024, 1, 1) << 71 << month << false << QString();
    QTest::newRow("199 days") << 'D' << 1 << Utc(2024, 1, 1) << 200 << month << false << QString();
    QTest::newRow("200 days") << 'D' << 1 << Utc(2023, 10, 1) << 201 << "^\\d{4}$" << false
                              << "^[A-Z][a-z]{2}$";
    // From 1 January, 200 days stay within 2024 and need one label. The row before starts in
    // October and runs into the next year.
    QTest::newRow("200 days in one year")
        << 'D' << 1 << Utc(2024, 1, 1) << 201 << "^2024$" << true << "^[A-Z][a-z]{2}$";
    QTest::newRow("699 days") << 'D' << 1 << Utc(2022, 1, 1) << 700 << "^\\d{4}$" << false
                              << "^[A-Z][a-z]{2}$";
    QTest::newRow("700 days") << 'D' << 1 << Utc(2022, 1, 1) << 701 << "^\\d{4}$" << false << QString();
}

// The visible span picks the label rows: coarse labels below the middle line, fine ones above.
void tst_ChartAxis::timeStrip()
{
    QFETCH(char, kind);
    QFETCH(int, length);
    QFETCH(qint64, start);
    QFETCH(int, bars);
    QFETCH(QString, coarse);
    QFETCH(bool, single);
    QFETCH(QString, fine);
    CRGraphWidget* chart = Chart();
    Item* item = NewItem(kind, length);
    item->SetRun(bars, start, kind == 'D' ? 86400 : 3600);
    AddLine(chart, item);
    int middle = 0;
    const std::vector<RecordingEngine::Text> texts = Strip(chart, bars, &middle);
    QStringList lower;
    QStringList upper;
    for (const RecordingEngine::Text& text : texts) {
        QCOMPARE(text.family, QStringLiteral("DejaVu Sans"));
        (text.baseline.y() > middle ? lower : upper) << text.text;
    }
    QVERIFY2(!lower.isEmpty(), qPrintable(upper.join(QLatin1Char(','))));
    // Boundary rows leave the stretch before the first boundary unlabelled.
    if (single)
        QCOMPARE(lower.size(), 1);
    const QRegularExpression coarsePattern(coarse);
    for (const QString& text : lower)
        QVERIFY2(coarsePattern.match(text).hasMatch(), qPrintable(lower.join(QLatin1Char(','))));
    // An empty pattern means that the fine row has to stay blank.
    if (fine.isEmpty()) {
        QVERIFY2(upper.isEmpty(), qPrintable(upper.join(QLatin1Char(','))));
        return;
    }
    QVERIFY(upper.size() > 1);
    const QRegularExpression finePattern(fine);
    for (const QString& text : upper)
        QVERIFY2(finePattern.match(text).hasMatch(), qPrintable(upper.join(QLatin1Char(','))));
}

// Bar times are kept in 32 bits, so a history that runs past 2038-01-19 turns back to 1901 in
// the middle of the axis: the strip still draws at most a tick and a grid line a pixel column
// in each of its rows, and no label out of time order.
void tst_ChartAxis::timeStripPastThe32BitEnd()
{
    CRGraphWidget* chart = Chart();
    Item* item = NewItem('I', 60);
    // 200,000 hours are about 22.8 years, so a run from March 2017 ends in late 2039, beyond the
    // last time that fits.
    const int bars = 200000;
    item->SetRun(bars, Utc(2017, 3, 1), 3600);
    AddLine(chart, item);
    int middle = 0;
    int lines = 0;
    const std::vector<RecordingEngine::Text> texts = Strip(chart, bars, &middle, &lines);
    QVERIFY(chart->GetTimeScale()->GetPosTime(bars - 1) < chart->GetTimeScale()->GetPosTime(0));
    // The bound is 2 * 2 * 1800 + 1 = 7,201 lines. Drawing once per bar instead of once per pixel
    // column would go far past it with 200,000 bars.
    QVERIFY2(lines <= 2 * 2 * 1800 + 1, qPrintable(QString::number(lines)));
    int x = -1;
    for (const RecordingEngine::Text& text : texts) {
        // Labels of the two rows may share an x, but a later text must not start left of an
        // earlier one.
        QVERIFY(text.baseline.x() >= x);
        x = int(text.baseline.x());
    }
}

// Hour labels stop at the last real bar even when the future slots are on screen.
void tst_ChartAxis::noFineLabelPastTheLastCandle()
{
    CRGraphWidget* chart = Chart();
    Item* item = NewItem('I', 60);
    item->SetRun(12, Utc(2024, 3, 5), 3600);
    AddLine(chart, item);
    int middle = 0;
    // With the default of 100 visible bars the axis is 12 + 20 = 32 slots, so this view shows all
    // of it and slots 12 to 31 have no bar.
    const std::vector<RecordingEngine::Text> texts = Strip(chart, 32, &middle);
    TimeAxisGeometry geometry;
    QVERIFY(chart->GetTimeScale()->GetGeometry(geometry));
    // Slot 11 is the last of the 12 bars. A label counts with its full width, so its right end may
    // not pass the centre of that bar.
    const int lastCandle = geometry.SlotToX(11);
    int fine = 0;
    for (const RecordingEngine::Text& text : texts) {
        if (text.baseline.y() > middle)
            continue;
        ++fine;
        QVERIFY2(text.baseline.x() + text.width <= lastCandle, qPrintable(text.text));
    }
    // Without this check the loop would also pass if no fine label were drawn.
    QVERIFY(fine > 0);
}

void tst_ChartAxis::wheel_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<int>("moved");
    // A notch of 120 moves ten slots with 100 shown, forward meaning towards older bars. A delta
    // of 30 is a quarter of that, 2.5, and is cut to 2.
    QTest::newRow("notch forward") << 120 << false << -10;
    QTest::newRow("notch forward, Alt") << 120 << true << -1;
    QTest::newRow("three notches, Alt") << 360 << true << -3;
    QTest::newRow("three notches back, Alt") << -360 << true << 1;
    QTest::newRow("notch back") << -120 << false << 10;
    QTest::newRow("fine wheel") << 30 << false << -2;
}

void tst_ChartAxis::wheel()
{
    QFETCH(int, delta);
    QFETCH(bool, alt);
    QFETCH(int, moved);
    CRGraphWidget* chart = Chart();
    Item* item = NewItem('I', 1);
    item->SetRun(500);
    AddLine(chart, item);
    chart->UpdatePrimitivePositions();
    CTimeScrollBar* bar = chart->GetScrollBar();
    // 300 is far from both ends of the range, 100 to 520, so no row is clamped.
    bar->SetScrollBarValue(300);
    bar->setValue(bar->GetValueCache());
    QWheelEvent event(QPointF(50, 50), chart->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta),
        Qt::NoButton, alt ? Qt::AltModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(chart, &event);
    QCOMPARE(bar->value(), 300 + moved);
    QCOMPARE(bar->GetLastVisibleTime(), chart->GetTimeScale()->GetPosTime(300 + moved - 1));
}

void tst_ChartAxis::scaleWidths_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("type");
    // The text whose width is expected: the high of 1.23456 rounded to the array's digits. Empty
    // means that both widths must be 0.
    QTest::addColumn<QString>("text");
    QTest::newRow("four digits") << 4 << true << true << int(PRIMITIVE_CANDLES) << "1.2346";
    QTest::newRow("two digits") << 2 << true << true << int(PRIMITIVE_CANDLES) << "1.23";
    // A half-point step has no whole log10; the array's digits still say how to format.
    QTest::newRow("no digits") << 0 << true << true << int(PRIMITIVE_CANDLES) << "1";
    QTest::newRow("left hidden") << 4 << false << true << int(PRIMITIVE_CANDLES) << "1.2346";
    QTest::newRow("right hidden") << 4 << true << false << int(PRIMITIVE_CANDLES) << "1.2346";
    QTest::newRow("news never widens") << 4 << true << true << int(PRIMITIVE_NEWS) << QString();
}

// The widest price of the bars, in the first area's bold font, sets both widths.
void tst_ChartAxis::scaleWidths()
{
    QFETCH(int, digits);
    QFETCH(bool, left);
    QFETCH(bool, right);
    QFETCH(int, type);
    QFETCH(QString, text);
    CRGraphWidget* chart = Chart();
    Item* item = NewItem('I', 1);
    item->SetRun(20);
    // One bar stands out from the flat run, whose highs are 1.16, so the price to measure is
    // known. It is changed in place, which leaves array.points valid.
    item->points[7].high = 1.23456;
    item->array.precision = digits;
    CRPrimitive* line = AddLine(chart, item);
    line->SetType(PRIMITIVE_TYPES(type));
    chart->SetScalesShown(left, right);
    chart->UpdatePrimitivePositions();
    int width = 0;
    if (!text.isEmpty()) {
        QFont bold = chart->GetArea(0)->GetProperties().font;
        bold.setBold(true);
        const QRect measured = QFontMetrics(bold).boundingRect(chart->rect(), 0x21, text);
        width = measured.right() - measured.left() + 16;
    }
    // Guards against a font that measures as nothing, with which the comparisons below would say
    // little.
    QVERIFY(text.isEmpty() || width > 16);
    // Both sides get the same width when they are shown, and a hidden side gets 0 without changing
    // the other.
    QCOMPARE(chart->GetLeftScaleWidth(), left ? width : 0);
    QCOMPARE(chart->GetRightScaleWidth(), right ? width : 0);
}

void tst_ChartAxis::newWindowTakesTheSkin()
{
    CRGraphWidget* chart = Chart();
    const CRTimeScale* scale = chart->GetTimeScale();
    // Twice the point size of the area font and 10 more: a font of 8 points gives a strip 26
    // pixels high.
    QCOMPARE(scale->height(), 2 * chart->GetAreaFont().pointSize() + 10);
    QCOMPARE(scale->GetBackgroundColor(), QRgb(0xF8F8F8));
    QCOMPARE(scale->GetGridColor(), QRgb(0xECE9D8));
    QCOMPARE(scale->GetTextColor(), QRgb(0x7C7B68));
    QCOMPARE(scale->GetAutoScrollPositions(), 3);
    QVERIFY(scale->IsAutoScroll());
}

void tst_ChartAxis::autoscrollFollowsNewBars_data()
{
    QTest::addColumn<bool>("autoscroll");
    QTest::addColumn<bool>("report");
    QTest::newRow("autoscroll") << true << false;
    QTest::newRow("no autoscroll") << false << false;
    QTest::newRow("report chart") << true << true;
}

// A new bar from the core rebuilds the axis; autoscroll brings the newest bars into view, and
// a report chart switches autoscroll off instead.
void tst_ChartAxis::autoscrollFollowsNewBars()
{
    QFETCH(bool, autoscroll);
    QFETCH(bool, report);
    CRGraphWidget* chart = Chart();
    chart->SetReportChart(report);
    Item* item = NewItem('I', 1);
    item->SetRun(300);
    AddLine(chart, item);
    chart->UpdatePrimitivePositions();
    CTimeScrollBar* bar = chart->GetScrollBar();
    chart->GetTimeScale()->SetAutoScrollFlag(autoscroll);
    // Starts well inside the history, so that following the new bar is a clear jump, from 150 to
    // 304.
    bar->SetScrollBarValue(150);
    bar->setValue(bar->GetValueCache());

    const qint64 newest = item->points.back().time + 60;
    item->Append(newest);
    coreCoreUpdateDpaData update;
    std::memset(&update, 0, sizeof update);
    update.item = item;
    update.subscriberObject = chart;
    update.update.kind = ZQ_UPDATE_NEW_DATA;
    QCOMPARE(ChartFixture::send(CORE_UPDATE_DPA, P(&update)), 0);

    // The 300 old bars fill slots 0 to 299, so the new one is slot 300, and the axis grows to 301
    // bars and 20 future slots.
    QCOMPARE(chart->GetTimeScale()->GetPosTime(300), long(newest));
    QCOMPARE(bar->maximum(), 301 + 20);
    // The skin's three free positions after the newest bar.
    QCOMPARE(bar->value(), autoscroll && !report ? 301 + 3 : 150);
    QCOMPARE(chart->GetTimeScale()->IsAutoScroll(), autoscroll && !report);
}

void tst_ChartAxis::onLoaded_data()
{
    QTest::addColumn<bool>("game");
    QTest::addColumn<bool>("autoscroll");
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("visible");
    QTest::addColumn<int>("value");
    // The saved view is 40 bars at value 120. Autoscroll replaces the value by 300 bars and 3 free
    // positions but leaves the zoom, and in game mode a saved count of 0 becomes ten.
    QTest::newRow("saved view") << false << false << 40 << 40 << 120;
    QTest::newRow("autoscroll moves to the end") << false << true << 40 << 40 << 300 + 3;
    QTest::newRow("game mode without a saved zoom shows ten bars") << true << false << 0 << 10 << 120;
    QTest::newRow("game mode keeps the saved zoom") << true << false << 40 << 40 << 120;
}

void tst_ChartAxis::onLoaded()
{
    QFETCH(bool, game);
    QFETCH(bool, autoscroll);
    QFETCH(int, saved);
    QFETCH(int, visible);
    QFETCH(int, value);
    SetGameMode(game);
    CRGraphWidget* chart = Chart();
    Item* item = NewItem('I', 1);
    item->SetRun(300);
    AddLine(chart, item);
    chart->GetTimeScale()->SetAutoScrollFlag(autoscroll);
    // Takes the place of the numbers read from a desk. OnLoaded applies them once the line is
    // there and builds the positions itself, so the test makes no separate call for that.
    chart->SetLoadedView(saved, 120);
    chart->OnLoaded();
    CTimeScrollBar* bar = chart->GetScrollBar();
    QVERIFY(!chart->IsLoading());
    QCOMPARE(bar->GetScreenDataPoints(), visible);
    QCOMPARE(bar->pageStep(), visible);
    // The future slots follow the restored zoom: 40 visible bars give 308 slots, ten give 302.
    QCOMPARE(chart->GetTimeScale()->GetTimeCount(), 300 + visible / 5);
    QCOMPARE(bar->value(), value);
}

void tst_ChartAxis::scaleStorage()
{
    CRGraphWidget* chart = Chart();
    ZqTest::FakeCore& core = m_chart.core();
    const QString path = core.root() + QStringLiteral("/scale.xml");
    CRGraphWidget::CScaleStorage storage(chart);
    {
        ZqTest::SerializerFile file(core, path);
        std::unique_ptr<CXMLWorkData> root = file.node("Graphic");
        storage.LoadFromXML(root.get());
        // A node without the entry reads as -1. The save that follows takes its number from the
        // chart, which gives the scroll bar's default of 100.
        QCOMPARE(storage.GetScreenDataPoints(), -1);
        storage.SaveToXML(root.get());
    }
    QVERIFY(chart->GetScrollBar());
    // The first serializer ended with its block, so this one opens the file with the saved number
    // in it.
    ZqTest::SerializerFile file(core, path);
    std::unique_ptr<CXMLWorkData> root = file.node("Graphic");
    CRGraphWidget::CScaleStorage read(chart);
    read.LoadFromXML(root.get());
    QCOMPARE(read.GetScreenDataPoints(), 100);
}

void tst_ChartAxis::jumpToDate_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("dataKind");
    QTest::addColumn<bool>("zoomIn");
    QTest::addColumn<int>("visible");
    QTest::addColumn<bool>("moves");
    QTest::newRow("minutes") << 1 << 0 << false << 100 << true;
    QTest::newRow("minutes, zoomed in to ten bars") << 1 << 0 << true << 10 << true;
    QTest::newRow("ticks move as well") << 0 << 1 << false << 100 << true;
}

// The date's slot lands in the middle of the view.
void tst_ChartAxis::jumpToDate()
{
    QFETCH(int, length);
    QFETCH(int, dataKind);
    QFETCH(bool, zoomIn);
    QFETCH(int, visible);
    QFETCH(bool, moves);
    CRGraphWidget* chart = Chart();
    Item* item = NewItem('I', length);
    item->array.dataKind = dataKind;
    item->SetRun(400);
    CRPrimitive* line = AddLine(chart, item);
    chart->UpdatePrimitivePositions();
    CTimeScrollBar* bar = chart->GetScrollBar();
    // Widens the view to 150 bars first, so that the jump's own zoom to ten is a real change.
    if (zoomIn)
        chart->ChangeZoom(-150);
    // At 400 the view begins at slot 300, or at 250 with 150 bars shown, so bar 200 is off screen
    // before the jump.
    bar->SetScrollBarValue(400);
    bar->setValue(bar->GetValueCache());
    Milestones();
    // Half a step after bar 200, so the search has no exact match and must go back to slot 200.
    const GraphModule::CFindDateData date(
        QDateTime::fromSecsSinceEpoch(item->points[200].time + 30, Qt::UTC));
    chart->JumpToDate(date, line, false, zoomIn);
    QCOMPARE(bar->GetScreenDataPoints(), visible);
    // With 100 bars shown the value is 251, so slots 151 to 250 are visible with 200 in the
    // middle; with ten it is 206, which shows 196 to 205.
    QCOMPARE(bar->value(), moves ? 200 + visible / 2 + 1 : 400);
    QCOMPARE(Milestones().contains("Go to Candle by time"), moves);
}

// The page opens once and is refreshed while open; its autoscroll item follows the time scale.
void tst_ChartAxis::propertyPage()
{
    CRGraphWidget* chart = Chart();
    // The answer stays with the core after this test: it holds the flag.
    const auto open = std::make_shared<int32_t>(0);
    // The chart learns from this answer whether its page is open, and so whether to show or to
    // refresh it.
    m_chart.core().answer(m_chart.window(), PROP_AUTOSCROLL_VALUE, [open](ZQ_WPARAM, ZQ_LPARAM p2) {
        *reinterpret_cast<int32_t*>(p2) = *open;
        return 0;
    });
    QWidget pageArea;
    PROPERTY* item = nullptr;
    // Walks groups 0 and 1 side by side until the widget item turns up. The check stops the search
    // with a failure once neither group has an item at index 16 or later.
    for (int i = 0; !item; ++i) {
        PROPERTY* candidate = chart->getPropertyItem(0, i);
        if (!candidate)
            candidate = chart->getPropertyItem(1, i);
        QVERIFY(candidate || i < 16);
        if (candidate && candidate->kind == PropertyKindWidget)
            item = candidate;
    }
    // The window is given before the page is shown, because the autoscroll item is then built as
    // its child.
    static_cast<PROPERTY_WIDGET_VALUE*>(item->value)->window = &pageArea;

    chart->ShowPropertyPage();
    *open = 1;
    chart->ShowPropertyPage();
    // The first call found the page closed and showed it; the second found it open and only
    // refreshed it.
    QCOMPARE(m_chart.core().count(PROP_SHOW_PROPERTY_PAGE), 1);
    QCOMPARE(m_chart.core().count(PROP_REFRESH_PROPERTY_PAGE), 1);

    CZqAutoscrollProperty* property = chart->GetAutoscrollProperty();
    QVERIFY(property);
    QCOMPARE(property->parentWidget(), &pageArea);
    // The refresh must use the item that is there and not add a second one.
    QCOMPARE(pageArea.findChildren<CZqAutoscrollProperty*>().size(), 1);
    // The built-in texts of the item, without a language file.
    QVERIFY(property->findChild<QCheckBox*>());
    QCOMPARE(property->findChild<QCheckBox*>()->text(), QStringLiteral("Auto scroll"));
    QStringList labels;
    for (const QLabel* label : property->findChildren<QLabel*>())
        labels << label->text();
    QVERIFY2(
        labels.contains(QStringLiteral("Auto scroll positions")), qPrintable(labels.join(QLatin1Char('|'))));
    QVERIFY(property->IsChecked());
    QCOMPARE(property->Value(), 3);
    QVERIFY(property->GetSpinBox()->isEnabled());
    chart->GetTimeScale()->ChangeAutoScrollStatus(false);
    QVERIFY(!property->IsChecked());
    QVERIFY(!property->GetSpinBox()->isEnabled());
    *open = 0;
    chart->GetTimeScale()->ChangeAutoScrollStatus(true);
    // With the page closed a change of the switch does not reach the item, which keeps its last
    // state. The answer stays at closed for the tests that come after.
    QVERIFY(!property->IsChecked());
}

// "TimeScale" keeps only the switch; a desk without it loads with autoscroll on.
void tst_ChartAxis::timeScaleNode()
{
    CRGraphWidget* chart = Chart();
    CRTimeScale* scale = chart->GetTimeScale();
    ZqTest::FakeCore& core = m_chart.core();
    const QString path = core.root() + QStringLiteral("/timescale.xml");
    scale->SetAutoScrollFlag(false);
    {
        ZqTest::SerializerFile file(core, path);
        std::unique_ptr<CXMLWorkData> empty = file.node("Empty");
        // Serialize loads with true and saves with false. The switch is off beforehand, so finding
        // it on shows that a missing entry means on.
        scale->Serialize(empty.get(), true);
        QVERIFY(scale->IsAutoScroll());
        scale->SetAutoScrollFlag(false);
        std::unique_ptr<CXMLWorkData> saved = file.node("Saved");
        scale->Serialize(saved.get(), false);
    }
    // Turned on again, so that off can only come from the file.
    scale->SetAutoScrollFlag(true);
    ZqTest::SerializerFile file(core, path);
    std::unique_ptr<CXMLWorkData> saved = file.node("Saved");
    scale->Serialize(saved.get(), true);
    QVERIFY(!scale->IsAutoScroll());
}

// A larger areas font makes the strip taller by twice the size difference; the colours reach it.
void tst_ChartAxis::applyPropertyPage()
{
    CRGraphWidget* chart = Chart();
    const int before = chart->GetTimeScale()->height();
    const int size = chart->GetAreaFont().pointSize();
    // The edits go into a head built from the chart's page. They reach the chart when
    // ApplyPropertyPage is called with them, not when they are made.
    CPropertyHead edited(chart->page());
    PROPERTY_PAGE& page = edited.page();
    int colours = 0;
    for (int g = 0; g < page.groupCount; ++g) {
        for (int i = 0; i < page.groups[g].count; ++i) {
            const int kind = page.groups[g].items[i]->kind;
            if (kind == PropertyKindFont) {
                QFont font = chart->GetAreaFont();
                font.setPointSize(size + 3);
                edited.SetProperty(g, i, font);
            } else if (kind == PropertyKindColor && colours++ == 0) {
                // The counter is touched for colour items alone, so just the first of them is
                // changed; the checks below find it as the background.
                edited.SetProperty(g, i, QColor(0x102030));
            }
        }
    }
    Milestones();
    // The same page is sent twice, with 0 and then with 1 in the last field. With 0 the edits must
    // not be applied, although they are in the page.
    PROPERTY_CHANGE closed { &page, chart, 0 };
    chart->ApplyPropertyPage(&closed);
    QCOMPARE(chart->GetTimeScale()->height(), before);
    PROPERTY_CHANGE change { &page, chart, 1 };
    chart->ApplyPropertyPage(&change);
    QCOMPARE(chart->GetTimeScale()->height(), before + 2 * 3);
    QCOMPARE(chart->GetTimeScale()->GetBackgroundColor(), QRgb(0x102030));
    QCOMPARE(chart->GetArea(0)->GetProperties().backgroundColor, 0x102030u);
    QCOMPARE(Milestones(), QList<QByteArray> { "Apply property page" });
}

// The page shows the chart's state; applied, its title font, its two switches and its autoscroll
// item reach the chart, and the time scale's node keeps the free positions.
void tst_ChartAxis::applyPageSwitchesAndAutoscroll()
{
    CRGraphWidget* chart = Chart();
    QWidget pageArea;
    std::vector<std::pair<int, int>> fonts;
    std::vector<std::pair<int, int>> switches;
    // Group 0 ends with a null item. The places are noted in order, and the checks below rely on
    // it: the second font is the title's, the first switch the last value's label, the second
    // switch the manual test mode.
    for (int i = 0; PROPERTY* item = chart->getPropertyItem(0, i); ++i) {
        if (item->kind == PropertyKindWidget)
            static_cast<PROPERTY_WIDGET_VALUE*>(item->value)->window = &pageArea;
        if (item->kind == PropertyKindFont)
            fonts.emplace_back(0, i);
        if (item->kind == PropertyKindBool)
            switches.emplace_back(0, i);
    }
    QCOMPARE(int(fonts.size()), 2);
    QCOMPARE(int(switches.size()), 2);
    // Switched on so that the page has to read it from the chart, and so that turning it off
    // through the page is a change.
    chart->SetManualTestMode(true);
    chart->ShowPropertyPage();
    // The page opened with the chart's own state.
    QCOMPARE(chart->GetPropertyItem(0, switches[0].second).toBool(), chart->IsLastValueLabel());
    QVERIFY(chart->GetPropertyItem(0, switches[1].second).toBool());
    CZqAutoscrollProperty* autoscroll = chart->GetAutoscrollProperty();
    QVERIFY(autoscroll);

    CPropertyHead edited(chart->page());
    QFont title = chart->GetAreaTitleFont();
    title.setPointSize(title.pointSize() + 4);
    edited.SetProperty(0, fonts[1].second, title);
    // The opposite of the chart's own state, so the result cannot be right by accident.
    const bool label = !chart->IsLastValueLabel();
    edited.SetProperty(0, switches[0].second, label);
    edited.SetProperty(0, switches[1].second, false);
    autoscroll->SetValue(12);
    autoscroll->SetChecked(false);
    PROPERTY_CHANGE change { &edited.page(), chart, 1 };
    chart->ApplyPropertyPage(&change);
    QCOMPARE(chart->GetAreaTitleFont().pointSize(), title.pointSize());
    QCOMPARE(chart->IsLastValueLabel(), label);
    QVERIFY(!chart->IsManualTestMode());
    CRTimeScale* scale = chart->GetTimeScale();
    QVERIFY(!scale->IsAutoScroll());
    QCOMPARE(scale->GetAutoScrollPositions(), 12);

    ZqTest::FakeCore& core = m_chart.core();
    const QString path = core.root() + QStringLiteral("/positions.xml");
    {
        ZqTest::SerializerFile file(core, path);
        std::unique_ptr<CXMLWorkData> saved = file.node("Saved");
        scale->Serialize(saved.get(), false);
    }
    // Another number between saving and loading, so the 12 has to come from the node.
    scale->SetAutoScrollPositions(3);
    ZqTest::SerializerFile file(core, path);
    std::unique_ptr<CXMLWorkData> saved = file.node("Saved");
    scale->Serialize(saved.get(), true);
    QCOMPARE(scale->GetAutoScrollPositions(), 12);
}

CRGraphWidget* tst_ChartAxis::ShownChart(int bars, Item** made)
{
    CRGraphWidget* chart = Chart();
    Item* item = NewItem('I', 1);
    item->SetRun(bars);
    item->array.typePen = 1;
    item->array.weight = 1;
    // Both colours are the same, so a candle is this blue whichever of the two the chart picks for
    // a bar.
    item->array.colorUp = item->array.colorDown = int32_t(kCandleBlue);
    AddLine(chart, item);
    chart->resize(600, 400);
    chart->UpdatePrimitivePositions();
    if (made)
        *made = item;
    return chart;
}

void tst_ChartAxis::NewBar(CRGraphWidget* chart, Item* item)
{
    // One minute after the last bar, to match the one-minute period that ShownChart gives its
    // item.
    item->Append(item->points.back().time + 60);
    coreCoreUpdateDpaData update;
    std::memset(&update, 0, sizeof update);
    update.item = item;
    update.subscriberObject = chart;
    update.update.kind = ZQ_UPDATE_NEW_DATA;
    QCOMPARE(ChartFixture::send(CORE_UPDATE_DPA, P(&update)), 0);
}

void tst_ChartAxis::CheckDrawnLastBar(CRGraphWidget* chart)
{
    const QImage image = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const CRGraphLayer* layer = chart->GetAnyPrimitiveLayer();
    QVERIFY(layer);
    TimeAxisGeometry geometry;
    QVERIFY(chart->GetTimeScale()->GetGeometry(geometry));
    const QRect rect = layer->GetRect();
    QVERIFY(rect.width() > 300);
    // The bars' lower half, below the button in the corner and left of the value label at the
    // right edge: only the bars draw black (their outline) or blue (their colour) there.
    int drawn = -1;
    // Goes through the columns from the right edge inwards, so the first hit is the right side of
    // the last candle drawn. Without a hit the result stays -1, outside the layer.
    for (int x = rect.right() - 3; x >= rect.left() && drawn < 0; --x) {
        for (int y = rect.center().y(); y <= rect.bottom() && drawn < 0; ++y) {
            const QRgb pixel = image.pixel(x, y);
            if (qGray(pixel) < 64 || (qBlue(pixel) > 150 && qRed(pixel) < 80))
                drawn = x;
        }
    }
    // The newest bar in view is the last bar or the last visible slot, whichever comes first. With
    // 300 bars and 100 shown from slot 203 it is 299; shown from slot 50 it is 149.
    const int newest = std::min(chart->GetBarSlotCount() - 1, geometry.first + geometry.count - 1);
    const int centre = geometry.SlotToX(newest - geometry.first);
    // The pixel found may be the edge of a candle and not its centre, so half a bar's width and
    // one pixel are allowed.
    QVERIFY2(std::abs(drawn - centre) <= int(geometry.BarWidth() / 2) + 1,
        qPrintable(QStringLiteral("candle at %1, bar %2 centred at %3").arg(drawn).arg(newest).arg(centre)));
}

void tst_ChartAxis::freePositions_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("positions");
    QTest::addColumn<bool>("autoscroll");
    // The leftmost slot expected. With autoscroll it is bars + positions - 100, so 300 bars and 3
    // positions give 203. The next column, room, is the number of slots after the last bar, with
    // -1 for not checked.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("room");
    // 100 bars on screen, 20 future slots; the user had scrolled to slot 150.
    QTest::newRow("no free position") << 300 << 0 << true << 200 << 20;
    QTest::newRow("a few") << 300 << 3 << true << 203 << 20;
    QTest::newRow("more than the future slots") << 300 << 40 << true << 240 << 40;
    // 500 positions are cut to 99, one less than the 100 bars shown, which leaves the last bar in
    // the leftmost slot.
    QTest::newRow("more than the screen holds: the last bar stays") << 300 << 500 << true << 299 << 99;
    QTest::newRow("autoscroll off: the view stays") << 300 << 40 << false << 50 << 20;
    QTest::newRow("fewer bars than the screen: from the first") << 30 << 3 << true << 0 << -1;
}

// Autoscroll shows the newest bar with its free positions empty after it, and a new bar keeps
// the gap; off, the view stays where the user left it and the axis has its future slots only.
void tst_ChartAxis::freePositions()
{
    QFETCH(int, bars);
    QFETCH(int, positions);
    QFETCH(bool, autoscroll);
    QFETCH(int, first);
    QFETCH(int, room);
    Item* item = nullptr;
    CRGraphWidget* chart = ShownChart(bars, &item);
    CTimeScrollBar* bar = chart->GetScrollBar();
    bar->SetScrollBarValue(150);
    bar->setValue(bar->GetValueCache());
    CRTimeScale* scale = chart->GetTimeScale();
    scale->SetAutoScrollPositions(positions);
    // Switching autoscroll on moves the view at once, from 150 to the newest bar with its
    // positions, before a new bar comes in.
    scale->ChangeAutoScrollStatus(autoscroll);

    QCOMPARE(chart->GetBarSlotCount(), bars);
    if (room >= 0)
        QCOMPARE(bar->maximum() - bars, room);
    QCOMPARE(bar->GetFirstVisibleSlot(), first);
    CheckDrawnLastBar(chart);

    NewBar(chart, item);
    QCOMPARE(chart->GetBarSlotCount(), bars + 1);
    // With 30 bars the view is not full, so a new bar goes into an empty slot on screen and the
    // first slot stays at 0.
    const bool follows = autoscroll && bars >= bar->GetScreenDataPoints();
    QCOMPARE(bar->GetFirstVisibleSlot(), follows ? first + 1 : first);
    CheckDrawnLastBar(chart);
}

void tst_ChartAxis::freePositionsThroughZoom_data()
{
    QTest::addColumn<int>("positions");
    QTest::addColumn<bool>("scrolled");
    QTest::addColumn<QList<int>>("zooms");
    QTest::addColumn<int>("gap");
    // 1 zooms in, 2 out, a negative count shows that many bars.
    QTest::newRow("zoom in keeps the gap") << 10 << false << QList<int> { 1 } << 10;
    QTest::newRow("zoom out keeps the gap") << 10 << false << QList<int> { 2 } << 10;
    QTest::newRow("fewer bars than the gap: the last bar stays") << 50 << false << QList<int> { -40 } << 39;
    // At 40 bars at most 39 positions fit. Zooming out shows 52 bars, where 50 fit again, so the
    // number asked for must survive being cut in between.
    QTest::newRow("and back out, the whole gap") << 50 << false << QList<int> { -40, 2 } << 50;
    // -1 means that the value stays at 150: a view the user has moved away from autoscroll's place
    // is zoomed where it is and not pulled to the end.
    QTest::newRow("scrolled back, zoom stays there") << 10 << true << QList<int> { 1 } << -1;
}

// A zoom from autoscroll's place keeps the newest bar with its free positions on screen.
void tst_ChartAxis::freePositionsThroughZoom()
{
    QFETCH(int, positions);
    QFETCH(bool, scrolled);
    QFETCH(QList<int>, zooms);
    QFETCH(int, gap);
    CRGraphWidget* chart = ShownChart(300);
    CRTimeScale* scale = chart->GetTimeScale();
    scale->SetAutoScrollPositions(positions);
    scale->ChangeAutoScrollStatus(true);
    CTimeScrollBar* bar = chart->GetScrollBar();
    QCOMPARE(bar->value(), 300 + positions);
    if (scrolled) {
        bar->SetScrollBarValue(150);
        bar->setValue(bar->GetValueCache());
    }
    for (int zoom : zooms) {
        if (zoom == 1)
            chart->ZoomIn(true);
        else if (zoom == 2)
            chart->ZoomOut(true);
        else
            chart->ChangeZoom(zoom);
    }
    QCOMPARE(bar->value(), gap < 0 ? 150 : 300 + gap);
    CheckDrawnLastBar(chart);
}

// The free positions typed into the page's autoscroll item move the view when applied, and a
// chart loaded from the saved desk keeps them after its newest bar.
void tst_ChartAxis::freePositionsKeptWithTheDesk()
{
    CRGraphWidget* chart = ShownChart(300);
    QWidget pageArea;
    for (int i = 0; PROPERTY* item = chart->getPropertyItem(0, i); ++i)
        if (item->kind == PropertyKindWidget)
            static_cast<PROPERTY_WIDGET_VALUE*>(item->value)->window = &pageArea;
    chart->ShowPropertyPage();
    CZqAutoscrollProperty* autoscroll = chart->GetAutoscrollProperty();
    QVERIFY(autoscroll);
    QSpinBox* spin = autoscroll->GetSpinBox();
    QVERIFY(spin->isEnabled());
    // The old number is selected first, so the typed 7 replaces it instead of being added to it.
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("7"));
    QCOMPARE(autoscroll->Value(), 7);
    // Nothing is edited in the page itself, so the 7 has to come from the autoscroll item.
    CPropertyHead edited(chart->page());
    PROPERTY_CHANGE change { &edited.page(), chart, 1 };
    chart->ApplyPropertyPage(&change);
    CTimeScrollBar* bar = chart->GetScrollBar();
    QCOMPARE(bar->value(), 300 + 7);
    CheckDrawnLastBar(chart);

    ZqTest::FakeCore& core = m_chart.core();
    const QString path = core.root() + QStringLiteral("/freepositions.xml");
    {
        ZqTest::SerializerFile file(core, path);
        std::unique_ptr<CXMLWorkData> root = file.node("Desk");
        coreSzNode node {};
        root->fillNodeData(node);
        QCOMPARE(ChartFixture::send(CORE_SAVE_DESKTOP, P(chart), reinterpret_cast<ZQ_LPARAM>(&node)), 0);
    }
    // Deleted before the next chart is made, so that one can get the 7 from the file alone.
    // m_current turns null here until Chart sets it again.
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(chart));

    CRGraphWidget* loaded = Chart();
    // A new chart begins with 3, so the 7 below can only come from the desk.
    QCOMPARE(loaded->GetTimeScale()->GetAutoScrollPositions(), 3);
    {
        ZqTest::SerializerFile file(core, path);
        std::unique_ptr<CXMLWorkData> root = file.node("Desk");
        coreSzNode node {};
        root->fillNodeData(node);
        QCOMPARE(ChartFixture::send(CORE_LOAD_DESKTOP, P(loaded), reinterpret_cast<ZQ_LPARAM>(&node)), 0);
    }
    QCOMPARE(loaded->GetTimeScale()->GetAutoScrollPositions(), 7);
    Item* item = NewItem('I', 1);
    item->SetRun(200);
    AddLine(loaded, item, loaded->GetArea(0)->GetLayers().front());
    loaded->resize(600, 400);
    // The desk is loaded before the bars are there, so autoscroll has no place to go yet. OnLoaded
    // then builds the positions and moves the view: 200 bars and 7 positions.
    loaded->OnLoaded();
    QCOMPARE(loaded->GetScrollBar()->value(), 200 + 7);
    CheckDrawnLastBar(loaded);
}

void tst_ChartAxis::calendarFields_data()
{
    QTest::addColumn<qint64>("secs");
    // How many times are checked, 3,660 seconds apart. 4 * 366 * 24 = 35,136 steps cover about
    // 1,488 days, a little more than the four years.
    QTest::addColumn<int>("steps");
    auto utc = [](int y, int m, int d, int h, int min, int sec = 0) {
        return QDateTime(QDate(y, m, d), QTime(h, min, sec), Qt::UTC).toSecsSinceEpoch();
    };
    QTest::newRow("epoch") << qint64(0) << 1;
    // Seconds before 1970 are negative and have to be rounded down: -1 is 23:59 on 31 December
    // 1969, and -86460 is 23:59 on 30 December.
    QTest::newRow("a second before") << qint64(-1) << 1;
    QTest::newRow("a day and a minute before") << qint64(-86460) << 1;
    QTest::newRow("1900-03-01") << utc(1900, 3, 1, 0, 0) << 1;
    QTest::newRow("leap day 2000") << utc(2000, 2, 29, 23, 59, 59) << 1;
    QTest::newRow("after leap day 2000") << utc(2000, 3, 1, 0, 0) << 1;
    QTest::newRow("end of 2016") << utc(2016, 12, 31, 23, 59) << 1;
    // 2100 can be divided by 100 but not by 400 and has no leap day, unlike 2000, so 28 February
    // is followed by 1 March.
    QTest::newRow("2100-02-28") << utc(2100, 2, 28, 12, 30) << 1;
    QTest::newRow("2100-03-01") << utc(2100, 3, 1, 1, 1) << 1;
    QTest::newRow("year 1") << utc(1, 1, 1, 6, 7) << 1;
    // An hour and a minute apart across four years, one of them a leap year.
    QTest::newRow("2019 to 2022") << utc(2019, 1, 1, 0, 0) << 4 * 366 * 24;
}

// The fields the time strip compares at its boundaries, and the days of a date it searches
// for, against QDateTime in UTC.
void tst_ChartAxis::calendarFields()
{
    QFETCH(qint64, secs);
    QFETCH(int, steps);
    for (int i = 0; i < steps; ++i) {
        // With an hour and a minute per step the minutes change as well, which steps of a full
        // hour would leave at the same value.
        const qint64 t = secs + qint64(i) * 3660;
        const QDateTime at = QDateTime::fromSecsSinceEpoch(t, Qt::UTC);
        const CivilTime fields = CivilTime::FromUtc(t);
        QCOMPARE(fields.year, qint64(at.date().year()));
        QCOMPARE(fields.month, at.date().month());
        QCOMPARE(fields.day, at.date().day());
        QCOMPARE(fields.hour, at.time().hour());
        QCOMPARE(fields.minute, at.time().minute());
        // Counted by QDate from 1 January 1970 and negative before it, as DaysFromCivil has to
        // return it.
        const qint64 days = QDate(1970, 1, 1).daysTo(at.date());
        QCOMPARE(CivilTime::DaysFromCivil(fields.year, fields.month, fields.day), days);
        // A month past December is January of the next year.
        QCOMPARE(CivilTime::DaysFromCivil(fields.year, fields.month + 12, fields.day),
            CivilTime::DaysFromCivil(fields.year + 1, fields.month, fields.day));
    }
}

QTEST_MAIN(tst_ChartAxis)
#include "tst_chartaxis.moc"
