#pragma once

#include "modules/chart/lines/crprimitive.h"

#include <QString>

class CRGraphArea;
class CRGraphLayer;
class CRGraphWidget;
class CRIndicator;
struct coreDemandsIndicator;
struct coreSzNode;
struct zqDataPointArray;

// Puts a core data item computed over a chart line (an indicator) on the chart: its outputs are
// drawn over the base line, in a layer or an area of their own, as the owner's placement code asks.
class CIndicatorCreator
{
public:
    enum Placement { Overlay, OwnLayer, OwnArea };

    explicit CIndicatorCreator(CRGraphWidget* widget)
        : m_widget(widget)
    {
    }

    // Mask 0 draws every output, otherwise output i only when bit i is set. Answers the item or null.
    void* CreateIndicator(void* owner, const char16_t* name, const CRPrimitive* base, long mask,
        const coreSzNode* node, void* handle, bool dropUnusedLayers);
    // Clipboard and undo: no inputs are attached, every line goes into `targetLayer` when given,
    // every line gets its external name and unused layers always go.
    void* CreateIndicatorPasteFromUndo(void* owner, const char16_t* name, const CRPrimitive* base,
        const coreSzNode* node, void* handle, CRGraphLayer* targetLayer);
    // The toolbar's and the window component's form: an own pane becomes a new area of its own.
    void* AddSecondaryPrimitive(
        const char16_t* name, void* owner, CRPrimitive* base, void* handle, bool ownPane);
    // The named indicator of the module's indicator interface on the chart's first instrument line.
    void AddIndicator(const QString& name);
    // An item of the dealing-history provider over the instruments it names, at the time frame
    // the user picks, each output in an area of its own from the first; true when it was made.
    bool CreateDealingIndicator(coreDemandsIndicator* record);
    // Selects the lines of the item; an item no group shows first replaces the chart's content
    // in a new current area.
    void ShowBaseData(void* item);

    // The indicator of the tool bar's button `index` (0 to 7); empty for any other.
    static QString ButtonIndicatorName(int index);
    static Placement PlacementOf(const zqDataPointArray* first);
    static PRIMITIVE_TYPES LineTypeOf(const zqDataPointArray* output);
    // After a new pane: the first area takes a fixed share by the count, the rest split the remainder.
    static void ResetAreaShares(CRGraphWidget* widget);

private:
    void* Create(void* owner, const char16_t* name, const CRPrimitive* base, long mask,
        const coreSzNode* node, void* handle, bool dropUnusedLayers, bool paste, CRGraphLayer* targetLayer);
    int Send(unsigned message, const void* p1, void* p2) const;
    int TargetArea(const CRPrimitive* base) const;
    // The steps after the lines are made: levels, links, scales, axis, repaint, milestone.
    void Finish(CRIndicator* group, void* handle, bool dropUnusedLayers);
    void Forget(void* handle) const;

    CRGraphWidget* m_widget;
};
