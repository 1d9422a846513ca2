#include "modules/gamedealing/server/link/jobflushdealing.h"

#include "modules/gamedealing/server/link/dealingclient.h"

namespace Communication {

bool JobFlushDealing::DoWork()
{
    if (auto* link = dynamic_cast<DealingClient*>(GetSocketSubject()))
        link->FlushPosted();
    return false;
}

} // namespace Communication
