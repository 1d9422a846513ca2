#pragma once

#include "modules/dealing/leverage/marginrequirementscalculator.h"

#include <vector>

namespace Leverage {

// Intervals on the axis of volume (lot times base price) of the binary leverage packet.
class DeprecatedLeverageInstrument : public MarginRequirementsCalculator
{
public:
    explicit DeprecatedLeverageInstrument(const unsigned char& id);

    // `freeAmount` is free deposit over the base price, `usedAmount` the volume taken.
    double GetMaxLot(double freeAmount, double usedAmount) const override;
    // `lot` is a volume here.
    double GetMinDeposit(double lot, double deposit, double& axis) const override;
    void AddLeverage(const CLeverageItem& item) override;
    bool IsEmpty() const override { return m_items.empty(); }
    int GetInstrumentId() const override { return m_id; }

    void LeverageSort();

private:
    unsigned char m_id;
    std::vector<CLeverageItem> m_items;
};

} // namespace Leverage
