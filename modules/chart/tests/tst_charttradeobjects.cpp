/*
 * Checks how the chart treats trade objects, against a fake core with a fixture dealing desk:
 * which form a double click opens, and when trade prices widen a layer's value range. For each
 * test, init builds a desk with two accounts and one position, the test adds its own orders, and
 * Open then makes the chart and paints it. Results are read back as commands the desk recorded, as
 * counts of property forms, or as pixel rows from CalcY. The trade module is shared by all tests,
 * so cleanup has to empty it before the next desk is made.
 */
#include "api/dealingmessages.h"
#include "api/modulemessages.h"
#include "modules/chart/areas/autoadjuststate.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/tests/chartseries.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/trade/ctradeorder.h"
#include "modules/chart/trade/ctradeposition.h"
#include "modules/chart/trade/tradeprop.h"
#include "testsupport/fixtures/fixturetradedesk.h"
#include "testsupport/fixtures/linestudiesfixture.h"
#include "testsupport/recordbytes.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {
// Order ids of the take-profit and the stop-loss; each order names the other's id as its last
// argument.
constexpr int kTp = 0x20000;
constexpr int kSl = 0x20001;
// A whole multiple of the 86400 step between bars, so bar i starts at 86400 * (1000 + i).
constexpr int64_t kStart = 86400 * 1000;

using ZqTest::Record;
} // namespace

// Trade objects among the chart's own lines: a double click on their lines, and the value range
// that takes in their prices.
class tst_ChartTradeObjects : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void doubleClickOnATradeLine_data();
    void doubleClickOnATradeLine();
    void rangeTakesInTradePrices_data();
    void rangeTakesInTradePrices();
    void rangeTakesInTheCorridor();
    void autoScaleSwitchReachesTheLayers();

private:
    CTradeModule* Trade() const { return ChartFixture::module()->GetTradeModule(); }
    // A chart of EUR/USD over 40 bars from 1.19 to 1.2095, made after the desk's accounts logged in.
    void Open();
    void Paint();
    // Valid only while a chart is open, since it goes through m_widget.
    CRGraphLayer* Layer() const { return m_widget->GetArea(0)->GetLayers().front(); }

    ChartFixture m_chart;
    std::unique_ptr<QWidget> m_host;
    // Becomes null when the chart is deleted, which lets cleanup run even if no chart was made.
    QPointer<CRGraphWidget> m_widget;
    std::unique_ptr<FixtureTradeDesk> m_desk;
    // The chart's lines point at this series, so it has to outlive the widget.
    std::unique_ptr<ChartSeries> m_series;
    int m_forms = 0;
};

void tst_ChartTradeObjects::initTestCase()
{
    QVERIFY(m_chart.start());
    // Passes what the fake core delivers on to the chart module's own entry point.
    m_chart.core().setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    // One host serves all tests. It is not shown here: painting goes to an image and mouse events
    // are sent straight to the widget.
    m_host = std::make_unique<QWidget>();
    m_host->resize(600, 400);
}

void tst_ChartTradeObjects::init()
{
    m_desk = std::make_unique<FixtureTradeDesk>(m_chart.core());
    m_desk->AddAccount("first");
    m_desk->AddAccount("second");
    // Account indexes count from zero, so this position belongs to "second", the session that the
    // double click test expects.
    m_desk->AddPosition(m_desk->Position(1, "EUR/USD", 0.1, 1.2));
    m_forms = 0;
    void* indicators = m_chart.core().addPeer("ZQINDICATORS", "QUORVEL", "BinIndicators");
    // Stands in for the indicators' property dialog: counts the request and answers 0, so no real
    // dialog can block the test.
    m_chart.core().answer(indicators, CORE_SHOW_PROPERTY_DIALOG, [this](ZQ_WPARAM, ZQ_LPARAM) {
        ++m_forms;
        return 0;
    });
}

void tst_ChartTradeObjects::cleanup()
{
    // The chart goes first, while the desk and the series it uses still exist.
    if (m_widget)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_widget.data()));
    Trade()->ClearTradePrimitives();
    m_chart.core().removePeers("DEALING");
    m_chart.core().removePeers("ZQINDICATORS");
    m_desk.reset();
    // Asked again after the DEALING peers are removed, so that the module looks for a desk when
    // there is none, rather than keeping the one just destroyed.
    Trade()->GetDealingInterface();
    Trade()->GetTradeData(false);
    m_series.reset();
    m_chart.core().clear();
}

void tst_ChartTradeObjects::Open()
{
    // The desk is looked up before the chart is made, so a test adds its accounts, positions and
    // orders before it calls Open.
    Trade()->GetDealingInterface();
    m_widget = m_chart.create(m_host.get());
    QVERIFY(m_widget);
    m_widget->resize(600, 400);
    m_widget->SetAutoScroll(false);
    m_series = std::make_unique<ChartSeries>(QStringLiteral("EUR/USD"), FlatBars(40, 1.2), 5, 'D', kStart);
    for (int i = 0; i < 40; ++i) {
        // Rises evenly from 1.19 at i = 0 to 1.19 + 0.0005 * 39 = 1.2095 at the last bar. With
        // 0.001 added on either side, the bars span 1.189 to 1.2105.
        const double v = 1.19 + 0.0005 * i;
        m_series->points[size_t(i)] = { kStart + 86400 * i, v, v + 0.001, v - 0.001, v, 1 };
    }
    AddChartLine(m_widget, Layer(), m_series.get(), PRIMITIVE_CLOSE_LINE, true);
    SetChartView(m_widget, 40);
    m_widget->SetCurrentArea(0);
    Paint();
}

void tst_ChartTradeObjects::Paint()
{
    // Counts, positions and trade data are brought up to date before drawing. Tests call this
    // again after changing a setting, because the range they read through CalcY is that of the
    // last paint.
    m_widget->UpdatePrimitiveCount();
    m_widget->UpdatePrimitivePositions();
    m_widget->UpdateTradeData();
    QImage image(m_widget->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    m_widget->DrawAll(painter, true);
}

// A double click on a trade object's line opens that object's own form through the dealing desk
// and no property form, though a drawing object stays selected; on the drawing object its form
// opens.
void tst_ChartTradeObjects::doubleClickOnATradeLine_data()
{
    QTest::addColumn<double>("price");
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("forms");
    QTest::newRow("position: its deal form") << 1.2 << unsigned(ZQDEALING_SET_POSITION) << 0 << 0;
    QTest::newRow("take-profit: its change") << 1.205 << unsigned(ZQDEALING_SET_ORDER) << 1 << 0;
    // Message 0 means that the desk must receive no command.
    QTest::newRow("the drawing object: its properties") << 1.21 << 0u << 0 << 1;
}

void tst_ChartTradeObjects::doubleClickOnATradeLine()
{
    QFETCH(double, price);
    QFETCH(unsigned, message);
    QFETCH(int, operation);
    QFETCH(int, forms);
    ZqTest::FakeCore& core = m_chart.core();
    ZqTest::LineStudiesFixture tools(core);
    int studyForms = 0;
    // Drawing objects ask this peer for their form, so they are counted apart from the forms
    // counted in m_forms.
    core.answer(tools.drawingInterface(), CORE_SHOW_PROPERTY_DIALOG, [&studyForms](ZQ_WPARAM, ZQ_LPARAM) {
        ++studyForms;
        return 0;
    });
    m_desk->AddOrder(m_desk->Order(1, "EUR/USD", kTp, 0.1, 1.205, 0, 1, kSl));
    Open();
    QCOMPARE(int(Layer()->GetTradeOrders().size()), 1);
    // Near the plot's left, where the chart's line (1.19 to 1.2095) is at its lowest.
    const int x = Layer()->GetRect().left() + 20;
    QPointer<CRLineStudy> study = new CRLineStudy((*m_widget->GetIndicator(0))[0], tools.drawingInterface(),
        "Horizontal Line", QPoint(x, Layer()->CalcY(1.21)));
    QVERIFY(study->IsComplete());
    // The study stays selected in all rows, so the trade rows prove that the line under the cursor
    // decides, not the selection.
    study->SetSelected(true);
    const QPoint p(x, Layer()->CalcY(price));
    // A user's double click: press, release, double click, release.
    for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
             QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease }) {
        // Qt reports the buttons still held after the event, hence none on a release.
        QMouseEvent event(type, p, m_widget->mapToGlobal(p), Qt::LeftButton,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
        QCoreApplication::sendEvent(m_widget, &event);
    }
    // Results are copied and the study and its peer removed before the comparisons, because a
    // failing QCOMPARE returns at once and would skip that removal.
    const int studyFormsSeen = studyForms;
    const int commands = int(m_desk->commands.size());
    const unsigned first = commands ? m_desk->commands[0].message : 0;
    const QByteArray bytes = commands ? m_desk->commands[0].bytes : QByteArray();
    if (study)
        study->Delete();
    core.removePeers("LineStudies");
    // Both kinds of form are summed, so a trade row expecting 0 fails if either one opens.
    QCOMPARE(studyFormsSeen + m_forms, forms);
    QCOMPARE(commands, message ? 1 : 0);
    if (!message)
        return;
    QCOMPARE(first, message);
    // The message decides which record the bytes hold, so it is compared before they are read.
    if (message == ZQDEALING_SET_POSITION) {
        const auto request = Record<zqdChangePos>(bytes);
        QCOMPARE(static_cast<void*>(request.session), m_desk->Session(1));
        QCOMPARE(int(request.operation), operation);
    } else {
        const auto request = Record<zqdChangeOrder>(bytes);
        QCOMPARE(static_cast<void*>(request.session), m_desk->Session(1));
        QCOMPARE(int(request.orderId), kTp);
        QCOMPARE(int(request.operation), operation);
    }
}

// Over all lines (mode 1) the layer's range folds in the shown trade prices; over the instrument
// lines, hidden objects and report charts it does not.
void tst_ChartTradeObjects::rangeTakesInTradePrices_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("showOrders");
    QTest::addColumn<bool>("report");
    QTest::addColumn<bool>("inside");
    // The base case; each row below changes one input and expects the prices to fall outside.
    QTest::newRow("all lines") << int(Graph::AutoAdjustState::AllLines) << true << false << true;
    QTest::newRow("instrument lines")
        << int(Graph::AutoAdjustState::InstrumentLines) << true << false << false;
    QTest::newRow("all lines, orders hidden")
        << int(Graph::AutoAdjustState::AllLines) << false << false << false;
    QTest::newRow("all lines, report chart")
        << int(Graph::AutoAdjustState::AllLines) << true << true << false;
}

void tst_ChartTradeObjects::rangeTakesInTradePrices()
{
    QFETCH(int, mode);
    QFETCH(bool, showOrders);
    QFETCH(bool, report);
    QFETCH(bool, inside);
    // Limits far outside the bars' prices, one on each side.
    m_desk->AddOrder(m_desk->Order(1, "EUR/USD", kTp, 0.1, 1.25, 0, 1, kSl));
    m_desk->AddOrder(m_desk->Order(1, "EUR/USD", kSl, 0.1, 1.15, 1, 1, kTp));
    Open();
    m_widget->SetReportChart(report);
    Trade()->FindProperty(m_widget)->ShowOrdersOnChart = showOrders;
    // Set after Open, which has already painted once, so the Paint below is what applies the mode,
    // the report flag and the order switch.
    Layer()->GetAutoAdjustState()->Set(mode);
    Paint();
    const QRect rect = Layer()->GetRect();
    for (double price : { 1.25, 1.15 }) {
        const int y = Layer()->CalcY(price);
        // Rows grow downwards: when the limits are left out, 1.25 lies above the top and 1.15
        // below the bottom, as the bars reach only from 1.189 to 1.2105.
        QCOMPARE(y >= rect.top() && y <= rect.bottom(), inside);
    }
    // The position at 1.2 is inside the bars' range anyway; the bars stay in the range.
    for (double price : { 1.19, 1.2095 }) {
        const int y = Layer()->CalcY(price);
        QVERIFY(y >= rect.top() && y <= rect.bottom());
    }
}

// A corridor account's position folds in both borders while its corridor is shown.
void tst_ChartTradeObjects::rangeTakesInTheCorridor()
{
    // The third account, hence index 2 in the next line.
    m_desk->AddAccount("corridors", true);
    zqdPosition position = m_desk->Position(2, "EUR/USD", 0.1, 1.2);
    position.corridorPositiveBorder = 1.26;
    position.corridorNegativeBorder = 1.14;
    m_desk->AddPosition(position);
    Open();
    Layer()->GetAutoAdjustState()->Set(Graph::AutoAdjustState::AllLines);
    const QRect rect = Layer()->GetRect();
    // CalcY is evaluated at each call, so the same price can change sides after a repaint.
    auto inside = [this, &rect](double price) {
        const int y = Layer()->CalcY(price);
        return y >= rect.top() && y <= rect.bottom();
    };
    Paint();
    QVERIFY(inside(1.26));
    QVERIFY(inside(1.14));
    // Without the corridor the range must shrink back, which shows that the borders are folded in
    // anew on a paint and not kept.
    Trade()->FindProperty(m_widget)->ShowCorridorOnChart = false;
    Paint();
    QVERIFY(!inside(1.26));
    QVERIFY(!inside(1.14));
}

void tst_ChartTradeObjects::autoScaleSwitchReachesTheLayers()
{
    Open();
    // The returned 1 is the new area's index, used in the next line.
    QCOMPARE(m_widget->CreateArea(0), 1);
    CRGraphLayer* oscillator = m_widget->GetArea(1)->GetLayers().front();
    // Passes false where Open passes true for the instrument's line, which makes this the layer
    // without an instrument.
    AddChartLine(m_widget, oscillator, m_series.get(), PRIMITIVE_CLOSE_LINE, false);
    const auto mode = [](CRGraphLayer* layer) { return layer->GetAutoAdjustState()->Get(); };
    QCOMPARE(mode(Layer()), int(Graph::AutoAdjustState::InstrumentLines));
    m_widget->OnAutoScaleChanged(true);
    QCOMPARE(mode(Layer()), int(Graph::AutoAdjustState::AllLines));
    // A layer without an instrument keeps its mode.
    QCOMPARE(mode(oscillator), int(Graph::AutoAdjustState::InstrumentLines));
    m_widget->OnAutoScaleChanged(false);
    QCOMPARE(mode(Layer()), int(Graph::AutoAdjustState::InstrumentLines));
}

QTEST_MAIN(tst_ChartTradeObjects)
#include "tst_charttradeobjects.moc"
