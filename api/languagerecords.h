#pragma once

// Packed records of the core's language messages (3023, 3116-3118).

#include "api/zqtypes.h"

#pragma pack(push, 1)

// One installed language in the list of 3117.
struct coreLanguageItem
{
    char name[255];            // the English name, the language's identity ("English")
    char16_t displayName[255]; // in the language's own script, zero-padded
    int32_t active;            // 1 for the current language
};
static_assert(offsetof(coreLanguageItem, displayName) == 255, "coreLanguageItem layout");
static_assert(sizeof(coreLanguageItem) == 769, "coreLanguageItem layout");

// p1 of 3117: count is the capacity in, the number filled out.
struct coreLanguageList
{
    int32_t count;
    coreLanguageItem* list;
};
static_assert(sizeof(coreLanguageList) == 12, "coreLanguageList layout");

// p1 of 3023: the path of a language file, local 8-bit, terminated.
struct coreMessageFile
{
    char path[1024];
};
static_assert(sizeof(coreMessageFile) == 1024, "coreMessageFile layout");

#pragma pack(pop)
