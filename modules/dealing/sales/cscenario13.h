#pragma once

#include "modules/dealing/sales/scenariowithdepositchanging.h"

namespace auto_sales {

// A gain of the threshold on the higher tariffs (104-106, 204-206).
class CScenario13 : public ScenarioWithDepositChanging
{
public:
    CScenario13(int realAccountMessageId, int otherAccountMessageId, double threshold);
    bool IsMyLevelServis(int tariffId) const override;
};

} // namespace auto_sales
