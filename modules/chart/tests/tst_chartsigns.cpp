// Strategy-tester signs: the tester's series names, the sign pictures by code over a point, the
// zero line, hit tests and the protection of tester lines on a report chart.

#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/sign/cstsign.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/tests/chartseries.h"
#include "modules/chart/visitors/chartvisitors.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// The rows and columns of the image's painted pixels.
QRect Painted(const QImage& image)
{
    // A default QRect is null, and uniting it with a rectangle gives that rectangle, so the first
    // painted pixel alone sets the starting bounds.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                box |= QRect(x, y, 1, 1);
        }
    }
    // An image with no painted pixel returns a null QRect, which the tests read as nothing drawn.
    return box;
}

// Loads a sign picture by its index, the number CStSign::PictureOf returns: code 6 gives 4, which
// is st_order_long_2. There is no range check, so callers must pass 0 to 10; the -1 used for codes
// without a picture must never get here.
QImage Picture(int number)
{
    const char* names[] = { "st_open_long", "st_open_short", "st_close_deal", "st_order_long",
        "st_order_long_2", "st_order_short", "st_order_short_2", "st_order_move_long", "st_order_move_long_2",
        "st_order_move_short", "st_order_move_short_2" };
    return QImage(QStringLiteral(":/%1.png").arg(QLatin1String(names[number])));
}

// Point values are the sign codes; a rect of bottom row 99 maps value v to row 100 - trunc(v - (code - 50)).
const QRect kRect(0, 0, 100, 100);

} // namespace

// One fixture serves the whole run, while each test function and each data row gets a new chart
// from init() and loses it in cleanup(). Tests put series on that chart through Line() and then
// question CStSign or the chart visitors about them.
class tst_ChartSigns : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void names_data();
    void names();
    void testerSeries_data();
    void testerSeries();
    void picturesLoad();
    void signByCode_data();
    void signByCode();
    void hiddenPenDrawsNothing();
    void zeroLine_data();
    void zeroLine();
    void indexByValue();
    void testerLinesStayOnReportCharts_data();
    void testerLinesStayOnReportCharts();
    void testerLineVisitors_data();
    void testerLineVisitors();
    void testerSeriesVisitors();
    void layerZeroLine_data();
    void layerZeroLine();

private:
    // Adds a line whose points take the given values, in order, to the first layer of area 0. It
    // needs the chart made by init(). The chart line gets a plain pointer to the series; m_series
    // keeps the ownership.
    CRPrimitive* Line(const std::vector<double>& values, PRIMITIVE_TYPES type = PRIMITIVE_INDICATOR,
        const QString& name = QStringLiteral("St"));

    ChartFixture m_fixture;
    // A QWidget member is possible because QTEST_MAIN creates the application object before the
    // test object.
    QWidget m_host;
    // Becomes null by itself when the widget is destroyed, so cleanup() can tell whether there is
    // still a chart to delete.
    QPointer<CRGraphWidget> m_chart;
    // Owns the series behind the chart's lines. Growing the vector moves the unique_ptrs and not
    // the series, so pointers handed out earlier stay valid.
    std::vector<std::unique_ptr<ChartSeries>> m_series;
};

void tst_ChartSigns::initTestCase()
{
    QVERIFY(m_fixture.start());
}

void tst_ChartSigns::init()
{
    m_chart = m_fixture.create(&m_host);
    QVERIFY(m_chart);
}

void tst_ChartSigns::cleanup()
{
    // The chart goes first, because its lines were given plain pointers to the series released
    // just below. The check covers a failed init(), after which Qt Test still calls cleanup().
    if (m_chart)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_chart.data()));
    m_series.clear();
    m_fixture.core().clear();
}

CRPrimitive* tst_ChartSigns::Line(
    const std::vector<double>& values, PRIMITIVE_TYPES type, const QString& name)
{
    // All four prices of a bar get the same value, so the line shows v whichever price it is built
    // from.
    std::vector<ChartBar> bars;
    for (double v : values)
        bars.push_back({ v, v, v, v });
    m_series.push_back(std::make_unique<ChartSeries>(name, bars, 2));
    return AddChartLine(m_chart, m_chart->GetArea(0)->GetLayers().front(), m_series.back().get(), type);
}

// Matching is by the whole name and by case: "st" and "St 1" are rejected, and "St deal" is not
// also an "St" name. Deal, close and order names are all sign names, but the order names are not
// deal names.
void tst_ChartSigns::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("st");
    QTest::addColumn<bool>("stDeal");
    QTest::addColumn<bool>("sign");
    QTest::addColumn<bool>("signDeal");
    QTest::newRow("St") << "St" << true << false << false << false;
    QTest::newRow("St deal") << "St deal" << false << true << false << false;
    QTest::newRow("St, other case") << "st" << false << false << false << false;
    QTest::newRow("St longer") << "St 1" << false << false << false << false;
    QTest::newRow("Deal long") << "Deal long" << false << false << true << true;
    QTest::newRow("Close short") << "Close short" << false << false << true << true;
    QTest::newRow("Order long") << "Order long" << false << false << true << false;
    QTest::newRow("Order short") << "Order short" << false << false << true << false;
    QTest::newRow("empty") << "" << false << false << false << false;
}

void tst_ChartSigns::names()
{
    QFETCH(QString, name);
    // The converted text stays in a local variable because c_str() points into it, and each check
    // below uses that pointer.
    const std::u16string text = name.toStdU16String();
    QFETCH(bool, st);
    QFETCH(bool, stDeal);
    QFETCH(bool, sign);
    QFETCH(bool, signDeal);
    QCOMPARE(CStSign::IsStName(text.c_str()), st);
    QCOMPARE(CStSign::IsStDealName(text.c_str()), stDeal);
    QCOMPARE(CStSign::IsSignName(text.c_str()), sign);
    QCOMPARE(CStSign::IsSignDealName(text.c_str()), signDeal);
    QVERIFY(!CStSign::IsStName(nullptr));
}

// Here the name alone is not enough, unlike in names(): the same "St" is accepted as type 0 or 2
// and refused as type 1. The numbers are cast to PRIMITIVE_TYPES by the test.
void tst_ChartSigns::testerSeries_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("st");
    QTest::addColumn<bool>("stDeal");
    QTest::newRow("line St") << 0 << "St" << true << false;
    QTest::newRow("dots St") << 2 << "St" << true << false;
    QTest::newRow("histogram St") << 1 << "St" << false << false;
    QTest::newRow("line St deal") << 0 << "St deal" << false << true;
    QTest::newRow("candles St deal") << 5 << "St deal" << false << false;
    QTest::newRow("line EURUSD") << 0 << "EURUSD" << false << false;
}

void tst_ChartSigns::testerSeries()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(bool, st);
    QFETCH(bool, stDeal);
    CRPrimitive* line = Line({ 1, 2 }, PRIMITIVE_TYPES(type), name);
    QCOMPARE(CStSign::IsSt(line), st);
    QCOMPARE(CStSign::IsStDeal(line), stDeal);
}

void tst_ChartSigns::picturesLoad()
{
    // The bound must equal the number of names in Picture(); a picture added there needs this loop
    // extended.
    for (int i = 0; i < 11; ++i)
        QVERIFY2(!Picture(i).isNull(), qPrintable(QString::number(i)));
    QCOMPARE(CStSign().GetSignHeight(), QPixmap(QStringLiteral(":/st_open_long.png")).height());
}

void tst_ChartSigns::signByCode_data()
{
    QTest::addColumn<int>("code");
    // Index for Picture(), or -1 when the code has no sign.
    QTest::addColumn<int>("picture");
    // 0 below the point, 1 centred on it, 2 above it, 13 none.
    QTest::addColumn<QString>("place");
    QTest::newRow("0 open long") << 0 << 0 << "below";
    QTest::newRow("1 close") << 1 << 2 << "centred";
    QTest::newRow("2 open short") << 2 << 1 << "above";
    // Codes 1, 3 and 4 share picture 2, so the picture cannot be taken back to a single code.
    QTest::newRow("3 close") << 3 << 2 << "centred";
    QTest::newRow("4 close") << 4 << 2 << "centred";
    QTest::newRow("5 order long") << 5 << 3 << "below";
    QTest::newRow("6 order long 2") << 6 << 4 << "above";
    QTest::newRow("8 move long 2") << 8 << 8 << "above";
    QTest::newRow("9 order short") << 9 << 5 << "above";
    QTest::newRow("12 move short 2") << 12 << 10 << "below";
    QTest::newRow("13 none") << 13 << -1 << "none";
    QTest::newRow("20 none") << 20 << -1 << "none";
}

// Draws one sign on a transparent image and compares the bounds of what was painted with the
// bounds of the picture drawn by itself, moved to the expected place. Only the bounds are
// compared, not the pixels.
void tst_ChartSigns::signByCode()
{
    QFETCH(int, code);
    QFETCH(int, picture);
    QFETCH(QString, place);
    QCOMPARE(CStSign::PictureOf(code), picture);
    // The point's value is the code itself, which is how a sign series tells the drawing which
    // picture to take.
    CRPrimitive* line = Line({ double(code) });
    const CStSign sign;
    QImage image(100, 120, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The base value follows the code, so that the point lands on row 50 in every data row. For
    // code 12 the base is -38, the distance is 12 + 38 = 50, and the row is 100 - 50 = 50.
    const int y = sign.Draw(painter, line, kRect, 40, 0, 1.0, code - 50);
    painter.end();
    // The row is returned for codes without a picture too, so this check comes before the "none"
    // branch.
    QCOMPARE(y, 50);
    const QRect box = Painted(image);
    const int h = sign.GetSignHeight();
    QCOMPARE(sign.IsSignDown(line, 0), place == QStringLiteral("above"));
    // This branch has to return, because the picture number is -1 here and Picture() would read
    // outside its array.
    if (place == QStringLiteral("none")) {
        QVERIFY(box.isNull());
        QVERIFY(!sign.PtInSign(line, 0, 40, y, QPoint(40, y)));
        return;
    }
    // The picture's own transparent margins shrink the painted bounds, so the expected box is
    // measured from a drawn copy instead of being taken as 11 by h.
    QImage own(11, h, QImage::Format_ARGB32);
    own.fill(Qt::transparent);
    QPainter(&own).drawImage(0, 0, Picture(picture));
    // With a height of 11, for example, a sign below the point starts at row 50, one above it at
    // 50 - 11 = 39, and a centred one at 50 - 5 = 45.
    const int top = place == QStringLiteral("below") ? y
        : place == QStringLiteral("above")           ? y - h
                                                     : y - h / 2;
    // 40 - 11 / 2 is 35, so the 11 columns run from 35 to 45 with the point's column 40 in the
    // middle.
    QCOMPARE(box, Painted(own).translated(40 - 11 / 2, top));
    // The hit box stands where the picture stands, centred ones taken as drawn below.
    const int hitTop = place == QStringLiteral("above") ? y - h : y;
    QVERIFY(sign.PtInSign(line, 0, 40, y, QPoint(40, hitTop)));
    // Column 45 and row hitTop + h - 1 are the last ones inside the hit box; one step further in
    // either direction must miss.
    QVERIFY(sign.PtInSign(line, 0, 40, y, QPoint(40 + 5, hitTop + h - 1)));
    QVERIFY(!sign.PtInSign(line, 0, 40, y, QPoint(40 + 6, hitTop)));
    QVERIFY(!sign.PtInSign(line, 0, 40, y, QPoint(40, hitTop + h)));
}

void tst_ChartSigns::hiddenPenDrawsNothing()
{
    CRPrimitive* line = Line({ 0.0 });
    // Code 0 normally has a picture, so an empty image can only come from the pen type. Draw still
    // returns the point's row, 100 - 50 = 50.
    line->SetPenType(0);
    QImage image(100, 120, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QCOMPARE(CStSign().Draw(painter, line, kRect, 40, 0, 1.0, -50), 50);
    painter.end();
    QVERIFY(Painted(image).isNull());
}

// The limits count as inside the range, so a window that only touches zero at its top or bottom
// still gets the line. The rows column is the painted height, with 0 for no line.
void tst_ChartSigns::zeroLine_data()
{
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("lower");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("rows");
    QTest::newRow("spans zero") << 5.0 << -5.0 << false << 1;
    QTest::newRow("upper is zero") << 0.0 << -5.0 << false << 1;
    QTest::newRow("lower is zero") << 5.0 << 0.0 << false << 1;
    QTest::newRow("above zero") << 5.0 << 1.0 << false << 0;
    QTest::newRow("below zero") << -1.0 << -5.0 << false << 0;
    QTest::newRow("selected is wider") << 5.0 << -5.0 << true << 3;
}

void tst_ChartSigns::zeroLine()
{
    QFETCH(double, upper);
    QFETCH(double, lower);
    QFETCH(bool, selected);
    QFETCH(int, rows);
    CRPrimitive* line = Line({ 1.0 });
    line->SetSelected(selected);
    // The image is larger than kRect, so that a line running past the rectangle's last column, 99,
    // can be seen.
    QImage image(120, 120, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Zero lies at row 99 + 1 - trunc(0 - (-30)) = 70.
    CStSign().DrawZeroLine(painter, line, kRect, 1.0, -30, upper, lower, QColor(Qt::red));
    painter.end();
    const QRect box = Painted(image);
    QCOMPARE(box.isNull() ? 0 : box.height(), rows);
    if (rows == 0)
        return;
    // For the selected line of three rows, 69 to 71, the middle is still row 70, so widening must
    // not shift the line.
    QCOMPARE(box.center().y(), 70);
    QVERIFY(box.left() <= 0 && box.right() >= 100);
    // The alpha byte is masked off on both sides, which leaves only red, green and blue to
    // compare. A selected line takes the colour passed in, an unselected one the line's own down
    // colour.
    const QRgb colour = image.pixel(50, 70) & 0xFFFFFF;
    QCOMPARE(colour, selected ? QRgb(0xFF0000) : QRgb(line->GetColorDown().rgb() & 0xFFFFFF));
}

void tst_ChartSigns::indexByValue()
{
    CRPrimitive* line = Line({ 1.5, 2.5, 3.5, 2.5, 0.1 + 0.2 });
    // The first match wins: 2.5 stands at indexes 1 and 3, and a search from 0 gives 1.
    QCOMPARE(CStSign::GetIndexOnIntervalByValue(line, 0, 5, 2.5), 1);
    QCOMPARE(CStSign::GetIndexOnIntervalByValue(line, 2, 5, 2.5), 3);
    // The end of the interval is not searched: from 2 to 3 only index 2, with 3.5, is looked at,
    // although index 3 holds 2.5.
    QCOMPARE(CStSign::GetIndexOnIntervalByValue(line, 2, 3, 2.5), -1);
    // Equal within the double comparison's relative step.
    QCOMPARE(CStSign::GetIndexOnIntervalByValue(line, 0, 5, 0.3), 4);
    QCOMPARE(CStSign::GetIndexOnIntervalByValue(line, 0, 5, 0.3001), -1);
}

// Only the two conditions together protect a line: the chart is a report chart and the line is
// flagged as the tester's.
void tst_ChartSigns::testerLinesStayOnReportCharts_data()
{
    QTest::addColumn<bool>("report");
    QTest::addColumn<bool>("flagged");
    QTest::addColumn<bool>("deletable");
    QTest::newRow("report chart, tester line") << true << true << false;
    QTest::newRow("report chart, other line") << true << false << true;
    QTest::newRow("chart, tester line") << false << true << true;
}

void tst_ChartSigns::testerLinesStayOnReportCharts()
{
    QFETCH(bool, report);
    QFETCH(bool, flagged);
    QFETCH(bool, deletable);
    m_chart->SetReportChart(report);
    CRPrimitive* line = Line({ 1.0 });
    line->SetSysTester(flagged);
    QCOMPARE(CStSign::MayBeDeleted(line), deletable);
    QVERIFY(CStSign::MayBeDeleted(nullptr));

    // The Delete key removes the selected line only where it may go.
    line->SetSelected(true);
    QTest::keyClick(m_chart, Qt::Key_Delete);
    std::vector<CRPrimitive*> lines;
    m_chart->GetAllPrimitives(lines, true);
    // The line may be destroyed by now, so its pointer is only compared with the list and never
    // followed.
    QCOMPARE(std::count(lines.begin(), lines.end(), line), deletable ? 0 : 1);
}

// The two answers depend on different things: selectedTester on the selection and the flag
// whatever the chart, reportTester on the chart and the flag whatever the selection.
void tst_ChartSigns::testerLineVisitors_data()
{
    QTest::addColumn<bool>("report");
    QTest::addColumn<bool>("flagged");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("selectedTester");
    QTest::addColumn<bool>("reportTester");
    QTest::newRow("report chart, selected tester line") << true << true << true << true << true;
    QTest::newRow("report chart, tester line") << true << true << false << false << true;
    QTest::newRow("chart, selected tester line") << false << true << true << true << false;
    QTest::newRow("report chart, selected other line") << true << false << true << false << false;
}

// A tester line in area 0, layer 0: found by its own area and layer index only.
void tst_ChartSigns::testerLineVisitors()
{
    QFETCH(bool, report);
    QFETCH(bool, flagged);
    QFETCH(bool, selected);
    QFETCH(bool, selectedTester);
    QFETCH(bool, reportTester);
    m_chart->SetReportChart(report);
    CRPrimitive* line = Line({ 1.0 });
    line->SetSysTester(flagged);
    line->SetSelected(selected);
    Graph::FindSelAndSysTesterPrim selection;
    QCOMPARE(Graph::WalkPrimitives(m_chart, selection).found, selectedTester);
    // Index 1 is the counter-check: the line sits in area 0 and layer 0, so both visitors must
    // come back empty for it.
    for (int index : { 0, 1 }) {
        Graph::FindSysTesterPrimInArea area { index };
        Graph::FindSysTesterPrimInLayer layer { index };
        QCOMPARE(Graph::WalkPrimitives(m_chart, area).found, reportTester && index == 0);
        QCOMPARE(Graph::WalkPrimitives(m_chart, layer).found, reportTester && index == 0);
    }
}

// The first series and deal series of types 0 and 2 are the tester's; a type-1 "St" is not.
void tst_ChartSigns::testerSeriesVisitors()
{
    Graph::FindStPrim none;
    Graph::FindStIndicator noGroup;
    // The walk fills in the visitor it is given, and && makes it run before none.stDeal is read.
    QVERIFY(!Graph::WalkPrimitives(m_chart, none).st && !none.stDeal);
    QVERIFY(!Graph::WalkPrimitives(m_chart, noGroup).found);

    Line({ 1.0 }, PRIMITIVE_DOTS, QStringLiteral("St"));
    CRPrimitive* deal = Line({ 1.0 }, PRIMITIVE_INDICATOR, QStringLiteral("St deal"));
    CRPrimitive* st = Line({ 1.0 }, PRIMITIVE_HISTOGRAM, QStringLiteral("St"));
    Line({ 1.0 }, PRIMITIVE_INDICATOR, QStringLiteral("St"));
    Graph::FindStPrim found;
    Graph::WalkPrimitives(m_chart, found);
    QCOMPARE(found.st, st);
    QCOMPARE(found.stDeal, deal);
    Graph::FindStIndicator group;
    QCOMPARE(Graph::WalkPrimitives(m_chart, group).found, deal->GetIndicator());
}

// The zero line needs the tester's name, the histogram type and values on both sides of zero; each
// of the other rows takes one of these away.
void tst_ChartSigns::layerZeroLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("low");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("tester histogram across zero") << "St" << int(PRIMITIVE_HISTOGRAM) << -2.0 << true;
    QTest::newRow("tester histogram above zero") << "St" << int(PRIMITIVE_HISTOGRAM) << 1.0 << false;
    QTest::newRow("other histogram") << "MACD" << int(PRIMITIVE_HISTOGRAM) << -2.0 << false;
    QTest::newRow("tester series as a line") << "St" << int(PRIMITIVE_INDICATOR) << -2.0 << false;
}

// A painted window: the tester histogram's zero row is drawn across its layer in its colour.
void tst_ChartSigns::layerZeroLine()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(double, low);
    QFETCH(bool, drawn);
    m_chart->resize(600, 400);
    std::vector<double> values;
    for (int i = 0; i < 6; ++i)
        values.push_back(i % 2 ? 3.0 : low);
    Line(values, PRIMITIVE_TYPES(type), name);
    m_chart->UpdatePrimitivePositions();
    QImage image(m_chart->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    m_chart->DrawAll(painter, true);
    painter.end();
    const CRGraphLayer* layer = m_chart->GetArea(0)->GetLayers().front();
    const QRect rect = layer->GetRect();
    // The same mapping as for kRect, with the layer's own minimum and scale, which are read after
    // the drawing. With a bottom of 299, a minimum of -2 and a scale of 50, zero lies at 300 - 100
    // = row 200.
    const int y = rect.bottom() + 1 - int(std::trunc((0 - layer->GetValueMin()) * layer->GetScale()));
    int run = 0;
    // When the layer's range leaves zero out, the row can fall outside the layer; then no pixel is
    // read and the run stays 0.
    if (rect.top() <= y && y <= rect.bottom()) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            run += (image.pixel(x, y) & 0xFFFFFF) == 0xC01010;
    }
    // A drawn line has to colour every column of the layer. Without one, fewer than half may
    // match, which leaves room for other marks of that colour crossing the row.
    if (drawn)
        QCOMPARE(run, rect.width());
    else
        QVERIFY2(run < rect.width() / 2, qPrintable(QString::number(run)));
}

// Creates the QApplication that widgets and pixmaps need. The .moc file has to be included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_ChartSigns)
#include "tst_chartsigns.moc"
