// A 1920 x 1080 chart window paints 100,000 bars of a seeded walk through its own pipeline into
// an image: (a) every bar on screen, and again for a million one-minute bars, (b) 200 bars
// scrolled across the whole history, (c) zoom steps from 200 to 100,000 bars with the axis
// rebuilt. The anchor is a plain QPainter frame of the same bars drawing what the chart draws:
// one candle a pixel column, the price grid with both value strips and the time strip's
// labels, its frames taken in turn with the project's. The second anchor is QCustomPlot 2.1 (Debian's
// libqcustomplot-dev, its Qt 6 library, in this bench only) drawing the same 100,000 candles at 1920 x 1080
// with its time and value axes into an image as its users draw a plot into one (toPainter), its frames also
// taken in turn with the project's; a QChart with a QCandlestickSeries of the same walk is shown beside.
// First, on a quiet heap, the resident bytes per bar of ten windows of 100,000 bars over one
// empty window.

#include "bench/benchmedian.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/timescale/ctimescrollbar.h"

#include <QApplication>
#include <QCandlestickSeries>
#include <QCandlestickSet>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QValueAxis>

#ifdef ZQ_QCUSTOMPLOT
#include <qcustomplot.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kBars = 100000;
constexpr int kLargeBars = 1000000;
constexpr QSize kFrame(1920, 1080);

// The output array of one data item: a seeded random walk of hourly bars.
struct Walk
{
    zqDataPointArray array;
    std::vector<coreCalcDpa> points;

    Walk(int count, unsigned seed, int seconds = 3600)
    {
        std::memset(&array, 0, sizeof array);
        const QString name = QStringLiteral("EURUSD");
        std::memcpy(array.name.name, name.utf16(), size_t(name.size()) * 2);
        std::memcpy(array.name.type, "Bid", 3);
        array.name.period = { 'I', seconds / 60, 0 };
        array.item = this;
        array.pointSize = int32_t(sizeof(coreCalcDpa));
        array.precision = 5;
        array.weight = 1;
        array.typePen = 1;
        array.colorDown = int32_t(0x202020);
        array.colorUp = int32_t(0xF0F0F0);
        std::mt19937 random(seed);
        std::normal_distribution<double> step(0, 0.0008);
        double close = 1.1;
        points.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            const double open = close;
            close = std::max(0.2, open + step(random));
            const double high = std::max(open, close) + std::abs(step(random)) / 2;
            const double low = std::min(open, close) - std::abs(step(random)) / 2;
            points.push_back({ int64_t(1500000000) + int64_t(seconds) * i, open, high, low, close, 1 });
        }
        array.points = reinterpret_cast<unsigned char*>(points.data());
        array.count = int32_t(points.size());
    }
};

struct Window
{
    QWidget host;
    CRGraphWidget* chart = nullptr;
    std::unique_ptr<Walk> walk;
};

std::unique_ptr<Window> OpenWindow(ChartFixture& fixture, int bars, unsigned seed, int step = 3600)
{
    auto window = std::make_unique<Window>();
    window->host.resize(kFrame);
    window->chart = fixture.create(&window->host);
    window->chart->resize(kFrame);
    if (bars <= 0)
        return window;
    window->walk = std::make_unique<Walk>(bars, seed, step);
    CRIndicator* group = window->chart->AddIndicator(window->walk.get());
    group->SetRoot(true);
    CRGraphLayer* layer = window->chart->GetArea(0)->GetLayers().front();
    CRPrimitive* line = group->AddPrimitive(layer, 0, 0, PRIMITIVE_CANDLES);
    line->SetHandle(window->walk.get());
    line->Create(&window->walk->array);
    line->TakePointCount();
    line->SyncInternalData();
    line->SetType(PRIMITIVE_CANDLES);
    window->chart->UpdatePrimitivePositions();
    return window;
}

double Frame(CRGraphWidget* chart, QImage& image)
{
    const auto begin = std::chrono::steady_clock::now();
    QPainter painter(&image);
    chart->DrawAll(painter, true);
    painter.end();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

struct Frames
{
    std::vector<double> times;
    double Median() const
    {
        std::vector<double> t = times;
        std::sort(t.begin(), t.end());
        return t.empty() ? 0 : t[t.size() / 2];
    }
    double Worst() const { return times.empty() ? 0 : *std::max_element(times.begin(), times.end()); }
    void Print(const char* name) const
    {
        std::printf("project %-34s median %8.3f ms  worst %8.3f ms  (%zu frames)\n", name, Median() * 1e3,
            Worst() * 1e3, times.size());
    }
};

// Bars on screen and the slot after the last one shown, as the scroll bar holds them.
void Show(CRGraphWidget* chart, int count, int end)
{
    chart->ChangeZoom(-count);
    chart->GetScrollBar()->setValue(end);
}

double AnchorFrame(const Walk& walk, int bars)
{
    auto* series = new QCandlestickSeries;
    series->setIncreasingColor(QColor(0xF0F0F0));
    series->setDecreasingColor(QColor(0x202020));
    for (int i = 0; i < bars; ++i) {
        const coreCalcDpa& p = walk.points[size_t(i)];
        series->append(new QCandlestickSet(p.open, p.high, p.low, p.close, double(p.time) * 1000));
    }
    // The view owns the chart; the axes are plain time and value axes, one label per tick.
    auto* chart = new QChart;
    chart->addSeries(series);
    auto* time = new QDateTimeAxis;
    time->setRange(QDateTime::fromMSecsSinceEpoch(walk.points.front().time * 1000),
        QDateTime::fromMSecsSinceEpoch(walk.points[size_t(bars - 1)].time * 1000));
    auto* value = new QValueAxis;
    double low = walk.points.front().low;
    double high = walk.points.front().high;
    for (int i = 0; i < bars; ++i) {
        low = std::min(low, walk.points[size_t(i)].low);
        high = std::max(high, walk.points[size_t(i)].high);
    }
    value->setRange(low, high);
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(value, Qt::AlignRight);
    series->attachAxis(time);
    series->attachAxis(value);
    chart->legend()->hide();
    QChartView view(chart);
    view.resize(kFrame);
    QImage image(kFrame, QImage::Format_RGB32);
    const auto begin = std::chrono::steady_clock::now();
    {
        QPainter warm(&image);
        view.render(&warm);
    }
    std::printf("anchor  first render %.1f ms\n",
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() * 1e3);
    return BenchMedian::median(
        [&] {
            QPainter painter(&image);
            view.render(&painter);
        },
        5);
}

// The plain anchor, drawing what the chart's frame draws: every bar read each frame and folded
// into one candle a pixel column, a dotted grid line at each price step with its label in a
// value strip on either side, and a time strip whose years (or months, on a shorter history)
// are found from the columns' first bars, each with a dotted line across the plot; QPainter.
double PlainFrame(const Walk& walk, QImage& image)
{
    const auto begin = std::chrono::steady_clock::now();
    const int scaleWidth = 60;
    const int timeHeight = 24;
    const int plotLeft = scaleWidth;
    const int plotWidth = kFrame.width() - 2 * scaleWidth;
    const int plotBottom = kFrame.height() - timeHeight;
    const int count = int(walk.points.size());
    struct Column
    {
        double open, high, low, close;
        int64_t time;
    };
    std::vector<Column> columns(static_cast<size_t>(plotWidth));
    double low = walk.points.front().low;
    double high = walk.points.front().high;
    for (int c = 0; c < plotWidth; ++c) {
        const int first = int(int64_t(c) * count / plotWidth);
        const int last = std::max(first, int(int64_t(c + 1) * count / plotWidth) - 1);
        Column& col = columns[size_t(c)];
        const coreCalcDpa* p = &walk.points[size_t(first)];
        col = { p->open, p->high, p->low, walk.points[size_t(last)].close, p->time };
        for (int i = first; i <= last; ++i, ++p) {
            col.high = std::max(col.high, p->high);
            col.low = std::min(col.low, p->low);
        }
        low = std::min(low, col.low);
        high = std::max(high, col.high);
    }
    const double scale = plotBottom / (high - low);
    const auto y = [&](double price) { return int((high - price) * scale); };
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(0xF8F8F8));
    const QPen grid(QColor(0xE0E0E0), 1, Qt::DotLine);
    const QPen text(QColor(0x404040));
    // Price steps of 1, 2 or 5 times a power of ten, about 24 pixels apart.
    double step = std::pow(10.0, std::floor(std::log10((high - low) * 24 / plotBottom)));
    for (const double m : { 2.0, 5.0, 10.0 }) {
        if ((high - low) / step * 24 <= plotBottom)
            break;
        step = std::pow(10.0, std::floor(std::log10((high - low) * 24 / plotBottom))) * m;
    }
    for (double price = std::ceil(low / step) * step; price <= high; price += step) {
        const int row = y(price);
        painter.setPen(grid);
        painter.drawLine(plotLeft, row, plotLeft + plotWidth, row);
        painter.setPen(text);
        const QString label = QString::number(price, 'f', 5);
        painter.drawText(2, row + 4, label);
        painter.drawText(plotLeft + plotWidth + 4, row + 4, label);
    }
    // Years when the history spans more than two, months otherwise.
    const bool years = columns.back().time - columns.front().time > 2 * 365 * 86400LL;
    int previous = -1;
    for (int c = 0; c < plotWidth; ++c) {
        const QDate date = QDateTime::fromSecsSinceEpoch(columns[size_t(c)].time, Qt::UTC).date();
        const int unit = years ? date.year() : date.year() * 12 + date.month();
        if (unit != previous && previous != -1) {
            const int x = plotLeft + c;
            painter.setPen(grid);
            painter.drawLine(x, 0, x, plotBottom);
            painter.setPen(text);
            painter.drawLine(x, plotBottom, x, plotBottom + 4);
            painter.drawText(x + 3, plotBottom + 16,
                years ? QString::number(date.year()) : date.toString(QStringLiteral("MMM yyyy")));
        }
        previous = unit;
    }
    const QColor up(0xF0F0F0);
    const QColor down(0x202020);
    const QColor edge(Qt::black);
    for (int c = 0; c < plotWidth; ++c) {
        const Column& col = columns[size_t(c)];
        const int x = plotLeft + c;
        painter.setPen(col.close >= col.open ? edge : down);
        painter.drawLine(x, y(col.high), x, y(col.low));
        const int top = y(std::max(col.open, col.close));
        const int bottom = y(std::min(col.open, col.close));
        painter.fillRect(x, top, 1, std::max(1, bottom - top), col.close >= col.open ? up : down);
    }
    painter.setPen(edge);
    painter.drawLine(plotLeft, 0, plotLeft, plotBottom);
    painter.drawLine(plotLeft + plotWidth, 0, plotLeft + plotWidth, plotBottom);
    painter.drawLine(0, plotBottom, kFrame.width(), plotBottom);
    painter.end();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

#ifdef ZQ_QCUSTOMPLOT
// The same candles in a QCustomPlot of the frame's size: one QCPFinancial of candlesticks over
// its bottom time axis and left value axis, the axes fitted to the data, its defaults otherwise.
class CustomPlot
{
public:
    explicit CustomPlot(const Walk& walk)
    {
        m_plot.resize(kFrame);
        auto* candles = new QCPFinancial(m_plot.xAxis, m_plot.yAxis);
        candles->setChartStyle(QCPFinancial::csCandlestick);
        QVector<double> keys, open, high, low, close;
        for (const coreCalcDpa& p : walk.points) {
            keys << double(p.time);
            open << p.open;
            high << p.high;
            low << p.low;
            close << p.close;
        }
        candles->setData(keys, open, high, low, close, true);
        candles->setWidth(3600 * 0.9);
        candles->setTwoColored(true);
        QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
        ticker->setDateTimeFormat(QStringLiteral("dd.MM.yy hh:mm"));
        ticker->setDateTimeSpec(Qt::UTC);
        m_plot.xAxis->setTicker(ticker);
        m_plot.rescaleAxes();
    }

    double Frame(QImage& image)
    {
        const auto begin = std::chrono::steady_clock::now();
        QCPPainter painter(&image);
        m_plot.toPainter(&painter, kFrame.width(), kFrame.height());
        painter.end();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }

private:
    QCustomPlot m_plot;
};
#endif

long ResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * sysconf(_SC_PAGESIZE) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ChartFixture fixture;
    if (!fixture.start()) {
        std::fprintf(stderr, "the chart module did not start\n");
        return 1;
    }
    QImage image(kFrame, QImage::Format_RGB32);

    // Memory first, on a quiet heap: one empty window, then ten of 100,000 bars, each painted once.
    std::vector<std::unique_ptr<Window>> windows;
    windows.push_back(OpenWindow(fixture, 0, 0));
    Frame(windows.back()->chart, image);
    const long baseline = ResidentBytes();
    for (unsigned w = 1; w <= 10; ++w) {
        windows.push_back(OpenWindow(fixture, kBars, 44 + w));
        Show(windows.back()->chart, kBars, kBars);
        Frame(windows.back()->chart, image);
    }
    const double bytesPerBar = double(ResidentBytes() - baseline) / (10.0 * kBars);
    std::printf("resident %.1f MB over the empty window for 10 x %d bars: %.1f bytes per bar\n",
        double(ResidentBytes() - baseline) / 1e6, kBars, bytesPerBar);
    for (size_t w = 2; w < windows.size(); ++w)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(windows[w]->chart));
    windows.resize(2);
    CRGraphWidget* chart = windows[1]->chart;
    const Walk& walk = *windows[1]->walk;

    // (a) every bar on screen.
    Show(chart, kBars, kBars);
    Frame(chart, image);
    // The plain painter's frames alternate with the project's.
    QImage plainImage(kFrame, QImage::Format_RGB32);
    PlainFrame(walk, plainImage);
    Frames all;
    Frames plain;
    Frames custom;
#ifdef ZQ_QCUSTOMPLOT
    CustomPlot customPlot(walk);
    QImage customImage(kFrame, QImage::Format_RGB32);
    customPlot.Frame(customImage);
#endif
    for (int i = 0; i < 15; ++i) {
        all.times.push_back(Frame(chart, image));
        plain.times.push_back(PlainFrame(walk, plainImage));
#ifdef ZQ_QCUSTOMPLOT
        custom.times.push_back(customPlot.Frame(customImage));
#endif
    }
    all.Print("(a) 100,000 bars on screen");
    std::printf("anchor  %-34s median %8.3f ms  worst %8.3f ms  (%zu frames)\n",
        "plain QPainter, 100,000 bars", plain.Median() * 1e3, plain.Worst() * 1e3, plain.times.size());
    std::printf("anchor  %-34s median %8.3f ms  worst %8.3f ms  (%zu frames)\n",
        "QCustomPlot 2.1, 100,000 candles", custom.Median() * 1e3, custom.Worst() * 1e3, custom.times.size());

    // (a) again at the largest history a user reaches: a million one-minute bars (two years),
    // all on screen, in turn with the plain painter over the same bars.
    Frames million;
    Frames millionPlain;
    {
        auto large = OpenWindow(fixture, kLargeBars, 99, 60);
        Show(large->chart, kLargeBars, kLargeBars);
        Frame(large->chart, image);
        PlainFrame(*large->walk, plainImage);
        for (int i = 0; i < 15; ++i) {
            million.times.push_back(Frame(large->chart, image));
            millionPlain.times.push_back(PlainFrame(*large->walk, plainImage));
        }
        image.save(QStringLiteral("/tmp/bench_chart_frame_1m.png"));
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(large->chart));
    }
    million.Print("(a) 1,000,000 bars on screen");
    std::printf("anchor  %-34s median %8.3f ms  worst %8.3f ms  (%zu frames)\n",
        "plain QPainter, 1,000,000 bars", millionPlain.Median() * 1e3, millionPlain.Worst() * 1e3,
        millionPlain.times.size());
    Show(chart, kBars, kBars);

    // (b) 200 bars scrolled from the first bars to the last, and the same on a short history.
    Frames scrolled;
    Show(chart, 200, 200);
    for (int end = 200; end <= kBars; end += (kBars - 200) / 60) {
        chart->GetScrollBar()->setValue(end);
        scrolled.times.push_back(Frame(chart, image));
    }
    scrolled.Print("(b) 200 bars across 100,000");
    auto shortHistory = OpenWindow(fixture, 2000, 7);
    Frames shortScrolled;
    Show(shortHistory->chart, 200, 200);
    for (int end = 200; end <= 2000; end += 30) {
        shortHistory->chart->GetScrollBar()->setValue(end);
        shortScrolled.times.push_back(Frame(shortHistory->chart, image));
    }
    shortScrolled.Print("(b) 200 bars across 2,000");
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(shortHistory->chart));

    // (c) zoom steps, the axis rebuilt for each.
    Frames zoom;
    std::vector<int> steps;
    for (int count = 200; count < kBars; count *= 2)
        steps.push_back(count);
    steps.push_back(kBars);
    for (int count : steps) {
        const auto begin = std::chrono::steady_clock::now();
        Show(chart, count, kBars);
        chart->UpdatePrimitivePositions();
        QPainter painter(&image);
        chart->DrawAll(painter, true);
        painter.end();
        zoom.times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    zoom.Print("(c) zoom 200 -> 100,000");
    image.save(QStringLiteral("/tmp/bench_chart_frame.png"));
    plainImage.save(QStringLiteral("/tmp/bench_chart_plain.png"));
#ifdef ZQ_QCUSTOMPLOT
    customImage.save(QStringLiteral("/tmp/bench_chart_qcustomplot.png"));
#endif

    // QtCharts keeps a graphics item per candle and its first render grows faster than the bars:
    // 2,000 take seconds, 10,000 did not finish in four minutes. The anchor therefore paints the
    // first 2,000 bars of the same walk unless a count is given, which only flatters it.
    const int anchorBars = argc > 1 ? std::clamp(QByteArray(argv[1]).toInt(), 1, kBars) : 2000;
    const double anchor = AnchorFrame(walk, anchorBars);
    std::printf(
        "anchor  %-34s median %8.3f ms  (%d bars)\n", "QChart, QCandlestickSeries", anchor * 1e3, anchorBars);

    // The closing lines, one a figure: the goals in milliseconds and bytes become ratios to them.
    const struct
    {
        const char* name;
        double value;
        const char* goal;
    } figures[] = {
        { "all_bars_frame/16ms", all.Median() / 0.016, "<1" },
        { "all_bars_frame/plain_painter", all.Median() / plain.Median(), "<=1.5" },
        // Without the library the figure cannot be taken: 0 stands for it and the bench fails.
        { "all_bars_frame/qcustomplot", custom.times.empty() ? 0.0 : all.Median() / custom.Median(), "<=1" },
        { "all_bars_frame_1000000/16ms", million.Median() / 0.016, "<1" },
        { "all_bars_frame_1000000/plain_painter", million.Median() / millionPlain.Median(), "<=1.5" },
        { "scroll_200_of_100000/of_2000", scrolled.Median() / shortScrolled.Median(), "<=1.5" },
        { "zoom_step_worst/16ms", zoom.Worst() / 0.016, "<1" },
        { "resident_bytes_per_bar/96", bytesPerBar / 96.0, "<=1" },
    };
    // QtCharts is a heavy library, not a plain implementation: its figure is information only.
    std::printf("info all_bars_frame/qtcharts %.2f\n", all.Median() / anchor);
    for (const auto& f : figures)
        std::printf("ratio %s %.2f goal %s\n", f.name, f.value, f.goal);
    windows.clear();
    if (custom.times.empty()) {
        std::fprintf(stderr,
            "QCustomPlot's Qt 6 library was not found when the bench was built (libqcustomplot-dev)\n");
        return 1;
    }
    return 0;
}
