/*
 * Plugs the calculators that work on the axis of bound deposit into MarginInfoDeliverer. Free and
 * used deposit are already in the units of that axis, so both queries pass them on unchanged.
 */
#include "modules/dealing/leverage/cleveragemanager.h"

#include "modules/dealing/leverage/cleverageinstrument.h"

namespace Leverage {

CLeverageManager::CLeverageManager(const std::shared_ptr<CLeverageInputInterface>& input)
    : MarginInfoDeliverer(input)
{
}

std::shared_ptr<MarginRequirementsCalculator> CLeverageManager::CreateMarginRequirementsCalculator(
    int instrumentId) const
{
    // The calculator keeps a reference to this input, so it must not be used after the input is
    // gone.
    return std::make_shared<CLeverageInstrument>(instrumentId, Input());
}

double CLeverageManager::GetInstrumentMaxLot(const std::shared_ptr<MarginRequirementsCalculator>& calculator,
    double freeDeposit, double usedDeposit) const
{
    return calculator->GetMaxLot(freeDeposit, usedDeposit);
}

// The axis goes through by reference, so the calculator's move along it reaches the caller.
double CLeverageManager::GetInstrumentMinDeposit(
    const std::shared_ptr<MarginRequirementsCalculator>& calculator, double lot, double deposit,
    double& axis) const
{
    return calculator->GetMinDeposit(lot, deposit, axis);
}

} // namespace Leverage
