#pragma once

#include <cstddef>
#include <cstdint>

// The named event the shell emits when the proxy settings change, with an mwiProxyState.
constexpr const char* ZQ_PROXY_SETTINGS_EVENT = "ZqProxySettings";
constexpr int32_t ZQ_PROXY_SETTINGS_CHANGED = 3580;

// The shell's proxy record (message 3516 and the "ZqProxySettings" event).
#pragma pack(push, 1)
struct mwiProxyState
{
    int32_t use; // 0: no proxy
    char host[256];
    int32_t port;
    char user[255];
    char password[255];
    char spare[2];
};
#pragma pack(pop)
static_assert(offsetof(mwiProxyState, port) == 260, "mwiProxyState layout");
static_assert(offsetof(mwiProxyState, user) == 264, "mwiProxyState layout");
static_assert(offsetof(mwiProxyState, password) == 519, "mwiProxyState layout");
static_assert(sizeof(mwiProxyState) == 776, "mwiProxyState layout");
