// What a chart keeps in the desk ("Graphic", the per-level node) and its nine time frames, on
// the kit's fake core with a price series and an indicator line.

#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/mainwindowmessages.h"
#include "common/text/fixedcopy.h"
#include "framework/levels/levelsmanager.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/desk/chartdesk.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/panels/indicatorpanellist.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/timeframe/nativetimeframebar.h"
#include "modules/chart/timeframe/timeframemodel.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/trade/tradeprop.h"
#include "testsupport/serializerfile.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

// A data item of the core as the chart sees it: one output array of 48-byte points.
CTimeScrollBar* ScrollBar(CRGraphWidget* chart)
{
    // The bar does not exist until it is asked for, so the first call creates it and later calls
    // reuse it. Tests go through this helper before they press a button on a new chart.
    return chart->GetScrollBar() ? chart->GetScrollBar() : chart->CreateScrollBar();
}

// The address of an Item is its core handle: the fake core's answers cast the handle straight back
// to Item*. It also points into its own vector, so it must not be copied or moved; the tests keep
// each one in a unique_ptr.
struct Item
{
    zqDataPointArray array;
    std::vector<coreCalcDpa> points;

    Item(const QString& name, char kind, int length)
    {
        // Clearing first matters, because the next line copies only the characters of the name and
        // no terminator. "EURUSD" fills 12 bytes and the zeros behind it end the string, so a name
        // has to be shorter than the field.
        std::memset(&array, 0, sizeof array);
        std::memcpy(array.name.name, name.utf16(), size_t(name.size()) * 2);
        Common::CopyFixed(array.name.type, "Bid");
        // Kind and length together give the period: 'I' with 5 is five minutes, 'D' with 1 is one
        // day.
        array.name.period = { kind, length, 0 };
        array.item = this;
        array.pointSize = int32_t(sizeof(coreCalcDpa));
        array.precision = 4;
        array.weight = 1;
        // The same two points serve every period, so a test can rely on there being data but not
        // on its spacing matching the period.
        for (int64_t t : { 3600, 7200 })
            points.push_back({ t, 1.1, 1.2, 1.0, 1.15, 1 });
        // The pointer is taken only after the last push_back, since a growing vector may move its
        // storage. Adding points later would require setting both the pointer and the count again.
        array.points = reinterpret_cast<unsigned char*>(points.data());
        array.count = int32_t(points.size());
    }
};

} // namespace

// Qt Test runs init and cleanup around every test function and every data row. The module with its
// current level, the host widget and the desk file outlive a single row, so init puts them back to
// a known state.
class tst_ChartState : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void idListText_data();
    void idListText();
    void idListParse_data();
    void idListParse();
    void deskSaveWritesLevelNode();
    void tickViewSavesItsIndicators_data();
    void tickViewSavesItsIndicators();
    void graphicRoundTrip_data();
    void graphicRoundTrip();
    void levelNodeLoad_data();
    void levelNodeLoad();
    void timeframeCodes_data();
    void timeframeCodes();
    void hiddenChartFollowsOnlyItsLevel_data();
    void hiddenChartFollowsOnlyItsLevel();
    void equalLevelsChangeNothing();
    void levelRestoreTakesOnlyMissingIds();
    void deskLoadedBelowItsLevelComesBackWithTheLevel();
    void newsSwitchesHoldForEveryChart();

private:
    CRGraphWidget* ChartWithLines(char kind, int length);
    void SetLevel(int level);
    QString Desk() { return m_chart.core().root() + QStringLiteral("/desk.xml"); }
    // Returns what the chart's handler answers, or -1 when the desk file cannot be opened, which
    // no test accepts as success.
    int SendDesk(unsigned message, CRGraphWidget* chart, const std::function<void(CXMLWorkData&)>& fill = {});
    QString XPath(const QString& expression);

    // Declared first and therefore destroyed last, after the host widget and the items that were
    // used with its core.
    ChartFixture m_chart;
    QWidget m_host;
    // Guarded pointers, since a chart is a widget that may be gone before cleanup; a deleted one
    // reads as null and is skipped there.
    std::vector<QPointer<CRGraphWidget>> m_charts;
    std::vector<std::unique_ptr<Item>> m_items;
    // Symbol to item, without ownership; m_items owns the objects. Only a symbol listed here gets
    // a handle when the chart asks the core to create an item by name.
    std::map<QString, Item*> m_bySymbol;
};

void tst_ChartState::initTestCase()
{
    m_chart.core().copyRecord(ZQ_WINDOW_COMPONENT_CHANGE_SHOW, sizeof(zqwcChangeShow));
    m_chart.core().addPeer("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
    QVERIFY(m_chart.start());
    // Both prompts are replaced for all charts, so no test can stop at a dialog waiting for a
    // user. The first one answers 0 at once, the second does nothing.
    CRGraphWidget::SetPrompts(
        [](QWidget*, const QString&, const QString&, const QString&, const QString&) { return 0; },
        [](QWidget*, const QString&, const QString&) {});
    m_host.resize(400, 300);
}

void tst_ChartState::init()
{
    ZqTest::FakeCore& core = m_chart.core();
    // Creation looks the item up by name and hands out its address as the handle. An unknown
    // symbol gets a null handle, while the answer stays 0 in both cases.
    core.answer(CORE_CREATE_DPA_ITEM, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* request = reinterpret_cast<coreDemandsIndicator*>(p1);
        auto it = m_bySymbol.find(QString::fromUtf16(request->name.name));
        request->item = it == m_bySymbol.end() ? nullptr : it->second;
        return 0;
    });
    // The handle is the Item itself, so its one array goes into the first slot. The count is
    // checked because the caller may pass a list with no slots.
    core.answer(CORE_GET_OUT_DATA_ARRAY, [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        auto* list = reinterpret_cast<coreListCreateData*>(p2);
        if (list->count > 0)
            list->arrays[0] = &reinterpret_cast<Item*>(p1)->array;
        return 0;
    });
    core.copyRecord(CORE_RENAME_DPA, sizeof(coreCreateIndicator), true);
    // The level belongs to the module, not to a chart, so a test that ended at level 2 or 4 would
    // otherwise pass it on. The "Level5" nodes in the tests depend on this value.
    SetLevel(5);
    // One test hides the host, and a hidden chart refuses time-frame switches, so the host is
    // shown again before each row.
    m_host.show();
    // A save keeps the nodes of other levels already in the file, so a file left by an earlier row
    // would distort the node counts.
    QFile::remove(Desk());
}

void tst_ChartState::cleanup()
{
    // Charts go first because their lines hold handles that point at the items. The message log is
    // cleared after that, so messages sent during deletion are not counted in the next test.
    for (const QPointer<CRGraphWidget>& chart : m_charts) {
        if (chart)
            ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(chart.data()));
    }
    m_charts.clear();
    m_chart.core().clear();
    m_bySymbol.clear();
    m_items.clear();
}

void tst_ChartState::SetLevel(int level)
{
    ChartFixture::module()->GetProvider<levels::LevelsManager>()->ChangeLevel(level);
}

// EURUSD in the first area and an indicator line in a second one.
CRGraphWidget* tst_ChartState::ChartWithLines(char kind, int length)
{
    CRGraphWidget* chart = m_chart.create(&m_host);
    m_charts.emplace_back(chart);
    m_items.push_back(std::make_unique<Item>(QStringLiteral("EURUSD"), kind, length));
    // Registered before AddPrimaryPrimitive, which names the series only by its symbol; the core's
    // answer then finds this item.
    m_bySymbol[QStringLiteral("EURUSD")] = m_items.back().get();
    if (!chart->AddPrimaryPrimitive(u"EURUSD", "Bid", { kind, length, 0 }, "", 0, nullptr))
        return nullptr;
    // The RSI item is handed to the chart directly and is not entered in m_bySymbol. A test that
    // loads a saved desk has to register it first, or creating it by name yields a null handle.
    m_items.push_back(std::make_unique<Item>(QStringLiteral("RSI"), kind, length));
    Item* rsi = m_items.back().get();
    // A new chart has one area already, so this makes the second one, reached as index 1 below.
    chart->CreateArea(0);
    CRIndicator* group = chart->AddIndicator(rsi);
    // The line is derived from a price series and is not an instrument of its own. The time-frame
    // tests rely on that: they expect a single rename, for EURUSD, from a chart with two groups.
    group->SetRoot(false);
    CRPrimitive* line = group->AddPrimitive(
        chart->GetArea(1)->GetLayers().front(), group->NextGlobalIndex(), 0, PRIMITIVE_INDICATOR);
    // The line gets its handle before it is built from the array. The point count is taken from
    // the built line, and the chart's own count is updated last, when the line is complete.
    line->SetHandle(rsi);
    line->Create(&rsi->array);
    line->TakePointCount();
    chart->UpdatePrimitiveCount();
    return chart;
}

// The message with a "Desk" node of the desk file; the file is written when it closes.
int tst_ChartState::SendDesk(
    unsigned message, CRGraphWidget* chart, const std::function<void(CXMLWorkData&)>& fill)
{
    // Opened on the existing file if there is one, so repeated saves in a test work on the same
    // tree. The root node is declared later and is therefore released before the file closes.
    ZqTest::SerializerFile file(m_chart.core(), Desk());
    if (!file.isOpen())
        return -1;
    std::unique_ptr<CXMLWorkData> root = file.node("Desk");
    // Lets a test write its own nodes under "Desk" before the chart sees them, as the load tests
    // do in place of a real save.
    if (fill)
        fill(*root);
    // This record lives on the stack, so it is valid only while the message is being handled.
    coreSzNode node {};
    root->fillNodeData(node);
    return ChartFixture::send(message, P(chart), reinterpret_cast<ZQ_LPARAM>(&node));
}

QString tst_ChartState::XPath(const QString& expression)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--xpath"), expression, Desk() });
    // A missing or hanging tool gives a text that no expected value equals, so the comparison
    // fails and shows the cause.
    if (!lint.waitForFinished(10000))
        return QStringLiteral("<no xmllint>");
    // Trimming removes the line end of the tool's output. The final blank of an id list survives,
    // because it is still the text "&nbsp;" here and is turned into a blank only by the caller.
    return QString::fromUtf8(lint.readAllStandardOutput()).trimmed();
}

void tst_ChartState::idListText_data()
{
    QTest::addColumn<std::vector<int>>("ids");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty chart") << std::vector<int> {} << QString();
    // The blank follows each id, the last one included, so 2, 0, 7 becomes "0 2 7 " and not "0 2
    // 7".
    QTest::newRow("sorted, each with a blank") << std::vector<int> { 2, 0, 7 } << QStringLiteral("0 2 7 ");
    QTest::newRow("an id held twice once") << std::vector<int> { 3, 1, 3 } << QStringLiteral("1 3 ");
}

void tst_ChartState::idListText()
{
    QFETCH(std::vector<int>, ids);
    QFETCH(QString, text);
    QCOMPARE(ChartDesk::IdListText(ids), text);
}

void tst_ChartState::idListParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::set<int>>("ids");
    QTest::newRow("two blanks between") << QStringLiteral("12  7") << std::set<int> { 7, 12 };
    // This is the form IdListText writes, so the parser must not read an extra id out of the last
    // blank.
    QTest::newRow("trailing blank") << QStringLiteral("0 2 ") << std::set<int> { 0, 2 };
    QTest::newRow("empty") << QString() << std::set<int> {};
    // A word that is no number must vanish rather than count as 0, because 0 is a valid id.
    QTest::newRow("not a number skipped") << QStringLiteral("x 5") << std::set<int> { 5 };
}

void tst_ChartState::idListParse()
{
    QFETCH(QString, text);
    QFETCH(std::set<int>, ids);
    QCOMPARE(ChartDesk::ParseIdList(text), ids);
}

// 3216 at one level twice replaces the level's areas; at another level it adds a node.
void tst_ChartState::deskSaveWritesLevelNode()
{
    // A missing xmllint fails the test instead of skipping it, so the checks of the saved file
    // cannot drop out unnoticed.
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
        QFAIL("xmllint is not installed");
    CRGraphWidget* chart = ChartWithLines('I', 5);
    QVERIFY(chart);
    chart->SetManualTestMode(true);
    // The pressed button's code is what the level node must carry as "TimeFrame", checked below as
    // "2".
    ScrollBar(chart)->CheckButton(2);

    QCOMPARE(SendDesk(CORE_SAVE_DESKTOP, chart), 0);
    // The desk file keeps blanks in attributes as "&nbsp;".
    std::vector<CRPrimitive*> lines;
    chart->GetAllPrimitives(lines, true);
    QCOMPARE(lines.size(), size_t(2));
    // The ids are read from the chart because their values are not fixed here. They are put in
    // order since the saved list is sorted, whatever order the lines come in.
    const int low = std::min(lines[0]->GetObjectId(), lines[1]->GetObjectId());
    const int high = std::max(lines[0]->GetObjectId(), lines[1]->GetObjectId());
    QCOMPARE(XPath("string(/Desk/Level5/@IdList)").replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")),
        QStringLiteral("%1 %2 ").arg(low).arg(high));
    QCOMPARE(XPath("count(/Desk/Level5/GraphAreaList/GraphArea)"), QStringLiteral("2"));
    QCOMPARE(XPath("count(/Desk/Level5/GraphAreaList/GraphArea/GraphLayer)"), QStringLiteral("2"));
    QCOMPARE(XPath("string(/Desk/Level5/@TimeFrame)"), QStringLiteral("2"));
    QCOMPARE(XPath("count(/Desk/Level5/LineStudyList)"), QStringLiteral("1"));
    // Manual test mode and the time scale sit on the desk node itself and hold for all levels,
    // unlike the time frame and areas, which sit under the level.
    QCOMPARE(XPath("string(/Desk/@ManualTestMode)"), QStringLiteral("1"));
    QCOMPARE(XPath("count(/Desk/TimeScale)"), QStringLiteral("1"));

    // The second save goes into the same file. Appending would give four areas or a second
    // "Level5" node; replacing leaves two areas and one node.
    QCOMPARE(SendDesk(CORE_SAVE_DESKTOP, chart), 0);
    QCOMPARE(XPath("count(/Desk/Level5/GraphAreaList/GraphArea)"), QStringLiteral("2"));
    QCOMPARE(XPath("count(/Desk/Level5)"), QStringLiteral("1"));

    SetLevel(4);
    QCOMPARE(SendDesk(CORE_SAVE_DESKTOP, chart), 0);
    QCOMPARE(XPath("count(/Desk/Level4/GraphAreaList/GraphArea)"), QStringLiteral("2"));
    // Saving at level 4 must leave the level 5 node with its two areas untouched.
    QCOMPARE(XPath("count(/Desk/Level5/GraphAreaList/GraphArea)"), QStringLiteral("2"));
}

void tst_ChartState::tickViewSavesItsIndicators_data()
{
    QTest::addColumn<uint>("message");
    QTest::addColumn<QString>("areas");
    QTest::addColumn<QString>("lines");
    // Each row carries the XPath for its message, since the desk save puts areas under the level's
    // "GraphAreaList" and the state save puts them directly under "Graphic".
    QTest::newRow("desk node") << uint(CORE_SAVE_DESKTOP)
                               << QStringLiteral("count(/Desk/Level5/GraphAreaList/GraphArea)")
                               << QStringLiteral("count(/Desk/Level5/GraphAreaList//Primitive)");
    QTest::newRow("state node") << uint(CORE_SAVE_REQUEST) << QStringLiteral("count(/Desk/Graphic/GraphArea)")
                                << QStringLiteral("count(/Desk/Graphic//Primitive)");
}

// The tick view sets the RSI pane aside; a save keeps it and the chart stays in the tick view.
void tst_ChartState::tickViewSavesItsIndicators()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
        QFAIL("xmllint is not installed");
    QFETCH(uint, message);
    QFETCH(QString, areas);
    QFETCH(QString, lines);
    CRGraphWidget* chart = ChartWithLines('I', 5);
    QVERIFY(chart);
    ScrollBar(chart);
    // After this call the chart is in the tick view: one area is shown and the RSI area is stored
    // aside, which IsTicksStored reports.
    chart->OnSwitchToHour();
    QVERIFY(chart->IsTicksStored());
    QCOMPARE(chart->GetAreaCount(), 1);
    QCOMPARE(SendDesk(message, chart), 0);
    // One shown and one stored area make the two expected in the file; a save that walked only the
    // visible areas would write one.
    QCOMPARE(XPath(areas), QStringLiteral("2"));
    QCOMPARE(XPath(lines), QStringLiteral("2"));
    // Guards against a save that brings the stored area back to write it and then leaves it on the
    // chart.
    QVERIFY(chart->IsTicksStored());
    QCOMPARE(chart->GetAreaCount(), 1);
    QCOMPARE(chart->GetStoredAreaCount(), 1);
}

void tst_ChartState::graphicRoundTrip_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("areas");
    // Three, not four: the target's own default area must be replaced, not kept beside the saved
    // ones.
    QTest::newRow("chart takes the saved areas") << 0 << 3;
    QTest::newRow("report chart creates no area") << 1 << 1;
}

// 3021 then 3020 into a new chart: the default area gives way to the saved ones.
void tst_ChartState::graphicRoundTrip()
{
    QFETCH(int, mode);
    QFETCH(int, areas);
    CRGraphWidget* source = m_chart.create(&m_host);
    m_charts.emplace_back(source);
    source->CreateArea(0);
    source->CreateArea(1);
    source->SetAutoZoomOut(true);
    source->SetManualTestMode(true);
    CTradeModule* trade = ChartFixture::module()->GetTradeModule();
    // The setting is flipped rather than set to a fixed value, so it differs from what a new chart
    // starts with and the target cannot match by accident.
    trade->FindProperty(source)->ShowPrice = !trade->FindProperty(source)->ShowPrice;
    QCOMPARE(source->GetAreaCount(), 3);
    QCOMPARE(SendDesk(CORE_SAVE_REQUEST, source), 0);

    CRGraphWidget* target = m_chart.create(&m_host, mode);
    m_charts.emplace_back(target);
    QCOMPARE(target->GetAreaCount(), 1);
    QCOMPARE(SendDesk(CORE_LOAD_REQUEST, target), 0);
    QCOMPARE(target->GetAreaCount(), areas);
    // Heights are compared only for the chart that takes the areas. The report chart keeps its
    // single area, which has no counterpart among the source's three.
    for (int i = 0; mode == 0 && i < areas; ++i)
        QCOMPARE(target->GetArea(i)->GetHeightFraction(), source->GetArea(i)->GetHeightFraction());
    QVERIFY(target->IsAutoZoomOut());
    QVERIFY(target->IsManualTestMode());
    // The trading overlay's settings of the chart come with the node, in a report chart too.
    QCOMPARE(trade->FindProperty(target)->ShowPrice, trade->FindProperty(source)->ShowPrice);
    // The loading flag has to be down again once the message returns.
    QVERIFY(!target->IsLoading());
}

void tst_ChartState::levelNodeLoad_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("timeFrame");
    QTest::addColumn<int>("checked");
    QTest::addColumn<int>("renames");
    QTest::addColumn<bool>("present");
    QTest::newRow("5 minutes") << QStringLiteral("Level5") << 2 << 2 << 1 << true;
    // The codes run from 0 to 8, so 9 leaves the day button, 6, pressed and renames nothing. The
    // id list of the same node is still taken.
    QTest::newRow("a code of no switch") << QStringLiteral("Level5") << 9 << 6 << 0 << true;
    // The chart is at level 5, so a "Level3" node counts as absent: no frame, no id list.
    QTest::newRow("another level's node") << QStringLiteral("Level3") << 2 << 6 << 0 << false;
}

// 3217 takes the current level's "TimeFrame" and "IdList".
void tst_ChartState::levelNodeLoad()
{
    QFETCH(QString, level);
    QFETCH(int, timeFrame);
    QFETCH(int, checked);
    QFETCH(int, renames);
    QFETCH(bool, present);
    CRGraphWidget* chart = ChartWithLines('D', 1);
    QVERIFY(chart);
    // Starting from the day frame makes a switch to five minutes visible both in the button and as
    // a rename.
    ScrollBar(chart)->CheckButton(6);
    // Building the chart sends messages of its own; from here on the counts cover the load alone.
    m_chart.core().clear();
    QCOMPARE(SendDesk(CORE_LOAD_DESKTOP, chart,
                 [&](CXMLWorkData& root) {
                     std::unique_ptr<CXMLWorkData> node(root.createNode(level.toLatin1().constData(), 0));
                     node->writeInteger("TimeFrame", timeFrame);
                     node->writeString("IdList", QStringLiteral("12  7"));
                     node->writeParameters();
                 }),
        0);
    QCOMPARE(chart->GetScrollBar()->GetCheckedButtonTimeFrame(), checked);
    // Every group asks for the drawing tools the core keeps with its item.
    QVERIFY(m_chart.core().count(CORE_GET_COUNT_LS) >= chart->GetIndicatorCount());
    // Without a node of its level the chart keeps the frame it shows: the line is not re-keyed.
    QCOMPARE(m_chart.core().count(CORE_RENAME_DPA), renames);
    QCOMPARE(chart->HasLevelList(), present);
    const std::set<int> ids = present ? std::set<int> { 7, 12 } : std::set<int> {};
    QCOMPARE(chart->GetLevelIds(), ids);
}

void tst_ChartState::timeframeCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<char>("kind");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("areaType");
    QTest::newRow("ticks") << 0 << 'I' << 0 << 1;
    QTest::newRow("1 minute") << 1 << 'I' << 1 << 2;
    // The area type does not follow the code: code 2 maps to 7 while code 3 maps to 3, so neither
    // can be worked out from the other.
    QTest::newRow("5 minutes") << 2 << 'I' << 5 << 7;
    QTest::newRow("10 minutes") << 3 << 'I' << 10 << 3;
    QTest::newRow("60 minutes") << 4 << 'I' << 60 << 4;
    QTest::newRow("180 minutes") << 5 << 'I' << 180 << 5;
    QTest::newRow("day") << 6 << 'D' << 1 << 6;
    QTest::newRow("month") << 7 << 'M' << 1 << 8;
    QTest::newRow("year") << 8 << 'Y' << 1 << 9;
}

// Every instrument is re-keyed to the code's period (3130), the button is checked and the
// main window hears the news switch.
void tst_ChartState::timeframeCodes()
{
    QFETCH(int, code);
    QFETCH(char, kind);
    QFETCH(int, length);
    QFETCH(int, areaType);
    // The chart starts at 60 minutes, so the row for code 4 asks for the period it already has and
    // still expects one rename.
    CRGraphWidget* chart = ChartWithLines('I', 60);
    QVERIFY(chart);
    // Turned on before the log is cleared, so the news message checked below comes from the
    // time-frame switch and carries 1 for "on".
    chart->GetToolbarModel()->SetShowNewsPanel(true);
    m_chart.core().clear();
    QVERIFY(chart->SwitchTimeframe(code));

    const std::vector<ZqTest::FakeCore::Message> renames = m_chart.core().take(CORE_RENAME_DPA);
    QCOMPARE(renames.size(), size_t(1));
    const auto record = renames.front().as<coreCreateIndicator>();
    QCOMPARE(record.name.period.kind, kind);
    QCOMPARE(record.name.period.lenPeriod, length);
    QCOMPARE(QString::fromUtf16(record.name.name), QStringLiteral("EURUSD"));
    QCOMPARE(chart->GetScrollBar()->GetCheckedButtonTimeFrame(), code);
    QCOMPARE(int(chart->GetTimeframeBar()->GetModel()->GetTimeframe()), code);
    QCOMPARE(chart->GetArea(0)->GetTimeFrameType(), areaType);
    const std::vector<ZqTest::FakeCore::Message> news = m_chart.core().take(MWI_SHOW_NEWS_ON_CHART);
    QCOMPARE(news.size(), size_t(1));
    QCOMPARE(news.front().object, m_chart.window());
    QCOMPARE(news.front().p2, ZQ_LPARAM(1));
}

void tst_ChartState::hiddenChartFollowsOnlyItsLevel_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<char>("kind");
    QTest::addColumn<int>("length");
    QTest::newRow("5 minutes to 1 minute") << 2 << 'I' << 1;
    QTest::newRow("month to day") << 7 << 'D' << 1;
    QTest::newRow("year to day") << 8 << 'D' << 1;
    // The dash marks a row where no rename is expected; its length is not used.
    QTest::newRow("hour stays") << 4 << '-' << 0;
}

// A hidden chart ignores the time-frame buttons, yet level 2 still moves it to its frames.
void tst_ChartState::hiddenChartFollowsOnlyItsLevel()
{
    QFETCH(int, shown);
    QFETCH(char, kind);
    QFETCH(int, length);
    CRGraphWidget* chart = ChartWithLines('I', 60);
    QVERIFY(chart);
    QVERIFY(chart->SwitchTimeframe(shown));
    // Hiding the host hides the chart inside it. SwitchTimeframe must then return false and leave
    // both the period and the pressed button alone.
    m_host.hide();
    m_chart.core().clear();
    QVERIFY(!chart->SwitchTimeframe(3));
    QCOMPARE(m_chart.core().count(CORE_RENAME_DPA), 0);
    QCOMPARE(chart->GetScrollBar()->GetCheckedButtonTimeFrame(), shown);

    SetLevel(2);
    const std::vector<ZqTest::FakeCore::Message> renames = m_chart.core().take(CORE_RENAME_DPA);
    // Only the instrument is renamed, so a moved chart sends one message: from five minutes the
    // level leads to 'I' with 1, from month or year to 'D' with 1.
    QCOMPARE(renames.size(), size_t(kind == '-' ? 0 : 1));
    if (kind != '-') {
        QCOMPARE(renames.front().as<coreCreateIndicator>().name.period.kind, kind);
        QCOMPARE(renames.front().as<coreCreateIndicator>().name.period.lenPeriod, length);
    }
}

void tst_ChartState::equalLevelsChangeNothing()
{
    CRGraphWidget* chart = ChartWithLines('I', 5);
    QVERIFY(chart);
    // Five minutes is a frame that a real change to level 2 would move to one minute, so a rename
    // would show up if the equal pair below were treated as a change.
    QVERIFY(chart->SwitchTimeframe(2));
    CGraphLevelProperties* policy = chart->GetLevelProperties();
    m_chart.core().clear();
    chart->OnLevelChanged(2, 2);
    // Comparing the pointers shows that the level's property object was not even replaced by an
    // equal one.
    QCOMPARE(chart->GetLevelProperties(), policy);
    QCOMPARE(m_chart.core().count(CORE_RENAME_DPA), 0);
}

// A level restore brings back only the listed ids the chart lacks; a desk load everything.
void tst_ChartState::levelRestoreTakesOnlyMissingIds()
{
    CRGraphWidget* chart = ChartWithLines('I', 60);
    QVERIFY(chart);
    std::vector<CRPrimitive*> lines;
    chart->GetAllPrimitives(lines, true);
    const int present = lines.front()->GetObjectId();
    ZqTest::SerializerFile file(m_chart.core(), Desk());
    std::unique_ptr<CXMLWorkData> root = file.node("Desk");
    std::unique_ptr<CXMLWorkData> level(root->createNode("Level5", 0));
    // One id the chart already holds and one it lacks, so the two conditions for a restore can be
    // told apart.
    level->writeString("IdList", QStringLiteral("%1 99 ").arg(present));
    level->writeParameters();

    chart->LoadLevel(*root);
    // 99 is listed and missing, so it is wanted. The present id is listed but already there, and 5
    // is missing but not listed, so both are refused.
    QVERIFY(chart->NeedToRestore(99));
    QVERIFY(!chart->NeedToRestore(present));
    QVERIFY(!chart->NeedToRestore(5));

    // The same node read as a whole desk lifts the filter: 5 is now wanted although the list does
    // not name it, and the list itself is still kept.
    chart->LoadDesktop(*root);
    QVERIFY(chart->NeedToRestore(5));
    QVERIFY(chart->HasLevelList());
}

// News turned on in one chart is on in every chart; the main window hears the viewer switch.
void tst_ChartState::newsSwitchesHoldForEveryChart()
{
    CRGraphWidget* first = ChartWithLines('I', 60);
    QVERIFY(first);
    CRGraphWidget* second = m_chart.create(&m_host);
    m_charts.emplace_back(second);
    // Availability is set on each chart's own model, while the switches below are set on one chart
    // and read from the other.
    for (CRGraphWidget* chart : { first, second }) {
        chart->GetToolbarModel()->SetShowNewsOnChartAvailable(true);
        chart->GetToolbarModel()->SetShowNewsPanelAvailable(true);
    }
    m_chart.core().clear();
    first->GetToolbarModel()->SetShowNewsOnChart(true);
    QVERIFY(second->GetToolbarModel()->GetShowNewsOnChart());
    first->GetToolbarModel()->SetShowNewsPanel(true);
    QVERIFY(second->GetToolbarModel()->GetShowNewsPanel());
    const std::vector<ZqTest::FakeCore::Message> news = m_chart.core().take(MWI_SHOW_NEWS_ON_CHART);
    QVERIFY(!news.empty());
    QCOMPARE(news.front().p2, ZQ_LPARAM(1));

    // Switching off from the other chart shows that the setting is shared in both directions, not
    // copied from the first.
    second->GetToolbarModel()->SetShowNewsOnChart(false);
    QVERIFY(!first->GetToolbarModel()->GetShowNewsOnChart());
}

// A desk with hourly bars and an indicator, loaded while the account is still at level 1 (before
// its level is known), hides the indicator; the rise to level 4 shows it with its caption panel
// and places the bars, on the period the desk saved.
void tst_ChartState::deskLoadedBelowItsLevelComesBackWithTheLevel()
{
    ZqTest::FakeCore& core = m_chart.core();
    AnswerCandleDescriptions<Item>(core);
    core.answer(CORE_GET_OUT_DATARRAY_BY_NUMBER, [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        reinterpret_cast<coreListCreateData*>(p2)->arrays[0] = &reinterpret_cast<Item*>(p1)->array;
        return 0;
    });
    CRGraphWidget* source = ChartWithLines('I', 60);
    QVERIFY(source);
    Item* rsiItem = m_items.back().get();
    // ChartWithLines adds the RSI item last, hence back() above. The target creates its items by
    // name, so the symbol must be known before the load.
    m_bySymbol[QStringLiteral("RSI")] = rsiItem;
    // The indicator is computed from the price series: its item has a parent, so not a root.
    core.answer(CORE_GET_FULL_PATH_HANDLE, [this, rsiItem](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        auto* path = reinterpret_cast<coreFullPathHandleDpa*>(p2);
        if (reinterpret_cast<Item*>(p1) == rsiItem && path->count > 0)
            path->handles[0] = m_bySymbol[QStringLiteral("EURUSD")];
        return -1;
    });
    QCOMPARE(SendDesk(CORE_SAVE_REQUEST, source), 0);

    // The level drops after the source is saved and before the target exists, so the target never
    // sees a higher level until the rise below.
    SetLevel(1);
    CRGraphWidget* target = m_chart.create(&m_host);
    m_charts.emplace_back(target);
    // The desk is read inside the system's loading state while the series holds no bars yet; its
    // bars come once the loading has ended, with no update for the chart.
    Item* euro = m_bySymbol[QStringLiteral("EURUSD")];
    // Only the count goes to zero; the points stay in the vector, and the count is restored from
    // its size further down.
    euro->array.count = 0;
    coreStateLoading loading { 1, 0 };
    ChartFixture::send(CORE_SYSTEM_IS_LOADING, reinterpret_cast<ZQ_WPARAM>(&loading));
    QCOMPARE(SendDesk(CORE_LOAD_REQUEST, target), 0);
    coreStateLoading loaded { 0, 0 };
    ChartFixture::send(CORE_SYSTEM_IS_LOADING, reinterpret_cast<ZQ_WPARAM>(&loaded));
    // No message announces the restored bars, so the level rise has to fetch them itself for the
    // position checks below to hold.
    euro->array.count = int32_t(euro->points.size());
    // Both groups are loaded even though the RSI is hidden, so the later rise shows an existing
    // line instead of creating one.
    QCOMPARE(target->GetIndicatorCount(), 2);
    CRPrimitive* price = (*target->GetIndicator(0))[0];
    CRPrimitive* rsi = (*target->GetIndicator(1))[0];
    QVERIFY(!rsi->IsVisible());
    QCOMPARE(target->GetArea(1)->GetIndicatorPanels()->GetCount(), 0);

    SetLevel(4);
    QCOMPARE(target->GetAreaCount(), 2);
    QVERIFY(rsi->IsVisible());
    // Being visible is not enough: the line must also sit in the first layer of the second area,
    // where the source had it.
    QCOMPARE(rsi->GetLayer(), target->GetArea(1)->GetLayers().front());
    QCOMPARE(target->GetArea(1)->GetIndicatorPanels()->GetCount(), 1);
    QVERIFY(target->GetArea(1)->GetIndicatorPanels()->FindPanel(rsi));
    QCOMPARE(price->GetDpa()->name.period.kind, 'I');
    QCOMPARE(price->GetDpa()->name.period.lenPeriod, 60);
    // Both lines must have positions for their bars, although the series was empty when the desk
    // was read.
    QVERIFY(price->GetPosSize() > 0);
    QVERIFY(rsi->GetPosSize() > 0);
    QVERIFY(core.count(CORE_CHANGE_LIMIT_DATA) > 0);

    // A second rise adds no second panel.
    SetLevel(5);
    QCOMPARE(target->GetArea(1)->GetIndicatorPanels()->GetCount(), 1);
}

// Generates a main with an application object for the widgets. The moc include after it is needed
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_ChartState)
#include "tst_chartstate.moc"
