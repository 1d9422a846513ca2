#pragma once

// Messages answered by the main window interface ("MAINWINDOW", "QUORVEL", "quorvelMainWindow").

#include <cstdint>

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

// One tested server address of the proxy connection test.
struct mwiOneTestConnections
{
    char label[255]; // filled by the module that runs the test
    char host[255];  // local 8-bit, terminated
    char spare[2];
    int32_t port;
    int32_t result; // 0 the server was reached through the proxy, 1 it was not
};
static_assert(sizeof(mwiOneTestConnections) == 520, "mwiOneTestConnections layout");
#pragma pack(pop)
