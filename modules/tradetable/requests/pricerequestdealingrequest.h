/*
 * Fills the block of a price request through the common setters, of which the price and requote
 * ones do nothing here. A caller can therefore run the same series of setters on whichever request
 * it holds.
 */
#pragma once

#include "modules/tradetable/requests/idealingrequest.h"

namespace TradeTable {

// A request for a price: no price, no requote flag.
class PriceRequestDealingRequest : public IDealingRequest
{
public:
    PriceRequestDealingRequest();

    void SetLotValue(long long lot) override { m_data.lot = lot; }
    void SetInstrumentIdentifier(const QString& identifier) override
    {
        CopyIdentifier(m_data.identifier, identifier);
    }
    void SetDealDirection(DealDirections direction) override { m_data.direction = direction; }
    void SetPrice(int) override { }
    void SetIsRequote(bool) override { }
    void SetProfitLimit(bool withoutLimit, long long value) override
    {
        // The bool becomes 1 or 0 in the block, and the value beside it is kept either way.
        m_data.withoutProfitLimit = withoutLimit ? 1 : 0;
        m_data.profitLimit = value;
    }
    void SetLossLimit(bool withoutLimit, long long value) override
    {
        m_data.withoutLossLimit = withoutLimit ? 1 : 0;
        m_data.lossLimit = value;
    }
    const DealingPriceRequestData& Data() const { return m_data; }

private:
    DealingPriceRequestData m_data;
};

} // namespace TradeTable
