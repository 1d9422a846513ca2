/*
 * Walks the lines and line studies of a chart for the undo commands and counts the ones a record
 * will hold. The counters all run on the two ForEach walks. Two of them only read the selection,
 * while the four that take an area or layer rewrite it as they count, so their order of calls
 * matters.
 */
#include "modules/chart/undo/undoselection.h"

#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <vector>

namespace UndoSelection {

void ForEachPrimitive(const CRGraphWidget* widget, const std::function<void(CRPrimitive*)>& visit)
{
    for (int a = 0; a < widget->GetAreaCount(); ++a) {
        // The layer and line lists are copied, so a visit may add or remove entries without
        // breaking the loops. The copies still hold removed pointers, so a visit must not destroy
        // a line that is yet to come.
        for (CRGraphLayer* layer : std::vector<CRGraphLayer*>(widget->GetArea(a)->GetLayers())) {
            for (CRPrimitive* primitive : std::vector<CRPrimitive*>(layer->GetPrimitives()))
                visit(primitive);
        }
    }
}

void ForEachLineStudy(const CRGraphWidget* widget, const std::function<void(CRLineStudy*)>& visit)
{
    ForEachPrimitive(widget, [&](CRPrimitive* primitive) {
        for (CRLineStudy* study : CRLineStudy::OfPrimitive(primitive))
            visit(study);
    });
}

int CountSelPrimitive(const CRGraphWidget* widget)
{
    int count = 0;
    ForEachPrimitive(widget, [&](CRPrimitive* primitive) { count += primitive->IsSelected() ? 1 : 0; });
    return count;
}

int CountSelLineStudies(const CRGraphWidget* widget)
{
    int count = 0;
    ForEachLineStudy(widget, [&](CRLineStudy* study) {
        // A study counts once even if both tests hold: a selected line with three studies, one of
        // them selected itself, adds 3.
        count += study->IsSelected() || study->GetPrimitive()->IsSelected() ? 1 : 0;
    });
    return count;
}

int CountSelPrim4Area(const CRGraphWidget* widget, const CRGraphArea* area)
{
    int count = 0;
    ForEachPrimitive(widget, [&](CRPrimitive* primitive) {
        const bool in = primitive->GetLayer() && primitive->GetLayer()->GetArea() == area;
        // The selection is replaced, not extended: counting a second area unselects the lines
        // picked for the first.
        primitive->SetSelected(in);
        count += in ? 1 : 0;
    });
    return count;
}

int CountSelPrim4Layer(const CRGraphWidget* widget, const CRGraphLayer* layer)
{
    int count = 0;
    ForEachPrimitive(widget, [&](CRPrimitive* primitive) {
        const bool in = primitive->GetLayer() == layer;
        primitive->SetSelected(in);
        count += in ? 1 : 0;
    });
    return count;
}

int CountSelLS4Area(const CRGraphWidget* widget, const CRGraphArea* area)
{
    int count = 0;
    ForEachLineStudy(widget, [&](CRLineStudy* study) {
        const CRGraphLayer* layer = study->GetPrimitive()->GetLayer();
        const bool in = layer && layer->GetArea() == area;
        // This loop sets the flags of studies only. CountSelLineStudies also looks at the lines'
        // flags, so the two counts can differ.
        study->SetSelected(in);
        count += in ? 1 : 0;
    });
    return count;
}

int CountSelLS4Layer(const CRGraphWidget* widget, const CRGraphLayer* layer)
{
    int count = 0;
    ForEachLineStudy(widget, [&](CRLineStudy* study) {
        const bool in = study->GetPrimitive()->GetLayer() == layer;
        study->SetSelected(in);
        count += in ? 1 : 0;
    });
    return count;
}

} // namespace UndoSelection
