#pragma once

// Records of the serializer messages 3163-3183. The serializer and element handles are
// opaque pointers owned by the core; pointers are 64 bits wide.

#include "api/xmlmessages.h"
#include "api/zqtypes.h"

#pragma pack(push, 1)

// 3163, 3178.
struct coreSzCreate
{
    char16_t path[255]; // NUL-terminated UTF-16, at most 254 units
    void* serializer;   // out; null on failure
};
static_assert(offsetof(coreSzCreate, serializer) == 510, "coreSzCreate layout");
static_assert(sizeof(coreSzCreate) == 518, "coreSzCreate layout");

// 3165, 3167-3170; also the node reference of the load and save requests.
struct coreSzNode
{
    void* serializer;
    void* node;
    uint32_t flag; // not read by the serializer messages
};
static_assert(sizeof(coreSzNode) == 20, "coreSzNode layout");

// 3166.
struct coreCreateNode
{
    void* serializer;
    void* parent; // null addresses the root
    int32_t mode; // 1 always appends; any other value finds or appends
    char name[255];
    void* node; // out
};
static_assert(offsetof(coreCreateNode, name) == 20, "coreCreateNode layout");
static_assert(offsetof(coreCreateNode, node) == 275, "coreCreateNode layout");
static_assert(sizeof(coreCreateNode) == 283, "coreCreateNode layout");

// 3177, 3178: the DES key is the first 8 bytes.
struct coreSzCipher
{
    unsigned char* key;
    uint32_t count;
};
static_assert(sizeof(coreSzCipher) == 12, "coreSzCipher layout");

// 3183.
struct coreSzFileName
{
    const char16_t* name; // NUL-terminated UTF-16
};
static_assert(sizeof(coreSzFileName) == 8, "coreSzFileName layout");

namespace r2 {

// One attribute (kind 0) or child element (kind 1) of an element.
struct coreSzItem
{
    char name[255]; // NUL-terminated 8-bit text
    union {
        char16_t value[255]; // inline storage
        char16_t* buffer;    // separate storage of `capacity` units
    };
    int32_t capacity; // units of the value storage; 255 inline
    int32_t isInline; // non-zero inline, 0 separate buffer
    int32_t kind;     // 0 attribute, 1 child element
    void* node;       // the owning element for an attribute, the child for a child
};
static_assert(offsetof(coreSzItem, capacity) == 765, "coreSzItem layout");
static_assert(offsetof(coreSzItem, isInline) == 769, "coreSzItem layout");
static_assert(offsetof(coreSzItem, kind) == 773, "coreSzItem layout");
static_assert(offsetof(coreSzItem, node) == 777, "coreSzItem layout");
static_assert(sizeof(coreSzItem) == 785, "coreSzItem layout");

// 3167, 3168.
struct coreSzArrayItem
{
    int32_t count;
    coreSzItem* items;
};
static_assert(sizeof(coreSzArrayItem) == 12, "coreSzArrayItem layout");

// 3169: value sizes in UTF-16 units including the terminator.
struct coreSzIntArray
{
    int32_t count;
    int32_t* sizes;
};
static_assert(sizeof(coreSzIntArray) == 12, "coreSzIntArray layout");

// 3171-3173.
struct coreSzCreateMemo
{
    int32_t size;         // bytes: in for 3171, out for 3172
    unsigned char* bytes; // the text to read (3171) or the destination (3173)
    void* serializer;     // out of 3171
};
static_assert(sizeof(coreSzCreateMemo) == 20, "coreSzCreateMemo layout");

} // namespace r2

#pragma pack(pop)
