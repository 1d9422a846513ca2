#pragma once

#include "net/job/socketjob.h"

namespace Communication {

class Client;

// A job bound to a client; the base of the watchdogs and of the modules' own jobs.
class ClientJob : public SocketJob
{
public:
    ClientJob(Client* client, bool active);

    Client* GetClient() const { return m_client; }

private:
    Client* m_client;
};

} // namespace Communication
