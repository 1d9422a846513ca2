#include "modules/dealing/protocol/datevalue.h"

#include "common/time/dates.h"

#include <QDateTime>
#include <QTimeZone>

double DateValueFromText(const QString& text)
{
    QDateTime time = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    if (!time.isValid())
        return Common::UnixToDateTime(-1);
    time.setTimeZone(QTimeZone::utc());
    return Common::UnixToDateTime(time.toSecsSinceEpoch());
}
