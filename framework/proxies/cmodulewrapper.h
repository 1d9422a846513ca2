#pragma once

#include "framework/wrappers/cabstractmodulewrapper.h"

// A proxy on an interface handle the caller already has.
class CModuleWrapper : public CAbstractModuleWrapper
{
public:
    explicit CModuleWrapper(void* handle)
        : m_target(handle)
    {
    }

protected:
    void* InitHandle() const override { return m_target; }

private:
    void* m_target;
};
