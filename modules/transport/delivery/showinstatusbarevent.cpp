/*
 * Builds a connection status record on the stack and hands it to the reporter of the installed
 * state; without a state nothing is sent.
 */
#include "modules/transport/delivery/showinstatusbarevent.h"
#include "common/utf16/fixedutf16.h"

#include "modules/transport/context/linkmodulestate.h"

#include <algorithm>
#include <cstring>

ShowInStatusBarEvent::ShowInStatusBarEvent(ConnectionStatusComponent component,
    ConnectionStatusImportance importance, ConnectionStatus status, const QString& text)
    : m_component(component)
    , m_importance(importance)
    , m_status(status)
    , m_text(text)
{
}

void ShowInStatusBarEvent::doWork()
{
    LinkModuleState* state = LinkModuleState::Instance();
    if (!state)
        return;
    mwiConnectionStatus record;
    // Zeroed first, so that whatever is not set below goes out as zero instead of stack leftovers.
    std::memset(&record, 0, sizeof record);
    record.component = m_component;
    record.status = m_status;
    record.importance = m_importance;
    Common::SetFixedUtf16Text(record.text, 1024, m_text, Common::FixedOverflow::Cut);
    state->SendChangeConnectStatus(record);
}
