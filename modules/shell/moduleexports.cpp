// The library's entry points.

#include "framework/module/moduleexports.h"
#include "modules/shell/module/shellmodule.h"

ZQ_DECLARE_MODULE(ShellModule)
