/*
 * Declares the request that ExecuteRequest carries out only on an instant account, working from a
 * copy of the block taken at construction, so the caller's block may go afterwards.
 */
#pragma once

#include "modules/dealing/deal/requests/idealingrequest.h"

namespace Ids {

// Kind 0: an instant deal.
class MakeDealDealingRequest : public IDealingRequest
{
public:
    explicit MakeDealDealingRequest(const void* data);
    void ExecuteRequest(Deal::DealSession* session) override;
    bool IsIncorrectDealParameters(const Deal::DealSession* session) const override;
    const instruments::Item* GetInstrument(const Deal::DealSession* session) const override;

private:
    DealingMakeDealData m_data {};
};

} // namespace Ids
