// The library's entry points.

#include "framework/module/moduleexports.h"
#include "modules/datastore/module/cbarstoremodule.h"

ZQ_DECLARE_MODULE(CBarStoreModule)
