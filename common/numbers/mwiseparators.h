#pragma once

// The separators record that travels with the account properties between modules.

#include <cstdint>

#pragma pack(push, 1)

struct mwiSeparators
{
    uint32_t groupSeparator; // 1: ','; any other value: ' '
    uint32_t decimalPoint;   // 1: ','; any other value: '.'
};
static_assert(sizeof(mwiSeparators) == 8, "mwiSeparators layout");

#pragma pack(pop)
