#pragma once

#include "modules/dealing/sales/cautosalescenario.h"

namespace auto_sales {

// Closed positions that together lost more than the threshold, in percent of the start deposit.
// Nothing counts before a start with a positive deposit.
class CScenario8 : public CAutosaleScenario
{
public:
    CScenario8(int realAccountMessageId, int otherAccountMessageId, double threshold);
    bool DoCheck(const CTraderData& record) override;

private:
    double threshold = 0;
    double startDeposit = 0;
    double accumulated = 0;
};

} // namespace auto_sales
