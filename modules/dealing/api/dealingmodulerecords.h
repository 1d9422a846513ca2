#pragma once

// The dealing interface's messages and event codes beside those of api/dealingmessages.h,
// the messages of other owners it answers, and the records of its own events. Words that hold a
// handle are 64 bits wide.

#include "api/dealingpositionrecords.h"
#include "framework/api/frameworkmessages.h"

#include <cstddef>
#include <cstdint>

constexpr const char* kDealingInterfaceType = "DEALING";
constexpr const char* kDealingInterfaceProvider = "QUORVEL";
constexpr const char* kDealingInterfaceName = "VantorDealingQuorvel";

// Sent to the main window.
constexpr unsigned MWI_CLEAR_LIST_LAST_LOGIN = 3539; // no parameters; no module acts on it

// Answered by the dealing interface.
constexpr unsigned ZQ_WINDOW_COMPONENT_ENABLE_HIDE_CAPTION = 5020; // p1 int* out: 0, the caption stays
constexpr unsigned STORE_AUTOSALES_BANNER = 7525;                  // p1 {int32 id; UTF-16 path[1024]}
constexpr unsigned ZQDEALING_GET_COUNT_ORDER = 16005;              // p1 session, p2 int* out
constexpr unsigned ZQDEALING_GET_LIST_ORDER = 16007;               // p1 session, p2 zqdListOrder*
constexpr unsigned ZQDEALING_SET_EX_POSITION = 16025;              // p1 zqdChangeExPos*
constexpr unsigned ZQDEALING_OPEN_GRAPH = 16032;                   // p1 {session; instrument name}
constexpr unsigned ZQDEALING_SHOW_EXTERNAL_LINK = 16047;           // p1 the link id

// Codes of "DealingEvent" the dealing desk raises beside those of api/dealingmessages.h.
constexpr int ZQDEALING_EVENT_ORDER_ADDED = 16008;
constexpr int ZQDEALING_EVENT_ORDER_DELETED = 16009;
constexpr int ZQDEALING_EVENT_ORDER_CHANGED = 16010;
constexpr int ZQDEALING_EVENT_POSITION_CHANGED = 16013;
constexpr int ZQDEALING_EVENT_SESSION_STATE = 16016;

// Emitted by the main window on "DelayChangeLevelEvent"; delivered to the dealing module.
constexpr int MWI_DELAY_SWITCH_LEVEL_REPLY = 3574;

#pragma pack(push, 1)

// The data of 16016: a session's new state.
struct zqdChangeStateIdsObject
{
    void* dealingInterface;
    void* session;
    int32_t state;
};
static_assert(offsetof(zqdChangeStateIdsObject, state) == 16, "zqdChangeStateIdsObject layout");
static_assert(sizeof(zqdChangeStateIdsObject) == 20, "zqdChangeStateIdsObject layout");

#pragma pack(pop)
