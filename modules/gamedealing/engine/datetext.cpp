#include "modules/gamedealing/engine/datetext.h"

#include "common/time/dates.h"

#include <QDateTime>

#include <cmath>
#include <ctime>

namespace ArenaDealing {

double Now()
{
    return Common::UnixToDateTime(int64_t(std::time(nullptr)));
}

QString DateText(double date)
{
    if (date == 0)
        return QStringLiteral("1900-01-01");
    const double seconds = (date - 25569.0) * 86400.0 + 0.5;
    // A date from outside with no time it can name has no text, as Qt gives for any invalid time.
    if (!(std::fabs(seconds) < 1e15))
        return QString();
    return QDateTime::fromSecsSinceEpoch(qint64(seconds)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

} // namespace ArenaDealing
