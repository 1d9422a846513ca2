/*
 * Formats times through two function pointers fetched from the core once, at construction. Both
 * overloads pass an output string for the core's function to fill.
 */
#include "framework/l10n/quorveldatetime.h"

#include "api/coremessages.h"
#include "framework/module/cmodule.h"

namespace Quorvel {

DateTime::DateTime(const CModule& module, void* coreHandle)
{
    ZQ_SEND_MESSAGE send = module.GetSendFunction();
    if (!send)
        return;
    // The answer goes into a local record and is kept only when the core returns 0, so after a
    // refused request both pointers stay null.
    coreDateTimeFormatters formatters { nullptr, nullptr };
    if (send(coreHandle, CORE_GET_DATETIME_FORMATTERS, reinterpret_cast<ZQ_WPARAM>(&formatters), 0) == 0)
        m_formatters = formatters;
}

QString DateTime::toString(int64_t seconds, const QString& pattern, bool utc) const
{
    QString out;
    if (m_formatters.CoreTimetToString)
        m_formatters.CoreTimetToString(seconds, &pattern, utc, &out);
    return out;
}

QString DateTime::toString(const QDateTime& time, const QString& pattern) const
{
    QString out;
    if (m_formatters.CoreDateTimeToString)
        m_formatters.CoreDateTimeToString(&time, &pattern, &out);
    return out;
}

} // namespace Quorvel
