#pragma once

// Bounded copies into the fixed text fields and buffers of message records, 8-bit or UTF-16.

#include <QString>

#include <cstddef>

namespace Common {

enum class FixedFill {
    Terminator, // one 0 after the copied units, the rest of the field untouched
    Zeros,      // the rest of the field zeroed, as strncpy does
};

// Copies at most size - 1 units of src and terminates dst within its size. Nothing is
// written for a null pointer or size 0.
template <class Unit> Unit* CopyFixed(Unit* dst, size_t size, const Unit* src, FixedFill fill)
{
    if (!dst || !src || size == 0)
        return dst;
    size_t i = 0;
    for (; i + 1 < size && src[i]; ++i)
        dst[i] = src[i];
    if (fill == FixedFill::Zeros) {
        for (size_t j = i; j < size; ++j)
            dst[j] = 0;
    } else {
        dst[i] = 0;
    }
    return dst;
}

// A whole field of a record; a null source leaves it empty.
template <size_t N> char* CopyFixed(char (&dst)[N], const char* src)
{
    return CopyFixed(dst, N, src ? src : "", FixedFill::Terminator);
}

template <size_t N> char16_t* CopyFixed(char16_t (&dst)[N], const char16_t* src)
{
    return CopyFixed(dst, N, src ? src : u"", FixedFill::Terminator);
}

// The buffer becomes empty, then holds the text's Latin-1 form copied with FixedFill::Zeros
// unless the text is empty; null for a null buffer or a size below 1.
inline char* CopyFixedLatin1(const QString& text, char* dst, int size)
{
    if (!dst || size <= 0)
        return nullptr;
    dst[0] = 0;
    if (!text.isEmpty())
        CopyFixed(dst, static_cast<size_t>(size), text.toLatin1().constData(), FixedFill::Zeros);
    return dst;
}

} // namespace Common
