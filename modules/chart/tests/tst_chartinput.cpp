/*
 * Drives a chart window with synthetic key, mouse and tool-tip events and checks what the input
 * code does to scroll position, zoom, pane heights, value ranges, selection and messages to other
 * modules. One module, started over a fake core, serves every test; each test gets a new chart
 * window with 300 hourly bars, scrolled so that bars 100 to 199 show. Coordinates come from the
 * state the last paint left in a layer, so a test that adds an area, layer or line paints again
 * before it aims the mouse. Effects outside the window are read from the messages the fake core
 * records, and answers from other modules are played by peers registered there. Whatever a test
 * changes in the module itself, such as the dealing login or a level property, outlives the chart
 * and has to be put back.
 */
#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/eventmessages.h"
#include "api/modulemessages.h"
#include "api/windowcomponentmessages.h"
#include "api/xmlrecords.h"
#include "framework/levels/levelsmanager.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/api/statusbarrecords.h"
#include "modules/chart/areas/autoadjuststate.h"
#include "modules/chart/dialogs/cselectprimitivewidget.h"
#include "modules/chart/interaction/chartinput.h"
#include "modules/chart/interaction/ctextstatusbar.h"
#include "modules/chart/levels/cgraphlevelproperties.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/painting/layerpainter.h"
#include "modules/chart/painting/layerpaintstate.h"
#include "modules/chart/scales/valuesscales.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/tests/chartseries.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/toolbar/graphtoolbarwidget.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/widget/cfinddatedata.h"
#include "modules/indicators/api/indicatormessages.h"
#include "modules/linestudies/api/drawingrecords.h"
#include "testsupport/fixtures/fixturetradedesk.h"
#include "testsupport/fixtures/linestudiesfixture.h"
#include "testsupport/serializerfile.h"

#include <QCursor>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <QtTest>

#include <cfloat>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {
// Integer division drops the part of an hour: 1700000000 / 3600 is 472222, which gives 1699999200.
// Every bar then starts on a full hour, and bar n lies at kStart + n * 3600, the form in which the
// tests state their expected times.
constexpr int64_t kStart = 1700000000 / 3600 * 3600;
} // namespace

// Keys and the mouse on chart windows of real hourly bars, on the module over the kit's fake
// core: zoom and scroll keys, the zoom rectangle, pane borders, selection, double clicks,
// Delete and the cross-cursor read-out.
class tst_ChartInput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keys_data();
    void keys();
    void selectAllKeys_data();
    void selectAllKeys();
    void escapeDisarmsTheTool();
    void zoomRectangle_data();
    void zoomRectangle();
    void zoomMarkersFollowTheDrag();
    void scrollBarMovesLikeTheKeys_data();
    void scrollBarMovesLikeTheKeys();
    void rightPressSetsTheActiveArea();
    void borderDrag_data();
    void borderDrag();
    void valueStripDrag_data();
    void valueStripDrag();
    void valueStripDoubleClickRestoresTheMode();
    void valueStripDragTurnsTheAutoScaleOff_data();
    void valueStripDragTurnsTheAutoScaleOff();
    void braceKeyShowsTheInstrumentPicture_data();
    void braceKeyShowsTheInstrumentPicture();
    void pressKeepsTheHigherLayer();
    void pressOnARangeBoxAndACandle();
    void pressOnANewsMarker();
    void jumpPutsTheCursorOnTheNewsMarker();
    void hoverChoosesInTheSelectPanel();
    void pressTellsTheOwners_data();
    void pressTellsTheOwners();
    void doubleClick_data();
    void doubleClick();
    void doubleClickShowsTheProperties_data();
    void doubleClickShowsTheProperties();
    void deleteKey_data();
    void deleteKey();
    void crossCursor();
    void toolTipEvent();
    void statusReadout_data();
    void statusReadout();
    void statusTimeKeptWithoutTime();
    void statusPaneMustBeALabel();

private:
    // Appends a new series to m_series and shows it in the layer, so m_series.front() belongs to
    // m_main and m_series.back() to the line added last. The name decides whether two lines count
    // as the same instrument: the default equals the name of the main line.
    CRPrimitive* Line(CRGraphLayer* layer, PRIMITIVE_TYPES type, bool root, const QString& name = "EURUSD");
    // Lays the window out and paints it once, so that every layer knows its rectangle.
    void Paint();
    // Both indexes count from 0 and are not checked against the window here. CreateArea(0) and
    // CreateLayer(0) return 1 on a new chart, the index by which the tests then reach the added
    // area or layer.
    CRGraphLayer* Layer(int area = 0, int layer = 0) const
    {
        return m_chart->GetArea(area)->GetLayers()[size_t(layer)];
    }
    // Gives the window point of a bar and a value from the layout of the last paint. The bar is
    // counted from the start of the series, not from the left edge.
    QPoint At(CRGraphLayer* layer, int slot, double value) const;
    void Press(const QPoint& p, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers m = {});
    void Move(const QPoint& p, Qt::MouseButtons buttons = Qt::LeftButton);
    void Release(const QPoint& p, Qt::MouseButton button = Qt::LeftButton);
    void SetDealingLogin();

    ChartFixture m_fixture;
    // Parent of every chart made in init(). It stays hidden except in the scroll bar test, which
    // needs real widget geometry, and it keeps its size of 600 by 400 for the whole run.
    QWidget m_host;
    // A QPointer, because the window is destroyed by a message and not by this class; it turns
    // null then, which cleanup() checks before it sends the delete.
    QPointer<CRGraphWidget> m_chart;
    // The candle line of the chart's own instrument, added again by each init(). It is a plain
    // pointer and goes with the chart window, so it must not be used after the window is deleted.
    CRPrimitive* m_main = nullptr;
    // The bar data behind the lines of the current test. The lines are built on the address of a
    // series, so each one sits in its own heap block, which stays put when the vector grows, and
    // is freed only after the chart.
    std::vector<std::unique_ptr<ChartSeries>> m_series;
    // Data of the news line, for the tests that make one; like m_series it has to live as long as
    // the chart that shows it.
    std::unique_ptr<NewsSeries> m_news;
    // The status-bar provider: the window id of each pane it is asked for.
    void* m_statusBar = nullptr;
    // Read by the provider's answer at the moment of the request, so a test can change what a
    // newly made status bar receives without touching the one the module already holds.
    std::map<int32_t, uint64_t> m_panes;
    // The handles of the last request, as the provider sees them.
    void* m_paneModule = nullptr;
    void* m_paneClient = nullptr;
    QLabel m_timePane;
    QLabel m_pricePane;
};

void tst_ChartInput::initTestCase()
{
    // Makes the fake core keep the bytes of this message's record, which deleteKey() later reads
    // back as a zqwcChangeShow. The sender's record may be gone by the time a test looks at the
    // message.
    m_fixture.core().copyRecord(ZQ_WINDOW_COMPONENT_CHANGE_SHOW, sizeof(zqwcChangeShow));
    m_statusBar = m_fixture.core().addPeer("STATUSBAR", "QUORVEL", "quorvelStatusBar");
    // Plays the status bar module: it writes the window id into the caller's own record, 0 for a
    // pane it does not know, and notes which handles came with the request. It has to be in place
    // before the module starts, since the module's status bar object asks for its panes while it
    // is being set up.
    m_fixture.core().answer(m_statusBar, STATUSBAR_ADD_PANE, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* pane = reinterpret_cast<sbAddPane*>(p1);
        pane->windowId = m_panes.count(pane->paneId) ? m_panes[pane->paneId] : 0;
        m_paneModule = pane->module;
        m_paneClient = pane->client;
        return 0;
    });
    // winId() creates the native window of a label, so the id exists before the module asks for
    // it. The module finds the QLabel again through this number, which the two label comparisons
    // below confirm.
    m_panes[SB_PANE_TIME] = m_timePane.winId();
    m_panes[SB_PANE_PRICE] = m_pricePane.winId();
    QVERIFY(m_fixture.start());
    QCOMPARE(ChartFixture::send(CORE_MAIN_WINDOW_IS_LOADING), 0);
    QVERIFY(ChartFixture::module()->GetStatusBar());
    QCOMPARE(ChartFixture::module()->GetStatusBar()->GetTimeLabel(), &m_timePane);
    QCOMPARE(ChartFixture::module()->GetStatusBar()->GetPriceLabel(), &m_pricePane);
    // Both handles arrive whole, above 4 GiB as pointers of this process are.
    void* module = ChartFixture::module()->GetModuleInterface();
    void* client = ChartFixture::module()->GetStatusBar();
    // A precondition of the two comparisons that follow: only addresses above 32 bits would come
    // out changed if a handle were squeezed through a 32-bit field on its way. With low addresses
    // the comparisons could pass in spite of that.
    QVERIFY(reinterpret_cast<uintptr_t>(module) > 0xffffffffu
        && reinterpret_cast<uintptr_t>(client) > 0xffffffffu);
    QCOMPARE(m_paneModule, module);
    QCOMPARE(m_paneClient, client);
    m_host.resize(600, 400);
}

// Builds the same starting state for each test row. Both automatic scroll flags go off first so
// that the view stays where it is put. pressTellsTheOwners() calls this a second time by hand, so
// it must work whenever no chart is left over.
void tst_ChartInput::init()
{
    m_chart = m_fixture.create(&m_host);
    QVERIFY(m_chart);
    m_chart->resize(600, 400);
    m_chart->SetAutoScroll(false);
    m_chart->GetTimeScale()->SetAutoScrollFlag(false);
    m_main = Line(Layer(), PRIMITIVE_CANDLES, true);
    m_chart->CreateScrollBar();
    m_chart->GetScrollBar()->SetScreenDataPoints(100);
    m_chart->UpdatePrimitivePositions();
    // The value of the scroll bar is the bar after the last visible one: 200 with 100 bars on
    // screen shows bars 100 to 199. The chart's own setter and QScrollBar's setValue() are both
    // called so that the two agree before anything is painted.
    m_chart->GetScrollBar()->SetScrollBarValue(200);
    m_chart->GetScrollBar()->setValue(200);
    Paint();
}

void tst_ChartInput::cleanup()
{
    // The chart goes before the data its lines were built on; freeing the series first would leave
    // the lines with dangling addresses. A test that has already lost its chart skips this step.
    if (m_chart)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_chart.data()));
    m_series.clear();
    m_news.reset();
    // Drops the recorded messages, so the counts of the next test do not include those of this one
    // or of the window's deletion.
    m_fixture.core().clear();
}

// 300 hourly bars from 1 to 2 and back.
CRPrimitive* tst_ChartInput::Line(CRGraphLayer* layer, PRIMITIVE_TYPES type, bool root, const QString& name)
{
    // With v = 1.5 + 0.4 * sin(i / 20) a bar reaches from v - 0.1 to v + 0.1, so all data lies
    // between 1.0 and 2.0. At bar 150 the sine is about 0.94, v about 1.88 and the close about
    // 1.93. Two lines made here have identical bars, which lets one point hit both of them in the
    // overlap tests.
    std::vector<ChartBar> bars;
    for (int i = 0; i < 300; ++i) {
        const double v = 1.5 + 0.4 * std::sin(i / 20.0);
        bars.push_back({ v - 0.05, v + 0.1, v - 0.1, v + 0.05 });
    }
    m_series.push_back(std::make_unique<ChartSeries>(name, bars, 4, 'I', kStart, 3600));
    m_series.back()->array.name.period.lenPeriod = 60;
    CRPrimitive* line = AddChartLine(m_chart, layer, m_series.back().get(), type, root);
    // Makes the line drop the positions it holds; the layout pass in Paint() works them out for
    // the time scale of this chart.
    line->ClearPos();
    return line;
}

void tst_ChartInput::Paint()
{
    // Positions come first, because drawing uses them. The image itself is thrown away: what
    // counts is the paint state DrawAll() leaves in each layer, which At(), firstVisible and the
    // layer rectangles are read from afterwards.
    m_chart->UpdatePrimitivePositions();
    QImage image(m_chart->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    m_chart->DrawAll(painter, true);
}

QPoint tst_ChartInput::At(CRGraphLayer* layer, int slot, double value) const
{
    // The column is the bar number less the first visible bar: bar 150 with 100 as the first gives
    // column 50. After scrolling, zooming or adding an area this is right only once Paint() has
    // run again.
    const LayerPaintState& s = layer->PaintState();
    return QPoint(LayerPainter::Column(layer->GetRect(), s.barWidth, s.barsOnScreen, slot - s.firstVisible),
        layer->CalcY(value));
}

void tst_ChartInput::Press(const QPoint& p, Qt::MouseButton button, Qt::KeyboardModifiers m)
{
    // Sent straight to the chart and handled before sendEvent() returns, so state can be checked
    // on the next line. The button is given twice, as the one that caused the event and as the set
    // now held down.
    QMouseEvent event(QEvent::MouseButtonPress, p, m_chart->mapToGlobal(p), button, button, m);
    QCoreApplication::sendEvent(m_chart, &event);
}

void tst_ChartInput::Move(const QPoint& p, Qt::MouseButtons buttons)
{
    // A move has no button that caused it, as Qt expects; the buttons held during it come
    // separately. Left is the default, for drags; hover tests pass Qt::NoButton. It carries no
    // modifier keys, so a test that needs Ctrl during a drag builds its own event.
    QMouseEvent event(QEvent::MouseMove, p, m_chart->mapToGlobal(p), Qt::NoButton, buttons, {});
    QCoreApplication::sendEvent(m_chart, &event);
}

void tst_ChartInput::Release(const QPoint& p, Qt::MouseButton button)
{
    // The released button is the cause, and the set still held down is empty, which is how Qt
    // reports the end of a single-button drag.
    QMouseEvent event(QEvent::MouseButtonRelease, p, m_chart->mapToGlobal(p), button, Qt::NoButton, {});
    QCoreApplication::sendEvent(m_chart, &event);
}

void tst_ChartInput::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("screenBars");
    // -1: the scroll bar's minimum, -2: its maximum.
    QTest::addColumn<int>("value");
    // The expected counts fit a step of 1.3 from 100 bars: 100 / 1.3 is 76.9, cut to 76, and 100 *
    // 1.3 is 130. The right edge stays in place, since the scroll value remains 200.
    QTest::newRow("+ zooms in") << int(Qt::Key_Plus) << 0 << 76 << 200;
    QTest::newRow("= zooms in") << int(Qt::Key_Equal) << 0 << 76 << 200;
    QTest::newRow("- zooms out") << int(Qt::Key_Minus) << 0 << 130 << 200;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << 100 << -1;
    QTest::newRow("End") << int(Qt::Key_End) << 0 << 100 << -2;
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 100 << 199;
    QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier) << 100 << 190;
    QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << int(Qt::ControlModifier) << 100 << -1;
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << 100 << 201;
    QTest::newRow("Alt+Right") << int(Qt::Key_Right) << int(Qt::AltModifier) << 100 << 210;
    QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << int(Qt::ControlModifier) << 100 << -2;
    // Page Up goes to later bars and Page Down to earlier ones, by one screen of 100 bars: 200
    // becomes 300 or 100.
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << 100 << 300;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << 100 << 100;
}

void tst_ChartInput::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, screenBars);
    QFETCH(int, value);
    CTimeScrollBar* bar = m_chart->GetScrollBar();
    // Confirms the starting point the expected values are counted from; with another value or page
    // the steps in the table would mean nothing.
    QCOMPARE(bar->value(), 200);
    QCOMPARE(bar->pageStep(), 100);
    QTest::keyClick(m_chart, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(bar->GetScreenDataPoints(), screenBars);
    QCOMPARE(bar->value(), value == -1 ? bar->minimum() : value == -2 ? bar->maximum() : value);
    // The range of the bar reaches past 300, so the Page Up result of 300 is a real step and not
    // the value stopped at the maximum.
    QVERIFY(bar->minimum() < 200 && bar->maximum() > 300);
}

void tst_ChartInput::selectAllKeys_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("selected");
    QTest::newRow("Ctrl+A selects everything") << int(Qt::ControlModifier) << true;
    QTest::newRow("A alone only repaints") << 0 << false;
}

void tst_ChartInput::selectAllKeys()
{
    QFETCH(int, modifiers);
    QFETCH(bool, selected);
    CRPrimitive* indicator = Line(Layer(), PRIMITIVE_CLOSE_LINE, false, "MA");
    // Clears the flag first, so that finding it set afterwards can only come from the key. It is
    // set in both rows, also when A without Ctrl selects nothing.
    m_chart->SetInputRepaint(false);
    QTest::keyClick(m_chart, Qt::Key_A, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_main->IsSelected(), selected);
    QCOMPARE(indicator->IsSelected(), selected);
    QVERIFY(m_chart->IsInputRepaint());
}

void tst_ChartInput::escapeDisarmsTheTool()
{
    GraphGui::GraphToolBarModel* model = m_chart->GetToolbarModel();
    model->SetCreateArbitraryLineAvailable(true);
    model->SetCreateArbitraryLine(true);
    // Shows that the tool really was armed; without this the check after Escape would also pass
    // for a tool that had never been switched on.
    QVERIFY(model->GetCreateArbitraryLine());
    QTest::keyClick(m_chart, Qt::Key_Escape);
    QVERIFY(!model->GetCreateArbitraryLine());
    QVERIFY(!model->GetCreateHorizontalLine());
}

void tst_ChartInput::zoomRectangle_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<bool>("zooms");
    // The span is the distance between the two bar indexes and both ends count, so 8 covers nine
    // bars and 9 covers ten, the least that zooms. A span of -40 covers 41 bars.
    QTest::newRow("nine bars: only ends the drag") << 8 << false;
    QTest::newRow("ten bars") << 9 << true;
    QTest::newRow("forty bars, dragged leftwards") << -40 << true;
}

// A drag from empty chart space over ten bars or more shows just those bars.
void tst_ChartInput::zoomRectangle()
{
    QFETCH(int, span);
    QFETCH(bool, zooms);
    ChartInput* input = m_chart->GetInput();
    // Only the x of At() is used, for bar 150; the y is set 20 pixels below the top edge, clear of
    // the candles, so that the press starts a zoom drag and selects nothing.
    const QPoint from(At(Layer(), 150, 2.3).x(), Layer()->GetRect().top() + 20);
    const int first = input->BarIndexAt(from.x());
    int x = from.x();
    // Walks pixel by pixel to the first column of the target bar, so the test needs no idea of the
    // bar width. The loop relies on the target being on screen: from bar 150 the rows reach 158,
    // 159 and 110, all between 100 and 199.
    while (input->BarIndexAt(x) != first + span)
        x += span > 0 ? 1 : -1;
    const QPoint to(x, from.y() + 30);
    Press(from);
    QVERIFY(input->IsZoomRectActive());
    QCOMPARE(input->GetZoomStart(), first);
    Move(to);
    QCOMPARE(input->GetZoomEnd(), first + span);
    Release(to);
    QVERIFY(!input->IsZoomRectActive());
    CTimeScrollBar* bar = m_chart->GetScrollBar();
    // Puts the two ends in time order, since a drag may go either way. For a drag from bar 150 to
    // bar 110 that is 110 and 150: 41 bars on screen, scroll value 151, and after the paint 110 as
    // the first visible bar.
    const int start = std::min(first, first + span);
    const int end = std::max(first, first + span);
    if (!zooms) {
        QCOMPARE(bar->GetScreenDataPoints(), 100);
        QCOMPARE(bar->value(), 200);
        return;
    }
    QCOMPARE(bar->GetScreenDataPoints(), end + 1 - start);
    QCOMPARE(bar->pageStep(), end + 1 - start);
    QCOMPARE(bar->value(), end + 1);
    // The user's choice of bars must hold, so the automatic zooming out has to be off after the
    // drag.
    QVERIFY(!m_chart->IsAutoZoomOut());
    Paint();
    QCOMPARE(Layer()->PaintState().firstVisible, start);
}

// While a zoom drag is under way a line marks its start bar and one its end bar, the picture's
// own colours turned by 0x999999; the release takes them away.
void tst_ChartInput::zoomMarkersFollowTheDrag()
{
    ChartInput* input = m_chart->GetInput();
    const QRect plot = Layer()->GetRect();
    const QPoint from(At(Layer(), 150, 2.3).x(), plot.top() + 20);
    const int first = input->BarIndexAt(from.x());
    int x = from.x();
    // Six bars stay below the ten needed for a zoom, so the release leaves the view alone and the
    // last picture can be compared with the first one pixel by pixel.
    while (input->BarIndexAt(x) != first + 5)
        ++x;
    const QPoint to(x, from.y() + 30);
    // grab() runs the widget's own painting, unlike Paint(), which calls DrawAll() directly. Four
    // pictures are taken, one for each stage, and compared only after the drag is over.
    const QImage before = m_chart->grab().toImage();
    Press(from);
    const QImage pressed = m_chart->grab().toImage();
    Move(to);
    const QImage during = m_chart->grab().toImage();
    Release(to);
    const QImage after = m_chart->grab().toImage();

    // A press without a move leaves the picture as it was, so the lines appear only once the
    // pointer has moved.
    QCOMPARE(pressed, before);
    QCOMPARE(after, before);
    std::vector<int> columns;
    for (int cx = plot.left(); cx <= plot.right(); ++cx) {
        bool changed = false;
        for (int y = plot.top(); y <= plot.bottom(); ++y) {
            const QRgb was = before.pixel(cx, y);
            const QRgb now = during.pixel(cx, y);
            if (was == now)
                continue;
            changed = true;
            // Alpha is set to the same value on both sides, so just the colour counts. The
            // exclusive or turns white, FFFFFF, into 666666 and black into 999999; applied twice
            // it gives the old colour back. Each changed pixel of the plot has to obey this, so
            // nothing else may be redrawn differently during the drag.
            QCOMPARE(qRgb(qRed(now), qGreen(now), qBlue(now)),
                qRgb(qRed(was), qGreen(was), qBlue(was)) ^ 0x999999u);
        }
        if (changed)
            columns.push_back(cx);
    }
    // Exactly two columns differ, so each line is one pixel wide. They are collected from left to
    // right, and as the drag went to the right the first is the start bar.
    QCOMPARE(int(columns.size()), 2);
    QCOMPARE(input->BarIndexAt(columns[0]), first);
    QCOMPARE(input->BarIndexAt(columns[1]), first + 5);
}

void tst_ChartInput::scrollBarMovesLikeTheKeys_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("steps");
    QTest::newRow("Left key") << "Left" << -1;
    QTest::newRow("left arrow") << "sub line" << -1;
    QTest::newRow("Right key") << "Right" << 1;
    QTest::newRow("right arrow") << "add line" << 1;
    QTest::newRow("slider dragged left") << "drag left" << -1;
    QTest::newRow("slider dragged right") << "drag right" << 1;
}

// The scroll bar of a shown window, clicked and dragged with the mouse, moves the painted bars
// the way the Left and Right keys do.
void tst_ChartInput::scrollBarMovesLikeTheKeys()
{
    QFETCH(QString, action);
    QFETCH(int, steps);
    // Arrows and slider can be hit only at their real places, so the window must be on screen and
    // laid out before the style is asked for them.
    m_host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_host));
    CTimeScrollBar* bar = m_chart->GetScrollBar();
    QVERIFY(bar->isVisible() && bar->width() > 100);
    Paint();
    const int firstBefore = Layer()->PaintState().firstVisible;
    const long timeBefore = m_chart->GetTimeScale()->GetPosTime(firstBefore);
    QCOMPARE(firstBefore, 100);
    // Qt's own way of filling this option, initStyleOption(), is protected in QScrollBar, so the
    // fields are copied by hand. The values that set the slider's size and place must equal those
    // of the bar, otherwise the rectangles below miss the parts they stand for.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    const auto rect = [&](QStyle::SubControl control) {
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, bar);
    };
    if (action == QLatin1String("Left") || action == QLatin1String("Right")) {
        QTest::keyClick(m_chart, action == QLatin1String("Left") ? Qt::Key_Left : Qt::Key_Right);
    } else if (action.startsWith(QLatin1String("drag"))) {
        const QRect slider = rect(QStyle::SC_ScrollBarSlider);
        const QRect groove = rect(QStyle::SC_ScrollBarGroove);
        QVERIFY(slider.isValid() && slider.width() < groove.width());
        // The distance of ten values along the groove, so that the drag passes at least one.
        const int span = bar->maximum() - bar->minimum();
        // The slider travels groove width less slider width for the whole span, so ten values are
        // 10 * travel / span pixels. With 250 pixels for a span of 200 that is 12.5, rounded to
        // 13. The sign is put on after rounding, which makes both directions equally long.
        const int dx = int(10.0 * (groove.width() - slider.width()) / span + 0.5) * (steps < 0 ? -1 : 1);
        QTest::mousePress(bar, Qt::LeftButton, {}, slider.center());
        // The drag goes in two moves, half way and then the full distance, like a hand movement,
        // and is released where the second one ended.
        QTest::mouseMove(bar, slider.center() + QPoint(dx / 2, 0));
        QTest::mouseMove(bar, slider.center() + QPoint(dx, 0));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, slider.center() + QPoint(dx, 0));
    } else {
        const QRect arrow = rect(
            action == QLatin1String("sub line") ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine);
        QVERIFY(arrow.isValid() && !arrow.isEmpty());
        QTest::mouseClick(bar, Qt::LeftButton, {}, arrow.center());
    }
    Paint();
    const int firstAfter = Layer()->PaintState().firstVisible;
    const long timeAfter = m_chart->GetTimeScale()->GetPosTime(firstAfter);
    if (action.startsWith(QLatin1String("drag"))) {
        // A drag passes as many bars as the mouse went, in its direction.
        QVERIFY2(steps < 0 ? firstAfter < firstBefore : firstAfter > firstBefore,
            qPrintable(QStringLiteral("%1 -> %2").arg(firstBefore).arg(firstAfter)));
        QVERIFY(steps < 0 ? timeAfter < timeBefore : timeAfter > timeBefore);
    } else {
        // Keys and arrows are exact: one bar, and one hour on the time scale. From first bar 100
        // the Left key has to show 99 first, with a time 3600 seconds earlier.
        QCOMPARE(firstAfter, firstBefore + steps);
        QCOMPARE(timeAfter, timeBefore + steps * 3600);
    }
    // Ties the scroll bar to the painted picture: the value is again the bar after the last
    // visible one, however the move was made.
    QCOMPARE(bar->value(), firstAfter + bar->GetScreenDataPoints());
    m_host.hide();
}

void tst_ChartInput::rightPressSetsTheActiveArea()
{
    QCOMPARE(m_chart->CreateArea(0), 1);
    Line(Layer(1), PRIMITIVE_CLOSE_LINE, false, "MA");
    Paint();
    // Starts from the other area, so that finding area 1 current afterwards is the work of the
    // press.
    m_chart->SetCurrentArea(0);
    const QRect second = m_chart->GetArea(1)->GetRect();
    Press(second.center(), Qt::RightButton);
    QCOMPARE(m_chart->GetCurrentArea(), 1);
    Release(second.center(), Qt::RightButton);
    // The point is kept in window coordinates and checked after the release, when the right click
    // is complete.
    QCOMPARE(m_chart->GetInput()->GetMenuPoint(), second.center());
}

void tst_ChartInput::borderDrag_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("moves");
    QTest::newRow("second area, 10 up") << 1 << -10 << true;
    QTest::newRow("second area, far down: kept at 0.03") << 1 << 400 << true;
    QTest::newRow("first area has no border") << 0 << 10 << false;
}

void tst_ChartInput::borderDrag()
{
    QFETCH(int, area);
    QFETCH(int, dy);
    QFETCH(bool, moves);
    QCOMPARE(m_chart->CreateArea(0), 1);
    Line(Layer(1), PRIMITIVE_CLOSE_LINE, false, "MA");
    Paint();
    CRGraphArea* first = m_chart->GetArea(0);
    CRGraphArea* second = m_chart->GetArea(1);
    const float before = second->GetHeightFraction();
    const float pair = first->GetHeightFraction() + before;
    const QRect rect = m_chart->GetArea(area)->GetRect();
    // Two pixels below an area's top edge is the strip that takes hold of its border. The first
    // area enters the same drag state there, but has no neighbour above to trade height with, so
    // nothing moves.
    const QPoint press(rect.center().x(), rect.top() + 2);
    Press(press);
    QVERIFY(m_chart->GetInput()->IsBorderDrag());
    // Keeps the target inside the window. The row of 400 pixels down always ends at the bottom
    // edge this way, below the area's own bottom, and so asks for a height under the minimum.
    const QPoint to(press.x(), std::min(press.y() + dy, m_chart->height()));
    Move(to);
    Release(to);
    QVERIFY(!m_chart->GetInput()->IsBorderDrag());
    // The two areas share a fixed sum: what one gains the other loses. Without this the fractions
    // of the window would no longer fit its height.
    QVERIFY(qAbs(first->GetHeightFraction() + second->GetHeightFraction() - pair) < 1e-6);
    if (!moves) {
        QCOMPARE(second->GetHeightFraction(), before);
        return;
    }
    // The new height runs from the pointer to the area's old bottom, as a part of its old height.
    // For an area from 300 to 399, pressed at 302 and dragged to 292, that is (399 - 292) / 100 =
    // 1.07 times the old fraction. A target below the bottom gives a negative number, which the
    // minimum of 0.03 replaces.
    const float expected
        = std::max(0.03f, before * float(rect.bottom() - to.y()) / float(rect.bottom() - rect.top() + 1));
    QCOMPARE(second->GetHeightFraction(), expected);
    if (dy < 0)
        QVERIFY(second->GetHeightFraction() > before);
    else
        QCOMPARE(second->GetHeightFraction(), 0.03f);
}

void tst_ChartInput::valueStripDrag_data()
{
    QTest::addColumn<bool>("fromStrip");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<double>("shiftMin");
    QTest::addColumn<double>("shiftMax");
    // Parts of the range height per pixel dragged up.
    QTest::newRow("up on the strip shifts the range") << true << int(Qt::NoModifier) << -1.0 << -1.0;
    QTest::newRow("Ctrl stretches it") << true << int(Qt::ControlModifier) << 1.0 << -1.0;
    QTest::newRow("a press in the plot drags nothing") << false << int(Qt::NoModifier) << 0.0 << 0.0;
}

// A drag on a layer's value strip fixes the range and moves or stretches it by the distance.
void tst_ChartInput::valueStripDrag()
{
    QFETCH(bool, fromStrip);
    QFETCH(int, modifiers);
    QFETCH(double, shiftMin);
    QFETCH(double, shiftMax);
    CRGraphLayer* layer = Layer();
    const QRect rect = layer->GetRect();
    const QPoint strip(rect.right() + 5, rect.center().y());
    // Makes sure that the point five pixels right of the plot really belongs to the value strip;
    // the whole test rests on it.
    QVERIFY(layer->GetValuesScales()->Contains(strip));
    const double min = layer->GetValueMin();
    const double max = layer->GetValueMax();
    QVERIFY(max > min);
    const QPoint press = fromStrip ? strip : rect.center();
    Press(press, Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
    // The place of the press alone decides which drag begins: the plot starts a zoom rectangle,
    // the strip does not.
    QCOMPARE(m_chart->GetInput()->IsZoomRectActive(), !fromStrip);
    // Built by hand because Move() sends no modifiers, and the Ctrl row must hold the key during
    // the move as well as at the press.
    QMouseEvent move(QEvent::MouseMove, strip - QPoint(0, 20), m_chart->mapToGlobal(strip - QPoint(0, 20)),
        Qt::NoButton, Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
    QCoreApplication::sendEvent(m_chart, &move);
    // Value covered by 20 pixels of the layer's height. For a range of 1 to 2 over 200 pixels d is
    // 0.1: the plain drag gives 0.9 to 1.9, so the lines follow the pointer upwards, and with Ctrl
    // the range shrinks from both ends to 1.1 to 1.9, which draws the lines taller.
    const double d = (max - min) * 20 / rect.height();
    QVERIFY(qAbs(layer->GetValueMin() - (min + shiftMin * d)) < 1e-9);
    QVERIFY(qAbs(layer->GetValueMax() - (max + shiftMax * d)) < 1e-9);
    QCOMPARE(layer->GetAutoAdjustState()->Check(Graph::AutoAdjustState::Fixed), fromStrip);
    Release(strip - QPoint(0, 20));
    // The drag ends with the button: the next move over the strip changes nothing.
    const double after = layer->GetValueMin();
    Move(strip - QPoint(0, 40), Qt::NoButton);
    QCOMPARE(layer->GetValueMin(), after);
}

// The range mode a strip drag fixed comes back with a double click on the strip.
void tst_ChartInput::valueStripDoubleClickRestoresTheMode()
{
    // Without a dealing login a double click stops at a warning, as doubleClick() shows, so a
    // trade desk with an account has to be there before the strip can react.
    auto desk = std::make_unique<FixtureTradeDesk>(m_fixture.core());
    desk->AddAccount("demo");
    SetDealingLogin();
    CRGraphLayer* layer = Layer();
    const QPoint strip(layer->GetRect().right() + 5, layer->GetRect().center().y());
    const bool fixedBefore = layer->GetAutoAdjustState()->Check(Graph::AutoAdjustState::Fixed);
    Press(strip);
    Move(strip - QPoint(0, 20));
    Release(strip - QPoint(0, 20));
    QVERIFY(layer->GetAutoAdjustState()->Check(Graph::AutoAdjustState::Fixed));
    // The pointer is where the drag ended, still on the strip, since only its y has changed.
    QTest::mouseDClick(m_chart, Qt::LeftButton, {}, strip - QPoint(0, 20));
    QCOMPARE(layer->GetAutoAdjustState()->Check(Graph::AutoAdjustState::Fixed), fixedBefore);
    // The module is shared by all tests, so the dealing peer is removed, the desk freed, and the
    // login read once more to make the module forget it.
    m_fixture.core().removePeers("DEALING");
    desk.reset();
    SetDealingLogin();
}

void tst_ChartInput::valueStripDragTurnsTheAutoScaleOff_data()
{
    QTest::addColumn<bool>("priceLayer");
    QTest::newRow("the price series' strip") << true;
    QTest::newRow("an indicator's own strip") << false;
}

// The tool bar's automatic scale goes off when the user fixes the range of a layer that shows the
// price series; an indicator's own layer leaves it on.
void tst_ChartInput::valueStripDragTurnsTheAutoScaleOff()
{
    QFETCH(bool, priceLayer);
    QCOMPARE(m_chart->CreateArea(0), 1);
    Line(Layer(1), PRIMITIVE_INDICATOR, false, QStringLiteral("RSI"));
    Paint();
    QWidget toolbarHost;
    QCOMPARE(ChartFixture::send(GRAPH_MWI_CREATE_MODULE_TOOLBAR, P(&toolbarHost)), 0);
    // Declared after toolbarHost, so it runs before the host is destroyed, also when a check
    // returns early, and the module takes its tool bar down while the parent still exists.
    auto cleanToolbar = qScopeGuard([] { ChartFixture::send(GRAPH_MWI_DELETE_MODULE_TOOLBAR); });
    // Gives the chart the focus, after which the module's single tool bar works on this chart; the
    // click on the button below is then seen in the chart's own toolbar model.
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_TAKE_FOCUS, P(m_chart.data())), 0);
    auto* autoScale = ChartFixture::module()->GetGraphToolBarWidget()->findChild<QPushButton*>(
        QStringLiteral("autoScaleElement"));
    QVERIFY(autoScale);
    // Switches the automatic scale on by the button, as a user would, so the button, the model and
    // the layer's mode agree before the drag. Otherwise the checks at the end could pass with a
    // scale that had never been on.
    QTest::mouseClick(autoScale, Qt::LeftButton);
    QVERIFY(autoScale->isChecked());
    QVERIFY(m_chart->GetToolbarModel()->GetEnableAutoScale());
    QCOMPARE(Layer(0)->GetAutoAdjustState()->Get(), int(Graph::AutoAdjustState::AllLines));

    CRGraphLayer* layer = priceLayer ? Layer(0) : Layer(1);
    const QPoint strip(layer->GetRect().right() + 5, layer->GetRect().center().y());
    QVERIFY(layer->GetValuesScales()->Contains(strip));
    Press(strip);
    Move(strip - QPoint(0, 20));
    Release(strip - QPoint(0, 20));
    QVERIFY(layer->GetAutoAdjustState()->Check(Graph::AutoAdjustState::Fixed));
    // Both layers end up fixed, but only the one with the price series switches the button and the
    // model off.
    QCOMPARE(autoScale->isChecked(), !priceLayer);
    QCOMPARE(m_chart->GetToolbarModel()->GetEnableAutoScale(), !priceLayer);
}

void tst_ChartInput::braceKeyShowsTheInstrumentPicture_data()
{
    QTest::addColumn<QString>("pictureName");
    QTest::addColumn<QString>("picture");
    QTest::newRow("no name shows the dollar") << QString() << ":/usd.png";
    QTest::newRow("a currency of its own") << "EUR"
                                           << ":/eur.png";
    QTest::newRow("in any case") << "Gbp"
                                 << ":/gbp.png";
    QTest::newRow("no picture of its own") << "XYZ"
                                           << ":/usd.png";
}

// "{" turns the pictures of the instruments on for every chart of the module, each drawn at its
// own size in the middle of the plot over the lines, and off again.
void tst_ChartInput::braceKeyShowsTheInstrumentPicture()
{
    QFETCH(QString, pictureName);
    QFETCH(QString, picture);
    QWidget otherHost;
    // A second chart that never gets the key. Its kept picture being dropped shows that the switch
    // lives in the module and reaches every chart.
    CRGraphWidget* other = m_fixture.create(&otherHost);
    QVERIFY(other);
    auto dropOther = qScopeGuard([other] { ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(other)); });
    m_chart->GetArea(0)->SetPictureName(pictureName);
    // Paints the chart into an image without a window on screen, so the pictures before, during
    // and after can be compared exactly.
    const auto painted = [this] {
        m_chart->UpdatePrimitivePositions();
        QImage image(m_chart->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        m_chart->DrawAll(painter, true);
        return image;
    };
    const QImage without = painted();
    const QRect plot = m_chart->GetArea(0)->GetRect();
    const QImage shown(picture);
    QVERIFY(!shown.isNull());
    // The halves are taken separately and each one rounds down, so a plot 501 wide and a picture
    // 32 wide give 250 - 16 = 234 from the left. The exact comparison allows no pixel of
    // difference.
    const QPoint at(plot.left() + plot.width() / 2 - shown.width() / 2,
        plot.top() + plot.height() / 2 - shown.height() / 2);
    QImage expected = without;
    {
        QPainter painter(&expected);
        painter.drawImage(at, shown);
    }
    // The other chart is drawn once so that it holds a valid picture; only then does its turning
    // invalid after the key say anything.
    QImage otherImage(other->size(), QImage::Format_RGB32);
    {
        QPainter painter(&otherImage);
        other->DrawAll(painter, true);
    }
    QVERIFY(other->IsPictureValid());

    QTest::keyClick(m_chart, '{');
    QVERIFY(ChartFixture::module()->IsInstrumentPictureShown());
    QVERIFY(!other->IsPictureValid());
    const QRect box(at, shown.size());
    // Only the rectangle of the picture is compared. The expected image is the earlier painting
    // with the picture laid over it, so transparent parts have to let the chart show through.
    QCOMPARE(painted().copy(box), expected.copy(box));

    // Besides checking the way back this restores the module's state, which would otherwise carry
    // over into the charts of later tests.
    QTest::keyClick(m_chart, '{');
    QVERIFY(!ChartFixture::module()->IsInstrumentPictureShown());
    QCOMPARE(painted().copy(box), without.copy(box));
}

// One instrument selected in two layers of an area keeps the selection in the higher layer.
void tst_ChartInput::pressKeepsTheHigherLayer()
{
    QCOMPARE(m_chart->CreateLayer(0), 1);
    // Made with the default name, so the two layers show the same instrument; a different name
    // would give two independent selections.
    CRPrimitive* upper = Line(Layer(0, 1), PRIMITIVE_CANDLES, false);
    Paint();
    // The lower line is selected first, so the test sees the selection move up and not merely
    // appear in the higher layer.
    m_main->SetSelected(true);
    const QPoint p = At(Layer(0, 1), 150, m_series.back()->points[150].close);
    QVERIFY(Layer(0, 1)->IsPrimitiveUnderMouse(upper, p, false));
    Press(p, Qt::LeftButton, Qt::ControlModifier);
    QVERIFY(upper->IsSelected());
    QVERIFY(!m_main->IsSelected());
}

// Where a range box and a candle overlap, the candle's group is selected.
void tst_ChartInput::pressOnARangeBoxAndACandle()
{
    CRPrimitive* boxes = Line(Layer(), PRIMITIVE_RANGE_BOXES, false, "BOX");
    Paint();
    const QPoint p = At(Layer(), 150, m_series.front()->points[150].close);
    // Both lines have the same bars, so one point lies on both. The two checks prove the overlap;
    // if either line were missed, the choice between them would not be tested.
    QVERIFY(Layer()->IsPrimitiveUnderMouse(boxes, p, false));
    QVERIFY(Layer()->IsPrimitiveUnderMouse(m_main, p, false));
    Press(p);
    QVERIFY(m_main->IsSelected());
    QVERIFY(!boxes->IsSelected());
}

// A press on a news marker selects the news line, draws that marker as chosen and tells the
// viewers its title; a press elsewhere tells them nothing.
// A jump that moves the cursor to a news bar puts it on the marker's row at the area's bottom.
void tst_ChartInput::jumpPutsTheCursorOnTheNewsMarker()
{
    std::vector<NewsSeries::Item> items;
    for (int bar = 100; bar < 300; bar += 10)
        items.push_back(
            { kStart + bar * 3600, kStart + bar * 3600 + 25 * 60, QStringLiteral("Bar %1").arg(bar) });
    m_news = std::make_unique<NewsSeries>(QStringLiteral("Dow Jones (English)"), items, 'I');
    m_news->array.name.period.lenPeriod = 60;
    CRPrimitive* news = AddChartLine(m_chart, Layer(), m_news.get(), PRIMITIVE_NEWS);
    Paint();
    // The height of the marker row is known only after a paint, and the expected cursor position
    // is measured from it.
    const int icon = Layer()->PaintState().news.height();
    QVERIFY(icon > 0);
    // Puts the pointer far from the target first, so that an unmoved cursor cannot pass for a
    // successful jump.
    QCursor::setPos(m_chart->mapToGlobal(QPoint(10, 10)));
    m_chart->JumpToDate(
        GraphModule::CFindDateData(QDateTime::fromSecsSinceEpoch(kStart + 150 * 3600, Qt::UTC)), news, true,
        false);
    const QPoint at = m_chart->mapFromGlobal(QCursor::pos());
    QCOMPARE(at.y(), m_chart->GetArea(0)->GetRect().bottom() - icon - 3);
    QVERIFY(Layer()->GetRect().contains(QPoint(at.x(), Layer()->GetRect().center().y())));
}

void tst_ChartInput::pressOnANewsMarker()
{
    std::vector<NewsSeries::Item> items;
    for (int bar = 100; bar < 300; bar += 10)
        items.push_back(
            { kStart + bar * 3600, kStart + bar * 3600 + 25 * 60, QStringLiteral("Bar %1").arg(bar) });
    m_news = std::make_unique<NewsSeries>(QStringLiteral("Dow Jones (English)"), items, 'I');
    m_news->array.name.period.lenPeriod = 60;
    CRPrimitive* news = AddChartLine(m_chart, Layer(), m_news.get(), PRIMITIVE_NEWS);
    Paint();
    // Twenty items lie on bars 100, 110 and so on up to 290, so bar 150 belongs to item (150 -
    // 100) / 10 = 5. That index is expected again as the selected news position.
    QCOMPARE(news->GetPos(150), 5);
    ZqTest::FakeCore& core = m_fixture.core();
    void* event = ChartFixture::module()->GetSelectNewsEvent();
    QVERIFY(event);
    // The event with its payload of title records, as it is while the call lasts.
    core.copyRecord(CORE_EMIT_EVENT, [event](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        const auto* e = reinterpret_cast<const ZQEvent*>(p2);
        QByteArray bytes(reinterpret_cast<const char*>(e), int(sizeof *e));
        if (reinterpret_cast<void*>(p1) == event && e->data && e->length > 0)
            bytes.append(static_cast<const char*>(e->data), e->length * 2572);
        return bytes;
    });
    const QRect rect = Layer()->GetRect();
    const QPoint marker(At(Layer(), 150, 1.5).x(), rect.bottom() - 10);
    // Paints anew and counts the pixels in the colour of a chosen marker within 15 columns and 19
    // rows around it, 285 in all. The mask drops the unused top byte of the RGB32 pixel.
    const auto chosenPixels = [&] {
        QImage image(m_chart->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        m_chart->DrawAll(painter, true);
        painter.end();
        int n = 0;
        for (int x = marker.x() - 7; x <= marker.x() + 7; ++x)
            for (int y = rect.bottom() - 22; y <= rect.bottom() - 4; ++y)
                n += (image.pixel(x, y) & 0xFFFFFF) == 0xE87D22;
        return n;
    };
    // The colour must be absent before the press, or the count afterwards would prove nothing.
    QCOMPARE(chosenPixels(), 0);
    core.clear();
    Press(marker);
    Release(marker);
    QVERIFY(news->IsSelected());
    QCOMPARE(news->GetSelectedNewsPos(), 5);
    QVERIFY(chosenPixels() > 50);
    auto emitted = core.take(CORE_EMIT_EVENT);
    QCOMPARE(int(emitted.size()), 1);
    QCOMPARE(emitted.front().p1, ZQ_WPARAM(event));
    const ZQEvent sent = emitted.front().as<ZQEvent>();
    QCOMPARE(sent.code, 3001);
    QCOMPARE(sent.length, 1);
    // The payload starts straight after the event: eight bytes of time, and the title as UTF-16
    // text from byte 12 on. The time is that of the news item, 25 minutes into its bar, and not
    // the time at which the bar starts.
    const QByteArray title = emitted.front().record.mid(int(sizeof(ZQEvent)));
    QCOMPARE(title.size(), 2572);
    int64_t time = 0;
    std::memcpy(&time, title.constData(), sizeof time);
    QCOMPARE(time, kStart + 150 * 3600 + 25 * 60);
    QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t*>(title.constData() + 12)),
        QStringLiteral("Bar 150"));

    // Bar 155 has no news item, and the point lies near the top of the plot, away from the candles
    // too.
    const QPoint empty(At(Layer(), 155, 1.5).x(), rect.top() + 20);
    Press(empty);
    Release(empty);
    QVERIFY(!news->IsSelected());
    QCOMPARE(news->GetSelectedNewsPos(), -1);
    QCOMPARE(chosenPixels(), 0);
    // take() above removed the first event, so a count of 0 means that clearing the selection sent
    // no further one.
    QCOMPARE(core.count(CORE_EMIT_EVENT), 0);
}

// While the select-object panel is open, the line under the pointer is its current entry.
void tst_ChartInput::hoverChoosesInTheSelectPanel()
{
    QCOMPARE(m_chart->CreateArea(0), 1);
    CRPrimitive* indicator = Line(Layer(1), PRIMITIVE_CLOSE_LINE, false, "MA");
    Paint();
    m_chart->SelectPrimitive(QStringLiteral("Moving Average"), QStringLiteral("MA"), nullptr, nullptr, false);
    CSelectPrimitiveWidget* panel = m_chart->GetSelectPanel();
    QVERIFY(panel);
    // Closes the panel also when a check fails, so that it does not stay open when cleanup()
    // deletes the chart.
    const auto close = qScopeGuard([this] { m_chart->OnCancelSelectPrimitive(); });
    QCOMPARE(panel->GetCurrentPrimitive(), m_main);
    Move(At(Layer(1), 150, m_series.back()->points[150].close), Qt::NoButton);
    QCOMPARE(panel->GetCurrentPrimitive(), indicator);
    // Empty space in the plot changes nothing: the panel keeps the line that was under the pointer
    // last.
    Move(Layer(1)->GetRect().topLeft() + QPoint(5, 5), Qt::NoButton);
    QCOMPARE(panel->GetCurrentPrimitive(), indicator);
    Move(At(Layer(), 150, m_series.front()->points[150].close), Qt::NoButton);
    QCOMPARE(panel->GetCurrentPrimitive(), m_main);
}

void tst_ChartInput::pressTellsTheOwners_data()
{
    QTest::addColumn<bool>("levelSaysSo");
    QTest::addColumn<bool>("tester");
    QTest::addColumn<int>("told");
    QTest::newRow("level property off: nobody") << false << false << 0;
    QTest::newRow("on: the owner of the pressed line's group") << true << false << 1;
    QTest::newRow("on, a tester line: nobody") << true << true << 0;
}

// A press that leaves lines selected tells the owner of each of their groups, where the level's
// property (0, 6) says so.
void tst_ChartInput::pressTellsTheOwners()
{
    QFETCH(bool, levelSaysSo);
    QFETCH(bool, tester);
    QFETCH(int, told);
    auto manager = ChartFixture::module()->GetProvider<levels::LevelsManager>();
    QVERIFY(manager && manager->GetProvider());
    levels::PropertyContainer& properties = manager->GetProvider()->GetProperties();
    properties.SetProperty<bool>(0, 6, levelSaysSo);
    // The property belongs to the module's levels and not to the window, so it would reach the
    // charts of later tests if it were not set back.
    const auto restore = qScopeGuard([&] { properties.SetProperty<bool>(0, 6, false); });
    // A window reads its level's properties when it is made.
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_chart.data()));
    // Same order as in cleanup(): the window is gone, so its data may go as well, and init() then
    // fills m_chart, m_main and m_series afresh.
    m_series.clear();
    init();
    QVERIFY(m_chart->GetLevelProperties());
    QCOMPARE(m_chart->GetLevelProperties()->GetFlag(6), levelSaysSo);
    m_main->SetSysTester(tester);
    const QPoint p = At(Layer(), 150, m_series.front()->points[150].close);
    m_fixture.core().clear();
    Press(p);
    Release(p);
    QVERIFY(m_main->IsSelected());
    const auto owners = m_fixture.core().take(CORE_NOTIFY_OWNER);
    QCOMPARE(int(owners.size()), told);
    // The message carries the handle of the pressed line's indicator. With no message expected
    // there is no front element to read.
    if (told)
        QCOMPARE(owners.front().p1, ZQ_WPARAM(m_main->GetIndicator()->GetHandle()));
}

void tst_ChartInput::doubleClick_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<bool>("mainLine");
    QTest::addColumn<int>("pages");
    QTest::newRow("the main instrument line") << true << true << 0;
    QTest::newRow("a selected indicator line") << true << false << 1;
    QTest::newRow("not logged in to dealing: the warning only") << false << false << 0;
}

// Only lines other than the chart's own instrument ask their owner for a property page; without
// a dealing login a double click only says so.
void tst_ChartInput::doubleClick()
{
    QFETCH(bool, loggedIn);
    QFETCH(bool, mainLine);
    QFETCH(int, pages);
    QStringList boxes;
    // Replaces the message box with a recorder; a real modal box would halt the test until
    // somebody closed it.
    CRGraphWidget::SetInformationPrompt(
        [&boxes](QWidget*, const QString& title, const QString& text) { boxes << title + '|' + text; });
    std::unique_ptr<FixtureTradeDesk> desk;
    if (loggedIn) {
        desk = std::make_unique<FixtureTradeDesk>(m_fixture.core());
        desk->AddAccount("demo");
    }
    // Called in both cases: the module only takes notice of a login, or of its absence, when a
    // chart is made. The check that follows confirms it before the double click depends on it.
    SetDealingLogin();
    QCOMPARE(ChartFixture::module()->IsTradeDataAvailable(), loggedIn);
    QCOMPARE(m_chart->CreateArea(0), 1);
    CRPrimitive* indicator = Line(Layer(1), PRIMITIVE_CLOSE_LINE, false, "MA");
    Paint();
    (mainLine ? m_main : indicator)->SetSelected(true);
    m_fixture.core().clear();
    const QPoint p = m_chart->GetArea(mainLine ? 0 : 1)->GetRect().center();
    QTest::mouseDClick(m_chart, Qt::LeftButton, {}, p);
    QCOMPARE(m_fixture.core().count(PROP_SHOW_PROPERTIES, m_fixture.window()), pages);
    const auto owners = m_fixture.core().take(CORE_NOTIFY_OWNER);
    QCOMPARE(int(owners.size()), pages);
    if (pages)
        QCOMPARE(owners.front().p1, ZQ_WPARAM(indicator->GetIndicator()->GetHandle()));
    QCOMPARE(boxes.size(), loggedIn ? 0 : 1);
    if (!loggedIn)
        return;
    // Reached only with a login; the other row has no desk to take down.
    QCOMPARE(m_chart->GetInput()->GetMenuPoint(), p);
    // A line was selected, so no deal was asked for.
    QCOMPARE(m_fixture.core().count(ZQDEALING_SET_POSITION), 0);
    m_fixture.core().removePeers("DEALING");
    desk.reset();
    SetDealingLogin();
    // Confirms that the login is really gone, since the row without one may follow on the same
    // module.
    QVERIFY(!ChartFixture::module()->IsTradeDataAvailable());
}

void tst_ChartInput::doubleClickShowsTheProperties_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("onTheStrip");
    // The answer of the indicator module decides what follows: 0 means it took the request,
    // anything else passes the request on to the news module. That is why the second row expects
    // one form from each of the two.
    QTest::addColumn<int>("indicatorsAnswer");
    QTest::addColumn<int>("indicatorForms");
    QTest::addColumn<int>("newsForms");
    QTest::addColumn<int>("drawingForms");
    QTest::newRow("an indicator line") << "indicator" << false << 0 << 1 << 0 << 0;
    QTest::newRow("a line the indicators do not own: the news module")
        << "indicator" << false << 1 << 1 << 1 << 0;
    QTest::newRow("a drawing object") << "study" << false << 0 << 0 << 0 << 1;
    QTest::newRow("on the value strip") << "indicator" << true << 0 << 0 << 0 << 0;
    QTest::newRow("a news line only") << "news" << false << 0 << 0 << 0 << 0;
    QTest::newRow("nothing selected") << "" << false << 0 << 0 << 0 << 0;
}

// A double click in the plot opens the form of the selection: the first selected line's through
// its indicator's owner, else the first selected drawing object's.
void tst_ChartInput::doubleClickShowsTheProperties()
{
    QFETCH(QString, selected);
    QFETCH(bool, onTheStrip);
    QFETCH(int, indicatorsAnswer);
    QFETCH(int, indicatorForms);
    QFETCH(int, newsForms);
    QFETCH(int, drawingForms);
    ZqTest::FakeCore& core = m_fixture.core();
    void* indicators = core.addPeer("ZQINDICATORS", "QUORVEL", "BinIndicators");
    void* news = core.addPeer("Windowcomponent", "QUORVEL", "zqNewsVantor");
    ZqTest::LineStudiesFixture tools(core);
    std::vector<void*> owners;
    std::vector<void*> objects;
    // Both peers note the owner they were asked about. The news module answers 0 in every row; the
    // indicator module answers what the row says.
    for (void* peer : { indicators, news })
        core.answer(peer, CORE_SHOW_PROPERTY_DIALOG,
            [&owners, peer, indicators, indicatorsAnswer](ZQ_WPARAM p1, ZQ_LPARAM) {
                indShowPropertyDialog request;
                std::memcpy(&request, reinterpret_cast<const void*>(p1), sizeof request);
                void* owner = request.owner;
                owners.push_back(owner);
                return peer == indicators ? indicatorsAnswer : 0;
            });
    core.answer(tools.drawingInterface(), CORE_SHOW_PROPERTY_DIALOG, [&objects](ZQ_WPARAM p1, ZQ_LPARAM) {
        lsPropertyDialog request;
        std::memcpy(&request, reinterpret_cast<const void*>(p1), sizeof request);
        void* object = request.object;
        objects.push_back(object);
        return 0;
    });
    auto desk = std::make_unique<FixtureTradeDesk>(core);
    desk->AddAccount("demo");
    SetDealingLogin();
    QPointer<CRLineStudy> study;
    // The peers and the study go with this row, also when a check fails.
    struct Undo
    {
        std::function<void()> run;
        ~Undo() { run(); }
    } undo { [&] {
        if (study)
            study->Delete();
        for (const char* type : { "ZQINDICATORS", "Windowcomponent", "LineStudies", "DEALING" })
            core.removePeers(type);
        desk.reset();
        SetDealingLogin();
    } };
    QCOMPARE(m_chart->CreateArea(0), 1);
    CRPrimitive* indicator = Line(Layer(1), PRIMITIVE_CLOSE_LINE, false, "MA");
    Paint();
    // Set on the main line in the first layer, while the click goes to the second: the form
    // follows the selection, not the object nearest to the pointer.
    study = new CRLineStudy(m_main, tools.drawingInterface(), "Horizontal Line", Layer()->GetRect().center());
    QVERIFY(study->IsComplete());
    study->SetSelected(selected == QLatin1String("study"));
    indicator->SetSelected(selected == QLatin1String("indicator"));
    if (selected == QLatin1String("news"))
        Line(Layer(1), PRIMITIVE_NEWS, false, "News")->SetSelected(true);
    const QRect rect = Layer(1)->GetRect();
    const QPoint p = onTheStrip ? QPoint(rect.right() + 5, rect.center().y()) : rect.center();
    // The double click is sent by itself. QTest::mouseDClick() would send an ordinary press and
    // release ahead of it, and here the handler must find the selection just as it was set above.
    QMouseEvent click(
        QEvent::MouseButtonDblClick, p, m_chart->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(m_chart, &click);
    QCOMPARE(int(owners.size()), indicatorForms + newsForms);
    // Every request, to either module, has to name the indicator line's own handle.
    for (void* owner : owners)
        QCOMPARE(owner, indicator->GetIndicator()->GetHandle());
    QCOMPARE(int(objects.size()), drawingForms);
    if (drawingForms)
        QCOMPARE(objects.front(), static_cast<void*>(tools.objects().front().get()));
}

// The module reads the dealing login when a chart window is made.
void tst_ChartInput::SetDealingLogin()
{
    // Called for its effect on the trade module; the result is not used. The chart made next is
    // there only to let the module read the login, and is deleted at once by a message, before its
    // host goes out of scope.
    ChartFixture::module()->GetTradeModule()->GetDealingInterface();
    QWidget host;
    QPointer<CRGraphWidget> chart = m_fixture.create(&host);
    QVERIFY(chart);
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(chart.data()));
}

void tst_ChartInput::deleteKey_data()
{
    QTest::addColumn<bool>("instrumentSelected");
    QTest::addColumn<bool>("indicatorSelected");
    QTest::addColumn<int>("milestones");
    QTest::newRow("an instrument line stays") << true << false << 0;
    QTest::newRow("an indicator line goes") << false << true << 1;
    QTest::newRow("both selected: only the indicator goes") << true << true << 1;
}

void tst_ChartInput::deleteKey()
{
    QFETCH(bool, instrumentSelected);
    QFETCH(bool, indicatorSelected);
    QFETCH(int, milestones);
    QCOMPARE(m_chart->CreateLayer(0), 1);
    // Held by a QPointer because the Delete key may destroy the line; it is used only before the
    // key is pressed.
    QPointer<CRPrimitive> indicator = Line(Layer(0, 1), PRIMITIVE_CLOSE_LINE, false, "MA");
    Paint();
    m_main->SetSelected(instrumentSelected);
    indicator->SetSelected(indicatorSelected);
    m_fixture.core().clear();
    QTest::keyClick(m_chart, Qt::Key_Delete);
    std::vector<CRPrimitive*> lines;
    m_chart->GetAllPrimitives(lines, true);
    // The chart starts with two lines. The main instrument line stays in every row, and the
    // indicator goes only if it was selected.
    QCOMPARE(int(lines.size()), indicatorSelected ? 1 : 2);
    QCOMPARE(lines.front(), m_main);
    int marks = 0;
    for (const auto& m : m_fixture.core().take(ZQ_WINDOW_COMPONENT_CHANGE_SHOW))
        marks += QByteArray(m.as<zqwcChangeShow>().text) == "keyPressEvent";
    QCOMPARE(marks, milestones);
    QCOMPARE(m_fixture.core().count(GRAPH_CONTENT_CHANGED, m_fixture.window()), 1);
}

// The time under the cursor in UTC and the price with the instrument's four decimals; outside
// every layer the time alone.
void tst_ChartInput::crossCursor()
{
    ZqTest::SerializerFile file(m_fixture.core(), m_fixture.core().root() + QStringLiteral("/cross.xml"));
    std::unique_ptr<CXMLWorkData> root = file.node("Desk");
    coreSzNode node {};
    root->fillNodeData(node);
    // The fixture answers the load request with this mode, so it is set just for the one call and
    // put back straight after, before another chart can pick it up.
    m_fixture.crossCursorMode = 1;
    QCOMPARE(ChartFixture::send(CORE_LOAD_REQUEST, P(m_chart.data()), reinterpret_cast<ZQ_LPARAM>(&node)), 0);
    m_fixture.crossCursorMode = 0;
    QVERIFY(ChartFixture::module()->IsCrossCursorMode());
    // Sets the view again after the load, so that bar 150 is on screen and the column found by
    // At() fits the time scale.
    m_chart->GetScrollBar()->SetScreenDataPoints(100);
    m_chart->GetScrollBar()->SetScrollBarValue(200);
    m_chart->GetScrollBar()->setValue(200);
    Paint();
    const QPoint p = At(Layer(), 150, 1.5);
    Move(p, Qt::NoButton);
    const long t = m_chart->GetTimeScale()->GetPointTime(p);
    // 150 hours after the start: 1699999200 + 540000 = 1700539200.
    QCOMPARE(t, long(kStart + 150 * 3600));
    QCOMPARE(m_chart->GetCrossTimeText(),
        QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toString(m_fixture.module()->tr("G0ddMMyyyyhhmmss")));
    QCOMPARE(m_chart->GetCrossValueText(), QString::number(Layer()->CalcPrice(p.y()), 'f', 4));
    QCOMPARE(m_chart->GetCrossValueText().split('.').value(1).size(), 4);

    const QPoint below(p.x(), Layer()->GetRect().bottom() + 5);
    // UpdateCrossCursor() gets no point, so the real pointer has to be moved there. Some platforms
    // do not allow that, and the rest is then skipped instead of failing.
    QCursor::setPos(m_chart->mapToGlobal(below));
    if (m_chart->mapFromGlobal(QCursor::pos()) != below)
        QSKIP("the platform does not place the cursor");
    m_chart->GetInput()->UpdateCrossCursor();
    QVERIFY(!m_chart->GetCrossTimeText().isEmpty());
    QCOMPARE(m_chart->GetCrossValueText(), QString());
}

// A tool-tip event over a candle shows the layers' tip; over empty chart space it hides the tip
// and leaves the event ignored. Either way the window takes it.
void tst_ChartInput::toolTipEvent()
{
    const QPoint candle = At(Layer(), 150, m_series.front()->points[150].close);
    const QString tip = m_chart->GetInput()->GetToolTipInfo(candle);
    QVERIFY(tip.startsWith(QLatin1Char('\n')));
    QHelpEvent over(QEvent::ToolTip, candle, m_chart->mapToGlobal(candle));
    // The result of sendEvent() says whether the window took the event, the accepted flag whether
    // a tip was shown; the second half of the test needs the two apart.
    QVERIFY(QCoreApplication::sendEvent(m_chart, &over));
    QVERIFY(over.isAccepted());
    QTRY_COMPARE(QToolTip::text(), tip);
    const QPoint empty(candle.x(), Layer()->GetRect().top() + 5);
    QVERIFY(m_chart->GetInput()->GetToolTipInfo(empty).isEmpty());
    QHelpEvent away(QEvent::ToolTip, empty, m_chart->mapToGlobal(empty));
    QVERIFY(QCoreApplication::sendEvent(m_chart, &away));
    QVERIFY(!away.isAccepted());
    // QToolTip hides its text after a short delay, so the check repeats until the text is gone or
    // the time limit is reached.
    QTRY_VERIFY(QToolTip::text().isEmpty());
}

void tst_ChartInput::statusReadout_data()
{
    QTest::addColumn<int>("precision");
    // The layer's range starts here, so that the bottom row + 1 reads it; NaN keeps the range.
    QTest::addColumn<double>("minimum");
    QTest::addColumn<QString>("expected");
    QTest::newRow("point size 0.0001: 4 decimals") << 4 << qQNaN() << "%0.4f";
    QTest::newRow("point size 0.01: 2 decimals") << 2 << qQNaN() << "%0.2f";
    QTest::newRow("zero") << 4 << 0.0 << "0.0";
    // With two decimals 0.001 prints as 0.00, so the short form for zero appears although the
    // value is not exactly zero.
    QTest::newRow("reads as zero") << 2 << 0.001 << "0.0";
    QTest::newRow("largest float") << 4 << double(FLT_MAX) << "0.0";
    QTest::newRow("lowest float") << 4 << -double(FLT_MAX) << "0.0";
}

// Mouse moves over a layer write the price and time panes the provider made.
void tst_ChartInput::statusReadout()
{
    QFETCH(int, precision);
    QFETCH(double, minimum);
    QFETCH(QString, expected);
    m_main->GetDpa()->precision = precision;
    CRGraphLayer* layer = Layer();
    QPoint p = At(layer, 150, 1.5);
    // For the limit values a mouse move will not do, because the point lies one pixel below the
    // layer. The range is set to start at the wanted value, and the status bar is called directly
    // with that point.
    if (!qIsNaN(minimum)) {
        layer->SetValueRange(minimum, minimum);
        p.setY(layer->GetRect().bottom() + 1);
        ChartFixture::module()->GetStatusBar()->setTextStatusBar(m_chart, layer, p);
    } else {
        Move(p, Qt::NoButton);
        // The column holds a format here, which becomes the text at this point. The price goes
        // through float first, as the pane shows it in that precision; formatting the double
        // itself could differ in the last digit.
        expected = QString::asprintf(qPrintable(expected), double(float(layer->CalcPrice(p.y()))));
    }
    QCOMPARE(m_pricePane.text(), expected);
    const long t = m_chart->GetTimeScale()->GetPointTime(p);
    QCOMPARE(t, long(kStart + 150 * 3600));
    QCOMPARE(m_timePane.text(),
        QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toString(m_fixture.module()->tr("G0ddMMyyyyhhmmss")));
}

void tst_ChartInput::statusTimeKeptWithoutTime()
{
    CTextStatusBar* status = ChartFixture::module()->GetStatusBar();
    CRGraphLayer* layer = Layer();
    CTimeScrollBar* bar = m_chart->GetScrollBar();
    // Scrolled to its end, the chart has free columns to the right of the last bar, where the time
    // scale gives -1 for a point.
    bar->SetScrollBarValue(bar->maximum());
    bar->setValue(bar->maximum());
    Paint();
    m_timePane.setText(QStringLiteral("kept"));
    int x = layer->GetRect().left();
    while (x < m_chart->width() && m_chart->GetTimeScale()->GetPointTime(QPoint(x, 100)) != -1)
        ++x;
    // Shows that the search ended on a column without a time and not at the edge of the window.
    QVERIFY(x < m_chart->width());
    m_pricePane.clear();
    status->setTextStatusBar(m_chart, layer, QPoint(x, 100));
    // The price depends on the height alone and is written even here, while the time pane keeps
    // its old text.
    QVERIFY(!m_pricePane.text().isEmpty());
    QCOMPARE(m_timePane.text(), QStringLiteral("kept"));
}

// A provider answering with the id of a window that is not a text label gets nothing written.
void tst_ChartInput::statusPaneMustBeALabel()
{
    QWidget notALabel;
    // The changed ids are needed only while the status bar below is constructed, which is when it
    // asks for its panes. They are put back before any check can return early, so later requests
    // see the real labels.
    const std::map<int32_t, uint64_t> saved = m_panes;
    // Two ways of getting no label: the id of a plain widget for the price, and 0, no window at
    // all, for the time.
    m_panes[SB_PANE_PRICE] = notALabel.winId();
    m_panes[SB_PANE_TIME] = 0;
    CTextStatusBar status(ChartFixture::module());
    m_panes = saved;
    QCOMPARE(status.GetPriceLabel(), nullptr);
    QCOMPARE(status.GetTimeLabel(), nullptr);
    // With neither label found, the call has nowhere to write and must still return normally.
    status.setTextStatusBar(m_chart, Layer(), At(Layer(), 150, 1.5));
    const auto asked = m_fixture.core().take(STATUSBAR_ADD_PANE);
    // One request for each pane, both from the constructor; writing a text does not ask the
    // provider again.
    QCOMPARE(int(asked.size()), 2);
}

QTEST_MAIN(tst_ChartInput)
#include "tst_chartinput.moc"
