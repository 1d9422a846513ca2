#pragma once

// Records of the main window's messages. Pointers are 64 bits wide; records without pointers
// keep their stated sizes.

#include "api/zqtypes.h"

#include <cstddef>

class QWidget;

constexpr int kMwiUserDirBytes = 12288;

typedef int32_t MainWidowToolbarType;
typedef int32_t ToolBarElementType;

// The named event the shell emits when the proxy settings change, with an mwiProxyState.
constexpr const char* ZQ_PROXY_SETTINGS_EVENT = "ZqProxySettings";
constexpr int32_t ZQ_PROXY_SETTINGS_CHANGED = 3580;

#pragma pack(push, 1)

// The shell's proxy record (message 3516 and the "ZqProxySettings" event).
struct mwiProxyState
{
    int32_t use; // 0: no proxy
    char host[256];
    int32_t port;
    char user[255];
    char password[255];
    char spare[2];
};
static_assert(offsetof(mwiProxyState, port) == 260, "mwiProxyState layout");
static_assert(offsetof(mwiProxyState, user) == 264, "mwiProxyState layout");
static_assert(offsetof(mwiProxyState, password) == 519, "mwiProxyState layout");
static_assert(sizeof(mwiProxyState) == 776, "mwiProxyState layout");

// 3587.
struct mwiCheckGameModeStatus
{
    uint8_t inGameMode;
    char16_t name[1024];
};
static_assert(sizeof(mwiCheckGameModeStatus) == 2049, "mwiCheckGameModeStatus layout");

// 3572.
struct mwiMainWindowToolbar
{
    MainWidowToolbarType type; // in
    QWidget* window;           // out: the new area
};
static_assert(sizeof(mwiMainWindowToolbar) == 12, "mwiMainWindowToolbar layout");

// p1 of MWI_LEVEL_CHANGED (3571), broadcast to every module and the core.
struct mwiLevelChanged
{
    int32_t level;
    int32_t previousLevel;
};
static_assert(sizeof(mwiLevelChanged) == 8, "mwiLevelChanged layout");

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
