#pragma once

#include "modules/dealing/core/deliverers/lotinfodeliverer.h"

namespace IdsModule {

// The lot limits and money values of deals in one instrument.
class SettingsOfDealByInstrument : public LotInfoDeliverer
{
public:
    virtual double GetCommission() const = 0;
    virtual double GetMinLimitPL() const = 0;
};

} // namespace IdsModule
