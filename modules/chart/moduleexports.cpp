/*
 * Names CRGraphModule as the module this library declares to the framework.
 */
#include "framework/module/moduleexports.h"
#include "modules/chart/module/crgraphmodule.h"

ZQ_DECLARE_MODULE(CRGraphModule)
