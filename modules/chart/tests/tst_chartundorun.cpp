// The chart's undo with the real indicators and drawing-tools modules in a real core of this
// process: each undoable change of a chart with an instrument, a moving average and an RSI is
// undone through the core's undo list, and the chart's desk afterwards is the one from before.
// The instrument carries a trend line of the drawing-tools module.

#include "api/coremessages.h"
#include "api/dataitemmessages.h"
#include "api/linestudyrecords.h"
#include "api/mainwindowrecords.h"
#include "api/undomessages.h"
#include "api/undorecords.h"
#include "api/xmlmessages.h"
#include "api/xmlrecords.h"
#include "framework/api/frameworkmessages.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/dialogs/cchooselayerdialog.h"
#include "modules/chart/groups/cindicatorcreator.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/painting/layerpaintstate.h"
#include "modules/chart/tests/chartcorerun.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/undo/commandfactory.h"
#include "modules/chart/widget/chartcustomevents.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/chart/widget/customevent.h"
#include "testsupport/inprocesscore.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

std::vector<coreUndoRefresh> g_refreshes;
// The objects the drawing module made, as its creation records hand them back.
std::vector<void*> g_created;
void* g_openRecord = nullptr;
void* g_openSerializer = nullptr;
// The root's "Node" children of the last record closed: "ObjectType", with ":" and "nodeIndex"
// where there is one and "d" or "m" for "DeleteLS" or "MoveLS".
QStringList g_nodes;

void ReadNodes(void* core)
{
    g_nodes.clear();
    CXMLWorkData root(core, g_openSerializer, "Node", &ZqTest::InProcessCore::Send);
    for (std::unique_ptr<CXMLWorkData> node(root.getFirstNode("Node")); node;
         node.reset(root.getNextNode())) {
        QString text = QString::number(node->readInteger("ObjectType", -1));
        const int index = node->readInteger("nodeIndex", -1);
        if (index != -1)
            text += QLatin1Char(':') + QString::number(index);
        if (node->readInteger("DeleteLS", 0))
            text += QLatin1Char('d');
        if (node->readInteger("MoveLS", 0))
            text += QLatin1Char('m');
        g_nodes << text;
    }
}

int RecordingSend(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (message == CORE_UNDO_REFRESH && p1)
        g_refreshes.push_back(*reinterpret_cast<const coreUndoRefresh*>(p1));
    if (message == CORE_CREATE_UNDO_STOP && reinterpret_cast<void*>(p1) == g_openRecord && g_openSerializer)
        ReadNodes(object);
    const int answer = ZqTest::InProcessCore::Send(object, message, p1, p2);
    if (message == LS_CREATE_OBJECT && p1) {
        // The record is packed: its pointer is read by value.
        void* made = nullptr;
        std::memcpy(&made, reinterpret_cast<const char*>(p1) + offsetof(lsCreateRecord, object), sizeof made);
        g_created.push_back(made);
    }
    if (message == CORE_CREATE_UNDO_START && p1) {
        const auto* request = reinterpret_cast<const coreCreateUndo*>(p1);
        g_openRecord = request->record;
        g_openSerializer = request->serializer;
    }
    return answer;
}

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

} // namespace

class tst_ChartUndoRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void undoBringsTheDeskBack_data();
    void undoBringsTheDeskBack();
    void olderRecordsNameTheNewItem();
    void olderRecordsNameTheNewStudy();
    void moveKeepsAPriceOfMinusOne();

private:
    void* CreateIndicator(const char16_t* name, int period);
    QString ParamsText(void* item) const;
    QStringList AllParams() const;
    // The window's desk as canonical XML with the tokens of this run masked.
    QString CanonicalDesk(const QString& name);
    int UndoCount() const;
    int SystemNumber(void* item) const;
    // The studies on all the chart's lines.
    int StudyCount() const;
    void Undo();

    QTemporaryDir m_prefix;
    ZqTest::InProcessCore m_core;
    std::unique_ptr<ChartCoreRun> m_run;
    void* m_indicators = nullptr;
    std::unique_ptr<QWidget> m_host;
    CRGraphWidget* m_chart = nullptr;
    CRPrimitive* m_base = nullptr;
    void* m_average = nullptr;
    void* m_rsi = nullptr;
    CRLineStudy* m_study = nullptr;
};

void tst_ChartUndoRun::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
        QFAIL("xmllint is not installed");
    // A file opened with an empty name is a lost line or setting.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No file name specified")));
    m_core.SetDataPrefix(m_prefix.path());
    QVERIFY(m_core.Load({ QStringLiteral(ZQ_PRICE_FIXTURE), QStringLiteral(ZQ_INDICATORS_MODULE),
                            QStringLiteral(ZQ_CHART_MODULE), QStringLiteral(ZQ_DRAWING_MODULE) },
                &RecordingSend)
        >= 0);
    m_core.StartObjects();
    m_run = std::make_unique<ChartCoreRun>(m_core);
    m_indicators = m_core.Interface("ZQINDICATORS", "QUORVEL", "BinIndicators");
    QVERIFY(m_run->ChartInterface() && m_run->PriceInterface() && m_indicators);
    QVERIFY(m_core.Interface("LineStudies", "QUORVEL", "zqLineStudies"));
    mwiLevelChanged level { 3, 1 };
    QCOMPARE(ZqTest::InProcessCore::Send(m_run->ChartInterface(), MWI_LEVEL_CHANGED, P(&level), 0), 0);
    CChooseLayerDialog::SetChooser(
        [](const CRGraphArea*, int, const QString&) { return std::optional<int>(-1); });
}

void tst_ChartUndoRun::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No file name specified")));
    m_host = std::make_unique<QWidget>();
    m_host->resize(700, 450);
    m_chart = m_run->CreateChart(m_host.get());
    QVERIFY(m_chart);
    m_base = m_run->AddInstrument(m_chart, 150);
    QVERIFY(m_base);
    if (!m_chart->GetScrollBar())
        m_chart->CreateScrollBar();
    // A period other than the defaults, so that a re-made item with default settings shows.
    m_average = CreateIndicator(u"SMA", 7);
    // The oscillator's own layer goes into the current area: a second one.
    m_chart->CreateArea(-1);
    m_chart->SetCurrentArea(1);
    m_rsi = CreateIndicator(u"RSI", 9);
    QVERIFY(m_average && m_rsi);
    QCOMPARE(m_chart->GetIndicatorCount(), 3);
    QCOMPARE(m_chart->GetAreaCount(), 2);
    // The new area's first layer stayed empty.
    m_chart->DeleteUnusedLayers();
    QVERIFY(ParamsText(m_average).contains(QLatin1String("/7/")));
    m_chart->UpdatePrimitivePositions();
    m_chart->grab();
    const LayerPaintState& state = m_base->GetLayer()->PaintState();
    const int a = state.firstVisible + state.barsOnScreen / 4;
    const int b = state.firstVisible + state.barsOnScreen * 3 / 4;
    m_study = ChartCoreRun::PlaceTrendLine(
        m_chart, m_base, ChartCoreRun::At(m_chart, a, 1.18), ChartCoreRun::At(m_chart, b, 1.22));
    QVERIFY(m_study);
    m_chart->SelectAllPrimitives(false);
    m_study->SetSelected(false);
    g_refreshes.clear();
    g_nodes.clear();
}

void tst_ChartUndoRun::cleanup()
{
    if (m_chart)
        m_run->DeleteChart(m_chart);
    m_chart = nullptr;
    m_host.reset();
    ZqTest::InProcessCore::Send(m_core.get(), CORE_RELEASE_UNDO_LIST, 0, 0);
}

void tst_ChartUndoRun::cleanupTestCase()
{
    CChooseLayerDialog::SetChooser(nullptr);
    m_core.Stop();
}

void* tst_ChartUndoRun::CreateIndicator(const char16_t* name, int period)
{
    // The owner reads the start settings of a new item from the node it is given.
    const QString path = m_prefix.filePath(QStringLiteral("start.xml"));
    coreSzCreate file;
    std::memset(&file, 0, sizeof file);
    std::memcpy(file.path, path.utf16(), size_t(path.size()) * sizeof(char16_t));
    if (ZqTest::InProcessCore::Send(m_core.get(), CORE_SZ_START, P(&file), 0) != 0 || !file.serializer)
        return nullptr;
    void* item = nullptr;
    {
        CXMLWorkData root(m_core.get(), file.serializer, "Start", &ZqTest::InProcessCore::Send);
        const QString kind = QString::fromUtf16(name);
        std::unique_ptr<CXMLWorkData> settings(root.createNode(kind.toLatin1().constData(), 0));
        settings->writeInteger("Should", period);
        settings->writeParameters();
        coreSzNode node {};
        root.fillNodeData(node);
        item = CIndicatorCreator(m_chart).CreateIndicator(
            m_indicators, name, m_base, 0, &node, nullptr, false);
    }
    ZqTest::InProcessCore::Send(m_core.get(), CORE_SZ_STOP, P(file.serializer), 0);
    return item;
}

QString tst_ChartUndoRun::ParamsText(void* item) const
{
    char16_t text[256] = {};
    ZqTest::InProcessCore::Send(m_core.get(), CORE_GET_IND_PARAMS_STRING, P(item), P(text));
    return QString::fromUtf16(text);
}

QStringList tst_ChartUndoRun::AllParams() const
{
    QStringList out;
    for (int i = 0; i < m_chart->GetIndicatorCount(); ++i)
        out << ParamsText(m_chart->GetIndicator(i)->GetHandle());
    out.sort();
    return out;
}

QString tst_ChartUndoRun::CanonicalDesk(const QString& name)
{
    const QString path = m_prefix.filePath(name);
    // The layers' value ranges are those of the last paint.
    m_chart->grab();
    if (!m_run->Desk(m_chart, path, true))
        return QStringLiteral("<not saved>");
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--c14n"), path });
    if (!lint.waitForFinished(10000) || lint.exitCode() != 0)
        return QStringLiteral("<no canonical form>");
    QString text = QString::fromUtf8(lint.readAllStandardOutput());
    // Handles and ids of this run's objects.
    static const QRegularExpression tokens(
        QStringLiteral("\\b(ObjHandle|SourceObject|SourceArea|ObjectInternalPointer|UniqueId|Id|id|parent|"
                       "DpaSystemNumber|SystemNumber|FDPAuniqueNumber|IndicatorHandle|IdList)=\"[^\"]*\""));
    text.replace(tokens, QStringLiteral("\\1=\"#\""));
    // The drawing module rebuilds a study's alert list name from its three keys when it reads
    // the study's state back, as a desk load does: "(,)" for a study without alerts.
    text.replace(
        QLatin1String("<Alerts Count=\"0\" Name=\"(,)\""), QLatin1String("<Alerts Count=\"0\" Name=\"\""));
    return text;
}

int tst_ChartUndoRun::UndoCount() const
{
    int32_t count = -1;
    ZqTest::InProcessCore::Send(m_core.get(), CORE_GET_UNDO_COUNT, P(&count), 0);
    return count;
}

int tst_ChartUndoRun::SystemNumber(void* item) const
{
    int32_t number = -1;
    ZqTest::InProcessCore::Send(m_core.get(), CORE_GET_DPA_SYSTEM_NUMBER, P(item), P(&number));
    return number;
}

int tst_ChartUndoRun::StudyCount() const
{
    std::vector<CRPrimitive*> lines;
    m_chart->GetAllPrimitives(lines, true);
    size_t count = 0;
    for (const CRPrimitive* line : lines)
        count += ChartCoreRun::Studies(line).size();
    return int(count);
}

// The chart's own undo key, as the user presses it.
void tst_ChartUndoRun::Undo()
{
    QTest::keyClick(m_chart, Qt::Key_Z, Qt::ControlModifier);
}

void tst_ChartUndoRun::undoBringsTheDeskBack_data()
{
    QTest::addColumn<QString>("change");
    // The record's "Node" children: line studies first, then the lines, each with its item.
    QTest::addColumn<QString>("nodes");
    const char* rows[][2] = {
        { "delete indicators", "1:0 1:1" },
        { "delete everything selected", "2:0d 0:1 1:2 1:3" },
        { "delete line study", "2:0d" },
        { "delete layer", "3 1:0" },
        { "delete area", "4 2:0d 1:1" },
        { "drag line study", "2:0m" },
        { "zoom in", "5" },
        { "zoom out", "5" },
        { "zoom slider", "5" },
    };
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
}

void tst_ChartUndoRun::undoBringsTheDeskBack()
{
    QFETCH(QString, change);
    QFETCH(QString, nodes);
    CTimeScrollBar* bar = m_chart->GetScrollBar();
    QVERIFY(bar);
    // The slider's first change after creation is not recorded.
    if (change == QLatin1String("zoom slider"))
        m_chart->OnChangeZoom(80);
    if (change == QLatin1String("zoom out"))
        m_chart->ZoomIn(false);
    if (change == QLatin1String("delete area")) {
        CRPrimitive* line = (*m_chart->FindIndicator(m_rsi))[0];
        const LayerPaintState& state = line->GetLayer()->PaintState();
        const int a = state.firstVisible + state.barsOnScreen / 3;
        const int b = state.firstVisible + state.barsOnScreen * 2 / 3;
        CRLineStudy* study
            = ChartCoreRun::PlaceTrendLine(m_chart, line, ChartCoreRun::At(m_chart, a, 40, line->GetLayer()),
                ChartCoreRun::At(m_chart, b, 60, line->GetLayer()));
        QVERIFY(study);
        study->SetSelected(false);
    }
    const int studyCount = StudyCount();
    const QString before = CanonicalDesk(QStringLiteral("before.qvd"));
    const QStringList params = AllParams();
    const int records = UndoCount();
    const lsPointShape points[2] = { m_study->GetPoint(0), m_study->GetPoint(1) };
    CRIndicator* average = m_chart->FindIndicator(m_average);
    CRIndicator* rsi = m_chart->FindIndicator(m_rsi);
    if (change == QLatin1String("delete indicators")) {
        average->Select(true);
        rsi->Select(true);
        QTest::keyClick(m_chart, Qt::Key_Delete);
        QCOMPARE(m_chart->GetIndicatorCount(), 1);
    } else if (change == QLatin1String("delete everything selected")) {
        m_chart->SelectAllPrimitives(true);
        QTest::keyClick(m_chart, Qt::Key_Delete);
        QCOMPARE(m_chart->GetIndicatorCount(), 1);
        QVERIFY(ChartCoreRun::Studies(m_base).empty());
    } else if (change == QLatin1String("delete line study")) {
        m_study->SetSelected(true);
        QTest::keyClick(m_chart, Qt::Key_Delete);
        QCOMPARE(m_chart->GetIndicatorCount(), 3);
        QVERIFY(ChartCoreRun::Studies(m_base).empty());
    } else if (change == QLatin1String("drag line study")) {
        m_study->SetSelected(true);
        const QPoint end = m_study->ScreenPoint(m_study->GetOutPoint(1));
        const QPoint to = end + QPoint(-60, 40);
        ChartCoreRun::Mouse(m_chart, QEvent::MouseButtonPress, end, Qt::LeftButton);
        ChartCoreRun::Mouse(m_chart, QEvent::MouseMove, end + QPoint(0, 20), Qt::LeftButton);
        ChartCoreRun::Mouse(m_chart, QEvent::MouseMove, to, Qt::LeftButton);
        ChartCoreRun::Mouse(m_chart, QEvent::MouseButtonRelease, to, Qt::NoButton);
        QVERIFY(m_study->GetPoint(1).time != points[1].time);
    } else if (change == QLatin1String("delete layer")) {
        CRGraphLayer* layer = (*rsi)[0]->GetLayer();
        QVERIFY(layer != m_base->GetLayer());
        layer->GetArea()->OnDeleteLayer(layer->GetIndex());
        QVERIFY(!m_chart->FindIndicator(m_rsi));
    } else if (change == QLatin1String("delete area")) {
        // The area goes with the oscillator and a trend line on it.
        CRGraphArea* area = (*rsi)[0]->GetArea();
        QVERIFY(area != m_base->GetArea());
        const int areas = m_chart->GetAreaCount();
        // The request an area's delete button makes, handled by the loaded chart's own code.
        CustomEvent request(ChartCustomEvents::DeleteArea, area->GetIndex());
        QCoreApplication::sendEvent(m_chart, &request);
        QCOMPARE(m_chart->GetAreaCount(), areas - 1);
    } else if (change == QLatin1String("zoom in")) {
        m_chart->ZoomIn(true);
    } else if (change == QLatin1String("zoom out")) {
        m_chart->ZoomOut(true);
    } else {
        m_chart->OnChangeZoom(40);
        QCOMPARE(bar->GetScreenDataPoints(), 40);
    }
    QCOMPARE(UndoCount(), records + 1);
    QCOMPARE(g_nodes.join(QLatin1Char(' ')), nodes);
    QVERIFY(CanonicalDesk(QStringLiteral("changed.qvd")) != before);

    Undo();
    QCOMPARE(UndoCount(), records);
    // A deleted indicator's item is gone and is made again, bound to the input its record names.
    const QString after = CanonicalDesk(QStringLiteral("after.qvd"));
    QCOMPARE(after, before);
    QCOMPARE(AllParams(), params);
    QCOMPARE(StudyCount(), studyCount);
    // The trend line is back on the instrument with its points.
    const std::vector<CRLineStudy*> studies = ChartCoreRun::Studies(m_base);
    QCOMPARE(int(studies.size()), 1);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(+studies.front()->GetPoint(i).time, +points[i].time);
        // A move record keeps values to 8 significant digits.
        QVERIFY(qAbs(studies.front()->GetPoint(i).value - points[i].value) < 1e-6);
    }
}

// The older record names the average's item; undoing a later deletion re-makes the item and
// the core points the older record at the new one. The new item is known by the core's number:
// the allocator may hand it the freed address, and then the older record already names it.
void tst_ChartUndoRun::olderRecordsNameTheNewItem()
{
    const int number = SystemNumber(m_average);
    void* instrument = m_base->GetHandle();
    m_chart->FindIndicator(m_average)->Select(true);
    CRGraphWidget::RunCommand(CommandFactory::AnyLineDel, 0, m_chart);
    QTest::keyClick(m_chart, Qt::Key_Delete);
    QVERIFY(!m_chart->FindIndicator(m_average));
    Undo();
    void* remade = nullptr;
    for (int i = 0; i < m_chart->GetIndicatorCount(); ++i) {
        void* handle = m_chart->GetIndicator(i)->GetHandle();
        if (handle != instrument && handle != m_rsi)
            remade = handle;
    }
    QVERIFY(remade);
    QVERIFY(SystemNumber(remade) != number);
    QCOMPARE(g_refreshes.empty(), remade == m_average);
    for (const coreUndoRefresh& refresh : g_refreshes) {
        void* old = refresh.oldObject.m_object;
        void* now = refresh.newObject.m_object;
        QCOMPARE(old, m_average);
        QCOMPARE(now, remade);
    }
    g_refreshes.clear();
    Undo();
    QVERIFY(!g_refreshes.empty());
    void* named = g_refreshes.front().oldObject.m_object;
    QCOMPARE(named, remade);
}

// As for an item: a re-made trend line is a new object of the drawing module, made through its
// creation record, and the core points the older record of its drag at it.
void tst_ChartUndoRun::olderRecordsNameTheNewStudy()
{
    m_study->SetSelected(true);
    const QPoint end = m_study->ScreenPoint(m_study->GetOutPoint(1));
    ChartCoreRun::Mouse(m_chart, QEvent::MouseButtonPress, end, Qt::LeftButton);
    ChartCoreRun::Mouse(m_chart, QEvent::MouseMove, end + QPoint(-60, 40), Qt::LeftButton);
    ChartCoreRun::Mouse(m_chart, QEvent::MouseButtonRelease, end + QPoint(-60, 40), Qt::NoButton);
    const lsPointShape dragged = m_study->GetPoint(1);
    void* old = m_study->GetObject();
    QTest::keyClick(m_chart, Qt::Key_Delete);
    QVERIFY(ChartCoreRun::Studies(m_base).empty());
    g_created.clear();
    Undo();
    std::vector<CRLineStudy*> studies = ChartCoreRun::Studies(m_base);
    QCOMPARE(int(studies.size()), 1);
    void* remade = studies.front()->GetObject();
    QCOMPARE(int(g_created.size()), 1);
    QCOMPARE(g_created.front(), remade);
    QCOMPARE(g_refreshes.empty(), remade == old);
    for (const coreUndoRefresh& refresh : g_refreshes) {
        void* from = refresh.oldObject.m_object;
        void* to = refresh.newObject.m_object;
        QCOMPARE(from, old);
        QCOMPARE(to, remade);
    }
    QCOMPARE(+studies.front()->GetPoint(1).time, +dragged.time);
    // The drag's record now names the new object, whose end goes back to its first place.
    Undo();
    studies = ChartCoreRun::Studies(m_base);
    QCOMPARE(int(studies.size()), 1);
    QCOMPARE(studies.front()->GetObject(), remade);
    QVERIFY(studies.front()->GetPoint(1).time != dragged.time);
}

// A move record of the study, written as the chart writes one: a point without "m_y" is
// skipped, a price of -1.0 is a price.
void tst_ChartUndoRun::moveKeepsAPriceOfMinusOne()
{
    const lsPointShape first = m_study->GetPoint(0);
    const lsPointShape second = m_study->GetPoint(1);
    coreCreateUndo request {};
    request.name[0] = u'm';
    request.ownerInterface = m_run->ChartInterface();
    request.ownerObject = m_chart;
    QCOMPARE(ZqTest::InProcessCore::Send(m_core.get(), CORE_CREATE_UNDO_START, P(&request), 1), 0);
    void* record = request.record;
    void* serializer = request.serializer;
    coreUndoAtom* entries = request.entries;
    QVERIFY(record && serializer && entries && request.count == 1);
    entries[0].m_if = m_core.Interface("LineStudies", "QUORVEL", "zqLineStudies");
    entries[0].m_object = m_study->GetObject();
    {
        CXMLWorkData root(m_core.get(), serializer, "Node", &ZqTest::InProcessCore::Send);
        std::unique_ptr<CXMLWorkData> node(root.createNode("Node", 1));
        node->writeInteger("ObjectType", 2);
        node->writeInteger("MoveLS", 1);
        node->writeInteger("nodeIndex", 0);
        node->writeInteger("ctrlPointCount", 2);
        auto point = [&](const lsPointShape& p, int64_t time, const double* value) {
            std::unique_ptr<CXMLWorkData> child(node->createNode("Node", 1));
            child->writeInteger("m_typePoint", p.state);
            child->writeInt64("m_xTime", time);
            if (value)
                child->writeDouble("m_y", *value, 8);
            child->writeParameters();
        };
        const double minusOne = -1.0;
        const double price = 1.25;
        point(first, first.time + 7200, nullptr);
        point(first, first.time, &minusOne);
        point(second, second.time - 3600, &price);
        node->writeParameters();
        root.writeParameters();
    }
    QCOMPARE(ZqTest::InProcessCore::Send(m_core.get(), CORE_CREATE_UNDO_STOP, P(record), 0), 0);
    Undo();
    // The points are packed: read by value.
    const lsPointShape now[2] = { m_study->GetPoint(0), m_study->GetPoint(1) };
    const double values[2] = { now[0].value, now[1].value };
    QCOMPARE(+now[0].time, +first.time);
    QCOMPARE(values[0], -1.0);
    QCOMPARE(+now[1].time, +(second.time - 3600));
    QCOMPARE(values[1], 1.25);
}

QTEST_MAIN(tst_ChartUndoRun)
#include "tst_chartundorun.moc"
