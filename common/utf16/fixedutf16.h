#pragma once

// Texts in the fixed UTF-16 fields of message records. A field may lie at an odd address in a
// packed record, so it is read and written byte-wise, never through a char16_t pointer.

#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Common {

// The units of a field of the given size up to its first 0 unit; all of them when it has none.
inline QString FixedUtf16Text(const void* field, size_t units)
{
    const char* bytes = static_cast<const char*>(field);
    size_t n = 0;
    for (; n < units; ++n) {
        char16_t unit = 0;
        std::memcpy(&unit, bytes + n * sizeof(char16_t), sizeof(unit));
        if (!unit)
            break;
    }
    if (reinterpret_cast<uintptr_t>(field) % alignof(char16_t) == 0)
        return QString::fromUtf16(static_cast<const char16_t*>(field), qsizetype(n));
    std::vector<char16_t> copy(n + 1);
    std::memcpy(copy.data(), field, n * sizeof(char16_t));
    return QString::fromUtf16(copy.data(), qsizetype(n));
}

template <size_t N> QString FixedUtf16Text(const char16_t (&field)[N])
{
    return FixedUtf16Text(static_cast<const void*>(field), N);
}

enum class FixedOverflow {
    Cut,    // at most units - 1 units, always terminated
    Fill,   // at most units units: a text of the full width has no terminator
    Refuse, // a text without room for its terminator leaves the field empty
};

// Zeroes the field of the given size and writes the text into it; answers whether the whole
// text was written.
inline bool SetFixedUtf16Text(void* field, size_t units, const QString& text, FixedOverflow overflow)
{
    if (!field || units == 0)
        return false;
    std::memset(field, 0, units * sizeof(char16_t));
    const size_t room = overflow == FixedOverflow::Fill ? units : units - 1;
    const size_t size = size_t(text.size());
    if (size > room && overflow == FixedOverflow::Refuse)
        return false;
    std::memcpy(field, text.utf16(), std::min(size, room) * sizeof(char16_t));
    return size <= room;
}

template <size_t N>
bool SetFixedUtf16Text(char16_t (&field)[N], const QString& text, FixedOverflow overflow = FixedOverflow::Cut)
{
    return SetFixedUtf16Text(static_cast<void*>(field), N, text, overflow);
}

} // namespace Common
