/*
 * Supplies the loss variant of the deposit-change rule: a percentage of 25 is stored as -25, which
 * only a negative total can meet.
 */
#include "modules/dealing/sales/cscenario12.h"

namespace auto_sales {

CScenario12::CScenario12(int realId, int otherId, double percent)
    : ScenarioWithDepositChanging(realId, otherId, -percent)
{
}

bool CScenario12::IsMyLevelServis(int tariffId) const
{
    return (tariffId >= 101 && tariffId <= 103) || (tariffId >= 201 && tariffId <= 203);
}

} // namespace auto_sales
