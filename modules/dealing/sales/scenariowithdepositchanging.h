#pragma once

#include "modules/dealing/sales/cautosalescenario.h"

namespace auto_sales {

// Closed positions of a real account on the rule's tariffs that together moved the deposit by
// the signed threshold, in percent of the start deposit. Nothing counts before a start with a
// positive deposit.
class ScenarioWithDepositChanging : public CAutosaleScenario
{
public:
    ScenarioWithDepositChanging(int realAccountMessageId, int otherAccountMessageId, double threshold);
    bool DoCheck(const CTraderData& record) override;
    virtual bool CheckDepositChanging() const;
    virtual bool IsMyLevelServis(int tariffId) const = 0;

protected:
    double threshold = 0;
    double startDeposit = 0;
    double accumulated = 0;

private:
    bool NeedInitializeScenario(const CTraderData& record) const;
    void InitializeScenario(const CTraderData& record);
    bool NeedCheckScenario(const CTraderData& record) const;
    bool CheckScenarion(const CTraderData& record);
};

} // namespace auto_sales
