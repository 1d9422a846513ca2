/*
 * Forwards lines while the window exists; the QPointer turns null with its destruction, and later
 * lines are dropped.
 */
#include "modules/gameserver/module/minilog.h"

#include "modules/gameserver/module/cmainwidget.h"

namespace gms {

MiniLog& MiniLog::operator<<(const QString& text)
{
    if (m_window)
        m_window->AddLogMsg(text);
    return *this;
}

} // namespace gms
