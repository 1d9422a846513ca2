#pragma once

// The module object of a dealing test program: the protocol's log lines go through it.

#include "framework/module/moduleexports.h"

class CDealingTestModule : public CModule
{
public:
    void InitializeModuleInfo() override { Info().coreInterfaceVersion = ZQ_CORE_INTERFACE_VERSION; }
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 1; }
    int DoInitialize(bool) override { return 0; }
};

ZQ_DECLARE_MODULE(CDealingTestModule)
