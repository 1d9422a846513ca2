// The system tester's event and deal lines on a chart window of 300 hourly bars, with the kit's
// fake core and its drawing-tools fixture: the message rows, the control points the drawing
// tool gets, one line at most, and the clear request.

#include "api/dataitemmessages.h"
#include "api/linestudyrecords.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/tests/chartseries.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "testsupport/fixtures/linestudiesfixture.h"

#include <QPointer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {
// Sends the tester's event-line, deal-line and clear messages to a chart window and checks the
// answer, the studies left on the chart's lines and the messages the fake core recorded. A test
// puts a host line in place with AddHost, sends a record through Send, then compares the study
// from GetStLine with AllStudies and with the points captured in m_sent. Setup traffic is cleared
// from the core before messages are counted, so the counts belong to the request under test.
// Charts live for one test function call, while the core and the drawing-tools fixture are shared
// and put back in order by cleanup.
constexpr int64_t kStart = 1700000000 / 3600 * 3600;
constexpr int kBars = 300;

// Turns a bar number into its opening time: bar 0 is 1699999200, the start rounded down to a whole
// hour, and bar 150 is 540000 seconds later. Numbers from kBars up are accepted too and give times
// after the last bar. The product is formed in 64 bits, and the sum is narrowed to the 32-bit time
// the records carry.
int32_t BarTime(int bar)
{
    return int32_t(kStart + 3600 * int64_t(bar));
}

// What the chart's line holds in the window: none, an instrument without bars, an indicator with
// bars, an instrument with bars in the second area only, or an instrument with bars.
enum Host { NoLine, NoBars, IndicatorOnly, SecondArea, Instrument };
} // namespace

class tst_ChartStLines : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void messageRows_data();
    void messageRows();
    void dealLinePoints_data();
    void dealLinePoints();
    void eventLinePoint();
    void oneLineAtMost();
    void clearRemovesTheLine_data();
    void clearRemovesTheLine();

private:
    void AddHost(Host host);
    std::vector<CRLineStudy*> AllStudies() const;
    CRGraphLayer* Layer() const { return m_chart->GetArea(0)->GetLayers().front(); }
    // The chart goes in the first parameter and the record in the second; a null record is passed
    // on as zero, which the refusal rows rely on.
    int Send(unsigned message, const void* record)
    {
        return ChartFixture::send(message, P(m_chart.data()), reinterpret_cast<ZQ_LPARAM>(record));
    }

    ChartFixture m_fixture;
    std::unique_ptr<ZqTest::LineStudiesFixture> m_tools;
    QWidget m_host;
    // Becomes null by itself when the chart is destroyed, so cleanup can tell whether a chart is
    // left to delete.
    QPointer<CRGraphWidget> m_chart;
    // The host line made by AddHost, not owned here. It stays null on an empty chart, and init
    // resets it because cleanup deletes the chart the line stood on.
    CRPrimitive* m_main = nullptr;
    // Owns the data behind the host lines. The lines are given raw pointers to it, so it has to
    // outlive the chart.
    std::vector<std::unique_ptr<ChartSeries>> m_series;
    std::vector<lsPointShape> m_sent;
};

void tst_ChartStLines::initTestCase()
{
    m_tools = std::make_unique<ZqTest::LineStudiesFixture>(m_fixture.core());
    // The points 4514 carried, as they were when it was sent.
    m_fixture.core().copyRecord(LS_UPDATE, [this](ZQ_WPARAM, ZQ_LPARAM p2) {
        const auto* exchange = reinterpret_cast<const lsControlPointsShapes*>(p2);
        m_sent.assign(exchange->points, exchange->points + exchange->countPoints);
        return QByteArray();
    });
    QVERIFY(m_fixture.start());
    m_host.resize(600, 400);
}

void tst_ChartStLines::init()
{
    m_chart = m_fixture.create(&m_host);
    QVERIFY(m_chart);
    m_chart->resize(600, 400);
    // Automatic scrolling is off in both the chart and its time scale, so that the scroll
    // positions compared later come from the requests.
    m_chart->SetAutoScroll(false);
    m_chart->GetTimeScale()->SetAutoScrollFlag(false);
    m_main = nullptr;
}

void tst_ChartStLines::cleanup()
{
    // The chart goes first and the series after it, since the chart's lines still point at the
    // series data until they are deleted.
    if (m_chart)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_chart.data()));
    m_series.clear();
    m_fixture.core().clear();
    // The row without a drawing module destroys the fixture, so it is built again here for the
    // tests that follow.
    if (!m_tools)
        m_tools = std::make_unique<ZqTest::LineStudiesFixture>(m_fixture.core());
}

// Builds the host line a row asks for and puts the view at the end of the bars. With NoLine it
// returns at once, leaving the chart without a line and without the scroll bar made below.
void tst_ChartStLines::AddHost(Host host)
{
    if (host == NoLine)
        return;
    std::vector<ChartBar> bars;
    // For NoBars the condition fails on the first pass, so the series exists but is empty.
    // Otherwise the middle price swings between 1.1 and 1.9, and a bar reaches 0.1 to either side
    // of it.
    for (int i = 0; host != NoBars && i < kBars; ++i) {
        const double v = 1.5 + 0.4 * std::sin(i / 20.0);
        bars.push_back({ v - 0.05, v + 0.1, v - 0.1, v + 0.05 });
    }
    m_series.push_back(std::make_unique<ChartSeries>(QStringLiteral("EURUSD"), bars, 4, 'I', kStart, 3600));
    m_series.back()->array.name.period.lenPeriod = 60;
    CRGraphLayer* layer = Layer();
    // The first area keeps its empty layer and the line goes to the new area at index 1, which
    // tests that an instrument there does not serve as host.
    if (host == SecondArea) {
        m_chart->CreateArea(0);
        layer = m_chart->GetArea(1)->GetLayers().front();
    }
    m_main = AddChartLine(m_chart, layer, m_series.back().get(),
        host == IndicatorOnly ? PRIMITIVE_INDICATOR : PRIMITIVE_CANDLES, host != IndicatorOnly);
    m_main->ClearPos();
    m_chart->CreateScrollBar();
    // A screen of 100 points is what makes the expected scroll value the centred bar plus 50.
    m_chart->GetScrollBar()->SetScreenDataPoints(100);
    m_chart->UpdatePrimitivePositions();
    // The cached value and the widget's value are set separately, both to 300. That is away from
    // the positions the requests should produce, such as 230 for an exit at bar 180, so a view
    // that did not move would be noticed.
    m_chart->GetScrollBar()->SetScrollBarValue(kBars);
    m_chart->GetScrollBar()->setValue(kBars);
}

// Gathers studies from the lines of the whole chart, not from m_main alone, so a study attached to
// the wrong line or left behind still shows up in the counts.
std::vector<CRLineStudy*> tst_ChartStLines::AllStudies() const
{
    std::vector<CRPrimitive*> lines;
    m_chart->GetAllPrimitives(lines, true);
    std::vector<CRLineStudy*> studies;
    for (const CRPrimitive* line : lines) {
        for (CRLineStudy* study : CRLineStudy::OfPrimitive(line))
            studies.push_back(study);
    }
    return studies;
}

void tst_ChartStLines::messageRows_data()
{
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<int>("host");
    QTest::addColumn<bool>("drawing");
    QTest::addColumn<bool>("record");
    QTest::addColumn<int>("answer");
    for (unsigned message :
        { ZQ_WINDOW_COMPONENT_CREATE_ST_EVENT_LINE, ZQ_WINDOW_COMPONENT_CREATE_ST_DEAL_LINE }) {
        // The message number starts the row name, which keeps the names distinct between the two
        // messages. Answer 0 means drawn and 1 means refused.
        const QByteArray m = QByteArray::number(message);
        QTest::newRow(m + " drawn") << message << int(Instrument) << true << true << 0;
        QTest::newRow(m + " null record") << message << int(Instrument) << true << false << 1;
        QTest::newRow(m + " empty chart") << message << int(NoLine) << true << true << 1;
        QTest::newRow(m + " instrument without bars") << message << int(NoBars) << true << true << 1;
        QTest::newRow(m + " indicator line only") << message << int(IndicatorOnly) << true << true << 1;
        QTest::newRow(m + " instrument in the second area")
            << message << int(SecondArea) << true << true << 1;
        QTest::newRow(m + " no drawing module") << message << int(Instrument) << false << true << 1;
    }
}

// A request that cannot draw changes nothing and tells the main window nothing.
void tst_ChartStLines::messageRows()
{
    QFETCH(unsigned, message);
    QFETCH(int, host);
    QFETCH(bool, drawing);
    QFETCH(bool, record);
    QFETCH(int, answer);
    AddHost(Host(host));
    if (!drawing) {
        // The core forgets the module before the fixture behind it is destroyed; cleanup creates a
        // new one.
        m_fixture.core().removePeers("LineStudies");
        m_tools.reset();
    }
    // Taken before the request, so the last check measures the change and does not depend on
    // objects left from earlier rows.
    const size_t objects = m_tools ? m_tools->objects().size() : 0;
    // Drops what AddHost caused, so the counts below start from zero.
    m_fixture.core().clear();
    stEventLine event { BarTime(150) };
    stDealLine deal { BarTime(120), 1.25f, BarTime(180), 1.75f };
    // The record type has to match the message, as the receiver gets an untyped pointer.
    const void* p2 = !record                                  ? nullptr
        : message == ZQ_WINDOW_COMPONENT_CREATE_ST_EVENT_LINE ? static_cast<const void*>(&event)
                                                              : static_cast<const void*>(&deal);
    QCOMPARE(Send(message, p2), answer);
    const std::vector<CRLineStudy*> studies = AllStudies();
    QCOMPARE(int(studies.size()), answer == 0 ? 1 : 0);
    // The size check above returns on failure, so front() is reached only when there is a study.
    QCOMPARE(m_chart->GetStLine(), answer == 0 ? studies.front() : nullptr);
    QCOMPARE(
        m_fixture.core().count(ZQ_WINDOW_COMPONENT_CHANGE_SHOW, m_fixture.window()), answer == 0 ? 1 : 0);
    QCOMPARE(
        m_fixture.core().count(ZQ_WINDOW_COMPONENT_SET_CAPTION, m_fixture.window()), answer == 0 ? 1 : 0);
    if (m_tools)
        QCOMPARE(m_tools->objects().size(), objects + (answer == 0 ? 1 : 0));
}

void tst_ChartStLines::dealLinePoints_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("exit");
    QTest::addColumn<float>("entryPrice");
    QTest::addColumn<float>("exitPrice");
    QTest::newRow("on the bars") << 120 << 180 << 1.25f << 1.75f;
    // The exit is bar 304, while the last bar is 299.
    QTest::newRow("exit past the last bar") << 250 << kBars + 4 << 1.4f << 1.1f;
    // The points must keep the order entry, exit even when the exit is earlier; they are not
    // sorted by time.
    QTest::newRow("exit before entry") << 200 << 100 << 1.3f << 1.3f;
}

// Each point takes its time, the time's bar on the host and the price widened to double; the
// drawing tool gets them with 4514, and the view is centred on the exit.
void tst_ChartStLines::dealLinePoints()
{
    QFETCH(int, entry);
    QFETCH(int, exit);
    QFETCH(float, entryPrice);
    QFETCH(float, exitPrice);
    AddHost(Instrument);
    // Points from an earlier row must not pass for this row's.
    m_sent.clear();
    stDealLine deal { BarTime(entry), entryPrice, BarTime(exit), exitPrice };
    QCOMPARE(Send(ZQ_WINDOW_COMPONENT_CREATE_ST_DEAL_LINE, &deal), 0);
    CRLineStudy* study = m_chart->GetStLine();
    QVERIFY(study);
    QCOMPARE(study->GetKind(), QByteArray("Line"));
    QCOMPARE(study->GetPrimitive(), m_main);
    QVERIFY(study->IsComplete());
    // One update is expected for the finished line, with both points in it, rather than one per
    // point.
    const std::vector<ZqTest::FakeCore::Message> updates = m_fixture.core().take(LS_UPDATE);
    QCOMPARE(int(updates.size()), 1);
    QCOMPARE(reinterpret_cast<void*>(updates.front().p1), study->GetObject());
    QCOMPARE(int(m_sent.size()), 2);
    const int bars[2] = { entry, exit };
    const double prices[2] = { double(entryPrice), double(exitPrice) };
    for (int k = 0; k < 2; ++k) {
        const lsPointShape& point = study->GetPoint(k);
        // The unary plus hands QCOMPARE a plain value instead of a reference to the record's
        // field, and promotes small integer types to int.
        QCOMPARE(+point.time, int64_t(BarTime(bars[k])));
        // Past the last bar the index counts the bars after it.
        const bool beyond = bars[k] >= kBars;
        QCOMPARE(+point.beyondLast, beyond ? 1 : 0);
        // For an exit at bar 304 the expected index is 304 - 299 = 5 with beyondLast set; for bar
        // 180 it is 180 itself.
        QCOMPARE(+point.index, beyond ? bars[k] - (kBars - 1) : bars[k]);
        QCOMPARE(+point.value, prices[k]);
        QCOMPARE(+m_sent[size_t(k)].time, +point.time);
        QCOMPARE(+m_sent[size_t(k)].index, +point.index);
        QCOMPARE(+m_sent[size_t(k)].value, +point.value);
    }
    CTimeScrollBar* bar = m_chart->GetScrollBar();
    // The cache keeps the wanted position even past the end, 354 for an exit at bar 304, while the
    // widget's value is held to its maximum.
    QCOMPARE(bar->GetValueCache(), exit + 50);
    QCOMPARE(bar->value(), std::min(exit + 50, bar->maximum()));
}

// One point: the event's time and bar; the price stays the creation point's.
void tst_ChartStLines::eventLinePoint()
{
    AddHost(Instrument);
    const stEventLine event { BarTime(150) };
    QCOMPARE(Send(ZQ_WINDOW_COMPONENT_CREATE_ST_EVENT_LINE, &event), 0);
    CRLineStudy* study = m_chart->GetStLine();
    QVERIFY(study);
    QCOMPARE(study->GetKind(), QByteArray("Vertical Line"));
    QCOMPARE(study->GetPointCount(), 1);
    QCOMPARE(+study->GetPoint(0).time, int64_t(BarTime(150)));
    QCOMPARE(+study->GetPoint(0).index, 150);
    // The event record has no price, so the expected value is the price at the top edge of the
    // layer.
    QCOMPARE(+study->GetPoint(0).value, Layer()->CalcPrice(Layer()->GetRect().top()));
    // The event's bar is centred: 150 plus half of the 100 visible points.
    QCOMPARE(m_chart->GetScrollBar()->value(), 200);
}

// A new line of either kind replaces the one before: its object is deleted in the module and
// forgotten by the core.
void tst_ChartStLines::oneLineAtMost()
{
    AddHost(Instrument);
    const stDealLine deal { BarTime(100), 1.2f, BarTime(140), 1.3f };
    const stEventLine event { BarTime(150) };
    QCOMPARE(Send(ZQ_WINDOW_COMPONENT_CREATE_ST_DEAL_LINE, &deal), 0);
    // The guarded pointer shows that the study was destroyed. Its object's address is saved
    // separately, because the study can't be asked for it afterwards.
    QPointer<CRLineStudy> first = m_chart->GetStLine();
    void* firstObject = first->GetObject();
    m_fixture.core().clear();
    QCOMPARE(Send(ZQ_WINDOW_COMPONENT_CREATE_ST_DEAL_LINE, &deal), 0);
    QVERIFY(!first);
    QCOMPARE(m_fixture.core().count(LS_DELETE_OBJECT), 1);
    QCOMPARE(reinterpret_cast<void*>(m_fixture.core().take(LS_DELETE_OBJECT).front().p1), firstObject);
    // The module gets the object in the first parameter of its delete message, the core in the
    // second parameter of its own.
    QCOMPARE(reinterpret_cast<void*>(m_fixture.core().take(CORE_DEL_LS).front().p2), firstObject);
    QPointer<CRLineStudy> second = m_chart->GetStLine();
    QCOMPARE(AllStudies(), std::vector<CRLineStudy*> { second.data() });
    QCOMPARE(Send(ZQ_WINDOW_COMPONENT_CREATE_ST_EVENT_LINE, &event), 0);
    QVERIFY(!second);
    QCOMPARE(int(AllStudies().size()), 1);
    QCOMPARE(AllStudies().front()->GetKind(), QByteArray("Vertical Line"));
    // A request that fails keeps the line there is.
    QCOMPARE(Send(ZQ_WINDOW_COMPONENT_CREATE_ST_EVENT_LINE, nullptr), 1);
    QCOMPARE(int(AllStudies().size()), 1);
}

void tst_ChartStLines::clearRemovesTheLine_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("deal line") << "deal";
    QTest::newRow("event line") << "event";
    QTest::newRow("no line") << "none";
    QTest::newRow("line the user deleted") << "user";
    QTest::newRow("empty chart") << "empty";
}

// 5031 takes the line off wherever it stands and always retitles the chart and sends 5008 with
// an empty text.
void tst_ChartStLines::clearRemovesTheLine()
{
    QFETCH(QString, before);
    AddHost(before == QLatin1String("empty") ? NoLine : Instrument);
    const stDealLine deal { BarTime(100), 1.2f, BarTime(140), 1.3f };
    const stEventLine event { BarTime(150) };
    if (before == QLatin1String("deal") || before == QLatin1String("user"))
        QCOMPARE(Send(ZQ_WINDOW_COMPONENT_CREATE_ST_DEAL_LINE, &deal), 0);
    if (before == QLatin1String("event"))
        QCOMPARE(Send(ZQ_WINDOW_COMPONENT_CREATE_ST_EVENT_LINE, &event), 0);
    if (before == QLatin1String("user")) {
        // Deleting the study directly must also reset the chart's pointer to it, or the clear
        // request would meet a line that is gone.
        m_chart->GetStLine()->Delete();
        QVERIFY(!m_chart->GetStLine());
    }
    m_fixture.core().clear();
    // The record is copied at the time of sending, since its text is read below after the send has
    // returned.
    m_fixture.core().copyRecord(ZQ_WINDOW_COMPONENT_CHANGE_SHOW, sizeof(zqwcChangeShow));
    // True for the deal and event rows. In the other three there is nothing to delete, yet the
    // caption and the text message are still expected.
    const bool drawn = !AllStudies().empty();
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_CLEAR_ST_LINE, P(m_chart.data())), 0);
    QVERIFY(AllStudies().empty());
    QVERIFY(!m_chart->GetStLine());
    QCOMPARE(m_fixture.core().count(LS_DELETE_OBJECT), drawn ? 1 : 0);
    QCOMPARE(m_fixture.core().count(ZQ_WINDOW_COMPONENT_SET_CAPTION, m_fixture.window()), 1);
    const std::vector<ZqTest::FakeCore::Message> changes
        = m_fixture.core().take(ZQ_WINDOW_COMPONENT_CHANGE_SHOW);
    QCOMPARE(int(changes.size()), 1);
    QCOMPARE(changes.front().object, m_fixture.window());
    const zqwcChangeShow change = changes.front().as<zqwcChangeShow>();
    QCOMPARE(int(strnlen(change.text, sizeof change.text)), 0);
}

QTEST_MAIN(tst_ChartStLines)
#include "tst_chartstlines.moc"
