#include "net/job/jobhellocontrol.h"

#include "net/client/client.h"

namespace Communication {

bool JobHelloControl::DoWork()
{
    Client* client = GetClient();
    if (client && IsControlTimePassed())
        client->WaitHelloSend();
    return false;
}

} // namespace Communication
