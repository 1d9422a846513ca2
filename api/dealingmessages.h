#pragma once

// Messages answered by the dealing interface ("DEALING", "QUORVEL", "VantorDealingQuorvel") and
// the codes of its named event "DealingEvent".

// Unless noted, 0 is done and 1 a null argument or an account that is not live.
constexpr unsigned ZQDEALING_GET_COUNT_ACCOUNT = 16000;
constexpr unsigned ZQDEALING_GET_LIST_ACCOUNT = 16001;
constexpr unsigned ZQDEALING_GET_COUNT_POSITION = 16004; // p1 session, p2 int* out
constexpr unsigned ZQDEALING_GET_LIST_POSITION = 16006;  // p1 session, p2 zqdListPositions*
constexpr unsigned ZQDEALING_SET_ORDER = 16014;          // p1 zqdChangeOrder*
constexpr unsigned ZQDEALING_SET_POSITION = 16015;       // p1 zqdChangePos*
constexpr unsigned ZQDEALING_CLOSE_ACCOUNT = 16024;      // p1 session
constexpr unsigned ZQDEALING_GET_COUNT_INSTR = 16026;
constexpr unsigned ZQDEALING_GET_LIST_INSTR = 16027;
constexpr unsigned ZQDEALING_SET_POSITION_WIZARD = 16031; // p1 zqdChangePos*
constexpr unsigned ZQDEALING_GET_INFO_LOT = 16042;        // not answered: always 1
constexpr unsigned ZQDEALING_IS_BUSY = 16045;
constexpr unsigned ZQDEALING_SHOW_CHANGE_POSITION_WINDOW = 16048; // p1 zqdChangePos*
constexpr unsigned ZQDEALING_IS_TEMPORARY_ACCOUNT = 16049;        // p1 session, p2 bool* out
constexpr unsigned ZQDEALING_SHOW_WINDOW = 16050;
constexpr unsigned ZQDEALING_REQUEST = 16051;
constexpr unsigned ZQDEALING_GET_DEFAULT_LOT_INFO = 16055;
constexpr unsigned ZQDEALING_CLEAR_SAVED_LOGINS = 16056;
constexpr unsigned ZQDEALING_DELAY_SWITCH_LEVEL = 16057; // p1 session, p2 zqdDelaySwitchLevel*
constexpr unsigned ZQDEALING_GET_INSTRUMENT_INFO = 16058;
constexpr unsigned ZQDEALING_CONNECT_TO_AUTHORIZATION = 16062;
constexpr unsigned ZQDEALING_IS_AUTHORIZATION_COMPLETED = 16064;
// Sent by the core once the main window is loaded when the terminal starts in game mode: the
// dealing module switches its first window's session to game mode. 0 asked, 1 not possible.
constexpr unsigned ZQDEALING_START_GAME_MODE = 16065;

// Codes of "DealingEvent".
constexpr int ZqDealingAddAccount = 16002;              // an account logged in; data: the account record
constexpr int ZqDealingDelAccount = 16003;              // an account logged out; data: the account record
constexpr int ZQDEALING_EVENT_POSITION_ADDED = 16011;   // data: the position record
constexpr int ZQDEALING_EVENT_POSITION_DELETED = 16012; // data: the position record
constexpr int ZQDEALING_EVENT_NOTIFY = 16052;           // data: a CommonDealingRequest
constexpr int ZQDEALING_EVENT_ACCOUNT_CHANGED = 16053;  // data: the account record
constexpr int ZqDealingInstrumentsChanged = 16061; // the instruments of a session changed; data: the session
constexpr int ZQDEALING_EVENT_TARIFF_CHANGED = 16063; // data: the account record

#define ZQ_DEALING_EVENT_NAME "DealingEvent"
