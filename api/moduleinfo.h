/*
 * Fixes the binary contract between the core and a plug-in: a byte-packed descriptor and the
 * signatures of the calls that describe the module, initialize it and deliver messages.
 */
#pragma once

// The module descriptor and the three functions every plug-in module exports.

#include "api/zqtypes.h"

#pragma pack(push, 1)
struct MODULE_INFO
{
    char name[255];
    char description[1024];
    int32_t minorVersion;
    int32_t middleVersion;
    int32_t majorVersion;
    int32_t coreInterfaceVersion;
    char translationZone[20];
    int32_t buildNumber;
    char reserved[996];
};
#pragma pack(pop)
static_assert(sizeof(MODULE_INFO) == 2315, "MODULE_INFO crosses the plug-in boundary");
// Without padding, 255 + 1024 + three 4-byte versions gives 1291, so resizing an earlier field
// fails here.
static_assert(offsetof(MODULE_INFO, coreInterfaceVersion) == 1291, "MODULE_INFO layout");
static_assert(offsetof(MODULE_INFO, translationZone) == 1295, "MODULE_INFO layout");
static_assert(offsetof(MODULE_INFO, buildNumber) == 1315, "MODULE_INFO layout");

// The only core interface version the core accepts.
constexpr int32_t ZQ_CORE_INTERFACE_VERSION = 2;

typedef int (*ZQ_GET_MODULE_INFO)(MODULE_INFO* info);
typedef int (*ZQ_INITIALIZE)(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
typedef int (*ZQ_RECEIVE_MESSAGE)(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

// C linkage keeps the symbol name unmangled, and default visibility exports it even under
// -fvisibility=hidden.
#define ZQ_MODULE_EXPORT extern "C" __attribute__((visibility("default")))
