/*
 * Adapts deposits and lots to calculators that work on an axis of volume. Free deposit is divided
 * by the base price on the way in, and a lot is multiplied by it, so that both match the units of
 * the intervals.
 */
#include "modules/dealing/leverage/deprecatedleveragemanager.h"

#include "common/numbers/numbers.h"
#include "modules/dealing/leverage/deprecatedleverageinstrument.h"

namespace Leverage {

DeprecatedLeverageManager::DeprecatedLeverageManager(const std::shared_ptr<CLeverageInputInterface>& input)
    : MarginInfoDeliverer(input)
{
}

std::shared_ptr<MarginRequirementsCalculator> DeprecatedLeverageManager::CreateMarginRequirementsCalculator(
    int instrumentId) const
{
    // The id is kept in one byte, so it has to lie within 0 to 255.
    const unsigned char id = static_cast<unsigned char>(instrumentId);
    return std::make_shared<DeprecatedLeverageInstrument>(id);
}

double DeprecatedLeverageManager::GetInstrumentMaxLot(
    const std::shared_ptr<MarginRequirementsCalculator>& calculator, double freeDeposit, double) const
{
    const double price = Input().GetBaseInstrumentPrice(calculator->GetInstrumentId());
    // Without a positive price the division below has no meaning, so no volume is allowed.
    if (price <= 0)
        return 0;
    // The volume taken comes from the lots of all positions, not from the used deposit passed in:
    // a sum of 1.5 becomes 1,500,000.
    const double volume = Common::RoundDouble(Input().GetSummOfAllLot(), 6) * 1000000.0;
    return calculator->GetMaxLot(freeDeposit / price, volume);
}

double DeprecatedLeverageManager::GetInstrumentMinDeposit(
    const std::shared_ptr<MarginRequirementsCalculator>& calculator, double lot, double deposit,
    double& axis) const
{
    const double price = Input().GetBaseInstrumentPriceFromPosition(
        static_cast<unsigned long>(calculator->GetInstrumentId()));
    // At price 1.25 a lot of 100,000 becomes a volume of 125,000, and the axis moves by that
    // volume.
    return calculator->GetMinDeposit(price * lot, deposit, axis);
}

} // namespace Leverage
