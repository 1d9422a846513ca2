// The painters of a drawing tool's shapes: which kind gets which painter, and where texts,
// pictures, upright lines and arcs land, probed in images painted with a real hosted tool on a
// chart window of 300 hourly bars (the kit's fake core and its drawing-tools fixture); and the
// last-value labels of titled lines.

#include "api/modulemessages.h"
#include "api/undomessages.h"
#include "gui/combo/clickablelabel.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/geometry/screen.h"
#include "modules/chart/labels/lvicontext.h"
#include "modules/chart/labels/lvigroup.h"
#include "modules/chart/labels/lviitem.h"
#include "modules/chart/labels/lvipainter.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/linestudy/shapes/clsarchershape.h"
#include "modules/chart/linestudy/shapes/clshlineshape.h"
#include "modules/chart/linestudy/shapes/clslineshape.h"
#include "modules/chart/linestudy/shapes/clstextshape.h"
#include "modules/chart/linestudy/shapes/clsvlineshape.h"
#include "modules/chart/linestudy/shapes/lsshapedata.h"
#include "modules/chart/painting/layerpaintstate.h"
#include "modules/chart/panels/linestudypanelview.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/tests/chartseries.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "testsupport/fixtures/linestudiesfixture.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {
// The integer division drops the part hour: 1700000000 / 3600 is 472222, and 472222 * 3600 gives
// 1699999200. Bar n therefore opens at kStart + n * 3600, on a whole hour, and Anchor() relies on
// that same sum.
constexpr int64_t kStart = 1700000000 / 3600 * 3600;
// There are no alpha bits in this value, while a pixel read from an RGB32 image has its alpha set.
// That is why colour comparisons mask with 0xFFFFFF first.
constexpr QRgb kInk = 0x2040C0;

// The box of the pixels that are not white.
QRect Ink(const QImage& image)
{
    // The box starts null, and uniting a null rectangle with a pixel yields just that pixel. An
    // entirely white image so returns a null box, which the tests check with isNull() to prove
    // that nothing was drawn.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Looks for the exact pen colour in a square of 2 * reach + 1 pixels a side, so reach 2 covers 5 x
// 5. Pixels blended by smoothing do not count, unlike in Ink(). The contains() test keeps pixel()
// from being asked for a point outside the image.
bool InkNear(const QImage& image, const QPoint& at, int reach)
{
    for (int y = at.y() - reach; y <= at.y() + reach; ++y) {
        for (int x = at.x() - reach; x <= at.x() + reach; ++x) {
            if (image.rect().contains(x, y) && (image.pixel(x, y) & 0xFFFFFF) == kInk)
                return true;
        }
    }
    return false;
}

// Builds a one-record shape around the caller's data. Only the pointer is stored, so the record
// must outlive the shape and every painter made from it. Zeroing first leaves the title texts
// empty and their position codes 0, which labelStandsAtTheTitle() builds on.
lsShape Shape(int32_t kind, void* data)
{
    lsShape shape;
    std::memset(&shape, 0, sizeof shape);
    shape.kind = kind;
    shape.color = int32_t(kInk);
    shape.penColor = int32_t(kInk);
    shape.penStyle = 1;
    shape.width = 1;
    shape.dataCount = 1;
    shape.data = data;
    return shape;
}

// Owns the text record that a shape points at, so it has to stay in scope while the shape is
// rendered.
struct Text
{
    lsShapeText data;
    explicit Text(const QString& text, const QByteArray& family, const lsPointShape& anchor)
    {
        // The zeroing must come before the copies. Neither memcpy brings a terminator, so the
        // zeros left behind the characters end both strings, and showPicture stays 0 unless a test
        // sets it.
        std::memset(&data, 0, sizeof data);
        data.anchor = anchor;
        // The size is in UTF-16 units of two bytes each: "Hello" copies 10 bytes.
        std::memcpy(data.text, text.utf16(), size_t(text.size()) * 2);
        std::memcpy(data.family, family.constData(), size_t(family.size()));
        data.pointSize = 14;
    }
};
} // namespace

// QtTest runs init() and cleanup() around every data row, so each row gets a fresh chart with one
// finished, deselected two-point line on it. The fixtures and the host window live for the whole
// run, and whatever a row changes in them has to be put back.
class tst_ChartShapes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void painterByKind_data();
    void painterByKind();
    void textStandsAboveItsAnchor_data();
    void textStandsAboveItsAnchor();
    void symbolFontCentresOnItsFirstCharacter();
    void pictureStandsOnItsAnchor();
    void verticalLine_data();
    void verticalLine();
    void smallShapesAreKept_data();
    void smallShapesAreKept();
    void arcHalves_data();
    void arcHalves();
    void arcTooWideIsNotDrawn_data();
    void arcTooWideIsNotDrawn();
    void titledLinesGetLabels_data();
    void titledLinesGetLabels();
    void titlePositionByCode_data();
    void titlePositionByCode();
    void titleMovesOffTheLine_data();
    void titleMovesOffTheLine();
    void labelStandsAtTheTitle_data();
    void labelStandsAtTheTitle();
    void panelBesideTheSelectedStudy_data();
    void panelBesideTheSelectedStudy();
    void pressShowsThePanel();
    void panelButtons_data();
    void panelButtons();

private:
    void Click(const QPoint& p);
    // A borrowed pointer, looked up anew on each call, so it follows the chart that init() created
    // last. It needs a living m_chart.
    CRGraphLayer* Layer() const { return m_chart->GetArea(0)->GetLayers().front(); }
    QPoint At(int bar, double value) const;
    lsPointShape Anchor(int bar, double value) const;
    // The shape painted as its hosting study paints it: clipped to the layer.
    QImage Render(lsShape& shape, const QPoint& shift = QPoint()) const;

    // Declared before m_tools, which is built on this fixture's core. Members are destroyed in
    // reverse order, so the tools go first while the core still exists.
    ChartFixture m_fixture;
    std::unique_ptr<ZqTest::LineStudiesFixture> m_tools;
    QWidget m_host;
    // The pointer clears itself when the widget is destroyed, which lets cleanup() tell whether
    // there is a chart left to delete.
    QPointer<CRGraphWidget> m_chart;
    CRPrimitive* m_main = nullptr;
    // AddChartLine() receives this as a bare pointer, so the series is held here until the next
    // init() replaces it, after cleanup() has sent the old chart its delete message.
    std::unique_ptr<ChartSeries> m_series;
    // A two-point line from bar 150 to bar 170, not selected.
    CRLineStudy* m_study = nullptr;
};

void tst_ChartShapes::initTestCase()
{
    m_tools = std::make_unique<ZqTest::LineStudiesFixture>(m_fixture.core());
    QVERIFY(m_fixture.start());
    m_host.resize(600, 400);
}

void tst_ChartShapes::init()
{
    m_chart = m_fixture.create(&m_host);
    QVERIFY(m_chart);
    m_chart->resize(600, 400);
    // Both auto-scroll switches are turned off so that the window stays at the scroll position
    // chosen below. The bar positions the tests compute depend on it.
    m_chart->SetAutoScroll(false);
    m_chart->GetTimeScale()->SetAutoScrollFlag(false);
    // Identical bars spanning 1.4 to 1.6 keep the picture flat, and the prices the tests use, 1.42
    // to 1.58, lie inside that span.
    std::vector<ChartBar> bars(300, ChartBar { 1.45, 1.6, 1.4, 1.55 });
    m_series = std::make_unique<ChartSeries>(QStringLiteral("EURUSD"), bars, 4, 'I', kStart, 3600);
    m_series->array.name.period.lenPeriod = 60;
    m_main = AddChartLine(m_chart, Layer(), m_series.get(), PRIMITIVE_CANDLES, true);
    m_main->ClearPos();
    m_chart->CreateScrollBar();
    m_chart->GetScrollBar()->SetScreenDataPoints(100);
    m_chart->UpdatePrimitivePositions();
    m_chart->GetScrollBar()->SetScrollBarValue(200);
    m_chart->GetScrollBar()->setValue(200);
    // Positions are recalculated a second time because the scroll bar has moved since the first
    // call.
    m_chart->UpdatePrimitivePositions();
    {
        // At() converts bars with the layer's paint state, so the chart is painted once into a
        // throwaway image before the clicks below ask for their positions.
        QImage image(m_chart->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        m_chart->DrawAll(painter, true);
    }
    m_chart->GetToolbarModel()->SetCreateArbitraryLineAvailable(true);
    m_chart->GetToolbarModel()->SetCreateArbitraryLine(true);
    // Each click is a whole pixel, so the stored price of a point can differ slightly from 1.5.
    // Tests that need the exact height read GetPoint(1).value instead.
    Click(At(150, 1.5));
    Click(At(170, 1.5));
    const std::vector<CRLineStudy*> studies = CRLineStudy::OfPrimitive(m_main);
    QVERIFY(!studies.empty());
    // The study made last is taken from the back of the list. Tests that draw a second one rely on
    // the same order.
    m_study = studies.back();
    QVERIFY(m_study->IsComplete());
    QCOMPARE(m_study->GetPointCount(), 2);
    // Deselecting gives the tests a known start: pressShowsThePanel() expects no panel before its
    // first press.
    m_study->SetSelected(false);
}

// Plays a full left click: a move without buttons, a press, then a release whose button set is
// already empty, as Qt reports it. sendEvent() delivers at once, so the chart has handled all
// three when this returns and callers can check the result directly.
void tst_ChartShapes::Click(const QPoint& p)
{
    QMouseEvent move(QEvent::MouseMove, p, m_chart->mapToGlobal(p), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(m_chart, &move);
    QMouseEvent press(
        QEvent::MouseButtonPress, p, m_chart->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(m_chart, &press);
    QMouseEvent release(
        QEvent::MouseButtonRelease, p, m_chart->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(m_chart, &release);
}

void tst_ChartShapes::cleanup()
{
    // The tool fixture outlives the row. A title, shape kind or record left in it would go into
    // the line that the next init() draws, so they are reset here to a plain untitled line.
    m_tools->title.clear();
    m_tools->shapeKind = lsShapeKindLine;
    m_tools->shapeData.clear();
    // The chart can be missing when init() failed before or while creating it.
    if (m_chart)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_chart.data()));
    m_study = nullptr;
    // Clearing comes after the delete message, so that nothing recorded during the teardown is
    // counted by the next row.
    m_fixture.core().clear();
}

// Gives the pixel of a bar and price for the chart's present scroll position. A result goes stale
// once the chart scrolls, so compute it after the last scroll and repaint. The x is truncated to a
// whole pixel, which is why arcTooWideIsNotDrawn() measures its distance another way.
QPoint tst_ChartShapes::At(int bar, double value) const
{
    const LayerPaintState& s = Layer()->PaintState();
    const Screen::BarView view { s.barWidth, s.firstVisible, s.barsOnScreen };
    return QPoint(int(Screen::Detail::BarX(Layer(), view, bar)), Layer()->CalcY(value));
}

lsPointShape tst_ChartShapes::Anchor(int bar, double value) const
{
    // Time and index name the same bar: for bar 160 the time is kStart + 576000 and the index 160.
    // The bar is widened to 64 bits before it is multiplied.
    return lsPointShape { 1, kStart + int64_t(bar) * 3600, bar, value, 0 };
}

// Paints the shape alone on white, without chart or candles, so whatever is not white came from
// the shape. A kind without a painter gives a blank image.
QImage tst_ChartShapes::Render(lsShape& shape, const QPoint& shift) const
{
    QImage image(m_chart->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // A shifted picture is left unclipped, because the caller moves a part of the shape from
    // outside the layer into view.
    if (shift.isNull())
        painter.setClipRect(Layer()->GetRect());
    painter.translate(shift);
    std::unique_ptr<CLSShape> shapePainter(CLSShape::Create(m_study, &shape));
    if (shapePainter)
        shapePainter->Draw(painter);
    return image;
}

// The numbers are written out rather than taken from the enumeration, so renumbering a kind breaks
// a row. Values just outside the range, 6 and -1, must give no painter.
void tst_ChartShapes::painterByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("painter");
    QTest::newRow("0 straight line") << 0 << "line";
    QTest::newRow("1 text") << 1 << "text";
    QTest::newRow("2 symbol") << 2 << "text";
    QTest::newRow("3 horizontal line") << 3 << "horizontal";
    QTest::newRow("4 vertical line") << 4 << "vertical";
    QTest::newRow("5 arc") << 5 << "arc";
    QTest::newRow("6") << 6 << "";
    QTest::newRow("-1") << -1 << "";
}

void tst_ChartShapes::painterByKind()
{
    QFETCH(int, kind);
    QFETCH(QString, painter);
    // One double stands in as the record of every kind. That is enough because the painters are
    // only created here and Draw() is not called.
    double value = 1.5;
    lsShape shape = Shape(kind, &value);
    const std::unique_ptr<CLSShape> made(CLSShape::Create(m_study, &shape));
    QString got;
    if (dynamic_cast<CLsLineShape*>(made.get()))
        got = QStringLiteral("line");
    else if (dynamic_cast<CLsTextShape*>(made.get()))
        got = QStringLiteral("text");
    else if (dynamic_cast<CLsHLineShape*>(made.get()))
        got = QStringLiteral("horizontal");
    else if (dynamic_cast<CLsVLineShape*>(made.get()))
        got = QStringLiteral("vertical");
    else if (dynamic_cast<CLsArcherShape*>(made.get()))
        got = QStringLiteral("arc");
    QCOMPARE(got, painter);
    // Tells "no painter" from "a painter of a class not listed above": both leave the name empty,
    // but only the first is a null pointer.
    QCOMPARE(made == nullptr, painter.isEmpty());
    QVERIFY(!CLSShape::Create(m_study, nullptr));
}

void tst_ChartShapes::textStandsAboveItsAnchor_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("text") << int(lsShapeKindText);
    QTest::newRow("symbol") << int(lsShapeKindSymbol);
}

void tst_ChartShapes::textStandsAboveItsAnchor()
{
    QFETCH(int, kind);
    Text text(QStringLiteral("Hello"), "Sans", Anchor(160, 1.5));
    lsShape shape = Shape(kind, &text.data);
    const QImage image = Render(shape);
    const QPoint at = At(160, 1.5);
    const QRect ink = Ink(image);
    QVERIFY(!ink.isNull());
    // "Hello" has no descenders, so its lowest ink marks the baseline. With the anchor on row 200
    // the bottom must lie on rows 192 to 199, and the top below row 160. The slack covers
    // differences between fonts.
    QVERIFY2(
        ink.bottom() <= at.y() - 1 && ink.bottom() >= at.y() - 8, qPrintable(QString::number(ink.bottom())));
    QVERIFY(ink.top() > at.y() - 40);
    QVERIFY2(std::abs(ink.center().x() - at.x()) <= 3, qPrintable(QString::number(ink.center().x())));

    // A text that is not placed yet draws nothing.
    text.data.anchor.index = -1;
    // Time and price are still valid at this point, so it is the index alone that decides whether
    // the text is placed.
    QVERIFY(Ink(Render(shape)).isNull());
}

// The same font either way (neither family exists): only the case-sensitive family name differs.
void tst_ChartShapes::symbolFontCentresOnItsFirstCharacter()
{
    const QPoint at = At(160, 1.5);
    Text symbols(QStringLiteral("WWWW"), "tavrinSymbols", Anchor(160, 1.5));
    lsShape symbolShape = Shape(lsShapeKindSymbol, &symbols.data);
    const QRect one = Ink(Render(symbolShape));
    Text plain(QStringLiteral("WWWW"), "tavrinsymbols", Anchor(160, 1.5));
    lsShape plainShape = Shape(lsShapeKindSymbol, &plain.data);
    const QRect four = Ink(Render(plainShape));
    QVERIFY(!one.isNull() && !four.isNull());
    // Four equal letters are about four times as wide as one. If one is 18 pixels wide and four
    // are 72, then 54 < 72 holds. Were the whole string drawn both times, the widths would match
    // and the check would fail.
    QVERIFY2(one.width() * 3 < four.width(),
        qPrintable(QStringLiteral("%1 %2").arg(one.width()).arg(four.width())));
    QVERIFY(std::abs(one.center().x() - at.x()) <= 2);
    QVERIFY(std::abs(four.center().x() - at.x()) <= 3);
}

void tst_ChartShapes::pictureStandsOnItsAnchor()
{
    Text text(QStringLiteral("Hello"), "Sans", Anchor(160, 1.5));
    text.data.showPicture = 1;
    lsShape shape = Shape(lsShapeKindText, &text.data);
    const QImage image = Render(shape);
    const QPixmap picture(QStringLiteral(":/LSTextPicture.png"));
    // With an unreadable picture the expected image would be blank, so the resource is checked
    // before it is compared.
    QVERIFY(!picture.isNull());
    const QPoint at = At(160, 1.5);
    QImage expected(m_chart->size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    // Centred on the anchor's column with its last row just above the anchor: for an anchor on row
    // 200 and a picture 16 high it fills rows 184 to 199. Comparing whole images also proves that
    // the text itself is not drawn beside the picture.
    painter.drawPixmap(at.x() - picture.width() / 2, at.y() - picture.height(), picture);
    painter.end();
    QCOMPARE(image, expected);
    // Its foot, the stem's last pixel, is just above the anchor.
    QVERIFY((image.pixel(at.x() - picture.width() / 2 + 6, at.y() - 1) & 0xFFFFFF) != 0xFFFFFF);
}

// The offset row keeps the same time and index as the first one, so both ways of placing must end
// on the same column.
void tst_ChartShapes::verticalLine_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("allAreas");
    QTest::newRow("by time, in its layer") << 160 << 0 << false;
    QTest::newRow("by offset past the last bar") << 160 << 1 << false;
    QTest::newRow("across the window") << 160 << 0 << true;
    QTest::newRow("not placed") << -1 << 0 << false;
}

void tst_ChartShapes::verticalLine()
{
    QFETCH(int, index);
    QFETCH(int, position);
    QFETCH(bool, allAreas);
    // Bar 160 is 139 bars before the last one.
    lsShapeVLine line { int32_t(kStart + 160 * 3600), index, position ? -139 : 0, char(allAreas), position };
    lsShape shape = Shape(lsShapeKindVLine, &line);
    // Render() is not used here because the painter must still be open after Draw() for its clip
    // to be examined.
    QImage image(m_chart->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setClipRect(Layer()->GetRect());
    std::unique_ptr<CLSShape>(CLSShape::Create(m_study, &shape))->Draw(painter);
    // The layer's clip is back for what the study paints next.
    QCOMPARE(painter.clipBoundingRect().toRect(), Layer()->GetRect());
    painter.end();
    // The record still holds a valid time in this row, so a line placed by time alone would show
    // up here.
    if (index < 0) {
        QVERIFY(Ink(image).isNull());
        return;
    }
    const int x = At(160, 1.5).x();
    const QRect rect = Layer()->GetRect();
    // Without free rows below the layer, a line across the window could end where the layer's own
    // line does, and the two cases would be harder to tell apart.
    QVERIFY(rect.bottom() < image.height() - 1);
    // The expected box is one pixel wide. Across the window it covers the rows outside the layer
    // too, although the clip was set to the layer beforehand, so the painter has to widen that
    // clip itself.
    const QRect expected = allAreas ? QRect(x, 0, 1, image.height()) : QRect(x, rect.top(), 1, rect.height());
    QCOMPARE(Ink(image), expected);
}

// Shapes smaller than a line's record come through the module's exchange whole.
void tst_ChartShapes::smallShapesAreKept_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("data");
    // The records are kept as raw bytes because the tool fixture takes its shape data in that
    // form, whatever the kind.
    const lsShapeVLine line { int32_t(kStart + 180 * 3600), 180, 0, 0, 0 };
    const lsShapeArc arc { 50.0, 0 };
    QTest::newRow("vertical line") << int(lsShapeKindVLine)
                                   << QByteArray(reinterpret_cast<const char*>(&line), sizeof line);
    QTest::newRow("arc") << int(lsShapeKindArc)
                         << QByteArray(reinterpret_cast<const char*>(&arc), sizeof arc);
}

void tst_ChartShapes::smallShapesAreKept()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, data);
    // Kind and data have to be in the fixture before the clicks, since the new study gets its
    // shape from the tool. The study drawn by init() keeps its plain line.
    m_tools->shapeKind = kind;
    m_tools->shapeData.assign(data.begin(), data.end());
    m_chart->GetToolbarModel()->SetCreateArbitraryLineAvailable(true);
    m_chart->GetToolbarModel()->SetCreateArbitraryLine(true);
    Click(At(180, 1.5));
    Click(At(190, 1.5));
    const std::vector<CRLineStudy*> studies = CRLineStudy::OfPrimitive(m_main);
    QVERIFY(!studies.empty());
    CRLineStudy* study = studies.back();
    // Guards against a click that made nothing: the back of the list would then still be the line
    // from init().
    QVERIFY(study != m_study);
    QCOMPARE(study->GetShapeCount(), 1);
    QCOMPARE(study->GetShape(0).kind, kind);
    QCOMPARE(study->GetShape(0).dataCount, 1);
    // Compares the full length of the record, so a copy cut short or taken with another kind's
    // size shows up as a difference.
    QCOMPARE(QByteArray(static_cast<const char*>(study->GetShape(0).data), data.size()), data);
}

void tst_ChartShapes::arcHalves_data()
{
    QTest::addColumn<bool>("down");
    QTest::newRow("upper half") << false;
    QTest::newRow("lower half") << true;
}

// Around the second point at half the distance between the two points.
void tst_ChartShapes::arcHalves()
{
    QFETCH(bool, down);
    lsShapeArc arc { 50.0, int32_t(down) };
    lsShape shape = Shape(lsShapeKindArc, &arc);
    const QImage image = Render(shape);
    // The centre's height comes from the stored price rather than from 1.5, as the click was
    // rounded to a pixel.
    const QPoint centre = At(170, m_study->GetPoint(1).value);
    // The record's 50 is a percentage of the distance between the points. These lie level, so the
    // horizontal distance will do: 100 pixels apart gives a radius of 50.
    const int r = (centre.x() - At(150, 1.5).x()) / 2;
    // A tiny arc would bring the four probe squares close enough to touch each other's ink.
    QVERIFY(r > 20);
    // Screen rows grow downwards, so subtracting r probes the top. Exactly one of top and bottom
    // may carry ink, while both halves end at the left and right probes below.
    QCOMPARE(InkNear(image, centre - QPoint(0, r), 2), !down);
    QCOMPARE(InkNear(image, centre + QPoint(0, r), 2), down);
    QVERIFY(InkNear(image, centre - QPoint(r, 0), 2));
    QVERIFY(InkNear(image, centre + QPoint(r, 0), 2));
}

// The rows straddle the limit: radius 1490 means a diameter of 2980 and is drawn, 1500 means 3000
// and is not. The last row makes sure that a diameter too large for an int is refused as well.
void tst_ChartShapes::arcTooWideIsNotDrawn_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("radius 1490") << 1490.0 << true;
    QTest::newRow("radius 1500") << 1500.0 << false;
    QTest::newRow("radius 4000") << 4000.0 << false;
    QTest::newRow("radius beyond an int") << 1e12 << false;
}

// The arc's top is brought into the image by moving the painter.
void tst_ChartShapes::arcTooWideIsNotDrawn()
{
    QFETCH(double, radius);
    QFETCH(bool, drawn);
    const QPoint centre = At(170, m_study->GetPoint(1).value);
    // Takes the fractional screen positions, because At() cuts them to whole pixels and that error
    // would grow with the percentage. For points 100 pixels apart, radius 1490 needs 1490.01
    // percent, giving a diameter of 2980.02, cut to 2980.
    const double distance = Screen::Detail::GetScreenX(m_main, m_study->View(), m_study->GetPoint(1))
        - Screen::Detail::GetScreenX(m_main, m_study->View(), m_study->GetPoint(0));
    const double dy = Layer()->GetScale() * (m_study->GetPoint(1).value - m_study->GetPoint(0).value);
    // A hair over the radius, so that the diameter's truncation lands on the row's figure.
    lsShapeArc arc { (radius + 0.01) / std::hypot(distance, dy) * 100.0, 0 };
    lsShape shape = Shape(lsShapeKindArc, &arc);
    // The cap keeps the conversion to int defined for the 1e12 row. That row expects no ink, so
    // the exact place does not matter there.
    const QPoint top = centre - QPoint(0, int(std::min(radius, 1e6)));
    // With the centre at (400, 150) and radius 1490 the top is at (400, -1340). The shift (-100,
    // 1540) then brings it to (300, 200), where the probe looks.
    const QPoint shift = QPoint(300, 200) - top;
    QCOMPARE(InkNear(Render(shape, shift), QPoint(300, 200), 3), drawn);
}

void tst_ChartShapes::titledLinesGetLabels_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("labelled");
    QTest::newRow("line, later point second") << false << QByteArray("40 bars") << 140 << 180 << 1;
    QTest::newRow("line, later point first") << false << QByteArray("40 bars") << 180 << 140 << 0;
    QTest::newRow("horizontal line") << true << QByteArray("1.57000") << 160 << 160 << 0;
    QTest::newRow("line without a title") << false << QByteArray() << 140 << 180 << -1;
    QTest::newRow("horizontal line without a title") << true << QByteArray() << 160 << 160 << -1;
}

// The label shows the value of the line's later point (`labelled`, -1 for no label), in the
// line's colour; the untitled line of init() has none.
void tst_ChartShapes::titledLinesGetLabels()
{
    QFETCH(bool, horizontal);
    QFETCH(QByteArray, title);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, labelled);
    // Set before the clicks, because the new line takes its title from the tool as it is drawn.
    m_tools->title = title.toStdString();
    if (horizontal) {
        m_chart->GetToolbarModel()->SetCreateHorizontalLineAvailable(true);
        m_chart->GetToolbarModel()->SetCreateHorizontalLine(true);
        Click(At(from, 1.57));
    } else {
        m_chart->GetToolbarModel()->SetCreateArbitraryLine(true);
        // The two ends get different prices, so a label taken from the wrong point fails the value
        // check.
        Click(At(from, 1.45));
        Click(At(to, 1.55));
    }
    const std::vector<CRLineStudy*> studies = CRLineStudy::OfPrimitive(m_main);
    QCOMPARE(int(studies.size()), 2);
    const CRLineStudy* study = studies.back();
    QVERIFY(study->IsComplete());
    QCOMPARE(study->IsHorizontalLine(), horizontal);

    QImage image(m_chart->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    // Only the list of labels is built and examined; none is painted. The image merely gives the
    // context a painter to work with.
    Lvi::Painter labels(std::make_shared<Lvi::Context>(painter, m_chart->GetArea(0)));
    labels.CreateList();
    std::vector<const Lvi::Item*> ofLines;
    for (const std::shared_ptr<Lvi::Group>& group : labels.GetGroups()) {
        for (unsigned long i = 0; i < group->GetItemCount(); ++i) {
            // Labels of lines are picked out by their fill, which is the line's colour, so the
            // price label of the candles stays out of the count.
            if ((group->GetItem(i)->fillColor.rgb() & 0xFFFFFF) == kInk)
                ofLines.push_back(group->GetItem(i).get());
        }
    }
    if (labelled < 0) {
        QVERIFY(ofLines.empty());
        return;
    }
    // A count of one also shows that the untitled line from init() added nothing.
    QCOMPARE(int(ofLines.size()), 1);
    const double value = study->GetPoint(labelled).value;
    QCOMPARE(ofLines.front()->value, value);
    QVERIFY(!ofLines.front()->IsChart());
}

// The title rule on a 400 x 300 layer: ends, the layer's edges for rays and ends past them, kept
// within the layer's rows, the middle; other codes give no title.
void tst_ChartShapes::titlePositionByCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("rays"); // 1 left, 2 right
    QTest::addColumn<QLine>("line");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<QPoint>("at");
    const QLine rising(100, 100, 200, 150);
    QTest::newRow("1 right end") << 1 << 0 << rising << true << QPoint(200, 150);
    QTest::newRow("1 right end given first")
        << 1 << 0 << QLine(200, 150, 100, 100) << true << QPoint(200, 150);
    // The slope is 50 / 100. At the last column, 399, the row is 100 + 299 * 0.5 = 249.5, cut to
    // 249.
    QTest::newRow("1 right ray at the edge") << 1 << 2 << rising << true << QPoint(399, 249);
    // At column 399 this line would be on row 399, below the layer. The row is held at 299 and the
    // column follows the line back to 299.
    QTest::newRow("1 right ray leaves at the bottom")
        << 1 << 2 << QLine(100, 100, 200, 200) << true << QPoint(299, 299);
    // Cut at column 399 the line is on row -49. Held at row 0 it is at column 350, as it falls one
    // row per column from (300, 50).
    QTest::newRow("1 end past the edge, above the top")
        << 1 << 0 << QLine(300, 50, 500, -150) << true << QPoint(350, 0);
    // A level line meets no other row, so only the row is moved to 0 and the column stays at the
    // edge.
    QTest::newRow("1 level line above the top")
        << 1 << 2 << QLine(100, -20, 200, -20) << true << QPoint(399, 0);
    // The slope is -5e-10, so the line meets row 0 near column -4e10, beyond the range of an int.
    // The row pins INT_MIN as the result.
    QTest::newRow("1 nearly level line above the top")
        << 1 << 2 << QLine(0, -20, 2000000000, -21) << true << QPoint(INT_MIN, 0);
    QTest::newRow("1 upright line") << 1 << 0 << QLine(150, 100, 150, 200) << true << QPoint(150, 200);
    QTest::newRow("2 left end") << 2 << 0 << rising << true << QPoint(100, 100);
    QTest::newRow("2 left ray at the edge") << 2 << 1 << rising << true << QPoint(0, 50);
    // Codes 7 and 8 go by the ends' x alone: the right ray is set here, yet the title stays at the
    // end and is not carried to the edge.
    QTest::newRow("7 larger x") << 7 << 2 << QLine(200, 150, 100, 100) << true << QPoint(200, 150);
    QTest::newRow("8 smaller x") << 8 << 0 << rising << true << QPoint(100, 100);
    QTest::newRow("9 middle") << 9 << 0 << rising << true << QPoint(150, 125);
    QTest::newRow("3 none") << 3 << 0 << rising << false << QPoint();
    QTest::newRow("0 none") << 0 << 0 << rising << false << QPoint();
}

void tst_ChartShapes::titlePositionByCode()
{
    QFETCH(int, code);
    QFETCH(int, rays);
    QFETCH(QLine, line);
    QFETCH(bool, placed);
    QFETCH(QPoint, at);
    // A layer of its own with a fixed size keeps the expected figures independent of the chart's
    // layout. Its last column is 399 and its last row 299.
    CRGraphLayer layer(m_chart->GetArea(0), QStringLiteral("titles"));
    layer.SetRect(QRect(0, 0, 400, 300));
    lsShapeLine data {};
    // The two low bits are unpacked into separate flags: 1 sets the left ray, 2 the right one.
    data.leftRay = rays & 1;
    data.rightRay = (rays & 2) ? 1 : 0;
    lsTitle title {};
    title.position = code;
    int x = -1;
    int y = -1;
    QCOMPARE(CRLineStudy::ComputeTitlePosition(
                 &layer, &data, &title, line.x1(), line.y1(), line.x2(), line.y2(), x, y),
        placed);
    // The outputs are compared only when a place was found; for the other codes just the return
    // value counts.
    if (placed)
        QCOMPARE(QPoint(x, y), at);
}

// A title beside a line rising to the right moves up and left by the text's width across the
// slope; a wide pen pushes it further off.
void tst_ChartShapes::titleMovesOffTheLine_data()
{
    QTest::addColumn<QLine>("line");
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("moved");
    QTest::newRow("rising") << QLine(0, 100, 100, 0) << 1 << QPoint(36, 36);
    QTest::newRow("falling") << QLine(0, 0, 100, 100) << 1 << QPoint(50, 50);
    // A pen of 3 adds 2 pixels to the move for a pen of 1: the falling line goes from (50, 50) to
    // (52, 48), the rising one from (36, 36) to (34, 34). An upright line is cleared sideways
    // only.
    QTest::newRow("falling, wide pen") << QLine(0, 0, 100, 100) << 3 << QPoint(52, 48);
    QTest::newRow("rising, wide pen") << QLine(0, 100, 100, 0) << 3 << QPoint(34, 34);
    QTest::newRow("upright, wide pen") << QLine(50, 0, 50, 100) << 3 << QPoint(52, 50);
}

void tst_ChartShapes::titleMovesOffTheLine()
{
    QFETCH(QLine, line);
    QFETCH(int, width);
    QFETCH(QPoint, moved);
    lsShapeLine data {};
    lsShape shape = Shape(lsShapeKindLine, &data);
    shape.width = width;
    CLsLineShape painter(m_study, &shape);
    QPoint pos(50, 50);
    // The position is passed in and changed in place. The ends come as arguments, so the zeroed
    // record behind the shape is enough.
    painter.GetTitlePosition(line.x1(), line.y1(), line.x2(), line.y2(), QRect(0, 0, 40, 10), pos);
    QCOMPARE(pos, moved);
}

// The label of a titled line stands with its baseline at the title's place; an untitled line,
// a hidden pen or a code without a place draws none.
void tst_ChartShapes::labelStandsAtTheTitle_data()
{
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("penStyle");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("titled") << QByteArray("Trend") << 7 << 1 << true;
    QTest::newRow("untitled") << QByteArray() << 7 << 1 << false;
    QTest::newRow("no place") << QByteArray("Trend") << 4 << 1 << false;
    QTest::newRow("hidden pen") << QByteArray("Trend") << 7 << 0 << false;
}

void tst_ChartShapes::labelStandsAtTheTitle()
{
    QFETCH(QByteArray, title);
    QFETCH(int, code);
    QFETCH(int, penStyle);
    QFETCH(bool, drawn);
    // Falling on screen, so the place is the end itself.
    lsShapeLine data {};
    data.p1 = Anchor(150, 1.58);
    data.p2 = Anchor(170, 1.42);
    lsShape shape = Shape(lsShapeKindLine, &data);
    shape.penStyle = penStyle;
    // The copy must be taken before any title is written. The two images then differ by the title
    // alone, and the line, present in both, cancels out.
    lsShape bare = shape;
    std::memcpy(shape.titles[1].text, title.constData(), size_t(title.size()));
    shape.titles[1].position = code;
    // This second text must not appear: its position code stays 0, which has no place. In the
    // untitled row it is the only text set, and the images still have to match.
    std::memcpy(shape.titles[2].text, "Label", 5);
    const QImage with = Render(shape);
    const QImage without = Render(bare);
    QRect changed;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    QCOMPARE(!changed.isEmpty(), drawn);
    if (!drawn)
        return;
    const QPoint end = At(170, 1.42);
    QVERIFY2(changed.left() >= end.x() && changed.left() <= end.x() + 3,
        qPrintable(QString::number(changed.left())));
    // "Trend" has no descenders, so its lowest ink shows where the baseline is.
    QVERIFY(changed.bottom() <= end.y() + 4 && changed.bottom() >= end.y() - 4);
    QVERIFY(changed.width() > 15);
}

// A selected study's panel stands beside its right end (a price line's near the right edge)
// and is shown; deselected, or pushed out of the layer, it is hidden.
void tst_ChartShapes::panelBesideTheSelectedStudy_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("line") << false;
    QTest::newRow("price line") << true;
}

void tst_ChartShapes::panelBesideTheSelectedStudy()
{
    QFETCH(bool, horizontal);
    m_host.show();
    CRLineStudy* study = m_study;
    if (horizontal) {
        m_chart->GetToolbarModel()->SetCreateHorizontalLineAvailable(true);
        m_chart->GetToolbarModel()->SetCreateHorizontalLine(true);
        Click(At(100, 1.5));
        study = CRLineStudy::OfPrimitive(m_main).back();
        QVERIFY(study->IsHorizontalLine());
        // Only the price line may be selected, so that a single panel exists for the check further
        // down.
        m_study->SetSelected(false);
    }
    // Whether and where the panel shows is settled while painting, so each change of selection or
    // scroll below is followed by a repaint before it is checked.
    const auto paint = [this] {
        QImage image(m_chart->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        m_chart->DrawAll(painter, true);
    };
    study->SetSelected(true);
    paint();
    QVERIFY(study->IsPanelVisible());
    const QSize size = study->GetPanelSize();
    QCOMPARE(size, QSize(50, 20));
    const int picture = QPixmap(QStringLiteral(":/LSControlPoint.png")).width();
    QVERIFY(picture > 0);
    const QRect layer = Layer()->GetRect();
    // The 10 is half the panel's height of 20, which centres it on the line. For a sloping or
    // level line, with a control point picture 8 wide and the end at x 300, the panel starts at 4
    // + 300 + 4 = 308.
    if (horizontal)
        QCOMPARE(study->GetPanelPos(), QPoint(layer.right() - 64 + picture + 4, Layer()->CalcY(1.5) - 10));
    else
        QCOMPARE(study->GetPanelPos(), QPoint(picture / 2 + At(170, 1.5).x() + 4, At(170, 1.5).y() - 10));
    QVERIFY(m_host.findChildren<LineStudyPanelView*>().size() == 1);
    // Scrolled so far that the end lies at the right edge, the panel leaves the layer.
    if (!horizontal) {
        m_chart->GetScrollBar()->setValue(150);
        m_chart->UpdatePrimitivePositions();
        paint();
        QVERIFY(!study->IsPanelVisible());
        // Scrolling back proves that the panel was only hidden and returns with its study.
        m_chart->GetScrollBar()->setValue(200);
        m_chart->UpdatePrimitivePositions();
        paint();
        QVERIFY(study->IsPanelVisible());
    }
    study->SetSelected(false);
    paint();
    QVERIFY(!study->IsPanelVisible());
    m_host.hide();
}

// A press that selects the study brings its panel up; a press beside it puts it away.
void tst_ChartShapes::pressShowsThePanel()
{
    QVERIFY(!m_study->IsPanelVisible());
    // Bar 160 is midway along the line and not on one of its ends. The second click, at bar 100
    // and 1.58, is away from it in both directions.
    Click(At(160, 1.5));
    QVERIFY(m_study->IsSelected());
    QVERIFY(m_study->IsPanelVisible());
    Click(At(100, 1.58));
    QVERIFY(!m_study->IsSelected());
    QVERIFY(!m_study->IsPanelVisible());
}

// The panel's properties button opens the module's form and selects the study; its delete button
// deletes the study once the click is over, through the deletion command, unless the study has
// gone meanwhile.
void tst_ChartShapes::panelButtons_data()
{
    QTest::addColumn<bool>("goneFirst");
    QTest::newRow("deleted by the button") << false;
    QTest::newRow("gone before the event") << true;
}

void tst_ChartShapes::panelButtons()
{
    QFETCH(bool, goneFirst);
    m_host.show();
    // Selecting and painting brings the panel into being. The study is deselected again below, so
    // that a later selection can only come from the properties button.
    m_study->SetSelected(true);
    QImage image(m_chart->size(), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        m_chart->DrawAll(painter, true);
    }
    LineStudyPanelView* panel = m_chart->findChild<LineStudyPanelView*>();
    QVERIFY(panel);
    const auto buttons = panel->findChildren<Gui::ClickableLabel*>();
    QCOMPARE(buttons.size(), 2);
    m_study->SetSelected(false);
    // Cleared just before the press, so the counts below cover only what the buttons cause.
    m_fixture.core().clear();
    // The buttons act on release, so no press is needed. The first one opens the properties, the
    // second deletes.
    QTest::mouseRelease(buttons[0], Qt::LeftButton);
    QCOMPARE(m_fixture.core().count(CORE_SHOW_PROPERTY_DIALOG), 1);
    QVERIFY(m_study->IsSelected());

    QPointer<LineStudyPanelView> gone(panel);
    QTest::mouseRelease(buttons[1], Qt::LeftButton);
    // The study is still there after the release: the deletion is only posted to the layer, as the
    // panel being clicked goes away together with its study.
    QCOMPARE(int(CRLineStudy::OfPrimitive(m_main).size()), 1);
    if (goneFirst)
        m_study->Delete();
    // Delivers just the posted deletion now, without running an event loop. When the study has
    // already gone, the event must find nothing and do nothing.
    QCoreApplication::sendPostedEvents(Layer(), CRGraphLayer::DeleteLineStudyEvent);
    QVERIFY(CRLineStudy::OfPrimitive(m_main).empty());
    // One deletion message either way, from the button or from Delete(). An undo step is opened
    // only when the button's event does the deleting.
    QCOMPARE(m_fixture.core().count(LS_DELETE_OBJECT), 1);
    QCOMPARE(m_fixture.core().count(CORE_CREATE_UNDO_START), goneFirst ? 0 : 1);
    QVERIFY(!gone);
    // The study no longer exists, so the pointer is dropped at once.
    m_study = nullptr;
    m_host.hide();
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source rather than in a header.
QTEST_MAIN(tst_ChartShapes)
#include "tst_chartshapes.moc"
