#pragma once

// Messages of the price source interface ("CANDLE", "QUORVEL", "CANDLE_QUORVEL"): the requests
// of the other modules, and what the server clients post to their subscribers and send to the
// series.

#include "api/transportrecords.h"

// Price-source questions and switches of the server links, sent by the main window.
constexpr unsigned CORE_CHECK_PERIOD_FOR_LOAD_SERVER = 3192; // p1 namePeriod*, p2 int* flag out
constexpr unsigned CORE_MWINDOW_SESSION_CLOSE = 3233;
constexpr unsigned CORE_SWITCH_CONNECTION = 3234; // p1 1 on, 0 off

constexpr unsigned ZQTR_GET_LIST_INSTRUMENTS_COUNT = 4000;
constexpr unsigned ZQTR_GET_LIST_INSTRUMENT = 4001;
constexpr unsigned ZQTR_GET_COUNT_INTERVAL = 4002;
constexpr unsigned ZQTR_GET_INTERVAL = 4003;
constexpr unsigned ZQTR_ADD_SUBSCRIBE_LIST_INSTRUMENT = 4004;
constexpr unsigned ZQTR_DEL_SUBSCRIBE_LIST_INSTRUMENT = 4005;
constexpr unsigned ZQTR_ADD_SUBSCRIBE_INSTRUMENT = 4006; // p1 the subscriber, p2 the key
constexpr unsigned ZQTR_DEL_SUBSCRIBE_INSTRUMENT = 4007; // p1 the key, p2 the subscriber
constexpr unsigned ZQTR_GET_ELST_DATA = 4008;
constexpr unsigned ZQTR_GET_HIST_DATA = 4009;
constexpr unsigned ZQTR_LIST_INSTRUMENT_CHANGED = 4020;
constexpr unsigned ZQTR_ADD_HIST_DATA = 4021;
constexpr unsigned ZQTR_CHANGE_QUOTE = 4022;
constexpr unsigned ZQTR_GET_EX_NAME = 4023;
constexpr unsigned ZQTR_GET_EX_LIST_INSTRUMENT = 4024;
constexpr unsigned ZQTR_GET_DESC_INSTRUMENT = 4025;
constexpr unsigned ZQTR_GET_DEFAULT_CANDLE_SHOW_TYPE = 4026;
constexpr unsigned ZQTR_GET_LAST_CANDLE = 4027;
