/*
 * Creates indicators by exchanging messages with the core and places their output lines in the
 * chart's areas and layers. The common path is to have the core create an item unless a handle is
 * given, feed it input data, ask for its output arrays, register a CRIndicator group and add a
 * line per output. PlacementOf and TargetArea steer the choice of layer for ordinary indicators,
 * while the dealing indicator spreads its outputs over the areas. Finish comes last, because it
 * works on the lines and layers the group has by then.
 */
#include "modules/chart/groups/cindicatorcreator.h"

#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/dpalinkrecords.h"
#include "api/logtypes.h"
#include "common/text/fixedcopy.h"
#include "framework/levels/levelsmanager.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/dialogs/timeframeform.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QStringList>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// Matches the whole name: it must end where the expected text ends, so "CHF+EURX" is not
// "CHF+EUR". A shorter name differs at its own null, which stops the loop before anything past its
// end is read.
bool IsNamed(const char16_t* name, const char16_t* expected)
{
    if (!name)
        return false;
    int i = 0;
    for (; expected[i]; ++i) {
        if (name[i] != expected[i])
            return false;
    }
    return name[i] == 0;
}

CRGraphLayer* NewLayer(CRGraphArea* area, const QString& name)
{
    if (!area)
        return nullptr;
    // A failed allocation comes back as null instead of an exception, and the callers treat it
    // like a missing area.
    auto* layer = new (std::nothrow) CRGraphLayer(area, name);
    if (layer)
        area->AddGraphLayer(layer);
    return layer;
}

CRGraphLayer* FirstLayer(CRGraphArea* area)
{
    return area && area->GetLayerCount() > 0 ? area->GetLayers().front() : nullptr;
}

} // namespace

QString CIndicatorCreator::ButtonIndicatorName(int index)
{
    // The position in this table is the button's index, so a name inserted in the middle shifts
    // those after it. Index 1 gives "ATR"; an index outside the table gives a null string.
    static const char* const kNames[]
        = { "Alligator", "ATR", "Ichimoku", "MACD", "Price Channel", "RSI", "SMA", "Stochastic" };
    if (index < 0 || index >= int(sizeof kNames / sizeof kNames[0]))
        return QString();
    return QLatin1String(kNames[index]);
}

// The first output speaks for the whole item: 0 draws over the base line, 1 and 2 ask for a layer
// of its own, other values for an area of its own. Without a first output the item is an overlay.
CIndicatorCreator::Placement CIndicatorCreator::PlacementOf(const zqDataPointArray* first)
{
    if (!first)
        return Overlay;
    switch (first->indicatorParam2) {
    case 0:
        return Overlay;
    case 1:
    case 2:
        return OwnLayer;
    default:
        return OwnArea;
    }
}

// A typeShowDataPoint of 6 wins over the simple style: together with a typeSimpleShow of 1 it
// gives PRIMITIVE_RANGE_ONLY, not a histogram.
PRIMITIVE_TYPES CIndicatorCreator::LineTypeOf(const zqDataPointArray* output)
{
    if (output->typeShowDataPoint == 6)
        return PRIMITIVE_RANGE_ONLY;
    switch (output->typeSimpleShow) {
    case 1:
        return PRIMITIVE_HISTOGRAM;
    case 2:
        return PRIMITIVE_DOTS;
    case 3:
    case 4:
        return PRIMITIVE_RANGE_ONLY;
    default:
        return PRIMITIVE_INDICATOR;
    }
}

// Gives the first area a share that shrinks as areas are added and splits the rest evenly, so the
// shares add up to 1. With three areas the first gets 0.43 and the others 0.57 / 2 = 0.285 each;
// from six areas on the first stays at 0.09. A single area keeps the height it has.
void CIndicatorCreator::ResetAreaShares(CRGraphWidget* widget)
{
    const int n = widget->GetAreaCount();
    if (n < 2)
        return;
    float first = 0.09f;
    switch (n) {
    case 2:
        first = 0.66f;
        break;
    case 3:
        first = 0.43f;
        break;
    case 4:
        first = 0.25f;
        break;
    case 5:
        first = 0.14f;
        break;
    default:
        break;
    }
    widget->GetArea(0)->SetHeightFraction(first);
    for (int i = 1; i < n; ++i)
        widget->GetArea(i)->SetHeightFraction((1.0f - first) / float(n - 1));
}

// Returns -1 without a send function. The callers here ignore the result and judge by what the
// core wrote into the variables they passed, which is why those are given a starting value before
// the call.
int CIndicatorCreator::Send(unsigned message, const void* p1, void* p2) const
{
    ChartContext* module = m_widget->Context();
    ZQ_SEND_MESSAGE send = module->GetSendFunction();
    if (!send)
        return -1;
    return send(
        module->GetCoreHandle(), message, reinterpret_cast<ZQ_WPARAM>(p1), reinterpret_cast<ZQ_LPARAM>(p2));
}

// Prefers the current area if it exists, then the area of the base line's layer, then area 0. The
// result is only an index and its area may not exist, so users of it must cope with a null area.
int CIndicatorCreator::TargetArea(const CRPrimitive* base) const
{
    if (m_widget->GetArea(m_widget->GetCurrentArea()))
        return m_widget->GetCurrentArea();
    if (base && base->GetLayer())
        return m_widget->FindArea(base->GetLayer()->GetArea());
    return 0;
}

// Unsubscribes first, so that the core makes its check when this chart no longer holds the item.
void CIndicatorCreator::Forget(void* handle) const
{
    m_widget->UnsubscribeIndicator(handle);
    Send(CORE_CHECK_EMPTY_DATA_ITEM, nullptr, nullptr);
}

// Call this once the lines are added: it syncs each of them and hangs the indicator panel in the
// area of the last line's layer. A group without lines, as when the mask lets no output through,
// is accepted and gets no panel.
void CIndicatorCreator::Finish(CRIndicator* group, void* handle, bool dropUnusedLayers)
{
    group->RequestHLines();
    m_widget->SubscribeIndicator(handle);
    for (int i = 0; i < group->GetCount(); ++i)
        (*group)[i]->SyncInternalData();
    if (group->GetCount() > 0) {
        CRGraphLayer* last = (*group)[group->GetCount() - 1]->GetLayer();
        if (last)
            last->GetArea()->AddIndicatorPanel((*group)[0]);
    }
    group->RequestLinks();
    group->RequestLS();
    // Must come after the lines are placed, since a layer made for them would count as unused
    // before that.
    if (dropUnusedLayers) {
        for (int i = 0; i < m_widget->GetAreaCount(); ++i)
            m_widget->GetArea(i)->DeleteUnusedLayers();
    }
    m_widget->UpdatePrimitiveCountState();
    if (CTimeScrollBar* bar = m_widget->GetScrollBar())
        bar->setVisible(m_widget->GetPrimitiveCount() > 0);
    m_widget->UpdateScaleWidth();
    m_widget->UpdatePrimitivePositions();
    m_widget->update();
}

void* CIndicatorCreator::CreateIndicator(void* owner, const char16_t* name, const CRPrimitive* base,
    long mask, const coreSzNode* node, void* handle, bool dropUnusedLayers)
{
    return Create(owner, name, base, mask, node, handle, dropUnusedLayers, false, nullptr);
}

// Mask 0 and the paste mode mean that no output is filtered out, the input step is skipped and the
// lines go to `targetLayer` if there is one.
void* CIndicatorCreator::CreateIndicatorPasteFromUndo(void* owner, const char16_t* name,
    const CRPrimitive* base, const coreSzNode* node, void* handle, CRGraphLayer* targetLayer)
{
    return Create(owner, name, base, 0, node, handle, true, true, targetLayer);
}

// Returns the item's handle, or null when no indicator was added. A given handle skips the
// creation of the item, and a tick line as base is refused before the core is asked for anything.
// The chart subscribes to the item only in Finish, so the early returns have no subscription to
// undo.
void* CIndicatorCreator::Create(void* owner, const char16_t* name, const CRPrimitive* base, long mask,
    const coreSzNode* node, void* handle, bool dropUnusedLayers, bool paste, CRGraphLayer* targetLayer)
{
    if (base && base->IsTickTimeFrame())
        return nullptr;
    ChartContext* module = m_widget->Context();
    if (!handle) {
        auto request = std::make_unique<coreDemandsIndicator>();
        // Zeroed so that `item` is still null after the message if the core creates nothing.
        std::memset(request.get(), 0, sizeof(coreDemandsIndicator));
        request->owner = owner;
        Common::CopyFixed(request->name.name, name);
        if (node)
            request->node = *node;
        Send(CORE_CREATE_DPA_ITEM, request.get(), nullptr);
        handle = request->item;
        if (!handle)
            return nullptr;
    }

    // An item read back from a node already knows its inputs.
    int32_t need = 1;
    if (!paste)
        Send(CORE_GET_NEED_COUNT_IN_DATA_POINT, handle, &need);
    if (!paste && need > 0) {
        if (!base)
            return nullptr;
        // The base line's data takes the first input and the others stay null: an item that needs
        // 3 gets the base and two nulls.
        std::vector<zqDataPointArray*> inputs(size_t(need), nullptr);
        inputs[0] = base->GetDpa();
        coreAddOwnerDpa add { need, inputs.data() };
        Send(CORE_ADD_OWNER_DPA, handle, &add);
    }

    int32_t count = 0;
    Send(CORE_GET_COUNT_DATA_ARRAY, handle, &count);
    if (count <= 0)
        return nullptr;
    // Preset to null, so that an output the core does not fill in is recognised and skipped in the
    // loop.
    std::vector<zqDataPointArray*> outputs(size_t(count) + 1, nullptr);
    coreListCreateData list { count, outputs.data() };
    Send(CORE_GET_OUT_DATA_ARRAY, handle, &list);
    CRIndicator* group = m_widget->AddIndicator(handle);
    if (!group)
        return nullptr;
    // AddIndicator accepts a base line from root groups only, so this keeps an added indicator
    // from becoming the base of the next one.
    group->SetRoot(false);

    const Placement placement = base ? PlacementOf(outputs[0]) : Overlay;
    const int target = TargetArea(base);
    for (int i = 0; i < count; ++i) {
        zqDataPointArray* output = outputs[size_t(i)];
        // Bit i of the mask admits output i, and a mask of 0 admits them all: mask 5 gives lines
        // to outputs 0 and 2.
        if (!output || (mask != 0 && (i >= 63 || !(mask & (1L << i)))))
            continue;
        CRGraphLayer* layer = nullptr;
        const char* failure = nullptr;
        // Once one line stands, the later outputs share its layer, so the placement is worked out
        // for the first line only. Testing `i` alone would not do, because output 0 may have been
        // skipped and the group may still be empty.
        if (i > 0 && group->GetCount() > 0) {
            layer = group->operator[](0)->GetLayer();
        } else if (placement == Overlay) {
            layer = base ? base->GetLayer() : FirstLayer(m_widget->GetArea(target));
        } else if (placement == OwnLayer) {
            layer = NewLayer(m_widget->GetArea(target), QString());
            failure = paste ? "|GraphWidget.cpp|4722" : "|GraphWidget.cpp|4521";
        } else if (m_widget->GetArea(m_widget->GetCurrentArea())) {
            layer = NewLayer(m_widget->GetArea(m_widget->GetCurrentArea()), QString());
            failure = paste ? "|GraphWidget.cpp|4743" : "|GraphWidget.cpp|4542";
        } else {
            layer = FirstLayer(m_widget->GetArea(m_widget->CreateArea(-1)));
        }
        // The group is taken out again as a whole, so an output that fails does not leave the
        // lines of earlier outputs behind. The log text is set for the cases that make a new layer
        // and written only when that failed.
        if (!layer) {
            if (failure) {
                module->ShowLogInfo(LogTypeError, LogLevel5,
                    QStringLiteral("CRGraphWidget::CreateIndicator: Can't create Layer ")
                        + QLatin1String(failure));
            }
            m_widget->RemoveIndicator(group);
            return nullptr;
        }
        // Replaces the layer chosen above, which still had to exist to get this far. A new layer
        // made by that choice and left without a line falls to the removal of unused layers in
        // Finish.
        if (targetLayer)
            layer = targetLayer;
        CRPrimitive* line = group->AddPrimitive(layer, group->NextGlobalIndex(), i, LineTypeOf(output));
        if (!line) {
            m_widget->RemoveIndicator(group);
            return nullptr;
        }
        line->SetHandle(handle);
        line->Create(output);
        line->TakePointCount();
        if (paste) {
            // The output's name goes into the record before the message, so the core finds it
            // there when it gets the record.
            std::memcpy(line->GetExData().name, output->name.name, sizeof output->name.name);
            Send(CORE_GET_EXNAME_DPA, handle, &line->GetExData());
        }
    }
    Finish(group, handle, dropUnusedLayers);
    m_widget->UndoMilestone(module->tr("Add indicator"));
    return handle;
}

// Adds an indicator on a base line, or on an existing item without one, and returns its handle or
// null. Unlike Create it subscribes early, may show the property dialog and always reads the
// extended names. `ownPane` changes the layer choice for items that are overlays or want a layer
// of their own.
void* CIndicatorCreator::AddSecondaryPrimitive(
    const char16_t* name, void* owner, CRPrimitive* base, void* handle, bool ownPane)
{
    if (base && base->IsTickTimeFrame() && !IsNamed(name, u"Dow Jones (English)"))
        return nullptr;
    // Without a base line only an existing item or the two-instrument indicator has its inputs.
    const bool pair = IsNamed(name, u"CHF+EUR");
    if (!base && !handle && !pair)
        return nullptr;
    ChartContext* module = m_widget->Context();
    if (!handle) {
        auto request = std::make_unique<coreDemandsIndicator>();
        std::memset(request.get(), 0, sizeof(coreDemandsIndicator));
        request->owner = owner;
        Common::CopyFixed(request->name.name, name);
        // The base instrument key goes at the start of the record's unused tail: the 32-bit
        // layout's byte 1320 lies inside `node` here, which the owner reads its object from.
        if (base && base->GetDpa()) {
            static_assert(sizeof(coreDemandsIndicator::unused) >= sizeof(coreNameInstrument),
                "the base key fits the record");
            std::memcpy(request->unused, &base->GetDpa()->name, sizeof(coreNameInstrument));
        }
        Send(CORE_CREATE_DPA_ITEM, request.get(), nullptr);
        handle = request->item;
        if (!handle)
            return nullptr;
    }

    // From here on a return without an indicator has to go through Forget, or the chart would stay
    // subscribed to an item it does not show.
    m_widget->SubscribeIndicator(handle);
    bool inputs = false;
    if (base) {
        int32_t need = 1;
        Send(CORE_GET_NEED_COUNT_IN_DATA_POINT, handle, &need);
        if (need > 0) {
            // Remembers that the item was fed from the base line, which decides below whether its
            // own placement counts.
            inputs = true;
            std::vector<zqDataPointArray*> list(size_t(need), nullptr);
            list[0] = base->GetDpa();
            coreAddOwnerDpa add { need, list.data() };
            Send(CORE_ADD_OWNER_DPA, handle, &add);
        }
    }

    // Kept across the property dialog and set again after it, because the layer choice below
    // depends on the current area and the dialog may let it change.
    const int current = m_widget->GetCurrentArea();
    const auto levels = module->GetProvider<levels::LevelsManager>();
    const int level = levels ? levels->CurrentLevel() : 0;
    // Levels 1 to 5 skip the dialog. Without a levels manager the level is 0, so the dialog is
    // shown. `accepted` starts at 1, so only a 0 written by the core counts as a refusal.
    if (level < 1 || level > 5) {
        int32_t accepted = 1;
        Send(CORE_SHOW_DLG_PROPERTY_DATA, handle, &accepted);
        if (accepted == 0) {
            Forget(handle);
            return nullptr;
        }
    }
    m_widget->SetCurrentArea(current);

    int32_t count = 0;
    Send(CORE_GET_COUNT_DATA_ARRAY, handle, &count);
    if (count <= 0) {
        Forget(handle);
        return nullptr;
    }
    std::vector<zqDataPointArray*> outputs(size_t(count) + 1, nullptr);
    coreListCreateData list { count, outputs.data() };
    Send(CORE_GET_OUT_DATA_ARRAY, handle, &list);
    CRIndicator* group = m_widget->AddIndicator(handle);
    if (!group) {
        Forget(handle);
        return nullptr;
    }
    group->SetRoot(false);

    // The placement the item asks for counts if it was fed the base line or is the pair without a
    // base. An item with a base but no inputs is drawn as an overlay whatever its first output
    // says.
    const Placement placement = (base && inputs) || (pair && !base) ? PlacementOf(outputs[0]) : Overlay;
    const int target = TargetArea(base);
    const int baseLayer
        = base && base->GetLayer() ? base->GetLayer()->GetArea()->FindLayer(base->GetLayer()) : -1;
    const QString itemName = QString::fromUtf16(name);
    for (int i = 0; i < count; ++i) {
        zqDataPointArray* output = outputs[size_t(i)];
        if (!output)
            continue;
        CRGraphArea* area = m_widget->GetArea(target);
        CRGraphLayer* layer = nullptr;
        // This kind goes to the base line's layer even when earlier outputs stand elsewhere, so it
        // is tested before the rule that later outputs follow the first line. The target area need
        // not be the base line's own, hence the range check on the index; outside the range the
        // first layer serves.
        if (output->typeShowDataPoint == 12) {
            layer = area && baseLayer >= 0 && baseLayer < area->GetLayerCount()
                ? area->GetLayers()[size_t(baseLayer)]
                : FirstLayer(area);
        } else if (i > 0 && group->GetCount() > 0) {
            layer = group->operator[](0)->GetLayer();
        } else if (placement == Overlay) {
            layer = ownPane ? FirstLayer(area) : (area ? area->GetLayer(baseLayer, itemName) : nullptr);
        } else if (placement == OwnLayer) {
            if (ownPane) {
                // The new area changes the number of areas, so the heights are shared out again.
                // Later outputs find a line in the group and do not come back here to make another
                // area.
                layer = FirstLayer(m_widget->GetArea(m_widget->CreateArea(-1)));
                ResetAreaShares(m_widget);
            } else {
                layer = area ? area->GetLayer(-1, itemName) : nullptr;
            }
        } else if (m_widget->GetArea(m_widget->GetCurrentArea())) {
            layer = m_widget->GetArea(m_widget->GetCurrentArea())->GetLayer(-1, itemName);
        } else {
            layer = FirstLayer(m_widget->GetArea(m_widget->CreateArea(-1)));
        }
        CRPrimitive* line
            = layer ? group->AddPrimitive(layer, group->NextGlobalIndex(), i, LineTypeOf(output)) : nullptr;
        // A missing layer and a refused line both end here. The group goes before the unused
        // layers, because its lines would otherwise keep their layers in use.
        if (!line) {
            m_widget->RemoveIndicator(group);
            Forget(handle);
            m_widget->DeleteUnusedLayers();
            return nullptr;
        }
        line->SetHandle(handle);
        line->Create(output);
        line->TakePointCount();
        std::memcpy(line->GetExData().name, output->name.name, sizeof output->name.name);
        Send(CORE_GET_EXNAME_DPA, handle, &line->GetExData());
    }
    Finish(group, handle, true);
    m_widget->SelectAllPrimitives(false);
    m_widget->UndoMilestone(module->tr("Add indicator"));
    return handle;
}

// Picks the base line by its place on the chart: areas are searched from index 0 up, their layers
// in order, and the first line of a root group wins. `lines` only supplies the candidates. Without
// such a line nothing is added.
void CIndicatorCreator::AddIndicator(const QString& name)
{
    std::vector<CRPrimitive*> lines;
    m_widget->GetAllPrimitives(lines, true);
    CRPrimitive* first = nullptr;
    for (int a = 0; a < m_widget->GetAreaCount() && !first; ++a) {
        for (CRGraphLayer* layer : m_widget->GetArea(a)->GetLayers()) {
            for (CRPrimitive* line : lines) {
                if (!first && line->GetLayer() == layer && line->GetIndicator()
                    && line->GetIndicator()->IsRoot())
                    first = line;
            }
        }
    }
    if (!first)
        return;
    m_widget->UpdatePrimitiveCount();
    m_widget->SetCurrentArea(-1);
    ChartContext* module = m_widget->Context();
    void* owner = module->GetInterface(
        QStringLiteral("ZQINDICATORS"), QStringLiteral("BinIndicators"), QStringLiteral("QUORVEL"));
    const std::u16string text = name.toStdU16String();
    AddSecondaryPrimitive(text.c_str(), owner, first, nullptr, true);
    m_widget->InvalidatePicture();
}

// Asks for a time frame, has the core create the item from the caller's record, loads the
// instruments the item names and spreads its outputs over the areas. The record is filled in place
// with the owner, the period and the created item, so the caller's copy changes even when the
// result is false.
bool CIndicatorCreator::CreateDealingIndicator(coreDemandsIndicator* record)
{
    if (!record)
        return false;
    ChartContext* module = m_widget->Context();
    void* provider
        = module->GetInterface(QStringLiteral("ZqDealingHistory"), QString(), QStringLiteral("QUORVEL"));
    QStringList entries;
    for (int i = 0; i < TimeFrameForm::kEntryCount; ++i)
        entries << m_widget->GetComboboxItemTextByIndex(i);
    namePeriod period {};
    {
        // The block ends the form's life before the core is called, and the period is read while
        // the form still exists.
        TimeFrameForm form(m_widget, nullptr, true);
        form.SetupForReport(entries);
        if (form.exec() != QDialog::Accepted)
            return false;
        period = form.CurrentPeriod();
    }
    record->owner = provider;
    record->name.period = period;
    Send(CORE_CREATE_DPA_ITEM, record, nullptr);
    void* handle = record->item;
    if (!handle)
        return false;
    m_widget->SubscribeIndicator(handle);
    // Starts at 0, where the other two start at 1: no answer from the core ends the attempt here
    // instead of standing for one input.
    int32_t need = 0;
    Send(CORE_GET_NEED_COUNT_IN_DATA_POINT, handle, &need);
    if (need <= 0)
        return false;

    constexpr size_t kUnits = 257;
    // One flat buffer read as rows of 257 units, so name 2 starts at unit 514. `need` is positive
    // here, which the conversion to size_t relies on.
    std::vector<char16_t> symbols(size_t(need) * kUnits, 0);
    dealingHistorySymbols list { need, reinterpret_cast<char16_t(*)[kUnits]>(symbols.data()) };
    if (ZQ_SEND_MESSAGE send = module->GetSendFunction())
        send(provider, DEALING_HISTORY_GET_SYMBOLS, reinterpret_cast<ZQ_WPARAM>(handle),
            reinterpret_cast<ZQ_LPARAM>(&list));
    // The first instrument replaces the chart as any new one does; the others join it.
    void* source = module->GetInterface(QStringLiteral("CANDLE"), QString(), QStringLiteral("QUORVEL"));
    for (int32_t i = 0; i < need; ++i) {
        char16_t* symbol = symbols.data() + size_t(i) * kUnits;
        // Closes the row, so that a name that fills it can't run on into the next one. An empty
        // row names no instrument and is skipped.
        symbol[kUnits - 1] = 0;
        if (!symbol[0])
            continue;
        if (i == 0) {
            m_widget->AddPrimaryPrimitive(symbol, "Bid", period, "QUORVEL", 1, nullptr);
        } else if (source) {
            CRGraphLayer* layer = FirstLayer(m_widget->GetArea(0));
            if (layer)
                m_widget->CreateInstrument(source, layer, symbol, "Bid", period, 1, nullptr, nullptr);
        }
    }

    // The inputs come from the chart as it now stands, not from the list of names: the first line
    // of each group that has data, in group order. The count sent is therefore the number found
    // and can differ from `need`.
    std::vector<zqDataPointArray*> inputs;
    for (int i = 0; i < m_widget->GetIndicatorCount(); ++i) {
        CRIndicator* group = m_widget->GetIndicator(i);
        if (group->GetCount() > 0 && (*group)[0]->GetDpa())
            inputs.push_back((*group)[0]->GetDpa());
    }
    coreAddOwnerDpa add { int32_t(inputs.size()), inputs.data() };
    Send(CORE_ADD_OWNER_DPA, handle, &add);

    int32_t accepted = 1;
    Send(CORE_SHOW_DLG_PROPERTY_DATA, handle, &accepted);
    if (accepted == 0) {
        Forget(handle);
        return false;
    }

    int32_t count = 0;
    Send(CORE_GET_COUNT_DATA_ARRAY, handle, &count);
    if (count <= 0) {
        Forget(handle);
        return false;
    }
    std::vector<zqDataPointArray*> outputs(size_t(count) + 1, nullptr);
    coreListCreateData out { count, outputs.data() };
    Send(CORE_GET_OUT_DATA_ARRAY, handle, &out);
    CRIndicator* group = m_widget->AddIndicator(handle);
    if (!group) {
        Forget(handle);
        return false;
    }
    group->SetRoot(false);
    // If the chart had one area, it now has two: output 0 goes to area 0 and the later ones all go
    // to area 1.
    m_widget->CreateArea(-1);
    for (int i = 0; i < count; ++i) {
        zqDataPointArray* output = outputs[size_t(i)];
        if (!output)
            continue;
        // An item with more outputs than areas puts the rest in the last one.
        CRGraphLayer* layer = FirstLayer(m_widget->GetArea(std::min(i, m_widget->GetAreaCount() - 1)));
        CRPrimitive* line
            = layer ? group->AddPrimitive(layer, group->NextGlobalIndex(), i, LineTypeOf(output)) : nullptr;
        if (!line) {
            m_widget->RemoveIndicator(group);
            Forget(handle);
            return false;
        }
        line->SetHandle(handle);
        line->Create(output);
        line->TakePointCount();
    }
    // Passing false keeps layers without lines, such as one in the new area when a single output
    // went to area 0.
    Finish(group, handle, false);
    m_widget->UndoMilestone(module->tr("Added dealing indicator"));
    return true;
}

// Selects the group of an item and first adds the item to the chart if it is not there. The names
// stay blank in that case because the item itself is passed along. The search for the group comes
// after the adding, so a new item is selected in the same call.
void CIndicatorCreator::ShowBaseData(void* item)
{
    if (!item)
        return;
    if (!m_widget->FindIndicator(item)) {
        m_widget->SetCurrentArea(m_widget->CreateArea(-1));
        m_widget->AddPrimaryPrimitive(u"", "", namePeriod {}, "", 0, item);
    }
    for (int i = 0; i < m_widget->GetIndicatorCount(); ++i) {
        CRIndicator* group = m_widget->GetIndicator(i);
        if (group->GetHandle() == item)
            group->Select(true);
    }
    m_widget->update();
}
