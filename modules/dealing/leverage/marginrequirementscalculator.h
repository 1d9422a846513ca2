#pragma once

#include "modules/dealing/leverage/cleverageitem.h"

namespace Leverage {

// The margin arithmetic of one instrument.
class MarginRequirementsCalculator
{
public:
    virtual ~MarginRequirementsCalculator() = default;

    // The largest lot that `freeAmount` buys when `usedAmount` is bound already.
    virtual double GetMaxLot(double freeAmount, double usedAmount) const = 0;
    // The deposit bound by `lot`, continuing the tiers from `axis` and moving it on.
    virtual double GetMinDeposit(double lot, double deposit, double& axis) const = 0;
    virtual void AddLeverage(const CLeverageItem& item) = 0;
    virtual bool IsEmpty() const = 0;
    virtual int GetInstrumentId() const = 0;
};

} // namespace Leverage
