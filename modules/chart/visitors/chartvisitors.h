/*
 * Templates that hand areas, layers or lines to a visitor's Visit and return that same visitor, so
 * the result can be read straight off the call. Results gather in the visitor's fields and no walk
 * clears them, so a fresh visitor is needed for each question. No walk stops early: visitors that
 * want the first match test their own result, and the other single-result ones end with the last.
 * The lists are not copied, so a visit must leave the list being walked unchanged.
 */
#pragma once

// Small questions about a chart's content, answered by visitors walked over its areas, layers
// and lines in the window's order. Each visitor is a plain value: keys in, results out.

#include "api/instrumentrecords.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/lines/newspoint.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/sign/cstsign.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QPoint>
#include <QString>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

namespace Graph {

// The visitor is taken by non-const reference, so it has to be a named object; a temporary does
// not compile.
template <class Visitor> Visitor& WalkAreas(const CRGraphWidget* widget, Visitor& visitor)
{
    for (int i = 0; i < widget->GetAreaCount(); ++i)
        visitor.Visit(widget->GetArea(i));
    return visitor;
}

template <class Visitor> Visitor& WalkLayers(const CRGraphWidget* widget, Visitor& visitor)
{
    for (int i = 0; i < widget->GetAreaCount(); ++i) {
        for (CRGraphLayer* layer : widget->GetArea(i)->GetLayers())
            visitor.Visit(layer);
    }
    return visitor;
}

template <class Visitor> Visitor& WalkPrimitives(const CRGraphWidget* widget, Visitor& visitor)
{
    for (int i = 0; i < widget->GetAreaCount(); ++i) {
        for (CRGraphLayer* layer : widget->GetArea(i)->GetLayers()) {
            for (CRPrimitive* primitive : layer->GetPrimitives())
                visitor.Visit(primitive);
        }
    }
    return visitor;
}

inline bool IsInstrument(const CRPrimitive* p)
{
    // A line without a group is not an instrument, so the visitors that negate this test collect
    // it among the indicators.
    return p->GetIndicator() && p->GetIndicator()->IsRoot();
}

struct FindWidgetPrimitives
{
    std::vector<CRPrimitive*> found;
    void Visit(CRPrimitive* p) { found.push_back(p); }
};

struct FindWidgetIndicators
{
    std::set<CRIndicator*> found;
    // The set holds each group once however many lines it has, ordered by address and not by
    // window order. A line without a group puts a null entry in it.
    void Visit(CRPrimitive* p) { found.insert(p->GetIndicator()); }
};

struct FindAllIndicators
{
    std::vector<CRPrimitive*> found;
    void Visit(CRPrimitive* p)
    {
        if (!IsInstrument(p))
            found.push_back(p);
    }
};
using FindIndPrim = FindAllIndicators;

struct FindAllInstruments
{
    std::vector<CRPrimitive*> found;
    void Visit(CRPrimitive* p)
    {
        if (IsInstrument(p))
            found.push_back(p);
    }
};

struct FindAllIndicatorsWithoutNews
{
    std::vector<CRPrimitive*> found;
    void Visit(CRPrimitive* p)
    {
        if (!IsInstrument(p) && p->GetType() != PRIMITIVE_NEWS)
            found.push_back(p);
    }
};

struct FindPrimitivesByType
{
    PRIMITIVE_TYPES type;
    std::vector<CRPrimitive*> found;
    void Visit(CRPrimitive* p)
    {
        if (p->GetType() == type)
            found.push_back(p);
    }
};

struct FindCandles : FindPrimitivesByType
{
    FindCandles()
        : FindPrimitivesByType { PRIMITIVE_CANDLES, {} }
    {
    }
};

struct FindPrimByName
{
    QString name;
    std::vector<CRPrimitive*> found;
    void Visit(CRPrimitive* p)
    {
        // The cast pointer is good for the call because name lives in the visitor; utf16() gives
        // zero-terminated text.
        if (p->NameIs(reinterpret_cast<const char16_t*>(name.utf16())))
            found.push_back(p);
    }
};

struct FindIndicatorByCoreName
{
    coreNameInstrument key;
    std::set<CRIndicator*> found;
    void Visit(CRPrimitive* p)
    {
        const zqDataPointArray* a = p->GetDpa();
        // The name is compared over its whole buffer, so the units behind the terminator count too
        // and the key must be filled there as the array's name is. The type is compared only up to
        // its zero. The period must agree in kind, length and start: the same kind and length with
        // another start is no match.
        if (!a || std::memcmp(a->name.name, key.name, sizeof key.name) != 0
            || std::strncmp(a->name.type, key.type, sizeof key.type) != 0
            || a->name.period.kind != key.period.kind || a->name.period.lenPeriod != key.period.lenPeriod
            || a->name.period.startTimePeriod != key.period.startTimePeriod)
            return;
        found.insert(p->GetIndicator());
    }
};

struct FindIndByHandle
{
    void* handle;
    CRIndicator* found = nullptr;
    void Visit(CRPrimitive* p)
    {
        // The last match wins, which makes no difference between lines of one group, as they all
        // give the same group.
        if (p->GetIndicator() && p->GetIndicator()->GetHandle() == handle)
            found = p->GetIndicator();
    }
};

struct FindPrimByHandleAndIndex
{
    void* handle;
    int line;
    CRPrimitive* found = nullptr;
    void Visit(CRPrimitive* p)
    {
        // The data item alone is not enough, since several lines can be bound to it; the line
        // number tells them apart. An unbound line does not match, even for a null handle.
        if (p->GetDpa() && p->GetDpa()->item == handle && p->GetLineNumber() == line)
            found = p;
    }
};

struct CheckExistTimeFrame
{
    char kind;
    int length;
    bool found = false;
    void Visit(CRPrimitive* p)
    {
        // Only kind and length are compared, so periods that differ just in their start count as
        // the same time frame here.
        if (p->GetDpa() && p->GetDpa()->name.period.kind == kind
            && p->GetDpa()->name.period.lenPeriod == length)
            found = true;
    }
};

// A line of the data item, or a drawing object the line hosts, by its handle.
struct FindObject
{
    void* handle;
    bool found = false;
    void Visit(CRPrimitive* p)
    {
        if (p->GetDpa() && p->GetDpa()->item == handle)
            found = true;
        // Without the test on handle, a null handle would match a study that has no object.
        for (const CRLineStudy* study : CRLineStudy::OfPrimitive(p))
            found = found || (handle && study->GetObject() == handle);
    }
};

// Every line bound to an array of the item; an unbound line has the null handle.
struct FindByHandle
{
    const void* handle;
    std::vector<CRPrimitive*> primitives;
    void Visit(CRPrimitive* p)
    {
        const void* own = p->GetDpa() ? p->GetDpa()->item : nullptr;
        if (own == handle)
            primitives.push_back(p);
    }
};

struct FindSelectedObj
{
    std::vector<CRPrimitive*> primitives;
    void Visit(CRPrimitive* p)
    {
        if (p->IsSelected())
            primitives.push_back(p);
    }
};

struct FindSelectedObjWithoutNews
{
    std::vector<CRPrimitive*> primitives;
    void Visit(CRPrimitive* p)
    {
        if (p->IsSelected() && p->GetType() != PRIMITIVE_NEWS)
            primitives.push_back(p);
    }
};

// The news line and the point whose news titles hold the id; the first match stays.
struct FindPrimitiveByNews
{
    int newsId = 0;
    CRPrimitive* primitive = nullptr;
    int index = -1;
    void Visit(CRPrimitive* p)
    {
        // Id 0 stands for no search, so a visitor left at its defaults finds nothing. The test on
        // primitive keeps the first match, and the one on the array guards the pointSize read
        // below.
        if (newsId == 0 || primitive || IsInstrument(p) || p->GetType() != PRIMITIVE_NEWS || !p->GetDpa())
            return;
        for (int i = 0; i < p->GetDataPointCount(); ++i) {
            const NewsPoint point(p->GetDataPoint(i), p->GetDpa()->pointSize);
            for (int k = 0; k < point.Count(); ++k) {
                if (point.Id(k) == newsId) {
                    primitive = p;
                    // The index is that of the data point, not of the title: an id found as the
                    // second title (k = 1) of point 7 gives 7.
                    index = i;
                    return;
                }
            }
        }
    }
};

// Starts with every area of the window; what is left holds no line.
struct FindEmptyAreas
{
    std::vector<CRGraphArea*> areas;
    explicit FindEmptyAreas(const CRGraphWidget* widget)
    {
        // The list is a snapshot of this window's areas, so the visitor must be walked over the
        // same window before any area is added or deleted.
        for (int i = 0; i < widget->GetAreaCount(); ++i)
            areas.push_back(widget->GetArea(i));
    }
    void Visit(CRPrimitive* p)
    {
        // With areas A, B and C, the first line in B leaves A and C, and further lines in B remove
        // nothing.
        areas.erase(std::remove(areas.begin(), areas.end(), p->GetArea()), areas.end());
    }
};

// The tester's series and deal series; the first of each stays.
struct FindStPrim
{
    CRPrimitive* st = nullptr;
    CRPrimitive* stDeal = nullptr;
    void Visit(CRPrimitive* p)
    {
        if (!st && CStSign::IsSt(p))
            st = p;
        if (!stDeal && CStSign::IsStDeal(p))
            stDeal = p;
    }
};
using FindStPrimByInd = FindStPrim;

struct FindStIndicator
{
    CRIndicator* found = nullptr;
    void Visit(CRPrimitive* p)
    {
        // If the matching line has no group, found stays null and a later tester line can still
        // supply the answer.
        if (!found && (CStSign::IsSt(p) || CStSign::IsStDeal(p)))
            found = p->GetIndicator();
    }
};

inline bool IsTesterLineOfReport(const CRPrimitive* p)
{
    // The layer and its window are tested for null before the report question, so a line that is
    // not placed yet answers false.
    const CRGraphLayer* layer = p->GetLayer();
    return p->IsSysTester() && layer && layer->GetWidget() && layer->GetWidget()->IsReportChart();
}

struct FindSelAndSysTesterPrim
{
    bool found = false;
    // Both conditions must hold for one and the same line; a selected line beside an unselected
    // tester line does not count.
    void Visit(CRPrimitive* p) { found |= p->IsSelected() && p->IsSysTester(); }
};

struct FindSysTesterPrimInArea
{
    int area;
    bool found = false;
    void Visit(CRPrimitive* p)
    {
        found |= p->GetArea() && p->GetArea()->GetIndex() == area && IsTesterLineOfReport(p);
    }
};

struct FindSysTesterPrimInLayer
{
    int layer;
    bool found = false;
    void Visit(CRPrimitive* p)
    {
        // The area is not compared, so a layer with this index in any area of the chart qualifies.
        found |= p->GetLayer() && p->GetLayer()->GetIndex() == layer && IsTesterLineOfReport(p);
    }
};

struct SetSelected
{
    static constexpr int kPrimitive = 1;
    int flags;
    bool selected;
    void Visit(CRPrimitive* p)
    {
        // The flags are a bit mask: 1 or 3 changes the lines, 0 or 2 leaves them alone.
        if (flags & kPrimitive)
            p->SetSelected(selected);
    }
};

struct FindWidgetLayers
{
    std::vector<CRGraphLayer*> found;
    void Visit(CRGraphLayer* layer) { found.push_back(layer); }
};

struct FindLayerByPoint
{
    QPoint point;
    CRGraphLayer* found = nullptr;
    void Visit(CRGraphLayer* layer)
    {
        // Where rectangles overlap, the layer that comes first in window order wins.
        if (!found && layer->GetRect().contains(point))
            found = layer;
    }
};

struct DeleteUnUsedLayers
{
    // Meant for WalkAreas: it holds no loop over the layers while they are deleted, as WalkLayers
    // and WalkPrimitives would.
    void Visit(CRGraphArea* area) { area->DeleteUnusedLayers(); }
};

struct FindEmptyArea
{
    std::vector<CRGraphArea*> found;
    void Visit(CRGraphArea* area)
    {
        // An area without layers also counts as empty, as the loop then finds nothing to return
        // on.
        for (const CRGraphLayer* layer : area->GetLayers()) {
            if (layer->GetPrimitiveCount() > 0)
                return;
        }
        found.push_back(area);
    }
};

// Whether the line is the only line of its group in its area.
struct OnePrimitiveOnArea
{
    static bool Check(const CRPrimitive* p)
    {
        const CRIndicator* group = p->GetIndicator();
        if (!group)
            return false;
        int count = 0;
        for (int i = 0; i < group->GetCount(); ++i) {
            // The line itself is counted too. For a group with two lines in one area and one in
            // another, the single line gives true and each of the pair gives false.
            if ((*group)[i]->GetArea() == p->GetArea())
                ++count;
        }
        return count == 1;
    }
};

// Instrument groups first, groups without lines last.
struct InstrFirst
{
    bool operator()(const CRIndicator* a, const CRIndicator* b) const
    {
        // This test has to come first: two empty groups then compare false both ways, as a strict
        // weak ordering requires. With the tests swapped each would sort before the other, which
        // std::sort does not allow.
        if (a->GetCount() == 0)
            return false;
        if (b->GetCount() == 0)
            return true;
        return a->IsRoot() && !b->IsRoot();
    }
};

} // namespace Graph
