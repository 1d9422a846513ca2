/*
 * Puts a chart widget in front of a scripted dealing desk, works it by mouse, keyboard and menu
 * action, and compares what reaches the desk with the expected records. The module starts once,
 * while each test gets a new desk, fills it as needed and calls a helper that creates and paints
 * the chart, so that the trade overlay has objects and pixel positions. Input then ends up as
 * records in m_desk->commands or as texts in m_boxes. Accounts and positions go in before the
 * chart opens; afterwards chart, desk and bar series go in that order, since the chart's lines are
 * built on raw series pointers.
 */
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/dealingmessages.h"
#include "common/numbers/numbers.h"
#include "common/utf16/fixedutf16.h"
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
#include <QScopeGuard>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {
// Order ids, compared with the orderId of the sent record. Each of the two orders made with them
// names the other's id in its last argument.
constexpr int kTp = 0x10000;
constexpr int kSl = 0x10001;
// Time of the first bar. AddLine steps by 86400, so bar 39 lies at 86400 * 1039 = 89769600.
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
    // QtTest runs init and cleanup around each test function, and around each row of a data-driven
    // one, so no row sees the desk or chart of another.
    void init();
    void cleanup();

    // QtTest calls the slot ending in _data first and then runs the slot of the same name once per
    // row it added.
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
    void stoppedQuotesDisableDealAndClose_data();
    void stoppedQuotesDisableDealAndClose();
    void stoppedQuotesSendNoDeal_data();
    void stoppedQuotesSendNoDeal();

private:
    CTradeModule* Trade() const { return ChartFixture::module()->GetTradeModule(); }
    // A chart of the instrument over 40 bars, made after the desk's accounts logged in.
    void Open(int mode = 0);
    // Appends a bar series for the instrument to m_series and puts a close line of it on the
    // layer. The tests find the series of a line again through m_series, in the order of these
    // calls.
    CRPrimitive* AddLine(const QString& instrument, CRGraphLayer* layer, bool root);
    // Runs the update passes and one drawing pass without waiting for a paint event. It has to be
    // called again after a line is added, or the overlay and the instrument list are read from the
    // earlier state.
    void Paint();
    CRGraphLayer* Layer(int area = 0) const { return m_widget->GetArea(area)->GetLayers().front(); }
    QStringList Texts() const;
    QList<QAction*> Actions() const { return m_widget->GetContextMenu()->GetMenu()->Menu()->actions(); }
    void RightClick(const QPoint& p);
    // The desk's level settings for simple deal (0, 0) and simple change (0, 2).
    void SimpleModes(bool deal, bool change);
    // The link's notice for an item as the core relays it to a chart: 0 quotes flow, 1 stopped.
    static int Notice(CRGraphWidget* chart, void* item, int state);

    ChartFixture m_chart;
    // Parent of the chart widget. It is declared after m_chart and so is destroyed before it.
    std::unique_ptr<QWidget> m_host;
    // A QPointer, because the chart is deleted through a message and not through this member; it
    // turns null by itself when the widget goes.
    QPointer<CRGraphWidget> m_widget;
    std::unique_ptr<FixtureTradeDesk> m_desk;
    // Held by unique_ptr so that a series keeps its address when the vector grows: the chart lines
    // and the quote notices both refer to a series by address.
    std::vector<std::unique_ptr<ChartSeries>> m_series;
    // Message boxes the chart wanted to show, each as "title|text".
    QStringList m_boxes;
};

void tst_ChartDealMenu::initTestCase()
{
    QVERIFY(m_chart.start());
    // Messages the core has for an object go into the module's own ReceiveMessage, so a notice
    // from the desk takes the module's message path.
    m_chart.core().setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    // Stands in for the message box, so that a test can compare the text and does not wait for
    // somebody to close a window.
    CRGraphWidget::SetInformationPrompt(
        [this](QWidget*, const QString& title, const QString& text) { m_boxes << title + '|' + text; });
    m_host = std::make_unique<QWidget>();
    m_host->resize(600, 400);
}

void tst_ChartDealMenu::init()
{
    // The desk registers with the core before any chart exists; Open then has the module look it
    // up.
    m_desk = std::make_unique<FixtureTradeDesk>(m_chart.core());
    m_boxes.clear();
}

void tst_ChartDealMenu::cleanup()
{
    // The chart goes first, while the desk and the series it draws from still exist. The test is
    // needed because a test may end without having created a chart.
    if (m_widget)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_widget.data()));
    Trade()->ClearTradePrimitives();
    // The peer is taken out of the core before the desk object behind it is destroyed.
    m_chart.core().removePeers("DEALING");
    m_desk.reset();
    // Both calls are made for their effect, as the results are dropped. They come after the desk
    // has gone, and Open asks for the interface again once the next desk exists.
    Trade()->GetDealingInterface();
    Trade()->GetTradeData(false);
    // Released after the chart, whose lines were built on these pointers.
    m_series.clear();
    m_chart.core().clear();
}

CRPrimitive* tst_ChartDealMenu::AddLine(const QString& instrument, CRGraphLayer* layer, bool root)
{
    // The flat bars set the count of 40; the loop below replaces every one of them.
    m_series.push_back(std::make_unique<ChartSeries>(instrument, FlatBars(40, 1.2), 5, 'D', kStart));
    for (int i = 0; i < 40; ++i) {
        // Rises from 1.19 at bar 0 to 1.19 + 0.0005 * 39 = 1.2095 at bar 39, so the levels the
        // tests click at, such as 1.195, 1.2 and 1.205, lie within the range of the line.
        const double v = 1.19 + 0.0005 * i;
        m_series.back()->points[size_t(i)] = { kStart + 86400 * i, v, v + 0.001, v - 0.001, v, 1 };
    }
    return AddChartLine(m_widget, layer, m_series.back().get(), PRIMITIVE_CLOSE_LINE, root);
}

void tst_ChartDealMenu::Open(int mode)
{
    // Comes before the chart is created, so that the module has looked up this test's desk by the
    // time the chart reads its trade data.
    Trade()->GetDealingInterface();
    m_widget = m_chart.create(m_host.get(), mode);
    QVERIFY(m_widget);
    m_widget->resize(600, 400);
    // Keeps the view where SetChartView puts it, so that pixel positions computed later still fit.
    m_widget->SetAutoScroll(false);
    AddLine(QStringLiteral("EUR/USD"), Layer(), true);
    // 40 is also the number of bars that AddLine makes.
    SetChartView(m_widget, 40);
    m_widget->SetCurrentArea(0);
    // Without this pass the layer would have no trade objects or scale for tests that call CalcY
    // or GetTradePositions right after Open.
    Paint();
}

void tst_ChartDealMenu::Paint()
{
    // Counts, then positions, then trade data, then drawing: each pass builds on what the ones
    // before it left in the widget.
    m_widget->UpdatePrimitiveCount();
    m_widget->UpdatePrimitivePositions();
    m_widget->UpdateTradeData();
    // The image is thrown away at the end. What the tests use is the state that drawing leaves
    // behind, such as the rectangle of a position's close button.
    QImage image(m_widget->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    m_widget->DrawAll(painter, true);
}

QStringList tst_ChartDealMenu::Texts() const
{
    QStringList texts;
    // A separator becomes "-", so that one list comparison covers both the entries and their
    // grouping.
    for (const QAction* action : Actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

void tst_ChartDealMenu::RightClick(const QPoint& p)
{
    // Press and release go straight to the widget and are handled before sendEvent returns. On the
    // release the pressed-buttons argument is NoButton, since Qt reports there the state after the
    // event.
    for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        QMouseEvent event(type, p, m_widget->mapToGlobal(p), Qt::RightButton,
            type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, {});
        QCoreApplication::sendEvent(m_widget, &event);
    }
    // Hiding leaves the actions in the menu, so Texts and Actions can still read them and a test
    // can trigger them.
    m_widget->GetContextMenu()->GetMenu()->Menu()->hide();
}

void tst_ChartDealMenu::SimpleModes(bool deal, bool change)
{
    // The two flags are captured by value because the answer outlives this call: the core runs it
    // whenever the module asks the desk for a property. The tests set it before Open.
    m_chart.core().answer(
        m_desk->Handle(), CORE_GET_MODULE_PROPERTY, [deal, change](ZQ_WPARAM p1, ZQ_LPARAM p2) {
            const auto* address = reinterpret_cast<const corePropertyAddress*>(p1);
            auto* property = reinterpret_cast<levels::Property*>(p2);
            // Only ids 0 and 2 of group 0 are filled in. For another address the property stays as
            // the caller passed it, and the answer is still 0.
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
    // These six close the menu in every row. entryTable counts on that number when it takes
    // entries.size() - 6 as the number of deal entries.
    const QStringList chart { "-", "Zoom In", "Zoom Out", "-", copy, save };
    // Without a position only "Deal" is offered, whatever the two modes are; the next row has them
    // the other way round.
    QTest::newRow("no position, simple deal") << false << true << false << QStringList { "Deal" } + chart;
    QTest::newRow("no position, defaults") << false << false << true << QStringList { "Deal" } + chart;
    // With a position, simple deal removes "Deal" and simple change removes "Change Position".
    // "Close Position" and "Change Limits" stay in all three rows that have a position.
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
    // Has to precede Open and the right click, as the menu is built from the answers given here.
    SimpleModes(simpleDeal, simpleChange);
    Open();
    QCOMPARE(m_widget->IsPositionExists(), position);
    RightClick(QPoint(100, 100));
    QCOMPARE(Texts(), entries);
    // Four entries per account and instrument whether shown or not; every shown one names its own.
    const auto& items = m_widget->GetDealMenuItems();
    QCOMPARE(int(items.size()), 4);
    // The fixed order of the four items of one account and instrument. Their position in this list
    // is the index that GetTradeIndex returns, and names below follows the same order.
    const std::vector<int> types { AccValStruct::Deal, AccValStruct::Change, AccValStruct::Close,
        AccValStruct::Order };
    for (size_t i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i].account, QStringLiteral("demo"));
        QCOMPARE(items[i].instrument, QStringLiteral("EUR/USD"));
        QCOMPARE(items[i].type, types[i]);
    }
    const QStringList names { "Deal", "Change Position", "Close Position", "Change Limits" };
    // Counts the shown deal entries. The key in an action's data runs without gaps, while the item
    // index behind it skips hidden entries: with simple deal and a position, key 0 is "Change
    // Position", which is item 1.
    int key = 0;
    // The chart's own six entries, separators included, close the menu.
    for (const QAction* action : Actions()) {
        const int index = m_widget->GetContextMenu()->GetTradeIndex(action->data().toInt());
        // Stops the checks after the deal entries: the row with simple deal and a position has 9
        // texts, so keys 0 to 2 are checked and the rest is skipped.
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
    // Created directly and not through Open, so the chart has no line: neither deal entries nor
    // the zoom entries appear.
    m_widget = m_chart.create(m_host.get());
    QVERIFY(m_widget);
    RightClick(QPoint(50, 50));
    QCOMPARE(Texts(), (QStringList { "-", "Copy to clipboard", "Save screenshot to file" }));
    // The separator is not counted as an item.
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
    // EUR/USD has two lines by now but is listed once, in the place of its first line.
    QCOMPARE(m_widget->GetInstrumentsNames(), (QStringList { "EUR/USD", "GBP/USD" }));
    RightClick(QPoint(100, 100));
    const auto& items = m_widget->GetDealMenuItems();
    // 2 accounts * 2 instruments * 4 types.
    QCOMPARE(int(items.size()), 16);
    const QStringList order { "first EUR/USD", "first GBP/USD", "second EUR/USD", "second GBP/USD" };
    // Accounts form the outer order and instruments the inner one: item 9 gives 9 / 4 = 2, the
    // entry "second EUR/USD".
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
    // Set before the menu is built. A busy desk leaves the entry in the menu but disables it, and
    // the chart's own last entry stays enabled.
    m_desk->busy = true;
    Open();
    RightClick(QPoint(100, 100));
    QCOMPARE(Texts().front(), QStringLiteral("Deal"));
    QVERIFY(!Actions().front()->isEnabled());
    QVERIFY(Actions().back()->isEnabled());
    m_desk->busy = false;
    // The state is read again for each menu, so a second right click is enough to enable the
    // entry; the actions are fetched anew as well.
    RightClick(QPoint(100, 100));
    QVERIFY(Actions().front()->isEnabled());
}

void tst_ChartDealMenu::idsStartAtZeroAfterClear()
{
    Open();
    GraphGui::GraphWidgetContextMenu* menu = m_widget->GetContextMenu();
    // Each callback adds a different amount, so the sum tells which ones ran.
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
    // -1 means that no id has been given out, so the next item gets id 0.
    QCOMPARE(menu->GetLastId(), -1);
    QVERIFY(Actions().isEmpty());
    menu->AddMenuItem(
        QString(), QStringLiteral("c"), [&runs] { runs += 100; }, true);
    QCOMPARE(Actions().at(0)->data().toInt(), 0);
    Actions().at(0)->trigger();
    // 10 from "b" plus 100 from "c". Had id 0 still led to the cleared "a", the sum would be 11.
    QCOMPARE(runs, 110);
}

void tst_ChartDealMenu::chosenEntriesSend_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<int>("operation");
    // A deal and a close share one message and differ in the operation field, 0 for the deal and 1
    // for the close.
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
    // The position belongs to the account at index 1, and with both simple modes off all four of
    // its entries are in the menu.
    m_desk->AddPosition(m_desk->Position(1, "EUR/USD", 0.1, 1.2));
    SimpleModes(false, false);
    Open();
    const CRGraphLayer* layer = Layer();
    // The right click is placed at the price 1.2, because the order entry takes its price from the
    // point where the menu was opened.
    const QPoint point(200, layer->CalcY(1.2));
    RightClick(point);
    // The second account's entry of that type.
    QAction* chosen = nullptr;
    for (QAction* action : Actions()) {
        const int index = m_widget->GetContextMenu()->GetTradeIndex(action->data().toInt());
        // Items 0 to 3 belong to the first account, so an index from 4 on is one of the second
        // account's.
        if (!action->isSeparator() && index >= 4 && m_widget->GetDealMenuItems()[size_t(index)].type == type)
            chosen = action;
    }
    QVERIFY(chosen);
    chosen->trigger();
    // One record in all: the choice reaches the desk once and for one account.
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
        // CalcY gives a whole pixel, so the price read back from that point is near 1.2 but need
        // not equal it.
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
    // Item 3 is the order entry. Its instrument is swapped for one that no line shows, which
    // leaves no scale to take a price from.
    items[3].instrument = QStringLiteral("USD/JPY");
    // The int overload takes an index into the deal items, not a menu key: without a position the
    // menu shows a single deal entry, yet 3 is accepted.
    m_widget->activatedComponentMenu(3);
    QCOMPARE(int(m_desk->commands.size()), 1);
    const double price = Record<zqdChangeOrder>(m_desk->commands[0].bytes).price;
    // The request is still sent, with 0 in place of a price.
    QCOMPARE(price, 0.0);
}

void tst_ChartDealMenu::loggedOutShowsTheBox()
{
    m_desk->AddAccount("demo");
    Open();
    RightClick(QPoint(100, 100));
    QAction* deal = Actions().front();
    QCOMPARE(deal->text(), QStringLiteral("Deal"));
    // Copied before the accounts are removed, because the notice below still has to name the
    // account.
    const zqdDealAccount account = m_desk->Account(0);
    m_desk->RemoveAccounts();
    // The module learns of the logout through this notice. The menu was built earlier, so its
    // "Deal" action can still be triggered.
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
    // The account is there and the line too; the report mode alone keeps the deal items from being
    // made.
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
    // QVariant::toInt returns 0 for text that is no number, and 0 would be a valid key. That
    // nothing is sent shows that the handler does not go by the value alone.
    text.setData(QStringLiteral("not a number"));
    m_widget->activatedComponentMenu(&text);
    m_widget->activatedComponentMenu(static_cast<QAction*>(nullptr));
    m_widget->activatedComponentMenu(-1);
    // There are four items, 0 to 3, so 4 is the first index past the end, as -1 is the last one
    // before the start.
    m_widget->activatedComponentMenu(4);
    QVERIFY(m_desk->commands.empty());
    QAction index(QStringLiteral("y"));
    // An action that is not part of the menu works as well, as long as its data holds a valid key.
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
    // The operation is not read in this row, as there is no command to take it from.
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
    // Two pixels from the right edge, which is on the price scale if the scale is wider than that;
    // the next check makes sure of it.
    const int x = onScale ? m_widget->width() - 2 : 100;
    QVERIFY(!onScale || m_widget->GetRightScaleWidth() > 2);
    // Away from the position's line, so that nothing gets selected.
    QTest::mouseDClick(m_widget, Qt::LeftButton, {}, QPoint(x, Layer()->CalcY(1.205)));
    QCOMPARE(int(m_desk->commands.size()), commands);
    if (!commands)
        return;
    const auto request = Record<zqdChangePos>(m_desk->commands[0].bytes);
    QCOMPARE(m_desk->commands[0].message, unsigned(ZQDEALING_SET_POSITION));
    // Of the two accounts, the double click goes to the first one and to the chart's first
    // instrument.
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
    // The two orders lie on either side of the position, at 1.205 and 1.195, so the click height
    // decides which one is meant.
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
    // A double click records its point as the menu point too, the place an order's price is
    // otherwise read from.
    QCOMPARE(m_widget->GetInput()->GetMenuPoint(), p);
}

void tst_ChartDealMenu::doubleClickWithoutTradeData()
{
    Open();
    QVERIFY(!ChartFixture::module()->IsTradeDataAvailable());
    QTest::mouseDClick(m_widget, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(m_boxes, QStringList { "Warning|This feature is available only after authorization" });
    // Asks the core for its count of the message, so a request would be noticed even though no
    // account is set up at the desk.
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
    // Selected first, so that the press has something to take the selection from.
    line->SetSelected(true);
    // Two pixels below the position's line: the press need not hit the exact row to select it.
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
    // Still the one command from before, so the second Delete added nothing.
    QCOMPARE(int(m_desk->commands.size()), 1);
}

void tst_ChartDealMenu::closeButtonHoverAndPress()
{
    m_desk->AddAccount("demo");
    m_desk->AddPosition(m_desk->Position(0, "EUR/USD", 0.1, 1.2));
    Open();
    CTradePosition* position = Layer()->GetTradePositions().front();
    const QPoint button = position->GetCloseButtonRect(Layer()).center();
    // The centre of a default QRect is the point (0, 0), so a null point here would mean that the
    // button has no rectangle.
    QVERIFY(!button.isNull());
    auto move = [this](const QPoint& p) {
        // A move without a pressed button, sent directly, so the hover state can be read as soon
        // as sendEvent returns.
        QMouseEvent event(QEvent::MouseMove, p, m_widget->mapToGlobal(p), Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(m_widget, &event);
    };
    move(button);
    // 1 while the pointer is over the button and 0 once it is 40 pixels below.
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
    // The input asks the trade overlay for the text, so both calls have to agree for the same
    // point.
    QCOMPARE(tip, Trade()->GetToolTipInfo(on, Layer()));
    QVERIFY(tip.contains(position->GetToolTipInfo()));
    QCOMPARE(m_widget->GetInput()->GetToolTipInfo(QPoint(100, Layer()->CalcY(1.21))), QString());
}

int tst_ChartDealMenu::Notice(CRGraphWidget* chart, void* item, int state)
{
    // Lives on the stack and so is valid only while the message is being sent. The result is 0
    // when a chart took the notice and 1 when it was turned down.
    coreStateConnect record {};
    record.item = item;
    record.state = state;
    return ChartFixture::send(CORE_DPA_CHANGE_CONNECT, P(chart), reinterpret_cast<ZQ_LPARAM>(&record));
}

// Notices "instrument:state" in turn ("other" an item no line shows); the menu of a chart of
// EUR/USD and GBP/USD, "!" before a disabled entry, and what a double click sends.
void tst_ChartDealMenu::stoppedQuotesDisableDealAndClose_data()
{
    QTest::addColumn<bool>("position");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("doubleClick");
    const QStringList all { "Deal", "Change Position", "Close Position", "Change Limits" };
    // Only the entries that trade at the current price are disabled. The two change entries stay
    // enabled.
    const QStringList stopped { "!Deal", "Change Position", "!Close Position", "Change Limits" };
    QTest::newRow("no position, EUR/USD stopped")
        << false << QStringList { "EUR/USD:1" } << QStringList { "!Deal", "Deal" } << 0;
    // The lists follow the instruments, EUR/USD first. The one EUR/USD position brings the full
    // set of entries for GBP/USD too.
    QTest::newRow("a position, EUR/USD stopped") << true << QStringList { "EUR/USD:1" } << stopped + all << 0;
    // The double click deals in the first instrument, so stopping GBP/USD does not hold it back.
    QTest::newRow("GBP/USD stopped") << true << QStringList { "GBP/USD:1" } << all + stopped << 1;
    QTest::newRow("stopped, then flowing again")
        << true << QStringList { "EUR/USD:1", "GBP/USD:1", "EUR/USD:0" } << all + stopped << 1;
    QTest::newRow("an item no line shows") << true << QStringList { "other:1" } << all + all << 1;
    // Without a notice quotes count as flowing.
    QTest::newRow("no notice") << false << QStringList() << QStringList { "Deal", "Deal" } << 1;
}

void tst_ChartDealMenu::stoppedQuotesDisableDealAndClose()
{
    QFETCH(bool, position);
    QFETCH(QStringList, notices);
    QFETCH(QStringList, entries);
    QFETCH(int, doubleClick);
    m_desk->AddAccount("demo");
    if (position)
        m_desk->AddPosition(m_desk->Position(0, "EUR/USD", 0.1, 1.2));
    SimpleModes(false, false);
    Open();
    AddLine(QStringLiteral("GBP/USD"), Layer(), true);
    Paint();
    QCOMPARE(m_widget->GetInstrumentsNames(), (QStringList { "EUR/USD", "GBP/USD" }));
    // Its address serves as an item that belongs to no series, and further down as a window that
    // is not a chart.
    int other = 0;
    for (const QString& notice : notices) {
        // "EUR/USD:1" splits into the name "EUR/USD" and the state 1.
        const QString name = notice.section(':', 0, 0);
        void* item = &other;
        // The notice names a line by the address of its series. "other" matches no name, so item
        // keeps the address of the local variable.
        for (const auto& series : m_series)
            if (Common::FixedUtf16Text(series->array.name.name) == name)
                item = series.get();
        // 0 also for an item that no line shows: the chart takes the notice and finds nothing to
        // change.
        QCOMPARE(Notice(m_widget, item, notice.section(':', 1).toInt()), 0);
    }
    // A notice without its record, or for a window that is not a chart, changes nothing.
    QCOMPARE(ChartFixture::send(CORE_DPA_CHANGE_CONNECT, P(m_widget.data()), 0), 1);
    QCOMPARE(Notice(reinterpret_cast<CRGraphWidget*>(&other), m_series.front().get(), 1), 1);

    QTest::mouseClick(m_widget, Qt::RightButton, {}, QPoint(100, 100));
    QMenu* menu = m_widget->GetContextMenu()->GetMenu()->Menu();
    QTRY_VERIFY(menu->isVisible());
    QStringList shown;
    // The deal entries come before the first separator, so the loop ends there.
    for (const QAction* action : Actions()) {
        if (action->isSeparator())
            break;
        shown << (action->isEnabled() ? QString() : QStringLiteral("!")) + action->text();
    }
    QCOMPARE(shown, entries);
    // The chart's own entries stay.
    QVERIFY(Actions().back()->isEnabled());
    menu->hide();

    QTest::mouseDClick(m_widget, Qt::LeftButton, {}, QPoint(100, Layer()->CalcY(1.205)));
    // Compared at the core and at the desk, so a request is noticed whether or not the desk
    // recorded it.
    QCOMPARE(m_chart.core().count(ZQDEALING_SET_POSITION), doubleClick);
    QCOMPARE(int(m_desk->commands.size()), doubleClick);
}

// Each way the chart deals, with EUR/USD's quotes stopped (on this chart or on another chart
// of EUR/USD) and after they flow again: nothing is sent at a price that is not live.
void tst_ChartDealMenu::stoppedQuotesSendNoDeal_data()
{
    // The path names the way to deal. For the two menu rows it is also the text of the entry to
    // look for.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("otherChart");
    QTest::addColumn<int>("operation");
    QTest::newRow("double click") << "double click" << false << 1;
    QTest::newRow("double click, another chart stopped") << "double click" << true << 1;
    QTest::newRow("Delete on the selected position") << "delete" << false << 1;
    QTest::newRow("the position's close button") << "button" << false << 1;
    QTest::newRow("Deal from a menu opened before the notice") << "Deal" << false << 0;
    QTest::newRow("Close Position from a menu opened before the notice") << "Close Position" << false << 1;
}

void tst_ChartDealMenu::stoppedQuotesSendNoDeal()
{
    QFETCH(QString, path);
    QFETCH(bool, otherChart);
    QFETCH(int, operation);
    m_desk->AddAccount("demo");
    m_desk->AddPosition(m_desk->Position(0, "EUR/USD", 0.1, 1.2));
    SimpleModes(false, false);
    Open();
    // A later chart of the same instrument: its line is live until its own notice.
    QWidget otherHost;
    otherHost.resize(600, 400);
    ChartSeries otherSeries(QStringLiteral("EUR/USD"), FlatBars(40, 1.2), 5);
    QPointer<CRGraphWidget> other = m_chart.create(&otherHost);
    // Declared after the host, the series and the pointer, so it runs before they are destroyed,
    // also when a check returns early. The chart is thus deleted while its series still exists.
    const auto closeOther = qScopeGuard([&other] {
        if (other)
            ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(other.data()));
    });
    QVERIFY(other);
    AddChartLine(
        other.data(), other->GetArea(0)->GetLayers().front(), &otherSeries, PRIMITIVE_CLOSE_LINE, true);
    // Item and chart have to belong together: a chart knows the series of its own lines.
    void* item = otherChart ? static_cast<void*>(&otherSeries) : static_cast<void*>(m_series.front().get());
    CRGraphWidget* notified = otherChart ? other.data() : m_widget.data();
    // The new chart made the overlay read its objects again.
    Paint();
    QCOMPARE(int(Layer()->GetTradePositions().size()), 1);
    // Fetched after Paint, because a pointer taken before the overlay read its objects again could
    // refer to one that is gone.
    CTradePosition* position = Layer()->GetTradePositions().front();
    const bool fromMenu = path == QLatin1String("Deal") || path == QLatin1String("Close Position");

    QMenu* menu = m_widget->GetContextMenu()->GetMenu()->Menu();
    QAction* entry = nullptr;
    // The checks inside this lambda and the next return from the lambda alone, so the test asks
    // currentTestFailed after each call to stop in time.
    auto openMenu = [&] {
        entry = nullptr;
        QTest::mouseClick(m_widget, Qt::RightButton, {}, QPoint(100, 100));
        QTRY_VERIFY(menu->isVisible());
        for (QAction* action : Actions())
            if (!entry && action->text() == path)
                entry = action;
        QVERIFY(entry && entry->isEnabled());
    };
    auto act = [&] {
        if (fromMenu) {
            // Clicks the place of the entry in the open menu and does not trigger the action
            // directly, so an entry disabled meanwhile does not react.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
            QTRY_VERIFY(!menu->isVisible());
        } else if (path == QLatin1String("double click")) {
            // At 1.205, away from the position at 1.2, so that the double click selects nothing.
            QTest::mouseDClick(m_widget, Qt::LeftButton, {}, QPoint(100, Layer()->CalcY(1.205)));
        } else if (path == QLatin1String("delete")) {
            QTest::mouseClick(m_widget, Qt::LeftButton, {}, QPoint(100, Layer()->CalcY(1.2) + 2));
            QVERIFY(position->IsSelected());
            QTest::keyClick(m_widget, Qt::Key_Delete);
        } else {
            QTest::mouseClick(m_widget, Qt::LeftButton, {}, position->GetCloseButtonRect(Layer()).center());
        }
    };

    // The notice comes before the act, or while the menu the user picks from is open.
    if (fromMenu) {
        openMenu();
        QVERIFY(!QTest::currentTestFailed());
    }
    // For the menu rows the menu is already open here, with an enabled entry, so the stop has to
    // reach an entry that already exists.
    QCOMPARE(Notice(notified, item, 1), 0);
    act();
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(m_chart.core().count(ZQDEALING_SET_POSITION), 0);
    QVERIFY(m_desk->commands.empty());

    // Flowing again, the same act deals.
    QCOMPARE(Notice(notified, item, 0), 0);
    // The first Delete attempt left the position selected. Both attempts have to start from the
    // same state.
    Trade()->SelectAll(false);
    if (fromMenu) {
        // The first attempt closed the menu, so it is opened again and entry is set to the action
        // of the new menu.
        openMenu();
        QVERIFY(!QTest::currentTestFailed());
    }
    act();
    QVERIFY(!QTest::currentTestFailed());
    // Exactly one: the act made while quotes were stopped was dropped and not kept for later.
    QCOMPARE(int(m_desk->commands.size()), 1);
    QCOMPARE(m_desk->commands[0].message, unsigned(ZQDEALING_SET_POSITION));
    QCOMPARE(int(Record<zqdChangePos>(m_desk->commands[0].bytes).operation), operation);
}

// The class carries Q_OBJECT and is declared in a .cpp, so the moc output has to be included after
// it for its slots to be found.
QTEST_MAIN(tst_ChartDealMenu)
#include "tst_chartdealmenu.moc"
