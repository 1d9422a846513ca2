#pragma once

// Packed records of the main window's messages.

#include "core/api/zqtypes.h"

#pragma pack(push, 1)

// p1 of MWI_LEVEL_CHANGED (3571), broadcast to every module and the core.
struct mwiLevelChanged
{
    int32_t level;
    int32_t previousLevel;
};
static_assert(sizeof(mwiLevelChanged) == 8, "mwiLevelChanged layout");

#pragma pack(pop)
