#pragma once

// Messages answered by the price link's interface ("CANDLE", "QUORVEL", "CANDLE_QUORVEL").

#include "core/api/datapointrecords.h"
#include "core/api/instrumentrecords.h"

constexpr unsigned ZQTR_GET_LIST_INSTRUMENTS_COUNT = 4000;
constexpr unsigned ZQTR_ADD_SUBSCRIBE_LIST_INSTRUMENT = 4004;
constexpr unsigned ZQTR_ADD_SUBSCRIBE_INSTRUMENT = 4006; // p1 the subscriber, p2 the key
constexpr unsigned ZQTR_DEL_SUBSCRIBE_INSTRUMENT = 4007; // p1 the key, p2 the subscriber
constexpr unsigned ZQTR_GET_ELST_DATA = 4008;
constexpr unsigned ZQTR_CHANGE_QUOTE = 4022;
constexpr unsigned ZQTR_GET_EX_NAME = 4023;
constexpr unsigned ZQTR_GET_EX_LIST_INSTRUMENT = 4024;
constexpr unsigned ZQTR_GET_LAST_CANDLE = 4027;

#pragma pack(push, 1)

// One entry of the external-name list.
struct zqtrExNameInstr
{
    coreNameInstrument name; // its UTF-16 name is the short name
    char16_t firstExName[255];
    char16_t secondExName[255];
    uint8_t flags[2];
    int32_t value;
    char16_t thirdExName[255];
    int32_t value2;
};
static_assert(offsetof(zqtrExNameInstr, firstExName) == 1284, "zqtrExNameInstr layout");
static_assert(offsetof(zqtrExNameInstr, secondExName) == 1794, "zqtrExNameInstr layout");
static_assert(offsetof(zqtrExNameInstr, thirdExName) == 2310, "zqtrExNameInstr layout");
static_assert(sizeof(zqtrExNameInstr) == 2824, "zqtrExNameInstr layout");

// 4024.
struct zqtrExListInstrument
{
    int32_t count; // capacity in, filled out
    zqtrExNameInstr* entries;
};
static_assert(sizeof(zqtrExListInstrument) == 12, "zqtrExListInstrument layout");

// p2 of 4022: the quote and its instrument.
struct zqtrUpdateQuote
{
    coreCalcDpa candle;
    coreNameInstrument name;
};
static_assert(sizeof(zqtrUpdateQuote) == 1332, "zqtrUpdateQuote layout");

// 4008: the day's figures.
struct zqtrElstData
{
    int64_t time;
    double open;
    double high;
    double low;
    double close;
    double volume;
    int64_t timeHigh;
    int64_t timeLow;
};
static_assert(sizeof(zqtrElstData) == 64, "zqtrElstData layout");

#pragma pack(pop)
