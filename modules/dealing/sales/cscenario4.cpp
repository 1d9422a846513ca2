/*
 * Fires on a margin call while armed, and every start record arms the rule again.
 */
#include "modules/dealing/sales/cscenario4.h"

#include "modules/dealing/sales/ctraderdata.h"

namespace auto_sales {

bool CScenario4::DoCheck(const CTraderData& record)
{
    if (record.cause == CauseStart)
        Arm(true);
    return armed && record.cause == CauseMarginCall && Fire();
}

} // namespace auto_sales
