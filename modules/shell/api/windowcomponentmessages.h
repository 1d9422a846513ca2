#pragma once

// Messages the shell sends to a window-component module for each window it hosts.

#include <cstdint>

constexpr unsigned ZQ_WINDOW_COMPONENT_CREATE = 5003;
constexpr unsigned ZQ_WINDOW_COMPONENT_DELETE = 5004;
constexpr unsigned ZQ_WINDOW_COMPONENT_RESIZE = 5005;
constexpr unsigned ZQ_WINDOW_COMPONENT_SHOW = 5011;
constexpr unsigned ZQ_WINDOW_COMPONENT_GET_UNAME = 5022;

#pragma pack(push, 1)

// p1 of 5003: the host's native window ids in, the new component out.
struct zqwcCreateComponent
{
    int32_t parentWindow;
    int32_t frameWindow;
    void* component; // out
    int32_t mode;
};
static_assert(sizeof(zqwcCreateComponent) == 20, "zqwcCreateComponent layout");

// p1 of 5022: the display name and the icon's PNG bytes.
struct zqwcNameCompUnicode
{
    char16_t name[500];
    int32_t reserved; // set to 0 by the module
    uint8_t* buffer;  // the caller's buffer for the PNG bytes
    int32_t size;     // in: the buffer's capacity; out: the PNG size when it was copied
};
static_assert(sizeof(zqwcNameCompUnicode) == 1016, "zqwcNameCompUnicode layout");

#pragma pack(pop)
