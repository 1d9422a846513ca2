#pragma once

#include "modules/dealing/sales/cautosalescenario.h"

namespace auto_sales {

// Deals of an account other than a real one at the required level.
class CScenario11 : public CAutosaleScenario
{
public:
    CScenario11(int realAccountMessageId, int otherAccountMessageId, int requiredLevel, int requiredCount);
    bool DoCheck(const CTraderData& record) override;

private:
    int requiredLevel = 0;
    int requiredCount = 0;
    int count = 0;
};

} // namespace auto_sales
