#pragma once

// The catalogue messages the indicators module ("ZQINDICATORS", "QUORVEL", "BinIndicators")
// answers, and their records.

#include <cstddef>
#include <cstdint>

constexpr unsigned IND_GET_COUNT_INDICATORS = 6500; // p1 int32_t* out
constexpr unsigned IND_GET_LIST_INDICATORS = 6501;  // p1 indListIndicators*

#pragma pack(push, 1)

namespace Indicators {

// One catalogue entry as the list answer carries it (its wire form).
struct sDescriptIndicators
{
    char16_t title[255];
    char16_t name[255]; // the key of a create request
    char text[255];
    char flag;
    int32_t value1;
    int32_t value2;
    char16_t text2[255];
    int32_t group; // 0 other, 1 trend, 2 oscillators, 3 volatility
};
static_assert(offsetof(sDescriptIndicators, flag) == 1275, "sDescriptIndicators layout");
static_assert(offsetof(sDescriptIndicators, group) == 1794, "sDescriptIndicators layout");
static_assert(sizeof(sDescriptIndicators) == 1798, "sDescriptIndicators layout");

} // namespace Indicators

struct indListIndicators
{
    int32_t count; // in: capacity in entries; out: entries written
    Indicators::sDescriptIndicators* entries;
};
static_assert(sizeof(indListIndicators) == 12, "indListIndicators layout");

#pragma pack(pop)
