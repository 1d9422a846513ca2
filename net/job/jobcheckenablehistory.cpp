/*
 * Calls StartHistory on each active pass and never reports itself finished.
 */
#include "net/job/jobcheckenablehistory.h"

#include "net/client/client.h"

namespace Communication {

bool JobCheckEnableHistory::DoWork()
{
    Client* client = GetClient();
    if (client)
        client->StartHistory();
    return false;
}

} // namespace Communication
