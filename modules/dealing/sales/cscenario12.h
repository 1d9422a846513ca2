#pragma once

#include "modules/dealing/sales/scenariowithdepositchanging.h"

namespace auto_sales {

// A loss of the threshold on the lower tariffs (101-103, 201-203).
class CScenario12 : public ScenarioWithDepositChanging
{
public:
    // The argument is the loss in percent; the threshold is its negative.
    CScenario12(int realAccountMessageId, int otherAccountMessageId, double threshold);
    bool IsMyLevelServis(int tariffId) const override;
};

} // namespace auto_sales
