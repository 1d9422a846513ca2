/*
 * Drives a chart window with synthetic mouse and key events, then checks both the state of the
 * hosted studies and the messages recorded by a fake core. The fixtures start once; init() and
 * cleanup() build and delete the window around each data row, so a test may change the chart, its
 * series and its lines freely. At() turns a bar and a value into a pixel from the layer's paint
 * state, so a test that scrolls calls Paint() again before it asks for positions. Press(), Move()
 * and Release() send events to those pixels, and PlaceLine() chains them into a complete two-point
 * line. Many tests clear the core's record just before the step they examine, so that the counts
 * cover that step alone.
 */
#include "api/dataitemmessages.h"
#include "api/modulemessages.h"
#include "api/undomessages.h"
#include "api/windowcomponentmessages.h"
#include "framework/levels/levelsmanager.h"
#include "modules/chart/desk/chartdesk.h"
#include "modules/chart/geometry/screen.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/interaction/chartinput.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/painting/layerpaintstate.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/tests/chartseries.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "testsupport/fixtures/linestudiesfixture.h"

#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {
// Integer division drops the part of an hour: 1700000000 becomes 1699999200. Bar i therefore opens
// exactly at kStart + i * 3600, which the tests rely on when they compare times and minutes.
constexpr int64_t kStart = 1700000000 / 3600 * 3600;
} // namespace

// Drawing tools hosted on the lines of a chart window of 300 hourly bars, with the kit's fake
// core and its drawing-tools fixture: placing, hit testing, tool tips and mouse editing.
class tst_ChartLineStudy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void indexCorrection_data();
    void indexCorrection();
    void twoClicksPlaceALine();
    void timesKeepTheirHighBits();
    void drawingIsCancelled_data();
    void drawingIsCancelled();
    void oneClickPlacesAHorizontalLine();
    void oneDrawingAtATimeInTheModule();
    void toolTipOfATwoPointLine();
    void overlappingStudies_data();
    void overlappingStudies();
    void pressOnThePanelIsNotAChartClick();
    void handleRadius_data();
    void handleRadius();
    void pointDragSnapsToTheBar();
    void wholeLineStaysRightOfTheFirstBar_data();
    void wholeLineStaysRightOfTheFirstBar();
    void horizontalLineLeftOfTheFirstBar_data();
    void horizontalLineLeftOfTheFirstBar();
    void oneMoveCommandPerChangedDrag();
    void deleteKeepsTheInstrument();
    void deleteTakesAnIndicatorWithItsStudies();
    void rebindMapsTheValues();
    void rebindOntoItsOwnLineKeepsItsPlace();
    void paintsTheShapes_data();
    void paintsTheShapes();
    void requestHostsListedObjects_data();
    void requestHostsListedObjects();
    void strongDeleteTakesTheFirstHost();
    void deleteTellsTheModuleAndTheCore();
    void deskListsTheStudies();
    void propertiesKeepThePoints();
    void selectionStaysInOneArea();
    void polylineDoubleClick_data();
    void polylineDoubleClick();
    void deletedLineHandsItsStudiesOn_data();
    void deletedLineHandsItsStudiesOn();
    void ticksParkTheStudies_data();
    void ticksParkTheStudies();
    void moduleChangeReachesTheStudy_data();
    void moduleChangeReachesTheStudy();

private:
    void Paint();
    QPoint At(int bar, double value) const;
    void Press(const QPoint& p, Qt::KeyboardModifiers m = {});
    void Move(const QPoint& p, Qt::MouseButtons buttons = Qt::LeftButton);
    void Release(const QPoint& p);
    // A complete, selected line from bar a to bar b.
    CRLineStudy* PlaceLine(int a, int b, double from = 1.4, double to = 1.6);
    CRGraphLayer* Layer() const { return m_chart->GetArea(0)->GetLayers().front(); }
    // A group of two lines on their own arrays; the core lists `object` with the arrays of
    // the lines `listed` names (bit 0 the first, bit 1 the second).
    CRIndicator* ListedGroup(void* object, int listed);
    void* ExistingObject(const char* kind);

    // Declared first and so destroyed last: m_tools is built on this fixture's core and must go
    // before it.
    ChartFixture m_fixture;
    std::unique_ptr<ZqTest::LineStudiesFixture> m_tools;
    QWidget m_host;
    // The window is a child of m_host and is deleted by a message in cleanup(). The QPointer turns
    // null when that happens, so a window that is already gone is not deleted twice.
    QPointer<CRGraphWidget> m_chart;
    // Not owned: the instrument line belongs to the chart. init() sets it anew for each row, and a
    // test that deletes the line has to null it.
    CRPrimitive* m_main = nullptr;
    // Holds the bars and the array that m_main shows, and its address is also the handle of the
    // instrument's item. It has to live as long as the window that draws it.
    std::unique_ptr<ChartSeries> m_series;
    // Series behind the extra lines a test adds. The elements are held by pointer so that their
    // addresses, which the lines and the fake core's answers keep, stay put when the vector grows.
    std::vector<std::unique_ptr<ChartSeries>> m_other;
};

void tst_ChartLineStudy::initTestCase()
{
    // The drawing-tools fixture is put on the core ahead of start(), so it is in place when the
    // module comes up.
    m_tools = std::make_unique<ZqTest::LineStudiesFixture>(m_fixture.core());
    QVERIFY(m_fixture.start());
    m_host.resize(600, 400);
}

void tst_ChartLineStudy::init()
{
    // Qt Test calls init() and cleanup() around each data row, not just each function, so a row
    // never sees the lines, the scroll position or the studies of the row before.
    m_chart = m_fixture.create(&m_host);
    QVERIFY(m_chart);
    m_chart->resize(600, 400);
    // Both automatic scrolls are off so that the view stays on the bars chosen below; otherwise
    // the pixel positions the tests compute could move under them.
    m_chart->SetAutoScroll(false);
    m_chart->GetTimeScale()->SetAutoScrollFlag(false);
    std::vector<ChartBar> bars;
    for (int i = 0; i < 300; ++i) {
        // A slow wave between 1.1 and 1.9, with highs and lows 0.1 beyond it, so the bars span
        // about 1.0 to 2.0. The values the tests click, from 1.2 to 1.9, lie inside that range.
        // Bar 31, for example, has sin(1.55), close to 1, and a high of about 2.0.
        const double v = 1.5 + 0.4 * std::sin(i / 20.0);
        bars.push_back({ v - 0.05, v + 0.1, v - 0.1, v + 0.05 });
    }
    m_series = std::make_unique<ChartSeries>(QStringLiteral("EURUSD"), bars, 4, 'I', kStart, 3600);
    // The period is in minutes, matching the 3600 seconds between bars. A length of 0 would make
    // the line a tick line, which horizontalLineLeftOfTheFirstBar() uses.
    m_series->array.name.period.lenPeriod = 60;
    m_main = AddChartLine(m_chart, Layer(), m_series.get(), PRIMITIVE_CANDLES, true);
    m_main->ClearPos();
    m_chart->CreateScrollBar();
    m_chart->GetScrollBar()->SetScreenDataPoints(100);
    m_chart->UpdatePrimitivePositions();
    // With 100 bars on screen the value marks the right end of the view, so about bars 100 to 200
    // show. The tests place their lines between bars 110 and 190 here and scroll to 100 when they
    // need the first bars.
    m_chart->GetScrollBar()->SetScrollBarValue(200);
    m_chart->GetScrollBar()->setValue(200);
    Paint();
}

void tst_ChartLineStudy::cleanup()
{
    // The window goes before the series, because its lines point into their arrays. m_series
    // itself is replaced by the next init(), when the old window no longer exists.
    if (m_chart)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_chart.data()));
    m_other.clear();
    // Empties the record of messages, so that a test may count from its first step without
    // clearing it itself.
    m_fixture.core().clear();
}

// Runs a full paint into an off-screen image, so the window need not be shown. It brings the
// layer's paint state, the scale and the panel positions up to date for At() and the hit tests.
void tst_ChartLineStudy::Paint()
{
    m_chart->UpdatePrimitivePositions();
    // The image is declared before the painter, so the painter is destroyed first and never
    // outlives the device it paints on.
    QImage image(m_chart->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    m_chart->DrawAll(painter, true);
}

QPoint tst_ChartLineStudy::At(int bar, double value) const
{
    const LayerPaintState& s = Layer()->PaintState();
    const Screen::BarView view { s.barWidth, s.firstVisible, s.barsOnScreen };
    return QPoint(int(Screen::Detail::BarX(Layer(), view, bar)), Layer()->CalcY(value));
}

// Sends the event straight to the chart and returns when its handlers are done, so the outcome can
// be checked on the next line. For a press, the pressed button is also listed among the buttons
// held.
void tst_ChartLineStudy::Press(const QPoint& p, Qt::KeyboardModifiers m)
{
    QMouseEvent event(
        QEvent::MouseButtonPress, p, m_chart->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, m);
    QCoreApplication::sendEvent(m_chart, &event);
}

// By default the left button is held, which makes the move a drag. Pass Qt::NoButton for the plain
// hover between the two clicks that place a line.
void tst_ChartLineStudy::Move(const QPoint& p, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, p, m_chart->mapToGlobal(p), Qt::NoButton, buttons, {});
    QCoreApplication::sendEvent(m_chart, &event);
}

void tst_ChartLineStudy::Release(const QPoint& p)
{
    // The left button is the one that changed, and none is held any more, as Qt reports a real
    // release.
    QMouseEvent event(
        QEvent::MouseButtonRelease, p, m_chart->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(m_chart, &event);
}

// Places the line as a user would, with two full clicks and a hover between them. New studies go
// to the end of the line's list, so the last one is returned, or null when there is none. If
// placing failed while m_main already had a study, the older study would come back; callers that
// place two lines therefore check that the pointers differ.
CRLineStudy* tst_ChartLineStudy::PlaceLine(int a, int b, double from, double to)
{
    // The tool is made available before it is armed, in this order wherever a test arms one.
    // Completing the drawing disarms it, so each call has to arm it again.
    m_chart->GetToolbarModel()->SetCreateArbitraryLineAvailable(true);
    m_chart->GetToolbarModel()->SetCreateArbitraryLine(true);
    Press(At(a, from));
    Release(At(a, from));
    Move(At(b, to), Qt::NoButton);
    Press(At(b, to));
    Release(At(b, to));
    const std::vector<CRLineStudy*> studies = CRLineStudy::OfPrimitive(m_main);
    return studies.empty() ? nullptr : studies.back();
}

void tst_ChartLineStudy::indexCorrection_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("corrected");
    QTest::addColumn<int>("position");
    QTest::newRow("the last bar") << 299 << 299 << 0;
    // 302 is stored as 302 - 299 = 3 with position 1. The position is part of the value: a stored
    // 3 with position 0 is bar 3, and with position 1 it is bar 302.
    QTest::newRow("three past the last bar") << 302 << 3 << 1;
    QTest::newRow("first bar") << 0 << 0 << 0;
}

// With 300 bars the last index is 299; points past it are kept as the distance from it.
void tst_ChartLineStudy::indexCorrection()
{
    QFETCH(int, index);
    QFETCH(int, corrected);
    QFETCH(int, position);
    // The line's own points don't matter here; the study is needed only because the conversions
    // work from the last bar of the line that hosts it.
    CRLineStudy* study = PlaceLine(150, 160);
    QVERIFY(study);
    QCOMPARE(study->GetLastCandleIndex(), 299);
    QCOMPARE(study->CorrectCPIndex(index), corrected);
    QCOMPARE(study->GetCPIndexType(index), position);
    QCOMPARE(study->CorrectCPIndex(index, position), corrected);
    // The way back adds the last index again when the position says so: 299 + 3 = 302. Indices on
    // the bars come back unchanged.
    QCOMPARE(study->UncorrectCPIndex(corrected, position), index);
}

// The first click creates the object; the second completes it: registered, focused, computed.
void tst_ChartLineStudy::twoClicksPlaceALine()
{
    m_chart->GetToolbarModel()->SetCreateArbitraryLineAvailable(true);
    m_chart->GetToolbarModel()->SetCreateArbitraryLine(true);
    Press(At(150, 1.4));
    // The module's object is made by the press itself, before any release, while the core is told
    // only when the drawing is complete.
    QCOMPARE(m_fixture.core().count(LS_CREATE_OBJECT, m_tools->drawingInterface()), 1);
    CRLineStudy* study = m_chart->GetInput()->GetDrawing();
    QVERIFY(study);
    QVERIFY(!study->IsComplete());
    QCOMPARE(m_fixture.core().count(CORE_ADD_LS), 0);
    // Cleared between the clicks, so the zero count of LS_CREATE_OBJECT below shows that the
    // second click goes on with the same object instead of starting another.
    m_fixture.core().clear();
    Move(At(170, 1.6), Qt::NoButton);
    Press(At(170, 1.6));
    QVERIFY(study->IsComplete());
    QVERIFY(!m_chart->GetInput()->GetDrawing());
    QCOMPARE(m_fixture.core().count(LS_CREATE_OBJECT, m_tools->drawingInterface()), 0);
    QCOMPARE(m_fixture.core().count(CORE_ADD_LS), 1);
    QVERIFY(m_fixture.core().count(LS_FOCUS, m_tools->drawingInterface()) >= 1);
    QVERIFY(m_fixture.core().count(LS_GET_LIST_CONTROL_POINTER, m_tools->drawingInterface()) >= 1);
    QVERIFY(m_tools->objects().back()->focused);
    // The tool disarms itself after one drawing, so the next press on the chart is an ordinary
    // click again.
    QVERIFY(!m_chart->GetToolbarModel()->GetCreateArbitraryLine());
    QCOMPARE(int64_t(study->GetPoint(0).time), kStart + 150 * 3600);
    QCOMPARE(int64_t(study->GetPoint(1).time), kStart + 170 * 3600);
    // The value has passed through a whole pixel row and can't be exact, unlike the times, which
    // come from the bars and are compared exactly.
    QVERIFY(std::abs(study->GetPoint(1).value - 1.6) < 0.01);
    // Bar 160 is halfway between 150 and 170, so the line passes 1.5 there, halfway between 1.4
    // and 1.6. A point at 1.8 on the same bar is well off it.
    QVERIFY(study->PtInLS(At(160, 1.5)));
    QVERIFY(!study->PtInLS(At(160, 1.8)));
}

// A point's time past 2106 keeps all its bits, to the module and back.
void tst_ChartLineStudy::timesKeepTheirHighBits()
{
    // The study is also a child of m_main. The unique_ptr deletes it at the end of the test,
    // before its line goes, and Qt then takes it off the parent's list.
    auto study = std::make_unique<CRLineStudy>(m_main, m_tools->drawingInterface(), "Line");
    QVERIFY(!study->IsCreationFailed());
    // 6 * 2^32 has its low 32 bits all zero, so a cut to 32 bits anywhere on the way would turn
    // the first time into 0 and the second into 3600.
    const int64_t late = int64_t(6) << 32;
    study->RestorePoint(0, 1, late, 1.5);
    // The second argument is the point's state: 1 for an ordinary point and 2 for the one that
    // ends the drawing.
    study->RestorePoint(1, 2, late + 3600, 1.6);
    // Passing the count it already has makes the study compute its shapes again, so that the
    // output points checked below come from the restored points.
    study->UpdateShapeCount(study->GetShapeCount());
    QCOMPARE(int64_t(study->GetPoint(0).time), late);
    QCOMPARE(int64_t(study->GetOutPoint(1).time), late + 3600);
    // The time lies after the last bar, so the point is marked as beyond it. The unary plus passes
    // a promoted copy, an int like the 1 it is compared with.
    QCOMPARE(+study->GetPoint(0).beyondLast, 1);
}

void tst_ChartLineStudy::drawingIsCancelled_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("right press") << false;
}

// A line being drawn goes with Escape or a right press, and the tool is disarmed; other keys
// do nothing meanwhile.
void tst_ChartLineStudy::drawingIsCancelled()
{
    QFETCH(bool, escape);
    m_chart->GetToolbarModel()->SetCreateArbitraryLineAvailable(true);
    m_chart->GetToolbarModel()->SetCreateArbitraryLine(true);
    Press(At(150, 1.4));
    // The chart deletes the study on cancelling; the QPointer lets the test see that without
    // touching freed memory.
    QPointer<CRLineStudy> study = m_chart->GetInput()->GetDrawing();
    QVERIFY(study);
    const int screenBars = m_chart->GetScrollBar()->GetScreenDataPoints();
    // Plus would change the number of bars on screen. The count must stay the same while the
    // drawing is open, as a zoom would shift the chart under the half-placed line.
    QTest::keyClick(m_chart, Qt::Key_Plus);
    QCOMPARE(m_chart->GetScrollBar()->GetScreenDataPoints(), screenBars);
    // Drops the messages of the first click, so the delete counts at the end belong to the
    // cancelling alone.
    m_fixture.core().clear();
    if (escape) {
        QTest::keyClick(m_chart, Qt::Key_Escape);
    } else {
        QMouseEvent event(QEvent::MouseButtonPress, At(160, 1.5), m_chart->mapToGlobal(At(160, 1.5)),
            Qt::RightButton, Qt::RightButton, {});
        QCoreApplication::sendEvent(m_chart, &event);
    }
    QVERIFY(!study);
    QVERIFY(!m_chart->GetInput()->GetDrawing());
    QVERIFY(!m_chart->GetToolbarModel()->GetCreateArbitraryLine());
    QVERIFY(CRLineStudy::OfPrimitive(m_main).empty());
    // The module drops the object; the core never listed it.
    QCOMPARE(m_fixture.core().count(LS_DELETE_OBJECT, m_tools->drawingInterface()), 1);
    QCOMPARE(m_fixture.core().count(CORE_DEL_LS), 0);
}

void tst_ChartLineStudy::oneClickPlacesAHorizontalLine()
{
    m_chart->GetToolbarModel()->SetCreateHorizontalLineAvailable(true);
    m_chart->GetToolbarModel()->SetCreateHorizontalLine(true);
    // A horizontal line needs one point, so the press both creates and completes it, with no
    // release and no second click.
    Press(At(150, 1.7));
    const std::vector<CRLineStudy*> studies = CRLineStudy::OfPrimitive(m_main);
    QCOMPARE(int(studies.size()), 1);
    QVERIFY(studies.front()->IsComplete());
    QVERIFY(studies.front()->IsHorizontalLine());
    QVERIFY(!m_chart->GetInput()->GetDrawing());
    QCOMPARE(m_fixture.core().count(CORE_ADD_LS), 1);
    // The pixel is 5 from the layer's left edge, far from the clicked bar 150, so the line must
    // reach across the whole layer. Two pixels below it still hit and four miss, which puts the
    // limit of the hit zone between them.
    QVERIFY(studies.front()->PtInLS(QPoint(Layer()->GetRect().left() + 5, Layer()->CalcY(1.7) + 2)));
    QVERIFY(!studies.front()->PtInLS(QPoint(Layer()->GetRect().left() + 5, Layer()->CalcY(1.7) + 4)));
}

// While one window places a drawing, a press in another window with a tool armed starts none.
void tst_ChartLineStudy::oneDrawingAtATimeInTheModule()
{
    QWidget host;
    host.resize(600, 400);
    QPointer<CRGraphWidget> other = m_fixture.create(&host);
    QVERIFY(other);
    // Runs on every way out, including a failed check that returns early. It is declared after
    // host and other and so runs before they are destroyed, and the window is gone before
    // cleanup() frees its series.
    const auto drop = qScopeGuard([&] {
        if (other)
            ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(other.data()));
    });
    other->resize(600, 400);
    m_other.push_back(
        std::make_unique<ChartSeries>(QStringLiteral("GBPUSD"), FlatBars(300, 1.5), 4, 'I', kStart, 3600));
    AddChartLine(
        other, other->GetArea(0)->GetLayers().front(), m_other.back().get(), PRIMITIVE_CANDLES, true);
    // The second window gets its own view and a full paint, because the press below is aimed at
    // the centre of its layer's rectangle.
    SetChartView(other, 100);
    other->UpdatePrimitivePositions();
    QImage image(other->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    other->DrawAll(painter, true);
    painter.end();
    m_chart->GetToolbarModel()->SetCreateArbitraryLineAvailable(true);
    m_chart->GetToolbarModel()->SetCreateArbitraryLine(true);
    Press(At(150, 1.4));
    QVERIFY(m_chart->GetInput()->GetDrawing());
    other->GetToolbarModel()->SetCreateArbitraryLineAvailable(true);
    other->GetToolbarModel()->SetCreateArbitraryLine(true);
    const QPoint there = other->GetArea(0)->GetLayers().front()->GetRect().center();
    QMouseEvent press(
        QEvent::MouseButtonPress, there, other->mapToGlobal(there), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(other, &press);
    QVERIFY(!other->GetInput()->GetDrawing());
    // Still the one object of the first window: the press in the other window did not reach the
    // module at all.
    QCOMPARE(m_fixture.core().count(LS_CREATE_OBJECT, m_tools->drawingInterface()), 1);
    // Only one drawing may be open in the whole module, so the first one is ended here and not
    // left for later tests.
    QTest::keyClick(m_chart, Qt::Key_Escape);
    QVERIFY(!m_chart->GetInput()->GetDrawing());
}

void tst_ChartLineStudy::toolTipOfATwoPointLine()
{
    CRLineStudy* study = PlaceLine(150, 170);
    QVERIFY(study);
    const QString tip = study->GetToolTipInfo(At(160, 1.5));
    const QStringList blocks = tip.split('\n');
    // The title, then date, time and value of each point.
    QCOMPARE(blocks.size(), 1 + 2 * 4);
    QCOMPARE(blocks.front(), QStringLiteral("Line"));
    QCOMPARE(blocks[3], QString::asprintf("%0.5f", study->GetOutPoint(0).value));
    QCOMPARE(blocks[7], QString::asprintf("%0.5f", study->GetOutPoint(1).value));
    // The tool tip gives times in UTC; a local time would make the result depend on the machine's
    // time zone.
    QCOMPARE(blocks[2], QDateTime::fromSecsSinceEpoch(kStart + 150 * 3600, Qt::UTC).toString("h:mm:ss"));
    QVERIFY(tip.endsWith('\n'));
    QCOMPARE(study->GetToolTipInfo(At(160, 1.9)), QString());
    // The layer's own text begins with the study's, so whatever else the layer reports under the
    // mouse comes after it.
    QVERIFY(Layer()->GetToolTipInfo(At(160, 1.5)).startsWith(tip));
}

void tst_ChartLineStudy::overlappingStudies_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("secondSelected");
    QTest::newRow("without Shift: the first of the line's studies") << int(Qt::NoModifier) << false;
    QTest::newRow("with Shift: both") << int(Qt::ShiftModifier) << true;
}

// A press where two lines cross selects both studies, and without Shift only the first stays.
void tst_ChartLineStudy::overlappingStudies()
{
    QFETCH(int, modifiers);
    QFETCH(bool, secondSelected);
    CRLineStudy* first = PlaceLine(150, 170, 1.4, 1.6);
    CRLineStudy* second = PlaceLine(150, 170, 1.6, 1.4);
    QVERIFY(first && second && first != second);
    // A newly placed line is selected, so both are deselected first; otherwise the checks below
    // could not tell the press's work from what was left over.
    first->SetSelected(false);
    second->SetSelected(false);
    // Both lines run between the same bars with their values swapped, so they cross in the middle,
    // near bar 160 and 1.5. The midpoint of the first line's ends is therefore on both.
    const QPoint crossing
        = (first->ScreenPoint(first->GetOutPoint(0)) + first->ScreenPoint(first->GetOutPoint(1))) / 2;
    QVERIFY(first->PtInLS(crossing) && second->PtInLS(crossing));
    Press(crossing, Qt::KeyboardModifiers(modifiers));
    Release(crossing);
    QVERIFY(first->IsSelected());
    QCOMPARE(second->IsSelected(), secondSelected);
    // The instrument line stays unselected: studies under the press come before the line that
    // hosts them.
    QVERIFY(!m_main->IsSelected());
}

// A press that reaches the chart over the selected drawing's property panel is the panel's.
void tst_ChartLineStudy::pressOnThePanelIsNotAChartClick()
{
    CRLineStudy* study = PlaceLine(150, 170);
    QVERIFY(study);
    const QPoint onLine
        = (study->ScreenPoint(study->GetOutPoint(0)) + study->ScreenPoint(study->GetOutPoint(1))) / 2;
    Press(onLine);
    Release(onLine);
    // The paint after the selection gives the panel its place; its position and size are read only
    // after that.
    Paint();
    QVERIFY(study->IsSelected());
    QVERIFY(study->IsPanelVisible());
    const QRect panel(study->GetPanelPos(), study->GetPanelSize());
    QVERIFY(Layer()->GetRect().contains(panel));
    // The panel's centre is off the line, so as an ordinary chart click it would deselect the
    // study and could start a zoom rectangle. Neither may happen here.
    QVERIFY(!study->PtInLS(panel.center()));
    Press(panel.center());
    QVERIFY(!m_chart->GetInput()->IsZoomRectActive());
    Release(panel.center());
    QVERIFY(study->IsSelected());
    // The counter-check: 30 pixels under the panel, and also off the line, the same click does
    // deselect. That shows the panel, and not the distance from the line, made the difference
    // above.
    const QPoint beside(panel.center().x(), panel.bottom() + 30);
    QVERIFY(!study->PtInLS(beside));
    Press(beside);
    Release(beside);
    QVERIFY(!study->IsSelected());
}

void tst_ChartLineStudy::handleRadius_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("movingPoint");
    QTest::newRow("9 pixels right and below") << 9 << 0;
    // A moving point of -1 stands for the whole line; 0 and up is the index of the point being
    // dragged. One pixel more in both directions is enough to change the answer.
    QTest::newRow("10 pixels right and below") << 10 << -1;
}

// A press near a point of the selected line takes that point; farther off, the whole line.
void tst_ChartLineStudy::handleRadius()
{
    QFETCH(int, offset);
    QFETCH(int, movingPoint);
    CRLineStudy* study = PlaceLine(150, 190);
    QVERIFY(study && study->IsSelected());
    const QPoint end = study->ScreenPoint(study->GetOutPoint(0));
    // The press has no release, so the drag is still open at the checks, and cleanup() deletes the
    // window in that state.
    Press(end + QPoint(offset, offset), Qt::ShiftModifier);
    QVERIFY(study->IsMoving());
    QCOMPARE(study->GetMovingPoint(), movingPoint);
}

// A point dragged to 37 minutes past the hour on an hourly chart lands on that hour's bar.
void tst_ChartLineStudy::pointDragSnapsToTheBar()
{
    // Ten bars over the window's width give each about 49 pixels, or 3600 / 74, so single minutes
    // can be aimed at. The view then ends at bar 165 and holds both ends of the line, 156 and 162.
    m_chart->GetScrollBar()->SetScreenDataPoints(10);
    m_chart->GetScrollBar()->setPageStep(10);
    m_chart->GetScrollBar()->SetScrollBarValue(165);
    m_chart->GetScrollBar()->setValue(165);
    Paint();
    CRLineStudy* study = PlaceLine(156, 162, m_series->points[156].close, m_series->points[162].close);
    QVERIFY(study);
    Press(study->ScreenPoint(study->GetOutPoint(0)));
    QCOMPARE(study->GetMovingPoint(), 0);
    const Screen::BarView view = study->View();
    int x = At(158, 1.5).x();
    // Gives the minute within the hour at a pixel column: the time modulo 3600 is the seconds past
    // the hour, and the division by 60 cuts them to whole minutes.
    auto minute
        = [&](int px) { return (Screen::Detail::PointTime(m_main, view, QPoint(px, 100)) % 3600) / 60; };
    // A pixel is about 74 seconds here: the first one at 10:37 or just after.
    while (minute(x) < 37 && x < At(159, 1.5).x())
        ++x;
    // A step of about 74 seconds can jump over minute 37: from 36:59 it goes to 38:13. That is why
    // 38 is accepted too.
    QVERIFY(minute(x) >= 37 && minute(x) <= 38);
    const int y = Layer()->CalcY(m_series->points[158].close);
    Move(QPoint(x, y));
    Release(QPoint(x, y));
    // The drop lies 37 minutes into bar 158, nearer to bar 159 than to its own start. It still
    // lands on 158, so the time is cut down to its bar and not rounded to the nearest.
    QCOMPARE(int64_t(study->GetPoint(0).time), kStart + 158 * 3600);
    QCOMPARE(QDateTime::fromSecsSinceEpoch(study->GetPoint(0).time, Qt::UTC).time().minute(), 0);
}

void tst_ChartLineStudy::wholeLineStaysRightOfTheFirstBar_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<bool>("moves");
    QTest::newRow("one bar left") << -1 << true;
    // The first point is on bar 3, so five bars to the left would put it on -2. The whole move is
    // refused then; it isn't shortened to the room that is left.
    QTest::newRow("past the first bar") << -5 << false;
}

void tst_ChartLineStudy::wholeLineStaysRightOfTheFirstBar()
{
    QFETCH(int, bars);
    QFETCH(bool, moves);
    m_chart->GetScrollBar()->SetScrollBarValue(100);
    m_chart->GetScrollBar()->setValue(100);
    Paint();
    CRLineStudy* study = PlaceLine(3, 40);
    QVERIFY(study);
    // The middle of the line is far from both ends, so the press takes the whole line and not one
    // of its points.
    const QPoint middle((At(3, 1.4).x() + At(40, 1.6).x()) / 2, (At(3, 1.4).y() + At(40, 1.6).y()) / 2);
    QVERIFY(study->PtInLS(middle));
    Press(middle);
    QVERIFY(study->IsMoving());
    QCOMPARE(study->GetMovingPoint(), -1);
    // The width of one bar in pixels, as the distance between two neighbouring bars, so a drag can
    // be given in bars.
    const int step = At(21, 1.5).x() - At(20, 1.5).x();
    Move(QPoint(middle.x() + bars * step, middle.y()));
    Release(QPoint(middle.x() + bars * step, middle.y()));
    // Both points move by the same number of bars or not at all: one bar left gives 2 and 39,
    // while the refused drag leaves 3 and 40.
    QCOMPARE(int64_t(study->GetPoint(0).time), kStart + (moves ? 3 + bars : 3) * 3600);
    QCOMPARE(int64_t(study->GetPoint(1).time), kStart + (moves ? 40 + bars : 40) * 3600);
}

void tst_ChartLineStudy::horizontalLineLeftOfTheFirstBar_data()
{
    QTest::addColumn<bool>("ticks");
    QTest::newRow("hourly bars: refused") << false;
    QTest::newRow("ticks: a horizontal line may go") << true;
}

void tst_ChartLineStudy::horizontalLineLeftOfTheFirstBar()
{
    QFETCH(bool, ticks);
    m_chart->GetScrollBar()->SetScrollBarValue(100);
    m_chart->GetScrollBar()->setValue(100);
    Paint();
    m_chart->GetToolbarModel()->SetCreateHorizontalLineAvailable(true);
    m_chart->GetToolbarModel()->SetCreateHorizontalLine(true);
    Press(At(3, 1.5));
    Release(At(3, 1.5));
    CRLineStudy* study = CRLineStudy::OfPrimitive(m_main).front();
    QVERIFY(study->IsSelected());
    if (ticks)
        m_series->array.name.period.lenPeriod = 0;
    QCOMPARE(m_main->IsTickTimeFrame(), ticks);
    // The press is at bar 40, away from the line's own point on bar 3, so it drags the whole line.
    // The row comes from the stored value, which may differ slightly from the 1.5 that was
    // clicked.
    const QPoint from(At(40, 1.5).x(), Layer()->CalcY(study->GetPoint(0).value));
    Press(from);
    QCOMPARE(study->GetMovingPoint(), -1);
    const int step = At(21, 1.5).x() - At(20, 1.5).x();
    Move(from - QPoint(6 * step, 0));
    Release(from - QPoint(6 * step, 0));
    // The stored index counts from the last bar when beyondLast is set, so it is turned back into
    // a plain bar index first. Six bars left of bar 3 is -3 on ticks; on hourly bars the refused
    // move leaves it at 0 or above.
    const int index = study->UncorrectCPIndex(study->GetPoint(0).index, study->GetPoint(0).beyondLast);
    QCOMPARE(index < 0, ticks);
    m_series->array.name.period.lenPeriod = 60;
}

void tst_ChartLineStudy::oneMoveCommandPerChangedDrag()
{
    CRLineStudy* study = PlaceLine(150, 190);
    QVERIFY(study);
    const QPoint end = study->ScreenPoint(study->GetOutPoint(1));
    m_fixture.core().clear();
    // A press and release on the same pixel is a selection, not a move: it must leave no undo step
    // behind.
    Press(end);
    Release(end);
    QCOMPARE(study->GetChangedDrags(), 0);
    QCOMPARE(m_fixture.core().count(CORE_CREATE_UNDO_START), 0);
    // Fifteen bars to the left: a drag of the study, not a zoom rectangle.
    const int step = At(21, 1.5).x() - At(20, 1.5).x();
    Press(end);
    // The press takes a snapshot of the study and the release drops it again, so one exists only
    // while a drag is under way.
    QVERIFY(study->GetSnapshot());
    Move(end + QPoint(0, 30));
    // Two moves belong to one drag. The counts below stay at one, so the undo step is made once
    // for the drag and not for each mouse event.
    Move(end + QPoint(-15 * step, 40));
    Release(end + QPoint(-15 * step, 40));
    QCOMPARE(study->GetChangedDrags(), 1);
    QCOMPARE(m_fixture.core().count(CORE_CREATE_UNDO_START), 1);
    QVERIFY(!study->GetSnapshot());
    // A zoom rectangle over the same path would have changed the number of bars on screen; it is
    // still the 100 set in init().
    QCOMPARE(m_chart->GetScrollBar()->GetScreenDataPoints(), 100);
}

// Delete takes an instrument line's studies and leaves the line.
void tst_ChartLineStudy::deleteKeepsTheInstrument()
{
    QPointer<CRLineStudy> study = PlaceLine(150, 190);
    QVERIFY(study);
    m_fixture.core().clear();
    // PlaceLine() leaves the study selected, and that is what the Delete key acts on here.
    QTest::keyClick(m_chart, Qt::Key_Delete);
    QVERIFY(!study);
    QVERIFY(CRLineStudy::OfPrimitive(m_main).empty());
    QCOMPARE(m_chart->GetPrimitiveCount(), 1);
    QCOMPARE(m_fixture.core().count(CORE_DEL_LS), 1);
}

// Delete takes a selected indicator line and the drawings on it, and marks the change once.
void tst_ChartLineStudy::deleteTakesAnIndicatorWithItsStudies()
{
    m_other.push_back(
        std::make_unique<ChartSeries>(QStringLiteral("MA"), FlatBars(300, 1.5), 4, 'I', kStart, 3600));
    m_other.back()->array.name.period.lenPeriod = 60;
    QPointer<CRPrimitive> indicator
        = AddChartLine(m_chart, Layer(), m_other.back().get(), PRIMITIVE_CLOSE_LINE, false, "MA");
    Paint();
    // Made directly on the indicator line, without clicks, because the mouse helpers draw on the
    // instrument line.
    QPointer<CRLineStudy> first = new CRLineStudy(indicator, m_tools->drawingInterface(), "Line");
    QPointer<CRLineStudy> second = new CRLineStudy(indicator, m_tools->drawingInterface(), "Horizontal Line");
    QPointer<CRLineStudy> kept = PlaceLine(150, 190);
    QVERIFY(first && second && kept);
    // The newly placed line is deselected, so only the indicator is selected when Delete arrives
    // and the drawing on the instrument line has to survive.
    kept->SetSelected(false);
    indicator->SetSelected(true);
    // The message carries a pointer to a record that is read here only after the call has ended,
    // so the core is asked to keep a copy. The request outlives the clear() that follows.
    m_fixture.core().copyRecord(ZQ_WINDOW_COMPONENT_CHANGE_SHOW, sizeof(zqwcChangeShow));
    m_fixture.core().clear();
    QTest::keyClick(m_chart, Qt::Key_Delete);
    QVERIFY(!indicator);
    QVERIFY(!first && !second);
    QVERIFY(kept);
    QCOMPARE(m_chart->GetPrimitiveCount(), 1);
    QCOMPARE(m_fixture.core().count(LS_DELETE_OBJECT, m_tools->drawingInterface()), 2);
    QCOMPARE(m_fixture.core().count(CORE_DEL_LS), 2);
    int marks = 0;
    // Other steps may send the same kind of message, so only those that carry the key handler's
    // text are counted.
    for (const auto& m : m_fixture.core().take(ZQ_WINDOW_COMPONENT_CHANGE_SHOW))
        marks += QByteArray(m.as<zqwcChangeShow>().text) == "keyPressEvent";
    QCOMPARE(marks, 1);
}

void tst_ChartLineStudy::paintsTheShapes_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("line") << false;
    QTest::newRow("horizontal line") << true;
}

// The window's paint draws the hosted shapes in their colour across the bars they span.
void tst_ChartLineStudy::paintsTheShapes()
{
    QFETCH(bool, horizontal);
    CRLineStudy* study = nullptr;
    if (horizontal) {
        m_chart->GetToolbarModel()->SetCreateHorizontalLineAvailable(true);
        m_chart->GetToolbarModel()->SetCreateHorizontalLine(true);
        Press(At(150, 1.7));
        study = CRLineStudy::OfPrimitive(m_main).front();
    } else {
        // Both ends have the same value, so the line stays on one pixel row and can be checked by
        // reading that row.
        study = PlaceLine(110, 190, 1.2, 1.2);
    }
    QVERIFY(study);
    // Deselected, so that the marks of a selection don't cover pixels of the line.
    study->SetSelected(false);
    m_chart->UpdatePrimitivePositions();
    QImage image(m_chart->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    m_chart->DrawAll(painter, true);
    painter.end();
    // Candles such as bar 136, whose body runs from about 1.65 to 1.75, cross the row of the
    // horizontal line at 1.7, so the shape has to be drawn over them.
    const int y = Layer()->CalcY(horizontal ? 1.7 : 1.2);
    int run = 0;
    // Both ends are included, hence the + 1 in the expected count: each pixel from bar 120 to bar
    // 180 must have the line's colour, and a single gap fails. The mask removes the alpha byte.
    for (int x = At(120, 1.0).x(); x <= At(180, 1.0).x(); ++x)
        run += (image.pixel(x, y) & 0xFFFFFF) == 0x2040C0;
    QCOMPARE(run, At(180, 1.0).x() - At(120, 1.0).x() + 1);
}

// From a layer showing 1 to 2 onto one showing 100 to 200: 1.5 becomes 150.
void tst_ChartLineStudy::rebindMapsTheValues()
{
    CRLineStudy* study = PlaceLine(150, 170, 1.5, 1.5);
    QVERIFY(study);
    QCOMPARE(m_chart->CreateLayer(0), 1);
    m_other.push_back(
        std::make_unique<ChartSeries>(QStringLiteral("MA"), FlatBars(300, 150.0), 2, 'I', kStart, 3600));
    CRPrimitive* target = AddChartLine(
        m_chart, m_chart->GetArea(0)->GetLayers()[1], m_other.back().get(), PRIMITIVE_CLOSE_LINE);
    Layer()->SetValueRange(1.0, 2.0);
    target->GetLayer()->SetValueRange(100.0, 200.0);
    // Read from the study and not assumed to be 1.5, because the click was rounded to a pixel. The
    // tight check below uses this number, the loose one the round 150.
    const double before = study->GetPoint(0).value;
    QVERIFY(std::abs(before - 1.5) < 0.01);
    m_fixture.core().clear();
    study->ReBind(target);
    QCOMPARE(study->GetPrimitive(), target);
    QCOMPARE(study->parent(), target);
    QVERIFY(CRLineStudy::OfPrimitive(m_main).empty());
    // The value keeps its relative height in the layer: (1.5 - 1.0) / (2.0 - 1.0) is one half, and
    // half of the way from 100 to 200 is 150.
    QVERIFY(std::abs(study->GetPoint(0).value - (100.0 * (before - 1.0) + 100.0)) < 1e-9);
    QVERIFY(std::abs(study->GetPoint(0).value - 150.0) < 1.0);
    // The core sees the study leave one item and join another, while the module keeps the same
    // object and is only told about the new line.
    QCOMPARE(m_fixture.core().count(CORE_DEL_SAFE_LS), 1);
    QCOMPARE(m_fixture.core().count(CORE_ADD_LS), 1);
    QCOMPARE(m_fixture.core().count(LS_REBINED, m_tools->drawingInterface()), 1);
    delete study;
}

void tst_ChartLineStudy::rebindOntoItsOwnLineKeepsItsPlace()
{
    CRLineStudy* first = PlaceLine(150, 170);
    CRLineStudy* second = PlaceLine(120, 140);
    QVERIFY(first && second && first != second);
    QCOMPARE(first->GetIndex(), 0);
    // Binding to the line it is already on must not move the study to the end of the list, or the
    // two indices would change places.
    first->ReBind(m_main);
    QCOMPARE(first->GetIndex(), 0);
    QCOMPARE(second->GetIndex(), 1);
}

CRIndicator* tst_ChartLineStudy::ListedGroup(void* object, int listed)
{
    // Two new series for each call; the raw pointers taken after the loop stay valid because
    // m_other owns them until cleanup().
    for (int k = 0; k < 2; ++k)
        m_other.push_back(std::make_unique<ChartSeries>(
            QStringLiteral("MA%1").arg(k), FlatBars(300, 1.5), 4, 'I', kStart, 3600));
    ChartSeries* first = m_other[m_other.size() - 2].get();
    ChartSeries* second = m_other.back().get();
    CRIndicator* group = m_chart->AddIndicator(first);
    std::vector<zqDataPointArray*> arrays;
    for (ChartSeries* series : { first, second }) {
        CRPrimitive* line = group->AddPrimitive(Layer(), 0, group->GetCount(), PRIMITIVE_CLOSE_LINE);
        // Both lines get the first series as their handle, so they count as lines of one item
        // although each shows its own array.
        line->SetHandle(first);
        line->Create(&series->array);
        line->TakePointCount();
        line->SyncInternalData();
        for (int i = 0; i < series->array.count; ++i)
            line->AddPos(i);
        if (listed & (1 << (group->GetCount() - 1)))
            arrays.push_back(&series->array);
    }
    // The list is captured by value, here and in the answers below, because the core calls them
    // long after this function has returned.
    const auto isListed = [arrays](const zqDataPointArray* array) {
        return std::find(arrays.begin(), arrays.end(), array) != arrays.end();
    };
    // These answers stay in force when a test calls clear() afterwards; only the recorded messages
    // go.
    m_fixture.core().answer(CORE_GET_COUNT_LS, [isListed](ZQ_WPARAM, ZQ_LPARAM p2) {
        auto* count = reinterpret_cast<coreLsCountForDpa*>(p2);
        count->count = isListed(count->array) ? 1 : 0;
        return 0;
    });
    m_fixture.core().answer(CORE_GET_DATA_LS, [isListed, object](ZQ_WPARAM, ZQ_LPARAM p2) {
        auto* list = reinterpret_cast<coreLsListForDpa*>(p2);
        // On the way in, count is the room in the caller's list, so nothing is written when there
        // is none. On the way out it is the number of objects filled in.
        const bool on = isListed(list->array) && list->count >= 1;
        if (on)
            list->objects[0] = object;
        list->count = on ? 1 : 0;
        return 0;
    });
    return group;
}

// Makes an object in the module that no study hosts yet, as if it had been there before the chart
// asked for it. The module puts the object into the record during the call.
void* tst_ChartLineStudy::ExistingObject(const char* kind)
{
    lsCreateRecord record {};
    // Copies at most one byte less than the field holds. The record starts zeroed, so the text
    // stays terminated even when the kind is cut.
    std::strncpy(record.kind, kind, sizeof record.kind - 1);
    ZqTest::FakeCore::Send(
        m_tools->drawingInterface(), LS_CREATE_OBJECT, reinterpret_cast<ZQ_WPARAM>(&record), 0);
    return record.object;
}

void tst_ChartLineStudy::requestHostsListedObjects_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("limited");
    QTest::addColumn<int>("listed");
    QTest::addColumn<int>("hosts");
    QTest::addColumn<bool>("deleted");
    // A listed value of 2 is bit 1, so only the second line has the object. The first line's empty
    // answer must not end the search.
    QTest::newRow("second line after one without") << QByteArray("Line") << 3 << false << 2 << 2 << false;
    QTest::newRow("first line") << QByteArray("Line") << 3 << false << 1 << 1 << false;
    // Together these rows give the level each kind needs: a trend line is refused at 2 and hosted
    // at 3, a horizontal line is refused at 1 and hosted at 2.
    QTest::newRow("trend line at level 2") << QByteArray("Line") << 2 << false << 2 << 0 << false;
    QTest::newRow("horizontal line at level 2")
        << QByteArray("Horizontal Line") << 2 << false << 2 << 2 << false;
    QTest::newRow("horizontal line at level 1")
        << QByteArray("Horizontal Line") << 1 << false << 2 << 0 << false;
    // While loading is limited and no object is named, the listed object is not hosted; it is
    // dropped from the module and detached from the core instead.
    QTest::newRow("level restore without a list") << QByteArray("Line") << 3 << true << 2 << 0 << true;
}

// `hosts` counts the line (1 the first, 2 the second) that hosts the object, 0 for none.
void tst_ChartLineStudy::requestHostsListedObjects()
{
    QFETCH(QByteArray, kind);
    QFETCH(int, level);
    QFETCH(bool, limited);
    QFETCH(int, listed);
    QFETCH(int, hosts);
    QFETCH(bool, deleted);
    auto levels = ChartFixture::module()->GetProvider<levels::LevelsManager>();
    const int before = levels->CurrentLevel();
    // The level policies drop studies when the level goes back: restore it after the checks.
    const auto restore = qScopeGuard([&] { levels->ChangeLevel(before); });
    levels->ChangeLevel(level);
    void* object = ExistingObject(kind.constData());
    CRIndicator* group = ListedGroup(object, listed);
    if (limited)
        m_chart->SetLimitedLoad(1, false, {}, {});
    m_fixture.core().clear();
    group->RequestLS();
    // Asked again, a line keeps one host per object.
    if (!limited)
        group->RequestLS();
    // Set back ahead of the checks, since a failed one returns from the function at once.
    m_chart->SetLimitedLoad(0, true, {}, {});
    for (int i = 0; i < 2; ++i) {
        const std::vector<CRLineStudy*> studies = CRLineStudy::OfPrimitive((*group)[i]);
        QCOMPARE(int(studies.size()), hosts == i + 1 ? 1 : 0);
        if (hosts == i + 1) {
            QCOMPARE(studies.front()->GetObject(), object);
            QCOMPARE(studies.front()->GetKind(), kind);
            QVERIFY(studies.front()->IsComplete());
        }
    }
    QCOMPARE(m_fixture.core().count(LS_DELETE_OBJECT, m_tools->drawingInterface()), deleted ? 1 : 0);
    const std::vector<ZqTest::FakeCore::Message> detached = m_fixture.core().take(CORE_DEL_LS);
    QCOMPARE(int(detached.size()), deleted ? 1 : 0);
    if (deleted)
        QCOMPARE(reinterpret_cast<void*>(detached.front().p2), object);
}

// 3229 for an object hosted twice drops the first host only, and the core is not told again.
void tst_ChartLineStudy::strongDeleteTakesTheFirstHost()
{
    auto levels = ChartFixture::module()->GetProvider<levels::LevelsManager>();
    const int before = levels->CurrentLevel();
    const auto restore = qScopeGuard([&] { levels->ChangeLevel(before); });
    levels->ChangeLevel(3);
    void* object = ExistingObject("Line");
    // 3 sets both bits, so both lines list the same object and each gets a host of its own.
    CRIndicator* group = ListedGroup(object, 3);
    group->RequestLS();
    QCOMPARE(int(CRLineStudy::OfPrimitive((*group)[0]).size()), 1);
    QCOMPARE(int(CRLineStudy::OfPrimitive((*group)[1]).size()), 1);
    m_fixture.core().clear();
    coreDelLsFromModule record { 0, group->GetHandle(), m_tools->drawingInterface(), object };
    QCOMPARE(ChartFixture::send(CORE_STRONG_DEL_LS, reinterpret_cast<ZQ_WPARAM>(m_chart.data()),
                 reinterpret_cast<ZQ_LPARAM>(&record)),
        0);
    QVERIFY(CRLineStudy::OfPrimitive((*group)[0]).empty());
    QCOMPARE(int(CRLineStudy::OfPrimitive((*group)[1]).size()), 1);
    QCOMPARE(m_fixture.core().count(CORE_DEL_LS), 0);
    // A record without an object is still answered with 0, but it takes nothing: the remaining
    // host stays.
    record.object = nullptr;
    QCOMPARE(ChartFixture::send(CORE_STRONG_DEL_LS, reinterpret_cast<ZQ_WPARAM>(m_chart.data()),
                 reinterpret_cast<ZQ_LPARAM>(&record)),
        0);
    QCOMPARE(int(CRLineStudy::OfPrimitive((*group)[1]).size()), 1);
}

// The module drops the object and the core detaches it from the line's item, by the object.
void tst_ChartLineStudy::deleteTellsTheModuleAndTheCore()
{
    QPointer<CRLineStudy> study = PlaceLine(150, 190);
    QVERIFY(study);
    // Kept in a local, because Delete() destroys the study and the messages are compared with the
    // object afterwards.
    void* object = study->GetObject();
    m_fixture.core().clear();
    study->Delete();
    QVERIFY(!study);
    const std::vector<ZqTest::FakeCore::Message> dropped = m_fixture.core().take(LS_DELETE_OBJECT);
    QCOMPARE(int(dropped.size()), 1);
    QCOMPARE(reinterpret_cast<void*>(dropped.front().p1), object);
    const std::vector<ZqTest::FakeCore::Message> detached = m_fixture.core().take(CORE_DEL_LS);
    QCOMPARE(int(detached.size()), 1);
    // The first parameter names the item the line belongs to, which for the instrument line is the
    // series itself; the second is the object.
    QCOMPARE(reinterpret_cast<void*>(detached.front().p1), static_cast<void*>(m_series.get()));
    QCOMPARE(reinterpret_cast<void*>(detached.front().p2), object);
}

// The desk's ids: the lines', then the hosted tools'.
void tst_ChartLineStudy::deskListsTheStudies()
{
    CRLineStudy* study = PlaceLine(150, 190, 1.4, 1.6);
    QVERIFY(study);
    const std::vector<int> ids = ChartDesk(*m_chart).ObjectIds();
    QCOMPARE(int(ids.size()), 2);
    QCOMPARE(ids.front(), m_main->GetObjectId());
    QCOMPARE(ids.back(), study->GetUniqueId());
}

// The module's form is asked for with the object; the placed points stay as they were.
void tst_ChartLineStudy::propertiesKeepThePoints()
{
    CRLineStudy* study = PlaceLine(150, 190, 1.4, 1.6);
    QVERIFY(study);
    // A copy of the point, so that it can't change along with the study while the properties are
    // asked for.
    const lsPointShape before = study->GetPoint(1);
    m_fixture.core().clear();
    m_fixture.core().copyRecord(CORE_SHOW_PROPERTY_DIALOG, sizeof(lsPropertyDialog));
    study->ShowProperties();
    const std::vector<ZqTest::FakeCore::Message> asked = m_fixture.core().take(CORE_SHOW_PROPERTY_DIALOG);
    QCOMPARE(int(asked.size()), 1);
    QCOMPARE(asked.front().object, m_tools->drawingInterface());
    const auto request = asked.front().as<lsPropertyDialog>();
    QCOMPARE(request.drawingInterface, m_tools->drawingInterface());
    QCOMPARE(request.object, study->GetObject());
    const lsPointShape after = study->GetPoint(1);
    QCOMPARE(+after.time, +before.time);
    QCOMPARE(+after.index, +before.index);
    QCOMPARE(+after.value, +before.value);
    QCOMPARE(+study->GetOutPoint(1).time, +before.time);
}

void tst_ChartLineStudy::selectionStaysInOneArea()
{
    CRLineStudy* study = PlaceLine(150, 190, 1.4, 1.6);
    QVERIFY(study);
    QVERIFY(study->IsSelected());
    // The given area keeps its selection. With null there is no area to spare, so the second call
    // deselects everything.
    m_chart->RemoveMultipleAreasSelect(m_chart->GetArea(0));
    QVERIFY(study->IsSelected());
    m_chart->RemoveMultipleAreasSelect(nullptr);
    QVERIFY(!study->IsSelected());
}

void tst_ChartLineStudy::polylineDoubleClick_data()
{
    QTest::addColumn<QList<int>>("vertices");
    QTest::addColumn<int>("bar");
    QTest::addColumn<double>("value");
    QTest::addColumn<QList<int>>("after");
    const QList<int> three { 150, 170, 190 };
    QTest::newRow("inserted on a segment") << three << 160 << 1.5 << QList<int> { 150, 160, 170, 190 };
    // The same click inserts a vertex in the row above, so here it is the limit of nine shown
    // vertices that stops it.
    QTest::newRow("nine get no tenth") << QList<int> { 150, 170, 190, 200, 210, 220, 230, 240, 250 } << 160
                                       << 1.5 << QList<int> { 150, 170, 190, 200, 210, 220, 230, 240, 250 };
    QTest::newRow("a middle vertex goes") << three << 170 << 1.6 << QList<int> { 150, 190 };
    QTest::newRow("the last vertex goes") << three << 190 << 1.4 << QList<int> { 150, 170 };
    QTest::newRow("a miss deselects") << three << 100 << 1.9 << three;
}

// A double click on a complete polyline: a vertex goes, or one is added on the segment under the
// click while fewer than nine are shown.
void tst_ChartLineStudy::polylineDoubleClick()
{
    QFETCH(QList<int>, vertices);
    QFETCH(int, bar);
    QFETCH(double, value);
    QFETCH(QList<int>, after);
    // A miss goes on to the chart's own double click, which warns without trade data.
    CRGraphWidget::SetInformationPrompt([](QWidget*, const QString&, const QString&) {});
    auto* study = new CRLineStudy(m_main, m_tools->drawingInterface(), "PolyLine");
    QVERIFY(!study->IsCreationFailed() && study->IsComplete());
    study->UpdateCPCount(10);
    const double values[] = { 1.4, 1.6 };
    // The values alternate between 1.4 and 1.6, so bar 160 at 1.5 is the middle of the first
    // segment and bar 170 at 1.6 is the second vertex. Only the last vertex gets state 2, which
    // ends the line.
    for (int k = 0; k < vertices.size(); ++k)
        study->RestorePoint(
            k, k + 1 == vertices.size() ? 2 : 1, kStart + 3600 * int64_t(vertices[k]), values[k % 2]);
    study->UpdateShapeCount(1);
    study->SetSelected(true);
    QCOMPARE(study->GetShownVertices(), vertices.size());
    const QPoint at = At(bar, value);
    QMouseEvent event(
        QEvent::MouseButtonDblClick, at, m_chart->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(m_chart, &event);
    QList<int> shown;
    for (int k = 0; k < study->GetShownVertices(); ++k)
        shown << study->GetPoint(k).index;
    QCOMPARE(shown, after);
    // The end mark has to follow the change: when bar 190 is removed, the vertex on bar 170 takes
    // over state 2.
    QCOMPARE(+study->GetPoint(after.size() - 1).state, 2);
    QCOMPARE(study->IsSelected(), bar != 100);
    delete study;
}

void tst_ChartLineStudy::deletedLineHandsItsStudiesOn_data()
{
    QTest::addColumn<bool>("similarShown");
    QTest::newRow("onto the similar line") << true;
    QTest::newRow("no similar line") << false;
}

// A line that leaves its group hands its studies to a shown line of the same values of its item,
// the one of the lowest level; without one they go from the module and the core.
void tst_ChartLineStudy::deletedLineHandsItsStudiesOn()
{
    QFETCH(bool, similarShown);
    // Nothing is listed for these lines, so the only study in play is the one made below.
    CRIndicator* group = ListedGroup(nullptr, 0);
    QVERIFY(group && group->GetCount() == 2);
    CRPrimitive* gone = (*group)[0];
    CRPrimitive* target = (*group)[1];
    // The instrument line shows the same values, one level deeper.
    m_main->GetDpa()->level = 2;
    target->GetDpa()->level = 1;
    if (!similarShown) {
        // For the row without a match both candidates are ruled out in different ways: the target
        // is hidden, and the instrument line gets another coordinate.
        target->SetVisible(false);
        m_main->GetDpa()->coordinate = 7;
    }
    QPointer<CRLineStudy> study = new CRLineStudy(gone, m_tools->drawingInterface(), "Line");
    QVERIFY(!study->IsCreationFailed());
    // Asked before the deletion, the group must already give the answer that DeletePrimitive()
    // then acts on.
    QCOMPARE(group->NeedRebindPrimitiveLS(gone), similarShown);
    m_fixture.core().clear();
    QVERIFY(group->DeletePrimitive(0) >= 0);
    // The QPointer tells whether the study outlived its line; when it did, the object was bound
    // anew, not deleted and made again.
    QCOMPARE(bool(study), similarShown);
    QCOMPARE(m_fixture.core().count(LS_REBINED, m_tools->drawingInterface()), similarShown ? 1 : 0);
    QCOMPARE(m_fixture.core().count(LS_DELETE_OBJECT, m_tools->drawingInterface()), similarShown ? 0 : 1);
    QCOMPARE(m_fixture.core().count(CORE_DEL_LS), similarShown ? 0 : 1);
    if (similarShown)
        QCOMPARE(study->GetPrimitive(), target);
}

void tst_ChartLineStudy::ticksParkTheStudies_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("back from ticks") << "restore";
    QTest::newRow("level 1 drops it") << "level 1";
    QTest::newRow("its line deleted") << "delete line";
    QTest::newRow("the module drops it") << "3229";
}

// The tick view parks a trend line but not a horizontal one: kept with its line, listed by the
// desk, found by the core's withdrawal, the level rules and its line's deletion, but neither
// drawn nor hit. Back from ticks both are where they were.
void tst_ChartLineStudy::ticksParkTheStudies()
{
    QFETCH(QString, then);
    auto levels = ChartFixture::module()->GetProvider<levels::LevelsManager>();
    const int before = levels->CurrentLevel();
    const auto restore = qScopeGuard([&] { levels->ChangeLevel(before); });
    levels->ChangeLevel(3);
    QPointer<CRLineStudy> trend = PlaceLine(150, 190);
    QVERIFY(trend);
    QPointer<CRLineStudy> level = new CRLineStudy(m_main, m_tools->drawingInterface(), "Horizontal Line");
    QVERIFY(!level->IsCreationFailed());
    // The order matters as well as the contents: parking and coming back must not move a study
    // within its line's list.
    const std::vector<CRLineStudy*> order { trend.data(), level.data() };
    QCOMPARE(CRLineStudy::OfPrimitive(m_main), order);
    void* object = trend->GetObject();
    // Taken while the line is still shown. The press after the switch goes to this pixel, where
    // its end point used to be.
    const QPoint end = trend->ScreenPoint(trend->GetOutPoint(1));
    const QPoint middle = At(170, 1.5);
    QVERIFY(Layer()->GetToolTipInfo(middle).startsWith(QStringLiteral("Line")));

    m_chart->StoreOnSwitchToTicks();
    QVERIFY(trend->IsParked() && !trend->IsSelected());
    QVERIFY(!level->IsParked());
    QCOMPARE(CRLineStudy::OfPrimitive(m_main), order);
    const std::vector<int> ids = ChartDesk(*m_chart).ObjectIds();
    QVERIFY(std::find(ids.begin(), ids.end(), trend->GetUniqueId()) != ids.end());
    QCOMPARE(m_chart->FindLS(object), trend.data());
    Paint();
    QVERIFY(!Layer()->GetToolTipInfo(middle).startsWith(QStringLiteral("Line")));
    Press(end);
    Release(end);
    QVERIFY(!trend->IsSelected());
    // Selecting a parked study from code has no effect either, so Delete and the panel can't reach
    // a study that isn't drawn.
    trend->SetSelected(true);
    QVERIFY(!trend->IsSelected());

    m_fixture.core().clear();
    if (then == "restore") {
        m_chart->RestoreOnSwitchFromTicks();
        QCOMPARE(CRLineStudy::OfPrimitive(m_main), order);
        QVERIFY(!trend->IsParked());
        Paint();
        // The scale may have moved with the lines that came back: the points are taken anew.
        const QPoint back = At(170, 1.5);
        QVERIFY(Layer()->GetToolTipInfo(back).startsWith(QStringLiteral("Line")));
        const QPoint backEnd = trend->ScreenPoint(trend->GetOutPoint(1));
        Press(backEnd);
        Release(backEnd);
        QVERIFY(trend->IsSelected());
    } else if (then == "level 1") {
        // Level 1 is too low for both kinds, so the parked trend line and the horizontal line both
        // go; hence two detachments.
        levels->ChangeLevel(1);
        QVERIFY(!trend);
        QCOMPARE(m_fixture.core().count(CORE_DEL_LS), 2);
    } else if (then == "delete line") {
        CRIndicator* group = m_main->GetIndicator();
        QVERIFY(group->DeletePrimitive(m_main) >= 0);
        // The line is gone, and the raw pointer would dangle.
        m_main = nullptr;
        QVERIFY(!trend && !level);
        QCOMPARE(m_fixture.core().count(LS_DELETE_OBJECT, m_tools->drawingInterface()), 2);
        QCOMPARE(m_fixture.core().count(CORE_DEL_LS), 2);
    } else {
        coreDelLsFromModule record { 0, m_series.get(), m_tools->drawingInterface(), object };
        QCOMPARE(ChartFixture::send(CORE_STRONG_DEL_LS, reinterpret_cast<ZQ_WPARAM>(m_chart.data()),
                     reinterpret_cast<ZQ_LPARAM>(&record)),
            0);
        // Only the named object is withdrawn, and the core is not told about it, since the request
        // came from there.
        QVERIFY(!trend && level);
        QCOMPARE(m_fixture.core().count(CORE_DEL_LS), 0);
        // Coming back from ticks must not bring the withdrawn study to life again: only the
        // horizontal line remains on the list.
        m_chart->RestoreOnSwitchFromTicks();
        QCOMPARE(CRLineStudy::OfPrimitive(m_main), std::vector<CRLineStudy*> { level.data() });
    }
}

void tst_ChartLineStudy::moduleChangeReachesTheStudy_data()
{
    QTest::addColumn<bool>("sameArray");
    QTest::addColumn<bool>("sameObject");
    QTest::addColumn<bool>("parked");
    QTest::newRow("its array and object") << true << true << false;
    QTest::newRow("parked for ticks") << true << true << true;
    QTest::newRow("another object") << true << false << false;
    QTest::newRow("another array") << false << true << false;
}

// 3073: the module's counts of the changed object reach the study of that object on a line of
// that array, parked or not; a foreign window answers 1.
void tst_ChartLineStudy::moduleChangeReachesTheStudy()
{
    QFETCH(bool, sameArray);
    QFETCH(bool, sameObject);
    QFETCH(bool, parked);
    CRLineStudy* study = PlaceLine(150, 190);
    QVERIFY(study);
    QCOMPARE(study->GetShapeCount(), 1);
    if (parked)
        m_chart->StoreOnSwitchToTicks();
    // Not shown by any window. Its array and its address serve only as values that match neither
    // the study's array nor its object.
    ChartSeries other(QStringLiteral("GBPUSD"), FlatBars(300, 1.5), 4, 'I', kStart, 3600);
    // The last two numbers are the shape count and the point count. Zero shapes differs from the
    // one the study has, so a change that arrives can be seen.
    coreUpdateLs change { sameArray ? &m_series->array : &other.array,
        sameObject ? study->GetObject() : static_cast<void*>(&other), 0, 2 };
    QCOMPARE(ChartFixture::send(CORE_UPDATE_LS, reinterpret_cast<ZQ_WPARAM>(m_chart.data()),
                 reinterpret_cast<ZQ_LPARAM>(&change)),
        0);
    // With a wrong array or a wrong object the count stays at 1, although the chart still answers
    // 0: a change that fits no study is not an error.
    QCOMPARE(study->GetShapeCount(), sameArray && sameObject ? 0 : 1);
    QCOMPARE(study->GetPointCount(), 2);
    change.shapeCount = 1;
    QCOMPARE(ChartFixture::send(CORE_UPDATE_LS, reinterpret_cast<ZQ_WPARAM>(m_chart.data()),
                 reinterpret_cast<ZQ_LPARAM>(&change)),
        0);
    QCOMPARE(study->GetShapeCount(), 1);
    // Once there is a shape again, the output points are filled anew and agree with the placed
    // points, for a parked study as well.
    QCOMPARE(+study->GetOutPoint(1).time, +study->GetPoint(1).time);
    // A plain widget is not one of the module's charts, and the different answer lets the sender
    // tell that apart from a change that fitted nothing.
    QWidget stranger;
    QCOMPARE(ChartFixture::send(CORE_UPDATE_LS, reinterpret_cast<ZQ_WPARAM>(&stranger),
                 reinterpret_cast<ZQ_LPARAM>(&change)),
        1);
}

// Supplies main() with the application object that widgets need. The class with Q_OBJECT is
// defined in a source file, so its moc output has to be included after it.
QTEST_MAIN(tst_ChartLineStudy)
#include "tst_chartlinestudy.moc"
