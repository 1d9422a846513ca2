/*
 * Counts position changes and closes made at one account level and fires once enough have been
 * seen.
 */
#include "modules/dealing/sales/cscenario11.h"

#include "modules/dealing/sales/ctraderdata.h"

namespace auto_sales {

CScenario11::CScenario11(int realId, int otherId, int level, int deals)
    : CAutosaleScenario(realId, otherId)
    , requiredLevel(level)
    , requiredCount(deals)
{
}

bool CScenario11::DoCheck(const CTraderData& record)
{
    if (record.cause == CauseStart) {
        // Arming follows the account kind, so a start on a real account switches the rule off.
        Arm(record.notRealAccount);
        count = 0;
        return false;
    }
    // A deal at another level is skipped without resetting the count, so the required deals need
    // not be consecutive.
    if (!armed || (record.cause != CausePositionChanged && record.cause != CausePositionClosed)
        || record.level != requiredLevel)
        return false;
    ++count;
    return count >= requiredCount && Fire();
}

} // namespace auto_sales
