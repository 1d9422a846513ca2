#pragma once

#include "modules/dealing/deal/processors/fixedpricedealprocessor.h"

namespace Common {
class CSettingsIO;
}

namespace Deal {

// Sub-note 15 for a price, 14 for a deal at the price or a change of limits.
class XmlFixedPriceDealProcessor : public FixedPriceDealProcessor
{
public:
    using FixedPriceDealProcessor::FixedPriceDealProcessor;
    bool RequestQuoteForDeal(const Properties& properties) override;
    bool DoQuoteRequestDeal(const Properties& properties, int kind) override;

    void FillPriceRequestTree(const Properties& properties, Common::CSettingsIO& tree) const;
    void FillDealTree(const Properties& properties, int kind, Common::CSettingsIO& tree) const;
};

} // namespace Deal
