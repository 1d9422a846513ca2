/*
 * Maps the period letter of a series key to a chart interval code.
 */
#include "common/time/dayoff.h"

namespace Common {

int DayOff::TimeInterval(const coreNameInstrument& key, int& count)
{
    int code = Other;
    switch (key.period.kind) {
    case 'I':
        code = Minutes;
        count = key.period.lenPeriod;
        break;
    case 'D':
        code = Day;
        break;
    case 'W':
        code = Week;
        break;
    case 'M':
        code = Month;
        break;
    case 'Y':
        code = Year;
        break;
    default:
        break;
    }
    // Only 'I' sets count; for other kinds the caller's value stays unless it is 0.
    if (count == 0)
        count = 1;
    return code;
}

} // namespace Common
