#pragma once

#include <cstdint>

#pragma pack(push, 1)

// A take-profit or stop-loss of a deal.
struct idsLimit
{
    uint8_t isSet;  // nonzero: set
    int64_t amount; // hundredths
};
static_assert(sizeof(idsLimit) == 9, "idsLimit layout");

#pragma pack(pop)
