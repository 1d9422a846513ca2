/*
 * Tracks the net result of closed positions against the deposit held at the last start. DoCheck
 * routes a start to initialization and a close to accumulation, and ignores other causes. Derived
 * classes supply the tariffs and the signed threshold, whose sign selects gain or loss.
 */
#include "modules/dealing/sales/scenariowithdepositchanging.h"

#include "modules/dealing/sales/ctraderdata.h"
#include "modules/dealing/sales/depositpercent.h"

#include <cmath>

namespace auto_sales {

ScenarioWithDepositChanging::ScenarioWithDepositChanging(int realId, int otherId, double percent)
    : CAutosaleScenario(realId, otherId)
    , threshold(percent)
{
}

bool ScenarioWithDepositChanging::DoCheck(const CTraderData& record)
{
    if (NeedCheckScenario(record))
        return CheckScenarion(record);
    if (NeedInitializeScenario(record))
        InitializeScenario(record);
    return false;
}

bool ScenarioWithDepositChanging::CheckDepositChanging() const
{
    // Both values must point the same way because the comparison below uses magnitudes only. With
    // a threshold of -30 and a start deposit of 1000, a total of -301 gives 30.1 and passes, while
    // +301 is stopped here.
    if (IsZeroAmount(accumulated) || IsZeroAmount(threshold) || (accumulated > 0) != (threshold > 0))
        return false;
    return PercentOfDeposit(accumulated, startDeposit) >= std::fabs(threshold);
}

bool ScenarioWithDepositChanging::NeedInitializeScenario(const CTraderData& record) const
{
    return record.cause == CauseStart;
}

void ScenarioWithDepositChanging::InitializeScenario(const CTraderData& record)
{
    // A disarmed rule keeps its old deposit and total; they are replaced only by a start that
    // qualifies.
    if (record.notRealAccount || !IsMyLevelServis(record.tariffId)) {
        Arm(false);
        return;
    }
    Arm(true);
    startDeposit = record.deposit;
    accumulated = 0;
}

bool ScenarioWithDepositChanging::NeedCheckScenario(const CTraderData& record) const
{
    // The positive deposit is required because it becomes the divisor of the percentage.
    return record.cause == CausePositionClosed && armed && !IsZeroAmount(record.value) && startDeposit > 0;
}

bool ScenarioWithDepositChanging::CheckScenarion(const CTraderData& record)
{
    // The total grows before the test, so the close that crosses the threshold is the one that
    // fires.
    accumulated += record.value;
    return CheckDepositChanging() && Fire();
}

} // namespace auto_sales
