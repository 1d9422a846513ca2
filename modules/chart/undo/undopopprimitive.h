#pragma once

#include "modules/chart/undo/coreundorefreshwrap.h"

#include <vector>

class CRGraphLayer;
class CRGraphWidget;
class CXMLWorkData;
class CRIndicator;

// Re-creates the instrument and indicator lines of an undo record's nodes ("ObjectType" 0 and
// 1) and collects how the core must re-point older records to the re-created items.
class UndoPopPrimitive
{
public:
    UndoPopPrimitive(CRGraphWidget* widget, const coreUndoStart* start, int areaBeforeUndo);

    void Visit(CXMLWorkData* node);
    std::vector<CoreUndoRefreshWrap>& List() { return m_list; }

private:
    void* FindItem(int systemNumber) const;
    int Send(unsigned message, const void* p1, const void* p2) const;
    // Both answer the re-created item, null when nothing was made.
    void* Instrument(CXMLWorkData* node, void* owner, void* found, int& area);
    void* Indicator(CXMLWorkData* node, void* owner, void* found, void* oldObject);
    CRGraphLayer* IndicatorLayer(CXMLWorkData* node) const;
    void* BindFound(void* item, CRGraphLayer* layer, int lineIndex, int order);

    CRGraphWidget* m_widget;
    const coreUndoStart* m_start;
    int m_areaBeforeUndo;
    CoreUndoRefreshWrap m_previous {};
    std::vector<CoreUndoRefreshWrap> m_list;
};
