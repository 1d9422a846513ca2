/*
 * Paints trade positions and orders of a test desk into images and reads single pixels back, then
 * follows a chart's trade settings through saving, loading, defaults and the property page. A
 * drawing test fills the desk, calls Reload so that the trade module builds its objects, and then
 * Paint; hit tests depend on a preceding Paint because an object is not hit before it was drawn.
 * One chart widget and its layer are shared by the class, while init gives each test a new desk,
 * the same scale and default settings, and cleanup empties the module again.
 */
#include "api/dataitemrecords.h"
#include "api/mainwindowmessages.h"
#include "api/propertyrecords.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/skin/cskin.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/trade/ctradeorder.h"
#include "modules/chart/trade/ctradeposcorr.h"
#include "modules/chart/trade/ctradeposition.h"
#include "modules/chart/trade/tradeprop.h"
#include "testsupport/fixtures/fixturetradedesk.h"
#include "testsupport/serializerfile.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {
constexpr int kTp = 0x10000;
constexpr int kSl = 0x10001;
// Background of the test images, so a white pixel means nothing was painted there. RGB32 pixels
// read back with alpha 255, as qRgb gives them, so the two compare directly.
const QRgb kWhite = qRgb(255, 255, 255);

// The zone colour (165, 187, 208) at alpha 51 over white.
QRgb ZoneOverWhite()
{
    // Division truncates toward zero, so about half the divisor is added with the sign of the
    // product to round to nearest. For 165: -90 * 51 = -4590, less 127 is -4717, over 255 gives
    // -18, so 237. The whole colour becomes (237, 241, 246).
    auto blend = [](int c) { return 255 + ((c - 255) * 51 + (c < 255 ? -127 : 127)) / 255; };
    return qRgb(blend(165), blend(187), blend(208));
}

bool Near(QRgb a, QRgb b)
{
    // One step per channel absorbs rounding in the painter's blending; alpha is ignored.
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1
        && std::abs(qBlue(a) - qBlue(b)) <= 1;
}

int CountColour(const QImage& image, const QRect& area, QRgb colour)
{
    int n = 0;
    // QRect's bottom and right still belong to the rectangle, hence <=. Pixels outside the image
    // are skipped, and Near decides, so colours one step off are counted too.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.rect().contains(x, y) && Near(image.pixel(x, y), colour))
                ++n;
    return n;
}

// The close prices of an instrument's data item, as the core hands them to the chart.
struct Series
{
    // array holds a pointer into points, so a Series must not be copied, and points must not grow
    // once the constructor is done.
    zqDataPointArray array;
    std::vector<coreCalcDpa> points;

    Series(const QString& name, int n, double value)
    {
        // The zeros also end the two names, which are copied below without a terminator.
        std::memset(&array, 0, sizeof array);
        std::memcpy(array.name.name, name.utf16(), size_t(name.size()) * 2);
        std::memcpy(array.name.type, "Bid", 3);
        array.name.period = { 'D', 1, 0 };
        // The series stands for its own data item: the chart test passes the same address to
        // AddIndicator and as the line's handle.
        array.item = this;
        array.pointSize = int32_t(sizeof(coreCalcDpa));
        array.precision = 5;
        array.weight = 1;
        array.typePen = 1;
        int64_t t = 86400 * 1000;
        for (int i = 0; i < n; ++i, t += 86400)
            points.push_back({ t, value, value, value, value, 1 });
        // Taken after the loop: push_back may move the vector's storage and would leave an earlier
        // pointer dangling.
        array.points = reinterpret_cast<unsigned char*>(points.data());
        array.count = int32_t(points.size());
    }
};

// A translation of the chart's zone that wins over the registered English texts.
class German : public QTranslator
{
public:
    // A translator without loaded data counts as empty, and Qt then announces no language change
    // when it is installed.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* key, const char*, int) const override
    {
        if (QByteArray(context) == "CTranslateGraphic" && QByteArray(key) == "G0090")
            return QStringLiteral("Offene Positionen zeigen");
        // A null string tells Qt that this translator has no answer, so the search goes on and
        // other texts keep their registered form.
        return QString();
    }
};
} // namespace

// Trade objects painted into images of a chart layer of 400 x 300 pixels whose prices run from
// 1.0 at the bottom to 1.3 at the top (one pixel per 0.001), and the charts' trade settings.
class tst_ChartTradeView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void positionLineButtonAndDescription_data();
    void positionLineButtonAndDescription();
    void offScreenPositions_data();
    void offScreenPositions();
    void lineHitBand_data();
    void lineHitBand();
    void selectedAndLinkedStripes();
    void orderZones_data();
    void orderZones();
    void orderStatusesShown_data();
    void orderStatusesShown();
    void corridorBandAndLines_data();
    void corridorBandAndLines();
    void corridorTitles();
    void corridorToolTip();
    void cornerPicturesAfterSkin();
    void chartsOfTheInstrumentShowItsPositions();

    void newChartDefaults();
    void desktopNodeHoldsTheSettings();
    void nodeWithOneAttributeChangesOneField();
    void saveAsDefaultReachesTheNextChart_data();
    void saveAsDefaultReachesTheNextChart();
    void applyAndCancelThePage();
    void textsFollowTheLanguage();

private:
    CTradeModule* Trade() const { return ChartFixture::module()->GetTradeModule(); }
    void* Chart() const { return static_cast<QWidget*>(m_widget); }
    // Returns the module's own record, so a test that writes through it changes what the next
    // Paint shows.
    TradeProp* Settings() const { return Trade()->FindProperty(Chart()); }
    // init makes a new desk for each test, so the dealing interface is asked for again before the
    // trade data is read. cleanup calls this once more when the desk has gone.
    void Reload()
    {
        Trade()->GetDealingInterface();
        Trade()->GetTradeData(false);
    }
    QImage Paint()
    {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(kWhite);
        QPainter painter(&image);
        // Backgrounds of all positions come first, in a pass of their own, so that the band of one
        // cannot cover the line of another.
        for (CTradePosition* position : Trade()->Positions()) {
            // save and restore keep the pen, brush or clipping set by one object from reaching the
            // next.
            painter.save();
            position->Draw_Bg(painter, m_layer);
            painter.restore();
        }
        for (CTradePosition* position : Trade()->Positions()) {
            painter.save();
            position->Draw(painter, m_layer);
            painter.restore();
        }
        // Orders come last and lie over the positions where they meet.
        for (CTradeOrder* order : Trade()->Orders()) {
            painter.save();
            order->Draw(painter, m_layer, true);
            painter.restore();
        }
        return image;
    }

    // Members are destroyed from the last to the first: the desk, built on this fixture's core,
    // goes before the host, and the fixture goes last.
    ChartFixture m_chart;
    std::unique_ptr<QWidget> m_host;
    CRGraphWidget* m_widget = nullptr;
    CRGraphLayer* m_layer = nullptr;
    std::unique_ptr<FixtureTradeDesk> m_desk;
};

void tst_ChartTradeView::initTestCase()
{
    QVERIFY(m_chart.start());
    // Hands messages delivered by the test core to the module's global entry point, with the
    // arguments unchanged.
    m_chart.core().setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    m_host = std::make_unique<QWidget>();
    m_host->resize(400, 300);
    m_widget = m_chart.create(m_host.get());
    QVERIFY(m_widget);
    // Borrowed from the chart and not owned: usable as long as m_widget keeps its first area and
    // that area's first layer.
    m_layer = m_widget->GetArea(0)->GetLayers().at(0);
}

void tst_ChartTradeView::init()
{
    m_desk = std::make_unique<FixtureTradeDesk>(m_chart.core());
    m_layer->SetRect(QRect(0, 0, 400, 300));
    // A price p falls on row (1.3 - p) * 1000: 1.2 on row 100, 1.15 on row 150, 1.29 on row 10.
    // The pixel checks count on this scale, so it is set anew before each test.
    m_layer->SetValueRange(1.0, 1.3);
    m_layer->SetScale(1000);
    *Settings() = TradeProp(ChartFixture::module());
}

void tst_ChartTradeView::cleanup()
{
    // The order matters: the trade objects go first, then the desk's entry in the core, then the
    // desk itself, and the reload runs with no desk to read from.
    Trade()->ClearTradePrimitives();
    m_chart.core().removePeers("DEALING");
    m_desk.reset();
    Reload();
    m_chart.core().clear();
}

void tst_ChartTradeView::cleanupTestCase()
{
    // Runs after the last cleanup, when no test desk is left; the module has to answer the stop
    // with 0.
    QCOMPARE(ChartFixture::send(CORE_STOP_MODULE), 0);
}

void tst_ChartTradeView::positionLineButtonAndDescription_data()
{
    // Amounts count in millions and are negative when sold: 0.1 reads as 100,000 in the
    // description.
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("price");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("buttonTop");
    QTest::addColumn<QRgb>("colour");
    // The button sits above the line (row − 3 − 16), or below it near the top edge (row + 3).
    QTest::newRow("bought") << 0.1 << 1.2 << 100 << 81 << qRgb(132, 185, 231);
    QTest::newRow("sold") << -0.1 << 1.2 << 100 << 81 << qRgb(157, 225, 145);
    // Above the line the button would start at 10 - 3 - 16 = -9, outside the layer, so it goes
    // below to 10 + 3 = 13.
    QTest::newRow("near the top") << 0.1 << 1.29 << 10 << 13 << qRgb(132, 185, 231);
}

void tst_ChartTradeView::positionLineButtonAndDescription()
{
    QFETCH(double, amount);
    QFETCH(double, price);
    QFETCH(int, row);
    QFETCH(int, buttonTop);
    QFETCH(QRgb, colour);
    m_desk->AddAccount("demo");
    m_desk->AddPosition(m_desk->Position(0, "EUR/USD", amount, price));
    Reload();
    const QImage image = Paint();
    CTradePosition* position = Trade()->Positions().at(0);
    QCOMPARE(position->GetOffScreenState(), int(CTradePrimitive::Visible));
    QCOMPARE(position->GetLastRow(), row);
    // Across the whole layer, two pixels wide.
    QCOMPARE(image.pixel(0, row), colour);
    QCOMPARE(image.pixel(200, row), colour);
    QCOMPARE(image.pixel(200, row + 3), kWhite);
    const QRect button = position->GetCloseButtonRect(m_layer);
    // 18 by 16 pixels, with 4 free columns to the right edge: 378 + 18 + 4 = 400.
    QCOMPARE(button, QRect(378, buttonTop, 18, 16));
    const QImage picture(QStringLiteral(":/btnCloseDealNormal.png"));
    // The RGB32 image has no alpha channel and reads back as opaque, so the picture's pixel is
    // made opaque too.
    QCOMPARE(image.pixel(button.left() + 3, button.top() + 3), picture.pixel(3, 3) | 0xff000000);
    QVERIFY(position->ContainsButton(button.center(), m_layer));
    QVERIFY(!position->ContainsButton(button.topLeft() - QPoint(1, 0), m_layer));
    // The flag tells press from release. A press on the button gives ButtonPressed and a release
    // over it ButtonOver; a point elsewhere returns false and sets the state back to ButtonNone.
    QVERIFY(position->mousePressOnBtnCloseDeal(button.center(), m_layer, true));
    QCOMPARE(position->GetStateBtnCloseDeal(), int(CTradePosition::ButtonPressed));
    QVERIFY(position->mousePressOnBtnCloseDeal(button.center(), m_layer, false));
    QCOMPARE(position->GetStateBtnCloseDeal(), int(CTradePosition::ButtonOver));
    QVERIFY(!position->mousePressOnBtnCloseDeal(QPoint(10, 10), m_layer, true));
    QCOMPARE(position->GetStateBtnCloseDeal(), int(CTradePosition::ButtonNone));
    // The description in black on the button's rows, ending 3 pixels before the button.
    const QRect text(0, button.top(), button.left(), button.height());
    // Start values that no pixel can give: without dark text right stays -1, left stays 400, and
    // the first check after the scan fails.
    int right = -1;
    int left = 400;
    // Only nearly black pixels count, with a grey below 60; the buy and sell line colours are far
    // lighter and cannot pass for text.
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = 0; x < button.left(); ++x)
            if (qGray(image.pixel(x, y)) < 60) {
                right = std::max(right, x);
                left = std::min(left, x);
            }
    // With the button at 378 the last dark column has to be 372 to 374: a glyph may end up to two
    // columns short of the text's right edge.
    QVERIFY2(
        right >= button.left() - 3 - 3 && right <= button.left() - 4, qPrintable(QString::number(right)));
    // The text is set against the button, so it leaves the left hundred columns free.
    QVERIFY(left > 100);
    QCOMPARE(position->GetDescription(),
        amount > 0 ? QStringLiteral("Bought 100,000 EUR at ") + QString::number(price, 'f', 5)
                   : QStringLiteral("Sold 100,000 EUR at ") + QString::number(price, 'f', 5));
}

void tst_ChartTradeView::offScreenPositions_data()
{
    QTest::addColumn<double>("price");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("buttonTop");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("hit");
    // State 2 is above the price range, 1 below it. The button keeps 4 pixels from the edge: top
    // 4, or 300 - 4 - 16 = 280. The hit square is 16 by 16 pixels in columns 380 to 395, with
    // first as its top row.
    const struct
    {
        const char* name;
        double price;
        int state;
        int top;
        int first;
    } sides[] = { { "above", 1.4, 2, 4, 36 }, { "below", 0.9, 1, 280, 264 } };
    for (const auto& side : sides) {
        // The last row is inclusive: 36 runs to 51, and 264 to 279.
        const int last = side.first + 15;
        // Two opposite corners inside, and one point a single pixel beyond each side, which pins
        // the square down exactly.
        const struct
        {
            const char* name;
            QPoint point;
            bool hit;
        } points[] = {
            { "first corner", QPoint(380, side.first), true },
            { "last corner", QPoint(395, last), true },
            { "left of it", QPoint(379, side.first), false },
            { "right of it", QPoint(396, last), false },
            { "over it", QPoint(385, side.first - 1), false },
            { "under it", QPoint(385, last + 1), false },
        };
        for (const auto& p : points)
            QTest::addRow("%s, %s", side.name, p.name)
                << side.price << side.state << side.top << p.point << p.hit;
    }
}

void tst_ChartTradeView::offScreenPositions()
{
    QFETCH(double, price);
    QFETCH(int, buttonTop);
    QFETCH(QPoint, point);
    m_desk->AddAccount("demo");
    m_desk->AddPosition(m_desk->Position(0, "EUR/USD", 0.1, price));
    Reload();
    const QImage image = Paint();
    CTradePosition* position = Trade()->Positions().at(0);
    // QTEST compares with the named column of the current row directly, so state needs no QFETCH.
    QTEST(position->GetOffScreenState(), "state");
    QCOMPARE(position->GetCloseButtonRect(m_layer).top(), buttonTop);
    // No line anywhere.
    QCOMPARE(CountColour(image, QRect(0, 0, 300, 300), qRgb(132, 185, 231)), 0);
    QTEST(position->Contains(point, m_layer), "hit");
}

void tst_ChartTradeView::lineHitBand_data()
{
    // The band reaches 4 rows to each side of the line, nine rows in all; the data holds the last
    // hit and the first miss on both sides.
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("hit");
    QTest::newRow("5 above") << -5 << false;
    QTest::newRow("4 above") << -4 << true;
    QTest::newRow("on the line") << 0 << true;
    QTest::newRow("4 below") << 4 << true;
    QTest::newRow("5 below") << 5 << false;
}

void tst_ChartTradeView::lineHitBand()
{
    QFETCH(int, offset);
    QFETCH(bool, hit);
    m_desk->AddAccount("demo");
    m_desk->AddPosition(m_desk->Position(0, "EUR/USD", 0.1, 1.2));
    // 1.25 falls on row 50 and the position on row 100, far enough apart for the two bands not to
    // overlap.
    m_desk->AddOrder(m_desk->Order(0, "EUR/USD", kTp, 0.1, 1.25, 0));
    Reload();
    CTradePosition* position = Trade()->Positions().at(0);
    CTradeOrder* order = Trade()->Orders().at(0);
    // Nothing is hit before it was drawn on the layer.
    QVERIFY(!position->Contains(QPoint(50, 100), m_layer));
    QVERIFY(!order->Contains(QPoint(50, 50), m_layer));
    // The picture itself is not needed; painting is what lets the objects be hit afterwards.
    Paint();
    QCOMPARE(position->Contains(QPoint(50, 100 + offset), m_layer), hit);
    QCOMPARE(position->IsUnderMouse(QPoint(50, 100 + offset), m_layer), hit);
    QCOMPARE(order->Contains(QPoint(50, 50 + offset), m_layer), hit);
}

void tst_ChartTradeView::selectedAndLinkedStripes()
{
    m_desk->AddAccount("demo");
    m_desk->AddPosition(m_desk->Position(0, "EUR/USD", 0.1, 1.2));
    m_desk->AddPosition(m_desk->Position(0, "GBP/USD", 0.1, 1.1));
    Reload();
    // The first position is selected, the second only linked; the two marks differ in colour and
    // in distance from the line.
    Trade()->SelectOne(Trade()->Positions()[0]);
    Trade()->Positions()[1]->SetLinked(true);
    const QImage image = Paint();
    const QRgb selected = qRgb(255, 153, 143);
    const QRgb linked = qRgb(255, 199, 143);
    // The selected line of width 2 has stripes 2 pixels above and below.
    QCOMPARE(image.pixel(50, 98), selected);
    QCOMPARE(image.pixel(50, 102), selected);
    QCOMPARE(image.pixel(50, 100), qRgb(132, 185, 231));
    // The linked stripes lie 1 pixel off the line: the line of width 2 covers the upper one.
    QCOMPARE(image.pixel(50, 199), qRgb(132, 185, 231));
    QCOMPARE(image.pixel(50, 201), linked);
    // Counts one column over the full height. The linked colour differs by 46 in green, so Near
    // keeps the second position's stripes out of this count.
    QCOMPARE(CountColour(image, QRect(0, 0, 1, 300), selected), 4);
}

void tst_ChartTradeView::orderZones_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("above");
    // A profit limit lies beyond the open price in the winning direction, so its zone is above the
    // line for a bought position and below it for a sold one; a loss limit is the reverse.
    QTest::newRow("profit limit of a bought position") << 0.1 << 0 << true;
    QTest::newRow("loss limit of a bought position") << 0.1 << 1 << false;
    QTest::newRow("profit limit of a sold position") << -0.1 << 0 << false;
    QTest::newRow("loss limit of a sold position") << -0.1 << 1 << true;
}

void tst_ChartTradeView::orderZones()
{
    QFETCH(double, amount);
    QFETCH(int, kind);
    QFETCH(bool, above);
    m_desk->AddAccount("demo");
    // The limit at 1.15 falls on row 150, the middle of the layer, so rows 20 and 280 give one
    // probe on each side.
    m_desk->AddOrder(m_desk->Order(0, "EUR/USD", kTp, amount, 1.15, kind, 1, 0, 0, 25.5));
    Reload();
    const QImage image = Paint();
    const QRgb zone = ZoneOverWhite();
    QVERIFY2(
        Near(image.pixel(10, above ? 20 : 280), zone), qPrintable(QString::number(image.pixel(10, 20), 16)));
    QCOMPARE(image.pixel(10, above ? 280 : 20), kWhite);
    // The zone starts right next to the line, so the neighbouring row is already tinted.
    QVERIFY(Near(image.pixel(10, above ? 149 : 151), zone));
    // The order's line in the zone colour, its label above the line and 26 pixels before the edge.
    QCOMPARE(image.pixel(10, 150), qRgb(165, 187, 208));
    // The label is found by its darkness in the 20 rows above the line. The zone has a grey of
    // about 240, so the limit of 225 leaves it out and still catches smoothed text.
    int right = -1;
    for (int y = 130; y < 150; ++y)
        for (int x = 0; x < 400; ++x)
            if (qGray(image.pixel(x, y)) < 225)
                right = std::max(right, x);
    QVERIFY2(right > 350 && right <= 400 - 26, qPrintable(QString::number(right)));
    QCOMPARE(Trade()->Orders()[0]->GetToolTipInfo(),
        (kind ? QStringLiteral("Losses limitations ") : QStringLiteral("Profit limitations "))
            + QStringLiteral("$25.50"));
}

void tst_ChartTradeView::orderStatusesShown_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<int>("pen");
    // By default done and removed orders are not shown. Status 0 has the colour of an active order
    // but the pen of a pending one.
    QTest::newRow("no status") << 0 << true << qRgb(170, 255, 0) << 4;
    QTest::newRow("active") << 1 << true << qRgb(170, 255, 0) << 2;
    QTest::newRow("done") << 2 << false << qRgb(170, 170, 127) << 3;
    QTest::newRow("removed") << 3 << false << qRgb(211, 211, 157) << 3;
    QTest::newRow("pending") << 4 << true << qRgb(255, 170, 127) << 4;
}

void tst_ChartTradeView::orderStatusesShown()
{
    QFETCH(int, status);
    QFETCH(bool, drawn);
    QFETCH(QRgb, colour);
    m_desk->AddAccount("demo");
    m_desk->AddOrder(m_desk->Order(0, "EUR/USD", kTp, 0.1, 1.15, 0, status));
    Reload();
    CTradeOrder* order = Trade()->Orders().at(0);
    QCOMPARE(order->IsDrawn(m_layer), drawn);
    // The top byte is masked out on both sides, so the three colour channels alone are compared.
    QCOMPARE(order->GetShape().colour & 0xffffff, colour & 0xffffff);
    QTEST(order->GetShape().pen, "pen");
    // Row 20 lies in the profit zone above the line, so a tinted pixel there means that the order
    // was drawn.
    QCOMPARE(Paint().pixel(10, 20) != kWhite, drawn);
    // The main switch wins over the status switches: with it off even an active order disappears,
    // with no reload in between.
    Settings()->ShowOrdersOnChart = false;
    QVERIFY(!order->IsDrawn(m_layer));
    QCOMPARE(Paint().pixel(10, 20), kWhite);
}

void tst_ChartTradeView::corridorBandAndLines_data()
{
    QTest::addColumn<bool>("positions");
    QTest::addColumn<bool>("corridor");
    QTest::addColumn<bool>("level");
    QTest::addColumn<bool>("fill");
    // Each further row switches off one setting, so the checks show which parts depend on which
    // flag.
    QTest::newRow("all shown") << true << true << true << true;
    QTest::newRow("positions off") << false << true << true << true;
    QTest::newRow("corridor off") << true << false << true << true;
    QTest::newRow("level off") << true << true << false << true;
    QTest::newRow("fill off") << true << true << true << false;
}

void tst_ChartTradeView::corridorBandAndLines()
{
    QFETCH(bool, positions);
    QFETCH(bool, corridor);
    QFETCH(bool, level);
    QFETCH(bool, fill);
    // The true makes it a tunnel account, whose positions are built as CTradePosCorr; the
    // dynamic_cast below depends on it.
    m_desk->AddAccount("tunnel", true);
    zqdPosition position = m_desk->Position(0, "EUR/USD", 0.1, 1.2);
    // Level, positive border and negative border fall on rows 80, 50 and 150; the open price is on
    // row 100.
    position.corridorLevel = 1.22;
    position.corridorPositiveBorder = 1.25;
    position.corridorNegativeBorder = 1.15;
    m_desk->AddPosition(position);
    Reload();
    Settings()->ShowPositionsOnChart = positions;
    Settings()->ShowCorridorOnChart = corridor;
    Settings()->ShowCor = level;
    Settings()->FillCor = fill;
    const QImage image = Paint();
    auto* tunnel = dynamic_cast<CTradePosCorr*>(Trade()->Positions().at(0));
    QVERIFY(tunnel);
    // Follows the corridor flag alone: hiding positions does not hide the tunnel.
    QCOMPARE(tunnel->IsDrawnTunnel(m_layer), corridor);
    const QRgb band = qRgb(240, 240, 215);
    // The band runs from the positive border's row to the row before the negative border's.
    QCOMPARE(image.pixel(300, 60) == band, corridor && fill);
    QCOMPARE(image.pixel(300, 140) == band, corridor && fill);
    // Ten rows beyond either border nothing is tinted, whichever flags are set.
    QCOMPARE(image.pixel(300, 40), kWhite);
    QCOMPARE(image.pixel(300, 160), kWhite);
    QCOMPARE(image.pixel(300, 50) == qRgb(0, 185, 0), corridor);
    QCOMPARE(image.pixel(300, 150) == qRgb(255, 0, 0), corridor);
    // The level line depends on its own flag and stays visible with the corridor switched off.
    QCOMPARE(image.pixel(300, 80) == qRgb(255, 185, 185), level);
    QCOMPARE(image.pixel(300, 100) == qRgb(132, 185, 231), positions);
    // The corridor lines are hit as the position's own.
    QCOMPARE(tunnel->Contains(QPoint(10, 50), m_layer), true);
    // Row 65 lies between the borders but 15 rows from the lines at 50 and 80, so the band itself
    // is no target.
    QCOMPARE(tunnel->Contains(QPoint(10, 65), m_layer), false);
}

void tst_ChartTradeView::corridorTitles()
{
    m_desk->AddAccount("tunnel", true);
    zqdPosition position = m_desk->Position(0, "EUR/USD", 0.1, 1.2);
    // The level lies on the open price: its title would start inside the position's title box.
    position.corridorLevel = 1.2;
    position.corridorPositiveBorder = 1.25;
    position.corridorNegativeBorder = 1.15;
    m_desk->AddPosition(position);
    Reload();
    // The band's colour is not white and would count as ink.
    Settings()->FillCor = false;
    const QImage image = Paint();
    // Glyphs are smoothed: count what is not white beside the lines, left of the description.
    auto ink = [](const QImage& picture, const QRect& area) {
        // Ink is the area less its nearly white pixels, which takes in the pale edges of smoothed
        // glyphs.
        return area.width() * area.height() - CountColour(picture, area, kWhite);
    };
    QVERIFY(ink(image, QRect(0, 36, 150, 12)) > 10);
    QVERIFY(ink(image, QRect(0, 136, 150, 12)) > 10);
    // Rows 86 to 97 would hold the level's title above its line on row 100; it is left out because
    // it would run into the position's own title.
    QCOMPARE(ink(image, QRect(0, 86, 150, 12)), 0);
    // With the price asked for, the titles grow by it.
    Settings()->ShowPrice = true;
    const QImage priced = Paint();
    // Measured over 250 columns, because the longer titles may pass column 150; both pictures use
    // the same area so that the counts compare.
    QVERIFY(ink(priced, QRect(0, 36, 250, 12)) > ink(image, QRect(0, 36, 250, 12)));
}

void tst_ChartTradeView::corridorToolTip()
{
    m_desk->AddAccount("tunnel", true);
    // The last argument sets the price digits: with 4 the open price reads 1.2000. The amount
    // -0.25 reads as sold 250,000.
    zqdPosition position = m_desk->Position(0, "EUR/USD", -0.25, 1.2, 4);
    position.corridorLevel = 1.22;
    position.corridorPositiveBorder = 1.25;
    position.corridorNegativeBorder = 1.15;
    m_desk->AddPosition(position);
    Reload();
    QCOMPARE(Trade()->Positions().at(0)->GetToolTipInfo(),
        QStringLiteral("Sold 250,000 EUR at 1.2000\n\nTunnel\nTunnel level: 1.2200\nPositive border: 1.2500\n"
                       "Negative border: 1.1500"));
}

void tst_ChartTradeView::cornerPicturesAfterSkin()
{
    m_desk->AddAccount("demo");
    m_desk->AddPosition(m_desk->Position(0, "EUR/USD", -0.1, 1.2));
    Reload();
    // The corner pictures are placed by the area's rectangle, so it gets the size of the image.
    m_widget->GetArea(0)->SetRect(QRect(0, 0, 400, 300));
    Paint();
    // Calls the module's own Draw, which the Paint helper leaves out, on a fresh image each time.
    auto corners = [this] {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(kWhite);
        QPainter painter(&image);
        Trade()->Draw(painter, m_widget->GetArea(0));
        return image;
    };
    // Nothing is drawn before skin data is loaded, even though a position exists.
    QCOMPARE(CountColour(corners(), QRect(0, 0, 400, 300), kWhite), 400 * 300);
    // The built-in skin has no smiles; the values a skin file starts from do.
    Trade()->LoadSkinData();
    QVERIFY(Trade()->GetBadSmile().isNull());
    // InitSkinData has to run before the second LoadSkinData, which takes the pictures over into
    // the module.
    ChartFixture::module()->GetSkin()->InitSkinData();
    Trade()->LoadSkinData();
    QVERIFY(!Trade()->GetBadSmile().isNull());
    const QImage image = corners();
    const QSize bad = Trade()->GetBadSmile().size();
    const QSize good = Trade()->GetGoodSmile().size();
    // Sold: the bad picture at the top right, the good one at the bottom right.
    QVERIFY(
        CountColour(image, QRect(QPoint(398 - bad.width(), 6), bad), kWhite) < bad.width() * bad.height());
    // The rectangle ends 2 pixels before the right and bottom edges; fewer white pixels than its
    // full area proves that something was drawn inside.
    QVERIFY(CountColour(image, QRect(QPoint(398 - good.width(), 298 - good.height()), good), kWhite)
        < good.width() * good.height());
    QCOMPARE(CountColour(image, QRect(0, 0, 300, 300), kWhite), 300 * 300);
}

// A real paint of a chart with an EUR/USD line: the layer takes the instrument's positions only,
// draws them over its prices and drops them with the position.
void tst_ChartTradeView::chartsOfTheInstrumentShowItsPositions()
{
    QWidget host;
    host.resize(400, 300);
    QPointer<CRGraphWidget> chart = m_chart.create(&host);
    QVERIFY(chart);
    CRGraphLayer* layer = chart->GetArea(0)->GetLayers().front();
    // The prices lie at 1.2 and the position at 1.2001, so the two lines run close together.
    Series series(QStringLiteral("EUR/USD"), 40, 1.2);
    CRIndicator* group = chart->AddIndicator(&series);
    group->SetRoot(true);
    CRPrimitive* line = group->AddPrimitive(layer, 0, 0, PRIMITIVE_CLOSE_LINE);
    line->SetHandle(&series);
    line->Create(&series.array);
    line->TakePointCount();
    line->SyncInternalData();
    line->SetType(PRIMITIVE_CLOSE_LINE);
    line->ClearPos();
    for (int i = 0; i < 40; ++i)
        line->AddPos(i);
    CTimeScrollBar* bar = chart->GetScrollBar() ? chart->GetScrollBar() : chart->CreateScrollBar();
    QVERIFY(bar);
    // The screen is made as wide as the series, 40 points.
    bar->SetScreenDataPoints(40);
    bar->setRange(0, 1000000);
    bar->setValue(40);
    QVERIFY(chart->ShowsInstrument("EUR/USD"));
    // The list must hold this chart alone; the class's shared chart, which got no EUR/USD line,
    // may not appear in it.
    QCOMPARE(ChartFixture::module()->GetWidgetList("EUR/USD"), std::vector<QWidget*> { chart.data() });
    QVERIFY(ChartFixture::module()->GetWidgetList("GBP/USD").empty());

    m_desk->AddAccount("demo");
    // The desk has no positions yet: they arrive afterwards as messages, which exercises the
    // update path instead of the reload.
    Reload();
    m_desk->Emit(16011, m_desk->Position(0, "EUR/USD", 0.1, 1.2001));
    m_desk->Emit(16011, m_desk->Position(0, "GBP/USD", 0.1, 1.2001));
    // The module keeps both positions, while the layer takes just the one whose instrument it
    // shows.
    QCOMPARE(int(Trade()->Positions().size()), 2);
    QCOMPARE(int(layer->GetTradePositions().size()), 1);
    QVERIFY(layer->GetTradePositions()[0]->NameIs("EUR/USD"));
    auto paint = [&] {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(kWhite);
        QPainter painter(&image);
        // The layer paints itself here, prices and trade objects together, unlike the Paint
        // helper, which calls the trade objects directly.
        layer->Draw(painter, QRect(0, 0, 400, 300), false);
        return image;
    };
    QImage image = paint();
    // The scale set in init belongs to another chart's layer, so the row is asked for here instead
    // of computed.
    const int row = layer->CalcY(1.2001);
    QCOMPARE(layer->GetTradePositions()[0]->GetLastRow(), row);
    QCOMPARE(image.pixel(20, row), qRgb(132, 185, 231));
    QCOMPARE(m_desk->Price("EUR/USD", 1.2002), 1);
    // After 16012 with the same position the layer's list is empty at once, before the next paint.
    m_desk->Emit(16012, m_desk->Position(0, "EUR/USD", 0.1, 1.2001));
    QVERIFY(layer->GetTradePositions().empty());
    image = paint();
    QVERIFY(image.pixel(20, row) != qRgb(132, 185, 231));
    // The chart is taken down through the module while its host widget still lives.
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(chart.data())), 0);
}

void tst_ChartTradeView::newChartDefaults()
{
    const TradeProp* s = Settings();
    QVERIFY(s);
    // Values that are off by default are negated, so one loop can expect true throughout.
    const bool flags[] = { s->ShowPositionsOnChart, s->ShowOrdersOnChart, s->ShowCorridorOnChart,
        s->ShowOrderActive, s->ShowOrderStandby, !s->ShowOrderCancelled, !s->ShowOrderDone, !s->ShowAccount,
        !s->ShowInstr, !s->ShowLot, !s->ShowPrice, s->ShowCor, s->FillCor };
    for (bool flag : flags)
        QVERIFY(flag);
    QCOMPARE(s->ActiveOrderLineType, 2);
    QCOMPARE(s->StandbyLineType, 4);
    QCOMPARE(s->BuyColor, QColor(132, 185, 231));
    QCOMPARE(s->CorridorFillColor, QColor(240, 240, 215));
    // Item i names line type i + 1, so the default types 2 and 4 are "Dash" and "Dash-dot".
    QCOMPARE(s->lineStyleNames, QStringList({ "Solid", "Dash", "Dot", "Dash-dot", "Dash Dot Dot" }));
    // The texts are addressed by position; samples from start, middle and end catch an entry added
    // or lost between them.
    QCOMPARE(s->texts[1], QStringLiteral("Show open positions"));
    QCOMPARE(s->texts[10], QStringLiteral("for Buy"));
    QCOMPARE(s->texts[30], QStringLiteral("Type of line \"Active\""));
    QCOMPARE(s->texts[57], QStringLiteral("Fill color of non-trading tunnel"));
}

void tst_ChartTradeView::desktopNodeHoldsTheSettings()
{
    // A flag, a line type and a colour, each moved away from its default so that it can be
    // recognised after loading.
    Settings()->ShowOrderDone = true;
    Settings()->DoneLineType = 5;
    Settings()->SellColor = QColor(1, 2, 3);
    const QString path = m_chart.core().root() + QStringLiteral("/desk.xml");
    {
        // The block ends the serializer before xmllint opens the same path.
        ZqTest::SerializerFile file(m_chart.core(), path);
        QVERIFY(file.isOpen());
        auto node = file.node("Chart");
        // The trade part of the desk save: a whole save would drop this chart's empty area.
        m_widget->SaveTradeData(*node);
        node->writeParameters();
    }
    QProcess lint;
    lint.start(QStringLiteral("xmllint"),
        { QStringLiteral("--xpath"), QStringLiteral("count(//TradeData/@*)"), path });
    QVERIFY(lint.waitForFinished());
    // One attribute for each stored field: 13 flags, 4 line types and 10 colours. A field added to
    // the record changes this number, and the one in the defaults test too. Trimming removes the
    // line end that xmllint prints.
    QCOMPARE(lint.readAllStandardOutput().trimmed(), QByteArray("27"));
    *Settings() = TradeProp(ChartFixture::module());
    {
        ZqTest::SerializerFile file(m_chart.core(), path);
        auto node = file.node("Chart");
        // The record was set back to its defaults just before, so the values checked next can only
        // come from the file.
        m_widget->LoadTradeData(*node);
    }
    QVERIFY(Settings()->ShowOrderDone);
    QCOMPARE(Settings()->DoneLineType, 5);
    QCOMPARE(Settings()->SellColor, QColor(1, 2, 3));
}

void tst_ChartTradeView::nodeWithOneAttributeChangesOneField()
{
    const QString path = m_chart.core().root() + QStringLiteral("/one.xml");
    {
        ZqTest::SerializerFile file(m_chart.core(), path);
        auto node = file.node("Chart");
        // The child is owned here and writes its parameters before its parent does.
        std::unique_ptr<CXMLWorkData> child(node->createNode("TradeData", 0));
        child->writeBool("ShowOrdersOnChart", false);
        child->writeParameters();
        node->writeParameters();
    }
    // A copy, since Settings() points to the live record that loading is about to change.
    TradeProp before = *Settings();
    {
        ZqTest::SerializerFile file(m_chart.core(), path);
        auto node = file.node("Chart");
        m_widget->LoadTradeData(*node);
    }
    QVERIFY(!Settings()->ShowOrdersOnChart);
    before.ShowOrdersOnChart = false;
    const TradeProp& after = *Settings();
    QCOMPARE(after.ShowPositionsOnChart, before.ShowPositionsOnChart);
    QCOMPARE(after.BuyColor, before.BuyColor);
    QCOMPARE(after.StandbyLineType, before.StandbyLineType);
    QCOMPARE(after.CorridorFillColor, before.CorridorFillColor);
    QCOMPARE(after.FillCor, before.FillCor);
    // A node without the child changes nothing.
    {
        ZqTest::SerializerFile file(m_chart.core(), m_chart.core().root() + QStringLiteral("/none.xml"));
        auto node = file.node("Chart");
        m_widget->LoadTradeData(*node);
    }
    // The value loaded from the first file has to survive; falling back to the defaults would turn
    // it on again.
    QVERIFY(!Settings()->ShowOrdersOnChart);
}

void tst_ChartTradeView::saveAsDefaultReachesTheNextChart_data()
{
    QTest::addColumn<bool>("userDir");
    QTest::newRow("main window's user folder") << true;
    QTest::newRow("configuration folder when the main window gives none") << false;
}

void tst_ChartTradeView::saveAsDefaultReachesTheNextChart()
{
    QFETCH(bool, userDir);
    const QString folder = m_chart.core().root() + QStringLiteral("/user");
    // The message's first parameter is the address of the caller's buffer, filled here with UTF-16
    // units of two bytes each. An answer of 0 means that a folder was given; 1, as set at the end
    // of the test, means that there is none.
    if (userDir)
        m_chart.core().answer(m_chart.window(), MWI_GET_USER_DIR, [folder](ZQ_WPARAM p1, ZQ_LPARAM) {
            std::memcpy(reinterpret_cast<void*>(p1), folder.utf16(), size_t(folder.size()) * 2);
            return 0;
        });
    const QString expected
        = (userDir ? folder : m_chart.core().folder(ZqFoldUserConf)) + QStringLiteral("/etc/graph_ids.qvd");
    QCOMPARE(Trade()->DefaultsPath(), expected);
    // A file left from before would make the exists check below meaningless.
    QFile::remove(expected);
    Settings()->ShowLot = true;
    Settings()->PendingColor = QColor(9, 8, 7);
    Trade()->SaveDefaultProperties(Chart());
    QVERIFY(QFile::exists(expected));
    // A path built on an empty folder name would put the file here.
    QVERIFY(!QFile::exists(QStringLiteral("/etc/graph_ids.qvd")));
    QProcess lint;
    lint.start(QStringLiteral("xmllint"),
        { QStringLiteral("--xpath"), QStringLiteral("count(//GraphTradeModuleDefaultParameters/@*)"),
            expected });
    QVERIFY(lint.waitForFinished());
    QCOMPARE(lint.readAllStandardOutput().trimmed(), QByteArray("27"));
    QWidget host;
    CRGraphWidget* next = m_chart.create(&host);
    QVERIFY(next);
    const TradeProp* fresh = Trade()->FindProperty(static_cast<QWidget*>(next));
    // The new chart has a record of its own, started from the saved defaults and not shared with
    // the first chart.
    QVERIFY(fresh && fresh != Settings());
    QVERIFY(fresh->ShowLot);
    QCOMPARE(fresh->PendingColor, QColor(9, 8, 7));
    // A chart that goes takes its record along.
    void* key = static_cast<QWidget*>(next);
    // The widget is gone after this, so its address was kept beforehand, purely as a key.
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(next)), 0);
    QVERIFY(!Trade()->FindProperty(key));
    QVERIFY(Trade()->FindProperty(Chart()));
    QFile::remove(expected);
    // Leaves the main window without a user folder again.
    m_chart.core().answer(m_chart.window(), MWI_GET_USER_DIR, [](ZQ_WPARAM, ZQ_LPARAM) { return 1; });
}

void tst_ChartTradeView::applyAndCancelThePage()
{
    const QString path = Trade()->DefaultsPath();
    QFile::remove(path);
    Trade()->ShowPropertyPage(Chart());
    QCOMPARE(Trade()->PageChart(), Chart());
    // Ticks the item that asks for the settings to be stored as defaults; the file is written when
    // the page is applied.
    Trade()->SetProperty(Trade()->DefaultsGroup(), Trade()->DefaultsItem(), QVariant(true));
    PROPERTY_CHANGE change { &Trade()->page(), Trade(), 1 };
    Trade()->ApplyPropertyPage(&change);
    QVERIFY(QFile::exists(path));
    // Applying clears the tick, so a later apply does not store defaults unasked.
    QCOMPARE(Trade()->GetPropertyItem(Trade()->DefaultsGroup(), Trade()->DefaultsItem()).toBool(), false);
    QCOMPARE(m_chart.core().count(PROP_PROPERTY_CHANGED, m_chart.window()), 1);
    QFile::remove(path);
    // Cancelling closes the page and keeps the record.
    Settings()->ShowLot = true;
    // The same change with action 0 cancels: the host hears of it once, the page no longer belongs
    // to a chart, and no defaults file appears.
    change.action = 0;
    Trade()->ApplyPropertyPage(&change);
    QCOMPARE(m_chart.core().count(PROP_PAGE_CLOSED, m_chart.window()), 1);
    QVERIFY(!Trade()->PageChart());
    QVERIFY(Settings()->ShowLot);
    QVERIFY(!QFile::exists(path));
}

void tst_ChartTradeView::textsFollowTheLanguage()
{
    German german;
    QCoreApplication::installTranslator(&german);
    // The record stores finished texts, so the module has to fetch them again after each change of
    // translator.
    ChartFixture::module()->OnLanguageChanged();
    // Compared only after the English texts are back: a failing QCOMPARE returns at once and would
    // leave the module's texts in German.
    const QString changed = Settings()->texts[1];
    QCoreApplication::removeTranslator(&german);
    ChartFixture::module()->OnLanguageChanged();
    QCOMPARE(changed, QStringLiteral("Offene Positionen zeigen"));
    QCOMPARE(Settings()->texts[1], QStringLiteral("Show open positions"));
}

QTEST_MAIN(tst_ChartTradeView)
#include "tst_charttradeview.moc"
