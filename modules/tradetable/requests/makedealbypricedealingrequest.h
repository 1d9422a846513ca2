/*
 * Collects the fields of one dealing request through the IDealingRequest setters and exposes the
 * finished block through Data(). The setters write separate fields, so callers may run them in any
 * sequence, and a field that is not set keeps the constructor's zero.
 */
#pragma once

#include "modules/tradetable/requests/idealingrequest.h"

namespace TradeTable {

// A deal at the price the dealing desk quoted.
class MakeDealByPriceDealingRequest : public IDealingRequest
{
public:
    MakeDealByPriceDealingRequest();

    void SetLotValue(long long lot) override { m_data.lot = lot; }
    void SetInstrumentIdentifier(const QString& identifier) override
    {
        CopyIdentifier(m_data.identifier, identifier);
    }
    void SetDealDirection(DealDirections direction) override { m_data.direction = direction; }
    void SetPrice(int points) override { m_data.pricePoints = points; }
    // The flag is dropped here, since this request has no use for it.
    void SetIsRequote(bool) override { }
    void SetProfitLimit(bool withoutLimit, long long value) override
    {
        // The block stores the flag as 1 or 0, next to the limit value.
        m_data.withoutProfitLimit = withoutLimit ? 1 : 0;
        m_data.profitLimit = value;
    }
    void SetLossLimit(bool withoutLimit, long long value) override
    {
        m_data.withoutLossLimit = withoutLimit ? 1 : 0;
        m_data.lossLimit = value;
    }
    const DealingMakeDealByPriceData& Data() const { return m_data; }

private:
    DealingMakeDealByPriceData m_data;
};

} // namespace TradeTable
