/*
 * Passes each run on to the subject's FlushPosted, if a subject is still there.
 */
#include "modules/gameserver/server/jobflushposted.h"

#include "modules/gameserver/server/lineserver.h"

namespace GameServerModule {

bool JobFlushPosted::DoWork()
{
    if (auto* server = static_cast<LineServer*>(GetSocketSubject()))
        server->FlushPosted();
    return false;
}

} // namespace GameServerModule
