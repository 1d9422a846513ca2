// The library's entry points.

#include "framework/module/moduleexports.h"
#include "modules/news/module/cnewsfeedmodule.h"

ZQ_DECLARE_MODULE(NewsfeedModule::CNewsfeedModule)
