// The tool bar's drawing modes in a chart window: arming, the trend-line refusal on ticks and
// the cursor over the chart.

#include "api/xmlrecords.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/widget/cdrawingtoolarming.h"
#include "testsupport/serializerfile.h"

#include <QMessageBox>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// The record refers back to this object twice: item is its own address, which the chart gets as
// the instrument's handle, and points is the vector's storage. A copy would still point into the
// original, so the tests build it in place.
struct Series
{
    zqDataPointArray array;
    std::vector<coreCalcDpa> points;

    Series(int minutes, int count)
    {
        std::memset(&array, 0, sizeof array);
        array.name.period = { 'I', minutes, 0 };
        array.item = this;
        array.pointSize = int32_t(sizeof(coreCalcDpa));
        // Bars stand 300 seconds apart whatever minutes says; only the period tells a tick series
        // from a five-minute one.
        for (int i = 0; i < count; ++i)
            points.push_back({ 1709251200 + 300 * i, 1.0, 1.1, 0.9, 1.05, 1 });
        array.points = reinterpret_cast<unsigned char*>(points.data());
        array.count = count;
    }
};

} // namespace

class tst_ChartArming : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_chart.start()); }
    void init();
    void cleanup();
    void arbitraryLine_data();
    void arbitraryLine();
    void horizontalLineOnTicks();
    void hiddenWindowIgnoresTheModes();
    void refusalBoxDoesNotBlock();
    void cursor_data();
    void cursor();

private:
    void AddInstrument(Series& series);
    void ReadCrossCursorMode(int mode);

    ChartFixture m_chart;
    std::unique_ptr<QWidget> m_host;
    CRGraphWidget* m_widget = nullptr;
    QStringList m_boxes;
};

void tst_ChartArming::init()
{
    m_host = std::make_unique<QWidget>();
    m_host->resize(400, 300);
    m_widget = m_chart.create(m_host.get());
    QVERIFY(m_widget);
    // The modes arm only in a visible window, as hiddenWindowIgnoresTheModes shows, so the chart
    // has to be on screen before a test switches one on.
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    // Offered by the tool bar at this level; an unavailable mode only reports its error.
    m_widget->GetToolbarModel()->SetCreateArbitraryLineAvailable(true);
    m_widget->GetToolbarModel()->SetCreateHorizontalLineAvailable(true);
    m_boxes.clear();
    // The recorder takes the place of a real message box and captures this, so cleanup takes it
    // out again after each test.
    CDrawingToolArming::SetInformationBox([this](QWidget*, const QString& title, const QString& text) {
        m_boxes << title + QLatin1Char('|') + text;
    });
}

void tst_ChartArming::cleanup()
{
    CDrawingToolArming::SetInformationBox(nullptr);
    // The chart goes first, through the core's delete message, and its host after it; the other
    // order could leave the message with a pointer to a deleted widget.
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_widget));
    m_widget = nullptr;
    m_host.reset();
}

// The address of series is the key of both the group and the line, and the line is created over
// its array, so the caller keeps series alive while it works with the chart.
void tst_ChartArming::AddInstrument(Series& series)
{
    CRIndicator* group = m_widget->AddIndicator(&series);
    group->SetRoot(true);
    CRPrimitive* line
        = group->AddPrimitive(m_widget->GetArea(0)->GetLayers().front(), 1, 0, PRIMITIVE_CANDLES);
    line->SetHandle(&series);
    line->Create(&series.array);
}

// The mode is read from the main window when a chart has been loaded.
void tst_ChartArming::ReadCrossCursorMode(int mode)
{
    // The mode belongs to the module and not to one chart, so loading a throwaway chart from an
    // empty Desk node is enough for m_widget to see it.
    m_chart.crossCursorMode = mode;
    QWidget host;
    CRGraphWidget* other = m_chart.create(&host);
    ZqTest::SerializerFile file(m_chart.core(), m_chart.core().root() + QStringLiteral("/desk.xml"));
    std::unique_ptr<CXMLWorkData> root = file.node("Desk");
    coreSzNode node {};
    root->fillNodeData(node);
    QCOMPARE(ChartFixture::send(CORE_LOAD_DESKTOP, P(other), reinterpret_cast<ZQ_LPARAM>(&node)), 0);
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(other));
    QCOMPARE(ChartFixture::module()->IsCrossCursorMode(), mode != 0);
}

void tst_ChartArming::arbitraryLine_data()
{
    QTest::addColumn<int>("minutes"); // -1: no instrument
    QTest::addColumn<bool>("armed");
    QTest::newRow("5 minutes") << 5 << true;
    QTest::newRow("ticks") << 0 << false;
    QTest::newRow("empty chart") << -1 << false;
}

void tst_ChartArming::arbitraryLine()
{
    QFETCH(int, minutes);
    QFETCH(bool, armed);
    // The row with -1 still builds a series, clamped to 0 minutes, but does not add it.
    Series series(std::max(minutes, 0), 3);
    if (minutes >= 0)
        AddInstrument(series);
    m_widget->GetToolbarModel()->SetCreateArbitraryLine(true);
    // A refusal takes the switch back: on ticks both the arming and the tool bar's mode read false
    // after the call.
    QCOMPARE(m_widget->GetArming()->IsArmed(), armed);
    QCOMPARE(m_widget->GetToolbarModel()->GetCreateArbitraryLine(), armed);
    const QStringList refusal { QStringLiteral("Warning|It is not possible to build line on ticks chart") };
    QCOMPARE(m_boxes, armed ? QStringList() : refusal);
    m_widget->GetToolbarModel()->SetCreateArbitraryLine(false);
    QVERIFY(!m_widget->GetArming()->IsArmed());
    QCOMPARE(m_widget->cursor().shape(), Qt::ArrowCursor);
}

// A horizontal line is accepted on ticks, where the trend line is refused.
void tst_ChartArming::horizontalLineOnTicks()
{
    Series ticks(0, 3);
    AddInstrument(ticks);
    m_widget->GetToolbarModel()->SetCreateHorizontalLine(true);
    QVERIFY(m_widget->GetArming()->IsArmed());
    QVERIFY(m_boxes.isEmpty());
}

void tst_ChartArming::hiddenWindowIgnoresTheModes()
{
    m_host->hide();
    // The chart has no instrument, so a shown window would answer with the refusal box; the empty
    // list shows that a hidden one stays silent.
    m_widget->GetToolbarModel()->SetCreateArbitraryLine(true);
    QVERIFY(!m_widget->GetArming()->IsArmed());
    QVERIFY(m_boxes.isEmpty());
}

// Without a main window the box stands on the chart, and the switch returns while it is open.
void tst_ChartArming::refusalBoxDoesNotBlock()
{
    // Puts the real box back in place of init's recorder; the empty chart then triggers the
    // refusal.
    CDrawingToolArming::SetInformationBox(nullptr);
    m_widget->GetToolbarModel()->SetCreateArbitraryLine(true);
    QVERIFY(!m_widget->GetToolbarModel()->GetCreateArbitraryLine());
    auto* box = m_widget->findChild<QMessageBox*>();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QCOMPARE(box->text(), QStringLiteral("It is not possible to build line on ticks chart"));
    box->accept();
    // The box may go some time after accept, so the test polls instead of checking at once.
    QTRY_VERIFY(!m_widget->findChild<QMessageBox*>());
}

void tst_ChartArming::cursor_data()
{
    QTest::addColumn<int>("bars"); // -1: no instrument
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("crossMode");
    QTest::addColumn<int>("onEnter");
    // ResetCursor does not look at the number of bars: with none or one, entering gives the
    // forbidden cursor and the reset the drawing one.
    QTest::addColumn<int>("onReset");
    QTest::newRow("armed, empty chart")
        << -1 << true << 0 << int(Qt::ForbiddenCursor) << int(Qt::BitmapCursor);
    QTest::newRow("armed, one bar") << 1 << true << 0 << int(Qt::ForbiddenCursor) << int(Qt::BitmapCursor);
    QTest::newRow("armed, bars") << 5 << true << 0 << int(Qt::BitmapCursor) << int(Qt::BitmapCursor);
    QTest::newRow("not armed") << 5 << false << 0 << int(Qt::ArrowCursor) << int(Qt::ArrowCursor);
    QTest::newRow("cross cursor, armed") << 5 << true << 1 << int(Qt::BitmapCursor) << int(Qt::BlankCursor);
    QTest::newRow("cross cursor") << 5 << false << 1 << int(Qt::BlankCursor) << int(Qt::BlankCursor);
}

void tst_ChartArming::cursor()
{
    QFETCH(int, bars);
    QFETCH(bool, horizontal);
    QFETCH(int, crossMode);
    QFETCH(int, onEnter);
    QFETCH(int, onReset);
    if (crossMode)
        ReadCrossCursorMode(crossMode);
    Series series(5, std::max(bars, 0));
    if (bars >= 0)
        AddInstrument(series);
    if (horizontal)
        m_widget->GetToolbarModel()->SetCreateHorizontalLine(true);
    // Sent directly, so the result does not depend on where the real pointer stands.
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QCoreApplication::sendEvent(m_widget, &enter);
    QCOMPARE(int(m_widget->cursor().shape()), onEnter);
    m_widget->ResetCursor();
    QCOMPARE(int(m_widget->cursor().shape()), onReset);
    // The module keeps the mode beyond this chart, so it is set back for the rows that follow.
    if (crossMode)
        ReadCrossCursorMode(0);
}

QTEST_MAIN(tst_ChartArming)
#include "tst_chartarming.moc"
