/*
 * Drives a real chart widget against a fake core and checks when it asks for a news series,
 * whether the news line is shown and what the news owner hears. The handlers set in init() play
 * the core's part: they log series requests in m_requests and events in m_events, and keep the
 * series they hand out in m_series. A test makes its chart through Chart(), flips switches on the
 * toolbar model or sends a message, then compares the logs and the line found by News(). The
 * address of a ChartSeries is the item handle throughout, so cleanup() deletes the chart before it
 * frees the series.
 */
#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/eventmessages.h"
#include "api/mainwindowmessages.h"
#include "common/text/fixedcopy.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/tests/chartseries.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/news/api/newsindicatorrecords.h"
#include "testsupport/serializerfile.h"

#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Reads a fixed-size UTF-16 field: stops at the first zero or after n units, so a field filled to
// its end without a terminator is still read within its bounds. A field that starts with zero
// gives an empty string.
QString Text(const char16_t* text, int n)
{
    int length = 0;
    while (length < n && text[length])
        ++length;
    return QString::fromUtf16(text, length);
}

} // namespace

// The news series of a chart's first instrument: asked of the news module when a news switch
// turns on, shown or hidden as the two switches say, on the kit's fake core with a price source
// and a news owner that give their series.
class tst_ChartNews : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void switches_data();
    void switches();
    void secondSwitchAsksNoMore();
    void withoutInstrumentNothingIsAsked();
    void switchTellsTheNewsViewer();
    void deskBringsTheNewsBack();
    void showGraphNewsMessage_data();
    void showGraphNewsMessage();

private:
    // Forgets the request that the instrument itself costs, so a test's count of m_requests starts
    // at zero.
    CRGraphWidget* Chart(bool withInstrument);
    // Finds the line whether it is shown or hidden; nullptr means that the chart has no news line
    // at all.
    CRPrimitive* News(CRGraphWidget* chart) const;

    // One CORE_CREATE_DPA_ITEM request, copied out because the record belongs to the sender. The
    // owner tells a price request from a news request.
    struct Request
    {
        QString name;
        void* owner;
        QString base;
    };

    ChartFixture m_chart;
    void* m_candle = nullptr;
    void* m_news = nullptr;
    QWidget m_host;
    // Turns null when the chart is destroyed, which is how cleanup() knows whether one is left to
    // delete.
    QPointer<CRGraphWidget> m_current;
    // Held by pointer so that a series keeps its address while the vector grows: the chart and the
    // core handlers use that address as the item. The instrument's series is at the front, the
    // news series behind it.
    std::vector<std::unique_ptr<ChartSeries>> m_series;
    std::vector<Request> m_requests;
    // What the news owner heard on "NewsIndicatorEvent": each delivery's code and payload.
    std::vector<std::pair<int, QByteArray>> m_events;
};

void tst_ChartNews::initTestCase()
{
    m_candle = m_chart.core().addPeer("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
    m_news = m_chart.core().addPeer("Windowcomponent", "QUORVEL", "zqNewsVantor");
    QVERIFY(m_chart.start());
    coreSubscribeEvents subscribe {};
    std::strcpy(subscribe.name, ZQ_NEWS_INDICATOR_EVENT);
    // Events are delivered to m_news, the same object for which init() sets the CORE_RECIVE_EVENT
    // handler that fills m_events.
    subscribe.subscriberInterface = m_news;
    subscribe.subscriberObject = m_news;
    subscribe.mask = -1;
    m_chart.core().events().addSubscribe(subscribe);
    m_host.resize(500, 300);
    m_host.show();
}

void tst_ChartNews::init()
{
    ZqTest::FakeCore& core = m_chart.core();
    core.answer(CORE_CREATE_DPA_ITEM, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* request = reinterpret_cast<coreDemandsIndicator*>(p1);
        coreNameInstrument base;
        // The base instrument travels in the bytes of the field called unused. They are copied
        // into a proper record before they are read, as their place need not be aligned for one.
        std::memcpy(&base, request->unused, sizeof base);
        const QString name = Text(request->name.name, 255);
        m_requests.push_back({ name, request->owner, Text(base.name, 255) });
        // Twenty flat bars at 1.5, from 3600000 on in steps of 3600, so the last one is at
        // 3668400.
        m_series.push_back(std::make_unique<ChartSeries>(name, FlatBars(20, 1.5), 4, 'I', 3600 * 1000, 3600));
        // The series asked of the news owner gets another type than the price series, though both
        // are built alike.
        if (request->owner == m_news)
            m_series.back()->array.typeShowDataPoint = 12;
        // The reply goes back in the request record. It must be the ChartSeries itself, not its
        // array, since the handlers below cast the item back to ChartSeries.
        request->item = m_series.back().get();
        return 0;
    });
    core.answer(m_news, CORE_RECIVE_EVENT, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        // The record is packed: its fields are read into values first.
        ZQEvent event;
        std::memcpy(&event, reinterpret_cast<const void*>(p1), sizeof event);
        const int code = event.code;
        const int length = event.length;
        // QByteArray copies the payload, so the log stays readable after the sender's buffer is
        // gone. An event without data is logged with empty bytes, whatever its length says.
        m_events.emplace_back(
            code, QByteArray(static_cast<const char*>(event.data), event.data ? length : 0));
        return 0;
    });
    core.answer(CORE_GET_OUT_DATA_ARRAY, [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        auto* list = reinterpret_cast<coreListCreateData*>(p2);
        // The caller's list says how much room it has; with no room nothing is written.
        if (list->count > 0)
            list->arrays[0] = &reinterpret_cast<ChartSeries*>(p1)->array;
        return 0;
    });
    // One array for any item, which matches the single arrays[0] that the handler above fills.
    core.answer(CORE_GET_COUNT_DATA_ARRAY, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        *reinterpret_cast<int32_t*>(p2) = 1;
        return 0;
    });
    // Names the price source as owner whatever item is asked about, the news series included.
    core.answer(CORE_GET_OWNER_INTERFACE_NAME, [this](ZQ_WPARAM, ZQ_LPARAM p2) {
        auto* owner = reinterpret_cast<coreNameInterface*>(p2);
        if (owner->handles && owner->count > 0)
            owner->handles[0] = m_candle;
        return 0;
    });
}

void tst_ChartNews::cleanup()
{
    // The chart goes first, while the series its lines point to are still alive. What it sends on
    // its way out is then dropped with the rest.
    if (m_current)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_current.data()));
    m_chart.core().clear();
    m_requests.clear();
    m_series.clear();
    m_events.clear();
}

CRGraphWidget* tst_ChartNews::Chart(bool withInstrument)
{
    m_current = m_chart.create(&m_host);
    if (withInstrument) {
        CRGraphLayer* layer = m_current->GetArea(0)->GetLayers().front();
        m_current->CreateInstrument(
            m_candle, layer, u"EURUSD", "Bid", namePeriod { 'I', 60, 0 }, 0, nullptr, nullptr);
        m_requests.clear();
    }
    return m_current;
}

CRPrimitive* tst_ChartNews::News(CRGraphWidget* chart) const
{
    std::vector<CRPrimitive*> lines;
    chart->GetAllPrimitives(lines, true);
    for (CRPrimitive* line : lines) {
        if (line->GetType() == PRIMITIVE_NEWS)
            return line;
    }
    return nullptr;
}

// A series is asked for when at least one switch is on, and the line is visible exactly when the
// chart switch is on.
void tst_ChartNews::switches_data()
{
    QTest::addColumn<bool>("onChart");
    QTest::addColumn<bool>("inViewer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("visible");
    QTest::newRow("on the chart") << true << false << true << true;
    QTest::newRow("in the viewer only") << false << true << true << false;
    QTest::newRow("both") << true << true << true << true;
    QTest::newRow("neither") << false << false << false << false;
}

// Either switch asks for the series of the first instrument; only news on the chart shows it.
void tst_ChartNews::switches()
{
    QFETCH(bool, onChart);
    QFETCH(bool, inViewer);
    QFETCH(bool, asked);
    QFETCH(bool, visible);
    CRGraphWidget* chart = Chart(true);
    GraphGui::GraphToolBarModel* model = chart->GetToolbarModel();
    {
        // With the model's signals blocked the chart does not react to the switches, so the one
        // request counted below comes from the explicit call and not from a setter.
        const QSignalBlocker block(model);
        model->SetShowNewsOnChart(onChart);
        model->SetShowNewsPanel(inViewer);
    }
    // Takes away the messages sent so far; what is taken next was sent by the call under test.
    m_chart.core().take(MWI_SHOW_NEWS_ON_CHART);
    chart->CreateNewsIndicatorIfButtonChecked();
    const auto told = m_chart.core().take(MWI_SHOW_NEWS_ON_CHART);
    QCOMPARE(int(told.size()), 1);
    // The main window is told once in all four cases, and the value follows the viewer switch
    // alone.
    QCOMPARE(told.front().p2, ZQ_LPARAM(inViewer ? 1 : 0));
    QCOMPARE(int(m_requests.size()), asked ? 1 : 0);
    CRPrimitive* news = News(chart);
    QCOMPARE(news != nullptr, asked);
    if (!asked)
        return;
    QCOMPARE(m_requests.front().name, QStringLiteral("Dow Jones (English)"));
    QCOMPARE(m_requests.front().owner, m_news);
    QCOMPARE(m_requests.front().base, QStringLiteral("EURUSD"));
    QCOMPARE(news->IsVisible(), visible);
}

// Once the chart has its news line, the switches show and hide it; nothing more is asked.
void tst_ChartNews::secondSwitchAsksNoMore()
{
    CRGraphWidget* chart = Chart(true);
    GraphGui::GraphToolBarModel* model = chart->GetToolbarModel();
    // The signals are not blocked here: the setter alone makes the chart ask for its series.
    model->SetShowNewsOnChart(true);
    QCOMPARE(int(m_requests.size()), 1);
    QVERIFY(News(chart) && News(chart)->IsVisible());
    model->SetShowNewsOnChart(false);
    // Switching off hides the line but keeps it on the chart, which is why no second request is
    // needed later.
    QVERIFY(News(chart) && !News(chart)->IsVisible());
    model->SetShowNewsPanel(true);
    QVERIFY(!News(chart)->IsVisible());
    model->SetShowNewsOnChart(true);
    QVERIFY(News(chart)->IsVisible());
    QCOMPARE(int(m_requests.size()), 1);
    // The instrument and its news: switching back and forth has added no further group.
    QCOMPARE(chart->GetIndicatorCount(), 2);
}

void tst_ChartNews::withoutInstrumentNothingIsAsked()
{
    CRGraphWidget* chart = Chart(false);
    chart->GetToolbarModel()->SetShowNewsOnChart(true);
    QVERIFY(m_requests.empty());
    QVERIFY(!News(chart));
    chart->GetToolbarModel()->SetShowNewsOnChart(false);
    QVERIFY(m_events.empty());
}

// A switch over a chart that has its news line tells the news viewer: the news series and, as
// its base, the instrument's name and item. Making the line tells nothing: the news module does.
void tst_ChartNews::switchTellsTheNewsViewer()
{
    CRGraphWidget* chart = Chart(true);
    GraphGui::GraphToolBarModel* model = chart->GetToolbarModel();
    model->SetShowNewsOnChart(true);
    QVERIFY(News(chart));
    // Event counts through the test: 0 after the line is made, 1 when the viewer is switched on, 2
    // when the chart switch goes off with the viewer still on, and still 2 when the viewer goes
    // off too.
    QVERIFY(m_events.empty());
    model->SetShowNewsPanel(true);
    QCOMPARE(int(m_events.size()), 1);
    QCOMPARE(m_events.front().first, ZQ_NEWS_INDICATOR_ADDED);
    const QByteArray& bytes = m_events.front().second;
    // The size is checked before the copy, which reads a whole record from these bytes.
    QCOMPARE(bytes.size(), int(sizeof(coreInfoCreateIndicator)));
    coreInfoCreateIndicator info;
    std::memcpy(&info, bytes.constData(), sizeof info);
    QCOMPARE(info.action, 0);
    QCOMPARE(Text(info.indicatorName.name, 255), QStringLiteral("Dow Jones (English)"));
    QCOMPARE(info.indicatorItem, static_cast<void*>(m_series.back().get()));
    QCOMPARE(info.eventInterface, m_chart.core().interfaceOf("Windowcomponent"));
    QCOMPARE(Text(info.baseName.name, 255), QStringLiteral("EURUSD"));
    QCOMPARE(info.baseItem, static_cast<void*>(m_series.front().get()));
    QVERIFY(info.baseItem != info.indicatorItem);
    // Hidden for the viewer alone, still told; with both switches off, not.
    model->SetShowNewsOnChart(false);
    QCOMPARE(int(m_events.size()), 2);
    model->SetShowNewsPanel(false);
    QCOMPARE(int(m_events.size()), 2);
}

// A chart saved with news on the chart shows its instrument's news again after a load, though
// the desk brings back only the instrument.
void tst_ChartNews::deskBringsTheNewsBack()
{
    m_chart.core().answer(CORE_GET_DPA_DESC, [this](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        auto* desc = reinterpret_cast<coreFullNameDpa*>(p2);
        // Only the first series, the instrument, can be described; the news series is refused, so
        // it cannot come back through its description. The test for empty guards front().
        if (m_series.empty() || reinterpret_cast<void*>(p1) != m_series.front().get())
            return 1;
        Common::CopyFixed(desc->triple.type, "CANDLE");
        Common::CopyFixed(desc->triple.provider, "QUORVEL");
        Common::CopyFixed(desc->triple.name, "CANDLE_QUORVEL");
        desc->name = m_series.front()->array.name;
        return 0;
    });
    m_chart.core().answer(CORE_GET_NUMBER_POINT_ARRAY, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        *reinterpret_cast<int32_t*>(p2) = 1;
        return 0;
    });
    m_chart.core().answer(CORE_GET_OUT_DATARRAY_BY_NUMBER, [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        reinterpret_cast<coreListCreateData*>(p2)->arrays[0] = &reinterpret_cast<ChartSeries*>(p1)->array;
        return 0;
    });
    CRGraphWidget* chart = Chart(true);
    chart->GetToolbarModel()->SetShowNewsOnChart(true);
    QVERIFY(News(chart));
    const QString path = m_chart.core().root() + QStringLiteral("/news-desk.xml");
    // Takes m_current at the time of the call, so the same lambda saves the first chart and loads
    // into the second, both through one path.
    const auto send = [&](unsigned message) {
        ZqTest::SerializerFile file(m_chart.core(), path);
        std::unique_ptr<CXMLWorkData> root = file.node("Desk");
        coreSzNode node {};
        root->fillNodeData(node);
        return ChartFixture::send(message, P(m_current.data()), reinterpret_cast<ZQ_LPARAM>(&node));
    };
    QCOMPARE(send(CORE_SAVE_REQUEST), 0);
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(chart));
    // A fresh chart without an instrument: what it shows after the load comes from the saved node.
    m_current = m_chart.create(&m_host);
    m_requests.clear();
    QCOMPARE(send(CORE_LOAD_REQUEST), 0);
    QVERIFY(m_current->GetToolbarModel()->GetShowNewsOnChart());
    QCOMPARE(m_current->GetIndicatorCount(), 2);
    CRPrimitive* news = News(m_current);
    QVERIFY(news);
    QVERIFY(news->IsVisible());
}

void tst_ChartNews::showGraphNewsMessage_data()
{
    QTest::addColumn<bool>("ownWindow");
    QTest::addColumn<bool>("withRecord");
    QTest::addColumn<int>("answer");
    QTest::newRow("bound") << true << true << 0;
    QTest::newRow("foreign window") << false << true << 1;
    QTest::newRow("no record") << true << false << 1;
}

// 5036 binds the record's instrument (already shown here, so not again) and its news series.
void tst_ChartNews::showGraphNewsMessage()
{
    QFETCH(bool, ownWindow);
    QFETCH(bool, withRecord);
    QFETCH(int, answer);
    CRGraphWidget* chart = Chart(true);
    auto record = std::make_unique<zqwcShowNews>();
    std::memset(record.get(), 0, sizeof(zqwcShowNews));
    record->firstSource = m_candle;
    record->firstInstrument = chart->GetIndicator(0)->operator[](0)->GetDpa()->name;
    record->secondSource = m_news;
    // Copies the whole record first, so the news instrument keeps the type and period of the price
    // instrument and only its name is replaced.
    record->secondInstrument = record->firstInstrument;
    std::memset(record->secondInstrument.name, 0, sizeof record->secondInstrument.name);
    // 19 characters of 2 bytes each, 38 bytes without a terminator; the zeros written just before
    // end the string.
    std::memcpy(record->secondInstrument.name, u"Dow Jones (English)", 19 * 2);
    QWidget other;
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_SHOW_GRAPH_NEWS, ownWindow ? P(chart) : P(&other),
                 withRecord ? reinterpret_cast<ZQ_LPARAM>(record.get()) : 0),
        answer);
    // A bound record costs one request, the news series; a second one would mean that the
    // instrument was asked for again. A refused record costs none.
    QCOMPARE(int(m_requests.size()), answer == 0 ? 1 : 0);
    QCOMPARE(News(chart) != nullptr, answer == 0);
    QCOMPARE(chart->GetIndicatorCount(), answer == 0 ? 2 : 1);
}

QTEST_MAIN(tst_ChartNews)
#include "tst_chartnews.moc"
