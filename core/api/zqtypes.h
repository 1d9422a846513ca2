#pragma once

// Basic types of the plug-in boundary. Message parameters are pointer-wide so that a
// record's address travels in them unchanged.

#include <cstddef>
#include <cstdint>

typedef intptr_t ZQ_WPARAM;
typedef intptr_t ZQ_LPARAM;

// The send function every module receives from Initialize.
typedef int (*ZQ_SEND_MESSAGE)(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

// Fixed text fields hold at most size - 1 characters and are always terminated.
namespace ZqText {
template <size_t N> inline void CopyFixed(char (&dst)[N], const char* src)
{
    size_t i = 0;
    if (src) {
        for (; i + 1 < N && src[i]; ++i)
            dst[i] = src[i];
    }
    dst[i] = 0;
}

template <size_t N> inline void CopyFixed(char16_t (&dst)[N], const char16_t* src)
{
    size_t i = 0;
    if (src) {
        for (; i + 1 < N && src[i]; ++i)
            dst[i] = src[i];
    }
    dst[i] = 0;
}
} // namespace ZqText
