#pragma once

// Messages answered by the main window interface ("MAINWINDOW", "QUORVEL", "quorvelMainWindow").

#include "api/windowcomponentmessages.h"

#include <cstddef>
#include <cstdint>

constexpr unsigned MWI_GET_WINDOW_HANDLE = 3502;
constexpr unsigned MWI_GET_USER_DIR = 3503;      // p1 a zero 12,288-byte buffer for UTF-16 text
constexpr unsigned MWI_IS_MULTI_USER = 3506;     // p1 int*: 1 for a multi-user installation
constexpr unsigned MWI_GET_PROXY_SET = 3516;     // p1 mwiProxyState* out
constexpr unsigned MWI_TEST_PROXY = 3517;        // p1 mwiTesProxy*
constexpr unsigned MWI_SHOW_TAB_PAGE = 3526;     // p1 the UTF-16 name of a chart page
constexpr unsigned MWI_SET_STATE_CONNECT = 3529; // p1 int*: 1 connect, 0 disconnect
constexpr unsigned MWI_GET_STATE_CONNECT = 3530; // p1 int*: 0 when the user switched the links off
constexpr unsigned MWI_GET_DEALING_PARAM = 3535; // p1 int*: 1 when the deal button does not open the wizard

#pragma pack(push, 1)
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

constexpr unsigned MWI_CREATE_TOOLBAR = 3572;
constexpr unsigned MWI_SWITCH_TO_LEVEL = 3573;
constexpr unsigned MWI_SHOW_NEWS_ON_CHART = 3575;    // p2 the flag
constexpr unsigned MWI_SET_CONNECTION_STATUS = 3578; // p1 mwiConnectionStatus*
constexpr unsigned MWI_GET_TOOLBAR_ELEMENT = 3579;
constexpr unsigned MWI_SAVE_ACCOUNT_DESKTOP = 3582;
constexpr unsigned MWI_SET_TOOLBAR_GRAPH_MODEL = 3583;
constexpr unsigned MWI_GET_TOOLBAR_GRAPH_MODEL = 3586;
constexpr unsigned MWI_CHECK_GAME_MODE_STATUS = 3587;
constexpr unsigned MWI_PROPERTIES_SERIALIZE = 3589;
constexpr unsigned MWI_SAVE_PROPERTIES = 3590;
constexpr unsigned MWI_GET_MAIN_PROPERTY_CONTAINER = 3591;
constexpr unsigned MWI_CLOSE_MAIN_WINDOW_DIALOGS = 3592;
constexpr unsigned MWI_UPDATE_STATUS_BAR = 3593; // p1 mwiUpdateStatusBar*
