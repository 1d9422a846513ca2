/*
 * Fills the block of a deal request through the common setters, so a caller can hold any
 * IDealingRequest and set the same values. Unlike the sibling requests, this one keeps both the
 * price and the requote flag.
 */
#pragma once

#include "modules/tradetable/requests/idealingrequest.h"

namespace TradeTable {

// A deal at the card's price, or at a requoted price it accepts.
class MakeDealDealingRequest : public IDealingRequest
{
public:
    MakeDealDealingRequest();

    void SetLotValue(long long lot) override { m_data.lot = lot; }
    void SetInstrumentIdentifier(const QString& identifier) override
    {
        CopyIdentifier(m_data.identifier, identifier);
    }
    void SetDealDirection(DealDirections direction) override { m_data.direction = direction; }
    void SetPrice(int points) override { m_data.pricePoints = points; }
    void SetIsRequote(bool requote) override { m_data.isRequote = requote ? 1 : 0; }
    void SetProfitLimit(bool withoutLimit, long long value) override
    {
        m_data.withoutProfitLimit = withoutLimit ? 1 : 0;
        // The value is stored even when withoutLimit is true, so a reader of the block has to
        // check the flag first.
        m_data.profitLimit = value;
    }
    void SetLossLimit(bool withoutLimit, long long value) override
    {
        m_data.withoutLossLimit = withoutLimit ? 1 : 0;
        m_data.lossLimit = value;
    }
    const DealingMakeDealData& Data() const { return m_data; }

private:
    DealingMakeDealData m_data;
};

} // namespace TradeTable
