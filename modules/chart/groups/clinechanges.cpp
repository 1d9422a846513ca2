/*
 * Adjusts the lines of an open chart window when the core, an undo or a drag calls for it. A
 * rebuild drops the lines whose outputs are lost, rebinds the kept ones, restores or adds lines
 * for new arrays, and only then asks for levels and links and lays the chart out again. The two
 * re-keying calls touch no line themselves; they only send requests to the core. Where lines leave
 * or move, unused layers are dropped afterwards, so no step here needs a layer pointer beyond that
 * point.
 */
#include "modules/chart/groups/clinechanges.h"

#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/datapointrecords.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/groups/cindicatorcreator.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The rename record: a zeroed 2,620 bytes whose head is the new key.
constexpr size_t kRenameRecordSize = 2620;

// Answers -1 when the context has no send function. The caller's output values then keep what they
// held, which is why a count is set to 0 before it is asked for.
int Send(CRGraphWidget* widget, unsigned message, const void* p1, const void* p2)
{
    ChartContext* module = widget->Context();
    ZQ_SEND_MESSAGE send = module->GetSendFunction();
    if (!send)
        return -1;
    return send(
        module->GetCoreHandle(), message, reinterpret_cast<ZQ_WPARAM>(p1), reinterpret_cast<ZQ_LPARAM>(p2));
}

void DropUnusedLayers(CRGraphWidget* widget)
{
    for (int i = 0; i < widget->GetAreaCount(); ++i)
        widget->GetArea(i)->DeleteUnusedLayers();
}

} // namespace

void CLineChanges::ReBuildIndicator(CRGraphWidget* widget, const coreRebuildDpa* record)
{
    if (!record || !record->item)
        return;
    void* item = record->item;
    int32_t count = 0;
    Send(widget, CORE_GET_COUNT_DATA_ARRAY, item, &count);
    // One slot more than the count gives the list a usable pointer even for an item without
    // outputs: a count of 4 makes 5 slots and a list of 4.
    std::vector<zqDataPointArray*> outputs(size_t(std::clamp<int32_t>(count, 0, 1000)) + 1, nullptr);
    coreListCreateData list { int32_t(outputs.size() - 1), outputs.data() };
    if (list.count > 0)
        Send(widget, CORE_GET_OUT_DATA_ARRAY, item, &list);
    // The count is read back after the call and null slots are dropped, so `current` can read each
    // output's name without a check.
    outputs.resize(size_t(list.count));
    outputs.erase(std::remove(outputs.begin(), outputs.end(), nullptr), outputs.end());
    // Lines are matched to outputs by name, not by array pointer, since a kept line may have to be
    // bound to a different array below.
    auto current = [&](const CRPrimitive* line) -> zqDataPointArray* {
        for (zqDataPointArray* output : outputs) {
            if (line->NameIs(output->name.name))
                return output;
        }
        return nullptr;
    };

    CRGraphArea* targetArea = nullptr;
    CRGraphLayer* targetLayer = nullptr;
    for (int i = 0; i < widget->GetIndicatorCount(); ++i) {
        CRIndicator* shown = widget->GetIndicator(i);
        if (shown->GetHandle() != item || shown->IsInvisible())
            continue;
        for (int n = shown->GetCount() - 1; n >= 0; --n) {
            CRPrimitive* line = (*shown)[n];
            if (!targetLayer) {
                targetArea = line->GetArea();
                targetLayer = line->GetLayer();
            }
            if (!current(line))
                shown->DeletePrimitive(n);
        }
        break;
    }

    // The loop above passes over an invisible group, so lines that lost their output are only
    // hidden here, not deleted. That is what lets a later rebuild find them by name and show them
    // again.
    CRIndicator* group = widget->FindIndicator(item);
    if (group) {
        CRPrimitive* lowest = nullptr;
        for (int n = 0; n < group->GetCount(); ++n) {
            CRPrimitive* line = (*group)[n];
            zqDataPointArray* output = current(line);
            line->SetVisible(output != nullptr);
            if (!output)
                continue;
            line->Create(output);
            line->TakePointCount();
            if (!lowest || line->GetOrderInLayer() < lowest->GetOrderInLayer())
                lowest = line;
        }
        // The lowest kept line decides where new lines go and overrides the place noted before the
        // deletions.
        if (lowest) {
            targetLayer = lowest->GetLayer();
            targetArea = targetLayer ? targetLayer->GetArea() : targetArea;
        }
    }
    for (int i = 0; i < widget->GetAreaCount(); ++i) {
        for (CRGraphLayer* layer : widget->GetArea(i)->GetLayers())
            layer->UpdatePrimitivesData();
    }

    if (group) {
        if (!targetArea)
            targetArea = widget->GetArea(0);
        if (!targetLayer && targetArea) {
            targetLayer = new CRGraphLayer(targetArea, QString());
            targetArea->AddGraphLayer(targetLayer);
        }
        if (!targetLayer)
            return;
        // A record without arrays adds nothing, but the sorting and the requests below still run
        // for the lines that were kept.
        const int added = record->arrays ? std::clamp<int32_t>(record->count, 0, 1000) : 0;
        for (int i = 0; i < added; ++i) {
            zqDataPointArray* array = record->arrays[i];
            if (!array)
                continue;
            CRPrimitive* line = nullptr;
            for (int n = 0; n < group->GetCount() && !line; ++n) {
                // A line of that name left from an earlier rebuild shows again, never twice.
                if ((*group)[n]->NameIs(array->name.name))
                    line = group->RestorePrimitive(n);
            }
            if (line) {
                // New lines for later arrays of the same record join the layer of the restored
                // line.
                targetLayer = line->GetLayer();
            } else {
                // The core numbers outputs from 1 while lines count from 0, so output 3 becomes
                // line number 2.
                line = group->AddPrimitive(targetLayer, group->NextGlobalIndex(),
                    group->GetLineIndex(array) - 1, CIndicatorCreator::LineTypeOf(array));
                if (!line)
                    continue;
                line->SetHandle(item);
            }
            line->Create(array);
            line->TakePointCount();
            line->SyncInternalData();
        }
        // AddPrimitive appends, so the order is restored once all lines are in. The requests
        // follow because levels are stored only on lines that already exist.
        group->SortPrimitives();
        group->RequestHLines();
        group->RequestLinks();
        group->RequestLS();
    }

    DropUnusedLayers(widget);
    widget->UpdatePrimitiveCountState();
    widget->UpdateScaleWidth();
    widget->UpdatePrimitivePositions();
    widget->update();
    widget->SetCurrentArea(-1);
}

void CLineChanges::ResetType(CRGraphWidget* widget, const QString& type)
{
    const QByteArray text = type.toLocal8Bit();
    for (int i = 0; i < widget->GetIndicatorCount(); ++i) {
        CRIndicator* group = widget->GetIndicator(i);
        if (!group->IsRoot())
            continue;
        for (int n = 0; n < group->GetCount(); ++n) {
            const zqDataPointArray* array = (*group)[n]->GetDpa();
            if (!array)
                continue;
            auto record = std::make_unique<unsigned char[]>(kRenameRecordSize);
            std::memset(record.get(), 0, kRenameRecordSize);
            // Starts from the line's own key so that only the price type differs. Clearing the
            // field first removes the rest of a longer old type, and copying at most its size less
            // one keeps a closing zero.
            coreNameInstrument key = array->name;
            std::memset(key.type, 0, sizeof key.type);
            std::memcpy(key.type, text.constData(), std::min(size_t(text.size()), sizeof key.type - 1));
            std::memcpy(record.get(), &key, sizeof key);
            Send(widget, CORE_RENAME_DPA, array->item, record.get());
        }
    }
}

// The core re-keys the instrument's view; the indicators on it follow their root.
bool CLineChanges::RenameToName(CRGraphWidget* widget, const coreNameInstrument* name)
{
    if (!name)
        return false;
    // The handles are collected before the first send, so the sending loop does not depend on the
    // group list staying as it was.
    std::vector<void*> items;
    for (int i = 0; i < widget->GetIndicatorCount(); ++i)
        items.push_back(widget->GetIndicator(i)->GetHandle());
    for (void* item : items) {
        auto record = std::make_unique<unsigned char[]>(kRenameRecordSize);
        std::memset(record.get(), 0, kRenameRecordSize);
        std::memcpy(record.get(), name, sizeof *name);
        Send(widget, CORE_RENAME_DPA, item, record.get());
    }
    return true;
}

void CLineChanges::AcceptDND(CRGraphWidget* widget, const zqDNDStruct* dnd)
{
    // The comparison is bounded by the field's size, so a kind that fills the field without a
    // closing zero is not read past its end.
    if (dnd && dnd->array && std::strncmp(dnd->kind, "tavrin/primitive", sizeof dnd->kind) == 0) {
        // The chart the line was dropped on hosts its drawing tools now: this chart lets go of
        // them without telling the drawing module or the core, before the line goes.
        for (int i = 0; i < widget->GetIndicatorCount(); ++i) {
            CRIndicator* group = widget->GetIndicator(i);
            if (group->GetHandle() != dnd->array->item)
                continue;
            for (int k = 0; k < group->GetCount(); ++k)
                if ((*group)[k]->GetDpa() == dnd->array)
                    (*group)[k]->SafeDeleteLS();
            widget->RemovePrimitive(dnd->array);
            // The group is not touched again after the removal, and the search stops at the first
            // group of that item.
            break;
        }
    }
    DropUnusedLayers(widget);
}

void CLineChanges::UndoPop(CRGraphWidget* widget, const coreUndoStart*)
{
    DropUnusedLayers(widget);
    widget->UpdatePrimitiveCountState();
    if (CTimeScrollBar* bar = widget->GetScrollBar())
        bar->setVisible(widget->GetPrimitiveCount() > 0);
    widget->UpdatePrimitivePositions();
    std::vector<CRPrimitive*> lines;
    widget->GetAllPrimitives(lines, true);
    for (int i = 0; i < widget->GetAreaCount(); ++i) {
        for (CRGraphLayer* layer : widget->GetArea(i)->GetLayers())
            layer->UpdatePrimitivesData();
    }
    // The line data is synchronised only after the layers have updated theirs and the positions
    // are set.
    for (CRPrimitive* line : lines)
        line->SyncInternalData();
    widget->update();
}
