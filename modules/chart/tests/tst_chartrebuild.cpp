// Items whose owner rebuilt their outputs (3076), the lines of an item selected or put on the
// chart on request, and the price-type advice for the logged-in accounts (3546), on the kit's
// fake core with items whose output arrays the test holds.

#include "chartfixture.h"

#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/datapointrecords.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "common/text/fixedcopy.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"

#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// A data item as the chart sees it: its current outputs, named, in the item's order.
struct Item
{
    // Every output name the item may have, in its output order.
    QStringList order;
    // Holds every array made so far. Each is allocated on its own, so the addresses kept in
    // current and in the chart's lines survive growth of this vector.
    std::vector<std::unique_ptr<zqDataPointArray>> outputs;
    // Shared by all arrays of the item. Output() stores its address and size, so it must be filled
    // before SetOutputs() and left alone afterwards.
    std::vector<coreCalcDpa> points;

    zqDataPointArray* Output(const QString& name)
    {
        auto array = std::make_unique<zqDataPointArray>();
        std::memset(array.get(), 0, sizeof(zqDataPointArray));
        // Copies the UTF-16 units without a terminator; the zero fill above supplies it, so a name
        // must be shorter than the field.
        std::memcpy(array->name.name, name.utf16(), size_t(name.size()) * 2);
        // The default price type; needToConvert() overwrites it before the line is made.
        Common::CopyFixed(array->name.type, "Bid");
        array->name.period = { 'I', 60, 0 };
        // Leads from an array back to its item, which is how the fake core finds the output order
        // in CORE_GET_NUMBER_POINT_ARRAY.
        array->item = this;
        array->pointSize = int32_t(sizeof(coreCalcDpa));
        array->precision = 4;
        array->weight = 1;
        array->points = reinterpret_cast<unsigned char*>(points.data());
        array->count = int32_t(points.size());
        outputs.push_back(std::move(array));
        // array is empty after the move, so the pointer is read back from the vector.
        return outputs.back().get();
    }
    // The outputs the item has from now on; earlier arrays stay alive, as an owner's would
    // while the chart rebinds.
    std::vector<zqDataPointArray*> current;
    // Makes a new array even for a name the item already had. A line left on the old array then
    // has the right name but the wrong address, and rebuild() can tell the difference.
    void SetOutputs(const QStringList& names)
    {
        current.clear();
        for (const QString& name : names)
            current.push_back(Output(name));
    }
    // Looks among the present outputs only and gives null for a lost one, although its old array
    // still exists.
    zqDataPointArray* Current(const QString& name) const
    {
        for (zqDataPointArray* array : current) {
            if (QString::fromUtf16(array->name.name) == name)
                return array;
        }
        return nullptr;
    }
};

// The group's lines in order: name, "-" first when hidden.
QStringList Lines(const CRIndicator* group)
{
    QStringList out;
    // A null group gives an empty list, the same as a group without lines.
    for (int i = 0; group && i < group->GetCount(); ++i) {
        const CRPrimitive* line = (*group)[i];
        // A hidden line may still refer to an array that is no longer current; its name can be
        // read because outputs keeps that array.
        out << (line->IsVisible() ? QString() : QStringLiteral("-"))
                + QString::fromUtf16(line->GetDpa()->name.name);
    }
    return out;
}

} // namespace

// Each test row gets a fresh chart from init() and loses it in cleanup(). Items double as the data
// handles the chart passes to the core, so the answers cast those handles straight back to Item.
class tst_ChartRebuild : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rebuild_data();
    void rebuild();
    void rebuildOfAnotherWindow();
    void showBaseData_data();
    void showBaseData();
    void needToConvert_data();
    void needToConvert();

private:
    // The item stays owned by m_items and lives until cleanup().
    Item* NewItem(const QStringList& order);
    // A group of the item with one line per current output, in the first layer.
    CRIndicator* AddLines(Item* item, bool root);

    ChartFixture m_chart;
    QWidget m_host;
    QPointer<CRGraphWidget> m_current;
    std::vector<std::unique_ptr<Item>> m_items;
    // Read by the dealing answers when a message arrives, so a test can set it long after the
    // answers were installed.
    QList<int> m_accountTypes;
    // How often the chart has put a question to the user since init().
    int m_questions = 0;
};

void tst_ChartRebuild::initTestCase()
{
    ZqTest::FakeCore& core = m_chart.core();
    core.addPeer("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
    void* dealing = core.addPeer("DEALING", "QUORVEL", "VantorDealingQuorvel");
    core.answer(dealing, ZQDEALING_GET_COUNT_ACCOUNT, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* count = reinterpret_cast<zqdCountAccount*>(p1);
        count->accounts = count->windows = int32_t(m_accountTypes.size());
        return 0;
    });
    core.answer(dealing, ZQDEALING_GET_LIST_ACCOUNT, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* list = reinterpret_cast<zqdListDealAccount*>(p1);
        // count comes in as the caller's room and goes out as the number of entries filled, so a
        // short list is never overrun.
        const int n = std::min<int>(list->count, int(m_accountTypes.size()));
        for (int i = 0; i < n; ++i) {
            list->entries[i].type = m_accountTypes[i];
            // The entry's own address serves as an account handle that is distinct and not null.
            list->entries[i].account = &list->entries[i];
        }
        list->count = n;
        return 0;
    });
    QVERIFY(m_chart.start());
    m_host.resize(400, 300);
    m_host.show();
    // Replaces the prompts, so no dialog waits for a user. The answer 0 lets the chart go on: in
    // showBaseData() the instrument is replaced after it.
    CRGraphWidget::SetPrompts(
        [this](QWidget*, const QString&, const QString&, const QString&, const QString&) {
            ++m_questions;
            return 0;
        },
        [](QWidget*, const QString&, const QString&) {});
}

void tst_ChartRebuild::init()
{
    ZqTest::FakeCore& core = m_chart.core();
    core.answer(CORE_GET_COUNT_DATA_ARRAY, [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        *reinterpret_cast<int32_t*>(p2) = int32_t(reinterpret_cast<Item*>(p1)->current.size());
        return 0;
    });
    core.answer(CORE_GET_OUT_DATA_ARRAY, [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        auto* list = reinterpret_cast<coreListCreateData*>(p2);
        const auto& current = reinterpret_cast<Item*>(p1)->current;
        // Bounded by the caller's room and by the outputs that exist, whichever is smaller.
        for (int i = 0; i < list->count && size_t(i) < current.size(); ++i)
            list->arrays[i] = current[size_t(i)];
        return 0;
    });
    // Gives the 1-based place in the item's full order, not among its present outputs: with order
    // A, B, C, output C is 3 even while B is missing. An unknown name gives 0, because indexOf()
    // returns -1.
    core.answer(CORE_GET_NUMBER_POINT_ARRAY, [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        const auto* array = reinterpret_cast<const zqDataPointArray*>(p1);
        const auto* item = static_cast<const Item*>(array->item);
        *reinterpret_cast<int32_t*>(p2)
            = int32_t(item->order.indexOf(QString::fromUtf16(array->name.name)) + 1);
        return 0;
    });
    // The chart is made after the answers are in place, so anything it asks while being built is
    // answered.
    m_current = m_chart.create(&m_host);
    QVERIFY(m_current);
    m_accountTypes.clear();
    m_questions = 0;
}

void tst_ChartRebuild::cleanup()
{
    // The window goes first, since its lines refer to arrays and points owned by m_items. The
    // messages it sends while closing are then cleared, so they do not count in the next test.
    if (m_current)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_current.data()));
    m_chart.core().clear();
    m_items.clear();
}

Item* tst_ChartRebuild::NewItem(const QStringList& order)
{
    // Allocated singly, so the address used as a handle stays valid when more items are added.
    m_items.push_back(std::make_unique<Item>());
    Item* item = m_items.back().get();
    item->order = order;
    // Two bars, 3,600 seconds apart. They are set here because SetOutputs() takes the address and
    // count of this vector.
    item->points = { { 1700000000, 1.1, 1.2, 1.0, 1.15, 1 }, { 1700003600, 1.1, 1.2, 1.0, 1.15, 1 } };
    return item;
}

CRIndicator* tst_ChartRebuild::AddLines(Item* item, bool root)
{
    CRGraphLayer* layer = m_current->GetArea(0)->GetLayers().front();
    CRIndicator* group = m_current->AddIndicator(item);
    group->SetRoot(root);
    // Line i is bound to current output i, so the lines start in the order given to SetOutputs().
    for (size_t i = 0; i < item->current.size(); ++i) {
        CRPrimitive* line = group->AddPrimitive(layer, int(i), int(i), PRIMITIVE_INDICATOR);
        line->SetHandle(item);
        line->Create(item->current[i]);
        line->TakePointCount();
    }
    return group;
}

void tst_ChartRebuild::rebuild_data()
{
    // before and after are the item's outputs around the message, hidden names the lines switched
    // off beforehand, added the outputs the message announces, and lines the expected result as
    // Lines() writes it.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("lines");

    const QStringList abc { "A", "B", "C" };
    // A and C have new arrays as well but are not announced: lines that remain are rebound by
    // name.
    QTest::newRow("a lost output's line goes")
        << abc << QStringList() << QStringList { "A", "C" } << QStringList() << QStringList { "A", "C" };
    // Every line is hidden beforehand. A and C still exist and are shown again, while B has lost
    // its output and stays as a hidden line.
    QTest::newRow("a hidden group keeps the lost line, hidden")
        << abc << abc << QStringList { "A", "C" } << QStringList() << QStringList { "A", "-B", "C" };
    // B never left the outputs but is announced as added. The existing line must be reused instead
    // of a second one being made.
    QTest::newRow("a hidden line that comes back shows, never twice")
        << abc << QStringList { "B" } << abc << QStringList { "B" } << abc;
    // B is second in the item's order, so its line goes between A and C, not at the end.
    QTest::newRow("a new output gets a line in the item's order")
        << QStringList { "A", "C" } << QStringList() << abc << QStringList { "B" } << abc;
    // The lines go but the group remains: rebuild() still expects to find it.
    QTest::newRow("outputs all lost")
        << abc << QStringList() << QStringList() << QStringList() << QStringList();
}

void tst_ChartRebuild::rebuild()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, after);
    QFETCH(QStringList, added);
    QFETCH(QStringList, lines);

    // A second, root group of another item, there to show that the rebuild leaves other groups as
    // they are.
    Item* instrument = NewItem({ "EURUSD" });
    instrument->SetOutputs({ "EURUSD" });
    AddLines(instrument, true);
    Item* item = NewItem({ "A", "B", "C" });
    item->SetOutputs(before);
    CRIndicator* group = AddLines(item, false);
    for (int i = 0; i < group->GetCount(); ++i) {
        CRPrimitive* line = (*group)[i];
        line->SetVisible(!hidden.contains(QString::fromUtf16(line->GetDpa()->name.name)));
    }
    // Taken before the message, so the later comparison shows that no layer was added or lost.
    const int layers = m_current->GetArea(0)->GetLayerCount();

    item->SetOutputs(after);
    std::vector<zqDataPointArray*> arrays;
    // A name in added must also be in after, or a null pointer would enter the record.
    for (const QString& name : added)
        arrays.push_back(item->Current(name));
    coreRebuildDpa record { item, 1, int32_t(arrays.size()), arrays.data() };
    // Gives the chart a current area, so that the -1 checked at the end proves the rebuild reset
    // it.
    m_current->SetCurrentArea(0);
    QCOMPARE(
        ChartFixture::send(CORE_REBUILD_DPA, P(m_current.data()), reinterpret_cast<ZQ_LPARAM>(&record)), 0);

    // Looked up again, so the checks do not depend on the rebuild having kept the same object.
    group = m_current->FindIndicator(item);
    QVERIFY(group);
    QCOMPARE(Lines(group), lines);
    for (int i = 0; i < group->GetCount(); ++i) {
        const CRPrimitive* line = (*group)[i];
        if (line->IsVisible()) {
            // Compares addresses, not names: SetOutputs(after) made new arrays, so a line that was
            // not rebound fails here. Hidden lines are left out because a lost output has no
            // current array.
            QCOMPARE(line->GetDpa(), item->Current(QString::fromUtf16(line->GetDpa()->name.name)));
            QCOMPARE(line->GetLayer(), m_current->GetArea(0)->GetLayers().front());
        }
    }
    QCOMPARE(Lines(m_current->FindIndicator(instrument)), QStringList { "EURUSD" });
    QCOMPARE(m_current->GetArea(0)->GetLayerCount(), layers);
    QCOMPARE(m_current->GetCurrentArea(), -1);
}

void tst_ChartRebuild::rebuildOfAnotherWindow()
{
    Item* item = NewItem({ "A", "B" });
    item->SetOutputs({ "A", "B" });
    AddLines(item, false);
    coreRebuildDpa record { item, 1, 0, nullptr };
    QWidget other;
    // The message names a window that is not the chart: it returns 1, and the core is not even
    // asked for the item's outputs.
    QCOMPARE(ChartFixture::send(CORE_REBUILD_DPA, P(&other), reinterpret_cast<ZQ_LPARAM>(&record)), 1);
    QCOMPARE(m_chart.core().count(CORE_GET_COUNT_DATA_ARRAY), 0);

    // An item no group shows only refreshes the window.
    Item* unknown = NewItem({ "X" });
    unknown->SetOutputs({ "X" });
    record.item = unknown;
    QCOMPARE(
        ChartFixture::send(CORE_REBUILD_DPA, P(m_current.data()), reinterpret_cast<ZQ_LPARAM>(&record)), 0);
    QCOMPARE(m_current->GetIndicatorCount(), 1);
    QCOMPARE(Lines(m_current->FindIndicator(item)), QStringList({ "A", "B" }));
    QVERIFY(!m_current->FindIndicator(unknown));
}

void tst_ChartRebuild::showBaseData_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("instrument");
    QTest::addColumn<int>("questions");

    QTest::newRow("a shown item's lines are selected") << true << true << 0;
    QTest::newRow("an item on an empty chart comes without a question") << false << false << 0;
    QTest::newRow("an item replaces the instrument after the question") << false << true << 1;
}

void tst_ChartRebuild::showBaseData()
{
    QFETCH(bool, shown);
    QFETCH(bool, instrument);
    QFETCH(int, questions);

    Item* other = NewItem({ "GBPUSD" });
    other->SetOutputs({ "GBPUSD" });
    // The other item always exists, but it reaches the chart only in the rows with an instrument.
    if (instrument)
        AddLines(other, true);
    Item* item = NewItem({ "EURUSD" });
    item->SetOutputs({ "EURUSD" });
    if (shown)
        AddLines(item, true);

    m_current->OnShowBaseData(item);

    QCOMPARE(m_questions, questions);
    CRIndicator* group = m_current->FindIndicator(item);
    QVERIFY(group);
    QCOMPARE(Lines(group), QStringList { "EURUSD" });
    // The item's line ends up selected in every row, whether it was there before or has just been
    // put on the chart.
    QVERIFY((*group)[0]->IsSelected());
    // shown also serves as the expectation for the other item: it survives beside an item already
    // on the chart, was never added in the second row, and is replaced in the third.
    QCOMPARE(m_current->FindIndicator(other) != nullptr, shown);
    if (CRIndicator* kept = m_current->FindIndicator(other))
        QVERIFY(!(*kept)[0]->IsSelected());
}

void tst_ChartRebuild::needToConvert_data()
{
    // capacity is the caller's room, including the advice already there. advice is the expected
    // need and priceType, left empty when nothing may be written.
    QTest::addColumn<QList<int>>("accounts");
    QTest::addColumn<QString>("priceType");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QList<int>>("advice");

    // An account of type 0 and a middle chart give need 1. The same account with a Bid or an Ask
    // chart gives need 0, so either of those suits it.
    QTest::newRow("one bid account, middle chart")
        << QList<int> { 0 } << "Middle" << 2 << 0 << QList<int> { 1, 1 };
    QTest::newRow("one bid account, bid chart") << QList<int> { 0 } << "Bid" << 2 << 0 << QList<int> { 0, 3 };
    QTest::newRow("one bid account, ask chart") << QList<int> { 0 } << "Ask" << 2 << 0 << QList<int> { 0, 3 };
    // The middle chart alone would call for a change, as in the first row. With two accounts, as
    // with none, no change is advised.
    QTest::newRow("two bid accounts") << QList<int> { 0, 5 } << "Middle" << 2 << 0 << QList<int> { 0, 3 };
    QTest::newRow("one middle account, bid chart")
        << QList<int> { 1 } << "Bid" << 2 << 0 << QList<int> { 1, 0 };
    QTest::newRow("one middle account, middle chart")
        << QList<int> { 1 } << "Middle" << 2 << 0 << QList<int> { 0, 3 };
    QTest::newRow("no account") << QList<int>() << "Middle" << 2 << 0 << QList<int> { 0, 3 };
    // An empty price type means the test puts no line on the chart.
    QTest::newRow("no line") << QList<int> { 0 } << QString() << 2 << 0 << QList<int> { 0, 3 };
    // The room for one is already used by the advice present, so the call returns 1 and writes
    // nothing.
    QTest::newRow("no room") << QList<int> { 0 } << "Middle" << 1 << 1 << QList<int>();
}

void tst_ChartRebuild::needToConvert()
{
    QFETCH(QList<int>, accounts);
    QFETCH(QString, priceType);
    QFETCH(int, capacity);
    QFETCH(int, answer);
    QFETCH(QList<int>, advice);

    m_accountTypes = accounts;
    if (!priceType.isEmpty()) {
        Item* item = NewItem({ "EURUSD" });
        item->SetOutputs({ "EURUSD" });
        // Changed before AddLines(), so the line is made from an array that already has this price
        // type.
        Common::CopyFixed(item->current[0]->name.type, priceType.toLatin1().constData());
        AddLines(item, true);
    }
    // One advice is there already; the chart adds its own after it, within the room.
    graphPriceTypeAdvice pairs[3] = { { 7, 7 }, { -1, -1 }, { -1, -1 } };
    // The request starts with a count of 1. The array has three slots while capacity is at most 2,
    // so the last slot shows any write beyond the room.
    graphNeedToConvert request { capacity, 1, pairs };
    QCOMPARE(ChartFixture::send(GRAPH_MWI_NEED_TO_CONVERT, P(&request)), answer);
    // The advice that was there first must be untouched, whatever the outcome.
    QCOMPARE(pairs[0].need, 7);
    if (advice.isEmpty()) {
        QCOMPARE(request.count, 1);
        QCOMPARE(pairs[1].need, -1);
    } else {
        QCOMPARE(request.count, 2);
        QCOMPARE(QList<int>({ pairs[1].need, pairs[1].priceType }), advice);
    }
    QCOMPARE(pairs[2].need, -1);
    // A request without a record is refused with 1.
    QCOMPARE(ChartFixture::send(GRAPH_MWI_NEED_TO_CONVERT, 0), 1);
}

QTEST_MAIN(tst_ChartRebuild)
#include "tst_chartrebuild.moc"
