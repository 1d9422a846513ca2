#pragma once

namespace Ids {

// Where a session's dealing notices go (9 dealing enabled, 10 disabled, 11 busy); the account
// session implements it.
class DealingNotifier
{
public:
    virtual ~DealingNotifier() = default;
    virtual void EmitDealingNotify(int type, void* data) = 0;
};

} // namespace Ids
