// A shown chart window that a quote changes: the window on the screen keeps its last paint and a
// quote that changes only the last bar repaints the bar's columns and the value strips, which
// then show the pixels a whole paint gives; a scroll, a zoom or a quote past the value range
// paints the window whole again. The window's screen pixels come from its backing store, the
// whole paint from rendering the window afresh.

#include "api/corerecords.h"
#include "api/dataitemrecords.h"
#include "api/eventmessages.h"
#include "framework/levels/levelsmanager.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/tests/chartseries.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/timescale/ctimescrollbar.h"

#include <QImage>
#include <QPaintEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr QSize kWindow(640, 400);
constexpr int kBars = 120;

// The regions the window's paints covered, in order.
class PaintRegions : public QObject
{
public:
    std::vector<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

// A scroll bar style that draws the handle alone: the window under the bar shows around it.
class HandleOnlyStyle : public QProxyStyle
{
public:
    HandleOnlyStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (control != CC_ScrollBar)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        QStyleOptionSlider handle = *qstyleoption_cast<const QStyleOptionSlider*>(option);
        handle.subControls = SC_ScrollBarSlider;
        QProxyStyle::drawComplexControl(control, &handle, painter, widget);
    }
};

std::vector<ChartBar> Walk(int n)
{
    std::vector<ChartBar> bars;
    double close = 1.1;
    for (int i = 0; i < n; ++i) {
        const double open = close;
        close = open + 0.0004 * std::sin(i * 0.7) + 0.0001 * ((i * 7) % 5 - 2);
        bars.push_back({ open, std::max(open, close) + 0.0002, std::min(open, close) - 0.0002, close });
    }
    return bars;
}

} // namespace

class tst_ChartLivePaint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        // The expert level, where a line keeps the look its array gives it.
        auto levels = ChartFixture::module()->GetProvider<levels::LevelsManager>();
        QVERIFY(levels);
        levels->ChangeLevel(5);
    }
    void init();
    void cleanup();
    void aQuoteRepaintsOnlyTheLiveBar_data();
    void aQuoteRepaintsOnlyTheLiveBar();
    void aQuoteRepaintsTheLastValuesRowsAlone_data();
    void aQuoteRepaintsTheLastValuesRowsAlone();
    void scrollAndZoomPaintTheWindowWhole();
    void theScrollBarRepaintsItsHandleAlone();
    void aGameQuoteOnFewBarsLeavesTheScrollBar();
    void aTickOfTheLastSecondRepaintsOnlyTheLiveTick();
    void theScrollBarDrawsAsQScrollBar_data();
    void theScrollBarDrawsAsQScrollBar();

private:
    // The last bar's close moved by `step`, its high and low following it, as a quote leaves it.
    void Quote(double step);
    // A tick at the last point's time, its price moved by `step`.
    void Tick(double step);
    // The series' update, as its data item sends it.
    void Update();
    // The series drawn as `type` in the first layer, `shown` slots at its newest bar, the
    // window shown and settled.
    CRPrimitive* ShowAtTheNewestBar(PRIMITIVE_TYPES type, bool labels, int shown = 60);
    // Waits for the window's next paints; the region they covered.
    QRegion NextPaint();
    // Shows the window and gives it a first quote, which meets the scroll range its first paint
    // set; the screen then shows a whole paint's pixels.
    void ShowAndSettle();
    void SetGameMode(bool on);
    // Waits for a paint of the whole window; false when none came.
    bool WholePaint();
    QImage Screen() const;
    QImage Whole() const;

    ChartFixture m_fixture;
    std::unique_ptr<QWidget> m_host;
    QPointer<CRGraphWidget> m_chart;
    std::unique_ptr<ChartSeries> m_series;
    // A second line's series, which the window reads until cleanup() deletes it.
    std::unique_ptr<ChartSeries> m_other;
    PaintRegions m_paints;
    // Outlives the windows, which cleanup() deletes.
    HandleOnlyStyle m_handleOnly;
};

void tst_ChartLivePaint::init()
{
    m_host = std::make_unique<QWidget>();
    m_host->resize(kWindow);
    m_chart = m_fixture.create(m_host.get());
    QVERIFY(m_chart);
    m_chart->resize(kWindow);
    // The window's repaint once a second paints it whole: stopped, every paint here is a quote's
    // or a scroll's.
    for (QTimer* timer : m_chart->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        if (timer->isActive() && timer->interval() == m_chart->GetRepaintInterval())
            timer->stop();
    QCOMPARE(m_chart->GetRepaintInterval(), 0);
}

void tst_ChartLivePaint::cleanup()
{
    SetGameMode(false);
    if (m_chart)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_chart.data()));
    m_host.reset();
    m_series.reset();
    m_other.reset();
    m_paints.regions.clear();
}

void tst_ChartLivePaint::Quote(double step)
{
    coreCalcDpa& last = m_series->points.back();
    last.close += step;
    last.high = std::max(last.high, last.close);
    last.low = std::min(last.low, last.close);
    Update();
}

void tst_ChartLivePaint::Tick(double step)
{
    coreCalcDpa tick = m_series->points.back();
    tick.open = tick.high = tick.low = tick.close = tick.close + step;
    m_series->points.push_back(tick);
    m_series->array.points = reinterpret_cast<unsigned char*>(m_series->points.data());
    m_series->array.count = int32_t(m_series->points.size());
    Update();
}

void tst_ChartLivePaint::Update()
{
    coreCoreUpdateDpaData update;
    std::memset(&update, 0, sizeof update);
    update.item = m_series.get();
    update.subscriberObject = m_chart.data();
    update.update.kind = ZQ_UPDATE_NEW_DATA;
    QCOMPARE(ChartFixture::send(CORE_UPDATE_DPA, P(&update)), 0);
}

CRPrimitive* tst_ChartLivePaint::ShowAtTheNewestBar(PRIMITIVE_TYPES type, bool labels, int shown)
{
    CRPrimitive* line
        = AddChartLine(m_chart.data(), m_chart->GetArea(0)->GetLayers().front(), m_series.get(), type, true);
    m_chart->SetLastValueLabel(labels);
    m_chart->UpdatePrimitivePositions();
    // As many free positions as the axis has future slots: the newest slots are on screen.
    m_chart->GetTimeScale()->SetAutoScrollPositions(shown / 5);
    m_chart->ChangeZoom(-shown);
    // At the newest bar and its free positions, where the window scrolls to with each quote.
    m_chart->GetScrollBar()->setValue(m_chart->GetAutoscrollValue());
    ShowAndSettle();
    return line;
}

QRegion tst_ChartLivePaint::NextPaint()
{
    const size_t before = m_paints.regions.size();
    if (!QTest::qWaitFor([&] { return m_paints.regions.size() > before; }))
        return QRegion();
    QRegion painted;
    for (size_t i = before; i < m_paints.regions.size(); ++i)
        painted += m_paints.regions[i];
    return painted;
}

void tst_ChartLivePaint::ShowAndSettle()
{
    m_chart->installEventFilter(&m_paints);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    QTRY_VERIFY(!m_paints.regions.empty());
    Quote(0.00001);
    QVERIFY(!NextPaint().isEmpty());
    QCOMPARE(Screen(), Whole());
}

void tst_ChartLivePaint::SetGameMode(bool on)
{
    ZQEvent event;
    std::memset(&event, 0, sizeof event);
    event.receiverInterface = ChartFixture::module()->GetModuleInterface();
    event.receiverObject = ChartFixture::module();
    event.code = on ? 1001 : 1002;
    QCOMPARE(ChartFixture::send(CORE_RECIVE_EVENT, P(&event)), 0);
}

bool tst_ChartLivePaint::WholePaint()
{
    const size_t before = m_paints.regions.size();
    return QTest::qWaitFor([&] {
        for (size_t i = before; i < m_paints.regions.size(); ++i)
            if ((m_chart->DataRegion() - m_paints.regions[i]).isEmpty())
                return true;
        return false;
    });
}

QImage tst_ChartLivePaint::Screen() const
{
    const QPoint at = m_chart->mapTo(m_host.get(), QPoint(0, 0));
    return m_host->screen()
        ->grabWindow(m_host->winId(), at.x(), at.y(), m_chart->width(), m_chart->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage tst_ChartLivePaint::Whole() const
{
    return m_chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void tst_ChartLivePaint::aQuoteRepaintsOnlyTheLiveBar_data()
{
    // The line's type and the array's show type that gives it.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("show");
    QTest::addColumn<bool>("labels");
    QTest::addColumn<int>("shown");
    QTest::newRow("candles") << int(PRIMITIVE_CANDLES) << 1 << false << 60;
    QTest::newRow("candles with the last-value label") << int(PRIMITIVE_CANDLES) << 1 << true << 60;
    QTest::newRow("bars") << int(PRIMITIVE_OHLC) << 2 << false << 60;
    QTest::newRow("close line") << int(PRIMITIVE_CLOSE_LINE) << 3 << false << 60;
    QTest::newRow("area") << int(PRIMITIVE_AREA) << 11 << true << 60;
    QTest::newRow("candles, ten wide slots") << int(PRIMITIVE_CANDLES) << 1 << true << 10;
    QTest::newRow("close line, ten wide slots") << int(PRIMITIVE_CLOSE_LINE) << 3 << false << 10;
    QTest::newRow("area, ten wide slots") << int(PRIMITIVE_AREA) << 11 << true << 10;
}

void tst_ChartLivePaint::aQuoteRepaintsOnlyTheLiveBar()
{
    QFETCH(int, type);
    QFETCH(int, show);
    QFETCH(bool, labels);
    QFETCH(int, shown);
    m_series = std::make_unique<ChartSeries>(QStringLiteral("EURUSD"), Walk(kBars), 5);
    m_series->array.typeShowDataPoint = show;
    ShowAtTheNewestBar(PRIMITIVE_TYPES(type), labels, shown);
    if (QTest::currentTestFailed())
        return;

    // A quote inside the value range: the last bar's columns and the value strips, no more.
    Quote(0.00005);
    const QRegion live = NextPaint();
    QVERIFY(!live.isEmpty());
    QVERIFY2(live.boundingRect().width() < m_chart->width() / 2 || live.rectCount() > 1,
        qPrintable(
            QStringLiteral("%1 rectangles in %2 px").arg(live.rectCount()).arg(live.boundingRect().width())));
    QVERIFY(!live.contains(QRect(m_chart->width() / 3, 10, 4, 4)));
    QCOMPARE(Screen(), Whole());
    Quote(-0.00008);
    NextPaint();
    QCOMPARE(Screen(), Whole());
}

void tst_ChartLivePaint::aQuoteRepaintsTheLastValuesRowsAlone_data()
{
    QTest::addColumn<bool>("neighbour");
    QTest::newRow("the price's label") << false;
    QTest::newRow("past another line's label") << true;
}

// Quotes that carry the last value across the scale's labels, and through the label of a line
// at the middle of the range, which the price's label then pushes aside: each paint leaves the
// left value strip and the right one's rows far from the labels as they were, and the screen
// shows a whole paint's pixels.
void tst_ChartLivePaint::aQuoteRepaintsTheLastValuesRowsAlone()
{
    QFETCH(bool, neighbour);
    const std::vector<ChartBar> bars = Walk(kBars);
    double low = bars.back().low;
    double high = bars.back().high;
    for (size_t i = bars.size() - 60; i < bars.size(); ++i) {
        low = std::min(low, bars[i].low);
        high = std::max(high, bars[i].high);
    }
    m_series = std::make_unique<ChartSeries>(QStringLiteral("EURUSD"), bars, 5);
    m_series->array.typeShowDataPoint = 3;
    if (neighbour) {
        m_other
            = std::make_unique<ChartSeries>(QStringLiteral("EURUSD"), FlatBars(kBars, (low + high) / 2), 5);
        AddChartLine(
            m_chart.data(), m_chart->GetArea(0)->GetLayers().front(), m_other.get(), PRIMITIVE_INDICATOR);
    }
    ShowAtTheNewestBar(PRIMITIVE_CLOSE_LINE, true);
    if (QTest::currentTestFailed())
        return;

    const QRect plot = m_chart->GetArea(0)->GetRect();
    const QRect left(QPoint(plot.left() - m_chart->GetLeftScaleWidth(), plot.top()),
        QPoint(plot.left() - 1, plot.bottom()));
    const QRect right(QPoint(plot.right() + 1, plot.top()),
        QPoint(plot.right() + m_chart->GetRightScaleWidth(), plot.bottom()));
    const auto row = [&](double fraction) {
        return QRect(right.left(), plot.top() + int(fraction * plot.height()), right.width(), 2);
    };
    for (const double at : { 0.3, 0.55, 0.45, 0.7, 0.5, 0.35 }) {
        Quote(low + at * (high - low) - m_series->points.back().close);
        const QRegion live = NextPaint();
        QVERIFY(!live.isEmpty());
        QVERIFY(!live.intersects(left));
        QVERIFY(live.intersects(right));
        QVERIFY(!live.intersects(row(0.05)));
        QVERIFY(!live.intersects(row(0.93)));
        QCOMPARE(Screen(), Whole());
    }
}

// A bar changed by a quote, then a scroll, a zoom and a quote past the range: each paints the
// window whole and the screen shows a whole paint's pixels.
void tst_ChartLivePaint::scrollAndZoomPaintTheWindowWhole()
{
    m_series = std::make_unique<ChartSeries>(QStringLiteral("EURUSD"), Walk(kBars), 5);
    m_series->array.typeShowDataPoint = 1;
    AddChartLine(
        m_chart.data(), m_chart->GetArea(0)->GetLayers().front(), m_series.get(), PRIMITIVE_CANDLES, true);
    m_chart->SetLastValueLabel(true);
    m_chart->UpdatePrimitivePositions();
    m_chart->ChangeZoom(-60);
    // At the newest bar and its free positions, where the window scrolls to with each quote.
    m_chart->GetScrollBar()->setValue(m_chart->GetAutoscrollValue());
    ShowAndSettle();
    if (QTest::currentTestFailed())
        return;
    Quote(0.00003);
    QVERIFY(m_chart->DataRegion() != NextPaint());
    QCOMPARE(Screen(), Whole());

    CTimeScrollBar* bar = m_chart->GetScrollBar();
    bar->setValue(bar->value() - 20);
    QVERIFY(WholePaint());
    QCOMPARE(Screen(), Whole());
    // A quote on the bar that left the screen changes the value strips' labels only.
    Quote(0.00002);
    NextPaint();
    QCOMPARE(Screen(), Whole());

    m_chart->ZoomIn(false);
    QVERIFY(WholePaint());
    QCOMPARE(Screen(), Whole());

    bar->setValue(bar->maximum());
    NextPaint();
    QCOMPARE(Screen(), Whole());
    // Past the highest bar shown: the value range grows and every row moves.
    Quote(0.01);
    QVERIFY(WholePaint());
    QCOMPARE(Screen(), Whole());
}

// A new bar moves the scroll bar's handle: the bar repaints where the handle was and is, the
// window under it only its row's colour there, and the screen shows a whole paint's pixels; so
// does a repaint of the whole bar.
void tst_ChartLivePaint::theScrollBarRepaintsItsHandleAlone()
{
    m_series = std::make_unique<ChartSeries>(QStringLiteral("EURUSD"), Walk(kBars), 5);
    m_series->array.typeShowDataPoint = 1;
    AddChartLine(
        m_chart.data(), m_chart->GetArea(0)->GetLayers().front(), m_series.get(), PRIMITIVE_CANDLES, true);
    m_chart->UpdatePrimitivePositions();
    m_chart->ChangeZoom(-60);
    CTimeScrollBar* bar = m_chart->GetScrollBar();
    bar->setValue(m_chart->GetAutoscrollValue());
    PaintRegions barPaints;
    bar->installEventFilter(&barPaints);
    ShowAndSettle();
    if (QTest::currentTestFailed())
        return;
    const QRect row(0, bar->y(), m_chart->width(), bar->height());
    QVERIFY(!row.isEmpty());

    const coreCalcDpa last = m_series->points.back();
    m_series->points.push_back({ last.time + 86400, last.close, last.close, last.close, last.close, 1 });
    m_series->array.points = reinterpret_cast<unsigned char*>(m_series->points.data());
    m_series->array.count = int32_t(m_series->points.size());
    barPaints.regions.clear();
    m_paints.regions.clear();
    Update();
    QCOMPARE(bar->value(), m_chart->GetAutoscrollValue());
    QTRY_VERIFY(!barPaints.regions.empty());
    QTRY_VERIFY(!m_paints.regions.empty());
    QRegion handle;
    for (const QRegion& region : barPaints.regions)
        handle += region;
    QVERIFY2(!(QRegion(bar->rect()) - handle).isEmpty(),
        qPrintable(QStringLiteral("the bar repainted %1 px of %2")
                       .arg(handle.boundingRect().width())
                       .arg(bar->width())));
    QCOMPARE(Screen(), Whole());

    // The whole bar repaints (as a hover does), under a style that leaves its groove to the
    // window: the window paints its row alone, and its colour shows around the handle.
    bar->setStyle(&m_handleOnly);
    QTRY_COMPARE(Screen(), Whole());
    m_paints.regions.clear();
    barPaints.regions.clear();
    bar->update();
    QTRY_VERIFY(!barPaints.regions.empty());
    QVERIFY(!m_paints.regions.empty());
    for (const QRegion& region : m_paints.regions)
        QVERIFY(row.contains(region.boundingRect()));
    QCOMPARE(Screen(), Whole());
    bar->setStyle(nullptr);
}

// A game chart of fewer bars than the ten slots it shows: each quote's update sets the scroll
// bar's range, page and value in steps that end where they began. The bar paints nothing and
// the window paints the live bar alone.
void tst_ChartLivePaint::aGameQuoteOnFewBarsLeavesTheScrollBar()
{
    SetGameMode(true);
    m_series = std::make_unique<ChartSeries>(QStringLiteral("EURUSD"), Walk(3), 5);
    m_series->array.typeShowDataPoint = 1;
    AddChartLine(
        m_chart.data(), m_chart->GetArea(0)->GetLayers().front(), m_series.get(), PRIMITIVE_CANDLES, true);
    m_chart->UpdatePrimitivePositions();
    CTimeScrollBar* bar = m_chart->GetScrollBar();
    PaintRegions barPaints;
    bar->installEventFilter(&barPaints);
    ShowAndSettle();
    if (QTest::currentTestFailed())
        return;
    const int value = bar->value();
    const int maximum = bar->maximum();
    barPaints.regions.clear();

    Quote(0.00005);
    const QRegion live = NextPaint();
    QCOMPARE(bar->value(), value);
    QCOMPARE(bar->maximum(), maximum);
    QVERIFY(barPaints.regions.empty());
    QVERIFY(!(m_chart->DataRegion() - live).isEmpty());
    QCOMPARE(Screen(), Whole());
}

// Ticks of one second share its slot: a tick at the newest tick's second moves only the live
// tick's columns and its labels' rows, and the screen shows a whole paint's pixels.
void tst_ChartLivePaint::aTickOfTheLastSecondRepaintsOnlyTheLiveTick()
{
    m_series = std::make_unique<ChartSeries>(QStringLiteral("EURUSD"), Walk(kBars), 5, 'I', 1700000000, 1);
    m_series->array.name.period.lenPeriod = 0;
    m_series->array.typeShowDataPoint = 11;
    CRPrimitive* line = ShowAtTheNewestBar(PRIMITIVE_AREA, true);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(line->IsTickTimeFrame());

    for (const double step : { 0.00004, -0.00007, 0.00002 }) {
        Tick(step);
        const QRegion live = NextPaint();
        QVERIFY(!live.isEmpty());
        QVERIFY2(!live.contains(QRect(m_chart->width() / 3, 10, 4, 4)),
            qPrintable(QStringLiteral("%1 rectangles in %2 px")
                           .arg(live.rectCount())
                           .arg(live.boundingRect().width())));
        QCOMPARE(line->GetPos(line->GetLastSignedTimePos()), int(m_series->points.size()) - 1);
        QCOMPARE(Screen(), Whole());
    }
}

void tst_ChartLivePaint::theScrollBarDrawsAsQScrollBar_data()
{
    QTest::addColumn<int>("zoom");
    // The value as a share of the range: 0 at its start, 1 at its end.
    QTest::addColumn<double>("at");
    QTest::addColumn<bool>("handleOnly");
    QTest::newRow("long handle at the end") << -60 << 1.0 << false;
    QTest::newRow("long handle at the start") << -60 << 0.0 << false;
    QTest::newRow("long handle in the middle, its place alone") << -60 << 0.5 << true;
    QTest::newRow("short handle at the end, its place alone") << 60 << 1.0 << true;
    QTest::newRow("short handle at the start") << 60 << 0.0 << false;
    QTest::newRow("short handle near the start") << 60 << 0.05 << false;
}

// The chart's scroll bar at rest, and under a pressed mouse button, draws the pixels a plain
// QScrollBar of the same state draws, over the whole bar and over the handle's place alone.
void tst_ChartLivePaint::theScrollBarDrawsAsQScrollBar()
{
    QFETCH(int, zoom);
    QFETCH(double, at);
    QFETCH(bool, handleOnly);
    m_series = std::make_unique<ChartSeries>(QStringLiteral("EURUSD"), Walk(kBars * 4), 5);
    m_series->array.typeShowDataPoint = 1;
    AddChartLine(
        m_chart.data(), m_chart->GetArea(0)->GetLayers().front(), m_series.get(), PRIMITIVE_CANDLES, true);
    m_chart->UpdatePrimitivePositions();
    m_chart->ChangeZoom(zoom);
    CTimeScrollBar* bar = m_chart->GetScrollBar();
    bar->setValue(bar->minimum() + int(std::lround(at * (bar->maximum() - bar->minimum()))));
    ShowAndSettle();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(bar->isVisible());
    QVERIFY(bar->maximum() > bar->minimum());

    QScrollBar plain(bar->orientation());
    plain.setStyle(bar->style());
    plain.setPalette(bar->palette());
    plain.resize(bar->size());
    plain.setRange(bar->minimum(), bar->maximum());
    plain.setPageStep(bar->pageStep());
    plain.setSingleStep(bar->singleStep());
    plain.setValue(bar->value());
    plain.ensurePolished();

    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    const QRect handle
        = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    QVERIFY(!handle.isEmpty());
    const QRegion region = handleOnly ? QRegion(handle.adjusted(-2, 0, 2, 0)) : QRegion(bar->rect());
    const auto drawn = [&](QWidget* widget) {
        QImage image(widget->size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        widget->render(&image, QPoint(), region, QWidget::DrawChildren);
        return image;
    };
    QCOMPARE(drawn(bar), drawn(&plain));

    // A button held down on the handle: QScrollBar draws the pressed handle itself.
    const QPoint grip = handle.center();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mousePress(&plain, Qt::LeftButton, Qt::NoModifier, grip);
    QVERIFY(bar->isSliderDown());
    QCOMPARE(drawn(bar), drawn(&plain));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseRelease(&plain, Qt::LeftButton, Qt::NoModifier, grip);
    QVERIFY(!bar->isSliderDown());
    QCOMPARE(drawn(bar), drawn(&plain));
}

QTEST_MAIN(tst_ChartLivePaint)
#include "tst_chartlivepaint.moc"
