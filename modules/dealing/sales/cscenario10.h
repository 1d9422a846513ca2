#pragma once

#include "modules/dealing/sales/bordermessage.h"
#include "modules/dealing/sales/cautosalescenario.h"

#include <vector>

namespace auto_sales {

// A real account whose deposit reaches the next border of its tariff. Armed at a start below
// the border; nothing is offered before a start chose the border.
class CScenario10 : public CAutosaleScenario
{
public:
    CScenario10();
    bool DoCheck(const CTraderData& record) override;
    // The border's message, whatever the account.
    int GetId(bool notRealAccount) const override;
    static int GetOffsetForId(int tariffId);

private:
    std::vector<BorderMessage> borders;
    int borderIndex = 0;
    bool m_borderChosen = false;
};

} // namespace auto_sales
