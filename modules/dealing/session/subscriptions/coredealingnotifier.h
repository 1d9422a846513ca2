#pragma once

#include "modules/dealing/session/subscriptions/dealingnotifier.h"

namespace Ids {

// Dealing notices of one session as the event 16052 of "DealingEvent", with a
// CommonDealingRequest of the notice's type for the session.
class CoreDealingNotifier : public DealingNotifier
{
public:
    explicit CoreDealingNotifier(void* session)
        : m_session(session)
    {
    }
    void EmitDealingNotify(int type, void* data) override;

private:
    void* m_session;
};

} // namespace Ids
