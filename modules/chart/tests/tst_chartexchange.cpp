// Chart object exchange through a real core of this process: a price series with the
// indicators computed on it as nested "Primitive" elements of a template or of the system
// tester's element, rebuilt on another chart.

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/mainwindowrecords.h"
#include "api/windowcomponentmessages.h"
#include "api/xmlmessages.h"
#include "api/xmlrecords.h"
#include "common/utf16/fixedutf16.h"
#include "framework/api/frameworkmessages.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/dialogs/cchooselayerdialog.h"
#include "modules/chart/groups/cindicatorcreator.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/module/crgraphmodule.h"
#include "modules/chart/templates/graphtemplate.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "testsupport/inprocesscore.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Runs xmllint and returns its standard output without surrounding white space. When the program
// cannot start or runs past ten seconds, the result is a marker text that equals no expected
// value, so the caller's comparison fails and shows the cause.
QString XPath(const QString& file, const QString& expression)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--xpath"), expression, file });
    if (!lint.waitForFinished(10000))
        return QStringLiteral("<xmllint did not finish>");
    return QString::fromUtf8(lint.readAllStandardOutput()).trimmed();
}

// Opening with WriteOnly truncates an existing file, and the QFile destructor flushes and closes
// it, so the text is complete on disk when this returns. A failed QVERIFY leaves only this helper;
// the test is marked as failed but its next line still runs.
void WriteFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

class tst_ChartExchange : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void templateRoundTrip();
    void templateLayerObjects();
    void twoLineIndicatorMadeOnce();
    void oldHandlesAndBadIndexes();
    void placingAddsAreas();
    void testerMessages_data();
    void testerMessages();

private:
    // Returns null when the module refuses the chart or its price series, so callers check the
    // result first. The fixture keeps the chart until cleanup.
    CRGraphWidget* NewChart(int mode, int viewType);
    QStringList Created();
    // Opens an XML document of the core for the path. Each one needs a matching Stop.
    void* Serializer(const QString& path);
    void Stop(void* serializer);
    // Sends a message to the chart module's interface with both pointers packed into the two
    // integer parameters. The module's answer comes back unchanged: the tests expect 0 for done
    // and 1 for refused.
    int ToChart(unsigned message, const void* p1, const void* p2)
    {
        return ZqTest::InProcessCore::Send(
            m_chartInterface, message, reinterpret_cast<ZQ_WPARAM>(p1), reinterpret_cast<ZQ_LPARAM>(p2));
    }

    // Declared before the core, so it is destroyed after it: the core's data folder exists for as
    // long as the core does.
    QTemporaryDir m_prefix;
    ZqTest::InProcessCore m_core;
    // Both interfaces are looked up once in initTestCase and shared by all tests, which neither
    // create nor release them.
    void* m_chartInterface = nullptr;
    void* m_indicators = nullptr;
    // The host widgets are handed to the module when a chart is created, so they must outlive the
    // charts in the list below.
    std::vector<std::unique_ptr<QWidget>> m_hosts;
    // Not owning pointers: a chart is destroyed by a message to the module, not by delete.
    std::vector<CRGraphWidget*> m_charts;
};

void tst_ChartExchange::initTestCase()
{
    // Checked first, because without xmllint every XPath call would return its marker text and the
    // failures would look like wrong templates.
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
        QFAIL("xmllint is not installed (package libxml2-utils)");
    m_core.SetDataPrefix(m_prefix.path());
    // Makes the log keep the bytes of each create request, which Created reads back later as a
    // coreDemandsIndicator. The size given here has to match the record type read there.
    m_core.log().copyRecord(CORE_CREATE_DPA_ITEM, sizeof(coreDemandsIndicator));
    QVERIFY(m_core.Load({ QStringLiteral(ZQ_PRICE_FIXTURE), QStringLiteral(ZQ_INDICATORS_FIXTURE),
                            QStringLiteral(ZQ_CHART_MODULE) },
                &ZqTest::InProcessCore::Record)
        >= 0);
    m_core.StartObjects();
    // The interfaces are asked for only after the modules are loaded and their objects started.
    m_chartInterface = m_core.Interface("Windowcomponent", "QUORVEL", "Graphics Vantor");
    m_indicators = m_core.Interface("ZQINDICATORS", "QUORVEL", "BinIndicators");
    QVERIFY(m_chartInterface && m_indicators);
    mwiLevelChanged level { 4, 1 };
    QCOMPARE(ToChart(MWI_LEVEL_CHANGED, &level, nullptr), 0);
    // The chooser answers -1 at once in place of a dialog, so that no test stops to wait for a
    // user. cleanupTestCase takes it out again.
    CChooseLayerDialog::SetChooser(
        [](const CRGraphArea*, int, const QString&) { return std::optional<int>(-1); });
}

void tst_ChartExchange::init()
{
    // Requests left over from an earlier test would otherwise be counted by this test's first
    // Created call.
    m_core.log().clear();
}

// The names of the items the modules asked the core for since the last look.
QStringList tst_ChartExchange::Created()
{
    QStringList names;
    // Taking the messages also removes them from the log, and they come in the order of sending.
    // Tests therefore call take and drop its result just before the step they want to watch, and
    // may compare the list including its order.
    for (const ZqTest::InProcessCore::Message& m : m_core.take(CORE_CREATE_DPA_ITEM)) {
        const coreDemandsIndicator request = m.as<coreDemandsIndicator>();
        names << Common::FixedUtf16Text(static_cast<const void*>(request.name.name), 255);
    }
    return names;
}

// QtTest calls this after each test function, a failed one too. The charts go first, through the
// module that made them, and the hosts after them; in the other order the message would name a
// chart whose host is already destroyed.
void tst_ChartExchange::cleanup()
{
    for (CRGraphWidget* chart : m_charts)
        ToChart(ZQ_WINDOW_COMPONENT_DELETE, chart, nullptr);
    m_charts.clear();
    m_hosts.clear();
}

void tst_ChartExchange::cleanupTestCase()
{
    CChooseLayerDialog::SetChooser(nullptr);
    m_core.Stop();
}

CRGraphWidget* tst_ChartExchange::NewChart(int mode, int viewType)
{
    // The host is stored before anything can fail, so each early return below still leaves it to
    // cleanup.
    m_hosts.push_back(std::make_unique<QWidget>());
    m_hosts.back()->resize(500, 400);
    // Mode 0 gives a plain chart and ZQWC_MODE_REPORT one for the system tester. The module writes
    // the new widget into the component field.
    zqwcCreateComponent create { m_hosts.back().get(), nullptr, nullptr, mode };
    if (ToChart(ZQ_WINDOW_COMPONENT_CREATE, &create, nullptr) != 0)
        return nullptr;
    auto* chart = static_cast<CRGraphWidget*>(create.component);
    // Listed before the price series is added: if that fails, the caller gets null but cleanup
    // still deletes the chart.
    m_charts.push_back(chart);
    if (!chart->AddPrimaryPrimitive(u"EURUSD", "Bid", namePeriod { 'I', 5, 0 }, "QUORVEL", viewType, nullptr))
        return nullptr;
    // The series is drawn as the view type asks: 1 candles, 3 a line.
    CRPrimitive* base = (*chart->GetIndicator(0))[0];
    base->GetDpa()->typeShowDataPoint = viewType;
    // The view type was written straight into the item's record, so the primitive has to sync with
    // it. testerMessages relies on this when it expects PRIMITIVE_CANDLES for view type 1.
    base->SyncInternalData();
    return chart;
}

void* tst_ChartExchange::Serializer(const QString& path)
{
    // The record starts zeroed, so the units after the copied path stay zero. At most 254 UTF-16
    // units are copied, two bytes each: a path of 300 units would be cut to 254, which is 508
    // bytes.
    coreSzCreate record {};
    std::memcpy(record.path, path.utf16(), size_t(std::min<qsizetype>(path.size(), 254)) * 2);
    ZqTest::InProcessCore::Send(m_core.get(), CORE_SZ_START, reinterpret_cast<ZQ_WPARAM>(&record), 0);
    // The core hands the new serializer back in the same record; it stays null if the core did not
    // set it, which the caller checks.
    return record.serializer;
}

void tst_ChartExchange::Stop(void* serializer)
{
    ZqTest::InProcessCore::Send(m_core.get(), CORE_SZ_STOP, reinterpret_cast<ZQ_WPARAM>(serializer), 0);
}

// A moving average on the price series and an oscillator on the average's line: three nested
// elements; applied to another chart they come back on its price series in their areas.
void tst_ChartExchange::templateRoundTrip()
{
    CRGraphWidget* source = NewChart(0, 3);
    QVERIFY(source);
    CRPrimitive* base = (*source->GetIndicator(0))[0];
    void* average
        = CIndicatorCreator(source).CreateIndicator(m_indicators, u"SMA", base, 0, nullptr, nullptr, false);
    QVERIFY(average);
    // CreateIndicator returns the handle of the item, not a line. The group is found by that
    // handle, and its first line becomes the input of the oscillator.
    CRPrimitive* averageLine = (*source->FindIndicator(average))[0];
    // Index -1 names no area, so the oscillator is not put beside the average; the count of two
    // below shows that it got an area of its own.
    source->SetCurrentArea(-1);
    void* oscillator = CIndicatorCreator(source).CreateIndicator(
        m_indicators, u"RSI", averageLine, 0, nullptr, nullptr, false);
    QVERIFY(oscillator);
    QCOMPARE(source->GetAreaCount(), 2);

    const QString path = m_prefix.filePath(QStringLiteral("three.tpl"));
    GraphTemplate::Create(*source, path, base, {});
    QCOMPARE(XPath(path, QStringLiteral("count(//Primitive)")), QStringLiteral("3"));
    QCOMPARE(XPath(path, QStringLiteral("count(/*/PrimitiveTree/Primitive/Primitive/Primitive)")),
        QStringLiteral("1"));
    QCOMPARE(
        XPath(path, QStringLiteral("string(/*/PrimitiveTree/Primitive/@bInstrument)")), QStringLiteral("1"));
    QCOMPARE(
        XPath(path,
            QStringLiteral(
                "string(/*/PrimitiveTree/Primitive/Primitive/HandleInfo/@sNameInstrument.m_szNameSymbol)")),
        QStringLiteral("SMA"));
    QCOMPARE(
        XPath(path, QStringLiteral("string(/*/PrimitiveTree/Primitive/Primitive/Primitive/@nAreaIndex)")),
        QStringLiteral("1"));
    // Handles are ids of the document: small numbers, the same item the same id.
    QCOMPARE(XPath(path, QStringLiteral("string(/*/PrimitiveTree/Primitive/@hHandle)")), QStringLiteral("1"));
    QCOMPARE(XPath(path, QStringLiteral("count(/*/PrimitiveTree/Primitive/Data)")), QStringLiteral("1"));

    CRGraphWidget* target = NewChart(0, 3);
    QVERIFY(target);
    CRPrimitive* targetBase = (*target->GetIndicator(0))[0];
    target->SetCurrentArea(-1);
    // Drops the SMA and RSI requests made for the source chart, which Created would otherwise list
    // again below.
    m_core.take(CORE_CREATE_DPA_ITEM);
    GraphTemplate::Apply(*target, path, targetBase);
    // The order matters: the average has to exist before the oscillator, which takes its line as
    // input.
    QCOMPARE(Created(), (QStringList { QStringLiteral("SMA"), QStringLiteral("RSI") }));
    // The price series at index 0 and the two re-made indicators, the average at 1 and the
    // oscillator at 2.
    QCOMPARE(target->GetIndicatorCount(), 3);
    const CRIndicator* sma = target->GetIndicator(1);
    const CRIndicator* rsi = target->GetIndicator(2);
    QCOMPARE((*sma)[0]->GetArea(), target->GetArea(0));
    QCOMPARE((*rsi)[0]->GetArea(), target->GetArea(1));
    // Each line in the layer it had on the source chart.
    QCOMPARE((*sma)[0]->GetLayer()->GetIndex(), averageLine->GetLayer()->GetIndex());
    QCOMPARE(
        (*rsi)[0]->GetLayer()->GetIndex(), (*source->FindIndicator(oscillator))[0]->GetLayer()->GetIndex());
    QCOMPARE(int(target->GetArea(0)->GetLayers().size()), int(source->GetArea(0)->GetLayers().size()));
    // The oscillator is computed from the re-made average's line.
    const std::vector<void*> path2 = [&] {
        // The core fills in up to 16 handles and sets the count. A negative count is taken as 0,
        // which leaves the vector empty and fails the check below before front is called.
        std::vector<void*> handles(16, nullptr);
        coreFullPathHandleDpa request { handles.data(), 16 };
        ZqTest::InProcessCore::Send(m_core.get(), CORE_GET_FULL_PATH_HANDLE,
            reinterpret_cast<ZQ_WPARAM>(rsi->GetHandle()), reinterpret_cast<ZQ_LPARAM>(&request));
        handles.resize(size_t(std::max(request.count, 0)));
        return handles;
    }();
    QVERIFY(!path2.empty());
    QCOMPARE(path2.front(), sma->GetHandle());
}

// Layer entries of a template: each "ObjHandle" is made once, computed on the given line, and
// its line moves to the place the entry names; a place outside the chart leaves it where it was
// made. The template stays as it was.
void tst_ChartExchange::templateLayerObjects()
{
    const QByteArray owner("InterfaceName=\"ZQINDICATORS\" ProviderName=\"QUORVEL\" "
                           "InterfaceObjectName=\"BinIndicators\" ObjectName=\"SMA\"");
    // Builds one layer entry. entry(7, 1, 0) is an SMA line with ObjHandle 7 that belongs in area
    // 1, layer 0.
    const auto entry = [&owner](int handle, int area, int layer) {
        return QByteArray("<Primitive><Node ObjectType=\"1\" ObjectLineIndex=\"0\" ") + owner
            + " ObjHandle=\"" + QByteArray::number(handle) + "\" nArea=\"" + QByteArray::number(area)
            + "\" nLayer=\"" + QByteArray::number(layer) + "\"/></Primitive>";
    };
    // The four entries stand in the second layer of area 0, but their place comes from their own
    // attributes. Handle 7 appears twice and is made once. Handle 8 names area 5 of a template
    // with two areas, and handle 9 names layer 4 of an area with two layers, so neither of these
    // is moved. That makes three averages, of which one moves.
    const QByteArray text = "<IndicatorTemplates AreaCount=\"2\"><Area LayerCount=\"2\"><Layer/><Layer>"
        + entry(7, 1, 0) + entry(7, 1, 0) + entry(8, 5, 0) + entry(9, 0, 4)
        + "</Layer></Area><Area LayerCount=\"1\"><Layer/></Area></IndicatorTemplates>";
    const QString path = m_prefix.filePath(QStringLiteral("layers.tpl"));
    WriteFile(path, text);
    CRGraphWidget* target = NewChart(0, 3);
    QVERIFY(target);
    CRPrimitive* base = (*target->GetIndicator(0))[0];
    m_core.take(CORE_CREATE_DPA_ITEM);
    GraphTemplate::Apply(*target, path, base);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte for byte: applying must not write anything back into the user's template.
    QCOMPARE(file.readAll(), text);
    QCOMPARE(
        Created(), (QStringList { QStringLiteral("SMA"), QStringLiteral("SMA"), QStringLiteral("SMA") }));
    QCOMPARE(target->GetAreaCount(), 2);
    // The price series and one average each for the handles 7, 8 and 9.
    QCOMPARE(target->GetIndicatorCount(), 4);
    const CRPrimitive* moved = (*target->GetIndicator(1))[0];
    QCOMPARE(moved->GetLayer(), target->GetArea(1)->GetLayers().front());
    QCOMPARE(moved->GetLayer()->FindPrimitive(moved), 0);
    // Indicators 2 and 3 come from handles 8 and 9, whose places do not exist, so they stay in the
    // layer of the series they were made on.
    for (int i : { 2, 3 }) {
        const CRPrimitive* kept = (*target->GetIndicator(i))[0];
        QCOMPARE(kept->GetLayer(), base->GetLayer());
    }
    // Each average is computed on the chart's own series.
    for (int i = 1; i <= 3; ++i) {
        std::vector<void*> handles(16, nullptr);
        coreFullPathHandleDpa request { handles.data(), 16 };
        ZqTest::InProcessCore::Send(m_core.get(), CORE_GET_FULL_PATH_HANDLE,
            reinterpret_cast<ZQ_WPARAM>(target->GetIndicator(i)->GetHandle()),
            reinterpret_cast<ZQ_LPARAM>(&request));
        // Without this check a request that found nothing would leave the null handle at the front
        // and the comparison would not tell why.
        QVERIFY(request.count >= 1);
        QCOMPARE(handles.front(), base->GetIndicator()->GetHandle());
    }
}

// A template stores one element per line, so an indicator with two lines appears as two sibling
// elements. Applying it must still ask the core for the item once and put both lines into a single
// group.
void tst_ChartExchange::twoLineIndicatorMadeOnce()
{
    CRGraphWidget* source = NewChart(0, 3);
    QVERIFY(source);
    CRPrimitive* base = (*source->GetIndicator(0))[0];
    QVERIFY(CIndicatorCreator(source).CreateIndicator(
        m_indicators, u"Ichimoku", base, 0, nullptr, nullptr, false));
    const QString path = m_prefix.filePath(QStringLiteral("two.tpl"));
    GraphTemplate::Create(*source, path, base, {});
    QCOMPARE(XPath(path, QStringLiteral("count(/*/PrimitiveTree/Primitive/Primitive)")), QStringLiteral("2"));

    CRGraphWidget* target = NewChart(0, 3);
    QVERIFY(target);
    m_core.take(CORE_CREATE_DPA_ITEM);
    GraphTemplate::Apply(*target, path, (*target->GetIndicator(0))[0]);
    QCOMPARE(Created(), (QStringList { QStringLiteral("Ichimoku") }));
    QCOMPARE(target->GetIndicatorCount(), 2);
    QCOMPARE(target->GetIndicator(1)->GetCount(), 2);
}

// Handles of an older file are plain 32-bit numbers; a node naming area or layer 16 or more, or an owner
// other than the indicators module, makes nothing.
void tst_ChartExchange::oldHandlesAndBadIndexes()
{
    // The two marks are filled in by the lambda below; the owner names are real ones there, so
    // that a call can replace them too.
    const QByteArray info
        = "<HandleInfo sNameInterface.nameIntreface=\"ZQINDICATORS\" sNameInterface.nameProvider=\"QUORVEL\" "
          "sNameInterface.nameObject=\"BinIndicators\" sNameInstrument.m_szNameSymbol=\"%1\" "
          "sPrimName=\"%2\"/>";
    // Builds one nested element. The defaults name a valid owner and layer, so each call below can
    // spoil a single value. The replacements work on a copy of the info text only, and the same
    // number serves as line handle and indicator handle.
    auto child = [&](const char* handle, int area, const char* name, const char* owner = "ZQINDICATORS",
                     const char* provider = "QUORVEL", int layer = 0) {
        QByteArray text = "<Primitive nAreaIndex=\"" + QByteArray::number(area) + "\" nLayerIndex=\""
            + QByteArray::number(layer) + "\" hHandle=\"" + handle + "\" hIndHandle=\"" + handle
            + "\" bInstrument=\"0\">"
            + QByteArray(info)
                  .replace("%1", name)
                  .replace("%2", "")
                  .replace("ZQINDICATORS", owner)
                  .replace("QUORVEL", provider)
            + "<Data/></Primitive>";
        return text;
    };
    // Only the first child can be made. RSI names area 16, ATR another interface, MACD another
    // provider and CCI layer 16. The handles are signed decimals, so the root's may be negative.
    const QByteArray text
        = "<IndicatorTemplates><PrimitiveTree><Primitive hHandle=\"-1412567295\" bInstrument=\"1\">"
          "<HandleInfo/><Data/>"
        + child("305419896", 0, "SMA") + child("-559038737", 16, "RSI")
        + child("4660", 0, "ATR", "LineStudies") + child("4661", 0, "MACD", "ZQINDICATORS", "NOBODY")
        + child("4662", 0, "CCI", "ZQINDICATORS", "QUORVEL", 16)
        + "</Primitive></PrimitiveTree></IndicatorTemplates>";
    const QString path = m_prefix.filePath(QStringLiteral("old.tpl"));
    WriteFile(path, text);
    CRGraphWidget* target = NewChart(0, 3);
    QVERIFY(target);
    m_core.take(CORE_CREATE_DPA_ITEM);
    GraphTemplate::Apply(*target, path, (*target->GetIndicator(0))[0]);
    QCOMPARE(Created(), (QStringList { QStringLiteral("SMA") }));
    // The refused area index 16 must not add areas to the chart either.
    QCOMPARE(target->GetAreaCount(), 1);
    // An owner that is not loaded leaves its mark for the template's caller.
    QVERIFY(target->IsMissingModule());
}

// A line stored in area 2 of a one-area chart of share s: two areas are added, the shares
// become s/2, s/4 and s/4, and the line goes into the last.
void tst_ChartExchange::placingAddsAreas()
{
    CRGraphWidget* source = NewChart(0, 3);
    QVERIFY(source);
    CRPrimitive* base = (*source->GetIndicator(0))[0];
    QVERIFY(
        CIndicatorCreator(source).CreateIndicator(m_indicators, u"SMA", base, 0, nullptr, nullptr, false));
    const QString path = m_prefix.filePath(QStringLiteral("areas.tpl"));
    GraphTemplate::Create(*source, path, base, {});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    const QByteArray key = "nAreaIndex=\"0\"";
    // The first match belongs to the price series and the second to the SMA nested in it.
    // Searching from one past the first match finds the second; with fewer than two matches the
    // result is -1 and the check below fails.
    const int child = int(text.indexOf(key, text.indexOf(key) + 1));
    QVERIFY(child > 0);
    text.replace(child, key.size(), "nAreaIndex=\"2\"");
    WriteFile(path, text);

    CRGraphWidget* target = NewChart(0, 3);
    QVERIFY(target);
    QCOMPARE(target->GetAreaCount(), 1);
    // Read before applying, since adding areas changes the share of this one.
    const float share = target->GetArea(0)->GetHeightFraction();
    GraphTemplate::Apply(*target, path, (*target->GetIndicator(0))[0]);
    QCOMPARE(target->GetAreaCount(), 3);
    // Each new area takes half of the last one: a share of 1 becomes 1/2 and 1/2, then 1/2, 1/4
    // and 1/4. The sum stays the same.
    QCOMPARE(target->GetArea(0)->GetHeightFraction(), share / 2);
    QCOMPARE(target->GetArea(1)->GetHeightFraction(), share / 4);
    QCOMPARE(target->GetArea(2)->GetHeightFraction(), share / 4);
    QCOMPARE((*target->GetIndicator(1))[0]->GetArea(), target->GetArea(2));
}

void tst_ChartExchange::testerMessages_data()
{
    // Every row pastes the same element. Modes 0 and 2 re-make the average; mode 1 and an unknown
    // mode make nothing, yet the paste still answers 0.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("created");
    QTest::newRow("instrument chain") << 0 << QStringList { QStringLiteral("SMA") };
    QTest::newRow("tester chain") << 1 << QStringList();
    QTest::newRow("both") << 2 << QStringList { QStringLiteral("SMA") };
    QTest::newRow("unknown") << 7 << QStringList();
}

// 3184 on a tester chart with one candle series fills the element; 3185 rebuilds it on another
// by the paste mode. Charts outside the tester's mode, or without one candle series, answer 1.
void tst_ChartExchange::testerMessages()
{
    QFETCH(int, mode);
    QFETCH(QStringList, created);
    CRGraphWidget* source = NewChart(ZQWC_MODE_REPORT, 1);
    QVERIFY(source);
    CRPrimitive* base = (*source->GetIndicator(0))[0];
    QCOMPARE(int(base->GetType()), int(PRIMITIVE_CANDLES));
    QVERIFY(
        CIndicatorCreator(source).CreateIndicator(m_indicators, u"SMA", base, 0, nullptr, nullptr, false));

    const QString path = m_prefix.filePath(QStringLiteral("tester.xml"));
    void* serializer = Serializer(path);
    QVERIFY(serializer);
    // The element works on the open document of the serializer, through the core's own send
    // function, and is the "Tester" root looked up at the end.
    CXMLWorkData element(m_core.get(), serializer, "Tester", &ZqTest::InProcessCore::Send);
    coreStCopyPasteData record {};
    // One record serves all the messages below: the copy fills the element behind this node and
    // the pastes read it, so the serializer has to stay open until the last of them.
    element.fillNodeData(record.node);
    record.mode = mode;
    QCOMPARE(ToChart(CORE_ST_COPY_FOR_GRAPH_DATA, source, &record), 0);
    // This chart has the candle series but not the tester's mode; the next one has the mode but a
    // line series. Each breaks just one of the two conditions.
    CRGraphWidget* plain = NewChart(0, 1);
    QVERIFY(plain);
    QCOMPARE(ToChart(CORE_ST_COPY_FOR_GRAPH_DATA, plain, &record), 1);
    CRGraphWidget* lines = NewChart(ZQWC_MODE_REPORT, 3);
    QVERIFY(lines);
    QCOMPARE(ToChart(CORE_ST_COPY_FOR_GRAPH_DATA, lines, &record), 1);

    CRGraphWidget* target = NewChart(ZQWC_MODE_REPORT, 1);
    QVERIFY(target);
    // Drops the request for the source chart's average, so that only the paste is seen.
    m_core.take(CORE_CREATE_DPA_ITEM);
    QCOMPARE(ToChart(CORE_ST_PASTE_FOR_GRAPH_DATA, target, &record), 0);
    QCOMPARE(Created(), created);
    QCOMPARE(target->GetIndicatorCount(), 1 + int(created.size()));
    QCOMPARE(ToChart(CORE_ST_PASTE_FOR_GRAPH_DATA, plain, &record), 1);
    // The file is examined only after the serializer is stopped; until then the document belongs
    // to the core.
    Stop(serializer);
    QCOMPARE(XPath(path, QStringLiteral("count(/Tester/Primitive/Primitive)")), QStringLiteral("1"));
}

// The test class is declared in a .cpp file, so its moc output has to be included below for the
// Q_OBJECT code to be built.
QTEST_MAIN(tst_ChartExchange)
#include "tst_chartexchange.moc"
