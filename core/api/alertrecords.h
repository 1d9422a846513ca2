#pragma once

// The price alerts of a drawing object, as the drawing tools module hands them out.

#include "core/api/zqtypes.h"

constexpr int kAlertBytes = 6964; // each alert begins with its int32 state, 1 enabled

#pragma pack(push, 1)

struct alertItem
{
    char head[8204]; // the drawing tools module's own
    int32_t count;
    unsigned char* alerts; // `count` alerts of kAlertBytes each
};
static_assert(offsetof(alertItem, count) == 8204, "alertItem layout");
static_assert(offsetof(alertItem, alerts) == 8208, "alertItem layout");

#pragma pack(pop)
