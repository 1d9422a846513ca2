/*
 * Counts consecutive closes with a negative result and fires when the run is long enough; a start
 * clears the run.
 */
#include "modules/dealing/sales/cscenario7.h"

#include "modules/dealing/sales/ctraderdata.h"

namespace auto_sales {

CScenario7::CScenario7(int realId, int otherId, int closes)
    : CAutosaleScenario(realId, otherId)
    , threshold(closes)
{
}

bool CScenario7::DoCheck(const CTraderData& record)
{
    if (record.cause == CauseStart) {
        Arm(true);
        count = 0;
        return false;
    }
    if (!armed)
        return false;
    // Results of -1, -1, 0, -1 give counts of 1, 2, 0, 1.
    if (record.cause == CausePositionClosed)
        count = record.value < 0 ? count + 1 : 0;
    return count >= threshold && Fire();
}

} // namespace auto_sales
