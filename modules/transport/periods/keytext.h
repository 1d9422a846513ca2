#pragma once

// Texts of packed records: their UTF-16 fields may lie at odd addresses, so they are copied
// byte-wise, never read or written through char16_t pointers or references.

#include <QString>
#include <cstring>
#include <string>
#include <vector>

// The zero-terminated text of a packed UTF-16 field of the given number of units.
inline QString PackedText(const void* field, size_t units)
{
    std::vector<char16_t> copy(units);
    std::memcpy(copy.data(), field, units * sizeof(char16_t));
    size_t n = 0;
    while (n < units && copy[n])
        ++n;
    return QString::fromUtf16(copy.data(), static_cast<qsizetype>(n));
}

// Writes text into a packed UTF-16 field, cut to units - 1 and zero-filled after it.
inline void SetPackedText(void* field, size_t units, const QString& text)
{
    const size_t n = std::min(static_cast<size_t>(text.size()), units - 1);
    std::memset(field, 0, units * sizeof(char16_t));
    std::memcpy(field, text.utf16(), n * sizeof(char16_t));
}

inline std::string PackedLocal8Bit(const void* field, size_t units)
{
    return PackedText(field, units).toLocal8Bit().toStdString();
}
