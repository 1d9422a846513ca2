#include "net/client/joblogindeadline.h"

#include "net/client/server.h"

namespace Communication {

JobLoginDeadline::JobLoginDeadline(Server* server, std::chrono::milliseconds deadline)
    : SocketJob(server, true)
    , m_server(server)
    , m_deadline(deadline)
{
}

bool JobLoginDeadline::DoWork()
{
    if (m_server->IsAuthenticated())
        return true;
    if (std::chrono::steady_clock::now() - m_server->AcceptedAt() < m_deadline)
        return false;
    m_server->Report(ServerEventLog::LoginTimedOut);
    m_server->Drop();
    return true;
}

} // namespace Communication
