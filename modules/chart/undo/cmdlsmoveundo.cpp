/*
 * Records where dragged line studies stood and puts their points back on undo. Execute counts the
 * studies that carry a snapshot, opens a record for that many and writes a node for each study
 * whose object could be copied into it. The node's nodeIndex names the record entry that holds the
 * object. UnExecute walks the nodes with MoveVisitor, which takes the object from that entry and
 * looks for the study on the chart that has it.
 */
#include "modules/chart/undo/cmdlsmoveundo.h"

#include "api/undorecords.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/undo/crlinestudydata.h"
#include "modules/chart/undo/undorecord.h"
#include "modules/chart/undo/undoselection.h"
#include "modules/chart/undo/xmltreewalker.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <memory>

namespace {

constexpr int kLineStudyNode = 2;

// A move node's points put back into the first study of each line that hosts the object.
struct MoveVisitor
{
    CRGraphWidget* widget;
    const coreUndoStart* start;

    void Visit(CXMLWorkData* node)
    {
        node->readParameters();
        // The defaults -1 and 0 make a node that lacks either key fail here, so only nodes tagged
        // by Execute go on.
        if (node->readInteger("ObjectType", -1) != kLineStudyNode || node->readInteger("MoveLS", 0) == 0)
            return;
        const int index = node->readInteger("nodeIndex", -1);
        if (index < 0 || index >= start->count || !start->entries)
            return;
        // The item holds the object, re-pointed by the core when the study was made again since.
        void* object = start->entries[index].m_object;
        if (!object)
            return;
        UndoSelection::ForEachPrimitive(widget, [&](CRPrimitive* line) {
            for (CRLineStudy* study : CRLineStudy::OfPrimitive(line)) {
                if (study->GetObject() != object)
                    continue;
                Restore(node, study);
                // This leaves the lambda, not Visit, so another line that hosts the same object
                // gets its points too.
                return;
            }
        });
    }

    // A point is skipped only when a key of it is absent: -1 is a price like any other.
    static void Restore(CXMLWorkData* node, CRLineStudy* study)
    {
        const int count = node->readInteger("ctrlPointCount", -1);
        if (count == -1)
            return;
        study->UpdateCPCount(count);
        int k = 0;
        // k advances only for a restored point: if the second of three children lacks a key, the
        // third goes to index 1.
        for (std::unique_ptr<CXMLWorkData> child(node->getFirstNode("Node")); child && k < count;
             child.reset(node->getNextNode())) {
            child->readParameters();
            if (!child->FindAttr("m_typePoint") || !child->FindAttr("m_xTime") || !child->FindAttr("m_y"))
                continue;
            study->RestorePoint(k++, child->readInteger("m_typePoint", 0), child->readInt64("m_xTime", 0),
                child->readDouble("m_y", 0));
        }
        study->SendUpdate();
        // Execute takes every study with a snapshot for a moved one, so the snapshot goes once the
        // points are back.
        study->DropSnapshot();
    }
};

} // namespace

int CmdLsMoveUndo::Execute(int, void* target, void*, void*, void*)
{
    auto* area = static_cast<CRGraphArea*>(target);
    CRGraphWidget* widget = area ? area->GetWidget() : nullptr;
    if (!widget)
        return 0;
    // The record needs its count when it is opened, hence one pass to count and a second to write.
    int count = 0;
    UndoSelection::ForEachLineStudy(
        widget, [&count](CRLineStudy* study) { count += study->GetSnapshot() ? 1 : 0; });
    if (count == 0)
        return 0;
    UndoRecord record(widget, "G0137", count);
    if (!record.IsOpen())
        return 0;
    UndoSelection::ForEachLineStudy(widget, [&record](CRLineStudy* study) {
        const CRLineStudyData* snapshot = study->GetSnapshot();
        if (!snapshot)
            return;
        const int index = record.CopyObject(study->GetInterface(), study->GetObject());
        if (index < 0)
            return;
        // The snapshot belongs to the study and is const, so the handle is replaced in a copy.
        CRLineStudyData data(*snapshot);
        // A number of this record stands for the object; the undo item holds the object itself.
        data.m_objHandle = index;
        std::unique_ptr<CXMLWorkData> node(data.ToXml(record.Root()));
        if (!node)
            return;
        // ToXml has already written the node's parameters, so the two keys added here need a
        // writeParameters of their own.
        node->writeInteger("MoveLS", 1);
        node->writeInteger("nodeIndex", index);
        node->writeParameters();
    });
    record.Root()->writeParameters();
    return 1;
}

int CmdLsMoveUndo::UnExecute(int, void* target, void* startRecord, void* dataRecord, void*)
{
    auto* widget = static_cast<CRGraphWidget*>(target);
    const auto* start = static_cast<const coreUndoStart*>(startRecord);
    if (!widget || !start || (start->count == 0 && !start->entries))
        return 0;
    // The data record is optional. It is filled before the checks below, so the caller gets these
    // fields even when 0 is answered after this point.
    if (auto* data = static_cast<coreUndoData*>(dataRecord)) {
        data->record = start->record;
        data->ownerInterface = start->ownerInterface;
        data->ownerObject = start->ownerObject;
    }
    ChartContext* module = widget->Context();
    ZQ_SEND_MESSAGE send = module->GetSendFunction();
    if (!send || !start->serializer)
        return 0;
    CXMLWorkData root(module->GetCoreHandle(), start->serializer, "Node", send);
    MoveVisitor visitor { widget, start };
    XMLTreeWalker<MoveVisitor>(&root, visitor).Walk();
    return 1;
}
