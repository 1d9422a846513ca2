/*
 * Checks the value strips at the sides of a chart layer in three ways: by calling their tick and
 * digit arithmetic directly, by handing them mouse events, and by painting them into a recording
 * device whose texts and baselines are then compared. The painting tests set the layer's
 * rectangle, value range and scale by hand, so the expected places follow from the numbers: the
 * plot covers x 50 to 449, with one strip on either side. The chart under test is held in
 * m_current, and cleanup() deletes it after each row.
 */
#include "modules/chart/areas/autoadjuststate.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/panels/cpicbutton.h"
#include "modules/chart/panels/instrumentpanel.h"
#include "modules/chart/scales/leftvaluesscale.h"
#include "modules/chart/scales/rightvaluesscale.h"
#include "modules/chart/scales/valuesscales.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/tests/recordingdevice.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// The value strips of a layer: which show, their tick choice and the drag that fixes the range.
class tst_ChartScales : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void ticks_data();
    void ticks();
    void boldValues_data();
    void boldValues();
    void labelDigits_data();
    void labelDigits();
    void whichStripsShow_data();
    void whichStripsShow();
    void dragFixesTheRange();
    void stripLabels();
    void instrumentDigits_data();
    void instrumentDigits();
    void lastValueRowIsLeftToItsLabel();
    void captionClearsTheLeftStrip();

private:
    // Makes a chart and stores it in m_current, the one chart cleanup() deletes, so a test calls
    // it once.
    CRGraphWidget* Chart();
    // A chart with one candle line of 20 bars at 1.5 in its first layer, axis rebuilt.
    CRGraphLayer* ChartWithLine(std::vector<coreCalcDpa>& points, zqDataPointArray& array);

    ChartFixture m_chart;
    QWidget m_host;
    // Becomes null when the window is destroyed, so cleanup() can run a second time without harm,
    // as it does after instrumentDigits().
    QPointer<CRGraphWidget> m_current;
};

void tst_ChartScales::initTestCase()
{
    QVERIFY(m_chart.start());
    m_host.resize(600, 400);
}

void tst_ChartScales::cleanup()
{
    if (m_current)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_current.data()));
    m_chart.core().clear();
}

CRGraphWidget* tst_ChartScales::Chart()
{
    m_current = m_chart.create(&m_host);
    return m_current;
}

void tst_ChartScales::ticks_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<float>("point");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("first");
    QTest::addColumn<int>("count");
    // 300 pixels at 15 per row make 20 rows; the range of 0.1 over 20 is 0.005, which is already 5
    // × 10^-3.
    QTest::newRow("five steps") << 1.0 << 1.1 << 0.0001f << 300 << 0.005 << 1.0 << 19;
    // The range per row is 0.001 / 20 = 0.00005, finer than the point, so the point itself becomes
    // the step. It is expected as the double of a float because the point is passed as one.
    QTest::newRow("finer than a point") << 1.0 << 1.001 << 0.0001f << 300 << double(0.0001f) << 1.0 << 9;
    // Ten rows for a range of 20 need at least 2 per row, and the next allowed step is 5. The
    // first value, -15, is a multiple of 5 below the minimum.
    QTest::newRow("around zero") << -10.0 << 10.0 << 0.01f << 150 << 5.0 << -15.0 << 4;
    // A height of 10 holds no row of 15, so there are no ticks at all.
    QTest::newRow("no rows") << 1.0 << 1.1 << 0.0001f << 10 << 0.0 << 0.0 << 0;
}

CRGraphLayer* tst_ChartScales::ChartWithLine(std::vector<coreCalcDpa>& points, zqDataPointArray& array)
{
    CRGraphWidget* chart = Chart();
    CRGraphLayer* layer = chart->GetArea(0)->GetLayers().front();
    for (int i = 0; i < 20; ++i)
        points.push_back({ 1700000000 + i * 60, 1.5, 1.6, 1.4, 1.5, 1 });
    std::memset(&array, 0, sizeof array);
    array.name.period = { 'I', 1, 0 };
    array.pointSize = int32_t(sizeof(coreCalcDpa));
    array.precision = 4;
    // The array refers to the caller's vector, so the vector must not grow once it is bound.
    array.points = reinterpret_cast<unsigned char*>(points.data());
    array.count = int32_t(points.size());
    // The array's own address serves as the item handle; no separate item object is needed here.
    CRIndicator* group = chart->AddIndicator(&array);
    CRPrimitive* line = group->AddPrimitive(layer, 0, 0, PRIMITIVE_CANDLES);
    line->Create(&array);
    line->SetType(PRIMITIVE_CANDLES);
    // 0.0001 agrees with the array's precision of 4.
    line->SetPointValue(0.0001f);
    chart->UpdatePrimitivePositions();
    return layer;
}

// The smallest 1 × 10^j or 5 × 10^j not below the range per row, from a multiple below the range.
void tst_ChartScales::ticks()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(float, point);
    QFETCH(int, height);
    QFETCH(double, step);
    QFETCH(double, first);
    QFETCH(int, count);
    // The 15 is the row height in pixels, the same for every row of data.
    const Graph::ValuesScale::Ticks ticks
        = Graph::ValuesScale::ComputeScaleParameters(minimum, maximum, point, 15, height);
    QCOMPARE(ticks.count, count);
    // Without ticks, step and first have no meaning and are not compared.
    if (count == 0)
        return;
    // The step is single precision.
    QVERIFY(qAbs(ticks.step - step) < 1e-6);
    QVERIFY(qAbs(ticks.first - first) < 1e-6);
}

void tst_ChartScales::boldValues_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("point");
    QTest::addColumn<bool>("bold");
    // 1.1 is 11,000 points, a multiple of 100, while 1.105 is 11,050. Neither 1.1 nor 0.0001 is
    // exact in binary, so the row also covers rounding.
    QTest::newRow("a hundred points") << 1.1 << 0.0001 << true;
    QTest::newRow("between") << 1.105 << 0.0001 << false;
    QTest::newRow("negative") << -2.0 << 0.01 << true;
    // A point of 0 must give a plain no, as there is nothing to divide by.
    QTest::newRow("no point size") << 1.0 << 0.0 << false;
}

void tst_ChartScales::boldValues()
{
    QFETCH(double, value);
    QFETCH(double, point);
    QFETCH(bool, bold);
    QCOMPARE(Graph::ValuesScale::IsBoldScaleValue(value, point), bold);
}

void tst_ChartScales::labelDigits_data()
{
    QTest::addColumn<float>("point");
    QTest::addColumn<int>("digits");
    // The points are floats and not exact powers of ten, so the digits must come from rounding,
    // not from cutting off.
    QTest::newRow("five decimals") << 0.00001f << 5;
    QTest::newRow("four decimals") << 0.0001f << 4;
    QTest::newRow("three decimals") << 0.001f << 3;
    QTest::newRow("two decimals, as gold") << 0.01f << 2;
    QTest::newRow("one decimal") << 0.1f << 1;
    QTest::newRow("whole points") << 1.0f << 0;
    // Points of 1 and above need no decimals; the result must not turn negative for 10.
    QTest::newRow("points of ten") << 10.0f << 0;
    QTest::newRow("no point size") << 0.0f << 0;
}

// The labels show as many decimals as the instrument's prices.
void tst_ChartScales::labelDigits()
{
    QFETCH(float, point);
    QTEST(Graph::ValuesScale::LabelDigits(point), "digits");
}

void tst_ChartScales::whichStripsShow_data()
{
    QTest::addColumn<int>("layers");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");
    QTest::newRow("lone layer, no left scale") << 1 << 0 << false << true;
    QTest::newRow("first of two") << 2 << 0 << false << true;
    QTest::newRow("second of two") << 2 << 1 << true << false;
    // From the third layer on, neither strip is free.
    QTest::newRow("third of three") << 3 << 2 << false << false;
}

// The right strip belongs to an area's first layer, the left one to its second.
void tst_ChartScales::whichStripsShow()
{
    QFETCH(int, layers);
    QFETCH(int, index);
    QFETCH(bool, left);
    QFETCH(bool, right);
    CRGraphWidget* chart = Chart();
    CRGraphArea* area = chart->GetArea(0);
    // A new chart may already have layers, so just the missing ones are added.
    while (area->GetLayerCount() < layers)
        area->AddGraphLayer(new CRGraphLayer(area, QString()));
    // The strips are built for the layer under test, and the answer depends on its place within
    // the area.
    Graph::ValuesScales scales(area->GetLayers()[size_t(index)]);
    QCOMPARE(scales.GetLeftScale()->NeedShowScale(), left);
    QCOMPARE(scales.GetRightScale()->NeedShowScale(), right);
}

// A drag on a strip fixes the range and moves it; a double click brings the earlier mode back.
void tst_ChartScales::dragFixesTheRange()
{
    std::vector<coreCalcDpa> points;
    zqDataPointArray array;
    CRGraphLayer* layer = ChartWithLine(points, array);
    CRGraphWidget* chart = m_current;
    // A strip without width could not be hit by the presses below.
    QVERIFY(chart->GetRightScaleWidth() > 0);
    // QRect made from two points includes both: x 50 to 449 and y 0 to 299, so 400 by 300 pixels.
    layer->SetRect(QRect(QPoint(50, 0), QPoint(449, 299)));
    layer->SetValueRange(1.0, 2.0);
    Graph::ValuesScales scales(layer);
    const QRect strip = scales.GetRightScale()->GetScaleRect();
    // The right strip begins on the pixel after the plot and the left one ends on the pixel before
    // it, with no gap or overlap.
    QCOMPARE(strip.left(), 450);
    QCOMPARE(strip.right(), 449 + chart->GetRightScaleWidth());
    QCOMPARE(strip.bottom(), 299);
    QCOMPARE(scales.GetLeftScale()->GetScaleRect().right(), 49);

    const QPoint start(strip.left() + 2, 200);
    QMouseEvent press(QEvent::MouseButtonPress, start, start, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent inside(QEvent::MouseButtonPress, QPointF(200, 200), QPointF(200, 200), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    // A press inside the plot is not taken. It is tried before the real one, so it also must not
    // start a drag.
    QVERIFY(!scales.OnMousePressEvent(&inside));
    QVERIFY(scales.OnMousePressEvent(&press));
    // 30 pixels up of 300, over a range of 1.0, is 0.1. The range moves down by that much, from
    // 1.0–2.0 to 0.9–1.9, and keeps its width.
    const QPoint up(start.x(), 170);
    // A move has no button of its own; the held left button is in the second button argument.
    QMouseEvent move(QEvent::MouseMove, up, up, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(scales.OnMouseMoveEvent(&move));
    // The mode becomes Fixed with the drag, which keeps automatic fitting from undoing the new
    // range.
    QCOMPARE(layer->GetAutoAdjustState()->Get(), int(Graph::AutoAdjustState::Fixed));
    QVERIFY(qAbs(layer->GetValueMin() - 0.9) < 1e-9);
    QVERIFY(qAbs(layer->GetValueMax() - 1.9) < 1e-9);
    const QPoint outside(200, 100);
    QMouseEvent away(QEvent::MouseMove, outside, outside, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // Away from the strip the move is not taken, although the button is still down.
    QVERIFY(!scales.OnMouseMoveEvent(&away));
    scales.OnMouseReleaseEvent();

    QMouseEvent twice(
        QEvent::MouseButtonDblClick, start, start, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    scales.OnMouseDoubleClick(&twice);
    QCOMPARE(layer->GetAutoAdjustState()->Get(), int(Graph::AutoAdjustState::InstrumentLines));
}

// Labels at the tick values, four decimals for a point of 0.0001.
void tst_ChartScales::stripLabels()
{
    std::vector<coreCalcDpa> points;
    zqDataPointArray array;
    CRGraphLayer* layer = ChartWithLine(points, array);
    CRGraphWidget* chart = m_current;
    chart->GetArea(0)->SetRect(QRect(0, 0, 500, 300));
    layer->SetRect(QRect(QPoint(50, 0), QPoint(449, 299)));
    // The line's last value, 1.5, lies outside this range. No last-value label then claims a row
    // on the right, and the two strips can be compared label by label.
    layer->SetValueRange(1.0, 1.1);
    // Pixels per unit of value: 3,000, so a step of 0.005 is 15 pixels. It has to agree with the
    // range and height set above.
    layer->SetScale(300 / 0.1);
    Graph::ValuesScales scales(layer);
    RecordingDevice device;
    {
        // The painter's scope ends before the recorded texts are read, so painting is finished and
        // the device is no longer in use.
        QPainter painter(&device);
        scales.Draw(painter, false);
    }
    // A lone first layer shows its labels on both sides when the chart keeps a left scale.
    QStringList texts;
    int right = 0;
    for (const RecordingEngine::Text& text : device.engine.texts) {
        // Each label must lie wholly within one strip: it begins at 450 or later, or ends by 50.
        QVERIFY(text.baseline.x() >= 450 || text.baseline.x() + text.width <= 50);
        right += text.baseline.x() >= 450 ? 1 : 0;
        texts << text.text;
    }
    // Half of the labels are on the right, so both strips show equally many.
    QCOMPARE(right * 2, int(texts.size()));
    QVERIFY(texts.size() > 3);
    for (const QString& text : texts)
        QVERIFY2(QRegularExpression(QStringLiteral("^1\\.\\d{4}$")).match(text).hasMatch(), qPrintable(text));
    // 1.05 is ten steps of 0.005 above the minimum.
    QVERIFY(texts.contains(QStringLiteral("1.0500")));
    // Both strips put a value's label on the same row.
    for (const RecordingEngine::Text& left : device.engine.texts) {
        if (left.baseline.x() >= 450)
            continue;
        // Twins are matched by text, which works because a tick value occurs once per strip.
        const auto twin = std::find_if(device.engine.texts.cbegin(), device.engine.texts.cend(),
            [&](const RecordingEngine::Text& right) {
                return right.baseline.x() >= 450 && right.text == left.text;
            });
        QVERIFY2(twin != device.engine.texts.cend(), qPrintable(left.text));
        QCOMPARE(twin->baseline.y(), left.baseline.y());
    }

    RecordingDevice skipped;
    {
        QPainter painter(&skipped);
        // With the flag set, the strips draw no text at all.
        scales.Draw(painter, true);
    }
    QVERIFY(skipped.engine.texts.empty());
}

void tst_ChartScales::instrumentDigits_data()
{
    QTest::addColumn<double>("price");
    QTest::addColumn<int>("precision");
    // The point value the line holds: a line made before its series keeps the four-digit default.
    QTest::addColumn<float>("held");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    // -1: no indicator line in the layer.
    QTest::addColumn<int>("indicatorPrecision");
    QTest::addColumn<int>("digits");
    QTest::newRow("Gold") << 600.5 << 2 << 0.01f << 599.0 << 602.0 << -1 << 2;
    // The line holds 0.0001, which alone would suggest four digits; the series' precision of 2
    // must win.
    QTest::newRow("Gold, line made before its series") << 600.5 << 2 << 0.0001f << 599.0 << 602.0 << -1 << 2;
    // The range per row is 0.15 / 20 = 0.0075, so the step is 0.01. A finer one would print the
    // same two-digit label on neighbouring rows.
    QTest::newRow("Gold zoomed in") << 600.5 << 2 << 0.0001f << 600.45 << 600.6 << -1 << 2;
    // A second line in the same layer with precision 4 must not raise the instrument's two digits.
    QTest::newRow("Gold beside a four-digit indicator") << 600.5 << 2 << 0.01f << 599.0 << 602.0 << 4 << 2;
    QTest::newRow("EUR/USD") << 1.085 << 5 << 0.00001f << 1.080 << 1.090 << -1 << 5;
    // 0.00015 over 20 rows is 0.0000075, which rounds up to 0.00001, exactly one point.
    QTest::newRow("EUR/USD zoomed in") << 1.085 << 5 << 0.00001f << 1.08495 << 1.08510 << -1 << 5;
    // The step here is 0.01, for which two decimals would do; the labels still show all five.
    QTest::newRow("EUR/USD zoomed out") << 1.085 << 5 << 0.00001f << 1.0 << 1.2 << -1 << 5;
    QTest::newRow("EUR/USD, line made before its series")
        << 1.085 << 5 << 0.0001f << 1.0849 << 1.0852 << -1 << 5;
    QTest::newRow("USD/JPY") << 149.5 << 3 << 0.001f << 149.0 << 150.0 << -1 << 3;
}

// The strips label a layer with the digits of its instrument's series, whatever the zoom.
void tst_ChartScales::instrumentDigits()
{
    QFETCH(double, price);
    QFETCH(int, precision);
    QFETCH(float, held);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, indicatorPrecision);
    QFETCH(int, digits);
    CRGraphWidget* chart = Chart();
    CRGraphArea* area = chart->GetArea(0);
    CRGraphLayer* layer = area->GetLayers().front();
    std::vector<coreCalcDpa> points;
    for (int i = 0; i < 20; ++i)
        points.push_back({ 1700000000 + i * 60, price, price, price, price, 1 });
    zqDataPointArray array;
    std::memset(&array, 0, sizeof array);
    array.name.period = { 'I', 1, 0 };
    array.pointSize = int32_t(sizeof(coreCalcDpa));
    array.precision = precision;
    array.points = reinterpret_cast<unsigned char*>(points.data());
    array.count = int32_t(points.size());
    CRPrimitive* line = chart->AddIndicator(&array)->AddPrimitive(layer, 0, 0, PRIMITIVE_CANDLES);
    line->Create(&array);
    line->SetType(PRIMITIVE_CANDLES);
    // Set last, so the line carries this value even where it disagrees with the array's precision.
    line->SetPointValue(held);
    // The copy shares the points but has its own address, which makes it a separate item with its
    // own group. It is declared outside the if because the line still reads it while drawing.
    zqDataPointArray indicator = array;
    if (indicatorPrecision >= 0) {
        indicator.precision = indicatorPrecision;
        CRPrimitive* average
            = chart->AddIndicator(&indicator)->AddPrimitive(layer, 0, 0, PRIMITIVE_CLOSE_LINE);
        average->Create(&indicator);
        // Precision 4 gives 10^-4 = 0.0001.
        average->SetPointValue(float(std::pow(10.0, -indicatorPrecision)));
    }
    // The window goes while the series it reads are still here.
    const auto drop = qScopeGuard([this] { cleanup(); });
    chart->UpdatePrimitivePositions();
    area->SetRect(QRect(0, 0, 500, 300));
    layer->SetRect(QRect(QPoint(50, 0), QPoint(449, 299)));
    layer->SetValueRange(minimum, maximum);
    // Keeps the whole range on the 300 pixels: Gold from 599 to 602 gets 100 pixels per unit.
    layer->SetScale(300 / (maximum - minimum));
    Graph::ValuesScales scales(layer);
    RecordingDevice device;
    {
        QPainter painter(&device);
        scales.Draw(painter, false);
    }
    // The left strip: the right one leaves the last value's row to its label.
    QStringList texts;
    for (const RecordingEngine::Text& text : device.engine.texts)
        if (text.baseline.x() < 50)
            texts << text.text;
    // Demands several labels first; with an empty list the pattern and duplicate checks would
    // prove nothing.
    QVERIFY2(texts.size() >= 3, qPrintable(texts.join(QLatin1Char(' '))));
    // With digits 2 the pattern is ^\d+\.\d{2}$. It needs a decimal point, so a row expecting 0
    // digits would not match.
    const QRegularExpression pattern(QStringLiteral("^\\d+\\.\\d{%1}$").arg(digits));
    for (const QString& text : texts)
        QVERIFY2(pattern.match(text).hasMatch(), qPrintable(texts.join(QLatin1Char(' '))));
    // No two labels alike: the step is no finer than a point of the instrument.
    const int count = int(texts.size());
    // removeDuplicates() changes the list, so the count is taken before it.
    texts.removeDuplicates();
    QCOMPARE(int(texts.size()), count);
}

// The right strip leaves the row of the last-value label to it; the left strip keeps its label.
void tst_ChartScales::lastValueRowIsLeftToItsLabel()
{
    std::vector<coreCalcDpa> points;
    zqDataPointArray array;
    CRGraphLayer* layer = ChartWithLine(points, array);
    m_current->GetArea(0)->SetRect(QRect(0, 0, 500, 300));
    layer->SetRect(QRect(QPoint(50, 0), QPoint(449, 299)));
    // The line's last close, 1.5, sits on a tick in the middle.
    layer->SetValueRange(1.45, 1.55);
    layer->SetScale(300 / 0.1);
    Graph::ValuesScales scales(layer);
    RecordingDevice device;
    {
        QPainter painter(&device);
        scales.Draw(painter, false);
    }
    QStringList left;
    QStringList right;
    for (const RecordingEngine::Text& text : device.engine.texts)
        (text.baseline.x() >= 450 ? right : left) << text.text;
    QVERIFY(left.contains(QStringLiteral("1.5000")));
    // The last value's row is at y 150, halfway up the strip. 1.5200 and 1.4800 are 60 pixels
    // above and below it, so they show that just that row is left out and not the neighbours.
    QVERIFY(!right.contains(QStringLiteral("1.5000")));
    QVERIFY(right.contains(QStringLiteral("1.5200")));
    QVERIFY(right.contains(QStringLiteral("1.4800")));
}

// The instrument caption stands right of the left strip when the chart shows one.
void tst_ChartScales::captionClearsTheLeftStrip()
{
    std::vector<coreCalcDpa> points;
    zqDataPointArray array;
    ChartWithLine(points, array);
    CRGraphWidget* chart = m_current;
    InstrumentPanel panel(chart->GetArea(0));
    panel.SetInstrumentName(QStringLiteral("EURUSD"));
    // Paints the panel on white and returns the first column with a coloured pixel, or -1 if
    // nothing was drawn. Columns are the outer loop, so the first hit is the leftmost; the mask
    // ignores the unused top byte of the pixel.
    const auto firstInk = [&] {
        QImage image(300, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            panel.Draw(painter);
        }
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    return x;
        return -1;
    };
    // A strip that is switched off has width 0, which gives the caption's own margin to compare
    // with.
    chart->SetScalesShown(false, true);
    QCOMPARE(chart->GetLeftScaleWidth(), 0);
    const int alone = firstInk();
    // The lower bound rules out the -1 of an empty picture, which would make the comparison below
    // meaningless.
    QVERIFY(alone >= 0 && alone <= 12);
    chart->SetScalesShown(true, true);
    QVERIFY(chart->GetLeftScaleWidth() > 20);
    // The caption must move by exactly the width of the strip and keep its margin.
    QCOMPARE(firstInk(), alone + chart->GetLeftScaleWidth());
    // The view-quotes link under it moves with it, where a click finds it.
    QImage window(chart->size(), QImage::Format_RGB32);
    {
        QPainter painter(&window);
        // The whole chart is drawn before the button's rectangle is read, so the position checked
        // is that of a painted window with both strips on.
        chart->DrawAll(painter, true);
    }
    // 10 is the link's left edge when there is no left strip.
    QCOMPARE(chart->GetViewQuotesButton()->GetRect().left(), 10 + chart->GetLeftScaleWidth());
}

QTEST_MAIN(tst_ChartScales)
#include "tst_chartscales.moc"
