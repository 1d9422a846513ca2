// The library's entry points.

#include "framework/module/moduleexports.h"
#include "modules/transport/linkmodule/clinkmodule.h"

ZQ_DECLARE_MODULE(CLinkModule)
