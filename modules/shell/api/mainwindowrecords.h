#pragma once

// Records of the main window interface's status messages.

#include <cstdint>

#pragma pack(push, 1)

// p1 of MWI_UPDATE_STATUS_BAR (3593): the loading indicator.
struct mwiUpdateStatusBar
{
    uint8_t clear;
    char16_t text[1024];
    int32_t percent;
};
static_assert(sizeof(mwiUpdateStatusBar) == 2053, "mwiUpdateStatusBar layout");

// p1 of MWI_SET_CONNECTION_STATUS (3578): one server link's state.
struct mwiConnectionStatus
{
    int32_t component;
    int32_t status;
    int32_t importance;
    char16_t text[1024];
};
static_assert(sizeof(mwiConnectionStatus) == 2060, "mwiConnectionStatus layout");

#pragma pack(pop)
