/*
 * Declares the request that ExecuteRequest ignores on an instant account; its lot and instrument
 * checks read the copy of the block made at construction.
 */
#pragma once

#include "modules/dealing/deal/requests/idealingrequest.h"

namespace Ids {

// Kind 1: a price request on a request-for-quote account.
class PriceRequestDealingRequest : public IDealingRequest
{
public:
    explicit PriceRequestDealingRequest(const void* data);
    void ExecuteRequest(Deal::DealSession* session) override;
    bool IsIncorrectDealParameters(const Deal::DealSession* session) const override;
    const instruments::Item* GetInstrument(const Deal::DealSession* session) const override;

private:
    DealingPriceRequestData m_data {};
};

} // namespace Ids
