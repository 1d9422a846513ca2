#pragma once

#include <cstdint>

// The wire records a reject is built from, as values; their bytes are read field by field.

// 3 bytes on the wire: error source, error code (u16).
struct Reject
{
    uint8_t source = 0;
    uint16_t code = 0;
};

// 8 bytes on the wire: process id, error code.
struct idsRejectEx
{
    int32_t processId = 0;
    int32_t code = 0;
};
