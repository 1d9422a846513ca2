#pragma once

// Packed records of the core's own messages (registry, modules, events, log and the
// small records of the catalogue). Pointers are 64 bits wide; records without
// pointers keep their stated sizes.

#include "api/moduleinfo.h"
#include "api/zqtypes.h"

#pragma pack(push, 1)

// An object of a module: its interface handle and the object behind it.
struct CORE_OBJECT_SYSTEM
{
    void* m_if;
    void* m_object;
};
static_assert(sizeof(CORE_OBJECT_SYSTEM) == 16, "CORE_OBJECT_SYSTEM layout");

// 3000.
struct coreAddInterface
{
    char type[255];
    char provider[255];
    char name[255];
    void* module; // in: the sender's module handle; out: 0 after a registration
    void* object; // in: the sender's object; out: the new handle, 0 when refused
};
static_assert(offsetof(coreAddInterface, module) == 765, "coreAddInterface layout");
static_assert(sizeof(coreAddInterface) == 781, "coreAddInterface layout");

// 3001, 3002 and 3094.
struct coreNameInterface
{
    char type[255];
    char provider[255];
    char name[255];
    int32_t count;  // in: capacity of the list; out: handles written
    void** handles; // array supplied by the sender
};
static_assert(offsetof(coreNameInterface, count) == 765, "coreNameInterface layout");
static_assert(sizeof(coreNameInterface) == 777, "coreNameInterface layout");
typedef coreNameInterface coreInterfaceData;

// Out-record of 3012.
struct coreInterfaceTriple
{
    char type[255];
    char provider[255];
    char name[255];
};
static_assert(sizeof(coreInterfaceTriple) == 765, "coreInterfaceTriple layout");

// 3003.
struct coreListModuleInfo
{
    MODULE_INFO* list;
    int32_t capacity;
};
static_assert(sizeof(coreListModuleInfo) == 12, "coreListModuleInfo layout");

// 3083 and 3176.
struct coreBroadcastMessage
{
    void* module; // the sender's module handle
    uint32_t message;
    ZQ_WPARAM p1;
    ZQ_LPARAM p2;
};
static_assert(sizeof(coreBroadcastMessage) == 28, "coreBroadcastMessage layout");

// 3112.
struct coreGetEvents
{
    char name[255];
    void* event; // out
};
static_assert(sizeof(coreGetEvents) == 263, "coreGetEvents layout");

// 3110.
struct coreSubscribeEvents
{
    char name[255];
    void* event; // out
    void* subscriberInterface;
    void* subscriberObject;
    int32_t mask; // -1: every record
};
static_assert(offsetof(coreSubscribeEvents, mask) == 279, "coreSubscribeEvents layout");
static_assert(sizeof(coreSubscribeEvents) == 283, "coreSubscribeEvents layout");

// 3212 and 3213.
struct coreEventsInfo
{
    char name[255];
    int32_t count;
    CORE_OBJECT_SYSTEM* list;
};
static_assert(sizeof(coreEventsInfo) == 267, "coreEventsInfo layout");

// 3113 and 3114.
struct ZQEvent
{
    void* receiverInterface; // written by the core before each delivery
    void* receiverObject;    // written by the core before each delivery
    void* event;             // written by the core when emitted
    int32_t kind;            // matched against the subscribers' masks
    char text[255];
    char reserved[263];
    int32_t code;
    int32_t length; // payload length in bytes
    void* data;     // payload, owned by the sender
};
static_assert(offsetof(ZQEvent, kind) == 24, "ZQEvent layout");
static_assert(offsetof(ZQEvent, code) == 546, "ZQEvent layout");
static_assert(offsetof(ZQEvent, data) == 554, "ZQEvent layout");
static_assert(sizeof(ZQEvent) == 562, "ZQEvent layout");

// 3129.
struct coreLogMessage
{
    const char* text;
    const char* source;
};
static_assert(sizeof(coreLogMessage) == 16, "coreLogMessage layout");

// 3127: a page relative to the help folder.
struct coreHelpUrl
{
    char16_t page[1024];
};
static_assert(sizeof(coreHelpUrl) == 2048, "coreHelpUrl layout");

// p1 of 3006.
struct coreStartMainWindow
{
    int32_t argc;
    char** argv;
};
static_assert(sizeof(coreStartMainWindow) == 12, "coreStartMainWindow layout");

// Kind of coreGlobalParameters: the language changed.
constexpr int32_t ZQ_GLOBAL_PARAMETERS_LANGUAGE = 1;

// p1 of 3115 when the core builds it.
struct coreGlobalParameters
{
    int32_t kind;   // ZQ_GLOBAL_PARAMETERS_LANGUAGE
    int32_t noFile; // 1: the new language has no file for the receiving module
};
static_assert(sizeof(coreGlobalParameters) == 8, "coreGlobalParameters layout");

// p1 of 3019.
struct coreInsertTranslate
{
    char zone[1024];
    char key[1024];
    char text[1024];
};
static_assert(sizeof(coreInsertTranslate) == 3072, "coreInsertTranslate layout");

// p1 of 18003.
struct coreGameModeTestFile
{
    uint8_t ok;
    uint8_t unused;
    char16_t path[256];
};
static_assert(offsetof(coreGameModeTestFile, path) == 2, "coreGameModeTestFile layout");
static_assert(sizeof(coreGameModeTestFile) == 514, "coreGameModeTestFile layout");

// p1 of 3188.
struct coreStateStartGameMode
{
    int32_t state;
};

// p1 of 3062.
struct coreStateLoading
{
    int32_t state;     // 1 while a module reports loading
    int32_t noRebuild; // non-zero: the end of loading does not rebuild the time limits
};
static_assert(sizeof(coreStateLoading) == 8, "coreStateLoading layout");

#pragma pack(pop)
