#pragma once

#include "modules/dealing/protocol/cpositionnlf.h"
#include "modules/dealing/sales/cautosalescenario.h"

namespace auto_sales {

// A deal whose position is worth less than the limit times the deposit.
class CScenario3 : public CAutosaleScenario
{
public:
    CScenario3(int realAccountMessageId, int otherAccountMessageId, double leverageLimit);
    bool DoCheck(const CTraderData& record) override;

private:
    bool CheckPosition(const CTraderData& record) const;

    double leverageLimit = 0;
    bool updated = false;
    bool opened = false;
    CPositionNlf lastPosition;
};

} // namespace auto_sales
