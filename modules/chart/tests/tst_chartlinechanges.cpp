// Chart lines through a real core of this process: the mode events the core emits reset every
// chart window for the replay and back; the panel's period and view type, drops and undo reach
// the lines.

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/datapointrecords.h"
#include "api/eventmessages.h"
#include "api/mainwindowrecords.h"
#include "api/undomessages.h"
#include "api/undorecords.h"
#include "api/windowcomponentmessages.h"
#include "framework/api/frameworkmessages.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/module/crgraphmodule.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "testsupport/inprocesscore.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Messages sent through RecordingSend, with their first parameter kept as a plain number to
// compare. Tests clear the list right before the step they count.
std::vector<std::pair<unsigned, ZQ_WPARAM>> g_sent;
// The periods the renames ask for, as "EURUSD I0"; the view types 3131 asks for.
QStringList g_renames;
QList<int> g_viewTypes;
// The price types of the same renames, filled in step with g_renames, so equal positions belong
// together.
QStringList g_renameTypes;
// While set, a rename re-keys the item's array and gives it this view type, as an owner would.
int g_ownerLook = 0;

// Passed to the core at loading as its send function. It notes the message first and forwards it
// afterwards, so messages sent while handling it come later in the list. What the tests send
// through InProcessCore::Send directly is not recorded.
int RecordingSend(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    g_sent.emplace_back(message, p1);
    if (message == CORE_RENAME_DPA && p2) {
        const auto* name = reinterpret_cast<const coreNameInstrument*>(p2);
        g_renames << QString::fromUtf16(name->name) + QLatin1Char(' ') + QLatin1Char(name->period.kind)
                + QString::number(name->period.lenPeriod);
        g_renameTypes << QString::fromLatin1(name->type);
        // Happens before the rename is forwarded, so the new period and look are in the array by
        // the time the chart gets its answer.
        if (g_ownerLook) {
            zqDataPointArray* array = nullptr;
            // A list with room for one output. The query goes out by the plain Send, so it does
            // not appear in g_sent and cannot disturb a count.
            coreListCreateData outputs { 1, &array };
            ZqTest::InProcessCore::Send(
                object, CORE_GET_OUT_DATA_ARRAY, p1, reinterpret_cast<ZQ_LPARAM>(&outputs));
            if (array) {
                array->name.period = name->period;
                array->typeShowDataPoint = g_ownerLook;
            }
        }
    }
    // The record behind p2 is a single 32-bit number.
    if (message == CORE_CHANGE_VIEW_TYPE && p2)
        g_viewTypes << *reinterpret_cast<const int32_t*>(p2);
    return ZqTest::InProcessCore::Send(object, message, p1, p2);
}

// How often the message was recorded since g_sent was last cleared.
int Count(unsigned message)
{
    int n = 0;
    for (const auto& sent : g_sent)
        n += sent.first == message ? 1 : 0;
    return n;
}

} // namespace

// One core and one chart module serve all tests. Mode events and type conversion reach every chart
// of the module, so each test deletes its charts at the end; one left behind would add to the next
// test's counts.
class tst_ChartLineChanges : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void modeEventsResetEveryChart();
    void panelPeriod_data();
    void panelPeriod();
    void panelViewType();
    void panelRefusals();
    void convertToType_data();
    void convertToType();
    void drop_data();
    void drop();
    void undo();
    void rebuildThroughTheCore();

private:
    // Makes an hour chart of EURUSD inside the host, or returns null if the module or the chart
    // refuses.
    CRGraphWidget* NewChart(QWidget* host);
    void Emit(const char* name, int code);
    // Bars on screen, minimum, maximum, value.
    static QList<int> Range(CRGraphWidget* chart);
    // For messages whose parameters are both records or windows; a plain number in p1 is sent
    // without this helper.
    int ToChart(unsigned message, const void* p1, const void* p2)
    {
        return ZqTest::InProcessCore::Send(
            m_chartInterface, message, reinterpret_cast<ZQ_WPARAM>(p1), reinterpret_cast<ZQ_LPARAM>(p2));
    }
    // Sends what the panel would: kind 0 changes the view type, kind 1 the period. The window is
    // named by the interface together with the chart, and the answer is 0 when it was taken.
    int Panel(CRGraphWidget* chart, int kind, int value)
    {
        CORE_OBJECT_SYSTEM window { m_chartInterface, chart };
        const int32_t status[2] = { kind, value };
        return ToChart(GRAPH_MWI_CHANGE_PANEL_STATUS, &window, status);
    }

    // Declared before m_core and therefore destroyed after it, so the data directory exists as
    // long as the core does.
    QTemporaryDir m_prefix;
    ZqTest::InProcessCore m_core;
    // The chart module's interface, looked up once after the objects have started.
    void* m_chartInterface = nullptr;
};

void tst_ChartLineChanges::initTestCase()
{
    // The steps build on each other: the data directory is set before loading, the objects start
    // after it, and only then is the interface asked for.
    m_core.SetDataPrefix(m_prefix.path());
    QVERIFY(m_core.Load({ QStringLiteral(ZQ_PRICE_FIXTURE), QStringLiteral(ZQ_CHART_MODULE) }, &RecordingSend)
        >= 0);
    m_core.StartObjects();
    m_chartInterface = m_core.Interface("Windowcomponent", "QUORVEL", "Graphics Vantor");
    QVERIFY(m_chartInterface);
    mwiLevelChanged level { 3, 1 };
    QCOMPARE(ZqTest::InProcessCore::Send(
                 m_chartInterface, MWI_LEVEL_CHANGED, reinterpret_cast<ZQ_WPARAM>(&level), 0),
        0);
}

void tst_ChartLineChanges::cleanupTestCase()
{
    m_core.Stop();
}

CRGraphWidget* tst_ChartLineChanges::NewChart(QWidget* host)
{
    host->resize(500, 400);
    // The module writes the new window into the component field, which is read only after an
    // answer of 0.
    zqwcCreateComponent create { host, nullptr, nullptr, 0 };
    if (ZqTest::InProcessCore::Send(
            m_chartInterface, ZQ_WINDOW_COMPONENT_CREATE, reinterpret_cast<ZQ_WPARAM>(&create), 0)
        != 0)
        return nullptr;
    auto* chart = static_cast<CRGraphWidget*>(create.component);
    if (!chart->AddPrimaryPrimitive(u"EURUSD", "Bid", namePeriod { 'I', 60, 0 }, "QUORVEL", 3, nullptr))
        return nullptr;
    // Range and the tests use the scroll bar without checking for null, so one is made if the
    // chart has none yet.
    if (!chart->GetScrollBar())
        chart->CreateScrollBar();
    return chart;
}

// Looks the event up by its name and then emits it with the code. A failed check returns from this
// helper only, and the calling test goes on to its own checks.
void tst_ChartLineChanges::Emit(const char* name, int code)
{
    coreGetEvents get;
    std::memset(&get, 0, sizeof get);
    // One byte less than the field is copied; the zeroed rest ends the name.
    std::strncpy(get.name, name, sizeof get.name - 1);
    QCOMPARE(
        ZqTest::InProcessCore::Send(m_core.get(), CORE_EVENT_GET, reinterpret_cast<ZQ_WPARAM>(&get), 0), 0);
    QVERIFY(get.event);
    ZQEvent event;
    std::memset(&event, 0, sizeof event);
    // The event goes along twice, in the record and as the first parameter.
    event.event = get.event;
    event.code = code;
    QCOMPARE(ZqTest::InProcessCore::Send(m_core.get(), CORE_EMIT_EVENT,
                 reinterpret_cast<ZQ_WPARAM>(get.event), reinterpret_cast<ZQ_LPARAM>(&event)),
        0);
}

QList<int> tst_ChartLineChanges::Range(CRGraphWidget* chart)
{
    const CTimeScrollBar* bar = chart->GetScrollBar();
    return { bar->GetScreenDataPoints(), bar->minimum(), bar->maximum(), bar->value() };
}

// On, then competition: both flags end as the last event says and every chart was switched
// each time (ticks asked for, ten bars from 0); off gives a thousand bars back.
void tst_ChartLineChanges::modeEventsResetEveryChart()
{
    // Two charts, because the event has to reach all of them and not only the first.
    QWidget firstHost;
    QWidget secondHost;
    CRGraphWidget* first = NewChart(&firstHost);
    CRGraphWidget* second = NewChart(&secondHost);
    QVERIFY(first && second);
    // Moves the bar away from the values a reset gives, so the check cannot pass on a chart that
    // was left alone. The range comes first since setValue limits the value to it.
    first->GetScrollBar()->setRange(0, 500);
    first->GetScrollBar()->setValue(200);
    auto* module = static_cast<CRGraphModule*>(first->Context());

    // Drops the messages of building the charts, so the counts below begin at 0.
    g_sent.clear();
    g_renames.clear();
    Emit("Quorvel Game Mode", 1001);
    QVERIFY(module->IsGameMode());
    QVERIFY(!module->IsCompetitionMode());
    // One rename for each chart. The competition event adds two more, which makes 4.
    QCOMPARE(Count(CORE_RENAME_DPA), 2);
    for (CRGraphWidget* chart : { first, second }) {
        QCOMPARE(Range(chart), (QList<int> { 10, 0, 10, 0 }));
        QCOMPARE(chart->GetArea(0)->GetTimeFrameType(), 1);
    }
    QCOMPARE(g_renames, (QStringList { QStringLiteral("EURUSD I0"), QStringLiteral("EURUSD I0") }));

    // No event ends the game mode in between; starting the competition has to clear its flag.
    Emit("Quorvel Competition Mode", 2001);
    QVERIFY(!module->IsGameMode());
    QVERIFY(module->IsCompetitionMode());
    QCOMPARE(Count(CORE_RENAME_DPA), 4);
    QCOMPARE(Range(second), (QList<int> { 10, 0, 10, 0 }));

    Emit("Quorvel Competition Mode", 2002);
    QVERIFY(!module->IsCompetitionMode());
    // Switching off sends no further rename, only the scroll bars are reset.
    QCOMPARE(Count(CORE_RENAME_DPA), 4);
    for (CRGraphWidget* chart : { first, second })
        QCOMPARE(Range(chart), (QList<int> { 1000, 0, 1000, 0 }));
    // The charts are deleted through the module while their hosts, which are locals of this test,
    // still exist.
    ZqTest::InProcessCore::Send(
        m_chartInterface, ZQ_WINDOW_COMPONENT_DELETE, reinterpret_cast<ZQ_WPARAM>(first), 0);
    ZqTest::InProcessCore::Send(
        m_chartInterface, ZQ_WINDOW_COMPONENT_DELETE, reinterpret_cast<ZQ_WPARAM>(second), 0);
}

// The value is the entry chosen in the panel. In viewAfter, 9 is the look the owner writes during
// the rename, so 9 means the chart left it and 3 means the chart wrote its own look over it.
void tst_ChartLineChanges::panelPeriod_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("lineType");
    QTest::addColumn<QString>("renamed");
    QTest::addColumn<int>("viewAfter");
    // The close line gets its look back; a candle line now on ticks keeps the tick series' look.
    QTest::newRow("hour") << 3 << int(PRIMITIVE_CLOSE_LINE) << "EURUSD I60" << 3;
    QTest::newRow("month") << 6 << int(PRIMITIVE_CLOSE_LINE) << "EURUSD M1" << 3;
    QTest::newRow("year") << 7 << int(PRIMITIVE_CLOSE_LINE) << "EURUSD Y1" << 3;
    QTest::newRow("ticks") << 8 << int(PRIMITIVE_CLOSE_LINE) << "EURUSD I0" << 3;
    // Entry 8 turns the candles to ticks, and this is the one row where the owner's 9 stays.
    QTest::newRow("candles on ticks") << 8 << int(PRIMITIVE_CANDLES) << "EURUSD I0" << 9;
    QTest::newRow("candles on days") << 5 << int(PRIMITIVE_CANDLES) << "EURUSD D1" << 3;
    // An entry without a period still sends a rename, for hour bars, which is also the period the
    // chart starts with.
    QTest::newRow("no such entry") << 9 << int(PRIMITIVE_CLOSE_LINE) << "EURUSD I60" << 3;
}

void tst_ChartLineChanges::panelPeriod()
{
    QFETCH(int, value);
    QFETCH(int, lineType);
    QFETCH(QString, renamed);
    QFETCH(int, viewAfter);
    QWidget host;
    CRGraphWidget* chart = NewChart(&host);
    QVERIFY(chart);
    CRPrimitive* line = (*chart->GetIndicator(0))[0];
    line->SetType(PRIMITIVE_TYPES(lineType));
    g_renames.clear();
    // The owner's look is switched on for the panel's message only.
    g_ownerLook = 9;
    // The answer is kept and compared later, so that g_ownerLook is back at 0 before a failing
    // check can leave the function and pass the setting on to other tests.
    const int answer = Panel(chart, 1, value);
    g_ownerLook = 0;
    QCOMPARE(answer, 0);
    QCOMPARE(g_renames, QStringList(renamed));
    QCOMPARE(line->GetDpa()->typeShowDataPoint, viewAfter);
    // The period and the look may change, the line's own type may not.
    QCOMPARE(int(line->GetType()), lineType);
    // The newest bar with the free positions autoscroll keeps after it.
    QCOMPARE(chart->GetScrollBar()->value(), chart->GetAutoscrollValue());
    ToChart(ZQ_WINDOW_COMPONENT_DELETE, chart, nullptr);
}

void tst_ChartLineChanges::panelViewType()
{
    QWidget host;
    CRGraphWidget* chart = NewChart(&host);
    QVERIFY(chart);
    g_viewTypes.clear();
    g_renames.clear();
    // Kind 0 with the value 2 must arrive at the core as view type 2, with no rename beside it.
    QCOMPARE(Panel(chart, 0, 2), 0);
    QCOMPARE(g_viewTypes, QList<int> { 2 });
    QVERIFY(g_renames.isEmpty());
    ToChart(ZQ_WINDOW_COMPONENT_DELETE, chart, nullptr);
}

// A window that is not a chart of the module, or a missing record, answers 1 and changes nothing.
void tst_ChartLineChanges::panelRefusals()
{
    QWidget host;
    CRGraphWidget* chart = NewChart(&host);
    QVERIFY(chart);
    g_renames.clear();
    QWidget stranger;
    // The widget is real but was not created by the module, so it is refused although the
    // interface in the record is the right one.
    QCOMPARE(Panel(reinterpret_cast<CRGraphWidget*>(&stranger), 1, 3), 1);
    // A proper window this time, so the refusal below comes from the missing status alone.
    CORE_OBJECT_SYSTEM window { m_chartInterface, chart };
    QCOMPARE(ToChart(GRAPH_MWI_CHANGE_PANEL_STATUS, &window, nullptr), 1);
    QCOMPARE(ToChart(GRAPH_MWI_CHANGE_PANEL_STATUS, nullptr, nullptr), 1);
    QVERIFY(g_renames.isEmpty());
    ToChart(ZQ_WINDOW_COMPONENT_DELETE, chart, nullptr);
}

// Codes 0 to 2 give the three price types. Row 7 shows that a code beyond them is taken as Ask.
void tst_ChartLineChanges::convertToType_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("type");
    QTest::newRow("0") << 0 << "Middle";
    QTest::newRow("1") << 1 << "Bid";
    QTest::newRow("2") << 2 << "Ask";
    QTest::newRow("7") << 7 << "Ask";
}

// 3545 converts every chart's instruments, keeping their symbol and period.
void tst_ChartLineChanges::convertToType()
{
    QFETCH(int, code);
    QFETCH(QString, type);
    QWidget firstHost;
    QWidget secondHost;
    CRGraphWidget* first = NewChart(&firstHost);
    CRGraphWidget* second = NewChart(&secondHost);
    QVERIFY(first && second);
    g_renames.clear();
    g_renameTypes.clear();
    // The code is the first parameter itself and not a pointer to a record.
    QCOMPARE(ZqTest::InProcessCore::Send(m_chartInterface, GRAPH_MWI_CONVERT_TO_TYPE, ZQ_WPARAM(code), 0), 0);
    // One rename for each chart: the type is the new one, while the list below shows the old
    // symbol and period.
    QCOMPARE(g_renameTypes, (QStringList { type, type }));
    QCOMPARE(g_renames, (QStringList { QStringLiteral("EURUSD I60"), QStringLiteral("EURUSD I60") }));
    ToChart(ZQ_WINDOW_COMPONENT_DELETE, first, nullptr);
    ToChart(ZQ_WINDOW_COMPONENT_DELETE, second, nullptr);
}

// The kind has to match in full. The last row begins with the accepted text and has one letter
// more, so comparing only the beginning would remove the line.
void tst_ChartLineChanges::drop_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<int>("linesLeft");
    QTest::newRow("a chart line") << QByteArray("tavrin/primitive") << 0;
    QTest::newRow("a drawing tool") << QByteArray("tavrin/linestudy") << 1;
    QTest::newRow("a longer kind") << QByteArray("tavrin/primitives") << 1;
}

// The window a line was dragged from lets it go only for a chart line's kind.
void tst_ChartLineChanges::drop()
{
    QFETCH(QByteArray, kind);
    QFETCH(int, linesLeft);
    QWidget host;
    CRGraphWidget* chart = NewChart(&host);
    QVERIFY(chart);
    zqDNDStruct dnd;
    // Zeroed first, which ends the kind after the bytes copied next.
    std::memset(&dnd, 0, sizeof dnd);
    std::memcpy(dnd.kind, kind.constData(), size_t(kind.size()));
    dnd.array = (*chart->GetIndicator(0))[0]->GetDpa();
    // The answer is 0 for any kind as long as the window is a chart; whether the line was let go
    // shows only in the number of lines left.
    QCOMPARE(ToChart(ZQ_WINDOW_COMPONENT_DND_ACCEPT, chart, &dnd), 0);
    std::vector<CRPrimitive*> lines;
    QCOMPARE(chart->GetAllPrimitives(lines, true), linesLeft);
    QWidget stranger;
    // The same record is refused with 1 when the window is not a chart of the module.
    QCOMPARE(ToChart(ZQ_WINDOW_COMPONENT_DND_ACCEPT, &stranger, &dnd), 1);
    ToChart(ZQ_WINDOW_COMPONENT_DELETE, chart, nullptr);
}

// The record goes back to the core with 3141 and its first word; a foreign window answers 1.
void tst_ChartLineChanges::undo()
{
    QWidget host;
    CRGraphWidget* chart = NewChart(&host);
    QVERIFY(chart);
    // Only its address is used, to recognise the record when it comes back.
    int token = 0;
    coreUndoStart record;
    std::memset(&record, 0, sizeof record);
    record.record = &token;
    // Interface and object together name the window the undo belongs to.
    record.ownerInterface = m_chartInterface;
    record.ownerObject = chart;
    g_sent.clear();
    QCOMPARE(ToChart(CORE_UNDO_START, &record, nullptr), 0);
    QCOMPARE(Count(CORE_UNDO_STOP), 1);
    // Counting is not enough: the message must carry the first word of this very record.
    QVERIFY(std::find(g_sent.begin(), g_sent.end(),
                std::make_pair(CORE_UNDO_STOP, reinterpret_cast<ZQ_WPARAM>(&token)))
        != g_sent.end());
    std::vector<CRPrimitive*> lines;
    // The undo leaves the chart's line in place.
    QCOMPARE(chart->GetAllPrimitives(lines, true), 1);
    QWidget stranger;
    // Everything else in the record stays the same, so the owner alone causes the refusal, and
    // nothing goes back to the core.
    record.ownerObject = &stranger;
    g_sent.clear();
    QCOMPARE(ToChart(CORE_UNDO_START, &record, nullptr), 1);
    QCOMPARE(Count(CORE_UNDO_STOP), 0);
    ToChart(ZQ_WINDOW_COMPONENT_DELETE, chart, nullptr);
}

// The owner's 3076 reaches the chart through the core: the instrument's line asks the item's
// outputs again and stays, bound to the item's array.
void tst_ChartLineChanges::rebuildThroughTheCore()
{
    QWidget host;
    CRGraphWidget* chart = NewChart(&host);
    QVERIFY(chart);
    CRIndicator* group = chart->GetIndicator(0);
    QVERIFY(group);
    // The group's handle is the item at the core, the same one the rebuild is announced for.
    void* item = group->GetHandle();
    g_sent.clear();
    coreRebuildDpa record { item, 0, 0, nullptr };
    // Sent to the core and not to the chart's interface, so it is the core that has to pass it on.
    QCOMPARE(ZqTest::InProcessCore::Send(m_core.get(), CORE_REBUILD_DPA, reinterpret_cast<ZQ_WPARAM>(item),
                 reinterpret_cast<ZQ_LPARAM>(&record)),
        0);
    // The chart sends through RecordingSend, so its query for the number of outputs is seen here,
    // and it must come exactly once.
    QCOMPARE(Count(CORE_GET_COUNT_DATA_ARRAY), 1);
    QCOMPARE(record.firstSubscriber, 0);
    QCOMPARE(chart->GetIndicatorCount(), 1);
    QCOMPARE(group->GetCount(), 1);
    // The array is asked for after the rebuild, so the line is compared with what the item gives
    // out now and not with an earlier pointer.
    zqDataPointArray* array = nullptr;
    coreListCreateData outputs { 1, &array };
    ZqTest::InProcessCore::Send(m_core.get(), CORE_GET_OUT_DATA_ARRAY, reinterpret_cast<ZQ_WPARAM>(item),
        reinterpret_cast<ZQ_LPARAM>(&outputs));
    QVERIFY(array);
    QCOMPARE((*group)[0]->GetDpa(), array);
    QVERIFY((*group)[0]->IsVisible());
    ToChart(ZQ_WINDOW_COMPONENT_DELETE, chart, nullptr);
}

// Supplies main with the application object the widgets need before one can be created.
QTEST_MAIN(tst_ChartLineChanges)
#include "tst_chartlinechanges.moc"
