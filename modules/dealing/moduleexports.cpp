/*
 * Hands CIdsModule to the framework's macro for declaring modules.
 */
#include "framework/module/moduleexports.h"
#include "modules/dealing/module/cidsmodule.h"

ZQ_DECLARE_MODULE(CIdsModule)
