#pragma once

// Line studies of a data item (3068-3073, 3228), the input-tree load record of 3067 and the
// drawing tools module's messages that the core sends while keeping and saving line studies.

#include "api/datapointrecords.h"
#include "api/dpalinkrecords.h"
#include "api/xmlrecords.h"

// Answered by the drawing tools module's interface; p1 is always the drawing object.
constexpr unsigned LS_CREATE_OBJECT = 4500;     // p1 lsCreateRecord*
constexpr unsigned LS_DELETE_OBJECT = 4501;     // p2 0
constexpr unsigned LS_GET_CALC_FUNCTION = 4515; // p2 lsCalcCallback* to fill
constexpr unsigned LS_GET_NAME = 4516;          // p2 lsName*

// A drawing object's recalculation after its anchor array changed.
typedef void (*lsCalcCallback)(void* object, unsigned start);

#pragma pack(push, 1)

// p2 of 3068.
struct coreLsAdd
{
    zqDataPointArray* array; // the anchor: one of the item's outputs
    void* drawingInterface;
    void* object;
};
static_assert(sizeof(coreLsAdd) == 24, "coreLsAdd layout");

// p2 of 3069.
struct coreLsCountForDpa
{
    zqDataPointArray* array; // null: the item's first output
    int32_t unused;
    int32_t count; // out
};
static_assert(sizeof(coreLsCountForDpa) == 16, "coreLsCountForDpa layout");

// p2 of 3070.
struct coreLsListForDpa
{
    zqDataPointArray* array; // null: the first output
    int32_t unused;
    int32_t count; // in: capacity; out: objects written
    void** objects;
};
static_assert(sizeof(coreLsListForDpa) == 24, "coreLsListForDpa layout");

// p1 of 3228, relayed as it stands to the item's subscribers as 3229.
struct coreDelLsFromModule
{
    int32_t module; // 0
    void* item;     // the owner of the object's series
    void* drawingInterface;
    void* object;
};
static_assert(sizeof(coreDelLsFromModule) == 28, "coreDelLsFromModule layout");

// p2 of 3067: the node of the saved tree, then the list that receives the input arrays (its
// count is the capacity).
struct coreszNodeDpa
{
    coreSzNode node;
    coreAddOwnerDpa arrays;
};
static_assert(offsetof(coreszNodeDpa, arrays) == 20, "coreszNodeDpa layout");

// p1 of 4500, zeroed by the sender.
struct lsCreateRecord
{
    char kind[255];
    zqDataPointArray* array; // the anchor
    void* object;            // out
    int32_t pointCount;      // out
    int32_t shapeCount;      // out
    int32_t areaColor;
};
static_assert(offsetof(lsCreateRecord, object) == 263, "lsCreateRecord layout");
static_assert(sizeof(lsCreateRecord) == 283, "lsCreateRecord layout");

// p2 of 4516.
struct lsName
{
    char name[255];      // the kind name
    char16_t title[255]; // the translated display title
    int32_t pictureSize;
    unsigned char picture[1000]; // PNG
    int32_t flag;
};
static_assert(sizeof(lsName) == 1773, "lsName layout");

#pragma pack(pop)
