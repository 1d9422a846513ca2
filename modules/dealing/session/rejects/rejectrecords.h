#pragma once

#include <cstdint>

// The wire records a reject is built from and the execution-settings change request, as
// values; their bytes are read and written field by field.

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

// The body of frame 186, 8 bytes: process id, deal type, market range.
struct idsChangeTypeDeal
{
    enum { Size = 8 };
    int32_t processId = 0;
    uint16_t dealType = 0;
    int16_t marketRange = 0;

    void Write(unsigned char* out) const;
};
