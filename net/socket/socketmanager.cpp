#include "net/socket/socketmanager.h"

#include "net/client/socketsubject.h"
#include "net/socket/socket.h"
#include "net/socket/socketset.h"
#include "net/thread/mutexlocker.h"
#include "net/thread/workingthread.h"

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
    // The poll only looks: the working thread's pause paces the loop.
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
                OutLog(LogTypeError, LogLevel4,
                    "JobManager::PrepareSet - not exist (*iterator)->GetSocket()");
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
        try {
            if (subject->IsDead()) {
                m_subjects.Dead().insert(subject);
                continue;
            }
            Socket* socket = subject->GetSocket();
            if (!socket)
                continue;
            const SelectFlags result = set.GetResultFor(socket->GetSocketHandle());
            if (result.IsError()) {
                subject->CloseConnection();
                subject->OnError();
                continue;
            }
            if (result.IsRead()) {
                subject->ApplySocketData();
                socket->OnRead();
            }
            if (result.IsWrite()) {
                socket->OnWrite();
                socket->OnConnect();
            }
        } catch (const std::exception& e) {
            OutLog(LogTypeError, LogLevel4, e.what());
        } catch (...) {
            OutLog(LogTypeError, LogLevel4, "Unknown error in <JobManager::ParseSelectResult>");
        }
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
