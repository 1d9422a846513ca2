/*
 * Keeps its own copy of the callback, so DelayEvent does not need the shell's record again.
 */
#include "modules/dealing/session/skilllevels/manager.h"

#include "framework/log/loghelper.h"

namespace DelayLevel {

// The cast is unchecked: callback must point to a DelayedLevelCheckCallback or be null.
Manager::Manager(const void* callback)
    : m_callback(
        callback ? *static_cast<const DelayedLevelCheckCallback*>(callback) : DelayedLevelCheckCallback())
{
}

void Manager::DelayEvent(void* handle, CallbackStatus status, const QString& text) const
{
    if (!m_callback) {
        LogHelper::ShowLogInfo(LogTypeError, LogLevel5,
            QStringLiteral("The shell's level callback is empty: \"%1\" is not told").arg(text));
        return;
    }
    m_callback(text, status, handle);
}

} // namespace DelayLevel
