#include "net/client/serverlinkclient.h"

#include "net/client/ownlinks.h"
#include "net/job/jobcheckenablehistory.h"
#include "net/job/jobconnectcontrol.h"
#include "net/job/jobdatacontrol.h"
#include "net/job/jobhellocontrol.h"
#include "net/job/jobmanager.h"
#include "net/job/jobstart.h"
#include "net/job/jobstop.h"
#include "net/job/jobswitchservercontrol.h"
#include "net/socket/czqsocket.h"
#include "net/socket/socket.h"
#include "net/thread/workingthread.h"

#include <algorithm>
#include <ctime>

namespace Communication {

namespace {
void Arm(Job* job, int seconds)
{
    if (!job)
        return;
    job->SetControlTime(static_cast<long long>(std::time(nullptr)) + seconds);
    job->SetActive(true);
}

void Disarm(Job* job)
{
    if (job)
        job->SetActive(false);
}

template <class T> T* Add(JobSubject& subject, T* job)
{
    subject.AddJob(std::unique_ptr<Job>(job), PriorityHigh);
    return job;
}
} // namespace

ServerLinkClient::ServerLinkClient(JobManager& jobs, SocketManager& sockets, const Watchdogs& watchdogs)
    : Client(jobs, sockets)
    , m_watchdogs(watchdogs)
{
    CreateJobs();
}

ServerLinkClient::ServerLinkClient(
    JobManager& jobs, SocketManager& sockets, std::unique_ptr<Socket> socket, const Watchdogs& watchdogs)
    : Client(jobs, sockets, std::move(socket))
    , m_watchdogs(watchdogs)
{
    CreateJobs();
}

ServerLinkClient::~ServerLinkClient()
{
    ForgetOwnPort();
}

void ServerLinkClient::ForgetOwnPort()
{
    OwnLinks::Remove(m_ownPort);
    m_ownPort = 0;
}

void ServerLinkClient::CreateJobs()
{
    m_jobConnect = Add(*this, new JobConnectControl(this, false));
    m_jobStart = Add(*this, new JobStart(this, false));
    m_jobStop = Add(*this, new JobStop(this, false));
    if (m_watchdogs.dataControl)
        m_jobData = Add(*this, new JobDataControl(this, false));
    m_jobSwitchServer = Add(*this, new JobSwitchServerControl(this, false));
    if (m_watchdogs.historyCheck)
        m_jobHistory = Add(*this, new JobCheckEnableHistory(this, false));
    m_jobHello = Add(*this, new JobHelloControl(this, false));
}

void ServerLinkClient::SetJobsActive(
    bool connect, bool start, bool data, bool history, bool hello, bool switchServer, bool stop)
{
    if (!connect)
        Disarm(m_jobConnect);
    if (!start)
        Disarm(m_jobStart);
    if (!data)
        Disarm(m_jobData);
    if (!history)
        Disarm(m_jobHistory);
    if (!hello)
        Disarm(m_jobHello);
    if (!switchServer)
        Disarm(m_jobSwitchServer);
    if (!stop)
        Disarm(m_jobStop);
}

// A start asked for is a fresh one: no wait is kept from the refusals before it.
void ServerLinkClient::StartClient()
{
    m_retryDelay = 0;
    m_refusals = 0;
    m_refusedBefore = false;
    m_lineRefusals = 0;
    SetStateWork(StateWorking);
    Start();
}

void ServerLinkClient::StopClient()
{
    SetStateWork(StateStopped);
    Stop();
}

void ServerLinkClient::Start()
{
    Disarm(m_jobStart);
    Arm(m_jobConnect, m_watchdogs.connectSeconds);
    const RemoteAddress address = GetNextAddress();
    ForgetOwnPort();
    // A failed open is left to the connect watchdog, which restarts the link.
    try {
        GetSocket()->Open(address.GetAddress(), address.GetPort());
        m_ownPort = OwnLinks::LocalPort(GetSocket()->GetSocketHandle());
        OwnLinks::Add(m_ownPort);
    } catch (...) {
        LogDropped(QStringLiteral("Link: the open of %1:%2 failed")
                       .arg(QString::fromStdString(address.GetAddress()))
                       .arg(address.GetPort()));
    }
    // A start from another thread: the wait under way does not watch the new socket, so the
    // connect is seen on the next pass, not a whole pause later. The thread's own restarts (the
    // walk to the next address) keep the pause between attempts.
    WorkingThread& thread = GetJobManager().GetWorkingThread();
    if (!thread.IsCurrent())
        thread.Wake();
}

void ServerLinkClient::Stop()
{
    SuspendJobsClient();
    CloseConnection();
    ForgetOwnPort();
}

void ServerLinkClient::SuspendJobsClient()
{
    SetJobsActive(false, false, false, false, false, false, false);
}

void ServerLinkClient::StopConnectJobs()
{
    CloseConnection();
    ForgetOwnPort();
    Disarm(m_jobConnect);
    Disarm(m_jobStart);
    Disarm(m_jobData);
    Disarm(m_jobHistory);
    Disarm(m_jobHello);
}

void ServerLinkClient::OnConnect()
{
    if (GetStateWork() != StateWorking) {
        Stop();
        return;
    }
    SetStateConnect(StateConnected);
    m_sessionUp = false;
    if (m_refusals == 0)
        m_retryDelay = 0;
    m_refusedBefore = false;
    Disarm(m_jobStart);
    Disarm(m_jobConnect);
    Arm(m_jobData, DataSeconds);
    if (m_jobHistory)
        m_jobHistory->SetActive(true);
    Arm(m_jobHello, m_watchdogs.helloSeconds);
    if (!IsUsingFirstServer())
        Arm(m_jobSwitchServer, m_watchdogs.returnSeconds);
}

void ServerLinkClient::OnRead()
{
    if (GetStateWork() != StateWorking)
        return;
    Arm(m_jobData, DataSeconds);
    try {
        ProcessBuffer();
    } catch (...) {
        LogDropped(QStringLiteral("Link: the data read failed and was dropped"));
    }
}

void ServerLinkClient::OnWrite() { }

// A failure before the tunnel is open comes from the proxy: the first is retried on the
// next pass, each further one waits twice as long as the one before, up to the limit.
void ServerLinkClient::OnError()
{
    if (GetSocket() && !GetSocket()->GetZqSocket().isConnectComplete()) {
        m_retryDelay = !m_refusedBefore ? 0 : std::min(std::max(1, m_retryDelay * 2), ProxyRetrySeconds);
        m_refusedBefore = true;
    }
    OnDisconnect();
}

void ServerLinkClient::OnDisconnect()
{
    m_sessionUp = false;
    SetStateConnect(StateNotConnected);
    WaitConnectFinish();
}

void ServerLinkClient::SessionUp()
{
    m_sessionUp = true;
    m_refusals = 0;
    m_retryDelay = 0;
}

// As a failed connection, through the subclass's disconnect, only later.
void ServerLinkClient::Refused()
{
    m_retryDelay = std::min(1 << std::min(m_refusals, 5), RefusedRetrySeconds);
    ++m_refusals;
    OnDisconnect();
}

void ServerLinkClient::LineRefused()
{
    const int wait = std::min(1 << std::min(m_lineRefusals, 5), RefusedRetrySeconds);
    ++m_lineRefusals;
    LogDropped(QStringLiteral("Link: a line longer than %1 bytes was refused (%2:%3); the link starts "
                              "again in %4 s")
                   .arg(MaxLineBytes)
                   .arg(QString::fromStdString(GetConnectedAddress()))
                   .arg(GetConnectedPort())
                   .arg(wait));
    m_retryDelay = std::max(m_retryDelay, wait);
    OnDisconnect();
}

void ServerLinkClient::Restart()
{
    CloseConnection();
    ForgetOwnPort();
    Disarm(m_jobConnect);
    Disarm(m_jobStart);
    Disarm(m_jobData);
    Disarm(m_jobHistory);
    Disarm(m_jobHello);
    // Whole seconds: a start waits until the clock has moved on by the delay.
    m_jobStart->SetControlTime(static_cast<long long>(std::time(nullptr)) + m_retryDelay - 1);
    m_jobStart->SetActive(true);
}

void ServerLinkClient::WaitConnectFinish()
{
    if (GetStateWork() != StateWorking)
        Stop();
    else
        Restart();
}

void ServerLinkClient::WaitDataFinish()
{
    WaitConnectFinish();
}

void ServerLinkClient::WaitHelloSend()
{
    if (GetStateWork() == StateWorking)
        SendKeepAlive();
    Arm(m_jobHello, m_watchdogs.helloSeconds);
}

void ServerLinkClient::WorkSecondFinish()
{
    if (GetStateWork() != StateWorking) {
        Stop();
        return;
    }
    if (IsUsingFirstServer()) {
        Disarm(m_jobSwitchServer);
        return;
    }
    CloseConnection();
    ForgetOwnPort();
    SetJobsActive(false, false, false, false, false, false, true);
    ReturnToFirstServer();
    m_jobStart->SetActive(true);
}

} // namespace Communication
