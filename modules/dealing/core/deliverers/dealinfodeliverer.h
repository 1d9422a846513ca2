#pragma once

#include "modules/dealing/core/deliverers/lotinfodeliverer.h"

namespace IdsModule {

// The deal a form is preparing.
class DealInfoDeliverer
{
public:
    virtual ~DealInfoDeliverer() = default;
    virtual double GetMaxDealLotForAvailableMargin() const = 0;
    virtual double GetBasePrice() const = 0;
    virtual const LotInfoDeliverer* GetLotInfoDeliverer() const = 0;
};

} // namespace IdsModule
