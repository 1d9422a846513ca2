// The library's entry points.

#include "framework/module/moduleexports.h"
#include "modules/gamedealing/module/cgmdealingmodule.h"

ZQ_DECLARE_MODULE(CGmDealingModule)
