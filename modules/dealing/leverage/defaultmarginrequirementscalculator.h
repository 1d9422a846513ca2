/*
 * A calculator without state: its answers depend on the arguments alone, and the axis is left
 * where it was.
 */
#pragma once

#include "modules/dealing/leverage/marginrequirementscalculator.h"

namespace Leverage {

// For instruments without intervals: 1:100 below 200,000, 1:20 from there.
class DefaultMarginRequirementsCalculator : public MarginRequirementsCalculator
{
public:
    double GetMaxLot(double freeAmount, double usedAmount) const override;
    double GetMinDeposit(double lot, double deposit, double& axis) const override;
    // Intervals are ignored, so IsEmpty stays false and the id is -1, as no single instrument is
    // meant.
    void AddLeverage(const CLeverageItem&) override { }
    bool IsEmpty() const override { return false; }
    int GetInstrumentId() const override { return -1; }

    double GetLeverage(double amount) const;
};

} // namespace Leverage
