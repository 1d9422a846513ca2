#pragma once

#include <QString>

struct namePeriod;

namespace hlp {

class Period
{
public:
    // "Tick", "5 Min", "4 Hour", "Day", ...; empty for an unknown letter.
    static QString ToString(const namePeriod& period);
};

} // namespace hlp
