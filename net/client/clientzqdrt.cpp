/*
 * Sets up a link with both watchdog flags on, adds a high-priority job of its own in either
 * constructor and sends a fixed text line as the keep-alive.
 */
#include "net/client/clientzqdrt.h"

#include "net/job/jobcheckjobhistlist.h"
#include "net/socket/socket.h"

namespace Communication {

ClientZqdRT::ClientZqdRT(JobManager& jobs, SocketManager& sockets)
    : ServerLinkClient(jobs, sockets, Watchdogs { true, true, ReturnSeconds })
{
    // The unique_ptr hands ownership to AddJob; m_jobHistoryList stays a plain pointer through
    // which the destructor reaches the job.
    m_jobHistoryList = new JobCheckJobHistList(this, true);
    AddJob(std::unique_ptr<Job>(m_jobHistoryList), PriorityHigh);
}

ClientZqdRT::ClientZqdRT(JobManager& jobs, SocketManager& sockets, std::unique_ptr<Socket> socket)
    : ServerLinkClient(jobs, sockets, std::move(socket), Watchdogs { true, true, ReturnSeconds })
{
    m_jobHistoryList = new JobCheckJobHistList(this, true);
    AddJob(std::unique_ptr<Job>(m_jobHistoryList), PriorityHigh);
}

ClientZqdRT::~ClientZqdRT()
{
    // Runs before the base class destructors, so the job is switched off while the base parts of
    // the link still exist.
    m_jobHistoryList->SetActive(false);
}

void ClientZqdRT::SendKeepAlive()
{
    Write("HELO\r\n");
}

} // namespace Communication
