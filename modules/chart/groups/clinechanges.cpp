#include "modules/chart/groups/clinechanges.h"

#include "core/api/dataitemmessages.h"
#include "core/api/datapointrecords.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/module/crgraphmodule.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The rename record: a zeroed 2,620 bytes whose head is the new key.
constexpr size_t kRenameRecordSize = 2620;

int Send(CRGraphWidget* widget, unsigned message, const void* p1, const void* p2)
{
    CRGraphModule* module = widget->GetModule();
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
            coreNameInstrument key = array->name;
            std::memset(key.type, 0, sizeof key.type);
            std::memcpy(key.type, text.constData(), std::min(size_t(text.size()), sizeof key.type - 1));
            std::memcpy(record.get(), &key, sizeof key);
            Send(widget, CORE_RENAME_DPA, array->item, record.get());
        }
    }
}

void CLineChanges::AcceptDND(CRGraphWidget* widget, const zqDNDStruct* dnd)
{
    if (dnd && dnd->array && std::strncmp(dnd->kind, "tavrin/primitive", sizeof dnd->kind) == 0) {
        // Line studies are not hosted by lines yet: the line goes with nothing to delete first.
        for (int i = 0; i < widget->GetIndicatorCount(); ++i) {
            if (widget->GetIndicator(i)->GetHandle() == dnd->array->item) {
                widget->RemovePrimitive(dnd->array);
                break;
            }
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
    for (CRPrimitive* line : lines)
        line->SyncInternalData();
    widget->update();
}
