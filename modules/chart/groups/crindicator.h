#pragma once

#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/painting/cprimitivelink.h"
#include "modules/indicators/api/indicatormessages.h"

#include <QString>

#include <cstdint>

#include <vector>

class CRGraphLayer;
class CRGraphWidget;
struct coreCoreUpdateDpaData;
struct coreHorizontLine;

// The lines of one core data item inside one chart window.
class CRIndicator
{
public:
    CRIndicator();
    CRIndicator(CRGraphWidget* widget, void* handle);
    ~CRIndicator();
    CRIndicator(const CRIndicator&) = delete;
    CRIndicator& operator=(const CRIndicator&) = delete;

    CRPrimitive* AddPrimitive(CRGraphLayer* layer, int globalIndex, int lineNumber, PRIMITIVE_TYPES type);
    // The global index of a line made now: the number of lines of the chart over all its groups,
    // this one's included.
    int NextGlobalIndex() const;
    CRPrimitive* operator[](int i) const
    {
        return i >= 0 && i < int(m_lines.size()) ? m_lines[size_t(i)] : nullptr;
    }
    int GetCount() const { return int(m_lines.size()); }
    CRPrimitive* FindByLineIndex(int n) const;
    CRPrimitive* FindByName(const QString& name) const;
    bool Contain(const CRPrimitive* line) const;
    CRPrimitive* GetAnyVisible() const;
    bool IsInvisible() const;
    bool IsSomeSelected() const;
    bool HasSysTesterPrimitive() const;
    int GetIndex() const;

    CRPrimitive* RestorePrimitive(int i);
    int DeletePrimitive(int i);
    int DeletePrimitive(const CRPrimitive* line);
    // Puts the lines in the order of the item's outputs.
    void SortPrimitives();
    void Select(bool on);
    void Reset();

    // Applies a 3009 record; true when the window is to recompute its screen positions.
    bool UpdateData(const coreCoreUpdateDpaData* update);
    void RequestHLines();
    void SetHLines(const coreHorizontLine* levels);
    // The fills between two of the group's lines, as the item's owner lists them (3051, 3052).
    void RequestLinks();
    // Hosts the drawing-tool objects the core lists with the group's lines.
    void RequestLS();
    // The studies of a line that goes from the group: kept on a similar line when there is one.
    bool NeedRebindPrimitiveLS(const CRPrimitive* line) const;
    void RebindPrimitiveLS(CRPrimitive* line);
    void SetLinks(const coreListIndicatorLinks* list);
    // Appends the links whose two lines are both visible in the layer.
    void GetPrimitiveLinks(const CRGraphLayer* layer, std::vector<CPrimitiveLink>* out) const;

    QString GetName() const;
    QString GetTitle() const;

    void* GetHandle() const { return m_handle; }
    // The group's identity in object nodes, from the module's id counter.
    int GetToken() const { return m_token; }
    // The line's number within the item (3053), -1 when unknown.
    int GetLineIndex(zqDataPointArray* array) const;
    // Bit (number - 1) mod 32 of every line's number within the item.
    uint32_t GetPrimitiveMask() const;
    CRGraphWidget* GetWidget() const { return m_widget; }
    bool IsRoot() const { return m_root; }
    void SetRoot(bool root) { m_root = root; }
    int GetLastUpdateKind() const { return m_lastUpdateKind; }
    CRIndicator* GetParentIndicator() const { return m_parent; }
    void SetParentIndicator(CRIndicator* parent) { m_parent = parent; }
    int GetRestoredSystemNumber() const { return m_restoredSystemNumber; }
    void SetRestoredSystemNumber(int number) { m_restoredSystemNumber = number; }
    // False while the item's link reports its quotes stopped (3059); a new group is live.
    bool IsLive() const { return m_live; }
    void SetLive(bool live) { m_live = live; }

private:
    int Send(unsigned message, const void* p1, void* p2) const;
    void Retire(CRPrimitive* line);

    CRGraphWidget* m_widget = nullptr;
    void* m_handle = nullptr;
    int m_lastUpdateKind = -1;
    std::vector<CRPrimitive*> m_lines;
    std::vector<coreIndicatorLinks> m_links;
    bool m_root = false;
    CRIndicator* m_parent = nullptr;
    int m_restoredSystemNumber = -1;
    int m_token = 0;
    bool m_live = true;
};
