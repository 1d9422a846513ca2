#pragma once

#include "api/corerecords.h"

#include <QString>

// What the data item table needs of the core around it: delivery to interfaces, the stopping
// state, the registry's names of an interface, whether an undo restoration runs, the core's own
// handle and send function (for the XML accessors of saved desktops) and the core log.
class CZqDataHost
{
public:
    virtual ~CZqDataHost() = default;
    virtual int SendToInterface(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) = 0;
    virtual bool IsStopping() const = 0;
    // Where the stopping state can be read without a call, for every delivery; null when
    // IsStopping() is to be asked each time.
    virtual const bool* StoppingFlag() const { return nullptr; }
    virtual bool GetInterfaceTriple(void* handle, coreInterfaceTriple* out) const = 0;
    virtual bool IsUndoRestoring() const = 0;
    virtual void* CoreHandle() const = 0;
    virtual ZQ_SEND_MESSAGE CoreSend() const = 0;
    virtual void LogError(const QString& text) const = 0;
};
