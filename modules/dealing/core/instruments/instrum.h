#pragma once

// One instrument of the instruments packet (type 90), 25 bytes, read field by field.

#include <cstddef>
#include <cstdint>
#include <cstring>

#pragma pack(push, 1)
struct Instrum
{
    char identifier[7]; // local 8-bit, up to its first zero
    char crossQuote[7];
    uint16_t divider;
    uint8_t reverse;
    uint8_t precision;
    uint8_t id;
    char baseValue[3];
    char quoteValue[3];
};
#pragma pack(pop)
static_assert(offsetof(Instrum, divider) == 14, "Instrum layout");
static_assert(offsetof(Instrum, id) == 18, "Instrum layout");
static_assert(offsetof(Instrum, baseValue) == 19, "Instrum layout");
static_assert(offsetof(Instrum, quoteValue) == 22, "Instrum layout");
static_assert(sizeof(Instrum) == 25, "Instrum layout");

namespace instruments {

// The record at `p`, which holds at least sizeof(Instrum) bytes.
inline Instrum ReadInstrum(const unsigned char* p)
{
    Instrum out;
    std::memcpy(out.identifier, p, 7);
    std::memcpy(out.crossQuote, p + 7, 7);
    out.divider = uint16_t(p[14] | (p[15] << 8));
    out.reverse = p[16];
    out.precision = p[17];
    out.id = p[18];
    std::memcpy(out.baseValue, p + 19, 3);
    std::memcpy(out.quoteValue, p + 22, 3);
    return out;
}

} // namespace instruments
