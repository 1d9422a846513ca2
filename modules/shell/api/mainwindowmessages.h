#pragma once

// Messages answered by the main window interface ("MAINWINDOW", "QUORVEL", "quorvelMainWindow").

#include <cstddef>
#include <cstdint>

constexpr unsigned MWI_GET_WINDOW_HANDLE = 3502;
constexpr unsigned MWI_GET_USER_DIR = 3503; // p1 a zero 12,288-byte buffer for UTF-16 text
constexpr unsigned MWI_IS_MULTI_USER = 3506; // p1 int*: 1 for a multi-user installation
constexpr unsigned MWI_TEST_PROXY = 3517;    // p1 mwiTesProxy*
constexpr unsigned MWI_SET_STATE_CONNECT = 3529; // p1 int*: 1 connect, 0 disconnect
constexpr unsigned MWI_GET_STATE_CONNECT = 3530; // p1 int*: 0 when the user switched the links off
constexpr unsigned MWI_SET_CONNECTION_STATUS = 3578; // p1 mwiConnectionStatus*
constexpr unsigned MWI_UPDATE_STATUS_BAR = 3593;     // p1 mwiUpdateStatusBar*
constexpr unsigned ZQ_WINDOW_COMPONENT_SET_DEFAULT_CANDLE_TYPE = 5035; // p1 int*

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

// p1 of MWI_TEST_PROXY: the proxy to test in, one entry per tested server out.
struct mwiTesProxy
{
    int32_t use;
    char host[256];
    int32_t port;
    char user[255];
    char password[255];
    char spare[2];
    int32_t timeout; // seconds per server
    mwiOneTestConnections entries[10];
    int32_t count;
};
static_assert(offsetof(mwiTesProxy, timeout) == 776, "mwiTesProxy layout");
static_assert(offsetof(mwiTesProxy, entries) == 780, "mwiTesProxy layout");
static_assert(offsetof(mwiTesProxy, count) == 5980, "mwiTesProxy layout");
#pragma pack(pop)
