#pragma once

// The points of a news series as the news module writes them into the core's point buffers. Other
// modules (the chart's news line) read them byte for byte, so the layout is fixed: little-endian,
// no padding.

#include <cstddef>
#include <cstdint>

namespace NewsfeedModule {

#pragma pack(push, 1)

// One headline on a news point.
struct CNewsDataPointTitle
{
    static constexpr int kTitleUnits = 255; // the last unit is always 0
    static constexpr int kHtmlUnits = 1024; // the last unit is always 0

    int64_t time; // seconds since 1970-01-01 00:00 UTC
    int32_t id;
    char16_t title[kTitleUnits];
    char16_t html[kHtmlUnits]; // the title's HTML pieces joined
    uint8_t important;
    uint8_t hasBody;
};

// A point of a news series: the candle's open time (or the news time) and at most one title.
struct CNewsDataPoint
{
    int64_t time;
    CNewsDataPointTitle titles[1];
    int32_t count; // 0 or 1
    int32_t reserved1;
    int32_t reserved2;
};

#pragma pack(pop)

static_assert(offsetof(CNewsDataPointTitle, time) == 0, "CNewsDataPointTitle layout");
static_assert(offsetof(CNewsDataPointTitle, id) == 8, "CNewsDataPointTitle layout");
static_assert(offsetof(CNewsDataPointTitle, title) == 12, "CNewsDataPointTitle layout");
static_assert(offsetof(CNewsDataPointTitle, html) == 522, "CNewsDataPointTitle layout");
static_assert(offsetof(CNewsDataPointTitle, important) == 2570, "CNewsDataPointTitle layout");
static_assert(offsetof(CNewsDataPointTitle, hasBody) == 2571, "CNewsDataPointTitle layout");
static_assert(sizeof(CNewsDataPointTitle) == 2572, "CNewsDataPointTitle layout");

static_assert(offsetof(CNewsDataPoint, time) == 0, "CNewsDataPoint layout");
static_assert(offsetof(CNewsDataPoint, titles) == 8, "CNewsDataPoint layout");
static_assert(offsetof(CNewsDataPoint, count) == 2580, "CNewsDataPoint layout");
static_assert(offsetof(CNewsDataPoint, reserved1) == 2584, "CNewsDataPoint layout");
static_assert(offsetof(CNewsDataPoint, reserved2) == 2588, "CNewsDataPoint layout");
static_assert(sizeof(CNewsDataPoint) == 2592, "CNewsDataPoint layout");

} // namespace NewsfeedModule
