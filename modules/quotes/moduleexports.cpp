/*
 * Passes the quotes module class to the framework's module declaration macro.
 */
#include "framework/module/moduleexports.h"
#include "modules/quotes/module/cquotesmodule.h"

ZQ_DECLARE_MODULE(CQuotesModule)
