/*
 * Checks how the trade overlay loads, draws, selects and changes positions and orders, by filling
 * a desk and comparing what the overlay then holds or sends. One chart module is started for the
 * whole run, while init() and cleanup() give each test a new desk and leave the overlay empty
 * behind it. A test adds records to the desk, calls Reload() or Standard() to bring them into the
 * overlay, and then sends an event, calls a method or issues a command. Records added after the
 * load stay unknown to the overlay until it loads again, and several tests use that difference to
 * tell a reload from a single update. Outgoing commands are compared as raw bytes, so expected
 * records start from Zeroed().
 */
#include "api/logmessages.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/trade/ctradeorder.h"
#include "modules/chart/trade/ctradeposcorr.h"
#include "modules/chart/trade/ctradeposition.h"
#include "testsupport/fixtures/fixturetradedesk.h"

#include <QPainter>
#include <QtTest>

#include <cstring>
#include <memory>

Q_DECLARE_METATYPE(QByteArray)

namespace {
// Ids of the two standard orders. Each names the other as its link, so selecting one marks the
// other.
constexpr int kTp = 0x10000;
constexpr int kSl = 0x10001;

// Copies the whole object representation, padding included. Two records compare equal only if
// their padding matches too, so build the expected one with Zeroed().
template <class T> QByteArray Bytes(const T& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof record));
}

template <class T> T Zeroed()
{
    // The memset also clears padding, which plain initialisation need not do. The cast to void*
    // keeps the compiler from warning about a type that is not trivial.
    T value;
    std::memset(static_cast<void*>(&value), 0, sizeof value);
    return value;
}
} // namespace

// The trade overlay of the chart module against the kit's dealing desk on the fake core.
class tst_ChartTrade : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void withoutDealingNothingLoads();
    void accountsGetTheirKindOfPosition_data();
    void accountsGetTheirKindOfPosition();
    void aPositionIsSubscribedOnce();
    void priceTextKeepsItsDigits_data();
    void priceTextKeepsItsDigits();
    void countFailureStopsTheLoad();
    void eventTable_data();
    void eventTable();
    void deletedOrderLeavesTheOtherLink();
    void linksOfALoadedList_data();
    void linksOfALoadedList();
    void selection();
    void toolTips();
    void busy_data();
    void busy();
    void commandsOnTheSelection_data();
    void commandsOnTheSelection();
    void commandsByAccountName_data();
    void commandsByAccountName();
    void accountQueries();
    void pricesRepaintTheInstrumentsCharts();
    void wrongPriceArgumentIsLogged();
    void lastAccountGoneClosesThePage();

private:
    // Asked from the module on each call instead of being kept in a field, because stopping the
    // module leaves no overlay: cleanupTestCase() expects null here afterwards.
    CTradeModule* Trade() const { return ChartFixture::module()->GetTradeModule(); }
    // The desk's current lists, as the overlay loads them on a new chart.
    void Reload()
    {
        // The interface list comes first, since the load that follows reads its accounts,
        // positions and orders from the interfaces found here.
        Trade()->GetDealingInterface();
        Trade()->GetTradeData(false);
    }
    // One plain account with a bought EUR/USD position and its two orders.
    void Standard()
    {
        m_desk->AddAccount("demo");
        m_desk->AddPosition(m_desk->Position(0, "EUR/USD", 0.1, 1.2));
        // The two orders link each other by id and differ in the sixth argument, 0 for the
        // take-profit at 1.21 and 1 for the stop-loss at 1.19. The position at 1.2 lies between
        // them.
        m_desk->AddOrder(m_desk->Order(0, "EUR/USD", kTp, 0.1, 1.21, 0, 1, kSl));
        m_desk->AddOrder(m_desk->Order(0, "EUR/USD", kSl, 0.1, 1.19, 1, 1, kTp));
        Reload();
    }

    // Members are destroyed in reverse order, so the desk and the host widget go before the
    // fixture whose core and module they use. m_widget is a plain pointer and is not deleted here.
    ChartFixture m_chart;
    std::unique_ptr<QWidget> m_host;
    CRGraphWidget* m_widget = nullptr;
    std::unique_ptr<FixtureTradeDesk> m_desk;
};

void tst_ChartTrade::initTestCase()
{
    QVERIFY(m_chart.start());
    // Messages the fake core delivers go into the module's own entry point, so desk events take
    // the path they have in the running module.
    m_chart.core().setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    m_host = std::make_unique<QWidget>();
    m_host->resize(400, 300);
    m_widget = m_chart.create(m_host.get());
    QVERIFY(m_widget);
    QVERIFY(Trade()->IsStarted());
}

// A new desk per test, on the core that all tests share. The overlay does not know it until
// Reload() runs.
void tst_ChartTrade::init()
{
    m_desk = std::make_unique<FixtureTradeDesk>(m_chart.core());
}

void tst_ChartTrade::cleanup()
{
    // The overlay's objects go first, while the desk is still there. Once the peers and the desk
    // are gone, asking for interfaces finds none, and the load leaves nothing behind for the next
    // test. The core is cleared last so that messages sent by these steps are not counted there
    // either.
    Trade()->ClearTradePrimitives();
    m_chart.core().removePeers("DEALING");
    m_desk.reset();
    Trade()->GetDealingInterface();
    Trade()->GetTradeData(false);
    m_chart.core().clear();
}

// The stop leaves "DealingEvent" and ends every price subscription while the core answers.
void tst_ChartTrade::cleanupTestCase()
{
    // cleanup() has already released the last test's desk, so the stop needs a new one with a live
    // subscription to end.
    m_desk = std::make_unique<FixtureTradeDesk>(m_chart.core());
    Standard();
    QCOMPARE(int(m_desk->subscriptions.size()), 1);
    // Kept because Trade() is null after the stop. The address is only compared, not read through.
    void* trade = Trade();
    // Has the core keep a copy of each unsubscribe record, so that its m_object can still be read
    // after the stop.
    m_chart.core().copyRecord(CORE_EVENT_UNSUBSCRIBE, sizeof(CORE_OBJECT_SYSTEM), true);
    QCOMPARE(ChartFixture::send(CORE_STOP_MODULE), 0);
    QVERIFY(!Trade());
    QVERIFY(m_desk->subscriptions.empty());
    // Counts just the records that carry the overlay's address, as other objects may unsubscribe
    // during the same stop. Exactly one is expected.
    int left = 0;
    for (const auto& m : m_chart.core().take(CORE_EVENT_UNSUBSCRIBE))
        left += m.as<CORE_OBJECT_SYSTEM>().m_object == trade;
    QCOMPARE(left, 1);
    m_chart.core().removePeers("DEALING");
    m_desk.reset();
}

void tst_ChartTrade::withoutDealingNothingLoads()
{
    m_chart.core().removePeers("DEALING");
    m_desk->AddAccount("demo");
    // The desk has an account, but its peers were removed first, so the load fails both before and
    // after the interface list is refreshed.
    QVERIFY(!Trade()->GetTradeData(false));
    Trade()->GetDealingInterface();
    QVERIFY(Trade()->DealingInterfaces().empty());
    QVERIFY(!Trade()->GetTradeData(false));
    QVERIFY(Trade()->Positions().empty());
    // With nothing loaded, selecting all selects nothing, and delete and change must send no
    // command.
    Trade()->SelectAll(true);
    Trade()->GraphEventDelete();
    Trade()->GraphEventChange();
    QCOMPARE(m_chart.core().count(ZQDEALING_SET_POSITION), 0);
    QCOMPARE(m_chart.core().count(ZQDEALING_SET_ORDER), 0);
}

void tst_ChartTrade::accountsGetTheirKindOfPosition_data()
{
    QTest::addColumn<bool>("corridors");
    QTest::newRow("plain account") << false;
    QTest::newRow("corridor account") << true;
}

void tst_ChartTrade::accountsGetTheirKindOfPosition()
{
    QFETCH(bool, corridors);
    m_desk->AddAccount("demo", corridors);
    m_desk->AddPosition(m_desk->Position(0, "EUR/USD", 0.1, 1.2));
    m_desk->AddOrder(m_desk->Order(0, "EUR/USD", kTp, 0.1, 1.21, 0));
    Reload();
    QCOMPARE(int(Trade()->Positions().size()), 1);
    // GetKind() gives the same value for both classes, so the cast is what tells a corridor
    // position from a plain one.
    QCOMPARE(bool(dynamic_cast<CTradePosCorr*>(Trade()->Positions()[0])), corridors);
    QCOMPARE(Trade()->Positions()[0]->GetKind(), int(CTradePrimitive::KindPosition));
    QCOMPARE(int(Trade()->Orders().size()), 1);
    QCOMPARE(Trade()->Orders()[0]->GetKind(), int(CTradePrimitive::KindOrder));
    QCOMPARE(Trade()->Orders()[0]->GetOrderId(), kTp);
    QCOMPARE(Trade()->Orders()[0]->GetSession(), m_desk->Session(0));
    // Only the instrument's lists hold them.
    std::vector<CTradePosition*> positions;
    std::vector<CTradeOrder*> orders;
    // The return value is no count: it is 1 here although the list for GBP/USD stays empty.
    QCOMPARE(Trade()->GetPositionList("GBP/USD", &positions), 1);
    QVERIFY(positions.empty());
    // Called twice on the same vector on purpose: the size must still be 1, so a second call must
    // not append the position again.
    Trade()->GetPositionList("EUR/USD", &positions);
    Trade()->GetPositionList("EUR/USD", &positions);
    Trade()->GetOrderList("EUR/USD", &orders);
    QCOMPARE(int(positions.size()), 1);
    QCOMPARE(int(orders.size()), 1);
}

void tst_ChartTrade::aPositionIsSubscribedOnce()
{
    Standard();
    QCOMPARE(m_desk->subscribed, 1);
    // A reference into the desk's list. It is read in full before the Reload() below, which ends
    // this subscription and makes another.
    const zqdSubscribePlEvent& argument = m_desk->subscriptions.at(0).argument;
    QCOMPARE(argument.dealingInterface, m_desk->Handle());
    QCOMPARE(argument.session, m_desk->Session(0));
    QCOMPARE(argument.subscriberInterface, ChartFixture::module()->GetModuleInterface());
    QCOMPARE(argument.subscriber, static_cast<void*>(Trade()));
    QCOMPARE(QByteArray(argument.instrument), QByteArray("EUR/USD"));
    // Same session and instrument but another volume and price. A subscription is kept per session
    // and instrument, so registering this one answers 0 and adds nothing.
    const zqdPosition same = m_desk->Position(0, "EUR/USD", 0.2, 1.3);
    QCOMPARE(Trade()->RegisterCallback(&same), 0);
    QCOMPARE(m_desk->subscribed, 1);
    QCOMPARE(int(Trade()->Subscriptions().size()), 1);
    // A reload ends every subscription first.
    Reload();
    QCOMPARE(m_desk->unsubscribed, 1);
    QCOMPARE(m_desk->subscribed, 2);
    QCOMPARE(int(m_desk->subscriptions.size()), 1);
    const zqdPosition other = m_desk->Position(0, "GBP/USD", 0.2, 1.3);
    // Unregistering a position that has no subscription answers 1.
    QCOMPARE(Trade()->UnRegisterCallback(&other), 1);
}

void tst_ChartTrade::priceTextKeepsItsDigits_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("none") << 0 << QByteArray("1");
    // The text is rounded, not cut: 1.23456789 with five digits gives 1.23457.
    QTest::newRow("five") << 5 << QByteArray("1.23457");
    QTest::newRow("ten") << 10 << QByteArray("1.2345678900");
    // Ten digits is the upper limit, so 200 gives the same text as 10 instead of a text far longer
    // than the price needs.
    QTest::newRow("a byte of 200 is ten") << 200 << QByteArray("1.2345678900");
}

void tst_ChartTrade::priceTextKeepsItsDigits()
{
    QFETCH(int, digits);
    m_desk->AddAccount("demo");
    m_desk->AddPosition(m_desk->Position(0, "EUR/USD", 0.1, 1.23456789, digits));
    m_desk->AddOrder(m_desk->Order(0, "EUR/USD", kTp, 0.1, 1.23456789, 0, 1, 0, 0, 0, digits));
    Reload();
    QTEST(QByteArray(Trade()->Positions()[0]->GetShape().text), "text");
    QTEST(QByteArray(Trade()->Orders()[0]->GetShape().text), "text");
}

void tst_ChartTrade::countFailureStopsTheLoad()
{
    // Loads successfully first, so that the empty lists below show that a failed load also drops
    // what was there before.
    Standard();
    m_desk->failCount = true;
    QVERIFY(!Trade()->GetTradeData(false));
    QVERIFY(Trade()->Positions().empty());
    QVERIFY(Trade()->Accounts().empty());
    m_desk->failCount = false;
    // A second, separate cause of failure: failCount is reset before it, so the false answer comes
    // from the window value alone.
    m_desk->windows = 0;
    QVERIFY(!Trade()->GetTradeData(false));
}

// Each event code with no record, a record of the desk and a record of a dealing interface the
// overlay does not know. The desk holds one more position than was loaded, so that a reload
// shows.
void tst_ChartTrade::eventTable_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("data"); // 0 none, 1 the desk's, 2 a foreign interface's
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("orders");
    QTest::addColumn<bool>("available");

    const struct
    {
        int code;
        // The three arrays are indexed by the data column. One position and two orders are loaded
        // and the desk holds two positions, so 2 positions mean a reload or, for 16011, an added
        // one. With 16012 and the desk's record the only loaded position goes, which gives 0.
        int positions[3];
        int orders[3];
        bool available[3];
    } rows[] = {
        { 16002, { 2, 2, 2 }, { 2, 2, 2 }, { true, true, true } },
        { 16003, { 2, 2, 2 }, { 2, 2, 2 }, { true, true, true } },
        { 16008, { 1, 1, 1 }, { 2, 3, 2 }, { true, true, true } },
        { 16009, { 1, 1, 1 }, { 2, 1, 2 }, { true, true, true } },
        { 16010, { 1, 1, 1 }, { 2, 2, 2 }, { true, true, true } },
        { 16011, { 1, 2, 1 }, { 2, 2, 2 }, { true, true, true } },
        { 16012, { 1, 0, 1 }, { 2, 2, 2 }, { true, true, true } },
        { 16013, { 1, 1, 1 }, { 2, 2, 2 }, { false, true, true } },
        { 16016, { 1, 2, 1 }, { 2, 2, 2 }, { false, true, true } },
        { 16037, { 1, 1, 1 }, { 2, 2, 2 }, { true, true, true } },
        { 16052, { 1, 1, 1 }, { 2, 2, 2 }, { true, true, true } },
    };
    const char* kinds[] = { "no record", "desk record", "foreign record" };
    for (const auto& row : rows)
        for (int k = 0; k < 3; ++k)
            QTest::addRow("%d %s", row.code, kinds[k])
                << row.code << k << row.positions[k] << row.orders[k] << row.available[k];
    // The second record variant: a reload flag set, a session state pair other than (2, 1).
    QTest::newRow("16037 reload asked") << 16037 << 3 << 2 << 2 << true;
    // Data 3 sends the desk's own handle with the pair (2, 0): the position count stays 1, where
    // (2, 1) reloads and gives 2.
    QTest::newRow("16016 state (2, 0)") << 16016 << 3 << 1 << 2 << true;
}

void tst_ChartTrade::eventTable()
{
    QFETCH(int, code);
    QFETCH(int, data);
    QFETCH(int, positions);
    QFETCH(int, orders);
    QFETCH(bool, available);
    Standard();
    // Added to the desk after the load and not reloaded, so it turns up in the overlay only if the
    // event causes a full load.
    m_desk->AddPosition(m_desk->Position(0, "USD/JPY", -0.3, 110.5, 3));
    const int subscribed = m_desk->subscribed;

    // A handle that differs from the desk's. It is a made-up address and must not be read through.
    void* foreign = reinterpret_cast<void*>(0x1234);
    // Takes the record by value, so the desk's own account is not altered when the handle is
    // replaced for data 2. Data 1 and 3 keep the desk's handle.
    auto own = [&](auto record) {
        if (data == 2)
            record.dealingInterface = foreign;
        return record;
    };
    QByteArray record;
    switch (code) {
    case 16002:
    case 16003:
    case 16037: {
        zqdDealAccount account = own(m_desk->Account(0));
        // For 16037 this byte decides whether the data is loaded again: 0 leaves one position, 1
        // brings in the desk's second.
        account.reserved2[24] = data == 3 ? 1 : 0;
        record = Bytes(account);
        break;
    }
    case 16008:
        // An id that is not loaded yet, so the desk's record takes the orders from 2 to 3.
        record = Bytes(own(m_desk->Order(0, "EUR/USD", 0x10005, 0.1, 1.25, 0)));
        break;
    case 16009:
    case 16010:
        // One record for two codes: 16009 removes the loaded order with this id, 16010 keeps it
        // and moves its price from 1.21 to 1.22.
        record = Bytes(own(m_desk->Order(0, "EUR/USD", kTp, 0.1, 1.22, 0)));
        break;
    case 16011:
        record = Bytes(own(m_desk->Position(0, "GBP/USD", 0.1, 1.5)));
        break;
    case 16012:
    case 16013:
        // Matches the loaded position by session and instrument: 16012 removes it, 16013 moves its
        // line from 1.2 to 1.25.
        record = Bytes(own(m_desk->Position(0, "EUR/USD", 0.3, 1.25)));
        break;
    case 16016: {
        // The session state and the word after it: (2, 1) reloads.
        struct
        {
            // The second word must directly follow the state record, since the event hands over
            // both as one block of bytes.
            zqdChangeStateIdsObject state;
            int32_t second;
        } change;
        std::memset(static_cast<void*>(&change), 0, sizeof change);
        change.state.dealingInterface = data == 2 ? foreign : m_desk->Handle();
        change.state.session = m_desk->Session(0);
        change.state.state = 2;
        change.second = data == 3 ? 0 : 1;
        record = Bytes(change);
        break;
    }
    default:
        // 16052 gets 64 zero bytes for data 1 and 2 alike, and neither changes the lists.
        record = QByteArray(64, '\0');
        break;
    }
    m_desk->Emit(code, data == 0 ? nullptr : record.constData(), data == 0 ? 0 : int(record.size()));
    QCOMPARE(int(Trade()->Positions().size()), positions);
    QCOMPARE(int(Trade()->Orders().size()), orders);
    QCOMPARE(ChartFixture::module()->IsTradeDataAvailable(), available);
    // A count of 2 could also come from a reload, which would end with USD/JPY. The last name and
    // the single extra subscription show that just the new position was added.
    if (code == 16011 && data == 1) {
        QCOMPARE(m_desk->subscribed, subscribed + 1);
        QVERIFY(Trade()->Positions().back()->NameIs("GBP/USD"));
    }
    // The removed position was the last one for its instrument, so its price subscription must end
    // with it.
    if (code == 16012 && data == 1)
        QCOMPARE(int(m_desk->subscriptions.size()), 0);
    if (code == 16013 && data == 1)
        QCOMPARE(Trade()->Positions()[0]->GetLinePrice(), 1.25);
    // Without a record, or with one from a foreign interface, the order keeps its loaded price of
    // 1.21.
    if (code == 16010)
        QCOMPARE(Trade()->Orders()[0]->GetLinePrice(), data == 1 ? 1.22 : 1.21);
    // Every layer fetched the objects again: none holds a deleted one.
    for (CRGraphLayer* layer : m_widget->GetArea(0)->GetLayers())
        for (CTradePosition* p : layer->GetTradePositions())
            QVERIFY(std::find(Trade()->Positions().begin(), Trade()->Positions().end(), p)
                != Trade()->Positions().end());
}

void tst_ChartTrade::deletedOrderLeavesTheOtherLink()
{
    m_desk->AddAccount("demo");
    m_desk->AddAccount("other");
    m_desk->AddOrder(m_desk->Order(0, "EUR/USD", 1, 0.1, 1.21, 0, 1, 2, 3));
    m_desk->AddOrder(m_desk->Order(0, "EUR/USD", 2, 0.1, 1.19, 1, 1, 1, 3));
    m_desk->AddOrder(m_desk->Order(0, "EUR/USD", 3, 0.1, 1.18, 1, 1, 1, 2));
    // Another session's order that links the same ids keeps its links.
    m_desk->AddOrder(m_desk->Order(1, "EUR/USD", 4, 0.1, 1.18, 1, 1, 1, 3));
    Reload();
    QCOMPARE(int(Trade()->Orders().size()), 4);
    // Only the event is sent and the desk's list stays as it was, so the changed links come from
    // handling the event and not from a new load.
    m_desk->Emit(16009, m_desk->Order(0, "EUR/USD", 1, 0.1, 1.21, 0));
    QCOMPARE(int(Trade()->Orders().size()), 3);
    const auto& orders = Trade()->Orders();
    // Order 2 had the links (1, 3). With 1 gone, 3 moves to the first place and the second becomes
    // 0. Order 3 goes from (1, 2) to (2, 0) in the same way.
    QCOMPARE(orders[0]->GetFirstLink(), 3);
    QCOMPARE(orders[0]->GetSecondLink(), 0);
    QCOMPARE(orders[1]->GetFirstLink(), 2);
    QCOMPARE(orders[1]->GetSecondLink(), 0);
    QCOMPARE(orders[2]->GetFirstLink(), 1);
    QCOMPARE(orders[2]->GetSecondLink(), 3);
}

void tst_ChartTrade::linksOfALoadedList_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("wantFirst");
    QTest::addColumn<int>("wantSecond");
    QTest::newRow("both exist") << 2 << 3 << 2 << 3;
    // No order 9 is loaded, so that link is dropped and 3 moves up from second to first. A link of
    // 0 counts as empty and is filled the same way.
    QTest::newRow("first missing") << 9 << 3 << 3 << 0;
    QTest::newRow("both missing") << 9 << 8 << 0 << 0;
    QTest::newRow("second missing") << 2 << 8 << 2 << 0;
    QTest::newRow("first empty") << 0 << 3 << 3 << 0;
}

void tst_ChartTrade::linksOfALoadedList()
{
    QFETCH(int, first);
    QFETCH(int, second);
    m_desk->AddAccount("demo");
    m_desk->AddOrder(m_desk->Order(0, "EUR/USD", 1, 0.1, 1.21, 0, 1, first, second));
    m_desk->AddOrder(m_desk->Order(0, "EUR/USD", 2, 0.1, 1.19, 1));
    m_desk->AddOrder(m_desk->Order(0, "EUR/USD", 3, 0.1, 1.18, 1));
    Reload();
    QTEST(Trade()->Orders()[0]->GetFirstLink(), "wantFirst");
    QTEST(Trade()->Orders()[0]->GetSecondLink(), "wantSecond");
}

void tst_ChartTrade::selection()
{
    Standard();
    // This order has no links, so it shows that selecting the take-profit marks its partner and
    // not all orders of the instrument.
    m_desk->AddOrder(m_desk->Order(0, "EUR/USD", 0x20000, 0.1, 1.5, 0));
    Reload();
    CTradeModule* trade = Trade();
    QVERIFY(!trade->IsSomeSelected());
    QVERIFY(!trade->GetSelected());
    CTradeOrder* tp = trade->Orders()[0];
    trade->SelectOne(tp);
    QVERIFY(tp->IsSelected());
    QVERIFY(trade->Orders()[1]->IsLinked());
    QVERIFY(!trade->Orders()[2]->IsLinked());
    QCOMPARE(trade->GetSelected(), static_cast<CTradePrimitive*>(tp));
    int first = 0;
    int second = 0;
    // Gives positions in the Orders() list, not order ids: 1 is the stop-loss, and -1 means there
    // is no second link.
    trade->FindLinkedOrders(tp, first, second);
    QCOMPARE(first, 1);
    QCOMPARE(second, -1);
    // A position selected clears the order's marks; the position comes first.
    trade->SelectOne(trade->Positions()[0]);
    QVERIFY(!tp->IsSelected());
    QVERIFY(!trade->Orders()[1]->IsLinked());
    trade->SelectAll(true);
    QCOMPARE(trade->GetSelected(), static_cast<CTradePrimitive*>(trade->Positions()[0]));
    trade->SelectOne(tp);
    // Clearing the selection must also clear the linked mark that SelectOne() put on the
    // stop-loss.
    trade->SelectAll(false);
    QVERIFY(!trade->IsSomeSelected());
    QVERIFY(!trade->Orders()[1]->IsLinked());
}

void tst_ChartTrade::toolTips()
{
    Standard();
    m_desk->AddPosition(m_desk->Position(0, "GBP/USD", -0.1, 1.212, 5, u"GBP/USD"));
    Reload();
    CRGraphLayer* layer = m_widget->GetArea(0)->GetLayers().at(0);
    layer->SetRect(QRect(0, 0, 400, 300));
    // With 1.3 at the top and 1000 rows per unit, a price lies at row (1.3 - price) * 1000. So 1.2
    // is at 100, 1.212 at 88, 1.21 at 90 and 1.19 at 110.
    layer->SetValueRange(1.0, 1.3);
    layer->SetScale(1000);
    QImage image(400, 300, QImage::Format_ARGB32);
    // The lines must be drawn before tool tips are asked for, because a lookup finds them only on
    // the layer they were drawn on.
    QPainter painter(&image);
    for (CTradePosition* position : Trade()->Positions())
        position->Draw(painter, layer);
    for (CTradeOrder* order : Trade()->Orders())
        order->Draw(painter, layer, true);
    painter.end();
    CTradePosition* first = Trade()->Positions()[0];
    const QRect button = first->GetCloseButtonRect(layer);
    // The first line lies at row 100, its button at rows 81-96; the second line at row 88 runs
    // through that button: the button's text replaces, the second position's follows.
    QCOMPARE(button, QRect(400 - 22, 81, 18, 16));
    // The centre of the button is (386, 88), exactly on the row of the second position's line, so
    // both texts are due here.
    const QString onButton = Trade()->GetToolTipInfo(button.center(), layer);
    QCOMPARE(onButton, QStringLiteral("Close Position\r\n\r\nSold 100,000 GBP at 1.21200"));
    QCOMPARE(Trade()->GetToolTipInfo(QPoint(50, 100), layer), first->GetToolTipInfo());
    QCOMPARE(first->GetToolTipInfo(), QStringLiteral("Bought 100,000 EUR at 1.20000"));
    // Orders only where no position is: the stop-loss at 1.19 lies at row 110.
    QCOMPARE(Trade()->GetToolTipInfo(QPoint(50, 110), layer), Trade()->Orders()[1]->GetToolTipInfo());
    // Row 90 is where the take-profit lies, but the second position's line at row 88 is close
    // enough to be hit, and a position goes before an order.
    QCOMPARE(Trade()->GetToolTipInfo(QPoint(50, 90), layer), Trade()->Positions()[1]->GetToolTipInfo());
    QVERIFY(Trade()->Orders()[0]->GetToolTipInfo().startsWith(QStringLiteral("Profit limitations $")));
    QVERIFY(Trade()->Orders()[1]->GetToolTipInfo().startsWith(QStringLiteral("Losses limitations $")));
    // Row 50 stands for 1.25, with no line near it, so the text is empty.
    QCOMPARE(Trade()->GetToolTipInfo(QPoint(50, 50), layer), QString());
    // Another layer is not the one they were drawn on.
    CRGraphLayer other(m_widget->GetArea(0), QStringLiteral("other"));
    QCOMPARE(Trade()->GetToolTipInfo(QPoint(50, 100), &other), QString());
}

void tst_ChartTrade::busy_data()
{
    QTest::addColumn<bool>("account");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("expected");
    // The desk is busy here, yet the answer is false, because without an account there is no
    // session to ask about.
    QTest::newRow("no account") << false << true << 0 << false;
    QTest::newRow("idle") << true << false << 0 << false;
    QTest::newRow("busy") << true << true << 0 << true;
    // A query answer other than 0 means failure, and the busy flag that came with it is then
    // ignored.
    QTest::newRow("query fails") << true << true << 1 << false;
}

void tst_ChartTrade::busy()
{
    QFETCH(bool, account);
    QFETCH(bool, busy);
    QFETCH(int, answer);
    // Two accounts, so that the check at the end can show that only the first session is asked.
    if (account) {
        m_desk->AddAccount("first");
        m_desk->AddAccount("second");
    }
    Reload();
    m_desk->busy = busy;
    m_desk->busyAnswer = answer;
    QTEST(Trade()->IsDealingBusy(), "expected");
    if (account)
        QCOMPARE(m_desk->busySessions, std::vector<void*> { m_desk->Session(0) });
    else
        QVERIFY(m_desk->busySessions.empty());
}

// The records of a delete or change of the selection, byte by byte.
void tst_ChartTrade::commandsOnTheSelection_data()
{
    QTest::addColumn<int>("selected"); // 0 the position, 1 the take-profit, 2 nothing
    QTest::addColumn<bool>("remove");
    QTest::newRow("close the position") << 0 << true;
    QTest::newRow("change the position") << 0 << false;
    QTest::newRow("delete the order") << 1 << true;
    QTest::newRow("change the order") << 1 << false;
    QTest::newRow("nothing selected") << 2 << true;
}

void tst_ChartTrade::commandsOnTheSelection()
{
    QFETCH(int, selected);
    QFETCH(bool, remove);
    Standard();
    if (selected == 0)
        Trade()->SelectOne(Trade()->Positions()[0]);
    else if (selected == 1)
        Trade()->SelectOne(Trade()->Orders()[0]);
    remove ? Trade()->GraphEventDelete() : Trade()->GraphEventChange();
    if (selected == 2) {
        QVERIFY(m_desk->commands.empty());
        return;
    }
    QCOMPARE(int(m_desk->commands.size()), 1);
    const FixtureTradeDesk::Command& command = m_desk->commands[0];
    if (selected == 0) {
        // The fields not set here must be zero in the sent record as well, since the comparison
        // covers all its bytes.
        auto expected = Zeroed<zqdChangePos>();
        expected.session = m_desk->Session(0);
        std::memcpy(expected.instrument, "EUR/USD", 7);
        // For a position 1 closes and 0 changes. Orders use other numbers, 2 to delete and 1 to
        // change, as 0 there adds an order.
        expected.operation = remove ? 1 : 0;
        QCOMPARE(command.message, unsigned(ZQDEALING_SET_POSITION));
        QCOMPARE(command.bytes, Bytes(expected));
    } else {
        auto expected = Zeroed<zqdChangeOrder>();
        expected.session = m_desk->Session(0);
        std::memcpy(expected.instrument, "EUR/USD", 7);
        expected.orderId = kTp;
        expected.operation = remove ? 2 : 1;
        // The order's present price goes along with a delete as well as with a change.
        expected.price = 1.21;
        QCOMPARE(command.message, unsigned(ZQDEALING_SET_ORDER));
        QCOMPARE(command.bytes, Bytes(expected));
    }
}

void tst_ChartTrade::commandsByAccountName_data()
{
    QTest::addColumn<int>("command"); // 0 add order, 1 add position, 2 close, 3 change
    QTest::addColumn<QByteArray>("account");
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<int>("operation");
    QTest::newRow("add order") << 0 << QByteArray("demo") << unsigned(ZQDEALING_SET_ORDER) << 0;
    QTest::newRow("add position") << 1 << QByteArray("demo") << unsigned(ZQDEALING_SET_POSITION) << 0;
    QTest::newRow("close position") << 2 << QByteArray("demo") << unsigned(ZQDEALING_SET_POSITION) << 1;
    // Changing by account name uses a message of its own, unlike the change of a selected
    // position, which goes out as ZQDEALING_SET_POSITION.
    QTest::newRow("change position") << 3 << QByteArray("demo")
                                     << unsigned(ZQDEALING_SHOW_CHANGE_POSITION_WINDOW) << 0;
    QTest::newRow("unknown account") << 2 << QByteArray("nobody") << unsigned(ZQDEALING_SET_POSITION) << 1;
}

void tst_ChartTrade::commandsByAccountName()
{
    QFETCH(int, command);
    QFETCH(QByteArray, account);
    QFETCH(unsigned, message);
    QFETCH(int, operation);
    Standard();
    const bool known = account == "demo";
    // An unknown account name still fills the record, but with a null session.
    void* session = known ? m_desk->Session(0) : nullptr;
    QByteArray filled;
    // Filled without sending first, then sent.
    for (bool send : { false, true }) {
        if (command == 0) {
            auto request = Zeroed<zqdChangeOrder>();
            Trade()->AddOrder(account.constData(), "EUR/USD", 1.25f, send, request);
            auto expected = Zeroed<zqdChangeOrder>();
            expected.session = session;
            std::memcpy(expected.instrument, "EUR/USD", 7);
            // The price is passed as a float and stored as a double. 1.25 is exact in both, so the
            // byte comparison does not meet a rounding difference.
            expected.price = double(1.25f);
            QCOMPARE(Bytes(request), Bytes(expected));
            filled = Bytes(request);
        } else {
            auto request = Zeroed<zqdChangePos>();
            if (command == 1)
                Trade()->AddPosition(account.constData(), "EUR/USD", send, request);
            else if (command == 2)
                Trade()->ClosePosition(account.constData(), "EUR/USD", send, request);
            else
                Trade()->ChangePosition(account.constData(), "EUR/USD", send, request);
            auto expected = Zeroed<zqdChangePos>();
            expected.session = session;
            std::memcpy(expected.instrument, "EUR/USD", 7);
            expected.operation = operation;
            QCOMPARE(Bytes(request), Bytes(expected));
            filled = Bytes(request);
        }
        if (!send)
            QVERIFY(m_desk->commands.empty());
    }
    if (!known) {
        // The request goes to no interface: the desk sees nothing.
        QVERIFY(m_desk->commands.empty());
        // The message left once, in the sending pass. The pass with send false must not add to
        // this count.
        QCOMPARE(m_chart.core().count(message), 1);
        return;
    }
    // Two passes but one command, and its bytes equal the record handed back to the caller.
    QCOMPARE(int(m_desk->commands.size()), 1);
    QCOMPARE(m_desk->commands[0].message, message);
    QCOMPARE(m_desk->commands[0].bytes, filled);
}

void tst_ChartTrade::accountQueries()
{
    m_desk->AddAccount("first");
    m_desk->AddAccount("second", true);
    Reload();
    CTradeModule* trade = Trade();
    QCOMPARE(QByteArray(trade->GetAccName(0)), QByteArray("first"));
    QCOMPARE(QByteArray(trade->GetAccName(1)), QByteArray("second"));
    // Indexes outside 0 to 1 give an empty name. This comparison does not tell a null pointer from
    // an empty string.
    QCOMPARE(QByteArray(trade->GetAccName(-1)), QByteArray());
    QCOMPARE(QByteArray(trade->GetAccName(2)), QByteArray());
    QCOMPARE(trade->GetAccountByName("second"), m_desk->Session(1));
    QCOMPARE(trade->GetInterfaceByAccountName("second"), m_desk->Handle());
    QVERIFY(!trade->GetAccountByName(""));
    QVERIFY(!trade->GetInterfaceByAccountName("third"));
    zqdDealAccount out = Zeroed<zqdDealAccount>();
    QVERIFY(trade->GetAccountByHandle(m_desk->Session(1), &out));
    QCOMPARE(Bytes(out), Bytes(m_desk->Account(1)));
    // A null session and a null output pointer both have to be refused with false, not read or
    // written.
    QVERIFY(!trade->GetAccountByHandle(nullptr, &out));
    QVERIFY(!trade->GetAccountByHandle(m_desk->Session(1), nullptr));
    QCOMPARE(trade->GetInterfaceByAccount(&m_desk->Account(0)), m_desk->Handle());
    auto stranger = Zeroed<zqdDealAccount>();
    QVERIFY(!trade->GetInterfaceByAccount(&stranger));
}

void tst_ChartTrade::pricesRepaintTheInstrumentsCharts()
{
    Standard();
    m_desk->AddPosition(m_desk->Position(0, "GBP/USD", 0.1, 1.5));
    Reload();
    QCOMPARE(int(m_desk->subscriptions.size()), 2);
    QCOMPARE(m_desk->Price("EUR/USD", 1.2345), 1);
    // Subscriptions follow the order in which the positions were loaded, so entry 0 is EUR/USD and
    // entry 1 is GBP/USD.
    const zqdOutPlEvent& entry = Trade()->Subscriptions()[0];
    double stored = 0;
    // The price is kept as raw bytes, and memcpy reads a double from them whatever their
    // alignment.
    std::memcpy(&stored, entry.price, sizeof stored);
    QCOMPARE(stored, 1.2345);
    // Starts at 1, so the 0.0 expected below must have been read from the entry, which has had no
    // price yet.
    double other = 1;
    std::memcpy(&other, Trade()->Subscriptions()[1].price, sizeof other);
    QCOMPARE(other, 0.0);
    // A price for no subscription of the overlay changes nothing and answers 0.
    zqdOutPlEvent stranger = entry;
    // Differs from a real entry in its subscriber and carries the price 0. If it were accepted,
    // the stored 1.2345 would be overwritten and the last check would fail.
    stranger.subscription.subscriber = nullptr;
    std::memcpy(stranger.price, &other, sizeof other);
    QCOMPARE(Trade()->PlCallback(std::any(stranger)), 0);
    std::memcpy(&stored, Trade()->Subscriptions()[0].price, sizeof stored);
    QCOMPARE(stored, 1.2345);
}

void tst_ChartTrade::wrongPriceArgumentIsLogged()
{
    // Keeps just the text of each log record, which is what the lines below compare.
    m_chart.core().copyRecord(CORE_OUT_TO_LOGFILE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        return QByteArray(reinterpret_cast<const coreLogMessage*>(p1)->text);
    });
    // An int in the std::any cannot be cast to the price event. That answers 1, while a
    // well-formed event for an unknown subscriber answers 0.
    QCOMPARE(Trade()->PlCallback(std::any(42)), 1);
    const auto lines = m_chart.core().take(CORE_OUT_TO_LOGFILE);
    QCOMPARE(int(lines.size()), 2);
    QCOMPARE(lines[0].record,
        QByteArray("ERROR: in CTradeModule::PlCallback could not convert to zqdOutPlEvent|TradeModule|1436"));
    // Only the end of the second line is fixed. The size check makes sure that some message text
    // stands before it.
    QVERIFY(lines[1].record.endsWith("|TradeModule|1437"));
    QVERIFY(lines[1].record.size() > int(qstrlen("|TradeModule|1437")));
}

void tst_ChartTrade::lastAccountGoneClosesThePage()
{
    Standard();
    Trade()->ShowPropertyPage(static_cast<QWidget*>(m_widget));
    QCOMPARE(m_chart.core().count(PROP_SHOW_PROPERTIES, m_chart.window()), 1);
    QCOMPARE(m_chart.core().count(PROP_SHOW_PROPERTY_PAGE, m_chart.window()), 1);
    // A copy, taken before the desk drops its accounts, because the event still has to carry the
    // record of the one that went.
    const zqdDealAccount gone = m_desk->Account(0);
    m_desk->RemoveAccounts();
    // This event makes the overlay load again. The desk now has no accounts, so the trade data
    // becomes unavailable, the page is closed and the price subscription ends.
    m_desk->Emit(16003, gone);
    QVERIFY(!ChartFixture::module()->IsTradeDataAvailable());
    QCOMPARE(m_chart.core().count(PROP_PAGE_CLOSED, m_chart.window()), 1);
    QVERIFY(!Trade()->PageChart());
    QVERIFY(Trade()->Positions().empty());
    QVERIFY(m_desk->subscriptions.empty());
}

QTEST_MAIN(tst_ChartTrade)
#include "tst_charttrade.moc"
