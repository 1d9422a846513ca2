#pragma once

#include "api/xmlrecords.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <set>

// One "Primitive" element as the exchange reads it. Handles are the document's ids: they only
// tell objects of one document apart.
struct StPrimitiveNode
{
    struct Less
    {
        bool operator()(
            const std::shared_ptr<StPrimitiveNode>& a, const std::shared_ptr<StPrimitiveNode>& b) const
        {
            const auto ha = uint64_t(a->hHandle);
            const auto hb = uint64_t(b->hHandle);
            return ha != hb ? ha < hb : a->nNumberLine < b->nNumberLine;
        }
    };

    int64_t hHandle = 0;
    int nNumberLine = -1;
    int nAreaIndex = 0;
    int nLayerIndex = 0;
    bool bInstrument = false;
    int64_t hIndHandle = 0;
    int nIndexInLayer = 0;
    int64_t hBaseSymbol = 0;
    int nSysNumber = 0;
    QString sPrimName;
    QString nameSymbol;
    QString nameInterface;
    QString nameObject;
    QString nameProvider;
    // The "Data" (or "PrimitiveEx") element the owner reads the object's state from.
    coreSzNode data {};
    bool hasData = false;
    std::set<std::shared_ptr<StPrimitiveNode>, Less> children;
};
