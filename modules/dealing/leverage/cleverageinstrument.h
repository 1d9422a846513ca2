#pragma once

#include "modules/dealing/leverage/cleverageinputinterface.h"
#include "modules/dealing/leverage/marginrequirementscalculator.h"

#include <vector>

namespace Leverage {

// Intervals on the axis of bound deposit: leverage (or a fixed requirement per lot step) falls
// as the deposit bound by all positions grows.
class CLeverageInstrument : public MarginRequirementsCalculator
{
public:
    CLeverageInstrument(const int& id, const CLeverageInputInterface& input);

    double GetMaxLot(double freeAmount, double usedAmount) const override;
    double GetMinDeposit(double lot, double deposit, double& axis) const override;
    void AddLeverage(const CLeverageItem& item) override;
    bool IsEmpty() const override { return m_items.empty(); }
    int GetInstrumentId() const override { return m_id; }

    double GetMaximalLot(double money, const CLeverageItem& item) const;
    double GetMarginRequirement(const CLeverageItem& item, long long lot, double price) const;
    void LeverageSort();

private:
    // Deposit per lot step in the interval; not positive for an interval that cannot bind.
    double Rate(const CLeverageItem& item, double price, double step) const;

    int m_id;
    std::vector<CLeverageItem> m_items;
    const CLeverageInputInterface& m_input;
};

} // namespace Leverage
