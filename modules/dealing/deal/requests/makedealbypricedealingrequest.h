#pragma once

#include "modules/dealing/deal/requests/idealingrequest.h"

namespace Ids {

// Kind 2: a deal at the price the dealing desk quoted.
class MakeDealByPriceDealingRequest : public IDealingRequest
{
public:
    explicit MakeDealByPriceDealingRequest(const void* data);
    void ExecuteRequest(Deal::DealSession* session) override;
    bool IsIncorrectDealParameters(const Deal::DealSession* session) const override;
    const instruments::Item* GetInstrument(const Deal::DealSession* session) const override;

private:
    DealingMakeDealByPriceData m_data {};
};

} // namespace Ids
