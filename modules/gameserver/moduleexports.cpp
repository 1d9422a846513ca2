// The library's entry points.

#include "framework/module/moduleexports.h"
#include "modules/gameserver/module/carenamodule.h"

ZQ_DECLARE_MODULE(gms::CArenaModule)
