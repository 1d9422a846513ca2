/*
 * Drives a trend line through the messages a chart would send and checks what comes back: placing,
 * dragging, new bars, change of series, saving, copying and undo. A LineExchange plays the chart;
 * its a points go in, its b points and its shape with the titles come out. Lines start either from
 * two placed points or from a small desktop file the test writes, and after a load, paste or
 * recalculation push the next exchange shows the line's own points instead of the chart's. The
 * fixture's core records the messages sent, so redraw requests and undo milestones can be counted.
 * Each test's drawings are deleted after it.
 */
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/undomessages.h"
#include "api/undorecords.h"
#include "api/xmlrecords.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/linestudies/tests/drawingfixture.h"
#include "modules/linestudies/trendline/clsline.h"
#include "testsupport/serializerfile.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

// Time of bar 0 in seconds since the epoch. With hourly steps, bar 10 is at 1700000000 + 10 * 3600
// = 1700036000.
constexpr long long kStart = 1700000000;
constexpr int kHour = 3600;

// What a desktop holds for a line.
struct Saved
{
    // 8 stands for no field, so by default both points keep their own price.
    int binding0 = 8;
    int binding1 = 8;
    bool pointCalculator = false;
    bool candleCalculator = false;
};

// Reads the saved file with a separate program, so the test does not depend on the reader it
// checks. xmllint must be installed; if it can't start, the result is empty and a comparison with
// an expected value fails.
QByteArray XPath(const QString& file, const QString& expression)
{
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), { QStringLiteral("--xpath"), expression, file });
    xmllint.waitForFinished();
    return xmllint.readAllStandardOutput().trimmed();
}

} // namespace

class tst_TrendLine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void placing();
    void futurePointKeepsItsDistance();
    void bindings_data();
    void bindings();
    void labels_data();
    void labels();
    void seriesCodes_data();
    void seriesCodes();
    void tickSeries();
    void reBinding();
    void errorWord_data();
    void errorWord();
    void milestoneOnlyForMovedPoints();
    void desktopRoundTrip();
    void copyAndPaste_data();
    void copyAndPaste();
    void undoMemoRecreatesTheLine();

private:
    void* placed(BarSeries& series, int i0, double v0, int i1, double v1);
    void* loaded(BarSeries& series, const Saved& saved, int i0, double v0, int i1, double v1);
    // An unchecked cast: the handle must come from creating a "Line".
    static CLSLine* line(void* object) { return static_cast<CLSLine*>(object); }

    DrawingFixture m_fixture;
};

void tst_TrendLine::initTestCase()
{
    QVERIFY(m_fixture.start());
}

void tst_TrendLine::cleanup()
{
    // The list is copied first, because deleting an object may change the module's own list during
    // the loop. Qt Test calls this after each row too, which keeps the object count in errorWord
    // at one.
    for (CBaseClassLS* object : std::vector<CBaseClassLS*>(DrawingFixture::module()->objects()))
        DrawingFixture::send(LS_DELETE_OBJECT, P(object));
    // Leftover messages would otherwise be included in the next test's counts of updates and
    // changes.
    m_fixture.core().clear();
}

// Creates a line and places both points in one exchange. That exchange counts as a move and leaves
// a milestone in the core's record.
void* tst_TrendLine::placed(BarSeries& series, int i0, double v0, int i1, double v1)
{
    void* object = DrawingFixture::create("Line", &series);
    LineExchange x;
    x.set(0, 1, series.time(i0), i0, v0);
    x.set(1, 1, series.time(i1), i1, v1);
    x.exchange(object);
    return object;
}

// A line read from a desktop the test writes.
void* tst_TrendLine::loaded(BarSeries& series, const Saved& saved, int i0, double v0, int i1, double v1)
{
    void* object = DrawingFixture::create("Line", &series);
    const QString path = m_fixture.core().root() + QStringLiteral("/load.xml");
    // The same path is used for each load, so the file of an earlier call has to go first.
    QFile::remove(path);
    ZqTest::SerializerFile file(m_fixture.core(), path);
    std::unique_ptr<CXMLWorkData> root = file.node("Desk");
    std::unique_ptr<CXMLWorkData> ls(root->createNode("LineStudies", 0));
    ls->writeBool("PointCalculator", saved.pointCalculator);
    ls->writeBool("CandleCalculator", saved.candleCalculator);
    const int index[2] = { i0, i1 };
    const double value[2] = { v0, v1 };
    const int binding[2] = { saved.binding0, saved.binding1 };
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<CXMLWorkData> point(ls->createNode("ControlPoint", 1));
        point->writeDouble("Value", value[i], 8);
        // Only the time is stored, not the index. The line has to find the bar by its time in the
        // series it was created on.
        point->writeInt64("Time", series.time(index[i]));
        point->writeInteger("Binding", binding[i]);
        // Each point's values are set before its writeParameters call, and the parent's call
        // follows after both points.
        point->writeParameters();
    }
    ls->writeParameters();
    coreSzNode node {};
    root->fillNodeData(node);
    // The node, its root and the file are all still alive here, since the line reads through them
    // during this call.
    DrawingFixture::send(CORE_LOAD_REQUEST, P(object), reinterpret_cast<ZQ_LPARAM>(&node));
    return object;
}

// Points with a negative index are refused until the last one is placed; then the stored
// point stands in for them.
void tst_TrendLine::placing()
{
    BarSeries series('I', 60, 4);
    series.fill(50, kStart, kHour, 1.1, 0.0001);
    void* object = DrawingFixture::create("Line", &series);
    LineExchange x;
    x.set(0, 1, series.time(10), 10, 1.1010);
    // State 0 and index -1 describe a second point the user has not set yet, so the line refuses
    // with error 1 and is not ready.
    x.set(1, 0, 0, -1, 0);
    QCOMPARE(x.call(object), 1);
    QCOMPARE(+(x.record.error), 1);
    QVERIFY(!line(object)->IsReady());

    x.set(1, 1, series.time(20), 20, 1.1020);
    QCOMPARE(x.call(object), 0);
    QCOMPARE(+(x.record.error), 0);
    QVERIFY(line(object)->IsReady());
    QCOMPARE(+(x.record.countOutPoints), 2);
    QCOMPARE(+(x.b[1].index), 20);
    QCOMPARE(+(x.shape.object), object);
    QCOMPARE(QByteArray(x.shape.name), QByteArray("Line"));
    QCOMPARE(+(x.shape.kind), 0);
    QCOMPARE(+(x.shape.width), 2);
    QCOMPARE(+(x.shape.penStyle), 1);
    // The shape carries a default colour, width and pen, as nothing was loaded or set; rgba()
    // includes the full alpha value.
    QCOMPARE(uint32_t(x.shape.color), QColor(0x2B, 0x33, 0x9F).rgba());
    QCOMPARE(+(x.line.p1.index), 10);
    QCOMPARE(+(x.line.p2.value), 1.1020);
    QCOMPARE(+(line(object)->storedPoint(1).time), series.time(20));

    // Once the line is placed a negative index is no longer an error. The stored bar 10 and price
    // 1.1010 are used, and neither the time nor the price sent with it gets through.
    x.set(0, 1, series.time(30), -4, 1.3);
    QCOMPARE(x.call(object), 0);
    QCOMPARE(+(x.b[0].index), 10);
    QCOMPARE(+(x.b[0].value), 1.1010);
    QCOMPARE(+(x.b[1].index), 20);
}

// A point three bars past the newest one stays three bars past it while bars arrive.
void tst_TrendLine::futurePointKeepsItsDistance()
{
    BarSeries series('I', 60, 4);
    series.fill(50, kStart, kHour, 1.1, 0.0001);
    Saved saved;
    saved.candleCalculator = true;
    void* object = loaded(series, saved, 40, 1.1, 45, 1.2);
    LineExchange x;
    // This first exchange shows the loaded points and brings them into the record; only after it
    // is a changed point taken as a drag.
    x.exchange(object);
    // Index 3 with the flag set means three bars past the newest, bar 49, and the time is three
    // hours after it to match.
    x.set(1, 1, series.time(49) + 3 * kHour, 3, 1.2, 1);
    x.exchange(object);
    QCOMPARE(+(x.b[1].index), 3);
    QCOMPARE(+(x.b[1].beyondLast), 1);
    // With 50 bars the offset 3 is absolute index 3 + 50 - 1 = 52, and 52 - 40 gives 12 bars.
    QCOMPARE(x.title(2), QByteArray("12"));
    for (int more = 1; more <= 2; ++more) {
        // Each new bar moves the point's absolute index up by one while its offset stays 3, so the
        // distance to the fixed first point grows to 13 and then 14.
        series.append(series.time(series.count() - 1) + kHour, 1.2, 1.21, 1.19, 1.2);
        x.exchange(object);
        QCOMPARE(+(x.b[1].index), 3);
        QCOMPARE(+(x.b[1].beyondLast), 1);
        QCOMPARE(+(x.line.p2.index), 3);
        // The bar count reads the absolute index 3 + N - 1.
        QCOMPARE(x.title(2), QByteArray::number(12 + more));
    }
}

void tst_TrendLine::bindings_data()
{
    QTest::addColumn<int>("binding");
    QTest::addColumn<bool>("follows");
    QTest::newRow("close") << 3 << true;
    QTest::newRow("high") << 1 << true;
    QTest::newRow("unbound") << 8 << false;
}

// A bound point takes its bar's field at every exchange; an unbound one keeps its price.
void tst_TrendLine::bindings()
{
    QFETCH(int, binding);
    QFETCH(bool, follows);
    BarSeries series('I', 60, 4);
    series.fill(50, kStart, kHour, 1.1, 0.0001);
    Saved saved;
    saved.binding0 = binding;
    void* object = loaded(series, saved, 10, 1.5, 20, 1.6);
    QCOMPARE(int(line(object)->binding(0)), binding);
    LineExchange x;
    x.set(0, 1, series.time(12), 12, 1.5);
    x.set(1, 1, series.time(20), 20, 1.6);
    x.exchange(object);
    // The first exchange after a load shows the loaded bar 10 whatever the chart sends, so the
    // move to bar 12 is sent again for the line to accept it.
    x.set(0, 1, series.time(12), 12, 1.5);
    x.exchange(object);
    const double field = binding == 1 ? series.high(12) : series.close(12);
    QCOMPARE(+(x.b[0].value), follows ? field : 1.5);
    // The bound price must agree in the incoming point, the outgoing point and the drawn line, or
    // the chart would go on with a stale price.
    QCOMPARE(+(x.a[0].value), +(x.b[0].value));
    QCOMPARE(+(x.line.p1.value), +(x.b[0].value));
    QCOMPARE(+(x.b[1].value), 1.6);
}

void tst_TrendLine::labels_data()
{
    QTest::addColumn<bool>("points");
    QTest::addColumn<bool>("candles");
    QTest::addColumn<QByteArray>("distance");
    QTest::addColumn<QByteArray>("bars");
    // The price label is |1.1200 - 1.1050| with the series' four digits, and the bar label is |30
    // - 20|. The first point lies to the right of the second, and the distances are still
    // positive.
    QTest::newRow("both") << true << true << QByteArray("0.0150") << QByteArray("10");
    QTest::newRow("price only") << true << false << QByteArray("0.0150") << QByteArray();
    QTest::newRow("none") << false << false << QByteArray() << QByteArray();
}

void tst_TrendLine::labels()
{
    QFETCH(bool, points);
    QFETCH(bool, candles);
    QFETCH(QByteArray, distance);
    QFETCH(QByteArray, bars);
    BarSeries series('I', 60, 4);
    series.fill(50, kStart, kHour, 1.1, 0.0001);
    Saved saved;
    saved.pointCalculator = points;
    saved.candleCalculator = candles;
    void* object = loaded(series, saved, 30, 1.1200, 20, 1.1050);
    LineExchange x;
    // Title 0 belongs to the chart; the line writes titles 1 and 2 and must leave this text alone.
    std::strcpy(x.shape.titles[0].text, "chart's own");
    x.set(0, 1, series.time(30), 30, 1.1200);
    x.set(1, 1, series.time(20), 20, 1.1050);
    x.exchange(object);
    QCOMPARE(x.title(1), distance);
    QCOMPARE(+(x.shape.titles[1].position), 7);
    QCOMPARE(+(x.shape.titles[1].flags), 69);
    // With its calculator off a label's text is empty, but its position and flags are set all the
    // same.
    QCOMPARE(x.title(2), bars);
    QCOMPARE(+(x.shape.titles[2].position), 9);
    QCOMPARE(+(x.shape.titles[2].flags), 69);
    QCOMPARE(x.title(0), QByteArray("chart's own"));
}

void tst_TrendLine::seriesCodes_data()
{
    QTest::addColumn<unsigned>("code");
    QTest::addColumn<bool>("future");
    QTest::addColumn<int>("updates");
    QTest::addColumn<bool>("pushed");
    QTest::addColumn<int>("error");
    QTest::newRow("quote, points in the past") << 0u << false << 0 << false << 0;
    // A new quote matters only to a point ahead of the newest bar, as its offset is counted from
    // there. Points on past bars need no redraw.
    QTest::newRow("quote, a point ahead") << 0u << true << 1 << true << 0;
    QTest::newRow("reload") << 1u << false << 1 << true << 0;
    // The first ten bars are removed, and with them the bar of the point at index 5. An update is
    // still requested, and the next exchange reports the error.
    QTest::newRow("cut at the start") << 3u << false << 1 << false << 1;
    QTest::newRow("other") << 7u << false << 0 << false << 0;
}

// The series' recalculations: a pushed position reaches the chart at the next exchange without
// a milestone; a point left before the first bar stops the line.
void tst_TrendLine::seriesCodes()
{
    QFETCH(unsigned, code);
    QFETCH(bool, future);
    QFETCH(int, updates);
    QFETCH(bool, pushed);
    QFETCH(int, error);
    BarSeries series('I', 60, 4);
    series.fill(50, kStart, kHour, 1.1, 0.0001);
    void* object = DrawingFixture::create("Line", &series);
    LineExchange x;
    x.set(0, 1, series.time(5), 5, 1.1);
    // The future point is given as an offset, two bars past bar 49, with the flag as the last
    // argument.
    x.set(1, 1, future ? series.time(49) + 2 * kHour : series.time(30), future ? 2 : 30, 1.2, future ? 1 : 0);
    x.exchange(object);
    if (code == 3)
        series.cutFront(10);
    // Placing the points left a milestone in the record, which must not be counted with those of
    // the recalculation.
    m_fixture.core().clear();

    CDrawingModule::CalcFunction(object, code);
    QCOMPARE(m_fixture.updates(), updates);
    if (updates) {
        const auto update = m_fixture.core().take(CORE_UPDATE_LS).front();
        QCOMPARE(+(update.p1), P(series.item()));
        const auto record = update.as<coreUpdateLs>();
        QCOMPARE(+(record.array), series.array());
        QCOMPARE(+(record.object), object);
        // The update announces how much room the next exchange needs: one shape and two points.
        QCOMPARE(+(record.shapeCount), 1);
        QCOMPARE(+(record.pointCount), 2);
    }
    // The chart still shows an old drag position.
    x.set(0, 1, series.time(code == 3 ? 0 : 8), code == 3 ? 0 : 8, 1.15);
    QCOMPARE(x.call(object), error);
    QCOMPARE(+(x.record.error), error);
    if (error)
        return;
    // After a push the line's bar 5 wins over the chart's bar 8 and no milestone is set. Without a
    // push the same input is a real drag: bar 8 and price 1.15 are taken and one milestone is
    // recorded.
    QCOMPARE(m_fixture.changes(), pushed ? 0 : 1);
    QCOMPARE(+(x.b[0].index), pushed ? 5 : 8);
    QCOMPARE(+(x.b[0].value), pushed ? 1.1 : 1.15);
}

// Tick data is not drawn on and not recalculated.
void tst_TrendLine::tickSeries()
{
    // A period length of 0 makes this a tick series.
    BarSeries series('I', 0, 4);
    series.fill(50, kStart, 1, 1.1, 0.0001);
    void* object = DrawingFixture::create("Line", &series);
    LineExchange x;
    x.set(0, 1, series.time(10), 10, 1.1);
    x.set(1, 1, series.time(20), 20, 1.2);
    // The call succeeds, unlike the refusals in errorWord, but no shape is handed out and the
    // points' state is cleared.
    QCOMPARE(x.call(object), 0);
    QVERIFY(!x.shape.object);
    QCOMPARE(+(x.b[0].state), 0);
    CDrawingModule::CalcFunction(object, 1);
    QCOMPARE(m_fixture.updates(), 0);
}

// Moved to another series, the points find their bars there by time.
void tst_TrendLine::reBinding()
{
    BarSeries first('I', 60, 4);
    first.fill(50, kStart, kHour, 1.1, 0.0001);
    BarSeries second('I', 60, 2);
    // This series begins 20 hours later, so bar 30 of the first has the time of bar 10 here, and
    // bar 40 that of bar 20.
    second.fill(50, kStart + 20 * kHour, kHour, 150.0, 0.01);
    second.setOutputs({ QStringLiteral("CLOSE") });
    Saved saved;
    saved.binding0 = 1;
    void* object = loaded(first, saved, 30, 1.11, 40, 1.12);
    LineExchange x;
    x.exchange(object);
    x.a[0].state = x.a[1].state = 1;
    // The message carries the new series together with the chart's record, so the chart's points
    // are converted along with the stored ones.
    lsReBined move { second.array(), &x.record };
    DrawingFixture::send(LS_REBINED, P(object), reinterpret_cast<ZQ_LPARAM>(&move));
    QCOMPARE(line(object)->getOwner(), second.array());
    QCOMPARE(+(x.a[0].index), 10);
    QCOMPARE(+(x.a[1].index), 20);
    QCOMPARE(+(x.b[1].index), 20);
    // Only the bar is looked up again. The price stays 1.12, although the new series trades near
    // 150.
    QCOMPARE(+(x.b[1].value), 1.12);
    // The new series has no high: the binding falls back to no field.
    QCOMPARE(int(line(object)->binding(0)), 8);
    // The precision is read from the present series, so it follows the move from 4 to 2 digits.
    int digits = 0;
    DrawingFixture::send(LS_GET_PRECISION, P(object), reinterpret_cast<ZQ_LPARAM>(&digits));
    QCOMPARE(digits, 2);
}

void tst_TrendLine::errorWord_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<char>("period");
    // One row spoils the point size and the other the period; either is enough for the line to
    // refuse to compute.
    QTest::newRow("no bar view") << 16 << 'I';
    QTest::newRow("period without length") << 48 << 'X';
}

// "Cannot compute now": the chart keeps the object; nothing else acts on it meanwhile.
void tst_TrendLine::errorWord()
{
    QFETCH(int, pointSize);
    QFETCH(char, period);
    BarSeries series(period, 60, 4, pointSize);
    series.fill(50, kStart, kHour, 1.1, 0.0001);
    void* object = DrawingFixture::create("Line", &series);
    LineExchange x;
    x.set(0, 1, series.time(10), 10, 1.1);
    x.set(1, 1, series.time(20), 20, 1.2);
    QCOMPARE(x.call(object), 1);
    QCOMPARE(+(x.record.error), 1);
    QVERIFY(!x.shape.object);
    // The refusal must not delete the object, as the line may become computable later.
    QCOMPARE(DrawingFixture::module()->objects().size(), size_t(1));
    // The recalculation and paste checks below are made only for the row without a bar view.
    if (pointSize == 48)
        return;
    CDrawingModule::CalcFunction(object, 1);
    QCOMPARE(m_fixture.updates(), 0);
    ZqTest::SerializerFile file(m_fixture.core(), m_fixture.core().root() + QStringLiteral("/clip.xml"));
    std::unique_ptr<CXMLWorkData> root = file.node("Clip");
    coreCopyObject paste { object, {} };
    root->fillNodeData(paste.node);
    lsPointShape points[2] = {};
    lsListControlPoints target { 2, points };
    // The paste message is answered with 0 as usual, but no update follows, so the return value
    // does not tell whether anything was pasted.
    QCOMPARE(DrawingFixture::send(CORE_CP_PASTE_OBJECT, P(&paste), reinterpret_cast<ZQ_LPARAM>(&target)), 0);
    QCOMPARE(m_fixture.updates(), 0);
}

// "Change CP" marks a move of a stored point, never a redraw or a drag that moved nothing.
void tst_TrendLine::milestoneOnlyForMovedPoints()
{
    BarSeries series('I', 60, 4);
    series.fill(50, kStart, kHour, 1.1, 0.0001);
    void* object = placed(series, 10, 1.1, 20, 1.2);
    QCOMPARE(m_fixture.changes(), 1);
    // take also removes the message from the record, so the counts below start again from zero.
    const auto change = m_fixture.core().take(ZQ_WINDOW_COMPONENT_CHANGE_SHOW).front();
    QCOMPARE(QByteArray(change.as<zqwcChangeShow>().text), QByteArray("Change CP"));
    LineExchange x;
    x.set(0, 1, series.time(10), 10, 1.1);
    x.set(1, 1, series.time(20), 20, 1.2);
    // Repeating the points already stored is what a plain redraw does, and it must leave no trace
    // in the undo history.
    x.exchange(object);
    x.exchange(object);
    QCOMPARE(m_fixture.changes(), 0);
    x.set(1, 1, series.time(25), 25, 1.25);
    x.exchange(object);
    QCOMPARE(m_fixture.changes(), 1);
    QCOMPARE(+(line(object)->storedPoint(1).index), 25);
}

// Saved with the desk and read back, the line is the same line.
void tst_TrendLine::desktopRoundTrip()
{
    BarSeries series('I', 60, 4);
    series.fill(50, kStart, kHour, 1.1, 0.0001);
    Saved saved;
    saved.binding0 = 3;
    saved.pointCalculator = true;
    void* source = loaded(series, saved, 12, 1.1012, 33, 1.1234);
    const QString path = m_fixture.core().root() + QStringLiteral("/desk.xml");
    {
        ZqTest::SerializerFile file(m_fixture.core(), path);
        std::unique_ptr<CXMLWorkData> root = file.node("Desk");
        coreSzNode node {};
        root->fillNodeData(node);
        QCOMPARE(DrawingFixture::send(CORE_SAVE_REQUEST, P(source), reinterpret_cast<ZQ_LPARAM>(&node)), 0);
    }
    QCOMPARE(XPath(path, QStringLiteral("string(/Desk/LineStudies/@CountCP)")), QByteArray("2"));
    QCOMPARE(XPath(path, QStringLiteral("count(/Desk/LineStudies/ControlPoint)")), QByteArray("2"));
    // XPath counts from 1, so ControlPoint[1] is the line's point 0 and ControlPoint[2] its point
    // 1.
    QCOMPARE(
        XPath(path, QStringLiteral("string(/Desk/LineStudies/ControlPoint[1]/@Binding)")), QByteArray("3"));
    QCOMPARE(XPath(path, QStringLiteral("string(/Desk/LineStudies/ControlPoint[2]/@Time)")),
        QByteArray::number(series.time(33)));
    QCOMPARE(XPath(path, QStringLiteral("string(/Desk/LineStudies/Alerts/@Count)")), QByteArray("0"));

    // The copy is created without points and gets its places, bindings and colour from the file
    // alone.
    void* copy = DrawingFixture::create("Line", &series);
    {
        ZqTest::SerializerFile file(m_fixture.core(), path);
        std::unique_ptr<CXMLWorkData> root = file.node("Desk");
        coreSzNode node {};
        root->fillNodeData(node);
        QCOMPARE(DrawingFixture::send(CORE_LOAD_REQUEST, P(copy), reinterpret_cast<ZQ_LPARAM>(&node)), 0);
    }
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(+(line(copy)->storedPoint(i).time), +(line(source)->storedPoint(i).time));
        // The file holds times, so equal indices show that the bars were found again from them.
        QCOMPARE(+(line(copy)->storedPoint(i).index), +(line(source)->storedPoint(i).index));
        QCOMPARE(+(line(copy)->storedPoint(i).value), +(line(source)->storedPoint(i).value));
        QCOMPARE(line(copy)->binding(i), line(source)->binding(i));
    }
    QCOMPARE(line(copy)->lineColor(), line(source)->lineColor());
    // The next exchange shows the loaded places, not the chart's, and marks no milestone.
    m_fixture.core().clear();
    LineExchange x;
    x.set(0, 1, series.time(1), 1, 1.0);
    x.set(1, 1, series.time(2), 2, 1.0);
    x.exchange(copy);
    QCOMPARE(+(x.b[1].index), 33);
    QCOMPARE(+(x.b[1].value), 1.1234);
    // Point 0 is bound to the close, so the label measures from the close of bar 12 and not from
    // the saved 1.1012. A label at all means the calculator setting was loaded as well.
    QCOMPARE(x.title(1), QByteArray::number(std::fabs(1.1234 - series.close(12)), 'f', 4));
    QCOMPARE(m_fixture.changes(), 0);
}

void tst_TrendLine::copyAndPaste_data()
{
    QTest::addColumn<int>("sourceDigits");
    QTest::addColumn<int>("targetDigits");
    QTest::addColumn<double>("reference");
    QTest::addColumn<double>("v0");
    QTest::addColumn<double>("v1");
    QTest::addColumn<double>("at");
    QTest::addColumn<double>("expected0");
    QTest::addColumn<double>("expected1");
    QTest::addColumn<int>("targets");
    // The prices lie 0.0050 and 0.0100 above the reference, which is 50 and 100 points of 0.0001.
    // At two digits a point is 0.01, so they land 0.50 and 1.00 above 150.00.
    QTest::newRow("4 to 2 digits, pip for pip")
        << 4 << 2 << 1.1000 << 1.1050 << 1.1100 << 150.00 << 150.50 << 151.00 << 2;
    // Truncating 6.99999... points would lose one.
    QTest::newRow("5 to 3 digits, nearest point")
        << 5 << 3 << 1.10000 << 1.10007 << 1.10107 << 150.000 << 150.007 << 150.107 << 2;
    // Without a target the line keeps the bars and prices it was copied with, even on a series at
    // another price level.
    QTest::newRow("no paste position")
        << 4 << 2 << 1.1000 << 1.1050 << 1.1100 << 150.00 << 1.1050 << 1.1100 << 0;
    // One point gives no pair of reference and destination, so nothing is pasted and no update is
    // sent.
    QTest::newRow("one point") << 4 << 2 << 1.1000 << 1.1050 << 1.1100 << 150.00 << 0.0 << 0.0 << 1;
}

// A copied line pasted on a series of other precision keeps its bar distance and its distance
// in points.
void tst_TrendLine::copyAndPaste()
{
    QFETCH(int, sourceDigits);
    QFETCH(int, targetDigits);
    QFETCH(double, reference);
    QFETCH(double, v0);
    QFETCH(double, v1);
    QFETCH(double, at);
    QFETCH(double, expected0);
    QFETCH(double, expected1);
    QFETCH(int, targets);
    BarSeries from('I', 60, sourceDigits);
    from.fill(50, kStart, kHour, 1.1, 0.0001);
    BarSeries to('I', 60, targetDigits);
    to.fill(50, kStart, kHour, 150.0, 0.01);
    void* source = placed(from, 10, v0, 15, v1);

    ZqTest::SerializerFile file(m_fixture.core(), m_fixture.core().root() + QStringLiteral("/clip.xml"));
    std::unique_ptr<CXMLWorkData> root = file.node("Clip");
    coreCopyObject copy { source, {} };
    root->fillNodeData(copy.node);
    QCOMPARE(DrawingFixture::send(CORE_CP_COPY_OBJECT, P(&copy)), 0);

    void* pasted = DrawingFixture::create("Line", &to);
    m_fixture.core().clear();
    // The first point is the reference on the source series, the second the place on the target.
    // Bars shift by 20 - 10 = 10, so 10 becomes 20 and 15 becomes 25.
    lsPointShape points[2] = { { 1, from.time(10), 10, reference, 0 }, { 1, to.time(20), 20, at, 0 } };
    lsListControlPoints target { uint32_t(targets), points };
    // The node the copy was written to is read again here, so the file and its root have to
    // outlive both messages.
    coreCopyObject paste { pasted, copy.node };
    QCOMPARE(DrawingFixture::send(
                 CORE_CP_PASTE_OBJECT, P(&paste), targets ? reinterpret_cast<ZQ_LPARAM>(&target) : 0),
        0);
    QCOMPARE(m_fixture.updates(), targets == 1 ? 0 : 1);
    if (targets == 1)
        return;
    const lsPointShape& p0 = line(pasted)->storedPoint(0);
    const lsPointShape& p1 = line(pasted)->storedPoint(1);
    QCOMPARE(+(p0.index), targets ? 20 : 10);
    QCOMPARE(+(p0.time), to.time(targets ? 20 : 10));
    QCOMPARE(+(p1.index), targets ? 25 : 15);
    QCOMPARE(+(p1.time), to.time(targets ? 25 : 15));
    QVERIFY2(qFuzzyCompare(p0.value, expected0), qPrintable(QString::number(p0.value, 'f', 8)));
    QVERIFY2(qFuzzyCompare(p1.value, expected1), qPrintable(QString::number(p1.value, 'f', 8)));
    // The chart's points are reset and the pasted places shown.
    LineExchange x;
    x.set(0, 1, to.time(3), 3, 9.0);
    x.set(1, 1, to.time(4), 4, 9.0);
    x.exchange(pasted);
    QCOMPARE(+(x.b[0].index), +(p0.index));
    QCOMPARE(+(x.b[1].value), +(p1.value));
}

// A line re-created by an undo reads the memo its predecessor wrote.
void tst_TrendLine::undoMemoRecreatesTheLine()
{
    BarSeries series('I', 60, 4);
    series.fill(50, kStart, kHour, 1.1, 0.0001);
    Saved saved;
    saved.binding1 = 2;
    void* source = loaded(series, saved, 7, 1.107, 17, 1.117);
    ZqTest::SerializerFile memo(m_fixture.core(), m_fixture.core().root() + QStringLiteral("/memo.xml"));
    // The atom names the module, the object and the serializer. Writer and reader use the same
    // serializer, so it has to stay open between the two messages.
    coreUndoAtom write { DrawingFixture::module()->interfaceHandle(), source, memo.serializer() };
    QCOMPARE(DrawingFixture::send(CORE_UNDO_COPY, P(&write)), 0);
    // Writing the memo is part of an undo step already under way and must not open another one.
    QCOMPARE(m_fixture.core().count(CORE_CREATE_UNDO_STOP), 0);

    void* again = DrawingFixture::create("Line", &series);
    // Creating the new line may send messages of its own; only those of the paste are to be
    // counted.
    m_fixture.core().clear();
    coreUndoAtom read { DrawingFixture::module()->interfaceHandle(), again, memo.serializer() };
    QCOMPARE(DrawingFixture::send(CORE_UNDO_PASTE, P(&read)), 0);
    QCOMPARE(m_fixture.updates(), 1);
    QCOMPARE(+(line(again)->storedPoint(1).index), 17);
    QCOMPARE(int(line(again)->binding(1)), 2);
    LineExchange x;
    x.set(0, 1, series.time(1), 1, 1.0);
    x.set(1, 1, series.time(2), 2, 1.0);
    x.exchange(again);
    QCOMPARE(+(x.b[0].index), 7);
    QCOMPARE(+(x.b[0].value), 1.107);
    // Point 1 is bound to field 2, so it shows a value of bar 17 instead of the saved 1.117, while
    // the unbound point 0 keeps 1.107.
    QCOMPARE(+(x.b[1].value), series.field(17, 24));
    // Restoring a line must not set a milestone, or the undo itself would become a new step to
    // undo.
    QCOMPARE(m_fixture.changes(), 0);
}

// The code moc generates for the class in this source file is included below, where the class is
// already known.
QTEST_MAIN(tst_TrendLine)
#include "tst_trendline.moc"
