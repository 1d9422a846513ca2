/*
 * Names PositionsModule to the framework's macro as this library's module.
 */
#include "framework/module/moduleexports.h"
#include "modules/tradetable/module/positionsmodule.h"

ZQ_DECLARE_MODULE(PositionsModule)
