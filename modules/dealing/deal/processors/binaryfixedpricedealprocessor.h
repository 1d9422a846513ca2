#pragma once

#include "modules/dealing/deal/processors/fixedpricedealprocessor.h"

#include <QByteArray>

namespace Deal {

// Packet 146 for a price, 174 + kind for a deal at the price or a change of limits.
class BinaryFixedPriceDealProcessor : public FixedPriceDealProcessor
{
public:
    using FixedPriceDealProcessor::FixedPriceDealProcessor;
    bool RequestQuoteForDeal(const Properties& properties) override;
    // Sends nothing for a kind outside 0 to 3.
    bool DoQuoteRequestDeal(const Properties& properties, int kind) override;

    static QByteArray PriceRequestBody(const Properties& properties);
    static QByteArray DealBody(const Properties& properties, int kind);
};

} // namespace Deal
