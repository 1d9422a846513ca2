#pragma once

// The module a test program of the library stands for: the library reaches its hosting module's
// services (translations, fonts) through GetModule().

#include "framework/module/moduleexports.h"
#include "testsupport/testmetadata.h"

class GuiTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("GuiTestModule");
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 1; }
    int DoInitialize(bool) override { return 0; }
};

ZQ_DECLARE_MODULE(GuiTestModule)
