#pragma once

// The module object of a dealing test program: the protocol's log lines go through it.

#include "framework/module/moduleexports.h"
#include "testsupport/testmetadata.h"

class CDealingTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("CDealingTestModule");
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 1; }
    int DoInitialize(bool) override { return 0; }
};

ZQ_DECLARE_MODULE(CDealingTestModule)
