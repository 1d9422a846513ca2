#pragma once

// The external name of a data item (3135).

#include "api/zqtypes.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// p2 of 3135: the caller writes the item's UTF-16 name; the core writes the rest.
struct coreQuestExData
{
    char16_t name[255];
    char16_t alias[255];
    char16_t secondName[255];
    uint8_t flags[2];
    int32_t shortForm; // non-zero: the display name is the alias only
    char16_t description[255];
};
static_assert(offsetof(coreQuestExData, shortForm) == 1532, "coreQuestExData layout");
static_assert(sizeof(coreQuestExData) == 2046, "coreQuestExData layout");

#pragma pack(pop)
