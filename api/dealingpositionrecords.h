#pragma once

// 16046 of the dealing interface ("DEALING", "QUORVEL", "VantorDealingQuorvel") and its record.

#include "api/zqtypes.h"

#include <cstddef>

constexpr unsigned ZQDEALING_IS_POSITION_EXISTS = 16046; // p1 zqdIsPositionExists*, p2 bool* out

#pragma pack(push, 1)

// Whether the session holds a position in the instrument; 1 for a null record, the answer left
// unchanged for a name that is not an instrument of the session.
struct zqdIsPositionExists
{
    int32_t reserved; // not read
    void* session;
    char name[20]; // at most 19 bytes and a terminator
};
static_assert(offsetof(zqdIsPositionExists, name) == 12, "zqdIsPositionExists layout");
static_assert(sizeof(zqdIsPositionExists) == 32, "zqdIsPositionExists layout");

#pragma pack(pop)
