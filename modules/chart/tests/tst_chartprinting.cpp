/*
 * Paints a chart window in three ways, to the screen, to a PDF page and to a report PNG, and
 * checks the results by pixel colour, by recorded text and with command-line tools. Each test
 * makes its window with Chart() and fills it through AddLines(), which gives the instrument and
 * the indicator colours of their own so that Holds() can find them. The lines keep pointers into
 * the Series objects, so cleanup() deletes the chart before it frees m_series. The PDF and PNG
 * tests run pdfinfo, pdftotext and identify, which must be installed.
 */
#include "api/coremessages.h"
#include "api/xmlrecords.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/painting/layerpainter.h"
#include "modules/chart/painting/layerpaintstate.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/tests/recordingdevice.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "testsupport/fixtures/linestudiesfixture.h"
#include "testsupport/serializerfile.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The output array of one data item, as the core hands it to the chart.
struct Series
{
    // The array points into the vector's buffer and holds this object's own address as its item. A
    // Series must therefore stay where it was built, and array.points must be set again whenever
    // the vector grows.
    zqDataPointArray array;
    std::vector<coreCalcDpa> points;

    Series(const QString& name, int count, QRgb color, double offset)
    {
        // The zeros also end the texts below, since both copies leave out the terminator.
        std::memset(&array, 0, sizeof array);
        std::memcpy(array.name.name, name.utf16(), size_t(name.size()) * 2);
        std::memcpy(array.name.type, "Bid", 3);
        array.name.period = { 'I', 60, 0 };
        // The same address is given to the line as its handle in AddLines().
        array.item = this;
        array.pointSize = int32_t(sizeof(coreCalcDpa));
        array.precision = 4;
        array.weight = 1;
        array.typePen = 1;
        // Rising and falling candles share one colour, so a single search finds either kind.
        array.colorDown = int32_t(color);
        array.colorUp = int32_t(color);
        double v = 1.2 + offset;
        for (int i = 0; i < count; ++i) {
            // Three steps up and four down raise the value by 0.003 - 0.0028 = 0.0002 every seven
            // bars. With 300 bars it drifts from 1.2 to about 1.2093, so the prices keep the form
            // 1.xxxx that the label test looks for.
            v += (i % 7 < 3 ? 0.001 : -0.0007);
            points.push_back({ int64_t(1700000000) + 3600 * i, v, v + 0.002, v - 0.002, v + 0.0005, 1 });
        }
        // Set only after the loop, because push_back() may move the buffer.
        array.points = reinterpret_cast<unsigned char*>(points.data());
        array.count = int32_t(points.size());
    }
};

// Written without an alpha byte, to match pixels masked with 0xFFFFFF.
constexpr QRgb kInstrument = 0xB01010;
constexpr QRgb kIndicator = 0x10B010;
constexpr QRgb kStudy = 0x2040C0;

QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start, runs longer than 20 seconds or exits with an error gives an
    // empty string, on which the callers' checks fail.
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool Holds(const QImage& image, QRgb color)
{
    // One exact match is enough. The mask drops the alpha byte, so a pixel of 0xFFB01010 matches
    // 0xB01010, while blended edge shades do not count.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == color)
                return true;
    return false;
}

} // namespace

// The chart window's own paint, its printed page and the report picture, on windows of the
// module on the kit's fake core.
class tst_ChartPrinting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void windowPaintsOnlyWhenWorking_data();
    void windowPaintsOnlyWhenWorking();
    void windowShowsTheNewestCandles();
    void windowDrawsValueLabels();
    void printsALandscapePage();
    void reportPicture();
    void reportPictureRefusals_data();
    void reportPictureRefusals();

private:
    CRGraphWidget* Chart(int mode);
    void AddLines(CRGraphWidget* chart);

    ChartFixture m_fixture;
    // Has to follow m_fixture, because its initializer uses that member's core.
    ZqTest::LineStudiesFixture m_tools { m_fixture.core() };
    QWidget m_host;
    QPointer<CRGraphWidget> m_chart;
    // Held through pointers, so the addresses given to the lines stay valid while this vector
    // grows.
    std::vector<std::unique_ptr<Series>> m_series;
};

void tst_ChartPrinting::initTestCase()
{
    QVERIFY(m_fixture.start());
    m_host.resize(480, 320);
}

void tst_ChartPrinting::cleanup()
{
    if (m_chart)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_chart.data()));
    // Must come after the delete message, because the chart's lines use these arrays.
    m_series.clear();
    m_fixture.core().clear();
}

CRGraphWidget* tst_ChartPrinting::Chart(int mode)
{
    // Mode 1 gives a report chart, the only kind here that may export its picture; the tests of
    // the ordinary window pass 0.
    m_chart = m_fixture.create(&m_host, mode);
    if (m_chart)
        m_chart->resize(480, 320);
    return m_chart;
}

// An instrument's candles and an indicator line over the same bars, placed on the time axis.
void tst_ChartPrinting::AddLines(CRGraphWidget* chart)
{
    CRGraphLayer* layer = chart->GetArea(0)->GetLayers().front();
    // The order is relied on elsewhere: indicator 0 and m_series.front() are the candles,
    // indicator 1 is the indicator line. For a base value v the candle body spans v to v + 0.0005
    // and the lower wick reaches v - 0.002. The indicator's values are 0.0015 lower, so its own
    // pair, v - 0.0015 and v - 0.001, falls beside the lower wick.
    const std::pair<QRgb, bool> kinds[] = { { kInstrument, true }, { kIndicator, false } };
    for (const auto& [color, root] : kinds) {
        // The indicator runs under the candle bodies, between the wicks, where nothing covers it.
        m_series.push_back(std::make_unique<Series>(
            root ? QStringLiteral("EURUSD") : QStringLiteral("MA"), 300, color, root ? 0.0 : -0.0015));
        Series* series = m_series.back().get();
        CRIndicator* group = chart->AddIndicator(series);
        group->SetRoot(root);
        CRPrimitive* line = group->AddPrimitive(layer, 0, 0, root ? PRIMITIVE_CANDLES : PRIMITIVE_INDICATOR);
        line->SetHandle(series);
        line->Create(&series->array);
        // Has the line take up the array's point count; it is called again whenever a test appends
        // bars.
        line->TakePointCount();
        line->SyncInternalData();
        line->SetType(root ? PRIMITIVE_CANDLES : PRIMITIVE_INDICATOR);
    }
    // Done once both lines exist, since they share the time axis.
    chart->UpdatePrimitivePositions();
}

void tst_ChartPrinting::windowPaintsOnlyWhenWorking_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("painted");
    QTest::newRow("working") << "working" << true;
    QTest::newRow("loading") << "loading" << false;
    QTest::newRow("hidden") << "hidden" << false;
    QTest::newRow("stopped") << "stopped" << false;
}

void tst_ChartPrinting::windowPaintsOnlyWhenWorking()
{
    QFETCH(QString, state);
    QFETCH(bool, painted);
    CRGraphWidget* chart = Chart(0);
    QVERIFY(chart);
    AddLines(chart);
    if (state == QLatin1String("loading")) {
        ZqTest::SerializerFile file(m_fixture.core(), m_fixture.core().root() + QStringLiteral("/desk.xml"));
        std::unique_ptr<CXMLWorkData> root = file.node("Desk");
        coreSzNode node {};
        root->fillNodeData(node);
        QCOMPARE(ChartFixture::send(CORE_LOAD_DESKTOP, P(chart), reinterpret_cast<ZQ_LPARAM>(&node)), 0);
        // Nothing in this test finishes the load, so the chart is still in this state when it is
        // rendered.
        QVERIFY(chart->IsLoading());
    } else if (state == QLatin1String("hidden")) {
        chart->SetHidden(true);
    } else if (state == QLatin1String("stopped")) {
        chart->StopWork(1);
    }
    QImage image(chart->size(), QImage::Format_RGB32);
    // Magenta is used by neither line, so any pixel that changes shows that something was painted.
    image.fill(QColor(Qt::magenta));
    // Empty render flags leave out the widget background and the children, which Qt would
    // otherwise draw by default, so only the chart's own paint event can change the image.
    chart->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    QImage untouched(chart->size(), QImage::Format_RGB32);
    untouched.fill(QColor(Qt::magenta));
    QCOMPARE(image != untouched, painted);
    // A changed image could be a bare background; the candle colour shows that the lines were
    // drawn too.
    QCOMPARE(Holds(image, kInstrument), painted);
}

// A grabbed window: candle columns across the plot, and the newest bar still in view after more
// bars arrive.
void tst_ChartPrinting::windowShowsTheNewestCandles()
{
    CRGraphWidget* chart = Chart(0);
    QVERIFY(chart);
    AddLines(chart);
    CTimeScrollBar* bar = chart->GetScrollBar();
    QVERIFY(bar);
    chart->SetScrollbarValues(true);
    const QRect plot = chart->GetChartRect();
    // Counts the plot's pixel columns that hold the candle colour. The break makes a tall candle
    // count once per column, not once per pixel.
    auto columns = [&](const QImage& image) {
        int n = 0;
        for (int x = plot.left(); x <= plot.right(); ++x) {
            for (int y = plot.top(); y <= plot.bottom(); ++y) {
                if ((image.pixel(x, y) & 0xFFFFFF) == kInstrument) {
                    ++n;
                    break;
                }
            }
        }
        return n;
    };
    const QImage before = chart->grab().toImage();
    // A third of the width, not all of it, since the gaps between candles stay empty.
    QVERIFY2(columns(before) > plot.width() / 3, qPrintable(QString::number(columns(before))));

    Series& series = *m_series.front();
    for (int i = 0; i < 20; ++i) {
        // A copy, not a reference: push_back() may move the buffer while the old point is still
        // being read.
        const coreCalcDpa last = series.points.back();
        // Each bar opens at the previous close and ends 0.005 higher, so 20 bars lift the close
        // from about 1.2098 to 1.3098, well above the earlier range.
        series.points.push_back(
            { last.time + 3600, last.close, last.close + 0.01, last.close - 0.01, last.close + 0.005, 1 });
    }
    // The vector has grown from 300 to 320 points and may have moved, so pointer and count are
    // both renewed before the line reads them.
    series.array.points = reinterpret_cast<unsigned char*>(series.points.data());
    series.array.count = int32_t(series.points.size());
    CRPrimitive* candles = (*chart->GetIndicator(0))[0];
    candles->TakePointCount();
    chart->UpdatePrimitivePositions();
    chart->MoveGraphics2Autopos();
    const QImage after = chart->grab().toImage();
    CRGraphLayer* layer = chart->GetArea(0)->GetLayers().front();
    const LayerPaintState& state = layer->PaintState();
    const int newest = candles->GetLastSignedTimePos();
    // The newest time position must lead to the last point, index 319.
    QCOMPARE(candles->GetPos(newest), int(series.points.size()) - 1);
    // The visible range is half open: with firstVisible 100 and 50 bars on screen, 149 is still
    // visible and 150 is not.
    QVERIFY2(newest >= state.firstVisible && newest < state.firstVisible + state.barsOnScreen,
        qPrintable(QStringLiteral("%1 %2 %3").arg(newest).arg(state.firstVisible).arg(state.barsOnScreen)));
    // The column number counts from the first visible bar, so the newest position is made relative
    // to it.
    const int x = LayerPainter::Column(
        layer->GetRect(), state.barWidth, state.barsOnScreen, newest - state.firstVisible);
    bool drawn = false;
    for (int y = plot.top(); y <= plot.bottom(); ++y)
        drawn = drawn || (after.pixel(x, y) & 0xFFFFFF) == kInstrument;
    QVERIFY2(drawn,
        qPrintable(QStringLiteral("x %1 rect %2 %3")
                       .arg(x)
                       .arg(layer->GetRect().left())
                       .arg(layer->GetRect().right())));
    QVERIFY(columns(after) > plot.width() / 3);
}

// A page without a dialog: landscape, the window drawn inside the margins, and the stamp.
// The window's own paint labels the layer's range in both strips, higher values higher up, and
// the labels show in the grabbed window.
void tst_ChartPrinting::windowDrawsValueLabels()
{
    CRGraphWidget* chart = Chart(0);
    QVERIFY(chart);
    AddLines(chart);
    chart->SetScrollbarValues(true);
    // Records each text with its baseline and width, so the labels can be read and placed exactly
    // instead of being guessed from pixels.
    RecordingDevice device;
    {
        // The block ends the painter before the recorded texts are read.
        QPainter painter(&device);
        chart->DrawAll(painter, true);
    }
    const CRGraphLayer* layer = chart->GetArea(0)->GetLayers().front();
    const QRect plot = layer->GetRect();
    QVERIFY(chart->GetRightScaleWidth() > 0);
    QVERIFY(chart->GetLeftScaleWidth() > 0);
    // Accepts prices with four decimals, such as 1.2050, and so skips the other texts of the
    // window.
    const QRegularExpression label(QStringLiteral("^1\\.\\d{4}$"));
    std::vector<std::pair<double, QString>> strip;
    QSet<QString> leftTexts;
    QHash<QString, double> leftRows;
    for (const RecordingEngine::Text& text : device.engine.texts) {
        if (!label.match(text.text).hasMatch())
            continue;
        const double value = text.text.toDouble();
        QVERIFY2(value > layer->GetValueMin() && value < layer->GetValueMax(), qPrintable(text.text));
        // A label belongs to the right strip if it begins beyond the plot and ends within the
        // strip, and to the left one if it ends before the plot begins. Labels in neither place
        // are ignored.
        if (text.baseline.x() > plot.right()
            && text.baseline.x() + text.width <= plot.right() + chart->GetRightScaleWidth() + 1)
            strip.push_back({ text.baseline.y(), text.text });
        else if (text.baseline.x() + text.width <= plot.left()) {
            leftTexts.insert(text.text);
            leftRows.insert(text.text, text.baseline.y());
        }
    }
    // The right strip also holds the lines' last-value labels; the scale's labels are on both sides.
    std::vector<std::pair<double, double>> right;
    // Only texts that also stand on the left count as scale labels here; what remains on the right
    // is taken for last-value labels.
    for (const auto& [y, text] : strip) {
        if (leftTexts.contains(text))
            right.push_back({ y, text.toDouble() });
    }
    QVERIFY2(right.size() > 3, qPrintable(QString::number(right.size())));
    // A scale label the right strip leaves out sits on the row of a line's last-value label.
    std::vector<double> lastValueRows;
    for (const auto& [y, text] : strip)
        if (!leftTexts.contains(text))
            lastValueRows.push_back(y);
    QSet<QString> rightTexts;
    for (const auto& [y, text] : strip)
        rightTexts.insert(text);
    // A scale label may be absent on the right only if a last-value label lies within 20 pixels of
    // its row, where the two would collide.
    for (const QString& text : leftTexts) {
        if (rightTexts.contains(text))
            continue;
        const double y = leftRows.value(text);
        QVERIFY2(std::any_of(lastValueRows.cbegin(), lastValueRows.cend(),
                     [y](double row) { return qAbs(row - y) < 20; }),
            qPrintable(text));
    }
    // Pairs sort by row first, so the list runs from top to bottom. Screen rows grow downwards,
    // hence each next value must be strictly smaller, which also rules out a repeated label.
    std::sort(right.begin(), right.end());
    for (size_t i = 1; i < right.size(); ++i)
        QVERIFY(right[i].second < right[i - 1].second);
    // Equal steps in value are equal steps on the screen, on the layer's own mapping.
    const double rows = (right.back().first - right.front().first) / double(right.size() - 1);
    const double pixels
        = (layer->CalcY(right.back().second) - layer->CalcY(right.front().second)) / double(right.size() - 1);
    QVERIFY(qAbs(rows - pixels) < 1.0);

    // The recording shows what was asked to be drawn; the grab shows that it reaches the visible
    // window.
    const QImage image = chart->grab().toImage();
    // Ink in the value strip: pixels nearer the text colour than the background, so the labels'
    // antialiased strokes count too.
    const QColor text(QRgb(chart->GetArea(0)->GetProperties().textColor));
    const QColor background(QRgb(chart->GetArea(0)->GetProperties().backgroundColor));
    // Sums the differences of the three colour channels. With black text on white, a grey of 100
    // is 300 from the text and 465 from the background, so it counts as ink.
    const auto distance = [](const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
    };
    int inStrip = 0;
    // QRect::right() is the last column inside the plot, so the strip begins one pixel later.
    for (int x = plot.right() + 1; x <= plot.right() + chart->GetRightScaleWidth(); ++x)
        for (int y = plot.top(); y <= plot.bottom(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            inStrip += distance(pixel, text) < distance(pixel, background) ? 1 : 0;
        }
    QVERIFY2(inStrip > 20, qPrintable(QString::number(inStrip)));
}

void tst_ChartPrinting::printsALandscapePage()
{
    CRGraphWidget* chart = Chart(0);
    QVERIFY(chart);
    AddLines(chart);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    // Writing a PDF to a file needs neither a printer nor a dialog, and leaves a page that the
    // tools can examine.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QVERIFY(chart->PrintOn(printer));
    // Printing must not leave the window at another size.
    QCOMPARE(chart->size(), QSize(480, 320));

    const QString info = Run(QStringLiteral("pdfinfo"), { pdf });
    const QRegularExpressionMatch size
        = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    QVERIFY2(size.hasMatch(), qPrintable(info));
    // The page is landscape if its first number, the width, is the larger, as in 842 x 595 points.
    QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble());
    // The dash makes pdftotext write to standard output, which Run() returns. The stamp must
    // therefore be on the page as real text.
    QVERIFY(Run(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") })
                .contains(QStringLiteral("Printing by TAVRIN")));
}

// 5032 writes a new PNG of the window's size in the folder: candles, no indicator line; zoom,
// scroll and pens come back as they were.
void tst_ChartPrinting::reportPicture()
{
    CRGraphWidget* chart = Chart(1);
    QVERIFY(chart);
    QVERIFY(chart->IsReportChart());
    AddLines(chart);
    CTimeScrollBar* bar = chart->GetScrollBar();
    QVERIFY(bar);
    // These values, and the pens below, are noted before the export and compared after it.
    const int screenBars = bar->GetScreenDataPoints();
    const int value = bar->value();
    const int minimum = bar->minimum();
    const int maximum = bar->maximum();
    CRPrimitive* indicator = (*chart->GetIndicator(1))[0];
    const int pen = indicator->GetPenType();
    // A horizontal line study on the candles, drawn in the fixture's study colour, placed once
    // the window has painted its value range.
    chart->grab();
    CRPrimitive* candles = (*chart->GetIndicator(0))[0];
    auto* study = new CRLineStudy(candles, m_tools.drawingInterface(), "Horizontal Line", QPoint(240, 40));
    QVERIFY(study->GetShapeCount() > 0);
    study->SetSelected(false);
    chart->UpdatePrimitivePositions();
    const int32_t studyPen = study->GetShape(0).penStyle;

    // Both colours must be visible in the window first, or their absence from the picture would
    // prove nothing.
    const QImage shown = chart->grab().toImage();
    QVERIFY(Holds(shown, kIndicator));
    QVERIFY(Holds(shown, kStudy));

    QTemporaryDir dir;
    // A PNG already in the folder shows that the export neither overwrites nor removes what it
    // finds.
    QFile existing(dir.filePath(QStringLiteral("old.png")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    existing.close();

    // The buffer serves both ways: it carries the folder in and the full path of the written file
    // out. The zeros after the folder mark its end.
    std::vector<char16_t> buffer(1024, 0);
    const QString folder = dir.path();
    std::memcpy(buffer.data(), folder.utf16(), size_t(folder.size()) * 2);
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_GET_ST_TO_IMG_FILE, P(chart), P(buffer.data())), 0);
    const QString path = QString::fromUtf16(buffer.data());
    const QFileInfo written(path);
    QCOMPARE(written.absolutePath(), QFileInfo(folder).absoluteFilePath());
    // Six letters or digits and the extension, for example aB3x9Z.png.
    QVERIFY2(
        QRegularExpression(QStringLiteral("^[A-Za-z0-9]{6}\\.png$")).match(written.fileName()).hasMatch(),
        qPrintable(path));
    QCOMPARE(Run(QStringLiteral("identify"), { QStringLiteral("-format"), QStringLiteral("%wx%h"), path }),
        QStringLiteral("480x320"));
    const QImage picture(path);
    QVERIFY(Holds(picture, kInstrument));
    QVERIFY(!Holds(picture, kIndicator));
    QVERIFY(!Holds(picture, kStudy));
    QFile old(dir.filePath(QStringLiteral("old.png")));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("kept"));

    QCOMPARE(bar->GetScreenDataPoints(), screenBars);
    QCOMPARE(bar->value(), value);
    QCOMPARE(bar->minimum(), minimum);
    QCOMPARE(bar->maximum(), maximum);
    QCOMPARE(indicator->GetPenType(), pen);
    const int32_t penAfter = study->GetShape(0).penStyle;
    QCOMPARE(penAfter, studyPen);
    // The study is hidden only in the exported picture; the window must show it again.
    QVERIFY(Holds(chart->grab().toImage(), kStudy));
}

void tst_ChartPrinting::reportPictureRefusals_data()
{
    QTest::addColumn<int>("mode");
    // Positive values are the length the full written path should have, 0 uses the temporary
    // folder as it is, and the negative ones select the two special cases handled in the test.
    QTest::addColumn<int>("nameLength");
    QTest::newRow("not a report chart") << 0 << 0;
    QTest::newRow("path as long as the buffer") << 1 << 1024;
    QTest::newRow("folder missing") << 1 << -1;
    QTest::newRow("folder without its zero") << 1 << -2;
}

// A refused export answers 1 and leaves no file behind.
void tst_ChartPrinting::reportPictureRefusals()
{
    QFETCH(int, mode);
    QFETCH(int, nameLength);
    CRGraphWidget* chart = Chart(mode);
    QVERIFY(chart);
    AddLines(chart);
    QTemporaryDir dir;
    QString folder = dir.path();
    std::vector<char16_t> buffer(1024 + 16, 0);
    if (nameLength == -2) {
        // All 1,024 units of the buffer are letters: nothing may be read past them.
        std::vector<char16_t> full(1024, u'd');
        QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_GET_ST_TO_IMG_FILE, P(chart), P(full.data())), 1);
        return;
    }
    // The folder is named but never created, so there is nowhere to write.
    if (nameLength < 0) {
        folder += QStringLiteral("/missing");
    } else if (nameLength > 0) {
        // Nested folders whose written path ("/XXXXXX.png" added) just fills the buffer.
        while (folder.size() + 11 < nameLength) {
            // 11 is the length of "/XXXXXX.png", and one more unit goes to the separator. From a
            // folder of 20 units the sizes run 221, 422, 623, 824 and 1013. Parts stop at 200
            // letters because file systems commonly limit one name to 255.
            const int room = nameLength - 11 - folder.size() - 1;
            folder += QLatin1Char('/') + QString(std::min(room, 200), QLatin1Char('d'));
            QVERIFY(QDir().mkpath(folder));
        }
        // 1013 + 11 = 1024 units would fill the buffer and leave no place for the closing zero,
        // which is why the export has to refuse.
        QCOMPARE(folder.size() + 11, nameLength);
    }
    // At most 1023 units are copied, so a zero always follows the folder; the longest one here,
    // 1013 units, is not cut.
    std::memcpy(buffer.data(), folder.utf16(), size_t(std::min<qsizetype>(folder.size(), 1023)) * 2);
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_GET_ST_TO_IMG_FILE, P(chart), P(buffer.data())), 1);
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 0);
}

QTEST_MAIN(tst_ChartPrinting)
#include "tst_chartprinting.moc"
