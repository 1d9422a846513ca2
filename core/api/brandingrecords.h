#pragma once

// The branding record of CORE_GET_CUSTOMIZE_NAME (3125), filled by the core.

#include "core/api/zqtypes.h"

#pragma pack(push, 1)

struct csmNameCompany
{
    int32_t versions[3]; // major, middle, minor
    char16_t contacts[1024];
    char16_t productTitle[1024];
    char16_t productName[255];
    char16_t companyName[255];
    char16_t companyLegalName[1024];
};
static_assert(offsetof(csmNameCompany, productName) == 4108, "csmNameCompany layout");
static_assert(offsetof(csmNameCompany, companyName) == 4618, "csmNameCompany layout");
static_assert(sizeof(csmNameCompany) == 7176, "csmNameCompany layout");

#pragma pack(pop)
