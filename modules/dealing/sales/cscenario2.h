#pragma once

#include "modules/dealing/protocol/cpositionnlf.h"
#include "modules/dealing/sales/cautosalescenario.h"

namespace auto_sales {

// A deal whose position is worth more than the limit times a small deposit.
class CScenario2 : public CAutosaleScenario
{
public:
    CScenario2(
        int realAccountMessageId, int otherAccountMessageId, double leverageLimit, double depositLimit);
    bool DoCheck(const CTraderData& record) override;

private:
    bool CheckPosition(const CTraderData& record) const;

    double leverageLimit = 0;
    double depositLimit = 0;
    bool updated = false;
    bool opened = false;
    CPositionNlf lastPosition;
};

} // namespace auto_sales
