/*
 * Checks the chart's clipboard from copy to paste: BuildSource fills a chart with a price line, a
 * three-line indicator and a study, a copy or cut writes them out as an XML tree, and the tests
 * read that tree or paste it into a second chart. The handlers that init gives to the fake core
 * stand in for the owners; an item handle there is a plain pointer to an Item, and what they see
 * is kept in members for the tests to compare. Tests that need a changed tree take it with Copied,
 * edit it as text and offer it with Put.
 */
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/dpalinkrecords.h"
#include "api/registrymessages.h"
#include "common/text/fixedcopy.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/chart/clipboard/chartclipboard.h"
#include "modules/chart/clipboard/clipboardtree.h"
#include "modules/chart/groups/cindicatorcreator.h"
#include "modules/chart/interaction/chartinput.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/tests/chartseries.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/indicators/api/indicatormessages.h"
#include "testsupport/fixtures/linestudiesfixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

const char* const kMime = ChartClipboard::kMimeType;

// A data item of the test's core: an instrument of one output or an indicator of three.
struct Item
{
    QString name;
    // Either m_candle or m_indicators. It decides how many outputs NewItem makes and which
    // interface name the core reports for the item.
    void* owner = nullptr;
    // Set when an input is attached whose array is the first output of another item; it stays null
    // for an instrument, which makes that a root in the copied tree.
    Item* parent = nullptr;
    // The first array passed with CORE_ADD_OWNER_DPA, kept as a bare address so that a test can
    // tell the pasted instrument's data from the source's.
    const zqDataPointArray* input = nullptr;
    // What the creation request's own node carried back. It stays empty for an item made without a
    // node, as those of BuildSource are.
    QString payload;
    // Held by pointer because chart lines and the inputs of other items refer to the arrays
    // inside; growing the vector must not move them.
    std::vector<std::unique_ptr<ChartSeries>> outputs;
};

// One "CopyObject" of a tree as read back: its depth under the root and its keys.
struct TreeNode
{
    // 1 for an object directly under the root element, 2 for one inside such an object, and so on.
    int depth = 0;
    QMap<QString, QString> keys;
    // Names of the direct child elements other than nested "CopyObject" ones, which get a TreeNode
    // of their own.
    QStringList children;
};

// Flattens the XML into document order, so a parent stands before its children and nesting
// survives as depth alone. The attributes of "CopyPaste" are handed out only when the caller
// passes root.
std::vector<TreeNode> ReadTree(const QByteArray& bytes, QMap<QString, QString>* root = nullptr)
{
    std::vector<TreeNode> nodes;
    // One entry per element still open: an index into nodes for a "CopyObject", -1 for the root
    // when its keys are wanted, -2 for anything else. Indexes are used rather than pointers
    // because push_back may move the nodes.
    std::vector<int> open;
    QXmlStreamReader reader(bytes);
    int depth = 0;
    // atEnd also turns true after a parse error, so broken input ends the loop and gives the nodes
    // read up to there. Empty bytes, as from a clipboard without a tree, give no nodes.
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            QMap<QString, QString> keys;
            for (const QXmlStreamAttribute& a : reader.attributes())
                keys[a.name().toString()] = a.value().toString();
            if (reader.name() == QLatin1String("CopyObject")) {
                // The depth was already raised for this element and counts the root as 1, so an
                // object directly under the root has depth 2 here and is stored as 1.
                nodes.push_back({ depth - 1, keys, {} });
                open.push_back(int(nodes.size()) - 1);
            } else if (reader.name() == QLatin1String("CopyPaste") && root) {
                *root = keys;
                open.push_back(-1);
            } else {
                // The element is credited to its immediate parent, and only if that is a
                // "CopyObject". Something nested inside a payload finds -2 on top of the stack and
                // is not listed.
                if (!open.empty() && open.back() >= 0)
                    nodes[size_t(open.back())].children << reader.name().toString();
                open.push_back(-2);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
            open.pop_back();
        }
    }
    return nodes;
}

// The serializer's memory text is UTF-16 in host order.
QString TreeText(const QByteArray& bytes)
{
    // The length is passed in UTF-16 units, half the byte count, because the bytes need no
    // terminating zero.
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

// The reverse of TreeText: the same host-order units without a terminator, copied into the
// returned array so that it does not depend on the string's lifetime.
QByteArray TreeBytes(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// Reads a fixed-size name field of at most n units. The bound is tested before the character, so a
// field filled to its end without a zero is not read past.
QString Text(const char16_t* text, int n)
{
    int length = 0;
    while (length < n && text[length])
        ++length;
    return QString::fromUtf16(text, length);
}

} // namespace

// Copy, cut and paste of chart objects on the kit's fake core: a price source, an indicators
// interface with a catalogue and the drawing-tools fixture own the items and studies, each adding
// its own payload to its node; the clipboard is the platform's.
class tst_ChartClipboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test runs init and cleanup around every data row as well, so each row starts from an
    // empty clipboard and its own charts and items.
    void init();
    void cleanup();
    void copyWritesOneTree();
    void copyAsText();
    void pasteRecreatesParentsFirst();
    void pasteTwiceMakesTwoSets();
    void studyOnAnIndicatorLineGoesUnderTheIndicator();
    void studyAloneGoesToTheMenuPoint();
    void shownSymbolGoesToANewLayer();
    void reportChart();
    void pasteIntoAChartWithoutAreas_data();
    void pasteIntoAChartWithoutAreas();
    void untrustedTrees_data();
    void untrustedTrees();
    void cutDeletesWhatDeleteWould();
    void clipboardKeys_data();
    void clipboardKeys();
    void pasteKeys_data();
    void pasteKeys();
    void systemClipboard();

private:
    // Runs a program on the X server of this process; its standard output, or null on failure.
    QByteArray Run(const QString& program, const QStringList& arguments, const QByteArray& input = {});

    CRGraphWidget* Chart();
    Item* NewItem(const QString& name, void* owner);
    // The first chart: EURUSD, RSI on it with lines 1 and 3 selected, a horizontal line on EURUSD.
    void BuildSource();
    QByteArray Copied() const;
    void Put(const QByteArray& bytes);
    int LineCount(CRGraphWidget* chart) const;
    // Lays out and paints the chart once: the layers take their value scales.
    static void Paint(CRGraphWidget* chart);

    ChartFixture m_chart;
    std::unique_ptr<ZqTest::LineStudiesFixture> m_tools;
    void* m_candle = nullptr;
    void* m_indicators = nullptr;
    QWidget m_host;
    // Guarded pointers, so that cleanup can skip a chart that is already gone.
    std::vector<QPointer<CRGraphWidget>> m_charts;
    // Owns what the core's item handles point to. New items go to the back, which is how the tests
    // find the ones a paste has just made.
    std::vector<std::unique_ptr<Item>> m_items;
    // Names in the order in which creation was asked for; comparing the whole list checks both the
    // number of items and that parents come first.
    std::vector<QString> m_created;
    // The raw second argument of each study paste. It is only tested for null afterwards; the
    // points themselves are copied into m_moved while the message is being handled.
    std::vector<const lsListControlPoints*> m_moves;
    // The two points of the last move: the copied base point, then the place to move it to.
    std::vector<lsPointShape> m_moved;
    QStringList m_pastedPayloads;
    // One entry per warning, written as "title|text" by the prompt that initTestCase installs.
    QStringList m_warnings;
    CRGraphWidget* m_source = nullptr;
    CRPrimitive* m_price = nullptr;
    // A plain pointer that a cut leaves dangling, so tests that cut watch the study through a
    // QPointer instead.
    CRLineStudy* m_study = nullptr;
};

void tst_ChartClipboard::initTestCase()
{
    ZqTest::FakeCore& core = m_chart.core();
    // The type, provider and name given here are repeated in the answer to
    // CORE_GET_OWNER_INTERFACE_NAME. A paste has only those names from the tree to find the owner
    // by, so the two places must agree.
    m_candle = core.addPeer("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
    m_indicators = core.addPeer("ZQINDICATORS", "QUORVEL", "BinIndicators");
    m_tools = std::make_unique<ZqTest::LineStudiesFixture>(core);
    QVERIFY(m_chart.start());
    m_host.resize(600, 400);
    m_host.show();
    // Replaces the dialogs: a question gets the answer 0 at once and a warning is stored, so no
    // test blocks on a modal window.
    CRGraphWidget::SetPrompts(
        [](QWidget*, const QString&, const QString&, const QString&, const QString&) { return 0; },
        [this](QWidget*, const QString& title, const QString& text) {
            m_warnings << title + QLatin1Char('|') + text;
        });
}

void tst_ChartClipboard::init()
{
    ZqTest::FakeCore& core = m_chart.core();
    auto item = [](ZQ_WPARAM p) { return reinterpret_cast<Item*>(p); };
    // Plays the owner creating an item, both for BuildSource and for a paste. The address of the
    // new Item goes back as the handle, and the other handlers cast it to Item again.
    core.answer(CORE_CREATE_DPA_ITEM, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* request = reinterpret_cast<coreDemandsIndicator*>(p1);
        Item* made = NewItem(Text(request->name.name, 255), request->owner);
        m_created.push_back(made->name);
        // The owner reads its own payload back from the node it is given.
        if (request->node.node) {
            CXMLWorkData node(
                m_chart.core().handle(), request->node.serializer, request->node.node, m_chart.core().send());
            node.readParameters();
            // Null when the node holds no "Payload"; the item's payload then stays empty and the
            // tests that compare it fail.
            std::unique_ptr<CXMLWorkData> payload(node.getFirstNode("Payload"));
            if (payload) {
                payload->readParameters();
                made->payload = payload->readString("Of", QString());
            }
        }
        request->item = made;
        return 0;
    });
    core.answer(CORE_GET_COUNT_DATA_ARRAY, [item](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        *reinterpret_cast<int32_t*>(p2) = int32_t(item(p1)->outputs.size());
        return 0;
    });
    core.answer(CORE_GET_OUT_DATA_ARRAY, [item](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        auto* list = reinterpret_cast<coreListCreateData*>(p2);
        // Bounded by the caller's room and by the item's outputs: a list with room for 5 on an
        // indicator gets its 3 arrays, and the remaining entries are left alone.
        for (int i = 0; i < list->count && i < int(item(p1)->outputs.size()); ++i)
            list->arrays[i] = &item(p1)->outputs[size_t(i)]->array;
        return 0;
    });
    core.answer(CORE_GET_NEED_COUNT_IN_DATA_POINT, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        *reinterpret_cast<int32_t*>(p2) = 1;
        return 0;
    });
    core.answer(CORE_ADD_OWNER_DPA, [this, item](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        const auto* add = reinterpret_cast<coreAddOwnerDpa*>(p2);
        item(p1)->input = add->count > 0 ? add->arrays[0] : nullptr;
        for (const auto& other : m_items) {
            // Finds the parent by address: the item whose first output is the very array now used
            // as input. An input taken from a later output, or from no item here, sets no parent.
            if (!other->outputs.empty() && &other->outputs.front()->array == item(p1)->input)
                item(p1)->parent = other.get();
        }
        return 0;
    });
    // The path up from an item is one step long at most. RSI reports EURUSD; EURUSD has no parent
    // and reports a count of 0, which is how a copy can tell a root from a dependant.
    core.answer(CORE_GET_FULL_PATH_HANDLE, [item](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        auto* path = reinterpret_cast<coreFullPathHandleDpa*>(p2);
        path->count = p1 && item(p1)->parent && path->count > 0 ? 1 : 0;
        if (path->count)
            path->handles[0] = item(p1)->parent;
        return 0;
    });
    core.answer(CORE_GET_NAME_INSTRUMENT, [item](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        const QString name = item(p1)->name;
        std::memcpy(reinterpret_cast<coreNameInstrument*>(p2)->name, name.utf16(), size_t(name.size()) * 2);
        return 0;
    });
    core.answer(CORE_GET_OWNER_INTERFACE_NAME, [this, item](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        auto* owner = reinterpret_cast<coreNameInterface*>(p2);
        const bool price = item(p1)->owner == m_candle;
        // These names end up in the tree as InterfaceName and InterfaceObjectName, so the data
        // rows that swap "CANDLE" for another owner rely on this exact text.
        Common::CopyFixed(owner->type, price ? "CANDLE" : "ZQINDICATORS");
        Common::CopyFixed(owner->provider, "QUORVEL");
        Common::CopyFixed(owner->name, price ? "CANDLE_QUORVEL" : "BinIndicators");
        return 0;
    });
    // Each owner adds a child of its own to the node it copies into.
    auto writePayload = [this](const coreCopyObject* copy, const QString& of) {
        CXMLWorkData node(
            m_chart.core().handle(), copy->node.serializer, copy->node.node, m_chart.core().send());
        // The wrapper object is freed when this lambda returns, while the node it created stays in
        // the tree and is what the tests find as the child "Payload".
        std::unique_ptr<CXMLWorkData> payload(node.createNode("Payload", 1));
        payload->writeString("Of", of);
        payload->writeParameters();
    };
    // Data items are copied through the core's own handle, studies through the drawing interface
    // below. The same message therefore has two handlers, told apart by whom it is sent to.
    core.answer(m_chart.core().handle(), CORE_CP_COPY_OBJECT, [item, writePayload](ZQ_WPARAM p1, ZQ_LPARAM) {
        const auto* copy = reinterpret_cast<const coreCopyObject*>(p1);
        writePayload(copy, item(ZQ_WPARAM(copy->item))->name);
        return 0;
    });
    core.answer(m_tools->drawingInterface(), CORE_CP_COPY_OBJECT, [writePayload](ZQ_WPARAM p1, ZQ_LPARAM) {
        const auto* copy = reinterpret_cast<const coreCopyObject*>(p1);
        writePayload(copy, QStringLiteral("study"));
        return 0;
    });
    // Records a study paste without carrying out the move. The second argument is null when the
    // study comes back on its own copied line, and holds two points when it has to be moved.
    core.answer(m_tools->drawingInterface(), CORE_CP_PASTE_OBJECT, [this](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        const auto* paste = reinterpret_cast<const coreCopyObject*>(p1);
        CXMLWorkData node(
            m_chart.core().handle(), paste->node.serializer, paste->node.node, m_chart.core().send());
        node.readParameters();
        std::unique_ptr<CXMLWorkData> payload(node.getFirstNode("Payload"));
        if (payload)
            payload->readParameters();
        // A missing payload is recorded as an empty string rather than left out, so the list has
        // one entry for each pasted study.
        m_pastedPayloads << (payload ? payload->readString("Of", QString()) : QString());
        const auto* move = reinterpret_cast<const lsListControlPoints*>(p2);
        m_moves.push_back(move);
        if (move && move->count == 2)
            m_moved.assign(move->points, move->points + 2);
        return 0;
    });
    // Count and list together form the catalogue that a pasted indicator's name is looked up in.
    // RSI is in it; the name that one row of untrustedTrees_data puts in its place is not.
    core.answer(m_indicators, IND_GET_COUNT_INDICATORS, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        *reinterpret_cast<int32_t*>(p1) = 2;
        return 0;
    });
    core.answer(m_indicators, IND_GET_LIST_INDICATORS, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* list = reinterpret_cast<indListIndicators*>(p1);
        const char16_t* names[] = { u"RSI", u"MACD" };
        for (int i = 0; i < 2 && i < list->count; ++i)
            std::memcpy(list->list[i].name, names[i], std::char_traits<char16_t>::length(names[i]) * 2);
        // Reports the full number of names even where the caller's room was smaller; the loop
        // above has then filled only the entries that fit.
        list->count = 2;
        return 0;
    });
    m_warnings.clear();
    // Without this the tree of the previous test would still be there, and the plain "C" row of
    // clipboardKeys, which expects nothing copied, would find three objects.
    QGuiApplication::clipboard()->clear();
}

// The order matters: charts are deleted while the core still answers and the arrays their lines
// draw still exist, then the handlers go, and the items last.
void tst_ChartClipboard::cleanup()
{
    for (const QPointer<CRGraphWidget>& chart : m_charts) {
        if (chart)
            ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(chart.data()));
    }
    m_charts.clear();
    m_chart.core().clear();
    m_items.clear();
    m_created.clear();
    m_moves.clear();
    m_moved.clear();
    m_pastedPayloads.clear();
    m_source = nullptr;
    m_price = nullptr;
    m_study = nullptr;
}

// A laid-out chart of 600 by 400 with area 0 current and nothing in it. It is entered in m_charts,
// so the caller does not delete it.
CRGraphWidget* tst_ChartClipboard::Chart()
{
    CRGraphWidget* chart = m_chart.create(&m_host);
    chart->resize(600, 400);
    chart->SetCurrentArea(0);
    chart->SetAreasRects(chart->GetChartRect());
    m_charts.push_back(chart);
    return chart;
}

// Makes an item with 50 bars per output and keeps it in m_items. The returned pointer stays valid
// until cleanup, since growth of the vector moves the owning pointers and not the items.
Item* tst_ChartClipboard::NewItem(const QString& name, void* owner)
{
    auto made = std::make_unique<Item>();
    made->name = name;
    made->owner = owner;
    const int outputs = owner == m_indicators ? 3 : 1;
    for (int i = 0; i < outputs; ++i) {
        std::vector<ChartBar> bars;
        for (int k = 0; k < 50; ++k) {
            // Each output has its own value range: the first runs from 1.25 at bar 0 to 1.299 at
            // bar 49, the third from 3.25 to 3.299.
            const double v = 1.25 + i + 0.001 * k;
            bars.push_back({ v, v + 0.002, v - 0.002, v + 0.001 });
        }
        made->outputs.push_back(std::make_unique<ChartSeries>(name, bars, 5, 'I', 3600 * 1000, 3600));
        // The back reference from array to item; it can be set before the item is moved into
        // m_items because that move keeps its address.
        made->outputs.back()->array.item = made.get();
        made->outputs.back()->array.name.period = { 'I', 60, 0 };
    }
    m_items.push_back(std::move(made));
    return m_items.back().get();
}

// The starting point of nearly every test. It leaves four lines in the chart, one of EURUSD and
// three of RSI, of which EURUSD and two RSI lines are selected together with the study: three
// nodes once copied.
void tst_ChartClipboard::BuildSource()
{
    m_source = Chart();
    CRGraphLayer* layer = m_source->GetArea(0)->GetLayers().front();
    QVERIFY(m_source->CreateInstrument(
        m_candle, layer, u"EURUSD", "Bid", namePeriod { 'I', 60, 0 }, 0, nullptr, nullptr));
    m_price = m_source->GetIndicator(0)->operator[](0);
    void* rsi = CIndicatorCreator(m_source).CreateIndicator(
        m_indicators, u"RSI", m_price, 0, nullptr, nullptr, true);
    QVERIFY(rsi);
    CRIndicator* group = m_source->FindIndicator(rsi);
    QCOMPARE(group->GetCount(), 3);
    // The study below is placed by a pixel position, which can be turned into a time and a value
    // only after the layer has its scales.
    Paint(m_source);
    m_study = new CRLineStudy(m_price, m_tools->drawingInterface(), "Horizontal Line", QPoint(300, 150));
    QVERIFY(m_study->IsComplete());
    // The middle RSI line stays unselected on purpose. It shows that a paste brings back just the
    // copied lines and that a cut leaves the others in place.
    m_price->SetSelected(true);
    (*group)[0]->SetSelected(true);
    (*group)[2]->SetSelected(true);
    m_study->SetSelected(true);
    // Forgets the two items made here, so that m_created afterwards lists what a paste made.
    m_created.clear();
}

void tst_ChartClipboard::Paint(CRGraphWidget* chart)
{
    CTimeScrollBar* bar = chart->GetScrollBar() ? chart->GetScrollBar() : chart->CreateScrollBar();
    // As many points as NewItem makes bars, so the whole series is in view.
    bar->SetScreenDataPoints(50);
    chart->SetAreasRects(chart->GetChartRect());
    chart->UpdatePrimitivePositions();
    QImage image(chart->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    chart->DrawAll(painter, true);
}

// The tree's bytes as the clipboard offers them now, or an empty array if it holds nothing of this
// type.
QByteArray tst_ChartClipboard::Copied() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? data->data(QString::fromLatin1(kMime)) : QByteArray();
}

// The clipboard takes ownership of the QMimeData, so it is not deleted here. What was offered
// before is replaced, including the chart's own copy.
void tst_ChartClipboard::Put(const QByteArray& bytes)
{
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kMime), bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}

// Counts the lines of instruments and indicators, not studies: the chart of BuildSource gives 4.
int tst_ChartClipboard::LineCount(CRGraphWidget* chart) const
{
    std::vector<CRPrimitive*> lines;
    return chart->GetAllPrimitives(lines, true);
}

// The instrument at the root, the indicator (one node for both selected lines) and the study
// inside it; tokens, never addresses; every owner's payload in its node.
void tst_ChartClipboard::copyWritesOneTree()
{
    BuildSource();
    m_source->OnCopyObjects();
    QVERIFY(QGuiApplication::clipboard()->mimeData()->formats().contains(QString::fromLatin1(kMime)));
    QMap<QString, QString> root;
    const std::vector<TreeNode> nodes = ReadTree(Copied(), &root);
    QCOMPARE(int(nodes.size()), 3);
    const qint64 source = root.value(QStringLiteral("SourceObject")).toLongLong();
    // The key is an identifier handed out by the module, so it lies above 0 and below the next one
    // to be issued. An address in its place would be expected to fall outside that range.
    QVERIFY(source > 0 && source < ChartFixture::module()->NextId());

    const TreeNode& price = nodes[0];
    QCOMPARE(price.depth, 1);
    QCOMPARE(price.keys.value("ObjectType"), QStringLiteral("0"));
    QCOMPARE(price.keys.value("NodeIndex"), QStringLiteral("1"));
    QCOMPARE(price.keys.value("ObjectName"), QStringLiteral("EURUSD"));
    QCOMPARE(price.keys.value("ObjectViewType"), QStringLiteral("Bid"));
    // The period letter is written as its character code, so 'I' appears as 73; a row of
    // untrustedTrees_data searches for that number.
    QCOMPARE(price.keys.value("ObjectPeriod"), QString::number(int('I')));
    QCOMPARE(price.keys.value("ObjectPeriodLen"), QStringLiteral("60"));
    QCOMPARE(price.keys.value("InterfaceName"), QStringLiteral("CANDLE"));
    QCOMPARE(price.keys.value("ObjectInternalPointer"), QString::number(m_price->GetUniqueId()));
    QCOMPARE(price.keys.value("SourceArea"), QString::number(m_source->GetArea(0)->GetToken()));
    QCOMPARE(price.children, QStringList { QStringLiteral("Payload") });

    // List order: the instrument's study comes before the indicator's group.
    const TreeNode& indicator = nodes[2];
    QCOMPARE(indicator.depth, 2);
    QCOMPARE(indicator.keys.value("ObjectType"), QStringLiteral("1"));
    QCOMPARE(indicator.keys.value("ObjectName"), QStringLiteral("RSI"));
    QCOMPARE(indicator.keys.value("ObjectLines"), QStringLiteral("5"));
    QCOMPARE(indicator.keys.value("ObjectLineIndex"), QStringLiteral("0"));
    QCOMPARE(indicator.keys.value("InterfaceObjectName"), QStringLiteral("BinIndicators"));

    const TreeNode& study = nodes[1];
    QCOMPARE(study.depth, 2);
    QCOMPARE(study.keys.value("ObjectType"), QStringLiteral("2"));
    // The serializer keeps a blank in a value as "&nbsp;".
    QCOMPARE(study.keys.value("ObjectName"), QStringLiteral("Horizontal&nbsp;Line"));
    QCOMPARE(study.keys.value("InterfaceName"), QStringLiteral("LineStudies"));
    QCOMPARE(study.keys.value("InterfaceObjectName"), QStringLiteral("zqLineStudies"));
    const qint64 studyTime = m_study->GetPoint(0).time;
    QCOMPARE(study.keys.value("BasePointTime").toLongLong(), studyTime);
    QCOMPARE(study.children, QStringList { QStringLiteral("Payload") });
    const qint64 token = study.keys.value("ObjectInternalPointer").toLongLong();
    QVERIFY(token > 0 && token < ChartFixture::module()->NextId());
    // A key by this name in the clipboard would carry the result of one paste into the next, so a
    // fresh copy must be free of it.
    for (const TreeNode& node : nodes)
        QVERIFY(!node.keys.contains(QStringLiteral("ObjectNewInternalPointer")));
}

void tst_ChartClipboard::copyAsText()
{
    BuildSource();
    m_source->CopyObjects(true);
    const QString text = QGuiApplication::clipboard()->text();
    QVERIFY(text.startsWith(QStringLiteral("EURUSD Bid\n")));
    // Text has one block per selected line, so the two RSI lines appear twice, where the tree has
    // a single indicator node.
    QCOMPARE(text.count(QStringLiteral("RSI Bid\n")), 2);
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasFormat(QString::fromLatin1(kMime)));
}

// Into an empty chart: the instrument first, the indicator on the new instrument's line with the
// two copied lines only, the study on the new line, unmoved; each owner gets its payload back.
void tst_ChartClipboard::pasteRecreatesParentsFirst()
{
    BuildSource();
    m_source->OnCopyObjects();
    CRGraphWidget* target = Chart();
    m_created.clear();
    // The fixture counts the source chart's study as well, so the tests compare differences and
    // not totals.
    const int studies = int(m_tools->objects().size());
    target->OnPasteObjects();
    QCOMPARE(m_created, (std::vector<QString> { QStringLiteral("EURUSD"), QStringLiteral("RSI") }));
    // The paste appended its items in creation order: the instrument is last but one, the
    // indicator last.
    Item* price = m_items[m_items.size() - 2].get();
    Item* rsi = m_items.back().get();
    QCOMPARE(price->payload, QStringLiteral("EURUSD"));
    QCOMPARE(rsi->payload, QStringLiteral("RSI"));
    CRIndicator* group = target->FindIndicator(rsi);
    QVERIFY(group);
    QCOMPARE(group->GetCount(), 2);
    // The item has three outputs again, but the group holds lines for 0 and 2 only, as in the mask
    // 5.
    QVERIFY(group->FindByLineIndex(0) && group->FindByLineIndex(2) && !group->FindByLineIndex(1));
    // The input is the pasted instrument's array. If it were the source's, the new indicator would
    // hang on the wrong chart's data.
    QCOMPARE(rsi->input, &price->outputs.front()->array);
    QCOMPARE(int(m_tools->objects().size()), studies + 1);
    QCOMPARE(m_pastedPayloads, QStringList { QStringLiteral("study") });
    QCOMPARE(int(m_moves.size()), 1);
    QVERIFY(!m_moves.front());
    CRPrimitive* line = target->FindIndicator(price)->operator[](0);
    const std::vector<CRLineStudy*> pasted = CRLineStudy::OfPrimitive(line);
    QCOMPARE(int(pasted.size()), 1);
    QVERIFY(pasted.front()->IsComplete());
    QVERIFY(pasted.front()->IsSelected());
    QCOMPARE(target->GetCurrentArea(), 0);
}

// The clipboard is read again for each paste: nothing of the first paste marks the second.
void tst_ChartClipboard::pasteTwiceMakesTwoSets()
{
    BuildSource();
    m_source->OnCopyObjects();
    const QByteArray before = Copied();
    CRGraphWidget* target = Chart();
    target->OnPasteObjects();
    target->OnPasteObjects();
    // Two items per paste, made afresh both times; the second paste does not reuse the instrument
    // of the first.
    QCOMPARE(int(m_created.size()), 4);
    QCOMPARE(Copied(), before);
    QCOMPARE(target->GetIndicatorCount(), 4);
}

// A study on the indicator's second selected line is written under the indicator's one node with
// its line's index, comes back on that line, and goes with a cut.
void tst_ChartClipboard::studyOnAnIndicatorLineGoesUnderTheIndicator()
{
    BuildSource();
    CRIndicator* group = m_source->FindIndicator(m_items.back().get());
    CRPrimitive* third = (*group)[2];
    QCOMPARE(third, group->FindByLineIndex(2));
    QPointer<CRLineStudy> study
        = new CRLineStudy(third, m_tools->drawingInterface(), "Horizontal Line", QPoint(300, 200));
    QVERIFY(study->IsComplete());
    study->SetSelected(true);
    m_source->OnCopyObjects();
    const std::vector<TreeNode> nodes = ReadTree(Copied());
    QCOMPARE(int(nodes.size()), 4);
    QCOMPARE(nodes[2].keys.value("ObjectType"), QStringLiteral("1"));
    // Root, instrument, indicator, study: the study is one level deeper than the one drawn on
    // EURUSD.
    QCOMPARE(nodes[3].depth, 3);
    QCOMPARE(nodes[3].keys.value("ObjectType"), QStringLiteral("2"));
    QCOMPARE(nodes[3].keys.value("ObjectLineIndex"), QStringLiteral("2"));

    CRGraphWidget* target = Chart();
    target->OnPasteObjects();
    CRIndicator* pasted = target->FindIndicator(m_items.back().get());
    QVERIFY(pasted);
    QCOMPARE(int(CRLineStudy::OfPrimitive(pasted->FindByLineIndex(2)).size()), 1);
    QCOMPARE(int(CRLineStudy::OfPrimitive(pasted->FindByLineIndex(0)).size()), 0);

    m_source->OnCutObjects();
    QVERIFY(!study);
}

// A study copied without its line lands on the base line of the current area, moved from the
// copied base point to the menu point.
void tst_ChartClipboard::studyAloneGoesToTheMenuPoint()
{
    BuildSource();
    // Clears the selection BuildSource made, so the study is copied without the line it is drawn
    // on and stands directly under the root.
    m_source->SelectAllPrimitives(false);
    m_study->SetSelected(true);
    m_source->OnCopyObjects();
    const std::vector<TreeNode> nodes = ReadTree(Copied());
    QCOMPARE(int(nodes.size()), 1);
    QCOMPARE(nodes[0].depth, 1);
    QCOMPARE(nodes[0].keys.value("ObjectLineIndex"), QStringLiteral("0"));

    CRGraphWidget* target = Chart();
    CRGraphLayer* layer = target->GetArea(0)->GetLayers().front();
    QVERIFY(target->CreateInstrument(
        m_candle, layer, u"GBPUSD", "Bid", namePeriod { 'I', 60, 0 }, 0, nullptr, nullptr));
    Paint(target);
    const QPoint at(200, 120);
    // Releasing the right button is what sets the menu point; the paste takes its target position
    // from there.
    QTest::mouseRelease(target, Qt::RightButton, {}, at);
    QCOMPARE(target->GetInput()->GetMenuPoint(), at);
    m_created.clear();
    target->OnPasteObjects();
    // Nothing but a study was in the tree, so no data item may be asked for.
    QVERIFY(m_created.empty());
    QCOMPARE(int(m_moved.size()), 2);
    // The records are packed: their fields are read into values first.
    const qint64 copiedTime = m_moved[0].time, pasteTime = m_moved[1].time;
    const double copiedValue = m_moved[0].value, pasteValue = m_moved[1].value;
    const qint64 studyTime = m_study->GetPoint(0).time;
    const double studyValue = m_study->GetPoint(0).value;
    QCOMPARE(copiedTime, studyTime);
    // Written with eight digits.
    QVERIFY(std::abs(copiedValue - studyValue) < 1e-6);
    // The target point is worked out from the pixel (200, 120) with the target chart's own scales:
    // the time from x and the value from y.
    QCOMPARE(pasteTime, qint64(target->GetTimeScale()->GetPointTime(at)));
    QCOMPARE(pasteValue, layer->CalcPrice(at.y()));
    QCOMPARE(int(CRLineStudy::OfPrimitive(target->GetIndicator(0)->operator[](0)).size()), 1);
}

void tst_ChartClipboard::shownSymbolGoesToANewLayer()
{
    BuildSource();
    // Leaves the instrument alone in the selection, so that exactly one item is created below.
    m_source->SelectAllPrimitives(false);
    m_study->SetSelected(false);
    m_price->SetSelected(true);
    m_source->OnCopyObjects();
    // Back into the chart that shows it: a second value range beside the first.
    m_source->SetCurrentArea(0);
    m_source->OnPasteObjects();
    QCOMPARE(m_created, std::vector<QString> { QStringLiteral("EURUSD") });
    QCOMPARE(m_source->GetAreaCount(), 1);
    // The pasted line shares the area but not the layer, and so gets a value scale of its own.
    QCOMPARE(m_source->GetArea(0)->GetLayerCount(), 2);
    CRPrimitive* pasted = m_source->FindIndicator(m_items.back().get())->operator[](0);
    QCOMPARE(pasted->GetLayer(), m_source->GetArea(0)->GetLayers()[1]);
}

void tst_ChartClipboard::reportChart()
{
    BuildSource();
    m_source->OnCopyObjects();
    const QByteArray tree = Copied();
    CRGraphWidget* report = Chart();
    report->SetReportChart(true);
    m_created.clear();
    report->OnPasteObjects();
    // The refusal comes before anything is created, and the user gets one warning for the whole
    // paste.
    QVERIFY(m_created.empty());
    QCOMPARE(m_warnings,
        QStringList {
            QStringLiteral("Warning|You can not copy/paste candle/indicator/line from another window.") });

    // A tester object is deselected and left out of the copy.
    m_warnings.clear();
    m_source->SetReportChart(true);
    m_price->SetSysTester(true);
    m_source->OnCopyObjects();
    QVERIFY(!m_price->IsSelected());
    QCOMPARE(m_warnings,
        QStringList {
            QStringLiteral("Warning|It is not possible to cat/copy created by System Tester objects") });
    for (const TreeNode& node : ReadTree(Copied()))
        QVERIFY(node.keys.value("ObjectType") != QLatin1String("0"));
    // The study and the indicator are still copied without the instrument, so the clipboard must
    // hold a new tree and not the one from the start of the test.
    QVERIFY(Copied() != tree);
}

// An empty chart loses its area when the desk is saved; a paste there makes one, and a paste
// that makes nothing leaves none behind.
void tst_ChartClipboard::pasteIntoAChartWithoutAreas_data()
{
    QTest::addColumn<bool>("studyAlone");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("areas");
    // Three lines are the instrument and the two copied RSI lines. The other rows end with no line
    // and must also end with no area.
    QTest::newRow("instrument, indicator and study") << false << "CANDLE" << 3 << 1;
    QTest::newRow("a study without its line") << true << "CANDLE" << 0 << 0;
    QTest::newRow("unknown owner") << false << "SHELL" << 0 << 0;
}

void tst_ChartClipboard::pasteIntoAChartWithoutAreas()
{
    QFETCH(bool, studyAlone);
    QFETCH(QString, owner);
    QFETCH(int, lines);
    QFETCH(int, areas);
    BuildSource();
    if (studyAlone) {
        m_source->SelectAllPrimitives(false);
        m_study->SetSelected(true);
    }
    m_source->OnCopyObjects();
    QString tree = TreeText(Copied());
    // With the owner "CANDLE" the replacement changes nothing, so the first two rows paste the
    // real tree after a trip through text.
    tree.replace(
        QStringLiteral("InterfaceName=\"CANDLE\""), QStringLiteral("InterfaceName=\"%1\"").arg(owner));
    Put(TreeBytes(tree));
    CRGraphWidget* target = Chart();
    // Brings the chart to the state under test, since a new chart starts with one empty area.
    target->DeleteEmptyAreas();
    QCOMPARE(target->GetAreaCount(), 0);
    const int studies = int(m_tools->objects().size());
    target->OnPasteObjects();
    QCOMPARE(LineCount(target), lines);
    QCOMPARE(target->GetAreaCount(), areas);
    QCOMPARE(int(m_tools->objects().size()) - studies, lines > 0 ? 1 : 0);
    if (lines > 0) {
        QCOMPARE(target->GetCurrentArea(), 0);
        QCOMPARE(int(CRLineStudy::OfPrimitive(target->GetIndicator(0)->operator[](0)).size()), 1);
    }
}

// Trees from anyone: each row changes one thing of a real copy; the chart takes none of it.
void tst_ChartClipboard::untrustedTrees_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("studies");
    // Without its instrument the indicator and the study find no base line in an empty chart.
    QTest::newRow("unknown price owner") << "InterfaceName=\"CANDLE\""
                                         << "InterfaceName=\"SHELL\"" << 0 << 0;
    // The instrument and the indicator do not depend on the study, so their three lines are still
    // pasted.
    QTest::newRow("unknown study owner") << "zqLineStudies"
                                         << "zqOther" << 3 << 0;
    QTest::newRow("indicator not in the catalogue") << "ObjectName=\"RSI\""
                                                    << "ObjectName=\"rm -rf\"" << 1 << 1;
    QTest::newRow("line index outside the lines") << "ObjectLineIndex=\"0\"(\\s+)ObjectLines"
                                                  << "ObjectLineIndex=\"1\"\\1ObjectLines" << 1 << 1;
    // 9 sets bits 0 and 3, but an indicator here has outputs 0 to 2.
    QTest::newRow("lines beyond the outputs") << "ObjectLines=\"5\""
                                              << "ObjectLines=\"9\"" << 1 << 1;
    QTest::newRow("no lines") << "ObjectLines=\"5\""
                              << "ObjectLines=\"0\"" << 1 << 1;
    // The study hangs on EURUSD, which has the single output 0, so index 3 finds no line there.
    // The instrument and the indicator are pasted as usual.
    QTest::newRow("study on a line the parent lacks")
        << "ObjectLineIndex=\"0\"(\\s+)ObjectName=\"Horizontal"
        << "ObjectLineIndex=\"3\"\\1ObjectName=\"Horizontal" << 3 << 0;
    QTest::newRow("name too long") << "ObjectName=\"EURUSD\""
                                   << "ObjectName=\"" + QString(300, 'E') + "\"" << 0 << 0;
    QTest::newRow("period") << "ObjectPeriod=\"73\""
                            << "ObjectPeriod=\"81\"" << 0 << 0;
    // Half of kMaxBytes in characters is kMaxBytes in UTF-16 bytes, so the padding alone reaches
    // that number and the tree around it goes beyond.
    QTest::newRow("oversized") << "</CopyPaste>"
                               << "<Pad Bytes=\"" + QString(ClipboardTree::kMaxBytes / 2, 'x')
            + "\"/></CopyPaste>"
                               << 0 << 0;
    QString deep;
    // kMaxDepth elements inside the root make a nesting of kMaxDepth + 1.
    for (int i = 0; i < ClipboardTree::kMaxDepth; ++i)
        deep += "<Deep>";
    for (int i = 0; i < ClipboardTree::kMaxDepth; ++i)
        deep += "</Deep>";
    QTest::newRow("too deep") << "</CopyPaste>" << deep + "</CopyPaste>" << 0 << 0;
    QTest::newRow("entity") << "<CopyPaste"
                            << "<!DOCTYPE CopyPaste [<!ENTITY e \"x\">]><CopyPaste" << 0 << 0;
    // Turns the closing tag into a second opening one, so the root is never closed and the text is
    // not well-formed XML.
    QTest::newRow("not a tree") << "</CopyPaste>"
                                << "<CopyPaste>" << 0 << 0;
}

void tst_ChartClipboard::untrustedTrees()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, lines);
    QFETCH(int, studies);
    BuildSource();
    m_source->OnCopyObjects();
    QString tree = TreeText(Copied());
    const QRegularExpression pattern(from);
    // Makes sure the row still matches what a copy writes; otherwise the unchanged tree would be
    // pasted and the row would test nothing.
    QVERIFY2(tree.contains(pattern), qPrintable(tree));
    tree.replace(pattern, to);
    Put(TreeBytes(tree));
    CRGraphWidget* target = Chart();
    const int before = int(m_tools->objects().size());
    target->OnPasteObjects();
    QCOMPARE(LineCount(target), lines);
    int hosted = 0;
    std::vector<CRPrimitive*> all;
    target->GetAllPrimitives(all, true);
    for (const CRPrimitive* line : all)
        hosted += int(CRLineStudy::OfPrimitive(line).size());
    QCOMPARE(hosted, studies);
    // Counts studies in the fixture too, because one created and then refused would sit on no line
    // and be missed by the count above.
    QVERIFY(int(m_tools->objects().size()) - before <= studies);
}

// Cut takes what the Delete key would: the study and the indicator lines; the instrument stays.
void tst_ChartClipboard::cutDeletesWhatDeleteWould()
{
    BuildSource();
    QPointer<CRLineStudy> study = m_study;
    m_source->OnCutObjects();
    // The tree holds all three objects, the instrument included, although the instrument itself is
    // not deleted.
    QCOMPARE(int(ReadTree(Copied()).size()), 3);
    QVERIFY(!study);
    std::vector<CRPrimitive*> lines;
    m_source->GetAllPrimitives(lines, true);
    QCOMPARE(int(lines.size()), 2);
    QCOMPARE(lines[0], m_price);
    // What remains of RSI is the middle line, the one that was not selected.
    QCOMPARE(lines[1]->GetLineNumber(), 1);
}

// The platform's copy and cut keys on a chart: what the menu entries do, the selection
// deleted once; a plain letter copies nothing.
void tst_ChartClipboard::clipboardKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("copied");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("contentChanges");
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << 3 << 4 << 0;
    QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << int(Qt::ControlModifier) << 3 << 4 << 0;
    // Two lines are left because both selected RSI lines go. The study and the lines are deleted
    // together, so the change is reported once and not per object.
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier) << 3 << 2 << 1;
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << 3 << 2 << 1;
    QTest::newRow("C") << int(Qt::Key_C) << int(Qt::NoModifier) << 0 << 4 << 0;
}

void tst_ChartClipboard::clipboardKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, copied);
    QFETCH(int, lines);
    QFETCH(int, contentChanges);
    BuildSource();
    QPointer<CRLineStudy> study = m_study;
    // Drops the notices sent while the chart was being built, so the count at the end covers the
    // key press alone.
    m_chart.core().take(GRAPH_CONTENT_CHANGED);
    QTest::keyClick(m_source, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(int(ReadTree(Copied()).size()), copied);
    QCOMPARE(LineCount(m_source), lines);
    QCOMPARE(study.isNull(), lines == 2);
    QCOMPARE(int(m_chart.core().take(GRAPH_CONTENT_CHANGED).size()), contentChanges);
}

// The platform's paste keys re-create the copied objects in another chart.
void tst_ChartClipboard::pasteKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
}

void tst_ChartClipboard::pasteKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    BuildSource();
    QTest::keyClick(m_source, Qt::Key_C, Qt::ControlModifier);
    // A new window: the modifier's own key press leaves its one empty area in place.
    CRGraphWidget* target = Chart();
    m_created.clear();
    const int studies = int(m_tools->objects().size());
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The same result as with OnPasteObjects: three lines and one more study, with the instrument
    // made before the indicator.
    QCOMPARE(m_created, (std::vector<QString> { QStringLiteral("EURUSD"), QStringLiteral("RSI") }));
    QCOMPARE(int(m_tools->objects().size()), studies + 1);
    QCOMPARE(LineCount(target), 3);
}

QByteArray tst_ChartClipboard::Run(
    const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    QEventLoop loop;
    // Connected before the start, so the end of a short-lived program is not missed once the loop
    // runs.
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        return QByteArray();
    if (!input.isNull()) {
        process.write(input);
        // Closing the channel gives the program its end of input; without it xclip and xmllint
        // would go on waiting for more.
        process.closeWriteChannel();
    }
    // The clipboard is served from this event loop while the program asks for it.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

// The X clipboard of an Xvfb that xvfb-run starts for a second run of this test: the tree is
// offered under its own type and read back by xclip and xmllint; trees put there by xclip are
// pasted when whole and refused when they name another owner.
void tst_ChartClipboard::systemClipboard()
{
    // Without the variable the test starts its own executable again under xvfb-run with the
    // variable set, and reports that run's outcome. The variable is also what stops the second run
    // from starting a third.
    if (qEnvironmentVariableIsEmpty("ZQ_CLIPBOARD_ON_X")) {
        for (const char* tool : { "xvfb-run", "xclip", "xmllint" }) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QFAIL("xvfb-run, xclip and xmllint are needed (scripts/setup installs them)");
        }
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("ZQ_CLIPBOARD_ON_X"), QStringLiteral("1"));
        // The scroll bar's Qt Quick button would otherwise compile its shaders on a software GL.
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral("xvfb-run"),
            { QStringLiteral("-a"), QCoreApplication::applicationFilePath(),
                QStringLiteral("systemClipboard") });
        // xvfb-run starts a server first: on a loaded machine that alone can take many seconds.
        QVERIFY2(child.waitForFinished(240000), "the run on its own X server did not end");
        QVERIFY2(child.exitCode() == 0,
            (child.readAllStandardOutput() + child.readAllStandardError()).constData());
        return;
    }
    const QString xclip = QStringLiteral("xclip");
    // Qt learns that another program took the clipboard from an X event: until it has, it still
    // answers a paste from what it offered itself.
    int owners = 0;
    QObject::connect(
        QGuiApplication::clipboard(), &QClipboard::changed, this, [&owners](QClipboard::Mode mode) {
            if (mode == QClipboard::Clipboard)
                ++owners;
        });
    BuildSource();
    m_source->OnCopyObjects();
    // TARGETS is the X convention for asking a selection's owner which types it offers, one per
    // line in xclip's output.
    const QByteArray targets = Run(xclip, { "-selection", "clipboard", "-t", "TARGETS", "-o" });
    QVERIFY2(targets.split('\n').contains(QByteArray(kMime)), targets.constData());
    const QByteArray tree = Run(xclip, { "-selection", "clipboard", "-t", kMime, "-o" });
    const QByteArray formatted
        = Run(QStringLiteral("xmllint"), { "--format", "--encode", "UTF-8", "-" }, tree);
    // The instrument at the root, the study and the indicator (both selected lines) under it.
    const std::vector<TreeNode> nodes = ReadTree(formatted);
    QCOMPARE(int(nodes.size()), 3);
    QCOMPARE(nodes[0].depth, 1);
    QCOMPARE(nodes[0].keys.value("ObjectType"), QStringLiteral("0"));
    QCOMPARE(nodes[1].depth, 2);
    QCOMPARE(nodes[1].keys.value("ObjectType"), QStringLiteral("2"));
    QCOMPARE(nodes[2].depth, 2);
    QCOMPARE(nodes[2].keys.value("ObjectType"), QStringLiteral("1"));
    QCOMPARE(nodes[2].keys.value("ObjectLines"), QStringLiteral("5"));

    // Trees another program puts there: each change is refused, whole or by its node.
    struct Foreign
    {
        const char* from;
        // May refer to a group captured by from, which is used as a regular expression.
        QString to;
        // Lines expected in the chart after the paste. In these four cases it equals the number of
        // studies too: 0 with nothing pasted, or 1 for EURUSD with its study when just the
        // indicator is refused.
        int lines;
    };
    QString deep;
    for (int i = 0; i < ClipboardTree::kMaxDepth; ++i)
        deep += "<Deep>";
    for (int i = 0; i < ClipboardTree::kMaxDepth; ++i)
        deep += "</Deep>";
    const Foreign changes[] = {
        { "InterfaceName=\"CANDLE\"", "InterfaceName=\"SHELL\"", 0 },
        { "</CopyPaste>", "<Pad Bytes=\"" + QString(ClipboardTree::kMaxBytes / 2, 'x') + "\"/></CopyPaste>",
            0 },
        { "</CopyPaste>", deep + "</CopyPaste>", 0 },
        { "ObjectLineIndex=\"0\"(\\s+)ObjectLines", "ObjectLineIndex=\"1\"\\1ObjectLines", 1 },
    };
    for (const Foreign& change : changes) {
        QString text = TreeText(tree);
        const QRegularExpression pattern(QString::fromLatin1(change.from));
        QVERIFY2(text.contains(pattern), change.from);
        text.replace(pattern, change.to);
        // Taken before xclip runs, since the change may be reported while Run is still in its
        // event loop.
        const int before = owners;
        Run(xclip, { "-selection", "clipboard", "-t", kMime, "-i" }, TreeBytes(text));
        QTRY_VERIFY_WITH_TIMEOUT(owners > before, 60000);
        CRGraphWidget* target = Chart();
        const int studies = int(m_tools->objects().size());
        target->OnPasteObjects();
        QVERIFY2(LineCount(target) == change.lines, change.from);
        QCOMPARE(int(m_tools->objects().size()) - studies, change.lines);
    }
    // The unchanged tree comes last, to show that the refusals above were due to the edits and not
    // to the way through xclip.
    const int before = owners;
    Run(xclip, { "-selection", "clipboard", "-t", kMime, "-i" }, tree);
    QTRY_VERIFY_WITH_TIMEOUT(owners > before, 60000);
    CRGraphWidget* target = Chart();
    target->OnPasteObjects();
    QCOMPARE(LineCount(target), 3);
}

QTEST_MAIN(tst_ChartClipboard)
#include "tst_chartclipboard.moc"
