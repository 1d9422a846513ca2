#pragma once

// Records of the core's data item registry: requests, owner callbacks and notifications (the
// input arrays of 3046 and the time limits are in api/dpalinkrecords.h). Pointers are
// 64 bits wide; records without pointers keep their stated sizes.

#include "api/corerecords.h"
#include "api/datapointrecords.h"
#include "api/dpalinkrecords.h"
#include "api/instrumentrecords.h"
#include "api/xmlrecords.h"

#pragma pack(push, 1)

// The owner's calculation callback and the core's do-nothing one.
typedef int (*coreCalcCallback)(void* ownerObject, unsigned start);

// 3042, 3057 and the input arrays of 3040.
struct coreListCreateData
{
    int32_t count;
    zqDataPointArray** arrays;
};
static_assert(sizeof(coreListCreateData) == 12, "coreListCreateData layout");

// p1 of 3008.
struct coreDemandsIndicator
{
    void* owner; // the owner interface, required
    coreNameInstrument name;
    void* item;                   // out: the item, null on failure
    coreLimitTimeForData* limits; // may be null
    int32_t parameter;            // handed to the owner (view items only)
    int32_t savedNumber;          // 0 or negative: none
    coreSzNode node;              // the node the owner loads the object from; zero when none
    int32_t parameter2;
    char unused[1284];
};
static_assert(offsetof(coreDemandsIndicator, item) == 1292, "coreDemandsIndicator layout");
static_assert(offsetof(coreDemandsIndicator, node) == 1316, "coreDemandsIndicator layout");
static_assert(offsetof(coreDemandsIndicator, parameter2) == 1336, "coreDemandsIndicator layout");
static_assert(sizeof(coreDemandsIndicator) == 2624, "coreDemandsIndicator layout");

// p1 of 3040 and part of 3158 (the core builds it zeroed); p2 of 3130 to the owner.
struct coreCreateIndicator
{
    coreNameInstrument name; // the owner may rewrite the period and fills the alias
    int32_t kind;
    coreListCreateData* inputs;    // or null
    coreCalcCallback callback;     // out, may stay null
    coreCalcCallback coreCallback; // in: does nothing, returns 0
    void* item;                    // in: the new item
    int32_t parameter;
    coreLimitTimeForData* limits;
    int32_t coordinateRequest; // out
    coreSzNode node;
    void* ownerObject; // out: null means the owner refused
    int32_t parameter2;
    char unused[1284];
};
static_assert(offsetof(coreCreateIndicator, inputs) == 1288, "coreCreateIndicator layout");
static_assert(offsetof(coreCreateIndicator, coordinateRequest) == 1332, "coreCreateIndicator layout");
static_assert(offsetof(coreCreateIndicator, ownerObject) == 1356, "coreCreateIndicator layout");
static_assert(sizeof(coreCreateIndicator) == 2652, "coreCreateIndicator layout");

// p1 of 3158.
struct coreDemandsFromOwner
{
    void* owner;
    coreCreateIndicator create;
    void* item; // out
};
static_assert(sizeof(coreDemandsFromOwner) == 2668, "coreDemandsFromOwner layout");

// p2 of 3009 from the owner.
struct coreTypeUpdateDpa
{
    int32_t kind; // ZQ_UPDATE_*
    int32_t value1;
    int32_t value2;
};
static_assert(sizeof(coreTypeUpdateDpa) == 12, "coreTypeUpdateDpa layout");

// p1 of 3009 from the core to a subscriber.
struct coreCoreUpdateDpaData
{
    coreNameInstrument name;
    void* item;
    void* subscriberInterface;
    void* subscriberObject;
    coreTypeUpdateDpa update;
};
static_assert(offsetof(coreCoreUpdateDpaData, update) == 1308, "coreCoreUpdateDpaData layout");
static_assert(sizeof(coreCoreUpdateDpaData) == 1320, "coreCoreUpdateDpaData layout");

// p2 of 3154.
struct coreOwnerChangeTimeFrame
{
    coreNameInstrument name;
    int32_t rename; // non-zero: re-key the item to the name after the owner was told
};
static_assert(sizeof(coreOwnerChangeTimeFrame) == 1288, "coreOwnerChangeTimeFrame layout");

// p1 of 3107.
struct coreCopySymbol
{
    void* source;
    void* target;
};
static_assert(sizeof(coreCopySymbol) == 16, "coreCopySymbol layout");

// p1 of 3120 and 3121: the item (the owner object once the core passes it on) and the element
// the owner writes its state into or reads it from.
struct coreCopyObject
{
    void* item;
    coreSzNode node;
};
static_assert(offsetof(coreCopyObject, node) == 8, "coreCopyObject layout");
static_assert(sizeof(coreCopyObject) == 28, "coreCopyObject layout");

// p2 of 3055.
struct coreFullNameDpa
{
    void* ownerInterface;
    void* ownerObject;
    coreInterfaceTriple triple;
    coreNameInstrument name;
    int32_t systemNumber;
    int32_t notView; // 1 when the item is not a view item
};
static_assert(offsetof(coreFullNameDpa, name) == 781, "coreFullNameDpa layout");
static_assert(sizeof(coreFullNameDpa) == 2073, "coreFullNameDpa layout");

// p2 of 3064 and 3208: the core appends to the text and stops at the capacity.
constexpr int ZQ_FULL_NAME_CAPACITY = 1024;
struct coreFullNamePathDpa
{
    char16_t text[ZQ_FULL_NAME_CAPACITY];
    int32_t capacity; // UTF-16 units usable in text, the terminator included
};
static_assert(sizeof(coreFullNamePathDpa) == 2052, "coreFullNamePathDpa layout");

// p2 of 3093.
struct coreFullPathHandleDpa
{
    void** handles;
    int32_t count; // in: capacity; out: handles written
};
static_assert(sizeof(coreFullPathHandleDpa) == 12, "coreFullPathHandleDpa layout");

// p1 of 3077-3079.
struct coreListObjectSystem
{
    CORE_OBJECT_SYSTEM* list;
    int32_t count;
};
static_assert(sizeof(coreListObjectSystem) == 12, "coreListObjectSystem layout");

// p2 of 3079.
struct coreListNames
{
    int32_t capacity;
    coreNameInstrument* names;
    void** handles;
};
static_assert(sizeof(coreListNames) == 20, "coreListNames layout");

// p2 of 3077: a history request; the core rewrites the name per symbol.
struct coreDataRequest
{
    coreNameInstrument name;
    char rest[24];
};
static_assert(sizeof(coreDataRequest) == 1308, "coreDataRequest layout");

// p2 of 3076: the owner names its rebuilt item and the output arrays new to it.
struct coreRebuildDpa
{
    void* item;
    int32_t firstSubscriber; // set by the core: 1 for the first delivery only
    int32_t count;
    zqDataPointArray** arrays;
};
static_assert(sizeof(coreRebuildDpa) == 24, "coreRebuildDpa layout");

// p2 of 3059.
struct coreStateConnect
{
    void* item; // set by the core before each delivery
    int32_t state;
};
static_assert(sizeof(coreStateConnect) == 12, "coreStateConnect layout");

#pragma pack(pop)
