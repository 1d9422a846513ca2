// The plug-in entry points of libMailboxModule.

#include "framework/module/moduleexports.h"
#include "modules/messages/module/cmailboxmodule.h"

ZQ_DECLARE_MODULE(CMailboxModule)
