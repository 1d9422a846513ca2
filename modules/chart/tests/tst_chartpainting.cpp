/*
 * Paints chart lines into small images and compares single pixels or pixel counts with what the
 * bar and value mapping predicts. A test wraps its prices in a Series, hands it to a line on the
 * front layer through Line, sets the visible bars with View and draws with Paint. It then asks
 * LayerPainter::Column and the layer's CalcY where to look, so that the probes follow the mapping.
 * The chart is made anew for each test and each data row, while the fixture and its module stay
 * for the whole run. The tests at the end need no lines: they check the column stepping and
 * LineStamp on their own.
 */
#include "api/coremessages.h"
#include "api/dataitemrecords.h"
#include "api/xmlrecords.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/areas/autoadjuststate.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/painting/layerpainter.h"
#include "modules/chart/painting/layerpaintstate.h"
#include "modules/chart/painting/linestamp.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/indicators/api/indicatormessages.h"
#include "testsupport/serializerfile.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// The field order is the one the brace lists in the tests rely on: { 1.8, 2.0, 1.0, 1.2 } opens at
// 1.8, ranges from 2.0 down to 1.0 and closes at 1.2, a falling bar.
struct Bar
{
    double open;
    double high;
    double low;
    double close;
};

// The output array of one data item, as the core hands it to the chart.
struct Series
{
    // The array points into the vector below and back at its Series, so a Series must keep its
    // address and its points must not grow once built. The tests hold each one by unique_ptr for
    // that reason.
    zqDataPointArray array;
    std::vector<coreCalcDpa> points;

    Series(const QString& name, const std::vector<Bar>& bars, QRgb down, QRgb up, int weight, int pen)
    {
        // Everything is zeroed first because the copies below bring no terminator: the zeros left
        // behind end both the name and the type, and fields not set here read as 0.
        std::memset(&array, 0, sizeof array);
        // QString holds UTF-16, so the length in bytes is twice the number of characters.
        std::memcpy(array.name.name, name.utf16(), size_t(name.size()) * 2);
        std::memcpy(array.name.type, "Bid", 3);
        array.name.period = { 'D', 1, 0 };
        array.item = this;
        array.pointSize = int32_t(sizeof(coreCalcDpa));
        array.precision = 4;
        array.weight = weight;
        array.typePen = pen;
        array.colorDown = int32_t(down);
        array.colorUp = int32_t(up);
        // Daily bars, matching the period of one 'D': the first lies at day 1000 and each next one
        // 86400 seconds later, so the times rise strictly.
        int64_t t = 86400 * 1000;
        for (const Bar& b : bars) {
            points.push_back({ t, b.open, b.high, b.low, b.close, 1 });
            t += 86400;
        }
        // Taken only after the loop, since push_back may move the vector's storage and would leave
        // an earlier pointer dangling.
        array.points = reinterpret_cast<unsigned char*>(points.data());
        array.count = int32_t(points.size());
    }
};

// Bars with four equal prices have no body and no range, so a line over them is level whichever
// price it reads.
std::vector<Bar> Flat(int n, double value)
{
    return std::vector<Bar>(size_t(n), Bar { value, value, value, value });
}

// The colours carry no alpha, so they compare equal only to pixels that went through At, which
// strips it.
constexpr QRgb kDown = 0xC01010;
constexpr QRgb kUp = 0x1010C0;
constexpr QRgb kWhite = 0xFFFFFF;
// QRect counts its last pixel as inside: right() is 399 and bottom() 199.
const QRect kRect(0, 0, 400, 200);

QRgb At(const QImage& image, int x, int y)
{
    // An RGB32 image returns pixels with alpha 0xFF; without the mask 0xFFC01010 would never equal
    // kDown.
    return image.pixel(x, y) & 0xFFFFFF;
}

// Pixels of the colour in column x between the rows, both included.
int ColumnRun(const QImage& image, int x, int top, int bottom, QRgb color)
{
    int n = 0;
    // Rows outside the image are cut off, so a probe near the edge may reach beyond it. Matching
    // pixels are counted even with gaps between them; a caller that wants an unbroken run compares
    // the count with the full length.
    for (int y = std::max(top, 0); y <= std::min(bottom, image.height() - 1); ++y)
        n += At(image, x, y) == color;
    return n;
}

// The same count along a row, both ends included and clamped to the image.
int RowRun(const QImage& image, int y, int left, int right, QRgb color)
{
    int n = 0;
    for (int x = std::max(left, 0); x <= std::min(right, image.width() - 1); ++x)
        n += At(image, x, y) == color;
    return n;
}

int Count(const QImage& image, QRgb color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        n += RowRun(image, y, 0, image.width() - 1, color);
    return n;
}

} // namespace

// The layer's painter on real chart windows of the module on the kit's fake core: lines over
// arrays the test holds, painted into images and read at the columns and rows the bar mapping
// gives.
class tst_ChartPainting : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests in the order they are declared. It treats
    // initTestCase, init and cleanup as set-up and tear-down, and takes a slot ending in _data as
    // the source of rows for the test of that name.
    void initTestCase();
    void init();
    void cleanup();
    void geometry_data();
    void geometry();
    void candles_data();
    void candles();
    void narrowCandlesKeepTheirColumn();
    void closeLineMerging();
    void selectedLineBlinks_data();
    void selectedLineBlinks();
    void levels_data();
    void levels();
    void dots_data();
    void dots();
    void histogram();
    void ohlcBars();
    void rangeBoxes();
    void filledArea();
    void newsMarkers();
    void linkFills_data();
    void linkFills();
    void gameModePanel_data();
    void gameModePanel();
    void gameModePanelOverLines();
    void nothingWhileLoadingOrEmpty();
    void columnsStepAsColumn_data();
    void columnsStepAsColumn();
    void stampedLinesMatchDrawnLines_data();
    void stampedLinesMatchDrawnLines();

private:
    CRPrimitive* Line(PRIMITIVE_TYPES type, const std::vector<Bar>& bars, QRgb down = kDown, QRgb up = kUp,
        int weight = 1, int pen = 1, bool root = false);
    void View(int barsOnScreen, int first = 0);
    QImage Paint();
    // Looked up on each call, because init replaces the chart and a kept pointer would belong to
    // the previous test's window.
    CRGraphLayer* Layer() const { return m_chart->GetArea(0)->GetLayers().front(); }

    // Members are destroyed in reverse order, so the host widget goes before the fixture that it
    // was used with.
    ChartFixture m_fixture;
    QWidget m_host;
    // A QPointer turns null when the window is deleted, which is what lets cleanup ask whether
    // there is still one to delete.
    QPointer<CRGraphWidget> m_chart;
    std::vector<std::unique_ptr<Series>> m_series;
};

// Runs once for the whole class. If the fixture does not start, Qt Test skips the tests instead of
// running them without a core.
void tst_ChartPainting::initTestCase()
{
    QVERIFY(m_fixture.start());
    m_host.resize(400, 300);
}

void tst_ChartPainting::init()
{
    m_chart = m_fixture.create(&m_host);
    QVERIFY(m_chart);
    m_chart->resize(400, 300);
    // The default view of 40 bars over 400 pixels gives slots of 10 pixels with columns at 5, 15,
    // 25 and so on; tests that need another width call View again.
    View(40);
}

void tst_ChartPainting::cleanup()
{
    // The window goes before the series, since its lines were handed the addresses of the arrays
    // that m_series owns. Only then is the fake core emptied for the next test.
    if (m_chart)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_chart.data()));
    m_series.clear();
    m_fixture.core().clear();
}

// A line of its own group, one position per bar.
CRPrimitive* tst_ChartPainting::Line(
    PRIMITIVE_TYPES type, const std::vector<Bar>& bars, QRgb down, QRgb up, int weight, int pen, bool root)
{
    // The name comes from the number of series so far, S0, S1 and on, so lines of one test do not
    // share a name.
    m_series.push_back(
        std::make_unique<Series>(QStringLiteral("S%1").arg(m_series.size()), bars, down, up, weight, pen));
    Series* series = m_series.back().get();
    CRIndicator* group = m_chart->AddIndicator(series);
    group->SetRoot(root);
    CRPrimitive* line = group->AddPrimitive(Layer(), 0, 0, type);
    line->SetHandle(series);
    // The line gets its data in steps: first the array, then the point count and the internal data
    // taken from it. The positions added below index those points, so they come last.
    line->Create(&series->array);
    line->TakePointCount();
    line->SyncInternalData();
    // The type already given to AddPrimitive is set again after the data, so the one the test
    // asked for is the last one written.
    line->SetType(type);
    // Starting from an empty list makes position i stand for bar i, with no position left over
    // from the steps before.
    line->ClearPos();
    for (int i = 0; i < int(bars.size()); ++i)
        line->AddPos(i);
    return line;
}

void tst_ChartPainting::View(int barsOnScreen, int first)
{
    // The scroll bar is created on the first call and reused later, so View can be called
    // repeatedly within a test.
    CTimeScrollBar* bar = m_chart->GetScrollBar() ? m_chart->GetScrollBar() : m_chart->CreateScrollBar();
    QVERIFY(bar);
    bar->SetScreenDataPoints(barsOnScreen);
    // The range comes before the value, because a Qt slider clamps its value to the range it has
    // at that moment.
    bar->setRange(0, 1000000);
    // The value marks the end of the view, not its start: with first 0 and 40 bars it is 40, and
    // the first visible bar is 40 - 40 = 0.
    bar->setValue(first + barsOnScreen);
}

QImage tst_ChartPainting::Paint()
{
    QImage image(400, 200, QImage::Format_RGB32);
    // A new QImage has undefined contents; the white ground is what the tests take as "nothing
    // painted here".
    image.fill(Qt::white);
    QPainter painter(&image);
    // Draws the layer alone and not its area, so whatever the area adds around its layers is
    // absent from this image.
    Layer()->Draw(painter, kRect, false);
    return image;
}

void tst_ChartPainting::geometry_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("news");
    QTest::addColumn<double>("usable");
    QTest::newRow("tall layer") << 200 << false << 200.0;
    QTest::newRow("50 pixels: 90 %") << 50 << false << 45.0;
    // With news 25 of the 50 pixels are left for values, and 90 % of those is 22.5.
    QTest::newRow("50 pixels with news") << 50 << true << 0.9 * 25;
}

// 40 bars over 400 pixels; a range of one value gets ten point sizes either side, then the
// 8 % margins.
void tst_ChartPainting::geometry()
{
    QFETCH(int, height);
    QFETCH(bool, news);
    QFETCH(double, usable);
    Line(PRIMITIVE_CLOSE_LINE, Flat(40, 1.2));
    if (news)
        Line(PRIMITIVE_NEWS, Flat(3, 0));
    CRGraphLayer* layer = Layer();
    // Computes the mapping without painting, so the layer's height can differ from the image
    // height that Paint uses.
    layer->UpdatePaintProperties(QRect(0, 0, 400, height));
    const LayerPaintState& state = layer->PaintState();
    QCOMPARE(state.barsOnScreen, 40);
    QCOMPARE(state.firstVisible, 0);
    QCOMPARE(state.barWidth, 10.0f);
    // A column is the middle of its slot: bar 0 covers pixels 0 to 9 and lands on 5, bar 3 covers
    // 30 to 39 and lands on 35.
    QCOMPARE(LayerPainter::Column(QRect(0, 0, 400, height), state.barWidth, 40, 0), 5);
    QCOMPARE(LayerPainter::Column(QRect(0, 0, 400, height), state.barWidth, 40, 3), 35);
    // With precision 4, ten point sizes widen 1.2 to 1.199 and 1.201. The margins are 8 % of the
    // final range, so that range is 0.002 / 0.84 = 0.002381 and each margin 0.0001905, which gives
    // 1.1988095 and 1.2011905.
    QVERIFY(qAbs(layer->GetValueMin() - 1.1988095) < 1e-6);
    QVERIFY(qAbs(layer->GetValueMax() - 1.2011905) < 1e-6);
    const double scale = usable / (layer->GetValueMax() - layer->GetValueMin());
    // The scale is in pixels per value unit, about 84000 for the tall layer, so the tolerance is
    // relative rather than absolute.
    QVERIFY(qAbs(layer->GetScale() - scale) < 1e-6 * scale);
}

void tst_ChartPainting::candles_data()
{
    QTest::addColumn<int>("barsOnScreen");
    QTest::addColumn<bool>("falling");
    // The distance from the bar's column to the body's left edge; the next column, body, is the
    // distance from that left edge to the right one.
    QTest::addColumn<int>("half");
    QTest::addColumn<int>("body");
    QTest::addColumn<bool>("selected");
    QTest::newRow("w 9, falling") << 40 << true << 4 << 8 << false;
    QTest::newRow("w 9, rising") << 40 << false << 4 << 8 << false;
    // The w in the names is nine tenths of the slot: 400 / 118 = 3.39 pixels give 3.05, and 400 /
    // 90 = 4.44 give 4. Here the body spans x - 1 to x + 2, four pixels, since both edges count.
    QTest::newRow("w 3.05: no border") << 118 << true << 1 << 3 << false;
    QTest::newRow("w 4: border of 1") << 90 << true << 2 << 3 << false;
    QTest::newRow("w 9, falling, selected: hatched body") << 40 << true << 4 << 8 << true;
}

// A falling body is filled in the down colour, a rising one only outlined; wicks at the bar's
// column.
void tst_ChartPainting::candles()
{
    QFETCH(int, barsOnScreen);
    QFETCH(bool, falling);
    QFETCH(int, half);
    QFETCH(int, body);
    QFETCH(bool, selected);
    View(barsOnScreen);
    const Bar b = falling ? Bar { 1.8, 2.0, 1.0, 1.2 } : Bar { 1.2, 2.0, 1.0, 1.8 };
    // The flat neighbours at 1.0 stay at the foot of the range, so they cannot colour the row
    // through the middle of the tested body.
    std::vector<Bar> bars { { 1.0, 1.0, 1.0, 1.0 }, b, { 1.0, 1.0, 1.0, 1.0 } };
    Line(PRIMITIVE_CANDLES, bars)->SetSelected(selected);
    const QImage image = Paint();
    CRGraphLayer* layer = Layer();
    const int x = LayerPainter::Column(kRect, 400.0f / barsOnScreen, barsOnScreen, 1);
    const int yTop = layer->CalcY(1.8);
    const int yBottom = layer->CalcY(1.2);
    const int mid = (yTop + yBottom) / 2;
    if (selected) {
        // Looks only at the inside of the body, clear of the border: x - 3 to x + 2 for a half of
        // 4 and a body of 8. A hatch sets some of these six pixels but not all.
        const int run = RowRun(image, mid + 1, x - half + 1, x - half + body - 2, kDown);
        QVERIFY2(run > 0 && run < body - 2, qPrintable(QString::number(run)));
        return;
    }
    // Wicks above and below the body.
    QCOMPARE(At(image, x, (layer->CalcY(2.0) + yTop) / 2), kDown);
    QCOMPARE(At(image, x, (layer->CalcY(1.0) + yBottom) / 2), kDown);
    // The body's left edge, and nothing left of it.
    QCOMPARE(At(image, x - half, mid), kDown);
    QCOMPARE(At(image, x - half - 1, mid), kWhite);
    if (falling) {
        // The run takes in one pixel beyond each edge, so a body that is too wide fails as well as
        // one with a gap.
        QCOMPARE(RowRun(image, mid, x - half - 1, x - half + body + 1, kDown), body + 1);
    } else {
        // The outline of a rising candle is in the down colour too; only its inside stays white.
        QCOMPARE(At(image, x - half + body, mid), kDown);
        QCOMPARE(At(image, x - half + 1, mid), kWhite);
    }
}

// Bars narrower than a pixel: each column shows one span. A dot series drawn before the candles
// at the same bars leaves the candles' columns alone.
void tst_ChartPainting::narrowCandlesKeepTheirColumn()
{
    // 400 / 363 is 1.10 pixels per bar, and nine tenths of that is 0.99, just under the one pixel
    // where bodies end.
    View(363);
    std::vector<Bar> candles;
    for (int i = 0; i < 363; ++i)
        candles.push_back({ 1.5, 2.0, 1.0, 1.5 });
    Line(PRIMITIVE_DOTS, Flat(363, 1.1), 0x10A010, 0x10A010);
    Line(PRIMITIVE_CANDLES, candles);
    const QImage image = Paint();
    CRGraphLayer* layer = Layer();
    const float width = 400.0f / 363;
    const int top = layer->CalcY(2.0);
    const int bottom = layer->CalcY(1.0);
    for (int i : { 10, 100, 200, 300 }) {
        const int x = LayerPainter::Column(kRect, width, 363, i);
        // The range of 1.0 to 2.0 takes 84 % of the 200 rows, 168, so the dots at 1.1 lie about 17
        // rows above the bottom. Stopping 20 rows short keeps them out of the count.
        QVERIFY2(ColumnRun(image, x, top, bottom - 20, kDown) > (bottom - 20 - top) / 2,
            qPrintable(QString::number(i)));
    }
}

// Two bars per column: the column's span, and the lines from the next column's first value to its
// ends; no segment joins the columns otherwise.
void tst_ChartPainting::closeLineMerging()
{
    View(800);
    std::vector<Bar> bars;
    for (int i = 0; i < 800; ++i) {
        const double v = i % 2 == 0 ? 1.0 : 2.0;
        bars.push_back({ v, v, v, v });
    }
    Line(PRIMITIVE_CLOSE_LINE, bars);
    const QImage image = Paint();
    CRGraphLayer* layer = Layer();
    const int top = layer->CalcY(2.0);
    const int bottom = layer->CalcY(1.0);
    // Even indices, so that i and i + 1 are the two bars of one column: 2 and 3 share a column and
    // hold 1.0 and 2.0, the whole span between top and bottom.
    for (int i : { 2, 100, 500 }) {
        const int x = LayerPainter::Column(kRect, 0.5f, 800, i);
        QCOMPARE(LayerPainter::Column(kRect, 0.5f, 800, i + 1), x);
        QCOMPARE(ColumnRun(image, x, top, bottom, kDown), bottom - top + 1);
    }
}

void tst_ChartPainting::selectedLineBlinks_data()
{
    QTest::addColumn<bool>("selected");
    QTest::newRow("plain line stays solid") << false;
    QTest::newRow("selected line blinks") << true;
}

// A selected line alternates between dash-dot-dot and dotted on successive paints.
void tst_ChartPainting::selectedLineBlinks()
{
    QFETCH(bool, selected);
    std::vector<Bar> bars;
    // Only the first bar differs. It gives the layer a real range, and its climb ends at column
    // 15, well before the pixels counted from 50 on.
    for (int i = 0; i < 40; ++i)
        bars.push_back(i == 0 ? Bar { 1.0, 1.0, 1.0, 1.0 } : Bar { 2.0, 2.0, 2.0, 2.0 });
    Line(PRIMITIVE_CLOSE_LINE, bars)->SetSelected(selected);
    // The pattern changes with every paint, so these must be the first two paints of this line;
    // one more before them would swap the two counts.
    const QImage first = Paint();
    const QImage second = Paint();
    const int y = Layer()->CalcY(2.0);
    // 300 pixels are 30 segments of 10. The window starts in the middle of the segment from 45 to
    // 55, but as its length is a multiple of 10, the cut pieces at both ends add up to a whole
    // one: 30 * 6 = 180 and 30 * 4 = 120.
    const int run0 = RowRun(first, y, 50, 349, kDown);
    const int run1 = RowRun(second, y, 50, 349, kDown);
    if (!selected) {
        QCOMPARE(run0, 300);
        QCOMPARE(run1, 300);
        return;
    }
    // Each 10-pixel segment starts its pattern anew: dash-dot-dot (4, 2, 1, 2, 1) sets 6 of its
    // pixels, dotted (1, 2) 4.
    QCOMPARE(run0, 180);
    QCOMPARE(run1, 120);
}

void tst_ChartPainting::levels_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QRgb>("crossing");
    QTest::addColumn<int>("thickness");
    // The level at 0 is painted over the series and any other level under it, so the colour at the
    // crossing tells the order of painting.
    QTest::newRow("0 over the series") << 0.0 << false << QRgb(0x20A020) << 1;
    QTest::newRow("0.5 under the series") << 0.5 << false << kDown << 1;
    QTest::newRow("selected: orange, 2 wider") << 0.5 << true << kDown << 3;
}

void tst_ChartPainting::levels()
{
    QFETCH(double, level);
    QFETCH(bool, selected);
    QFETCH(QRgb, crossing);
    QFETCH(int, thickness);
    std::vector<Bar> bars;
    for (int i = 0; i < 40; ++i) {
        // Rises from -1.0 at bar 0 to 0.95 at bar 39, passing 0 at bar 20 and 0.5 at bar 30, so
        // both levels are met exactly on a bar.
        const double v = (i - 20) * 0.05;
        bars.push_back({ v, v, v, v });
    }
    CRPrimitive* line = Line(PRIMITIVE_CLOSE_LINE, bars);
    line->AddHLine(level);
    line->SetLevelColor(QColor(QRgb(0x20A020)));
    line->SetSelected(selected);
    const QImage image = Paint();
    const int y = Layer()->CalcY(level);
    const QRgb color = selected ? QRgb(0xFFC78F) : QRgb(0x20A020);
    // Pixel 2 lies left of the first bar's column at 5, where only the level line can be.
    QCOMPARE(At(image, 2, y), color);
    QCOMPARE(ColumnRun(image, 2, y - 3, y + 3, color), thickness);
    // Where the rising close line crosses the level.
    const int x = LayerPainter::Column(kRect, 10.0f, 40, 20 + int(std::lround(level / 0.05)));
    if (!selected)
        QCOMPARE(At(image, x, y), crossing);
}

void tst_ChartPainting::dots_data()
{
    QTest::addColumn<int>("barsOnScreen");
    QTest::addColumn<int>("pixels");
    // A 6 by 6 square without its four corners, 32 pixels, approximates the circle; the check
    // allows 4 more or fewer.
    QTest::newRow("width 10: circles") << 40 << 6 * 6 - 4;
    QTest::newRow("width 3.3: points") << 120 << 1;
}

// Dots are circles of half the bar width, single points while the bar is under 4 pixels.
void tst_ChartPainting::dots()
{
    QFETCH(int, barsOnScreen);
    QFETCH(int, pixels);
    View(barsOnScreen);
    // The values are far apart, 84 rows from one to the next, so the neighbours' dots stay outside
    // the 13 rows searched around the middle one.
    std::vector<Bar> bars { { 1, 1, 1, 1 }, { 2, 2, 2, 2 }, { 3, 3, 3, 3 } };
    Line(PRIMITIVE_DOTS, bars);
    const QImage image = Paint();
    const int x = LayerPainter::Column(kRect, 400.0f / barsOnScreen, barsOnScreen, 1);
    const int y = Layer()->CalcY(2.0);
    QCOMPARE(At(image, x, y), kDown);
    int around = 0;
    for (int dy = -6; dy <= 6; ++dy)
        around += RowRun(image, y + dy, x - 6, x + 6, kDown);
    QVERIFY2(qAbs(around - pixels) <= 4, qPrintable(QString::number(around)));
}

// A histogram bar runs from its value to the border value's row.
void tst_ChartPainting::histogram()
{
    // Only the close matters here. The -1 makes one bar hang below the border row, which is why
    // the rows are put in order with min and max below.
    std::vector<Bar> bars { { 0, 0, 0, 1 }, { 0, 0, 0, -1 }, { 0, 0, 0, 2 } };
    CRPrimitive* line = Line(PRIMITIVE_HISTOGRAM, bars);
    line->GetDpa()->typeBorder = 0;
    const QImage image = Paint();
    CRGraphLayer* layer = Layer();
    const int base = layer->CalcY(0);
    for (int i = 0; i < 3; ++i) {
        const int x = LayerPainter::Column(kRect, 10.0f, 40, i);
        const int y = layer->CalcY(bars[size_t(i)].close);
        QCOMPARE(ColumnRun(image, x, std::min(y, base), std::max(y, base), kDown), qAbs(base - y) + 1);
        // The neighbouring pixel must stay white: at weight 1 the bar is a single column and does
        // not fill its slot.
        QCOMPARE(At(image, x + 1, y), kWhite);
    }
}

// Open to the left, close to the right, the range at the bar's column; up pen for rising bars.
void tst_ChartPainting::ohlcBars()
{
    std::vector<Bar> bars { { 1.8, 2.0, 1.0, 1.2 }, { 1.2, 2.0, 1.0, 1.8 } };
    Line(PRIMITIVE_OHLC, bars);
    const QImage image = Paint();
    CRGraphLayer* layer = Layer();
    const int x0 = LayerPainter::Column(kRect, 10.0f, 40, 0);
    const int x1 = LayerPainter::Column(kRect, 10.0f, 40, 1);
    QCOMPARE(At(image, x0 - 5, layer->CalcY(1.8)), kDown);
    // Bar 0 closes where bar 1 opens, at 1.2, and pixel x0 + 5 is the same as x1 - 5. Stopping at
    // x0 + 4 stays clear of the other bar's tick and its up colour.
    QCOMPARE(At(image, x0 + 4, layer->CalcY(1.2)), kDown);
    QCOMPARE(At(image, x0 + 4, layer->CalcY(1.8)), kWhite);
    QCOMPARE(At(image, x1 - 5, layer->CalcY(1.2)), kUp);
    QCOMPARE(At(image, x1 + 5, layer->CalcY(1.8)), kUp);
    QCOMPARE(ColumnRun(image, x1, layer->CalcY(2.0), layer->CalcY(1.0), kUp),
        layer->CalcY(1.0) - layer->CalcY(2.0) + 1);
}

// A day box fills from its slot's left boundary to the next bar's, in the up colour when the close
// is above the open; the high-low frame around it.
void tst_ChartPainting::rangeBoxes()
{
    // The third bar is there to give the second box a next bar at whose boundary it can end.
    std::vector<Bar> bars { { 1.2, 2.0, 1.0, 1.8 }, { 1.8, 2.0, 1.0, 1.2 }, { 1.5, 1.5, 1.5, 1.5 } };
    Line(PRIMITIVE_RANGE_BOXES, bars);
    const QImage image = Paint();
    CRGraphLayer* layer = Layer();
    const int mid = (layer->CalcY(1.8) + layer->CalcY(1.2)) / 2;
    // The boxes cover whole slots, 0 to 10 and 10 to 20, so 5 and 15 lie inside them. The first
    // bar rises, the second falls.
    QCOMPARE(At(image, 5, mid), kUp);
    QCOMPARE(At(image, 15, mid), kDown);
    // Between the open-close body and the high only the frame is painted: its left edge shows at
    // pixel 0, while the middle of the slot stays white.
    QCOMPARE(At(image, 0, (layer->CalcY(2.0) + layer->CalcY(1.8)) / 2), kUp);
    QCOMPARE(At(image, 5, (layer->CalcY(2.0) + layer->CalcY(1.8)) / 2), kWhite);
}

// The area under a filled line takes the up colour; the line itself the down colour.
void tst_ChartPainting::filledArea()
{
    std::vector<Bar> bars;
    // The single close at 1.0 stretches the range downwards, so the line at 2.0 runs near the top
    // and leaves a tall area to fill.
    for (int i = 0; i < 40; ++i)
        bars.push_back({ 2, 2, 2, i == 0 ? 1.0 : 2.0 });
    Line(PRIMITIVE_AREA, bars, kDown, 0x80C0FF);
    const QImage image = Paint();
    CRGraphLayer* layer = Layer();
    const int y = layer->CalcY(2.0);
    const int x = LayerPainter::Column(kRect, 10.0f, 40, 20);
    QCOMPARE(At(image, x, y), kDown);
    // Halfway between the line and the foot of the layer, so the fill has to reach far below the
    // line and not just border it.
    QCOMPARE(At(image, x, (y + kRect.bottom()) / 2), QRgb(0x80C0FF));
    QCOMPARE(At(image, x, y - 5), kWhite);
}

// Of 30 news items only the newest 26 get a marker at the foot of the layer.
void tst_ChartPainting::newsMarkers()
{
    View(20);
    Line(PRIMITIVE_CLOSE_LINE, Flat(30, 1.5));
    CRPrimitive* news = Line(PRIMITIVE_NEWS, Flat(30, 0));
    QVERIFY(news->GetType() == PRIMITIVE_NEWS);
    const QImage image = Paint();
    const QImage marker(QStringLiteral(":/news.png"));
    QVERIFY(!marker.isNull());
    // Pixel (1, 2) of the marker image serves as its signature; the probes below look for that
    // same pixel on the chart.
    const QRgb face = marker.pixel(1, 2) & 0xFFFFFF;
    // The marker's top row is its height plus 3 above the last row of the layer; the 2 then leads
    // to the sampled row of the image.
    const int row = kRect.bottom() - marker.height() - 3 + 2;
    for (int i = 0; i < 20; ++i) {
        const int x = LayerPainter::Column(kRect, 20.0f, 20, i);
        // The markers are centred on the bar's column, so the sampled pixel is one right of x -
        // width / 2. Of items 0 to 29 the newest 26 start at 30 - 26 = 4, so bars 0 to 3 must show
        // none.
        QCOMPARE(At(image, x - marker.width() / 2 + 1, row) == face, i >= 4);
    }
}

void tst_ChartPainting::linkFills_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("fillMode");
    QTest::addColumn<QRgb>("color");
    QTest::newRow("filled in the from line's colour") << 1 << 0 << kDown;
    QTest::newRow("filled in the to line's colour") << 1 << 1 << QRgb(0x2020A0);
    QTest::newRow("to below from: the from colour") << 1 << 2 << kDown;
    QTest::newRow("vertical lines only") << 0 << 0 << kDown;
}

// Two lines of one group that the owner links: the band between them filled bar to bar, or a
// vertical line at each bar.
void tst_ChartPainting::linkFills()
{
    QFETCH(int, flag);
    QFETCH(int, fillMode);
    QFETCH(QRgb, color);
    // Built by hand rather than with Line, which makes a group for each line: here both lines must
    // sit in one group, told apart by n and sharing the first series as handle.
    m_series.push_back(std::make_unique<Series>(QStringLiteral("BAND"), Flat(40, 2.0), kDown, kDown, 1, 1));
    m_series.push_back(
        std::make_unique<Series>(QStringLiteral("BAND"), Flat(40, 1.0), 0x2020A0, 0x2020A0, 1, 1));
    CRIndicator* group = m_chart->AddIndicator(m_series[0].get());
    for (int n = 0; n < 2; ++n) {
        CRPrimitive* line = group->AddPrimitive(Layer(), 0, n, PRIMITIVE_INDICATOR);
        line->SetHandle(m_series[0].get());
        line->Create(&m_series[size_t(n)]->array);
        line->TakePointCount();
        line->SyncInternalData();
        line->SetType(PRIMITIVE_INDICATOR);
        line->ClearPos();
        for (int i = 0; i < 40; ++i)
            line->AddPos(i);
    }
    // The link and the list are plain locals passed by pointer; they stay alive until the test
    // ends and so outlast the paint.
    coreIndicatorLinks link { 0, fillMode, 0, 1, flag };
    coreListIndicatorLinks list;
    list.count = 1;
    list.list = &link;
    group->SetLinks(&list);
    const QImage image = Paint();
    CRGraphLayer* layer = Layer();
    QCOMPARE(int(layer->PaintState().links.size()), 1);
    const int mid = (layer->CalcY(2.0) + layer->CalcY(1.0)) / 2;
    const int x = LayerPainter::Column(kRect, 10.0f, 40, 10);
    QCOMPARE(At(image, x, mid), color);
    // Bar 10 is at column 105, so x - 5 is 100, halfway to bar 9. A filled band covers it, whereas
    // separate vertical lines leave it white.
    QCOMPARE(At(image, x - 5, mid), flag ? color : kWhite);
    // Nothing left of the first linked bar.
    QCOMPARE(At(image, 2, mid), kWhite);
}

void tst_ChartPainting::gameModePanel_data()
{
    QTest::addColumn<bool>("gameMode");
    QTest::newRow("game mode") << true;
    QTest::newRow("trading") << false;
}

// In game mode the banner sits centred at row 23 with its text in black.
void tst_ChartPainting::gameModePanel()
{
    QFETCH(bool, gameMode);
    ZQEvent event;
    std::memset(&event, 0, sizeof event);
    // The event is addressed to the module, not to one window; the chart is expected to follow.
    event.receiverInterface = ChartFixture::module()->GetModuleInterface();
    event.receiverObject = ChartFixture::module();
    event.code = gameMode ? 1001 : 1002;
    QCOMPARE(ChartFixture::send(CORE_RECIVE_EVENT, P(&event)), 0);
    QCOMPARE(m_chart->IsInGameMode(), gameMode);
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        Layer()->DrawGameModePanel(painter);
    }
    const QImage banner(QStringLiteral(":/GameModePanel.png"));
    QVERIFY(!banner.isNull());
    // 399 - width + 1 is the free width of the 400 pixels; half of it lies left of the banner.
    const int left = (399 - banner.width() + 1) / 2;
    if (!gameMode) {
        QCOMPARE(Count(image, kWhite), 400 * 200);
        return;
    }
    QCOMPARE(At(image, left + 3, 23 + 3), banner.pixel(3, 3) & 0xFFFFFF);
    QCOMPARE(At(image, left - 1, 23 + 3), kWhite);
    // The text is recognised by its darkness alone, so the check depends neither on the font nor
    // on the exact wording.
    int dark = 0;
    for (int y = 23; y < 23 + banner.height(); ++y)
        for (int x = left; x < left + banner.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 80;
    QVERIFY(dark > 20);
    // The module outlives this test, so the mode is switched off again for the tests that follow.
    event.code = 1002;
    QCOMPARE(ChartFixture::send(CORE_RECIVE_EVENT, P(&event)), 0);
}

// The area paints the week-end banner after its lines: a line crossing it leaves its text whole.
void tst_ChartPainting::gameModePanelOverLines()
{
    ZQEvent event;
    std::memset(&event, 0, sizeof event);
    event.receiverInterface = ChartFixture::module()->GetModuleInterface();
    event.receiverObject = ChartFixture::module();
    event.code = 1001;
    QCOMPARE(ChartFixture::send(CORE_RECIVE_EVENT, P(&event)), 0);
    QVERIFY(m_chart->IsInGameMode());
    // The banner on plain white is the reference that the full picture is compared with.
    QImage alone(400, 200, QImage::Format_RGB32);
    alone.fill(Qt::white);
    {
        QPainter painter(&alone);
        Layer()->DrawGameModePanel(painter);
    }
    // A step in the middle of the view: the line climbs through the banner's columns.
    View(40);
    // The climb runs between bar 19 at column 195 and bar 20 at 205, in the middle of the image
    // and so behind the centred banner.
    std::vector<Bar> step = Flat(20, 1.0);
    const std::vector<Bar> high = Flat(20, 2.0);
    step.insert(step.end(), high.begin(), high.end());
    Line(PRIMITIVE_CLOSE_LINE, step, kDown, kDown, 3);
    QImage shown(400, 200, QImage::Format_RGB32);
    shown.fill(Qt::white);
    {
        QPainter painter(&shown);
        CRGraphArea* area = m_chart->GetArea(0);
        // The area is given the rectangle of the whole image, so its layer and banner land on the
        // same pixels as in the reference.
        area->SetRect(kRect);
        area->Draw(painter, false);
    }
    // Switched off before the pixel checks, because a failing check returns from the test at once
    // and would leave the mode on.
    event.code = 1002;
    QCOMPARE(ChartFixture::send(CORE_RECIVE_EVENT, P(&event)), 0);

    const QImage banner(QStringLiteral(":/GameModePanel.png"));
    QVERIFY(!banner.isNull());
    const QRect panel((399 - banner.width() + 1) / 2, 23, banner.width(), banner.height());
    // The line runs above and below the banner in the same columns.
    int above = 0;
    int below = 0;
    for (int x = panel.left(); x <= panel.right(); ++x) {
        for (int y = 0; y < panel.top(); ++y)
            above += At(shown, x, y) == kDown;
        for (int y = panel.bottom() + 1; y < 200; ++y)
            below += At(shown, x, y) == kDown;
    }
    QVERIFY(above > 0);
    QVERIFY(below > 0);
    // Inside it the banner and its text are as they are drawn alone.
    int text = 0;
    for (int y = panel.top(); y <= panel.bottom(); ++y)
        for (int x = panel.left(); x <= panel.right(); ++x) {
            // Pixels of the banner that are not fully opaque mix with what lies behind them, and
            // the line lies behind in only one of the pictures, so they cannot be compared.
            if (qAlpha(banner.pixel(x - panel.left(), y - panel.top())) < 255)
                continue;
            text += qGray(alone.pixel(x, y)) < 60;
            QCOMPARE(At(shown, x, y), At(alone, x, y));
        }
    QVERIFY(text > 20);
}

// A window that loads a desktop, and a layer without lines, paint nothing.
void tst_ChartPainting::nothingWhileLoadingOrEmpty()
{
    QCOMPARE(Count(Paint(), kWhite), 400 * 200);
    Line(PRIMITIVE_CLOSE_LINE, Flat(40, 1.5));
    // Proves that the same window does paint once it has a line, so that white at the end is not
    // simply how this chart looks.
    QVERIFY(Count(Paint(), kWhite) < 400 * 200);
    ZqTest::SerializerFile file(m_fixture.core(), m_fixture.core().root() + QStringLiteral("/desk.xml"));
    std::unique_ptr<CXMLWorkData> root = file.node("Desk");
    coreSzNode node {};
    root->fillNodeData(node);
    QCOMPARE(ChartFixture::send(CORE_LOAD_DESKTOP, P(m_chart.data()), reinterpret_cast<ZQ_LPARAM>(&node)), 0);
    // The load has begun and is not finished at this point; the last paint depends on the window
    // still being in that state.
    QVERIFY(m_chart->IsLoading());
    QCOMPARE(Count(Paint(), kWhite), 400 * 200);
}

void tst_ChartPainting::columnsStepAsColumn_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("bars");
    QTest::newRow("more bars than pixels") << QRect(60, 0, 1797, 900) << 100000;
    QTest::newRow("wide bars") << QRect(3, 0, 397, 200) << 40;
    QTest::newRow("one bar") << QRect(0, 0, 1920, 10) << 1;
    QTest::newRow("width a multiple of the bars") << QRect(10, 0, 400, 10) << 200;
    // An empty QRect has right() one less than left(), so the bar width becomes 0 and the slots
    // have no width to step by.
    QTest::newRow("empty rectangle") << QRect(50, 0, 0, 10) << 7;
    // Right lies left of left here: 100 - 300 + 1 = -199 pixels over 9 bars, a negative bar width.
    QTest::newRow("inverted rectangle") << QRect(QPoint(300, 0), QPoint(100, 10)) << 9;
    QTest::newRow("no bars") << QRect(0, 0, 300, 10) << 0;
}

// The painter's pass walks the columns slot by slot; each must be the one Column computes,
// past the screen too, where the lines' outside slots are.
void tst_ChartPainting::columnsStepAsColumn()
{
    QFETCH(QRect, rect);
    QFETCH(int, bars);
    // Without bars the width is 0 instead of a division by zero, and the loop still compares 500
    // slots.
    const float barWidth = bars > 0 ? float(rect.right() - rect.left() + 1) / float(bars) : 0.0f;
    LayerPainter::Columns columns(rect, barWidth, bars);
    // Next runs once after each comparison, so slot 0 is checked before the first step. The
    // columns are stepped from the start and never reset, so a drift adds up and shows in the
    // later slots.
    for (int i = 0; i < bars + 500; ++i, columns.Next())
        QCOMPARE(columns.Get(), LayerPainter::Column(rect, barWidth, bars, i));
}

void tst_ChartPainting::stampedLinesMatchDrawnLines_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("antialiased");
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<int>("format");
    QTest::addColumn<QPoint>("origin");
    // A default QRect is not valid, which the test reads as "set no clip".
    const QRect none;
    const int rgb = QImage::Format_RGB32;
    const int argb = QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("dotted row") << QPoint(3, 20) << QPoint(190, 20) << 1.0 << int(Qt::DotLine) << false
                                << none << rgb << QPoint();
    QTest::newRow("bold dotted row") << QPoint(3, 21) << QPoint(191, 21) << 2.0 << int(Qt::DotLine) << false
                                     << none << rgb << QPoint();
    // Qt starts a dash pattern at the first point of the line, so drawing from right to left puts
    // the gaps elsewhere than the same row drawn from left to right.
    QTest::newRow("row drawn right to left")
        << QPoint(150, 9) << QPoint(7, 9) << 1.0 << int(Qt::DotLine) << false << none << rgb << QPoint();
    QTest::newRow("dotted column") << QPoint(40, 2) << QPoint(40, 110) << 1.0 << int(Qt::DotLine) << false
                                   << none << rgb << QPoint();
    QTest::newRow("column drawn upwards")
        << QPoint(41, 100) << QPoint(41, 3) << 2.0 << int(Qt::DashLine) << false << none << rgb << QPoint();
    QTest::newRow("solid tick") << QPoint(10, 30) << QPoint(16, 30) << 1.0 << int(Qt::SolidLine) << false
                                << none << rgb << QPoint();
    QTest::newRow("a point") << QPoint(10, 30) << QPoint(10, 30) << 1.0 << int(Qt::DotLine) << false << none
                             << rgb << QPoint();
    QTest::newRow("clipped") << QPoint(0, 50) << QPoint(199, 50) << 2.0 << int(Qt::DotLine) << false
                             << QRect(33, 40, 101, 30) << rgb << QPoint();
    QTest::newRow("onto alpha") << QPoint(5, 60) << QPoint(180, 60) << 1.0 << int(Qt::DashDotLine) << false
                                << none << argb << QPoint();
    // The image is 200 by 120 pixels; this line begins 30 pixels before it and ends beyond it, so
    // the pattern must enter the image at the right phase.
    QTest::newRow("past the edge") << QPoint(-30, 70) << QPoint(250, 70) << 1.0 << int(Qt::DotLine) << false
                                   << none << rgb << QPoint();
    QTest::newRow("row from the left edge")
        << QPoint(0, 0) << QPoint(199, 0) << 2.0 << int(Qt::DotLine) << false << none << rgb << QPoint();
    QTest::newRow("column to the bottom edge")
        << QPoint(0, 0) << QPoint(0, 119) << 1.0 << int(Qt::DotLine) << false << none << rgb << QPoint();
    QTest::newRow("column at the right edge")
        << QPoint(199, 119) << QPoint(199, 1) << 2.0 << int(Qt::DotLine) << false << none << rgb << QPoint();
    // The origin moves the painter, so the pixels touched are no longer the coordinates passed in:
    // row 20 is painted at 17.
    QTest::newRow("shifted painter") << QPoint(3, 20) << QPoint(150, 20) << 2.0 << int(Qt::DotLine) << false
                                     << none << rgb << QPoint(7, -3);
    QTest::newRow("shifted past the edge") << QPoint(3, 20) << QPoint(150, 20) << 1.0 << int(Qt::DotLine)
                                           << false << none << rgb << QPoint(-5, 0);
    QTest::newRow("slanted, drawn") << QPoint(3, 3) << QPoint(150, 90) << 1.0 << int(Qt::DotLine) << false
                                    << none << rgb << QPoint();
    QTest::newRow("antialiased, drawn")
        << QPoint(3, 80) << QPoint(150, 80) << 2.0 << int(Qt::DotLine) << true << none << rgb << QPoint();
}

// The same line at odd and even offsets, with another pen between, so that the copies come from
// the kept strips: every pixel as drawLine paints it.
void tst_ChartPainting::stampedLinesMatchDrawnLines()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(double, width);
    QFETCH(int, style);
    QFETCH(bool, antialiased);
    QFETCH(QRect, clip);
    QFETCH(int, format);
    QFETCH(QPoint, origin);
    const QPen pen(QBrush(QColor(0x335577)), width, Qt::PenStyle(style), Qt::SquareCap, Qt::BevelJoin);
    // A second pen with its own colour, drawn after each line, makes the stamp change pens back
    // and forth on every round.
    const QPen other(QBrush(QColor(0xCC2200)), 1.0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    // The first shift comes back as the fourth, after two others, and the last one moves to the
    // left, so repeated, odd, even and negative offsets all occur.
    const QList<QPoint> shifts { QPoint(0, 0), QPoint(1, 3), QPoint(6, 0), QPoint(0, 0), QPoint(-3, 7) };
    auto paint = [&](bool stamped) {
        QImage image(200, 120, QImage::Format(format));
        // The ground differs from pixel to pixel, so a copy that carried background along or wrote
        // into the gaps would show. Alpha for the other format falls from 255 to 136 at the last
        // row, never to 0.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(
                    x, y, qRgba(x, y, (x * y) & 0xFF, format == QImage::Format_RGB32 ? 255 : 255 - y));
        // One stamp serves all shifts of an image, so what it keeps from the first line is there
        // for the later ones.
        LineStamp stamp;
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        painter.translate(origin);
        if (clip.isValid())
            painter.setClipRect(clip);
        for (const QPoint& shift : shifts) {
            painter.setPen(pen);
            stamped ? stamp.DrawLine(painter, from + shift, to + shift)
                    : painter.drawLine(from + shift, to + shift);
            painter.setPen(other);
            const QPoint a(5 + shift.x(), 100 + shift.y());
            const QPoint b(120 + shift.x(), 100 + shift.y());
            stamped ? stamp.DrawLine(painter, a, b) : painter.drawLine(a, b);
        }
        return image;
    };
    const QImage drawn = paint(false);
    const QImage stamped = paint(true);
    // Stops at the first pixel that differs and reports both values in hexadecimal, since QFAIL
    // returns from the test.
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != stamped.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: drawn %3, stamped %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(drawn.pixel(x, y), 8, 16)
                                     .arg(stamped.pixel(x, y), 8, 16)));
}

// The macro creates the application object before the test object, which the QWidget member needs.
// The moc output is included here because the Q_OBJECT class is declared in a source file and not
// in a header.
QTEST_MAIN(tst_ChartPainting)
#include "tst_chartpainting.moc"
