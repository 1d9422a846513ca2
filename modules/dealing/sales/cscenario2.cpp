/*
 * Fires when a fresh deal leaves a small deposit with too much leverage. Position changes and list
 * updates set two flags, and both must be set before the leverage is computed. The changed
 * position only names the instrument; lot, price and deposit come from the record being checked.
 */
#include "modules/dealing/sales/cscenario2.h"

#include "modules/dealing/sales/ctraderdata.h"
#include "modules/dealing/sales/depositpercent.h"

#include <cmath>

namespace auto_sales {

CScenario2::CScenario2(int realId, int otherId, double leverage, double depositBound)
    : CAutosaleScenario(realId, otherId)
    , leverageLimit(leverage)
    , depositLimit(depositBound)
{
}

bool CScenario2::DoCheck(const CTraderData& record)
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
        // A new deal discards what was gathered for the previous one, so an old change cannot pair
        // with a later list.
        opened = updated = false;
        lastPosition = CPositionNlf();
        break;
    default:
        break;
    }
    if (!armed || !updated || !opened || !CheckPosition(record) || !(record.deposit < depositLimit))
        return false;
    // Clearing both flags makes the next check wait for a new change and a new list.
    opened = updated = false;
    return Fire();
}

bool CScenario2::CheckPosition(const CTraderData& record) const
{
    const int instrument = lastPosition.getInstrId();
    // A zero deposit would pass the deposit limit and divide to infinity, which exceeds any finite
    // limit.
    if (record.GetInformationForPosition(instrument).getLot() == 0 || IsZeroAmount(record.deposit))
        return false;
    const double leverage = std::fabs(record.GetLotInUsdWithBasePrice(instrument) / record.deposit);
    return leverage > leverageLimit;
}

} // namespace auto_sales
