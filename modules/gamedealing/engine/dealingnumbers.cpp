/*
 * Reads an instrument's commission rate and digits through the current worker's subscriptions, and
 * falls back to a default when no worker is set or the id is unknown.
 */
#include "modules/gamedealing/engine/dealingnumbers.h"

#include "modules/gamedealing/engine/cworkerservices.h"
#include "modules/gamedealing/engine/subscriptions/clistsubscruber.h"

namespace ArenaDealing {

double CommissionRate(int instrumentId)
{
    main_work::CWorkerServices* worker = main_work::CWorkerServices::Current();
    const auto instrument = worker ? worker->Subscriptions().GetInstrumentForId(instrumentId) : nullptr;
    return instrument ? instrument->GetCommission() : 0.0004;
}

int Precision(int instrumentId, int fallback)
{
    main_work::CWorkerServices* worker = main_work::CWorkerServices::Current();
    // Null covers both a missing worker and an unknown id.
    const subs::CSubscriberItem* item = worker ? worker->Subscriptions().getSubsForId(instrumentId) : nullptr;
    return item ? item->getPrecis() : fallback;
}

} // namespace ArenaDealing
