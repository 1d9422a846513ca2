/*
 * Hands CNewsPanelModule to the framework's macro that declares the module.
 */
#include "framework/module/moduleexports.h"
#include "modules/newsviewer/module/cnewspanelmodule.h"

ZQ_DECLARE_MODULE(CNewsPanelModule)
