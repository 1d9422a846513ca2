#pragma once

#include "api/undorecords.h"

// A re-pointing of one restored object and the index of the record node it came from.
struct CoreUndoRefreshWrap
{
    coreUndoRefresh refresh;
    int32_t nodeIndex;
};

struct CoreUndoRefreshWrapLess
{
    bool operator()(const CoreUndoRefreshWrap& a, const CoreUndoRefreshWrap& b) const
    {
        return a.nodeIndex < b.nodeIndex;
    }
};
