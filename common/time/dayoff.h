#pragma once

#include "api/instrumentrecords.h"

namespace Common {

// Period codes of the chart's time scale for a series key.
class DayOff
{
public:
    enum Interval { Other = 0, Minutes = 2, Day = 3, Week = 4, Month = 5, Year = 6 };

    // The code of the key's period kind; count receives the minutes of an intraday period and
    // is never left at 0.
    static int TimeInterval(const coreNameInstrument& key, int& count);
};

} // namespace Common
