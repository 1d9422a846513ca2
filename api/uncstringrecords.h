#pragma once

// The counted UTF-16 text that some message records carry. The data pointer is
// 64 bits wide, so the record is 13 bytes.

#include "api/zqtypes.h"

#pragma pack(push, 1)

struct coreUncStringType
{
    int32_t count;       // number of elements
    uint8_t elementSize; // bytes per element, 2 for UTF-16
    void* data;          // count * elementSize bytes, owned by whoever filled the record
};
static_assert(offsetof(coreUncStringType, data) == 5, "coreUncStringType layout");
static_assert(sizeof(coreUncStringType) == 13, "coreUncStringType layout");

#pragma pack(pop)
