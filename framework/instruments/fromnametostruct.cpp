#include "framework/instruments/fromnametostruct.h"

#include "common/utf16/fixedutf16.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace Instruments {

coreNameInstrument FromNameToStruct(const QString& name, char periodLetter, int periodLength, long viewType)
{
    coreNameInstrument key;
    std::memset(static_cast<void*>(&key), 0, sizeof key);
    Common::SetFixedUtf16Text(
        key.name, sizeof(key.name) / sizeof(char16_t), name, Common::FixedOverflow::Cut);
    std::strncpy(key.type, "Middle", sizeof key.type);
    key.period.kind = periodLetter;
    key.period.lenPeriod = periodLength;
    // The view type has the 32-bit field after the length; a 64-bit long would reach the alias.
    key.period.startTimePeriod = int32_t(viewType);
    return key;
}

} // namespace Instruments
