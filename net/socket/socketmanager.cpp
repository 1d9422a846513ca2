#include "net/socket/socketmanager.h"

#include "net/client/socketsubject.h"
#include "net/socket/czqsocket.h"
#include "net/socket/socket.h"
#include "net/socket/socketset.h"
#include "net/thread/mutexlocker.h"
#include "net/thread/workingthread.h"

#include <algorithm>
#include <exception>

namespace Communication {

SocketManager::SocketManager(WorkingThread& thread)
    : WorkingThreadChildManager(thread)
{
}

SocketManager::~SocketManager()
{
    MutexLocker lock(GetMutex());
    m_subjects.Clear();
}

void SocketManager::AddSocketSubject(boost::intrusive_ptr<SocketSubject> subject)
{
    MutexLocker lock(GetMutex());
    m_subjects.New().insert(std::move(subject));
    // A socket accepted or opened during a pass joins the wait of the next one.
    GetWorkingThread().Wake();
}

void SocketManager::Do()
{
    MutexLocker lock(GetMutex());
    m_subjects.TakeNew();
    DoWork();
    m_subjects.ClearDead();
}

void SocketManager::DoWork()
{
    // The poll only looks: the working thread's wait between passes paces the loop.
    m_stale.clear();
    SocketSet set(0);
    PrepareSet(set);
    if (set.IsEmpty())
        return;
    if (set.Select() <= 0)
        return;
    ParseSelectResult(set);
}

void SocketManager::PrepareSet(SocketSet& set)
{
    set.Clear();
    for (const auto& subject : m_subjects.Working()) {
        try {
            if (subject->IsDead()) {
                m_subjects.Dead().insert(subject);
                continue;
            }
            if (!subject->GetSocket()) {
                OutLog(
                    LogTypeError, LogLevel4, "JobManager::PrepareSet - not exist (*iterator)->GetSocket()");
                continue;
            }
            subject->GetSocket()->Fill(set);
        } catch (const std::exception& e) {
            OutLog(LogTypeError, LogLevel4, e.what());
        } catch (...) {
            OutLog(LogTypeError, LogLevel4, "Unknown error in <JobManager::PrepareSet>");
        }
    }
}

void SocketManager::ParseSelectResult(const SocketSet& set)
{
    for (const auto& subject : m_subjects.Working()) {
        Socket* socket = nullptr;
        try {
            if (subject->IsDead()) {
                m_subjects.Dead().insert(subject);
                continue;
            }
            socket = subject->GetSocket();
            if (!socket)
                continue;
            const SelectFlags result = set.GetResultFor(socket->GetSocketHandle());
            if (result.IsError()) {
                subject->CloseConnection();
                subject->OnError();
                continue;
            }
            if (result.IsRead()) {
                const int count = subject->ApplySocketData();
                socket->OnRead();
                const CZqSocket& zq = socket->GetZqSocket();
                if (zq.IsValid()
                    && (zq.GetState() == CZqSocket::StateListening ? zq.IsReadable() : count <= 0))
                    m_stale.push_back(zq.GetHandle());
            }
            if (result.IsWrite()) {
                socket->OnWrite();
                socket->OnConnect();
            }
        } catch (const std::exception& e) {
            OutLog(LogTypeError, LogLevel4, e.what());
            MarkStale(socket);
        } catch (...) {
            OutLog(LogTypeError, LogLevel4, "Unknown error in <JobManager::ParseSelectResult>");
            MarkStale(socket);
        }
    }
}

// A socket whose events failed may stay ready; the next pass tries it again.
void SocketManager::MarkStale(const Socket* socket)
{
    if (socket && socket->GetZqSocket().IsValid())
        m_stale.push_back(socket->GetSocketHandle());
}

void SocketManager::FillWaitSet(std::vector<pollfd>& set)
{
    SocketSet sockets(0);
    for (const auto& subject : m_subjects.Working()) {
        if (!subject->IsDead() && subject->GetSocket())
            subject->GetSocket()->Fill(sockets);
    }
    for (const pollfd& entry : sockets.GetDescriptors()) {
        if (std::find(m_stale.begin(), m_stale.end(), entry.fd) == m_stale.end())
            set.push_back(entry);
    }
}

void SocketManager::OnStartInWorkingThread()
{
    MutexLocker lock(GetMutex());
    for (const auto& subject : m_subjects.Working()) {
        try {
            subject->StartClient();
        } catch (const std::exception& e) {
            OutLog(LogTypeError, LogLevel4, e.what());
        } catch (...) {
            OutLog(LogTypeError, LogLevel4, "Unknown error in <SocketManager::OnStartInWorkingThread>");
        }
    }
}

void SocketManager::OnStopInWorkingThread()
{
    MutexLocker lock(GetMutex());
    for (const auto& subject : m_subjects.Working()) {
        try {
            subject->Stop();
        } catch (const std::exception& e) {
            OutLog(LogTypeError, LogLevel4, e.what());
        } catch (...) {
            OutLog(LogTypeError, LogLevel4, "Unknown error in <SocketManager::OnStopInWorkingThread>");
        }
    }
}

} // namespace Communication
