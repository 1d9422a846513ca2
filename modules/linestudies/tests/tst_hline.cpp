/*
 * Drives a horizontal line as the chart and the core do, by messages through the fixture or by
 * direct calls, and checks what it stores and hands back. The usual path is to place a point,
 * clear the core's counters, perform one operation and look at the answer of the next exchange.
 * PriceExchange holds the records for such an exchange, together with the buffers they point to.
 * Objects a test leaves behind are deleted in cleanup, so the tests do not see each other's lines.
 */
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/undomessages.h"
#include "api/undorecords.h"
#include "api/xmlrecords.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/linestudies/hline/clshline.h"
#include "modules/linestudies/tests/drawingfixture.h"
#include "testsupport/serializerfile.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

// Times are in seconds. Bar i of an hour series filled from here lies at kStart + i * kHour, so
// bar 10 is at 1700036000.
constexpr long long kStart = 1700000000;
constexpr int kHour = 3600;

// Returns what xmllint prints for the expression, trimmed. If the tool cannot be started the
// result is empty, and since the expected texts are not empty, the comparison then fails.
QByteArray XPath(const QString& file, const QString& expression)
{
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), { QStringLiteral("--xpath"), expression, file });
    xmllint.waitForFinished();
    return xmllint.readAllStandardOutput().trimmed();
}

// The chart's side of one exchange with a horizontal line: one point, one handed back, one
// price shape with its double.
struct PriceExchange
{
    lsPointShape a {};
    lsPointShape b {};
    lsShape shape {};
    // Marks a price that has not been written; errorWord checks that it is still there after a
    // failed exchange.
    double price = -1;
    lsControlPointsShapes record {};

    // The record points to members of this same object, so a copy of a PriceExchange would still
    // read and write the original's buffers.
    PriceExchange()
    {
        shape.data = &price;
        record.countPoints = 1;
        record.points = &a;
        record.countOutPoints = 1;
        record.outPoints = &b;
        record.countShapes = 1;
        record.shapes = &shape;
    }
    // Fills the point the chart sends. With beyondLast set to 1 the index is an offset from the
    // newest bar and no longer a bar number.
    void set(int state, long long time, int index, double value, int beyondLast = 0)
    {
        a = lsPointShape { state, time, index, value, beyondLast };
    }
    // Goes through the message, as the chart does. The error word is cleared first, or it could
    // still show the result of the exchange before.
    int exchange(void* object)
    {
        record.error = 0;
        return DrawingFixture::send(
            LS_GET_LIST_CONTROL_POINTER, P(object), reinterpret_cast<ZQ_LPARAM>(&record));
    }
    // Makes the same exchange by a direct call; the tests that compare the return value with the
    // error word use it.
    int call(void* object)
    {
        record.error = 0;
        return static_cast<CBaseClassLS*>(object)->getCPShape(&record);
    }
    // Reads up to the first zero, so a title whose first character was cleared counts as empty
    // even if old characters follow.
    QByteArray title(int i) const { return QByteArray(shape.titles[i].text); }
};

} // namespace

class tst_HLine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void placing_data();
    void placing();
    void repairsThePoint();
    void seriesCodes_data();
    void seriesCodes();
    void reloadOfAnEmptySeriesWaitsForItsBars();
    void milestoneOnlyForMovedPoint();
    void errorWord();
    void reBinding();
    void desktopRoundTrip();
    void copyAndPaste_data();
    void copyAndPaste();
    void undoKeepsTheStoredPrice();

private:
    void* placed(BarSeries& series, int index, double value);
    static CLSHLine* hline(void* object) { return static_cast<CLSHLine*>(object); }

    DrawingFixture m_fixture;
};

void tst_HLine::initTestCase()
{
    QVERIFY(m_fixture.start());
}

void tst_HLine::cleanup()
{
    // Runs over a copy of the list, because deleting an object may take it out of the module's own
    // list and invalidate the iterator.
    for (CBaseClassLS* object : std::vector<CBaseClassLS*>(DrawingFixture::module()->objects()))
        DrawingFixture::send(LS_DELETE_OBJECT, P(object));
    m_fixture.core().clear();
}

// Creates a line and gives it its first point by one exchange. That exchange counts as a change,
// so tests that count changes afterwards clear the core first.
void* tst_HLine::placed(BarSeries& series, int index, double value)
{
    void* object = DrawingFixture::create("Horizontal Line", &series);
    PriceExchange x;
    x.set(1, series.time(index), index, value);
    x.exchange(object);
    return object;
}

void tst_HLine::placing_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("digits");
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("label");
    // With 4 digits 1.15 is padded to 1.1500; with 5 digits, in the next row, 1.123456 is rounded
    // up to 1.12346.
    QTest::newRow("hour bars") << 60 << 4 << 1.15 << QByteArray("1.1500");
    QTest::newRow("ticks") << 0 << 5 << 1.123456 << QByteArray("1.12346");
}

// One point is placed, drawn as a price across the chart with its label, and kept; on a tick
// chart too.
void tst_HLine::placing()
{
    QFETCH(int, length);
    QFETCH(int, digits);
    QFETCH(double, value);
    QFETCH(QByteArray, label);
    BarSeries series('I', length, digits);
    // Length 0 is the tick series, whose entries lie one second apart here instead of an hour.
    series.fill(50, kStart, length ? kHour : 1, 1.1, 0.0001);
    void* object = DrawingFixture::create("Horizontal Line", &series);
    // A new line has no point yet and becomes ready only with the first exchange.
    QVERIFY(!hline(object)->IsReady());
    PriceExchange x;
    // Leftover text in the third title; the check below then proves that the exchange clears it,
    // not that it was empty from the start.
    std::memset(x.shape.titles[2].text, 'x', 10);
    x.set(1, series.time(10), 10, value);
    QCOMPARE(x.exchange(object), 0);
    QVERIFY(hline(object)->IsReady());
    // The unary plus makes a temporary value. QCOMPARE takes its arguments by reference, and such
    // a reference cannot bind to a bit-field or a packed field of a record.
    QCOMPARE(+(x.record.countOutPoints), 1);
    QCOMPARE(+(x.b.index), 10);
    QCOMPARE(+(x.shape.object), object);
    QCOMPARE(+(x.shape.kind), 3);
    QCOMPARE(QByteArray(x.shape.name), QByteArray("HLine"));
    QCOMPARE(+(x.shape.width), 2);
    QCOMPARE(+(x.shape.penStyle), 1);
    QCOMPARE(+(x.shape.dataCount), 1);
    // rgba() puts the opacity on top, so the expected number is 0xFF2B339F.
    QCOMPARE(uint32_t(x.shape.color), QColor(0x2B, 0x33, 0x9F).rgba());
    QCOMPARE(x.title(1), label);
    QCOMPARE(+(x.shape.titles[1].flags), 17);
    QCOMPARE(+(x.shape.titles[1].position), 1);
    QCOMPARE(x.title(2), QByteArray());
    QCOMPARE(x.price, value);
    QCOMPARE(+(hline(object)->storedPoint().time), series.time(10));
    QCOMPARE(+(hline(object)->storedPoint().value), value);
    QCOMPARE(m_fixture.changes(), 1);

    lsSizeOutShape sizes { 0, nullptr };
    // Room for one entry is enough, since the line reports a single shape.
    int32_t size = 0;
    sizes.sizes = &size;
    DrawingFixture::send(LS_GET_COUNT_OUT_SHAPE, P(object), reinterpret_cast<ZQ_LPARAM>(&sizes));
    QCOMPARE(+(sizes.count), 1);
    // Eight bytes hold the one double that PriceExchange puts behind shape.data.
    QCOMPARE(size, 8);
}

// A point sent with time 0 or a negative index takes the stored one; the negative index is
// reported in the error word, and the answer stays 0.
void tst_HLine::repairsThePoint()
{
    BarSeries series('I', 60, 4);
    series.fill(50, kStart, kHour, 1.1, 0.0001);
    void* object = placed(series, 12, 1.2);
    PriceExchange x;
    // Time 0 discards the whole sent point: bar 30 and 1.3 are ignored, and the stored bar 12 at
    // 1.2 comes back without an error.
    x.set(1, 0, 30, 1.3);
    QCOMPARE(x.call(object), 0);
    QCOMPARE(+(x.b.index), 12);
    QCOMPARE(+(x.b.value), 1.2);
    QCOMPARE(+(x.record.error), 0);
    // Here the time is good and the index is not. The stored point is used again, but the error
    // word becomes 2, so the return value alone does not show the problem.
    x.set(0, series.time(30), -3, 1.3);
    QCOMPARE(x.call(object), 0);
    QCOMPARE(+(x.record.error), 2);
    QCOMPARE(+(x.b.index), 12);
    QCOMPARE(x.price, 1.2);
    // Past the newest bar the point travels as an offset from it.
    x.set(1, series.time(49) + 4 * kHour, 4, 1.25, 1);
    QCOMPARE(x.call(object), 0);
    // Index 4 together with beyondLast 1 means four hours after bar 49, not bar 4, so both fields
    // have to come back as sent.
    QCOMPARE(+(x.b.index), 4);
    QCOMPARE(+(x.b.beyondLast), 1);
}

void tst_HLine::seriesCodes_data()
{
    // The number handed to CalcFunction: 3 after a cut, 1 after a reload, 0 for a quote. The next
    // column tells how many bars are dropped from the front before that call.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("cut");
    QTest::addColumn<int>("updates");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("changes");
    // The stored point sits at bar 5, then the chart offers bar 30 at 1.3.
    QTest::newRow("cut past the point") << 3 << 8 << 1 << 30 << 1;
    // Bar 5 survives a cut of two bars, so the point keeps its time, yet one update is still
    // expected.
    QTest::newRow("cut before the point") << 3 << 2 << 1 << 30 << 1;
    QTest::newRow("reloaded") << 1 << 0 << 1 << 5 << 0;
    // A plain quote asks for no update, and the chart's bar 30 replaces the stored point as usual.
    QTest::newRow("quote") << 0 << 0 << 0 << 30 << 1;
    // Cutting all 50 bars ends the test before the exchange, so the last two columns are not
    // compared in this row.
    QTest::newRow("empty series") << 1 << 50 << 0 << 30 << 0;
}

// A cut moves a point left in front of the first bar to it, with its price; a reload makes the
// next exchange show the stored point without a milestone.
void tst_HLine::seriesCodes()
{
    QFETCH(int, code);
    QFETCH(int, cut);
    QFETCH(int, updates);
    QFETCH(int, index);
    QFETCH(int, changes);
    BarSeries series('I', 60, 4);
    series.fill(50, kStart, kHour, 1.1, 0.0001);
    void* object = placed(series, 5, 1.2);
    // Read before the cut, because afterwards index 5 no longer means the same bar.
    const long long placedAt = series.time(5);
    m_fixture.core().clear();
    series.cutFront(cut);
    CDrawingModule::CalcFunction(object, unsigned(code));
    QCOMPARE(m_fixture.updates(), updates);
    const lsPointShape stored = hline(object)->storedPoint();
    QCOMPARE(+(stored.value), 1.2);
    // With 8 bars cut, bar 5 is gone and the point goes to the new first bar, the former bar 8.
    // With 2 cut it stays at its time.
    if (code == 3)
        QCOMPARE(qint64(stored.time), qint64(cut > 5 ? series.time(0) : placedAt));
    if (code == 3 && cut > 5)
        QCOMPARE(+(stored.index), 0);
    if (series.count() == 0)
        return;
    PriceExchange x;
    // Bar 30 exists in each row that gets here: even after a cut of 8, bars 0 to 41 remain.
    x.set(1, series.time(30), 30, 1.3);
    x.exchange(object);
    QCOMPARE(+(x.b.index), index);
    QCOMPARE(m_fixture.changes(), changes);
}

// A series reloaded while it holds no bars (a desk loaded before its data): the first bars that
// come do the reload's work, so the chart shows the stored point, without a milestone.
void tst_HLine::reloadOfAnEmptySeriesWaitsForItsBars()
{
    BarSeries series('I', 60, 4);
    series.fill(50, kStart, kHour, 1.1, 0.0001);
    void* object = placed(series, 5, 1.2);
    series.cutFront(50);
    m_fixture.core().clear();
    CDrawingModule::CalcFunction(object, 1);
    // There is nothing to show yet, so no update is sent, but the reload stays pending.
    QCOMPARE(m_fixture.updates(), 0);
    series.fill(50, kStart, kHour, 1.1, 0.0001);
    // An ordinary quote code finishes the pending reload once bars are there, which gives the one
    // update expected next.
    CDrawingModule::CalcFunction(object, 0);
    QCOMPARE(m_fixture.updates(), 1);
    PriceExchange x;
    x.set(1, series.time(30), 30, 1.3);
    x.exchange(object);
    // The chart offered bar 30 at 1.3, and the stored bar 5 at 1.2 wins, as after a direct reload.
    QCOMPARE(+(x.b.index), 5);
    QCOMPARE(x.price, 1.2);
    QCOMPARE(m_fixture.changes(), 0);
    // Done once: the next quote changes nothing.
    CDrawingModule::CalcFunction(object, 0);
    QCOMPARE(m_fixture.updates(), 1);
}

// The exchange marks a milestone only when the stored point changed.
void tst_HLine::milestoneOnlyForMovedPoint()
{
    BarSeries series('I', 60, 4);
    series.fill(50, kStart, kHour, 1.1, 0.0001);
    void* object = placed(series, 5, 1.2);
    m_fixture.core().clear();
    PriceExchange x;
    // Time, bar and price equal the stored ones, so neither of the two exchanges counts.
    x.set(1, series.time(5), 5, 1.2);
    x.exchange(object);
    x.exchange(object);
    QCOMPARE(m_fixture.changes(), 0);
    // The price stays the same; moving one bar on is enough to count as a change.
    x.set(1, series.time(6), 6, 1.2);
    x.exchange(object);
    QCOMPARE(m_fixture.changes(), 1);
}

// Without a bar view the exchange answers the error word; missing records answer -1.
void tst_HLine::errorWord()
{
    BarSeries series('I', 60, 4, 40);
    series.fill(5, kStart, kHour, 1.1, 0.0001);
    void* object = DrawingFixture::create("Horizontal Line", &series);
    PriceExchange x;
    x.set(1, kStart, 1, 1.1);
    // Unlike the negative index in repairsThePoint, this error shows in the return value as well
    // as in the error word.
    QCOMPARE(x.call(object), 1);
    QCOMPARE(+(x.record.error), 1);
    // Still the starting value of PriceExchange, so the failed exchange wrote no price.
    QCOMPARE(x.price, -1.0);
    // A zeroed record has null pointers for its points and shapes.
    lsControlPointsShapes empty {};
    QCOMPARE(hline(object)->getCPShape(&empty), -1);
    CDrawingModule::CalcFunction(object, 1);
    // Without a bar view even a reload leads to no update.
    QCOMPARE(m_fixture.updates(), 0);
}

// Moved to a series of other precision, the point finds its bar there by time.
void tst_HLine::reBinding()
{
    BarSeries first('I', 60, 4);
    first.fill(50, kStart, kHour, 1.1, 0.0001);
    BarSeries second('I', 60, 2);
    // This series starts 20 hours earlier, so the time of bar 10 in the first belongs to bar 10 +
    // 20 = 30 here.
    second.fill(50, kStart - 20 * kHour, kHour, 150.0, 0.01);
    void* object = placed(first, 10, 1.2345);
    PriceExchange x;
    // The record travels with the new series, and its answer is filled in during the re-binding.
    // The sent point was left at zero, and time 0 makes the line use its stored one.
    lsReBined r { second.array(), &x.record };
    DrawingFixture::send(LS_REBINED, P(object), reinterpret_cast<ZQ_LPARAM>(&r));
    QCOMPARE(hline(object)->getOwner(), second.array());
    QCOMPARE(+(x.b.index), 30);
    QCOMPARE(+(x.b.time), first.time(10));
    // The label takes the two digits of the new series, so 1.2345 shows as 1.23.
    QCOMPARE(x.title(1), QByteArray("1.23"));
}

// Colour, width, line type, price and time are saved and restored; nothing else.
void tst_HLine::desktopRoundTrip()
{
    BarSeries series('I', 0, 4);
    series.fill(50, kStart, 1, 1.1, 0.0001);
    // The price has more decimals than the file keeps: 1.23456789 is written as 1.2345679, and
    // that rounded value is what the copy gets back.
    void* source = placed(series, 20, 1.23456789);
    const QString path = m_fixture.core().root() + QStringLiteral("/hdesk.xml");
    // A file left by an earlier run must not be mistaken for the result of this one.
    QFile::remove(path);
    {
        // The block destroys the node and then the serializer file before xmllint opens the path.
        ZqTest::SerializerFile file(m_fixture.core(), path);
        std::unique_ptr<CXMLWorkData> root = file.node("Desk");
        coreSzNode node {};
        root->fillNodeData(node);
        QCOMPARE(DrawingFixture::send(CORE_SAVE_REQUEST, P(source), reinterpret_cast<ZQ_LPARAM>(&node)), 0);
    }
    QCOMPARE(XPath(path, QStringLiteral("string(/Desk/LineStudies/@CountCP)")), QByteArray("1"));
    QCOMPARE(XPath(path, QStringLiteral("string(/Desk/LineStudies/@Width)")), QByteArray("2"));
    QCOMPARE(XPath(path, QStringLiteral("count(/Desk/LineStudies/ControlPoint)")), QByteArray("1"));
    QCOMPARE(XPath(path, QStringLiteral("string(/Desk/LineStudies/ControlPoint/@Value)")),
        QByteArray("1.2345679"));
    QCOMPARE(XPath(path, QStringLiteral("string(/Desk/LineStudies/ControlPoint/@Time)")),
        QByteArray::number(series.time(20)));
    QCOMPARE(XPath(path, QStringLiteral("count(/Desk/LineStudies/Alerts)")), QByteArray("0"));
    QCOMPARE(XPath(path, QStringLiteral("count(/Desk/LineStudies/ControlPoint/@Binding)")), QByteArray("0"));

    void* copy = DrawingFixture::create("Horizontal Line", &series);
    {
        ZqTest::SerializerFile file(m_fixture.core(), path);
        std::unique_ptr<CXMLWorkData> root = file.node("Desk");
        coreSzNode node {};
        root->fillNodeData(node);
        QCOMPARE(DrawingFixture::send(CORE_LOAD_REQUEST, P(copy), reinterpret_cast<ZQ_LPARAM>(&node)), 0);
    }
    const lsPointShape restored = hline(copy)->storedPoint();
    QCOMPARE(+(restored.time), series.time(20));
    QCOMPARE(+(restored.index), 20);
    QCOMPARE(+(restored.state), 1);
    QCOMPARE(+(restored.value), 1.2345679);
    QCOMPARE(hline(copy)->lineColor(), hline(source)->lineColor());
    QCOMPARE(hline(copy)->lineWidth(), 2);
    QCOMPARE(hline(copy)->lineType(), 1);
    PriceExchange x;
    // With time 0 the stored point is used, so the answer shows what was loaded.
    x.set(1, 0, 0, 0);
    x.exchange(copy);
    QCOMPARE(+(x.b.index), 20);
    QCOMPARE(x.price, 1.2345679);
}

void tst_HLine::copyAndPaste_data()
{
    QTest::addColumn<int>("sourceDigits");
    QTest::addColumn<int>("targetDigits");
    // The reference price belongs to the source chart, and the column called at holds the price on
    // the target chart where that reference lands.
    QTest::addColumn<double>("reference");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("at");
    QTest::addColumn<double>("expected");
    // The number of points passed with the paste: two give the reference and its new place, none
    // means no list at all, and one is too few, so nothing is pasted.
    QTest::addColumn<int>("targets");
    QTest::addColumn<int>("index");
    // 1.1050 lies 50 points of 0.0001 above the reference; 50 points of 0.01 are 0.50, so 150.00
    // becomes 150.50.
    QTest::newRow("4 to 2 digits, pip for pip") << 4 << 2 << 1.1000 << 1.1050 << 150.00 << 150.50 << 2 << 20;
    // Truncating 6.99999... points would lose one.
    QTest::newRow("5 to 3 digits, nearest point")
        << 5 << 3 << 1.10000 << 1.10007 << 150.000 << 150.007 << 2 << 20;
    // Without a position the price 1.1050 is taken over unscaled, at the source's own bar 10.
    QTest::newRow("no paste position") << 4 << 2 << 1.1000 << 1.1050 << 150.00 << 1.1050 << 0 << 10;
    // The test returns before the comparison in this row, so its expected price and index are
    // fillers.
    QTest::newRow("one point") << 4 << 2 << 1.1000 << 1.1050 << 150.00 << 0.0 << 1 << 0;
}

// Pasted on a series of other precision, the price keeps its distance from the reference in
// points; the next exchange shows the pasted place without a milestone.
void tst_HLine::copyAndPaste()
{
    QFETCH(int, sourceDigits);
    QFETCH(int, targetDigits);
    QFETCH(double, reference);
    QFETCH(double, value);
    QFETCH(double, at);
    QFETCH(double, expected);
    QFETCH(int, targets);
    QFETCH(int, index);
    BarSeries from('I', 60, sourceDigits);
    from.fill(50, kStart, kHour, 1.1, 0.0001);
    BarSeries to('I', 60, targetDigits);
    to.fill(50, kStart, kHour, 150.0, 0.01);
    void* source = placed(from, 10, value);

    // The file and its node stay alive until the paste is done, because the node data filled in
    // for the copy is handed over again there.
    ZqTest::SerializerFile file(m_fixture.core(), m_fixture.core().root() + QStringLiteral("/hclip.xml"));
    std::unique_ptr<CXMLWorkData> root = file.node("Clip");
    coreCopyObject copy { source, {} };
    root->fillNodeData(copy.node);
    QCOMPARE(DrawingFixture::send(CORE_CP_COPY_OBJECT, P(&copy)), 0);

    void* pasted = DrawingFixture::create("Horizontal Line", &to);
    m_fixture.core().clear();
    // The order counts: first the reference on the source series, then its place on the target.
    // The reference lies on the source line's own bar 10, so the pasted line is expected exactly
    // at bar 20.
    lsPointShape points[2] = { { 1, from.time(10), 10, reference, 0 }, { 1, to.time(20), 20, at, 0 } };
    lsListControlPoints target { uint32_t(targets), points };
    coreCopyObject paste { pasted, copy.node };
    QCOMPARE(DrawingFixture::send(
                 CORE_CP_PASTE_OBJECT, P(&paste), targets ? reinterpret_cast<ZQ_LPARAM>(&target) : 0),
        0);
    // With a single point the message still answers 0, and only the missing update shows that
    // nothing was pasted.
    QCOMPARE(m_fixture.updates(), targets == 1 ? 0 : 1);
    if (targets == 1)
        return;
    const lsPointShape stored = hline(pasted)->storedPoint();
    QCOMPARE(+(stored.index), index);
    QCOMPARE(+(stored.time), to.time(index));
    // The price is computed through points, so it may differ from the decimal value in the last
    // bits.
    QVERIFY2(qFuzzyCompare(stored.value, expected), qPrintable(QString::number(stored.value, 'f', 8)));
    PriceExchange x;
    // The chart offers a quite different place, bar 3 at 9.0, which this first exchange must
    // ignore.
    x.set(1, to.time(3), 3, 9.0);
    x.exchange(pasted);
    QCOMPARE(+(x.b.index), index);
    QCOMPARE(+(x.b.value), +(stored.value));
    QCOMPARE(m_fixture.changes(), 0);
}

// An undo memo restores the line; the next exchange keeps the restored price whatever the
// chart sends, and a stop record goes to the core.
void tst_HLine::undoKeepsTheStoredPrice()
{
    BarSeries series('I', 60, 4);
    series.fill(50, kStart, kHour, 1.1, 0.0001);
    void* source = placed(series, 7, 1.107);
    ZqTest::SerializerFile memo(m_fixture.core(), m_fixture.core().root() + QStringLiteral("/hmemo.xml"));
    coreUndoAtom write { DrawingFixture::module()->interfaceHandle(), source, memo.serializer() };
    QCOMPARE(DrawingFixture::send(CORE_UNDO_COPY, P(&write)), 0);
    int stop = 0;
    // Called without a serializer, so the stop record is all that is checked here, before the
    // core's counters are cleared below.
    hline(source)->writeUndo(nullptr, &stop);
    QCOMPARE(m_fixture.core().count(CORE_CREATE_UNDO_STOP), 1);

    // A fresh line without a point, so bar 7 and its price can come only from the memo.
    void* again = DrawingFixture::create("Horizontal Line", &series);
    m_fixture.core().clear();
    coreUndoAtom read { DrawingFixture::module()->interfaceHandle(), again, memo.serializer() };
    QCOMPARE(DrawingFixture::send(CORE_UNDO_PASTE, P(&read)), 0);
    QCOMPARE(m_fixture.updates(), 1);
    QCOMPARE(+(hline(again)->storedPoint().index), 7);
    PriceExchange x;
    x.set(1, series.time(7), 7, 1.5);
    x.exchange(again);
    QCOMPARE(+(x.b.value), 1.107);
    QCOMPARE(x.price, 1.107);
    // The restored price holds for one exchange; sent a second time, the chart's 1.5 is taken.
    x.set(1, series.time(7), 7, 1.5);
    x.exchange(again);
    QCOMPARE(x.price, 1.5);
}

QTEST_MAIN(tst_HLine)
#include "tst_hline.moc"
