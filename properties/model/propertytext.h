#pragma once

// Texts in the fixed UTF-16 fields of the page records: at most size - 1 units, terminated.

#include "api/zqtypes.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"

#include <QString>

namespace Properties {

template <size_t N> inline void CopyText(char16_t (&dst)[N], const QString& text)
{
    Common::CopyFixed(dst, reinterpret_cast<const char16_t*>(text.utf16()));
}

template <size_t N> inline QString TextOf(const char16_t (&field)[N])
{
    return Common::FixedUtf16Text(field);
}

} // namespace Properties
