#pragma once

#include "modules/dealing/sales/cautosalescenario.h"

namespace auto_sales {

// A run of losing closes: a close at 0 or above breaks it.
class CScenario7 : public CAutosaleScenario
{
public:
    CScenario7(int realAccountMessageId, int otherAccountMessageId, int threshold);
    bool DoCheck(const CTraderData& record) override;

private:
    double count = 0;
    double threshold = 0;
};

} // namespace auto_sales
