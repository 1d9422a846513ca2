#include "modules/gamedealing/engine/datetext.h"

#include "common/time/dates.h"

#include <QDateTime>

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
    const qint64 seconds = qint64((date - 25569.0) * 86400.0 + 0.5);
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

} // namespace ArenaDealing
