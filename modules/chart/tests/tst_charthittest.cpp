/*
 * Checks which chart line a layer finds under the pointer and which tool tip text comes of it.
 * init() makes a chart window of 40 bars and cleanup() deletes it before the series its lines
 * read. A hit test adds lines, calls UpdatePaintProperties() or draws the window so that column
 * widths and value rows are known, and then turns a slot and a value into a point with
 * LayerPainter::Column() and CalcY(). IsPrimitiveUnderMouse() asks about one line and writes into
 * the layer's own tip text, while GetToolTipInfo() answers for the whole layer at a point.
 */
#include "modules/chart/painting/layerpainter.h"
#include "modules/chart/painting/layerpaintstate.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/tests/chartseries.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/trade/ctradeposition.h"
#include "services/files/desktop.h"
#include "testsupport/fixtures/fixturetradedesk.h"

#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

// The enum travels through QVariant in the data tables, so addColumn() and QFETCH need it declared
// as a metatype.
Q_DECLARE_METATYPE(PRIMITIVE_TYPES)

namespace {
// 400 columns shared by 40 bars make each bar 10 columns wide, which X() and the fixed columns in
// the data tables rely on.
const QRect kRect(0, 0, 400, 200);
// Midnight UTC, 1000 days after the epoch, which is 9/27/1972; slot 2 of a daily series is
// therefore 9/29/1972, and slot 2 of a minute series is 0:02:00 on the first day.
constexpr int64_t kStart = 86400 * 1000;
} // namespace

// Which line lies under the pointer and what its tool tip says, on a chart window of the module
// on the kit's fake core: 40 bars over 400 pixels, slot i at column 5 + 10 i.
class tst_ChartHitTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ptInLine_data();
    void ptInLine();
    void ptInRect_data();
    void ptInRect();
    void hits_data();
    void hits();
    void rangeBoxesNarrowerThanAPixel();
    void linesNarrowerThanTheTolerance_data();
    void linesNarrowerThanTheTolerance();
    void newsMarkers_data();
    void newsMarkers();
    void toolTipTexts_data();
    void toolTipTexts();
    void toolTipJoinsHits();
    void toolTipTakesTheTradeTip();
    void toolTipOverValueScale();

private:
    // Makes a series, keeps it in m_series and adds a line over it to the first layer. Lines are
    // added in call order, which is also the order of their tips.
    CRPrimitive* Line(PRIMITIVE_TYPES type, const std::vector<ChartBar>& bars, int precision = 4,
        char period = 'D', const QString& description = QStringLiteral("Desc"));
    CRGraphLayer* Layer() const { return m_chart->GetArea(0)->GetLayers().front(); }
    // Column of a slot's middle, valid just for kRect with 40 bars: slot 2 gives 25, slot 10 gives
    // 105. Tests with another bar count or rectangle must call LayerPainter::Column() with the
    // painted state instead.
    int X(int slot) const { return LayerPainter::Column(kRect, 10.0f, 40, slot); }

    ChartFixture m_fixture;
    QWidget m_host;
    // A QPointer, so it turns null by itself when the window is deleted and cleanup() can test it.
    QPointer<CRGraphWidget> m_chart;
    // The chart's lines get plain pointers to these series, so the test owns them and must keep
    // them until the window is gone.
    std::vector<std::unique_ptr<ChartSeries>> m_series;
    std::unique_ptr<NewsSeries> m_news;
};

void tst_ChartHitTest::initTestCase()
{
    QVERIFY(m_fixture.start());
    m_host.resize(400, 300);
}

// Also called from toolTipTakesTheTradeTip() to make a second window in the middle of a test, so
// it must not assume that it runs once per test.
void tst_ChartHitTest::init()
{
    m_chart = m_fixture.create(&m_host);
    QVERIFY(m_chart);
    m_chart->resize(400, 300);
    SetChartView(m_chart, 40);
}

void tst_ChartHitTest::cleanup()
{
    // The window goes first, because its lines still point at the series released below.
    if (m_chart)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_chart.data()));
    m_series.clear();
    m_news.reset();
    m_fixture.core().clear();
}

CRPrimitive* tst_ChartHitTest::Line(PRIMITIVE_TYPES type, const std::vector<ChartBar>& bars, int precision,
    char period, const QString& description)
{
    // The name is built from the size before the new element is added, so the first series is S0;
    // the histogram tips expect that name. Period 'I' spaces the bars 60 seconds apart, other
    // periods a day apart.
    m_series.push_back(std::make_unique<ChartSeries>(QStringLiteral("S%1").arg(m_series.size()), bars,
        precision, period, kStart, period == 'I' ? 60 : 86400));
    return AddChartLine(m_chart, Layer(), m_series.back().get(), type, false, description);
}

void tst_ChartHitTest::ptInLine_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<bool>("hit");
    // The three rows around column 10 are not symmetric: with tolerance 5, column 15 hits and
    // column 5 misses although both are 5 away. The distance is measured to a line that lies about
    // half a column to the right of column 10.
    const QRect vertical(QPoint(10, 0), QPoint(10, 100));
    QTest::newRow("vertical, 4.50 right") << vertical << QPoint(15, 50) << 5 << true;
    QTest::newRow("vertical, 5.48 left") << vertical << QPoint(5, 50) << 5 << false;
    QTest::newRow("vertical, 5.50 right") << vertical << QPoint(16, 50) << 5 << false;
    // A single row behaves the same way vertically: 6 rows below still hits, while above it 4 rows
    // hit and 5 miss.
    const QRect flat(QPoint(0, 0), QPoint(99, 0));
    QTest::newRow("one row, 6 below") << flat << QPoint(50, 6) << 5 << true;
    QTest::newRow("one row, 4 above") << flat << QPoint(50, -4) << 5 << true;
    QTest::newRow("one row, 5 above") << flat << QPoint(50, -5) << 5 << false;
    // A distance equal to the tolerance is a miss, as 4 rows off hits and 5 rows off does not. The
    // ends, in contrast, are widened by the tolerance inclusively: columns -5 and 105 hit, 106
    // misses.
    const QRect horizontal(0, 10, 100, 0);
    QTest::newRow("horizontal, 4 rows off") << horizontal << QPoint(50, 14) << 5 << true;
    QTest::newRow("horizontal, 5 rows off") << horizontal << QPoint(50, 15) << 5 << false;
    QTest::newRow("horizontal, left of the start") << horizontal << QPoint(-5, 10) << 5 << true;
    QTest::newRow("horizontal, at the widened end") << horizontal << QPoint(105, 10) << 5 << true;
    QTest::newRow("horizontal, past the widened end") << horizontal << QPoint(106, 10) << 5 << false;
    // On a 45 degree line a point 7 rows off is 7 / 1.414 = 4.95 away and hits, 8 rows off is 5.66
    // away and misses. The point (106, 106) lies on the extended line but beyond the widened end,
    // so distance alone is not enough for a hit.
    const QRect sloped(QPoint(0, 0), QPoint(99, 99));
    QTest::newRow("sloped, on the line") << sloped << QPoint(50, 50) << 5 << true;
    QTest::newRow("sloped, 4.95 off") << sloped << QPoint(50, 57) << 5 << true;
    QTest::newRow("sloped, 5.66 off") << sloped << QPoint(50, 58) << 5 << false;
    QTest::newRow("sloped, outside the bounds") << sloped << QPoint(106, 106) << 5 << false;
    QTest::newRow("sloped, reversed corners")
        << QRect(QPoint(99, 0), QPoint(0, 99)) << QPoint(50, 50) << 5 << true;
    // A box without width is hit through its tolerance; with tolerance 0 even a point on its own
    // column misses.
    const QRect column(10, 0, 0, 50);
    QTest::newRow("no width, inside the box") << column << QPoint(12, 20) << 5 << true;
    QTest::newRow("no width, no tolerance") << column << QPoint(10, 20) << 0 << false;
}

void tst_ChartHitTest::ptInLine()
{
    QFETCH(QRect, rect);
    QFETCH(QPoint, point);
    QFETCH(int, tolerance);
    QFETCH(bool, hit);
    QCOMPARE(CRGraphLayer::PtInLine(rect, point, tolerance), hit);
    // Both overloads must agree. QRect's bottomRight() is one less than left plus width, so the
    // box without width passes the corners (10, 0) and (9, 49), which run backwards.
    QCOMPARE(CRGraphLayer::PtInLine(rect.topLeft(), rect.bottomRight(), point, tolerance), hit);
}

void tst_ChartHitTest::ptInRect_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("hit");
    // Built from two corners, a QRect includes both of them: this one covers columns and rows 10
    // to 20, so (20, 20) is inside and row 21 is the first one outside.
    const QRect r(QPoint(10, 10), QPoint(20, 20));
    QTest::newRow("left edge") << r << QPoint(10, 15) << true;
    QTest::newRow("bottom right corner") << r << QPoint(20, 20) << true;
    QTest::newRow("one pixel left") << r << QPoint(9, 15) << false;
    QTest::newRow("one pixel below") << r << QPoint(15, 21) << false;
    QTest::newRow("reversed corners") << QRect(QPoint(20, 20), QPoint(10, 10)) << QPoint(15, 15) << true;
}

// The tolerance of 10 widens nothing.
void tst_ChartHitTest::ptInRect()
{
    QFETCH(QRect, rect);
    QFETCH(QPoint, point);
    QFETCH(bool, hit);
    QCOMPARE(CRGraphLayer::PtInRect(rect, point, 10), hit);
}

// Slots are 10 columns wide, so a dx of 5 reaches the border to the next slot. Slot 3 has its
// middle at 35; with dx 5 the pointer is on column 40, where the body of slot 4 begins.
void tst_ChartHitTest::hits_data()
{
    QTest::addColumn<PRIMITIVE_TYPES>("type");
    QTest::addColumn<int>("slot");
    // The pointer: dx from the slot's column, on the row of the value.
    QTest::addColumn<int>("dx");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("hit");
    // The leftmost slot is not found for histograms and dots, although the pointer is right on the
    // value; for candles it is.
    QTest::newRow("histogram, leftmost bar") << PRIMITIVE_HISTOGRAM << 0 << 0 << 1.6 << false;
    QTest::newRow("histogram, second bar") << PRIMITIVE_HISTOGRAM << 1 << 0 << 1.6 << true;
    QTest::newRow("candle, leftmost body") << PRIMITIVE_CANDLES << 0 << 0 << 1.5 << true;
    QTest::newRow("candle, the next body's left edge") << PRIMITIVE_CANDLES << 3 << 5 << 1.5 << true;
    QTest::newRow("candle, above the wick") << PRIMITIVE_CANDLES << 3 << 0 << 2.06 << false;
    // 1.9 is above the body, which ends at 1.6, so this hit comes from the wick, 4 columns away
    // and still near enough.
    QTest::newRow("candle, near the wick") << PRIMITIVE_CANDLES << 3 << 4 << 1.9 << true;
    QTest::newRow("dots, leftmost") << PRIMITIVE_DOTS << 0 << 0 << 1.6 << false;
    QTest::newRow("dots, inside the dot") << PRIMITIVE_DOTS << 2 << 1 << 1.6 << true;
    QTest::newRow("dots, beside the dot") << PRIMITIVE_DOTS << 2 << 3 << 1.6 << false;
    QTest::newRow("close line, on it") << PRIMITIVE_CLOSE_LINE << 2 << 3 << 1.6 << true;
    QTest::newRow("close line, far above") << PRIMITIVE_CLOSE_LINE << 2 << 3 << 1.9 << false;
    // The open tick points left and the close tick right of the bar, so 1.4 is looked up 5 columns
    // before the middle and 1.6 5 columns after it.
    QTest::newRow("bars, open tick") << PRIMITIVE_OHLC << 2 << -5 << 1.4 << true;
    QTest::newRow("bars, below the low") << PRIMITIVE_OHLC << 2 << 0 << 0.94 << false;
    QTest::newRow("bars, close tick") << PRIMITIVE_OHLC << 2 << 5 << 1.6 << true;
    QTest::newRow("type 8 never") << PRIMITIVE_RANGE_ONLY << 2 << 0 << 1.6 << false;
    QTest::newRow("range box, inside") << PRIMITIVE_RANGE_BOXES << 2 << 0 << 1.5 << true;
    QTest::newRow("range box, above the high") << PRIMITIVE_RANGE_BOXES << 2 << 0 << 2.06 << false;
}

// Open 1.4, high 2, low 1, close 1.6; a candle line beside every line gives the range 1 to 2.
void tst_ChartHitTest::hits()
{
    QFETCH(PRIMITIVE_TYPES, type);
    QFETCH(int, slot);
    QFETCH(int, dx);
    QFETCH(double, value);
    QFETCH(bool, hit);
    const std::vector<ChartBar> bars(40, ChartBar { 1.4, 2.0, 1.0, 1.6 });
    CRPrimitive* line = Line(type, bars);
    if (type != PRIMITIVE_CANDLES)
        Line(PRIMITIVE_RANGE_ONLY, bars);
    // Fills PaintState() and the value scale for this rectangle. CalcY() and the hit test read
    // them, so it has to run after the lines are added and before a point is computed.
    Layer()->UpdatePaintProperties(kRect);
    QCOMPARE(Layer()->PaintState().barWidth, 10.0f);
    // Rows grow downwards, so the lower value has the larger row. The check makes sure that open
    // and close are more than 20 rows apart; otherwise a tolerance of a few pixels could turn the
    // expected misses into hits.
    QVERIFY(Layer()->CalcY(1.4) - Layer()->CalcY(1.6) > 20);
    const QPoint point(X(slot) + dx, Layer()->CalcY(value));
    // The text lives in the layer between calls, so it is emptied to tell what this one call
    // wrote.
    Layer()->ToolTipText().clear();
    QCOMPARE(Layer()->IsPrimitiveUnderMouse(line, point, false), hit);
    // A hit writes a tip even when the call does not select, and a miss leaves the text empty.
    QCOMPARE(Layer()->ToolTipText().isEmpty(), !hit);
}

// 800 bars over 400 pixels: the walk meets a box whose two columns coincide and gives up.
void tst_ChartHitTest::rangeBoxesNarrowerThanAPixel()
{
    SetChartView(m_chart, 800);
    CRPrimitive* boxes
        = Line(PRIMITIVE_RANGE_BOXES, std::vector<ChartBar>(800, ChartBar { 1.4, 2.0, 1.0, 1.6 }));
    Layer()->UpdatePaintProperties(kRect);
    QCOMPARE(Layer()->PaintState().barsOnScreen, 800);
    QVERIFY(!Layer()->IsPrimitiveUnderMouse(boxes, QPoint(200, Layer()->CalcY(1.5)), false));
    // The same line is found again once 40 bars are shown, so the miss came from the half-pixel
    // bars and not from the data or the point.
    SetChartView(m_chart, 40);
    Layer()->UpdatePaintProperties(kRect);
    QVERIFY(Layer()->IsPrimitiveUnderMouse(boxes, QPoint(200, Layer()->CalcY(1.5)), false));
}

void tst_ChartHitTest::linesNarrowerThanTheTolerance_data()
{
    QTest::addColumn<PRIMITIVE_TYPES>("type");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("dx");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("hit");
    // The step from 1.2 to 1.8 is drawn from slot 200's column to slot 201's.
    for (PRIMITIVE_TYPES type : { PRIMITIVE_INDICATOR, PRIMITIVE_CLOSE_LINE }) {
        // Both types draw a line through the values and must give the same answers, so each row is
        // made once for either of them.
        const QByteArray kind = type == PRIMITIVE_INDICATOR ? "indicator" : "close line";
        QTest::newRow(kind + ", the step at its first column") << type << 200 << 0 << 1.5 << true;
        QTest::newRow(kind + ", the step at its last column") << type << 201 << 0 << 1.5 << true;
        QTest::newRow(kind + ", the step's top") << type << 201 << 1 << 1.78 << true;
        QTest::newRow(kind + ", the flat part") << type << 100 << 0 << 1.2 << true;
        QTest::newRow(kind + ", above the flat part") << type << 100 << 0 << 1.5 << false;
        // Slot 190 is ten columns before the step, where the line still runs at 1.2, so the row of
        // 1.5 is empty there.
        QTest::newRow(kind + ", beside the step") << type << 190 << 0 << 1.5 << false;
    }
}

// 400 bars over 400 pixels: a pointer on any column the step is drawn across hits the line,
// whichever slot the column's bar is.
void tst_ChartHitTest::linesNarrowerThanTheTolerance()
{
    QFETCH(PRIMITIVE_TYPES, type);
    QFETCH(int, slot);
    QFETCH(int, dx);
    QFETCH(double, value);
    QFETCH(bool, hit);
    SetChartView(m_chart, 400);
    // Slots 0 to 200 are at 1.2 and slots 201 to 399 at 1.8, which gives one step of 0.6 between
    // two neighbouring columns.
    std::vector<ChartBar> bars(400, ChartBar { 1.2, 1.2, 1.2, 1.2 });
    for (size_t i = 201; i < bars.size(); ++i)
        bars[i] = ChartBar { 1.8, 1.8, 1.8, 1.8 };
    CRPrimitive* line = Line(type, bars);
    // The second line stretches the scale to 1 to 2. It is of the type hits() shows is never hit,
    // so it cannot answer in place of the tested line.
    Line(PRIMITIVE_RANGE_ONLY, std::vector<ChartBar>(400, ChartBar { 1.4, 2.0, 1.0, 1.6 }));
    Layer()->UpdatePaintProperties(kRect);
    QCOMPARE(Layer()->PaintState().barsOnScreen, 400);
    QVERIFY(Layer()->CalcY(1.2) - Layer()->CalcY(1.5) > 20);
    // X() is tied to 40 bars, so the column is computed from the painted bar width here.
    const int x = LayerPainter::Column(kRect, Layer()->PaintState().barWidth, 400, slot) + dx;
    Layer()->ToolTipText().clear();
    QCOMPARE(Layer()->IsPrimitiveUnderMouse(line, QPoint(x, Layer()->CalcY(value)), true), hit);
    QCOMPARE(Layer()->ToolTipText().isEmpty(), !hit);
}

// The hit and the named point are separate results. At (105, 150) the pointer is above the marker,
// so there is no hit, yet point 2 is named because the column belongs to its marker. At column 98,
// the left border, there is neither.
void tst_ChartHitTest::newsMarkers_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // The news point named, -1 for a miss.
    QTest::addColumn<int>("point");
    QTest::addColumn<bool>("hit");
    // Slot 10's marker spans columns 98 to 112 and rows 177 to 195, borders excluded.
    QTest::newRow("inside the marker") << 105 << 190 << 2 << true;
    QTest::newRow("on its left border: no marker holds the pointer") << 98 << 190 << -1 << false;
    QTest::newRow("on its bottom border") << 105 << 195 << 2 << false;
    QTest::newRow("above it") << 105 << 150 << 2 << false;
    // Column 111 is nearer to slot 11, whose middle is 115, than to slot 10 at 105, but it is
    // still within the marker, so the marker decides and not the nearest slot.
    QTest::newRow("over the next slot, which has none: the marker holding the pointer")
        << 111 << 190 << 2 << true;
    QTest::newRow("far from any marker") << 135 << 190 << -1 << false;
}

// News every fifth slot, one title each: the marker under the pointer names its titles; a
// selecting test keeps the point it found, also on a miss of the marker itself.
void tst_ChartHitTest::newsMarkers()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, point);
    QFETCH(bool, hit);
    Line(PRIMITIVE_CANDLES, FlatBars(40, 1.5));
    std::vector<NewsSeries::Item> items;
    // Item k belongs to the bar of slot 5 k and is published at 9 * 3600 + 30 * 60 seconds after
    // midnight, hence the 09:30 in the tip.
    for (int k = 0; k < 8; ++k)
        items.push_back({ kStart + k * 5 * 86400, kStart + k * 5 * 86400 + 9 * 3600 + 30 * 60,
            QStringLiteral("Rates %1").arg(k) });
    m_news = std::make_unique<NewsSeries>(QStringLiteral("Dow Jones (English)"), items);
    CRPrimitive* news = AddChartLine(m_chart, Layer(), m_news.get(), PRIMITIVE_NEWS);
    // One entry per slot: the index of the slot's news item or -1 for none. Slot 10 gets 10 / 5 =
    // 2, slot 11 gets -1.
    news->ClearPos();
    for (int slot = 0; slot < 40; ++slot)
        news->AddPos(slot % 5 == 0 ? slot / 5 : -1);
    Layer()->UpdatePaintProperties(kRect);
    // The columns and rows in the data table follow from this marker size: 15 columns around 105
    // are 98 to 112. With another size the table has to change too.
    QCOMPARE(Layer()->PaintState().news.size(), QSize(15, 19));
    Layer()->ToolTipText().clear();
    QCOMPARE(Layer()->IsPrimitiveUnderMouse(news, QPoint(x, y), true), hit);
    QCOMPARE(news->GetSelectedNewsPos(), point);
    QCOMPARE(Layer()->ToolTipText(), hit ? QStringLiteral("09:30 Rates 2") : QString());
    // Just the end is compared, since the tip of the candle line may stand before the news tip.
    QCOMPARE(Layer()->GetToolTipInfo(QPoint(x, y)).endsWith(QStringLiteral("09:30 Rates 2")), hit);
    // Without selecting, the kept point stays.
    Layer()->IsPrimitiveUnderMouse(news, QPoint(135, 190), false);
    QCOMPARE(news->GetSelectedNewsPos(), point);
}

void tst_ChartHitTest::toolTipTexts_data()
{
    QTest::addColumn<PRIMITIVE_TYPES>("type");
    QTest::addColumn<int>("precision");
    QTest::addColumn<char>("period");
    QTest::addColumn<QString>("expected");
    // The expected date is computed in UTC, so the result does not depend on the time zone of the
    // machine.
    const QString date = QDateTime::fromSecsSinceEpoch(kStart + 2 * 86400, Qt::UTC).toString("M/d/yyyy");
    QTest::newRow("candle, point size 0.00001")
        << PRIMITIVE_CANDLES << 5 << 'D'
        << "Desc\n" + date + "\nOpen 1.23456\nHigh 1.50000\nLow 1.00000\nClose 1.20000";
    // With precision 0 the prices are rounded, not cut: 1.5 becomes 2, while 1.23456 and 1.2
    // become 1.
    QTest::newRow("candle, point size 1")
        << PRIMITIVE_CANDLES << 0 << 'D' << "Desc\n" + date + "\nOpen 1\nHigh 2\nLow 1\nClose 1";
    QTest::newRow("intraday candle")
        << PRIMITIVE_CANDLES << 2 << 'I'
        << "Desc\n9/27/1972\n0:02:00\nOpen 1.23\nHigh 1.50\nLow 1.00\nClose 1.20";
    QTest::newRow("histogram: the array's name")
        << PRIMITIVE_HISTOGRAM << 3 << 'D' << "S0\n" + date + "\nVALUE 1.200";
    QTest::newRow("intraday histogram: tick")
        << PRIMITIVE_HISTOGRAM << 1 << 'I' << "S0\n9/27/1972\n0:02:00\nTICK 1.2";
}

void tst_ChartHitTest::toolTipTexts()
{
    QFETCH(PRIMITIVE_TYPES, type);
    QFETCH(int, precision);
    QFETCH(char, period);
    QFETCH(QString, expected);
    Line(type, std::vector<ChartBar>(40, ChartBar { 1.23456, 1.5, 1.0, 1.2 }), precision, period);
    Layer()->UpdatePaintProperties(kRect);
    // The candle's body reaches from the close 1.2 to the open 1.23456, so 1.22 is inside it; the
    // histogram is probed at its value 1.2.
    const int y = type == PRIMITIVE_HISTOGRAM ? Layer()->CalcY(1.2) : Layer()->CalcY(1.22);
    QCOMPARE(Layer()->GetToolTipInfo(QPoint(X(2), y)), expected);
}

// Two lines under the pointer: one tip each, an empty line between them.
void tst_ChartHitTest::toolTipJoinsHits()
{
    // The body spans 1 to 2, so the close line at 1.5 crosses it and one point hits both lines.
    Line(PRIMITIVE_CANDLES, std::vector<ChartBar>(40, ChartBar { 1.0, 2.0, 1.0, 2.0 }), 1, 'D',
        QStringLiteral("A"));
    Line(PRIMITIVE_CLOSE_LINE, FlatBars(40, 1.5), 1, 'D', QStringLiteral("B"));
    Layer()->UpdatePaintProperties(kRect);
    const QString tip = Layer()->GetToolTipInfo(QPoint(X(2), Layer()->CalcY(1.5)));
    const QString date = QDateTime::fromSecsSinceEpoch(kStart + 2 * 86400, Qt::UTC).toString("M/d/yyyy");
    QCOMPARE(tip, "A\n" + date + "\nOpen 1.0\nHigh 2.0\nLow 1.0\nClose 2.0\n\nB\n" + date + "\nCLOSE 1.5");
    // Row 250 is below kRect, which ends at row 199. The empty answer also shows that the text of
    // the call before is not kept.
    QCOMPARE(Layer()->GetToolTipInfo(QPoint(200, 250)), QString());
}

// Over an open position the overlay's tip follows the line's, after "\r\n\r\n".
void tst_ChartHitTest::toolTipTakesTheTradeTip()
{
    ZqTest::FakeCore& core = m_fixture.core();
    // Passes messages that go through the fake core on to the objects of this process, which the
    // trade module and the desk need to talk to each other.
    core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    CTradeModule* trade = m_fixture.module()->GetTradeModule();
    auto desk = std::make_unique<FixtureTradeDesk>(core);
    desk->AddAccount("first");
    desk->AddPosition(desk->Position(0, "EUR/USD", 0.1, 1.2));
    // The overlay and the peers go with this test, also when a check fails.
    struct Undo
    {
        // The destructor does the work because QVERIFY and QCOMPARE leave the function at once
        // when they fail. It is declared after the desk and so runs before the desk pointer itself
        // is destroyed.
        std::function<void()> run;
        ~Undo() { run(); }
    } undo { [&] {
        // The overlay goes while the desk still exists. The trade module is asked again after the
        // peers and the desk are gone, and the receiver is taken away last, so the earlier steps
        // still have it.
        trade->ClearTradePrimitives();
        core.removePeers("DEALING");
        desk.reset();
        trade->GetDealingInterface();
        trade->GetTradeData(false);
        core.setReceiver(nullptr);
    } };
    // A window made after the login reads the desk's positions.
    trade->GetDealingInterface();
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_chart.data()));
    init();
    // Instrument and price match the position opened above, EUR/USD at 1.2, so that the position's
    // line and the close line fall on the same row.
    m_series.push_back(std::make_unique<ChartSeries>(QStringLiteral("EUR/USD"), FlatBars(40, 1.2), 5));
    AddChartLine(m_chart, Layer(), m_series.back().get(), PRIMITIVE_CLOSE_LINE, true, QStringLiteral("Desc"));
    m_chart->UpdatePrimitiveCount();
    m_chart->UpdatePrimitivePositions();
    m_chart->UpdateTradeData();
    // Drawing into an image stands in for a paint event. This test never calls
    // UpdatePaintProperties() with kRect; the point below uses the layer's own rectangle and state
    // as left by the drawing.
    QImage image(m_chart->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    m_chart->DrawAll(painter, true);
    painter.end();
    QCOMPARE(int(Layer()->GetTradePositions().size()), 1);
    const LayerPaintState& state = Layer()->PaintState();
    const QPoint point(LayerPainter::Column(Layer()->GetRect(), state.barWidth, state.barsOnScreen, 20),
        Layer()->CalcY(1.2));
    // The trade module's tip is fetched on its own first and must not be empty; otherwise the
    // check of the ending below would pass with the separator alone.
    const QString tradeTip = trade->GetToolTipInfo(point, Layer());
    QVERIFY(!tradeTip.isEmpty());
    const QString tip = Layer()->GetToolTipInfo(point);
    QVERIFY2(tip.endsWith(QStringLiteral("\r\n\r\n") + tradeTip), qPrintable(tip));
    QVERIFY(tip.startsWith(QStringLiteral("Desc\n")));
}

// Over the value strip the tip explains dragging, with the Ctrl key's name and real line breaks.
void tst_ChartHitTest::toolTipOverValueScale()
{
    Line(PRIMITIVE_CANDLES, FlatBars(40, 1.5));
    // The strip needs its width before painting properties are computed; without any width there
    // would be no strip under the pointer.
    m_chart->UpdateScaleWidth();
    Layer()->UpdatePaintProperties(kRect);
    QVERIFY(m_chart->GetRightScaleWidth() > 0);
    // kRect.right() is 399, so the pointer is on column 401, just beside the plot area and over
    // the strip.
    const QString tip = Layer()->GetToolTipInfo(QPoint(kRect.right() + 2, 100));
    // The translated text holds a backslash followed by n as two characters, and a %1 for the
    // key's name; both are replaced before comparing.
    QString expected = m_fixture.module()->tr("gr0271").replace("\\n", "\n");
    expected.replace("%1", Common::GetCtrlKeyName());
    QVERIFY(!expected.contains("%1"));
    QCOMPARE(tip, expected);
    QVERIFY(tip.contains(Common::GetCtrlKeyName()));
}

QTEST_MAIN(tst_ChartHitTest)
#include "tst_charthittest.moc"
