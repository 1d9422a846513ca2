#pragma once

#include "api/instrumentrecords.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"

#include <QString>

#include <cstring>

namespace ZqTest {

// An instrument key as the core and the modules exchange it: the name (cut to the field, always
// terminated), the price type and the period; every other byte zero.
inline coreNameInstrument InstrumentKey(const QString& name, char kind, int minutes, const char* type = "")
{
    coreNameInstrument key;
    std::memset(static_cast<void*>(&key), 0, sizeof key);
    Common::SetFixedUtf16Text(
        key.name, sizeof(key.name) / sizeof(char16_t), name, Common::FixedOverflow::Cut);
    Common::CopyFixed(key.type, type);
    key.period = { kind, minutes, 0 };
    return key;
}

} // namespace ZqTest
