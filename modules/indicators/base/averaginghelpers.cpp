/*
 * Converts averaging kinds to and from stored numbers, and labels kinds and candle fields by
 * searching paired tables.
 */
#include "modules/indicators/base/averaginghelpers.h"

using namespace Common::DataArray;

AveragingTypes AveragingTypeFromInt(int value)
{
    // A stored 7 becomes 0, which GetMovCode then labels SMA, the same text as for kind 1.
    return value >= 1 && value <= 4 ? static_cast<AveragingTypes>(value) : static_cast<AveragingTypes>(0);
}

int AveragingTypeToInt(AveragingTypes type)
{
    return static_cast<int>(type);
}

QString GetMovCode(AveragingTypes type)
{
    static const char* const names[] = { "SMA", "WMA", "EMA", "VMA" };
    static const int codes[] = { 1, 2, 3, 4 };
    for (int i = 0; i < 4; ++i) {
        if (codes[i] == int(type))
            return QString::fromLatin1(names[i]);
    }
    return QString::fromLatin1(names[0]);
}

QString GetFieldForCode(eCandleField field)
{
    static const char* const names[]
        = { "Open", "High", "Low", "Close", "(H+L)/2", "(H+L+C)/3", "(O+H+L+C)/4" };
    // The codes have gaps, so the matching position picks the name: 10 sits at index 5 and gives
    // (H+L+C)/3. A new field needs an entry in both tables and a higher loop limit.
    static const int codes[] = { 0, 1, 2, 3, 7, 10, 11 };
    for (int i = 0; i < 7; ++i) {
        if (codes[i] == int(field))
            return QString::fromLatin1(names[i]);
    }
    return QString::fromLatin1(names[0]);
}
