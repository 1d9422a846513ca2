/*
 * Adds up the results of closed positions since the last start and fires when the net profit
 * reaches a percentage of the start deposit.
 */
#include "modules/dealing/sales/cscenario5.h"

#include "modules/dealing/sales/ctraderdata.h"
#include "modules/dealing/sales/depositpercent.h"

namespace auto_sales {

CScenario5::CScenario5(int realId, int otherId, double percent)
    : CAutosaleScenario(realId, otherId)
    , threshold(percent)
{
}

bool CScenario5::DoCheck(const CTraderData& record)
{
    if (record.cause == CauseStart) {
        Arm(true);
        startDeposit = record.deposit;
        accumulated = 0;
        return false;
    }
    if (!armed || record.cause != CausePositionClosed || IsZeroAmount(record.value) || !(startDeposit > 0))
        return false;
    accumulated += record.value;
    // The sign test is needed because PercentOfDeposit drops the sign: a total of -60 on 1000
    // would otherwise read as 6 percent.
    return accumulated > 0 && PercentOfDeposit(accumulated, startDeposit) >= threshold && Fire();
}

} // namespace auto_sales
