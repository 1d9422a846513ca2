#pragma once

// Messages of the price source interface ("CANDLE", "QUORVEL", "CANDLE_QUORVEL") that the
// server clients post to their subscribers and send to the series they serve.

constexpr unsigned ZQTR_LIST_INSTRUMENT_CHANGED = 4020;
constexpr unsigned ZQTR_ADD_HIST_DATA = 4021;
constexpr unsigned ZQTR_CHANGE_QUOTE = 4022;
constexpr unsigned ZQTR_GET_LAST_CANDLE = 4027;
