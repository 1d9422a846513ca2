#include "net/client/jobkeepalivecheck.h"

#include "net/client/server.h"

namespace Communication {

JobKeepAliveCheck::JobKeepAliveCheck(Server* server, bool active)
    : SocketJob(server, active)
    , m_server(server)
{
}

bool JobKeepAliveCheck::DoWork()
{
    if (!m_server || m_server->IsDead())
        return false;
    if (std::chrono::steady_clock::now() - m_server->LastInputAt() <= m_limit.load())
        return false;
    m_server->Report(
        m_server->IsAuthenticated() ? ServerEventLog::IdleClosed : ServerEventLog::LoginTimedOut);
    m_server->Drop();
    return true;
}

} // namespace Communication
