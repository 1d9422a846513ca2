#pragma once

#include "modules/dealing/deal/processors/commondealprocessor.h"

namespace Deal {

// Sends an instant deal; true when the request went out.
class InstantDealProcessor : public CommonDealProcessor
{
public:
    using CommonDealProcessor::CommonDealProcessor;
    virtual bool MakeInstantDeal(const Properties& properties) = 0;
};

} // namespace Deal
