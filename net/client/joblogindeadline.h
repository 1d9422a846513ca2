#pragma once

#include "net/job/socketjob.h"

#include <chrono>

namespace Communication {

class Server;

// Drops its connection when the peer has not logged in within the deadline; done once the
// peer logged in.
class JobLoginDeadline : public SocketJob
{
public:
    JobLoginDeadline(Server* server, std::chrono::milliseconds deadline);
    bool DoWork() override;

private:
    Server* m_server;
    std::chrono::milliseconds m_deadline;
};

} // namespace Communication
