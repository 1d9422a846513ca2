#pragma once

// The entry points of the module a test links in (ZQ_DECLARE_MODULE defines them).

#include "api/moduleinfo.h"

ZQ_MODULE_EXPORT int GetModuleInfo(MODULE_INFO* info);
ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);
