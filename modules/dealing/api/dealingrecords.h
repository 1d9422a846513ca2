#pragma once

// Packed records of the dealing interface's messages.

#include "core/api/zqtypes.h"

#pragma pack(push, 1)

// One dealing instrument as other modules see it.
struct zqdInstrum
{
    char identifier[7]; // local 8-bit; not terminated when 7 long
    char crossQuote[7]; // same rule
    uint16_t divider;
    uint8_t reverse;
    uint8_t precision;
    uint8_t id;
    char fullName[20]; // at most 19 bytes and a terminator
    char16_t firstName[255];
    char16_t secondName[255];
    char16_t units[255];
    char16_t alias[255];
    int64_t minLot;
    int64_t maxLot;
    int64_t maxLotDeal;
    int64_t stepLot;
    double commission;
};
static_assert(offsetof(zqdInstrum, id) == 18, "zqdInstrum layout");
static_assert(offsetof(zqdInstrum, firstName) == 39, "zqdInstrum layout");
static_assert(offsetof(zqdInstrum, alias) == 1569, "zqdInstrum layout");
static_assert(offsetof(zqdInstrum, minLot) == 2079, "zqdInstrum layout");
static_assert(offsetof(zqdInstrum, commission) == 2111, "zqdInstrum layout");
static_assert(sizeof(zqdInstrum) == 2119, "zqdInstrum layout");

// p2 of 16027: the caller's array; count is the capacity in, the number written out.
struct zqdListInstrument
{
    zqdInstrum* list;
    int32_t count;
};
static_assert(sizeof(zqdListInstrument) == 12, "zqdListInstrument layout");

#pragma pack(pop)
