/*
 * Announces the switch as notice 9 or 10 through the session, or does nothing without one.
 */
#include "modules/dealing/session/subscriptions/tradetable.h"

#include "modules/dealing/session/subscriptions/dealingnotifier.h"

namespace Ids {

void TradeTable::SetEnabled(bool enabled)
{
    if (m_session)
        m_session->EmitDealingNotify(enabled ? 9 : 10, nullptr);
}

} // namespace Ids
