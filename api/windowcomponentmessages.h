#pragma once

// Window component messages that the core and the shared libraries send or answer; those of
// the shell's component hosts are in modules/shell/api/windowcomponentmessages.h.

#include <cstdint>

constexpr unsigned ZQ_WINDOW_COMPONENT_CHANGE_SHOW = 5008;
constexpr unsigned ZQ_WINDOW_COMPONENT_SHOW = 5011;
constexpr unsigned ZQ_WINDOW_COMPONENT_GET_UNAME = 5022;
// Finds the window component that shows an object: the pair in, the component's interface and
// object out (left zero when nobody answers).
constexpr unsigned ZQ_WINDOW_COMPONENT_GET_OWNER_FOR_OBJ = 5025;
constexpr unsigned ZQ_WINDOW_COMPONENT_SET_DEFAULT_CANDLE_TYPE = 5035; // p1 int*

#pragma pack(push, 1)

// p1 of 5022: the display name and the icon's PNG bytes.
struct zqwcNameCompUnicode
{
    char16_t name[500];
    int32_t reserved; // set to 0 by the module
    uint8_t* buffer;  // the caller's buffer for the PNG bytes
    int32_t size;     // in: the buffer's capacity; out: the PNG size when it was copied
};
static_assert(sizeof(zqwcNameCompUnicode) == 1016, "zqwcNameCompUnicode layout");

// 5008: the name of an undo milestone, empty when only the desktop changed.
struct zqwcChangeShow
{
    char text[259];
};
static_assert(sizeof(zqwcChangeShow) == 259, "zqwcChangeShow layout");

// 5025.
struct zqwcGetOwnerForObj
{
    void* m_if;
    void* m_object;
    void* ownerInterface; // out
    void* ownerObject;    // out
};
static_assert(sizeof(zqwcGetOwnerForObj) == 32, "zqwcGetOwnerForObj layout");

#pragma pack(pop)
