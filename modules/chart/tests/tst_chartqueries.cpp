/*
 * Sends the chart's wrapper calls to a fake core and compares what the core received with what the
 * wrapper handed back, then searches and selects news items on a real chart widget. A wrapper test
 * installs an answer for a message, calls the wrapper and checks both ends. The widget, its group
 * and its one news line are made once in initTestCase() and shared until cleanupTestCase(). The
 * news tests therefore refill the shared News buffer and bind it to the line again before they
 * look at a result.
 */
#include "api/corerecords.h"
#include "api/linestudyrecords.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/visitors/chartvisitors.h"
#include "modules/chart/wrappers/core.h"
#include "modules/chart/wrappers/ls.h"
#include "modules/linestudies/api/drawingrecords.h"
#include "modules/news/api/newsdatapoint.h"

#include <QtTest>

#include <cstring>
#include <vector>

namespace {

// A news array of the core: 2,592-byte points, each with its news count and entries.
struct News
{
    // The stride is taken from the record itself, so the buffer layout and array.pointSize cannot
    // drift apart.
    static constexpr size_t kPoint = sizeof(NewsfeedModule::CNewsDataPoint);

    zqDataPointArray array;
    std::vector<unsigned char> bytes;

    News()
    {
        // Zeroed, the array has no points and a count of 0, which lets initTestCase() bind the
        // line before SetPoints() has run.
        std::memset(&array, 0, sizeof array);
        // The same address is given to AddIndicator() as the group's item. Since array refers back
        // to this object, a News must stay where it was built.
        array.item = this;
        array.pointSize = int32_t(kPoint);
        array.dataKind = 3;
    }
    // One point per (claimed count, id of the first entry).
    void SetPoints(const std::vector<std::pair<int32_t, int32_t>>& points)
    {
        // assign() may move the storage, so a line bound earlier must get Create() again after
        // every call.
        bytes.assign(points.size() * kPoint, 0);
        for (size_t i = 0; i < points.size(); ++i) {
            unsigned char* point = bytes.data() + i * kPoint;
            // Points are a minute apart in rising order: the third one has time 1767607320.
            const int64_t time = 1767607200 + int64_t(i) * 60;
            NewsfeedModule::CNewsDataPoint news {};
            news.time = time;
            news.titles[0].time = time;
            news.titles[0].id = points[i].second;
            // The count is written as claimed, even when it is negative or larger than the entries
            // a point holds; findNews() depends on that.
            news.count = points[i].first;
            std::memcpy(point, &news, sizeof news);
        }
        array.points = bytes.data();
        array.count = int32_t(points.size());
    }
};

} // namespace

// The chart's messages to the core and the drawing tools through their wrappers, on the kit's
// fake core, and its search for a news item among its lines.
class tst_ChartQueries : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void interfaceNamesMustFit_data();
    void interfaceNamesMustFit();
    void createObject_data();
    void createObject();
    void drawingObjectAnswers();
    void findNews_data();
    void findNews();
    void newsPanelSelectsTheMarker();

private:
    ChartFixture m_chart;
    QWidget m_host;
    QPointer<CRGraphWidget> m_widget;
    // The peer's handle: answers are installed under it, and the wrappers get it as the module to
    // address.
    void* m_drawing = nullptr;
    News m_news;
    // Not owned here; the line was made by the group on m_widget.
    CRPrimitive* m_newsLine = nullptr;
};

void tst_ChartQueries::initTestCase()
{
    // The drawing module is registered first, so it is already present while the chart starts.
    m_drawing = m_chart.core().addPeer("LineStudies", "QUORVEL", "zqLineStudies");
    QVERIFY(m_chart.start());
    m_host.resize(300, 200);
    m_widget = m_chart.create(&m_host);
    QVERIFY(m_widget);
    CRIndicator* group = m_widget->AddIndicator(&m_news);
    group->SetRoot(false);
    m_newsLine = group->AddPrimitive(m_widget->GetArea(0)->GetLayers().front(), 0, 0, PRIMITIVE_NEWS);
    m_newsLine->Create(&m_news.array);
}

void tst_ChartQueries::cleanupTestCase()
{
    // The widget has to go now, while m_news still exists. Left to member destruction, m_news
    // would be freed before m_host and m_chart, which are declared above it.
    if (m_widget)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_widget.data()));
}

void tst_ChartQueries::interfaceNamesMustFit_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("asked");
    // 254 bytes is the longest kind that still reaches the core and 255 the first that does not.
    // The provider and name rows test just the refused side.
    QTest::newRow("kind of 254 bytes") << 0 << 254 << true;
    QTest::newRow("kind of 255 bytes") << 0 << 255 << false;
    QTest::newRow("provider of 300 bytes") << 1 << 300 << false;
    QTest::newRow("name of 255 bytes") << 2 << 255 << false;
}

void tst_ChartQueries::interfaceNamesMustFit()
{
    QFETCH(int, field);
    QFETCH(int, length);
    QFETCH(bool, asked);
    // The two other texts keep valid names, so a refusal can come only from the field under test.
    QByteArray texts[3] = { "LineStudies", "QUORVEL", "zqLineStudies" };
    texts[field] = QByteArray(length, 'x');
    QByteArray seen;
    m_chart.core().answer(CORE_GET_INTERFACE, [&](ZQ_WPARAM p1, ZQ_LPARAM) {
        const auto* query = reinterpret_cast<const coreNameInterface*>(p1);
        const char* fields[3] = { query->type, query->provider, query->name };
        // Copied while the message is being handled, because the record belongs to the caller.
        seen = QByteArray(fields[field]);
        return 1;
    });
    // Drops the calls recorded so far, so the count below covers this row alone; the answer just
    // installed stays in force.
    m_chart.core().clear();
    const Interface::Core core(ChartFixture::module());
    // The result is null in every row, since the answer supplies no interface. Only the message
    // count tells a query that was sent from one refused beforehand.
    QCOMPARE(core.GetInterface(texts[0].constData(), texts[1].constData(), texts[2].constData()), nullptr);
    QCOMPARE(m_chart.core().count(CORE_GET_INTERFACE), asked ? 1 : 0);
    if (asked)
        QCOMPARE(seen, texts[field]);
    // The handler refers to locals of this function, so it is taken off before they go.
    m_chart.core().answer(CORE_GET_INTERFACE, nullptr);
}

void tst_ChartQueries::createObject_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<bool>("sent");
    QTest::newRow("a line") << QByteArray("Line") << true;
    QTest::newRow("254 bytes fit") << QByteArray(254, 'k') << true;
    QTest::newRow("255 bytes do not") << QByteArray(255, 'k') << false;
}

void tst_ChartQueries::createObject()
{
    QFETCH(QByteArray, kind);
    QFETCH(bool, sent);
    int object = 0;
    QByteArray received;
    void* array = nullptr;
    int32_t color = 0;
    // The record travels both ways: the chart fills in kind, array and colour, and the handler
    // writes the object and its counts into the same memory.
    m_chart.core().answer(m_drawing, LS_CREATE_OBJECT, [&](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* record = reinterpret_cast<lsCreateRecord*>(p1);
        // strnlen stops at the end of the field even if no terminator was written.
        received = QByteArray(record->kind, int(strnlen(record->kind, sizeof record->kind)));
        array = record->array;
        color = record->areaColor;
        // The address of a local serves as a unique handle; it is compared, not read through.
        record->object = &object;
        record->pointCount = 2;
        record->shapeCount = 1;
        return 0;
    });
    m_chart.core().clear();
    const Interface::Ls ls(ChartFixture::module());
    const lsCreateRecord* record = ls.CreateObject(kind.constData(), m_newsLine, m_drawing);
    QCOMPARE(m_chart.core().count(LS_CREATE_OBJECT, m_drawing), sent ? 1 : 0);
    // A kind that does not fit gives a null record and no message, so the fields may be read only
    // when sent is true.
    QCOMPARE(record != nullptr, sent);
    if (sent) {
        QCOMPARE(received, kind);
        // The caller passes just the line: the wrapper takes the data array from it, and the
        // background colour from its area.
        QCOMPARE(array, static_cast<void*>(&m_news.array));
        QCOMPARE(QRgb(color), m_widget->GetArea(0)->GetProperties().backgroundColor);
        QCOMPARE(record->object, static_cast<void*>(&object));
        QCOMPARE(record->pointCount, 2);
        QCOMPARE(record->shapeCount, 1);
    }
    QCOMPARE(Interface::Ls(nullptr).CreateObject("Line", m_newsLine, m_drawing), nullptr);
}

void tst_ChartQueries::drawingObjectAnswers()
{
    int object = 0;
    ZqTest::FakeCore& core = m_chart.core();
    // This answer reports success without writing a value, so the wrapper's default of 4 must come
    // through. The same 4 is expected when there is no module to ask.
    core.answer(m_drawing, LS_GET_PRECISION, [](ZQ_WPARAM, ZQ_LPARAM) { return 0; });
    const Interface::Ls ls(ChartFixture::module());
    QCOMPARE(ls.GetPrecision(m_drawing, &object), 4);
    core.answer(m_drawing, LS_GET_PRECISION, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        *reinterpret_cast<int32_t*>(p2) = 2;
        return 0;
    });
    QCOMPARE(ls.GetPrecision(m_drawing, &object), 2);
    QCOMPARE(Interface::Ls(nullptr).GetPrecision(m_drawing, &object), 4);

    core.answer(m_drawing, LS_GET_NAME, [&](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        if (reinterpret_cast<void*>(p1) != &object)
            return 1;
        auto* name = reinterpret_cast<lsName*>(p2);
        std::strcpy(name->name, "Line");
        // sizeof counts the terminator too: 11 UTF-16 units, 22 bytes.
        std::memcpy(name->title, u"Trend line", sizeof u"Trend line");
        return 0;
    });
    QString title;
    // The kind is optional: a null pointer asks for the title alone.
    QCOMPARE(ls.GetName(m_drawing, &object, nullptr, title), 0);
    QCOMPARE(title, QStringLiteral("Trend line"));
    QByteArray kind;
    QCOMPARE(ls.GetName(m_drawing, &object, &kind, title), 0);
    QCOMPARE(kind, QByteArray("Line"));
    // title and kind still hold the previous answer here, so the next check proves that a failed
    // call clears both.
    QCOMPARE(Interface::Ls(nullptr).GetName(m_drawing, &object, &kind, title), -1);
    QVERIFY(title.isEmpty() && kind.isEmpty());

    core.answer(m_drawing, LS_GET_COUNT_CONTROL_POINT, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        *reinterpret_cast<int32_t*>(p2) = 3;
        return 0;
    });
    QCOMPARE(ls.GetCountControlPoint(m_drawing, &object), 3);
    // No answer for the shape count is installed in this test, and the wrapper reports 0.
    QCOMPARE(ls.GetCountShape(m_drawing, &object), 0);

    lsFocus seen {};
    core.answer(m_drawing, LS_FOCUS, [&](ZQ_WPARAM p1, ZQ_LPARAM) {
        seen = *reinterpret_cast<const lsFocus*>(p1);
        return 0;
    });
    QCOMPARE(ls.Focus(m_drawing, &object, true, 7), 0);
    QCOMPARE(seen.object, static_cast<void*>(&object));
    QCOMPARE(int(seen.focus), 1);
    QCOMPARE(seen.background, 7);
    QCOMPARE(Interface::Ls(nullptr).DeleteObject(m_drawing, &object), -1);
}

void tst_ChartQueries::findNews_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<int>("index");
    QTest::newRow("second point") << QList<int> { 1, 1 } << QList<int> { 5, 9 } << 9 << 1;
    QTest::newRow("first of two equal ids") << QList<int> { 1, 1 } << QList<int> { 9, 9 } << 9 << 0;
    // Point 0 carries id 9 as well, but its count of 0 hides that entry, so the match is point 1.
    QTest::newRow("a point without news") << QList<int> { 0, 1 } << QList<int> { 9, 9 } << 9 << 1;
    QTest::newRow("no such id") << QList<int> { 1, 1 } << QList<int> { 5, 6 } << 9 << -1;
    // A count past the point's one entry would read its own count field as a second id.
    QTest::newRow("a count beyond the point is clamped")
        << QList<int> { 2, 1 } << QList<int> { 5, 2 } << 2 << 1;
    QTest::newRow("a negative count reads nothing") << QList<int> { -3, 1 } << QList<int> { 9, 9 } << 9 << 1;
    // The title really has id 0, yet asking for 0 finds nothing: 0 stands for no id.
    QTest::newRow("no id asked") << QList<int> { 1 } << QList<int> { 0 } << 0 << -1;
}

void tst_ChartQueries::findNews()
{
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, ids);
    QFETCH(int, wanted);
    QFETCH(int, index);
    std::vector<std::pair<int32_t, int32_t>> points;
    for (int i = 0; i < counts.size(); ++i)
        points.emplace_back(counts[i], ids[i]);
    m_news.SetPoints(points);
    m_newsLine->Create(&m_news.array);
    Graph::FindPrimitiveByNews visitor;
    visitor.newsId = wanted;
    Graph::WalkPrimitives(m_widget.data(), visitor);
    QCOMPARE(visitor.index, index);
    // Index and line are set together: a search without a match leaves -1 and null.
    QCOMPARE(visitor.primitive, index < 0 ? nullptr : m_newsLine);
}

// The news panel's choice ("Quorvel Select News", 3002, the length counting records) selects the
// marker of the title's id on every chart, whoever the event was delivered to.
void tst_ChartQueries::newsPanelSelectsTheMarker()
{
    m_news.SetPoints({ { 1, 5 }, { 1, 9 }, { 1, 11 } });
    m_newsLine->Create(&m_news.array);
    // The line is shared with the other tests, so its selection is reset before the event is sent.
    m_newsLine->SetSelected(false);
    m_newsLine->SetSelectedNewsPos(-1);
    std::vector<NewsfeedModule::CNewsDataPointTitle> titles(2);
    std::memset(static_cast<void*>(titles.data()), 0, titles.size() * sizeof titles[0]);
    // Id 77 matches no point. The selection must therefore come from the second title, which shows
    // that the handler reads past the first record.
    titles[0].id = 77;
    titles[1].id = 9;
    ZQEvent event;
    std::memset(&event, 0, sizeof event);
    event.code = 3002;
    // Titles with a length of 0, and then a length of 2 with null data, must both leave the line
    // unselected.
    event.length = 0;
    event.data = titles.data();
    static_cast<CRGraphModule*>(m_widget->Context())->DoCoreReciveEvent(event);
    QVERIFY(!m_newsLine->IsSelected());
    event.data = nullptr;
    event.length = 2;
    static_cast<CRGraphModule*>(m_widget->Context())->DoCoreReciveEvent(event);
    QVERIFY(!m_newsLine->IsSelected());
    // The length is still 2 from the step before, so this is the first complete event.
    event.data = titles.data();
    static_cast<CRGraphModule*>(m_widget->Context())->DoCoreReciveEvent(event);
    QVERIFY(m_newsLine->IsSelected());
    // The position is the index of the point: ids 5, 9, 11 put id 9 at 1.
    QCOMPARE(m_newsLine->GetSelectedNewsPos(), 1);
}

QTEST_MAIN(tst_ChartQueries)
#include "tst_chartqueries.moc"
