/*
 * Fires when a fresh deal uses little of the account's leverage. A position change and a list
 * update must both have arrived, in either order, before the figures are compared. The record that
 * completes the pair is itself checked, because the flags are set before the test.
 */
#include "modules/dealing/sales/cscenario3.h"

#include "modules/dealing/sales/ctraderdata.h"
#include "modules/dealing/sales/depositpercent.h"

#include <cmath>

namespace auto_sales {

CScenario3::CScenario3(int realId, int otherId, double leverage)
    : CAutosaleScenario(realId, otherId)
    , leverageLimit(leverage)
{
}

bool CScenario3::DoCheck(const CTraderData& record)
{
    switch (record.cause) {
    case CausePositionChanged:
        lastPosition = record.position;
        opened = true;
        break;
    case CauseStart:
        Arm(true);
        break;
    case CausePositionsUpdated:
        updated = true;
        break;
    case CauseDealStarted:
        opened = updated = false;
        // The remembered instrument goes together with the flags, since CheckPosition looks the
        // position up by it.
        lastPosition = CPositionNlf();
        break;
    default:
        break;
    }
    if (!armed || !updated || !opened || !CheckPosition(record))
        return false;
    opened = updated = false;
    return Fire();
}

bool CScenario3::CheckPosition(const CTraderData& record) const
{
    const int instrument = lastPosition.getInstrId();
    // Without the lot test a missing position would count as leverage 0, which is below any
    // positive limit.
    if (record.GetInformationForPosition(instrument).getLot() == 0 || IsZeroAmount(record.deposit))
        return false;
    // The absolute value makes a negative lot count like a positive one: -50000 at price 1 on a
    // deposit of 10000 gives 5.
    const double leverage = std::fabs(record.GetLotInUsdWithBasePrice(instrument) / record.deposit);
    return leverageLimit > leverage;
}

} // namespace auto_sales
