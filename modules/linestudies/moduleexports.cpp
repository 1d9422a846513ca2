/*
 * Exports CDrawingModule as the module of this library.
 */
#include "framework/module/moduleexports.h"
#include "modules/linestudies/module/cdrawingmodule.h"

ZQ_DECLARE_MODULE(CDrawingModule)
