#pragma once

#include "api/zqtypes.h"

class CConnectedModule;

// The handle of a registered object: the module behind it and the module's own object.
class CInterfaceModule
{
public:
    CInterfaceModule(CConnectedModule* module, void* object)
        : m_module(module)
        , m_object(object)
    {
    }
    virtual ~CInterfaceModule() = default;

    int SendMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const;
    CConnectedModule* module() const { return m_module; }
    void* object() const { return m_object; }

private:
    CConnectedModule* m_module;
    void* m_object;
};
