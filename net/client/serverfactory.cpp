#include "net/client/serverfactory.h"

#include "net/client/jobflushserverevents.h"
#include "net/client/joblogindeadline.h"
#include "net/client/ownlinks.h"
#include "net/client/server.h"
#include "net/job/jobmanager.h"
#include "net/socket/czqsocket.h"
#include "net/socket/socket.h"
#include "net/thread/mutexlocker.h"

namespace Communication {

ServerFactory::ServerFactory(JobManager& jobs, SocketManager& sockets)
    : SocketSubject(jobs, sockets)
    , m_events(std::make_shared<ServerEventLog>(
          [&jobs](const std::string& line) { jobs.OutLog(LogTypeError, LogLevel4, line); }))
    , m_roster(m_events)
{
    AddJob(std::unique_ptr<Job>(new JobFlushServerEvents(this)), PriorityHigh);
}

void ServerFactory::Start()
{
    m_events->SetServer(
        m_name + " on port " + std::to_string(m_port), m_limits.maxConnections, m_limits.reportPeriod);
    if (!GetSocket()->Listen(m_port))
        OnPortBusy();
}

void ServerFactory::OnRead()
{
    MutexLocker lock(m_mutex);
    // Every connection waiting in the backlog, so that a burst is not served one per pass; at
    // most a backlog's worth, so that a flood of connections cannot hold the pass.
    for (int i = 0; i < MaxAcceptsPerPass; ++i) {
        if (i > 0 && !GetSocket()->GetZqSocket().IsReadable())
            break;
        std::unique_ptr<Socket> socket = GetSocket()->Accept();
        Socket* raw = socket.get();
        boost::intrusive_ptr<SocketSubject> subject = OnAccept(std::move(socket));
        if (!subject)
            continue;
        raw->SetJobSubject(subject.get());
        subject->OnConnect();
    }
}

bool ServerFactory::MakeRoom(const Socket& newcomer)
{
    const RemoteAddress& peer = newcomer.GetZqSocket().GetRemoteAddres();
    const bool own = peer.GetAddress().rfind("127.", 0) == 0 && OwnLinks::Holds(unsigned(peer.GetPort()));
    if (m_roster.MakeRoom(m_limits, own))
        return true;
    m_events->Note(ServerEventLog::Refused);
    return false;
}

void ServerFactory::Admit(Server& connection)
{
    connection.ApplyLimits(m_limits);
    connection.Enrol(m_roster.Add(&connection));
    connection.AddJob(
        std::unique_ptr<Job>(new JobLoginDeadline(&connection, m_limits.loginTimeout)), PriorityHigh);
}

void ServerFactory::ErrorWork(int, const std::string&)
{
    OnError();
}

void ServerFactory::OnPortBusy() { }

void ServerFactory::Stop() { }

void ServerFactory::StartClient() { }

void ServerFactory::StopClient() { }

void ServerFactory::OnWrite() { }

void ServerFactory::OnError() { }

void ServerFactory::OnConnect() { }

void ServerFactory::OnDisconnect() { }

} // namespace Communication
