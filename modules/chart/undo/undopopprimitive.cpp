/*
 * Rebuilds instruments and indicator lines from the nodes of an undo record and collects the pairs
 * of old and new objects in m_list. Visit takes one node, finds its owning interface, asks the
 * core for an item with the recorded system number and passes on to Instrument or Indicator.
 * Indicator binds an item that was found, moves a line of an item made by an earlier visit, or
 * creates a new item. The visits are linked by m_previous, which holds just the last new item, so
 * the lines of one old object have to follow each other without another new item between them.
 */
#include "modules/chart/undo/undopopprimitive.h"

#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/datapointrecords.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/groups/cindicatorcreator.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/chart/wrappers/core.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kInstrument = 0;
constexpr int kIndicator = 1;
// A record names at most this many areas: a node cannot make more.
constexpr int kMaxAreas = 16;

// The area at `index`; an area the deletion tidied away (it held nothing else) comes back at the
// end, so the restored line lands where it was.
CRGraphArea* AreaFor(CRGraphWidget* widget, int index)
{
    if (index < 0 || index >= kMaxAreas)
        return nullptr;
    // With one area on the chart and index 2, two areas are made; the loop ends as soon as index 2
    // exists.
    while (widget->GetAreaCount() <= index)
        if (widget->CreateArea(-1) < 0)
            return nullptr;
    return widget->GetArea(index);
}

bool IsZero(const coreUndoRefresh& refresh)
{
    return !refresh.oldObject.m_if && !refresh.oldObject.m_object && !refresh.newObject.m_if
        && !refresh.newObject.m_object;
}

} // namespace

UndoPopPrimitive::UndoPopPrimitive(CRGraphWidget* widget, const coreUndoStart* start, int areaBeforeUndo)
    : m_widget(widget)
    , m_start(start)
    , m_areaBeforeUndo(areaBeforeUndo)
{
}

// Answers -1 when there is no send function. Output variables are then left untouched, which is
// why callers set them to null or 0 first.
int UndoPopPrimitive::Send(unsigned message, const void* p1, const void* p2) const
{
    ChartContext* module = m_widget->Context();
    ZQ_SEND_MESSAGE send = module->GetSendFunction();
    return send ? send(module->GetCoreHandle(), message, reinterpret_cast<ZQ_WPARAM>(p1),
               reinterpret_cast<ZQ_LPARAM>(p2))
                : -1;
}

void* UndoPopPrimitive::FindItem(int systemNumber) const
{
    if (systemNumber < 0)
        return nullptr;
    void* found = nullptr;
    // The number itself travels in the pointer-sized argument; it is not an address.
    Send(CORE_FIND_ITEM_FOR_NUMBER, reinterpret_cast<const void*>(intptr_t(systemNumber)), &found);
    return found;
}

void UndoPopPrimitive::Visit(CXMLWorkData* node)
{
    node->readParameters();
    const int type = node->readInteger("ObjectType", -1);
    // ObjectCreated is written below after a successful restore and keeps a second visit from
    // making the same object again.
    if ((type != kInstrument && type != kIndicator) || node->readBool("ObjectCreated", false))
        return;
    const int nodeIndex = node->readInteger("nodeIndex", -1);
    const QByteArray kind = node->readString("InterfaceName", QString()).toLocal8Bit();
    const QByteArray provider = node->readString("ProviderName", QString()).toLocal8Bit();
    const QByteArray name = node->readString("InterfaceObjectName", QString()).toLocal8Bit();
    void* owner = Interface::Core(m_widget->Context()).GetInterface(kind, provider, name);
    if (!owner)
        return;
    // The undo item holds the pair older records name; the node holds only tokens of this run.
    const coreUndoAtom* item = m_start && nodeIndex >= 0 && nodeIndex < m_start->count && m_start->entries
        ? &m_start->entries[nodeIndex]
        : nullptr;
    const int number = node->readInteger("DpaSystemNumber", -1);
    void* found = FindItem(number);

    // Only Instrument changes this, and only on success; after an indicator the chart goes back to
    // the area passed to the constructor.
    int area = m_areaBeforeUndo;
    void* made = type == kInstrument ? Instrument(node, owner, found, area)
                                     : Indicator(node, owner, found, item ? item->m_object : nullptr);
    if (!made)
        return;
    // Set only once something was made, so a node that failed stays open to a later visit.
    node->writeBool("ObjectCreated", true);
    node->writeParameters();
    m_widget->SetCurrentArea(area);

    CoreUndoRefreshWrap wrap {};
    // Without a record entry the owner found above stands in for the old interface, and the old
    // object is null.
    wrap.refresh.oldObject
        = CORE_OBJECT_SYSTEM { item ? item->m_if : owner, item ? item->m_object : nullptr };
    wrap.refresh.newObject = CORE_OBJECT_SYSTEM { owner, made };
    CRIndicator* group = m_widget->FindIndicator(made);
    // A restored number of -1 marks an item made anew, since a found one is given its own number.
    // The comparison with m_previous stops a further line of the same new item from sending the
    // paste again.
    if (group && group->GetRestoredSystemNumber() == -1 && made != m_previous.refresh.newObject.m_object) {
        // A new item: its owner restores the object's own state from the record.
        coreUndoAtom paste { owner, made, item ? item->serializer : nullptr };
        if (ZQ_SEND_MESSAGE send = m_widget->Context()->GetSendFunction())
            send(owner, CORE_UNDO_PASTE, reinterpret_cast<ZQ_WPARAM>(&paste), 0);
        m_previous = wrap;
        m_previous.nodeIndex = 0;
    }
    if (!IsZero(wrap.refresh)) {
        wrap.nodeIndex = nodeIndex;
        m_list.push_back(wrap);
    }
}

void* UndoPopPrimitive::Instrument(CXMLWorkData* node, void* owner, void* found, int& areaIndex)
{
    const int a = node->readInteger("nArea", -1);
    const int l = node->readInteger("nLayer", -1);
    CRGraphArea* area = AreaFor(m_widget, a);
    // A node that names no existing area is refused, and an instrument the chart still shows
    // (recorded with a selection but kept by the deletion) is not made twice.
    if (!area || (found && m_widget->FindIndicator(found)))
        return nullptr;
    CRGraphLayer* layer = l >= 0 && l < area->GetLayerCount() ? area->GetLayers()[size_t(l)] : nullptr;
    // A missing layer is appended after the existing ones, whatever number the node gives.
    if (!layer) {
        layer = new CRGraphLayer(area, QString());
        area->AddGraphLayer(layer);
    }
    const QString symbol = node->readString("ObjectName", QString());
    const QByteArray priceType = node->readString("ObjectViewType", QString()).toLocal8Bit();
    namePeriod period {};
    period.kind = char(node->readInteger("ObjectPeriod", 'I'));
    period.lenPeriod = node->readInteger("ObjectPeriodLen", 1);
    period.startTimePeriod = node->readInteger("ObjectPeriodStart", 0);
    void* item = m_widget->CreateInstrument(owner, layer, reinterpret_cast<const char16_t*>(symbol.utf16()),
        priceType.constData(), period, 0, nullptr, found);
    if (!item)
        return nullptr;
    if (CRIndicator* group = m_widget->FindIndicator(item)) {
        // The -1 for an item that was not found is what makes Visit send CORE_UNDO_PASTE.
        group->SetRestoredSystemNumber(found ? node->readInteger("DpaSystemNumber", -1) : -1);
        const int index = node->readInteger("PrimitiveIndex", -1);
        if (index >= 0 && index != m_widget->FindIndicatorIndex(group))
            m_widget->MoveIndicator(group, index);
    }
    m_widget->UpdatePrimitiveCount();
    // This has to follow CreateInstrument: before it, a layer added above would still be empty.
    m_widget->DeleteUnusedLayers();
    areaIndex = a;
    return item;
}

// Despite being const, this can add areas and layers to the chart, so call it once per node.
CRGraphLayer* UndoPopPrimitive::IndicatorLayer(CXMLWorkData* node) const
{
    const int l = node->readInteger("nLayer", -1);
    CRGraphArea* area = AreaFor(m_widget, node->readInteger("nArea", -1));
    if (!area || l < 0)
        return nullptr;
    // A recorded count of 1 gives the line a new layer of its own, inserted at the old place. The
    // position is capped at the layer count: layer 4 in an area with 2 layers goes in at 2.
    if (node->readInteger("nPrimCount", -1) == 1) {
        auto* layer = new CRGraphLayer(area, QString());
        area->InsertGraphLayer(std::min(l, area->GetLayerCount()), layer);
        return layer;
    }
    if (l < area->GetLayerCount())
        return area->GetLayers()[size_t(l)];
    auto* layer = new CRGraphLayer(area, QString());
    area->AddGraphLayer(layer);
    return layer;
}

void* UndoPopPrimitive::BindFound(void* item, CRGraphLayer* layer, int lineIndex, int order)
{
    CRIndicator* group = m_widget->FindIndicator(item);
    // Remembers whether the group was added here, so that a failure below removes only such a
    // group and one already on the chart is not subscribed again.
    const bool added = !group;
    if (!group)
        group = m_widget->AddIndicator(item);
    if (!group)
        return nullptr;
    int32_t count = 0;
    Send(CORE_GET_COUNT_DATA_ARRAY, item, &count);
    if (count <= 0) {
        if (added)
            m_widget->RemoveIndicator(group);
        return nullptr;
    }
    // Starts as nulls, so an output the core does not fill in fails the test below and gets no
    // line.
    std::vector<zqDataPointArray*> arrays(size_t(count), nullptr);
    coreListCreateData outputs { count, arrays.data() };
    Send(CORE_GET_OUT_DATA_ARRAY, item, &outputs);
    if (added)
        m_widget->SubscribeIndicator(item);
    // A line the chart still shows is not added again.
    if (layer && lineIndex >= 0 && lineIndex < count && arrays[size_t(lineIndex)]
        && !group->FindByLineIndex(lineIndex)) {
        zqDataPointArray* array = arrays[size_t(lineIndex)];
        CRPrimitive* line = group->AddPrimitive(
            layer, group->NextGlobalIndex(), lineIndex, CIndicatorCreator::LineTypeOf(array));
        if (line) {
            line->SetHandle(item);
            line->Create(array);
            line->TakePointCount();
            line->SyncExNameData();
            line->SyncInternalData();
            line->SetOrderInLayer(order);
        }
    }
    // The item is answered even if no line was added, for instance because the chart already shows
    // it; Visit then counts the node as restored.
    return item;
}

void* UndoPopPrimitive::Indicator(CXMLWorkData* node, void* owner, void* found, void* oldObject)
{
    const QString name = node->readString("ObjectName", QString());
    const int lineIndex = node->readInteger("ObjectLineIndex", 0);
    const int order = node->readInteger("nIndexInLayer", 0);
    // Resolved before the cases below and possibly null: a found item is then bound without a new
    // line, and the joining case is passed over.
    CRGraphLayer* layer = IndicatorLayer(node);
    if (found) {
        void* item = BindFound(found, layer, lineIndex, order);
        if (CRIndicator* group = item ? m_widget->FindIndicator(item) : nullptr)
            group->SetRestoredSystemNumber(node->readInteger("DpaSystemNumber", -1));
        return item;
    }
    // A further line of an item this restore made already joins it.
    if (oldObject && m_previous.refresh.oldObject.m_object == oldObject && layer) {
        CRIndicator* group = m_widget->FindIndicator(m_previous.refresh.newObject.m_object);
        CRPrimitive* line = group && lineIndex != -1 ? group->FindByLineIndex(lineIndex) : nullptr;
        // An item already made here but without this line yields null, so Visit leaves the node
        // unmarked and records no pair.
        if (!line)
            return nullptr;
        // The line leaves its present layer before it joins the recorded one, so that two layers
        // do not hold it at once.
        if (CRGraphLayer* from = line->GetLayer())
            from->RemovePrimitive(line);
        layer->AddPrimitive(line);
        line->SetLayer(layer);
        line->SetOrderInLayer(order);
        layer->SetNeedUpdate(true);
        return group->GetHandle();
    }
    // Reached when the core found no item and the node does not join the previous one. The UTF-16
    // pointer belongs to name, which must outlive the call.
    void* item = CIndicatorCreator(m_widget).CreateIndicatorPasteFromUndo(
        owner, reinterpret_cast<const char16_t*>(name.utf16()), nullptr, nullptr, nullptr, layer);
    if (CRIndicator* group = item ? m_widget->FindIndicator(item) : nullptr)
        group->SetRestoredSystemNumber(-1);
    return item;
}
