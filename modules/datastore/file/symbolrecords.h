#pragma once

// In-memory records of one stored series.

#include <cstdint>

#pragma pack(push, 1)

// One description of a file header: name then value.
struct STRING_DESCRIPTION
{
    char name[255];
    char value[255];
};
static_assert(sizeof(STRING_DESCRIPTION) == 510, "STRING_DESCRIPTION layout");

// The period of a series; `start` is kept in memory only, never stored.
struct SYMBOL_PERIOD
{
    char kind;
    int32_t minutes;
    int32_t start;
};
static_assert(sizeof(SYMBOL_PERIOD) == 9, "SYMBOL_PERIOD layout");

#pragma pack(pop)
