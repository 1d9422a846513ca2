#pragma once

#include <cmath>

namespace auto_sales {

// The amount as a percentage of the start deposit; infinite for a zero deposit.
inline double PercentOfDeposit(double amount, double startDeposit)
{
    return std::fabs(amount / (startDeposit / 100));
}

// Zero in the sense of the rules: only an exact 0.
inline bool IsZeroAmount(double amount)
{
    return amount == 0;
}

} // namespace auto_sales
