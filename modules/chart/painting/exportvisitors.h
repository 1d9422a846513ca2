#pragma once

#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/painting/layerpaintstate.h"

#include <map>
#include <utility>

namespace Graph {

// Sets one pen style on the indicator lines and remembers each line's own, the first seen wins;
// instrument lines keep theirs, and so do tester lines unless asked.
struct SetIndPenStyle
{
    std::map<CRPrimitive*, int> former;
    int style = 0;
    bool withTester = false;

    void Visit(CRPrimitive* p)
    {
        if (p->GetIndicator() && p->GetIndicator()->IsRoot())
            return;
        if (!withTester && p->IsSysTester())
            return;
        former.emplace(p, p->GetPenType());
        p->SetPenType(style);
    }
    void Restore() const
    {
        for (const auto& [line, penType] : former)
            line->SetPenType(penType);
    }
};

// Sets one pen style on every shape of the line studies a line hosts and remembers each shape's
// own, the first seen wins.
struct SetLsPenStyle
{
    std::map<std::pair<CRLineStudy*, int>, int32_t> former;
    int32_t style = 0;

    void Visit(CRPrimitive* p)
    {
        for (CRLineStudy* study : CRLineStudy::OfPrimitive(p))
            for (int i = 0; i < study->GetShapeCount(); ++i) {
                // The record is packed: its field is read by value.
                const int32_t own = study->GetShape(i).penStyle;
                former.emplace(std::make_pair(study, i), own);
                study->SetShapePenStyle(i, style);
            }
    }
    void Restore() const
    {
        for (const auto& [shape, penStyle] : former)
            if (shape.second < shape.first->GetShapeCount())
                shape.first->SetShapePenStyle(shape.second, penStyle);
    }
};

// Puts every layer back on the first visible bar it had.
struct SetStartIndex
{
    int index = 0;

    void Visit(CRGraphLayer* layer) { layer->PaintState().firstVisible = index; }
};

} // namespace Graph
