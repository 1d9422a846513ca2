/*
 * Supplies the gain variant of the deposit-change rule: the percentage keeps its sign, so only a
 * positive total can meet it.
 */
#include "modules/dealing/sales/cscenario13.h"

namespace auto_sales {

CScenario13::CScenario13(int realId, int otherId, double percent)
    : ScenarioWithDepositChanging(realId, otherId, percent)
{
}

bool CScenario13::IsMyLevelServis(int tariffId) const
{
    return (tariffId >= 104 && tariffId <= 106) || (tariffId >= 204 && tariffId <= 206);
}

} // namespace auto_sales
