/*
 * Writes one chart area and the selection inside it into a single undo record, and rebuilds areas
 * from such a record. Execute puts the area's own node in first, then lets CmdAnyLineDelUndo add
 * to the same open record; UnExecute passes the area nodes alone to CRGraphArea.
 */
#include "modules/chart/undo/cmdareadelundo.h"

#include "api/undorecords.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/undo/cmdanylinedelundo.h"
#include "modules/chart/undo/undorecord.h"
#include "modules/chart/undo/undorestore.h"
#include "modules/chart/undo/undoselection.h"
#include "modules/chart/widget/crgraphwidget.h"

namespace {
constexpr int kAreaNode = 4;
} // namespace

int CmdAreaDelUndo::Execute(int index, void* target, void*, void*, void*)
{
    auto* widget = static_cast<CRGraphWidget*>(target);
    CRGraphArea* area = widget ? widget->GetArea(index) : nullptr;
    if (!area)
        return 0;
    // The count covers the selection within this area; the area's own node, written below, is not
    // part of it.
    const int count
        = UndoSelection::CountSelLS4Area(widget, area) + UndoSelection::CountSelPrim4Area(widget, area);
    UndoRecord record(widget, "G0135", count);
    if (!record.IsOpen())
        return 0;
    area->ToXml(record.Root());
    CmdAnyLineDelUndo().Execute(0, widget, record.Root(), record.Request(), nullptr);
    return 1;
}

int CmdAreaDelUndo::UnExecute(int, void* target, void* start, void* data, void*)
{
    auto* widget = static_cast<CRGraphWidget*>(target);
    return RestoreNodesOfType(widget, static_cast<const coreUndoStart*>(start),
               static_cast<coreUndoData*>(data), kAreaNode,
               [widget](CXMLWorkData* node) { CRGraphArea::FromXml(widget, node); })
        ? 1
        : 0;
}
