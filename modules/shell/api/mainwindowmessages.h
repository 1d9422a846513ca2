#pragma once

// Messages answered by the main window interface ("MAINWINDOW", "QUORVEL", "quorvelMainWindow").

constexpr unsigned MWI_GET_WINDOW_HANDLE = 3502;

// Finds the window component that shows an object: the pair in, the component's interface and
// object out (left zero when nobody answers).
constexpr unsigned ZQ_WINDOW_COMPONENT_GET_OWNER_FOR_OBJ = 5025;

#pragma pack(push, 1)
struct zqwcGetOwnerForObj
{
    void* m_if;
    void* m_object;
    void* ownerInterface; // out
    void* ownerObject;    // out
};
static_assert(sizeof(zqwcGetOwnerForObj) == 32, "zqwcGetOwnerForObj layout");
#pragma pack(pop)
