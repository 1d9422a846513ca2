/*
 * Counts consecutive closes with a positive result and fires when the run is long enough; a start
 * clears the run.
 */
#include "modules/dealing/sales/cscenario6.h"

#include "modules/dealing/sales/ctraderdata.h"

namespace auto_sales {

CScenario6::CScenario6(int realId, int otherId, int closes)
    : CAutosaleScenario(realId, otherId)
    , threshold(closes)
{
}

bool CScenario6::DoCheck(const CTraderData& record)
{
    if (record.cause == CauseStart) {
        Arm(true);
        count = 0;
        return false;
    }
    if (!armed)
        return false;
    // Records of other causes leave the run alone, so updates between two closes do not break it.
    if (record.cause == CausePositionClosed)
        count = record.value > 0 ? count + 1 : 0;
    return count >= threshold && Fire();
}

} // namespace auto_sales
