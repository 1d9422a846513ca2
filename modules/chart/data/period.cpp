/*
 * Turns a period's letter and length into an English display name; the length matters only for the
 * letter I.
 */
#include "modules/chart/data/period.h"

#include "api/instrumentrecords.h"

namespace hlp {

QString Period::ToString(const namePeriod& period)
{
    switch (period.kind) {
    case 'I':
        if (period.lenPeriod == 0)
            return QStringLiteral("Tick");
        if (period.lenPeriod >= 1 && period.lenPeriod <= 59)
            return QStringLiteral("%1 Min").arg(period.lenPeriod);
        // Whole hours by integer division: 240 gives "4 Hour", and 90 gives "1 Hour".
        return QStringLiteral("%1 Hour").arg(period.lenPeriod / 60);
    case 'D':
        return QStringLiteral("Day");
    case 'W':
        return QStringLiteral("Week");
    case 'M':
        return QStringLiteral("Month");
    case 'Y':
        return QStringLiteral("Year");
    default:
        return QString();
    }
}

} // namespace hlp
