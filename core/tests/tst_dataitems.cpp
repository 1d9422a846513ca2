/*
 * Runs the table of data items with invented modules around it and checks who is told what, in
 * which order, and when an item dies. An Owner plays the module that makes the data objects, a
 * Component plays a window that subscribes to items, and FakeHost passes the table's messages to
 * either of them. Items form a graph: views of one symbol share a symbol item as their input, and
 * indicators hang on the output of a view or of another indicator. An update enters at an item and
 * travels down to dependents and their subscribers. Owners, components and calculations write into
 * one common journal, so a test can compare the order across all of them. Several tests change the
 * graph from inside a delivery, which is where the order of steps matters most.
 */
#include "api/coremessages.h"
#include "api/dataitemmessages.h"
#include "common/text/fixedcopy.h"
#include "core/dataitems/czqcoredataitem.h"
#include "core/dataitems/czqcoredatatable.h"
#include "core/dataitems/czqdatahost.h"

#include <QtTest>

#include <cstring>
#include <deque>
#include <functional>
#include <memory>

namespace {

template <class T> ZQ_WPARAM ptr(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// One interface handle: what a module registered, answering through a hook.
struct Peer
{
    QString name;
    // May be left empty; the host then answers 0 for this peer.
    std::function<int(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)> receive;
};

// Shared by everything in this file and cleared by init(). Many tests also clear it after their
// set-up, so that the messages of building the graph don't count.
QStringList journal;

class FakeHost : public CZqDataHost
{
public:
    // The handle is the address of a Peer. The first parameter is passed on a second time as the
    // object, since for many messages it is the receiver's own object.
    int SendToInterface(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override
    {
        auto* peer = static_cast<Peer*>(handle);
        return peer->receive ? peer->receive(reinterpret_cast<void*>(p1), message, p1, p2) : 0;
    }
    bool IsStopping() const override { return stopping; }
    // Without the flag the table has to ask IsStopping() instead; both ways are tested.
    const bool* StoppingFlag() const override { return keepsFlag ? &stopping : nullptr; }
    bool GetInterfaceTriple(void*, coreInterfaceTriple* out) const override
    {
        // Every handle has the same type here, so the tests don't depend on it.
        Common::CopyFixed(out->type, "CANDLE");
        return true;
    }
    bool IsUndoRestoring() const override { return false; }
    void* CoreHandle() const override { return nullptr; }
    ZQ_SEND_MESSAGE CoreSend() const override { return nullptr; }
    void LogError(const QString&) const override { }

    bool stopping = false;
    // The table reads the flag in place rather than asking IsStopping().
    bool keepsFlag = false;
};

// A series object of an owner: one output array and the time limits it asks for.
struct Series
{
    QString tag;
    // The table gets the address of this array, so a Series must stay where it is for as long as
    // an item uses it.
    zqDataPointArray array;
    coreLimitTimeForData limits;
    int calculations = 0;
    // The start value of each calculation, in order; in an update it is the kind of that update.
    std::vector<unsigned> starts;
};

// Handed to the table as the callback of an indicator. It notes the tag and the start value, so
// "calc ind1 2" means that the first object of "ind" was calculated with update kind 2.
int calculate(void* object, unsigned start)
{
    auto* series = static_cast<Series*>(object);
    ++series->calculations;
    series->starts.push_back(start);
    journal << QStringLiteral("calc %1 %2").arg(series->tag).arg(start);
    return 0;
}

coreNameInstrument key(const char16_t* symbol, const char* type = "Bid", char kind = 'I', int len = 5)
{
    coreNameInstrument k;
    // Names are compared byte by byte in some tests, so the unused bytes after the texts have to
    // be zero.
    std::memset(&k, 0, sizeof(k));
    Common::CopyFixed(k.name, symbol);
    Common::CopyFixed(k.type, type);
    k.period = { kind, len, 0 };
    return k;
}

// An owner module: answers 3041 with `itemKind`, builds a Series on 3040 and lists its array.
class Owner
{
public:
    // With callback set, objects of this owner are calculated when their input changes; otherwise
    // no calculation shows in the journal.
    Owner(const QString& name, int itemKind, bool callback = false)
        : m_itemKind(itemKind)
        , m_callback(callback)
    {
        peer.name = name;
        // The hook keeps the address of this object, so an Owner must not be copied or moved after
        // it is made.
        peer.receive = [this](void*, unsigned m, ZQ_WPARAM p1, ZQ_LPARAM p2) { return receive(m, p1, p2); };
    }

    int receive(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
    {
        // Valid only for messages whose first parameter is the owner's object. For the kind and
        // the creation it is the address of a record, and this pointer isn't used there.
        auto* series = reinterpret_cast<Series*>(p1);
        switch (message) {
        case CORE_GET_ITEM_KIND:
            *reinterpret_cast<int32_t*>(p1) = m_itemKind;
            return 0;
        case CORE_CREATE_INDICATOR_OBJECT: {
            auto* create = reinterpret_cast<coreCreateIndicator*>(p1);
            // Answers 0 but leaves the record without an object, which is how an owner refuses.
            if (refuse)
                return 0;
            // Objects are held by pointer and never removed, so their addresses stay valid even
            // after the table has asked to delete them. That also keeps the numbering simple: the
            // third object made by "price" is price3, whatever has gone before.
            objects.push_back(std::make_unique<Series>());
            Series* made = objects.back().get();
            made->tag = QStringLiteral("%1%2").arg(peer.name).arg(objects.size());
            std::memset(&made->array, 0, sizeof(made->array));
            // The array carries the name and the item from the creation record, which ties the
            // output to its item.
            made->array.name = create->name;
            made->array.item = create->item;
            // Copied at creation, so a test sets nextLimits before the request it is meant for.
            made->limits = nextLimits;
            create->ownerObject = made;
            create->coordinateRequest = coordinateRequest;
            if (m_callback)
                create->callback = calculate;
            kinds.push_back(int(create->kind));
            return 0;
        }
        // Every object has exactly one output, and the next message fills in that single slot.
        case CORE_GET_COUNT_DATA_ARRAY:
            *reinterpret_cast<int32_t*>(p2) = 1;
            return 0;
        case CORE_GET_OUT_DATA_ARRAY:
            reinterpret_cast<coreListCreateData*>(p2)->arrays[0] = &series->array;
            return 0;
        case CORE_DELETE_INDICATOR_OBJECT:
            // Only the tag is noted; the order of this list shows the order in which items died.
            deleted << series->tag;
            return 0;
        case CORE_GET_LIMIT_DATE:
            *reinterpret_cast<coreLimitTimeForData*>(p2) = series->limits;
            return 0;
        // Keeps the name and the bytes after it apart, because the name is replaced for each
        // symbol while the rest must arrive unchanged.
        case CORE_UPDATE_DPA_HISTORY: {
            const auto* asked = reinterpret_cast<const coreDataRequest*>(p2);
            histories << QString::fromUtf16(asked->name.name);
            historyRests << QByteArray(asked->rest, sizeof(asked->rest));
            return 0;
        }
        case CORE_CHANGE_LIMIT_DATA:
        case CORE_CHANGE_LIMIT_DATE_FOR_RT:
            // Both limit messages go into one list, so a test that counts them counts the two
            // kinds together.
            received.push_back(*reinterpret_cast<coreLimitTimeForData*>(p2));
            return 0;
        default:
            // Anything not handled above is noted with its number, for example "price got 3130".
            journal << QStringLiteral("%1 got %2").arg(peer.name).arg(message);
            return 0;
        }
    }

    Peer peer;
    std::deque<std::unique_ptr<Series>> objects;
    QStringList deleted;
    QStringList histories;
    QList<QByteArray> historyRests;
    std::vector<coreLimitTimeForData> received;
    std::vector<int> kinds;
    // Asks for no limits unless a test says otherwise.
    coreLimitTimeForData nextLimits { ZQ_LIMIT_NOT_SET, 0, 0, 0 };
    int32_t coordinateRequest = 0;
    bool refuse = false;

private:
    int m_itemKind;
    bool m_callback;
};

// A window component: logs its notifications and may react to them.
class Component
{
public:
    // Notes an update as name, 3009 and kind, and any other message as name and number. Like
    // Owner, it must stay at its address, because the hook and system() refer to it.
    explicit Component(const QString& name)
    {
        peer.name = name;
        peer.receive = [this](void*, unsigned m, ZQ_WPARAM p1, ZQ_LPARAM p2) {
            if (m == CORE_UPDATE_DPA) {
                const auto* update = reinterpret_cast<const coreCoreUpdateDpaData*>(p1);
                journal << QStringLiteral("%1 3009 %2").arg(peer.name).arg(int(update->update.kind));
                lastItem = update->item;
                // A copy, so that the record can be checked after the delivery is over.
                lastUpdate = *update;
            } else {
                journal << QStringLiteral("%1 %2").arg(peer.name).arg(m);
            }
            // Runs after the message is noted, so the journal shows this delivery before whatever
            // the reaction sets off.
            if (react)
                react(m, p2);
            return 0;
        };
    }
    // The pair of interface and object identifies a subscriber; the same pair is needed to
    // subscribe and to leave.
    CORE_OBJECT_SYSTEM system() { return { &peer, this }; }

    Peer peer;
    void* lastItem = nullptr;
    coreCoreUpdateDpaData lastUpdate {};
    std::function<void(unsigned, ZQ_LPARAM)> react;
};

} // namespace

class tst_DataItems : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sharedSymbolItemLivesWhileUsed();
    void unusedItemsGoOnePassAtATime();
    void itemKindFromOwner_data();
    void itemKindFromOwner();
    void refusedCreationGivesNoItem();
    void updateRecalculatesDependentsBeforeNotifying();
    void unsubscribingDuringDeliveryIsDeferred();
    void graphChangedDuringAnUpdate_data();
    void graphChangedDuringAnUpdate();
    void stoppingDuringAnUpdateTellsNoMore_data();
    void stoppingDuringAnUpdateTellsNoMore();
    void subscribersOnlyWalkChangesTheGraph_data();
    void subscribersOnlyWalkChangesTheGraph();
    void everyRecordNamesItsItemAndSubscriber();
    void withdrawReachesEverySubscriber();
    void duplicateSubscriptionKeepsOneRecord();
    void systemNumbersWhileLoading();
    void deadHandlesAreRefused();
    void outputByNumber_data();
    void outputByNumber();
    void combineTimeLimits_data();
    void combineTimeLimits();
    void limitsOfDependentsReachTheOwner();
    void loadingEndRebuildsLimitsUnlessSwitched_data();
    void loadingEndRebuildsLimitsUnlessSwitched();
    void rename_data();
    void rename();
    void renameOfSymbolOrToOwnNameDoesNothing();
    void indicatorOnIndicatorTakesItsPeriod();
    void coordinates();
    void fullPathNameIsCut();
    void rebuildTellsOnlyTheFirstSubscriberSo();
    void symbolsOfComponentsCountOnce();
    void historyOfComponentsOncePerSymbol();
    void changeViewTypeOnlyForViews();

private:
    // Asks the table for an item as a module would. The result is null if the message wasn't
    // handled, was answered with an error, or the owner refused. The saved number matters only
    // while the system is loading.
    void* request(Owner& owner, const coreNameInstrument& name, int saved = 0)
    {
        coreDemandsIndicator r;
        std::memset(&r, 0, sizeof(r));
        r.owner = &owner.peer;
        r.name = name;
        r.savedNumber = saved;
        bool handled = false;
        const int answer = table->ReceiveMessage(CORE_CREATE_DPA_ITEM, ptr(&r), 0, &handled);
        if (!handled || answer != 0)
            return nullptr;
        return r.item;
    }
    int send(unsigned message, void* item, ZQ_LPARAM p2 = 0)
    {
        bool handled = false;
        return table->ReceiveMessage(message, ptr(item), p2, &handled);
    }
    void subscribe(void* item, Component& c)
    {
        CORE_OBJECT_SYSTEM s = c.system();
        send(CORE_ADD_WINDOW_COMPONENT, item, ptr(&s));
    }
    // Outside a delivery, an item goes at once when its last user leaves, so the handle may be
    // dead after this call.
    void unsubscribe(void* item, Component& c)
    {
        CORE_OBJECT_SYSTEM s = c.system();
        send(CORE_DEL_WINDOW_COMPONENT, item, ptr(&s));
    }
    // An indicator of `owner` computed on the first output of `input`.
    void* indicatorOn(Owner& owner, void* input)
    {
        void* item = request(owner, key(u"MA"));
        zqDataPointArray* array = static_cast<CZqCoreDataItem*>(input)->outputArray(0);
        // The indicator is first made on its own and then joined to its input, through a list of
        // one array.
        coreAddOwnerDpa add { 1, &array };
        send(CORE_ADD_OWNER_DPA, item, ptr(&add));
        return item;
    }
    // State 1 begins loading and 0 ends it; the second value switches off the rebuilding of limits
    // at the end.
    void setLoading(int state, int noRebuild = 0)
    {
        coreStateLoading s { state, noRebuild };
        table->ChangeStateSystemLoad(&s);
    }

    // Declared before the table, which keeps its address, so that it is destroyed after it.
    FakeHost host;
    std::unique_ptr<CZqCoreDataTable> table;
};

void tst_DataItems::init()
{
    journal.clear();
    host.stopping = false;
    host.keepsFlag = false;
    // A new table for each test, so item numbers and counts start afresh.
    table = std::make_unique<CZqCoreDataTable>(&host);
}

// Two requests for one symbol give two views over a single symbol item. The symbol lives as long
// as one of its views does.
void tst_DataItems::sharedSymbolItemLivesWhileUsed()
{
    Owner price("price", 1);
    Component chart1("chart1"), chart2("chart2");
    void* view1 = request(price, key(u"EURUSD"));
    void* view2 = request(price, key(u"EURUSD"));
    QVERIFY(view1 && view2 && view1 != view2);
    // One symbol and two views.
    QCOMPARE(table->count(), 3);
    auto* symbol = static_cast<CZqCoreDataItem*>(view1)->firstInputItem();
    QCOMPARE(symbol, static_cast<CZqCoreDataItem*>(view2)->firstInputItem());
    QCOMPARE(symbol->kind(), ZQ_ITEM_SYMBOL);
    // The first request makes the symbol and then its view, the second only a view. So price1 is
    // the symbol, price2 and price3 are the views.
    QCOMPARE(price.kinds, std::vector<int>({ ZQ_ITEM_SYMBOL, ZQ_ITEM_VIEW, ZQ_ITEM_VIEW }));

    subscribe(view1, chart1);
    subscribe(view2, chart2);
    unsubscribe(view1, chart1);
    // The first view goes with its only subscriber, while the symbol still has the second view as
    // a user.
    QCOMPARE(price.deleted, QStringList({ "price2" }));
    QVERIFY(table->isMyIndicator(symbol));

    unsubscribe(view2, chart2);
    // With the last view the symbol goes too, and its object is deleted before that of the view.
    QCOMPARE(price.deleted, QStringList({ "price2", "price1", "price3" }));
    QCOMPARE(table->count(), 0);
}

// An item with no subscriber and no dependents is removed by a clean-up pass, not at once after
// its creation.
void tst_DataItems::unusedItemsGoOnePassAtATime()
{
    Owner price("price", 1);
    void* view = request(price, key(u"EURUSD"));
    QCOMPARE(table->count(), 2);
    send(CORE_CHECK_EMPTY_DATA_ITEM, nullptr);
    // The symbol comes first in the table: it still had its view as a user during this pass.
    QCOMPARE(table->count(), 1);
    QVERIFY(!table->isMyIndicator(view));
    send(CORE_CHECK_EMPTY_DATA_ITEM, nullptr);
    QCOMPARE(table->count(), 0);
}

// The owner's answers 1 and 2 make a view; 0 and a number without a meaning of its own, such as 5,
// make an independent item.
void tst_DataItems::itemKindFromOwner_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("kind");
    QTest::newRow("0 independent") << 0 << ZQ_ITEM_INDEPENDENT;
    QTest::newRow("1 view") << 1 << ZQ_ITEM_VIEW;
    QTest::newRow("2 view") << 2 << ZQ_ITEM_VIEW;
    QTest::newRow("5 independent") << 5 << ZQ_ITEM_INDEPENDENT;
}

void tst_DataItems::itemKindFromOwner()
{
    QFETCH(int, answer);
    QFETCH(int, kind);
    Owner owner("owner", answer);
    auto* item = static_cast<CZqCoreDataItem*>(request(owner, key(u"EURUSD")));
    QVERIFY(item);
    QCOMPARE(item->kind(), kind);
    // The output points back to its item, so a module holding the array can find the item again.
    QCOMPARE(item->outputArray(0)->item, static_cast<void*>(item));
}

void tst_DataItems::refusedCreationGivesNoItem()
{
    Owner owner("owner", 0);
    owner.refuse = true;
    coreDemandsIndicator r;
    std::memset(&r, 0, sizeof(r));
    r.owner = &owner.peer;
    // Filled with a non-null address to show that the table clears it when the owner refuses.
    r.item = &r;
    bool handled = false;
    // Refusal isn't an error: the answer is 0 and the missing item tells the caller. A missing
    // record is answered 1.
    QCOMPARE(table->ReceiveMessage(CORE_CREATE_DPA_ITEM, ptr(&r), 0, &handled), 0);
    QVERIFY(!r.item);
    QCOMPARE(table->count(), 0);
    // No deletion is asked for, as no object was made.
    QVERIFY(owner.deleted.isEmpty());
    QCOMPARE(table->ReceiveMessage(CORE_CREATE_DPA_ITEM, 0, 0, &handled), 1);
}

// The chain is symbol, view, indicator, with one subscriber at the view and one at the indicator.
// Calculation comes before the subscribers of a level are told, so they find new values.
void tst_DataItems::updateRecalculatesDependentsBeforeNotifying()
{
    Owner price("price", 1);
    Owner indicators("ind", 0, true);
    Component chart("chart"), pane("pane");
    void* view = request(price, key(u"EURUSD"));
    void* ma = indicatorOn(indicators, view);
    subscribe(view, chart);
    subscribe(ma, pane);
    void* symbol = static_cast<CZqCoreDataItem*>(view)->firstInputItem();
    journal.clear();

    coreTypeUpdateDpa update { ZQ_UPDATE_DISPLAY, 0, 0 };
    // The 2 at the end of each entry is ZQ_UPDATE_DISPLAY, which serves the calculation as its
    // start value too.
    QCOMPARE(send(CORE_UPDATE_DPA, symbol, ptr(&update)), 0);
    // Items two levels below the updated one are calculated once per level on the way.
    QCOMPARE(journal, QStringList({ "calc ind1 2", "chart 3009 2", "calc ind1 2", "pane 3009 2" }));
    QCOMPARE(chart.lastItem, view);

    journal.clear();
    // Without an update record nothing is calculated or told, and the answer is still 0.
    QCOMPARE(send(CORE_UPDATE_DPA, symbol, 0), 0);
    QVERIFY(journal.isEmpty());
}

// Three subscribers on two views of one symbol, updated three times. It guards against a record
// that is reused between subscribers and keeps a field of the previous one.
void tst_DataItems::everyRecordNamesItsItemAndSubscriber()
{
    Owner price("price", 1);
    Component chart("chart"), other("other"), hourly("hourly");
    void* view = request(price, key(u"EURUSD"));
    void* second = request(price, key(u"EURUSD"));
    subscribe(view, chart);
    subscribe(view, other);
    subscribe(second, hourly);
    void* symbol = static_cast<CZqCoreDataItem*>(view)->firstInputItem();
    for (int32_t kind : { ZQ_UPDATE_NEW_DATA, ZQ_UPDATE_ALL, ZQ_UPDATE_DISPLAY }) {
        // The first value changes with the kind, 7, 8 and 9, so a value left over from the round
        // before would be noticed.
        coreTypeUpdateDpa update { kind, 7 + kind, 11 };
        send(CORE_UPDATE_DPA, symbol, ptr(&update));
        for (Component* c : { &chart, &other, &hourly }) {
            const coreCoreUpdateDpaData& r = c->lastUpdate;
            void* item = c == &hourly ? second : view;
            QCOMPARE(r.item, item);
            QCOMPARE(r.subscriberInterface, static_cast<void*>(&c->peer));
            QCOMPARE(r.subscriberObject, static_cast<void*>(c));
            QCOMPARE(r.update.kind, kind);
            QCOMPARE(r.update.value1, 7 + kind);
            QCOMPARE(r.update.value2, 11);
            // Compares the whole name record, period and unused bytes included.
            QVERIFY(std::memcmp(&r.name, &static_cast<CZqCoreDataItem*>(item)->name(), sizeof(r.name)) == 0);
        }
    }
}

// Subscribers may leave from within their own notification without disturbing the walk over the
// list.
void tst_DataItems::unsubscribingDuringDeliveryIsDeferred()
{
    Owner price("price", 1);
    Component first("first"), second("second");
    void* view = request(price, key(u"EURUSD"));
    subscribe(view, first);
    subscribe(view, second);
    // Both leave while they are being told of new data; the item dies only after the walk.
    first.react = [&](unsigned m, ZQ_LPARAM) {
        if (m == CORE_UPDATE_DPA)
            unsubscribe(view, first);
    };
    second.react = [&](unsigned m, ZQ_LPARAM) {
        if (m == CORE_UPDATE_DPA) {
            unsubscribe(view, second);
            // A clean-up pass asked for in mid-delivery must not free the item either, although
            // nobody uses it any more at this point.
            send(CORE_CHECK_EMPTY_DATA_ITEM, nullptr);
        }
    };
    journal.clear();
    coreTypeUpdateDpa update { ZQ_UPDATE_NEW_DATA, 0, 0 };
    send(CORE_UPDATE_DPA, static_cast<CZqCoreDataItem*>(view)->firstInputItem(), ptr(&update));
    QCOMPARE(journal, QStringList({ "first 3009 0", "second 3009 0" }));
    QVERIFY(!table->isMyIndicator(view));
    // After the walk both are gone, the symbol first and then its view.
    QCOMPARE(price.deleted, QStringList({ "price1", "price2" }));
}

void tst_DataItems::graphChangedDuringAnUpdate_data()
{
    // The number selects the case in the test's switch. The next two columns are who is told in
    // the update during which the change happens, and in the one after it.
    QTest::addColumn<int>("change");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    // Calculations over both of these updates. The indicator lies two levels below the symbol and
    // is calculated twice per update, hence 4.
    QTest::addColumn<int>("calculations");
    // The kinds the indicator is calculated with in the changed update.
    QTest::addColumn<QList<unsigned>>("starts");
    const QString one = "chart1 3009 0", two = "chart2 3009 0", three = "chart3 3009 0", pane = "pane 3009 0";
    // The new subscriber joins the list that is being walked and is told in the same update,
    // before the second view's turn.
    QTest::newRow("a subscriber joins the item being told")
        << 0 << QStringList { one, three, two, pane } << QStringList { one, three, two, pane } << 4
        << QList<unsigned> { 0, 0 };
    QTest::newRow("a subscriber joins a later item")
        << 1 << QStringList { one, two, three, pane } << QStringList { one, two, three, pane } << 4
        << QList<unsigned> { 0, 0 };
    // The second view loses its subscriber but stays, because the indicator still depends on it.
    QTest::newRow("a later subscriber leaves")
        << 2 << QStringList { one, pane } << QStringList { one, pane } << 4 << QList<unsigned> { 0, 0 };
    // The symbol's dependents were taken before the new view joined them.
    QTest::newRow("a new view of the symbol")
        << 3 << QStringList { one, two, pane } << QStringList { one, two, pane, three } << 4
        << QList<unsigned> { 0, 0 };
    // The indicator leaves its view's dependents at once, so it is not calculated any more.
    QTest::newRow("the indicator below a later view goes")
        << 4 << QStringList { one, two } << QStringList { one, two } << 0 << QList<unsigned> {};
    // Later subscribers get the owner's record as it is then; a walk keeps the kind it began with.
    QTest::newRow("the owner's record changes")
        << 5 << QStringList { one, "chart2 3009 1", "pane 3009 1" } << QStringList { one, two, pane } << 4
        << QList<unsigned> { 0, 1 };
}

// The first subscriber changes the graph while it is told of an update; the rest of that update
// and the next one reach whom the walk finds as it goes.
void tst_DataItems::graphChangedDuringAnUpdate()
{
    QFETCH(int, change);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(int, calculations);
    QFETCH(QList<unsigned>, starts);
    Owner price("price", 1);
    Owner indicators("ind", 0, true);
    Component chart1("chart1"), chart2("chart2"), chart3("chart3"), pane("pane");
    void* view1 = request(price, key(u"EURUSD"));
    void* view2 = request(price, key(u"EURUSD"));
    // Hangs on the second view, so at the time of chart1's reaction the walk hasn't come to it
    // yet.
    void* ma = indicatorOn(indicators, view2);
    subscribe(view1, chart1);
    subscribe(view2, chart2);
    subscribe(ma, pane);
    void* symbol = static_cast<CZqCoreDataItem*>(view1)->firstInputItem();
    // Off during the first two updates, which must run unchanged.
    bool once = false;
    // Outlives the single update, because one case changes this record while it is being
    // delivered.
    coreTypeUpdateDpa update {};
    chart1.react = [&](unsigned m, ZQ_LPARAM) {
        if (m != CORE_UPDATE_DPA || !once)
            return;
        // Cleared before the change, so that it is made once and the following update runs on the
        // changed graph.
        once = false;
        switch (change) {
        case 0:
            subscribe(view1, chart3);
            break;
        case 1:
            subscribe(view2, chart3);
            break;
        case 2:
            unsubscribe(view2, chart2);
            break;
        case 3:
            subscribe(request(price, key(u"EURUSD")), chart3);
            break;
        case 4:
            // The pane was the only user of the indicator, so the indicator has no further use
            // from here on.
            unsubscribe(ma, pane);
            break;
        default:
            update.kind = ZQ_UPDATE_ALL;
            break;
        }
    };
    // Sends one update of new data and returns the deliveries alone; calculations and other
    // messages are filtered out. The record is set anew each time, as a reaction may have altered
    // it.
    const auto told = [&] {
        journal.clear();
        update = { ZQ_UPDATE_NEW_DATA, 0, 0 };
        send(CORE_UPDATE_DPA, symbol, ptr(&update));
        return journal.filter(QStringLiteral("3009"));
    };
    // Twice unchanged, so that the walk recorded for the first is used again.
    const QStringList unchanged { "chart1 3009 0", "chart2 3009 0", "pane 3009 0" };
    QCOMPARE(told(), unchanged);
    QCOMPARE(told(), unchanged);
    Series* indicator = indicators.objects.front().get();
    // Two unchanged updates with two calculations each.
    QCOMPARE(indicator->calculations, 4);
    once = true;
    QCOMPARE(told(), first);
    // Skips the four calculations of the unchanged updates and must be read before the next update
    // adds its own.
    QCOMPARE(QList<unsigned>(indicator->starts.begin() + 4, indicator->starts.end()), starts);
    QCOMPARE(told(), second);
    QCOMPARE(indicator->calculations - 4, calculations);
}

void tst_DataItems::subscribersOnlyWalkChangesTheGraph_data()
{
    // With one view chart1 is the only subscriber at first; with two, chart2 has the second view.
    QTest::addColumn<int>("views");
    QTest::addColumn<int>("change");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    const QString one = "chart1 3009 0", two = "chart2 3009 0", three = "chart3 3009 0";
    QTest::newRow("a subscriber joins") << 1 << 0 << QStringList { one, three } << QStringList { one, three };
    // The view loses its last subscriber and goes after the update, so the next one reaches
    // nobody.
    QTest::newRow("the subscriber leaves") << 1 << 1 << QStringList { one } << QStringList {};
    QTest::newRow("a new view of the symbol") << 1 << 2 << QStringList { one } << QStringList { one, three };
    // The only subscriber has already been told with the old kind, so the change shows nowhere.
    QTest::newRow("the owner's record changes") << 1 << 3 << QStringList { one } << QStringList { one };
    QTest::newRow("two views, a subscriber joins the first")
        << 2 << 0 << QStringList { one, three, two } << QStringList { one, three, two };
    QTest::newRow("two views, the later subscriber leaves")
        << 2 << 4 << QStringList { one } << QStringList { one };
    // chart2 comes after the change and gets kind 1; the next update begins with a fresh record
    // and kind 0.
    QTest::newRow("two views, the owner's record changes")
        << 2 << 3 << QStringList { one, "chart2 3009 1" } << QStringList { one, two };
    // The walk inside another: the next update told from within the first one's delivery.
    QTest::newRow("an update while told") << 1 << 5 << QStringList { one, one } << QStringList { one };
    // The inner update runs to its end first: chart1 from the outer one, chart1 and chart2 from
    // the inner one, then chart2 from the outer one.
    QTest::newRow("two views, an update while told")
        << 2 << 5 << QStringList { one, one, two, two } << QStringList { one, two };
}

// A host that starts stopping while an update is told: no later subscriber hears of it.
void tst_DataItems::stoppingDuringAnUpdateTellsNoMore_data()
{
    QTest::addColumn<bool>("keepsFlag");
    QTest::newRow("host asked") << false;
    QTest::newRow("host's flag read") << true;
}

void tst_DataItems::stoppingDuringAnUpdateTellsNoMore()
{
    QFETCH(bool, keepsFlag);
    host.keepsFlag = keepsFlag;
    // Made again, because init() built its table while the host offered no flag.
    table = std::make_unique<CZqCoreDataTable>(&host);
    Owner price("price", 1);
    // Three views of one symbol with a subscriber each, so that there is one before and one after
    // the subscriber that stops the host.
    Component chart1("chart1"), chart2("chart2"), chart3("chart3");
    void* view1 = request(price, key(u"EURUSD"));
    subscribe(view1, chart1);
    subscribe(request(price, key(u"EURUSD")), chart2);
    subscribe(request(price, key(u"EURUSD")), chart3);
    void* symbol = static_cast<CZqCoreDataItem*>(view1)->firstInputItem();
    bool stopOnce = false;
    chart2.react = [&](unsigned m, ZQ_LPARAM) {
        // The middle subscriber stops the host while it is being told; chart3 must then be left
        // out.
        if (m == CORE_UPDATE_DPA && stopOnce)
            host.stopping = true;
    };
    const auto told = [&] {
        journal.clear();
        coreTypeUpdateDpa update { ZQ_UPDATE_NEW_DATA, 0, 0 };
        send(CORE_UPDATE_DPA, symbol, ptr(&update));
        return journal.filter(QStringLiteral("3009"));
    };
    const QStringList all { "chart1 3009 0", "chart2 3009 0", "chart3 3009 0" };
    QCOMPARE(told(), all);
    stopOnce = true;
    QCOMPARE(told(), QStringList({ "chart1 3009 0", "chart2 3009 0" }));
    // With the host stopping from the outset nobody is told at all.
    QCOMPARE(told(), QStringList());
    stopOnce = false;
    host.stopping = false;
    // Stopping removes no subscription: once the host runs again, all three are told as before.
    QCOMPARE(told(), all);
}

// The walk of a symbol whose views have subscribers and no dependents, the most common one,
// changed by the first subscriber while it is told: the update goes on as the live walk would.
void tst_DataItems::subscribersOnlyWalkChangesTheGraph()
{
    QFETCH(int, views);
    QFETCH(int, change);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    Owner price("price", 1);
    Component chart1("chart1"), chart2("chart2"), chart3("chart3");
    void* view1 = request(price, key(u"EURUSD"));
    subscribe(view1, chart1);
    // Null in the rows with one view; the case that makes chart2 leave is used with two views
    // only.
    void* view2 = views > 1 ? request(price, key(u"EURUSD")) : nullptr;
    if (view2)
        subscribe(view2, chart2);
    void* symbol = static_cast<CZqCoreDataItem*>(view1)->firstInputItem();
    bool once = false;
    coreTypeUpdateDpa update {};
    chart1.react = [&](unsigned m, ZQ_LPARAM) {
        if (m != CORE_UPDATE_DPA || !once)
            return;
        once = false;
        switch (change) {
        case 0:
            subscribe(view1, chart3);
            break;
        case 1:
            unsubscribe(view1, chart1);
            break;
        case 2:
            subscribe(request(price, key(u"EURUSD")), chart3);
            break;
        case 3:
            update.kind = ZQ_UPDATE_ALL;
            break;
        case 4:
            unsubscribe(view2, chart2);
            break;
        default: {
            // A record of its own, so the outer update keeps its values. The flag is already
            // cleared, so the inner delivery to chart1 doesn't start another one.
            coreTypeUpdateDpa next { ZQ_UPDATE_NEW_DATA, 0, 0 };
            send(CORE_UPDATE_DPA, symbol, ptr(&next));
            break;
        }
        }
    };
    const auto told = [&] {
        journal.clear();
        update = { ZQ_UPDATE_NEW_DATA, 0, 0 };
        send(CORE_UPDATE_DPA, symbol, ptr(&update));
        return journal.filter(QStringLiteral("3009"));
    };
    // Twice unchanged, so that the walk recorded for the first is used again.
    const QStringList unchanged
        = views > 1 ? QStringList { "chart1 3009 0", "chart2 3009 0" } : QStringList { "chart1 3009 0" };
    // The first update lets the table record the walk and the second one uses it, so the change
    // that follows meets a recorded walk.
    QCOMPARE(told(), unchanged);
    QCOMPARE(told(), unchanged);
    once = true;
    QCOMPARE(told(), first);
    QCOMPARE(told(), second);
}

// Withdrawing an item asks its subscribers to let go; it dies because they unsubscribe in answer,
// each for itself.
void tst_DataItems::withdrawReachesEverySubscriber()
{
    Owner price("price", 1);
    Component chart("chart"), other("other");
    void* view = request(price, key(u"EURUSD"));
    subscribe(view, chart);
    subscribe(view, other);
    chart.react = [&](unsigned m, ZQ_LPARAM p2) {
        if (m != CORE_STRONG_DEL_OBJECT)
            return;
        // The second parameter is a pair whose object is the withdrawn item, not the component.
        QCOMPARE(static_cast<void*>(reinterpret_cast<CORE_OBJECT_SYSTEM*>(p2)->m_object), view);
        unsubscribe(view, chart);
    };
    other.react = [&](unsigned m, ZQ_LPARAM) {
        if (m == CORE_STRONG_DEL_OBJECT)
            unsubscribe(view, other);
    };
    journal.clear();
    // Names the interface and the item, whereas a subscription pair holds the component as its
    // object.
    CORE_OBJECT_SYSTEM withdraw { &chart.peer, view };
    QCOMPARE(send(CORE_DEL_INDICATOR, &withdraw), 0);
    // Only chart's interface is named in the request, yet the other subscriber gets the message
    // too.
    QCOMPARE(journal, QStringList({ "chart 3227", "other 3227" }));
    QVERIFY(!table->isMyIndicator(view));
    QCOMPARE(price.deleted, QStringList({ "price1", "price2" }));
}

// Subscribing twice with the same pair has no further effect: the message arrives once, and a
// single unsubscribe is enough to let the item go.
void tst_DataItems::duplicateSubscriptionKeepsOneRecord()
{
    Owner price("price", 1);
    Component chart("chart");
    void* view = request(price, key(u"EURUSD"));
    subscribe(view, chart);
    subscribe(view, chart);
    QCOMPARE(static_cast<CZqCoreDataItem*>(view)->subscribers().activeCount(), 1);
    journal.clear();
    send(CORE_START_COMMAND, view, 7);
    QCOMPARE(journal, QStringList({ "chart 3011" }));
    unsubscribe(view, chart);
    QVERIFY(!table->isMyIndicator(view));
}

// During loading a saved number finds its item again, and a new item has to wait for its number
// until all saved ones are known.
void tst_DataItems::systemNumbersWhileLoading()
{
    Owner ind("ind", 0);
    setLoading(1);
    void* a = request(ind, key(u"A"), 7);
    // The same saved number during loading gives the same item, not a second one.
    QCOMPARE(request(ind, key(u"A"), 7), a);
    void* pending = request(ind, key(u"B"));
    int32_t number = 0;
    send(CORE_GET_DPA_SYSTEM_NUMBER, pending, ptr(&number));
    // The item without a saved number answers -13 while loading lasts.
    QCOMPARE(number, -13);
    send(CORE_GET_DPA_SYSTEM_NUMBER, a, ptr(&number));
    // A saved number of 7 is answered as 8, one higher.
    QCOMPARE(number, 8);

    setLoading(0);
    send(CORE_GET_DPA_SYSTEM_NUMBER, pending, ptr(&number));
    // The end of loading gives the waiting item the next free number after 8.
    QCOMPARE(number, 9);
    void* again = request(ind, key(u"A"), 7);
    // After loading the saved number no longer counts: the request makes a new item, which gets
    // 10.
    QVERIFY(again && again != a);
    send(CORE_GET_DPA_SYSTEM_NUMBER, again, ptr(&number));
    QCOMPARE(number, 10);
    void* found = nullptr;
    // The number itself travels in the place of the item handle here, not the address of a
    // variable.
    send(CORE_FIND_ITEM_FOR_NUMBER, reinterpret_cast<void*>(intptr_t(9)), ptr(&found));
    QCOMPARE(found, pending);
}

// Modules may hold handles longer than the items live, so the table looks a handle up before it
// uses it. What a dead handle is answered differs by message: 0, 1 or -1.
void tst_DataItems::deadHandlesAreRefused()
{
    coreTypeUpdateDpa update { ZQ_UPDATE_NEW_DATA, 0, 0 };
    QCOMPARE(send(CORE_UPDATE_DPA, nullptr, ptr(&update)), 0);
    QVERIFY(!table->isMyIndicator(nullptr));
    Owner price("price", 1);
    void* view = request(price, key(u"EURUSD"));
    // Taken while the item is alive. The array belongs to the owner's object, which this test
    // keeps, so the address can still be passed on afterwards.
    zqDataPointArray* array = static_cast<CZqCoreDataItem*>(view)->outputArray(0);
    // The item an update found last is not taken again once it has gone.
    QCOMPARE(send(CORE_UPDATE_DPA, view, ptr(&update)), 0);
    // One pass is enough for the view, which has no user; the symbol would need another.
    send(CORE_CHECK_EMPTY_DATA_ITEM, nullptr);
    QVERIFY(!table->isMyIndicator(view));
    QCOMPARE(send(CORE_UPDATE_DPA, view, ptr(&update)), 0);
    QCOMPARE(send(CORE_UPDATE_DPA, nullptr, ptr(&update)), 0);

    // Starts at a value that isn't an answer, to show that -1 is really written.
    int32_t number = 5;
    bool handled = false;
    table->ReceiveMessage(CORE_GET_NUMBER_POINT_ARRAY, ptr(array), ptr(&number), &handled);
    QCOMPARE(number, -1);
    QCOMPARE(send(CORE_DPA_CHANGE_CONNECT, view), -1);
    QCOMPARE(send(CORE_GET_OWNER_INTERFACE, view), 1);
    QCOMPARE(send(CORE_GET_FULLNAME_DPA, view), -1);
    coreNameInstrument name;
    QCOMPARE(send(CORE_GET_NAME_INSTRUMENT, view, ptr(&name)), 1);
    QCOMPARE(send(CORE_DEL_INDICATOR, nullptr), 0);
}

// Outputs are numbered from 1, and each item has one here, so 0 and 2 lie on either side of the
// range.
void tst_DataItems::outputByNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("found");
    QTest::newRow("first") << 1 << true;
    QTest::newRow("zero") << 0 << false;
    QTest::newRow("past the end") << 2 << false;
}

void tst_DataItems::outputByNumber()
{
    QFETCH(int, number);
    QFETCH(bool, found);
    Owner ind("ind", 0);
    auto* item = static_cast<CZqCoreDataItem*>(request(ind, key(u"A")));
    // Some non-null address that is never followed; a number out of range must replace it by null.
    zqDataPointArray* slot = reinterpret_cast<zqDataPointArray*>(this);
    coreListCreateData list { number, &slot };
    send(CORE_GET_OUT_DATARRAY_BY_NUMBER, item, ptr(&list));
    QCOMPARE(slot, found ? item->outputArray(0) : nullptr);
    // The count stays as asked when the output is found and becomes 0 when it isn't.
    QCOMPARE(int(list.count), found ? number : 0);
}

// Ranges are joined to the widest: the smaller start and the larger stop, so 100 to 500 and 50 to
// 400 give 50 to 500. State 2, without limit, wins over a range but leaves the times joined so
// far.
void tst_DataItems::combineTimeLimits_data()
{
    QTest::addColumn<QList<QList<qint64>>>("answers"); // state, start, stop, flag
    QTest::addColumn<QList<qint64>>("expected");
    QTest::newRow("two ranges") << QList<QList<qint64>> { { 0, 100, 500, 0 }, { 0, 50, 400, 0 } }
                                << QList<qint64> { 0, 50, 500, 0 };
    QTest::newRow("a third without limit") << QList<QList<qint64>> { { 0, 100, 500, 0 }, { 0, 50, 400, 0 },
        { 2, 0, 0, 0 } } << QList<qint64> { 2, 50, 500, 0 };
    // State 3, not set, adds nothing: the times and state of the next answer are taken over.
    QTest::newRow("not set, then first date")
        << QList<QList<qint64>> { { 3, 0, 0, 0 }, { 1, 70, 90, 0 } } << QList<qint64> { 1, 70, 90, 0 };
    // The later answer brings the state and the smaller start, while its stop of 0 doesn't lower
    // the 500.
    QTest::newRow("range, then first date")
        << QList<QList<qint64>> { { 0, 100, 500, 0 }, { 1, 70, 0, 0 } } << QList<qint64> { 1, 70, 500, 0 };
    // State 4 sets the flag although neither answer had it.
    QTest::newRow("not set, then history")
        << QList<QList<qint64>> { { 3, 0, 0, 0 }, { 4, 30, 60, 0 } } << QList<qint64> { 4, 30, 60, 1 };
    QTest::newRow("flag sticks") << QList<QList<qint64>> { { 0, 10, 20, 1 }, { 0, 10, 20, 0 } }
                                 << QList<qint64> { 0, 10, 20, 1 };
    // Read as unsigned, -1 would be the largest stop and -5 larger than 3; signed, the result is
    // -5 to 10.
    QTest::newRow("negative times compare signed")
        << QList<QList<qint64>> { { 0, -5, 10, 0 }, { 0, 3, -1, 0 } } << QList<qint64> { 0, -5, 10, 0 };
}

void tst_DataItems::combineTimeLimits()
{
    QFETCH(QList<QList<qint64>>, answers);
    QFETCH(QList<qint64>, expected);
    auto make = [](const QList<qint64>& v) {
        return coreLimitTimeForData { int32_t(v[0]), v[1], v[2], int32_t(v[3]) };
    };
    coreLimitTimeForData c = make(answers[0]);
    // The first answer is the starting value and the others are joined to it in their order, since
    // the order may matter for the state.
    for (int i = 1; i < answers.size(); ++i)
        CZqCoreDataItem::combineTimeLimit(c, make(answers[i]));
    QCOMPARE((QList<qint64> { c.state, c.start, c.stop, c.flag }), expected);
}

// The limits of all views of a symbol are joined at the symbol and sent to its owner whenever a
// view comes or goes.
void tst_DataItems::limitsOfDependentsReachTheOwner()
{
    Owner price("price", 1);
    price.nextLimits = { ZQ_LIMIT_RANGE, 100, 500, 0 };
    request(price, key(u"EURUSD"));
    price.nextLimits = { ZQ_LIMIT_RANGE, 50, 400, 0 };
    void* view2 = request(price, key(u"EURUSD"));
    // One message for each view added. The second holds the joined range, 50 to 500.
    QCOMPARE(price.received.size(), size_t(2));
    const coreLimitTimeForData last = price.received.back();
    QCOMPARE((QList<qint64> { last.state, last.start, last.stop }), (QList<qint64> { 0, 50, 500 }));

    // A component leaving sends the combined limits of the others as 3162.
    Component chart("chart");
    subscribe(view2, chart);
    price.received.clear();
    unsubscribe(view2, chart);
    QCOMPARE(price.received.size(), size_t(1));
    // The view that asked for 50 has gone with its subscriber, so the start moves back to 100.
    QCOMPARE(qint64(price.received[0].start), qint64(100));
}

void tst_DataItems::loadingEndRebuildsLimitsUnlessSwitched_data()
{
    QTest::addColumn<int>("noRebuild");
    QTest::addColumn<int>("rebuilds");
    QTest::newRow("rebuild") << 0 << 1;
    QTest::newRow("switch set") << 1 << 0;
}

// While loading, limits aren't sent for each new view; one message follows at the end, unless the
// switch suppresses it.
void tst_DataItems::loadingEndRebuildsLimitsUnlessSwitched()
{
    QFETCH(int, noRebuild);
    QFETCH(int, rebuilds);
    Owner price("price", 1);
    setLoading(1);
    request(price, key(u"EURUSD"));
    QVERIFY(price.received.empty());
    setLoading(0, noRebuild);
    QCOMPARE(int(price.received.size()), rebuilds);
}

// A view takes over the period of the new name only if the type stays the same, compared without
// regard to case. From Bid with 5 to Ask with 15, the period stays 5.
void tst_DataItems::rename_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("lenAfter");
    QTest::newRow("same type takes the new period") << QByteArray("Bid") << 15;
    QTest::newRow("same type in other case too") << QByteArray("BID") << 15;
    QTest::newRow("other type keeps the old period") << QByteArray("Ask") << 5;
}

void tst_DataItems::rename()
{
    QFETCH(QByteArray, type);
    QFETCH(int, lenAfter);
    Owner price("price", 1);
    Component chart("chart");
    auto* view = static_cast<CZqCoreDataItem*>(request(price, key(u"EURUSD")));
    CZqCoreDataItem* oldSymbol = view->firstInputItem();
    subscribe(view, chart);
    coreTypeUpdateDpa update { ZQ_UPDATE_NEW_DATA, 0, 0 };
    // An update before the renaming, so that a record with the old name has already been delivered
    // and a stale copy would be found later.
    send(CORE_UPDATE_DPA, oldSymbol, ptr(&update));
    QCOMPARE(QString::fromUtf16(chart.lastUpdate.name.name), QStringLiteral("EURUSD"));
    journal.clear();

    coreNameInstrument target = key(u"GBPUSD", type.constData(), 'I', 15);
    QCOMPARE(send(CORE_RENAME_DPA, view, ptr(&target)), 0);
    QCOMPARE(int(view->name().period.lenPeriod), lenAfter);
    // The view was the old symbol's only user, so that symbol goes when the view moves to the new
    // one.
    QVERIFY(!table->isMyIndicator(oldSymbol));
    CZqCoreDataItem* newSymbol = view->firstInputItem();
    // The old item has left the table; the one there now is another (maybe at the freed address).
    QVERIFY(newSymbol && table->isMyIndicator(newSymbol));
    QCOMPARE(QString::fromUtf16(newSymbol->name().name), QStringLiteral("GBPUSD"));
    // The owner and the subscriber both hear of the renaming, and the subscriber also gets an
    // update of kind 1, ZQ_UPDATE_ALL.
    QVERIFY(journal.contains("price got 3130"));
    QVERIFY(journal.contains("chart 3130"));
    QVERIFY(journal.contains("chart 3009 1"));
    // The record of the next update carries the new name, whole.
    QVERIFY(std::memcmp(&chart.lastUpdate.name, &view->name(), sizeof(coreNameInstrument)) == 0);
    send(CORE_UPDATE_DPA, newSymbol, ptr(&update));
    QVERIFY(std::memcmp(&chart.lastUpdate.name, &view->name(), sizeof(coreNameInstrument)) == 0);
    QCOMPARE(chart.lastUpdate.update.kind, int32_t(ZQ_UPDATE_NEW_DATA));
}

// A name equal to the present one causes no messages, and a symbol can't be renamed itself; its
// views move to another symbol instead.
void tst_DataItems::renameOfSymbolOrToOwnNameDoesNothing()
{
    Owner price("price", 1);
    auto* view = static_cast<CZqCoreDataItem*>(request(price, key(u"EURUSD")));
    CZqCoreDataItem* symbol = view->firstInputItem();
    Component chart("chart");
    subscribe(view, chart);
    journal.clear();
    coreNameInstrument same = key(u"EURUSD");
    send(CORE_RENAME_DPA, view, ptr(&same));
    coreNameInstrument other = key(u"GBPUSD");
    send(CORE_RENAME_DPA, symbol, ptr(&other));
    QVERIFY(journal.isEmpty());
    QCOMPARE(view->firstInputItem(), symbol);
}

// Builds view, indicator and a second indicator on the first, and checks that level, main view and
// period are passed down the whole chain.
void tst_DataItems::indicatorOnIndicatorTakesItsPeriod()
{
    Owner price("price", 1);
    Owner ind("ind", 0);
    auto* view = static_cast<CZqCoreDataItem*>(request(price, key(u"EURUSD", "Bid", 'I', 5)));
    auto* first = static_cast<CZqCoreDataItem*>(indicatorOn(ind, view));
    auto* second = static_cast<CZqCoreDataItem*>(indicatorOn(ind, first));
    QCOMPARE(int(second->outputArray(0)->level), 3);
    // The main view is the one at the top of the chain, although the second indicator is joined to
    // the first and not to the view.
    QCOMPARE(static_cast<void*>(second->outputArray(0)->mainViewItem), static_cast<void*>(view));

    namePeriod hour { 'I', 60, 0 };
    // Sent to the view alone; the outputs of both indicators below it follow.
    send(CORE_CHANGE_TIMEFRAME, view, ptr(&hour));
    QCOMPARE(int(view->outputArray(0)->name.period.lenPeriod), 60);
    QCOMPARE(int(first->outputArray(0)->name.period.lenPeriod), 60);
    QCOMPARE(int(second->outputArray(0)->name.period.lenPeriod), 60);

    namePeriod real { 0, 0, 0 };
    send(CORE_GET_REAL_NAME_PERIOD, second, ptr(&real));
    // This query doesn't follow the change to 60: it still gives the 5 that the names were made
    // with.
    QCOMPARE(int(real.lenPeriod), 5);
}

// An indicator that asks for coordinates of its own gets its handle as their identifier, and one
// that doesn't ask takes that of its input.
void tst_DataItems::coordinates()
{
    Owner price("price", 1);
    Owner ind("ind", 0);
    auto* view = static_cast<CZqCoreDataItem*>(request(price, key(u"EURUSD")));
    // Read by the owner when it creates an object, so it has to be set before one request and
    // cleared before the next.
    ind.coordinateRequest = 1;
    auto* own = static_cast<CZqCoreDataItem*>(indicatorOn(ind, view));
    ind.coordinateRequest = 0;
    auto* shared = static_cast<CZqCoreDataItem*>(request(ind, key(u"RSI")));
    zqDataPointArray* array = own->outputArray(0);
    coreAddOwnerDpa add { 1, &array };
    send(CORE_ADD_OWNER_DPA, shared, ptr(&add));

    // The identifier is the whole handle, not its low half.
    const int64_t handle = static_cast<int64_t>(reinterpret_cast<intptr_t>(own));
    QCOMPARE(qint64(own->outputArray(0)->coordinate), qint64(handle));
    QCOMPARE(qint64(shared->outputArray(0)->coordinate), qint64(handle));
}

// The full name lists the item first and then what it is computed on, separated by a comma.
void tst_DataItems::fullPathNameIsCut()
{
    Owner price("price", 1);
    Owner ind("ind", 0);
    void* view = request(price, key(u"EURUSD"));
    void* ma = indicatorOn(ind, view);
    coreFullNamePathDpa path;
    std::memset(&path, 0, sizeof(path));
    path.capacity = ZQ_FULL_NAME_CAPACITY;
    QCOMPARE(send(CORE_GET_FULLNAME_DPA, ma, ptr(&path)), 0);
    QCOMPARE(QString::fromUtf16(path.text), QStringLiteral("MA,EURUSD Bid I 5"));

    std::memset(&path, 0, sizeof(path));
    // The capacity includes the closing zero: 6 leaves room for the five characters "MA,EU".
    path.capacity = 6;
    send(CORE_GET_FULLNAME_DPA, ma, ptr(&path));
    QCOMPARE(QString::fromUtf16(path.text), QStringLiteral("MA,EU"));
    // The place just past the capacity must still be as it was, zero from the clearing above.
    QCOMPARE(int(path.text[6]), 0);
}

// A rebuild goes to all subscribers, but work to be done once per item belongs to the first, which
// finds the flag set.
void tst_DataItems::rebuildTellsOnlyTheFirstSubscriberSo()
{
    Owner price("price", 1);
    Component a("a"), b("b"), c("c");
    void* view = request(price, key(u"EURUSD"));
    QList<int> flags;
    for (Component* component : { &a, &b, &c }) {
        subscribe(view, *component);
        component->react = [&](unsigned m, ZQ_LPARAM p2) {
            if (m == CORE_REBUILD_DPA)
                flags << int(reinterpret_cast<coreRebuildDpa*>(p2)->firstSubscriber);
        };
    }
    coreRebuildDpa rebuild {};
    send(CORE_REBUILD_DPA, view, ptr(&rebuild));
    QCOMPARE(flags, QList<int>({ 1, 0, 0 }));
    // The item has one output before the rebuild and must not gain a second entry for it.
    QCOMPARE(static_cast<CZqCoreDataItem*>(view)->outputs().getCountList(), 1);
}

// Both components show EURUSD through views of their own, and the shared symbol is listed once.
void tst_DataItems::symbolsOfComponentsCountOnce()
{
    Owner price("price", 1);
    Component chart1("chart1"), chart2("chart2");
    void* view1 = request(price, key(u"EURUSD"));
    void* view2 = request(price, key(u"EURUSD"));
    subscribe(view1, chart1);
    subscribe(view2, chart2);
    CORE_OBJECT_SYSTEM systems[] = { chart1.system(), chart2.system() };
    coreListObjectSystem list { systems, 2 };
    int32_t count = 0;
    bool handled = false;
    table->ReceiveMessage(CORE_GET_COUNT_NAMES_FOR_COMPONENTS, ptr(&list), ptr(&count), &handled);
    QCOMPARE(count, 1);

    coreNameInstrument names[1];
    void* handles[1] = { nullptr };
    // The first value is the room in the two arrays, normally taken from the count asked for just
    // before.
    coreListNames out { 1, names, handles };
    table->ReceiveMessage(CORE_GET_NAMES_FOR_COMPONENTS, ptr(&list), ptr(&out), &handled);
    // The handle is that of the symbol item, not of the view the component subscribed to.
    QCOMPARE(handles[0], static_cast<void*>(static_cast<CZqCoreDataItem*>(view1)->firstInputItem()));
    QCOMPARE(QString::fromUtf16(names[0].name), QStringLiteral("EURUSD"));
}

void tst_DataItems::historyOfComponentsOncePerSymbol()
{
    Owner price("price", 1);
    Component chart1("chart1"), chart2("chart2");
    // Applies to the three views that follow. USDJPY is then made without limits, so it gets no
    // history request although it counts as a symbol.
    price.nextLimits = { ZQ_LIMIT_RANGE, 100, 500, 0 };
    void* eurusd1 = request(price, key(u"EURUSD"));
    void* eurusd2 = request(price, key(u"EURUSD"));
    void* gbpusd = request(price, key(u"GBPUSD"));
    price.nextLimits = { ZQ_LIMIT_NOT_SET, 0, 0, 0 };
    void* usdjpy = request(price, key(u"USDJPY"));
    // EURUSD is reached through both components, to show that it is still asked for once.
    subscribe(eurusd1, chart1);
    subscribe(usdjpy, chart1);
    subscribe(eurusd2, chart2);
    subscribe(gbpusd, chart2);
    CORE_OBJECT_SYSTEM systems[] = { chart1.system(), chart2.system() };
    coreListObjectSystem list { systems, 2 };
    bool handled = false;

    // Every symbol with limits gets the request once, under its own name, the rest unchanged.
    coreDataRequest asked;
    std::memset(&asked, 0, sizeof(asked));
    // This name has to be replaced by that of each symbol; the pattern in the remaining bytes
    // shows that they are passed on as they are.
    Common::CopyFixed(asked.name.name, u"ignored");
    std::memset(asked.rest, 0x5a, sizeof(asked.rest));
    table->ReceiveMessage(CORE_GET_HIST_FOR_COMPONENTS, ptr(&list), ptr(&asked), &handled);
    QCOMPARE(price.histories, QStringList({ "EURUSD", "GBPUSD" }));
    QCOMPARE(price.historyRests.size(), 2);
    QCOMPARE(price.historyRests[1], QByteArray(sizeof(asked.rest), 0x5a));

    // Without a request or components nothing is sent.
    price.histories.clear();
    table->ReceiveMessage(CORE_GET_HIST_FOR_COMPONENTS, ptr(&list), 0, &handled);
    // The array of components is there, but its count is 0.
    coreListObjectSystem none { systems, 0 };
    table->ReceiveMessage(CORE_GET_HIST_FOR_COMPONENTS, ptr(&none), ptr(&asked), &handled);
    QVERIFY(price.histories.isEmpty());

    // The names list keeps to its capacity and leaves the slots after it alone.
    coreNameInstrument names[2];
    std::memset(names, 0, sizeof(names));
    void* handles[2] = { nullptr, nullptr };
    // There is room for two, but the list says one; the second slot has to stay null.
    coreListNames out { 1, names, handles };
    table->ReceiveMessage(CORE_GET_NAMES_FOR_COMPONENTS, ptr(&list), ptr(&out), &handled);
    QCOMPARE(QString::fromUtf16(names[0].name), QStringLiteral("EURUSD"));
    QVERIFY(!handles[1]);
    int32_t count = 0;
    table->ReceiveMessage(CORE_GET_COUNT_NAMES_FOR_COMPONENTS, ptr(&list), ptr(&count), &handled);
    // EURUSD, GBPUSD and USDJPY: the count leaves out neither repeats in the wrong place nor
    // symbols without limits.
    QCOMPARE(count, 3);
}

// Symbols and independent items answer 1 and nobody is told. For a view the owner is told first,
// then the subscribers get an update of kind 2, ZQ_UPDATE_DISPLAY, to draw it again.
void tst_DataItems::changeViewTypeOnlyForViews()
{
    Owner price("price", 1);
    Owner ind("ind", 0);
    Component chart("chart");
    auto* view = static_cast<CZqCoreDataItem*>(request(price, key(u"EURUSD")));
    void* independent = request(ind, key(u"MA"));
    subscribe(view, chart);
    journal.clear();
    int32_t type = 3;
    QCOMPARE(send(CORE_CHANGE_VIEW_TYPE, view->firstInputItem(), ptr(&type)), 1);
    QCOMPARE(send(CORE_CHANGE_VIEW_TYPE, independent, ptr(&type)), 1);
    QVERIFY(journal.isEmpty());
    QCOMPARE(send(CORE_CHANGE_VIEW_TYPE, view, ptr(&type)), 0);
    QCOMPARE(journal, QStringList({ "price got 3131", "chart 3009 2" }));
}

QTEST_GUILESS_MAIN(tst_DataItems)
#include "tst_dataitems.moc"
