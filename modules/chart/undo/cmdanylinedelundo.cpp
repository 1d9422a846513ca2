#include "modules/chart/undo/cmdanylinedelundo.h"

#include "api/dataitemmessages.h"
#include "api/undorecords.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/undo/crlinestudydata.h"
#include "modules/chart/undo/undopopprimitive.h"
#include "modules/chart/undo/undorecord.h"
#include "modules/chart/undo/undoselection.h"
#include "modules/chart/undo/xmltreewalker.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/chart/wrappers/core.h"

#include <algorithm>
#include <memory>

namespace {

void WriteLineStudies(UndoRecord& record)
{
    CRGraphWidget* widget = record.Widget();
    void* owner = Interface::Core(widget->Context()).GetInterface("LineStudies", "QUORVEL", "zqLineStudies");
    UndoSelection::ForEachLineStudy(widget, [&](CRLineStudy* study) {
        if (!study->IsSelected() && !study->GetPrimitive()->IsSelected())
            return;
        const int index = record.CopyObject(owner, study->GetObject());
        if (index < 0)
            return;
        CRLineStudyData data(study);
        // A number of this record stands for the object; the undo item holds the object itself.
        data.m_objHandle = index;
        std::unique_ptr<CXMLWorkData> node(data.ToXml(record.Root()));
        if (!node)
            return;
        node->writeInteger("DeleteLS", 1);
        node->writeInteger("nodeIndex", index);
        node->writeParameters();
    });
}

void WritePrimitives(UndoRecord& record)
{
    CRGraphWidget* widget = record.Widget();
    ChartContext* module = widget->Context();
    UndoSelection::ForEachPrimitive(widget, [&](CRPrimitive* primitive) {
        if (!primitive->IsSelected() || !primitive->GetDpa())
            return;
        void* item = primitive->GetDpa()->item;
        void* owner = nullptr;
        if (ZQ_SEND_MESSAGE send = module->GetSendFunction())
            send(module->GetCoreHandle(), CORE_GET_OWNER_INTERFACE, reinterpret_cast<ZQ_WPARAM>(item),
                reinterpret_cast<ZQ_LPARAM>(&owner));
        const int index = record.CopyObject(owner, item);
        if (index < 0)
            return;
        std::unique_ptr<CXMLWorkData> node(primitive->ToXml(record.Root()));
        if (!node)
            return;
        node->writeInteger("nodeIndex", index);
        node->writeParameters();
    });
}

// Re-creates the deleted studies of a record's nodes on their lines, after the lines came back.
struct UndoPopLineStudy
{
    CRGraphWidget* widget;
    const coreUndoStart* start;
    std::vector<CoreUndoRefreshWrap> list;

    void Visit(CXMLWorkData* node)
    {
        node->readParameters();
        const int index = node->readInteger("nodeIndex", -1);
        if (node->readInteger("ObjectType", -1) != 2 || node->readInteger("DeleteLS", 0) == 0 || index == -1)
            return;
        const coreUndoAtom* item
            = index >= 0 && index < start->count && start->entries ? &start->entries[index] : nullptr;
        CoreUndoRefreshWrap wrap {};
        if (!CRLineStudy::FromXml(widget, node, item, wrap.refresh))
            return;
        wrap.nodeIndex = index;
        list.push_back(wrap);
    }
};

bool Same(const CORE_OBJECT_SYSTEM& a, const CORE_OBJECT_SYSTEM& b)
{
    return a.m_if == b.m_if && a.m_object == b.m_object;
}

} // namespace

int CmdAnyLineDelUndo::Execute(int, void* target, void* xml, void* create, void*)
{
    auto* widget = static_cast<CRGraphWidget*>(target);
    if (!widget)
        return 0;
    std::unique_ptr<UndoRecord> record;
    if (xml && create) {
        record = std::make_unique<UndoRecord>(
            widget, static_cast<CXMLWorkData*>(xml), static_cast<coreCreateUndo*>(create));
    } else {
        const int count
            = UndoSelection::CountSelLineStudies(widget) + UndoSelection::CountSelPrimitive(widget);
        if (count == 0)
            return 0;
        record = std::make_unique<UndoRecord>(widget, "G0134", count);
    }
    if (!record->IsOpen())
        return 0;
    WriteLineStudies(*record);
    WritePrimitives(*record);
    record->Root()->writeParameters();
    return 1;
}

int CmdAnyLineDelUndo::UnExecute(int, void* target, void* startRecord, void* dataRecord, void*)
{
    auto* widget = static_cast<CRGraphWidget*>(target);
    const auto* start = static_cast<const coreUndoStart*>(startRecord);
    auto* data = static_cast<coreUndoData*>(dataRecord);
    if (!widget || !start)
        return 0;
    if (data) {
        data->record = start->record;
        data->ownerInterface = start->ownerInterface;
        data->ownerObject = start->ownerObject;
    }
    ChartContext* module = widget->Context();
    ZQ_SEND_MESSAGE send = module->GetSendFunction();
    if (!send || !start->serializer)
        return 0;
    CXMLWorkData root(module->GetCoreHandle(), start->serializer, "Node", send);
    UndoPopPrimitive primitives(widget, start, widget->GetCurrentArea());
    XMLTreeWalker<UndoPopPrimitive>(&root, primitives).Walk();

    UndoPopLineStudy studies { widget, start, {} };
    XMLTreeWalker<UndoPopLineStudy>(&root, studies).Walk();

    std::vector<CoreUndoRefreshWrap> list = primitives.List();
    list.insert(list.end(), studies.list.begin(), studies.list.end());
    std::stable_sort(list.begin(), list.end(), CoreUndoRefreshWrapLess());
    int left = start->count;
    for (auto it = list.rbegin(); it != list.rend() && left > 0; ++it, --left) {
        it->refresh.record = start->record;
        if (!Same(it->refresh.oldObject, it->refresh.newObject))
            send(module->GetCoreHandle(), CORE_UNDO_REFRESH, reinterpret_cast<ZQ_WPARAM>(&it->refresh), 0);
    }
    return 1;
}
