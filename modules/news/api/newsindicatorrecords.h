#pragma once

// The named event "NewsIndicatorEvent" of the news module and its payload: a news indicator on a
// base price series was set up (3214) or is about to go (3215). The news module raises it for its
// indicators; a chart raises 3214 when it shows a news series over one of its instruments.

#include "api/instrumentrecords.h"

#include <cstddef>
#include <cstdint>

constexpr const char* ZQ_NEWS_INDICATOR_EVENT = "NewsIndicatorEvent";
constexpr int32_t ZQ_NEWS_INDICATOR_ADDED = 3214;
constexpr int32_t ZQ_NEWS_INDICATOR_DELETED = 3215;

#pragma pack(push, 1)

// Handles are widened to 64 bits; the order of the fields is kept.
struct coreInfoCreateIndicator
{
    int32_t action; // 0 added, 1 deleted
    coreNameInstrument indicatorName;
    void* eventInterface; // the raising module's interface
    void* indicatorItem;
    coreNameInstrument baseName; // zero without a base series
    int32_t reserved;
    void* baseItem; // the base series' data item; null without one
};
static_assert(offsetof(coreInfoCreateIndicator, indicatorName) == 4, "coreInfoCreateIndicator layout");
static_assert(offsetof(coreInfoCreateIndicator, eventInterface) == 1288, "coreInfoCreateIndicator layout");
static_assert(offsetof(coreInfoCreateIndicator, indicatorItem) == 1296, "coreInfoCreateIndicator layout");
static_assert(offsetof(coreInfoCreateIndicator, baseName) == 1304, "coreInfoCreateIndicator layout");
static_assert(offsetof(coreInfoCreateIndicator, reserved) == 2588, "coreInfoCreateIndicator layout");
static_assert(offsetof(coreInfoCreateIndicator, baseItem) == 2592, "coreInfoCreateIndicator layout");
static_assert(sizeof(coreInfoCreateIndicator) == 2600, "coreInfoCreateIndicator layout");

#pragma pack(pop)
