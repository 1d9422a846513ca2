/*
 * Runs the shell's component hosts against an in-process core that records the messages sent
 * through it, and checks those messages, the hosts' widgets and the XML they save and load. The
 * ZQ_*_MODULE macro of the build decides which module serves its own component; a fixture module
 * answers for the other window names, and initTestCase and hostLife_data branch on the same macro
 * and have to agree. initTestCase sets up files, environment and core once, in that order, and the
 * tests share the core through g_kit. Where the fixture serves the component, its own text log is
 * a second witness of what reached it.
 */
#include "api/coremessages.h"
#include "api/dataitemmessages.h"
#include "api/registrymessages.h"
#include "api/windowcomponentmessages.h"
#include "common/utf16/fixedutf16.h"
#include "framework/module/moduleexports.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/shell/hosts/graphmodulewidget.h"
#include "modules/shell/hosts/simplemodulewidget.h"
#include "modules/shell/mainwindow/widgets/controlhelper.h"
#include "testsupport/inprocesscore.h"
#include "testsupport/testmetadata.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// The test program's own module, just enough for InitializeWrap in initTestCase: it answers each
// message with 1 and its initialisation does nothing and returns 0.
class HostTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("HostTestModule");
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 1; }
    int DoInitialize(bool) override { return 0; }
};

// Borrowed from g_kit and valid only between the end of initTestCase and cleanupTestCase, which
// sets it back to null.
void* g_core = nullptr;
// Owns the core for the whole run. cleanupTestCase resets it, so the modules go down while the
// application object of QTEST_MAIN still exists and not during static destruction.
std::unique_ptr<ZqTest::InProcessCore> g_kit;

// What a data source request held when it went out: its count and its first item.
struct SourceRequest
{
    // Starts at -1, so a request that was never filled in differs from one that was sent with no
    // items.
    int32_t count = -1;
    zqwcDataSourceItem first {};
};

// Called by the message record for ZQ_WINDOW_COMPONENT_ADD_MDPA. The list behind p2 belongs to the
// sender and may be gone when the test looks, so its content is copied into bytes here; chartHosts
// turns them back with as<SourceRequest>().
QByteArray CopySourceRequest(ZQ_WPARAM, ZQ_LPARAM p2)
{
    const auto* list = reinterpret_cast<const zqwcDataSourceList*>(p2);
    if (!list)
        return QByteArray();
    SourceRequest request;
    request.count = list->count;
    // One item is copied whatever the count says, so the list has to hold at least one; chartHosts
    // expects a count of exactly 1.
    std::memcpy(static_cast<void*>(&request.first), list->items, sizeof request.first);
    return QByteArray(reinterpret_cast<const char*>(&request), int(sizeof request));
}

coreNameInstrument Instrument(const QString& name)
{
    coreNameInstrument key;
    // Zeroing the key first leaves nothing indeterminate in it, neither behind a short name nor in
    // padding between the fields.
    std::memset(&key, 0, sizeof key);
    Common::SetFixedUtf16Text(key.name, name);
    // The same period for each key. chartHosts replaces it in one key to show that the period
    // plays no part in IsEqual.
    key.period = { 'I', 5, 0 };
    return key;
}

// Counts the resize events a widget receives.
class ResizeCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The filter only counts: returning false below lets the event go on to the widget, so the
        // host still reacts to it.
        if (event->type() == QEvent::Resize)
            ++count;
        return false;
    }
};

// The names come in document order. Callers run readParameters() on the node first, so that
// children added by a save are among those walked.
QStringList Names(CXMLWorkData& node)
{
    QStringList names;
    for (auto it = node.BeginChildren(); it != node.EndChildren(); ++it)
        names << it->name;
    return names;
}

} // namespace

ZQ_DECLARE_MODULE(HostTestModule)

class tst_ComponentHosts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // QtTest runs this before each test function and each data row, so message counts do not carry
    // over from an earlier row.
    void init() { g_kit->log().clear(); }
    void hostLife_data();
    void hostLife();
    void saveAndLoad_data();
    void saveAndLoad();
    void saveCreatesOneComponent();
    void chartHosts();
    void captionOfNothing();

private:
    // Interface and provider are fixed and only the name varies; the same three values make up the
    // head of a saved "Component". Tests that check messages by position clear the log after this
    // call.
    void* Handle(const char* name) const
    {
        return CCoreModuleWrapper().CoreGetInterface("Windowcomponent", "QUORVEL", name);
    }
    QStringList Log() const
    {
        // A file that cannot be opened reads as an empty log, which is why ClearLog may simply
        // delete it. Skipping empty parts drops the piece behind the last newline.
        QFile file(m_dir.filePath(QStringLiteral("fixture.log")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    void ClearLog() const { QFile::remove(m_dir.filePath(QStringLiteral("fixture.log"))); }

    // Everything the run writes lies here: the core's etc folder, the fixture's log and the saved
    // XML files. The folder goes away with the test object.
    QTemporaryDir m_dir;
    // Looked up once in initTestCase; chartHosts expects the chart's data source request to carry
    // this same handle.
    void* m_priceSource = nullptr;
};

// Files and environment variables come before Load(), so that modules find them from their first
// call on. The data prefix and the copying record are also set on the core before any module is
// loaded.
void tst_ComponentHosts::initTestCase()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("etc"));
    QVERIFY(QFile::copy(
        QStringLiteral(ZQ_GAME_FOLDER "/GMData.qgf"), m_dir.filePath(QStringLiteral("etc/GMData.qgf"))));
    QFile config(m_dir.filePath(QStringLiteral("etc/gm.cfg")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // The data file is named without a folder, as it lies next to this config in etc.
    config.write("<File><GMFile FileName=\"GMData.qgf\"/></File>\n");
    config.close();
#if defined(ZQ_CHART_MODULE)
    // The chart module serves "Graphics Vantor", the fixture the other names.
    qputenv("ZQ_FIXTURE_COMPONENTS", "QuoteVantorTable,TradeTable,zqNewsVantor,NewsPanel,DealingVantor");
#elif defined(ZQ_NEWS_MODULE)
    // The news module serves "zqNewsVantor", the fixture the other names; its news servers are
    // a closed local port.
    qputenv("ZQ_FIXTURE_COMPONENTS", "Graphics Vantor,QuoteVantorTable,TradeTable,NewsPanel,DealingVantor");
    QFile transport(m_dir.filePath(QStringLiteral("etc/transport.cfg")));
    QVERIFY(transport.open(QIODevice::WriteOnly));
    transport.write("<File><News_Server><First Address=\"127.0.0.1\" Port=\"9\"/>"
                    "<Second Address=\"127.0.0.1\" Port=\"9\"/></News_Server></File>\n");
    transport.close();
#elif defined(ZQ_QUOTES_MODULE)
    // The quotes and trade table modules serve their tables, the fixture the other names.
    qputenv("ZQ_FIXTURE_COMPONENTS", "Graphics Vantor,zqNewsVantor,NewsPanel,DealingVantor");
#elif defined(ZQ_NEWSPANEL_MODULE)
    // The news viewer serves "NewsPanel", the fixture the other names.
    qputenv(
        "ZQ_FIXTURE_COMPONENTS", "Graphics Vantor,QuoteVantorTable,TradeTable,zqNewsVantor,DealingVantor");
#else
    // The dealing desk serves "DealingVantor", the fixture the other names.
    qputenv("ZQ_FIXTURE_COMPONENTS", "Graphics Vantor,QuoteVantorTable,TradeTable,zqNewsVantor,NewsPanel");
#endif
    // Asks the fixture for a price source besides its window components; the CANDLE lookup at the
    // end of this function has to find one.
    qputenv("ZQ_FIXTURE_PRICE_SOURCE", "1");
    qputenv("ZQ_FIXTURE_LOG", m_dir.filePath(QStringLiteral("fixture.log")).toLocal8Bit());
    // The fixture and the arena module load in each build, and the branch below adds the module
    // under test, or two of them for quotes and trade table. A name served by an added module is
    // left out of ZQ_FIXTURE_COMPONENTS above, so one name is not offered twice.
    QStringList modules { QStringLiteral(ZQ_FIXTURE_DIR "/libShellComponentFixture.so"),
        QStringLiteral(ZQ_ARENA_MODULE) };
#if defined(ZQ_CHART_MODULE)
    modules << QStringLiteral(ZQ_CHART_MODULE);
#elif defined(ZQ_NEWS_MODULE)
    modules << QStringLiteral(ZQ_NEWS_MODULE);
#elif defined(ZQ_QUOTES_MODULE)
    modules << QStringLiteral(ZQ_QUOTES_MODULE) << QStringLiteral(ZQ_TRADETABLE_MODULE);
#elif defined(ZQ_NEWSPANEL_MODULE)
    modules << QStringLiteral(ZQ_NEWSPANEL_MODULE);
#else
    modules << QStringLiteral(ZQ_DEALDESK_MODULE);
#endif
    g_kit = std::make_unique<ZqTest::InProcessCore>();
    g_kit->SetDataPrefix(m_dir.path());
    // Set before Load(), so that no request can go out while only its raw pointer would be
    // recorded.
    g_kit->log().copyRecord(ZQ_WINDOW_COMPONENT_ADD_MDPA, &CopySourceRequest);
    QVERIFY(g_kit->Load(modules) >= 0);
    g_kit->StartObjects();
    g_core = g_kit->get();
    // The hosts are compiled into this program, so its module needs the core as well.
    // CCoreModuleWrapper is used without naming a core, which is why the first lookup comes after
    // this call. Record is the same send function that the XML nodes get in the tests.
    QCOMPARE(GetModule()->InitializeWrap(&ZqTest::InProcessCore::Record, g_core, nullptr), 0);
    m_priceSource = CCoreModuleWrapper().CoreGetInterface("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
    QVERIFY(m_priceSource);
}

void tst_ComponentHosts::cleanupTestCase()
{
    g_kit.reset();
    g_core = nullptr;
}

// The fixture column tells the tests whether the fixture serves the name, and so whether its log
// and its "State" can be checked. Its captions are built from the name: "TradeTable" gives
// "Fixture TradeTable". Each build ends up with seven rows: the six window names, real or fixture,
// and the game server.
void tst_ComponentHosts::hostLife_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("fixture");
#if defined(ZQ_CHART_MODULE)
    QTest::newRow("chart window") << QByteArray("Graphics Vantor") << QStringLiteral("Chart window") << false;
    // Each branch supplies only the loop head; the shared body is the single newRow statement
    // after the #endif, so no other statement may come between them.
    for (const char* name :
        { "QuoteVantorTable", "TradeTable", "zqNewsVantor", "NewsPanel", "DealingVantor" })
#elif defined(ZQ_NEWS_MODULE)
    QTest::newRow("news window") << QByteArray("zqNewsVantor") << QStringLiteral("News") << false;
    for (const char* name :
        { "Graphics Vantor", "QuoteVantorTable", "TradeTable", "NewsPanel", "DealingVantor" })
#elif defined(ZQ_QUOTES_MODULE)
    QTest::newRow("quotes table") << QByteArray("QuoteVantorTable") << QStringLiteral("Table") << false;
    QTest::newRow("trade table") << QByteArray("TradeTable") << QStringLiteral("Trade Table") << false;
    for (const char* name : { "Graphics Vantor", "zqNewsVantor", "NewsPanel", "DealingVantor" })
#elif defined(ZQ_NEWSPANEL_MODULE)
    QTest::newRow("news panel") << QByteArray("NewsPanel") << QStringLiteral("NewsPanel") << false;
    for (const char* name :
        { "Graphics Vantor", "QuoteVantorTable", "TradeTable", "zqNewsVantor", "DealingVantor" })
#else
    QTest::newRow("dealing window") << QByteArray("DealingVantor") << QStringLiteral("Trading Platform")
                                    << false;
    for (const char* name :
        { "Graphics Vantor", "QuoteVantorTable", "TradeTable", "zqNewsVantor", "NewsPanel" })
#endif
        QTest::newRow(name) << QByteArray(name) << QStringLiteral("Fixture ") + QLatin1String(name) << true;
    // Not among the fixture's names in any build, so this row is always checked against a real
    // module.
    QTest::newRow("game server window")
        << QByteArray("GameModeServer") << QStringLiteral("ZA Dudivo") << false;
}

// Create, name, resize with every resize event, delete with the component.
void tst_ComponentHosts::hostLife()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, caption);
    QFETCH(bool, fixture);
    void* handle = Handle(name.constData());
    QVERIFY(handle);
    ClearLog();
    // Cleared after the handle lookup, so that messages()[0] below is the first message the host
    // itself sends.
    g_kit->log().clear();
    QWidget top;
    top.resize(320, 240);
    ResizeCounter resizes;
    // On the heap because the test deletes it halfway. Until then top is its parent and frees it
    // if a failed check returns early.
    auto* host = new Gui::SimpleModuleWidget(handle, &top);
    host->installEventFilter(&resizes);
    // The constructor sends exactly two messages, create and then the name query, and the answer
    // to the second becomes the window title.
    QCOMPARE(g_kit->messages().size(), size_t(2));
    QCOMPARE(g_kit->messages()[0].message, ZQ_WINDOW_COMPONENT_CREATE);
    QCOMPARE(g_kit->messages()[1].message, ZQ_WINDOW_COMPONENT_GET_UNAME);
    QCOMPARE(host->windowTitle(), caption);
    // The handle is the module's own; the quotes table's is not its widget, so the widget is
    // found among the host's children.
    void* componentHandle = host->GetComponent();
    QVERIFY(componentHandle);
    QWidget* component = nullptr;
    for (auto* child : host->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child != host->GetModuleToolBar() && !component)
            component = child;
    QVERIFY(component);
    QCOMPARE(component->parentWidget(), host);
    QVERIFY(host->GetModuleToolBar());
    QCOMPARE(host->GetModuleToolBar()->parentWidget(), host);
    QVERIFY(host->layout());

    // Qt holds back the resize event of a hidden widget until it is shown. So 300x200 arrives with
    // top.show() and 310x220 at once afterwards, which makes the two events counted below.
    host->resize(300, 200);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    host->resize(310, 220);
    QCOMPARE(resizes.count, 2);
    // One message per resize event, sent to the module's handle; p1 says which component is meant.
    QCOMPARE(g_kit->count(ZQ_WINDOW_COMPONENT_RESIZE, handle), resizes.count);
    QCOMPARE(g_kit->messages().back().p1, reinterpret_cast<ZQ_WPARAM>(componentHandle));
    // The component gets the full size of the host, so the toolbar takes no space away from it.
    QCOMPARE(component->size(), QSize(310, 220));
    // internalWinId() only reports a native window, while winId() would create one. Host,
    // component and toolbar all have to stay non-native widgets.
    QVERIFY(!host->internalWinId());
    QVERIFY(!component->internalWinId());
    QVERIFY(!host->GetModuleToolBar()->internalWinId());

    // QPointer turns null when its widget is destroyed, so it can be asked after the delete
    // whether the component went with its host.
    QPointer<QWidget> watched(component);
    delete host;
    QCOMPARE(g_kit->messages().back().message, ZQ_WINDOW_COMPONENT_DELETE);
    QCOMPARE(g_kit->messages().back().p1, reinterpret_cast<ZQ_WPARAM>(componentHandle));
    QVERIFY(watched.isNull());
    // The fixture logs a line for each message in order of arrival. With two resize events the
    // list has five lines: two for the constructor, two for the resizes and one for the delete.
    if (fixture) {
        QStringList expected { name + " 5003 toolbar=1", name + " 5022" };
        for (int i = 0; i < resizes.count; ++i)
            expected << name + " 5005 1";
        expected << name + " 5004 1";
        QCOMPARE(Log(), expected);
    }
}

// Same rows as hostLife; the caption column is simply not fetched.
void tst_ComponentHosts::saveAndLoad_data()
{
    hostLife_data();
}

// The first "Component" of the host's head is cleared and written; a second one of the same
// head and one of another head stay as they were.
void tst_ComponentHosts::saveAndLoad()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, fixture);
    void* handle = Handle(name.constData());
    // The row's name is part of the file name, so no row opens the file of another.
    const QString path = m_dir.filePath(QStringLiteral("save-%1.xml").arg(QString::fromLatin1(name)));
    CCoreModuleWrapper core;
    void* serializer = core.CoreSzStart(path);
    QVERIFY(serializer);
    {
        // The nodes and the host live in this inner block, so they are gone before CoreSzStop
        // closes the serializer they work on.
        CXMLWorkData root(g_core, serializer, "MainWindow", &ZqTest::InProcessCore::Record);
        std::unique_ptr<CXMLWorkData> frame(root.createNode("Frame", 1));
        std::unique_ptr<CXMLWorkData> other(frame->createNode("Component", 1));
        // Same interface and provider as the host's head and only another name, so Save has to
        // compare the name too to leave this node alone.
        other->writeString("FInterface", "Windowcomponent");
        other->writeString("FProvider", "QUORVEL");
        other->writeString("FName", "Other");
        other->writeString("Keep", "1");
        other->writeParameters();
        // Both nodes carry the host's own head and differ by their mark. Save has to take the
        // first, so "Stale" vanishes and "Second" survives.
        for (const char* mark : { "Stale", "Second" }) {
            std::unique_ptr<CXMLWorkData> same(frame->createNode("Component", 1));
            same->writeHeadNode(handle);
            same->writeString(mark, "1");
            same->writeParameters();
        }
        // Rereads the frame, so that the three children just written are known to it when Save
        // searches them.
        frame->readParameters();

        Gui::SimpleModuleWidget host(handle);
        ClearLog();
        g_kit->log().clear();
        host.Save(*frame);
        QVERIFY(g_kit->count(CORE_GET_INFO_INTERFACE, g_core) >= 1);
        // One request, although two nodes match the head.
        QCOMPARE(g_kit->count(CORE_SAVE_REQUEST, handle), 1);
        frame->readParameters();
        QCOMPARE(Names(*frame), QStringList({ "Component", "Component", "Component" }));
        // The iterator is moved on in place by the two ++it below, so first, saved and second are
        // the children in document order.
        auto it = frame->BeginChildren();
        QString childName;
        std::shared_ptr<CXMLWorkData> first = frame->GetChild(it, childName);
        QCOMPARE(first->readString("Keep", QString()), QStringLiteral("1"));
        std::shared_ptr<CXMLWorkData> saved = frame->GetChild(++it, childName);
        QCOMPARE(saved->readString("FName", QString()), QString::fromLatin1(name));
        // The default comes back only when the attribute is missing, so "gone" proves that the old
        // content was cleared.
        QCOMPARE(saved->readString("Stale", QStringLiteral("gone")), QStringLiteral("gone"));
        // The fixture writes "1" on the first save of a component and counts up from there, as
        // chartHosts shows. The real modules write no "State".
        QCOMPARE(saved->readString("State", QString()), fixture ? QStringLiteral("1") : QString());
#ifdef ZQ_QUOTES_MODULE
        // The quotes table keeps its state in a "Table" node, the trade table keeps nothing.
        if (!fixture) {
            saved->readParameters();
            QCOMPARE(Names(*saved), name == "QuoteVantorTable" ? QStringList({ "Table" }) : QStringList());
        }
#endif
        std::shared_ptr<CXMLWorkData> second = frame->GetChild(++it, childName);
        QCOMPARE(second->readString("Second", QString()), QStringLiteral("1"));
        QVERIFY(host.IsSerializingNode(*saved));
        QVERIFY(!host.IsSerializingNode(*first));

        g_kit->log().clear();
        host.Load(*frame);
        // Load, like Save, addresses one node only, and the fixture gets back the "1" it saved.
        QCOMPARE(g_kit->count(CORE_LOAD_REQUEST, handle), 1);
        if (fixture) {
            QVERIFY(Log().contains(name + " 3021 state=1"));
            QVERIFY(Log().contains(name + " 3020 state=1"));
        }
        // Nothing to load from a node without the host's "Component".
        g_kit->log().clear();
        // The node has no "Component" child. The count names no receiver, so a request to any
        // module would show up.
        host.Load(*other);
        QCOMPARE(g_kit->count(CORE_LOAD_REQUEST), 0);
    }
    QVERIFY(core.CoreSzStop(serializer));
}

// The first save into an empty node creates the element and the second has to find it again; if it
// did not, there would be two.
void tst_ComponentHosts::saveCreatesOneComponent()
{
    void* handle = Handle("QuoteVantorTable");
    CCoreModuleWrapper core;
    void* serializer = core.CoreSzStart(m_dir.filePath(QStringLiteral("one.xml")));
    QVERIFY(serializer);
    {
        CXMLWorkData root(g_core, serializer, "MainWindow", &ZqTest::InProcessCore::Record);
        Gui::SimpleModuleWidget host(handle);
        host.Save(root);
        root.readParameters();
        QCOMPARE(Names(root), QStringList({ "Component" }));
        host.Save(root);
        root.readParameters();
        QCOMPARE(Names(root), QStringList({ "Component" }));
    }
    QVERIFY(core.CoreSzStop(serializer));
}

// Two charts under one node: one element each, told apart by "Instrument"; each loads its own.
void tst_ComponentHosts::chartHosts()
{
#ifdef ZQ_CHART_MODULE
    QSKIP("the two-chart node is told apart by the fixture's state");
#endif
    void* chart = Handle("Graphics Vantor");
    CCoreModuleWrapper core;
    void* serializer = core.CoreSzStart(m_dir.filePath(QStringLiteral("charts.xml")));
    QVERIFY(serializer);
    {
        CXMLWorkData root(g_core, serializer, "MainWindow", &ZqTest::InProcessCore::Record);
        // The chart host takes its title from the caller instead of the module, and its
        // constructor ends by asking the component to add a data source for the instrument.
        Gui::GraphModuleWidget euro(chart, Instrument(QStringLiteral("EUR/USD")), QStringLiteral("Euro"));
        QCOMPARE(euro.windowTitle(), QStringLiteral("Euro"));
        QCOMPARE(g_kit->messages().back().message, ZQ_WINDOW_COMPONENT_ADD_MDPA);
        QCOMPARE(g_kit->messages().back().p1, reinterpret_cast<ZQ_WPARAM>(euro.GetComponent()));
        const SourceRequest request = g_kit->messages().back().as<SourceRequest>();
        // The packed item's field is copied out, never bound to a reference.
        void* const dataSource = request.first.dataSource;
        QCOMPARE(request.count, 1);
        QCOMPARE(dataSource, m_priceSource);
        QCOMPARE(Common::FixedUtf16Text(static_cast<const void*>(request.first.instrument.name), 255),
            QStringLiteral("EUR/USD"));
        Gui::GraphModuleWidget pound(chart, Instrument(QStringLiteral("GBP/USD")), QStringLiteral("Pound"));
        // Only the name decides: euro was built with period 'I' 5 and still equals EUR/USD with
        // 'D', while pound fails on the name.
        coreNameInstrument otherPeriod = Instrument(QStringLiteral("EUR/USD"));
        otherPeriod.period = { 'D', 0, 0 };
        QVERIFY(euro.IsEqual(otherPeriod));
        QVERIFY(!pound.IsEqual(otherPeriod));

        // Both charts share the head "Graphics Vantor", so the instrument has to tell their
        // elements apart. Euro is saved twice and pound once, which gives "State" 2 and 1; the
        // reread between euro's saves lets the second one find the element of the first.
        euro.Save(root);
        root.readParameters();
        euro.Save(root);
        pound.Save(root);
        root.readParameters();
        QCOMPARE(Names(root), QStringList({ "Component", "Component" }));
        auto it = root.BeginChildren();
        QString childName;
        std::shared_ptr<CXMLWorkData> first = root.GetChild(it, childName);
        std::shared_ptr<CXMLWorkData> second = root.GetChild(++it, childName);
        QCOMPARE(first->readString("Instrument", QString()), QStringLiteral("EUR/USD"));
        QCOMPARE(first->readString("State", QString()), QStringLiteral("2"));
        QCOMPARE(second->readString("Instrument", QString()), QStringLiteral("GBP/USD"));
        QCOMPARE(second->readString("State", QString()), QStringLiteral("1"));
        QVERIFY(euro.IsNodeForComponentSerialization(*first));
        QVERIFY(!euro.IsNodeForComponentSerialization(*second));

        // The chart host re-reads its node instead of clearing it.
        first->writeString("Extra", "kept");
        first->writeParameters();
        root.readParameters();
        // Third save of euro, so its "State" is now 3, the value the load below expects.
        euro.Save(root);
        root.readParameters();
        first = root.GetChild(root.BeginChildren(), childName);
        QCOMPARE(first->readString("Extra", QString()), QStringLiteral("kept"));

        auto* euroLabel = static_cast<QLabel*>(euro.GetComponent());
        auto* poundLabel = static_cast<QLabel*>(pound.GetComponent());
        // Reset to 0, so that the values checked after Load can only come from the node. The casts
        // to QLabel rely on the fixture's component, as the chart build skips this test.
        euroLabel->setProperty("state", 0);
        poundLabel->setProperty("state", 0);
        euro.Load(root);
        pound.Load(root);
        QCOMPARE(euroLabel->property("state").toInt(), 3);
        QCOMPARE(poundLabel->property("state").toInt(), 1);

        g_kit->log().clear();
        Gui::GraphModuleWidget yen(chart, Instrument(QStringLiteral("USD/JPY")), QStringLiteral("Yen"));
        // Cleared once more after the constructor, so only what Load sends is counted. The root
        // has two charts but none for USD/JPY, hence no request.
        g_kit->log().clear();
        yen.Load(root);
        QCOMPARE(g_kit->count(CORE_LOAD_REQUEST), 0);

        g_kit->log().clear();
        zqwcShowNews news {};
        // Each setter sends one message at once, in the order of the calls; an empty news list is
        // sent as well.
        yen.SetGraphicNewsInstruments(news);
        yen.SetShowNewsMode(true);
        QCOMPARE(g_kit->messages().size(), size_t(2));
        QCOMPARE(g_kit->messages()[0].message, ZQ_WINDOW_COMPONENT_SHOW_GRAPH_NEWS);
        QCOMPARE(g_kit->messages()[1].message, ZQ_WINDOW_COMPONENT_SHOW_NEWS_MODE);
    }
    QVERIFY(core.CoreSzStop(serializer));
}

// A null handle is valid input: it gives an empty caption without a message to the core, and a
// host that has a toolbar but no component.
void tst_ComponentHosts::captionOfNothing()
{
    QCOMPARE(Gui::ControlHelper::GetInterfaceCaption(nullptr), QString());
    QVERIFY(g_kit->messages().empty());
    Gui::SimpleModuleWidget host(nullptr);
    QCOMPARE(host.windowTitle(), QString());
    QVERIFY(!host.GetComponent());
    QVERIFY(host.GetModuleToolBar());
}

QTEST_MAIN(tst_ComponentHosts)
#include "tst_componenthosts.moc"
