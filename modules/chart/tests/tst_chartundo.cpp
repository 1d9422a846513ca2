// The chart's undo commands through a real core of this process: deletions and zooms write
// records into the core's undo list, and undoing them through the core brings the chart back.

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/datapointrecords.h"
#include "api/mainwindowrecords.h"
#include "api/undomessages.h"
#include "api/undorecords.h"
#include "api/windowcomponentmessages.h"
#include "common/utf16/fixedutf16.h"
#include "framework/api/frameworkmessages.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/dialogs/cchooselayerdialog.h"
#include "modules/chart/groups/cindicatorcreator.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/module/crgraphmodule.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/undo/cmdanylinedelundo.h"
#include "modules/chart/undo/cmdareadelundo.h"
#include "modules/chart/undo/cmdlayerdelundo.h"
#include "modules/chart/undo/cmdlsmoveundo.h"
#include "modules/chart/undo/cmdscaleundo.h"
#include "modules/chart/undo/commandfactory.h"
#include "modules/chart/undo/undorecord.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "testsupport/inprocesscore.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// One "Node" child of a record's root as it was when the record closed.
struct RecordNode
{
    // ObjectType as read from the node, or -1 when the node has none. Types() multiplies it by 100
    // to make one number per node.
    int type;
    // Stays -1 for a node without a nodeIndex, which is why Types() yields values such as 399 and
    // 499.
    int nodeIndex;
};

// Messages that passed through RecordingSend, oldest first. Messages a test sends with
// InProcessCore::Send itself do not appear here.
std::vector<unsigned> g_sent;
// The three lists below hold copies of the request structures, so they stay readable after the
// sender's own structure has gone.
std::vector<coreUndoAtom> g_copies;
std::vector<coreUndoAtom> g_pastes;
std::vector<coreUndoRefresh> g_refreshes;
// Serializer and record from the latest CORE_CREATE_UNDO_START answer. They are borrowed pointers,
// used only to recognise and read the record when its stop message arrives.
void* g_openSerializer = nullptr;
void* g_openRecord = nullptr;
// Nodes of the record closed last. Each closing record replaces them, so a test must check them
// before another record closes.
std::vector<RecordNode> g_nodes;
// nZoomType of the last node of type 5 seen. A record without such a node leaves the old value
// standing, so a test that makes several records resets it to -1 first.
int g_zoomType = -1;
QStringList g_warnings;

// Handed to the core's loader as the send function. It notes each message and passes it on to
// InProcessCore::Send, returning that answer unchanged, so the modules still work against the real
// core.
int RecordingSend(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    g_sent.push_back(message);
    if (message == CORE_UNDO_COPY && p1)
        g_copies.push_back(*reinterpret_cast<const coreUndoAtom*>(p1));
    if (message == CORE_UNDO_PASTE && p1)
        g_pastes.push_back(*reinterpret_cast<const coreUndoAtom*>(p1));
    if (message == CORE_UNDO_REFRESH && p1)
        g_refreshes.push_back(*reinterpret_cast<const coreUndoRefresh*>(p1));
    // The nodes are read before the stop message goes on, while the record is still open and its
    // serializer usable. Stops for another record are passed on without being read.
    if (message == CORE_CREATE_UNDO_STOP && reinterpret_cast<void*>(p1) == g_openRecord && g_openSerializer) {
        CXMLWorkData root(object, g_openSerializer, "Node", &ZqTest::InProcessCore::Send);
        g_nodes.clear();
        // The pointer owns each node. The next node is fetched from the root before reset() frees
        // the current one, and a null result ends the loop.
        for (std::unique_ptr<CXMLWorkData> node(root.getFirstNode("Node")); node;
             node.reset(root.getNextNode())) {
            g_nodes.push_back({ node->readInteger("ObjectType", -1), node->readInteger("nodeIndex", -1) });
            if (g_nodes.back().type == 5)
                g_zoomType = node->readInteger("nZoomType", -1);
        }
    }
    const int answer = ZqTest::InProcessCore::Send(object, message, p1, p2);
    // Looked at only after the core has answered, because the record and serializer are filled in
    // by the call. CoreCreateUndoWrap leaves both null.
    if (message == CORE_CREATE_UNDO_START && p1) {
        const auto* request = reinterpret_cast<const coreCreateUndo*>(p1);
        g_openRecord = request->record;
        g_openSerializer = request->serializer;
    }
    return answer;
}

// Counts from the last time g_sent was cleared, so a test that wants only the messages of one step
// clears the list just before it.
int Count(unsigned message)
{
    return int(std::count(g_sent.begin(), g_sent.end(), message));
}

// A line's array shows other points for the scope; the fixture's come back afterwards.
struct PointsSwap
{
    // None of this is owned. The array must outlive the swap, and so must the buffer given to
    // Show(), so the buffer is declared first and destroyed last.
    zqDataPointArray* array;
    unsigned char* points;
    int32_t count;
    PointsSwap(zqDataPointArray* a)
        : array(a)
        , points(a->points)
        , count(a->count)
    {
    }
    ~PointsSwap()
    {
        array->points = points;
        array->count = count;
    }
    // Changes only the array, not the saved values, so it can be called repeatedly and the
    // destructor still restores the first state. The line is not told: callers follow with
    // TakePointCount() so that it picks up the new count.
    void Show(coreCalcDpa* first, int n) const
    {
        array->points = reinterpret_cast<unsigned char*>(first);
        array->count = int32_t(n);
    }
};

} // namespace

class tst_ChartUndo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void factoryKinds_data();
    void factoryKinds();
    void undoNameIsCut();
    void deleteNothingSelected();
    void deleteIndicator_data();
    void deleteIndicator();
    void selectedInstrumentIsNotDoubled();
    void deleteArea();
    void deleteLayer();
    void instrumentKeepsItsPlaceAmongTheGroups();
    void reportChartKeepsTesterPanes_data();
    void reportChartKeepsTesterPanes();
    void zoom_data();
    void zoom();
    void olderBarsRecordAScaleStep();

private:
    CRGraphWidget* NewChart();
    int UndoCount() const;
    int SystemNumber(void* item) const;
    void Undo();
    static QList<int> Types();

    // Declared before the core, so the directory is removed only after the core has been
    // destroyed.
    QTemporaryDir m_prefix;
    ZqTest::InProcessCore m_core;
    void* m_chartInterface = nullptr;
    void* m_indicators = nullptr;
    // Widget the chart is created in. It is replaced for every test and released after the chart
    // component has been deleted.
    std::unique_ptr<QWidget> m_host;
    // Deleted through the component interface in cleanup(), not with delete. It is null when no
    // chart exists.
    CRGraphWidget* m_chart = nullptr;
    // First line of the chart's first group, the EURUSD instrument. It belongs to the chart and is
    // valid only as long as the chart is.
    CRPrimitive* m_base = nullptr;
};

// Runs once: the data directory is set before loading, and the interfaces are asked for after the
// objects have started. Both interfaces are needed by the tests, so a null one stops the run here.
void tst_ChartUndo::initTestCase()
{
    m_core.SetDataPrefix(m_prefix.path());
    QVERIFY(m_core.Load({ QStringLiteral(ZQ_PRICE_FIXTURE), QStringLiteral(ZQ_INDICATORS_FIXTURE),
                            QStringLiteral(ZQ_CHART_MODULE) },
                &RecordingSend)
        >= 0);
    m_core.StartObjects();
    m_chartInterface = m_core.Interface("Windowcomponent", "QUORVEL", "Graphics Vantor");
    m_indicators = m_core.Interface("ZQINDICATORS", "QUORVEL", "BinIndicators");
    QVERIFY(m_chartInterface && m_indicators);
    mwiLevelChanged level { 3, 1 };
    QCOMPARE(ZqTest::InProcessCore::Send(
                 m_chartInterface, MWI_LEVEL_CHANGED, reinterpret_cast<ZQ_WPARAM>(&level), 0),
        0);
    // Answers the layer question in code so that no dialog waits for a user. The answer is a
    // present value of -1, not an empty optional.
    CChooseLayerDialog::SetChooser(
        [](const CRGraphArea*, int, const QString&) { return std::optional<int>(-1); });
    // Warnings go into g_warnings instead of a message box. Only the last string is kept, and that
    // is what the report chart test compares.
    CRGraphWidget::SetPrompts(
        nullptr, [](QWidget*, const QString&, const QString& text) { g_warnings << text; });
}

// Builds the chart first and clears the logs afterwards, so messages sent while the chart and its
// instrument were made do not count in a test.
void tst_ChartUndo::init()
{
    QVERIFY(NewChart());
    g_sent.clear();
    g_copies.clear();
    g_pastes.clear();
    g_refreshes.clear();
    g_nodes.clear();
    g_zoomType = -1;
}

// The chart is deleted through its interface while its host still exists, then the host goes. The
// undo list is released last, so the next test does not inherit this one's records. The null check
// covers a chart that could not be created.
void tst_ChartUndo::cleanup()
{
    if (m_chart)
        ZqTest::InProcessCore::Send(
            m_chartInterface, ZQ_WINDOW_COMPONENT_DELETE, reinterpret_cast<ZQ_WPARAM>(m_chart), 0);
    m_chart = nullptr;
    m_host.reset();
    ZqTest::InProcessCore::Send(m_core.get(), CORE_RELEASE_UNDO_LIST, 0, 0);
}

void tst_ChartUndo::cleanupTestCase()
{
    CChooseLayerDialog::SetChooser(nullptr);
    m_core.Stop();
}

// Makes a fresh host and chart with one instrument, and returns null if a step fails. m_chart is
// set before the instrument is added, so cleanup() still deletes a chart whose instrument failed.
CRGraphWidget* tst_ChartUndo::NewChart()
{
    m_host = std::make_unique<QWidget>();
    m_host->resize(500, 400);
    zqwcCreateComponent create { m_host.get(), nullptr, nullptr, 0 };
    if (ZqTest::InProcessCore::Send(
            m_chartInterface, ZQ_WINDOW_COMPONENT_CREATE, reinterpret_cast<ZQ_WPARAM>(&create), 0)
        != 0)
        return nullptr;
    m_chart = static_cast<CRGraphWidget*>(create.component);
    if (!m_chart->AddPrimaryPrimitive(u"EURUSD", "Bid", namePeriod { 'I', 5, 0 }, "QUORVEL", 3, nullptr))
        return nullptr;
    // A scroll bar is created only if the chart has none yet; the zoom tests read the number of
    // visible bars from it.
    if (!m_chart->GetScrollBar())
        m_chart->CreateScrollBar();
    m_base = (*m_chart->GetIndicator(0))[0];
    return m_chart;
}

// Returns -1 if the core writes no count. Tests compare against a count taken earlier instead of
// assuming a fixed number.
int tst_ChartUndo::UndoCount() const
{
    int32_t count = -1;
    ZqTest::InProcessCore::Send(m_core.get(), CORE_GET_UNDO_COUNT, reinterpret_cast<ZQ_WPARAM>(&count), 0);
    return count;
}

// The number stays with an item for its life, so it tells a kept item from a new one even at an
// equal address. The result is -1 if the core writes none.
int tst_ChartUndo::SystemNumber(void* item) const
{
    int32_t number = -1;
    ZqTest::InProcessCore::Send(m_core.get(), CORE_GET_DPA_SYSTEM_NUMBER, reinterpret_cast<ZQ_WPARAM>(item),
        reinterpret_cast<ZQ_LPARAM>(&number));
    return number;
}

// Sent straight to the core, so CORE_DO_UNDO itself is not logged; messages the modules send while
// undoing are.
void tst_ChartUndo::Undo()
{
    ZqTest::InProcessCore::Send(m_core.get(), CORE_DO_UNDO, 0, 0);
}

// Packs each node into type * 100 + index, in record order. Type 1 with index 2 gives 102, and
// type 4 without an index gives 400 - 1 = 399.
QList<int> tst_ChartUndo::Types()
{
    QList<int> out;
    for (const RecordNode& node : g_nodes)
        out << node.type * 100 + node.nodeIndex;
    return out;
}

void tst_ChartUndo::factoryKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("made");
    // Covers the whole valid range and one value beyond each end, -1 and 5, for which no command
    // may be made.
    for (int kind : { -1, 0, 1, 2, 3, 4, 5 })
        QTest::addRow("%d", kind) << kind << (kind >= 0 && kind <= 4);
}

// Kinds 0 to 4 give their commands, any other none.
void tst_ChartUndo::factoryKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, made);
    std::unique_ptr<Command> command(CommandFactory::Instance().Create(kind));
    QCOMPARE(command != nullptr, made);
    if (!made)
        return;
    // A non-null result is not enough: the cast checks that each number gives its own class, since
    // swapped kinds would otherwise pass.
    const bool right = (kind == 0 && dynamic_cast<CmdAnyLineDelUndo*>(command.get()))
        || (kind == 1 && dynamic_cast<CmdLayerDelUndo*>(command.get()))
        || (kind == 2 && dynamic_cast<CmdAreaDelUndo*>(command.get()))
        || (kind == 3 && dynamic_cast<CmdLsMoveUndo*>(command.get()))
        || (kind == 4 && dynamic_cast<CmdScaleUndo*>(command.get()));
    QVERIFY(right);
}

// A name of 300 units keeps its first 254 and a zero; the owner fields behind it stay intact.
void tst_ChartUndo::undoNameIsCut()
{
    coreCreateUndo request;
    UndoRecord::CoreCreateUndoWrap(request, m_chart, QString(300, QLatin1Char('x')));
    // fromUtf16() reads up to the first zero, so a missing terminator would give a longer string
    // and fail here. Index 254 is then checked on its own.
    QCOMPARE(QString::fromUtf16(request.name), QString(254, QLatin1Char('x')));
    const char16_t end = request.name[254];
    QCOMPARE(end, char16_t(0));
    void* owner = request.ownerObject;
    void* ownerInterface = request.ownerInterface;
    QCOMPARE(owner, static_cast<void*>(m_chart));
    QCOMPARE(ownerInterface, m_chart->Context()->GetModuleInterface());
    QVERIFY(!request.record && !request.serializer && !request.entries);
}

void tst_ChartUndo::deleteNothingSelected()
{
    const int before = UndoCount();
    m_chart->SelectAllPrimitives(false);
    QTest::keyClick(m_chart, Qt::Key_Delete);
    QCOMPARE(UndoCount(), before);
    // The equal count alone would miss a record that was opened and dropped, so no start message
    // may have been sent either.
    QCOMPARE(Count(CORE_CREATE_UNDO_START), 0);
}

void tst_ChartUndo::deleteIndicator_data()
{
    QTest::addColumn<bool>("itemGone");
    QTest::newRow("item kept") << false;
    QTest::newRow("item gone") << true;
}

// Delete records one node per selected line with its undo item; undo brings the three lines back
// into their layer, from the kept item or from a new one whose owner restores its state.
void tst_ChartUndo::deleteIndicator()
{
    QFETCH(bool, itemGone);
    void* item = CIndicatorCreator(m_chart).CreateIndicator(
        m_indicators, u"Three", m_base, 0, nullptr, nullptr, false);
    QVERIFY(item);
    CRIndicator* group = m_chart->FindIndicator(item);
    QCOMPARE(group->GetCount(), 3);
    const CRGraphLayer* layer = (*group)[0]->GetLayer();
    const int number = SystemNumber(item);
    QVERIFY(number > 0);
    // Another window keeps the item alive through the deletion.
    int keeper = 0;
    // The address of the local keeper stands for the other window. The same holder is used to
    // unregister the item at the end, so both must live until then.
    CORE_OBJECT_SYSTEM holder { m_chartInterface, &keeper };
    if (!itemGone)
        ZqTest::InProcessCore::Send(m_core.get(), CORE_ADD_WINDOW_COMPONENT,
            reinterpret_cast<ZQ_WPARAM>(item), reinterpret_cast<ZQ_LPARAM>(&holder));
    // Everything is unselected first, so the record holds just the three lines of the group and
    // not the instrument.
    m_chart->SelectAllPrimitives(false);
    group->Select(true);
    const int before = UndoCount();
    g_sent.clear();
    QTest::keyClick(m_chart, Qt::Key_Delete);
    QCOMPARE(UndoCount(), before + 1);
    // Three nodes of type 1 with indexes 0, 1 and 2. The three lines share one item, so the copies
    // below all name the same object.
    QCOMPARE(Types(), (QList<int> { 100, 101, 102 }));
    QCOMPARE(int(g_copies.size()), 3);
    for (const coreUndoAtom& copy : g_copies) {
        void* owner = copy.m_if;
        void* object = copy.m_object;
        QCOMPARE(owner, m_indicators);
        QCOMPARE(object, item);
        QVERIFY(copy.serializer);
    }
    QVERIFY(!m_chart->FindIndicator(item));

    // Cleared so that the stop and refresh counts below belong to the undo alone. The paste and
    // refresh lists need no clearing, as init() emptied them and the deletion is not expected to
    // fill them.
    g_sent.clear();
    Undo();
    QCOMPARE(UndoCount(), before);
    QCOMPARE(Count(CORE_UNDO_STOP), 1);
    QCOMPARE(m_chart->GetIndicatorCount(), 2);
    CRIndicator* back = m_chart->GetIndicator(1);
    QCOMPARE(back->GetCount(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE((*back)[i]->GetLayer(), layer);
    // The core's number names an item; the allocator may hand a new one the freed address.
    QCOMPARE(SystemNumber(back->GetHandle()) == number, !itemGone);
    // One paste for three lines: a new item is made once and the lines share it. A kept item needs
    // no paste, as its state was never lost.
    QCOMPARE(int(g_pastes.size()), itemGone ? 1 : 0);
    // Older records already name an item made again at the old address.
    const bool moved = itemGone && back->GetHandle() != item;
    // A refresh is sent for each of the three lines, and only if the address changed. With the
    // same address the loop below has nothing to check.
    QCOMPARE(Count(CORE_UNDO_REFRESH), moved ? 3 : 0);
    if (itemGone) {
        void* pasted = g_pastes.front().m_object;
        QCOMPARE(pasted, back->GetHandle());
        // Older records that name the deleted item are pointed at the new one.
        for (const coreUndoRefresh& refresh : g_refreshes) {
            void* oldObject = refresh.oldObject.m_object;
            void* oldOwner = refresh.oldObject.m_if;
            void* newObject = refresh.newObject.m_object;
            QCOMPARE(oldObject, item);
            QCOMPARE(oldOwner, m_indicators);
            QCOMPARE(newObject, back->GetHandle());
        }
    } else {
        ZqTest::InProcessCore::Send(m_core.get(), CORE_DEL_WINDOW_COMPONENT,
            reinterpret_cast<ZQ_WPARAM>(item), reinterpret_cast<ZQ_LPARAM>(&holder));
    }
}

// Delete keeps instrument lines; recorded with the selection, they are not made again on undo.
void tst_ChartUndo::selectedInstrumentIsNotDoubled()
{
    void* item = CIndicatorCreator(m_chart).CreateIndicator(
        m_indicators, u"Overlay", m_base, 0, nullptr, nullptr, false);
    QVERIFY(item);
    m_chart->SelectAllPrimitives(true);
    QTest::keyClick(m_chart, Qt::Key_Delete);
    // The instrument is the node of type 0 with index 0, giving 0; the indicator line is type 1
    // with index 1, giving 101.
    QCOMPARE(Types(), (QList<int> { 0, 101 }));
    QCOMPARE(m_chart->GetIndicatorCount(), 1);
    Undo();
    QCOMPARE(m_chart->GetIndicatorCount(), 2);
    std::vector<CRPrimitive*> lines;
    // Two lines in all, the first still the same object as before, show that the instrument was
    // neither duplicated nor replaced.
    QCOMPARE(m_chart->GetAllPrimitives(lines, true), 2);
    QCOMPARE(lines.front(), m_base);
}

// An area with an indicator of its own: the area node, then the line with undo item 0; undo
// puts the area back with the line in it.
void tst_ChartUndo::deleteArea()
{
    // With no current area the indicator gets an area of its own, which the count of 2 confirms.
    m_chart->SetCurrentArea(-1);
    void* item = CIndicatorCreator(m_chart).CreateIndicator(
        m_indicators, u"OwnArea", m_base, 0, nullptr, nullptr, false);
    QVERIFY(item);
    QCOMPARE(m_chart->GetAreaCount(), 2);
    m_chart->OnDeleteArea(1);
    QCOMPARE(m_chart->GetAreaCount(), 1);
    // 399 is type 4 without an index, the area; 100 is type 1 with index 0, its line. The area
    // comes first because the line needs it on undo.
    QCOMPARE(Types(), (QList<int> { 399, 100 }));
    QVERIFY(!m_chart->FindIndicator(item));
    Undo();
    QCOMPARE(m_chart->GetAreaCount(), 2);
    QCOMPARE(m_chart->GetIndicatorCount(), 2);
    CRIndicator* back = m_chart->GetIndicator(1);
    QCOMPARE((*back)[0]->GetArea(), m_chart->GetArea(1));
    // The first area must still start with the instrument, so the restored area went back behind
    // it and not in front.
    QCOMPARE(m_chart->GetArea(0)->GetLayers().front()->GetPrimitives().front(), m_base);
}

// Three instruments in three areas; the middle one's area is deleted and undone: its group
// comes back second in the chart's group list, not last.
void tst_ChartUndo::instrumentKeepsItsPlaceAmongTheGroups()
{
    void* price = m_core.Interface("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
    QVERIFY(price);
    // Each symbol gets a new area and group, so the group list reads EURUSD, GBPUSD, USDCHF with
    // indexes 0 to 2.
    for (const char16_t* symbol : { u"GBPUSD", u"USDCHF" }) {
        const int area = m_chart->CreateArea(-1);
        QVERIFY(area > 0);
        CRGraphLayer* layer = m_chart->GetArea(area)->GetLayers().front();
        QVERIFY(m_chart->CreateInstrument(
            price, layer, symbol, "Bid", namePeriod { 'I', 5, 0 }, 3, nullptr, nullptr));
    }
    QCOMPARE(m_chart->GetIndicatorCount(), 3);
    CRIndicator* chf = m_chart->GetIndicator(2);
    m_chart->OnDeleteArea(1);
    QCOMPARE(m_chart->GetIndicatorCount(), 2);
    Undo();
    QCOMPARE(m_chart->GetIndicatorCount(), 3);
    // After the deletion USDCHF had moved to index 1. Finding the same object at 2 again proves
    // that the restored group was inserted before it; appending would have left it at 1.
    QCOMPARE(m_chart->GetIndicator(2), chf);
    const CRPrimitive* back = (*m_chart->GetIndicator(1))[0];
    QCOMPARE(Common::FixedUtf16Text(back->GetDpa()->name.name), QStringLiteral("GBPUSD"));
    QCOMPARE(back->GetArea(), m_chart->GetArea(1));
}

void tst_ChartUndo::deleteLayer()
{
    void* item = CIndicatorCreator(m_chart).CreateIndicator(
        m_indicators, u"OwnLayer", m_base, 0, nullptr, nullptr, false);
    QVERIFY(item);
    CRGraphArea* area = m_chart->GetArea(0);
    QCOMPARE(area->GetLayerCount(), 2);
    // Lines selected elsewhere are unselected and not recorded.
    m_base->SetSelected(true);
    area->OnDeleteLayer(1);
    QCOMPARE(area->GetLayerCount(), 1);
    // 299 is type 3 without an index, the layer, followed by its one line as 100. A recorded
    // instrument would have added a node of 0.
    QCOMPARE(Types(), (QList<int> { 299, 100 }));
    QVERIFY(!m_base->IsSelected());
    Undo();
    QCOMPARE(area->GetLayerCount(), 2);
    QCOMPARE(m_chart->GetIndicatorCount(), 2);
    CRIndicator* back = m_chart->GetIndicator(1);
    // The line must be in the layer at index 1, the place the deleted one had.
    QCOMPARE((*back)[0]->GetLayer(), area->GetLayers()[1]);
}

void tst_ChartUndo::reportChartKeepsTesterPanes_data()
{
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<bool>("tester");
    QTest::addColumn<QString>("warning");
    // The warning column is compared in full, line break included. An empty text means that no
    // warning may appear at all.
    QTest::newRow("area") << "OwnArea" << true
                          << "The area could not be deleted because it contains objects\nwhich were "
                             "created in System Tester.";
    QTest::newRow("layer") << "OwnLayer" << true << "Delete area";
    QTest::newRow("area without tester lines") << "OwnArea" << false << "";
    QTest::newRow("layer without tester lines") << "OwnLayer" << false << "";
}

// A report chart keeps a pane that shows system-tester lines, warns, and records nothing.
void tst_ChartUndo::reportChartKeepsTesterPanes()
{
    QFETCH(QString, indicator);
    QFETCH(bool, tester);
    QFETCH(QString, warning);
    g_warnings.clear();
    m_chart->SetCurrentArea(-1);
    void* item = CIndicatorCreator(m_chart).CreateIndicator(m_indicators,
        reinterpret_cast<const char16_t*>(indicator.utf16()), m_base, 0, nullptr, nullptr, false);
    QVERIFY(item);
    CRPrimitive* line = (*m_chart->FindIndicator(item))[0];
    line->SetSysTester(tester);
    // Switched on only around the deletion, so the setup and the later cleanup run on an ordinary
    // chart.
    m_chart->SetReportChart(true);
    const int records = UndoCount();
    const bool area = indicator == QLatin1String("OwnArea");
    CRGraphArea* pane = line->GetArea();
    // Counts areas or layers depending on the row, so the same checks serve both. In the area rows
    // pane may be gone after the deletion, so it is used afterwards only for layers.
    const int panes = area ? m_chart->GetAreaCount() : pane->GetLayerCount();
    if (area)
        m_chart->OnDeleteArea(pane->GetIndex());
    else
        pane->OnDeleteLayer(line->GetLayer()->GetIndex());
    m_chart->SetReportChart(false);
    QCOMPARE(g_warnings, tester ? QStringList { warning } : QStringList {});
    QCOMPARE(area ? m_chart->GetAreaCount() : pane->GetLayerCount(), tester ? panes : panes - 1);
    QCOMPARE(UndoCount(), tester ? records : records + 1);
    QCOMPARE(m_chart->FindIndicator(item) != nullptr, tester);
}

void tst_ChartUndo::zoom_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("in") << 0;
    QTest::newRow("out") << 1;
    QTest::newRow("other") << 2;
}

// Zooms in and out step back without a new record; any other change puts the bars back.
void tst_ChartUndo::zoom()
{
    QFETCH(int, kind);
    CTimeScrollBar* bar = m_chart->GetScrollBar();
    QVERIFY(bar);
    // 300 five-minute bars in the price series, put back as the fixture had them afterwards.
    std::vector<coreCalcDpa> points;
    // The vector is filled completely before its address is given to the array, since a later
    // push_back could move the points.
    for (int i = 0; i < 300; ++i)
        points.push_back({ int64_t(1700000000) + 300 * i, 1.1, 1.2, 1.0, 1.15, 1 });
    const PointsSwap swap(m_base->GetDpa());
    swap.Show(points.data(), int(points.size()));
    m_base->TakePointCount();
    m_chart->UpdatePrimitivePositions();
    // Sets a starting zoom before the bar and undo counts are taken, so the step under test has a
    // known state to be compared with.
    m_chart->ChangeZoom(-100);
    const int bars = bar->GetScreenDataPoints();
    const int before = UndoCount();
    if (kind == 0) {
        m_chart->ZoomIn(true);
    } else if (kind == 1) {
        m_chart->ZoomOut(true);
    } else {
        // The record is written before the zoom changes, so it holds the bar count that the undo
        // must bring back.
        CRGraphWidget::RunCommand(CommandFactory::Scale, 2, m_chart);
        m_chart->ChangeZoom(-40);
    }
    QCOMPARE(UndoCount(), before + 1);
    // 499 is type 5 without an index, the one node of a zoom record. Its nZoomType equals the
    // row's kind.
    QCOMPARE(Types(), (QList<int> { 499 }));
    QCOMPARE(g_zoomType, kind);
    const int changed = bar->GetScreenDataPoints();
    QVERIFY(changed != bars);
    Undo();
    QCOMPARE(UndoCount(), before);
    // After zooming in or out only the direction of the step back is checked. The other kind must
    // restore the exact number of bars.
    if (kind == 0)
        QVERIFY(bar->GetScreenDataPoints() > changed);
    else if (kind == 1)
        QVERIFY(bar->GetScreenDataPoints() < changed);
    else
        QCOMPARE(bar->GetScreenDataPoints(), bars);
}

// Older bars put in front of a line change the time axis: one scale record of kind 2, whose
// undo keeps the bars on screen. Newer bars record nothing.
void tst_ChartUndo::olderBarsRecordAScaleStep()
{
    CTimeScrollBar* bar = m_chart->GetScrollBar();
    QVERIFY(bar);
    std::vector<coreCalcDpa> points;
    for (int i = 0; i < 400; ++i)
        points.push_back({ int64_t(1700000000) + 300 * i, 1.1, 1.2, 1.0, 1.15, 1 });
    const PointsSwap swap(m_base->GetDpa());
    // Shows bars 100 to 349 of the 400, which leaves 100 older and 50 newer ones to add. The undo
    // count is taken after this first scale update, so only later changes are measured.
    swap.Show(points.data() + 100, 250);
    m_base->TakePointCount();
    m_base->UpdateXScale();
    m_chart->UpdatePrimitivePositions();
    const int bars = bar->GetScreenDataPoints();
    const int before = UndoCount();
    // Now bars 100 to 399: fifty are added at the end, the first bar is the same, and no record
    // may follow.
    swap.Show(points.data() + 100, 300);
    m_base->TakePointCount();
    m_base->UpdateXScale();
    QCOMPARE(UndoCount(), before);
    // All 400 bars: the last one is unchanged and a hundred older ones now stand in front, which
    // is the case that records.
    swap.Show(points.data(), 400);
    m_base->TakePointCount();
    // Reset so that the 2 checked below can only come from the record made by this update.
    g_zoomType = -1;
    m_base->UpdateXScale();
    QCOMPARE(UndoCount(), before + 1);
    QCOMPARE(g_zoomType, 2);
    Undo();
    QCOMPARE(UndoCount(), before);
    QCOMPARE(bar->GetScreenDataPoints(), bars);
}

// Supplies main() with the application object that the widgets need. The moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_ChartUndo)
#include "tst_chartundo.moc"
