#pragma once

// The limit pair and the binary instant-deal body of the dealer link. Bodies are written field
// by field (little-endian, packed); the structs only hold the values.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

struct idsLimit
{
    uint8_t isSet;  // nonzero: set
    int64_t amount; // hundredths
};
static_assert(sizeof(idsLimit) == 9, "idsLimit layout");

// Packet 190.
struct idsInstantExec
{
    int32_t processId;
    uint8_t operationType;
    uint8_t instrumentId;
    int64_t lot;         // millionths of a lot, negative for a sell
    int32_t rate;        // integer price units
    int16_t marketRange; // -1 none
    idsLimit takeProfit;
    idsLimit stopLoss;
    uint16_t requoteCount;
    double dateTime; // day number
};
static_assert(offsetof(idsInstantExec, takeProfit) == 20, "idsInstantExec layout");
static_assert(offsetof(idsInstantExec, requoteCount) == 38, "idsInstantExec layout");
static_assert(sizeof(idsInstantExec) == 48, "idsInstantExec layout");

#pragma pack(pop)
