/*
 * Saves items, their drawing objects and their input trees to XML by sending messages to the
 * table, then clears the table and rebuilds them from the file. Small helpers wrap the messages:
 * some build a chain of items and attach drawings or a subscriber, others open a file and give the
 * node records that the save and load messages take. Each test gets a new table and new owners on
 * one shared host. The temporary folder lasts for the whole run, so the tests that write use
 * different file names.
 */
#include "common/text/fixedcopy.h"
#include "core/lists/czqindata.h"
#include "core/tests/fixtures/registry/registryfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

using namespace RegistryFixture;

namespace {
// Gives the input items in list order. static_cast checks neither step, so the list must hold
// nothing but CZqInData entries whose items are CZqCoreDataItem objects.
std::vector<CZqCoreDataItem*> inputsOf(CZqCoreDataItem* item)
{
    std::vector<CZqCoreDataItem*> out;
    for (BaseList* node = item->inputs().head(); node; node = node->next)
        out.push_back(static_cast<CZqCoreDataItem*>(static_cast<CZqInData*>(node->element)->item()));
    return out;
}

// Shows which output of the input item is used, which inputsOf can't tell. The entry is used
// unchecked, so the index must exist.
zqDataPointArray* inputArray(CZqCoreDataItem* item, int index)
{
    return static_cast<CZqInData*>(item->inputs().getItemOne(index))->array();
}
} // namespace

// Saving the line studies and the input tree of items into a desktop file and rebuilding them
// from it into an empty registry.
class tst_RegistryPersistence : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Declared before the table and the owners, which are built from it, and so destroyed after
    // them.
    Host host;
    std::unique_ptr<CZqCoreDataTable> table;
    std::unique_ptr<Owner> price;
    std::unique_ptr<Owner> indicators;
    std::unique_ptr<DrawingModule> drawing;

    // The handled flag is dropped, so a test judges a message by the returned number and by the
    // state it leaves.
    int send(unsigned message, void* item, ZQ_LPARAM p2 = 0)
    {
        bool handled = false;
        return table->ReceiveMessage(message, ptr(item), p2, &handled);
    }
    // Zeroing the record clears the fields not set here, and makes the result null if the table
    // writes no item. A rebuilt item passes the number it had when saved; a new one passes 0.
    CZqCoreDataItem* request(Owner& owner, const char16_t* symbol, int saved = 0)
    {
        coreDemandsIndicator r;
        std::memset(&r, 0, sizeof(r));
        r.owner = &owner.peer;
        Common::CopyFixed(r.name.name, symbol);
        Common::CopyFixed(r.name.type, "Bid");
        r.name.period = { 'I', 5, 0 };
        r.savedNumber = saved;
        bool handled = false;
        table->ReceiveMessage(CORE_CREATE_DPA_ITEM, ptr(&r), 0, &handled);
        return static_cast<CZqCoreDataItem*>(r.item);
    }
    // Creates an MA item and then gives it one output array of the input item as its source. The
    // record holds the address of the local pointer, which must therefore stay in scope until send
    // returns.
    CZqCoreDataItem* indicatorOn(CZqCoreDataItem* input, int output, int saved = 0)
    {
        CZqCoreDataItem* item = request(*indicators, u"MA", saved);
        zqDataPointArray* array = input->outputArray(output);
        coreAddOwnerDpa add { 1, &array };
        send(CORE_ADD_OWNER_DPA, item, ptr(&add));
        return item;
    }
    // The array picked by output is the anchor the object must have again after a reload: output 1
    // for onMiddle, output 0 for onTop.
    Drawing* attach(CZqCoreDataItem* item, int output, const QString& tag, double value)
    {
        Drawing* d = drawing->make(tag, value);
        coreLsAdd add { item->outputArray(output), &drawing->peer, d };
        send(CORE_ADD_LS, item, ptr(&add));
        return d;
    }
    // A subscription keeps an item in use. Once the desktop test has removed both of its own,
    // CORE_CHECK_EMPTY_DATA_ITEM leaves the table empty.
    void subscribe(CZqCoreDataItem* item, Component& c, bool on)
    {
        CORE_OBJECT_SYSTEM s = c.system();
        send(on ? CORE_ADD_WINDOW_COMPONENT : CORE_DEL_WINDOW_COMPONENT, item, ptr(&s));
    }
    void setLoading(int state)
    {
        coreStateLoading s { state, 1 };
        table->ChangeStateSystemLoad(&s);
    }
    void* open(const QString& path, int mode)
    {
        coreSzCreate create;
        std::memset(&create, 0, sizeof(create));
        const std::u16string units = path.toStdU16String();
        // Copies two bytes for each UTF-16 unit and at most 254 units: a path of 40 units takes 80
        // bytes, and the zeroed record ends it.
        std::memcpy(create.path, units.data(), std::min(units.size(), size_t(254)) * 2);
        CCoreXml::startSZ(&create, mode);
        return create.serializer;
    }
    // A node under the root element "Desktop".
    coreSzNode node(void* serializer, const char* name)
    {
        // Both work objects are gone on return and only the filled record is left. It belongs to
        // the open serializer, so the tests call stopSZ after their last message that uses it.
        CXMLWorkData root(&host, serializer, "Desktop", &Host::coreSend);
        std::unique_ptr<CXMLWorkData> child(root.createNode(name, 0));
        coreSzNode n;
        std::memset(&n, 0, sizeof(n));
        child->fillNodeData(n);
        return n;
    }
    // Called after stopSZ, when the serializer has ended its work on the file.
    QString savedText(const QString& path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }

private slots:
    void initTestCase()
    {
        // Xerces must be initialised before its first use and terminated after its last, so the
        // pair encloses the whole run and not each test.
        xercesc::XMLPlatformUtils::Initialize("en_US");
        QVERIFY(m_dir.isValid());
    }
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }

    void init()
    {
        // The journal and the host's lists outlive a test; entries left in them would spoil exact
        // checks such as the two 4501 lines or the single logged error.
        journal().clear();
        host.peers.clear();
        host.errors.clear();
        table = std::make_unique<CZqCoreDataTable>(&host);
        host.table = table.get();
        price = std::make_unique<Owner>(host, "price", 1, 1);
        indicators = std::make_unique<Owner>(host, "indicators", 0, 2);
        drawing = std::make_unique<DrawingModule>(host);
    }

    void cleanup()
    {
        // The table goes while the host, the fixture's owners and the drawing module still exist,
        // so a call back to them during its destruction finds live objects. The host's pointer is
        // cleared next, as it would dangle.
        table.reset();
        host.table = nullptr;
    }

    void desktopRebuildsTheSameTree()
    {
        const QString path = m_dir.path() + QStringLiteral("/desktop.xml");
        Component chart(QStringLiteral("chart"));
        // The chain is top on output 1 of middle, middle on output 0 of view, and view on a symbol
        // item that comes with its request.
        CZqCoreDataItem* view = request(*price, u"EURUSD");
        CZqCoreDataItem* middle = indicatorOn(view, 0);
        CZqCoreDataItem* top = indicatorOn(middle, 1);
        subscribe(view, chart, true);
        subscribe(top, chart, true);
        attach(middle, 1, QStringLiteral("onMiddle"), 1.25);
        attach(top, 0, QStringLiteral("onTop"), 2.5);
        // The item pointers are dead once the table is cleared, so the numbers are kept to ask for
        // the same items again.
        const int viewNumber = view->systemNumber();
        const int topNumber = top->systemNumber();

        void* out = open(path, 1);
        QVERIFY(out);
        coreSzNode viewNode = node(out, "View");
        coreSzNode topNode = node(out, "Indicator");
        // middle gets no save message of its own, so its state and its drawing object have to
        // travel inside the tree saved for top.
        QCOMPARE(send(CORE_SAVE_REQUEST, view, ptr(&viewNode)), 0);
        QCOMPARE(send(CORE_SAVE_REQUEST, top, ptr(&topNode)), 0);
        QCOMPARE(send(CORE_SAVE_REQUEST_DPA, top, ptr(&topNode)), 0);
        CCoreXml::stopSZ(static_cast<xml::Serialize*>(out));
        const QString text = savedText(path);
        // The two entries are middle and view, as the symbol item adds none. The opening bracket
        // keeps DATA_DPA_ITEM out of the count.
        QCOMPARE(text.count(QStringLiteral("<DPA_ITEM")), 2);
        QCOMPARE(text.count(QStringLiteral("<LsForDataPointArray")), 2);

        // Clear the registry: every item and drawing object goes.
        subscribe(top, chart, false);
        subscribe(view, chart, false);
        send(CORE_CHECK_EMPTY_DATA_ITEM, nullptr);
        QCOMPARE(table->count(), 0);
        QCOMPARE(journal().filter(QStringLiteral("4501")).size(), 2);
        // A baseline, so that the later check counts just the objects made while loading, whatever
        // the module still lists from before.
        const size_t drawingsBefore = drawing->objects.size();

        // Loading lasts until both items have their subscriber again, so neither is without a user
        // when the state returns to 0.
        setLoading(1);
        void* in = open(path, 0);
        QVERIFY(in);
        coreSzNode viewIn = node(in, "View");
        coreSzNode topIn = node(in, "Indicator");
        // The view is back before top's tree is loaded, because middle2 must end up with this very
        // item as its input and not with a second copy.
        CZqCoreDataItem* view2 = request(*price, u"EURUSD", viewNumber);
        QCOMPARE(send(CORE_LOAD_REQUEST, view2, ptr(&viewIn)), 0);
        CZqCoreDataItem* top2 = request(*indicators, u"MA", topNumber);
        // There is room for two arrays but top has one input, so the load must fill the first slot
        // and leave the second null.
        zqDataPointArray* reported[2] = { nullptr, nullptr };
        coreszNodeDpa tree { topIn, { 2, reported } };
        QCOMPARE(send(CORE_LOAD_REQUEST_DPA, top2, ptr(&tree)), 0);
        QCOMPARE(send(CORE_LOAD_REQUEST, top2, ptr(&topIn)), 0);
        CCoreXml::stopSZ(static_cast<xml::Serialize*>(in));
        subscribe(view2, chart, true);
        subscribe(top2, chart, true);
        setLoading(0);

        // top2 <- middle2 (second output) <- view2 (the item the chart loaded) <- symbol.
        const std::vector<CZqCoreDataItem*> topInputs = inputsOf(top2);
        QCOMPARE(int(topInputs.size()), 1);
        CZqCoreDataItem* middle2 = topInputs[0];
        QCOMPARE(reported[0], middle2->outputArray(1));
        QCOMPARE(inputArray(top2, 0), middle2->outputArray(1));
        QVERIFY(!reported[1]);
        QCOMPARE(inputsOf(middle2), std::vector<CZqCoreDataItem*>({ view2 }));
        QCOMPARE(int(view2->inputs().getCountList()), 1);
        QVERIFY(!inputsOf(view2)[0]->hasInputs());
        // The four are top2, middle2, view2 and the symbol item below it.
        QCOMPARE(table->count(), 4);

        // Owner states and drawing objects came back where they were.
        QCOMPARE(static_cast<Series*>(view2->ownerObject())->loadedState, QStringLiteral("price2"));
        // The states come from the file and not from the order of rebuilding: middle was made
        // first and has indicators1, although top2 was requested before middle2 existed.
        QCOMPARE(static_cast<Series*>(middle2->ownerObject())->loadedState, QStringLiteral("indicators1"));
        QCOMPARE(static_cast<Series*>(top2->ownerObject())->loadedState, QStringLiteral("indicators2"));
        QCOMPARE(drawing->objects.size(), drawingsBefore + 2);
        QCOMPARE(middle2->lineStudies().count(), 1);
        QCOMPARE(top2->lineStudies().count(), 1);
        const auto* onMiddle = static_cast<Drawing*>(
            middle2->lineStudies().entry(middle2->lineStudies().head())->object().m_object);
        const auto* onTop
            = static_cast<Drawing*>(top2->lineStudies().entry(top2->lineStudies().head())->object().m_object);
        QCOMPARE(onMiddle->anchor, middle2->outputArray(1));
        QCOMPARE(onMiddle->price, 1.25);
        QCOMPARE(onMiddle->kind, QStringLiteral("Line"));
        QCOMPARE(onTop->anchor, top2->outputArray(0));
        QCOMPARE(onTop->price, 2.5);
    }

    void itemWithoutLineStudiesWritesNoList()
    {
        const QString path = m_dir.path() + QStringLiteral("/plain.xml");
        CZqCoreDataItem* view = request(*price, u"EURUSD");
        void* out = open(path, 1);
        coreSzNode n = node(out, "View");
        QCOMPARE(send(CORE_SAVE_REQUEST, view, ptr(&n)), 0);
        QCOMPARE(send(CORE_SAVE_REQUEST_DPA, view, ptr(&n)), 0);
        CCoreXml::stopSZ(static_cast<xml::Serialize*>(out));
        const QString text = savedText(path);
        QVERIFY(!text.contains(QStringLiteral("ListLsForDPA")));
        // The view's only input is its symbol item, which is never saved.
        QVERIFY(text.contains(QStringLiteral("DATA_DPA_ITEM")));
        // The bracket matters here, since DPA_ITEM alone is also part of DATA_DPA_ITEM, which is
        // written even with no entry in it.
        QVERIFY(!text.contains(QStringLiteral("<DPA_ITEM")));
    }

    void indicatorOnIndicatorOnSymbol()
    {
        const QString path = m_dir.path() + QStringLiteral("/symbol.xml");
        Owner symbols(host, "symbols", 0, 1);
        CZqCoreDataItem* symbol = request(symbols, u"EURUSD");
        CZqCoreDataItem* middle = indicatorOn(symbol, 0);
        // With no view in between, top's tree holds middle alone, so one entry with one
        // CoreBaseData is expected; the symbol adds neither.
        CZqCoreDataItem* top = indicatorOn(middle, 0);
        void* out = open(path, 1);
        coreSzNode n = node(out, "Indicator");
        QCOMPARE(send(CORE_SAVE_REQUEST_DPA, top, ptr(&n)), 0);
        CCoreXml::stopSZ(static_cast<xml::Serialize*>(out));
        const QString text = savedText(path);
        QCOMPARE(text.count(QStringLiteral("<DPA_ITEM")), 1);
        QCOMPARE(text.count(QStringLiteral("<CoreBaseData")), 1);
    }

    void refusedHandlesAnswerMinusOne_data()
    {
        QTest::addColumn<uint>("message");
        QTest::newRow("save") << uint(CORE_SAVE_REQUEST);
        QTest::newRow("load") << uint(CORE_LOAD_REQUEST);
        QTest::newRow("save tree") << uint(CORE_SAVE_REQUEST_DPA);
        QTest::newRow("load tree") << uint(CORE_LOAD_REQUEST_DPA);
    }

    void refusedHandlesAnswerMinusOne()
    {
        QFETCH(uint, message);
        int stranger = 0;
        // The node is the first member of this record, so one empty record serves the plain
        // messages and the tree messages alike.
        coreszNodeDpa record {};
        QCOMPARE(send(message, &stranger, ptr(&record)), -1);
    }

    void missingTreeAndBrokenEntries()
    {
        const QString path = m_dir.path() + QStringLiteral("/broken.xml");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The first drawing entry names output -1, the second an interface that isn't there, and
        // the third can be rebuilt. The tree entry names the absent interface too, so it yields no
        // input.
        f.write(
            "<Desktop><Indicator>"
            "<ListLsForDPA>"
            "<LsForDataPointArray FInterface=\"LineStudies\" FProvider=\"QUORVEL\" FName=\"zqLineStudies\" "
            "NameLs=\"Line\" NumDataForLs=\"-1\"/>"
            "<LsForDataPointArray FInterface=\"Gone\" FProvider=\"QUORVEL\" FName=\"x\" NameLs=\"Line\" "
            "NumDataForLs=\"1\"/>"
            "<LsForDataPointArray FInterface=\"LineStudies\" FProvider=\"QUORVEL\" FName=\"zqLineStudies\" "
            "NameLs=\"Line\" NumDataForLs=\"2\"/>"
            "</ListLsForDPA>"
            "<DATA_DPA_ITEM><DPA_ITEM><CoreBaseData FDPAinterface=\"Gone\" FDPAprovider=\"QUORVEL\" "
            "FDPAobject=\"x\" FDPAName=\"EURUSD\" FDPAType=\"Bid\" FDPAperiod=\"I\" FDPAlenPeriod=\"5\" "
            "FDPAstartTimePeriod=\"0\" FDPAuniqueNumber=\"3\" "
            "FDPAnumberLine=\"1\"/></DPA_ITEM></DATA_DPA_ITEM>"
            "</Indicator><Plain/></Desktop>");
        // Closing writes out the buffered text before the serializer opens the same path.
        f.close();
        CZqCoreDataItem* view = request(*price, u"EURUSD");
        CZqCoreDataItem* ma = indicatorOn(view, 0);
        drawing->throwOnLoad = true;
        void* in = open(path, 0);
        coreSzNode n = node(in, "Indicator");
        coreSzNode plain = node(in, "Plain");
        zqDataPointArray* reported[1] = { nullptr };
        coreszNodeDpa missing { plain, { 1, reported } };
        // Plain has no tree element, which answers 1; that differs from the -1 for an unknown item
        // and from the 0 for a tree whose entry can't be used.
        QCOMPARE(send(CORE_LOAD_REQUEST_DPA, ma, ptr(&missing)), 1);
        coreszNodeDpa tree { n, { 1, reported } };
        QCOMPARE(send(CORE_LOAD_REQUEST_DPA, ma, ptr(&tree)), 0);
        // This one input is the array indicatorOn added before the load.
        QCOMPARE(int(ma->inputs().getCountList()), 1);
        QVERIFY(!reported[0]);

        QCOMPARE(send(CORE_LOAD_REQUEST, ma, ptr(&n)), 0);
        // Only the entry naming a live module and an existing output is rebuilt; the drawing
        // module's failure is logged and the object kept.
        QCOMPARE(ma->lineStudies().count(), 1);
        QCOMPARE(host.errors, QStringList({ "broken drawing" }));
        // Loading the same node again must not create the drawing object a second time.
        const size_t made = drawing->objects.size();
        QCOMPARE(send(CORE_LOAD_REQUEST, ma, ptr(&n)), 0);
        QCOMPARE(drawing->objects.size(), made);
        CCoreXml::stopSZ(static_cast<xml::Serialize*>(in));
    }
};

QTEST_GUILESS_MAIN(tst_RegistryPersistence)
#include "tst_registrypersistence.moc"
