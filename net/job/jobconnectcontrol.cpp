#include "net/job/jobconnectcontrol.h"

#include "net/client/client.h"

namespace Communication {

bool JobConnectControl::DoWork()
{
    Client* client = GetClient();
    if (client && IsControlTimePassed())
        client->WaitConnectFinish();
    return false;
}

} // namespace Communication
