#pragma once

// Messages that the core's data item registry sends to item owners and subscribers, beyond the
// ids of core/api/coremessages.h.

// To an item's owner interface (p1 the owner object unless said otherwise).
constexpr unsigned CORE_CREATE_INDICATOR_OBJECT = 3040; // p1 coreCreateIndicator*
constexpr unsigned CORE_GET_ITEM_KIND = 3041;           // p1 int* answer
constexpr unsigned CORE_DELETE_INDICATOR_OBJECT = 3050;
constexpr unsigned CORE_GET_LIMIT_DATE = 3060; // p2 coreLimitTimeForData* to fill
constexpr unsigned CORE_CHANGE_LIMIT_START_DATA = 3061; // p1 item, p2 seconds to move the start back
constexpr unsigned CORE_INIC_INDICATOR_OBJECT = 3065;
constexpr unsigned CORE_CHANGE_LIMIT_DATE_FOR_RT = 3162; // p2 coreLimitTimeForData*

// To an item's subscribers.
constexpr unsigned CORE_STRONG_DEL_OBJECT = 3227;
constexpr unsigned CORE_STRONG_DEL_LS = 3229;

// The kinds of a data item.
constexpr int ZQ_ITEM_SYMBOL = 0;
constexpr int ZQ_ITEM_VIEW = 1;
constexpr int ZQ_ITEM_INDEPENDENT = 2;
constexpr int ZQ_ITEM_ANY = 3; // searches only

// Update kinds of coreTypeUpdateDpa.
constexpr int ZQ_UPDATE_NEW_DATA = 0;
constexpr int ZQ_UPDATE_ALL = 1;
constexpr int ZQ_UPDATE_DISPLAY = 2;

// States of coreLimitTimeForData.
constexpr int ZQ_LIMIT_RANGE = 0;
constexpr int ZQ_LIMIT_FIRST_DATE = 1;
constexpr int ZQ_LIMIT_NONE = 2;
constexpr int ZQ_LIMIT_NOT_SET = 3;
constexpr int ZQ_LIMIT_HISTORY_ONLY = 4;
