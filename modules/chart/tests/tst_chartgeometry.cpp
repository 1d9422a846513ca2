/*
 * Checks the chart's hit tests, its mapping between bars and pixels, its plane geometry and a few
 * small widget helpers. One chart with a 400 x 300 layer and a primitive of sixty bars is built
 * before the first test and shared by the mapping and hit tests, which read it without changing
 * it. Most checks are tables: a slot ending in _data fills rows of inputs and expected results,
 * and the slot of the same name without the suffix runs once for each row. Clipping and line
 * crossings are instead compared with the answers of a Python process, which gets the segments as
 * JSON and replies in the same order.
 */
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/geometry/chartutil.h"
#include "modules/chart/geometry/geomline.h"
#include "modules/chart/geometry/geomrect.h"
#include "modules/chart/geometry/hittest.h"
#include "modules/chart/geometry/screen.h"
#include "modules/chart/geometry/utilpoint.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/tests/chartfixture.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// 10:00 UTC on a Monday; the chart's bars are five minutes apart from there.
constexpr qint64 kTen = 1767607200;
// Seconds, so the period length 5 set in Bars has to change along with it.
constexpr int kStep = 300;
// The newest bar has index 59, which at ten pixels a bar is centred on x = 595.
constexpr int kBars = 60;

// A data item of the core as the chart sees it: one output array over 48-byte bars.
struct Bars
{
    // Holds raw pointers to this object and to the vector's storage, so a Bars must not be copied
    // or moved, and points must not grow once the constructor has run.
    zqDataPointArray array;
    std::vector<coreCalcDpa> points;

    Bars()
    {
        // Has to come first: it clears the fields that are not set below and supplies the zero
        // that ends the name, because the copy below brings only the six characters, 12 bytes,
        // without a terminator.
        std::memset(&array, 0, sizeof array);
        const QString name = QStringLiteral("EURUSD");
        std::memcpy(array.name.name, name.utf16(), size_t(name.size()) * 2);
        array.name.period = { 'I', 5, 0 };
        array.item = this;
        array.pointSize = int32_t(sizeof(coreCalcDpa));
        array.precision = 4;
        for (int i = 0; i < kBars; ++i)
            points.push_back({ kTen + i * kStep, 1.5, 1.6, 1.4, 1.5, 10 });
        // Taken only after the loop, since push_back may move the storage and leave an earlier
        // pointer dangling.
        array.points = reinterpret_cast<unsigned char*>(points.data());
        array.count = kBars;
    }
};

// The fields not set here, index and beyondLast among them, stay zero, so the point is placed by
// its time and not by an offset from the newest bar.
lsPointShape At(qint64 time, double value)
{
    lsPointShape point {};
    point.state = 1;
    point.time = time;
    point.value = value;
    return point;
}

// Gives the exact start time of a bar: index 3 is kTen + 900. The index may lie past the last bar.
lsPointShape Bar(int index, double value)
{
    return At(kTen + qint64(index) * kStep, value);
}

// A layer of 400 x 300 pixels, ten pixels a bar, values 1.0 at the bottom, 100 pixels a unit.
const Screen::BarView kView { 10, 0, 40 };

} // namespace

// Hit tests, screen mapping over a layer of real bars in a chart on the kit's fake core, and
// the plane geometry against shapely.
class tst_ChartGeometry : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void inLine_data();
    void inLine();
    void inRect_data();
    void inRect();
    void barX_data();
    void barX();
    void screenX_data();
    void screenX();
    void timeAndValueAtAPoint_data();
    void timeAndValueAtAPoint();
    void pointInControlPoint_data();
    void pointInControlPoint();
    void pointInLine_data();
    void pointInLine();
    void noBarsOnScreenHitsNothing();
    void crossPoint_data();
    void crossPoint();
    void clipAgainstShapely();
    void rounding_data();
    void rounding();
    void inverseColor_data();
    void inverseColor();
    void pictureFileIsNewAndUnpredictable();
    void widgetHelpers();

private:
    // Members are destroyed from the last to the first, so m_bars goes before m_host and m_chart.
    // cleanupTestCase therefore deletes the widget explicitly while the bars it was given still
    // exist.
    ChartFixture m_chart;
    QWidget m_host;
    // Becomes null by itself when the widget is destroyed, which lets the cleanup tell whether
    // there is anything left to delete.
    QPointer<CRGraphWidget> m_widget;
    Bars m_bars;
    // Borrowed from the indicator group that made it; the tests do not delete it.
    CRPrimitive* m_line = nullptr;
};

// When a check fails here Qt Test runs none of the tests, so they can use m_widget and m_line
// without testing them for null.
void tst_ChartGeometry::initTestCase()
{
    QVERIFY(m_chart.start());
    m_host.resize(400, 300);
    m_widget = m_chart.create(&m_host);
    QVERIFY(m_widget);
    CRGraphLayer* layer = m_widget->GetArea(0)->GetLayers().front();
    layer->SetRect(QRect(0, 0, 400, 300));
    // The range and the scale fit the height: (4.0 - 1.0) * 100 = 300 pixels. A value v thus lies
    // at y = 300 - (v - 1) * 100, for example 1.5 at 250; the expected y values in the tables
    // depend on this.
    layer->SetValueRange(1.0, 4.0);
    layer->SetScale(100);
    CRIndicator* group = m_widget->AddIndicator(&m_bars);
    group->SetRoot(true);
    m_line = group->AddPrimitive(layer, 0, 0, PRIMITIVE_CANDLES);
    m_line->Create(&m_bars.array);
    // The tables expect sixty bars, so a primitive that did not take them all stops the run here
    // instead of failing in many rows.
    QCOMPARE(m_line->GetDataPointCount(), kBars);
}

// Also runs after a failed initTestCase, when the widget may never have been made.
void tst_ChartGeometry::cleanupTestCase()
{
    if (m_widget)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_widget.data()));
}

void tst_ChartGeometry::inLine_data()
{
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("hit");
    const QPoint h1(10, 10), h2(110, 10);
    // With a tolerance of 5 the limit differs by direction: 5 pixels below a horizontal line is a
    // miss, while 5 past its end or 5 beside a vertical line is still a hit.
    QTest::newRow("horizontal, 4 off") << h1 << h2 << QPoint(60, 14) << true;
    QTest::newRow("horizontal, 5 off") << h1 << h2 << QPoint(60, 15) << false;
    QTest::newRow("horizontal, 6 past the end") << h1 << h2 << QPoint(116, 10) << false;
    QTest::newRow("horizontal, 5 past the end") << h1 << h2 << QPoint(115, 10) << true;
    const QPoint v1(50, 10), v2(50, 110);
    QTest::newRow("vertical, 5 aside") << v1 << v2 << QPoint(55, 60) << true;
    QTest::newRow("vertical, 6 aside") << v1 << v2 << QPoint(44, 60) << false;
    QTest::newRow("vertical, 5 below") << v1 << v2 << QPoint(50, 115) << true;
    QTest::newRow("vertical, 6 above") << v1 << v2 << QPoint(50, 4) << false;
    const QPoint s1(0, 0), s2(100, 100);
    // The distance is measured at right angles to the line: 7 pixels below the diagonal is 7 /
    // 1.414 = 4.95 and hits, 8 pixels is 5.66 and misses.
    QTest::newRow("sloped, 4.9 off") << s1 << s2 << QPoint(50, 57) << true;
    QTest::newRow("sloped, 5.7 off") << s1 << s2 << QPoint(50, 58) << false;
    QTest::newRow("sloped, ends swapped") << s2 << s1 << QPoint(50, 53) << true;
    // The point lies exactly on the prolonged line, but 6 pixels past the end in both directions,
    // so the box around the segment has to reject it.
    QTest::newRow("sloped, outside the box") << s1 << s2 << QPoint(106, 106) << false;
}

void tst_ChartGeometry::inLine()
{
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    QFETCH(QPoint, point);
    QFETCH(bool, hit);
    QCOMPARE(Util::Point::InLine(a, b, point, 5), hit);
    // QRect(a, b) keeps a and b as its corners even when the ends are swapped and its width is
    // negative, so both overloads must agree on each row.
    QCOMPARE(Util::Point::InLine(QRect(a, b), point, 5), hit);
}

void tst_ChartGeometry::inRect_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("inside");
    // A QRect made from two points includes both of them: its right is 20 and its width 11, so x =
    // 20 is inside and x = 21 is not.
    const QRect rect(QPoint(10, 10), QPoint(20, 30));
    QTest::newRow("inside") << rect << QPoint(15, 15) << true;
    QTest::newRow("on the bottom-right corner") << rect << QPoint(20, 30) << true;
    QTest::newRow("one past the right edge") << rect << QPoint(21, 15) << false;
    // This rectangle has a negative width and height, yet its corners must still count as inside.
    QTest::newRow("corners swapped") << QRect(QPoint(20, 30), QPoint(10, 10)) << QPoint(10, 10) << true;
}

void tst_ChartGeometry::inRect()
{
    QFETCH(QRect, rect);
    QFETCH(QPoint, point);
    QFETCH(bool, inside);
    QCOMPARE(Util::Point::InRect(rect, point), inside);
}

void tst_ChartGeometry::barX_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("x");
    // 400 pixels over 30 bars: the product is divided in integers, toward zero.
    QTest::newRow("first bar") << 0 << 30 << 0 << 5.0;
    // 1 * 400 / 30 is cut to 13, and the 5 pixels added make 18. Those 5 pixels are the same for
    // 30 and for 40 bars.
    QTest::newRow("13.3 pixels on") << 0 << 30 << 1 << 18.0;
    QTest::newRow("26.7 pixels on") << 0 << 30 << 2 << 31.0;
    // -1 * 400 / 30 is cut to -13, which gives -8; rounding down to -14 would give -9.
    QTest::newRow("left of the first, toward zero") << 1 << 30 << 0 << -8.0;
    QTest::newRow("ten pixels a bar") << 0 << 40 << 7 << 75.0;
}

void tst_ChartGeometry::barX()
{
    QFETCH(int, first);
    QFETCH(int, bars);
    QFETCH(int, index);
    QFETCH(double, x);
    QCOMPARE(Screen::Detail::BarX(m_line->GetLayer(), Screen::BarView { 10, first, bars }, index), x);
}

void tst_ChartGeometry::screenX_data()
{
    QTest::addColumn<qint64>("time");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("byOffset");
    QTest::addColumn<double>("x");
    QTest::newRow("time of bar 3") << kTen + 3 * kStep << 0 << false << 35.0;
    // A time between two bars goes to the later one: 1000 seconds after kTen lies between bars 3
    // (900) and 4 (1200), and 45 is the centre of bar 4.
    QTest::newRow("time inside bar 3") << kTen + 3 * kStep + 100 << 0 << false << 45.0;
    // There is no bar at this time. The position goes on in whole bar steps to index 61: 61 * 10 +
    // 5 = 615, the same place as offset 2 below.
    QTest::newRow("time two bars past the newest") << kTen + (kBars + 1) * kStep << 0 << false << 615.0;
    QTest::newRow("offset 0: the newest bar") << qint64(0) << 0 << true << 595.0;
    QTest::newRow("offset 2") << qint64(0) << 2 << true << 615.0;
}

void tst_ChartGeometry::screenX()
{
    QFETCH(qint64, time);
    QFETCH(int, offset);
    QFETCH(bool, byOffset);
    QFETCH(double, x);
    lsPointShape point = At(time, 2.0);
    point.index = offset;
    // Selects how the point is read: when set, index counts bars from the newest one and the time
    // is ignored, which is why those rows can pass time 0.
    point.beyondLast = byOffset ? 1 : 0;
    QCOMPARE(Screen::Detail::GetScreenX(m_line, kView, point), x);
    QCOMPARE(Screen::Detail::GetScreenX(m_line, kView, long(time), offset, byOffset), x);
    // 2.0 is 100 pixels above the bottom line 300.
    QCOMPARE(Screen::Detail::GetScreenY(m_line, point), 200.0);
}

void tst_ChartGeometry::timeAndValueAtAPoint_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<qint64>("time");
    QTest::addColumn<int>("pos");
    // Pixel 15 is the middle of bar 1, which covers pixels 10 to 19. The time is cut back to the
    // start of that bar.
    QTest::newRow("10:07:30 on a 5-minute chart") << QPoint(15, 150) << kTen + 300 << 1;
    QTest::newRow("start of bar 7") << QPoint(70, 299) << kTen + 7 * kStep << 7;
    QTest::newRow("last pixel") << QPoint(399, 1) << kTen + 39 * kStep << 39;
    // Outside the layer the two functions answer differently: the time is -1, but the position is
    // 0, which is also the index of a real bar. A caller can recognise the miss only by the time.
    QTest::newRow("left of the layer: no time, bar 0") << QPoint(-1, 50) << qint64(-1) << 0;
}

void tst_ChartGeometry::timeAndValueAtAPoint()
{
    QFETCH(QPoint, point);
    QFETCH(qint64, time);
    QFETCH(int, pos);
    // Before it is cut to a bar the time is interpolated: 300 seconds over ten pixels is 30 a
    // pixel, so 15 pixels are 450 seconds.
    if (point.x() == 15)
        QCOMPARE(qint64(Screen::Detail::PointTime(m_line, kView, point)), kTen + 450);
    QCOMPARE(qint64(Screen::GetLsTime(m_line, kView, point)), time);
    QCOMPARE(Screen::GetLsPos(m_line, kView, point), pos);
    // Goes from pixel to value and back and must land on the same pixel; y = 150 stands for 2.5.
    const double value = Screen::GetLsVal(m_line, point);
    QCOMPARE(m_line->GetLayer()->CalcY(value), point.y());
}

void tst_ChartGeometry::pointInControlPoint_data()
{
    QTest::addColumn<QPoint>("mouse");
    QTest::addColumn<bool>("hit");
    // Bar 3 at 1.5: the point sits at (35, 250).
    QTest::newRow("on it") << QPoint(35, 250) << true;
    // The reach is 2 pixels along each axis, so this corner hits although it is 2.8 pixels away.
    QTest::newRow("2 right, 2 down") << QPoint(37, 252) << true;
    QTest::newRow("2 left, 2 up") << QPoint(33, 248) << true;
    QTest::newRow("3 right") << QPoint(38, 250) << false;
    QTest::newRow("3 up") << QPoint(35, 247) << false;
}

void tst_ChartGeometry::pointInControlPoint()
{
    QFETCH(QPoint, mouse);
    QFETCH(bool, hit);
    const lsPointShape point = Bar(3, 1.5);
    QCOMPARE(PointInCP(&point, m_line, kView, mouse), hit);
}

void tst_ChartGeometry::pointInLine_data()
{
    QTest::addColumn<int>("bar2");
    QTest::addColumn<double>("value2");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QPoint>("mouse");
    QTest::addColumn<bool>("hit");
    // From bar 10 at 1.5 (105, 250) to bar 20 at 1.7 (205, 230).
    QTest::newRow("on the segment") << 20 << 1.7 << false << false << QPoint(155, 240) << true;
    QTest::newRow("beyond the later point, no ray")
        << 20 << 1.7 << false << false << QPoint(305, 210) << false;
    QTest::newRow("beyond the later point, right ray")
        << 20 << 1.7 << false << true << QPoint(305, 210) << true;
    QTest::newRow("beyond the earlier point, right ray")
        << 20 << 1.7 << false << true << QPoint(55, 260) << false;
    QTest::newRow("beyond the earlier point, left ray")
        << 20 << 1.7 << true << false << QPoint(55, 260) << true;
    // The line rises 20 pixels over 100, so at x = 395 it is 58 above its start, at y = 192. In
    // the next row it passes (305, 210), ten pixels above the mouse.
    QTest::newRow("both rays, far right") << 20 << 1.7 << true << true << QPoint(395, 192) << true;
    QTest::newRow("both rays, off the line") << 20 << 1.7 << true << true << QPoint(305, 220) << false;
    // Both ends on bar 10: from (105, 250) to (105, 200); the right ray goes up, the left down.
    QTest::newRow("vertical, above, right ray") << 10 << 2.0 << false << true << QPoint(105, 100) << true;
    QTest::newRow("vertical, above, left ray") << 10 << 2.0 << true << false << QPoint(105, 100) << false;
    QTest::newRow("vertical, below, left ray") << 10 << 2.0 << true << false << QPoint(107, 290) << true;
    QTest::newRow("vertical, below, no ray") << 10 << 2.0 << false << false << QPoint(107, 290) << false;
}

void tst_ChartGeometry::pointInLine()
{
    QFETCH(int, bar2);
    QFETCH(double, value2);
    QFETCH(bool, left);
    QFETCH(bool, right);
    QFETCH(QPoint, mouse);
    QFETCH(bool, hit);
    lsShapeLine line { Bar(10, 1.5), Bar(bar2, value2), left ? 1 : 0, right ? 1 : 0 };
    lsShape shape {};
    shape.data = &line;
    QCOMPARE(PointInLine(&shape, m_line, kView, mouse), hit);
    // The shape points at this local line, so the change reaches it without setting data again. A
    // time of -1 marks a point without a place, and such a line must not be hit, whatever its rays
    // and the mouse.
    line.p1.time = -1;
    QVERIFY(!PointInLine(&shape, m_line, kView, mouse));
}

void tst_ChartGeometry::noBarsOnScreenHitsNothing()
{
    // The last field is the number of bars across the layer, by which positions are divided; at
    // zero the functions have to answer with a miss or -1 before dividing.
    const Screen::BarView none { 10, 0, 0 };
    const lsPointShape point = Bar(3, 1.5);
    QVERIFY(!PointInCP(&point, m_line, none, QPoint(5, 250)));
    // Both ends on bar 0 with both rays make an endless vertical line. At ten pixels a bar it
    // would run through x = 5, right under the mouse, so only the empty view can cause the miss.
    lsShapeLine line { Bar(0, 1.5), Bar(0, 1.5), 1, 1 };
    lsShape shape {};
    shape.data = &line;
    QVERIFY(!PointInLine(&shape, m_line, none, QPoint(5, 250)));
    QCOMPARE(Screen::GetLsTime(m_line, none, QPoint(5, 250)), -1L);
}

void tst_ChartGeometry::crossPoint_data()
{
    QTest::addColumn<QRectF>("a");
    QTest::addColumn<QRectF>("b");
    QTest::addColumn<bool>("crosses");
    QTest::addColumn<QPointF>("at");
    // A line from a rectangle's top-left to its bottom-right corner.
    QTest::newRow("diagonals of a square")
        << QRectF(0, 0, 10, 10) << QRectF(QPointF(0, 10), QPointF(10, 0)) << true << QPointF(5, 5);
    QTest::newRow("parallel") << QRectF(0, 0, 10, 10) << QRectF(0, 5, 10, 10) << false << QPointF();
    // Lines that coincide share every point, so there is no single crossing and the answer is
    // false, as for parallel ones.
    QTest::newRow("the same line") << QRectF(0, 0, 10, 10) << QRectF(20, 20, 5, 5) << false << QPointF();
    // The segments end far from each other; the crossing is that of the endless lines through
    // them, y = x and y = 10 - x.
    QTest::newRow("beyond both segments")
        << QRectF(0, 0, 1, 1) << QRectF(QPointF(10, 0), QPointF(9, 1)) << true << QPointF(5, 5);
}

void tst_ChartGeometry::crossPoint()
{
    QFETCH(QRectF, a);
    QFETCH(QRectF, b);
    QFETCH(bool, crosses);
    QFETCH(QPointF, at);
    const geom::Line first { a.left(), a.top(), a.right(), a.bottom() };
    const geom::Line second { b.left(), b.top(), b.right(), b.bottom() };
    geom::Point out { -1, -1 };
    QCOMPARE(first.GetCrossPoint(second, out), crosses);
    if (crosses) {
        QCOMPARE(out.x, at.x());
        QCOMPARE(out.y, at.y());
    }
}

// Segments inside, crossing one or two borders, parallel to the borders and beside the
// rectangle, clipped here and by shapely's clip_by_rect; lengths by shapely's distance and line
// crossings by its intersection.
void tst_ChartGeometry::clipAgainstShapely()
{
    // Debian's shapely belongs to the system's python, which may not be the first on the path.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
        ? QStringLiteral("/usr/bin/python3")
        : QStringLiteral("python3");
    // Asks first whether shapely can be imported, so that a missing package is reported as such
    // and not as a wrong answer from the script.
    QProcess probe;
    probe.start(python, { QStringLiteral("-c"), QStringLiteral("import shapely") });
    if (!probe.waitForFinished(20000) || probe.exitCode() != 0)
        QFAIL("python3-shapely is not installed (scripts/setup installs it)");

    const QRect rect(10, 20, 200, 100); // right 209, bottom 119
    // The fixed seed repeats the segments from run to run, so the number in a failure message can
    // be looked up again.
    QRandomGenerator random(61);
    auto inside = [&] {
        // The upper bounds are exclusive: x stays below 209 and y below 119, so the point is never
        // on the right or bottom border.
        return QPointF(rect.left() + random.bounded(double(rect.width() - 1)),
            rect.top() + random.bounded(double(rect.height() - 1)));
    };
    auto isOut = [&](const QPointF& p) { return !rect.contains(QPoint(int(p.x()), int(p.y()))); };
    // segments and kinds run in parallel, index for index; add keeps them in step.
    std::vector<QLineF> segments;
    std::vector<QString> kinds;
    auto add = [&](const QLineF& line, const char* kind) {
        segments.push_back(line);
        kinds.push_back(QString::fromLatin1(kind));
    };
    for (int i = 0; i < 25; ++i) {
        add(QLineF(inside(), inside()), "inside");
        const QPointF p = inside(), q = inside();
        if (p == q)
            continue;
        const double s = 3 + random.bounded(4.0);
        // Prolongs the line from q through p by 3 to 7 times their distance. That may still end
        // inside: p (50, 50) and q (60, 50) with s = 3 give (20, 50), so isOut decides whether the
        // segment is used.
        const QPointF far = p + (p - q) * s;
        const QPointF far2 = q + (q - p) * s;
        if (isOut(far))
            add(QLineF(p, far), "one border");
        if (isOut(far) && isOut(far2))
            add(QLineF(far, far2), "two borders");
        const double y = rect.top() + 1 + random.bounded(rect.height() - 2);
        add(QLineF(rect.left() - 5 - random.bounded(50), y, rect.right() + 5 + random.bounded(50), y),
            "parallel");
        const double x = rect.left() + 1 + random.bounded(rect.width() - 2);
        add(QLineF(x, inside().y(), x, rect.bottom() + 3 + random.bounded(40)), "parallel");
        // Points on this slanted line have x + y = c, at most 27, while the smallest sum in the
        // rectangle is 30 at its top-left corner, so the line passes the corner without touching
        // it.
        const double c = rect.left() + rect.top() - 3 - random.bounded(60);
        add(QLineF(c - 10, 10, c + 40, -40), "outside");
        add(QLineF(rect.left() - 80, rect.top() - 3 - random.bounded(10), rect.right() + 80,
                rect.top() - 3 - random.bounded(10)),
            "outside");
    }

    QJsonArray list;
    for (const QLineF& s : segments)
        list.append(QJsonArray { s.x1(), s.y1(), s.x2(), s.y2() });
    // Right and bottom are sent as 209 and 119, the last pixels inside, so that both sides clip
    // against the same borders.
    const QJsonObject query { { "rect", QJsonArray { rect.left(), rect.top(), rect.right(), rect.bottom() } },
        { "segments", list } };
    QProcess oracle;
    oracle.start(python, { QStringLiteral(ZQ_TEST_DATA_DIR "/cliporacle.py") });
    QVERIFY(oracle.waitForStarted());
    oracle.write(QJsonDocument(query).toJson(QJsonDocument::Compact));
    // Ends the script's input; a script that reads up to the end would otherwise wait until the
    // timeout below.
    oracle.closeWriteChannel();
    QVERIFY(oracle.waitForFinished(30000));
    QCOMPARE(oracle.exitCode(), 0);
    const QJsonArray answers = QJsonDocument::fromJson(oracle.readAllStandardOutput()).array();
    // Answers are matched to segments by position alone. Output that is not valid JSON gives an
    // empty array and stops here.
    QCOMPARE(answers.size(), qsizetype(segments.size()));

    const geom::Rect clip(rect);
    int checkedCrossings = 0;
    for (size_t i = 0; i < segments.size(); ++i) {
        const QLineF& s = segments[i];
        const QJsonObject answer = answers[int(i)].toObject();
        const QString where = kinds[i] + QStringLiteral(" #%1").arg(i);
        QVERIFY2(
            std::fabs(geom::Rect::Distance(s.x1(), s.y1(), s.x2(), s.y2()) - answer["distance"].toDouble())
                < 1e-9,
            qPrintable(where));
        // CorrectPoints changes its arguments in place, so it works on copies and the segment
        // stays available for comparison.
        double x1 = s.x1(), y1 = s.y1(), x2 = s.x2(), y2 = s.y2();
        const bool moved = clip.CorrectPoints(x1, y1, x2, y2);
        const QJsonArray ends = answer["clip"].toArray();
        if (kinds[i] == QLatin1String("inside")) {
            QVERIFY2(
                !moved && x1 == s.x1() && y1 == s.y1() && x2 == s.x2() && y2 == s.y2(), qPrintable(where));
            QCOMPARE(ends.size(), 2);
        } else if (kinds[i] == QLatin1String("outside")) {
            // The line misses the rectangle: shapely keeps nothing and both ends stay outside.
            QVERIFY2(ends.isEmpty() && !answer["lineMeets"].toBool(), qPrintable(where));
            // The result is true although no coordinate changed: it says that the segment was not
            // wholly inside, not that anything was clipped. A caller cannot take it as a sign that
            // something is visible.
            QVERIFY2(
                moved && x1 == s.x1() && y1 == s.y1() && x2 == s.x2() && y2 == s.y2(), qPrintable(where));
        } else {
            QVERIFY2(moved && ends.size() == 2, qPrintable(where));
            const QPointF a(ends[0].toArray()[0].toDouble(), ends[0].toArray()[1].toDouble());
            const QPointF b(ends[1].toArray()[0].toDouble(), ends[1].toArray()[1].toDouble());
            // Each end goes to the clip's end nearest to where it was, in whole pixels.
            auto near = [](double x, double y, const QPointF& p) {
                // Half a pixel allows for rounding to whole pixels, and 1e-9 for the error of
                // doubles at exactly one half.
                return std::fabs(x - p.x()) <= 0.5 + 1e-9 && std::fabs(y - p.y()) <= 0.5 + 1e-9;
            };
            // Shapely may return the two ends in either order, so both pairings are accepted, but
            // each end needs its own partner.
            const bool straight = near(x1, y1, a) && near(x2, y2, b);
            const bool swapped = near(x1, y1, b) && near(x2, y2, a);
            QVERIFY2(straight || swapped,
                qPrintable(where
                    + QStringLiteral(": (%1, %2)-(%3, %4) against (%5, %6)-(%7, %8)")
                          .arg(x1)
                          .arg(y1)
                          .arg(x2)
                          .arg(y2)
                          .arg(a.x())
                          .arg(a.y())
                          .arg(b.x())
                          .arg(b.y())));
            QVERIFY2(rect.contains(QPoint(int(x1), int(y1))) && rect.contains(QPoint(int(x2), int(y2))),
                qPrintable(where));
        }
        if (i + 1 < segments.size()) {
            const QLineF& n = segments[i + 1];
            geom::Point cross;
            const bool crosses = geom::Line { s.x1(), s.y1(), s.x2(), s.y2() }.GetCrossPoint(
                { n.x1(), n.y1(), n.x2(), n.y2() }, cross);
            const QJsonValue expected = answer["cross"];
            // Lines of one direction (a segment and its own prolongation) are left out: in
            // doubles they meet anywhere or nowhere.
            const double sine = (s.dx() * n.dy() - s.dy() * n.dx()) / (s.length() * n.length());
            if (std::fabs(sine) > 1e-6) {
                QVERIFY2(expected.isArray(), qPrintable(where));
                QVERIFY2(crosses, qPrintable(where));
                const double ex = expected.toArray()[0].toDouble(), ey = expected.toArray()[1].toDouble();
                // The tolerance grows with the coordinate, as nearly parallel lines meet far away,
                // and stays at 1e-6 for coordinates below 1.
                QVERIFY2(std::fabs(cross.x - ex) <= 1e-6 * std::max(1.0, std::fabs(ex))
                        && std::fabs(cross.y - ey) <= 1e-6 * std::max(1.0, std::fabs(ey)),
                    qPrintable(where));
                ++checkedCrossings;
            }
        }
    }
    // Guards against a run in which nearly all pairs were skipped as parallel and the crossings
    // were hardly tested.
    QVERIFY(checkedCrossings > 100);
}

void tst_ChartGeometry::rounding_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("rounded");
    QTest::newRow("2.5") << 2.5 << 3;
    // Halves go away from zero: adding 0.5 and rounding down would give -2.
    QTest::newRow("-2.5") << -2.5 << -3;
    QTest::newRow("2.49") << 2.49 << 2;
    QTest::newRow("-0.4") << -0.4 << 0;
}

void tst_ChartGeometry::rounding()
{
    QFETCH(double, x);
    QFETCH(int, rounded);
    QCOMPARE(ZqRound(x), rounded);
    QCOMPARE((geom::Point { x, -x }.IntX()), rounded);
    // The point's y is -x, and the negated result is right only because rounding is symmetric
    // about zero.
    QCOMPARE((geom::Point { x, -x }.IntY()), -rounded);
    QCOMPARE(sign(rounded), rounded > 0 ? 1 : rounded < 0 ? -1 : 0);
}

// The text colour is black on bright backgrounds and white on dark ones, judged by brightness and
// not by inverting the components.
void tst_ChartGeometry::inverseColor_data()
{
    QTest::addColumn<unsigned>("background");
    QTest::addColumn<unsigned>("text");
    QTest::newRow("white") << 0xFFFFFFu << 0u;
    QTest::newRow("black") << 0u << 0xFFFFFFu;
    // Pure green is bright, pure blue dark, though each has one full component.
    QTest::newRow("green") << 0x00FF00u << 0u;
    QTest::newRow("blue") << 0x0000FFu << 0xFFFFFFu;
    QTest::newRow("chart background") << 0xF8F8F8u << 0u;
    QTest::newRow("alpha byte ignored") << 0xFF000000u << 0xFFFFFFu;
}

void tst_ChartGeometry::inverseColor()
{
    QFETCH(unsigned, background);
    QFETCH(unsigned, text);
    QCOMPARE(InverseColor(background), text);
}

void tst_ChartGeometry::pictureFileIsNewAndUnpredictable()
{
    QTemporaryDir folder;
    auto first = CreatePictureFile(folder.path());
    auto second = CreatePictureFile(folder.path());
    QVERIFY(first && second);
    QCOMPARE(QFileInfo(first->fileName()).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
    QVERIFY(first->fileName().endsWith(QLatin1String(".png")));
    QVERIFY(first->fileName() != second->fileName());
    const QString name = first->fileName();
    // Dropping the returned object must leave the file on disk, so the caller who keeps the name
    // has to remove it; here the temporary folder does.
    first.reset();
    QVERIFY(QFile::exists(name));
    // A missing folder is not created, and an empty path does not fall back to some default
    // folder: both give null.
    QVERIFY(!CreatePictureFile(folder.path() + QStringLiteral("/missing")));
    QVERIFY(!CreatePictureFile(QString()));
}

void tst_ChartGeometry::widgetHelpers()
{
    QMenu menu;
    QAction* action = Menu::AddAction(&menu, QStringLiteral("Zoom in"), 42);
    QCOMPARE(action->text(), QStringLiteral("Zoom in"));
    QCOMPARE(action->data().toInt(), 42);
    QCOMPARE(menu.actions().size(), 1);

    QMimeData data;
    data.setData(QStringLiteral("tavrin/symbol-indicator"), "x");
    QVERIFY(MimeData::Provides(&data, QStringLiteral("tavrin/symbol-indicator")));
    // The format asked for is only the beginning of the one present, so names must match as a
    // whole.
    QVERIFY(!MimeData::Provides(&data, QStringLiteral("tavrin/symbol")));
    QVERIFY(!MimeData::Provides(nullptr, QStringLiteral("tavrin/symbol-indicator")));

    QWidget widget;
    SetBackgroundColor(&widget, QColor(1, 2, 3));
    // Each palette group is checked, since a colour set for the active group alone would change
    // when the window loses focus or is disabled.
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        QCOMPARE(widget.palette().color(group, widget.backgroundRole()), QColor(1, 2, 3));

    QVERIFY(!Pixmap::fromMimeSource(QStringLiteral("prop.png")).isNull());
    QVERIFY(Image::fromMimeSource(QStringLiteral("no-such.png")).isNull());
}

// Creates the application before the test object, which the QWidget member m_host requires.
QTEST_MAIN(tst_ChartGeometry)
#include "tst_chartgeometry.moc"
