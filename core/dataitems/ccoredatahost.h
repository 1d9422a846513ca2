/*
 * Lets the data item code reach the core through the CZqDataHost interface, without including the
 * core's own header. The object holds nothing but a pointer to the core.
 */
#pragma once

#include "core/dataitems/czqdatahost.h"

class CCore;

// The data item table's view of the real core.
class CCoreDataHost : public CZqDataHost
{
public:
    explicit CCoreDataHost(CCore* core)
        : m_core(core)
    {
    }

    int SendToInterface(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    bool IsStopping() const override;
    const bool* StoppingFlag() const override;
    bool GetInterfaceTriple(void* handle, coreInterfaceTriple* out) const override;
    bool IsUndoRestoring() const override;
    void* CoreHandle() const override;
    ZQ_SEND_MESSAGE CoreSend() const override;
    void LogError(const QString& text) const override;

private:
    // Not owned; the core has to outlive this object.
    CCore* m_core;
};
