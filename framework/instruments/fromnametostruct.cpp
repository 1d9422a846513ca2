#include "framework/instruments/fromnametostruct.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace Instruments {

coreNameInstrument FromNameToStruct(const QString& name, char periodLetter, int periodLength, long viewType)
{
    coreNameInstrument key;
    std::memset(static_cast<void*>(&key), 0, sizeof key);
    const int length = std::min<int>(name.size(), int(std::size(key.name)) - 1);
    std::memcpy(key.name, name.utf16(), size_t(length) * sizeof(char16_t));
    std::strncpy(key.type, "Middle", sizeof key.type);
    key.period.kind = periodLetter;
    key.period.lenPeriod = periodLength;
    // The view type has the 32-bit field after the length; a 64-bit long would reach the alias.
    key.period.startTimePeriod = int32_t(viewType);
    return key;
}

} // namespace Instruments
