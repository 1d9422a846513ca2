#pragma once

#include "modules/dealing/sales/cautosalescenario.h"

namespace auto_sales {

// A run of winning closes: a close at 0 or below breaks it.
class CScenario6 : public CAutosaleScenario
{
public:
    CScenario6(int realAccountMessageId, int otherAccountMessageId, int threshold);
    bool DoCheck(const CTraderData& record) override;

private:
    double count = 0;
    double threshold = 0;
};

} // namespace auto_sales
