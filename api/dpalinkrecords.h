#pragma once

// Records that link data point arrays to their items: the input arrays handed to an owner and
// the time limits of an item's data.

#include "api/datapointrecords.h"

#pragma pack(push, 1)

struct coreAddOwnerDpa
{
    int32_t count;
    zqDataPointArray** arrays;
};
static_assert(sizeof(coreAddOwnerDpa) == 12, "coreAddOwnerDpa layout");

struct coreLimitTimeForData
{
    int32_t state; // 0 a date range, 1 a first-date limit, 2 no limit, 3 not set, 4 history only
    int64_t start;
    int64_t stop;
    int32_t flag;
};
static_assert(sizeof(coreLimitTimeForData) == 24, "coreLimitTimeForData layout");

#pragma pack(pop)
