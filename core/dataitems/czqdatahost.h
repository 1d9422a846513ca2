#pragma once

#include "core/api/corerecords.h"

// What the data item table needs of the core around it: delivery to interfaces, the stopping
// state, the registry's names of an interface and whether an undo restoration runs.
class CZqDataHost
{
public:
    virtual ~CZqDataHost() = default;
    virtual int SendToInterface(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) = 0;
    virtual bool IsStopping() const = 0;
    virtual bool GetInterfaceTriple(void* handle, coreInterfaceTriple* out) const = 0;
    virtual bool IsUndoRestoring() const = 0;
};
