#pragma once

#include "modules/dealing/core/instruments/lastvaluedata.h"

namespace instruments {
class Item;
}

namespace IdsModule {

// What margin and profit conversions need of the session.
class IdsLeverageInfoDeliverer
{
public:
    virtual ~IdsLeverageInfoDeliverer() = default;
    virtual bool IsLeverageEnabled() const = 0;
    virtual bool IsUseBaseInstrumentForCalcPL() const = 0;
    virtual double GetBasePriceByIdInstrument(int id, instruments::LastValueData value) const = 0;
    virtual double GetBasePriceByIdInstrumentFromPosition(int id, instruments::LastValueData value) const = 0;
    virtual instruments::Item* getInstrumentForId(int id) const = 0;
};

} // namespace IdsModule
