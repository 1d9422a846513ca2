// The painters of a drawing tool's shapes: which kind gets which painter, and where texts,
// pictures, upright lines and arcs land, probed in images painted with a real hosted tool on a
// chart window of 300 hourly bars (the kit's fake core and its drawing-tools fixture); and the
// last-value labels of titled lines.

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
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {
constexpr int64_t kStart = 1700000000 / 3600 * 3600;
constexpr QRgb kInk = 0x2040C0;

// The box of the pixels that are not white.
QRect Ink(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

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

struct Text
{
    lsShapeText data;
    explicit Text(const QString& text, const QByteArray& family, const lsPointShape& anchor)
    {
        std::memset(&data, 0, sizeof data);
        data.anchor = anchor;
        std::memcpy(data.text, text.utf16(), size_t(text.size()) * 2);
        std::memcpy(data.family, family.constData(), size_t(family.size()));
        data.pointSize = 14;
    }
};
} // namespace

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
    void arcHalves_data();
    void arcHalves();
    void arcTooWideIsNotDrawn_data();
    void arcTooWideIsNotDrawn();
    void titledLinesGetLabels_data();
    void titledLinesGetLabels();

private:
    void Click(const QPoint& p);
    CRGraphLayer* Layer() const { return m_chart->GetArea(0)->GetLayers().front(); }
    QPoint At(int bar, double value) const;
    lsPointShape Anchor(int bar, double value) const;
    // The shape painted as its hosting study paints it: clipped to the layer.
    QImage Render(lsShape& shape, const QPoint& shift = QPoint()) const;

    ChartFixture m_fixture;
    std::unique_ptr<ZqTest::LineStudiesFixture> m_tools;
    QWidget m_host;
    QPointer<CRGraphWidget> m_chart;
    CRPrimitive* m_main = nullptr;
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
    m_chart->SetAutoScroll(false);
    m_chart->GetTimeScale()->SetAutoScrollFlag(false);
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
    m_chart->UpdatePrimitivePositions();
    {
        QImage image(m_chart->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        m_chart->DrawAll(painter, true);
    }
    m_chart->GetToolbarModel()->SetCreateArbitraryLineAvailable(true);
    m_chart->GetToolbarModel()->SetCreateArbitraryLine(true);
    Click(At(150, 1.5));
    Click(At(170, 1.5));
    const std::vector<CRLineStudy*> studies = CRLineStudy::OfPrimitive(m_main);
    QVERIFY(!studies.empty());
    m_study = studies.back();
    QVERIFY(m_study->IsComplete());
    QCOMPARE(m_study->GetPointCount(), 2);
    m_study->SetSelected(false);
}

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
    m_tools->title.clear();
    if (m_chart)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_chart.data()));
    m_study = nullptr;
    m_fixture.core().clear();
}

QPoint tst_ChartShapes::At(int bar, double value) const
{
    const LayerPaintState& s = Layer()->PaintState();
    const Screen::BarView view { s.barWidth, s.firstVisible, s.barsOnScreen };
    return QPoint(int(Screen::Detail::BarX(Layer(), view, bar)), Layer()->CalcY(value));
}

lsPointShape tst_ChartShapes::Anchor(int bar, double value) const
{
    return lsPointShape { 1, kStart + int64_t(bar) * 3600, bar, value, 0 };
}

QImage tst_ChartShapes::Render(lsShape& shape, const QPoint& shift) const
{
    QImage image(m_chart->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (shift.isNull())
        painter.setClipRect(Layer()->GetRect());
    painter.translate(shift);
    std::unique_ptr<CLSShape> shapePainter(CLSShape::Create(m_study, &shape));
    if (shapePainter)
        shapePainter->Draw(painter);
    return image;
}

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
    QVERIFY2(
        ink.bottom() <= at.y() - 1 && ink.bottom() >= at.y() - 8, qPrintable(QString::number(ink.bottom())));
    QVERIFY(ink.top() > at.y() - 40);
    QVERIFY2(std::abs(ink.center().x() - at.x()) <= 3, qPrintable(QString::number(ink.center().x())));

    // A text that is not placed yet draws nothing.
    text.data.anchor.index = -1;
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
    QVERIFY(!picture.isNull());
    const QPoint at = At(160, 1.5);
    QImage expected(m_chart->size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.drawPixmap(at.x() - picture.width() / 2, at.y() - picture.height(), picture);
    painter.end();
    QCOMPARE(image, expected);
    // Its foot, the stem's last pixel, is just above the anchor.
    QVERIFY((image.pixel(at.x() - picture.width() / 2 + 6, at.y() - 1) & 0xFFFFFF) != 0xFFFFFF);
}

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
    QImage image(m_chart->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setClipRect(Layer()->GetRect());
    std::unique_ptr<CLSShape>(CLSShape::Create(m_study, &shape))->Draw(painter);
    // The layer's clip is back for what the study paints next.
    QCOMPARE(painter.clipBoundingRect().toRect(), Layer()->GetRect());
    painter.end();
    if (index < 0) {
        QVERIFY(Ink(image).isNull());
        return;
    }
    const int x = At(160, 1.5).x();
    const QRect rect = Layer()->GetRect();
    QVERIFY(rect.bottom() < image.height() - 1);
    const QRect expected = allAreas ? QRect(x, 0, 1, image.height()) : QRect(x, rect.top(), 1, rect.height());
    QCOMPARE(Ink(image), expected);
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
    const QPoint centre = At(170, m_study->GetPoint(1).value);
    const int r = (centre.x() - At(150, 1.5).x()) / 2;
    QVERIFY(r > 20);
    QCOMPARE(InkNear(image, centre - QPoint(0, r), 2), !down);
    QCOMPARE(InkNear(image, centre + QPoint(0, r), 2), down);
    QVERIFY(InkNear(image, centre - QPoint(r, 0), 2));
    QVERIFY(InkNear(image, centre + QPoint(r, 0), 2));
}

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
    const double distance = Screen::Detail::GetScreenX(m_main, m_study->View(), m_study->GetPoint(1))
        - Screen::Detail::GetScreenX(m_main, m_study->View(), m_study->GetPoint(0));
    const double dy = Layer()->GetScale() * (m_study->GetPoint(1).value - m_study->GetPoint(0).value);
    // A hair over the radius, so that the diameter's truncation lands on the row's figure.
    lsShapeArc arc { (radius + 0.01) / std::hypot(distance, dy) * 100.0, 0 };
    lsShape shape = Shape(lsShapeKindArc, &arc);
    const QPoint top = centre - QPoint(0, int(std::min(radius, 1e6)));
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
    m_tools->title = title.toStdString();
    if (horizontal) {
        m_chart->GetToolbarModel()->SetCreateHorizontalLineAvailable(true);
        m_chart->GetToolbarModel()->SetCreateHorizontalLine(true);
        Click(At(from, 1.57));
    } else {
        m_chart->GetToolbarModel()->SetCreateArbitraryLine(true);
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
    Lvi::Painter labels(std::make_shared<Lvi::Context>(painter, m_chart->GetArea(0)));
    labels.CreateList();
    std::vector<const Lvi::Item*> ofLines;
    for (const std::shared_ptr<Lvi::Group>& group : labels.GetGroups()) {
        for (unsigned long i = 0; i < group->GetItemCount(); ++i) {
            if ((group->GetItem(i)->fillColor.rgb() & 0xFFFFFF) == kInk)
                ofLines.push_back(group->GetItem(i).get());
        }
    }
    if (labelled < 0) {
        QVERIFY(ofLines.empty());
        return;
    }
    QCOMPARE(int(ofLines.size()), 1);
    const double value = study->GetPoint(labelled).value;
    QCOMPARE(ofLines.front()->value, value);
    QVERIFY(!ofLines.front()->IsChart());
}

QTEST_MAIN(tst_ChartShapes)
#include "tst_chartshapes.moc"
