#include "net/job/jobdatacontrol.h"

#include "net/client/client.h"

namespace Communication {

bool JobDataControl::DoWork()
{
    Client* client = GetClient();
    if (client && IsControlTimePassed())
        client->WaitDataFinish();
    return false;
}

} // namespace Communication
