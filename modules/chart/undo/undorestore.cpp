/*
 * Reads an undo record's memo as a tree of nodes and passes those of one type to a callback. One
 * call serves one type, so restoring several types means one walk for each.
 */
#include "modules/chart/undo/undorestore.h"

#include "api/undorecords.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/undo/xmltreewalker.h"
#include "modules/chart/widget/crgraphwidget.h"

namespace {

struct TypeVisitor
{
    int type;
    const std::function<void(CXMLWorkData*)>& restore;

    void Visit(CXMLWorkData* node)
    {
        // The parameters are loaded before the type is read; a node without the attribute reads as
        // -1.
        node->readParameters();
        if (node->readInteger("ObjectType", -1) == type)
            restore(node);
    }
};

} // namespace

bool RestoreNodesOfType(CRGraphWidget* widget, const coreUndoStart* start, coreUndoData* data, int type,
    const std::function<void(CXMLWorkData*)>& restore)
{
    if (!widget || !start)
        return false;
    // Filled before the memo is checked, so the answer names the record even when false is
    // returned for a missing serializer.
    if (data) {
        data->record = start->record;
        data->ownerInterface = start->ownerInterface;
        data->ownerObject = start->ownerObject;
    }
    ChartContext* module = widget->Context();
    ZQ_SEND_MESSAGE send = module->GetSendFunction();
    if (!send || !start->serializer)
        return false;
    CXMLWorkData root(module->GetCoreHandle(), start->serializer, "Node", send);
    TypeVisitor visitor { type, restore };
    XMLTreeWalker<TypeVisitor>(&root, visitor).Walk();
    return true;
}
