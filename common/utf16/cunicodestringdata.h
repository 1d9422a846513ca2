#pragma once

#include "api/uncstringrecords.h"

// The conversion buffer of a UTF-16 string: either a short inline array (no heap
// allocation for ordinary names and captions) or a counted block.
class CUnicodeStringData
{
public:
    enum : int {
        InlineUnits = 1000, // room for 999 units and the terminator
    };
    enum Mode : unsigned char {
        Counted = 0,
        Inline = 1,
    };

    CUnicodeStringData();
    CUnicodeStringData(const CUnicodeStringData& other);
    CUnicodeStringData& operator=(const CUnicodeStringData& other);
    ~CUnicodeStringData();

    // Replaces the contents by `count` elements of `elementSize` bytes from `source`.
    bool set(int count, int elementSize, const void* source);
    void clear();

protected:
    unsigned char m_mode;
    coreUncStringType m_counted;
    char16_t m_inline[InlineUnits];
};
