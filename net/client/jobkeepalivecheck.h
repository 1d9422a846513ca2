#pragma once

#include "net/job/socketjob.h"

#include <atomic>
#include <chrono>

namespace Communication {

class Server;

// Closes its connection once nothing was read from it for longer than the limit.
class JobKeepAliveCheck : public SocketJob
{
public:
    JobKeepAliveCheck(Server* server, bool active);

    void SetLimit(std::chrono::milliseconds limit) { m_limit = limit; }
    std::chrono::milliseconds GetLimit() const { return m_limit; }
    bool DoWork() override;

private:
    Server* m_server;
    std::atomic<std::chrono::milliseconds> m_limit { std::chrono::milliseconds(240 * 1000) };
};

} // namespace Communication
