/*
 * Writes one layer and the selection inside it into a single undo record, and rebuilds layers from
 * such a record. As with areas, the layer's own node goes in first and CmdAnyLineDelUndo then adds
 * to the same open record.
 */
#include "modules/chart/undo/cmdlayerdelundo.h"

#include "api/undorecords.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/undo/cmdanylinedelundo.h"
#include "modules/chart/undo/undorecord.h"
#include "modules/chart/undo/undorestore.h"
#include "modules/chart/undo/undoselection.h"

namespace {
constexpr int kLayerNode = 3;
} // namespace

int CmdLayerDelUndo::Execute(int index, void* target, void*, void*, void*)
{
    auto* area = static_cast<CRGraphArea*>(target);
    // The range is checked before GetLayers is subscripted: with 3 layers, index 2 passes, while 3
    // answers 0 and opens no record.
    if (!area || index < 0 || index >= area->GetLayerCount())
        return 0;
    CRGraphWidget* widget = area->GetWidget();
    CRGraphLayer* layer = area->GetLayers()[size_t(index)];
    const int count
        = UndoSelection::CountSelLS4Layer(widget, layer) + UndoSelection::CountSelPrim4Layer(widget, layer);
    UndoRecord record(widget, "G0136", count);
    if (!record.IsOpen())
        return 0;
    layer->ToXml(record.Root());
    CmdAnyLineDelUndo().Execute(0, widget, record.Root(), record.Request(), nullptr);
    return 1;
}

// The target here is the widget, whereas Execute takes the area that holds the layer.
int CmdLayerDelUndo::UnExecute(int, void* target, void* start, void* data, void*)
{
    auto* widget = static_cast<CRGraphWidget*>(target);
    return RestoreNodesOfType(widget, static_cast<const coreUndoStart*>(start),
               static_cast<coreUndoData*>(data), kLayerNode,
               [widget](CXMLWorkData* node) { CRGraphLayer::FromXml(widget, node); })
        ? 1
        : 0;
}
