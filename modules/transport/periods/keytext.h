#pragma once

#include "common/utf16/fixedutf16.h"

#include <string>

// The local 8-bit form of a packed UTF-16 field of the given number of units.
inline std::string PackedLocal8Bit(const void* field, size_t units)
{
    return Common::FixedUtf16Text(field, units).toLocal8Bit().toStdString();
}
