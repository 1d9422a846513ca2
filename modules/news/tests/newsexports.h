#pragma once

// The module's three entry points, compiled into each news test from moduleexports.cpp.

#include "api/moduleinfo.h"
#include "framework/module/moduleexports.h"

ZQ_MODULE_EXPORT int GetModuleInfo(MODULE_INFO* info);
ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);
