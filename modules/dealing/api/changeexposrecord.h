#pragma once

// p1 of 16025: another module's request for a deal on an instrument. Words 0 and 1 hold
// handles and are 64 bits wide; the rest keep their order and packing.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

struct zqdChangeExPos
{
    void* dealingInterface;
    void* session;
    uint8_t reserved[8];
    char instrument[20]; // zero-terminated local 8-bit text
    int32_t instantOnly; // set: a session without instant execution does nothing
    int32_t rate;        // integer price units
    int32_t direction;   // 1 buy, anything else sell
    uint8_t reserved2[4];
    int64_t lot;
};
static_assert(offsetof(zqdChangeExPos, instrument) == 24, "zqdChangeExPos layout");
static_assert(offsetof(zqdChangeExPos, instantOnly) == 44, "zqdChangeExPos layout");
static_assert(offsetof(zqdChangeExPos, rate) == 48, "zqdChangeExPos layout");
static_assert(offsetof(zqdChangeExPos, direction) == 52, "zqdChangeExPos layout");
static_assert(offsetof(zqdChangeExPos, lot) == 60, "zqdChangeExPos layout");
static_assert(sizeof(zqdChangeExPos) == 68, "zqdChangeExPos layout");

#pragma pack(pop)
