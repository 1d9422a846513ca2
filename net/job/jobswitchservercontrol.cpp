#include "net/job/jobswitchservercontrol.h"

#include "net/client/client.h"

namespace Communication {

bool JobSwitchServerControl::DoWork()
{
    Client* client = GetClient();
    if (client && IsControlTimePassed())
        client->WorkSecondFinish();
    return false;
}

} // namespace Communication
