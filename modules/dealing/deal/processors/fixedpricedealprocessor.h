#pragma once

#include "modules/dealing/deal/processors/commondealprocessor.h"

namespace Deal {

// Price requests, deals at a quoted price (kind = operation type 0 to 2) and changes of limits
// (kind 3); true when the request went out.
class FixedPriceDealProcessor : public CommonDealProcessor
{
public:
    using CommonDealProcessor::CommonDealProcessor;
    virtual bool RequestQuoteForDeal(const Properties& properties) = 0;
    virtual bool DoQuoteRequestDeal(const Properties& properties, int kind) = 0;

    bool MakeQuoteRequestDeal(const Properties& properties);
    bool ChangeLimits(const Properties& properties) { return DoQuoteRequestDeal(properties, 3); }
};

} // namespace Deal
