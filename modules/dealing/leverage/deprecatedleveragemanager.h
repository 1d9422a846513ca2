#pragma once

#include "modules/dealing/leverage/margininfodeliverer.h"

namespace Leverage {

// The margin deliverer over intervals of volume, as the binary leverage packet gives them.
class DeprecatedLeverageManager : public MarginInfoDeliverer
{
public:
    explicit DeprecatedLeverageManager(const std::shared_ptr<CLeverageInputInterface>& input);
    using MarginInfoDeliverer::GetInstrumentMaxLot;

protected:
    std::shared_ptr<MarginRequirementsCalculator> CreateMarginRequirementsCalculator(
        int instrumentId) const override;
    double GetInstrumentMaxLot(const std::shared_ptr<MarginRequirementsCalculator>& calculator,
        double freeDeposit, double usedDeposit) const override;
    double GetInstrumentMinDeposit(const std::shared_ptr<MarginRequirementsCalculator>& calculator,
        double lot, double deposit, double& axis) const override;
};

} // namespace Leverage
