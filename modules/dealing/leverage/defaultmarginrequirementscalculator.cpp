/*
 * Turns deposit into volume and back with one leverage for the whole amount, not tier by tier.
 */
#include "modules/dealing/leverage/defaultmarginrequirementscalculator.h"

namespace Leverage {

double DefaultMarginRequirementsCalculator::GetLeverage(double amount) const
{
    return amount < 200000.0 ? 100.0 : 20.0;
}

double DefaultMarginRequirementsCalculator::GetMinDeposit(double lot, double deposit, double&) const
{
    return lot / GetLeverage(deposit);
}

// With 150,000 free and 60,000 used the total is 210,000, so all the free money counts at 20 and
// gives 3,000,000.
double DefaultMarginRequirementsCalculator::GetMaxLot(double freeAmount, double usedAmount) const
{
    return freeAmount * GetLeverage(freeAmount + usedAmount);
}

} // namespace Leverage
