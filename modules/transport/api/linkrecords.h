#pragma once

// Answer records of the price source's name and description requests (4023, 4025).

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// The dealing module's knowledge of one instrument, without its short name.
struct coreExNameInstr
{
    char16_t firstName[255];
    char16_t secondName[255];
    uint8_t direct; // quoted directly against the US dollar
    uint8_t reserved;
    int32_t reservedValue;
    char16_t alias[255];
};
static_assert(sizeof(coreExNameInstr) == 1536, "coreExNameInstr layout");

// p1 of 4023: the instrument's UTF-16 name in, its external names out.
struct zqtrExName
{
    char16_t name[255];
    coreExNameInstr names;
};
static_assert(offsetof(zqtrExName, names) == 510, "zqtrExName layout");

// p1 of 4025.
struct zqtrDescSymbol
{
    char16_t symbol[255];       // in
    char16_t description[1024]; // out
};
static_assert(sizeof(zqtrDescSymbol) == 2558, "zqtrDescSymbol layout");

#pragma pack(pop)
