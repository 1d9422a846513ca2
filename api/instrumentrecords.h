#pragma once

// The key of every series (instrument, price type, period, alias) and its period.

#include "api/zqtypes.h"

#pragma pack(push, 1)

struct namePeriod
{
    char kind;               // 'I' intraday, 'D' day, 'W' week, 'M' month, 'Y' year
    int32_t lenPeriod;       // minutes for 'I'; 0 is tick data
    int32_t startTimePeriod; // start offset of the interval
};
static_assert(sizeof(namePeriod) == 9, "namePeriod layout");

struct coreNameInstrument
{
    char16_t name[255];
    char type[255];
    namePeriod period;
    char16_t alias[255];
};
static_assert(offsetof(coreNameInstrument, type) == 510, "coreNameInstrument layout");
static_assert(offsetof(coreNameInstrument, period) == 765, "coreNameInstrument layout");
static_assert(offsetof(coreNameInstrument, alias) == 774, "coreNameInstrument layout");
static_assert(sizeof(coreNameInstrument) == 1284, "coreNameInstrument layout");

#pragma pack(pop)
