#include "net/job/jobcheckjobhistlist.h"

#include "net/client/client.h"

namespace Communication {

bool JobCheckJobHistList::DoWork()
{
    Client* client = GetClient();
    if (client)
        client->StartHistory();
    return false;
}

} // namespace Communication
