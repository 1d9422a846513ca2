#include "api/dealingmessages.h"
#include "common/numbers/numbers.h"
#include "framework/api/frameworkmessages.h"
#include "framework/levels/property.h"
#include "gui/combo/contextmenu.h"
#include "modules/chart/interaction/chartinput.h"
#include "modules/chart/menu/graphwidgetcontextmenu.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/tests/chartseries.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/trade/ctradeorder.h"
#include "modules/chart/trade/ctradeposition.h"
#include "testsupport/fixtures/fixturetradedesk.h"
#include "testsupport/recordbytes.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {
constexpr int kTp = 0x10000;
constexpr int kSl = 0x10001;
constexpr int64_t kStart = 86400 * 1000;

using ZqTest::Record;
} // namespace

// The chart's deal entries: the context menu built from the trade overlay, the chosen entries'
// requests to the kit's dealing desk, and the deal paths of the mouse and the Delete key.
class tst_ChartDealMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void entryTable_data();
    void entryTable();
    void withoutDataLineOnlyThePictures();
    void accountsAndInstrumentsInOrder();
    void busyDisablesTheEntries();
    void idsStartAtZeroAfterClear();
    void chosenEntriesSend_data();
    void chosenEntriesSend();
    void orderOfAnInstrumentShownNowhereHasNoPrice();
    void loggedOutShowsTheBox();
    void reportChartHasNoDealEntries();
    void actionWithoutIndexRunsNothing();
    void doubleClickDeals_data();
    void doubleClickDeals();
    void doubleClickOnAnOrderChangesThatOrder();
    void doubleClickWithoutTradeData();
    void pressSelectsAndDeleteClosesOnce();
    void closeButtonHoverAndPress();
    void toolTipNamesThePosition();

private:
    CTradeModule* Trade() const { return ChartFixture::module()->GetTradeModule(); }
    // A chart of the instrument over 40 bars, made after the desk's accounts logged in.
    void Open(int mode = 0);
    CRPrimitive* AddLine(const QString& instrument, CRGraphLayer* layer, bool root);
    void Paint();
    CRGraphLayer* Layer(int area = 0) const { return m_widget->GetArea(area)->GetLayers().front(); }
    QStringList Texts() const;
    QList<QAction*> Actions() const { return m_widget->GetContextMenu()->GetMenu()->Menu()->actions(); }
    void RightClick(const QPoint& p);
    // The desk's level settings for simple deal (0, 0) and simple change (0, 2).
    void SimpleModes(bool deal, bool change);

    ChartFixture m_chart;
    std::unique_ptr<QWidget> m_host;
    QPointer<CRGraphWidget> m_widget;
    std::unique_ptr<FixtureTradeDesk> m_desk;
    std::vector<std::unique_ptr<ChartSeries>> m_series;
    QStringList m_boxes;
};

void tst_ChartDealMenu::initTestCase()
{
    QVERIFY(m_chart.start());
    m_chart.core().setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    CRGraphWidget::SetInformationPrompt(
        [this](QWidget*, const QString& title, const QString& text) { m_boxes << title + '|' + text; });
    m_host = std::make_unique<QWidget>();
    m_host->resize(600, 400);
}

void tst_ChartDealMenu::init()
{
    m_desk = std::make_unique<FixtureTradeDesk>(m_chart.core());
    m_boxes.clear();
}

void tst_ChartDealMenu::cleanup()
{
    if (m_widget)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_widget.data()));
    Trade()->ClearTradePrimitives();
    m_chart.core().removePeers("DEALING");
    m_desk.reset();
    Trade()->GetDealingInterface();
    Trade()->GetTradeData(false);
    m_series.clear();
    m_chart.core().clear();
}

CRPrimitive* tst_ChartDealMenu::AddLine(const QString& instrument, CRGraphLayer* layer, bool root)
{
    m_series.push_back(std::make_unique<ChartSeries>(instrument, FlatBars(40, 1.2), 5, 'D', kStart));
    for (int i = 0; i < 40; ++i) {
        const double v = 1.19 + 0.0005 * i;
        m_series.back()->points[size_t(i)] = { kStart + 86400 * i, v, v + 0.001, v - 0.001, v, 1 };
    }
    return AddChartLine(m_widget, layer, m_series.back().get(), PRIMITIVE_CLOSE_LINE, root);
}

void tst_ChartDealMenu::Open(int mode)
{
    Trade()->GetDealingInterface();
    m_widget = m_chart.create(m_host.get(), mode);
    QVERIFY(m_widget);
    m_widget->resize(600, 400);
    m_widget->SetAutoScroll(false);
    AddLine(QStringLiteral("EUR/USD"), Layer(), true);
    SetChartView(m_widget, 40);
    m_widget->SetCurrentArea(0);
    Paint();
}

void tst_ChartDealMenu::Paint()
{
    m_widget->UpdatePrimitiveCount();
    m_widget->UpdatePrimitivePositions();
    m_widget->UpdateTradeData();
    QImage image(m_widget->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    m_widget->DrawAll(painter, true);
}

QStringList tst_ChartDealMenu::Texts() const
{
    QStringList texts;
    for (const QAction* action : Actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

void tst_ChartDealMenu::RightClick(const QPoint& p)
{
    for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        QMouseEvent event(type, p, m_widget->mapToGlobal(p), Qt::RightButton,
            type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, {});
        QCoreApplication::sendEvent(m_widget, &event);
    }
    m_widget->GetContextMenu()->GetMenu()->Menu()->hide();
}

void tst_ChartDealMenu::SimpleModes(bool deal, bool change)
{
    m_chart.core().answer(
        m_desk->Handle(), CORE_GET_MODULE_PROPERTY, [deal, change](ZQ_WPARAM p1, ZQ_LPARAM p2) {
            const auto* address = reinterpret_cast<const corePropertyAddress*>(p1);
            auto* property = reinterpret_cast<levels::Property*>(p2);
            if (address->group == 0 && address->id == 0)
                property->SetValue(deal);
            else if (address->group == 0 && address->id == 2)
                property->SetValue(change);
            return 0;
        });
}

void tst_ChartDealMenu::entryTable_data()
{
    QTest::addColumn<bool>("position");
    QTest::addColumn<bool>("simpleDeal");
    QTest::addColumn<bool>("simpleChange");
    QTest::addColumn<QStringList>("entries");
    const QString copy = QStringLiteral("Copy to clipboard");
    const QString save = QStringLiteral("Save screenshot to file");
    const QStringList chart { "-", "Zoom In", "Zoom Out", "-", copy, save };
    QTest::newRow("no position, simple deal") << false << true << false << QStringList { "Deal" } + chart;
    QTest::newRow("no position, defaults") << false << false << true << QStringList { "Deal" } + chart;
    QTest::newRow("position, simple deal, no simple change")
        << true << true << false
        << QStringList { "Change Position", "Close Position", "Change Limits" } + chart;
    QTest::newRow("position, simple change")
        << true << false << true << QStringList { "Deal", "Close Position", "Change Limits" } + chart;
    QTest::newRow("position, neither")
        << true << false << false
        << QStringList { "Deal", "Change Position", "Close Position", "Change Limits" } + chart;
}

void tst_ChartDealMenu::entryTable()
{
    QFETCH(bool, position);
    QFETCH(bool, simpleDeal);
    QFETCH(bool, simpleChange);
    QFETCH(QStringList, entries);
    m_desk->AddAccount("demo");
    if (position)
        m_desk->AddPosition(m_desk->Position(0, "EUR/USD", 0.1, 1.2));
    SimpleModes(simpleDeal, simpleChange);
    Open();
    QCOMPARE(m_widget->IsPositionExists(), position);
    RightClick(QPoint(100, 100));
    QCOMPARE(Texts(), entries);
    // Four entries per account and instrument whether shown or not; every shown one names its own.
    const auto& items = m_widget->GetDealMenuItems();
    QCOMPARE(int(items.size()), 4);
    const std::vector<int> types { AccValStruct::Deal, AccValStruct::Change, AccValStruct::Close,
        AccValStruct::Order };
    for (size_t i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i].account, QStringLiteral("demo"));
        QCOMPARE(items[i].instrument, QStringLiteral("EUR/USD"));
        QCOMPARE(items[i].type, types[i]);
    }
    const QStringList names { "Deal", "Change Position", "Close Position", "Change Limits" };
    int key = 0;
    // The chart's own six entries, separators included, close the menu.
    for (const QAction* action : Actions()) {
        const int index = m_widget->GetContextMenu()->GetTradeIndex(action->data().toInt());
        if (action->isSeparator() || key >= entries.size() - 6)
            continue;
        QCOMPARE(action->data().toInt(), key);
        QVERIFY(index >= 0);
        QCOMPARE(names[index], action->text());
        ++key;
    }
}

void tst_ChartDealMenu::withoutDataLineOnlyThePictures()
{
    m_widget = m_chart.create(m_host.get());
    QVERIFY(m_widget);
    RightClick(QPoint(50, 50));
    QCOMPARE(Texts(), (QStringList { "-", "Copy to clipboard", "Save screenshot to file" }));
    QCOMPARE(m_widget->GetContextMenu()->GetItemCount(), 2);
}

void tst_ChartDealMenu::accountsAndInstrumentsInOrder()
{
    m_desk->AddAccount("first");
    m_desk->AddAccount("second");
    Open();
    // A second instrument in the area, and an indicator of it that names it only once.
    AddLine(QStringLiteral("GBP/USD"), Layer(), true);
    AddLine(QStringLiteral("EUR/USD"), Layer(), true);
    Paint();
    QCOMPARE(m_widget->GetInstrumentsNames(), (QStringList { "EUR/USD", "GBP/USD" }));
    RightClick(QPoint(100, 100));
    const auto& items = m_widget->GetDealMenuItems();
    QCOMPARE(int(items.size()), 16);
    const QStringList order { "first EUR/USD", "first GBP/USD", "second EUR/USD", "second GBP/USD" };
    for (size_t i = 0; i < items.size(); ++i)
        QCOMPARE(items[i].account + ' ' + items[i].instrument, order[int(i / 4)]);
    // No position: one "Deal" each, in that order, keys 0 to 3 naming entries 0, 4, 8 and 12.
    QCOMPARE(Texts().mid(0, 4), (QStringList { "Deal", "Deal", "Deal", "Deal" }));
    for (int key = 0; key < 4; ++key)
        QCOMPARE(m_widget->GetContextMenu()->GetTradeIndex(key), key * 4);
}

void tst_ChartDealMenu::busyDisablesTheEntries()
{
    m_desk->AddAccount("demo");
    m_desk->busy = true;
    Open();
    RightClick(QPoint(100, 100));
    QCOMPARE(Texts().front(), QStringLiteral("Deal"));
    QVERIFY(!Actions().front()->isEnabled());
    QVERIFY(Actions().back()->isEnabled());
    m_desk->busy = false;
    RightClick(QPoint(100, 100));
    QVERIFY(Actions().front()->isEnabled());
}

void tst_ChartDealMenu::idsStartAtZeroAfterClear()
{
    Open();
    GraphGui::GraphWidgetContextMenu* menu = m_widget->GetContextMenu();
    int runs = 0;
    menu->Clear();
    menu->AddMenuItem(
        QString(), QStringLiteral("a"), [&runs] { ++runs; }, true);
    menu->AddMenuItem(
        QString(), QStringLiteral("b"), [&runs] { runs += 10; }, true);
    QCOMPARE(Actions().at(1)->data().toInt(), 1);
    Actions().at(1)->trigger();
    QCOMPARE(runs, 10);
    QCOMPARE(menu->GetLastId(), 1);
    menu->Clear();
    QCOMPARE(menu->GetLastId(), -1);
    QVERIFY(Actions().isEmpty());
    menu->AddMenuItem(
        QString(), QStringLiteral("c"), [&runs] { runs += 100; }, true);
    QCOMPARE(Actions().at(0)->data().toInt(), 0);
    Actions().at(0)->trigger();
    QCOMPARE(runs, 110);
}

void tst_ChartDealMenu::chosenEntriesSend_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<int>("operation");
    QTest::newRow("deal") << int(AccValStruct::Deal) << unsigned(ZQDEALING_SET_POSITION) << 0;
    QTest::newRow("change limits: an order at the menu point")
        << int(AccValStruct::Order) << unsigned(ZQDEALING_SET_ORDER) << 0;
    QTest::newRow("close position") << int(AccValStruct::Close) << unsigned(ZQDEALING_SET_POSITION) << 1;
    QTest::newRow("change position") << int(AccValStruct::Change)
                                     << unsigned(ZQDEALING_SHOW_CHANGE_POSITION_WINDOW) << 0;
}

void tst_ChartDealMenu::chosenEntriesSend()
{
    QFETCH(int, type);
    QFETCH(unsigned, message);
    QFETCH(int, operation);
    m_desk->AddAccount("first");
    m_desk->AddAccount("second");
    m_desk->AddPosition(m_desk->Position(1, "EUR/USD", 0.1, 1.2));
    SimpleModes(false, false);
    Open();
    const CRGraphLayer* layer = Layer();
    const QPoint point(200, layer->CalcY(1.2));
    RightClick(point);
    // The second account's entry of that type.
    QAction* chosen = nullptr;
    for (QAction* action : Actions()) {
        const int index = m_widget->GetContextMenu()->GetTradeIndex(action->data().toInt());
        if (!action->isSeparator() && index >= 4 && m_widget->GetDealMenuItems()[size_t(index)].type == type)
            chosen = action;
    }
    QVERIFY(chosen);
    chosen->trigger();
    QCOMPARE(int(m_desk->commands.size()), 1);
    QCOMPARE(m_desk->commands[0].message, message);
    if (message == ZQDEALING_SET_ORDER) {
        const auto order = Record<zqdChangeOrder>(m_desk->commands[0].bytes);
        QCOMPARE(static_cast<void*>(order.session), m_desk->Session(1));
        QCOMPARE(QByteArray(order.instrument), QByteArray("EUR/USD"));
        QCOMPARE(int(order.operation), operation);
        // In double precision, rounded to the series' five digits.
        const double price = order.price;
        QCOMPARE(price, Common::RoundDouble(layer->GetValueByPoint(point), 5));
        QCOMPARE(price, std::round(price * 1e5) / 1e5);
        QVERIFY(std::abs(price - 1.2) < 0.001);
    } else {
        const auto position = Record<zqdChangePos>(m_desk->commands[0].bytes);
        QCOMPARE(static_cast<void*>(position.session), m_desk->Session(1));
        QCOMPARE(QByteArray(position.instrument), QByteArray("EUR/USD"));
        QCOMPARE(int(position.operation), operation);
    }
}

void tst_ChartDealMenu::orderOfAnInstrumentShownNowhereHasNoPrice()
{
    m_desk->AddAccount("demo");
    Open();
    RightClick(QPoint(200, 150));
    auto& items = m_widget->GetDealMenuItems();
    items[3].instrument = QStringLiteral("USD/JPY");
    m_widget->activatedComponentMenu(3);
    QCOMPARE(int(m_desk->commands.size()), 1);
    const double price = Record<zqdChangeOrder>(m_desk->commands[0].bytes).price;
    QCOMPARE(price, 0.0);
}

void tst_ChartDealMenu::loggedOutShowsTheBox()
{
    m_desk->AddAccount("demo");
    Open();
    RightClick(QPoint(100, 100));
    QAction* deal = Actions().front();
    QCOMPARE(deal->text(), QStringLiteral("Deal"));
    const zqdDealAccount account = m_desk->Account(0);
    m_desk->RemoveAccounts();
    m_desk->Emit(ZqDealingDelAccount, account);
    QVERIFY(!ChartFixture::module()->IsTradeDataAvailable());
    deal->trigger();
    QCOMPARE(m_boxes, QStringList { "Warning|This feature is available only after authorization" });
    QVERIFY(m_desk->commands.empty());
    // Logged out, the next menu offers no deal entries.
    RightClick(QPoint(100, 100));
    QCOMPARE(Texts().front(), QStringLiteral("-"));
}

void tst_ChartDealMenu::reportChartHasNoDealEntries()
{
    m_desk->AddAccount("demo");
    Open(ZQWC_MODE_REPORT);
    QVERIFY(m_widget->IsReportChart());
    RightClick(QPoint(100, 100));
    QCOMPARE(Texts().front(), QStringLiteral("-"));
    QVERIFY(m_widget->GetDealMenuItems().empty());
}

void tst_ChartDealMenu::actionWithoutIndexRunsNothing()
{
    m_desk->AddAccount("demo");
    Open();
    RightClick(QPoint(100, 100));
    QAction text(QStringLiteral("x"));
    text.setData(QStringLiteral("not a number"));
    m_widget->activatedComponentMenu(&text);
    m_widget->activatedComponentMenu(static_cast<QAction*>(nullptr));
    m_widget->activatedComponentMenu(-1);
    m_widget->activatedComponentMenu(4);
    QVERIFY(m_desk->commands.empty());
    QAction index(QStringLiteral("y"));
    index.setData(0);
    m_widget->activatedComponentMenu(&index);
    QCOMPARE(int(m_desk->commands.size()), 1);
}

void tst_ChartDealMenu::doubleClickDeals_data()
{
    QTest::addColumn<bool>("position");
    QTest::addColumn<bool>("onScale");
    QTest::addColumn<int>("commands");
    QTest::addColumn<int>("operation");
    QTest::newRow("no position: a deal for the first account") << false << false << 1 << 0;
    QTest::newRow("a position, nothing selected: it closes") << true << false << 1 << 1;
    QTest::newRow("on the price scale: nothing") << false << true << 0 << 0;
}

void tst_ChartDealMenu::doubleClickDeals()
{
    QFETCH(bool, position);
    QFETCH(bool, onScale);
    QFETCH(int, commands);
    QFETCH(int, operation);
    m_desk->AddAccount("first");
    m_desk->AddAccount("second");
    if (position)
        m_desk->AddPosition(m_desk->Position(0, "EUR/USD", 0.1, 1.2));
    Open();
    const int x = onScale ? m_widget->width() - 2 : 100;
    QVERIFY(!onScale || m_widget->GetRightScaleWidth() > 2);
    // Away from the position's line, so that nothing gets selected.
    QTest::mouseDClick(m_widget, Qt::LeftButton, {}, QPoint(x, Layer()->CalcY(1.205)));
    QCOMPARE(int(m_desk->commands.size()), commands);
    if (!commands)
        return;
    const auto request = Record<zqdChangePos>(m_desk->commands[0].bytes);
    QCOMPARE(m_desk->commands[0].message, unsigned(ZQDEALING_SET_POSITION));
    QCOMPARE(static_cast<void*>(request.session), m_desk->Session(0));
    QCOMPARE(QByteArray(request.instrument), QByteArray("EUR/USD"));
    QCOMPARE(int(request.operation), operation);
}

// The order's own account, not the first account's first instrument.
void tst_ChartDealMenu::doubleClickOnAnOrderChangesThatOrder()
{
    m_desk->AddAccount("first");
    m_desk->AddAccount("second");
    m_desk->AddPosition(m_desk->Position(1, "EUR/USD", 0.1, 1.2));
    m_desk->AddOrder(m_desk->Order(1, "EUR/USD", kTp, 0.1, 1.205, 0, 1, kSl));
    m_desk->AddOrder(m_desk->Order(1, "EUR/USD", kSl, 0.1, 1.195, 1, 1, kTp));
    Open();
    QCOMPARE(int(Layer()->GetTradeOrders().size()), 2);
    const QPoint p(150, Layer()->CalcY(1.195));
    QTest::mouseDClick(m_widget, Qt::LeftButton, {}, p);
    QCOMPARE(int(m_desk->commands.size()), 1);
    QCOMPARE(m_desk->commands[0].message, unsigned(ZQDEALING_SET_ORDER));
    const auto order = Record<zqdChangeOrder>(m_desk->commands[0].bytes);
    QCOMPARE(static_cast<void*>(order.session), m_desk->Session(1));
    QCOMPARE(int(order.orderId), kSl);
    QCOMPARE(int(order.operation), 1);
    QCOMPARE(m_widget->GetInput()->GetMenuPoint(), p);
}

void tst_ChartDealMenu::doubleClickWithoutTradeData()
{
    Open();
    QVERIFY(!ChartFixture::module()->IsTradeDataAvailable());
    QTest::mouseDClick(m_widget, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(m_boxes, QStringList { "Warning|This feature is available only after authorization" });
    QCOMPARE(m_chart.core().count(ZQDEALING_SET_POSITION), 0);
}

void tst_ChartDealMenu::pressSelectsAndDeleteClosesOnce()
{
    m_desk->AddAccount("demo");
    m_desk->AddPosition(m_desk->Position(0, "EUR/USD", 0.1, 1.2));
    Open();
    QCOMPARE(int(Layer()->GetTradePositions().size()), 1);
    CTradePosition* position = Layer()->GetTradePositions().front();
    CRPrimitive* line = (*m_widget->GetIndicator(0))[0];
    line->SetSelected(true);
    QTest::mousePress(m_widget, Qt::LeftButton, {}, QPoint(100, Layer()->CalcY(1.2) + 2));
    QTest::mouseRelease(m_widget, Qt::LeftButton, {}, QPoint(100, Layer()->CalcY(1.2) + 2));
    QVERIFY(position->IsSelected());
    QVERIFY(!line->IsSelected());
    QTest::keyClick(m_widget, Qt::Key_Delete);
    QCOMPARE(int(m_desk->commands.size()), 1);
    const auto request = Record<zqdChangePos>(m_desk->commands[0].bytes);
    QCOMPARE(int(request.operation), 1);
    QCOMPARE(static_cast<void*>(request.session), m_desk->Session(0));
    // A press away from it leaves nothing selected, and Delete sends nothing.
    QTest::mouseClick(m_widget, Qt::LeftButton, {}, QPoint(100, Layer()->CalcY(1.21)));
    QVERIFY(!Trade()->IsSomeSelected());
    QTest::keyClick(m_widget, Qt::Key_Delete);
    QCOMPARE(int(m_desk->commands.size()), 1);
}

void tst_ChartDealMenu::closeButtonHoverAndPress()
{
    m_desk->AddAccount("demo");
    m_desk->AddPosition(m_desk->Position(0, "EUR/USD", 0.1, 1.2));
    Open();
    CTradePosition* position = Layer()->GetTradePositions().front();
    const QPoint button = position->GetCloseButtonRect(Layer()).center();
    QVERIFY(!button.isNull());
    auto move = [this](const QPoint& p) {
        QMouseEvent event(QEvent::MouseMove, p, m_widget->mapToGlobal(p), Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(m_widget, &event);
    };
    move(button);
    QCOMPARE(position->GetStateBtnCloseDeal(), 1);
    move(button + QPoint(0, 40));
    QCOMPARE(position->GetStateBtnCloseDeal(), 0);
    QTest::mousePress(m_widget, Qt::LeftButton, {}, button);
    QTest::mouseRelease(m_widget, Qt::LeftButton, {}, button);
    // The press is the position's double click: its own form through the dealing desk.
    QCOMPARE(int(m_desk->commands.size()), 1);
    QCOMPARE(m_desk->commands[0].message, unsigned(ZQDEALING_SET_POSITION));
    QCOMPARE(static_cast<void*>(Record<zqdChangePos>(m_desk->commands[0].bytes).session), m_desk->Session(0));
}

void tst_ChartDealMenu::toolTipNamesThePosition()
{
    m_desk->AddAccount("demo");
    m_desk->AddPosition(m_desk->Position(0, "EUR/USD", 0.1, 1.2));
    Open();
    CTradePosition* position = Layer()->GetTradePositions().front();
    const QPoint on(100, Layer()->CalcY(1.2));
    const QString tip = m_widget->GetInput()->GetToolTipInfo(on);
    QVERIFY(!tip.isEmpty());
    QCOMPARE(tip, Trade()->GetToolTipInfo(on, Layer()));
    QVERIFY(tip.contains(position->GetToolTipInfo()));
    QCOMPARE(m_widget->GetInput()->GetToolTipInfo(QPoint(100, Layer()->CalcY(1.21))), QString());
}

QTEST_MAIN(tst_ChartDealMenu)
#include "tst_chartdealmenu.moc"
