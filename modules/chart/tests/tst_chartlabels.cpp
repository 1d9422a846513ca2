/*
 * Puts last-value labels of a chart area through layout and painting, checking the computed groups
 * and the pixels or texts that come out. A test adds lines over flat data series, then fixed
 * geometry is applied so that a value maps to a known row, and a label painter collects, groups
 * and draws. The chart window is made anew for each test, while the fixture and the module's
 * properties are shared by all of them. The lines keep pointers to the series, so the window has
 * to be deleted before the series are released.
 */
#include "framework/levels/propertymanager.h"
#include "gui/models/fontmodel.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/labels/lvicontext.h"
#include "modules/chart/labels/lvigeom.h"
#include "modules/chart/labels/lvigroup.h"
#include "modules/chart/labels/lviitem.h"
#include "modules/chart/labels/lvipainter.h"
#include "modules/chart/labels/lviprivate.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/scales/valuesscale.h"
#include "modules/chart/tester/norenderhint.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/tests/recordingdevice.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The output array of one data item, as the core hands it to the chart.
struct Series
{
    // Points into this same object through its item and points fields, so a Series must stay at
    // one address once built; that is why the tests hold them by unique_ptr.
    zqDataPointArray array;
    std::vector<coreCalcDpa> points;

    // Builds bars whose four prices all equal the close, so the last value is known exactly. With
    // count 0 the series is empty.
    Series(const QString& name, int count, double close, QRgb color)
    {
        // The zeros also end the name and type below, which are copied without a terminator; the
        // name therefore has to be shorter than its field.
        std::memset(&array, 0, sizeof array);
        std::memcpy(array.name.name, name.utf16(), size_t(name.size()) * 2);
        std::memcpy(array.name.type, "Bid", 3);
        array.name.period = { 'D', 1, 0 };
        // The same address that Line() gives the primitive as its handle.
        array.item = this;
        array.pointSize = int32_t(sizeof(coreCalcDpa));
        // A starting value only: Line() replaces it with the digits of its point size.
        array.precision = 4;
        array.weight = 1;
        array.typePen = 1;
        // Both directions get one colour, so a label's pixels can be counted without knowing
        // whether the last bar rose or fell.
        array.colorDown = int32_t(color);
        array.colorUp = int32_t(color);
        // One bar a day, as the 'D' period says: bar 0 is at 86400 * 1000 seconds, bar 1 at 86400
        // * 1001.
        for (int i = 0; i < count; ++i)
            points.push_back({ int64_t(86400) * (1000 + i), close, close, close, close, 1 });
        // Taken after the last push_back, since growing the vector may move its storage.
        array.points = reinterpret_cast<unsigned char*>(points.data());
        array.count = int32_t(points.size());
    }
};

// The colours have no alpha byte, which is the form At() reduces every pixel to before a
// comparison.
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kPrice = 0x1010C0;
constexpr QRgb kOther = 0xC01010;
constexpr QRgb kThird = 0x10A010;
// The area without its value scales; values 1 to 2 over its 200 rows.
const QRect kArea(QPoint(50, 0), QPoint(349, 199));

// QImage::pixel() returns an RGB32 pixel with alpha 0xFF, so without the mask no comparison with
// the constants would hold. The coordinates must lie inside the image.
QRgb At(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

// Counts exact matches only; a pixel blended with its background by anti-aliasing is left out.
int Count(const QImage& image, QRgb color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += At(image, x, y) == color ? 1 : 0;
    }
    return n;
}

// Rows top to bottom, 'X' where the shape's colour is.
QStringList Shape(const QImage& image)
{
    // Any pixel that is not pure white becomes 'X', so a stray blended pixel at a rim changes the
    // table too.
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x)
            row += At(image, x, y) == kWhite ? QLatin1Char('.') : QLatin1Char('X');
        rows << row;
    }
    return rows;
}

} // namespace

// The last-value labels of a chart area on a real chart window of the module on the kit's fake
// core: items collected from the lines, grouped, spread, pinned, and painted into images.
class tst_ChartLabels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noLabels_data();
    void noLabels();
    void nearValuesFormOneGroup();
    void farValuesKeepTheirRows();
    void instrumentAboveTheRangeIsPinned_data();
    void instrumentAboveTheRangeIsPinned();
    void boxLeavingTheAreaIsNotDrawn();
    void priceLine_data();
    void priceLine();
    void labelTextFollowsTheScale();
    void circleAndRoundedBox();
    void renderHintStrategies();
    void windowDrawsTheLabels();

private:
    // The default point of 0.0001 gives labels of four decimals.
    CRPrimitive* Line(PRIMITIVE_TYPES type, int count, double close, QRgb color, float point = 0.0001f);
    void Layout();
    std::unique_ptr<Lvi::Painter> Labels(QPainter& painter);
    QImage Paint();
    CRGraphArea* Area() const { return m_chart->GetArea(0); }
    void SetPriceLine(bool on);

    ChartFixture m_fixture;
    QWidget m_host;
    // Becomes null when the window is destroyed, so cleanup() can tell whether there is still one
    // to delete.
    QPointer<CRGraphWidget> m_chart;
    // Owns the data that the lines refer to by raw pointer; it has to outlive the window.
    std::vector<std::unique_ptr<Series>> m_series;
};

void tst_ChartLabels::initTestCase()
{
    QVERIFY(m_fixture.start());
    m_host.resize(500, 300);
}

void tst_ChartLabels::init()
{
    m_chart = m_fixture.create(&m_host);
    QVERIFY(m_chart);
    m_chart->resize(500, 300);
}

// The order matters: the property belongs to the module and would carry over into the next test,
// and the window goes before the series its lines point to.
void tst_ChartLabels::cleanup()
{
    SetPriceLine(false);
    if (m_chart)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_chart.data()));
    m_series.clear();
    m_fixture.core().clear();
}

// Adds a line of its own indicator group to the first layer, fed by a new series named S0, S1 and
// so on. The returned pointer is not owned by the caller. A test may still change the line, for
// example its pen, before the labels are collected.
CRPrimitive* tst_ChartLabels::Line(PRIMITIVE_TYPES type, int count, double close, QRgb color, float point)
{
    m_series.push_back(
        std::make_unique<Series>(QStringLiteral("S%1").arg(m_series.size()), count, close, color));
    // Stays valid when m_series grows, because the vector moves the unique_ptrs and not the
    // Series.
    Series* series = m_series.back().get();
    // The series has the digits of the point.
    series->array.precision = Graph::ValuesScale::LabelDigits(point);
    CRIndicator* group = m_chart->AddIndicator(&series->array);
    CRPrimitive* line = group->AddPrimitive(Area()->GetLayers().front(), 0, 0, type);
    line->SetHandle(series);
    line->Create(&series->array);
    line->TakePointCount();
    line->SyncInternalData();
    line->SetType(type);
    line->SetPointValue(point);
    line->ClearPos();
    // Every point gets a position, so the last bar, whose value the label shows, counts among the
    // placed ones.
    for (int i = 0; i < count; ++i)
        line->AddPos(i);
    return line;
}

// The geometry a paint leaves: the area without its scales, the first layer over values 1 to 2.
void tst_ChartLabels::Layout()
{
    m_chart->UpdateScaleWidth();
    Area()->SetRect(kArea);
    CRGraphLayer* layer = Area()->GetLayers().front();
    layer->SetRect(kArea);
    layer->SetValueRange(1.0, 2.0);
    // 200 rows for a range of 1.0, so a value stands at row (2 - value) * 200: 1.5 at row 100, 1.9
    // at row 20.
    layer->SetScale(200.0);
}

// Lays out the area first, so a rectangle set by a test before this call is overwritten. The
// labels draw with the given painter, which must still be active at Draw().
std::unique_ptr<Lvi::Painter> tst_ChartLabels::Labels(QPainter& painter)
{
    Layout();
    auto labels = std::make_unique<Lvi::Painter>(std::make_shared<Lvi::Context>(painter, Area()));
    labels->CreateList();
    return labels;
}

QImage tst_ChartLabels::Paint()
{
    QImage image(500, 200, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    Labels(painter)->Draw();
    return image;
}

// Writes to the module's property manager, not to one chart, so the setting outlasts the window
// and cleanup() switches it back.
void tst_ChartLabels::SetPriceLine(bool on)
{
    ChartFixture::module()->GetProvider<levels::PropertyManager>()->SetProperty(levels::Property(6, 2, on));
}

void tst_ChartLabels::noLabels_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pen");
    // Type -1 means that no line is added at all.
    QTest::newRow("no series") << -1 << 0 << 1;
    QTest::newRow("one point") << int(PRIMITIVE_CANDLES) << 1 << 1;
    QTest::newRow("news") << int(PRIMITIVE_NEWS) << 20 << 1;
    QTest::newRow("histogram") << int(PRIMITIVE_HISTOGRAM) << 20 << 1;
    // Pen 0 turns off an indicator line that has points enough for a label.
    QTest::newRow("not drawn") << int(PRIMITIVE_INDICATOR) << 20 << 0;
}

void tst_ChartLabels::noLabels()
{
    QFETCH(int, type);
    QFETCH(int, points);
    QFETCH(int, pen);
    if (type >= 0)
        Line(PRIMITIVE_TYPES(type), points, 1.5, kPrice)->SetPenType(pen);
    QImage image(500, 200, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    const auto labels = Labels(painter);
    QVERIFY(labels->GetGroups().empty());
    labels->Draw();
    painter.end();
    // An untouched image proves that Draw() on an empty list paints nothing, not merely that no
    // group was made.
    QCOMPARE(Count(image, kWhite), 500 * 200);
}

// Rows 5 apart overlap a label's height, so both labels spread around the instrument's.
void tst_ChartLabels::nearValuesFormOneGroup()
{
    Line(PRIMITIVE_CANDLES, 20, 1.5, kPrice);     // row 100
    Line(PRIMITIVE_INDICATOR, 20, 1.525, kOther); // row 95
    QImage image(500, 200, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    const auto labels = Labels(painter);
    const int h = Lvi::Geom::GetItemHeight(Lvi::Context(painter, Area()));
    // The case rests on this: with labels 5 rows high or less, rows 95 and 100 would not overlap.
    QVERIFY(h > 5);
    QCOMPARE(int(labels->GetGroups().size()), 1);
    const Lvi::Group& group = *labels->GetGroups().front();
    QCOMPARE(group.GetItemCount(), 2ul);
    // Items run from top to bottom, so the indicator at row 95 is item 0 and the instrument item
    // 1.
    QCOMPARE(group.GetMainItemIndex(), 1ul);
    QCOMPARE(group.GetItem(1)->y, 100);
    // The instrument keeps its row and the other moves a label's height plus 2 away from it. With
    // h = 14 it goes from row 95 to row 84.
    QCOMPARE(group.GetItem(0)->y, 100 - (h + 2));
    QCOMPARE(group.GetItem(0)->fillColor.rgb() & 0xFFFFFF, kOther);
    // An index past the end gives null.
    QVERIFY(!group.GetItem(2));
    labels->Draw();
    painter.end();
    // Probed left of the text: each box holds its item's row, a white gap between them.
    const int x = kArea.right() + 4;
    QCOMPARE(At(image, x, 100), kPrice);
    QCOMPARE(At(image, x, 100 - (h + 2)), kOther);
    // Halfway between the two centres lies the 2-row gap.
    QCOMPARE(At(image, x, 100 - (h + 2) / 2), kWhite);
    QCOMPARE(At(image, kArea.right() - 3, 100), kWhite);
}

void tst_ChartLabels::farValuesKeepTheirRows()
{
    Line(PRIMITIVE_INDICATOR, 20, 1.9, kOther);  // row 20
    Line(PRIMITIVE_CLOSE_LINE, 20, 1.5, kPrice); // row 100
    Line(PRIMITIVE_DOTS, 20, 1.1, kThird);       // row 180
    // Not filled, because only the layout is checked and no pixel is read.
    QImage image(500, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    const auto labels = Labels(painter);
    QCOMPARE(int(labels->GetGroups().size()), 3);
    QCOMPARE(labels->GetGroups()[0]->GetItem(0)->y, 20);
    QCOMPARE(labels->GetGroups()[1]->GetItem(0)->y, 100);
    QCOMPARE(labels->GetGroups()[2]->GetItem(0)->y, 180);
    // The close line counts as the instrument just as candles do; the dots do not.
    QVERIFY(labels->GetGroups()[1]->GetItem(0)->IsChart());
    QVERIFY(!labels->GetGroups()[2]->GetItem(0)->IsChart());
}

void tst_ChartLabels::instrumentAboveTheRangeIsPinned_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("position");
    QTest::newRow("above") << 2.5 << int(Lvi::Item::PinnedTop);
    QTest::newRow("below") << 0.5 << int(Lvi::Item::PinnedBottom);
}

// The instrument's box starts 2 rows inside the edge with its arrow; its group's others move 4
// further away from it.
void tst_ChartLabels::instrumentAboveTheRangeIsPinned()
{
    QFETCH(double, value);
    QFETCH(int, position);
    const bool top = position == Lvi::Item::PinnedTop;
    // Value 2.5 would stand at row -100 and 0.5 at row 300, both off the area. The second line is
    // 0.01 nearer to the range, so it shares the group and sits on the inner side.
    Line(PRIMITIVE_CANDLES, 20, value, kPrice);
    Line(PRIMITIVE_INDICATOR, 20, top ? value - 0.01 : value + 0.01, kOther);
    QImage image(500, 200, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    const auto labels = Labels(painter);
    const int h = Lvi::Geom::GetItemHeight(Lvi::Context(painter, Area()));
    QCOMPARE(int(labels->GetGroups().size()), 1);
    const Lvi::Group& group = *labels->GetGroups().front();
    const Lvi::Item& main = *group.GetItem(group.GetMainItemIndex());
    // Pinned at the top, the instrument is item 0 and the other item 1; at the bottom it is the
    // reverse.
    const Lvi::Item& other = *group.GetItem(top ? 1 : 0);
    QVERIFY(main.IsChart());
    QCOMPARE(main.position, position);
    QVERIFY(main.IsOutOfVisibleRect());
    QVERIFY(!other.IsOutOfVisibleRect());
    if (top) {
        // An item's y is its centre row. With h = 14 the pinned item is at 2 + 7 = 9 and the other
        // at 9 + 14 + 2 + 4 = 29.
        QCOMPARE(main.y - h / 2, kArea.top() + 2);
        QCOMPARE(other.y, main.y + h + 2 + 4);
    } else {
        // With h = 14 the box starts at 199 - 14 - 2 = 183, so its centre is 190 and the other's
        // is 190 - 16 - 4 = 170.
        QCOMPARE(main.y - h / 2, kArea.bottom() - h - 2);
        QCOMPARE(other.y, main.y - (h + 2) - 4);
    }
    labels->Draw();
    painter.end();
    // The box beside its text, then the arrow beyond it: wide at its base, one column at its tip.
    const int side = kArea.right() + 4;
    const int centre = kArea.right() + m_chart->GetRightScaleWidth() / 2;
    // The scan runs from the area's outer edge inwards, so one set of checks serves both cases.
    // The row bounds in the loops keep At() inside the image when the colour is not found.
    const int step = top ? 1 : -1;
    int row = top ? 0 : 199;
    while (row >= 0 && row < 200 && At(image, side, row) != kPrice)
        row += step;
    // The box is the text's height and 2 around the item's row.
    if (top)
        QVERIFY(row == kArea.top() + 2 || row == kArea.top() + 3);
    // Ends on the first row past the box, which is the arrow's base.
    int edge = row;
    while (edge >= 0 && edge < 200 && At(image, side, edge) == kPrice)
        edge += step;
    QVERIFY2(std::abs(edge - row) >= h - 2, qPrintable(QStringLiteral("%1 %2").arg(row).arg(edge)));
    QCOMPARE(At(image, centre, edge), kPrice);
    QCOMPARE(At(image, centre, edge + 2 * step), kPrice);
    // Two rows on, the arrow has already narrowed away from the side column, and by the sixth row
    // it has ended.
    QCOMPARE(At(image, side, edge + 2 * step), kWhite);
    QCOMPARE(At(image, centre, edge + 6 * step), kWhite);
}

// In a lower area a label of a value above it would stand above the area: it is not drawn.
void tst_ChartLabels::boxLeavingTheAreaIsNotDrawn()
{
    Line(PRIMITIVE_CANDLES, 20, 1.5, kPrice);
    Line(PRIMITIVE_INDICATOR, 20, 1.96, kOther);
    QImage image(500, 200, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    // Labels() would lay out again and undo the smaller rectangle, so the geometry is set here and
    // the painter built by hand.
    Layout();
    const QRect lower(QPoint(50, 20), QPoint(349, 199));
    Area()->SetRect(lower);
    Area()->GetLayers().front()->SetRect(lower);
    Lvi::Painter labels(std::make_shared<Lvi::Context>(painter, Area()));
    labels.CreateList();
    QCOMPARE(int(labels.GetGroups().size()), 2);
    // The bottom edge is unchanged, so 1.96 still falls near row 8, above the new top at 20. The
    // item is in the list; only its drawing is left out.
    QVERIFY(labels.GetGroups().front()->GetItem(0)->y < lower.top());
    labels.Draw();
    painter.end();
    QCOMPARE(Count(image, kOther), 0);
    QVERIFY(Count(image, kPrice) > 0);
}

void tst_ChartLabels::priceLine_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("line");
    QTest::newRow("off by default") << false << 1.5 << false;
    QTest::newRow("on") << true << 1.5 << true;
    // A value outside the range has its label pinned but no line, as there is no row for it.
    QTest::newRow("on, pinned") << true << 2.5 << false;
}

void tst_ChartLabels::priceLine()
{
    QFETCH(bool, on);
    QFETCH(double, value);
    QFETCH(bool, line);
    Line(PRIMITIVE_CANDLES, 20, value, kPrice);
    Line(PRIMITIVE_INDICATOR, 20, 1.2, kOther);
    if (on)
        SetPriceLine(true);
    const QImage image = Paint();
    const int y = value > 2 ? -1 : 100;
    int across = 0;
    // Counts the price colour over all rows, leaving out the last 10 columns. One solid line a row
    // thick gives 349 - 10 - 50 = 289 pixels; a thicker, dashed or second line would give another
    // number.
    for (int x = kArea.left(); x < kArea.right() - 10; ++x) {
        for (int row = 0; row < 200; ++row)
            across += At(image, x, row) == kPrice ? 1 : 0;
    }
    QCOMPARE(across, line ? kArea.right() - 10 - kArea.left() : 0);
    if (line)
        QCOMPARE(At(image, kArea.left(), y), kPrice);
    // The indicator's row never gets a line.
    QCOMPARE(At(image, kArea.left() + 5, 160), kWhite);
}

// The decimals of a point size, as the value scale writes them.
void tst_ChartLabels::labelTextFollowsTheScale()
{
    Line(PRIMITIVE_CANDLES, 20, 1.23456, kPrice, 0.0001f);
    Line(PRIMITIVE_INDICATOR, 20, 1.8, kOther, 0.01f);
    Line(PRIMITIVE_DOTS, 20, 1.25, kThird, 1.0f);
    // Records the drawn texts, so the digits can be compared without reading pixels.
    RecordingDevice device;
    {
        QPainter painter(&device);
        Labels(painter)->Draw();
    }
    QStringList texts;
    for (const RecordingEngine::Text& text : device.engine.texts)
        texts << text.text;
    // Sorted so that the check does not depend on the order of drawing.
    texts.sort();
    QCOMPARE(texts, QStringList({ "1", "1.2346", "1.80" }));

    // A line keeps the point it was made with when its owner hands it a new series: the labels
    // follow the digits of the series.
    for (CRPrimitive* line : Area()->GetLayers().front()->GetPrimitives())
        line->SetPointValue(0.0001f);
    RecordingDevice stale;
    {
        QPainter painter(&stale);
        Labels(painter)->Draw();
    }
    texts.clear();
    for (const RecordingEngine::Text& text : stale.engine.texts)
        texts << text.text;
    texts.sort();
    // Had the labels used the line's own point, all three would now have four decimals, such as
    // 1.8000 and 1.2500.
    QCOMPARE(texts, QStringList({ "1", "1.2346", "1.80" }));
}

// Pixel tables of the small shapes: a disc of radius 3 is 9 wide at its centre row, and a box of
// radius 3 reaches one column beyond its rectangle on each side.
void tst_ChartLabels::circleAndRoundedBox()
{
    QImage disc(11, 9, QImage::Format_RGB32);
    disc.fill(kWhite);
    {
        QPainter painter(&disc);
        painter.setPen(QColor(kPrice));
        // The result is the half width at the centre row: columns 1 to 9 around column 5. The disc
        // is only 7 rows high, from 1 to 7.
        QCOMPARE(Lvi::Private::DrawCircle(painter, 5, 4, 3), 4);
    }
    QCOMPARE(Shape(disc),
        QStringList({ "...........", "....XXX....", "..XXXXXXX..", "..XXXXXXX..", ".XXXXXXXXX.",
            "..XXXXXXX..", "..XXXXXXX..", "....XXX....", "..........." }));

    QImage box(17, 15, QImage::Format_RGB32);
    box.fill(kWhite);
    {
        QPainter painter(&box);
        painter.setPen(QColor(kPrice));
        painter.setBrush(QColor(kPrice));
        // Both corners belong to the rectangle, columns 2 to 14 and rows 2 to 12. The shape widens
        // to columns 1 to 15 but keeps its rows, and the image's spare margin would show any
        // overrun.
        Lvi::Private::DrawRoundedRect(painter, QRect(QPoint(2, 2), QPoint(14, 12)), 3);
    }
    QCOMPARE(Shape(box),
        QStringList({ ".................", ".................", "....XXXXXXXXX....", "..XXXXXXXXXXXXX..",
            "..XXXXXXXXXXXXX..", ".XXXXXXXXXXXXXXX.", ".XXXXXXXXXXXXXXX.", ".XXXXXXXXXXXXXXX.",
            ".XXXXXXXXXXXXXXX.", ".XXXXXXXXXXXXXXX.", "..XXXXXXXXXXXXX..", "..XXXXXXXXXXXXX..",
            "....XXXXXXXXX....", ".................", "................." }));
}

// The module's strategy leaves anti-aliasing as the caller set it; the switching one sets it.
void tst_ChartLabels::renderHintStrategies()
{
    Line(PRIMITIVE_CANDLES, 20, 1.5, kPrice);
    // Both settings are tried, since a Draw() that forced one fixed value would pass with the
    // other.
    for (const bool on : { false, true }) {
        QImage image(500, 200, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, on);
        Labels(painter)->Draw();
        QCOMPARE(painter.testRenderHint(QPainter::Antialiasing), on);
        Strategy::RenderHint switching(QPainter::Antialiasing);
        switching.SetHint(painter, !on);
        QCOMPARE(painter.testRenderHint(QPainter::Antialiasing), !on);
        Strategy::NoRenderHint none(QPainter::Antialiasing);
        none.SetHint(painter, on);
        // Still the value the switching strategy left, although the opposite was asked for.
        QCOMPARE(painter.testRenderHint(QPainter::Antialiasing), !on);
    }
}

// A painted chart window shows the instrument's label in its right value strip.
void tst_ChartLabels::windowDrawsTheLabels()
{
    Line(PRIMITIVE_CANDLES, 60, 1.5, kPrice);
    m_chart->UpdatePrimitivePositions();
    // Goes through the window's own paint and geometry instead of Layout(), so the label's row is
    // not known here and only its colour is looked for.
    const QImage image = m_chart->grab().toImage();
    const QRect area = Area()->GetRect();
    const int strip = m_chart->GetRightScaleWidth();
    QVERIFY(strip > 0);
    int inStrip = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.right() + 1; x < area.right() + strip; ++x)
            inStrip += At(image, x, y) == kPrice ? 1 : 0;
    }
    // More than four full rows of the strip in the price colour, which asks for a filled box and
    // not just a thin line or a few pixels.
    QVERIFY2(inStrip > strip * 4, qPrintable(QString::number(inStrip)));
}

QTEST_MAIN(tst_ChartLabels)
#include "tst_chartlabels.moc"
