/*
 * Puts a chart widget on a fake core and checks what is left of its lines, drawings, news
 * switches, time frame and panes after the user level changes. The core's item queries are
 * answered from Item objects the test class owns, so an item handle in the chart is simply a
 * pointer to an Item. A test builds its chart, moves the level through the module's LevelsManager
 * and then reads the widget tree and the recorded messages back. The chart is deleted before the
 * items, because its lines point into their arrays.
 */
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/dpalinkrecords.h"
#include "api/linestudyrecords.h"
#include "common/text/fixedcopy.h"
#include "framework/levels/levelsmanager.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/levels/cgraphlevelproperties.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/timeframe/nativetimeframebar.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/visitors/chartvisitors.h"
#include "testsupport/fixtures/linestudiesfixture.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QtTest>

#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

// A data item of the core as the chart sees it: its one output array over real 48-byte points.
struct Item
{
    // The chart is handed the address of this member, and the array in turn points at the item and
    // at the points, so an Item must stay where it was created.
    zqDataPointArray array;
    // Backing store of array.points. Growing the vector can move the points, so the raw pointer
    // and the count have to be set again after each change.
    std::vector<coreCalcDpa> points;
    // Given out as the first handle of the item's path; it starts as null.
    void* parent = nullptr;
    // Answer to CORE_GET_REAL_NAME_PERIOD. It starts zeroed and is separate from
    // array.name.period, so a rename does not touch it.
    namePeriod real {};

    // The name is copied as UTF-16 without its terminator: EURUSD is 6 characters, 12 bytes. The
    // zeroing before it supplies the terminator, so a name has to be shorter than the field.
    Item(const QString& name, char kind, int length, const char* type = "Bid")
    {
        std::memset(&array, 0, sizeof array);
        std::memcpy(array.name.name, name.utf16(), size_t(name.size()) * 2);
        Common::CopyFixed(array.name.type, type);
        array.name.period = { kind, length, 0 };
        // The array names its item by the same pointer the tests use as the line's handle.
        array.item = this;
        // Distance in bytes from one point to the next, needed because array.points is a plain
        // byte pointer.
        array.pointSize = int32_t(sizeof(coreCalcDpa));
        array.precision = 4;
        array.weight = 1;
    }
    // Replaces the bars. They all carry the same numbers and differ only in their time.
    void SetTimes(const std::vector<int64_t>& times)
    {
        points.clear();
        for (int64_t t : times)
            points.push_back({ t, 1.1, 1.2, 1.0, 1.15, 1 });
        // Set after the loop, since a push_back can move the points. With an empty list the count
        // is 0.
        array.points = reinterpret_cast<unsigned char*>(points.data());
        array.count = int32_t(points.size());
    }
    void Append(int64_t t, double close)
    {
        points.push_back({ t, close, close, close, close, 1 });
        array.points = reinterpret_cast<unsigned char*>(points.data());
        array.count = int32_t(points.size());
    }
};

} // namespace

// What a chart keeps when the user level changes, on a chart with a price series, an indicator
// and a news series.
class tst_ChartLevels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test runs init and cleanup around each data row, so a row begins at level 5 with no chart
    // and no items left from the row before.
    void init();
    void cleanup();
    void startLevel_data();
    void startLevel();
    void keptDrawingsComeWithTheirLevel();
    void counts_data();
    void counts();
    void levelOneGoesToTicks_data();
    void levelOneGoesToTicks();
    void correctTimeframe_data();
    void correctTimeframe();
    void timeframeEndsDrawingModes();
    void panelViewType();
    void emptyPanesStayAway();
    void flagsAndCreation_data();
    void flagsAndCreation();

private:
    // Null when the chart does not take the price series; the tests check for that before they go
    // on.
    CRGraphWidget* ChartWithLines(char kind, int length);
    CRPrimitive* AddLine(CRGraphWidget* chart, Item* item, PRIMITIVE_TYPES type);
    // The item belongs to m_items and lives until cleanup.
    Item* NewItem(const QString& name, char kind, int length);
    void SetLevel(int level);
    void AnswerRenames();

    // The kinds of the studies the chart hosts, in order.
    QStringList StudyKinds() const;

    // Has to be declared before m_tools, which is initialised from this fixture's core.
    ChartFixture m_chart;
    ZqTest::LineStudiesFixture m_tools { m_chart.core() };
    QWidget m_host;
    // Becomes null by itself when the widget is destroyed, so cleanup and StudyKinds can test it
    // before use.
    QPointer<CRGraphWidget> m_current;
    // Owns the items. Holding them by pointer keeps their addresses fixed while the vector grows,
    // and the chart relies on those addresses.
    std::vector<std::unique_ptr<Item>> m_items;
    // Finds an item by its symbol without owning it; the creation answer and the tests both look
    // here.
    std::map<QString, Item*> m_bySymbol;
};

void tst_ChartLevels::initTestCase()
{
    m_chart.core().copyRecord(ZQ_WINDOW_COMPONENT_CHANGE_SHOW, sizeof(zqwcChangeShow));
    m_chart.core().addPeer("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
    QVERIFY(m_chart.start());
    // The replacements return at once, the one with an answer giving 0, so a question raised
    // during a level change cannot hold up the run.
    CRGraphWidget::SetPrompts(
        [](QWidget*, const QString&, const QString&, const QString&, const QString&) { return 0; },
        [](QWidget*, const QString&, const QString&) {});
    m_host.resize(400, 300);
    m_host.show();
}

void tst_ChartLevels::init()
{
    ZqTest::FakeCore& core = m_chart.core();
    // An item exists for the chart only if NewItem registered its symbol first. For an unknown
    // symbol the request gets a null item, while the answer is still 0.
    core.answer(CORE_CREATE_DPA_ITEM, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* request = reinterpret_cast<coreDemandsIndicator*>(p1);
        auto it = m_bySymbol.find(QString::fromUtf16(request->name.name));
        request->item = it == m_bySymbol.end() ? nullptr : it->second;
        return 0;
    });
    // The handle in p1 is the Item itself. An item has one output, so just the first slot is
    // filled, and only if the caller's list has room for it.
    core.answer(CORE_GET_OUT_DATA_ARRAY, [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        auto* list = reinterpret_cast<coreListCreateData*>(p2);
        if (list->count > 0)
            list->arrays[0] = &reinterpret_cast<Item*>(p1)->array;
        return 0;
    });
    // Writes at most the first handle and answers -1 in every case, also for a null item or a list
    // without room.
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
    // The level outlives a test because the module does, so it is put back to 5 here. At 5 the
    // chart accepts all the lines and drawings ChartWithLines adds.
    SetLevel(5);
}

// The order matters: the chart goes first, while its lines can still reach their arrays, then the
// core's state, then the map, and the items last.
void tst_ChartLevels::cleanup()
{
    if (m_current)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_current.data()));
    m_chart.core().clear();
    m_bySymbol.clear();
    m_items.clear();
}

Item* tst_ChartLevels::NewItem(const QString& name, char kind, int length)
{
    m_items.push_back(std::make_unique<Item>(name, kind, length));
    // A second item of the same name takes over the map entry; the first stays alive in m_items.
    m_bySymbol[name] = m_items.back().get();
    return m_items.back().get();
}

CRPrimitive* tst_ChartLevels::AddLine(CRGraphWidget* chart, Item* item, PRIMITIVE_TYPES type)
{
    // The item gets an indicator group of its own. After ChartWithLines the price is group 0, RSI
    // group 1 and News group 2.
    CRIndicator* group = chart->AddIndicator(item);
    group->SetRoot(false);
    CRPrimitive* primitive = group->AddPrimitive(chart->GetArea(0)->GetLayers().front(), 0, 0, type);
    // The line knows its item before it is created over the item's array, the same order the MACD
    // line in emptyPanesStayAway uses.
    primitive->SetHandle(item);
    primitive->Create(&item->array);
    primitive->TakePointCount();
    return primitive;
}

// Goes through the groups, the lines of each group and the drawings of each line. Without a chart
// the loop does not start and the list is empty.
QStringList tst_ChartLevels::StudyKinds() const
{
    QStringList kinds;
    for (int g = 0; m_current && g < m_current->GetIndicatorCount(); ++g) {
        const CRIndicator* group = m_current->GetIndicator(g);
        for (int i = 0; i < group->GetCount(); ++i) {
            for (const CRLineStudy* study : CRLineStudy::OfPrimitive((*group)[i]))
                kinds << QString::fromLatin1(study->GetKind());
        }
    }
    return kinds;
}

// EURUSD with a line and a horizontal line drawn on it, an RSI line and a news series, with news
// switched on.
CRGraphWidget* tst_ChartLevels::ChartWithLines(char kind, int length)
{
    // Kept in the member too, so that cleanup deletes the chart even when a check ends the test
    // early.
    m_current = m_chart.create(&m_host);
    CRGraphWidget* chart = m_current;
    // Registered before the chart asks for it, because the creation request is answered from the
    // symbol map.
    NewItem(QStringLiteral("EURUSD"), kind, length)->SetTimes({ 3600, 7200 });
    if (!chart->AddPrimaryPrimitive(u"EURUSD", "Bid", { kind, length, 0 }, "", 0, nullptr))
        return nullptr;
    AddLine(chart, NewItem(QStringLiteral("RSI"), kind, length), PRIMITIVE_INDICATOR);
    AddLine(chart, NewItem(QStringLiteral("News"), kind, length), PRIMITIVE_NEWS);
    CRPrimitive* price = chart->GetIndicator(0)->operator[](0);
    // No pointer is kept here: the drawings attach to the price line and StudyKinds finds them
    // again through CRLineStudy::OfPrimitive.
    new CRLineStudy(price, m_tools.drawingInterface(), "Line", QPoint(40, 40));
    new CRLineStudy(price, m_tools.drawingInterface(), "Horizontal Line", QPoint(60, 60));
    // Both news switches are turned on so that a level which forbids news can be seen to turn them
    // off.
    chart->GetToolbarModel()->SetShowNewsPanel(true);
    chart->GetToolbarModel()->SetShowNewsOnChart(true);
    return chart;
}

void tst_ChartLevels::SetLevel(int level)
{
    ChartFixture::module()->GetProvider<levels::LevelsManager>()->ChangeLevel(level);
}

// The kept lines are listed in the order the chart is walked. The news column stands for both news
// switches, and the studies column also tells how many drawings must have been deleted.
void tst_ChartLevels::startLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<char>("kind");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<bool>("barShown");
    QTest::addColumn<bool>("news");
    QTest::addColumn<int>("priceType");
    QTest::addColumn<QStringList>("studies");
    const QStringList all { "EURUSD", "RSI", "News" };
    const QStringList both { "Line", "Horizontal Line" };
    // Level 1 leaves the price alone: both added lines, both drawings, the time-frame bar and the
    // news switches go.
    QTest::newRow("1 ticks") << 1 << 'I' << QStringList { "EURUSD" } << false << false << int(PRIMITIVE_AREA)
                             << QStringList();
    // A month chart on level 1 keeps its close line here, as no rename is answered and the item's
    // period stays 'M' 1.
    QTest::newRow("1 minutes") << 1 << 'M' << QStringList { "EURUSD" } << false << false
                               << int(PRIMITIVE_CLOSE_LINE) << QStringList();
    // Level 2 brings news and the bar, but not RSI, and of the drawings allows just the horizontal
    // line.
    QTest::newRow("2 ticks") << 2 << 'I' << QStringList { "EURUSD", "News" } << true << true
                             << int(PRIMITIVE_AREA) << QStringList { "Horizontal Line" };
    // From level 3 on, the tool bar's chart type is drawn again: the filled line it starts with.
    QTest::newRow("3 minutes") << 3 << 'M' << QStringList { "EURUSD", "News" } << true << true
                               << int(PRIMITIVE_AREA) << both;
    // From level 4 on the RSI line stays as well.
    QTest::newRow("4 ticks") << 4 << 'I' << all << true << true << int(PRIMITIVE_AREA) << both;
    QTest::newRow("4 minutes") << 4 << 'M' << all << true << true << int(PRIMITIVE_AREA) << both;
    // The chart is at level 5 already, so the chart type is not drawn again and the price remains
    // a close line.
    QTest::newRow("5 again") << 5 << 'M' << all << true << true << int(PRIMITIVE_CLOSE_LINE) << both;
}

void tst_ChartLevels::startLevel()
{
    QFETCH(int, level);
    QFETCH(char, kind);
    QFETCH(QStringList, kept);
    QFETCH(bool, barShown);
    QFETCH(bool, news);
    QFETCH(int, priceType);
    QFETCH(QStringList, studies);
    // 'I' 0 is the tick chart, 'M' 1 a month chart.
    CRGraphWidget* chart = ChartWithLines(kind, kind == 'I' ? 0 : 1);
    QVERIFY(chart);
    // Deletions are counted from here, after the chart is built. The row "2 ticks" keeps one of
    // two drawings, so it expects 2 - 1 = 1 new message; "5 again" expects 2 - 2 = 0.
    const int deletes = m_chart.core().count(LS_DELETE_OBJECT, m_tools.drawingInterface());
    SetLevel(level);
    // The drawing module is told of every drawing the level removes.
    QCOMPARE(m_chart.core().count(LS_DELETE_OBJECT, m_tools.drawingInterface()) - deletes,
        2 - int(studies.size()));
    QStringList names;
    Graph::FindWidgetPrimitives lines;
    for (CRPrimitive* line : Graph::WalkPrimitives(chart, lines).found)
        names << QString::fromUtf16(line->GetDpa()->name.name);
    QCOMPARE(names, kept);
    QCOMPARE(StudyKinds(), studies);
    QCOMPARE(chart->IsTimeframeBarShown(), barShown);
    QCOMPARE(chart->GetToolbarModel()->GetShowNewsPanel(), news);
    QCOMPARE(chart->GetToolbarModel()->GetShowNewsOnChart(), news);
    // The first instrument found is the price line. at(0) needs one to be there, which the
    // comparison of names above has shown.
    Graph::FindAllInstruments instruments;
    CRPrimitive* price = Graph::WalkPrimitives(chart, instruments).found.at(0);
    QCOMPARE(int(price->GetType()), priceType);
    // The item starts with a zeroed view type and the test never writes one, so the 11 comes from
    // the chart, which sets it along with the filled line.
    if (priceType == int(PRIMITIVE_AREA))
        QCOMPARE(price->GetDpa()->typeShowDataPoint, 11);
    // The bar's model has to follow the level even where the bar itself is not shown.
    QCOMPARE(chart->GetTimeframeBar()->GetModel()->GetLevel(), level);
    QCOMPARE(chart->GetAreaCount(), 1);
}

// Expected counts for a chart with two added lines, RSI and News, and two drawings. At level 2 RSI
// and the free line are too much, giving 1 and 1; at level 3 only RSI is, giving 1 and 0.
void tst_ChartLevels::counts_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("indicators");
    QTest::addColumn<int>("studies");
    QTest::newRow("1") << 1 << 2 << 2;
    QTest::newRow("2") << 2 << 1 << 1;
    QTest::newRow("3") << 3 << 1 << 0;
    QTest::newRow("4") << 4 << 0 << 0;
    QTest::newRow("5") << 5 << 0 << 0;
    // Level 0 is outside the table of levels and reports nothing to remove.
    QTest::newRow("0") << 0 << 0 << 0;
}

// A horizontal line the core lists for the price series while the level hides it (a desk loaded
// before the account's level came) is hosted once the level allows it, and only once.
void tst_ChartLevels::keptDrawingsComeWithTheirLevel()
{
    // Set before the chart exists, so the chart starts out under level 1.
    SetLevel(1);
    m_current = m_chart.create(&m_host);
    CRGraphWidget* chart = m_current;
    Item* price = NewItem(QStringLiteral("EURUSD"), 'I', 0);
    price->SetTimes({ 3600, 7200 });
    QVERIFY(chart->AddPrimaryPrimitive(u"EURUSD", "Bid", { 'I', 0, 0 }, "", 0, nullptr));
    // The drawing is made through the drawing interface alone. The chart hears of it only when it
    // asks the core for the drawings of its price series.
    lsCreateRecord create {};
    Common::CopyFixed(create.kind, "Horizontal Line");
    create.array = &price->array;
    ZqTest::FakeCore::Send(m_tools.drawingInterface(), LS_CREATE_OBJECT, P(&create), 0);
    void* object = create.object;
    QVERIFY(object);
    // From here on the core lists one drawing for the price item and none for other items.
    m_chart.core().answer(CORE_GET_COUNT_LS, [price](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        reinterpret_cast<coreLsCountForDpa*>(p2)->count = reinterpret_cast<Item*>(p1) == price ? 1 : 0;
        return 0;
    });
    m_chart.core().answer(CORE_GET_DATA_LS, [price, object](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        auto* list = reinterpret_cast<coreLsListForDpa*>(p2);
        // On entry the count is the room in the caller's list, on return the number of objects
        // written, so it is read before it is overwritten.
        list->count = reinterpret_cast<Item*>(p1) == price && list->count > 0 ? 1 : 0;
        if (list->count)
            list->objects[0] = object;
        return 0;
    });
    // The chart asks for the drawings while level 1 forbids them and must host none.
    chart->GetIndicator(0)->RequestLS();
    QCOMPARE(StudyKinds(), QStringList());
    SetLevel(2);
    QCOMPARE(StudyKinds(), QStringList { "Horizontal Line" });
    // A further raise lists the same object again; a chart that did not recognise it would show
    // two horizontal lines.
    SetLevel(3);
    QCOMPARE(StudyKinds(), QStringList { "Horizontal Line" });
    // Holding the drawing back must not destroy it: no deletion may have been sent at level 1 or
    // on the way up.
    QCOMPARE(m_chart.core().count(LS_DELETE_OBJECT, m_tools.drawingInterface()), 0);
    // The earlier answers hold pointers to this test's item and drawing. They are replaced so that
    // nothing is listed any more when cleanup deletes the chart.
    m_chart.core().answer(CORE_GET_COUNT_LS, [](ZQ_WPARAM, ZQ_LPARAM) { return 0; });
    m_chart.core().answer(CORE_GET_DATA_LS, [](ZQ_WPARAM, ZQ_LPARAM) { return 0; });
}

// What lowering to a level would remove; counting changes nothing.
void tst_ChartLevels::counts()
{
    QFETCH(int, level);
    QFETCH(int, indicators);
    QFETCH(int, studies);
    CRGraphWidget* chart = ChartWithLines('I', 60);
    QVERIFY(chart);
    QCOMPARE(CGraphLevelProperties::GetUnsupportedIndCount(level, chart), indicators);
    QCOMPARE(CGraphLevelProperties::GetUnsupportedLsCount(level, chart), studies);
    QCOMPARE(CGraphLevelProperties::GetHorizontalLinesCount(chart), 1);
    QCOMPARE(CGraphLevelProperties::GetHorizontalLinesCount(nullptr), 0);
    // The counting calls must leave the chart as it was, with both drawings and all three lines.
    QCOMPARE(StudyKinds().size(), 2);
    Graph::FindWidgetPrimitives lines;
    QCOMPARE(int(Graph::WalkPrimitives(chart, lines).found.size()), 3);
    QCOMPARE(CGraphLevelProperties::GetUnsupportedIndCount(1, nullptr), 0);
}

// Tests that look at periods call this before the first change. Without it a rename would leave
// the item's array on its old period.
void tst_ChartLevels::AnswerRenames()
{
    // The core re-keys the item to the period it is given, as the real one does.
    m_chart.core().answer(CORE_RENAME_DPA, [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        // Only the period is taken from the request; the symbol and the type of the item stay.
        if (p1 && p2)
            reinterpret_cast<Item*>(p1)->array.name.period
                = reinterpret_cast<coreNameInstrument*>(p2)->period;
        return 0;
    });
}

void tst_ChartLevels::levelOneGoesToTicks_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::newRow("visible") << false;
    QTest::newRow("hidden") << true;
}

// Level 1 puts a daily chart on ticks, hidden or not, as a filled line with the hour button
// checked; afterwards a hidden chart ignores the time-frame buttons, a visible one follows them.
void tst_ChartLevels::levelOneGoesToTicks()
{
    QFETCH(bool, hidden);
    AnswerRenames();
    CRGraphWidget* chart = ChartWithLines('D', 1);
    QVERIFY(chart);
    if (hidden)
        chart->hide();
    SetLevel(1);
    // A reference into the item, not a copy, so the check at the end of the test sees the period
    // after the second change too.
    const namePeriod& period = m_bySymbol[QStringLiteral("EURUSD")]->array.name.period;
    QCOMPARE(period.kind, 'I');
    QCOMPARE(period.lenPeriod, 0);
    TimeframeModel* model = chart->GetTimeframeBar()->GetModel();
    QCOMPARE(int(model->GetTimeframe()), int(TimeframeModel::TimeframeType_EHour));
    // The button whose Type is 0 must be the single checked one.
    for (QAbstractButton* button : chart->GetTimeframeBar()->GetButtonGroup()->buttons())
        QCOMPARE(button->isChecked(), button->property("Type").toInt() == 0);
    Graph::FindAllInstruments instruments;
    QCOMPARE(int(Graph::WalkPrimitives(chart, instruments).found.at(0)->GetType()), int(PRIMITIVE_AREA));
    // The chart's marker for a running level switch has to be down again, whether or not the chart
    // was visible.
    QVERIFY(!chart->IsLevelSwitch());

    // Renames sent by the level change itself are left out of the count. RSI and News are gone at
    // level 1, so a visible chart sends exactly one more, for the price, and a hidden one sends
    // none.
    const int renames = m_chart.core().count(CORE_RENAME_DPA);
    model->SetTimeframe(TimeframeModel::TimeframeType_EFullArchive);
    QCOMPARE(m_chart.core().count(CORE_RENAME_DPA), renames + (hidden ? 0 : 1));
    QCOMPARE(period.kind, hidden ? 'I' : 'D');
}

// The length counts within the kind, so 'I' 5 is five minutes and 'M' 1 one month. The last two
// rows are periods level 2 leaves alone.
void tst_ChartLevels::correctTimeframe_data()
{
    QTest::addColumn<char>("kind");
    QTest::addColumn<int>("length");
    QTest::addColumn<char>("kindAfter");
    QTest::addColumn<int>("lengthAfter");
    QTest::newRow("5 minutes to 1 minute") << 'I' << 5 << 'I' << 1;
    QTest::newRow("month to day") << 'M' << 1 << 'D' << 1;
    QTest::newRow("year to day") << 'Y' << 1 << 'D' << 1;
    QTest::newRow("10 minutes stay") << 'I' << 10 << 'I' << 10;
    QTest::newRow("day stays") << 'D' << 1 << 'D' << 1;
}

// Level 2 moves the periods it has no button for to the nearest one it has.
void tst_ChartLevels::correctTimeframe()
{
    QFETCH(char, kind);
    QFETCH(int, length);
    QFETCH(char, kindAfter);
    QFETCH(int, lengthAfter);
    AnswerRenames();
    CRGraphWidget* chart = ChartWithLines(kind, length);
    QVERIFY(chart);
    SetLevel(2);
    const namePeriod& period = m_bySymbol[QStringLiteral("EURUSD")]->array.name.period;
    QCOMPARE(period.kind, kindAfter);
    QCOMPARE(period.lenPeriod, lengthAfter);
}

// A drawing mode draws with its own cursor; choosing a time frame ends the mode first, so the
// instruments still take the new period.
void tst_ChartLevels::timeframeEndsDrawingModes()
{
    AnswerRenames();
    CRGraphWidget* chart = ChartWithLines('I', 60);
    QVERIFY(chart);
    // The axis of the bars brings the scroll bar row with the time-frame bar.
    chart->UpdatePrimitivePositions();
    QVERIFY(chart->GetScrollBar());
    GraphGui::GraphToolBarModel* toolbar = chart->GetToolbarModel();
    // The mode is made available first and then switched on; the checks that follow make sure it
    // really started.
    toolbar->SetCreateArbitraryLineAvailable(true);
    toolbar->SetCreateArbitraryLine(true);
    QVERIFY(toolbar->GetCreateArbitraryLine());
    QVERIFY(chart->IsLineDrawing());
    QCOMPARE(chart->cursor().shape(), Qt::BitmapCursor);
    chart->GetTimeframeBar()->GetModel()->SetTimeframe(TimeframeModel::TimeframeType_EDay);
    QVERIFY(!toolbar->GetCreateArbitraryLine());
    // The other drawing mode was never on, and ending the first must not start it.
    QVERIFY(!toolbar->GetCreateHorizontalLine());
    QVERIFY(!chart->IsLineDrawing());
    QCOMPARE(chart->cursor().shape(), Qt::ArrowCursor);
    const namePeriod& period = m_bySymbol[QStringLiteral("EURUSD")]->array.name.period;
    // TimeframeType_EDay shows a day in one-minute bars, so the expected period is 'I' 1 and not
    // 'D' 1.
    QCOMPARE(period.kind, 'I');
    QCOMPARE(period.lenPeriod, 1);
}

// The panel's view type goes to the core for the instrument, its period stays.
void tst_ChartLevels::panelViewType()
{
    // Lets the test read the sent integer after the chart's call has returned.
    m_chart.core().copyRecord(CORE_CHANGE_VIEW_TYPE, sizeof(int), true);
    CRGraphWidget* chart = ChartWithLines('I', 60);
    QVERIFY(chart);
    // Takes away the renames sent while the chart was built, so the 0 at the end covers only the
    // panel's change.
    m_chart.core().take(CORE_RENAME_DPA);
    // The first argument, 0, selects the view type and the second is the new type.
    chart->OnPaneleStatusChanged(0, 2);
    const auto sent = m_chart.core().take(CORE_CHANGE_VIEW_TYPE);
    // The chart has three lines, but just the instrument is told.
    QCOMPARE(int(sent.size()), 1);
    QCOMPARE(
        reinterpret_cast<void*>(sent.front().p1), static_cast<void*>(m_bySymbol[QStringLiteral("EURUSD")]));
    QCOMPARE(sent.front().as<int>(), 2);
    QCOMPARE(m_chart.core().count(CORE_RENAME_DPA), 0);
}

// Level 1 empties the pane below and parks it with the tick switch; the next time frame does not
// bring it back empty.
void tst_ChartLevels::emptyPanesStayAway()
{
    AnswerRenames();
    CRGraphWidget* chart = ChartWithLines('I', 60);
    QVERIFY(chart);
    chart->UpdatePrimitivePositions();
    // The new pane is placed below pane 0 and gets index 1.
    QCOMPARE(chart->CreateArea(0), 1);
    Item* item = NewItem(QStringLiteral("MACD"), 'I', 60);
    // Done by hand because AddLine works on pane 0 only.
    CRIndicator* group = chart->AddIndicator(item);
    group->SetRoot(false);
    CRPrimitive* line
        = group->AddPrimitive(chart->GetArea(1)->GetLayers().front(), 0, 0, PRIMITIVE_INDICATOR);
    line->SetHandle(item);
    line->Create(&item->array);
    QCOMPARE(chart->GetAreaCount(), 2);
    SetLevel(1);
    QCOMPARE(chart->GetAreaCount(), 1);
    // Level 4 allows indicators again, so it is not the level that keeps the pane away during the
    // next step.
    SetLevel(4);
    chart->GetTimeframeBar()->GetModel()->SetTimeframe(TimeframeModel::TimeframeType_EFullArchive);
    // Shows that the time frame really changed; otherwise the pane count below would prove
    // nothing.
    QCOMPARE(m_bySymbol[QStringLiteral("EURUSD")]->array.name.period.kind, 'D');
    QCOMPARE(chart->GetAreaCount(), 1);
}

// Character i of a row is GetFlag(i), read from the left. Going from level 1 to 2, for example,
// changes flags 0, 1 and 4.
void tst_ChartLevels::flagsAndCreation_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("flags");
    QTest::newRow("1") << 1 << "01110001000";
    QTest::newRow("2") << 2 << "10111001000";
    QTest::newRow("3") << 3 << "10110100111";
    QTest::newRow("4") << 4 << "10111100111";
    QTest::newRow("5") << 5 << "10111100111";
}

void tst_ChartLevels::flagsAndCreation()
{
    QFETCH(int, level);
    QFETCH(QString, flags);
    m_current = m_chart.create(&m_host);
    SetLevel(level);
    CGraphLevelProperties* policy = m_current->GetLevelProperties();
    QVERIFY(policy);
    QString read;
    for (int i = 0; i < 11; ++i)
        read += policy->GetFlag(i) ? '1' : '0';
    QCOMPARE(read, flags);
    // Level 6 is beyond the last level, and no properties are created for it.
    levels::LevelsManager outside(nullptr, 6);
    QVERIFY(!CGraphLevelProperties::Create(&outside, m_current));
    // Without level properties the defaults hold.
    levels::LevelsManager bare(nullptr, level);
    std::shared_ptr<CGraphLevelProperties> defaults = CGraphLevelProperties::Create(&bare, m_current);
    QVERIFY(defaults);
    read.clear();
    for (int i = 0; i < 11; ++i)
        read += defaults->GetFlag(i) ? '1' : '0';
    // The defaults equal the row of level 1 whatever level the bare manager has, so a chart
    // without level properties gets the narrowest set.
    QCOMPARE(read, QStringLiteral("01110001000"));
}

// The Q_OBJECT class is defined in this source file, so its generated moc code has to be included
// below it.
QTEST_MAIN(tst_ChartLevels)
#include "tst_chartlevels.moc"
