/*
 * Fires on a start record while the rule is armed; unlike its sibling rules it does not arm itself
 * on a start.
 */
#include "modules/dealing/sales/cscenario1.h"

#include "modules/dealing/sales/ctraderdata.h"

namespace auto_sales {

bool CScenario1::DoCheck(const CTraderData& record)
{
    return armed && record.cause == CauseStart && Fire();
}

} // namespace auto_sales
