#pragma once

#include "modules/dealing/deal/processors/instantdealprocessor.h"

namespace Common {
class CSettingsIO;
}

namespace Deal {

// Sub-note 16.
class XmlInstantDealProcessor : public InstantDealProcessor
{
public:
    using InstantDealProcessor::InstantDealProcessor;
    bool MakeInstantDeal(const Properties& properties) override;

    void FillTree(const Properties& properties, Common::CSettingsIO& tree) const;
};

} // namespace Deal
