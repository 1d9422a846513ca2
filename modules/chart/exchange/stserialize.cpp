/*
 * Saves a series with its dependants as nested elements and rebuilds them on a chart. Writing
 * first builds a tree from the flat set of chart primitives, following each one's path of owners,
 * and then writes that tree recursively. Reading first parses the elements into StPrimitiveNode
 * objects and only then touches the chart, deciding node by node whether to reuse, create or skip
 * an object. Handles become small ids on writing, and on reading these ids serve to recognise
 * lines of the same indicator. The StSerialize functions check their arguments and run one
 * short-lived Exchange per call.
 */
#include "modules/chart/exchange/stserialize.h"

#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/datapointrecords.h"
#include "api/logtypes.h"
#include "common/utf16/fixedutf16.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/exchange/gxtree.h"
#include "modules/chart/exchange/stprimitivenode.h"
#include "modules/chart/groups/cindicatorcreator.h"
#include "modules/chart/visitors/chartvisitors.h"
#include "modules/chart/wrappers/core.h"

#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

using Key = gx::pair<void*, int>;
using Tree = gx::tree_t<Key, CRPrimitive*>;

// Limits in UTF-16 units for the fixed name fields; the second also cuts the symbol name when a
// document is read.
constexpr int kNameUnits = 255;
constexpr int kSymbolUnits = 254;

QString Local8(const char* text, size_t capacity)
{
    // strnlen bounds the scan, so a field filled to its last byte without a terminating zero is
    // not read past its end.
    return QString::fromLocal8Bit(text, int(strnlen(text, capacity)));
}

QString SeriesName(const CRPrimitive* primitive)
{
    const zqDataPointArray* array = primitive->GetDpa();
    return array ? Common::FixedUtf16Text(array->name.name, kNameUnits) : QString();
}

// The system tester's own series: found on the chart, never created.
bool IsTesterName(const QString& name)
{
    static const char* const kNames[] = { "St", "St deal", "Deal long", "Deal short", "Order long",
        "Order short", "Close long", "Close short" };
    for (const char* each : kNames) {
        if (name == QLatin1String(each))
            return true;
    }
    return false;
}

// One instance serves one document: m_ids grows while writing and m_indicators while reading, and
// neither has a meaning for another document.
class Exchange
{
public:
    explicit Exchange(CRGraphWidget* chart)
        : m_chart(chart)
        , m_module(chart->Context())
        , m_core(chart->Context())
    {
    }

    int Send(unsigned message, const void* p1, void* p2) const
    {
        // Without a send function the result is -1 and the output variables stay untouched, so
        // callers initialise them before the call.
        ZQ_SEND_MESSAGE send = m_module->GetSendFunction();
        return send ? send(m_module->GetCoreHandle(), message, reinterpret_cast<ZQ_WPARAM>(p1),
                   reinterpret_cast<ZQ_LPARAM>(p2))
                    : -1;
    }

    int Number(const CRPrimitive* primitive) const
    {
        zqDataPointArray* array = primitive->GetDpa();
        if (!array || !m_module->GetSendFunction())
            return -1;
        // Stays -1, the same value as for a primitive without an array, if the core does not fill
        // it in.
        int32_t number = -1;
        Send(CORE_GET_NUMBER_POINT_ARRAY, array, &number);
        return number;
    }

    // The document's id of a handle: 1, 2, ... in the order of first use; 0 for none.
    qint64 Id(void* handle)
    {
        if (!handle)
            return 0;
        // The size is taken before the insertion: the first handle gets 0 + 1 = 1, the next new
        // one 2, and a repeated handle gets its earlier id again.
        auto it = m_ids.find(handle);
        if (it == m_ids.end())
            it = m_ids.emplace(handle, qint64(m_ids.size()) + 1).first;
        return it->second;
    }

    // Collects the dependants of the root. For each primitive it resolves the path of owner
    // handles to primitives on the chart and inserts the links starting from the far end. Links
    // whose parent key is not in the tree are dropped by insert, so a chain that never meets the
    // root leaves nothing behind.
    std::unique_ptr<Tree> Build(CRPrimitive* root)
    {
        void* rootItem = root->GetDpa() ? root->GetDpa()->item : nullptr;
        auto tree = std::make_unique<Tree>(Key { rootItem, Number(root) }, root);
        Graph::FindWidgetPrimitives all;
        Graph::WalkPrimitives(m_chart, all);
        for (CRPrimitive* primitive : all.found) {
            if (!primitive->GetDpa())
                continue;
            const std::vector<void*> path = m_core.GetFullPathHandleDpa(primitive->GetDpa()->item);
            if (path.empty())
                continue;
            std::vector<CRPrimitive*> chain { primitive };
            for (void* handle : path) {
                // The item handle alone does not identify a series, because the lines of one
                // indicator share it. The line number comes from the last resolved member of the
                // chain, which ties each step to the exact series that member is computed from.
                const int line = m_core.GetNumberOwnerLine(chain.back()->GetDpa()->item);
                CRPrimitive* source = nullptr;
                for (CRPrimitive* each : all.found) {
                    if (each->GetDpa() && each->GetDpa()->item == handle && Number(each) == line)
                        source = each;
                }
                if (source)
                    chain.push_back(source);
            }
            // Works from the outermost owner inwards, since insert needs the parent to be present
            // already. With the chain {B, A, P}, A goes under P first and then B under A. Links
            // shared with an earlier chain are met again here, and insert keeps the node it
            // already has.
            while (chain.size() >= 2) {
                CRPrimitive* parent = chain.back();
                chain.pop_back();
                CRPrimitive* child = chain.back();
                // The arrays are packed records: their handles are read by value.
                void* childItem = child->GetDpa()->item;
                void* parentItem = parent->GetDpa()->item;
                tree->insert(Key { parentItem, m_core.GetNumberOwnerLine(childItem) },
                    { Key { childItem, Number(child) }, child });
            }
        }
        return tree;
    }

    // Writes one node, its HandleInfo and Data, and then recurses with its own element as the
    // parent, so nesting in the document mirrors the tree. If the element cannot be created, the
    // whole branch is left out.
    void WriteNode(CXMLWorkData* element, const Tree& node)
    {
        const CRPrimitive* primitive = node.value;
        std::unique_ptr<CXMLWorkData> out(element->createNode("Primitive", 1));
        if (!out)
            return;
        zqDataPointArray* array = primitive->GetDpa();
        void* item = array ? array->item : nullptr;
        const CRGraphLayer* layer = primitive->GetLayer();
        const CRGraphArea* area = layer ? layer->GetArea() : nullptr;
        const CRIndicator* group = primitive->GetIndicator();
        // A primitive without a layer or area is written with index 0, which the reader accepts as
        // the first one.
        out->writeInteger("nAreaIndex", area ? area->GetIndex() : 0);
        out->writeInteger("nLayerIndex", layer ? layer->GetIndex() : 0);
        out->writeInt64("hHandle", Id(item));
        out->writeBool("bInstrument", group && group->IsRoot());
        out->writeInt64("hIndHandle", Id(group ? group->GetHandle() : nullptr));
        out->writeInteger("nIndexInLayer", primitive->GetIndex());

        std::unique_ptr<CXMLWorkData> info(out->createNode("HandleInfo", 1));
        void* baseSymbol = nullptr;
        int32_t systemNumber = 0;
        auto description = std::make_unique<coreFullNameDpa>();
        // Zeroed so that a primitive without an item still writes defined values: empty texts,
        // zero numbers and id 0 for the owner's handles.
        std::memset(description.get(), 0, sizeof(coreFullNameDpa));
        if (item) {
            Send(CORE_GET_MAIN_VIEW_OWNER, item, &baseSymbol);
            Send(CORE_GET_DPA_SYSTEM_NUMBER, item, &systemNumber);
            Send(CORE_GET_DPA_DESC, item, description.get());
        }
        if (info) {
            const coreNameInstrument name = description->name;
            const coreInterfaceTriple triple = description->triple;
            info->writeInt64("hBaseSymbol", Id(baseSymbol));
            info->writeInteger("nSysNumber", systemNumber);
            info->writeString("sPrimName", SeriesName(primitive));
            info->writeInteger("nNumberLine", Number(primitive));
            info->writeInt64("sInterfaceObject.m_if", Id(description->ownerInterface));
            info->writeInt64("sInterfaceObject.m_object", Id(description->ownerObject));
            info->writeInteger("sNameInstrument.m_periods.lenPeriod", name.period.lenPeriod);
            // The kind is a character written as its code, 'D' as 68; going through unsigned char
            // keeps codes above 127 from turning negative.
            info->writeInteger(
                "sNameInstrument.m_periods.period", int(static_cast<unsigned char>(name.period.kind)));
            info->writeInteger("sNameInstrument.m_periods.startTime", name.period.startTimePeriod);
            info->writeString(
                "sNameInstrument.m_szNameSymbol", Common::FixedUtf16Text(name.name, kSymbolUnits));
            info->writeString("sNameInstrument.m_szType", Local8(name.type, sizeof name.type));
            info->writeString("sNameInterface.nameIntreface", Local8(triple.type, sizeof triple.type));
            info->writeString("sNameInterface.nameObject", Local8(triple.name, sizeof triple.name));
            info->writeString("sNameInterface.nameProvider", Local8(triple.provider, sizeof triple.provider));
            info->writeInteger("nSzNumber", description->systemNumber);
            info->writeInteger("m_nLevelDpa", 0);
        }
        // The owner writes its object's state into "Data" with its own accessor.
        if (std::unique_ptr<CXMLWorkData> data { out->createNode("Data", 1) }; data && item) {
            coreCopyObject copy {};
            copy.item = item;
            // The node reference has to be in the record before it is sent, because it tells the
            // owner where to write.
            data->fillNodeData(copy.node);
            Send(CORE_CP_COPY_OBJECT, &copy, nullptr);
        }
        for (const auto& child : node.children)
            WriteNode(out.get(), *child);
        if (info)
            info->writeParameters();
        out->writeParameters();
    }

    // Reading.
    using NodePtr = std::shared_ptr<StPrimitiveNode>;

    // Reads one element without its children. Each missing value has a default, so an incomplete
    // element still gives a node, with line -1 and handle 0 where those are absent.
    std::shared_ptr<StPrimitiveNode> Parse(CXMLWorkData& element) const
    {
        auto node = std::make_shared<StPrimitiveNode>();
        element.readParameters();
        node->nAreaIndex = element.readInteger("nAreaIndex", 0);
        node->nLayerIndex = element.readInteger("nLayerIndex", 0);
        node->hHandle = element.readInt64("hHandle", 0);
        node->bInstrument = element.readBool("bInstrument", false);
        node->hIndHandle = element.readInt64("hIndHandle", 0);
        node->nIndexInLayer = element.readInteger("nIndexInLayer", 0);
        if (std::unique_ptr<CXMLWorkData> info { element.getFirstNode("HandleInfo") }) {
            info->readParameters();
            node->hBaseSymbol = info->readInt64("hBaseSymbol", 0);
            node->nSysNumber = info->readInteger("nSysNumber", 0);
            node->sPrimName = info->readString("sPrimName", QString());
            node->nNumberLine = info->readInteger("nNumberLine", -1);
            node->nameSymbol
                = info->readString("sNameInstrument.m_szNameSymbol", QString()).left(kSymbolUnits);
            node->nameInterface = info->readString("sNameInterface.nameIntreface", QString());
            node->nameObject = info->readString("sNameInterface.nameObject", QString());
            node->nameProvider = info->readString("sNameInterface.nameProvider", QString());
        }
        std::unique_ptr<CXMLWorkData> data(element.getFirstNode("Data"));
        // "PrimitiveEx" is looked for only when there is no "Data"; with neither, hasData stays
        // false and Restore passes no state to the creator.
        if (!data)
            data.reset(element.getFirstNode("PrimitiveEx"));
        if (data) {
            data->fillNodeData(node->data);
            node->hasData = true;
        }
        return node;
    }

    // Fills the slot with the first accepted element and hangs later ones below it. At the top
    // level the slot starts empty, so of two siblings A and B, A becomes the root and B its child.
    // In the recursive calls the slot is the node just read, so the elements found there become
    // its children.
    void ReadTree(CXMLWorkData& element, NodePtr& slot)
    {
        for (std::unique_ptr<CXMLWorkData> child(element.getFirstNode("Primitive")); child;
             child.reset(element.getNextNode())) {
            NodePtr node = Parse(*child);
            // The check comes before the recursion, so a rejected node takes its subtree with it.
            // Accepted indexes are 0 to 15, which also bounds the loops in Place that add areas
            // and layers.
            if (node->nAreaIndex < 0 || node->nAreaIndex >= StSerialize::kMaxIndex || node->nLayerIndex < 0
                || node->nLayerIndex >= StSerialize::kMaxIndex) {
                m_module->ShowLogInfo(LogTypeError, LogLevel5,
                    QStringLiteral("StSerialize: node of area %1, layer %2 skipped")
                        .arg(node->nAreaIndex)
                        .arg(node->nLayerIndex));
                continue;
            }
            if (!slot)
                slot = node;
            else if (!slot->children.insert(node).second)
                continue;
            ReadTree(*child, node);
        }
    }

    // Moves the group's line with the node's series name to the area and layer the node asks for,
    // adding those that are missing. Null means no group, no line of that name, or a failed
    // creation; Restore then gives up the branch.
    CRPrimitive* Place(CRIndicator* group, const StPrimitiveNode& node)
    {
        if (!group)
            return nullptr;
        CRPrimitive* line = nullptr;
        for (int i = 0; i < group->GetCount() && !line; ++i) {
            if (SeriesName((*group)[i]) == node.sPrimName)
                line = (*group)[i];
        }
        if (!line)
            return nullptr;
        // Areas are appended until the index exists: with one area present and index 2 wanted, two
        // are added. An empty chart needs CreateFirstArea for its first one.
        while (m_chart->GetAreaCount() <= node.nAreaIndex) {
            if (m_chart->GetAreaCount() == 0)
                CRGraphWidget::CreateFirstArea(m_chart);
            else if (m_chart->CreateArea(-1) < 0)
                return nullptr;
        }
        CRGraphArea* area = m_chart->GetArea(node.nAreaIndex);
        while (area->GetLayerCount() <= node.nLayerIndex) {
            if (m_chart->CreateLayer(node.nAreaIndex) < 0)
                return nullptr;
        }
        CRGraphLayer* target = area->GetLayers()[size_t(node.nLayerIndex)];
        // The line leaves its old layer before it joins the new one, so it is not listed in both,
        // and both layers are marked for updating.
        if (CRGraphLayer* from = line->GetLayer()) {
            from->RemovePrimitive(line);
            from->SetNeedUpdate(true);
        }
        target->AddPrimitive(line);
        line->SetLayer(target);
        target->SetNeedUpdate(true);
        return line;
    }

    // Finds or creates the chart object for one node and passes it on as the parent of the node's
    // children. The order of the cases matters, as the first that fits wins. An early return skips
    // the node's whole subtree, so children are never restored without a parent.
    void Restore(
        const StPrimitiveNode& node, CRPrimitive* parent, int mode, bool instrumentChain, bool attach)
    {
        CRPrimitive* current = nullptr;
        // Happens only at the root when no target was given, since the other cases pass a non-null
        // parent down. The chart's first instrument series stands in for the root, whatever name
        // the document holds.
        if (!parent) {
            Graph::FindAllInstruments instruments;
            Graph::WalkPrimitives(m_chart, instruments);
            if (instruments.found.empty())
                return;
            current = instruments.found.front();
            current->SetOrderInLayer(node.nIndexInLayer);
            instrumentChain = true;
        } else if (attach && parent->GetIndicator() && parent->GetIndicator()->IsRoot()) {
            current = parent;
            parent->SetOrderInLayer(parent->GetIndex());
            instrumentChain = true;
            // Passed by value, so it is cleared for this subtree only.
            attach = false;
        } else if (IsTesterName(node.sPrimName)) {
            Graph::FindWidgetPrimitives all;
            Graph::WalkPrimitives(m_chart, all);
            for (CRPrimitive* each : all.found) {
                // The first series of that name is used.
                if (!current && SeriesName(each) == node.sPrimName)
                    current = each;
            }
            if (!current)
                return;
            current->SetOrderInLayer(node.nIndexInLayer);
            instrumentChain = false;
        } else if (auto known = m_indicators.find(node.hIndHandle); known != m_indicators.end()) {
            current = Place(known->second, node);
            if (!current)
                return;
            current->SetOrderInLayer(node.nIndexInLayer);
        } else if (node.bInstrument) {
            // An instrument below the root creates nothing; its children are attached to the
            // current parent.
            current = parent;
        } else {
            // Mode 2 creates everywhere, mode 0 only under an instrument, mode 1 only under a
            // tester series. So in mode 1 a node directly below the price series is skipped, while
            // one below "Deal long" is created.
            const bool create
                = mode == 2 || (mode == 0 && instrumentChain) || (mode == 1 && !instrumentChain);
            if (!create)
                return;
            // Only the indicators module re-creates objects from a document.
            if (node.nameInterface != QLatin1String("ZQINDICATORS")) {
                m_module->ShowLogInfo(LogTypeError, LogLevel5,
                    QStringLiteral("StSerialize: owner ") + node.nameInterface + QStringLiteral(" refused"));
                return;
            }
            // The temporary byte arrays live until the end of the full expression, so the pointers
            // stay valid for the whole call.
            void* owner = m_core.GetInterface(node.nameInterface.toLocal8Bit().constData(),
                node.nameProvider.toLocal8Bit().constData(), node.nameObject.toLocal8Bit().constData());
            if (!m_module->GetSendFunction() || !owner) {
                // The chart is flagged instead of failing the read: the branch is skipped and its
                // siblings are still restored.
                m_chart->SetMissingModule(true);
                return;
            }
            void* item = CIndicatorCreator(m_chart).CreateIndicator(owner,
                reinterpret_cast<const char16_t*>(node.nameSymbol.utf16()), parent, 0,
                node.hasData ? &node.data : nullptr, nullptr, false);
            if (!item)
                return;
            // Creation returns only a handle, so the indicator object is looked up on the chart by
            // it.
            Graph::FindIndByHandle find { item };
            Graph::WalkPrimitives(m_chart, find);
            // Recorded before placing, so that further lines of this indicator find it even when
            // this line cannot be placed.
            m_indicators[node.hIndHandle] = find.found;
            current = Place(find.found, node);
            if (!current)
                return;
            current->SetOrderInLayer(node.nIndexInLayer);
        }
        for (const auto& child : node.children)
            Restore(*child, current, mode, instrumentChain, attach);
    }

    // The result tells whether a root was read, not how much was restored: it is 1 even if Restore
    // skipped nodes.
    int Read(CXMLWorkData& element, CRPrimitive* target, int mode, bool attach)
    {
        element.readParameters();
        NodePtr root;
        ReadTree(element, root);
        // With no usable root nothing is created, but the layers, counters, scale and positions
        // are still brought up to date and a repaint is requested.
        if (!root) {
            m_chart->DeleteUnusedLayers();
            m_chart->UpdatePrimitiveCountState();
            m_chart->UpdateScaleWidth();
            m_chart->UpdatePrimitivePositions();
            m_module->ShowLogInfo(LogTypeInfo, LogLevel5, QStringLiteral("update"));
            m_chart->update();
            return 0;
        }
        Restore(*root, target, mode, true, attach);
        return 1;
    }

private:
    CRGraphWidget* m_chart;
    ChartContext* m_module;
    Interface::Core m_core;
    std::map<void*, qint64> m_ids;
    std::map<qint64, CRIndicator*> m_indicators;
};

} // namespace

int StSerialize::WriteToXml(CRGraphWidget* chart, CXMLWorkData* element, CRPrimitive* root)
{
    if (!chart || !element || !root)
        return 0;
    // Old content goes first, so repeated saves into one element do not pile up.
    element->clearNode();
    Exchange exchange(chart);
    std::unique_ptr<Tree> tree = exchange.Build(root);
    exchange.WriteNode(element, *tree);
    return 1;
}

bool StSerialize::WriteToXml(CRGraphWidget* chart, const coreStCopyPasteData* record)
{
    if (!chart || !record)
        return false;
    Graph::FindCandles candles;
    Graph::WalkPrimitives(chart, candles);
    // The root has to be unambiguous, so both no candle series and several of them end here before
    // the element is touched.
    if (candles.found.size() != 1)
        return false;
    ChartContext* module = chart->Context();
    CXMLWorkData element(
        module->GetCoreHandle(), record->node.serializer, record->node.node, module->GetSendFunction());
    return WriteToXml(chart, &element, candles.found.front()) == 1;
}

int StSerialize::ReadFromXml(CRGraphWidget* chart, CXMLWorkData* element, CRPrimitive* target)
{
    if (!chart || !element)
        return 0;
    // Attaching is requested only with a target; with null, Restore falls back to the first
    // instrument on the chart.
    return Exchange(chart).Read(*element, target, 2, target != nullptr);
}

bool StSerialize::ReadFromXml(CRGraphWidget* chart, const coreStCopyPasteData* record)
{
    if (!chart || !record || !chart->Context()->GetSendFunction())
        return false;
    ChartContext* module = chart->Context();
    CXMLWorkData element(
        module->GetCoreHandle(), record->node.serializer, record->node.node, module->GetSendFunction());
    // The null target selects the chart's first instrument; the record's mode then decides which
    // nodes may be created.
    return Exchange(chart).Read(element, nullptr, record->mode, false) == 1;
}
