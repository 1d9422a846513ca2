#include "modules/chart/undo/cmdscaleundo.h"

#include "api/undorecords.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/undo/undorecord.h"
#include "modules/chart/undo/undorestore.h"
#include "modules/chart/widget/crgraphwidget.h"

namespace {
constexpr int kScaleNode = 5;
constexpr int kOtherZoom = 2;
} // namespace

int CmdScaleUndo::Execute(int kind, void* target, void*, void*, void*)
{
    auto* widget = static_cast<CRGraphWidget*>(target);
    CTimeScrollBar* bar = widget ? widget->GetScrollBar() : nullptr;
    if (!bar)
        return 0;
    UndoRecord record(widget, "G0138", 1);
    if (!record.IsOpen())
        return 0;
    bar->ToXml(record.Root(), kind);
    return 1;
}

int CmdScaleUndo::UnExecute(int, void* target, void* start, void* data, void*)
{
    auto* widget = static_cast<CRGraphWidget*>(target);
    return RestoreNodesOfType(widget, static_cast<const coreUndoStart*>(start),
               static_cast<coreUndoData*>(data), kScaleNode,
               [widget](CXMLWorkData* node) {
                   CTimeScrollBar* bar = widget->GetScrollBar();
                   if (!bar)
                       return;
                   // Zooms in and out step back; the rounding of a step must not leave the
                   // chart a few bars off the count it had, so every kind ends on that count.
                   const int bars = node->readInteger("m_nScreenDataPoints", -1);
                   if (node->readInteger("nZoomType", -1) != kOtherZoom)
                       bar->FromXml(node);
                   if (bars > 0 && bar->GetScreenDataPoints() != bars)
                       widget->ChangeZoom(-bars);
               })
        ? 1
        : 0;
}
