/*
 * Drives chart lines, their groups, layers and areas through a chart window whose core is a fake,
 * and checks both the state of the chart and the messages it sends. A test makes a window with
 * Chart(), registers items with NewItem(), and then either lets the chart ask the core for an item
 * by symbol or binds lines by hand with AddLine(). An item's address serves as its core handle, so
 * the answers installed in init() cast handles straight back to Item. Window, items, answers,
 * study level and game mode are state shared between tests: init() sets the defaults again, and
 * cleanup() deletes the window before the items its lines point into. Tests clear the recorded
 * messages just before the call under test, so that counts and orders speak of that call alone.
 */
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/dpalinkrecords.h"
#include "api/linestudyrecords.h"
#include "api/transportmessages.h"
#include "common/text/fixedcopy.h"
#include "framework/levels/levelsmanager.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/visitors/chartvisitors.h"
#include "modules/chart/wrappers/core.h"
#include "modules/indicators/api/indicatormessages.h"
#include "testsupport/serializerfile.h"

#include <QPointer>
#include <QProcess>
#include <QtTest>

#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

// Seconds of a UTC date text, as `date -u` reads it.
qint64 DateU(const QString& text)
{
    // Runs the system's date command, so that expected calendar values come from outside the
    // chart's own arithmetic. The -d option with phrases such as "+2 months" is GNU syntax.
    QProcess date;
    date.start(
        QStringLiteral("date"), { QStringLiteral("-u"), QStringLiteral("-d"), text, QStringLiteral("+%s") });
    // A command that can't start, takes longer than five seconds or rejects the text gives -1.
    if (!date.waitForFinished(5000) || date.exitCode() != 0)
        return -1;
    // The output ends in a line break, which has to go before the number is converted.
    return date.readAllStandardOutput().trimmed().toLongLong();
}

// A data item of the core as the chart sees it: its one output array over real 48-byte points.
struct Item
{
    // Holds a raw pointer into points and a pointer to this Item, so an Item must keep its address
    // once built. NewItem() therefore allocates each one separately instead of storing them by
    // value in the vector.
    zqDataPointArray array;
    std::vector<coreCalcDpa> points;
    // Handed out by the CORE_GET_FULL_PATH_HANDLE answer as the first handle of the path; null
    // unless a test sets it.
    void* parent = nullptr;
    // Period handed out by the CORE_GET_REAL_NAME_PERIOD answer. While it stays zeroed the group's
    // title shows the nominal period alone; titleNamesTheRealPeriod sets it to get the "/5 Min"
    // suffix.
    namePeriod real {};

    Item(const QString& name, char kind, int length, const char* type = "Bid")
    {
        // The zeroing comes first because the copy below brings no terminator along: the end of
        // the name is the zero left here. A name must therefore be shorter than the field.
        std::memset(&array, 0, sizeof array);
        std::memcpy(array.name.name, name.utf16(), size_t(name.size()) * 2);
        Common::CopyFixed(array.name.type, type);
        // The kind is a period letter and the length counts its units, with 'I' for minutes: 'I'
        // 60 is an hour, 'I' 0 is ticks and 'D' 1 is a day.
        array.name.period = { kind, length, 0 };
        // The array names its owner by the same address that the core answers hand out as the
        // item's handle.
        array.item = this;
        // Readers step through the untyped point buffer by this size, so it has to match the type
        // stored in points.
        array.pointSize = int32_t(sizeof(coreCalcDpa));
        // Four decimals are what syncInternalDataType relies on when it expects a point value of
        // 0.0001.
        array.precision = 4;
        array.weight = 1;
    }
    // Replaces the points with one per given time, with the same prices for each, so tests built
    // on it depend on times alone. An empty list leaves a count of 0, which the empty row of
    // timeAndIndex uses.
    void SetTimes(const std::vector<int64_t>& times)
    {
        points.clear();
        for (int64_t t : times)
            points.push_back({ t, 1.1, 1.2, 1.0, 1.15, 1 });
        // Refilling the vector may move its storage, so the array's pointer and count are taken
        // afresh afterwards.
        array.points = reinterpret_cast<unsigned char*>(points.data());
        array.count = int32_t(points.size());
    }
    // Adds one point behind the existing ones, with one price in the four price fields. The caller
    // keeps the times ascending.
    void Append(int64_t t, double close)
    {
        points.push_back({ t, close, close, close, close, 1 });
        // push_back may have reallocated the buffer; the earlier pointer would then dangle in
        // every line bound to this array.
        array.points = reinterpret_cast<unsigned char*>(points.data());
        array.count = int32_t(points.size());
    }
};

// Reads up to the terminating zero, so it suits the fixed name fields of core records, provided
// they are terminated.
QString Text(const char16_t* text)
{
    return QString::fromUtf16(text);
}

} // namespace

// Chart lines and their groups in a chart window on the kit's fake core, with items whose
// output arrays the test holds.
class tst_ChartLines : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once, then init and cleanup around each test and each data row. A
    // slot ending in _data fills the table for the slot with the same name, which runs once per
    // row.
    void initTestCase();
    void init();
    void cleanup();
    void addPrimaryPrimitive_data();
    void addPrimaryPrimitive();
    void replaceQuestion_data();
    void replaceQuestion();
    void ticksAndBarsNeverShareAChart_data();
    void ticksAndBarsNeverShareAChart();
    void missingPriceSourceKeepsTheChart();
    void timeAndIndex_data();
    void timeAndIndex();
    void virtualMonths_data();
    void virtualMonths();
    void syncInternalDataType_data();
    void syncInternalDataType();
    void groupUpdateData_data();
    void groupUpdateData();
    void levelsGoToTheirLine_data();
    void levelsGoToTheirLine();
    void titleNamesTheRealPeriod();
    void linksPerLayer_data();
    void linksPerLayer();
    void renameReadsTheNamesAgain();
    void layerRemovalSkipsNoGroup();
    void retiringAGroupUnsubscribes();
    void clearAllLeavesOneEmptyArea();
    void currentInstrumentList_data();
    void currentInstrumentList();
    void needToRestore_data();
    void needToRestore();
    void similarPrimitivesAndAreaSelection();
    void serialIndicatorList();
    void timeFrameType_data();
    void timeFrameType();
    void historyRequest_data();
    void historyRequest();
    void comboboxTexts();
    void titleListsInstrumentsFirst();
    void visitors();
    void coreWrapper();
    void primitiveNode();
    void tickModeKeepsOrderInLayer();
    void basePrimitive_data();
    void basePrimitive();
    void primitiveChildren_data();
    void primitiveChildren();

private:
    CRGraphWidget* Chart();
    Item* NewItem(const QString& name, char kind, int length);
    CRPrimitive* AddLine(CRGraphWidget* chart, Item* item, CRGraphLayer* layer, bool root, int line = 0);
    void SetLevel(int level);
    void SetGameMode(bool on);

    // Declared ahead of the widget and the items, so it is destroyed after them.
    ChartFixture m_chart;
    QWidget m_host;
    // Window that cleanup() deletes. A QPointer turns null when the widget is destroyed earlier,
    // so a window that is already gone isn't deleted twice.
    QPointer<CRGraphWidget> m_current;
    // Owns the items for the length of one test; charts, lines and the symbol map hold bare
    // pointers to them.
    std::vector<std::unique_ptr<Item>> m_items;
    // Finds the item for a creation request by symbol. It owns nothing, and a symbol that isn't
    // listed makes the request come back with a null item.
    std::map<QString, Item*> m_bySymbol;
    // Each question as "title|text|first button|second button", so that one string comparison
    // covers the wording and the order of the buttons.
    QStringList m_questions;
    QStringList m_warnings;
    // Index of the button the replaced question prompt reports as pressed: 0 is the first, 1 the
    // second.
    int m_answer = 0;
    // Price source registered as the CANDLE peer; passed as the source to CreateInstrument and
    // expected back from the core wrapper.
    void* m_candle = nullptr;
};

void tst_ChartLines::initTestCase()
{
    // The record sizes are registered before the module starts. historyRequest reads its limits
    // back with as<coreLimitTimeForData>() after the sending call has returned, when the sender's
    // own record may be gone.
    m_chart.core().copyRecord(ZQ_WINDOW_COMPONENT_CHANGE_SHOW, sizeof(zqwcChangeShow));
    m_candle = m_chart.core().addPeer("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
    m_chart.core().copyRecord(CORE_CHANGE_CHILD_DATE, sizeof(coreLimitTimeForData), true);
    QVERIFY(m_chart.start());
    m_host.resize(400, 300);
    m_host.show();
    // Replaces the chart's dialogs by recorders; a real modal dialog would wait for a user and
    // stall the run. Both lambdas use this object, so it must live as long as a chart may prompt.
    CRGraphWidget::SetPrompts(
        [this](QWidget*, const QString& title, const QString& text, const QString& first,
            const QString& second) {
            m_questions << title + QLatin1Char('|') + text + QLatin1Char('|') + first + QLatin1Char('|')
                    + second;
            return m_answer;
        },
        [this](QWidget*, const QString& title, const QString& text) {
            m_warnings << title + QLatin1Char('|') + text;
        });
}

// Installs the default answers again before each test, because an answer stays in force until it
// is replaced and several tests put in their own.
void tst_ChartLines::init()
{
    ZqTest::FakeCore& core = m_chart.core();
    // The symbol alone decides which item is returned. Type and period of the request are ignored,
    // so a test must create its item with the period it asks for.
    core.answer(CORE_CREATE_DPA_ITEM, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* request = reinterpret_cast<coreDemandsIndicator*>(p1);
        const QString name = Text(request->name.name);
        auto it = m_bySymbol.find(name);
        request->item = it == m_bySymbol.end() ? nullptr : it->second;
        return 0;
    });
    // The handle is the Item itself. An item has a single output array here, so several lines of
    // one item share the same points.
    core.answer(CORE_GET_OUT_DATA_ARRAY, [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        auto* list = reinterpret_cast<coreListCreateData*>(p2);
        if (list->count > 0)
            list->arrays[0] = &reinterpret_cast<Item*>(p1)->array;
        return 0;
    });
    // Fills at most the first slot and leaves the count as the caller set it; coreWrapper replaces
    // this answer by one that returns two handles.
    core.answer(CORE_GET_FULL_PATH_HANDLE, [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        auto* path = reinterpret_cast<coreFullPathHandleDpa*>(p2);
        if (p1 && path->count > 0)
            path->handles[0] = reinterpret_cast<Item*>(p1)->parent;
        return -1;
    });
    core.answer(CORE_GET_REAL_NAME_PERIOD, [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        if (p1)
            *reinterpret_cast<namePeriod*>(p2) = reinterpret_cast<Item*>(p1)->real;
        return 0;
    });
    // A leftover answer of 1 would refuse replacements in a later test; 0 agrees to them.
    m_answer = 0;
    m_questions.clear();
    m_warnings.clear();
    // Level and game mode belong to the module rather than to a window, so a value set by the
    // previous test would otherwise carry over.
    SetLevel(3);
    SetGameMode(false);
}

// The order matters: the window goes first, while the arrays its lines point to still exist, and
// the items go last. Its deletion also sends messages, which the clear() that follows discards
// before the next test.
void tst_ChartLines::cleanup()
{
    // Null when the test made no window or the window has already been destroyed.
    if (m_current)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_current.data()));
    m_chart.core().clear();
    m_bySymbol.clear();
    m_items.clear();
}

// Remembers the window for cleanup(), which knows just one. A test that needs a second window
// creates it through the fixture and deletes it itself, as primitiveChildren does.
CRGraphWidget* tst_ChartLines::Chart()
{
    m_current = m_chart.create(&m_host);
    return m_current;
}

// Keeps the item alive until cleanup() and makes it the answer for its symbol. A second item with
// the same name takes over the lookup, while the earlier one stays valid for lines already bound
// to it.
Item* tst_ChartLines::NewItem(const QString& name, char kind, int length)
{
    m_items.push_back(std::make_unique<Item>(name, kind, length));
    m_bySymbol[name] = m_items.back().get();
    return m_items.back().get();
}

// A line bound to the item, as the chart's creators bind one.
CRPrimitive* tst_ChartLines::AddLine(
    CRGraphWidget* chart, Item* item, CRGraphLayer* layer, bool root, int line)
{
    // Looks for a group of this item first, so repeated calls with one item add further lines to
    // the same group instead of making a new one.
    CRIndicator* group = chart->FindIndicator(item);
    if (!group)
        group = chart->AddIndicator(item);
    // Applies to the whole group, so the last call for an item decides whether the group counts as
    // an instrument.
    group->SetRoot(root);
    CRPrimitive* primitive = group->AddPrimitive(layer, 0, line, PRIMITIVE_INDICATOR);
    // The handle and the array are bound before the point count is taken. That count is a
    // snapshot: points appended to the item later don't show in GetPointCount() until the group
    // handles an update. Set an item's times before calling this.
    primitive->SetHandle(item);
    primitive->Create(&item->array);
    primitive->TakePointCount();
    return primitive;
}

// A failed QVERIFY leaves just this helper; the calling test runs on with the failure recorded.
void tst_ChartLines::SetLevel(int level)
{
    auto levels = ChartFixture::module()->GetProvider<levels::LevelsManager>();
    QVERIFY(levels);
    levels->ChangeLevel(level);
}

// Goes through the core's event message rather than a setter, addressed to the module as both
// interface and object. Code 1001 switches the mode on and 1002 switches it off.
void tst_ChartLines::SetGameMode(bool on)
{
    ZQEvent event;
    std::memset(&event, 0, sizeof event);
    event.receiverInterface = ChartFixture::module()->GetModuleInterface();
    event.receiverObject = ChartFixture::module();
    event.code = on ? 1001 : 1002;
    QCOMPARE(ChartFixture::send(CORE_RECIVE_EVENT, P(&event)), 0);
}

void tst_ChartLines::addPrimaryPrimitive_data()
{
    QTest::addColumn<char>("kind");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("layerName");
    QTest::newRow("one hour") << 'I' << 60 << "EURUSD 1 Hour Bid";
    // From 60 minutes on the name counts whole hours, so 90 minutes also read "1 Hour", while 45
    // stay "45 Min".
    QTest::newRow("90 minutes") << 'I' << 90 << "EURUSD 1 Hour Bid";
    QTest::newRow("45 minutes") << 'I' << 45 << "EURUSD 45 Min Bid";
    // A length of 0 with the minute letter stands for ticks.
    QTest::newRow("ticks") << 'I' << 0 << "EURUSD Tick Bid";
    QTest::newRow("day") << 'D' << 1 << "EURUSD Day Bid";
    QTest::newRow("month") << 'M' << 1 << "EURUSD Month Bid";
}

// An empty chart takes any series: one area, one root group, one close line on the item's array.
void tst_ChartLines::addPrimaryPrimitive()
{
    QFETCH(char, kind);
    QFETCH(int, length);
    QFETCH(QString, layerName);
    CRGraphWidget* chart = Chart();
    Item* item = NewItem(QStringLiteral("EURUSD"), kind, length);
    item->SetTimes({ 3600, 7200 });
    // Drops what creating the window sent. The answers stay installed, otherwise the call below
    // would get no item.
    m_chart.core().clear();
    // The returned handle is the item the core answered with. The third period field, 7, plays no
    // part in the lookup, which goes by symbol.
    void* handle = chart->AddPrimaryPrimitive(u"EURUSD", "Bid", { kind, length, 7 }, "QUORVEL", 0, nullptr);
    QCOMPARE(handle, static_cast<void*>(item));
    QVERIFY(m_questions.isEmpty());
    QVERIFY(m_warnings.isEmpty());

    // One call may ask for the item once and no more; a second request would mean a second
    // reference in the core.
    const auto requests = m_chart.core().take(CORE_CREATE_DPA_ITEM);
    QCOMPARE(int(requests.size()), 1);
    QCOMPARE(chart->GetAreaCount(), 1);
    QCOMPARE(chart->GetCurrentArea(), 0);
    CRGraphLayer* layer = chart->GetArea(0)->GetLayers().front();
    QCOMPARE(layer->GetName(), layerName);
    QCOMPARE(chart->GetIndicatorCount(), 1);
    CRIndicator* group = chart->GetIndicator(0);
    QVERIFY(group->IsRoot());
    QCOMPARE(group->GetCount(), 1);
    CRPrimitive* line = (*group)[0];
    QCOMPARE(line->GetType(), PRIMITIVE_CLOSE_LINE);
    // The chart writes the show type back into the item's own array. The value 3 is the one
    // syncInternalDataType maps to the close line, so a later sync keeps the type.
    QCOMPARE(item->array.typeShowDataPoint, 3);
    // The line works on the item's array itself, not on a copy. Updates and renames in this file
    // depend on that.
    QCOMPARE(line->GetDpa(), &item->array);
    QCOMPARE(line->GetHandle(), handle);
    QCOMPARE(line->GetLayer(), layer);
    QCOMPARE(layer->GetPrimitives(), std::vector<CRPrimitive*> { line });
    QCOMPARE(chart->GetPrimitiveCount(), 1);
    QVERIFY(chart->HasHistory());

    // One subscription per item: later data messages reach the window through it, and retiring the
    // group must take back exactly this one.
    const auto subscriptions = m_chart.core().take(CORE_ADD_WINDOW_COMPONENT);
    QCOMPARE(int(subscriptions.size()), 1);
    QCOMPARE(subscriptions[0].p1, reinterpret_cast<ZQ_WPARAM>(handle));
    QCOMPARE(m_chart.core().count(GRAPH_CONTENT_CHANGED, m_chart.window()), 1);
    QVERIFY(line->GetDisplayName().startsWith(QStringLiteral("EURUSD ")));

    // The same symbol again: nothing, and no question.
    m_chart.core().clear();
    // The repeat is recognised before the core is asked, since no creation request goes out, and
    // it returns null although nothing failed.
    QCOMPARE(
        chart->AddPrimaryPrimitive(u"EURUSD", "Bid", { kind, length, 0 }, "QUORVEL", 0, nullptr), nullptr);
    QVERIFY(m_questions.isEmpty());
    QCOMPARE(m_chart.core().count(CORE_CREATE_DPA_ITEM), 0);
    QCOMPARE(chart->GetIndicatorCount(), 1);
}

// The number is the button index the prompt returns: 0 replaces the instrument, 1 keeps it.
void tst_ChartLines::replaceQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first button replaces") << 0 << "GBPUSD";
    QTest::newRow("second button keeps") << 1 << "EURUSD";
}

void tst_ChartLines::replaceQuestion()
{
    QFETCH(int, answer);
    QFETCH(QString, shown);
    CRGraphWidget* chart = Chart();
    Item* euro = NewItem(QStringLiteral("EURUSD"), 'I', 60);
    NewItem(QStringLiteral("GBPUSD"), 'I', 60);
    QVERIFY(chart->AddPrimaryPrimitive(u"EURUSD", "Bid", { 'I', 60, 0 }, "", 0, nullptr));
    // A second, empty area makes the outcome visible: replacing clears the chart down to one area,
    // while keeping leaves both.
    chart->CreateArea(-1);
    QCOMPARE(chart->GetAreaCount(), 2);
    m_chart.core().clear();
    // Must be set before the call, because the prompt answers synchronously from within
    // AddPrimaryPrimitive.
    m_answer = answer;

    chart->AddPrimaryPrimitive(u"GBPUSD", "Bid", { 'I', 60, 0 }, "", 0, nullptr);
    QCOMPARE(m_questions, QStringList { QStringLiteral("Question|Replace instrument?|&Yes|&No") });
    // There is one group either way; the name of its line's array tells which instrument survived.
    QCOMPARE(chart->GetIndicatorCount(), 1);
    QCOMPARE(Text((*chart->GetIndicator(0))[0]->GetDpa()->name.name), shown);
    QCOMPARE(chart->GetAreaCount(), answer == 0 ? 1 : 2);
    // Replacing lets the old item go.
    const auto gone = m_chart.core().take(CORE_DEL_WINDOW_COMPONENT);
    QCOMPARE(int(gone.size()), answer == 0 ? 1 : 0);
    if (answer == 0)
        QCOMPARE(gone[0].p1, reinterpret_cast<ZQ_WPARAM>(euro));
}

// Runs both orders, since the refusal has to hold whichever kind is on the chart first. A length
// of 0 means ticks.
void tst_ChartLines::ticksAndBarsNeverShareAChart_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("ticks after one minute") << 1 << 0;
    QTest::newRow("one minute after ticks") << 0 << 1;
}

void tst_ChartLines::ticksAndBarsNeverShareAChart()
{
    QFETCH(int, first);
    QFETCH(int, second);
    CRGraphWidget* chart = Chart();
    NewItem(QStringLiteral("EURUSD"), 'I', first);
    Item* other = NewItem(QStringLiteral("GBPUSD"), 'I', second);
    void* source = m_candle;
    QVERIFY(chart->AddPrimaryPrimitive(u"EURUSD", "Bid", { 'I', first, 0 }, "", 0, nullptr));
    // The new instrument gets a layer of its own in the existing area. The refused call has to
    // remove it again, which the layer count of 1 checks further down.
    chart->GetArea(0)->AddGraphLayer(new CRGraphLayer(chart->GetArea(0), QString()));
    CRGraphLayer* layer = chart->GetArea(0)->GetLayers().back();
    m_chart.core().clear();

    QCOMPARE(
        chart->CreateInstrument(source, layer, u"GBPUSD", "Bid", { 'I', second, 0 }, 0, nullptr, nullptr),
        nullptr);
    // The refusal is told through the warning prompt, once, and leaves no group behind for the
    // refused item.
    QCOMPARE(m_warnings.size(), 1);
    QVERIFY(
        m_warnings[0].startsWith(QStringLiteral("Warning|It is not possible to add instrument with tick")));
    QCOMPARE(chart->GetIndicatorCount(), 1);
    QCOMPARE(chart->FindIndicator(other), nullptr);
    // The unused layer went; the refused item is not subscribed.
    QCOMPARE(chart->GetArea(0)->GetLayerCount(), 1);
    QCOMPARE(m_chart.core().count(CORE_ADD_WINDOW_COMPONENT), 0);

    // The same period is accepted beside it.
    NewItem(QStringLiteral("USDJPY"), 'I', first);
    // A fresh layer is needed here because the refusal above removed the first one.
    chart->GetArea(0)->AddGraphLayer(new CRGraphLayer(chart->GetArea(0), QString()));
    QVERIFY(chart->CreateInstrument(source, chart->GetArea(0)->GetLayers().back(), u"USDJPY", "Bid",
        { 'I', first, 0 }, 0, nullptr, nullptr));
    QCOMPARE(chart->GetIndicatorCount(), 2);
}

// The item exists and the prompt would agree to a replacement, so the unregistered provider
// "NOBODY" is what stops the call. The chart must notice this before it removes the old
// instrument, or the user would be left with an empty chart.
void tst_ChartLines::missingPriceSourceKeepsTheChart()
{
    CRGraphWidget* chart = Chart();
    NewItem(QStringLiteral("EURUSD"), 'I', 60);
    NewItem(QStringLiteral("GBPUSD"), 'I', 60);
    QVERIFY(chart->AddPrimaryPrimitive(u"EURUSD", "Bid", { 'I', 60, 0 }, "", 0, nullptr));
    m_chart.core().clear();
    QCOMPARE(chart->AddPrimaryPrimitive(u"GBPUSD", "Bid", { 'I', 60, 0 }, "NOBODY", 0, nullptr), nullptr);
    QCOMPARE(chart->GetIndicatorCount(), 1);
    QCOMPARE(chart->GetPrimitiveCount(), 1);
    // No item was let go, so the old instrument is still subscribed and not just still drawn.
    QCOMPARE(m_chart.core().count(CORE_DEL_WINDOW_COMPONENT), 0);
}

// Each row names a query, its argument and the expected answer. The bars stand at three hours
// (3600, 7200, 10800) or three days (86400, 172800, 259200), so the last index is 2.
void tst_ChartLines::timeAndIndex_data()
{
    QTest::addColumn<char>("kind");
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<qint64>>("times");
    QTest::addColumn<QString>("query");
    QTest::addColumn<qint64>("argument");
    QTest::addColumn<qint64>("expected");
    const QList<qint64> hours { 3600, 7200, 10800 };
    const QList<qint64> days { 86400, 172800, 259200 };
    QTest::newRow("nearest, empty") << 'I' << 60 << QList<qint64>() << "nearest" << qint64(5) << qint64(0);
    QTest::newRow("nearest, equal") << 'I' << 60 << hours << "nearest" << qint64(7200) << qint64(1);
    QTest::newRow("nearest, between") << 'I' << 60 << hours << "nearest" << qint64(7000) << qint64(1);
    // A time behind the last bar is held at the last index instead of being counted on.
    QTest::newRow("nearest, after last") << 'I' << 60 << hours << "nearest" << qint64(99999) << qint64(2);
    // The virtual index does count on: 518400 - 259200 = 259200 seconds, or three days past index
    // 2, gives 5.
    QTest::newRow("virtual index, three days on")
        << 'D' << 1 << days << "virtualIndex" << qint64(518400) << qint64(5);
    // The time 100000 is closer to 86400 than to 172800, yet the answer is 1: inside the data it
    // is the first bar not before the time.
    QTest::newRow("virtual index, inside")
        << 'D' << 1 << days << "virtualIndex" << qint64(100000) << qint64(1);
    // A period letter without a known length can't be counted on, so the last index, 2, is the
    // answer.
    QTest::newRow("virtual index, unknown letter")
        << 'X' << 1 << days << "virtualIndex" << qint64(999999) << qint64(2);
    QTest::newRow("virtual time, inside") << 'I' << 5 << hours << "virtualTime" << qint64(1) << qint64(7200);
    // Index -1 goes one step of five minutes back from the first bar: 3600 - 300 = 3300.
    QTest::newRow("virtual time, before first 5 min")
        << 'I' << 5 << hours << "virtualTime" << qint64(-1) << qint64(3300);
    // Index 4 lies two past the last index 2, so two hours are added: 10800 + 7200 = 18000.
    QTest::newRow("virtual time, two past 1 hour")
        << 'I' << 60 << hours << "virtualTime" << qint64(4) << qint64(10800 + 2 * 3600);
    // Ticks have no fixed spacing; past the last one the axis goes on by a minute per index, 10800
    // + 60 = 10860, although the time step of ticks is given as 1.
    QTest::newRow("virtual time, past ticks")
        << 'I' << 0 << hours << "virtualTime" << qint64(3) << qint64(10860);
    QTest::newRow("virtual time, one week past")
        << 'W' << 1 << days << "virtualTime" << qint64(3) << qint64(259200 + 604800);
    // The step and interval rows depend on the period alone; their argument of 0 isn't used.
    QTest::newRow("step, week") << 'W' << 1 << days << "step" << qint64(0) << qint64(604800);
    QTest::newRow("step, ticks") << 'I' << 0 << days << "step" << qint64(0) << qint64(1);
    QTest::newRow("interval, week") << 'W' << 1 << days << "interval" << qint64(0) << qint64(4);
    QTest::newRow("interval, 15 min") << 'I' << 15 << days << "interval" << qint64(0) << qint64(2);
    // Measured from 3600 to the argument: (10800 - 3600) / 3600 = 2 bars.
    QTest::newRow("index diff, two hours") << 'I' << 60 << hours << "diff" << qint64(10800) << qint64(2);
}

void tst_ChartLines::timeAndIndex()
{
    QFETCH(char, kind);
    QFETCH(int, length);
    QFETCH(QList<qint64>, times);
    QFETCH(QString, query);
    QFETCH(qint64, argument);
    QFETCH(qint64, expected);
    CRGraphWidget* chart = Chart();
    Item* item = NewItem(QStringLiteral("EURUSD"), kind, length);
    item->SetTimes(std::vector<int64_t>(times.begin(), times.end()));
    // Follows SetTimes because AddLine takes the point count at that moment; the other way round
    // the line would count no bars.
    CRPrimitive* line = AddLine(chart, item, chart->GetArea(0)->GetLayers().front(), true);
    // No row expects this value, so an answer left unset would fail the comparison.
    qint64 answer = -999;
    if (query == QLatin1String("nearest"))
        answer = line->GetTimeNearestIndex(long(argument));
    else if (query == QLatin1String("virtualIndex"))
        answer = line->GetTimeVirtualIndex(long(argument));
    else if (query == QLatin1String("virtualTime"))
        answer = line->GetIndexVirtualTime(int(argument));
    else if (query == QLatin1String("step"))
        answer = line->GetTimeStep();
    else if (query == QLatin1String("diff"))
        answer = line->GetIndexDiffByTime(3600, long(argument));
    else {
        int unit = 0;
        // Gives two results: the interval as return value and, through unit, the number of units
        // in it. For 'I' that number is the length in minutes, for the other letters in the table
        // it is 1.
        answer = line->GetTimeInterval(unit);
        QCOMPARE(unit, kind == 'I' ? length : 1);
    }
    QCOMPARE(answer, expected);
}

void tst_ChartLines::virtualMonths_data()
{
    QTest::addColumn<char>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("target");
    // Forwards to the first of a later month; backwards by the length of the month of the first bar.
    QTest::newRow("two months on") << 'M' << 3 << "2014-01-01 00:00 UTC +2 months";
    // Index -1 steps back from the bar of 2013-11-01 by the 30 days of November, which gives
    // 2013-10-02 and not the first of October.
    QTest::newRow("one month back") << 'M' << -1 << "2013-11-01 00:00 UTC 30 days ago";
    // Two bars make 1 the last index, so index 2 is one year on: 2015-01-01.
    QTest::newRow("one year on") << 'Y' << 2 << "2014-01-01 00:00 UTC +1 year";
}

// Calendar months and years past either end, as `date -u` counts them.
void tst_ChartLines::virtualMonths()
{
    QFETCH(char, kind);
    QFETCH(int, index);
    QFETCH(QString, target);
    CRGraphWidget* chart = Chart();
    Item* item = NewItem(QStringLiteral("EURUSD"), kind, 1);
    // The bars leave December out on purpose. Index 3 is counted from the last bar, two months
    // after 2014-01-01, so the gap inside the data must not shift the result.
    item->SetTimes(
        { DateU(QStringLiteral("2013-11-01 00:00 UTC")), DateU(QStringLiteral("2014-01-01 00:00 UTC")) });
    CRPrimitive* line = AddLine(chart, item, chart->GetArea(0)->GetLayers().front(), true);
    QCOMPARE(qint64(line->GetIndexVirtualTime(index)), DateU(target));
    // Forwards, time to index has to undo index to time. The backward row is left out, as its time
    // isn't a month's start.
    if (index > 0)
        QCOMPARE(line->GetTimeVirtualIndex(long(DateU(target))), index);
}

// Columns are the show type and simple type the item asks for, the period length, the study level,
// whether the group is an instrument, and the line type that must result.
void tst_ChartLines::syncInternalDataType_data()
{
    QTest::addColumn<int>("show");
    QTest::addColumn<int>("simple");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("root");
    QTest::addColumn<int>("type");
    QTest::newRow("candles") << 1 << 0 << 60 << 3 << false << 5;
    QTest::newRow("bars") << 2 << 0 << 60 << 3 << false << 6;
    QTest::newRow("close line") << 3 << 0 << 60 << 3 << false << 3;
    // Show type 4 leaves the choice to the simple type: 0, 1 and 2 give the line types 0, 2 and 1.
    // Note that the last two are swapped.
    QTest::newRow("simple 0") << 4 << 0 << 60 << 3 << false << 0;
    QTest::newRow("simple 1") << 4 << 1 << 60 << 3 << false << 2;
    QTest::newRow("simple 2") << 4 << 2 << 60 << 3 << false << 1;
    // An unknown simple type, like the unknown show type 9, changes nothing: 10 is the type the
    // test put in beforehand.
    QTest::newRow("simple 7 keeps") << 4 << 7 << 60 << 3 << false << 10;
    QTest::newRow("boxes") << 5 << 0 << 60 << 3 << false << 7;
    QTest::newRow("range") << 6 << 0 << 60 << 3 << false << 8;
    QTest::newRow("dots") << 7 << 0 << 60 << 3 << false << 1;
    QTest::newRow("value dots") << 8 << 0 << 60 << 3 << false << 9;
    QTest::newRow("9 keeps") << 9 << 0 << 60 << 3 << false << 10;
    QTest::newRow("area") << 11 << 0 << 60 << 3 << false << 11;
    QTest::newRow("news") << 12 << 0 << 0 << 2 << false << 12;
    // Below level 3, tick data gets line type 4 whatever candle or bar form the item asks for.
    // News and area are exceptions and keep their own type.
    QTest::newRow("tick at level 2") << 1 << 0 << 0 << 2 << false << 4;
    QTest::newRow("tick area at level 1") << 11 << 0 << 0 << 1 << false << 11;
    QTest::newRow("tick at level 3") << 1 << 0 << 0 << 3 << false << 5;
    // An instrument is simplified too: at level 2 the candles of an hourly root become an area,
    // and at level 3 the item's own choice holds.
    QTest::newRow("instrument at level 2") << 1 << 0 << 60 << 2 << true << 11;
    QTest::newRow("instrument at level 3") << 1 << 0 << 60 << 3 << true << 5;
}

void tst_ChartLines::syncInternalDataType()
{
    QFETCH(int, show);
    QFETCH(int, simple);
    QFETCH(int, length);
    QFETCH(int, level);
    QFETCH(bool, root);
    QFETCH(int, type);
    SetLevel(level);
    CRGraphWidget* chart = Chart();
    Item* item = NewItem(QStringLiteral("EURUSD"), 'I', length);
    item->array.typeShowDataPoint = show;
    item->array.typeSimpleShow = simple;
    CRPrimitive* line = AddLine(chart, item, chart->GetArea(0)->GetLayers().front(), root);
    // Gives the "keeps" rows something to keep: a type that survives the sync shows that the
    // mapping left it alone.
    line->SetType(PRIMITIVE_NOT_PAINTED);
    line->SyncInternalData();
    QCOMPARE(int(line->GetType()), type);
    QCOMPARE(line->GetPointValue(), 0.0001f);
}

// Kinds 0 and 1 make the lines take their point count anew, so 2 becomes 3. The update returns
// true when that happens in game mode. Kinds 2 and 7 leave the count at 2 and return false even
// then.
void tst_ChartLines::groupUpdateData_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("gameMode");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("answer");
    QTest::newRow("new data") << 0 << false << false << 3 << false;
    QTest::newRow("new data in game mode") << 0 << false << true << 3 << true;
    QTest::newRow("reload") << 1 << false << false << 3 << false;
    QTest::newRow("reload in game mode") << 1 << false << true << 3 << true;
    QTest::newRow("display") << 2 << false << true << 2 << false;
    QTest::newRow("unknown kind") << 7 << false << true << 2 << false;
    // A group whose lines are hidden skips the update altogether, so its count stays and no update
    // kind is recorded.
    QTest::newRow("hidden group") << 0 << true << true << 2 << false;
}

void tst_ChartLines::groupUpdateData()
{
    QFETCH(int, kind);
    QFETCH(bool, hidden);
    QFETCH(bool, gameMode);
    QFETCH(int, count);
    QFETCH(bool, answer);
    SetGameMode(gameMode);
    CRGraphWidget* chart = Chart();
    Item* item = NewItem(QStringLiteral("EURUSD"), 'I', 60);
    item->SetTimes({ 3600, 7200 });
    CRPrimitive* line = AddLine(chart, item, chart->GetArea(0)->GetLayers().front(), true);
    CRIndicator* group = line->GetIndicator();
    // Hides the group's one line before the update arrives; with no visible line left the whole
    // group counts as hidden.
    line->SetVisible(!hidden);
    QCOMPARE(line->GetPointCount(), 2);

    // The shared array holds three points from here on, while the line still reports the two it
    // counted when it was added. The difference shows whether the update was acted on.
    item->Append(10800, 1.3);
    coreCoreUpdateDpaData update;
    std::memset(&update, 0, sizeof update);
    update.item = item;
    update.subscriberObject = chart;
    update.update.kind = kind;
    QCOMPARE(group->UpdateData(&update), answer);
    QCOMPARE(line->GetPointCount(), count);
    // The kind is stored even when it is unknown and otherwise ignored; -1 means that no update
    // has been handled yet.
    QCOMPARE(group->GetLastUpdateKind(), hidden ? -1 : kind);
}

void tst_ChartLines::levelsGoToTheirLine_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<QList<int>>("levelCounts");
    // The record counts lines from 1, the group from 0: output 2 puts both levels on (*group)[1].
    // Output 0 matches no line, so the levels are dropped.
    QTest::newRow("line number 2 is the second line") << 2 << QList<int> { 0, 2, 0 };
    QTest::newRow("line number 0 names none") << 0 << QList<int> { 0, 0, 0 };
}

void tst_ChartLines::levelsGoToTheirLine()
{
    QFETCH(int, record);
    QFETCH(QList<int>, levelCounts);
    CRGraphWidget* chart = Chart();
    Item* item = NewItem(QStringLiteral("RSI"), 'I', 60);
    CRGraphLayer* layer = chart->GetArea(0)->GetLayers().front();
    // Same item three times, so AddLine puts the three lines into one group with the line numbers
    // 0, 1 and 2.
    for (int i = 0; i < 3; ++i)
        AddLine(chart, item, layer, false, i);
    // Captures the row's value by copy, because the answer remains installed after this function
    // has returned.
    m_chart.core().answer(CORE_DPA_GET_HORIZONTAL_LINE, [record](ZQ_WPARAM, ZQ_LPARAM p2) {
        auto* levels = reinterpret_cast<coreHorizontLine*>(p2);
        levels->output = record;
        levels->count = 2;
        levels->color = 0x00FF00;
        levels->values[0] = 30;
        levels->values[1] = 70;
        return 0;
    });
    CRIndicator* group = chart->FindIndicator(item);
    group->RequestHLines();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(int((*group)[i]->GetHLines().size()), levelCounts[i]);
        if (levelCounts[i])
            QCOMPARE((*group)[i]->GetHLines(), (std::vector<double> { 30, 70 }));
    }
}

// A value of -1 means that no line is hidden or moved; otherwise it is the line's index in the
// group. perLayer gives the number of links expected in the first and the second layer.
void tst_ChartLines::linksPerLayer_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<int>("moved");
    QTest::addColumn<QList<int>>("perLayer");
    QTest::newRow("both lines in the first layer") << 1 << -1 << -1 << QList<int> { 1, 0 };
    QTest::newRow("the to-line hidden") << 1 << 2 << -1 << QList<int> { 0, 0 };
    QTest::newRow("the from-line hidden") << 1 << 1 << -1 << QList<int> { 0, 0 };
    QTest::newRow("the lines in two layers") << 1 << -1 << 2 << QList<int> { 0, 0 };
    QTest::newRow("the owner fills none") << 0 << -1 << -1 << QList<int> { 0, 0 };
}

// The owner's one link between lines 1 and 2 of its item: one fill in a layer that shows both
// lines; none when either is hidden or the two lie in different layers.
void tst_ChartLines::linksPerLayer()
{
    QFETCH(int, answered);
    QFETCH(int, hidden);
    QFETCH(int, moved);
    QFETCH(QList<int>, perLayer);
    CRGraphWidget* chart = Chart();
    CRGraphArea* area = chart->GetArea(0);
    area->AddGraphLayer(new CRGraphLayer(area, QString()));
    CRGraphLayer* first = area->GetLayers().front();
    CRGraphLayer* second = area->GetLayers().back();
    Item* item = NewItem(QStringLiteral("Bands"), 'I', 60);
    AddLine(chart, item, second, false, 0);
    for (int i = 1; i < 3; ++i)
        AddLine(chart, item, i == moved ? second : first, false, i);
    CRIndicator* group = chart->FindIndicator(item);
    if (hidden >= 0)
        (*group)[hidden]->SetVisible(false);
    // Announces one link, so the chart offers room for one record in the list request that
    // follows.
    m_chart.core().answer(CORE_GET_COUNT_TYPE_SHOW, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        *reinterpret_cast<int32_t*>(p2) = 1;
        return 0;
    });
    m_chart.core().answer(CORE_GET_LIST_TYPE_SHOW, [answered](ZQ_WPARAM, ZQ_LPARAM p2) {
        auto* list = reinterpret_cast<coreListIndicatorLinks*>(p2);
        if (list->count >= 1)
            static_cast<coreIndicatorLinks*>(list->list)[0] = { 7, 3, 1, 2, 5 };
        // The owner reports how many records it filled. With 0 the chart must ignore the record
        // written above, even though it had room for it.
        list->count = answered;
        return 0;
    });
    group->RequestLinks();
    // Starts with a dummy entry, so the checks also prove that the call empties the list instead
    // of appending to it.
    std::vector<CPrimitiveLink> links { CPrimitiveLink(nullptr, nullptr, nullptr, 0, 0) };
    QCOMPARE(chart->GetLayerPrimitiveLinks(first, links), perLayer[0]);
    QCOMPARE(int(links.size()), perLayer[0]);
    if (perLayer[0]) {
        QCOMPARE(links[0].GetFrom(), (*group)[1]);
        QCOMPARE(links[0].GetTo(), (*group)[2]);
        QCOMPARE(links[0].GetFillMode(), 3);
        QCOMPARE(links[0].GetFlag(), 5);
    }
    QCOMPARE(chart->GetLayerPrimitiveLinks(second, links), perLayer[1]);
}

// The real period is asked from the core when the title is made, so changing the item is enough
// for the next GetTitle() to show it; no message is needed in between.
void tst_ChartLines::titleNamesTheRealPeriod()
{
    CRGraphWidget* chart = Chart();
    Item* item = NewItem(QStringLiteral("EURUSD"), 'I', 60);
    QVERIFY(chart->AddPrimaryPrimitive(u"EURUSD", "Bid", { 'I', 60, 0 }, "", 0, nullptr));
    CRIndicator* group = chart->GetIndicator(0);
    QCOMPARE(group->GetTitle(), QStringLiteral("EURUSD 1 Hour Bid"));
    item->real = { 'I', 5, 0 };
    QCOMPARE(group->GetTitle(), QStringLiteral("EURUSD 1 Hour Bid/5 Min"));
    // The window title puts ", " in front of a group's title, hence the leading separator in the
    // expected text.
    QVERIFY(chart->UpdateTitle().endsWith(QStringLiteral(", EURUSD 1 Hour Bid/5 Min")));
}

// 3130: the core re-keyed the item; its line and the window's title name the new type. A
// foreign window answers 1.
void tst_ChartLines::renameReadsTheNamesAgain()
{
    CRGraphWidget* chart = Chart();
    Item* item = NewItem(QStringLiteral("EURUSD"), 'I', 60);
    QVERIFY(chart->AddPrimaryPrimitive(u"EURUSD", "Bid", { 'I', 60, 0 }, "", 0, nullptr));
    CRPrimitive* line = (*chart->GetIndicator(0))[0];
    QCOMPARE(line->GetDisplayName(), QStringLiteral("EURUSD 1 Hour Bid"));
    // The line reads the same array, so this re-keys the item for both. The message that follows
    // is what makes the chart ask the core for the names again.
    Common::CopyFixed(item->array.name.type, "Ask");
    m_chart.core().clear();
    QCOMPARE(ChartFixture::send(CORE_RENAME_DPA, P(chart), reinterpret_cast<ZQ_LPARAM>(item)), 0);
    QCOMPARE(line->GetDisplayName(), QStringLiteral("EURUSD 1 Hour Ask"));
    QVERIFY(m_chart.core().count(CORE_GET_EXNAME_DPA) > 0);
    QVERIFY(chart->UpdateTitle().endsWith(QStringLiteral(", EURUSD 1 Hour Ask")));
    // A plain widget is no chart window; the module has to recognise that from the pointer it is
    // given and answer 1 without treating it as a chart.
    QWidget stranger;
    QCOMPARE(ChartFixture::send(CORE_RENAME_DPA, P(&stranger), reinterpret_cast<ZQ_LPARAM>(item)), 1);
}

// Removing a layer's lines walks every group, also the one after a group that retires.
void tst_ChartLines::layerRemovalSkipsNoGroup()
{
    CRGraphWidget* chart = Chart();
    CRGraphLayer* layer = chart->GetArea(0)->GetLayers().front();
    Item* a = NewItem(QStringLiteral("A"), 'I', 60);
    Item* b = NewItem(QStringLiteral("B"), 'I', 60);
    Item* c = NewItem(QStringLiteral("C"), 'I', 60);
    // Group A has one line and retires at once, which moves group B into its place in the list. B
    // has two lines in the same layer, so a walk that simply steps on would miss it. C lies in
    // another layer and must stay.
    AddLine(chart, a, layer, true);
    AddLine(chart, b, layer, false, 0);
    AddLine(chart, b, layer, false, 1);
    chart->GetArea(0)->AddGraphLayer(new CRGraphLayer(chart->GetArea(0), QString()));
    CRGraphLayer* other = chart->GetArea(0)->GetLayers().back();
    AddLine(chart, c, other, false);
    m_chart.core().clear();

    chart->DeleteLayerPrimitives(layer);
    QCOMPARE(chart->GetIndicatorCount(), 1);
    QCOMPARE(chart->GetIndicator(0)->GetHandle(), static_cast<void*>(c));
    QCOMPARE(layer->GetPrimitiveCount(), 0);
    QCOMPARE(other->GetPrimitiveCount(), 1);
    QList<ZQ_WPARAM> gone;
    // B had two lines, yet its item is let go once: the unsubscription belongs to the group, not
    // to the line.
    for (const auto& m : m_chart.core().take(CORE_DEL_WINDOW_COMPONENT))
        gone << m.p1;
    QCOMPARE(gone, (QList<ZQ_WPARAM> { reinterpret_cast<ZQ_WPARAM>(a), reinterpret_cast<ZQ_WPARAM>(b) }));
    // The removal marks the layout for another pass, as the remaining lines may now need different
    // places.
    QVERIFY(chart->IsPositionsDirty());
}

void tst_ChartLines::retiringAGroupUnsubscribes()
{
    CRGraphWidget* chart = Chart();
    Item* euro = NewItem(QStringLiteral("EURUSD"), 'I', 60);
    QVERIFY(chart->AddPrimaryPrimitive(u"EURUSD", "Bid", { 'I', 60, 0 }, "", 0, nullptr));
    Item* rsi = NewItem(QStringLiteral("RSI"), 'I', 60);
    CRGraphLayer* layer = chart->GetArea(0)->GetLayers().front();
    CRPrimitive* first = AddLine(chart, rsi, layer, false, 0);
    CRPrimitive* second = AddLine(chart, rsi, layer, false, 1);
    QCOMPARE(chart->GetIndicatorCount(), 2);
    m_chart.core().clear();

    // One of two lines goes: the group stays.
    chart->RemovePrimitive(first);
    // A group lives as long as it still has a line to show, so its item must remain subscribed.
    QCOMPARE(chart->GetIndicatorCount(), 2);
    QCOMPARE(m_chart.core().count(CORE_DEL_WINDOW_COMPONENT), 0);
    // The last visible one goes: the group retires and the window lets the item go.
    chart->RemovePrimitive(second);
    QCOMPARE(chart->GetIndicatorCount(), 1);
    const auto gone = m_chart.core().take(CORE_DEL_WINDOW_COMPONENT);
    QCOMPARE(int(gone.size()), 1);
    QCOMPARE(gone[0].p1, reinterpret_cast<ZQ_WPARAM>(rsi));
    // What remains in the layer is the instrument's line, which shares the layer with the removed
    // ones.
    QCOMPARE(layer->GetPrimitiveCount(), 1);
    QVERIFY(!chart->UpdateTitle().contains(QStringLiteral("RSI")));
    QVERIFY(chart->UpdateTitle().contains(QStringLiteral("EURUSD 1 Hour Bid")));

    // A line of no group changes nothing.
    chart->RemovePrimitive(static_cast<CRPrimitive*>(nullptr));
    QCOMPARE(chart->GetIndicatorCount(), 1);
    QCOMPARE(chart->FindIndicator(euro)->GetCount(), 1);
}

void tst_ChartLines::clearAllLeavesOneEmptyArea()
{
    // Builds three areas, with the instrument in the top one and an indicator in the lowest, so
    // that both the reset and the order of the unsubscriptions can be seen.
    CRGraphWidget* chart = Chart();
    Item* euro = NewItem(QStringLiteral("EURUSD"), 'I', 60);
    QVERIFY(chart->AddPrimaryPrimitive(u"EURUSD", "Bid", { 'I', 60, 0 }, "", 0, nullptr));
    chart->CreateArea(-1);
    chart->CreateArea(-1);
    Item* rsi = NewItem(QStringLiteral("RSI"), 'I', 60);
    AddLine(chart, rsi, chart->GetArea(2)->GetLayers().front(), false);
    m_chart.core().clear();
    chart->ClearAll();
    QCOMPARE(chart->GetAreaCount(), 1);
    QCOMPARE(chart->GetIndicatorCount(), 0);
    QCOMPARE(chart->GetPrimitiveCount(), 0);
    // The chart keeps one area with one empty layer rather than none; other tests here, like the
    // chart's own creators, go straight to the first layer of area 0.
    QCOMPARE(chart->GetArea(0)->GetLayerCount(), 1);
    QCOMPARE(chart->GetArea(0)->GetLayers().front()->GetPrimitiveCount(), 0);
    // Areas go last first: the lower area's indicator, then the instrument.
    QList<ZQ_WPARAM> gone;
    for (const auto& m : m_chart.core().take(CORE_DEL_WINDOW_COMPONENT))
        gone << m.p1;
    QCOMPARE(
        gone, (QList<ZQ_WPARAM> { reinterpret_cast<ZQ_WPARAM>(rsi), reinterpret_cast<ZQ_WPARAM>(euro) }));
}

// Instrument A is in area 0, B in area 0 or 1, and the indicator RSI in area 2. A selected value
// of 1 selects B.
void tst_ChartLines::currentInstrumentList_data()
{
    QTest::addColumn<int>("currentArea");
    QTest::addColumn<bool>("secondInFirstArea");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("no clicked area") << -1 << true << -1 << QStringList();
    QTest::newRow("both in the area") << 0 << true << -1 << QStringList { "A", "B" };
    // A selection narrows the list: with B selected, A is left out although both lie in the
    // current area.
    QTest::newRow("both, one selected") << 0 << true << 1 << QStringList { "B" };
    QTest::newRow("one in the clicked area") << 1 << false << -1 << QStringList { "B" };
    // Area 2 does hold a line, but its group isn't a root, so it doesn't count as an instrument.
    QTest::newRow("area without instruments") << 2 << false << -1 << QStringList();
}

void tst_ChartLines::currentInstrumentList()
{
    QFETCH(int, currentArea);
    QFETCH(bool, secondInFirstArea);
    QFETCH(int, selected);
    QFETCH(QStringList, expected);
    CRGraphWidget* chart = Chart();
    chart->CreateArea(-1);
    chart->CreateArea(-1);
    CRPrimitive* a
        = AddLine(chart, NewItem(QStringLiteral("A"), 'I', 60), chart->GetArea(0)->GetLayers().front(), true);
    CRPrimitive* b = AddLine(chart, NewItem(QStringLiteral("B"), 'I', 60),
        chart->GetArea(secondInFirstArea ? 0 : 1)->GetLayers().front(), true);
    AddLine(chart, NewItem(QStringLiteral("RSI"), 'I', 60), chart->GetArea(2)->GetLayers().front(), false);
    if (selected == 1)
        b->SetSelected(true);
    Q_UNUSED(a);
    chart->SetCurrentArea(currentArea);
    std::vector<CRPrimitive*> list;
    // The call both fills the list and returns its length.
    QCOMPARE(chart->GetCurrentInstrumentList(list), int(expected.size()));
    QStringList names;
    for (CRPrimitive* line : list)
        names << Text(line->GetDpa()->name.name);
    QCOMPARE(names, expected);
}

// The question is always about study 5. Without a limited load the lists and the permission are
// not consulted.
void tst_ChartLines::needToRestore_data()
{
    QTest::addColumn<int>("limited");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QList<int>>("restore");
    QTest::addColumn<QList<int>>("exclude");
    QTest::addColumn<bool>("answer");
    QTest::newRow("no limited load") << 0 << false << QList<int>() << QList<int>() << true;
    QTest::newRow("restore not allowed") << 1 << false << QList<int> { 5 } << QList<int>() << false;
    QTest::newRow("listed") << 1 << true << QList<int> { 5 } << QList<int>() << true;
    // Exclusion wins over the restore list when a study is on both.
    QTest::newRow("listed and excluded") << 1 << true << QList<int> { 5 } << QList<int> { 5 } << false;
    QTest::newRow("not listed") << 1 << true << QList<int> { 4 } << QList<int>() << false;
}

void tst_ChartLines::needToRestore()
{
    QFETCH(int, limited);
    QFETCH(bool, allowed);
    QFETCH(QList<int>, restore);
    QFETCH(QList<int>, exclude);
    QFETCH(bool, answer);
    CRGraphWidget* chart = Chart();
    chart->SetLimitedLoad(limited, allowed, std::set<int>(restore.begin(), restore.end()),
        std::set<int>(exclude.begin(), exclude.end()));
    QCOMPARE(chart->NeedToRestore(5), answer);
}

void tst_ChartLines::similarPrimitivesAndAreaSelection()
{
    CRGraphWidget* chart = Chart();
    chart->CreateArea(-1);
    CRGraphLayer* top = chart->GetArea(0)->GetLayers().front();
    Item* base = NewItem(QStringLiteral("EURUSD"), 'I', 60);
    Item* ma = NewItem(QStringLiteral("MA"), 'I', 60);
    Item* other = NewItem(QStringLiteral("RSI"), 'I', 60);
    Item* below = NewItem(QStringLiteral("MACD"), 'I', 60);
    // The three items hang on the same main item and keep coordinate 0. The fourth gets the same
    // main item but coordinate 1, so its own scale is what sets it apart.
    for (Item* item : { base, ma, below })
        item->array.mainViewItem = base;
    other->array.mainViewItem = base;
    other->array.coordinate = 1;
    CRPrimitive* p = AddLine(chart, base, top, true);
    CRPrimitive* similar = AddLine(chart, ma, top, false);
    AddLine(chart, other, top, false);
    // Matches in main item and coordinate but lies in the second area, so it must not be found
    // either.
    CRPrimitive* elsewhere = AddLine(chart, below, chart->GetArea(1)->GetLayers().front(), false);
    std::vector<CRPrimitive*> found;
    QCOMPARE(chart->FindSimilarPrimitives(p, &found), 1);
    QCOMPARE(found, std::vector<CRPrimitive*> { similar });
    // Hidden lines don't count as similar; the same search now returns 0.
    similar->SetVisible(false);
    QCOMPARE(chart->FindSimilarPrimitives(p, &found), 0);

    p->SetSelected(true);
    elsewhere->SetSelected(true);
    // Clears the selection in the areas other than the given one, so that a selection doesn't span
    // several areas.
    chart->RemoveMultipleAreasSelect(chart->GetArea(0));
    QVERIFY(p->IsSelected());
    QVERIFY(!elsewhere->IsSelected());
}

// While loading, the list maps a saved pointer to the group made for it. The pointer is a mere
// key: the first group entered for it stays, and an unknown key gives null.
void tst_ChartLines::serialIndicatorList()
{
    CRGraphWidget* chart = Chart();
    Item* item = NewItem(QStringLiteral("EURUSD"), 'I', 60);
    CRIndicator* first = chart->AddIndicator(item);
    CRIndicator* second = chart->AddIndicator(item);
    int saved = 0;
    chart->SerialIndListInsert(&saved, first);
    chart->SerialIndListInsert(&saved, second);
    QCOMPARE(chart->SerialIndListFind(&saved), first);
    QCOMPARE(chart->SerialIndListFind(item), nullptr);
}

void tst_ChartLines::timeFrameType_data()
{
    QTest::addColumn<char>("kind");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("type");
    QTest::newRow("ticks") << 'I' << 0 << 1;
    QTest::newRow("1 minute") << 'I' << 1 << 2;
    QTest::newRow("10 minutes") << 'I' << 10 << 3;
    QTest::newRow("H 1") << 'H' << 1 << 4;
    QTest::newRow("H 3") << 'H' << 3 << 5;
    // Sixty minutes and one 'H' are the same time frame, so both get type 4; likewise 180 minutes
    // and three 'H' get type 5.
    QTest::newRow("I 60, as the link module writes an hour") << 'I' << 60 << 4;
    QTest::newRow("I 180") << 'I' << 180 << 5;
    QTest::newRow("day") << 'D' << 1 << 6;
    QTest::newRow("5 minutes") << 'I' << 5 << 7;
    QTest::newRow("month") << 'M' << 1 << 8;
    QTest::newRow("year") << 'Y' << 1 << 9;
    QTest::newRow("week keeps the type") << 'W' << 1 << 6;
    QTest::newRow("15 minutes keep the type") << 'I' << 15 << 6;
}

// The instrument's area takes the type of its period; a period without a row keeps the old one.
void tst_ChartLines::timeFrameType()
{
    QFETCH(char, kind);
    QFETCH(int, length);
    QFETCH(int, type);
    CRGraphWidget* chart = Chart();
    Item* item = NewItem(QStringLiteral("EURUSD"), kind, length);
    // Type 6 is set beforehand, so the rows without a match, a week and 15 minutes, can show that
    // the old type stays.
    chart->GetArea(0)->SetTimeFrameType(6);
    AddLine(chart, item, chart->GetArea(0)->GetLayers().front(), true);
    // Finds the area through the item's line, so the line has to be on the chart before this call.
    chart->SetupTimeFrameType(item);
    QCOMPARE(chart->GetArea(0)->GetTimeFrameType(), type);
}

// Either back is the length of the history in seconds, counted from now, or it is 0 and start is
// the absolute beginning. Thirty days are 30 * 86400 = 2592000 and 366 days are 31622400.
void tst_ChartLines::historyRequest_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<qint64>("back");
    QTest::addColumn<qint64>("start");
    QTest::newRow("ticks: an hour") << 1 << qint64(3600) << qint64(0);
    QTest::newRow("one hour: 30 days") << 4 << qint64(2592000) << qint64(0);
    QTest::newRow("three hours: 366 days") << 5 << qint64(31622400) << qint64(0);
    // 279936000 seconds are 3240 whole days after 1970-01-01, which is 1978-11-15.
    QTest::newRow("day: from 1978-11-15") << 6 << qint64(0) << qint64(279936000);
    QTest::newRow("never set") << 0 << qint64(0) << qint64(-1);
}

void tst_ChartLines::historyRequest()
{
    QFETCH(int, type);
    QFETCH(qint64, back);
    QFETCH(qint64, start);
    CRGraphWidget* chart = Chart();
    chart->GetArea(0)->SetTimeFrameType(type);
    // The address of a local is enough as a handle, since the request is just recorded by the fake
    // core and the handle isn't followed.
    int item = 0;
    m_chart.core().clear();
    // The request takes the current time itself, so the clock is read before and after the call
    // and the sent value must fall between the two.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    chart->UpdateDpaHistory(&item);
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    const auto messages = m_chart.core().messages();
    std::vector<ZqTest::FakeCore::Message> sent;
    // Other messages may be in the record as well; of these two the order matters: the date range
    // goes out before the limit takes effect.
    for (const auto& m : messages) {
        if (m.message == CORE_CHANGE_CHILD_DATE || m.message == CORE_CHANGE_LIMIT_DATA)
            sent.push_back(m);
    }
    QCOMPARE(int(sent.size()), 2);
    QCOMPARE(sent[0].message, CORE_CHANGE_CHILD_DATE);
    QCOMPARE(sent[1].message, CORE_CHANGE_LIMIT_DATA);
    QCOMPARE(sent[0].p1, P(&item));
    QCOMPARE(sent[1].p1, P(&item));
    // Fields of the packed record, copied out.
    const auto limits = sent[0].as<coreLimitTimeForData>();
    // QCOMPARE binds its arguments by reference, which isn't possible for members of a packed
    // record.
    const int32_t state = limits.state;
    const int32_t flag = limits.flag;
    const qint64 begin = limits.start;
    const qint64 stop = limits.stop;
    QCOMPARE(state, 1);
    QCOMPARE(flag, 1);
    QVERIFY(stop >= before && stop <= after);
    // Compared with the stop time from the same record instead of this test's clock, so the length
    // must match to the second.
    QCOMPARE(begin, back ? stop - back : start);
}

// Checks single entries by index; index 9 is one past the last, "Year", and must give an empty
// text rather than read beyond the list.
void tst_ChartLines::comboboxTexts()
{
    CRGraphWidget* chart = Chart();
    QCOMPARE(chart->GetComboboxItemTextByIndex(0), QStringLiteral("1 minute"));
    QCOMPARE(chart->GetComboboxItemTextByIndex(2), QStringLiteral("10 minutes"));
    QCOMPARE(chart->GetComboboxItemTextByIndex(3), QStringLiteral("1 hour"));
    QCOMPARE(chart->GetComboboxItemTextByIndex(8), QStringLiteral("Year"));
    QCOMPARE(chart->GetComboboxItemTextByIndex(9), QString());
}

// The indicator is added first and the instrument last, yet the instrument leads the title. The
// group without lines adds its separator but no name, which is why the expected text ends in ", ".
void tst_ChartLines::titleListsInstrumentsFirst()
{
    CRGraphWidget* chart = Chart();
    CRGraphLayer* layer = chart->GetArea(0)->GetLayers().front();
    AddLine(chart, NewItem(QStringLiteral("RSI"), 'I', 60), layer, false);
    chart->AddIndicator(NewItem(QStringLiteral("EMPTY"), 'I', 60));
    Item* euro = NewItem(QStringLiteral("EURUSD"), 'I', 60);
    AddLine(chart, euro, layer, true)->SyncInternalData();
    QCOMPARE(chart->UpdateTitle(), QStringLiteral(", EURUSD 1 Hour Bid, RSI, "));
}

// Area 0 holds a candle line and the first RSI line, area 1 the second RSI line as news, and area
// 2 nothing. The expected results follow from this layout, and the walk meets the lines in the
// order price, first, second.
void tst_ChartLines::visitors()
{
    CRGraphWidget* chart = Chart();
    chart->CreateArea(-1);
    chart->CreateArea(-1);
    CRGraphLayer* top = chart->GetArea(0)->GetLayers().front();
    Item* euro = NewItem(QStringLiteral("EURUSD"), 'I', 60);
    Item* rsi = NewItem(QStringLiteral("RSI"), 'I', 60);
    CRPrimitive* price = AddLine(chart, euro, top, true);
    price->SetType(PRIMITIVE_CANDLES);
    CRPrimitive* first = AddLine(chart, rsi, top, false, 0);
    CRPrimitive* second = AddLine(chart, rsi, chart->GetArea(1)->GetLayers().front(), false, 1);
    second->SetType(PRIMITIVE_NEWS);

    Graph::FindWidgetPrimitives all;
    QCOMPARE(Graph::WalkPrimitives(chart, all).found, (std::vector<CRPrimitive*> { price, first, second }));
    Graph::FindAllInstruments instruments;
    QCOMPARE(Graph::WalkPrimitives(chart, instruments).found, std::vector<CRPrimitive*> { price });
    // The second RSI line has the news type and is left out, even though it belongs to the same
    // group as the first.
    Graph::FindAllIndicatorsWithoutNews indicators;
    QCOMPARE(Graph::WalkPrimitives(chart, indicators).found, std::vector<CRPrimitive*> { first });
    Graph::FindCandles candles;
    QCOMPARE(Graph::WalkPrimitives(chart, candles).found, std::vector<CRPrimitive*> { price });
    Graph::FindPrimByName byName { QStringLiteral("RSI"), {} };
    QCOMPARE(Graph::WalkPrimitives(chart, byName).found, (std::vector<CRPrimitive*> { first, second }));
    // Collects groups in a set, so a group with several matching lines is reported once.
    Graph::FindIndicatorByCoreName byKey { euro->array.name, {} };
    QCOMPARE(Graph::WalkPrimitives(chart, byKey).found, std::set<CRIndicator*> { price->GetIndicator() });
    Graph::FindIndByHandle byHandle { rsi };
    QCOMPARE(Graph::WalkPrimitives(chart, byHandle).found, first->GetIndicator());
    int nobody = 0;
    // The address of an unrelated local matches no item, and the search must end with null.
    Graph::FindIndByHandle unknown { &nobody };
    QCOMPARE(Graph::WalkPrimitives(chart, unknown).found, nullptr);
    // The handle alone fits both RSI lines; the line number 1 picks the second.
    Graph::FindPrimByHandleAndIndex byLine { rsi, 1 };
    QCOMPARE(Graph::WalkPrimitives(chart, byLine).found, second);
    Graph::CheckExistTimeFrame hourly { 'I', 60 };
    QVERIFY(Graph::WalkPrimitives(chart, hourly).found);
    Graph::CheckExistTimeFrame daily { 'D', 1 };
    QVERIFY(!Graph::WalkPrimitives(chart, daily).found);

    second->SetSelected(true);
    Graph::FindSelectedObj selected;
    QCOMPARE(Graph::WalkPrimitives(chart, selected).primitives, std::vector<CRPrimitive*> { second });
    Graph::FindSelectedObjWithoutNews selectedWithoutNews;
    QVERIFY(Graph::WalkPrimitives(chart, selectedWithoutNews).primitives.empty());
    // This visitor changes lines instead of collecting them; every line it meets is selected.
    Graph::SetSelected select { Graph::SetSelected::kPrimitive, true };
    Graph::WalkPrimitives(chart, select);
    QVERIFY(price->IsSelected() && first->IsSelected());

    // A walk over lines can't meet an area that has none, so this visitor is given the chart at
    // the start. The area walk further down needs no such help.
    Graph::FindEmptyAreas empty(chart);
    QCOMPARE(Graph::WalkPrimitives(chart, empty).areas, std::vector<CRGraphArea*> { chart->GetArea(2) });
    Graph::FindEmptyArea emptyArea;
    QCOMPARE(Graph::WalkAreas(chart, emptyArea).found, std::vector<CRGraphArea*> { chart->GetArea(2) });
    // Fills the last empty area, after which nothing may be reported.
    AddLine(chart, NewItem(QStringLiteral("MACD"), 'I', 60), chart->GetArea(2)->GetLayers().front(), false);
    Graph::FindEmptyAreas none(chart);
    QVERIFY(Graph::WalkPrimitives(chart, none).areas.empty());

    // The price line in the same area doesn't count, as it belongs to another group. Once a
    // further RSI line joins area 0, even in a different layer, the answer turns to false, while
    // the line in area 1 is still alone.
    QVERIFY(Graph::OnePrimitiveOnArea::Check(first));
    chart->GetArea(0)->AddGraphLayer(new CRGraphLayer(chart->GetArea(0), QString()));
    AddLine(chart, rsi, chart->GetArea(0)->GetLayers().back(), false, 2);
    QVERIFY(!Graph::OnePrimitiveOnArea::Check(first));
    QVERIFY(Graph::OnePrimitiveOnArea::Check(second));
}

void tst_ChartLines::coreWrapper()
{
    CRGraphWidget* chart = Chart();
    Item* item = NewItem(QStringLiteral("EURUSD"), 'I', 60);
    CRPrimitive* line = AddLine(chart, item, chart->GetArea(0)->GetLayers().front(), true);
    int a = 0, b = 0, parent = 0, root = 0;
    ZqTest::FakeCore& core = m_chart.core();
    // Gives 2 when both the item and the line's array arrive in the request, otherwise 0, so the
    // count below proves that the wrapper passes on both.
    core.answer(CORE_GET_COUNT_LS, [&](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        auto* count = reinterpret_cast<coreLsCountForDpa*>(p2);
        count->count = p1 == P(item) && count->array == &item->array ? 2 : 0;
        return 0;
    });
    core.answer(CORE_GET_DATA_LS, [&](ZQ_WPARAM, ZQ_LPARAM p2) {
        auto* list = reinterpret_cast<coreLsListForDpa*>(p2);
        void* objects[] = { &a, &b };
        // Honours the room the caller offers and reports what was filled; asking for one study
        // therefore gives just the first.
        const int32_t n = std::min<int32_t>(list->count, 2);
        for (int i = 0; i < n; ++i)
            list->objects[i] = objects[i];
        list->count = n;
        return 0;
    });
    // Writes two handles without looking at the offered count, so the wrapper has to provide space
    // for at least two. The reported count then decides the length of the returned path.
    core.answer(CORE_GET_FULL_PATH_HANDLE, [&](ZQ_WPARAM, ZQ_LPARAM p2) {
        auto* path = reinterpret_cast<coreFullPathHandleDpa*>(p2);
        path->handles[0] = &parent;
        path->handles[1] = &root;
        path->count = 2;
        return -1;
    });
    Interface::Core wrapper(ChartFixture::module());
    QCOMPARE(wrapper.GetCountLs(line), 2);
    QCOMPARE(wrapper.GetListLs(line, 2), (std::vector<void*> { &a, &b }));
    QCOMPARE(wrapper.GetListLs(line, 1), std::vector<void*> { &a });
    QCOMPARE(wrapper.GetFullPathHandleDpa(item), (std::vector<void*> { &parent, &root }));
    QCOMPARE(wrapper.GetInterface("CANDLE", "QUORVEL", ""), m_candle);
    QCOMPARE(wrapper.GetInterface("NOBODY", "", ""), nullptr);

    // Without a module nothing is sent.
    Interface::Core none(nullptr);
    core.clear();
    QCOMPARE(none.GetCountLs(line), 0);
    QVERIFY(none.GetListLs(line, 2).empty());
    QCOMPARE(none.DelLs(item, &a), -1);
    QVERIFY(none.GetFullPathHandleDpa(item).empty());
    QCOMPARE(none.GetInterface("CANDLE", "", ""), nullptr);
    QCOMPARE(int(core.messages().size()), 0);
    // The answers above read this test's locals: later loads list no studies.
    core.answer(CORE_GET_COUNT_LS, [](ZQ_WPARAM, ZQ_LPARAM) { return 0; });
    core.answer(CORE_GET_DATA_LS, [](ZQ_WPARAM, ZQ_LPARAM) { return 0; });
    core.answer(CORE_GET_FULL_PATH_HANDLE, [](ZQ_WPARAM, ZQ_LPARAM) { return -1; });
}

// The line's node: its keys, and tokens (never addresses) for the item, the area and the line.
void tst_ChartLines::primitiveNode()
{
    CRGraphWidget* chart = Chart();
    // Uses the second area, so that the node's area number 1 can't be mistaken for a default of 0.
    chart->CreateArea(-1);
    CRGraphLayer* layer = chart->GetArea(1)->GetLayers().front();
    Item* rsi = NewItem(QStringLiteral("RSI"), 'I', 60);
    Item* euro = NewItem(QStringLiteral("EURUSD"), 'I', 60);
    euro->real = { 'I', 60, 0 };
    // The order of creation fixes the expected indexes: the two RSI lines take places 0 and 1 in
    // the layer, the instrument place 2.
    CRPrimitive* first = AddLine(chart, rsi, layer, false, 0);
    AddLine(chart, rsi, layer, false, 1);
    CRPrimitive* price = AddLine(chart, euro, layer, true);
    ZqTest::FakeCore& core = m_chart.core();
    core.answer(CORE_GET_DPA_SYSTEM_NUMBER, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        *reinterpret_cast<int32_t*>(p2) = 7;
        return 0;
    });
    // Names the item's owner. The node stores these three texts, so that whoever loads it can find
    // the interface again by name.
    core.answer(CORE_GET_OWNER_INTERFACE_NAME, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        auto* owner = reinterpret_cast<coreNameInterface*>(p2);
        Common::CopyFixed(owner->type, "CANDLE");
        Common::CopyFixed(owner->provider, "QUORVEL");
        Common::CopyFixed(owner->name, "CANDLE_QUORVEL");
        return 0;
    });
    core.answer(CORE_GET_NAME_INSTRUMENT, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        // Fourteen bytes are six UTF-16 characters and the terminator, two bytes each.
        std::memcpy(reinterpret_cast<coreNameInstrument*>(p2)->name, u"EURUSD", 14);
        return 0;
    });
    // Both RSI lines share the test's one array, its number 2 within the item.
    core.answer(CORE_GET_NUMBER_POINT_ARRAY, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        *reinterpret_cast<int32_t*>(p2) = 2;
        return 0;
    });

    ZqTest::SerializerFile file(core, core.root() + QStringLiteral("/primitives.xml"));
    std::unique_ptr<CXMLWorkData> root = file.node("CopyPaste");
    std::unique_ptr<CXMLWorkData> node(price->ToXml(root.get()));
    QVERIFY(node);
    // The attributes have to be read in before the lookups by key. The defaults used below, such
    // as -1, differ from the expected values, so a missing key fails.
    node->readParameters();
    // Type 0 marks an instrument; the indicator line further down is written with type 1.
    QCOMPARE(node->readInteger("ObjectType", -1), 0);
    QCOMPARE(node->readString("ObjectName", QString()), QStringLiteral("EURUSD"));
    QCOMPARE(node->readString("ObjectViewType", QString()), QStringLiteral("Bid"));
    // The period letter is stored as its character code.
    QCOMPARE(node->readInteger("ObjectPeriod", -1), int('I'));
    QCOMPARE(node->readInteger("ObjectPeriodLen", -1), 60);
    QCOMPARE(node->readInteger("ObjectPeriodStart", -1), 0);
    QCOMPARE(node->readInt64("ObjHandle", -1), qint64(price->GetIndicator()->GetToken()));
    QCOMPARE(node->readInt64("SourceArea", -1), qint64(chart->GetArea(1)->GetToken()));
    QCOMPARE(node->readInt64("ObjectInternalPointer", -1), qint64(price->GetUniqueId()));
    // Tokens stand in for pointers, which would mean nothing in another process; the item's
    // address must not appear in the node.
    QVERIFY(node->readInt64("ObjHandle", -1) != qint64(reinterpret_cast<quintptr>(euro)));
    QCOMPARE(node->readInteger("nArea", -1), 1);
    QCOMPARE(node->readInteger("nLayer", -1), 0);
    QCOMPARE(node->readInteger("nPrimCount", -1), 3);
    QCOMPARE(node->readInteger("nIndexInLayer", -1), 2);
    QCOMPARE(node->readString("InterfaceName", QString()), QStringLiteral("CANDLE"));
    QCOMPARE(node->readString("ProviderName", QString()), QStringLiteral("QUORVEL"));
    QCOMPARE(node->readString("InterfaceObjectName", QString()), QStringLiteral("CANDLE_QUORVEL"));
    QCOMPARE(node->readInteger("DpaSystemNumber", -1), 7);
    QCOMPARE(node->readInteger("PrimitiveIndex", -1), 1);

    std::unique_ptr<CXMLWorkData> line(first->ToXml(root.get()));
    QVERIFY(line);
    line->readParameters();
    QCOMPARE(line->readInteger("ObjectType", -1), 1);
    // An indicator's node names the instrument it was calculated on. The text comes from the
    // CORE_GET_NAME_INSTRUMENT answer and not from the item's own name, RSI.
    QCOMPARE(line->readString("ObjectName", QString()), QStringLiteral("EURUSD"));
    // The core counts an item's arrays from 1 and the node from 0, so the answered number 2 is
    // written as 1.
    QCOMPARE(line->readInteger("ObjectLineIndex", -9), 1);
    QCOMPARE(line->readInteger("ObjectLines", -1), 2);
    QCOMPARE(line->readInteger("nIndexInLayer", -1), 0);
    QCOMPARE(line->readInteger("PrimitiveIndex", -1), 0);
    QVERIFY(line->readInt64("ObjectInternalPointer", -1) != node->readInt64("ObjectInternalPointer", -1));
}

// Switching to ticks takes the indicator lines out of their layer and parks them there; the
// instrument and the news line stay.
void tst_ChartLines::tickModeKeepsOrderInLayer()
{
    CRGraphWidget* chart = Chart();
    CRGraphLayer* layer = chart->GetArea(0)->GetLayers().front();
    CRPrimitive* price = AddLine(chart, NewItem(QStringLiteral("EURUSD"), 'I', 1), layer, true);
    Item* indicator = NewItem(QStringLiteral("MACD"), 'I', 1);
    CRPrimitive* a = AddLine(chart, indicator, layer, false, 0);
    CRPrimitive* b = AddLine(chart, indicator, layer, false, 1);
    CRPrimitive* news = AddLine(chart, NewItem(QStringLiteral("NEWS"), 'I', 1), layer, false);
    news->SetType(PRIMITIVE_NEWS);
    // The order numbers differ from the order of creation, so a sorted layer can be told from an
    // unsorted one.
    price->SetOrderInLayer(0);
    a->SetOrderInLayer(3);
    b->SetOrderInLayer(1);
    news->SetOrderInLayer(2);

    chart->StoreOnSwitchToTicks();
    QCOMPARE(layer->GetPrimitives(), (std::vector<CRPrimitive*> { price, news }));
    QCOMPARE(layer->GetStoredPrimitiveCount(), 2);
    // Refreshing the layer while in tick mode must not bring the parked lines back.
    layer->UpdatePrimitivesData();
    QCOMPARE(layer->GetPrimitives(), (std::vector<CRPrimitive*> { price, news }));

    chart->RestoreOnSwitchFromTicks();
    QCOMPARE(layer->GetStoredPrimitiveCount(), 0);
    // Restored lines come back at the end, in the order they were added. The next refresh sorts by
    // order number: price 0, b 1, news 2, a 3.
    QCOMPARE(layer->GetPrimitives(), (std::vector<CRPrimitive*> { price, news, a, b }));
    layer->UpdatePrimitivesData();
    QCOMPARE(layer->GetPrimitives(), (std::vector<CRPrimitive*> { price, b, news, a }));
    QVERIFY(layer->ContainInstrument(u"EURUSD"));
    QVERIFY(!layer->ContainInstrument(u"GBPUSD"));
}

void tst_ChartLines::basePrimitive_data()
{
    // Lines as "letter length level", the selected line (-1 none), the base line expected.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("base");
    // The third line, one minute, has the shortest period of the three and becomes the base at
    // index 2.
    QTest::newRow("shortest period") << QStringList { "D 1 0", "I 5 0", "I 1 0" } << -1 << 2;
    QTest::newRow("a selected daily line") << QStringList { "D 1 0", "I 5 0", "I 1 0" } << 0 << 0;
    // Ticks and one minute rank alike, so the level decides: the minute line's 0 beats the tick
    // line's 1. With equal levels, as in the next row, the line added first wins.
    QTest::newRow("ticks and a minute: nearest the symbol") << QStringList { "I 0 1", "I 1 0" } << -1 << 1;
    QTest::newRow("equal depth: the earlier") << QStringList { "I 0 0", "I 1 0" } << -1 << 0;
    QTest::newRow("week before month") << QStringList { "M 1 0", "W 1 0" } << -1 << 1;
    // A value of -2 adds a selected news line besides the listed ones. News can't be the base, so
    // the choice falls back to the shortest period, five minutes.
    QTest::newRow("a selected news line selects nothing") << QStringList { "D 1 0", "I 5 0" } << -2 << 1;
    QTest::newRow("no lines") << QStringList() << -1 << -1;
}

void tst_ChartLines::basePrimitive()
{
    QFETCH(QStringList, lines);
    QFETCH(int, selected);
    QFETCH(int, base);
    CRGraphWidget* chart = Chart();
    CRGraphLayer* layer = chart->GetArea(0)->GetLayers().front();
    std::vector<CRPrimitive*> made;
    for (const QString& line : lines) {
        const QStringList parts = line.split(QLatin1Char(' '));
        Item* item
            = NewItem(QStringLiteral("S%1").arg(made.size()), parts[0].at(0).toLatin1(), parts[1].toInt());
        item->array.level = parts[2].toInt();
        made.push_back(AddLine(chart, item, layer, true));
    }
    if (selected >= 0)
        made[size_t(selected)]->SetSelected(true);
    if (selected == -2) {
        CRPrimitive* news = AddLine(chart, NewItem(QStringLiteral("NEWS"), 'Y', 1), layer, false);
        news->SetType(PRIMITIVE_NEWS);
        news->SetSelected(true);
    }
    QCOMPARE(chart->GetArea(0)->GetBasePrimitive(), base < 0 ? nullptr : made[size_t(base)]);
}

void tst_ChartLines::primitiveChildren_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("visible");
    // The number of lines visible after loading is 3 at level 4 but 1 at level 3, where both
    // indicator lines are loaded hidden.
    QTest::newRow("level 4: instrument and both indicator lines") << 4 << 3;
    QTest::newRow("level 3: the indicator lines kept hidden") << 3 << 1;
}

// "Primitive" children: written with 3021 for each line but news, read with 3020 in order; two
// children of one item form one group.
void tst_ChartLines::primitiveChildren()
{
    QFETCH(int, level);
    QFETCH(int, visible);
    SetLevel(level);
    ZqTest::FakeCore& core = m_chart.core();
    core.answer(CORE_GET_NUMBER_POINT_ARRAY, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        *reinterpret_cast<int32_t*>(p2) = 1;
        return 0;
    });
    AnswerCandleDescriptions<Item>(core);
    core.answer(CORE_GET_OUT_DATARRAY_BY_NUMBER, [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        auto* list = reinterpret_cast<coreListCreateData*>(p2);
        // Hands out the array when exactly one is asked for and null otherwise, so a load has to
        // request its lines one by one.
        list->arrays[0] = list->count == 1 ? &reinterpret_cast<Item*>(p1)->array : nullptr;
        return 0;
    });
    CRGraphWidget* chart = Chart();
    CRGraphLayer* layer = chart->GetArea(0)->GetLayers().front();
    Item* euro = NewItem(QStringLiteral("EURUSD"), 'I', 60);
    Item* macd = NewItem(QStringLiteral("MACD"), 'I', 60);
    AddLine(chart, euro, layer, true)->SyncInternalData();
    AddLine(chart, macd, layer, false, 0);
    AddLine(chart, macd, layer, false, 1);
    // The news line shares the layer but must leave no trace in the file, hence three save
    // requests for four lines.
    AddLine(chart, NewItem(QStringLiteral("NEWS"), 'I', 60), layer, false)->SetType(PRIMITIVE_NEWS);

    const QString path = core.root() + QStringLiteral("/layer.xml");
    core.clear();
    {
        // The block destroys node, root and file in that order before the second chart opens the
        // same path, so the reader doesn't meet a file still held by the writer.
        ZqTest::SerializerFile file(core, path);
        std::unique_ptr<CXMLWorkData> root = file.node("Graphic");
        std::unique_ptr<CXMLWorkData> node(root->createNode("GraphLayer", 1));
        layer->Serialize(node.get(), false);
    }
    QList<ZQ_WPARAM> saved;
    for (const auto& m : core.take(CORE_SAVE_REQUEST))
        saved << m.p1;
    // One request per line, not per item: MACD appears twice because each of its lines becomes a
    // child of its own.
    QCOMPARE(saved, (QList<ZQ_WPARAM> { P(euro), P(macd), P(macd) }));

    // Made through the fixture and not with Chart(), so m_current goes on naming the first window,
    // which cleanup() deletes. This one is deleted at the end of the test.
    CRGraphWidget* other = m_chart.create(&m_host);
    QPointer<CRGraphWidget> guard(other);
    CRGraphLayer* read = other->GetArea(0)->GetLayers().front();
    {
        ZqTest::SerializerFile file(core, path);
        std::unique_ptr<CXMLWorkData> root = file.node("Graphic");
        root->readParameters();
        std::unique_ptr<CXMLWorkData> node(root->getFirstNode("GraphLayer"));
        QVERIFY(node);
        read->Serialize(node.get(), true);
    }
    QList<ZQ_WPARAM> loaded;
    for (const auto& m : core.take(CORE_LOAD_REQUEST))
        loaded << m.p1;
    QCOMPARE(read->GetPrimitiveCount(), 3);
    // Hidden lines are loaded as well; the level decides about their visibility, not about their
    // existence.
    QCOMPARE(loaded.size(), 3);
    // The chart holds the loaded items: subscribed once each, the core's sweep of empty items
    // leaves them alone.
    QList<ZQ_WPARAM> subscribed;
    for (const auto& m : core.take(CORE_ADD_WINDOW_COMPONENT))
        subscribed << m.p1;
    QCOMPARE(subscribed, (QList<ZQ_WPARAM> { P(euro), P(macd) }));
    QCOMPARE(other->GetLayerPrimitivesCount(read, false), visible);
    QCOMPARE(other->GetIndicatorCount(), 2);
    QCOMPARE(Text(read->GetPrimitives()[0]->GetDpa()->name.name), QStringLiteral("EURUSD"));
    // The groups come in the order of the children in the file, so the instrument is first and
    // MACD second.
    QVERIFY(other->GetIndicator(0)->IsRoot());
    QCOMPARE(other->GetIndicator(1)->GetCount(), 2);
    QCOMPARE(other->GetIndicator(1)->GetHandle(), static_cast<void*>(macd));
    // A group without a visible line isn't named in the window title.
    QCOMPARE(other->UpdateTitle().contains(QStringLiteral("MACD")), visible == 3);

    // Saved again, the hidden lines are written back.
    {
        ZqTest::SerializerFile file(core, core.root() + QStringLiteral("/again.xml"));
        std::unique_ptr<CXMLWorkData> root = file.node("Graphic");
        std::unique_ptr<CXMLWorkData> node(root->createNode("GraphLayer", 1));
        read->Serialize(node.get(), false);
    }
    // Three requests at either level. take() removes what it returns, so the requests of the first
    // save aren't counted again.
    QCOMPARE(int(core.take(CORE_SAVE_REQUEST).size()), 3);
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(other));
    // The window's deletion gives back the two subscriptions it took while loading, one per item.
    QCOMPARE(int(core.take(CORE_DEL_WINDOW_COMPONENT).size()), 2);
}

// Supplies main() with an application object, which the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_ChartLines)
#include "tst_chartlines.moc"
