#pragma once

// Records of the price source interface. Pointers are 64 bits wide; records without
// pointers keep their stated sizes.

#include "api/datapointrecords.h"
#include "api/instrumentrecords.h"

#pragma pack(push, 1)

// p2 of 4022: the live candle and the key of the subscription it belongs to.
struct zqtrUpdateQuote
{
    coreCalcDpa candle;
    coreNameInstrument key;
};
static_assert(sizeof(zqtrUpdateQuote) == 1332, "zqtrUpdateQuote layout");

// p2 of 4021: the points of one history answer, valid for the call.
struct zqtrAnswerDataRequest
{
    coreNameInstrument key;
    int32_t word; // the request's last word, handed back
    coreCalcDpa* points;
    int32_t count;
};
static_assert(sizeof(zqtrAnswerDataRequest) == 1300, "zqtrAnswerDataRequest layout");

// The day statistics of the extended last data ("ELST"), p2 of 4008.
struct zqtrElstData
{
    int64_t dayTime;
    double open;
    double high;
    double low;
    double close;
    double volume;
    int64_t highTime;
    int64_t lowTime;
};
static_assert(sizeof(zqtrElstData) == 64, "zqtrElstData layout");

// p1 of 4001: in, the capacity of the array; out, the number of records filled.
struct zqtrListInstrument
{
    int32_t count;
    coreNameInstrument* list;
};
static_assert(sizeof(zqtrListInstrument) == 12, "zqtrListInstrument layout");

// p2 of 4003: in, the capacity of the array; out, the number of periods copied.
struct zqtrInterval
{
    int32_t count;
    namePeriod* list;
};
static_assert(sizeof(zqtrInterval) == 12, "zqtrInterval layout");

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

// 4024: in, the capacity of the array; out, the number of entries filled.
struct zqtrExListInstrument
{
    int32_t count;
    zqtrExNameInstr* entries;
};
static_assert(sizeof(zqtrExListInstrument) == 12, "zqtrExListInstrument layout");

#pragma pack(pop)
